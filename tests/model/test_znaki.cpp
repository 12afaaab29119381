// Panel character set, code-page conversions, the CR to LF copy and the two
// printout formatters of zone and input assignments.
#include <gtest/gtest.h>

#include <iconv.h>

#include <set>
#include <vector>

#include "centrala.h"
#include "elementsystemu.h"
#include "kodowanie.h"
#include "language.h"
#include "srodowisko.h"

namespace {

using namespace std::string_literals;

// The characters the panel shows beyond ASCII. Their panel codes are their
// codes in IBM code page 852, except the registered sign, which that page
// lacks and the panel keeps at 174.
// clang-format off
const char* const ZNAKI[] = {
    "Ś", "Ź", "ś", "ź", "Ł", "Ą", "§", "®", "Ż", "ł", "ą", "ż", "Á",
    "Ć", "É", "Ę", "Í", "Ń", "Ó", "Ő", "Ö", "Ú", "Ű", "Ü", "ß", "Ä",
    "á", "ä", "ć", "é", "ę", "í", "ń", "ó", "ő", "ö", "ú", "ű", "ü",
};
// clang-format on

// The one-byte code of a UTF-8 character in a code page, from the system's
// converter; -1 when the page lacks it.
int kodZnaku(const std::string& znak, const char* strona)
{
    iconv_t cd = iconv_open(strona, "UTF-8");
    if (cd == iconv_t(-1))
        return -1;
    std::string wejscie = znak;
    char wynik[4];
    char* we = wejscie.data();
    char* wy = wynik;
    size_t ileWe = wejscie.size(), ileWy = sizeof wynik;
    const size_t r = iconv(cd, &we, &ileWe, &wy, &ileWy);
    iconv_close(cd);
    return r == size_t(-1) || ileWe != 0 || wy - wynik != 1 ? -1 : uint8_t(wynik[0]);
}

// (Windows-1250 code, panel code) of every character above, both taken from
// the code pages rather than from the table under test.
std::vector<std::pair<int, int>> paryZeStronKodowych()
{
    std::vector<std::pair<int, int>> w;
    for (const char* z : ZNAKI) {
        const int panel = std::string(z) == "®" ? 174 : kodZnaku(z, "CP852");
        w.emplace_back(kodZnaku(z, "CP1250"), panel);
    }
    return w;
}

// A language service of the given name for the length of a test.
class ZJezykiem : public ::testing::Test {
protected:
    void ustal(const std::string& nazwa)
    {
        if (!language)
            language = new Language();
        language->ustalNazwe(nazwa);
    }
    void TearDown() override
    {
        if (language)
            usun(language);
    }
};

using ZnakiCentrali = ZJezykiem;

TEST_F(ZnakiCentrali, PolishLettersAndAFewOthersByTheirWrittenCodes)
{
    ustal("polish");
    // Windows-1250 code and panel code of every Polish letter and a few
    // other characters, written out.
    // clang-format off
    const struct {
        const char* znak;
        int windows, panel;
    } punkty[] = {
        {"Ą", 165, 164}, {"Ć", 198, 143}, {"Ę", 202, 168}, {"Ł", 163, 157}, {"Ń", 209, 227},
        {"Ó", 211, 224}, {"Ś", 140, 151}, {"Ź", 143, 141}, {"Ż", 175, 189},
        {"ą", 185, 165}, {"ć", 230, 134}, {"ę", 234, 169}, {"ł", 179, 136}, {"ń", 241, 228},
        {"ó", 243, 162}, {"ś", 156, 152}, {"ź", 159, 171}, {"ż", 191, 190},
        {"Ő", 213, 138}, {"ü", 252, 129}, {"ß", 223, 225}, {"®", 174, 174},
    };
    // clang-format on
    for (const auto& p : punkty) {
        EXPECT_EQ(ElementSystemu::naZnakCentrali(uint8_t(p.windows)), p.panel) << p.znak;
        EXPECT_EQ(ElementSystemu::zZnakuCentrali(uint8_t(p.panel)), p.windows) << p.znak;
        // The derivation from the code pages agrees with the written codes.
        EXPECT_EQ(kodZnaku(p.znak, "CP1250"), p.windows) << p.znak;
        if (std::string(p.znak) != "®") {
            EXPECT_EQ(kodZnaku(p.znak, "CP852"), p.panel) << p.znak;
        }
    }
}

TEST_F(ZnakiCentrali, EveryPairBothWaysAndOtherBytesUnchanged)
{
    const auto pary = paryZeStronKodowych();
    ASSERT_EQ(pary.size(), 39u);
    ustal("polish");
    std::set<int> windows, panel;
    for (auto [w, c] : pary) {
        ASSERT_GE(w, 128);
        ASSERT_GE(c, 128);
        EXPECT_EQ(ElementSystemu::naZnakCentrali(uint8_t(w)), c) << w;
        EXPECT_EQ(ElementSystemu::zZnakuCentrali(uint8_t(c)), w) << c;
        windows.insert(w);
        panel.insert(c);
    }
    for (int b = 0; b < 256; ++b) {
        if (!windows.count(b)) {
            EXPECT_EQ(ElementSystemu::naZnakCentrali(uint8_t(b)), b) << b;
        }
        if (!panel.count(b)) {
            EXPECT_EQ(ElementSystemu::zZnakuCentrali(uint8_t(b)), b) << b;
        }
    }
}

TEST_F(ZnakiCentrali, ConvertedOnlyForPolishEnglishAndHungarian)
{
    const std::string lodz = "\xA3\xF3\x64\x9F";  // the city of Łódź in Windows-1250
    // clang-format off
    const struct {
        const char* jezyk;
        std::string wynik;
    } przypadki[] = {
        {"polish", "\x9D\xA2\x64\xAB"}, {"english", "\x9D\xA2\x64\xAB"},
        {"Hungary", "\x9D\xA2\x64\xAB"}, {"russian", lodz},
        {"portugal", lodz},             {"german", lodz},
    };
    // clang-format on
    for (const auto& p : przypadki) {
        ustal(p.jezyk);
        uint8_t cel[4];
        ElementSystemu::kodujTekst(lodz.data(), cel, 4);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(cel), 4), p.wynik) << p.jezyk;
        char z[4];
        ElementSystemu::dekodujTekst(cel, z, 4);
        EXPECT_EQ(std::string(z, 4), lodz) << p.jezyk;
        EXPECT_EQ(ElementSystemu::kodujTekst(lodz), p.wynik) << p.jezyk;
        EXPECT_EQ(ElementSystemu::dekodujTekst(p.wynik), lodz) << p.jezyk;
    }
}

TEST_F(ZnakiCentrali, LengthLimits)
{
    ustal("polish");
    // n of 0 or less writes nothing.
    uint8_t cel[4] = {1, 2, 3, 4};
    ElementSystemu::kodujTekst("\xA3\xA3", cel, 0);
    ElementSystemu::kodujTekst("\xA3\xA3", cel, -5);
    EXPECT_EQ(cel[0], 1);
    // Decoding converts at most 256 bytes.
    std::vector<uint8_t> zrodlo(300, 157);
    std::string z(300, 'x');
    ElementSystemu::dekodujTekst(zrodlo.data(), z.data(), 300);
    EXPECT_EQ(z, std::string(256, '\xA3') + std::string(44, 'x'));
}

TEST(KonceLinii, CrBecomesLf)
{
    const std::string zrodlo = "a\rb\r\nc\r";
    std::string cel(zrodlo.size(), '?');
    ElementSystemu::zamienKonceLinii(zrodlo.data(), cel.data(), int(zrodlo.size()) - 1);
    EXPECT_EQ(cel, "a\nb\n\nc?");
}

TEST(Kodowanie, CodePagesBothWays)
{
    struct Przypadek {
        int strona;
        const char* utf8;
        std::string bajty;
    };
    const Przypadek przypadki[] = {
        {1250, "Zażółć gęślą jaźń ŁÓDŹ", "Za\xBF\xF3\xB3\xE6 g\xEA\x9C\x6C\xB9 ja\x9F\xF1 \xA3\xD3\x44\x8F"},
        {1251, "Привет Ёж", "\xCF\xF0\xE8\xE2\xE5\xF2 \xA8\xE6"},
        {1252, "Café ß €", "Caf\xE9 \xDF \x80"},
        {1250, "zev\xC2\xAE", "zev\xAE"},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(zUtf8(p.utf8, p.strona), p.bajty) << p.utf8;
        EXPECT_EQ(doUtf8(p.bajty, p.strona), p.utf8) << p.utf8;
    }
}

TEST(Kodowanie, OneReplacementPerCharacterThatDoesNotFit)
{
    EXPECT_EQ(zUtf8("aПb", 1250), "a?b");
    EXPECT_EQ(zUtf8("a😀b", 1251), "a?b");
    EXPECT_EQ(zUtf8("a\xFF\xFE"
                    "b",
                    1250),
              "a??b");                        // invalid UTF-8 bytes
    EXPECT_EQ(zUtf8("ab\xC5", 1250), "ab?");  // cut in the middle of a character
    EXPECT_EQ(zUtf16(u"a😀bП", 1250), "a?b?");
    EXPECT_EQ(zUtf16(u"Łódź", 1250), "\xA3\xF3\x64\x9F");
    EXPECT_EQ(doUtf8("\x98", 1251), "?");  // a byte with no character in the code page
}

class Wydruk : public ZJezykiem {};

TEST_F(Wydruk, ZoneAssignment)
{
    ustal("polish");
    EXPECT_EQ(ElementSystemu::podajWydrukStref(5, 5, 0), "Strefa:   5        ");
    EXPECT_EQ(ElementSystemu::podajWydrukStref(7, 2, 0), "Strefa:   7        ");
    EXPECT_EQ(ElementSystemu::podajWydrukStref(1, 1024, 3), "Strefy:   1  -1024  Centrala:3");
    EXPECT_EQ(ElementSystemu::podajWydrukStref(12, 12, 31), "Strefa:  12         Centrala:31");
}

TEST_F(Wydruk, InputAssignment)
{
    ustal("polish");
    const std::string wejscia = "  Wej\x9C"
                                "cia:";  // Windows-1250
    EXPECT_EQ(ElementSystemu::podajWydrukPrzypisan(7, 0x05, 64),
              "QEL:  7" + wejscia + "1   3          ");
    EXPECT_EQ(ElementSystemu::podajWydrukPrzypisan(250, 0xFF, 66),
              "zev\xAEPN8:250" + wejscia + "1 2 3 4 5 6 7 8");
    EXPECT_EQ(ElementSystemu::podajWydrukPrzypisan(1, 0x80, 0),
              "zev\xAEPN8:  1" + wejscia + "              8");
}

TEST(WydrukBezJezyka, UsesTheProgramsOwnTexts)
{
    ASSERT_EQ(language, nullptr);
    EXPECT_EQ(ElementSystemu::podajWydrukStref(5, 5, 0), "Strefa:   5        ");
}

}  // namespace
