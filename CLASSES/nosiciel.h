// The line element that carries a device: found by its type code and the
// device number held as the type's assignment.
#pragma once

#include <cstdint>

class Element;

// The line element that carries a device: the element whose type code is
// kodTypu (kodOd..kodDo) and whose assignment is numer; the first in table
// order, or the last when `ostatni`. Null when there is none.

Element* znajdzNosiciela(int kodTypu, int numer, bool ostatni = false);
Element* znajdzNosiciela(int kodOd, int kodDo, int numer, bool ostatni);

struct Polozenie {
    int linia = 0;
    int element = 0;
};
// Line and element of the first carrier; zeros when there is none.
Polozenie polozenieNosiciela(int kodOd, int kodDo, int numer);
// Identifier of a device carried by a line element: `gora` in bits 28-31,
// the first carrier's line and element, the class code and the number.
uint32_t identyfikatorNaNosicielu(int gora, int kodOd, int kodDo, int kodKlasy, int numer);
// Mode word of the last carrier; 0 when there is none.
int trybNosiciela(int kodOd, int kodDo, int numer);
