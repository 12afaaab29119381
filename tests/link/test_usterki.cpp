// Faults a panel or a noisy line can produce at chosen exchanges of a
// configuration read: each one costs a resend (and its error kind when it
// persists), never a record, and never a read that ends with data missing.
#include <gtest/gtest.h>

#include "centrala.h"
#include "pomoc_konfiguracji.h"
#include "stanowisko.h"
#include "stos.h"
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
const Bajty STOS_PK2_3 = {185, 129, 0, 0, 2, 0, 0, 128};   // the same, third chunk
const Bajty PK1 = {166, 0, 1, 1};
const Bajty LS1 = {166, 0, 2, 1};
const Bajty QEL1 = {165, 0, 1};

}  // namespace

TEST(Usterki, EachInjectedFaultEndsWithThePanelsConfigurationAndItsErrorKind)
{
    const int typ = 4;
    Stanowisko s(typ, typ, 40);
    ASSERT_TRUE(s.polacz());
    pomoc::zmienKonfiguracje();
    // The table walks PK 1 in more than one chunk, and PK 2 in three: 150
    // zone rows, 64 + 64 + 22.
    ASSERT_GT(stos->podajLiczbePrzypisan(WLASCICIEL_PK, 1, 0, 0), 64);
    ASSERT_EQ(Stos::rodzajZrodlaWlasciciela(WLASCICIEL_PK, 2, 0, 0), ZRODLO_STREFY);
    for (int k = stos->podajLiczbePrzypisan(WLASCICIEL_PK, 2, 0, 0); k < 150; ++k)
        ASSERT_EQ(stos->dodajPrzypisanie(WLASCICIEL_PK, 2, 0, ZRODLO_STREFY, k % liczbaStref + 1, k % 4, 0), 0);
    std::vector<int> bledy;
    ASSERT_TRUE(s.zapisz(&bledy));
    const auto panel = s.sym.podajRekordy();

    struct Przypadek {
        const char* nazwa;
        Usterka usterka;
        Bajty zapytanie;
        int bajt, wartosc;   // for ZmianaBajtu: the record byte and its value
        int ile;             // answers that misbehave
        int rodzaj;          // the error kind they bring (0: none)
    };
    // Enough faulty answers in a row to pass the kind's threshold.
    const int DANE = 6, ZAKRES = 4;
    const Przypadek przypadki[] = {
        {"wrong owner, single-chunk group", Usterka::ZmianaBajtu, STOS_QEL1, 0, 0xFF, DANE, Transmisja::BLAD_DANYCH},
        {"wrong owner, multi-chunk group", Usterka::ZmianaBajtu, STOS_PK1, 0, 0xFF, DANE, Transmisja::BLAD_DANYCH},
        {"wrong chunk position", Usterka::ZmianaBajtu, STOS_PK1, 12, 64, 1, 0},
        // The group's total (record bytes 9-10) against the chunk's count and
        // position: 10 of 150 would end the group after its first chunk, 240
        // would ask for a fourth chunk and empty the group with it.
        {"group total below the first chunk's count", Usterka::ZmianaBajtu, STOS_PK2, 10, 10, DANE, Transmisja::BLAD_DANYCH},
        {"group total beyond the last chunk", Usterka::ZmianaBajtu, STOS_PK2_3, 10, 240, DANE, Transmisja::BLAD_DANYCH},
        {"another object's record", Usterka::ZmianaBajtu, PK1, 1, 2, DANE, Transmisja::BLAD_DANYCH},
        {"late poll answer", Usterka::Spoznienie, {222}, 0, 0, 1, 0},
        {"refused field in a PK", Usterka::ZmianaBajtu, PK1, 5, 60, ZAKRES, Transmisja::BLAD_ZAKRESU},
        {"refused field in an LS", Usterka::ZmianaBajtu, LS1, 5, 60, ZAKRES, Transmisja::BLAD_ZAKRESU},
        {"refused field in a QEL", Usterka::ZmianaBajtu, QEL1, 3, 0xEE, ZAKRES, Transmisja::BLAD_ZAKRESU},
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
            s.sym.ustalZmianeBajtu(p.bajt, uint8_t(p.wartosc));
            s.sym.ustalUsterke(p.usterka, p.ile, 0, 0, p.zapytanie);
            ASSERT_TRUE(s.odczytaj(&bledy));
        }
        EXPECT_EQ(s.sym.podajStatystyke().usterki, p.ile);
        const std::vector<int> oczekiwane = p.rodzaj ? std::vector<int>{p.rodzaj} : std::vector<int>{};
        EXPECT_EQ(bezBrakuOdpowiedzi(bledy), oczekiwane);
        if (p.usterka == Usterka::Spoznienie)
            EXPECT_EQ(s.podajBledyPozaBrakiemOdpowiedzi(), 0);   // the late answer cost nothing
        else
            EXPECT_GE(s.podajBledyPozaBrakiemOdpowiedzi(), p.ile);
        s.sym.ustalUsterke(Usterka::Brak);
        // What was read, written back, is the panel's configuration.
        s.sym.zerujRekordy();
        ASSERT_TRUE(s.zapisz(&bledy));
        EXPECT_EQ(roznice(panel, s.sym.podajRekordy()), 0u);
        s.sym.ustalRekordy(panel);
    }
}
