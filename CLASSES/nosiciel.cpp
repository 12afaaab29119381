// The line element that carries a device: found by its type code and the
// device number held as the type's assignment.
#include "nosiciel.h"

#include <iterator>

#include "centrala.h"
#include "element.h"
#include "identyfikator.h"
#include "typelementu.h"

Element* znajdzNosiciela(int kodOd, int kodDo, int numer, bool ostatni)
{
    Element* w = nullptr;
    constexpr int ROZMIAR = int(std::size(tablicaElementow));
    // The element count is held within 0 and the size of the array, so a wrong count cannot lead
    // the loop outside it.
    const int n = liczbaElementow < 0 ? 0 : (liczbaElementow > ROZMIAR ? ROZMIAR : liczbaElementow);
    for (int i = 0; i < n; ++i) {
        Element* e = tablicaElementow[i];
        if (!e)
            continue;
        const TypElementu* t = e->podajTypElementu();
        if (!t)
            continue;
        const int kod = t->podajKod();
        if (kod < kodOd || kod > kodDo || t->podajPrzypisanie() != numer)
            continue;
        // With `ostatni` the loop runs on and each later match replaces the earlier one; otherwise
        // the first match ends it.
        w = e;
        if (!ostatni)
            break;
    }
    return w;
}

Element* znajdzNosiciela(int kodTypu, int numer, bool ostatni)
{
    return znajdzNosiciela(kodTypu, kodTypu, numer, ostatni);
}

Polozenie polozenieNosiciela(int kodOd, int kodDo, int numer)
{
    Polozenie p;
    if (const Element* e = znajdzNosiciela(kodOd, kodDo, numer, false)) {
        p.linia = e->podajNrLinii();
        p.element = e->podajNrElementu();
    }
    return p;
}

uint32_t identyfikatorNaNosicielu(int gora, int kodOd, int kodDo, int kodKlasy, int numer)
{
    const Polozenie p = polozenieNosiciela(kodOd, kodDo, numer);
    // Without a carrier, line and element go in as 0, and the identifier is still built from the
    // other parts.
    return zbudujIdentyfikator(gora, p.linia, p.element, kodKlasy, numer);
}

int trybNosiciela(int kodOd, int kodDo, int numer)
{
    // Takes the last carrier, while polozenieNosiciela takes the first: if two elements hold the
    // same number, mode and position come from different elements. The type pointer needs no test,
    // as the search skips elements without one.
    const Element* e = znajdzNosiciela(kodOd, kodDo, numer, true);
    return e ? e->podajTypElementu()->podajTryb() : 0;
}
