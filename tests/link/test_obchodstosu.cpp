// The assignment-table walk as one state machine, driven by random (seeded)
// runs: a panel whose chunks are answered wrongly a few times each (another
// total, the chunk before again, another group's chunk, a broken frame, no
// answer) and then well, with some chunks it always holds wrongly (a zone
// above 1024). The engine is played as the worker and the transfer window
// play it, without a line; the user resumes every error and passes over a
// refused chunk, sometimes after asking again. Every run must end with every
// row but those of the chunks passed over, and a file holding the same
// chunks must open to the same rows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "obchod.h"
#include "plik.h"
#include "plikkonfiguracji.h"
#include "pomoc_lacza.h"
#include "qel.h"
#include "rodzajeprzypisan.h"
#include "stos.h"
#include "sygnalizator.h"
#include "wyjscie.h"

namespace {

// The smallest model keeps the runs short; the walk is the same on all.
constexpr uint8_t TYP_PANELU = 0xC0;  // type 6 in the answer frames

using Bajty = std::vector<uint8_t>;
using Grupa = std::tuple<int, int, int, int>;  // owner kind, number, sub-index, second sub-index
using Wpisy = std::map<Grupa, Bajty>;

Grupa grupa(const Bajty& r)
{
    return {r[0], r[3], r[4], r[1]};
}

// The read request that asks for chunk `r`.
Bajty zapytanie(const Bajty& r)
{
    return {r[0], r[1], 0, r[3], r[4], r[11], r[12]};
}

// Owners with a criterion on zones, and one on QEL inputs, each given rows
// in numbers around the chunk size; every other group of the walk is empty.
struct Wlasciciel {
    Grupa grupa;
    bool strefy;
};

std::vector<Wlasciciel> ustawWlascicieli()
{
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(tablicaQel[n]->ustalWariant(2), 0);
    EXPECT_EQ(tablicaQel[3]->ustalWariant(10), 0);
    for (Wyjscie* w : {static_cast<Wyjscie*>(tablicaPk[0]), static_cast<Wyjscie*>(tablicaPk[1]),
                       static_cast<Wyjscie*>(tablicaLs[0])}) {
        w->ustalTyp(1);
        w->ustalWariant(2);
    }
    tablicaHup[0]->ustalTyp(1);
    tablicaHup[0]->ustalWariant(2);
    std::vector<Wlasciciel> w = {
        {{WLASCICIEL_QEL, 1, 0, 0}, true},
        {{WLASCICIEL_QEL, 2, 0, 0}, true},
        {{WLASCICIEL_QEL, 3, 0, 0}, true},
        {{WLASCICIEL_QEL, 4, 0, 0}, false},
        {{WLASCICIEL_HUP, 1, 0, 0}, true},
        {{WLASCICIEL_LS, 1, 0, 0}, true},
        {{WLASCICIEL_PK, 1, 0, 0}, true},
        {{WLASCICIEL_PK, 2, 0, 0}, true},
    };
    for (const Wlasciciel& o : w) {
        const auto [rodzaj, nr, podindeks, podindeks2] = o.grupa;
        EXPECT_EQ(Stos::rodzajZrodlaWlasciciela(rodzaj, nr, podindeks, podindeks2),
                  o.strefy ? ZRODLO_STREFY : ZRODLO_QEL);
    }
    return w;
}

// What a panel holds: every chunk of the walk, in walk order.
std::vector<Bajty> panel(std::mt19937& los, const std::vector<Wlasciciel>& wlasciciele)
{
    const int rozmiary[] = {0, 1, 5, 63, 64, 65, 128, 129, 150, 200};
    stos->zeruj();
    for (const Wlasciciel& o : wlasciciele) {
        const auto [rodzaj, nr, podindeks, podindeks2] = o.grupa;
        const int n = rozmiary[los() % std::size(rozmiary)];
        for (int k = 0; k < n; ++k)
            EXPECT_EQ(stos->dodajPrzypisanie(rodzaj, nr, podindeks, o.strefy ? ZRODLO_STREFY : ZRODLO_QEL,
                                             o.strefy ? int(los() % 1025) : int(1 + los() % 250),
                                             int(los() % (o.strefy ? 32 : 256)), podindeks2),
                      0);
    }
    std::vector<Bajty> bloki;
    stos->zerujPolozenie();
    do {
        do {
            Bajty r(MAKS_DLUGOSC_BLOKU, 0);
            stos->kodujBlok(r.data());
            r.resize(size_t(stos->podajDlugoscBloku()));
            bloki.push_back(r);
        } while (stos->zwiekszPolozenie());
    } while (stos->zwiekszNrPodbloku());
    return bloki;
}

// The entries of every group of `bloki` but those of the chunks in `bez`.
Wpisy wpisy(const std::vector<Bajty>& bloki, const std::set<Bajty>& bez)
{
    Wpisy w;
    for (const Bajty& r : bloki) {
        Bajty& e = w[grupa(r)];
        if (!bez.count(zapytanie(r)))
            e.insert(e.end(), r.begin() + 14, r.begin() + 14 + 2 * r[13]);
    }
    return w;
}

// The table's entries of the same groups, and whether it holds no other row.
Wpisy wpisyStosu(const Wpisy& wzor, bool& nicPozaNimi)
{
    Wpisy w;
    size_t wierszy = 0;
    for (const auto& [g, e] : wzor) {
        const auto [rodzaj, nr, podindeks, podindeks2] = g;
        Bajty s(2 * size_t(stos->podajLiczbePrzypisan(rodzaj, nr, podindeks, podindeks2)));
        stos->podajPrzypisaniaBlok(rodzaj, nr, podindeks, podindeks2, s.data());
        wierszy += s.size() / 2;
        w[g] = s;
    }
    nicPozaNimi = int(wierszy) == stos->podajLiczbeWierszy();
    return w;
}

// One read of the table from a panel that misbehaves at random, played as the
// worker and the transfer window play it.
struct Odczyt {
    std::set<Bajty> pominiete;  // chunks passed over by the user
    int okna = 0;               // error dialogs shown
    int powtorki = 0;           // groups read again after a chunk that contradicted them
    int pozaPanelem = 0;        // requests for a chunk the panel does not have
    bool koniec = false;        // the end flag came up
};

Odczyt czytaj(std::mt19937& los, const std::vector<Bajty>& bloki, const std::set<Bajty>& zle)
{
    std::map<Bajty, Bajty> naPanelu;
    for (const Bajty& r : bloki) {
        Bajty z = r;
        if (zle.count(zapytanie(r)))
            z[14] = 0x07;  // zone 7 x 256 + x of panel 0
        naPanelu[zapytanie(r)] = z;
    }
    std::map<Bajty, int> usterki;  // faulty answers each chunk has left
    std::map<Bajty, int> ponowienia;
    Odczyt o;
    stos->zeruj();
    transmisja->ustalTypTransmisji(Transmisja::ODCZYT);
    transmisja->ustalBlokDanych(indeksStosu, indeksStosu + 1);
    portRS->ustalZdarzenie(3);
    Bajty ostatnie, poprzednia = bloki.front();
    for (int krok = 0; krok < 400000; ++krok) {
        if (transmisja->czyKoniec()) {
            o.koniec = true;
            break;
        }
        if (const int k = transmisja->sprawdzLicznikiBledow()) {
            // The transfer window stops and shows the error; the user
            // resumes, or passes over a refused chunk.
            ++o.okna;
            transmisja->ustalStop(1);
            if (k == Transmisja::BLAD_ZAKRESU && (ponowienia[ostatnie]++ >= 2 || los() % 3 != 0)) {
                o.pominiete.insert(ostatnie);
                transmisja->zerujLicznikiBledow();
                transmisja->pominBlok();
            } else {
                transmisja->dopalLicznikPonowienia();
                transmisja->zerujLicznikiBledow();
            }
            transmisja->ustalStop(0);
            continue;
        }
        if (!SilnikBezWatku::zadanie()) {
            transmisja->zgloszenieTimerPonowienia();
            continue;
        }
        uint8_t ramka[Transmisja::MAKS_RAMKI];
        const int n = transmisja->wyslijDane(ramka);
        if (n == 0)
            continue;
        ostatnie.assign(ramka + 11, ramka + n - 2);
        // A chunk the panel does not have (asked for after a total too large)
        // is answered as an empty list at the position asked for.
        auto it = naPanelu.find(ostatnie);
        if (it == naPanelu.end()) {
            ++o.pozaPanelem;
            Bajty pusty(14, 0);
            for (const auto& [z, b] : {std::pair{0, 0}, {1, 1}, {3, 3}, {4, 4}, {5, 11}, {6, 12}})
                pusty[size_t(b)] = ostatnie[size_t(z)];
            it = naPanelu.emplace(ostatnie, pusty).first;
        }
        auto u = usterki.find(ostatnie);
        if (u == usterki.end())
            u = usterki.emplace(ostatnie, int(los() % 4)).first;
        Bajty r = it->second;
        const uint8_t funkcja = ramka[10];
        if (u->second > 0 && los() % 2) {
            --u->second;
            const int razem = r[9] << 8 | r[10];
            switch (los() % 6) {
            case 0: {  // another total
                const int inne[] = {razem + 1, razem - 1, razem + 64, 31745, 65535, razem / 2};
                const int t = inne[los() % std::size(inne)] & 0xFFFF;
                r[9] = uint8_t(t >> 8);
                r[10] = uint8_t(t);
                break;
            }
            case 1: r = poprzednia; break;                   // the chunk answered before
            case 2: r = bloki[los() % bloki.size()]; break;  // any chunk of the panel
            case 3: {                                        // a broken frame
                Bajty f = ramkaOdpowiedzi(funkcja, r, TYP_PANELU);
                f.back() ^= 0x5A;
                SilnikBezWatku::odbierz(f);
                continue;
            }
            case 4: SilnikBezWatku::odbierz(ramkaOdpowiedzi(funkcja, r, 0x00)); continue;  // no known panel
            default: transmisja->zwiekszLicznikBrakuOdpowiedzi(); continue;                // silence
            }
        } else {
            poprzednia = r;
        }
        const bool przed = stos->czyPowtorkaGrupy();
        SilnikBezWatku::odbierz(ramkaOdpowiedzi(funkcja, r, TYP_PANELU));
        o.powtorki += !przed && stos->czyPowtorkaGrupy();
    }
    return o;
}

// The file image of the configuration with the table's chunks replaced by
// `bloki`, the chunks in `zle` holding a zone above 1024.
std::string obrazZBlokami(const std::vector<Bajty>& bloki, const std::set<Bajty>& zle)
{
    ustawFlagiZapisu();
    std::string obraz = obrazPlikuKonfiguracji();
    zerujKursoryZapisu();
    obraz.resize(13 + zakodujRekordy(indeksStosu).size());
    for (const Bajty& r : bloki) {
        Bajty z = r;
        if (zle.count(zapytanie(r)))
            z[14] = 0x07;
        obraz += char(z.size());
        obraz.append(z.begin(), z.end());
    }
    const uint16_t s = sumaKontrolna(obraz);
    return obraz + char(s >> 8) + char(s & 0xFF);
}

// The chunks broken as a file can have them: another total, a chunk twice,
// a chunk missing. Each leaves the walk without the next chunk it expects.
std::vector<Bajty> zepsuj(std::mt19937& los, std::vector<Bajty> bloki)
{
    std::vector<size_t> wieloblokowe;
    for (size_t i = 0; i < bloki.size(); ++i)
        if ((bloki[i][9] << 8 | bloki[i][10]) > 64)
            wieloblokowe.push_back(i);
    const size_t i = los() % bloki.size();
    switch (wieloblokowe.empty() ? 1 : los() % 3) {
    case 0: {
        Bajty& r = bloki[wieloblokowe[los() % wieloblokowe.size()]];
        r[10] = uint8_t(r[10] + (los() % 2 ? 1 : -1));
        break;
    }
    case 1: bloki.insert(bloki.begin() + long(i), bloki[i]); break;
    default: bloki.erase(bloki.begin() + long(i)); break;
    }
    return bloki;
}

struct Pomijajacy : FakeUI {
    int pytania = 0;
    int bladDanych(int i) override
    {
        EXPECT_EQ(i, indeksStosu);
        ++pytania;
        return 2;  // "Pomiń"
    }
};

}  // namespace

TEST(ObchodStosu, EveryRunEndsWithEveryRowButTheChunksPassedOver)
{
    SilnikBezWatku silnik(6);
    const std::vector<Wlasciciel> wlasciciele = ustawWlascicieli();
    const std::string plik = (std::filesystem::temp_directory_path() /
                              ("vardo_obchod_" + std::to_string(getpid()) + ".ctr"))
                                 .string();
    int pominiete = 0, sprzeczne = 0, zepsute = 0, okna = 0, pozaPanelem = 0;  // what the runs met
    for (unsigned ziarno = 1; ziarno <= 40; ++ziarno) {
        SCOPED_TRACE("seed " + std::to_string(ziarno));
        std::mt19937 los(ziarno);
        const std::vector<Bajty> bloki = panel(los, wlasciciele);
        // A few chunks of zone groups the panel holds wrongly for good.
        std::set<Bajty> zle;
        for (const Bajty& r : bloki)
            if (r[13] > 0 && Stos::rodzajZrodlaWlasciciela(r[0], r[3], r[4], r[1]) == ZRODLO_STREFY && los() % 6 == 0)
                zle.insert(zapytanie(r));

        const Odczyt o = czytaj(los, bloki, zle);
        ASSERT_TRUE(o.koniec) << "the read never ended";
        // Only the chunks refused for their content are passed over, each of
        // them, and with nothing but their own rows.
        EXPECT_EQ(o.pominiete, zle);
        const Wpisy oczekiwane = wpisy(bloki, zle);
        bool nicWiecej = false;
        EXPECT_TRUE(wpisyStosu(oczekiwane, nicWiecej) == oczekiwane);
        EXPECT_TRUE(nicWiecej);
        pominiete += int(o.pominiete.size());
        sprzeczne += o.powtorki;
        okna += o.okna;
        pozaPanelem += o.pozaPanelem;

        // The same chunks in a file: the same rows, the user asked once per
        // refused chunk; a file whose chunks are out of step is refused whole.
        transmisja->ustalTypTransmisji(Transmisja::TEST);
        const bool zepsuty = los() % 3 == 0;
        std::ofstream(plik, std::ios::binary) << obrazZBlokami(zepsuty ? zepsuj(los, bloki) : bloki, zle);
        stos->zeruj();
        stos->dodajPrzypisanie(WLASCICIEL_PK, 3, 0, ZRODLO_STREFY, 1, 0, 0);  // what a refused file leaves
        Pomijajacy ui;
        ustalInterfejsUI(&ui);
        const WynikOtwarcia w = otworzKonfiguracje(plik);
        ustalInterfejsUI(&silnik.fake);
        if (zepsuty) {
            ++zepsute;
            EXPECT_EQ(w, WynikOtwarcia::BladPliku);
            EXPECT_EQ(stos->podajLiczbeWierszy(), 1);
            EXPECT_EQ(stos->podajLiczbePrzypisan(WLASCICIEL_PK, 3, 0, 0), 1);
        } else {
            EXPECT_EQ(w, WynikOtwarcia::Otwarty);
            EXPECT_EQ(ui.pytania, int(zle.size()));
            EXPECT_TRUE(wpisyStosu(oczekiwane, nicWiecej) == oczekiwane);
            EXPECT_TRUE(nicWiecej);
        }
    }
    std::filesystem::remove(plik);
    std::printf("passed over %d, groups read again %d, chunks beyond a group %d, broken files %d, error dialogs %d\n",
                pominiete, sprzeczne, pozaPanelem, zepsute, okna);
    EXPECT_GT(pominiete, 20);
    EXPECT_GT(sprzeczne, 10);
    EXPECT_GT(zepsute, 5);
}
