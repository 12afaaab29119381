// The walk over the object table shared by the configuration file, the XML
// export and the printout: which objects take part and which of them span
// several records.
#pragma once

#include <functional>
#include <string>

// Sub-record cursors back to the first record before a walk that writes
// (file save, XML export) or reads (file open).
void zerujKursoryZapisu();
void zerujKursoryOdczytu();

// After a record of obiekty[i] has been taken: true when the same object has
// another record (a JAV 9000 / WUD sub-record, or a chunk or group of the
// assignment table).
bool nastepnyRekord(int i);

// Walks every record of every object whose transfer flag is set, in table
// order, calling `rekord` with the object's index; stops early when it
// returns false. Returns false when stopped.
bool obejdzRekordy(const std::function<bool(int indeks)>& rekord);

// Encodes every record of the included objects (of those before index
// `koniec` when it is not negative), each preceded by its length byte, as the
// configuration file holds them.
std::string zakodujRekordy(int koniec = -1);
