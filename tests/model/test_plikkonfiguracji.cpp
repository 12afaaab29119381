#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "byn.h"
#include "centrala.h"
#include "eksportxml.h"
#include "jav.h"
#include "jav90.h"
#include "kodowanie.h"
#include "obchod.h"
#include "plik.h"
#include "plikkonfiguracji.h"
#include "pomoc_plikkonfiguracji.h"
#include "qam.h"
#include "qel.h"
#include "qov.h"
#include "raport.h"
#include "rodzajeprzypisan.h"
#include "stos.h"
#include "strefa.h"
#include "sygnalizator.h"
#include "srodowisko.h"
#include "test_q_pomoc.h"
#include "wud.h"

namespace fs = std::filesystem;
using namespace pomoc_pliku;

namespace {

class PlikKonfiguracji : public ::testing::TestWithParam<int> {};

TEST_P(PlikKonfiguracji, SaveAndOpenRestoreEveryRecord)
{
    Srodowisko s(GetParam());
    KatalogTymczasowy k;
    PlikTestowy katalogi;
    wypelnij();
    const std::string przed = stanKonfiguracji();
    const int wiersze = stos->podajLiczbeWierszy();
    if (centrala->czyRozszerzona()) {
        ASSERT_EQ(wiersze, 40 * 70 + 5);
    }
    centrala->ustalZmiany(1);
    const std::string nazwa = k.plik("konfiguracja.ctr");
    ASSERT_TRUE(zapiszKonfiguracje(nazwa));
    EXPECT_EQ(centrala->czyZmiany(), 0);
    EXPECT_EQ(katalogi.podajOstatniKatalog(), k.sciezka.string());
    EXPECT_EQ(verifyFileChecksum(nazwa), 0);
    std::string naDysku;
    ASSERT_TRUE(czytajPlik(nazwa, naDysku));
    EXPECT_TRUE(naDysku == przed);
    EXPECT_EQ(naDysku.substr(9, 4), "v4.1");

    centrala->usunKonfiguracje();
    centrala->utworzKonfiguracje();
    ASSERT_FALSE(stanKonfiguracji() == przed);
    katalogi.ustalOstatniKatalog("/");
    EXPECT_EQ(otworzKonfiguracje(nazwa), WynikOtwarcia::Otwarty);
    EXPECT_TRUE(stanKonfiguracji() == przed);
    EXPECT_EQ(stos->podajLiczbeWierszy(), wiersze);
    EXPECT_EQ(tablicaJav90[0]->podajModulBek(3)->podajStrefe(), 12);
    EXPECT_EQ(tablicaJav90[0]->podajModulBuv(1)->podajKomAlmPk1().substr(0, 13), "BUV PK1 alarm");
    EXPECT_EQ(tablicaWud[1]->podajKomUszkLk(2).substr(0, 17), "WUD 2 LK2 usterka");
    EXPECT_EQ(centrala->czyZmiany(), 1);
    EXPECT_EQ(podajBiezacyPlik(), nazwa);
    EXPECT_EQ(katalogi.podajOstatniKatalog(), k.sciezka.string());
    EXPECT_TRUE(s.fake.bledy.empty());
}

INSTANTIATE_TEST_SUITE_P(Modele, PlikKonfiguracji, ::testing::Values(0, 3, 4, 5, 6, 7, 8, 9, 10));

TEST(PlikKonfiguracjiWersje, TagDecidesTheGatedClasses)
{
    struct {
        const char* tag;
        bool jav, jav90, hib, wud;
    } przypadki[] = {
        {"v1.2", false, false, false, false},
        {"v2.2", true, false, false, false},
        {"v2.3", true, true, false, false},
        {"v2.8", true, true, true, false},
        {"v3.1", true, true, true, true},
        {"v4.1", true, true, true, true},
    };
    for (const auto& p : przypadki) {
        Srodowisko s(4);
        KatalogTymczasowy k;
        wypelnij();
        // A file as an older program wrote it: only the classes of its version.
        ustawFlagiZapisu();
        ustawFlagiWersji(p.tag);
        zerujKursoryZapisu();
        const std::string rekordy = zakodujRekordy();
        const std::string nazwa = k.plik("stary.ctr");
        zapiszSurowy(nazwa, zSuma(std::string("VARDO7900", 9) + p.tag + rekordy));
        centrala->usunKonfiguracje();
        centrala->utworzKonfiguracje();
        EXPECT_EQ(otworzKonfiguracje(nazwa), WynikOtwarcia::Otwarty) << p.tag;
        EXPECT_EQ(Jav::doTransmisji.load(), p.jav) << p.tag;
        EXPECT_EQ(Jav90::doTransmisji.load(), p.jav90) << p.tag;
        EXPECT_EQ(Hib::doTransmisji.load(), p.hib) << p.tag;
        EXPECT_EQ(Wud::doTransmisji.load(), p.wud) << p.tag;
        EXPECT_EQ(tablicaStref[7]->podajOpisWariantu(nullptr, 0), 8 % 17 + 1) << p.tag;
        EXPECT_TRUE(s.fake.bledy.empty()) << p.tag;
    }
}

// A file keeps the QOV records of the panel it was written for: 74 bytes
// from new firmware, 42 from old. Either opens whatever firmware the panel
// connected since reported, and the fault message comes back when the
// file's records carry it.
TEST(PlikKonfiguracjiWersje, QovRecordsOfAnyFirmwareOpenAfterAnyConnection)
{
    // clang-format off
    const struct { int typ, wersjaZapisu, wersjaOdczytu, dlugosc; } przypadki[] = {
        {4, 40, 26, 74}, {4, 27, 26, 74}, {4, 26, 40, 42}, {4, 26, 26, 42},
        {5, 40, 16, 74}, {5, 16, 17, 42}, {3, 40, 13, 74}, {3, 13, 14, 42},
    };
    // clang-format on
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.typ) + ": " + std::to_string(p.wersjaZapisu) + " -> " +
                     std::to_string(p.wersjaOdczytu));
        Srodowisko s(p.typ);
        KatalogTymczasowy k;
        PlikTestowy katalogi;
        qtest::ustawWersje(p.wersjaZapisu);
        ASSERT_EQ(obiekty[bazaQov]->podajDlugoscBloku(), p.dlugosc);
        Qov* q = tablicaQov[3];
        ASSERT_EQ(q->ustalWariant(1), 0);
        q->ustalKomAlm("QOV alarm");
        q->ustalKomUszk("QOV usterka");
        const std::string nazwa = k.plik("qov.ctr");
        ASSERT_TRUE(zapiszKonfiguracje(nazwa));

        centrala->usunKonfiguracje();
        centrala->utworzKonfiguracje();
        qtest::ustawWersje(p.wersjaOdczytu);
        ASSERT_EQ(otworzKonfiguracje(nazwa), WynikOtwarcia::Otwarty);
        q = tablicaQov[3];
        EXPECT_EQ(q->podajWariant(), 1);
        EXPECT_EQ(q->podajKomAlm().substr(0, 9), "QOV alarm");
        EXPECT_EQ(q->podajKomUszk().substr(0, 11) == "QOV usterka", p.dlugosc == 74);
        EXPECT_TRUE(s.fake.bledy.empty());
    }
}

// The image with the assignment-table chunk of QEL `nr` at `polozenie`
// replaced by one of group total `razem` and `n` entries (the chunk's own
// entries as far as they go, zeros beyond them), its length byte to match.
std::string zmienBlokQel(const std::string& obraz, int nr, int polozenie, int razem, int n)
{
    const std::string klucz{char(WLASCICIEL_QEL), 0, 0, char(nr), 0, 0, 0, 0, 0};
    for (size_t p = obraz.find(klucz, 1); p != std::string::npos; p = obraz.find(klucz, p + 1)) {
        const size_t dlugosc = uint8_t(obraz[p - 1]);
        const int stareN = uint8_t(obraz[p + 13]);
        if (p + 14 > obraz.size() || dlugosc != size_t(14 + 2 * stareN) ||
            (uint8_t(obraz[p + 11]) << 8 | uint8_t(obraz[p + 12])) != polozenie)
            continue;
        std::string blok = obraz.substr(p, 14 + 2 * size_t(std::min(n, stareN)));
        blok.resize(14 + 2 * size_t(n), '\0');
        blok[9] = char(razem >> 8);
        blok[10] = char(razem & 0xFF);
        blok[13] = char(n);
        return obraz.substr(0, p - 1) + char(blok.size()) + blok + obraz.substr(p + dlugosc);
    }
    ADD_FAILURE() << "no chunk of QEL " << nr << " at " << polozenie;
    return obraz;
}

// Files that must be refused as a whole, leaving everything as it was.
TEST(PlikKonfiguracjiBledy, RejectedFilesChangeNothing)
{
    Srodowisko s(4);
    KatalogTymczasowy k;
    wypelnij();
    // Groups in three chunks (QEL 41: 150 rows, 64 + 64 + 22), in two (QEL
    // 42: 65 rows, 64 + 1) and in two full ones (QEL 43: 128 rows); QEL 44
    // keeps an empty list.
    for (const auto& [nr, wiersze] :
         {std::pair{41, 150}, std::pair{42, 65}, std::pair{43, 128}, std::pair{44, 0}}) {
        ASSERT_EQ(tablicaQel[nr - 1]->ustalWariant(2), 0);
        for (int z = 1; z <= wiersze; ++z)
            ASSERT_EQ(stos->dodajPrzypisanie(WLASCICIEL_QEL, nr, 0, ZRODLO_STREFY, z, z % 4, 0), 0);
    }
    const std::string dobry = stanKonfiguracji();
    const std::string bezSumy = dobry.substr(0, dobry.size() - 2);
    struct {
        const char* opis;
        std::string dane;
    } przypadki[] = {
        {"sum differs", bezSumy + "\x00\x01"},
        {"version v6.0", zSuma(bezSumy.substr(0, 9) + "v6.0" + bezSumy.substr(13))},
        {"version x4.1", zSuma(bezSumy.substr(0, 9) + "x4.1" + bezSumy.substr(13))},
        {"other model, no question", zSuma("VARDO7000v4.1" + bezSumy.substr(13))},
        {"sister model", zSuma(std::string("zevTELVA\0", 9) + "v4.1" + bezSumy.substr(13))},
        {"header only", zSuma(bezSumy.substr(0, 13))},
        {"too short", zSuma("VARD")},
        {"one record missing", zSuma(bezSumy.substr(0, bezSumy.size() - 20))},
        {"trailing bytes", zSuma(bezSumy + "xyz")},
        {"first length wrong", zSuma(bezSumy.substr(0, 13) + char(12) + bezSumy.substr(14))},
        {"chunk shorter than its entries", zSuma(zmienStos(bezSumy, 14, 63))},
        {"first chunk not at position 0", zSuma(zmienStos(bezSumy, 12, 64))},
        {"group total below its chunk", zSuma(zmienStos(bezSumy, 11, 10))},
        {"chunk of another owner", zSuma(zmienStos(bezSumy, 4, 2))},
        {"chunk of another owner kind", zSuma(zmienStos(bezSumy, 1, 65))},
        // A chunk must agree with its group: the total of the group's first
        // chunk, and entries unless it is the one chunk of an empty list.
        // Taken, a chunk without entries would empty its group, another
        // total would end it early or pad it.
        {"no entries, first chunk", zSuma(zmienBlokQel(bezSumy, 41, 0, 150, 0))},
        {"no entries, middle chunk, total at its position", zSuma(zmienBlokQel(bezSumy, 41, 64, 64, 0))},
        {"no entries, last chunk, total at its position", zSuma(zmienBlokQel(bezSumy, 41, 128, 128, 0))},
        {"no entries, last chunk, total below its position", zSuma(zmienBlokQel(bezSumy, 41, 128, 100, 0))},
        {"no entries, second chunk of 65", zSuma(zmienBlokQel(bezSumy, 42, 64, 64, 0))},
        {"middle chunk, total below the group's", zSuma(zmienBlokQel(bezSumy, 41, 64, 128, 64))},
        {"middle chunk, total above the group's", zSuma(zmienBlokQel(bezSumy, 41, 64, 200, 64))},
        {"last chunk, total below the group's", zSuma(zmienBlokQel(bezSumy, 41, 128, 140, 12))},
        {"last chunk, total above the group's", zSuma(zmienBlokQel(bezSumy, 41, 128, 170, 42))},
    };
    // A different configuration in memory, which a refused file must not touch.
    tablicaStref[0]->ustalWariant(17);
    stos->dodajPrzypisanie(WLASCICIEL_QAM, 3, 2, ZRODLO_STREFY, 9, 0, 0);
    const std::string wPamieci = stanKonfiguracji();
    for (const auto& p : przypadki) {
        s.fake.bledy.clear();
        const std::string nazwa = k.plik("zly.ctr");
        zapiszSurowy(nazwa, p.dane);
        centrala->ustalZmiany(0);
        EXPECT_EQ(otworzKonfiguracje(nazwa), WynikOtwarcia::BladPliku) << p.opis;
        EXPECT_TRUE(stanKonfiguracji() == wPamieci) << p.opis;
        EXPECT_EQ(centrala->czyZmiany(), 0) << p.opis;
        EXPECT_TRUE(s.fake.pytania.empty()) << p.opis;
    }
    // The same file unbroken, with its full last chunk of 128 rows and its
    // empty lists, opens whole.
    const std::string nazwa = k.plik("dobry.ctr");
    zapiszSurowy(nazwa, dobry);
    ASSERT_EQ(zmienBlokQel(bezSumy, 43, 64, 128, 64), bezSumy);
    ASSERT_EQ(zmienBlokQel(bezSumy, 44, 0, 0, 0), bezSumy);
    EXPECT_EQ(otworzKonfiguracje(nazwa), WynikOtwarcia::Otwarty);
    EXPECT_TRUE(stanKonfiguracji() == dobry);
    EXPECT_EQ(stos->podajLiczbePrzypisan(WLASCICIEL_QEL, 43, 0, 0), 128);
}

// A file that cannot be read, or a target that cannot be written, is named
// after its message text and followed by the reason: the system's, or one of
// the program's own in the program's language.
TEST(PlikKonfiguracjiBledy, OpenAndSaveFailuresSayWhy)
{
    Srodowisko s(4);
    KatalogTymczasowy k;
    fs::create_directory(k.plik("folder"));
    ASSERT_EQ(mkfifo(k.plik("potok").c_str(), 0600), 0);
    const std::string nieZwykly = " (to nie jest zwykły plik)";
    struct {
        const char* opis;
        std::function<bool()> dzialanie;
        std::string komunikat;
    } przypadki[] = {
        {"missing", [&] { return otworzKonfiguracje(k.plik("brak.ctr")) == WynikOtwarcia::BrakPliku; },
         "Nie znaleziono pliku  " + k.plik("brak.ctr") + " (nie ma takiego pliku lub folderu)"},
        {"folder", [&] { return otworzKonfiguracje(k.plik("folder")) == WynikOtwarcia::BrakPliku; },
         "Nie znaleziono pliku  " + k.plik("folder") + " (to jest folder)"},
        {"pipe", [&] { return otworzKonfiguracje(k.plik("potok")) == WynikOtwarcia::BrakPliku; },
         "Nie znaleziono pliku  " + k.plik("potok") + nieZwykly},
        {"save", [&] { return !zapiszKonfiguracje(k.plik("brak/katalogu/x.ctr")); },
         "Nie znaleziono pliku  " + k.plik("brak/katalogu/x.ctr") +
             " (nie można utworzyć: nie ma takiego pliku lub folderu)"},
        // Files for people: the reason keeps its Polish letters.
        {"report", [&] { return !zapiszRaport(k.plik("potok"), "x"); },
         "Nie można zapisać pliku " + k.plik("potok") + nieZwykly},
        {"xml", [&] { return !eksportujXML(k.plik("potok")); },
         "Nie można zapisać pliku " + k.plik("potok") + nieZwykly},
    };
    for (const auto& p : przypadki) {
        s.fake.bledy.clear();
        centrala->ustalZmiany(1);
        EXPECT_TRUE(p.dzialanie()) << p.opis;
        EXPECT_EQ(centrala->czyZmiany(), 1) << p.opis;
        ASSERT_EQ(s.fake.bledy.size(), 1u) << p.opis;
        EXPECT_EQ(doUtf8(s.fake.bledy[0], 1250), p.komunikat) << p.opis;
    }
}

// A file far beyond any configuration is refused by its size, unread.
TEST(PlikKonfiguracjiBledy, HugeFileIsRefusedByItsSize)
{
    Srodowisko s(4);
    KatalogTymczasowy k;
    const std::string nazwa = k.plik("duzy.ctr");
    zapiszSurowy(nazwa, "");
    fs::resize_file(nazwa, uint64_t(4) << 30);  // sparse
    const std::string przed = stanKonfiguracji();
    EXPECT_EQ(otworzKonfiguracje(nazwa), WynikOtwarcia::BladPliku);
    EXPECT_TRUE(stanKonfiguracji() == przed);
}

TEST(PlikKonfiguracjiBledy, SaveKeepsTheOldFileOnFailure)
{
    Srodowisko s(4);
    KatalogTymczasowy k;
    // A save that fails keeps the old file whole and says so: here the
    // process may not write files longer than a few bytes, so the space for
    // the new file cannot be reserved.
    const std::string nazwa = k.plik("stary.ctr");
    ASSERT_TRUE(zapiszKonfiguracje(nazwa));
    std::string stary;
    czytajPlik(nazwa, stary);
    tablicaStref[0]->ustalWariant(5);
    centrala->ustalZmiany(1);
    struct rlimit limit {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const struct rlimit maly = {100, limit.rlim_max};
    const auto staryHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &maly), 0);
    const bool ok = zapiszKonfiguracje(nazwa);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, staryHandler);
    EXPECT_FALSE(ok);
    EXPECT_EQ(centrala->czyZmiany(), 1);
    ASSERT_EQ(s.fake.bledy.size(), 1u);
    EXPECT_EQ(doUtf8(s.fake.bledy[0], 1250), "Nie znaleziono pliku  " + nazwa + " (nie można zarezerwować miejsca: "
                                                                                "plik jest zbyt duży; stary plik pozostał bez zmian)");
    std::string potem;
    czytajPlik(nazwa, potem);
    EXPECT_TRUE(potem == stary);
    EXPECT_EQ(std::distance(fs::directory_iterator(k.sciezka), fs::directory_iterator()), 1);
}

// Writes the current configuration to `nazwa` as a well-formed file whose
// zone 1 record has a variant byte of 0, which the zone refuses.
void zapiszZOdrzuconymPolem(const std::string& nazwa)
{
    std::string obraz = stanKonfiguracji();
    obraz.resize(obraz.size() - 2);
    // Zone 1's record follows the line elements.
    size_t p = 13;
    for (int i = 0; i < liczbaElementow; ++i)
        p += 1 + uint8_t(obraz[p]);
    ASSERT_EQ(uint8_t(obraz[p]), 69);
    obraz[p + 1 + 2] = 0;
    zapiszSurowy(nazwa, zSuma(obraz));
}

// A well-formed file with a refused field: the user is asked at that record
// and may go on or stop.
TEST(PlikKonfiguracjiDane, RefusedFieldAsksTheUser)
{
    for (int odpowiedz : {1, 3}) {
        Srodowisko s(4);
        KatalogTymczasowy k;
        const std::string nazwa = k.plik("dane.ctr");
        zapiszZOdrzuconymPolem(nazwa);
        struct Odpowiadajacy : FakeUI {
            int odp = 0;
            std::vector<int> indeksy;
            int bladDanych(int i) override
            {
                indeksy.push_back(i);
                return odp;
            }
        } ui2;
        ui2.odp = odpowiedz;
        ustalInterfejsUI(&ui2);
        tablicaStref[1]->ustalWariant(9);
        const WynikOtwarcia w = otworzKonfiguracje(nazwa);
        ASSERT_EQ(ui2.indeksy.size(), 1u);
        EXPECT_EQ(ui2.indeksy[0], bazaStref);
        EXPECT_EQ(centrala->czyZmiany(), 1);
        if (odpowiedz == 3) {
            EXPECT_EQ(w, WynikOtwarcia::Przerwany);
            EXPECT_EQ(tablicaStref[1]->podajOpisWariantu(nullptr, 0), 9);  // not yet read
        } else {
            EXPECT_EQ(w, WynikOtwarcia::Otwarty);
            EXPECT_EQ(tablicaStref[1]->podajOpisWariantu(nullptr, 0), 2);
        }
        ustalInterfejsUI(&s.fake);
    }
}

// The file's data-error dialog runs an event loop in the program: the link
// stays blocked (no poll, no decode) from the start of the open to its end.
TEST(PlikKonfiguracjiDane, LinkStaysBlockedThroughTheDataErrorDialog)
{
    Srodowisko s(4);
    KatalogTymczasowy k;
    const std::string nazwa = k.plik("dane.ctr");
    zapiszZOdrzuconymPolem(nazwa);
    struct Blokady : UslugiLacza {
        int blokady = 0;
        void timerPonowieniaOff() override {}
        void timerPonowieniaOn() override {}
        void zablokuj() override { ++blokady; }
        void odblokuj() override { --blokady; }
    } l;
    struct Odpowiadajacy : FakeUI {
        const Blokady* l = nullptr;
        std::vector<int> blokadyPrzyPytaniu;
        int bladDanych(int) override
        {
            blokadyPrzyPytaniu.push_back(l->blokady);
            return 1;
        }
    } ui2;
    ui2.l = &l;
    ustalInterfejsUI(&ui2);
    ustalUslugiLacza(&l);
    EXPECT_EQ(otworzKonfiguracje(nazwa), WynikOtwarcia::Otwarty);
    EXPECT_EQ(ui2.blokadyPrzyPytaniu, std::vector<int>{1});
    EXPECT_EQ(l.blokady, 0);
    ustalUslugiLacza(nullptr);
    ustalInterfejsUI(&s.fake);
}

// The hidden variant writes the QEL records without the fire alarm extension
// and leaves the switch off again.
TEST(PlikKonfiguracjiQel, SaveWithoutFireAlarmExtension)
{
    Srodowisko s(4);
    KatalogTymczasowy k;
    Qel* q = tablicaQel[0];
    q->ustalStrefeWejscia1(5);
    q->ustalOpcjePozarowa(1);
    ustawFlagiZapisu();
    const std::string zwykly = obrazPlikuKonfiguracji();
    Qel::ustalBezAlarmuPozarowego(1);
    const std::string bezAlarmu = obrazPlikuKonfiguracji();
    Qel::ustalBezAlarmuPozarowego(0);
    ASSERT_FALSE(zwykly == bezAlarmu);

    const std::string nazwa = k.plik("qel.ctr");
    ASSERT_TRUE(zapiszKonfiguracjeBezAlarmuQel(nazwa));
    EXPECT_EQ(Qel::czyBezAlarmuPozarowego(), 0);
    std::string naDysku;
    ASSERT_TRUE(czytajPlik(nazwa, naDysku));
    EXPECT_TRUE(naDysku == bezAlarmu);
    EXPECT_EQ(verifyFileChecksum(nazwa), 0);
    ASSERT_TRUE(zapiszKonfiguracje(nazwa));
    ASSERT_TRUE(czytajPlik(nazwa, naDysku));
    EXPECT_TRUE(naDysku == zwykly);
}

}  // namespace
