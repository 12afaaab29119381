// Zone views the windows share: the zone field with the zone's message
// preview, and the frames of a zone's alarm variant and of its members.
#pragma once

#include <QString>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTextEdit;
class QWidget;
class Strefa;

// --- zone field: items 0..liczbaStref (item index = zone), editable.

void wypelnijStrefy(QComboBox* pole);
// Selects zone z and shows the stored message of zone z (two blank lines
// for zone 0 or a zone outside the configuration).
void pokazStrefe(QComboBox* pole, QPlainTextEdit* podglad, int z);
// A refused zone: the field empty, the preview two blank lines.
void odrzucStrefe(QComboBox* pole, QPlainTextEdit* podglad);

// The zone frame: its label, the zone field and the zone's message preview.
QGroupBox* utworzRamkeStrefy(QWidget* rodzic, const QString& tytul, QComboBox*& pole, QPlainTextEdit*& podglad);

// The stored message of zone z in the preview; two blank lines for zone 0 or
// a zone outside the configuration.
void pokazKomunikatStrefy(QPlainTextEdit* podglad, int z);

// The frames the zone editor and the zone view share: "Wariant alarmowania"
// (the variant field `pole` and the description) and "Elementy w strefie"
// (the member list and its count).
QGroupBox* utworzRamkeWariantu(QWidget* rodzic, QWidget* pole, QTextEdit*& opis);
QGroupBox* utworzRamkeCzlonkow(QWidget* rodzic, QListWidget*& lista, QLineEdit*& ilosc);
// Lists the members of zone s (the full list or the short one, see
// Strefa::podajCzlonkow) with their count; returns the count.
int pokazCzlonkowStrefy(const Strefa* s, bool pelna, QListWidget* lista, QLineEdit* ilosc);
