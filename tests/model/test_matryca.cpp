#include <gtest/gtest.h>

#include <vector>

#include "centrala.h"
#include "matryca.h"

namespace {

// Sets the zone count of the matrices without a configuration.
class LiczbaStref {
public:
    explicit LiczbaStref(int n) : stara(liczbaStref) { liczbaStref = n; }
    ~LiczbaStref() { liczbaStref = stara; }

private:
    int stara;
};

std::vector<int> ustawione(const MatrycaStref& m, int n)
{
    std::vector<int> w;
    for (int z = 1; z <= n; ++z)
        if (m.czyStrefa(z))
            w.push_back(z);
    return w;
}

TEST(MatrycaStref78, SetToggleCountAndBounds)
{
    LiczbaStref n(128);
    MatrycaStref78 m;
    EXPECT_EQ(m.podajLiczbeStref(), 0);
    EXPECT_EQ(m.ustalStrefe(1, 0, 1), 0);
    EXPECT_EQ(m.ustalStrefe(128, 0, 1), 0);
    EXPECT_EQ(m.przelaczStrefe(100), 0);
    EXPECT_EQ(m.przelaczStrefe(1), 0);
    EXPECT_EQ(ustawione(m, 128), (std::vector<int>{100, 128}));
    EXPECT_EQ(m.podajLiczbeZaznaczonych(), 2);
    // Zone 0 and N + 1 are refused and change nothing; queries outside give 0.
    for (int z : {0, 129, -1, 5000}) {
        EXPECT_EQ(m.ustalStrefe(z, 0, 1), 1) << z;
        EXPECT_EQ(m.przelaczStrefe(z), 1) << z;
        EXPECT_EQ(m.czyStrefa(z), 0) << z;
    }
    EXPECT_EQ(m.podajLiczbeStref(), 2);
    EXPECT_EQ(m.podajStrefy()[99], 1);
    // The plain matrix has no window: slots 10 to 14 answer 0 whatever is set.
    m.ustalOkno();
    m.ustalZakresDozwolony();
    EXPECT_EQ(m.podajPierwszaStrefe(), 0);
    EXPECT_EQ(m.czyDozwolona(100), 0);
    EXPECT_EQ(m.czyWOknie(0), 0);
    const uint8_t okno[64] = {1};
    EXPECT_EQ(m.ustalZOkna(okno, 0, 5), 0);
    EXPECT_EQ(ustawione(m, 128), (std::vector<int>{100, 128}));
    m.wyczysc();
    EXPECT_EQ(m.podajLiczbeStref(), 0);
}

TEST(MatrycaStref78, CopiesOnlyTheModelsZones)
{
    LiczbaStref n(256);
    std::vector<uint8_t> flagi(1024, 1);
    MatrycaStref78 m;
    EXPECT_EQ(m.ustalStrefy(flagi.data()), 0);
    EXPECT_EQ(m.podajLiczbeStref(), 256);
    EXPECT_EQ(m.podajStrefy()[256], 0);
}

TEST(MatrycaStref78_64, WindowAndAllowedRange)
{
    LiczbaStref n(1024);
    MatrycaStref78_64 m;
    // Empty: no window, every zone allowed.
    EXPECT_EQ(m.podajPierwszaStrefe(), 0);
    EXPECT_EQ(m.czyDozwolona(1), 1);
    EXPECT_EQ(m.czyDozwolona(1024), 1);

    ASSERT_EQ(m.ustalStrefe(10, 0, 1), 0);
    ASSERT_EQ(m.ustalStrefe(70, 0, 1), 0);
    EXPECT_EQ(m.podajPierwszaStrefe(), 10);
    EXPECT_EQ(m.czyWOknie(0), 1);
    EXPECT_EQ(m.czyWOknie(60), 1);
    EXPECT_EQ(m.czyWOknie(59), 0);
    EXPECT_EQ(m.czyWOknie(64), 0);
    EXPECT_EQ(m.czyWOknie(-1), 0);
    for (int z = 1; z <= 80; ++z)
        EXPECT_EQ(m.czyDozwolona(z), z >= 7 && z <= 73 ? 1 : 0) << z;
}

TEST(MatrycaStref78_64, RefusesZonesOutsideTheWindowButAlwaysClears)
{
    LiczbaStref n(1024);
    MatrycaStref78_64 m;
    ASSERT_EQ(m.ustalStrefe(10, 0, 1), 0);
    ASSERT_EQ(m.ustalStrefe(70, 0, 1), 0);
    // Zone 74 would no longer fit 64 consecutive zones with 10.
    EXPECT_EQ(m.ustalStrefe(74, 0, 1), 1);
    EXPECT_EQ(m.przelaczStrefe(6), 1);
    EXPECT_EQ(ustawione(m, 1024), (std::vector<int>{10, 70}));
    EXPECT_EQ(m.ustalStrefe(73, 0, 1), 0);
    // Clearing is always taken and frees the range again.
    EXPECT_EQ(m.ustalStrefe(10, 0, 0), 0);
    EXPECT_EQ(m.przelaczStrefe(73), 0);
    EXPECT_EQ(ustawione(m, 1024), (std::vector<int>{70}));
    EXPECT_EQ(m.przelaczStrefe(133), 0);
    EXPECT_EQ(m.podajPierwszaStrefe(), 70);
    // Whatever was refused, every set zone is in the window the record carries.
    int wOknie = 0;
    for (int k = 0; k < 64; ++k)
        wOknie += m.czyWOknie(k);
    EXPECT_EQ(wOknie, m.podajLiczbeStref());
}

TEST(MatrycaStref78_64, CopyRefusesASetWiderThanTheWindow)
{
    LiczbaStref n(1024);
    MatrycaStref78_64 m;
    m.ustalStrefe(5, 0, 1);
    std::vector<uint8_t> flagi(1024, 0);
    flagi[99] = flagi[162] = 1;  // zones 100 and 163: 64 zones
    EXPECT_EQ(m.ustalStrefy(flagi.data()), 0);
    EXPECT_EQ(ustawione(m, 1024), (std::vector<int>{100, 163}));
    flagi[163] = 1;  // zone 164: 65 zones
    EXPECT_EQ(m.ustalStrefy(flagi.data()), 1);
    EXPECT_EQ(ustawione(m, 1024), (std::vector<int>{100, 163}));
}

struct PrzypadekOkna {
    const char* nazwa;
    int n;
    int pierwsza;
    int wynik;
    std::vector<int> strefy;  // set zones afterwards
};

TEST(MatrycaStref78_64, LoadsThePackedWindow)
{
    std::vector<uint8_t> okno(64, 1);
    const PrzypadekOkna przypadki[] = {
        {"first 0 clears", 1024, 0, 0, {}},
        {"first N+1 refused, old flags kept", 128, 129, 1, {3}},
        {"first N accepted", 128, 128, 0, {128}},
    };
    for (const auto& p : przypadki) {
        LiczbaStref n(p.n);
        MatrycaStref78_64 m;
        m.ustalStrefe(3, 0, 1);
        EXPECT_EQ(m.ustalZOkna(okno.data(), uint8_t(p.pierwsza >> 8), uint8_t(p.pierwsza & 0xFF)),
                  p.wynik)
            << p.nazwa;
        EXPECT_EQ(ustawione(m, p.n), p.strefy) << p.nazwa;
    }

    // With N = 128 and first 100 only the bytes for zones 100..128 are taken.
    LiczbaStref n(128);
    MatrycaStref78_64 m;
    ASSERT_EQ(m.ustalZOkna(okno.data(), 0, 100), 0);
    EXPECT_EQ(m.podajLiczbeStref(), 29);
    EXPECT_EQ(m.podajPierwszaStrefe(), 100);
    EXPECT_EQ(m.czyWOknie(28), 1);
    EXPECT_EQ(m.czyWOknie(29), 0);

    // Without window bytes only "no zone" is taken.
    EXPECT_EQ(m.ustalZOkna(nullptr, 0, 5), 1);
    EXPECT_EQ(m.podajLiczbeStref(), 29);
    EXPECT_EQ(m.ustalZOkna(nullptr, 0, 0), 0);
    EXPECT_EQ(m.podajLiczbeStref(), 0);

    // A sparse window keeps its pattern.
    LiczbaStref duzo(1024);
    std::vector<uint8_t> rzadkie(64, 0);
    rzadkie[0] = rzadkie[7] = rzadkie[63] = 1;
    ASSERT_EQ(m.ustalZOkna(rzadkie.data(), 0x03, 0xE8), 0);  // 1000
    EXPECT_EQ(ustawione(m, 1024), (std::vector<int>{1000, 1007}));
}

}  // namespace
