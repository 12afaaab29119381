// A save to a configuration file names beforehand exactly what the file,
// read back under the same firmware, would not give back: saved and reopened
// in a fresh program, the objects that differ are the objects it named, on
// every panel model, at both sides of every firmware gate, with and without
// the QEL fire-alarm extension.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "centrala.h"
#include "jav.h"
#include "jav90.h"
#include "kodowanie.h"
#include "niezgodnosci.h"
#include "obchod.h"
#include "plikkonfiguracji.h"
#include "pomoc_panelu.h"
#include "pomoc_plikkonfiguracji.h"
#include "qam.h"
#include "qel.h"
#include "qov.h"
#include "srodowisko.h"
#include "stos.h"

namespace {

// Values behind every gate: refused variants of each class, QEL fire-alarm
// inputs with and without zones, a QEL without the option, QOV fault
// messages of their own next to a default one.
void wypelnij()
{
    ASSERT_EQ(tablicaQel[0]->ustalWariant(19), 0);
    ASSERT_EQ(tablicaQel[1]->ustalWariant(17), 0);
    ASSERT_EQ(tablicaQel[4]->ustalStrefeWejscia1(5), 0);
    ASSERT_EQ(tablicaQel[5]->ustalStrefeWejscia2(9), 0);
    tablicaQel[6]->ustalOpcjePozarowa(0);
    ASSERT_EQ(tablicaQam[0]->ustalWariant(9), 0);
    ASSERT_EQ(tablicaQov[1]->ustalWariant(3), 0);
    ASSERT_EQ(tablicaQov[1]->ustalKomUszk("QOV 1 WE 2 USTERKA"), 0);
    ASSERT_EQ(tablicaQov[4]->ustalKomUszk("QOV 1 WE 5 USTERKA"), 0);
    ASSERT_EQ(tablicaQov[5]->ustalWariant(1), 0);
    ASSERT_EQ(tablicaJav[0]->ustalWariant(8), 0);
    ASSERT_EQ(tablicaJav90[0]->podajModulBek(1)->ustalWariant(7), 0);
    ASSERT_EQ(tablicaJav90[1]->podajModulBoj(3)->ustalWariantPk2(8), 0);
}

// Every record of every object a save includes, by object, in the layout of
// a firmware that takes everything.
std::map<int, std::string> rekordyObiektow()
{
    panelZglosil(centrala->podajTyp(), 41);
    ustawFlagiZapisu();
    zerujKursoryZapisu();
    std::map<int, std::string> r;
    uint8_t b[MAKS_DLUGOSC_BLOKU];
    obejdzRekordy([&](int i) {
        obiekty[i]->kodujBlok(b);
        r[i].append(reinterpret_cast<const char*>(b), size_t(obiekty[i]->podajDlugoscBloku()));
        return true;
    });
    return r;
}

std::set<int> roznice(const std::map<int, std::string>& a, const std::map<int, std::string>& b)
{
    std::set<int> s;
    for (const auto& [i, r] : a)
        if (!b.count(i) || b.at(i) != r)
            s.insert(i);
    return s;
}

std::set<int> obiektyListy(const std::vector<Niezgodnosc>& l)
{
    std::set<int> s;
    for (const Niezgodnosc& n : l)
        s.insert(n.indeks);
    return s;
}

struct Wersje {
    int typ;
    std::vector<int> wersje;  // each gate's last version without and first with the feature
};
// clang-format off
const Wersje WERSJE[] = {
    {4, {13, 26, 27, 29, 30, 36, 37, 39, 40}},
    {5, {10, 16, 17, 19, 20, 26, 27, 39, 40}},
    {3, {13, 14, 16, 17, 23, 24, 39, 40}},
    {6, {12, 13, 19, 20, 39, 40}},
};
// clang-format on

TEST(StratyZapisu, TheQuestionNamesWhatTheReopenedFileLacks)
{
    pomoc_pliku::KatalogTymczasowy k;
    for (const Wersje& t : WERSJE)
        for (int fw : t.wersje)
            for (bool bezAlarmu : {false, true}) {
                SCOPED_TRACE("type " + std::to_string(t.typ) + " firmware " + std::to_string(fw) +
                             (bezAlarmu ? ", without the QEL fire alarm" : ""));
                const std::string plik = k.plik("konfiguracja.ctr");
                std::map<int, std::string> przed;
                std::vector<Niezgodnosc> lista;
                {
                    Srodowisko s(t.typ);
                    wypelnij();
                    przed = rekordyObiektow();
                    panelZglosil(t.typ, fw);
                    Qel::ustalBezAlarmuPozarowego(bezAlarmu ? 1 : 0);
                    lista = stratyZapisuDoPliku();
                    Qel::ustalBezAlarmuPozarowego(0);
                    // Listing changes nothing.
                    EXPECT_EQ(rekordyObiektow(), przed);
                    panelZglosil(t.typ, fw);
                    ASSERT_TRUE(bezAlarmu ? zapiszKonfiguracjeBezAlarmuQel(plik) : zapiszKonfiguracje(plik));
                }
                PomijajacyUI u;
                Srodowisko s(t.typ, true, &u);
                panelZglosil(t.typ, fw);
                ASSERT_EQ(otworzKonfiguracje(plik), WynikOtwarcia::Otwarty);
                EXPECT_EQ(obiektyListy(lista), roznice(przed, rekordyObiektow()));
                // What the reader refused is named too.
                for (int i : u.indeksy)
                    EXPECT_EQ(obiektyListy(lista).count(i), 1u) << i;
                // Nothing is lost where the firmware takes everything and the
                // records carry the fire-alarm inputs.
                EXPECT_EQ(lista.empty(), fw >= 40 && !bezAlarmu);
                // Entries are in object-table order.
                for (size_t i = 1; i < lista.size(); ++i)
                    EXPECT_LE(lista[i - 1].indeks, lista[i].indeks);
            }
}

TEST(StratyZapisu, EntriesNameTheObjectAndWhatIsLost)
{
    Srodowisko s(4);
    wypelnij();
    panelZglosil(4, 26);
    const std::vector<Niezgodnosc> lista = stratyZapisuDoPliku();
    std::vector<std::string> opisy;
    for (const Niezgodnosc& n : lista)
        opisy.push_back(doUtf8(n.opis));
    // Every QEL but the one without the option loses its fire-alarm inputs.
    ASSERT_EQ(opisy.size(), size_t(liczbaQel - 1 + 9));
    const std::vector<std::string> poczatek(opisy.begin(), opisy.begin() + 8);
    EXPECT_EQ(poczatek, (std::vector<std::string>{
                            "QEL nr 1: wariant 19",
                            "QEL nr 1: wejścia alarmu pożarowego",
                            "QEL nr 2: wariant 17",
                            "QEL nr 2: wejścia alarmu pożarowego",
                            "QEL nr 3: wejścia alarmu pożarowego",
                            "QEL nr 4: wejścia alarmu pożarowego",
                            "QEL nr 5: wejścia alarmu pożarowego, strefy 5 i 0",
                            "QEL nr 6: wejścia alarmu pożarowego, strefy 0 i 9",
                        }));
    EXPECT_EQ(opisy[8], "QEL nr 8: wejścia alarmu pożarowego");
    const std::vector<std::string> koniec(opisy.end() - 7, opisy.end());
    EXPECT_EQ(koniec, (std::vector<std::string>{
                          "QAM nr 1 wyjście 1: wariant 9",
                          "QOV nr 1 wejście 2: wariant 3",
                          "QOV nr 1 wejście 2: komunikat usterki",
                          "QOV nr 1 wejście 5: komunikat usterki",
                          "JAV 7000 nr 1: wariant 8",
                          "JAV 9000 nr 1, moduł BEK 1: wariant 7",
                          "JAV 9000 nr 2, moduł BOJ 3, PK2: wariant 8",
                      }));
    const TekstListy t = tekstNiezgodnosci(lista, RodzajListy::ZapisDoPliku);
    EXPECT_EQ(doUtf8(t.naglowek), "Plik zapisany przy oprogramowaniu centrali w wersji 2.6 nie zachowa:");
    EXPECT_EQ(doUtf8(t.zakonczenie), "Zapisać plik mimo to?");
    EXPECT_EQ(t.wpisy.size(), lista.size());
    // Where no panel of the model gates the configuration (here a panel of
    // another model answers) nothing is lost.
    centrala->ustalTypWykryty(3);
    EXPECT_TRUE(stratyZapisuDoPliku().empty()) << centrala->podajWersje();
}

}  // namespace
