#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "biw.h"
#include "bramki.h"
#include "byn.h"
#include "centrala.h"
#include "element.h"
#include "jav.h"
#include "jav90.h"
#include "language.h"
#include "lk.h"
#include "plikkonfiguracji.h"
#include "pomoc_panelu.h"
#include "pomoc_plikkonfiguracji.h"
#include "qam.h"
#include "qel.h"
#include "qov.h"
#include "stos.h"
#include "strefa.h"
#include "sygnalizator.h"
#include "srodowisko.h"
#include "wud.h"
#include "wyjscie.h"

std::vector<int> powtorzoneIdTekstow();

namespace {

// One row per panel model: everything the program knows of it.
struct Model {
    int typ;
    const char* nazwa;
    int rodzina;           // the model whose counts it shares
    int idNazwy;           // its display name's text id, 0: none
    const char* typPliku;  // its name in the file-open messages, " - ": not a model a panel reports
    bool domyslny;         // the model taken when the user chooses none
    bool byn1;             // comes with BYN-1 fitted
    bool pakiety;          // the BIW packs travel in a transfer
    int centrale, naLinii, linie, biw, strefy, pk, ls, lk, qel, qam, qov, hup, hib, jav, jav90, wud;
    int obiektow;
};

// clang-format off
const Model MODELE[] = {
    {0, "VARDO7000",   0,  0,   " - ",        false, false, false, 31, 127, 8, 4, 512, 16, 8, 8, 250, 64, 64, 250, 250, 100, 100, 100, 3749},
    {4, "VARDO7900",   4,  366, "VARDO 7900", true,  false, false, 31, 127, 8, 4, 1024, 16, 8, 8, 250, 100, 100, 250, 250, 100, 100, 100, 4837},
    {8, "zevTELVA_79", 4,  464, " - ",        false, false, false, 31, 127, 8, 4, 1024, 16, 8, 8, 250, 100, 100, 250, 250, 100, 100, 100, 4837},
    {3, "VARDO7500",   3,  367, "VARDO 7500", false, false, true,  31, 127, 4, 4, 1024, 8, 4, 4, 250, 100, 100, 250, 250, 100, 100, 100, 4313},
    {9, "zevTELVA_76", 3,  465, " - ",        false, false, true,  31, 127, 4, 4, 1024, 8, 4, 4, 250, 100, 100, 250, 250, 100, 100, 100, 4313},
    {5, "VARDO7300",   5,  369, "VARDO 7200", false, false, false, 31, 64, 4, 4, 256, 8, 2, 2, 50, 50, 50, 50, 50, 50, 50, 50, 1739},
    {7, "zevTELVA",    5,  437, " - ",        false, false, false, 31, 64, 4, 4, 256, 8, 2, 2, 50, 50, 50, 50, 50, 50, 50, 50, 1739},
    {6, "VARDO7100",   6,  370, "VARDO 7100", false, true,  false, 4, 64, 2, 0, 128, 3, 1, 2, 40, 40, 40, 40, 40, 40, 40, 40, 1145},
    {10, "zevTELVA_71", 6, 466, " - ",        false, false, false, 4, 64, 2, 0, 128, 3, 1, 2, 40, 40, 40, 40, 40, 40, 40, 40, 1145},
};
// clang-format on

const Model& modelTypu(int typ)
{
    for (const Model& m : MODELE)
        if (m.typ == typ)
            return m;
    throw std::out_of_range("no model of type " + std::to_string(typ));
}

std::vector<int> liczbyModelu(const Model& m)
{
    return {m.centrale, m.naLinii, m.linie, m.biw, m.strefy, m.pk, m.ls, m.lk,
            m.qel, m.qam, m.qov, m.hup, m.hib, m.jav, m.jav90, m.wud, m.obiektow};
}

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

// One kind of the flat table: its base, its objects and how many are used.
struct Rodzaj {
    const char* nazwa;
    int baza;
    std::vector<ElementSystemu*> obiekty;
};

template <class T>
Rodzaj rodzaj(const char* nazwa, int baza, T* const* tablica, int liczba)
{
    Rodzaj r{nazwa, baza, {}};
    for (int i = 0; i < liczba; ++i)
        r.obiekty.push_back(tablica[i]);
    return r;
}

TEST_P(Modele, KindsFollowEachOtherInTransferOrder)
{
    Srodowisko s(GetParam().typ);
    const Rodzaj rodzaje[] = {
        rodzaj("elements", bazaElementow, tablicaElementow, liczbaElementow),
        rodzaj("zones", bazaStref, tablicaStref, liczbaStref),
        rodzaj("QEL", bazaQel, tablicaQel, liczbaQel),
        rodzaj("PK", bazaPk, tablicaPk, liczbaPk),
        rodzaj("LS", bazaLs, tablicaLs, liczbaLs),
        rodzaj("LK", bazaLk, tablicaLk, liczbaLk),
        rodzaj("BYN", bazaByn, &byn, 1),
        rodzaj("QAM", bazaQam, tablicaQam, 8 * liczbaQam),
        rodzaj("HUP", bazaHup, tablicaHup, liczbaHup),
        rodzaj("HIB", bazaHib, tablicaHib, liczbaHib),
        rodzaj("QOV", bazaQov, tablicaQov, 8 * liczbaQov),
        rodzaj("BIW", bazaBiw, &biw, 1),
        rodzaj("BIW relays", bazaBiwPk, tablicaBiwPk, 16 * liczbaBiw),
        rodzaj("BIW lines", bazaBiwLk, tablicaBiwLk, 11 * liczbaBiw),
        rodzaj("BIW times", bazaBiwPar, tablicaBiwPar, liczbaBiw),
        rodzaj("JAV", bazaJav, tablicaJav, liczbaJav),
        rodzaj("JAV90", bazaJav90, tablicaJav90, liczbaJav90),
        rodzaj("WUD", bazaWud, tablicaWud, liczbaWud),
        rodzaj("assignment table", indeksStosu, &stos, 1),
    };
    int nastepny = 0;
    for (const Rodzaj& r : rodzaje) {
        EXPECT_EQ(r.baza, nastepny) << r.nazwa;
        for (size_t i = 0; i < r.obiekty.size(); ++i)
            ASSERT_EQ(obiekty[r.baza + int(i)], r.obiekty[i]) << r.nazwa << " " << i;
        nastepny = r.baza + int(r.obiekty.size());
    }
    EXPECT_EQ(nastepny, liczbaObiektow);
    // Past the assignment table: spare elements of the line after the last.
    for (int i = liczbaObiektow; i < ROZMIAR_TABLICY_OBIEKTOW; ++i) {
        auto* e = dynamic_cast<Element*>(obiekty[i]);
        ASSERT_NE(e, nullptr) << i;
        EXPECT_EQ(e->podajNrLinii(), liczbaLinii + 1) << i;
        EXPECT_EQ(e->podajNrElementu(), 1) << i;
    }
    // Numbering inside the kinds.
    auto* ostatni = tablicaElementow[liczbaElementow - 1];
    EXPECT_EQ(ostatni->podajNrLinii(), liczbaLinii);
    EXPECT_EQ(ostatni->podajNrElementu(), liczbaElementowLinii);
    EXPECT_EQ(tablicaElementow[liczbaElementowLinii]->podajNrLinii(), 2);
    if (liczbaBiw > 0) {
        EXPECT_EQ(tablicaBiwPk[16]->podajNrPakietu(), 2);
        EXPECT_EQ(tablicaBiwPk[16]->podajNrPrzekaznika(), 1);
        EXPECT_EQ(tablicaBiwLk[11 * liczbaBiw - 1]->podajNrLinii(), 11);
    }
}

// The class-wide flags of the extinguishing-pack classes that slot 0 sets.
template <class... K>
struct FlagiPakietow {
    static void ustaw(int druk, uint8_t transmisja)
    {
        (K::ustalDoWydruku(druk), ...);
        (K::ustalDoTransmisji(transmisja), ...);
    }
    static std::vector<int> druk() { return {K::doWydruku.load()...}; }
    static std::vector<int> transmisja() { return {K::doTransmisji.load()...}; }
};
using Pakiety = FlagiPakietow<Biw, BiwPk, BiwLk, BiwPar>;

TEST_P(Modele, PackClassFlags)
{
    const Model& m = GetParam();
    Srodowisko s(m.typ, false);
    for (auto [druk, transmisja] : {std::pair<int, uint8_t>{1, 0}, {2, 1}}) {
        Pakiety::ustaw(druk, transmisja);
        centrala->ustalLimity();
        // The default model leaves them as they were; the others print no pack
        // and transfer them only on the models that carry them in a transfer.
        const int drukPo = m.typ == 0 ? druk : 0;
        const int transmisjaPo = m.typ == 0 ? transmisja : m.pakiety ? 1
                                                                     : 0;
        EXPECT_EQ(Pakiety::druk(), std::vector<int>(4, drukPo)) << m.nazwa;
        EXPECT_EQ(Pakiety::transmisja(), std::vector<int>(4, transmisjaPo)) << m.nazwa;
    }
}

// Every fact of a model as the program shows it: its names, its family (a
// model shares its family's counts), whether it is the default, whether a
// panel, a file or the settings file can name it, and the packs it comes with.
TEST_P(Modele, OneDescription)
{
    const Model& m = GetParam();
    Srodowisko s(m.typ);
    EXPECT_EQ(liczbyModelu(m), liczbyModelu(modelTypu(m.rodzina)));
    EXPECT_EQ(modelTypu(m.rodzina).rodzina, m.rodzina);
    EXPECT_EQ(centrala->podajNazweWyswietlana(), m.idNazwy ? language->getString(m.idNazwy) : "");
    EXPECT_EQ(Centrala::podajNazweTypuCentrali(m.typ), m.typPliku);
    // The models a panel reports are the ones a file and the settings file name.
    const bool zgloszony = std::string(m.typPliku) != " - ";
    EXPECT_EQ(Centrala::podajTypCentrali(m.nazwa), zgloszony ? m.typ : 0);
    centrala->ustalTypDomyslny(m.typ);
    EXPECT_EQ(centrala->podajTypDomyslny(), zgloszony ? m.typ : 0);
    EXPECT_EQ(!modeleDoWyboru().empty() && modeleDoWyboru().front().typ == m.typ, m.domyslny);
    EXPECT_EQ(byn->podajZadeklarowany1(), m.byn1 ? 1 : 0);
    EXPECT_EQ(byn->podajZadeklarowany2(), 0);
    const OpisModelu* opis = opisModelu(m.typ);
    ASSERT_EQ(opis != nullptr, m.typ != 0);
    if (opis) {
        EXPECT_EQ(opis->idWyboru != 0, zgloszony);
    } else {
        opis = &opisModeluStartowego();
    }
    // The description says the same: each reader takes the fact from it.
    EXPECT_EQ(opis->typ, m.typ);
    EXPECT_EQ(opis->rodzina, m.rodzina);
    EXPECT_EQ(opis->domyslny, m.domyslny);
    EXPECT_EQ(&opisModeluDomyslnego() == opis, m.domyslny);
    EXPECT_EQ(opis->zasady.byn1Zamontowany, m.byn1);
    EXPECT_EQ(czyModelZglaszany(m.typ), zgloszony);
    EXPECT_EQ(opis->kodOdpowiedzi >= 0, zgloszony);
    if (zgloszony) {
        EXPECT_EQ(opisModeluZKodu(opis->kodOdpowiedzi), opis);
    }
    const std::unique_ptr<Centrala> c(utworzCentrale(m.typ));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->podajNazwe(), m.nazwa);
    EXPECT_EQ(c->czyByn1Zamontowany(), m.byn1);
}

INSTANTIATE_TEST_SUITE_P(Wszystkie, Modele, ::testing::ValuesIn(MODELE),
                         [](const auto& i) { return std::string(i.param.nazwa); });

// What each model offers besides its counts, asked by name.
TEST(Centrala, ModelRules)
{
    struct Zasady {
        int typ;
        bool wybrany, edycjaBiw, zmianaModelu, deklaracjaLinii, drugiPakiet, siec, dlugaLista;
        int strefKoincydencji;
        bool pakietyBiw, urzadzenia7043;
    };
    const Zasady przypadki[] = {
        //    chosen BIW   change decl.  pack 2 network long   coincidence zones, BIW packs, 7043
        {0, false, false, true, false, true, true, false, 0, false, true},
        {3, true, true, true, false, false, true, false, 4, true, false},
        {4, true, false, true, false, true, true, false, 0, false, false},
        {5, true, false, true, false, false, false, true, 0, false, true},
        {6, true, false, true, true, false, true, true, 0, false, true},
        {7, true, false, false, false, false, true, true, 0, false, true},
        {8, true, false, false, false, true, true, false, 0, false, true},
        {9, true, false, false, false, false, true, false, 0, true, true},
        {10, true, false, false, false, false, true, true, 0, false, true},
    };
    for (const Zasady& z : przypadki) {
        const std::unique_ptr<Centrala> c(utworzCentrale(z.typ));
        ASSERT_NE(c, nullptr) << z.typ;
        EXPECT_EQ(c->czyModelWybrany(), z.wybrany) << z.typ;
        EXPECT_EQ(c->czyEdycjaBiw(), z.edycjaBiw) << z.typ;
        EXPECT_EQ(c->czyZmianaModelu(), z.zmianaModelu) << z.typ;
        EXPECT_EQ(c->czyDeklaracjaLinii(), z.deklaracjaLinii) << z.typ;
        EXPECT_EQ(c->czyDrugiPakietLiniowy(), z.drugiPakiet) << z.typ;
        EXPECT_EQ(c->czyPracaWSieci(), z.siec) << z.typ;
        EXPECT_EQ(c->czyDlugaListaTypow(), z.dlugaLista) << z.typ;
        EXPECT_EQ(c->czyPakietyBiw(), z.pakietyBiw) << z.typ;
        EXPECT_EQ(c->czyUrzadzenia7043(), z.urzadzenia7043) << z.typ;
        for (int n : {-1, 0, 1, 4, 5, 1024})
            EXPECT_EQ(c->czyStrefaKoincydencji(n), n >= 1 && n <= z.strefKoincydencji) << z.typ << " zone " << n;
    }
}

// The catalogue the windows list: every model with its name, colour and
// place in the choice; the choice offers four, the default one first; each
// name is the program's own text of its ids.
TEST(Centrala, ModelCatalogue)
{
    struct {
        int typ, idNazwy;
        const char* nazwa;
        uint32_t kolor;
        int idWyboru;
    } const przypadki[] = {
        {4, 1038, "VARDO 7900", 0x0000FF, 38002},
        {5, 1041, "VARDO 7200", 0x000080, 38003},
        {3, 1039, "VARDO 7500", 0x008080, 38004},
        {6, 1042, "VARDO 7100", 0xFF0000, 38005},
        {7, 1050, "zev®TELVA", 0x008000, 0},
        {8, 1051, "zev®TELVA", 0x0000FF, 0},
        {9, 1052, "zev®TELVA", 0x008080, 0},
        {10, 1053, "zev®TELVA", 0xFF0000, 0},
    };
    ASSERT_EQ(katalogModeli().size(), std::size(przypadki));
    for (size_t i = 0; i < std::size(przypadki); ++i) {
        const auto& p = przypadki[i];
        const OpisModelu& m = katalogModeli()[i];
        EXPECT_EQ(m.typ, p.typ);
        EXPECT_EQ(m.idNazwy, p.idNazwy) << p.typ;
        EXPECT_STREQ(m.nazwa, p.nazwa) << p.typ;
        EXPECT_EQ(m.kolor, p.kolor) << p.typ;
        EXPECT_EQ(m.idWyboru, p.idWyboru) << p.typ;
        EXPECT_EQ(opisModelu(p.typ), &m);
        EXPECT_STREQ(tekstWlasnyUtf8(m.idNazwy), m.nazwa) << p.typ;
        if (m.idWyboru) {
            EXPECT_STREQ(tekstWlasnyUtf8(m.idWyboru), m.nazwa) << p.typ;
        }
        const std::unique_ptr<Centrala> c(utworzCentrale(p.typ));
        ASSERT_NE(c, nullptr) << p.typ;
        EXPECT_TRUE(c->czyModelWybrany());
    }
    const auto wybor = modeleDoWyboru();
    ASSERT_EQ(wybor.size(), size_t(4));
    EXPECT_EQ(wybor.front().typ, 4);  // the default model
    for (const OpisModelu& m : wybor)
        EXPECT_NE(m.idWyboru, 0) << m.typ;
    for (int t : {-1, 0, 1, 2, 11})
        EXPECT_EQ(opisModelu(t), nullptr) << t;
}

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
    struct {
        const char* tekst;
        int dlugosc;
        int wynik;
    } przypadki[] = {
        {"KRX1234V3.7", 11, 37},
        {"KRX____V4.1xyz", 14, 41},
        {"KRX1234VA.0", 11, ('A' - '0') * 10},  // a letter still passes the pattern
        {"KRY1234V3.7", 11, 0},
        {"KRX1234V3,7", 11, 0},
        {"KRX1234V3.", 10, 0},  // too short to hold the minor digit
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

// Records, at each stop of the retry timer, which root was in force and
// whether the main window's refresh timer had already been stopped.
class LaczeZapisujace : public UslugiLacza {
public:
    explicit LaczeZapisujace(const FakeUI& u) : ui(u) {}
    void timerPonowieniaOff() override
    {
        korzenie.push_back(centrala);
        odswiezanieZatrzymane.push_back(ui.zatrzymania > ui.wznowienia);
    }
    void timerPonowieniaOn() override { ++wlaczenia; }
    const FakeUI& ui;
    std::vector<Centrala*> korzenie;
    std::vector<bool> odswiezanieZatrzymane;
    int wlaczenia = 0;
};

TEST(ZmianaCentrali, PollingStopsBeforeTheRootGoesAndStaysStopped)
{
    for (int typ : {0, 4}) {
        Srodowisko s(typ);
        s.fake.odpowiedz = true;
        LaczeZapisujace l(s.fake);
        ustalUslugiLacza(&l);
        Centrala* stara = centrala;
        EXPECT_EQ(zmienCentrale(6), 0);
        EXPECT_NE(centrala, stara);
        EXPECT_EQ(l.korzenie, std::vector<Centrala*>{stara}) << typ;
        EXPECT_EQ(l.odswiezanieZatrzymane, std::vector<bool>{true}) << typ;
        EXPECT_EQ(l.wlaczenia, 0) << typ;  // the caller restarts polling
        // The new configuration fills the table; the rest are spare elements.
        EXPECT_EQ(liczbaObiektow, 1145);
        for (int i = 0; i < ROZMIAR_TABLICY_OBIEKTOW; ++i)
            ASSERT_NE(obiekty[i], nullptr) << i;
        // A code without a model class stops nothing.
        EXPECT_EQ(zmienCentrale(11), 1);
        EXPECT_EQ(l.korzenie.size(), 1u);
        ustalUslugiLacza(nullptr);
    }
}

TEST(ZmianaCentrali, TheNewRootKeepsWhatThePanelReported)
{
    const struct {
        const char* nazwa;
        int typ;      // model in force
        int wykryty;  // type the panel reported, 0: no panel answered
        int wersja;   // its firmware
        int nowy;     // model switched to
    } przypadki[] = {
        {"connect window, reported type", 6, 5, 16, 5},
        {"file or manual choice of another model", 4, 5, 16, 6},
        {"first model after start-up", 0, 4, 38, 4},
        {"firmware below the WUD devices", 5, 5, 39, 3},
        {"firmware above the default", 3, 3, 41, 4},
        {"off-line", 6, 0, 40, 5},
        {"off-line, first model", 0, 0, 40, 4},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Srodowisko s(p.typ);
        s.fake.odpowiedz = true;
        if (p.wykryty)
            panelZglosil(p.wykryty, p.wersja);
        ASSERT_EQ(zmienCentrale(p.nowy), 0);
        EXPECT_EQ(centrala->podajTyp(), p.nowy);
        EXPECT_EQ(centrala->podajTypWykryty(), p.wykryty);
        // The firmware gates only a root of the panel's own model.
        const int w = p.wykryty == p.nowy ? p.wersja : Centrala::WERSJA_BEZ_CENTRALI;
        EXPECT_EQ(centrala->podajWersje(), w);
        EXPECT_EQ(czyCentraleWud(), w >= WERSJA_CENTRAL_WUD);
        EXPECT_EQ(s.fake.nazwaPanelu, 1);  // the menu items follow the new root
    }
}

// A panel of type 5 at firmware 1.6 knows QOV variants 0..2 in 42-byte
// records. Whichever way the model comes to be switched, a file is read
// under that firmware: a variant 3 is refused and the user asked.
TEST(ZmianaCentrali, AFileOpensUnderTheFirmwareThePanelReported)
{
    pomoc_pliku::KatalogTymczasowy k;
    const std::string nazwa = k.plik("v7200_16.ctr");
    {
        // A file with variant 3 in a short record, as a program that took the
        // variant under firmware 4.0 saves it once the panel says 1.6.
        Srodowisko s(5);
        ASSERT_EQ(tablicaQov[0]->ustalWariant(3), 0);
        ASSERT_EQ(tablicaQov[1]->ustalWariant(2), 0);
        panelZglosil(5, 16);
        ASSERT_EQ(tablicaQov[0]->podajDlugoscBloku(), 42);
        ASSERT_TRUE(zapiszKonfiguracje(nazwa));
    }
    const struct {
        const char* nazwa;
        int typ;       // model in force when the panel answers
        int przelacz;  // model the connect window or the user switches to first, 0: none
    } przypadki[] = {
        {"connect window", 6, 5},
        {"manual choice", 4, 5},
        {"file of another model", 6, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        PomijajacyUI u;
        u.odpowiedz = true;
        Srodowisko s(p.typ, true, &u);
        panelZglosil(5, 16);
        if (p.przelacz) {
            ASSERT_EQ(zmienCentrale(p.przelacz), 0);
        }
        EXPECT_EQ(otworzKonfiguracje(nazwa), WynikOtwarcia::Otwarty);
        EXPECT_EQ(centrala->podajTyp(), 5);
        EXPECT_EQ(centrala->podajWersje(), 16);
        EXPECT_EQ(Qov::podajMaksWariant(), 2);
        EXPECT_EQ(u.indeksy, std::vector<int>{bazaQov});
        EXPECT_LE(tablicaQov[0]->podajWariant(), 2);
        EXPECT_EQ(tablicaQov[1]->podajWariant(), 2);
    }
}

TEST(UsuwanieDeathTest, NullPointersEndTheProgramWithTheReport)
{
    int* pusty = nullptr;
    EXPECT_DEATH(usun(pusty), "Assertion failed: x != NULL, file CLASSES.centrala\\.h, line 36");
    int* tablica[3] = {new int(1), nullptr, new int(3)};
    EXPECT_DEATH(usunTablice(tablica, 3),
                 "Assertion failed: x\\[i\\] != NULL, file CLASSES.centrala\\.h, line 26");
    usunTablice(tablica, 0);
    usunTablice(tablica, -1);
    EXPECT_NE(tablica[0], nullptr);
    usunTablice(tablica, 1);
    EXPECT_EQ(tablica[0], nullptr);
    usun(tablica[2]);
    EXPECT_EQ(tablica[2], nullptr);
}

TEST(Teksty, IdsAreUnique)
{
    EXPECT_TRUE(powtorzoneIdTekstow().empty());
}

}  // namespace
