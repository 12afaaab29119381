// Settings file and the paths object: the byte layout both ways, files that end
// early or hold odd values, and the start-up and shutdown of the services in a
// temporary working directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "centrala.h"
#include "kodowanie.h"
#include "language.h"
#include "plik.h"
#include "pomoc_jezyk.h"
#include "srodowisko.h"
#include "zapisbezpieczny.h"

namespace {

using namespace std::string_literals;

TEST(Ustawienia, RoundTrip)
{
    struct Przypadek {
        std::string katalog, jezyk;
        int typ;
        std::string katalogPo, jezykPo;
    };
    const std::string k255(255, 'k'), k300 = std::string(255, 'a') + std::string(45, 'b');
    const std::string j300(300, 'j');
    const Przypadek przypadki[] = {
        {"", "polish", 0, "", "polish"},
        {"/home/inż/konfiguracje", "english", 5, "/home/inż/konfiguracje", "english"},
        {k255, "polish", 6, k255, "polish"},
        {k300, "polish", 3, std::string(255, 'a'), "polish"},  // cut to 255
        {"/", j300, 4, "/", std::string(255, 'j')},            // L2 matches what is written
    };
    for (const Przypadek& p : przypadki) {
        const std::string obraz = budujUstawienia("/dev/ttyS0", p.katalog, p.jezyk, p.typ);
        ASSERT_EQ(obraz.size(), 4 + 1 + p.katalogPo.size() + 1 + 1 + p.jezykPo.size() + 1);
        EXPECT_EQ(obraz.substr(0, 4), "/dev");
        const Ustawienia u = czytajUstawienia(obraz);
        EXPECT_EQ(u.ostatniKatalog, p.katalogPo);
        EXPECT_EQ(u.jezyk, p.jezykPo);
        EXPECT_TRUE(u.maTyp);
        EXPECT_EQ(u.typ, p.typ);
    }
    // The exact bytes of a typical file.
    EXPECT_EQ(budujUstawienia("/dev/ttyUSB0", "/k", "polish", 4), "/dev\x02/k\x01\x06polish\x04"s);
    // A port name shorter than the field is padded with zero bytes.
    EXPECT_EQ(budujUstawienia("ab", "", "x", 0), "ab\0\0\0\x01\x01x\0"s);
}

TEST(Ustawienia, FilesThatEndEarlyOrHoldOddBytes)
{
    struct Przypadek {
        const char* opis;
        std::string obraz;
        std::string katalog, jezyk;
        bool maTyp;
        int typ;
    };
    const std::string port = "\\\\.\\";
    // clang-format off
    const Przypadek przypadki[] = {
        {"empty", "", "", "", false, 0},
        {"port only", port, "", "", false, 0},
        {"folder cut short", port + "\x0A" "abc", "abc", "", false, 0},
        {"no flag", port + "\x03" "abc", "abc", "", false, 0},
        {"no language length", port + "\x03" "abc\x01", "abc", "", false, 0},
        {"language cut short", port + "\x03" "abc\x01\x06" "pol", "abc", "pol", false, 0},
        {"old file without type", port + "\x00\x01\x06" "polish"s, "", "polish", false, 0},
        {"with type", port + "\x00\x01\x06" "polish\x05"s, "", "polish", true, 5},
        {"bytes after the type", port + "\x00\x01\x06" "polish\x05xyz"s, "", "polish", true, 5},
        {"flag other than 1", port + "\x01" "a\xFF\x01" "b\x03"s, "a", "b", true, 3},
        {"zero byte in folder", port + "\x05" "ab\0cd\x01\x02" "en\x06"s, "ab", "en", true, 6},
    };
    // clang-format on
    for (const Przypadek& p : przypadki) {
        const Ustawienia u = czytajUstawienia(p.obraz);
        EXPECT_EQ(u.ostatniKatalog, p.katalog) << p.opis;
        EXPECT_EQ(u.jezyk, p.jezyk) << p.opis;
        EXPECT_EQ(u.maTyp, p.maTyp) << p.opis;
        EXPECT_EQ(u.typ, p.typ) << p.opis;
    }
}

TEST(Plik, LastFolderLengthAndPaths)
{
    Plik p;
    EXPECT_EQ(p.podajNazwePlikuUstawien(), "vardocfg.ini");
    EXPECT_EQ(p.podajOstatniKatalog(), "");
    uint8_t l = 77;
    EXPECT_EQ(p.podajDlugoscOstatniegoKatalogu(&l), 0);
    EXPECT_EQ(l, 0);
    p.ustalOstatniKatalog(std::string(300, 'x'));
    EXPECT_EQ(p.podajDlugoscOstatniegoKatalogu(&l), 255);
    EXPECT_EQ(l, 255);
    EXPECT_EQ(p.podajDlugoscOstatniegoKatalogu(), 255);

    EXPECT_EQ(p.podajBiezacyKatalog(), std::filesystem::current_path().string());
    p.ustalKatalogProgramu("/");  // start-up in the root folder
    EXPECT_EQ(p.sciezka(p.podajNazwePlikuUstawien()), "/vardocfg.ini");
    p.ustalKatalogProgramu("/home/k");
    EXPECT_EQ(p.sciezka("English_lang.dll"), "/home/k/English_lang.dll");
}

TEST(Plik, SafeWriteLeavesTheOldFileOnFailure)
{
    pomoc::KatalogTymczasowy k;
    std::string powod;
    EXPECT_FALSE(zapiszPlikBezpiecznie(k / "brak/plik", "x", &powod));
    EXPECT_FALSE(powod.empty());

    // The target is a folder: it cannot be replaced, and no temporary file stays.
    std::filesystem::create_directory(k / "cel");
    pomoc::zapisz(k / "cel/w_srodku", "stare");
    EXPECT_FALSE(zapiszPlikBezpiecznie(k / "cel", "nowe", &powod));
    EXPECT_EQ(pomoc::wczytaj(k / "cel/w_srodku"), "stare");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(k.sciezka()),
                            std::filesystem::directory_iterator()),
              1);

    EXPECT_TRUE(zapiszPlikBezpiecznie(k / "plik", "nowe"));
    EXPECT_EQ(pomoc::wczytaj(k / "plik"), "nowe");
    // A replaced file keeps its permissions.
    namespace fs = std::filesystem;
    fs::permissions(k / "plik", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(zapiszPlikBezpiecznie(k / "plik", "nowe"));
    EXPECT_EQ(fs::status(k / "plik").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    std::string z;
    EXPECT_TRUE(czytajPlik(k / "plik", z, 2));
    EXPECT_EQ(z, "no");
    EXPECT_FALSE(czytajPlik(k / "cel", z));  // a folder is not read
    EXPECT_FALSE(czytajPlik(k / "brak", z));
}

// A save through a symbolic link writes the file the link names and keeps
// the link; a dangling link gets its file made.
TEST(Plik, SaveThroughALinkWritesItsTarget)
{
    namespace fs = std::filesystem;
    pomoc::KatalogTymczasowy k;
    fs::create_directory(k / "cele");
    pomoc::zapisz(k / "cele/plik", "stare");
    fs::create_symlink("cele/plik", k / "link");
    fs::create_symlink(k / "cele/nowy", k / "wiszacy");
    for (const char* link : {"link", "wiszacy"}) {
        EXPECT_TRUE(zapiszPlikBezpiecznie(k / link, "nowe")) << link;
        EXPECT_TRUE(fs::is_symlink(k / link)) << link;
        EXPECT_EQ(pomoc::wczytaj(k / link), "nowe") << link;
    }
    EXPECT_EQ(pomoc::wczytaj(k / "cele/plik"), "nowe");
    EXPECT_EQ(pomoc::wczytaj(k / "cele/nowy"), "nowe");
}

// The size of a whole-file read is checked before anything is read.
TEST(Plik, WholeFileReadChecksTheSizeFirst)
{
    pomoc::KatalogTymczasowy k;
    pomoc::zapisz(k / "maly", "abc");
    {
        std::ofstream f(k / "duzy", std::ios::binary);
    }
    std::filesystem::resize_file(k / "duzy", uint64_t(8) << 30);  // sparse: nothing on disk
    std::string z, powod;
    EXPECT_EQ(czytajCalyPlik(k / "maly", z, 3, &powod), 0);
    EXPECT_EQ(z, "abc");
    EXPECT_EQ(czytajCalyPlik(k / "maly", z, 2, &powod), 1);
    EXPECT_TRUE(z.empty());
    EXPECT_EQ(czytajCalyPlik(k / "duzy", z, 1 << 20, &powod), 1);
    EXPECT_EQ(czytajCalyPlik(k / "brak", z, 10, &powod), 2);
    EXPECT_EQ(powod, "nie ma takiego pliku lub folderu");
    EXPECT_EQ(czytajCalyPlik(k.sciezka(), z, 10, &powod), 2);
    EXPECT_EQ(powod, "to jest folder");
}

// Start-up and shutdown of the services on the default root, in a temporary
// working directory.
class Start : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(language, nullptr);
        ASSERT_EQ(plik, nullptr);
        ustalInterfejsUI(&fake);
        cd = std::make_unique<pomoc::ZmianaKatalogu>(katalog.sciezka());
        centrala = new Vardo7000();
    }
    void TearDown() override
    {
        if (language || plik)
            centrala->zakonczUslugi();
        usun(centrala);
        cd.reset();
        ustalInterfejsUI(nullptr);
    }
    std::string ini() const { return katalog / "vardocfg.ini"; }
    void zakoncz()
    {
        centrala->zakonczUslugi();
        EXPECT_EQ(language, nullptr);
        EXPECT_EQ(plik, nullptr);
    }

    pomoc::KatalogTymczasowy katalog;
    std::unique_ptr<pomoc::ZmianaKatalogu> cd;
    FakeUI fake;
};

TEST_F(Start, FirstStartWritesTheDefaults)
{
    centrala->uruchomUslugi();
    EXPECT_EQ(fake.wyboryJezyka, 0);
    EXPECT_EQ(language->getName(), "polish");
    EXPECT_EQ(plik->podajKatalogProgramu(), std::filesystem::current_path().string());
    EXPECT_EQ(plik->podajOstatniKatalog(), "");
    EXPECT_EQ(centrala->podajTypDomyslny(), 0);
    zakoncz();
    EXPECT_EQ(pomoc::wczytaj(ini()), "/dev\0\x01\x06polish\0"s);
    EXPECT_TRUE(fake.bledy.empty());
}

TEST_F(Start, FirstStartWithALanguageLibraryOffersTheChoice)
{
    pomoc::zapisz(katalog / "Russian_LANG.dll", "any");
    centrala->uruchomUslugi();
    EXPECT_EQ(fake.wyboryJezyka, 1);
    EXPECT_EQ(language->getName(), "polish");
}

// A settings file that exists but cannot be read (a pipe, a folder, or for a
// user other than root a file without read permission) is reported once at
// start-up, never waited for, and left as it is at exit.
TEST_F(Start, UnreadableSettingsAreReportedAndNotOverwritten)
{
    namespace fs = std::filesystem;
    enum Rodzaj {
        Potok,
        Katalog,
        BezPrawa
    };
    for (Rodzaj r : {Potok, Katalog, BezPrawa}) {
        if (r == BezPrawa && geteuid() == 0)
            continue;  // root reads any file
        fake.bledy.clear();
        fs::remove_all(ini());
        if (r == Potok) {
            ASSERT_EQ(mkfifo(ini().c_str(), 0600), 0);
        }
        if (r == Katalog)
            fs::create_directory(ini());
        if (r == BezPrawa) {
            pomoc::zapisz(ini(), "/dev\x02/k\x01\x06polish\x04"s);
            fs::permissions(ini(), fs::perms::none);
        }
        pomoc::zapisz(katalog / "english_lang.dll", "x");
        const auto przed = fs::status(ini()).type();
        centrala->uruchomUslugi();
        EXPECT_EQ(fake.wyboryJezyka, 0) << r;  // the file exists: no first-start choice
        ASSERT_EQ(fake.bledy.size(), 1u) << r;
        EXPECT_NE(fake.bledy[0].find("vardocfg.ini"), std::string::npos) << r;
        zakoncz();
        EXPECT_EQ(fake.bledy.size(), 1u) << r;
        EXPECT_EQ(fs::status(ini()).type(), przed) << r;
        if (r == BezPrawa) {
            fs::permissions(ini(), fs::perms::owner_read);
            EXPECT_EQ(pomoc::wczytaj(ini()), "/dev\x02/k\x01\x06polish\x04"s);
        }
        fs::remove_all(ini());
    }
}

// A settings file written at exit keeps its permissions and can always be
// read again by its owner; one whose permissions let nobody write it is left
// as it was, for root as well.
TEST_F(Start, WrittenSettingsKeepTheirPermissionsOrStayProtected)
{
    const std::string stare = "/dev\0\x01\x06polish\x04"s, nowe = "/dev\0\x01\x06polish\0"s;
    struct {
        mode_t przed, po;
        bool zapisany;
    } przypadki[] = {
        {0000, 0000, false},
        {0444, 0444, false},
        {0400, 0400, false},
        {0200, 0600, true},
        {0600, 0600, true},
        {0640, 0640, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.przed);
        pomoc::zapisz(ini(), stare);
        centrala->uruchomUslugi();
        ASSERT_EQ(::chmod(ini().c_str(), p.przed), 0);
        zakoncz();
        struct stat st {};
        ASSERT_EQ(::stat(ini().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, p.po);
        ASSERT_EQ(::chmod(ini().c_str(), 0600), 0);
        EXPECT_EQ(pomoc::wczytaj(ini()), p.zapisany ? nowe : stare);
        EXPECT_TRUE(fake.bledy.empty());
        std::filesystem::remove(ini());
        usun(centrala);
        centrala = new Vardo7000();
    }
}

TEST_F(Start, SettingsAreReadAndWrittenBack)
{
    const std::string folder = "/home/inż/konfiguracje";
    pomoc::zapisz(ini(), "\\\\.\\"s + char(folder.size()) + folder + "\x01\x06polish\x05");
    pomoc::zapisz(katalog / "english_lang.dll", "not a library");  // not offered: settings exist
    centrala->uruchomUslugi();
    EXPECT_EQ(fake.wyboryJezyka, 0);
    EXPECT_EQ(plik->podajOstatniKatalog(), folder);
    EXPECT_EQ(centrala->podajTypDomyslny(), 5);
    plik->ustalOstatniKatalog("/k");
    zakoncz();
    // The type written is the type of the root in force (the default root: 0).
    EXPECT_EQ(pomoc::wczytaj(ini()), "/dev\x02/k\x01\x06polish\0"s);
    EXPECT_TRUE(fake.bledy.empty());
}

TEST_F(Start, OnlyTypesThreeToSixAreRemembered)
{
    const std::pair<int, int> przypadki[] = {{0, 0}, {3, 3}, {6, 6}, {7, 0}, {10, 0}, {255, 0}};
    for (auto [wPliku, zapamietany] : przypadki) {
        pomoc::zapisz(ini(), "/dev\0\x01\x06polish"s + char(wPliku));
        centrala->uruchomUslugi();
        EXPECT_EQ(centrala->podajTypDomyslny(), zapamietany) << wPliku;
        zakoncz();
        usun(centrala);
        centrala = new Vardo7000();
    }
}

TEST_F(Start, LanguageFromTheSettings)
{
    pomoc::zapisz(katalog / "English_lang.dll",
                  pomoc::zbudujBiblioteke({{9, 1, {{366, "PANEL 7900"}}}}));
    pomoc::zapisz(ini(), "/dev\0\x01\x07"
                         "english"s);
    centrala->uruchomUslugi();
    EXPECT_EQ(language->getName(), "english");
    EXPECT_EQ(language->getString(366), "PANEL 7900");
    zakoncz();
    EXPECT_EQ(pomoc::wczytaj(ini()), "/dev\0\x01\x07"
                                     "english\0"s);
    EXPECT_TRUE(fake.bledy.empty());
}

// A language the settings name whose library cannot be loaded now (missing
// or broken) is reported and the program works in Polish, but the file keeps
// the user's choice: the library may be back next time. A name that is no
// language is never a path and is not kept.
TEST_F(Start, UnusableLanguageInTheSettingsStaysTheChoice)
{
    const std::string cwd = std::filesystem::current_path().string();
    pomoc::zapisz(katalog / "english_lang.dll", "not a library");
    struct Przypadek {
        std::string jezyk;
        std::vector<std::string> bledy;
        std::string wPliku;
    };
    const Przypadek przypadki[] = {
        {"hungary", {"Could not find " + cwd + "/hungary_Lang.dll !!!"}, "hungary"},
        {"english",
         {"Error opening the " + cwd + "/english_lang.dll! (" + zUtf8("to nie jest biblioteka językowa", 1250) + ")"},
         "english"},
        {"../../etc/x", {}, "polish"},
        {"en glish", {}, "polish"},
        {"", {}, "polish"},
    };
    for (const Przypadek& p : przypadki) {
        fake.bledy.clear();
        pomoc::zapisz(ini(), "/dev\0\x01"s + char(p.jezyk.size()) + p.jezyk);
        centrala->uruchomUslugi();
        EXPECT_EQ(language->getName(), "polish") << p.jezyk;
        EXPECT_FALSE(language->czyBiblioteka()) << p.jezyk;
        EXPECT_EQ(language->getString(366), tekstWlasny(366)) << p.jezyk;
        EXPECT_EQ(fake.bledy, p.bledy) << p.jezyk;
        zakoncz();
        EXPECT_EQ(pomoc::wczytaj(ini()), "/dev\0\x01"s + char(p.wPliku.size()) + p.wPliku + '\0') << p.jezyk;
    }
}

// A language the user takes in the menu, the one in force included, replaces
// the choice the settings remembered; a change that is refused or fails does
// not.
TEST_F(Start, ALanguageChosenInTheMenuReplacesTheRememberedOne)
{
    pomoc::zapisz(katalog / "Russian_lang.dll", pomoc::zbudujBiblioteke({{0x19, 1, {{366, "ЦЕНТРАЛЬ"}}}}));
    struct Przypadek {
        const char* wybor;
        bool tak;
        std::string wPliku;
    };
    const Przypadek przypadki[] = {
        {"polish", false, "polish"},    // the language in force: asked nothing
        {"russian", false, "hungary"},  // answered No
        {"russian", true, "russian"},
        {"german", true, "hungary"},  // no library: the language in force stays
    };
    for (const Przypadek& p : przypadki) {
        pomoc::zapisz(ini(), "/dev\0\x01\x07hungary"s);
        centrala->uruchomUslugi();
        centrala->ustalLimity();
        centrala->utworzKonfiguracje();
        fake.odpowiedz = p.tak;
        changeLanguage(p.wybor);
        zakoncz();
        EXPECT_EQ(pomoc::wczytaj(ini()), "/dev\0\x01"s + char(p.wPliku.size()) + p.wPliku + '\0') << p.wybor;
        usun(centrala);
        centrala = new Vardo7000();
    }
}

TEST_F(Start, SettingsThatCannotBeWrittenAreLeftAlone)
{
    // The settings name is free at start-up but taken by a folder at exit:
    // nothing can be written; shutdown goes on without a word.
    centrala->uruchomUslugi();
    std::filesystem::create_directory(ini());
    pomoc::zapisz(ini() + "/w_srodku", "x");
    EXPECT_EQ(language->getName(), "polish");
    zakoncz();
    EXPECT_TRUE(std::filesystem::is_directory(ini()));
    EXPECT_TRUE(fake.bledy.empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(katalog.sciezka()),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
