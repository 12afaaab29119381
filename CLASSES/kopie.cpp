// Exact copies of the configuration objects whose classes own a zone matrix
// or a type object and so have no copy constructor. The editors make their
// working copies with them: a copy through getters and setters would lose
// every value a setter refuses and write defaults back on OK.
#include <cstring>

#include "element.h"
#include "matryca.h"
#include "qam.h"
#include "qel.h"
#include "typelementu.h"
#include "wyjscie.h"

namespace {

// Makes a separate matrix, so that edits in the copy do not reach the original; a null matrix
// stays null.
template <class M>
std::unique_ptr<M> kopiaMacierzy(const std::unique_ptr<M>& m)
{
    return m ? std::make_unique<M>(*m) : nullptr;
}

}  // namespace

// Copies field by field, past the setters. A field added to the class must be added here too, or
// the clone keeps the value its constructor gave it.
std::unique_ptr<Qel> Qel::klonuj() const
{
    auto k = std::make_unique<Qel>(numer);
    // The cast assigns the base part only; the class as a whole cannot be assigned because it owns
    // its matrix through a unique_ptr.
    static_cast<ElementSystemu&>(*k) = *this;
    k->strefy = kopiaMacierzy(strefy);
    k->opcjaPozarowa = opcjaPozarowa;
    k->numer = numer;
    k->kryterium = kryterium;
    k->strefaWejscia1 = strefaWejscia1;
    k->strefaWejscia2 = strefaWejscia2;
    // Copies the whole array, including whatever follows a terminator.
    std::memcpy(k->sygnatura, sygnatura, sizeof sygnatura);
    k->komUszkWej1 = komUszkWej1;
    k->komUszkWej2 = komUszkWej2;
    k->komAlmWej1 = komAlmWej1;
    k->komAlmWej2 = komAlmWej2;
    k->odrzuconePole = odrzuconePole;
    return k;
}

std::unique_ptr<Qam> Qam::klonuj() const
{
    auto k = std::make_unique<Qam>(numer, nrWyjscia);
    static_cast<ElementSystemu&>(*k) = *this;
    k->strefy = kopiaMacierzy(strefy);
    k->numer = numer;
    k->kryterium = kryterium;
    k->nrWyjscia = nrWyjscia;
    k->wartoscZapasowa = wartoscZapasowa;
    k->odrzuconePole = odrzuconePole;
    return k;
}

// Shared by the clones of Pk and Ls. Assigning strefy also frees the matrix this object had
// before.
void Wyjscie::kopiujPola(const Wyjscie& w)
{
    static_cast<ElementSystemu&>(*this) = w;
    rodzaj = w.rodzaj;
    numer = w.numer;
    wariant = w.wariant;
    typ = w.typ;
    minuty = w.minuty;
    sekundy = w.sekundy;
    kodPrzypisania = w.kodPrzypisania;
    nrCentrali = w.nrCentrali;
    strefy = kopiaMacierzy(w.strefy);
    odrzuconePole = w.odrzuconePole;
}

std::unique_ptr<Pk> Pk::klonuj() const
{
    auto k = std::make_unique<Pk>(numer);
    k->kopiujPola(*this);
    return k;
}

std::unique_ptr<Ls> Ls::klonuj() const
{
    auto k = std::make_unique<Ls>(numer);
    k->kopiujPola(*this);
    return k;
}

// The caller owns the returned raw pointer, which is null when the factory makes no object for
// this code. The fields are written after the factory call, so they replace the defaults it set.
TypElementu* TypElementu::klonuj(int nrLinii) const
{
    TypElementu* t = utworzTypElementu(kod, nullptr, nrLinii);
    if (!t)
        return nullptr;
    t->kod = kod;
    t->tryb = tryb;
    t->trybDomyslny = trybDomyslny;
    t->grupa = grupa;
    t->przypisanie = przypisanie;
    t->przypisanieDomyslne = przypisanieDomyslne;
    return t;
}

std::unique_ptr<Element> Element::klonuj() const
{
    auto k = std::make_unique<Element>(nrLinii, nrElementu);
    static_cast<ElementSystemu&>(*k) = *this;
    // With no type to copy, or none created, the clone keeps the type its own constructor gave it.
    if (TypElementu* t = typ ? typ->klonuj(nrLinii) : nullptr) {
        // The constructor's type is deleted first, as k->typ is a raw pointer and overwriting it
        // would leak the object.
        delete k->typ;
        k->typ = t;
    }
    std::memcpy(k->dane, dane, sizeof dane);
    return k;
}
