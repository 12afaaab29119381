/*
 * Checks how the report text is put together from the objects chosen for printing and how it is
 * saved to disk. The choice is made by class-wide settings, so nicNieDrukuj clears them before a
 * test turns on the sections it wants. The expected report is built from the same header and row
 * methods the objects offer, and saving goes through the global plik, which remembers the folder.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "biw.h"
#include "byn.h"
#include "centrala.h"
#include "element.h"
#include "jav.h"
#include "jav90.h"
#include "kodowanie.h"
#include "lk.h"
#include "qam.h"
#include "qel.h"
#include "plik.h"
#include "qov.h"
#include "raport.h"
#include "strefa.h"
#include "sygnalizator.h"
#include "srodowisko.h"
#include "wud.h"
#include "wyjscie.h"

namespace {

namespace fs = std::filesystem;

// A class left switched on would add its section to the report, so a class that gains a printout
// needs its line here too.
void nicNieDrukuj()
{
    Element::ustalDoWydruku(0);
    Strefa::ustalDoWydruku(0);
    Qel::ustalDoWydruku(0);
    Qam::ustalDoWydruku(0);
    Qov::ustalDoWydruku(0);
    Hup::ustalDoWydruku(0);
    Hib::ustalDoWydruku(0);
    Jav::ustalDoWydruku(0);
    Jav90::ustalDoWydruku(0);
    Pk::ustalDoWydruku(0);
    Ls::ustalDoWydruku(0);
    Lk::ustalDoWydruku(0);
}

TEST(Raport, ZonesAndRelaysEachUnderOneHeader)
{
    Srodowisko s(4);
    nicNieDrukuj();
    Strefa::ustalDoWydruku(2);
    Pk::ustalDoWydruku(1);
    std::string oczekiwany = "\n";
    std::string t;
    // Any zone can supply the header; the first is used. Clearing t before the later calls keeps
    // the sum right whether a method appends to it or replaces it.
    tablicaStref[0]->podajNaglowekWydruku(t);
    oczekiwany += t;
    for (int z = 0; z < liczbaStref; ++z) {
        t.clear();
        tablicaStref[z]->podajWydruk(t);
        oczekiwany += t;
    }
    // A blank line separates the sections, and zones come before relays.
    oczekiwany += "\n";
    t.clear();
    tablicaPk[0]->podajNaglowekWydruku(t);
    oczekiwany += t;
    for (int n = 0; n < liczbaPk; ++n) {
        t.clear();
        tablicaPk[n]->podajWydruk(t);
        oczekiwany += t;
    }
    const std::string r = tekstRaportu();
    EXPECT_EQ(r, oczekiwany);
    // The reported size is one more than the number of characters in the text.
    EXPECT_EQ(rozmiarRaportu(), r.size() + 1);
    nicNieDrukuj();
    // With nothing chosen the report is a single newline, not an empty string.
    EXPECT_EQ(tekstRaportu(), "\n");
}

// The report as a text file: UTF-8, its folder remembered; a file that cannot
// be written is reported and the old one stays.
TEST(Raport, SavedAsUtf8TextFile)
{
    Srodowisko s(4);
    Plik katalogi;
    Plik* stary = plik;
    // A local Plik stands in, so the remembered folder is this test's own. The old pointer goes
    // back at the end, before katalogi is destroyed.
    plik = &katalogi;
    // The process number keeps test runs going on at the same time out of each other's folder.
    const fs::path katalog = fs::temp_directory_path() / ("vardo_raport_" + std::to_string(getpid()));
    fs::create_directories(katalog);
    const std::string nazwa = (katalog / "raport.txt").string();
    // The report text is in CP1250 in memory; the file is compared with the UTF-8 form.
    const std::string tekst = zUtf8("\nStrefa 1 łącze Ż\n", 1250);
    ASSERT_TRUE(zapiszRaport(nazwa, tekst));
    std::string zapisany;
    ASSERT_TRUE(czytajPlik(nazwa, zapisany));
    EXPECT_EQ(zapisany, "\nStrefa 1 łącze Ż\n");
    EXPECT_EQ(katalogi.podajOstatniKatalog(), katalog.string());
    EXPECT_TRUE(s.fake.bledy.empty());

    // A folder standing where the file should go: nothing replaces it.
    const std::string zajety = (katalog / "zajety").string();
    // The inner folder makes the target non-empty, so it cannot simply be replaced by a file.
    fs::create_directories(fs::path(zajety) / "x");
    EXPECT_FALSE(zapiszRaport(zajety, tekst));
    ASSERT_EQ(s.fake.bledy.size(), 1u);
    EXPECT_NE(s.fake.bledy[0].find("zajety"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(fs::path(zajety) / "x"));
    fs::remove_all(katalog);
    plik = stary;
}

}  // namespace
