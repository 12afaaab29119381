// What the configuration holds that a panel's firmware does not take: the list
// equals what the file reader refuses (or does not bring back) when the
// configuration is saved and reopened under that firmware; it comes once for
// each firmware a panel of the configuration's model reports, and listing
// changes nothing.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bramki.h"
#include "centrala.h"
#include "jav.h"
#include "jav90.h"
#include "kodowanie.h"
#include "limity_wierszy.h"
#include "niezgodnosci.h"
#include "plikkonfiguracji.h"
#include "pomoc_panelu.h"
#include "pomoc_plikkonfiguracji.h"
#include "qam.h"
#include "qel.h"
#include "qov.h"
#include "srodowisko.h"
#include "stos.h"
#include "sygnalizator.h"

namespace {

// Values behind every gate, each taken at 4.0: QEL variants 17 to 19, QAM 7
// to 9, QOV 3, JAV 7 and 8, the relay variants 7 and 8 of a BEK, a BUV and a
// BOJ module, a HIB in use and a QEL with fire-alarm inputs; next to each a
// value every firmware takes.
void wypelnijZaBramkami()
{
    for (int v : {19, 18, 17, 16})
        ASSERT_EQ(tablicaQel[19 - v]->ustalWariant(v), 0);
    ASSERT_EQ(tablicaQel[4]->ustalStrefeWejscia1(5), 0);
    for (int v : {9, 8, 7, 6})
        ASSERT_EQ(tablicaQam[9 - v]->ustalWariant(v), 0);
    ASSERT_EQ(tablicaQov[1]->ustalWariant(3), 0);
    ASSERT_EQ(tablicaQov[2]->ustalWariant(2), 0);
    for (int v : {8, 7, 6})
        ASSERT_EQ(tablicaJav[8 - v]->ustalWariant(v), 0);
    ASSERT_EQ(tablicaJav90[0]->podajModulBek(1)->ustalWariant(7), 0);
    ASSERT_EQ(tablicaJav90[0]->podajModulBek(2)->ustalWariant(6), 0);
    ASSERT_EQ(tablicaJav90[1]->podajModulBuv(1)->ustalWariantPk2(8), 0);
    ASSERT_EQ(tablicaJav90[2]->podajModulBoj(2)->ustalWariantPk1(7), 0);
    ASSERT_EQ(tablicaHib[0]->ustalTyp(1), 0);
    ASSERT_EQ(tablicaHib[0]->ustalWariant(2), 0);
}

// Every variant the gates judge, by object of the object table.
std::map<int, std::vector<int>> warianty()
{
    std::map<int, std::vector<int>> w;
    for (int i = 0; i < liczbaQel; ++i)
        w[bazaQel + i] = {tablicaQel[i]->podajWariant()};
    for (int i = 0; i < liczbaQam * 8; ++i)
        w[bazaQam + i] = {tablicaQam[i]->podajWariant()};
    for (int i = 0; i < liczbaQov * 8; ++i)
        w[bazaQov + i] = {tablicaQov[i]->podajWariant()};
    for (int i = 0; i < liczbaJav; ++i)
        w[bazaJav + i] = {tablicaJav[i]->podajWariant()};
    for (int i = 0; i < liczbaJav90; ++i) {
        std::vector<int>& m = w[bazaJav90 + i];
        const Jav90& j = *tablicaJav90[i];
        for (int b = 1; b <= 8; ++b)
            m.push_back(j.podajModulBek(b)->podajWyjscie().podajWariant());
        for (int pk = 1; pk <= 2; ++pk) {
            m.push_back(j.podajModulBuv(1)->podajPk(pk).podajWariant());
            for (int b = 1; b <= 4; ++b)
                m.push_back(j.podajModulBoj(b)->podajPk(pk).podajWariant());
        }
    }
    for (int i = 0; i < liczbaHib; ++i)
        w[bazaHib + i] = {tablicaHib[i]->podajTyp(), tablicaHib[i]->podajWariant()};
    return w;
}

std::set<int> obiektyListy(const std::vector<Niezgodnosc>& l)
{
    std::set<int> s;
    for (const Niezgodnosc& n : l)
        if (n.indeks != indeksStosu)
            s.insert(n.indeks);
    return s;
}

struct Wersje {
    int typ;
    std::vector<int> wersje;  // each gate's last version without and first with the feature
    int wszystko;             // the first version that takes every value (the k-of-n criteria)
};
// clang-format off
const Wersje WERSJE[] = {
    {4, {13, 26, 27, 35, 36, 37, 39, 40}, 37},
    {5, {10, 16, 17, 25, 26, 27, 40}, 27},
    {3, {13, 14, 22, 23, 24, 40}, 24},
    {6, {12, 18, 19, 20, 40}, 20},
};
// clang-format on

enum class Kolejnosc {
    DanePrzedIdentyfikacja,  // the data taken off-line, then the panel identifies itself
    DrugaStarsza,            // a second identification with older firmware
};

TEST(Niezgodnosci, TheListIsWhatTheReaderRefusesUnderThatFirmware)
{
    pomoc_pliku::KatalogTymczasowy k;
    for (const Wersje& t : WERSJE)
        for (int fw : t.wersje)
            for (Kolejnosc kol : {Kolejnosc::DanePrzedIdentyfikacja, Kolejnosc::DrugaStarsza}) {
                SCOPED_TRACE("type " + std::to_string(t.typ) + " firmware " + std::to_string(fw) +
                             (kol == Kolejnosc::DrugaStarsza ? ", after 4.1" : ", data first"));
                const std::string plik = k.plik("konfiguracja.ctr");
                std::vector<Niezgodnosc> lista;
                std::map<int, std::vector<int>> przed;
                {
                    Srodowisko s(t.typ);
                    wypelnijZaBramkami();
                    przed = warianty();
                    if (kol == Kolejnosc::DrugaStarsza) {
                        panelZglosil(t.typ, 41);
                        const auto pierwsza = niezgodnosciNowejWersji();
                        ASSERT_TRUE(pierwsza.has_value());
                        EXPECT_TRUE(pierwsza->empty());
                    }
                    EXPECT_EQ(niezgodnosciNowejWersji(), std::nullopt);  // nothing new reported
                    panelZglosil(t.typ, fw);
                    const auto l = niezgodnosciNowejWersji();
                    ASSERT_TRUE(l.has_value());
                    lista = *l;
                    // Once per firmware; a repeated answer brings nothing.
                    panelZglosil(t.typ, fw);
                    EXPECT_EQ(niezgodnosciNowejWersji(), std::nullopt);
                    EXPECT_EQ(niezgodnosciOprogramowania(), lista);
                    // Listing changes nothing.
                    EXPECT_EQ(warianty(), przed);
                    EXPECT_EQ(tablicaQel[4]->podajStrefeWejscia1(), 5);
                    // QOV variant 3 is named exactly where the record is the
                    // short one; a HIB in use and the QEL fire-alarm inputs
                    // (whose bytes a record below 4.0 leaves out) never are.
                    const std::set<int> obiekty = obiektyListy(lista);
                    EXPECT_EQ(obiekty.count(bazaQov + 1) == 1,
                              tablicaQov[1]->podajDlugoscBloku() == Qov::DLUGOSC_BLOKU_STARA);
                    EXPECT_EQ(obiekty.count(bazaHib), 0u);
                    EXPECT_EQ(obiekty.count(bazaQel + 4), 0u);
                    ASSERT_TRUE(zapiszKonfiguracje(plik));
                }
                PomijajacyUI u;
                Srodowisko s(t.typ, true, &u);
                panelZglosil(t.typ, fw);
                ASSERT_EQ(otworzKonfiguracje(plik), WynikOtwarcia::Otwarty);
                std::set<int> nieprzyjete(u.indeksy.begin(), u.indeksy.end());
                const auto po = warianty();
                for (const auto& [i, v] : przed)
                    if (po.at(i) != v)
                        nieprzyjete.insert(i);
                // The write sends no JAV 9000 record below their gate: the
                // list names none of them there.
                if (czyStareOprogramowanie(Brama::KlasaJav90, t.typ, fw))
                    std::erase_if(nieprzyjete, [](int i) { return i >= bazaJav90 && i < bazaJav90 + liczbaJav90; });
                EXPECT_EQ(obiektyListy(lista), nieprzyjete);
                // Every entry names its object and value, and a firmware that
                // takes it all has nothing to say.
                EXPECT_EQ(lista.empty(), fw >= t.wszystko);
                for (const Niezgodnosc& n : lista)
                    EXPECT_NE(n.opis.find(": wariant "), std::string::npos) << n.opis;
            }
}

std::vector<std::string> opisy(const std::vector<Niezgodnosc>& lista)
{
    std::vector<std::string> o;
    for (const Niezgodnosc& n : lista)
        o.push_back(doUtf8(n.opis));
    return o;
}

TEST(Niezgodnosci, EntriesNameTheObjectAndTheValue)
{
    Srodowisko s(4);
    wypelnijZaBramkami();
    // 2.6 is below the JAV 9000 gate: the write sends no JAV 9000 record, and
    // the list names none of their modules.
    panelZglosil(4, 26);
    const std::vector<std::string> oczekiwane = {
        "QEL nr 1: wariant 19",
        "QEL nr 2: wariant 18",
        "QEL nr 3: wariant 17",
        "QAM nr 1 wyjście 1: wariant 9",
        "QAM nr 1 wyjście 2: wariant 8",
        "QAM nr 1 wyjście 3: wariant 7",
        "QOV nr 1 wejście 2: wariant 3",
        "JAV 7000 nr 1: wariant 8",
        "JAV 7000 nr 2: wariant 7",
    };
    EXPECT_EQ(opisy(niezgodnosciOprogramowania()), oczekiwane);
    const std::string t =
        tekstNiezgodnosci(niezgodnosciOprogramowania(), RodzajListy::ZapisWstrzymany).calosc();
    EXPECT_EQ(doUtf8(t.substr(0, t.find('\n'))),
              "Zapis do centrali wstrzymany. Oprogramowanie centrali (wersja 2.6) nie przyjmuje:");
    EXPECT_NE(doUtf8(t).find("\nQOV nr 1 wejście 2: wariant 3\n"), std::string::npos);
    // From the gate on, the module relays are named by the modules' names.
    panelZglosil(4, 30);
    const std::vector<std::string> od30 = opisy(niezgodnosciOprogramowania());
    const std::vector<std::string> moduly(od30.end() - 3, od30.end());
    EXPECT_EQ(moduly, (std::vector<std::string>{
                          "JAV 9000 nr 1, moduł BEK 1: wariant 7",
                          "JAV 9000 nr 2, moduł BUV, PK2: wariant 8",
                          "JAV 9000 nr 3, moduł BOJ 2, PK1: wariant 7",
                      }));
}

// Every panel model at every firmware below the JAV 9000 gate: the relay
// variants of the modules, refused by that firmware, never hold the write
// back, since no JAV 9000 record is written; from the gate on they do.
TEST(Niezgodnosci, JavModulesBlockTheWriteOnlyWhereTheirRecordsAreWritten)
{
    for (const Wersje& t : WERSJE)
        for (int fw : t.wersje) {
            SCOPED_TRACE("type " + std::to_string(t.typ) + " firmware " + std::to_string(fw));
            Srodowisko s(t.typ);
            ASSERT_EQ(tablicaJav90[0]->podajModulBek(1)->ustalWariant(7), 0);
            ASSERT_EQ(tablicaJav90[0]->podajModulBoj(4)->ustalWariantPk2(8), 0);
            panelZglosil(t.typ, fw);
            const bool zapisywane = !czyStareOprogramowanie(Brama::KlasaJav90, t.typ, fw);
            const bool odrzucane = fw < t.wszystko;
            EXPECT_EQ(niezgodnosciOprogramowania().size(), zapisywane && odrzucane ? 2u : 0u);
            // A file carries them on every firmware.
            EXPECT_EQ(obiektyListy(stratyZapisuDoPliku()).count(bazaJav90), odrzucane ? 1u : 0u);
        }
}

// The rows above the firmware's limit are named as the write refusal always
// named them: alone, or after the objects under the list's heading.
TEST(Niezgodnosci, RowsAboveTheLimit)
{
    for (const LimitWierszy& l : LIMITY_WIERSZY) {
        if (l.typ < 3 || l.typ > 6)
            continue;
        SCOPED_TRACE("type " + std::to_string(l.typ) + " firmware " + std::to_string(l.wersja));
        Srodowisko s(l.typ);
        ASSERT_EQ(tablicaJav[0]->ustalWariant(8), 0);  // refused by every firmware with a row limit
        panelZglosil(l.typ, l.wersja);
        const int wiersze = l.limit ? l.limit : Stos::POJEMNOSC;
        ASSERT_EQ(stos->ustalLiczbeWierszy(wiersze), 0);
        const bool jav = l.wersja < (l.typ == 4 ? 37 : l.typ == 5 ? 27
                                                   : l.typ == 3   ? 24
                                                                  : 20);
        EXPECT_EQ(obiektyListy(niezgodnosciOprogramowania()), jav ? std::set<int>{bazaJav} : std::set<int>{});
        EXPECT_EQ(niezgodnosciOprogramowania().size(), jav ? 1u : 0u);
        if (!l.limit)
            continue;
        ASSERT_EQ(stos->ustalLiczbeWierszy(wiersze + 1), 0);
        const std::string limit =
            "Przekroczony rozmiar stosu przypisań!\nW tej wersji centrali maksymalny rozmiar wynosi " +
            std::to_string(l.limit) + ".";
        const std::vector<Niezgodnosc> obie = niezgodnosciOprogramowania();
        ASSERT_EQ(obie.size(), 2u);
        EXPECT_EQ(obie[1].indeks, indeksStosu);
        const std::string t = doUtf8(tekstNiezgodnosci(obie, RodzajListy::ZapisWstrzymany).calosc());
        EXPECT_EQ(t.rfind("Zapis do centrali wstrzymany.", 0), 0u) << t;
        EXPECT_NE(t.find("\nJAV 7000 nr 1: wariant 8\n" + limit), std::string::npos) << t;
        ASSERT_EQ(tablicaJav[0]->ustalWariant(0), 0);
        const std::vector<Niezgodnosc> wiersz = niezgodnosciOprogramowania();
        ASSERT_EQ(wiersz.size(), 1u);
        EXPECT_EQ(doUtf8(tekstNiezgodnosci(wiersz, RodzajListy::ZapisWstrzymany).calosc()), limit);
    }
}

}  // namespace
