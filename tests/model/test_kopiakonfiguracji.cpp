// The copy taken before a read from the panel puts the configuration, the
// assignment rows, the modified flag and the class flags back as they were.
#include <gtest/gtest.h>

#include <string>

#include "kopiakonfiguracji.h"
#include "plikkonfiguracji.h"
#include "qel.h"
#include "rodzajeprzypisan.h"
#include "stos.h"
#include "strefa.h"
#include "sygnalizator.h"
#include "srodowisko.h"
#include "wud.h"

TEST(KopiaKonfiguracji, RestoresObjectsRowsAndFlags)
{
    Srodowisko env(4);
    ASSERT_EQ(tablicaQel[0]->ustalWariant(2), 0);
    stos->dodajPrzypisanie(WLASCICIEL_QEL, 1, 0, ZRODLO_STREFY, 3, 1, 0);
    centrala->ustalZmiany(0);
    ustawFlagiZapisu();
    const std::string przed = obrazPlikuKonfiguracji();
    Hib::ustalDoTransmisji(0);
    const int wiersze = stos->podajLiczbeWierszy();
    ASSERT_EQ(wiersze, 1);

    const KopiaKonfiguracji kopia;
    EXPECT_EQ(Hib::doTransmisji.load(), 0);  // the copy leaves the flags alone
    tablicaStref[4]->ustalKomunikat("inna strefa");
    ASSERT_EQ(tablicaQel[0]->ustalWariant(1), 0);
    stos->zeruj();
    centrala->ustalZmiany(1);
    Wud::ustalDoTransmisji(0);

    EXPECT_TRUE(kopia.przywroc());
    EXPECT_EQ(stos->podajLiczbeWierszy(), wiersze);
    EXPECT_EQ(centrala->czyZmiany(), 0);
    EXPECT_EQ(Hib::doTransmisji.load(), 0);
    EXPECT_EQ(Wud::doTransmisji.load(), 0);  // set after the copy: kept
    ustawFlagiZapisu();
    EXPECT_TRUE(obrazPlikuKonfiguracji() == przed);
}
