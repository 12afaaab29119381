// The lists of QEL or QOV inputs chosen as an output's activation criterion,
// shared by the QEL, PK and LS editors. Each chosen element is one row of the
// opener's working assignment table, its inputs a bit mask.
#pragma once

#include <functional>

class QWidget;
class Stos;

// The kind of element whose inputs make the criterion (the rows' source kind).
enum class RodzajWejsc { Qel = 64, Qov = 66 };

// The output whose criterion the list edits.
struct WlascicielWejsc {
    int rodzaj = 0;                 // owner kind: 64 QEL output, 129 PK, 130 LS
    int nr = 0;                     // owner number
    Stos* stos = nullptr;           // the opener's working table
    std::function<void()> odswiez;  // the opener, when the list closes
};

// Opens the list of `zrodlo` inputs for the owner, modal to `rodzic`.
void otworzListeWejsc(QWidget* rodzic, RodzajWejsc zrodlo, const WlascicielWejsc& wlasciciel);
