// What the configuration holds that a panel's firmware does not take: the list
// equals what the file reader refuses (or does not bring back) when the
// configuration is saved and reopened under that firmware; it comes once for
// each firmware a panel of the configuration's model reports, and listing
// changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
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
#include "listyprzypisan.h"
#include "limity_wierszy.h"
#include "niezgodnosci.h"
#include "plikkonfiguracji.h"
#include "pomoc_panelu.h"
#include "pomoc_plikkonfiguracji.h"
#include "qam.h"
#include "qel.h"
#include "qov.h"
#include "rodzajeprzypisan.h"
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
    // What the same records carry besides the variant: k where the variant
    // keeps one, messages and zones.
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        Qel& q = *tablicaQel[i];
        q.ustalLiczbeStrefK(2);
        q.ustalKomUszkWej1("USZK 1 QEL " + n);
        q.ustalKomUszkWej2("USZK 2 QEL " + n);
        q.ustalKomAlmWej1("ALM 1 QEL " + n);
        q.ustalKomAlmWej2("ALM 2 QEL " + n);
        tablicaQam[i]->ustalLiczbeStrefK(3);
    }
    for (int i : {1, 2}) {
        ASSERT_EQ(tablicaQov[i]->ustalStrefe(4 + i), 0);
        tablicaQov[i]->ustalKomAlm("ALM QOV " + std::to_string(i));
        tablicaQov[i]->ustalKomUszk("USZK QOV " + std::to_string(i));
    }
    for (int i = 0; i < 3; ++i) {
        Jav& j = *tablicaJav[i];
        j.ustalLiczbeStrefK(3);
        ASSERT_EQ(j.ustalStrefe(7 + i), 0);
        j.ustalKomAlmP3("ALM JAV");
        j.ustalKomUszkP3("USZK JAV");
    }
}

// The criterion (variant and k) of every QEL, QAM, QOV and JAV 7000 object,
// and the rest of what its record carries under every firmware (a QEL's
// fire-alarm inputs are what a save below 4.0 loses, not the reader).
struct Obiekt {
    std::vector<int> kryterium;
    std::vector<std::string> reszta;
    bool operator==(const Obiekt&) const = default;
};
std::map<int, Obiekt> obiektyProste()
{
    std::map<int, Obiekt> o;
    for (int i = 0; i < liczbaQel; ++i) {
        Qel& q = *tablicaQel[i];
        o[bazaQel + i] = {{q.podajWariant(), q.podajLiczbeStrefK()},
                          {q.podajKomUszkWej1(), q.podajKomUszkWej2(), q.podajKomAlmWej1(), q.podajKomAlmWej2()}};
    }
    for (int i = 0; i < liczbaQam * 8; ++i)
        o[bazaQam + i] = {{tablicaQam[i]->podajWariant(), tablicaQam[i]->podajLiczbeStrefK()}, {}};
    for (int i = 0; i < liczbaQov * 8; ++i) {
        Qov& q = *tablicaQov[i];
        o[bazaQov + i] = {{q.podajWariant(), 1}, {q.podajKomAlm(), q.podajKomUszk(), std::to_string(q.podajStrefe())}};
    }
    for (int i = 0; i < liczbaJav; ++i) {
        Jav& j = *tablicaJav[i];
        o[bazaJav + i] = {{j.podajWariant(), j.podajLiczbeStrefK()},
                          {j.podajKomAlmP1(), j.podajKomAlmP3(), j.podajKomUszkP1(), j.podajKomUszkP3(),
                           std::to_string(j.podajStrefe())}};
    }
    return o;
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

// The relays of the field report on unit 1: BOJ 1 PK1 at 7 and BUV PK2 at 8,
// each with k 2, three zone rows and messages of its own; beside them in the
// same records BOJ 1 PK2 at 6 and BUV PK1 at 3 with rows, and BEK 3 at 8.
void wypelnijPrzekazniki()
{
    Jav90& j = *tablicaJav90[0];
    j.ustalMaskeBek(0x05);
    j.ustalMaskeBoj(0x01);
    j.ustalMaskeBuv(0x01);
    const struct {
        WyjscieModulu& w;
        int wariant;
        KluczWlasciciela klucz;
    } wyjscia[] = {
        {j.podajModulBoj(1)->podajPk(1), 7, {WLASCICIEL_PRZEKAZNIK_JAV90, 1, 1, 1}},
        {j.podajModulBoj(1)->podajPk(2), 6, {WLASCICIEL_PRZEKAZNIK_JAV90, 1, 2, 1}},
        {j.podajModulBuv(1)->podajPk(1), 3, {WLASCICIEL_PRZEKAZNIK_JAV90, 1, 1, 5}},
        {j.podajModulBuv(1)->podajPk(2), 8, {WLASCICIEL_PRZEKAZNIK_JAV90, 1, 2, 5}},
        {j.podajModulBek(3)->podajWyjscie(), 8, {WLASCICIEL_BEK, 1, 0, 3}},
    };
    int strefa = 1;
    for (const auto& x : wyjscia) {
        ASSERT_EQ(x.w.ustalWariant(x.wariant), 0);
        x.w.ustalLiczbeStrefK(2);
        x.w.ustalKomAlm("ALARM " + std::to_string(strefa));
        x.w.ustalKomUszk("USZKODZENIE " + std::to_string(strefa));
        for (int n = 0; n < 3; ++n, ++strefa)
            ASSERT_EQ(stos->dodajPrzypisanie(x.klucz.rodzaj, x.klucz.numer, x.klucz.podindeks, ZRODLO_STREFY,
                                             strefa, 0, x.klucz.podindeks2),
                      0);
    }
}

// One output of a JAV 9000 module: its criterion (variant, k, zone rows), and
// the rest of it (messages, the BEK's zone), which no refused variant drops.
struct WyjscieJav90 {
    std::vector<int> kryterium;
    std::vector<std::string> reszta;
    bool operator==(const WyjscieJav90&) const = default;
};
using KluczWyjscia = std::pair<int, std::string>;  // object, the output's name ("" for the object)

WyjscieJav90 wyjscie(const WyjscieModulu& w, const KluczWlasciciela& k, int strefa)
{
    WyjscieJav90 o{{w.podajWariant(), w.podajLiczbeStrefK()}, {w.podajKomAlm(), w.podajKomUszk()}};
    for (const Przypisanie& p : podajListe(k))
        o.kryterium.insert(o.kryterium.end(), {p.zrodlo, p.dodatek});
    o.reszta.push_back(std::to_string(strefa));
    return o;
}

// Every output of every JAV 9000 unit, by its name.
std::map<KluczWyjscia, WyjscieJav90> wyjsciaJav90()
{
    std::map<KluczWyjscia, WyjscieJav90> w;
    for (int i = 0; i < liczbaJav90; ++i) {
        const Jav90& j = *tablicaJav90[i];
        const int n = j.podajNumer();
        for (int m = 1; m <= 8; ++m)
            w[{bazaJav90 + i, j.opisWyjscia('q', m, 1)}] =
                wyjscie(j.podajModulBek(m)->podajWyjscie(), {WLASCICIEL_BEK, n, 0, m}, j.podajModulBek(m)->podajStrefe());
        for (int m = 1; m <= 5; ++m)
            for (int pk = 1; pk <= 2; ++pk) {
                const ModulPk& mod = m == 5 ? static_cast<const ModulPk&>(*j.podajModulBuv(1)) : *j.podajModulBoj(m);
                w[{bazaJav90 + i, j.opisWyjscia('r', m, pk)}] =
                    wyjscie(mod.podajPk(pk), {WLASCICIEL_PRZEKAZNIK_JAV90, n, pk, m}, 0);
            }
    }
    return w;
}

bool czyJav90(int indeks) { return indeks >= bazaJav90 && indeks < bazaJav90 + liczbaJav90; }

// A text without its closing ": wariant N": the output it names.
std::string bezWartosci(const std::string& t) { return t.substr(0, t.rfind(": wariant ")); }

// What a refusal names: each value with its object or output, one a line.
std::set<std::pair<int, std::string>> nazwane(int indeks, const std::string& opis)
{
    std::set<std::pair<int, std::string>> s;
    for (size_t p = 0; p <= opis.size();) {
        const size_t k = std::min(opis.find('\n', p), opis.size());
        s.insert({indeks, opis.substr(p, k - p)});
        p = k + 1;
    }
    return s;
}

// The bytes of a configuration saved to `plik`.
std::string obrazPliku(const std::string& plik)
{
    EXPECT_TRUE(zapiszKonfiguracje(plik));
    std::ifstream f(plik, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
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

// Saved with no panel and opened under each gate's firmware, answering
// "Pomiń" to every question: the questions name exactly what the open did not
// bring back (each value with its object or output), they are the list's
// entries under that firmware, a value named is what a new object holds and
// everything else is the file's; an open into a configuration that already
// holds the file's values asks the same and ends the same.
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
                std::map<KluczWyjscia, WyjscieJav90> przedJav90;
                std::map<int, Obiekt> przedProste;
                {
                    Srodowisko s(t.typ);
                    wypelnijZaBramkami();
                    wypelnijPrzekazniki();
                    przed = warianty();
                    przedJav90 = wyjsciaJav90();
                    przedProste = obiektyProste();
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
                    EXPECT_EQ(wyjsciaJav90(), przedJav90);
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

                // What the questions named, what the list names, and what
                // differs after the open.
                std::set<std::pair<int, std::string>> pytania, wpisy;
                std::set<KluczWyjscia> pytaniaBezWartosci, rozne;
                ASSERT_EQ(u.indeksy.size(), u.opisy.size());
                for (size_t n = 0; n < u.indeksy.size(); ++n)
                    for (const auto& [i, o] : nazwane(u.indeksy[n], doUtf8(u.opisy[n]))) {
                        pytania.insert({i, o});
                        pytaniaBezWartosci.insert({i, czyJav90(i) ? bezWartosci(o) : ""});
                    }
                for (const Niezgodnosc& n : lista)
                    wpisy.insert({n.indeks, doUtf8(n.opis)});
                const auto po = warianty();
                for (const auto& [i, v] : przed)
                    if (!czyJav90(i) && po.at(i) != v)
                        rozne.insert({i, ""});
                // A value named is what a new object holds for it; all the
                // rest is the file's.
                const auto poProste = obiektyProste();
                for (const auto& [i, o] : przedProste) {
                    Obiekt teraz = poProste.at(i), plik = o;
                    // The short QOV record a save there writes has no fault
                    // message (what a save loses, not the reader).
                    if (i >= bazaQov && i < bazaQov + liczbaQov * 8 &&
                        tablicaQov[0]->podajDlugoscBloku() == Qov::DLUGOSC_BLOKU_STARA)
                        teraz.reszta[1] = plik.reszta[1] = "";
                    EXPECT_EQ(teraz.reszta, plik.reszta) << i;
                    if (pytaniaBezWartosci.count({i, ""}) != 0)
                        EXPECT_EQ(teraz.kryterium, (std::vector<int>{0, 1})) << i;
                    else
                        EXPECT_EQ(teraz.kryterium, plik.kryterium) << i;
                }
                const auto poJav90 = wyjsciaJav90();
                for (const auto& [klucz, w] : przedJav90) {
                    const WyjscieJav90& teraz = poJav90.at(klucz);
                    if (teraz.kryterium != w.kryterium) {
                        rozne.insert({klucz.first, doUtf8(klucz.second)});
                        // A new output's criterion: variant 0, k 1, no rows.
                        EXPECT_EQ(teraz.kryterium, (std::vector<int>{0, 1})) << doUtf8(klucz.second);
                    }
                    EXPECT_EQ(teraz.reszta, w.reszta) << doUtf8(klucz.second);
                }
                EXPECT_EQ(pytaniaBezWartosci, rozne);
                // The write sends no JAV 9000 record below their gate: the
                // list names none of them there, though the reader asks.
                if (czyStareOprogramowanie(Brama::KlasaJav90, t.typ, fw))
                    std::erase_if(pytania, [](const auto& p) { return czyJav90(p.first); });
                EXPECT_EQ(pytania, wpisy);
                // Every entry names its object and value, and a firmware that
                // takes it all has nothing to say.
                EXPECT_EQ(lista.empty(), fw >= t.wszystko);
                for (const Niezgodnosc& n : lista)
                    EXPECT_NE(n.opis.find(": wariant "), std::string::npos) << n.opis;

                // Nothing depends on what was held before: the same open into
                // a configuration that holds the file's values (read at 4.0,
                // no question) asks the same and holds the same after.
                // A refused value is what a new configuration holds for it,
                // so the write has nothing left to refuse.
                EXPECT_TRUE(obiektyListy(niezgodnosciOprogramowania()).empty());
                const std::string poPustej = obrazPliku(k.plik("pusta.ctr"));
                const std::vector<std::string> pytaniaPustej = u.opisy;
                panelZglosil(t.typ, 40);
                ASSERT_EQ(otworzKonfiguracje(plik), WynikOtwarcia::Otwarty);
                EXPECT_EQ(u.opisy, pytaniaPustej);  // nothing refused at 4.0
                panelZglosil(t.typ, fw);
                u.opisy.clear();
                ASSERT_EQ(otworzKonfiguracje(plik), WynikOtwarcia::Otwarty);
                EXPECT_EQ(u.opisy, pytaniaPustej);
                EXPECT_EQ(obrazPliku(k.plik("pelna.ctr")), poPustej);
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
