// The event memory: requests, counts, ranges, records, lines and UTF-8.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "centrala.h"
#include "language.h"
#include "pamieczdarzen.h"

namespace {

// A record answer's data: number, count, text and its NUL.
std::vector<uint8_t> rekord(int numer, const std::string& tekst, int liczba = 0)
{
    std::vector<uint8_t> d(5 + tekst.size() + 1, 0);
    d[1] = uint8_t(numer >> 8);
    d[2] = uint8_t(numer);
    d[3] = uint8_t(liczba >> 8);
    d[4] = uint8_t(liczba);
    std::copy(tekst.begin(), tekst.end(), d.begin() + 5);
    return d;
}

// Switches the UI language's name for a test and back.
struct Jezyk {
    explicit Jezyk(const char* nazwa)
    {
        if (!language) {
            language = new Language();
            wlasny = true;
        }
        stara = language->getName();
        language->ustalNazwe(nazwa);
    }
    ~Jezyk()
    {
        language->ustalNazwe(stara);
        if (wlasny)
            usun(language);
    }
    std::string stara;
    bool wlasny = false;
};

}  // namespace

TEST(PamiecZdarzen, CountFromStatusAnswer)
{
    PamiecZdarzen p;
    struct Przypadek {
        uint8_t hi, lo;
        int wynik;
    };
    const Przypadek przypadki[] = {{0x27, 0x10, 10000}, {0x27, 0x11, 0}, {0, 0, 0}, {0, 1, 1}};
    for (const Przypadek& c : przypadki) {
        const uint8_t d[5] = {0, 0, 0, c.hi, c.lo};
        EXPECT_EQ(p.ustalLiczbeZdarzen(d, 5), c.wynik) << int(c.hi) << " " << int(c.lo);
    }
    EXPECT_EQ(p.podajLiczbeZdarzen(), 1);  // refused counts left the last accepted one
    const uint8_t krotki[3] = {0, 0, 5};
    EXPECT_EQ(p.ustalLiczbeZdarzen(krotki, 3), 0);
}

TEST(PamiecZdarzen, RangeAndRequestPayload)
{
    PamiecZdarzen p;
    const uint8_t d[5] = {0, 0, 0, 0, 50};
    ASSERT_EQ(p.ustalLiczbeZdarzen(d, 5), 50);
    EXPECT_EQ(p.ustalPierwsze(0), 0);
    EXPECT_EQ(p.ustalPierwsze(51), 1);
    EXPECT_EQ(p.podajPierwsze(), 0);
    EXPECT_EQ(p.ustalOstatnie(51), 1);
    EXPECT_EQ(p.ustalPierwsze(5), 0);
    EXPECT_EQ(p.ustalOstatnie(4), 1);
    EXPECT_EQ(p.ustalOstatnie(50), 0);

    p.ustalTypPamieci(2);
    ASSERT_EQ(p.dodajZdarzenie(rekord(5, "A").data(), 7), 0);
    ASSERT_EQ(p.dodajZdarzenie(rekord(6, "B").data(), 7), 0);
    uint8_t z[5];
    ASSERT_EQ(p.kodujZapytanie(z, 0), 5);
    EXPECT_EQ(std::vector<uint8_t>(z, z + 5), (std::vector<uint8_t>{0x00, 0x00, 0x07, 0x02, 0x00}));
}

// The range as the user numbers it stops at the panel's count, for events
// and alarms alike: each number from 1 to the count is taken, one past it is
// refused (and a count of 0, never reported, takes nothing); what is taken
// asks only for records the panel holds (events 1 .. C, alarms 0 .. C - 1).
TEST(PamiecZdarzen, RangeStopsAtTheCount)
{
    for (const uint8_t typ : {uint8_t(0), uint8_t(2)}) {
        for (const int c : {0, 1, 200}) {
            for (const int pierwszy : {c - 1, c, c + 1}) {
                for (const int ostatni : {c - 1, c, c + 1}) {
                    PamiecZdarzen p;
                    const uint8_t d[5] = {0, 0, 0, uint8_t(c >> 8), uint8_t(c)};
                    if (c > 0) {
                        ASSERT_EQ(p.ustalLiczbeZdarzen(d, 5), c);
                    }
                    p.ustalTypPamieci(typ);
                    SCOPED_TRACE(::testing::Message() << (typ == 2 ? "alarms " : "events ") << pierwszy << ".."
                                                      << ostatni << " of " << c);
                    const int bladPierwszego = pierwszy < 1 || pierwszy > c;
                    const int bladOstatniego = ostatni < 1 || ostatni > c;
                    const int oczekiwany = bladPierwszego ? 1 : bladOstatniego   ? 2
                                                            : pierwszy > ostatni ? 1
                                                                                 : 0;
                    EXPECT_EQ(p.ustalZakres(pierwszy, ostatni), oczekiwany);
                    if (oczekiwany != 0) {
                        // Refused: the range is the default one still.
                        EXPECT_EQ(p.podajPierwsze(), 1);
                        EXPECT_EQ(p.podajOstatnie(), 1);
                        continue;
                    }
                    const int najnizszy = typ == 2 ? 0 : 1;
                    EXPECT_GE(p.podajPierwsze(), najnizszy);
                    EXPECT_LE(p.podajOstatnie(), najnizszy + c - 1);
                    EXPECT_EQ(p.podajOstatnie() - p.podajPierwsze(), ostatni - pierwszy);
                    // Events count back from the newest record, alarms from the oldest.
                    EXPECT_EQ(p.podajPierwsze(), typ == 2 ? pierwszy - 1 : c + 1 - ostatni);
                }
            }
        }
    }
}

TEST(PamiecZdarzen, OnlyTheExpectedRecordIsKept)
{
    PamiecZdarzen p;
    const uint8_t d[5] = {0, 0, 0, 0, 120};
    p.ustalLiczbeZdarzen(d, 5);
    p.ustalPierwsze(7);
    auto osiem = rekord(8, "X");
    EXPECT_EQ(p.dodajZdarzenie(osiem.data(), int(osiem.size())), 1);
    EXPECT_EQ(p.podajLiczbeOdczytanych(), 0);
    auto siedem = rekord(7, "X");
    EXPECT_EQ(p.dodajZdarzenie(siedem.data(), int(siedem.size())), 0);
    EXPECT_EQ(p.podajLiczbeOdczytanych(), 1);
    // Shorter than the record's header: refused, nothing read past the data.
    EXPECT_EQ(p.dodajZdarzenie(siedem.data(), 4), 1);
    // A new read releases the records of the last one.
    p.ustalLiczbeOdczytanych(0);
    EXPECT_EQ(p.podajLiczbeOdczytanych(), 0);
    EXPECT_EQ(p.podajZdarzenie(0), nullptr);
}

TEST(PamiecZdarzen, ReadKeepsTheNumbersOfItsTime)
{
    // 200 events read while the panel holds 200, then its count changes:
    // after the read, or half-way through it (0 is refused and changes nothing).
    struct Przypadek {
        int nowaLiczba;
        int poRekordach;
    };
    // clang-format off
    const Przypadek przypadki[] = {
        {207, 200}, {3, 200}, {1, 200}, {0, 200}, {10000, 200},
        {207, 100}, {3, 100}, {207, 1},
    };
    // clang-format on
    for (const Przypadek& c : przypadki) {
        PamiecZdarzen p;
        const uint8_t d[5] = {0, 0, 0, 0, 200};
        ASSERT_EQ(p.ustalLiczbeZdarzen(d, 5), 200);
        ASSERT_EQ(p.ustalZakres(1, 200), 0);
        auto zmienLiczbe = [&] {
            const uint8_t n[5] = {0, 0, 0, uint8_t(c.nowaLiczba >> 8), uint8_t(c.nowaLiczba)};
            p.ustalLiczbeZdarzen(n, 5);
        };
        p.ustalLiczbeOdczytanych(0);
        EXPECT_EQ(p.podajNumerUzytkownika(p.podajPierwsze()), 200);  // before the read: the current count
        for (int i = 0; i < 200; ++i) {
            if (i == c.poRekordach)
                zmienLiczbe();
            const auto r = rekord(p.podajPierwsze() + i, "X");
            ASSERT_EQ(p.dodajZdarzenie(r.data(), int(r.size())), 0) << c.nowaLiczba << " " << i;
        }
        if (c.poRekordach == 200)
            zmienLiczbe();
        // The newest first, 200 .. 1 in the order read, whatever the count now.
        for (int i = 0; i < 200; ++i) {
            const Zdarzenie* z = p.podajZdarzenie(i);
            ASSERT_NE(z, nullptr);
            EXPECT_EQ(p.podajNumerUzytkownika(*z), 200 - i) << c.nowaLiczba << " after " << c.poRekordach;
            EXPECT_EQ(p.podajNumerUzytkownika(p.podajPierwsze() + i), 200 - i);
        }
        // A new read numbers by the count it finds.
        p.ustalLiczbeOdczytanych(0);
        EXPECT_EQ(p.podajNumerUzytkownika(1), p.podajLiczbeZdarzen());
    }
}

TEST(PamiecZdarzen, ReadStopsAtTenThousandRecords)
{
    PamiecZdarzen p;
    const uint8_t d[5] = {0, 0, 0, 0x27, 0x10};
    p.ustalLiczbeZdarzen(d, 5);
    p.ustalPierwsze(0);
    for (int i = 0; i < PamiecZdarzen::MAKS_ZDARZEN; ++i) {
        const auto r = rekord(i, "");
        ASSERT_EQ(p.dodajZdarzenie(r.data(), int(r.size())), 0) << i;
    }
    const auto r = rekord(PamiecZdarzen::MAKS_ZDARZEN, "");
    EXPECT_EQ(p.dodajZdarzenie(r.data(), int(r.size())), 1);
    EXPECT_EQ(p.podajLiczbeOdczytanych(), PamiecZdarzen::MAKS_ZDARZEN);
}

TEST(Zdarzenie, NameLinesAndPrintout)
{
    Jezyk j("polish");
    Zdarzenie z;
    const auto d = rekord(20, "A\rB");
    ASSERT_EQ(z.dekodujBlok(d.data(), int(d.size()), 120), 0);
    EXPECT_EQ(z.podajNumer(), 20);
    EXPECT_EQ(z.podajNazwe(), "Zdarzenie nr 100");
    EXPECT_EQ(z.podajLinie(1), "A");
    EXPECT_EQ(z.podajLinie(2), "B");
    EXPECT_EQ(z.podajLinie(3), "");
    EXPECT_EQ(z.podajDlugoscTekstu(), 4);
    std::string w;
    z.podajWydruk(w);
    EXPECT_EQ(w, "A\nB----------------------------------------\n\n");
}

TEST(Zdarzenie, TextEndsAtItsFieldAndAtTheData)
{
    Jezyk j("polish");
    // 300 text bytes without a NUL: 256 are taken, and the field holds no NUL.
    std::vector<uint8_t> d = {0, 0, 1, 0, 0};
    d.insert(d.end(), 300, 'x');
    Zdarzenie z;
    ASSERT_EQ(z.dekodujBlok(d.data(), int(d.size()), 1), 0);
    EXPECT_EQ(z.podajDlugoscTekstu(), 256);
    EXPECT_EQ(z.podajTekst(), std::string(256, 'x'));
    EXPECT_EQ(z.podajLinie(1).size(), 256u);
    // The text stops where the received data stop.
    Zdarzenie k;
    ASSERT_EQ(k.dekodujBlok(d.data(), 8, 1), 0);
    EXPECT_EQ(k.podajTekst(), "xxx");
    EXPECT_EQ(k.dekodujBlok(d.data(), 4, 1), 1);
}

TEST(Zdarzenie, Utf8ByLanguage)
{
    struct Przypadek {
        const char* jezyk;
        std::string bajty;
        std::string utf8;
    };
    const Przypadek przypadki[] = {
        {"polish", "\xA3\xF3\x64\x9F", "\xC5\x81\xC3\xB3\x64\xC5\xBA"},       // Łódź
        {"english", "\xD5\xDB\xF5\xFB", "\xC3\x95\xC3\x9B\xC3\xB5\xC3\xBB"},  // Õ Û õ û
        {"russian", "\xCF\xF0", "\xD0\x9F\xD1\x80"},                          // Пр
        {"ukrainian", "\x82\xB4", "\xE2\x80\x9A\xD2\x91"},                    // ‚ ґ
        {"spanish", "Hola", "Hola"},
        // Bytes the tables do not give go through the language's code page,
        // so the result stays valid UTF-8.
        {"spanish", "\xE9", "\xC3\xA9"},
        {"polish", "\x8A", "\xC5\xA0"},
        {"russian", "\x84", "\xE2\x80\x9E"},
    };
    for (const Przypadek& p : przypadki) {
        Jezyk j(p.jezyk);
        EXPECT_EQ(Zdarzenie::zamienNaUTF8(p.bajty.c_str(), 256), p.utf8) << p.jezyk;
    }
    Jezyk j("polish");
    EXPECT_EQ(Zdarzenie::zamienNaUTF8("", 256), "");
}
