/*
 * Copies a fixed list of globals byte for byte into one buffer, notes the flags of the listed
 * classes, and puts both back on destruction. Between the two, zbudujProbna may point the global
 * centrala at a new root and build its configuration in the same globals. The saved root is
 * neither copied nor deleted: only its address is kept, and comparing centrala with it tells
 * whether a trial has to be torn down. Objects that the globals merely point to are not copied
 * either, so they must outlive the trial.
 */
#include "schowekkonfiguracji.h"

#include <cstring>

#include "biw.h"
#include "byn.h"
#include "centrala.h"
#include "element.h"
#include "jav.h"
#include "jav90.h"
#include "lk.h"
#include "qam.h"
#include "qel.h"
#include "qov.h"
#include "strefa.h"
#include "sygnalizator.h"
#include "wud.h"
#include "wyjscie.h"

namespace {

struct Obszar {
    void* adres;
    size_t rozmiar;
};

// T is deduced from the variable itself, so an array yields the size of all its elements, while a
// global that is a pointer yields only the size of the pointer.
template <class T>
Obszar obszar(T& x)
{
    return {static_cast<void*>(&x), sizeof x};
}

// Every global the configuration build and the model's capacity table write.
std::vector<Obszar> obszary()
{
    // The copy holds bare bytes without names or sizes, so saving and restoring must go through
    // this same list in the same order. A global left out would keep the trial's value afterwards.
    return {
        obszar(liczbaCentral),
        obszar(liczbaElementowLinii),
        obszar(liczbaLinii),
        obszar(liczbaBiw),
        obszar(liczbaByn),
        obszar(liczbaElementow),
        obszar(liczbaStref),
        obszar(liczbaPk),
        obszar(liczbaLs),
        obszar(liczbaLk),
        obszar(liczbaQel),
        obszar(liczbaQam),
        obszar(liczbaQov),
        obszar(liczbaHup),
        obszar(liczbaHib),
        obszar(liczbaJav),
        obszar(liczbaJav90),
        obszar(liczbaWud),
        obszar(bazaElementow),
        obszar(bazaStref),
        obszar(bazaQel),
        obszar(bazaPk),
        obszar(bazaLs),
        obszar(bazaLk),
        obszar(bazaByn),
        obszar(bazaQam),
        obszar(bazaHup),
        obszar(bazaHib),
        obszar(bazaQov),
        obszar(bazaBiw),
        obszar(bazaBiwPk),
        obszar(bazaBiwLk),
        obszar(bazaBiwPar),
        obszar(bazaJav),
        obszar(bazaJav90),
        obszar(bazaWud),
        obszar(indeksStosu),
        obszar(liczbaObiektow),
        obszar(koniecObiektow),
        obszar(maksKryteriumQel),
        obszar(maksWariantWyjscia),
        obszar(tablicaElementow),
        obszar(tablicaStref),
        obszar(tablicaQel),
        obszar(tablicaQam),
        obszar(tablicaQov),
        obszar(tablicaHup),
        obszar(tablicaHib),
        obszar(tablicaPk),
        obszar(tablicaLs),
        obszar(tablicaLk),
        obszar(byn),
        obszar(biw),
        obszar(tablicaBiwPk),
        obszar(tablicaBiwLk),
        obszar(tablicaBiwPar),
        obszar(tablicaJav),
        obszar(tablicaJav90),
        obszar(tablicaWud),
        obszar(stos),
        obszar(obiekty),
    };
}

template <class... K>
std::vector<std::function<void()>> zapiszFlagi()
{
    // The flags are loaded while the pack is expanded and held by value in each lambda, so a later
    // call stores the values of this moment, not those of the time of the call.
    std::vector<std::function<void()>> przywroc;
    (przywroc.push_back([w = K::doWydruku.load(), t = K::doTransmisji.load()] {
        K::doWydruku.store(w);
        K::doTransmisji.store(t);
    }),
     ...);
    return przywroc;
}

}  // namespace

std::vector<std::function<void()>> zapiszFlagiKlas()
{
    return zapiszFlagi<Element, Strefa, Qel, Pk, Ls, Lk, Byn, Qam, Hup, Hib, Qov, Biw, BiwPk, BiwLk,
                       BiwPar, Jav, Jav90, Wud>();
}

SchowekKonfiguracji::SchowekKonfiguracji() : przywrocFlagi(zapiszFlagiKlas()), zapisana(centrala)
{
    for (const Obszar& o : obszary()) {
        const char* p = static_cast<const char*>(o.adres);
        kopia.insert(kopia.end(), p, p + o.rozmiar);
    }
}

bool SchowekKonfiguracji::zbudujProbna(int typ)
{
    // The new root is made before the standing one is deleted, so a type without a model returns
    // false before anything is torn down here.
    Centrala* probna = utworzCentrale(typ);
    if (!probna)
        return false;
    // The trial reads the records as the panel's firmware has them.
    if (zapisana)
        probna->przejmijPanel(*zapisana);
    // On the first trial centrala is still the saved root and must survive; on a further one it is
    // the previous trial, which is deleted here.
    if (centrala != zapisana) {
        delete centrala;  // its configuration goes with it
    }
    centrala = probna;
    centrala->ustalLimity();
    centrala->utworzKonfiguracje();
    return true;
}

SchowekKonfiguracji::~SchowekKonfiguracji()
{
    // The trial goes before the bytes come back, so that its teardown meets the globals that
    // describe it and not those of the saved configuration.
    if (centrala != zapisana) {
        delete centrala;  // its configuration goes with it
        centrala = zapisana;
    }
    size_t p = 0;
    for (const Obszar& o : obszary()) {
        std::memcpy(o.adres, kopia.data() + p, o.rozmiar);
        p += o.rozmiar;
    }
    for (auto& f : przywrocFlagi)
        f();
}
