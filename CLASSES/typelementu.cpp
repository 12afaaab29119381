// Element type base, zone device base, the undeclared type and the catalogue
// with its factory.
#include "typelementu.h"

#include "centrala.h"
#include "language.h"
#include "tekstjezyka.h"
#include "typelementu_czujki.h"
#include "typelementu_moduly.h"

// ---------------------------------------------------------------------------
// TypElementu

int TypElementu::podajNazweTypu(std::string* tekst) const
{
    // A code outside the catalogue gives an empty text and 0. Code 0 has a text but also returns
    // 0, so the result alone does not tell the two apart.
    const int id = idNazwyTypu(kod);
    if (tekst)
        *tekst = id ? tekstJezyka(id) : std::string();
    return id ? kod : 0;
}

// Default for types without an assignment: the number is ignored, 0 is kept and success is
// reported. ustalTryb does the same for the mode.
int TypElementu::ustalPrzypisanie(int n)
{
    (void)n;
    przypisanie = 0;
    return 0;
}

int TypElementu::ustalPrzypisanieZCzesci(int starsza, int mlodsza)
{
    (void)starsza;
    (void)mlodsza;
    przypisanie = 0;
    return 0;
}

int TypElementu::ustalTryb(int v)
{
    (void)v;
    tryb = 0;
    return 0;
}

int TypElementu::podajOpisTrybu(std::string* tekst, int v) const
{
    (void)tekst;
    (void)v;
    return 0;
}

int TypElementu::podajListeTrybow(std::string* tekst) const
{
    (void)tekst;
    return 0;
}

// Carries the settings of an old type over to this one; null takes nothing. The values go through
// the setters and their results are dropped, so one that is refused leaves the current value in
// place.
void TypElementu::przejmij(const TypElementu* stary, bool zGrupa)
{
    if (!stary)
        return;
    if (zGrupa)
        grupa = stary->podajGrupe();
    ustalPrzypisanie(stary->podajPrzypisanie());
    ustalTryb(stary->podajTryb());
}

std::string TypElementu::literaGrupy() const
{
    // Any group other than 0 uses text 286. substr takes one byte and gives an empty string for an
    // empty text.
    return tekstJezyka(grupa == 0 ? 285 : 286).substr(0, 1);
}

// ---------------------------------------------------------------------------
// TypOstrzegacz

TypOstrzegacz::TypOstrzegacz(int kodTypu, int domyslnyTryb, int strefaDomyslna)
{
    kod = kodTypu;
    trybDomyslny = domyslnyTryb;
    // ustalPrzypisanie later changes only przypisanie, so the default zone stays known. No range
    // check is made here.
    przypisanie = strefaDomyslna;
    przypisanieDomyslne = strefaDomyslna;
}

int TypOstrzegacz::ustalPrzypisanie(int n)
{
    // Zone 0 is refused here, while TypBRAK accepts it; a refused number leaves the old one.
    if (!czyNumerStrefy(n))
        return 1;
    przypisanie = n;
    return 0;
}

int TypOstrzegacz::ustalPrzypisanieZCzesci(int starsza, int mlodsza)
{
    // The parts are joined without a shift, so starsza must come already in place: 0x100 | 0x2C
    // gives zone 300.
    return ustalPrzypisanie(starsza | mlodsza);
}

void TypOstrzegacz::podajWydruk(std::string& tekst, int nrLinii, int nrElementu,
                                const std::string& numerFabryczny) const
{
    std::string nazwa;
    podajNazweTypu(&nazwa);
    tekst += sformatuj("|  %d  |   %-3d  | %-10s | %s |    %-4d  |  %s  |  %-2d |\n", nrLinii,
                       nrElementu, nazwa.c_str(), numerFabryczny.c_str(), przypisanie,
                       literaGrupy().c_str(), tryb);
    tekst += "|-----------------------------------------------------------------|\n";
}

// ---------------------------------------------------------------------------
// TypBRAK

TypBRAK::TypBRAK(int nrLinii)
{
    kod = 0;
    trybDomyslny = 0;
    przypisanie = nrLinii;
    przypisanieDomyslne = nrLinii;
}

int TypBRAK::ustalPrzypisanie(int n)
{
    if (!czyNumerStrefy(n, true))
        return 1;
    przypisanie = n;
    return 0;
}

int TypBRAK::ustalPrzypisanieZCzesci(int starsza, int mlodsza)
{
    return ustalPrzypisanie(starsza | mlodsza);
}

// Prints nothing, so an undeclared element adds no row to the text.
void TypBRAK::podajWydruk(std::string& tekst, int nrLinii, int nrElementu,
                          const std::string& numerFabryczny) const
{
    (void)tekst;
    (void)nrLinii;
    (void)nrElementu;
    (void)numerFabryczny;
}

// ---------------------------------------------------------------------------
// The catalogue: code, name text, class.

namespace {

using Fabryka = TypElementu* (*)(const TypElementu* stary, int nrLinii);

struct PozycjaKatalogu {
    int kod;
    int idNazwy;
    Fabryka utworz;
};

// Zone devices are made from the old type and the line number (their default
// zone), module types from the old type only.
template <class T>
TypElementu* strefowy(const TypElementu* stary, int nrLinii)
{
    return new T(stary, nrLinii);
}

template <class T>
TypElementu* modul(const TypElementu* stary, int nrLinii)
{
    (void)nrLinii;
    return new T(stary);
}

TypElementu* brak(const TypElementu* stary, int nrLinii)
{
    (void)stary;
    return new TypBRAK(nrLinii);
}

// Codes must be unique, since pozycja returns the first match; their order does not matter. A name
// id must not be 0, which idNazwyTypu returns for an unknown code. Gaps such as 10 are codes
// without a type.
const PozycjaKatalogu KATALOG[] = {
    {0, 239, brak},
    {1, 219, strefowy<TypKEB>},
    {2, 221, strefowy<TypKAV>},
    {3, 223, strefowy<TypRYF>},
    {4, 229, strefowy<TypKYL>},
    {5, 230, strefowy<TypVOB>},
    {6, 226, strefowy<TypKOZ>},
    {7, 225, strefowy<TypKUW>},
    {8, 415, strefowy<TypKEF>},
    {9, 414, strefowy<TypKIJ>},
    {11, 519, strefowy<TypNYR>},
    {12, 529, strefowy<TypKYL_90>},
    {16, 236, strefowy<TypVUX>},
    {17, 516, strefowy<TypKOQ>},
    {18, 526, strefowy<TypKOQ_9046AD>},
    {19, 512, strefowy<TypRYF_9046>},
    {20, 514, strefowy<TypKAG>},
    {22, 228, strefowy<TypKOZ_7047>},
    {23, 515, strefowy<TypKOQ_9646>},
    {24, 527, strefowy<TypKEF_9046AD>},
    {33, 220, strefowy<TypKEB_7043>},
    {34, 222, strefowy<TypKAV_7043>},
    {35, 224, strefowy<TypRYF_7043>},
    {37, 513, strefowy<TypRYF_9043>},
    {38, 227, strefowy<TypKOZ_7043>},
    {39, 517, strefowy<TypKOQ_9043>},
    {44, 530, strefowy<TypKYL_9043>},
    {48, 231, strefowy<TypGYT>},
    {54, 505, strefowy<TypGYT_7007>},
    {64, 232, modul<TypQEL>},
    {65, 233, modul<TypQAM>},
    {66, 234, modul<TypQOV>},
    {80, 235, modul<TypHUP>},
    {81, 500, modul<TypHIB>},
    {82, 504, modul<TypHIB_9006>},
    {83, 520, modul<TypHOF_9001>},
    {84, 521, modul<TypHOF_9006>},
    {85, 532, modul<TypHIB_5001>},
    {86, 533, modul<TypHIB_5006>},
    {87, 534, modul<TypHOF_5001>},
    {88, 535, modul<TypHOF_5006>},
    {96, 237, modul<TypJAV_7000>},
    {97, 238, modul<TypJAV_9000>},
    {103, 531, modul<TypWUD_9000>},
};

const PozycjaKatalogu* pozycja(int kod)
{
    for (const PozycjaKatalogu& p : KATALOG)
        if (p.kod == kod)
            return &p;
    return nullptr;
}

}  // namespace

// The object comes from new and passes to the caller; an unknown code gives null, which the caller
// must expect. For code 0 the old type is ignored and only the line number counts.
TypElementu* utworzTypElementu(int kod, const TypElementu* stary, int nrLinii)
{
    const PozycjaKatalogu* p = pozycja(kod);
    return p ? p->utworz(stary, nrLinii) : nullptr;
}

int idNazwyTypu(int kod)
{
    const PozycjaKatalogu* p = pozycja(kod);
    return p ? p->idNazwy : 0;
}

// These are the codes that KATALOG makes with modul, listed by hand: a module type added there
// needs its code here too.
bool czyTypSystemowy(int kod)
{
    return kod == 64 || kod == 65 || kod == 66 || (kod >= 80 && kod <= 88) || kod == 96 ||
           kod == 97 || kod == 103;
}
