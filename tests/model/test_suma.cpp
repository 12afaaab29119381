// Checksum trailer of configuration files and the leading-text comparison.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "plik.h"
#include "pomoc_jezyk.h"
#include "srodowisko.h"

namespace {

using namespace std::string_literals;

// The fake collects reported errors in bledy. TearDown unregisters it while it still exists,
// because the fixture's members are destroyed only afterwards.
class Suma : public ::testing::Test {
protected:
    void SetUp() override { ustalInterfejsUI(&fake); }
    void TearDown() override { ustalInterfejsUI(nullptr); }
    pomoc::KatalogTymczasowy k;
    FakeUI fake;
};

TEST_F(Suma, TrailerIsTheBigEndianByteSum)
{
    struct Przypadek {
        std::string tresc;
        uint8_t wysoki, niski;
    };
    const Przypadek przypadki[] = {
        {"abc", 1, 38},                       // 97 + 98 + 99 = 294
        {std::string(300, '\xFF'), 42, 212},  // 76500 modulo 65536 = 10964
        {"", 0, 0},
        {std::string(257, '\xFF'), 255, 255},       // 65535
        {std::string(257, '\xFF') + "\x03", 0, 2},  // 65538 wraps to 2
        {std::string(20000, '\x01'), 0x4E, 0x20},   // longer than one read
    };
    for (const Przypadek& p : przypadki) {
        const std::string plik = k / "konfiguracja.ctr";
        pomoc::zapisz(plik, p.tresc);
        ASSERT_TRUE(appendFileChecksum(plik));
        // The content stays as it was and the sum follows it high byte first: 294 = 1 * 256 + 38
        // gives the bytes 1 and 38.
        EXPECT_EQ(pomoc::wczytaj(plik), p.tresc + char(p.wysoki) + char(p.niski));
        EXPECT_EQ(verifyFileChecksum(plik), 0);
    }
    EXPECT_TRUE(fake.bledy.empty());
}

TEST_F(Suma, VerifyFindsChangesButNotSwaps)
{
    const std::string plik = k / "k.ctr";
    const std::string tresc = "VARDO7900v4\x10\x01\x02\x03 konfiguracja";
    pomoc::zapisz(plik, tresc);
    ASSERT_TRUE(appendFileChecksum(plik));
    const std::string dobry = pomoc::wczytaj(plik);

    for (size_t i = 0; i < dobry.size(); ++i) {
        std::string zly = dobry;
        // Flipping the lowest bit moves a byte by one, so either the content sum or the stored
        // trailer changes and the two disagree. The loop covers the trailer bytes too.
        zly[i] = char(zly[i] ^ 0x01);
        pomoc::zapisz(plik, zly);
        EXPECT_EQ(verifyFileChecksum(plik), 1) << "byte " << i;
    }
    std::string zamieniony = dobry;
    // The sum ignores byte order, so exchanging 'V' and '7' leaves it unchanged and the file still
    // verifies.
    std::swap(zamieniony[0], zamieniony[5]);
    pomoc::zapisz(plik, zamieniony);
    EXPECT_EQ(verifyFileChecksum(plik), 0);
}

TEST_F(Suma, ShortMissingAndUnreadableFiles)
{
    pomoc::zapisz(k / "pusty", "");
    // The s suffix keeps the zero byte; a plain literal would end before it and leave the file
    // empty.
    pomoc::zapisz(k / "jeden", "\0"s);
    pomoc::zapisz(k / "dwa", "\0\0"s);  // nothing before a trailer of 0
    std::filesystem::create_directory(k / "katalog");
    ASSERT_EQ(mkfifo((k / "potok").c_str(), 0600), 0);  // must not wait for a writer
    EXPECT_EQ(verifyFileChecksum(k / "potok"), 2);
    // A file too short to hold the two-byte trailer counts as a mismatch (1); a pipe, a directory
    // or a missing path gives 2.
    EXPECT_EQ(verifyFileChecksum(k / "pusty"), 1);
    EXPECT_EQ(verifyFileChecksum(k / "jeden"), 1);
    EXPECT_EQ(verifyFileChecksum(k / "dwa"), 0);
    EXPECT_EQ(verifyFileChecksum(k / "brak"), 2);
    EXPECT_EQ(verifyFileChecksum(k / "katalog"), 2);
}

TEST_F(Suma, FailedAppendIsReportedAndReturned)
{
    EXPECT_FALSE(appendFileChecksum(k / "brak.ctr"));
    EXPECT_FALSE(std::filesystem::exists(k / "brak.ctr"));
    std::filesystem::create_directory(k / "katalog.ctr");
    EXPECT_FALSE(appendFileChecksum(k / "katalog.ctr"));
    EXPECT_EQ(fake.bledy, std::vector<std::string>(2, "Blad 2 wpisu sumy kontrolnej"));
}

TEST(PorownanieNaglowkow, CompareLeading)
{
    // wynik 0 means a match. Comparison stops after n characters or at the end of the shorter
    // text, so "abc" matches "abcdef" with n = 10. The empty texts are not symmetric: an empty a
    // gives 1 even against an empty b, while an empty b gives 0.
    struct Przypadek {
        const char *a, *b;
        int n, wynik;
    };
    // clang-format off
    const Przypadek przypadki[] = {
        {"", "abc", 3, 1},         {"", "", 3, 1},          {"abc", "", 3, 0},
        {"abc", "abd", 2, 0},      {"abc", "abd", 3, 1},    {"abc", "abcdef", 10, 0},
        {"abcdef", "abX", 10, 1},  {"Strefa", "strefa", 6, 1}, {"abc", "xyz", 0, 0},
    };
    // clang-format on
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(compareLeading(p.a, p.b, p.n), p.wynik) << p.a << " / " << p.b << " / " << p.n;
}

}  // namespace
