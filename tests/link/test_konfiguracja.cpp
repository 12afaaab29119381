// The whole configuration written to the simulated panel and read back, for
// every model the link can detect.
#include <gtest/gtest.h>

#include "centrala.h"
#include "pomoc_konfiguracji.h"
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
