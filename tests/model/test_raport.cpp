#include <gtest/gtest.h>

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
#include "raport.h"
#include "strefa.h"
#include "sygnalizator.h"
#include "test_pomoc.h"
#include "wud.h"
#include "wyjscie.h"

namespace {

void nicNieDrukuj()
{
    Element::ustalDoWydruku(0);
    Strefa::ustalDoWydruku(0);
    Qel::ustalDoWydruku(0);
    Qam::ustalDoWydruku(0);
    Qov::ustalDoWydruku(0);
    Hup::ustalDoWydruku(0);
    Hib::ustalDoWydruku(0);
    Jav::ustalDoWydruku(0);
    Jav90::ustalDoWydruku(0);
    Pk::ustalDoWydruku(0);
    Ls::ustalDoWydruku(0);
    Lk::ustalDoWydruku(0);
}

TEST(Raport, ZonesAndRelaysEachUnderOneHeader)
{
    Srodowisko s(4);
    nicNieDrukuj();
    Strefa::ustalDoWydruku(2);
    Pk::ustalDoWydruku(1);
    std::string oczekiwany = "\n";
    std::string t;
    tablicaStref[0]->podajNaglowekWydruku(t);
    oczekiwany += t;
    for (int z = 0; z < liczbaStref; ++z) {
        t.clear();
        tablicaStref[z]->podajWydruk(t);
        oczekiwany += t;
    }
    oczekiwany += "\n";
    t.clear();
    tablicaPk[0]->podajNaglowekWydruku(t);
    oczekiwany += t;
    for (int n = 0; n < liczbaPk; ++n) {
        t.clear();
        tablicaPk[n]->podajWydruk(t);
        oczekiwany += t;
    }
    const std::string r = tekstRaportu();
    EXPECT_EQ(r, oczekiwany);
    EXPECT_EQ(rozmiarRaportu(), r.size() + 1);
    nicNieDrukuj();
    EXPECT_EQ(tekstRaportu(), "\n");
}

}  // namespace
