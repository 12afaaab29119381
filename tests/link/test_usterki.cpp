// Faults a panel or a noisy line can produce at chosen exchanges of a
// configuration read: each one costs a resend (and its error kind when it
// persists), never a record, and never a read that ends with data missing.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "centrala.h"
#include "pomoc_konfiguracji.h"
#include "stanowisko.h"
#include "stos.h"
#include "sygnalizator.h"
#include "transmisjaRS.h"

namespace {

using Usterka = SymulatorCentrali::Usterka;
using Bajty = std::vector<uint8_t>;
using pomoc::bezBrakuOdpowiedzi;
using pomoc::roznice;

// Read requests (function code, then the data) of the objects hit.
const Bajty STOS_QEL1 = {185, 64, 0, 0, 1, 0, 0, 0};      // assignment table, QEL 1, first chunk
const Bajty STOS_PK1 = {185, 129, 0, 0, 1, 0, 0, 0};      // assignment table, PK 1, first chunk
const Bajty STOS_PK2 = {185, 129, 0, 0, 2, 0};            // assignment table, PK 2, every chunk
const Bajty STOS_PK2_1 = {185, 129, 0, 0, 2, 0, 0, 0};    // the same, first chunk
const Bajty STOS_PK2_2 = {185, 129, 0, 0, 2, 0, 0, 64};   // the same, second chunk
const Bajty STOS_PK2_3 = {185, 129, 0, 0, 2, 0, 0, 128};  // the same, third chunk
const Bajty STOS_PK3_2 = {185, 129, 0, 0, 3, 0, 0, 64};   // PK 3, second chunk
const Bajty STOS_PK4_2 = {185, 129, 0, 0, 4, 0, 0, 64};   // PK 4, second chunk
const Bajty PK1 = {166, 0, 1, 1};
const Bajty LS1 = {166, 0, 2, 1};
const Bajty QEL1 = {165, 0, 1};
const Bajty HUP1 = {177, 0, 1, 'P'};
const Bajty HIB1 = {177, 0, 1, 'Q'};

// What ZmianaBajtu does to the answered record.
struct Zmiana {
    SymulatorCentrali::ZmianyBajtow bajty;
    int dlugosc = -1;
};

Zmiana bajt(int b, int wartosc)
{
    return {{{b, uint8_t(wartosc)}}};
}

// The answered record replaced whole by `rekord`.
Zmiana rekord(const Bajty& rekord)
{
    Zmiana z;
    for (size_t i = 0; i < rekord.size(); ++i)
        z.bajty.push_back({int(i), rekord[i]});
    z.dlugosc = int(rekord.size());
    return z;
}

// An assignment-table chunk answered with group total `razem` and `n`
// entries: the panel's own entries as far as they go, zeros beyond them.
Zmiana blok(int razem, int n)
{
    return {{{9, uint8_t(razem >> 8)}, {10, uint8_t(razem & 0xFF)}, {13, uint8_t(n)}}, 14 + 2 * n};
}

}  // namespace

TEST(Usterki, EachInjectedFaultEndsWithThePanelsConfigurationAndItsErrorKind)
{
    const int typ = 4;
    Stanowisko s(typ, typ, 40);
    ASSERT_TRUE(s.polacz());
    pomoc::zmienKonfiguracje();
    // The table walks PK 1 in more than one chunk, PK 2 in three (150 zone
    // rows: 64 + 64 + 22), PK 3 in two (65: 64 + 1) and PK 4 in two full
    // ones (128); QEL 1 keeps an empty list.
    ASSERT_GT(stos->podajLiczbePrzypisan(WLASCICIEL_PK, 1, 0, 0), 64);
    ASSERT_EQ(stos->podajLiczbePrzypisan(WLASCICIEL_QEL, 1, 0, 0), 0);
    for (const auto& [nr, wiersze] : {std::pair{2, 150}, std::pair{3, 65}, std::pair{4, 128}}) {
        ASSERT_EQ(Stos::rodzajZrodlaWlasciciela(WLASCICIEL_PK, nr, 0, 0), ZRODLO_STREFY);
        for (int k = stos->podajLiczbePrzypisan(WLASCICIEL_PK, nr, 0, 0); k < wiersze; ++k)
            ASSERT_EQ(stos->dodajPrzypisanie(WLASCICIEL_PK, nr, 0, ZRODLO_STREFY, k % liczbaStref + 1, k % 4, 0), 0);
    }
    // HUP 1 and HIB 1 have records that differ beyond their letter, and HUP 1
    // a zone list that a HIB criterion would drop.
    ASSERT_EQ(tablicaHup[0]->ustalTyp(3), 0);
    ASSERT_EQ(tablicaHup[0]->ustalWariant(5), 0);
    ASSERT_EQ(tablicaHib[0]->ustalTyp(1), 0);
    ASSERT_EQ(tablicaHib[0]->ustalWariant(1), 0);
    for (int k = 0; k < 5; ++k)
        ASSERT_EQ(stos->dodajPrzypisanie(WLASCICIEL_HUP, 1, 0, ZRODLO_STREFY, k + 1, 0, 0), 0);
    std::vector<int> bledy;
    ASSERT_TRUE(s.zapisz(&bledy));
    const auto panel = s.sym.podajRekordy();
    const Bajty rekordHib1 = panel.at({177, 1, 'Q'});
    ASSERT_NE(rekordHib1, panel.at({177, 1, 'P'}));

    struct Przypadek {
        const char* nazwa;
        Usterka usterka;
        Bajty zapytanie;
        Zmiana zmiana;   // for ZmianaBajtu
        int ile;         // answers that misbehave
        int rodzaj;      // the error kind they bring (0: none)
        bool odrzucona;  // whether each of them is refused and asked again
    };
    // Enough faulty answers in a row to pass the kind's threshold.
    const int DANE = 6, ZAKRES = 4;
    const Przypadek przypadki[] = {
        {"wrong owner, single-chunk group", Usterka::ZmianaBajtu, STOS_QEL1, bajt(0, 0xFF), DANE, Transmisja::BLAD_DANYCH, true},
        {"wrong owner, multi-chunk group", Usterka::ZmianaBajtu, STOS_PK1, bajt(0, 0xFF), DANE, Transmisja::BLAD_DANYCH, true},
        {"wrong chunk position", Usterka::ZmianaBajtu, STOS_PK1, bajt(12, 64), 1, 0, true},
        // The group's total (record bytes 9-10) against the chunk's count and
        // position: 10 of 150 would end the group after its first chunk, 240
        // would ask for a fourth chunk and empty the group with it.
        {"group total below the first chunk's count", Usterka::ZmianaBajtu, STOS_PK2, bajt(10, 10), DANE, Transmisja::BLAD_DANYCH, true},
        {"group total beyond the last chunk", Usterka::ZmianaBajtu, STOS_PK2_3, bajt(10, 240), DANE, Transmisja::BLAD_DANYCH, true},
        // A chunk must agree with its group: the total of the group's first
        // chunk, and entries unless it is the one chunk of an empty list.
        // Taken, a chunk without entries would empty the group (150 or 65
        // rows lost), another total would end it early or pad it.
        {"no entries, first chunk", Usterka::ZmianaBajtu, STOS_PK2_1, blok(150, 0), 1, 0, true},
        {"no entries, middle chunk, total at its position", Usterka::ZmianaBajtu, STOS_PK2_2, blok(64, 0), 1, 0, true},
        {"no entries, last chunk, total at its position", Usterka::ZmianaBajtu, STOS_PK2_3, blok(128, 0), DANE, Transmisja::BLAD_DANYCH, true},
        {"no entries, last chunk, total below its position", Usterka::ZmianaBajtu, STOS_PK2_3, blok(100, 0), 1, 0, true},
        {"no entries, second chunk of 65", Usterka::ZmianaBajtu, STOS_PK3_2, blok(64, 0), 1, 0, true},
        {"middle chunk, total below the group's", Usterka::ZmianaBajtu, STOS_PK2_2, blok(128, 64), 1, 0, true},
        {"middle chunk, total above the group's", Usterka::ZmianaBajtu, STOS_PK2_2, blok(200, 64), 1, 0, true},
        {"last chunk, total below the group's", Usterka::ZmianaBajtu, STOS_PK2_3, blok(140, 12), 1, 0, true},
        {"last chunk, total above the group's", Usterka::ZmianaBajtu, STOS_PK2_3, blok(170, 42), 1, 0, true},
        // Chunks that agree, answered as the panel has them: taken at once.
        {"empty list", Usterka::ZmianaBajtu, STOS_QEL1, blok(0, 0), 1, 0, false},
        {"full last chunk of a multiple of 64", Usterka::ZmianaBajtu, STOS_PK4_2, blok(128, 64), 1, 0, false},
        {"another object's record", Usterka::ZmianaBajtu, PK1, bajt(1, 2), DANE, Transmisja::BLAD_DANYCH, true},
        // A HUP and a HIB/HOF of one number differ only in their letter.
        {"HIB record for a HUP request", Usterka::ZmianaBajtu, HUP1, rekord(rekordHib1), 1, 0, true},
        {"HUP request answered with the HIB letter", Usterka::ZmianaBajtu, HUP1, bajt(1, 'Q'), 1, 0, true},
        {"HIB request answered with the HUP letter", Usterka::ZmianaBajtu, HIB1, bajt(1, 'P'), DANE, Transmisja::BLAD_DANYCH, true},
        {"late poll answer", Usterka::Spoznienie, {222}, {}, 1, 0, false},
        {"refused field in a PK", Usterka::ZmianaBajtu, PK1, bajt(5, 60), ZAKRES, Transmisja::BLAD_ZAKRESU, true},
        {"refused field in an LS", Usterka::ZmianaBajtu, LS1, bajt(5, 60), ZAKRES, Transmisja::BLAD_ZAKRESU, true},
        {"refused field in a QEL", Usterka::ZmianaBajtu, QEL1, bajt(3, 0xEE), ZAKRES, Transmisja::BLAD_ZAKRESU, true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        s.nowaKonfiguracja(typ);
        ASSERT_TRUE(s.polacz());
        s.sym.zerujStatystyke();
        bledy.clear();
        if (p.usterka == Usterka::Spoznienie) {
            // The identification poll is answered late; the read starts while
            // that answer is on its way, so it arrives after the first request.
            s.sym.ustalUsterke(p.usterka, p.ile, 60, 0, p.zapytanie);
            ASSERT_TRUE(s.czekajAz([&] { return s.sym.podajStatystyke().usterki == 1; }));
            ASSERT_TRUE(s.odczytaj(&bledy));
        } else {
            s.sym.ustalZmianeRekordu(p.zmiana.bajty, p.zmiana.dlugosc);
            s.sym.ustalUsterke(p.usterka, p.ile, 0, 0, p.zapytanie);
            ASSERT_TRUE(s.odczytaj(&bledy));
        }
        EXPECT_EQ(s.sym.podajStatystyke().usterki, p.ile);
        const std::vector<int> oczekiwane = p.rodzaj ? std::vector<int>{p.rodzaj} : std::vector<int>{};
        EXPECT_EQ(bezBrakuOdpowiedzi(bledy), oczekiwane);
        if (p.odrzucona)
            EXPECT_GE(s.podajBledyPozaBrakiemOdpowiedzi(), p.ile);
        else
            EXPECT_EQ(s.podajBledyPozaBrakiemOdpowiedzi(), 0);  // taken as it came
        s.sym.ustalUsterke(Usterka::Brak);
        // What was read, written back, is the panel's configuration.
        s.sym.zerujRekordy();
        ASSERT_TRUE(s.zapisz(&bledy));
        EXPECT_EQ(roznice(panel, s.sym.podajRekordy()), 0u);
        s.sym.ustalRekordy(panel);
    }
}

namespace {

// Owner key of an assignment-table group (kind, number, sub-index, second
// sub-index) and its packed entries, in chunk order.
using Grupa = std::tuple<int, int, int, int>;
using Wpisy = std::map<Grupa, Bajty>;

// The entries of every group the panel holds, taken from its chunk records,
// without those of the chunk at (`pominieta`, `polozenie`).
Wpisy wpisyPanelu(const SymulatorCentrali::Rekordy& panel, Grupa pominieta = {}, int polozenie = -1)
{
    Wpisy w;
    for (const auto& [klucz, r] : panel) {
        if (klucz[0] != 185 || r.size() < 14)
            continue;
        const Grupa g{r[0], r[3], r[4], r[1]};
        Bajty& b = w[g];
        if (g == pominieta && (r[11] << 8 | r[12]) == polozenie)
            continue;
        b.insert(b.end(), r.begin() + 14, r.begin() + 14 + 2 * r[13]);
    }
    return w;
}

// The entries the table holds for the same groups; any row outside them
// shows as a difference in the total.
Wpisy wpisyStosu(const Wpisy& wzor, size_t& wierszy)
{
    Wpisy w;
    wierszy = 0;
    for (const auto& [g, b] : wzor) {
        const auto [rodzaj, nr, podindeks, podindeks2] = g;
        Bajty s(2 * size_t(stos->podajLiczbePrzypisan(rodzaj, nr, podindeks, podindeks2)));
        stos->podajPrzypisaniaBlok(rodzaj, nr, podindeks, podindeks2, s.data());
        wierszy += s.size() / 2;
        w[g] = s;
    }
    return w;
}

// The panel's chunks of PK `nr` replaced by those of a group of `wiersze`
// zone rows, as a panel that holds more than the program writes answers.
void ustawGrupePk(SymulatorCentrali::Rekordy& panel, int nr, int wiersze)
{
    for (auto it = panel.begin(); it != panel.end();)
        it = it->first[0] == 185 && it->second[0] == WLASCICIEL_PK && it->second[3] == nr ? panel.erase(it) : std::next(it);
    for (int pol = 0; pol < wiersze; pol += 64) {
        const int n = std::min(64, wiersze - pol);
        Bajty r = {WLASCICIEL_PK, 0, 0, uint8_t(nr), 0, 0, 0, 0, 0, uint8_t(wiersze >> 8), uint8_t(wiersze),
                   uint8_t(pol >> 8), uint8_t(pol), uint8_t(n)};
        for (int i = 0; i < n; ++i) {
            const int k = pol + i;
            r.push_back(uint8_t((k % 4) << 3));
            r.push_back(uint8_t(k % 200 + 1));
        }
        SymulatorCentrali::Klucz klucz;
        ASSERT_TRUE(SymulatorCentrali::kluczZapisu(141, r.data(), int(r.size()), klucz));
        panel[klucz] = r;
    }
}

// A panel of type 6 at firmware 4.0 whose table walks PK 2 in three chunks
// (150 zone rows: 64 + 64 + 22), LS 1 in two (70: 64 + 6) and PK 3 in one
// full one (64), with every
// other object changed from its defaults; the configuration written to it.
SymulatorCentrali::Rekordy panelZGrupami(Stanowisko& s)
{
    pomoc::zmienKonfiguracje();
    Wyjscie* wyjscia[] = {tablicaPk[1], tablicaLs[0]};
    for (Wyjscie* w : wyjscia) {
        w->ustalTyp(1);
        w->ustalWariant(2);
    }
    const std::tuple<int, int, int> grupy[] = {{WLASCICIEL_PK, 2, 150}, {WLASCICIEL_LS, 1, 70}, {WLASCICIEL_PK, 3, 64}};
    for (const auto& [rodzaj, nr, wiersze] : grupy) {
        EXPECT_EQ(Stos::rodzajZrodlaWlasciciela(rodzaj, nr, 0, 0), ZRODLO_STREFY);
        for (int k = stos->podajLiczbePrzypisan(rodzaj, nr, 0, 0); k < wiersze; ++k)
            EXPECT_EQ(stos->dodajPrzypisanie(rodzaj, nr, 0, ZRODLO_STREFY, k % liczbaStref + 1, k % 4, 0), 0);
    }
    std::vector<int> bledy;
    EXPECT_TRUE(s.zapisz(&bledy));
    return s.sym.podajRekordy();
}

const Bajty STOS_PK3_1 = {185, 129, 0, 0, 3, 0, 0, 0};   // PK 3, first chunk
const Bajty STOS_LS1_1 = {185, 130, 0, 0, 1, 0, 0, 0};   // assignment table, LS 1, first chunk
const Bajty STOS_LS1_2 = {185, 130, 0, 0, 1, 0, 0, 64};  // the same, second chunk

}  // namespace

// A group's first chunk answered once with a wrong total, every later answer
// right: the chunk after it contradicts it, the group is read again from its
// first chunk, and the read ends with every row at the cost of one data error.
// A chunk that keeps contradicting its group reaches the data-error kind all
// the same, though each reading of the group begins with good answers.
TEST(Usterki, ContradictedGroupIsReadAgainFromItsFirstChunk)
{
    Stanowisko s(6, 6, 40);
    ASSERT_TRUE(s.polacz());
    const auto panel = panelZGrupami(s);
    const Wpisy wszystkie = wpisyPanelu(panel);
    ASSERT_EQ(wszystkie.at({WLASCICIEL_PK, 2, 0, 0}).size(), 300u);
    ASSERT_EQ(wszystkie.at({WLASCICIEL_LS, 1, 0, 0}).size(), 140u);
    ASSERT_EQ(wszystkie.at({WLASCICIEL_PK, 3, 0, 0}).size(), 128u);
    const int DANE = 6;  // data errors in a row that open the dialog
    const struct {
        Bajty zapytanie;
        int razem;
        int ile;     // answers that misbehave
        int rodzaj;  // the error kind they bring (0: none)
    } przypadki[] = {
        {STOS_PK2_1, 200, 1, 0},
        {STOS_PK2_1, 151, 1, 0},
        {STOS_PK2_1, 149, 1, 0},
        {STOS_PK2_1, 31745, 1, 0},
        {STOS_PK2_1, 65535, 1, 0},
        {STOS_LS1_1, 66, 1, 0},
        {STOS_PK2_2, 128, DANE, Transmisja::BLAD_DANYCH},
        // A total that asks for a chunk after the group's last: the panel
        // answers it as a chunk of an empty list.
        {STOS_PK3_1, 128, 1, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.zapytanie[4]) + " at " + std::to_string(p.zapytanie[7]) + ", total " +
                     std::to_string(p.razem));
        s.nowaKonfiguracja(6);
        ASSERT_TRUE(s.polacz());
        s.sym.zerujStatystyke();
        s.sym.ustalZmianeRekordu({{9, uint8_t(p.razem >> 8)}, {10, uint8_t(p.razem & 0xFF)}});
        s.sym.ustalUsterke(Usterka::ZmianaBajtu, p.ile, 0, 0, p.zapytanie);
        std::vector<int> bledy;
        ASSERT_TRUE(s.odczytaj(&bledy, 60000));
        s.sym.ustalUsterke(Usterka::Brak);
        EXPECT_EQ(s.sym.podajStatystyke().usterki, p.ile);
        EXPECT_EQ(bezBrakuOdpowiedzi(bledy), p.rodzaj ? std::vector<int>{p.rodzaj} : std::vector<int>{});
        EXPECT_EQ(s.podajBledyPozaBrakiemOdpowiedzi(), p.ile);  // one data error per contradiction
        size_t wierszy = 0;
        EXPECT_TRUE(wpisyStosu(wszystkie, wierszy) == wszystkie);
        EXPECT_EQ(int(wierszy), stos->podajLiczbeWierszy());
    }
}

// A chunk the table refuses for its content (here a zone above 1024; below,
// a row past the 31,744 a group holds) is a range error; "Pomiń element"
// passes over exactly that chunk wherever it stands in its group, and the
// read goes on with the chunk after it.
TEST(Usterki, ChunkRefusedForItsContentIsSkippedAlone)
{
    Stanowisko s(6, 6, 40);
    s.pomijaj = true;
    ASSERT_TRUE(s.polacz());
    auto panel = panelZGrupami(s);
    const Grupa PK2{WLASCICIEL_PK, 2, 0, 0}, LS1{WLASCICIEL_LS, 1, 0, 0}, PK3{WLASCICIEL_PK, 3, 0, 0};
    const Bajty STOS_PK3_OSTATNI = {185, 129, 0, 0, 3, 0, 0x7C, 0};  // PK 3 at 31,744
    const struct {
        const char* nazwa;
        Bajty zapytanie;
        Grupa grupa;
        int polozenie;
        int wierszyPk3;  // PK 3 as the panel holds it (0: as written)
    } przypadki[] = {
        {"first chunk of three", STOS_PK2_1, PK2, 0, 0},
        {"middle chunk", STOS_PK2_2, PK2, 64, 0},
        {"last chunk", STOS_PK2_3, PK2, 128, 0},
        {"last chunk of two", STOS_LS1_2, LS1, 64, 0},
        {"the row past the group's 31,744", STOS_PK3_OSTATNI, PK3, 31744, 31745},
    };
    const int ZAKRES = 4;  // range errors in a row that open the dialog
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        s.nowaKonfiguracja(6);
        ASSERT_TRUE(s.polacz());
        auto naPanelu = panel;
        if (p.wierszyPk3)
            ustawGrupePk(naPanelu, 3, p.wierszyPk3);
        s.sym.ustalRekordy(naPanelu);
        s.sym.zerujStatystyke();
        // The first entry of the chunk names zone 7 x 256 + x of panel 0; the
        // chunk past the group's 31,744 rows is refused as the panel has it.
        s.sym.ustalZmianeRekordu({{14, 0x07}});
        s.sym.ustalUsterke(p.wierszyPk3 ? Usterka::Brak : Usterka::ZmianaBajtu, -1, 0, 0, p.zapytanie);
        std::vector<int> bledy;
        ASSERT_TRUE(s.odczytaj(&bledy, 60000));
        s.sym.ustalUsterke(Usterka::Brak);
        EXPECT_EQ(s.sym.podajStatystyke().usterki, p.wierszyPk3 ? 0 : ZAKRES);
        EXPECT_EQ(bezBrakuOdpowiedzi(bledy), std::vector<int>{Transmisja::BLAD_ZAKRESU});
        EXPECT_EQ(s.podajBledyPozaBrakiemOdpowiedzi(), ZAKRES);
        const Wpisy oczekiwane = wpisyPanelu(naPanelu, p.grupa, p.polozenie);
        size_t wierszy = 0;
        const Wpisy odczytane = wpisyStosu(oczekiwane, wierszy);
        for (const auto& [g, b] : oczekiwane)
            EXPECT_EQ(odczytane.at(g).size(), b.size()) << std::get<0>(g) << " " << std::get<1>(g);
        EXPECT_TRUE(odczytane == oczekiwane);
        EXPECT_EQ(int(wierszy), stos->podajLiczbeWierszy());
    }
}
