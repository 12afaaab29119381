// The configuration's process-wide tables: the capacity values of the current
// model, the flat-table bases of the kinds, the kind arrays that own the
// objects and the flat object table.
#pragma once

#include "elementsystemu.h"

class Element;
class Strefa;
class Qel;
class Qam;
class Qov;
class Hup;
class Hib;
class Pk;
class Ls;
class Lk;
class Byn;
class Biw;
class BiwPk;
class BiwLk;
class BiwPar;
class Jav;
class Jav90;
class Wud;
class Stos;

// Size of the flat object table: the entries in use on the largest model.
constexpr int ROZMIAR_TABLICY_OBIEKTOW = 4837;

// Capacity values of the current model (set by Centrala::ustalLimity).
extern int liczbaCentral, liczbaElementowLinii, liczbaLinii, liczbaBiw, liczbaByn,
    liczbaElementow, liczbaStref, liczbaPk, liczbaLs, liczbaLk, liczbaQel, liczbaQam,
    liczbaQov, liczbaHup, liczbaHib, liczbaJav, liczbaJav90, liczbaWud;

// Flat-table bases of the kinds, in transfer order.
extern int bazaElementow, bazaStref, bazaQel, bazaPk, bazaLs, bazaLk, bazaByn, bazaQam,
    bazaHup, bazaHib, bazaQov, bazaBiw, bazaBiwPk, bazaBiwLk, bazaBiwPar, bazaJav,
    bazaJav90, bazaWud, indeksStosu, liczbaObiektow, koniecObiektow;

extern int maksKryteriumQel;
extern int maksWariantWyjscia[7];

// Kind arrays (owning) and the flat object table (non-owning copies).
extern Element* tablicaElementow[1016];
extern Strefa* tablicaStref[1024];
extern Qel* tablicaQel[250];
extern Qam* tablicaQam[800];
extern Qov* tablicaQov[800];
extern Hup* tablicaHup[250];
extern Hib* tablicaHib[250];
extern Pk* tablicaPk[16];
extern Ls* tablicaLs[8];
extern Lk* tablicaLk[8];
extern Byn* byn;
extern Biw* biw;
extern BiwPk* tablicaBiwPk[64];
extern BiwLk* tablicaBiwLk[44];
extern BiwPar* tablicaBiwPar[4];
extern Jav* tablicaJav[100];
extern Jav90* tablicaJav90[100];
extern Wud* tablicaWud[100];
extern Stos* stos;
extern ElementSystemu* obiekty[ROZMIAR_TABLICY_OBIEKTOW];

// True for a zone number of the current model, 1..liczbaStref; with zZerem
// also 0 (no zone, or every zone, as the field means it).
inline bool czyNumerStrefy(int n, bool zZerem = false)
{
    return n >= (zZerem ? 0 : 1) && n <= liczbaStref;
}
// The zone of number n; null outside 1..liczbaStref.
inline Strefa* strefaONumerze(int n)
{
    return czyNumerStrefy(n) ? tablicaStref[n - 1] : nullptr;
}
