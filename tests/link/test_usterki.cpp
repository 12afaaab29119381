// Faults a panel or a noisy line can produce at chosen exchanges of a
// configuration read: each one costs a resend (and its error kind when it
// persists), never a record, and never a read that ends with data missing.
#include <gtest/gtest.h>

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
const Bajty STOS_QEL1 = {185, 64, 0, 0, 1, 0, 0, 0};   // assignment table, QEL 1, first chunk
const Bajty STOS_PK1 = {185, 129, 0, 0, 1, 0, 0, 0};   // assignment table, PK 1, first chunk
const Bajty STOS_PK2 = {185, 129, 0, 0, 2, 0};         // assignment table, PK 2, every chunk
const Bajty STOS_PK2_1 = {185, 129, 0, 0, 2, 0, 0, 0};     // the same, first chunk
const Bajty STOS_PK2_2 = {185, 129, 0, 0, 2, 0, 0, 64};    // the same, second chunk
const Bajty STOS_PK2_3 = {185, 129, 0, 0, 2, 0, 0, 128};   // the same, third chunk
const Bajty STOS_PK3_2 = {185, 129, 0, 0, 3, 0, 0, 64};    // PK 3, second chunk
const Bajty STOS_PK4_2 = {185, 129, 0, 0, 4, 0, 0, 64};    // PK 4, second chunk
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
        Zmiana zmiana;       // for ZmianaBajtu
        int ile;             // answers that misbehave
        int rodzaj;          // the error kind they bring (0: none)
        bool odrzucona;      // whether each of them is refused and asked again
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
            EXPECT_EQ(s.podajBledyPozaBrakiemOdpowiedzi(), 0);   // taken as it came
        s.sym.ustalUsterke(Usterka::Brak);
        // What was read, written back, is the panel's configuration.
        s.sym.zerujRekordy();
        ASSERT_TRUE(s.zapisz(&bledy));
        EXPECT_EQ(roznice(panel, s.sym.podajRekordy()), 0u);
        s.sym.ustalRekordy(panel);
    }
}
