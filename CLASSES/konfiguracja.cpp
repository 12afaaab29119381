// Build and tear-down of the configuration, the flat object table and the
// switch of the panel model.
#include <algorithm>

#include "biw.h"
#include "byn.h"
#include "centrala.h"
#include "element.h"
#include "interfejs.h"
#include "jav.h"
#include "jav90.h"
#include "language.h"
#include "lk.h"
#include "qam.h"
#include "qel.h"
#include "qov.h"
#include "stos.h"
#include "strefa.h"
#include "sygnalizator.h"
#include "wud.h"
#include "wyjscie.h"

// The typed arrays have fixed capacities, while the counts used at run time set how many slots are
// filled, so a count must never exceed its array. Two-level kinds are stored flat: 64 BiwPk slots
// are 4 units of 16, and 44 BiwLk slots are 4 units of 11.
Element* tablicaElementow[1016];
Strefa* tablicaStref[1024];
Qel* tablicaQel[250];
Qam* tablicaQam[800];
Qov* tablicaQov[800];
Hup* tablicaHup[250];
Hib* tablicaHib[250];
Pk* tablicaPk[16];
Ls* tablicaLs[8];
Lk* tablicaLk[8];
Byn* byn;
Biw* biw;
BiwPk* tablicaBiwPk[64];
BiwLk* tablicaBiwLk[44];
BiwPar* tablicaBiwPar[4];
Jav* tablicaJav[100];
Jav90* tablicaJav90[100];
Wud* tablicaWud[100];
Stos* stos;
// Holds the same pointers as the typed arrays, so an object is reachable both by kind and by flat
// index. Only the spare elements behind the assignment table are held here alone.
ElementSystemu* obiekty[ROZMIAR_TABLICY_OBIEKTOW];

namespace {

// Creates count objects of one kind into its array and the flat table.
template <class T, class Fabryka>
void utworzRodzaj(T** tablica, int liczba, int baza, Fabryka fabryka)
{
    // Both tables get the same pointer. The ranges starting at each baza must not overlap, or a
    // later kind would overwrite an earlier one.
    for (int i = 0; i < liczba; ++i) {
        tablica[i] = fabryka(i);
        obiekty[baza + i] = tablica[i];
    }
}

}  // namespace

// Expects empty tables: existing pointers are overwritten without being deleted, so
// usunKonfiguracje must come before a second build.
int Centrala::utworzKonfiguracje()
{
    utworzRodzaj(tablicaElementow, liczbaElementow, bazaElementow, [](int i) {
        return new Element(i / liczbaElementowLinii + 1, i % liczbaElementowLinii + 1);
    });
    utworzRodzaj(tablicaStref, liczbaStref, bazaStref, [](int i) { return new Strefa(i + 1); });
    utworzRodzaj(tablicaQel, liczbaQel, bazaQel, [](int i) { return new Qel(i + 1); });
    // Eight outputs per unit: index 9 gives unit 9 / 8 + 1 = 2 and output 9 % 8 + 1 = 2.
    utworzRodzaj(tablicaQam, liczbaQam * 8, bazaQam, [](int i) { return new Qam(i / 8 + 1, i % 8 + 1); });
    utworzRodzaj(tablicaQov, liczbaQov * 8, bazaQov, [](int i) { return new Qov(i / 8 + 1, i % 8 + 1); });
    utworzRodzaj(tablicaHup, liczbaHup, bazaHup, [](int i) { return new Hup(i + 1); });
    utworzRodzaj(tablicaHib, liczbaHib, bazaHib, [](int i) { return new Hib(i + 1); });
    utworzRodzaj(tablicaPk, liczbaPk, bazaPk, [](int i) { return new Pk(i + 1); });
    utworzRodzaj(tablicaLs, liczbaLs, bazaLs, [](int i) { return new Ls(i + 1); });
    utworzRodzaj(tablicaLk, liczbaLk, bazaLk, [](int i) { return new Lk(i + 1); });
    byn = new Byn();
    obiekty[bazaByn] = byn;
    biw = new Biw();
    obiekty[bazaBiw] = biw;
    utworzRodzaj(tablicaBiwPk, liczbaBiw * 16, bazaBiwPk, [](int i) { return new BiwPk(i / 16 + 1, i % 16 + 1); });
    utworzRodzaj(tablicaBiwLk, liczbaBiw * 11, bazaBiwLk, [](int i) { return new BiwLk(i / 11 + 1, i % 11 + 1); });
    utworzRodzaj(tablicaBiwPar, liczbaBiw, bazaBiwPar, [](int i) { return new BiwPar(i + 1); });
    utworzRodzaj(tablicaJav, liczbaJav, bazaJav, [](int i) { return new Jav(i + 1); });
    utworzRodzaj(tablicaJav90, liczbaJav90, bazaJav90, [](int i) { return new Jav90(i + 1); });
    utworzRodzaj(tablicaWud, liczbaWud, bazaWud, [](int i) { return new Wud(i + 1); });
    // Spare line elements keep every index of the table valid for a walk that
    // runs past the last object.
    for (int i = indeksStosu + 1; i < ROZMIAR_TABLICY_OBIEKTOW; ++i)
        obiekty[i] = new Element(liczbaLinii + 1, 1);
    stos = new Stos();
    obiekty[indeksStosu] = stos;
    // Set last, once every slot has its object.
    skonfigurowana = true;
    return 0;
}

// Deletes by the same counts that the build used, so those counts must not change between the two
// calls.
int Centrala::usunKonfiguracje()
{
    usun(byn);
    usunTablice(tablicaElementow, liczbaElementow);
    usunTablice(tablicaStref, liczbaStref);
    usunTablice(tablicaQel, liczbaQel);
    usunTablice(tablicaQam, liczbaQam * 8);
    usunTablice(tablicaQov, liczbaQov * 8);
    usunTablice(tablicaHup, liczbaHup);
    usunTablice(tablicaHib, liczbaHib);
    usunTablice(tablicaPk, liczbaPk);
    usunTablice(tablicaLs, liczbaLs);
    usunTablice(tablicaLk, liczbaLk);
    usun(biw);
    usunTablice(tablicaBiwPk, liczbaBiw * 16);
    usunTablice(tablicaBiwLk, liczbaBiw * 11);
    usunTablice(tablicaBiwPar, liczbaBiw);
    usunTablice(tablicaJav, liczbaJav);
    usunTablice(tablicaJav90, liczbaJav90);
    usunTablice(tablicaWud, liczbaWud);
    // Zero when the assignment table sits in the last slot; then there are no spares to delete.
    const int zapasowe = ROZMIAR_TABLICY_OBIEKTOW - (indeksStosu + 1);
    if (zapasowe > 0)
        usunTablice(obiekty + indeksStosu + 1, zapasowe);
    usun(stos);
    // The flat table still holds pointers to objects deleted through the typed arrays, so it is
    // cleared as a whole.
    std::fill(std::begin(obiekty), std::end(obiekty), nullptr);
    skonfigurowana = false;
    return 0;
}

namespace {

void zastapCentrale(int t)
{
    // The new panel object is made while the old one still exists, because przejmijPanel takes its
    // argument from the old one.
    Centrala* nowa = utworzCentrale(t);
    nowa->przejmijPanel(*centrala);
    usun(centrala);
    centrala = nowa;
    // The limits come before the build, whose loops run up to the model's counts.
    centrala->ustalLimity();
    centrala->utworzKonfiguracje();
}

}  // namespace

// Returns 1, with nothing touched, for an unknown model or when there is no panel object.
// Otherwise returns 0, also when the user declines the change or the model is already the current
// one.
int zmienCentrale(int t)
{
    if (opisModelu(t) == nullptr || centrala == nullptr)
        return 1;
    ui().zatrzymajOdswiezanie();
    // Polling stops and the worker is idle before any object goes away, and
    // stays so until the new configuration is complete, also while the
    // question below runs its own event loop.
    BlokadaLacza blokada;
    // The same type rebuilds nothing. The question is asked only if a model was already chosen,
    // since the replacement discards its configuration.
    if (t != centrala->podajTyp()) {
        if (!centrala->czyModelWybrany()) {
            zastapCentrale(t);
        } else if (ui().pytanie(language ? language->getString(371) : tekstWlasny(371))) {
            zastapCentrale(t);
            ui().ukryjStatusBar2();
        }
    }
    // Reached on every path past the first check, so the refresh stopped above is always resumed.
    // The link lock is released only afterwards, on return.
    ui().ustalNazwePanelu();
    ui().wznowOdswiezanie();
    return 0;
}
