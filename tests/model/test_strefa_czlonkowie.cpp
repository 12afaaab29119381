// The members of a zone as the zone editor (full list) and the zone view
// (short list) show them.
#include <gtest/gtest.h>

#include "element.h"
#include "jav.h"
#include "jav90.h"
#include "moduly.h"
#include "qov.h"
#include "strefa.h"
#include "srodowisko.h"
#include "typelementu.h"
#include "wud.h"

namespace {

void deklaruj(int i, int kod, int n)
{
    ASSERT_EQ(tablicaElementow[i]->ustalTyp(kod), 0) << kod;
    ASSERT_EQ(tablicaElementow[i]->podajTypElementu()->ustalPrzypisanie(n), 0) << kod;
}

std::vector<std::string> opis(const std::vector<CzlonekStrefy>& c)
{
    std::vector<std::string> w;
    for (const CzlonekStrefy& x : c)
        w.push_back(std::to_string(x.linia) + "/" + std::to_string(x.element) + "/" + std::to_string(x.wejscie) +
                    "/" + x.nazwaTypu.substr(x.nazwaTypu.size() >= 5 ? x.nazwaTypu.size() - 5 : 0));
    return w;
}

}  // namespace

TEST(CzlonkowieStrefy, FullAndShortLists)
{
    Srodowisko s(4);
    const int z = 12;
    deklaruj(0, 97, 2);  // JAV 9000 unit 2 in the zone, BEK 3 declared in it, BEK 4 not
    tablicaJav90[1]->ustalStrefe(z);
    tablicaJav90[1]->ustalMaskeBek(0x04);
    ASSERT_EQ(tablicaJav90[1]->podajModulBek(3)->ustalStrefe(z), 0);
    ASSERT_EQ(tablicaJav90[1]->podajModulBek(4)->ustalStrefe(z), 0);
    deklaruj(1, 103, 5);  // WUD 5: input 2 of variant 2 in the zone, input 1 of variant 1
    tablicaWud[4]->ustalWariantLk(1, 1);
    tablicaWud[4]->ustalStrefeLk(1, z);
    tablicaWud[4]->ustalWariantLk(2, 2);
    tablicaWud[4]->ustalStrefeLk(2, z);
    deklaruj(2, 96, 7);  // JAV 7000 unit 7
    tablicaJav[6]->ustalStrefe(z);
    deklaruj(3, 66, 2);  // QOV 2, inputs 1 and 8 of variant 2
    for (int k : {1, 8}) {
        Qov* q = tablicaQov[(2 - 1) * 8 + k - 1];
        q->ustalStrefe(z);
        ASSERT_EQ(q->ustalWariant(2), 0);
    }
    const Strefa& strefa = *tablicaStref[z - 1];
    const auto pelna = opis(strefa.podajCzlonkow(true));
    ASSERT_EQ(pelna.size(), 6u);
    EXPECT_EQ(pelna[0], "1/1/0/  BIW");
    EXPECT_EQ(pelna[1], "1/1/0/ BEK3");
    EXPECT_EQ(pelna[2].substr(0, 6), "1/2/2/");
    EXPECT_EQ(pelna[3].substr(0, 6), "1/3/0/");
    EXPECT_EQ(pelna[4].substr(0, 6), "1/4/1/");
    EXPECT_EQ(pelna[5].substr(0, 6), "1/4/8/");
    // The zone view lists the JAV 7000 unit and the QOV inputs without their numbers.
    const auto krotka = opis(strefa.podajCzlonkow(false));
    ASSERT_EQ(krotka.size(), 3u);
    EXPECT_EQ(krotka[0].substr(0, 6), "1/3/0/");
    EXPECT_EQ(krotka[1].substr(0, 6), "1/4/0/");
    EXPECT_EQ(krotka[2].substr(0, 6), "1/4/0/");
}
