// The element type list of the line element editor: the device names a line
// element can be declared as on the current panel model, and the way a chosen
// name becomes a type code again. Names are the language's texts, so the list
// and the mapping always compare the same texts.
#pragma once

#include <QString>
#include <QStringList>

// The names of the list, in display order; the first is "Niezadeklarowany".
// The long list (the model's choice) has the 7043, 9043 and 5001/5006
// variants as well.
QStringList listaTypowElementu(bool dluga);
// The type code of a shown name; 0 when the name is none of the known device
// names ("Niezadeklarowany" included).
int kodTypuZNazwy(const QString& nazwa);
