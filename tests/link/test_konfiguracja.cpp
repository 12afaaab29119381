// The whole configuration written to the simulated panel and read back, for
// every model the link can detect; a configuration file opened after a panel
// of older firmware identified itself.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "centrala.h"
#include "plikkonfiguracji.h"
#include "pomoc_konfiguracji.h"
#include "portrs.h"
#include "qov.h"
#include "stanowisko.h"
#include "transmisjaRS.h"

using pomoc::bezBrakuOdpowiedzi;
using pomoc::roznice;

class PelnaKonfiguracja : public ::testing::TestWithParam<int> {};

TEST_P(PelnaKonfiguracja, WriteThenReadRestoresEveryRecord)
{
    const int typ = GetParam();
    Stanowisko s(typ, typ, 40);
    ASSERT_TRUE(s.polacz());

    // The records of a fresh configuration.
    std::vector<int> bledy;
    ASSERT_TRUE(s.zapisz(&bledy));
    EXPECT_TRUE(bezBrakuOdpowiedzi(bledy).empty());
    const auto domyslne = s.sym.podajRekordy();

    // Every object changed, then written.
    const int zmiany = pomoc::zmienKonfiguracje();
    s.sym.zerujRekordy();
    ASSERT_TRUE(s.zapisz(&bledy));
    EXPECT_TRUE(bezBrakuOdpowiedzi(bledy).empty());
    const auto zapisane = s.sym.podajRekordy();
    // Added criteria may take records of their own; nothing goes missing.
    EXPECT_GE(zapisane.size(), domyslne.size());
    EXPECT_EQ(roznice(domyslne, zapisane) > 0, zmiany > 0);

    // A fresh configuration reads the panel's records, and written again gives
    // the panel exactly the same records.
    s.nowaKonfiguracja(typ);
    ASSERT_TRUE(s.polacz());
    ASSERT_TRUE(s.odczytaj(&bledy));
    EXPECT_TRUE(bezBrakuOdpowiedzi(bledy).empty());
    s.sym.zerujRekordy();
    ASSERT_TRUE(s.zapisz(&bledy));
    EXPECT_TRUE(bezBrakuOdpowiedzi(bledy).empty());
    EXPECT_EQ(roznice(zapisane, s.sym.podajRekordy()), 0u);
    RecordProperty("changed_bytes", zmiany);
    RecordProperty("records", int(zapisane.size()));
    RecordProperty("records_unlike_defaults", int(roznice(domyslne, zapisane)));
}

INSTANTIATE_TEST_SUITE_P(Modele, PelnaKonfiguracja, ::testing::Values(3, 4, 5, 6),
                         [](const auto& i) { return "type" + std::to_string(i.param); });

// A file keeps the records of the panel it was written for: a configuration
// saved at the newest firmware (74-byte QOV records) opens after a panel of
// older firmware has identified itself (its own QOV records are 42 bytes),
// and again once the port is closed.
TEST(PlikPoPolaczeniu, NewerFileOpensAfterAnOlderPanelConnected)
{
    const struct {
        int typ, wersja;
    } panele[] = {{4, 26}, {5, 16}, {3, 13}};
    for (const auto& p : panele) {
        SCOPED_TRACE("type " + std::to_string(p.typ) + " firmware " + std::to_string(p.wersja));
        Stanowisko s(p.typ, p.typ, p.wersja);
        ASSERT_EQ(obiekty[bazaQov]->podajDlugoscBloku(), Qov::DLUGOSC_BLOKU);
        Qov* q = tablicaQov[3];
        ASSERT_EQ(q->ustalWariant(1), 0);
        q->ustalKomAlm("QOV alarm");
        q->ustalKomUszk("QOV usterka");
        const std::string nazwa = (std::filesystem::temp_directory_path() /
                                   ("vardo_qov_" + std::to_string(getpid()) + ".ctr"))
                                      .string();
        ASSERT_TRUE(zapiszKonfiguracje(nazwa));
        q->ustalKomAlm("inny");

        ASSERT_TRUE(s.polacz());
        ASSERT_EQ(centrala->podajWersje(), p.wersja);
        ASSERT_EQ(obiekty[bazaQov]->podajDlugoscBloku(), Qov::DLUGOSC_BLOKU_STARA);
        EXPECT_EQ(otworzKonfiguracje(nazwa), WynikOtwarcia::Otwarty);
        EXPECT_EQ(q->podajKomAlm().substr(0, 9), "QOV alarm");
        EXPECT_EQ(q->podajKomUszk().substr(0, 11), "QOV usterka");

        portRS->zamknij();
        q->ustalKomAlm("inny");
        EXPECT_EQ(otworzKonfiguracje(nazwa), WynikOtwarcia::Otwarty);
        EXPECT_EQ(q->podajKomAlm().substr(0, 9), "QOV alarm");
        EXPECT_TRUE(s.okna.bledy.empty());
        std::filesystem::remove(nazwa);
    }
}
