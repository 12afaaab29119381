#include <gtest/gtest.h>

#include "centrala.h"
#include "test_pomoc.h"

std::vector<int> powtorzoneIdTekstow();

namespace {

struct Model {
    int typ;
    const char* nazwa;
    int centrale, naLinii, linie, biw, strefy, pk, ls, lk, qel, qam, qov, hup, hib, jav, jav90, wud;
    int obiektow;
};

const Model MODELE[] = {
    {0, "VARDO7000", 31, 127, 8, 4, 512, 16, 8, 8, 250, 64, 64, 250, 250, 100, 100, 100, 3749},
    {4, "VARDO7900", 31, 127, 8, 4, 1024, 16, 8, 8, 250, 100, 100, 250, 250, 100, 100, 100, 4837},
    {8, "zevTELVA_79", 31, 127, 8, 4, 1024, 16, 8, 8, 250, 100, 100, 250, 250, 100, 100, 100, 4837},
    {3, "VARDO7500", 31, 127, 4, 4, 1024, 8, 4, 4, 250, 100, 100, 250, 250, 100, 100, 100, 4313},
    {9, "zevTELVA_76", 31, 127, 4, 4, 1024, 8, 4, 4, 250, 100, 100, 250, 250, 100, 100, 100, 4313},
    {5, "VARDO7300", 31, 64, 4, 4, 256, 8, 2, 2, 50, 50, 50, 50, 50, 50, 50, 50, 1739},
    {7, "zevTELVA", 31, 64, 4, 4, 256, 8, 2, 2, 50, 50, 50, 50, 50, 50, 50, 50, 1739},
    {6, "VARDO7100", 4, 64, 2, 0, 128, 3, 1, 2, 40, 40, 40, 40, 40, 40, 40, 40, 1145},
    {10, "zevTELVA_71", 4, 64, 2, 0, 128, 3, 1, 2, 40, 40, 40, 40, 40, 40, 40, 40, 1145},
};

class Modele : public ::testing::TestWithParam<Model> {};

TEST_P(Modele, CapacitiesBasesAndTable)
{
    const Model& m = GetParam();
    Srodowisko s(m.typ);
    EXPECT_EQ(centrala->podajNazwe(), m.nazwa);
    EXPECT_EQ(centrala->czyRozszerzona(), m.typ == 0 ? 0 : 1);
    EXPECT_EQ(centrala->podajWersje(), 40);
    const int liczby[] = {liczbaCentral, liczbaElementowLinii, liczbaLinii, liczbaBiw, liczbaStref,
                          liczbaPk, liczbaLs, liczbaLk, liczbaQel, liczbaQam, liczbaQov, liczbaHup,
                          liczbaHib, liczbaJav, liczbaJav90, liczbaWud};
    const int oczekiwane[] = {m.centrale, m.naLinii, m.linie, m.biw, m.strefy, m.pk, m.ls, m.lk,
                              m.qel, m.qam, m.qov, m.hup, m.hib, m.jav, m.jav90, m.wud};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(liczby[i], oczekiwane[i]) << "count " << i;
    EXPECT_EQ(liczbaByn, 1);
    EXPECT_EQ(liczbaElementow, m.linie * m.naLinii);
    EXPECT_EQ(liczbaObiektow, m.obiektow);
    EXPECT_EQ(koniecObiektow, m.obiektow);
    EXPECT_EQ(indeksStosu, m.obiektow - 1);
    // Bases follow the transfer order of the kinds.
    EXPECT_EQ(bazaStref, liczbaElementow);
    EXPECT_EQ(bazaQam, bazaByn + 1);
    EXPECT_EQ(bazaHup, bazaQam + 8 * liczbaQam);
    EXPECT_EQ(bazaBiwLk, bazaBiwPk + 16 * liczbaBiw);
    EXPECT_EQ(bazaJav, bazaBiwPar + liczbaBiw);
    // The table is fully populated, spare elements included, and each kind's
    // objects sit at their base.
    for (int i = 0; i < ROZMIAR_TABLICY_OBIEKTOW; ++i)
        ASSERT_NE(obiekty[i], nullptr) << i;
    EXPECT_EQ(obiekty[bazaStref], reinterpret_cast<ElementSystemu*>(tablicaStref[0]));
    EXPECT_EQ(obiekty[bazaQam + 8 * (liczbaQam - 1) + 7], reinterpret_cast<ElementSystemu*>(tablicaQam[8 * liczbaQam - 1]));
    EXPECT_EQ(obiekty[indeksStosu], reinterpret_cast<ElementSystemu*>(stos));
    EXPECT_EQ(maksKryteriumQel, 19);
    const int warianty[7] = {0, 2, 2, 8, 22, 5, 0};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(maksWariantWyjscia[i], warianty[i]);
}

INSTANTIATE_TEST_SUITE_P(Wszystkie, Modele, ::testing::ValuesIn(MODELE),
                         [](const auto& i) { return std::string(i.param.nazwa); });

TEST(Centrala, SmallModelHasNoPacksButOneBiw)
{
    Srodowisko s(6);
    EXPECT_EQ(bazaBiwPk, bazaBiwLk);
    EXPECT_EQ(bazaBiwLk, bazaBiwPar);
    EXPECT_EQ(bazaBiwPar, bazaJav);
    EXPECT_NE(biw, nullptr);
    EXPECT_EQ(obiekty[bazaBiw], reinterpret_cast<ElementSystemu*>(biw));
}

TEST(Centrala, IdentificationAnswer)
{
    struct { const char* tekst; int dlugosc; int wynik; } przypadki[] = {
        {"KRX1234V3.7", 11, 37},
        {"KRX____V4.1xyz", 14, 41},
        {"KRX1234VA.0", 11, ('A' - '0') * 10},   // a letter still passes the pattern
        {"KRY1234V3.7", 11, 0},
        {"KRX1234V3,7", 11, 0},
        {"KRX1234V3.", 10, 0},                    // too short to hold the minor digit
    };
    for (auto& p : przypadki) {
        Srodowisko t(4, false);
        EXPECT_EQ(centrala->ustalWersje(reinterpret_cast<const uint8_t*>(p.tekst), p.dlugosc), p.wynik) << p.tekst;
        EXPECT_EQ(centrala->podajWersje(), p.wynik ? p.wynik : 40) << p.tekst;
    }
}

TEST(Centrala, NamesVersionsAndRememberedType)
{
    EXPECT_EQ(Centrala::podajTypCentrali("VARDO7300"), 5);
    EXPECT_EQ(Centrala::podajTypCentrali("VARDO7000"), 0);
    EXPECT_EQ(Centrala::podajNazweTypuCentrali(5), "VARDO 7200");
    EXPECT_EQ(Centrala::podajNazweTypuCentrali(7), " - ");
    EXPECT_EQ(Centrala::podajWersjePliku("v4.1"), 4);
    EXPECT_EQ(Centrala::podajWersjePliku("v6.0"), 0);
    EXPECT_EQ(Centrala::podajWersjePliku("x4.1"), 0);
    Srodowisko s(4, false);
    for (int t : {0, 2, 7, 10}) {
        centrala->ustalTypDomyslny(t);
        EXPECT_EQ(centrala->podajTypDomyslny(), 0) << t;
    }
    centrala->ustalTypDomyslny(6);
    EXPECT_EQ(centrala->podajTypDomyslny(), 6);
    EXPECT_EQ(centrala->podajNazweWyswietlana(), language->getString(366));
}

TEST(Centrala, XmlEscaping)
{
    EXPECT_EQ(Centrala::kodujXML("a&b<c>d\"e'"), "a&amp;b&lt;c&gt;d\"e'");
    EXPECT_EQ(Centrala::kodujXML(""), "");
    EXPECT_EQ(Centrala::kodujXML(std::string("x\x01y\tz\n\r\x1f", 8)), "x y\tz\n\r ");
}

TEST(ZmianaCentrali, FromDefaultNeedsNoQuestion)
{
    Srodowisko s(0);
    EXPECT_EQ(zmienCentrale(4), 0);
    EXPECT_TRUE(s.fake.pytania.empty());
    EXPECT_EQ(centrala->podajTyp(), 4);
    EXPECT_EQ(liczbaStref, 1024);
    EXPECT_EQ(s.fake.zatrzymania, 1);
    EXPECT_EQ(s.fake.wznowienia, 1);
    EXPECT_EQ(s.fake.nazwaPanelu, 1);
}

TEST(ZmianaCentrali, AsksBeforeLosingData)
{
    for (bool tak : {false, true}) {
        Srodowisko s(4);
        s.fake.odpowiedz = tak;
        centrala->ustalZmiany(1);
        Centrala* stara = centrala;
        EXPECT_EQ(zmienCentrale(3), 0);
        ASSERT_EQ(s.fake.pytania.size(), 1u);
        EXPECT_EQ(s.fake.pytania[0], language->getString(371));
        EXPECT_EQ(centrala->podajTyp(), tak ? 3 : 4);
        EXPECT_EQ(liczbaLinii, tak ? 4 : 8);
        EXPECT_EQ(s.fake.statusBar2, tak ? 1 : 0);
        if (!tak) {
            EXPECT_EQ(centrala, stara);
            EXPECT_EQ(centrala->czyZmiany(), 1);
        } else {
            EXPECT_EQ(centrala->czyZmiany(), 0);
        }
    }
}

TEST(ZmianaCentrali, SameTypeAndUnknownType)
{
    Srodowisko s(4);
    Centrala* stara = centrala;
    EXPECT_EQ(zmienCentrale(4), 0);
    EXPECT_EQ(centrala, stara);
    EXPECT_TRUE(s.fake.pytania.empty());
    EXPECT_EQ(s.fake.wznowienia, 1);
    for (int t : {0, 1, 2, 11, -1}) {
        EXPECT_EQ(zmienCentrale(t), 1) << t;
        EXPECT_EQ(centrala, stara);
    }
}

TEST(Teksty, IdsAreUnique)
{
    EXPECT_TRUE(powtorzoneIdTekstow().empty());
}

}  // namespace
