#include "test_pomoc.h"

#include "biw.h"
#include "byn.h"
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

template <class... K>
void zapisz(std::vector<std::function<void()>>& przywroc)
{
    (przywroc.push_back([w = K::doWydruku.load(), t = K::doTransmisji.load()] {
        K::doWydruku.store(w);
        K::doTransmisji.store(t);
    }), ...);
}

}  // namespace

FlagiKlasZapisane::FlagiKlasZapisane()
{
    zapisz<Element, Strefa, Qel, Pk, Ls, Lk, Byn, Qam, Hup, Hib, Qov, Biw, BiwPk, BiwLk, BiwPar,
           Jav, Jav90, Wud>(przywroc);
}

FlagiKlasZapisane::~FlagiKlasZapisane()
{
    for (auto& p : przywroc)
        p();
}
