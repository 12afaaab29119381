// Which firmware gates the configuration after a switch of the panel model:
// what the panel reported when the new model is the panel's own, 4.0 when the
// panel is of another model or there is none; whichever caller switched, and
// whatever that panel's next identification answer says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bramki.h"
#include "centrala.h"
#include "jav.h"
#include "plikkonfiguracji.h"
#include "pomoc_panelu.h"
#include "pomoc_plikkonfiguracji.h"
#include "qel.h"
#include "qov.h"
#include "srodowisko.h"

namespace {

enum class Wywolanie {
    OknoPolaczenia,
    PlikInnegoModelu,
    WyborRecznie
};

// A sound type-4 file (saved at 4.0) holding a value behind each of three
// gates: QEL variant 19 and JAV variant 8 (4.0 from 3.7), QOV variant 3 (from
// 2.7).
void zapiszPlikTypu4(const std::string& nazwa)
{
    Srodowisko s(4);
    ASSERT_EQ(tablicaQel[0]->ustalWariant(19), 0);
    ASSERT_EQ(tablicaQov[1]->ustalWariant(3), 0);
    ASSERT_EQ(tablicaJav[0]->ustalWariant(8), 0);
    ASSERT_TRUE(zapiszKonfiguracje(nazwa));
}

// The objects of that file a type-4 configuration refuses under firmware w.
std::vector<int> odrzuconePrzy(int w)
{
    std::vector<int> o;
    if (w < 37)
        o.push_back(bazaQel);
    if (w < 27)
        o.push_back(bazaQov + 1);
    if (w < 37)
        o.push_back(bazaJav);
    return o;
}

TEST(WersjaPanelu, OnlyAPanelOfTheNewModelGatesIt)
{
    pomoc_pliku::KatalogTymczasowy k;
    const std::string plik = k.plik("v7900.ctr");
    zapiszPlikTypu4(plik);
    struct Panel {
        const char* nazwa;
        int typ;  // 0: no panel
    };
    const Panel panele[] = {{"panel of the new model", 4}, {"type-3 panel", 3}, {"type-5 panel", 5}, {"no panel", 0}};
    // Below every gate, between them, above them all.
    const int wersje[] = {13, 36, 41};
    const struct {
        const char* nazwa;
        Wywolanie w;
        int typ;  // model in force before the switch
    } wywolania[] = {
        {"connect window", Wywolanie::OknoPolaczenia, 0},
        {"file of another model", Wywolanie::PlikInnegoModelu, 6},
        {"manual choice", Wywolanie::WyborRecznie, 6},
    };
    for (const auto& c : wywolania)
        for (const Panel& p : panele)
            for (int fw : wersje) {
                // The connect window switches to the model the panel reported.
                if (c.w == Wywolanie::OknoPolaczenia && p.typ != 4)
                    continue;
                SCOPED_TRACE(std::string(c.nazwa) + ", " + p.nazwa + ", firmware " + std::to_string(fw));
                PomijajacyUI u;
                u.odpowiedz = true;
                Srodowisko s(c.typ, true, &u);
                if (p.typ)
                    panelZglosil(p.typ, fw);
                switch (c.w) {
                case Wywolanie::OknoPolaczenia: ASSERT_EQ(zmienCentrale(centrala->podajTypWykryty()), 0); break;
                case Wywolanie::WyborRecznie: ASSERT_EQ(zmienCentrale(4), 0); break;
                case Wywolanie::PlikInnegoModelu:
                    ASSERT_EQ(otworzKonfiguracje(plik), WynikOtwarcia::Otwarty);
                    break;
                }
                ASSERT_EQ(centrala->podajTyp(), 4);
                const int w = p.typ == 4 ? fw : Centrala::WERSJA_BEZ_CENTRALI;
                EXPECT_EQ(centrala->podajWersje(), w);
                EXPECT_EQ(centrala->podajWersjePanelu(), p.typ == 4 ? fw : 0);
                EXPECT_EQ(Qov::podajMaksWariant(), w < 27 ? 2 : 3);
                EXPECT_EQ(Qov::czyStaryRekord(), w < 27);
                EXPECT_EQ(czyAlarmPozarowyQel(), w >= 40);
                if (c.w == Wywolanie::PlikInnegoModelu) {
                    // The file is read under that firmware: only a panel of its
                    // own model refuses anything in it.
                    EXPECT_EQ(u.indeksy, odrzuconePrzy(w));
                    if (w == Centrala::WERSJA_BEZ_CENTRALI) {
                        EXPECT_EQ(tablicaQel[0]->podajWariant(), 19);
                        EXPECT_EQ(tablicaQov[1]->podajWariant(), 3);
                        EXPECT_EQ(tablicaJav[0]->podajWariant(), 8);
                    }
                }
                // The same panel polled on, its identification naming another
                // firmware: it gates only a configuration of its own model.
                if (p.typ) {
                    const int nowa = fw == 13 ? 41 : 13;
                    panelZglosil(p.typ, nowa);
                    EXPECT_EQ(centrala->podajWersje(), p.typ == 4 ? nowa : Centrala::WERSJA_BEZ_CENTRALI);
                    EXPECT_EQ(Qov::podajMaksWariant(), p.typ == 4 && nowa < 27 ? 2 : 3);
                }
            }
}

// The start-up root answers to no panel's gates either, and a panel that is
// later switched to keeps what it reported while the other model was in force.
TEST(WersjaPanelu, ASwitchBackToThePanelsModelTakesItsLastFirmware)
{
    Srodowisko s(6);
    s.fake.odpowiedz = true;
    panelZglosil(3, 13);
    EXPECT_EQ(centrala->podajWersje(), Centrala::WERSJA_BEZ_CENTRALI);
    ASSERT_EQ(zmienCentrale(4), 0);
    panelZglosil(3, 22);
    EXPECT_EQ(centrala->podajWersje(), Centrala::WERSJA_BEZ_CENTRALI);
    EXPECT_EQ(limitWierszyStosu(), 120000);
    ASSERT_EQ(zmienCentrale(3), 0);
    EXPECT_EQ(centrala->podajWersje(), 22);
    EXPECT_EQ(centrala->podajWersjePanelu(), 22);
    EXPECT_EQ(limitWierszyStosu(), 120000);
    EXPECT_TRUE(czyStareOprogramowanie(Brama::KlasaHib));
}

}  // namespace
