// Language service: texts from real language libraries (PE string tables built
// here with the MinGW tools), fallbacks, character sets, broken libraries,
// translated printf formats and the language change.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "centrala.h"
#include "kodowanie.h"
#include "language.h"
#include "plik.h"
#include "powodbledu.h"
#include "pomoc_jezyk.h"
#include "strefa.h"
#include "srodowisko.h"
#include "zapisbezpieczny.h"

using pomoc::Tablica;

namespace {

// Both sample texts hold letters beyond ASCII, whose bytes mean different letters in code pages
// 1250 and 1251. A text converted with the wrong page therefore fails the comparison, where a
// plain ASCII one would pass.
const char* const TEKST_PL = "CENTRALA ŁÓDŹ zażółć gęślą jaźń";
const char* const TEKST_RU = "ЦЕНТРАЛЬ ВАРДО Жёлтый";

// English library: Polish letters (code page 1250), a zone label for the
// rebuild, formats compatible and not, and the first and last possible id.
const std::vector<Tablica>& tabliceAngielskie()
{
    // clang-format off
    static const std::vector<Tablica> t = {
        {9, 1,
         {{0, "first"},
          {316, "Zone no "},
          {366, TEKST_PL},
          {393, "Zones:%4d to %4d"},
          {394, "Zone:%s"},
          {395, "  Panel:%99999d"},
          {65535, "last"}}},
    };
    // clang-format on
    return t;
}

// Built on first use and then shared by the tests. It is handed out as a const reference, so a
// test that damages the image has to work on a copy.
const std::string& bibliotekaAngielska()
{
    static const std::string b = pomoc::zbudujBiblioteke(tabliceAngielskie());
    return b;
}

const std::string& bibliotekaRosyjska()
{
    // Resource language 0x19 is Russian. The library holds just ids 366 and 393, so asking for
    // another id, such as 371, exercises the fallback to the Polish text.
    static const std::string b =
        pomoc::zbudujBiblioteke({{0x19, 1, {{366, TEKST_RU}, {393, "Зоны:%4d  -%4d"}}}});
    return b;
}

class FakeLacze : public UslugiLacza {
public:
    // Separate counters for off and on let a test see that the retry timer was stopped and started
    // again exactly once each.
    int wylaczenia = 0, wlaczenia = 0;
    void timerPonowieniaOff() override { ++wylaczenia; }
    void timerPonowieniaOn() override { ++wlaczenia; }
};

// A fresh language service whose libraries live in a temporary folder.
class Jezyk : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fakes are installed first and the program folder is set before the language service
        // exists, so libraries are looked for in the temporary folder.
        ustalInterfejsUI(&fake);
        ustalUslugiLacza(&lacze_);
        plik = new Plik();
        plik->ustalKatalogProgramu(katalog.sciezka());
        language = new Language();
    }
    void TearDown() override
    {
        // Taken down in reverse order of SetUp. The global hooks go back to null because the fakes
        // are members of this fixture and die with it.
        usun(language);
        usun(plik);
        ustalUslugiLacza(nullptr);
        ustalInterfejsUI(nullptr);
    }
    void poloz(const std::string& nazwa, const std::string& dane) { pomoc::zapisz(katalog / nazwa, dane); }
    // The spelling the program uses in its messages when no file is found. Tests may store the
    // file in another letter case, so this is the expected text of a message and not always the
    // name on disk.
    std::string sciezka(const std::string& jezyk) const { return katalog / (jezyk + "_Lang.dll"); }

    pomoc::KatalogTymczasowy katalog;
    FakeUI fake;
    FakeLacze lacze_;
};

TEST_F(Jezyk, LibraryTextsInTheCodePageOfTheLanguage)
{
    // Neither file name matches the case of the language name passed to set(), so both loads also
    // prove that the search ignores letter case.
    poloz("English_lang.dll", bibliotekaAngielska());
    poloz("RUSSIAN_LANG.DLL", bibliotekaRosyjska());

    ASSERT_EQ(language->set("english"), 1);
    EXPECT_EQ(language->getName(), "english");
    EXPECT_EQ(language->getString(366), zUtf8(TEKST_PL, 1250));
    EXPECT_EQ(doUtf8(language->getString(366)), TEKST_PL);
    EXPECT_EQ(language->getString(0), "first");
    // String tables are stored in blocks of 16, block number id / 16 + 1. Id 65535 is slot 15 of
    // block 4096 and id 0 is slot 0 of block 1, so the two ends of the range are both covered.
    EXPECT_EQ(language->getString(65535), "last");
    // An id the library lacks: the program's own Polish text, never the default.
    EXPECT_EQ(language->getString(371), tekstWlasny(371));
    EXPECT_FALSE(tekstWlasny(371).empty());
    EXPECT_EQ(language->getString(371, "domyslny"), tekstWlasny(371));
    EXPECT_EQ(language->getCharset(), 238);

    ASSERT_EQ(language->set("russian"), 1);
    EXPECT_EQ(language->getString(366), zUtf8(TEKST_RU, 1251));
    EXPECT_EQ(doUtf8(language->getString(366)), TEKST_RU);
    EXPECT_EQ(language->getCharset(), 204);
    EXPECT_EQ(language->stronaKodowa(), 1251);
    EXPECT_TRUE(fake.bledy.empty());

    // Back to Polish: no library, the own table, and the default only for
    // ids the table does not have.
    ASSERT_EQ(language->set("polish"), 1);
    EXPECT_FALSE(language->czyBiblioteka());
    EXPECT_EQ(language->getString(366), tekstWlasny(366));
    // 999999 does not fit the 16-bit ids of a string table and is absent from the program's own
    // table, so the caller's default is what remains, or an empty text without one.
    EXPECT_EQ(language->getString(999999, "domyslny"), "domyslny");
    EXPECT_EQ(language->getString(999999), "");
}

TEST_F(Jezyk, MissingIdsGiveThePolishTextInTheCodePageOfTheLanguage)
{
    poloz("russian_lang.dll", bibliotekaRosyjska());
    ASSERT_EQ(language->set("russian"), 1);
    // 371 is not in the library: its Polish text, with the letters Cyrillic
    // lacks replaced, never Polish bytes read as Cyrillic ones.
    EXPECT_EQ(doUtf8(language->getString(371)),
              "Uwaga! Przy zmianie typu centrali wszystkie dane zostan? utracone! ");
    // Plain ASCII has the same bytes in code pages 1250 and 1251, so this text passes through the
    // conversion unchanged and needs no doUtf8.
    EXPECT_EQ(language->getString(367), "CENTRALA VARDO 7500");
    // A format the library lacks is the Polish one, in the same code page.
    EXPECT_EQ(doUtf8(language->format(396, '1', ' ', ' ', ' ', ' ', ' ', ' ', '8')),
              "  Wej?cia:1             8");
    // Polish and the other central European languages keep the table's bytes.
    ASSERT_EQ(language->set("polish"), 1);
    EXPECT_EQ(doUtf8(language->getString(371)),
              "Uwaga! Przy zmianie typu centrali wszystkie dane zostaną utracone! ");
}

TEST_F(Jezyk, SixtyFourBitLibraryReadsTheSame)
{
    // A PE32+ optional header has its data directories at offset 112 instead of 96, so a reader
    // with the 32-bit offset fixed in it would miss the resources here.
    poloz("english_Lang.dll", pomoc::naPe32Plus(bibliotekaAngielska()));
    ASSERT_EQ(language->set("english"), 1) << (fake.bledy.empty() ? "" : fake.bledy[0]);
    EXPECT_EQ(language->getString(366), zUtf8(TEKST_PL, 1250));
    EXPECT_EQ(language->getString(65535), "last");
}

TEST(TabliceNapisow, EveryLanguageTheFirstWinsLongTextsCut)
{
    const std::string dlugi(1100, 'x');
    // Ids 17 and 18 share block 2, which exists in both languages. Id 17 is taken from the first
    // one. The English block leaves slot 18 empty, and an empty slot does not count as a text, so
    // 18 still comes from the Russian block.
    const std::string b = pomoc::zbudujBiblioteke({
        {0x09, 1, {{17, "en17"}, {40, "en40"}, {41, dlugi}}},
        {0x19, 1, {{17, "ру17"}, {18, "ру18"}}},
    });
    std::map<int, std::u16string> t;
    std::string powod;
    ASSERT_TRUE(czytajTabliceNapisow(b, t, powod)) << powod;
    // The merged ids are 17, 18, 40 and 41; the second text for 17 adds no entry.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[17], u"en17");
    EXPECT_EQ(t[18], u"ру18");
    EXPECT_EQ(t[40], u"en40");
    EXPECT_EQ(t[41], std::u16string(1023, u'x'));  // as through a 1024-unit buffer
}

// Resource directory of a library image: file offset of its start.
size_t poczatekZasobow(const std::string& pe)
{
    // Bytes are joined in little-endian order, as PE stores them. The cast to uint8_t comes first
    // because a negative char would otherwise spread its sign over the upper bits.
    auto u16 = [&](size_t p) { return size_t(uint8_t(pe[p])) | size_t(uint8_t(pe[p + 1])) << 8; };
    auto u32 = [&](size_t p) { return u16(p) | u16(p + 2) << 16; };
    // Offset 0x3C holds the position of the PE header. The optional header starts 24 bytes after
    // it: 4 bytes of signature and 20 of file header.
    const size_t opc = u32(0x3C) + 24;
    // In a 32-bit image the data directories start at 96, 8 bytes each, and resources are the
    // third, hence 2 * 8 = 16. This function does not fit a PE32+ image.
    const size_t rva = u32(opc + 96 + 16);
    // The section table follows the optional header, whose size is read from the file header. Each
    // section header takes 40 bytes.
    const size_t sekcje = opc + u16(u32(0x3C) + 20);
    for (size_t i = 0; i < u16(u32(0x3C) + 6); ++i) {
        const size_t s = sekcje + i * 40;
        // The directory gives a memory address, not a file position. The section that spans it
        // (start at 12, size at 8) turns it into one: distance from the section start plus the
        // section's file offset at 20.
        if (rva >= u32(s + 12) && rva < u32(s + 12) + u32(s + 8))
            return rva - u32(s + 12) + u32(s + 20);
    }
    return 0;
}

// Copying with memcpy avoids a misaligned read, since offsets in an image need not be multiples of
// 4. The caller must keep p + 4 within the string.
uint32_t czytaj32(const std::string& s, size_t p)
{
    uint32_t v;
    std::memcpy(&v, s.data() + p, 4);
    return v;
}
void zapisz32(std::string& s, size_t p, uint32_t v) { std::memcpy(s.data() + p, &v, 4); }

// One way to break a library. The name becomes part of the test name, so it must be unique and use
// just letters, digits and underscores. The function takes the image by value and may change it
// freely without touching the shared good one.
struct Uszkodzenie {
    const char* nazwa;
    std::string (*zrob)(std::string);
};

// The cases go from input that is no PE image to images with valid headers and a single wrong
// field deep in the resources, so that each stage of the reader meets bad data. The far header
// position 0xFFFFFFF0 also tests overflow: adding 24 in 32 bits wraps round to 8, which looks like
// a valid offset.
const Uszkodzenie USZKODZENIA[] = {
    {"empty", [](std::string) { return std::string(); }},
    {"not_pe", [](std::string) { return std::string("MZ but nothing else"); }},
    {"text", [](std::string) { return std::string(4096, 'A'); }},
    {"half", [](std::string b) { return b.substr(0, b.size() / 2); }},
    {"headers_only", [](std::string b) { return b.substr(0, 0x300); }},
    {"pe_header_far", [](std::string b) { zapisz32(b, 0x3C, 0xFFFFFFF0u); return b; }},
    {"resources_nowhere", [](std::string b) {
         // The field at PE header + 24 + 96 + 16 is the address of the resource directory. The new
         // value lies in none of the sections, so it has no file position.
         zapisz32(b, czytaj32(b, 0x3C) + 24 + 96 + 16, 0x7FFFFFF0u);
         return b;
     }},
    {"huge_entry_count", [](std::string b) {
         // Bytes 14 and 15 of a resource directory count its entries with numeric ids. 0xFFFF
         // claims 65535 entries of 8 bytes, 524280 bytes in total.
         const size_t r = poczatekZasobow(b);
         b[r + 14] = char(0xFF);
         b[r + 15] = char(0xFF);
         return b;
     }},
    {"directory_points_to_itself", [](std::string b) {
         // A directory header takes 16 bytes, so the first entry's target is at 16 + 4 = 20. The
         // high bit marks a subdirectory and the other bits are its offset from the root. Offset 0
         // is the root itself, and a reader that follows it without a depth limit never ends.
         zapisz32(b, poczatekZasobow(b) + 20, 0x80000000u);
         return b;
     }},
    {"entry_beyond_directory", [](std::string b) {
         // The high bit still says subdirectory, but the offset 0x0FFFFFF0 points almost 256 MB
         // past the root.
         zapisz32(b, poczatekZasobow(b) + 20, 0x8FFFFFF0u);
         return b;
     }},
    {"table_larger_than_section", [](std::string b) {
         // Follows the first entry on each of the three levels: type, name, language. The first
         // two targets carry the subdirectory bit, which is masked off; the third leads to the
         // data entry, whose size field is at offset 4.
         const size_t r = poczatekZasobow(b);
         const size_t nazwy = czytaj32(b, r + 20) & 0x7FFFFFFF;
         const size_t jezyki = czytaj32(b, r + nazwy + 20) & 0x7FFFFFFF;
         const size_t dane = czytaj32(b, r + jezyki + 20);
         zapisz32(b, r + dane + 4, 0xFFFFFF00u);
         return b;
     }},
    {"string_longer_than_table", [](std::string b) {
         const size_t r = poczatekZasobow(b);
         const size_t nazwy = czytaj32(b, r + 20) & 0x7FFFFFFF;
         const size_t jezyki = czytaj32(b, r + nazwy + 20) & 0x7FFFFFFF;
         const size_t dane = czytaj32(b, r + jezyki + 20);
         // The data entry holds a memory address, while the offsets on the way to it count from
         // the root.
         const size_t rva = czytaj32(b, r + dane);
         // Subtracting the directory's address and adding its file offset gives the table's file
         // position; this holds because both lie in one section. With the directory at address
         // 0x3000 and file offset 0x600, a table at 0x30A0 would be at 0x6A0.
         const size_t tabela = rva - czytaj32(b, czytaj32(b, 0x3C) + 24 + 96 + 16) + r;
         // Each string starts with a 16-bit length. Low byte 0xFF and high byte 0x7F make it
         // 0x7FFF, so the first string claims 32767 units, or 65534 bytes.
         b[tabela] = char(0xFF);
         b[tabela + 1] = char(0x7F);
         return b;
     }},
};

class ZlaBiblioteka : public Jezyk, public ::testing::WithParamInterface<Uszkodzenie> {};

TEST_P(ZlaBiblioteka, IsReportedAndThePreviousLanguageStays)
{
    const std::string zla = GetParam().zrob(bibliotekaAngielska());
    std::map<int, std::u16string> t;
    std::string powod;
    // The reader is tried directly first, so a failure shows whether the fault is in parsing or in
    // how the service handles a refusal.
    EXPECT_FALSE(czytajTabliceNapisow(zla, t, powod));
    EXPECT_FALSE(powod.empty());

    poloz("english_Lang.dll", zla);
    EXPECT_EQ(language->set("english"), 0);
    // Comparing the whole list also proves that the bad library is reported once, with the same
    // reason for each kind of damage.
    EXPECT_EQ(fake.bledy, std::vector<std::string>{"Error opening the " + sciezka("english") + "! (" +
                                                   zUtf8("to nie jest biblioteka językowa", 1250) + ")"});
    EXPECT_EQ(language->getName(), "polish");
    EXPECT_EQ(language->getString(366), tekstWlasny(366));
}

INSTANTIATE_TEST_SUITE_P(Wszystkie, ZlaBiblioteka, ::testing::ValuesIn(USZKODZENIA),
                         [](const auto& i) { return std::string(i.param.nazwa); });

TEST_F(Jezyk, ALibraryThatIsNoFileIsRefusedWithoutWaiting)
{
    // A pipe would block a plain open until someone writes to it. The message
    // names the file found, in its own letter case, and why it was refused:
    // the system's reason or the program's own, in the code page of the
    // language tried.
    ASSERT_EQ(mkfifo((katalog / "english_lang.dll").c_str(), 0600), 0);
    std::filesystem::create_directory(katalog / "Russian_Lang.dll");
    // The file must exist before resize_file can enlarge it. The new size is 16777216 + 1, one
    // byte over the limit.
    poloz("Hungary_lang.dll", "");
    std::filesystem::resize_file(katalog / "Hungary_lang.dll", (16u << 20) + 1);  // sparse
    EXPECT_EQ(language->set("english"), 0);
    EXPECT_EQ(language->set("russian"), 0);
    EXPECT_EQ(language->set("hungary"), 0);
    // Messages come in the order of the attempts. The Russian one is compared through page 1250
    // too: its reason is plain ASCII, so the bytes are the same in 1251.
    EXPECT_EQ(fake.bledy, (std::vector<std::string>{
                              "Error opening the " + (katalog / "english_lang.dll") + "! (" +
                                  zUtf8("to nie jest zwykły plik", 1250) + ")",
                              "Error opening the " + (katalog / "Russian_Lang.dll") + "! (" +
                                  zUtf8("to jest folder", 1250) + ")",
                              "Error opening the " + (katalog / "Hungary_lang.dll") + "! (" +
                                  zUtf8("plik jest większy niż 16 MB", 1250) + ")"}));
    EXPECT_EQ(language->getName(), "polish");
}

// The reasons the program adds to its file messages are texts of the
// language: a library may translate them, the Polish text stands for one it
// lacks.
TEST_F(Jezyk, ReasonsOfFileMessagesFollowTheLanguage)
{
    ASSERT_EQ(mkfifo((katalog / "potok").c_str(), 0600), 0);
    std::string powod;
    EXPECT_FALSE(zapiszPlikBezpiecznie(katalog / "potok", "x", &powod));
    // The reason comes back in UTF-8, unlike texts from getString(), so it is compared with the
    // literal directly.
    EXPECT_EQ(powod, "to nie jest zwykły plik");
    EXPECT_FALSE(zapiszPlikBezpiecznie(katalog / "brak/plik", "x", &powod));
    // Built from two separate texts, the failed step and the system's reason; with a library
    // loaded they can end up in different languages.
    EXPECT_EQ(powod, "nie można utworzyć: nie ma takiego pliku lub folderu");

    // EXDEV has no text of its own, so the general one with the error number is used.
    EXPECT_EQ(powodBledu(EXDEV), "błąd systemu nr " + std::to_string(EXDEV));

    poloz("English_lang.dll", pomoc::zbudujBiblioteke({{9,
                                                        1,
                                                        {{62011, "not a regular file"},
                                                         {62101, "no such file"},
                                                         {62111, "not a folder"},
                                                         {62121, "system error %d"}}}}));
    ASSERT_EQ(language->set("english"), 1);
    EXPECT_FALSE(zapiszPlikBezpiecznie(katalog / "potok", "x", &powod));
    EXPECT_EQ(powod, "not a regular file");
    EXPECT_FALSE(zapiszPlikBezpiecznie(katalog / "brak/plik", "x", &powod));
    // The library translates the reason but not the step before it, so the Polish step stays in
    // front of the English reason.
    EXPECT_EQ(powod, "nie można utworzyć: no such file");
    EXPECT_EQ(powodBledu(ENOTDIR), "not a folder");
    EXPECT_EQ(powodBledu(EXDEV), "system error " + std::to_string(EXDEV));
    EXPECT_EQ(powodBledu(EBUSY), "urządzenie lub zasób jest zajęty");
}

TEST_F(Jezyk, LibraryWithoutResourcesGivesThePolishTexts)
{
    std::string b = bibliotekaAngielska();
    // Position of the resource entry among the data directories. Clearing both its address and its
    // size is how a PE image says that it has no resources, which differs from pointing to a wrong
    // place.
    const size_t katalogZasobow = czytaj32(b, 0x3C) + 24 + 96 + 16;
    zapisz32(b, katalogZasobow, 0);
    zapisz32(b, katalogZasobow + 4, 0);
    poloz("english_Lang.dll", b);
    // An image without string tables is still a valid library: the load succeeds and each text
    // falls back to Polish.
    ASSERT_EQ(language->set("english"), 1);
    EXPECT_TRUE(fake.bledy.empty());
    EXPECT_EQ(language->getString(366), tekstWlasny(366));
}

TEST_F(Jezyk, FailedLoadKeepsTheOldLanguageWithItsLibrary)
{
    poloz("English_lang.dll", bibliotekaAngielska());
    ASSERT_EQ(language->set("english"), 1);

    // Missing library.
    EXPECT_EQ(language->set("russian"), 0);
    // A name that is not letters only never becomes a path.
    EXPECT_EQ(language->set("../english"), 0);
    EXPECT_EQ(fake.bledy, (std::vector<std::string>{
                              "Could not find " + sciezka("russian") + " !!!",
                              "Could not find " + sciezka("../english") + " !!!"}));
    EXPECT_EQ(language->getName(), "english");
    EXPECT_EQ(language->getString(366), zUtf8(TEKST_PL, 1250));

    // A loaded library is used as it is; nothing is reread or reported.
    std::filesystem::remove(katalog / "English_lang.dll");
    EXPECT_EQ(language->isAvailable(), 1);
    // Still the two messages from the failed attempts above.
    EXPECT_EQ(fake.bledy.size(), 2u);
}

TEST_F(Jezyk, IsAvailable)
{
    EXPECT_EQ(language->isAvailable(), 1);  // Polish needs no library
    // ustalNazwe() changes the name without loading anything; the library is looked for when
    // isAvailable() is called.
    language->ustalNazwe("german");
    EXPECT_EQ(language->isAvailable(), 0);
    EXPECT_EQ(fake.bledy, std::vector<std::string>{"Could not find " + sciezka("german") + " !!!"});
    // English resources under a German file name are accepted: the library is chosen by file name,
    // and the language id inside it is not compared.
    poloz("german_lang.dll", bibliotekaAngielska());
    // A successful check also loads the library, which is why the next line can read a text
    // without calling set().
    EXPECT_EQ(language->isAvailable(), 1);
    EXPECT_EQ(language->getString(0), "first");
}

TEST(Jezyki, CharsetAndGroupsIgnoreLetterCase)
{
    // Expected character set, code page and group for a name. A shared code page does not imply a
    // group: hungary is in the Latin one, while portugal and spanish have page 1250 and no group.
    // An unknown or empty name gives 1 and 1252.
    struct Przypadek {
        const char* nazwa;
        int charset, strona;
        bool polski, lacinski, cyrylica;
    };
    // clang-format off
    const Przypadek przypadki[] = {
        {"polish", 238, 1250, true, false, false},   {"Polish", 238, 1250, true, false, false},
        {"english", 238, 1250, false, true, false},  {"English", 238, 1250, false, true, false},
        {"hungary", 238, 1250, false, true, false},  {"portugal", 238, 1250, false, false, false},
        {"spanish", 238, 1250, false, false, false}, {"russian", 204, 1251, false, false, true},
        {"Ukrainian", 204, 1251, false, false, true}, {"german", 1, 1252, false, false, false},
        {"", 1, 1252, false, false, false},
    };
    // clang-format on
    Language l;
    // One object takes the names in turn, so a result kept from the previous name would be caught.
    for (const Przypadek& p : przypadki) {
        l.ustalNazwe(p.nazwa);
        EXPECT_EQ(l.getName(), p.nazwa);  // stored as given
        EXPECT_EQ(l.getCharset(), p.charset) << p.nazwa;
        EXPECT_EQ(l.stronaKodowa(), p.strona) << p.nazwa;
        EXPECT_EQ(l.isPolish(), p.polski) << p.nazwa;
        EXPECT_EQ(l.isLatinExtra(), p.lacinski) << p.nazwa;
        EXPECT_EQ(l.isCyrillic(), p.cyrylica) << p.nazwa;
    }
}

TEST(Formaty, TranslatedFormatMustHaveTheSameConversions)
{
    // A foreign format may replace the own one when it takes the same arguments in the same order.
    // Flags, width, precision and the text around may differ, and "%%" takes no argument. Another
    // conversion, a different count, a length modifier, a position such as "1$" or a "*" is
    // refused, because printf would then read arguments that were not passed or read them as
    // another type. Width and precision are limited too: 999 passes, 1000 does not.
    struct Przypadek {
        const char *wlasny, *obcy;
        bool zgodne;
    };
    // clang-format off
    const Przypadek przypadki[] = {
        {"Strefa:%4d", "Zone:%d", true},        {"%4d  -%4d", "%-3d to %05d", true},
        {"%d", "%s", false},                    {"%d %d", "%d", false},
        {"%d", "%d %d", false},                 {"%d", "%n", false},
        {"%d", "%1$d", false},                  {"%d", "%*d", false},
        {"%d", "%ld", false},                   {"%c %c", "%c-%c", true},
        {"100%%", "100 %% %%", true},           {"%d", "%1000d", false},
        {"%.2f", "%.999f", true},               {"%.2f", "%.1000f", false},
        {"%d", "%", false},                     {"tekst", "text", true},
    };
    // clang-format on
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(zgodneFormaty(p.wlasny, p.obcy), p.zgodne) << p.wlasny << " / " << p.obcy;
}

TEST_F(Jezyk, FormatsFromALibraryAreCheckedBeforeUse)
{
    poloz("English_lang.dll", bibliotekaAngielska());
    ASSERT_EQ(language->set("english"), 1);
    // Width 4 pads 1 to "   1", while 1024 fills its field exactly.
    EXPECT_EQ(language->format(393, 1, 1024), "Zones:   1 to 1024");
    // "%s" for an int, and a width that asks for 99999 bytes: the Polish text.
    EXPECT_EQ(language->getFormat(394), tekstWlasny(394));
    EXPECT_EQ(language->format(394, 5), "Strefa:   5       ");
    EXPECT_EQ(language->format(395, 3), "  Centrala:3");
    // The result has exactly the requested length: shorter text gets spaces at the end, longer
    // text is cut.
    EXPECT_EQ(dopasuj("abc", 5), "abc  ");
    EXPECT_EQ(dopasuj("abcdef", 3), "abc");
}

// Adds a running program environment with zones to the language fixture, so that changeLanguage()
// has objects to rebuild.
class ZmianaJezyka : public Jezyk {
protected:
    void SetUp() override
    {
        Jezyk::SetUp();
        srodowisko = std::make_unique<Srodowisko>(4);
        // Set again after the environment is built, so that questions and errors surely reach this
        // fixture's fake.
        ustalInterfejsUI(&fake);
        // A known nonzero value, so that sprawdzTimery() can tell whether the language change
        // altered the mark of unsaved changes.
        centrala->ustalZmiany(1);
    }
    void TearDown() override
    {
        // The environment is built on top of the language and file services, so it goes before the
        // base class removes them.
        srodowisko.reset();
        Jezyk::TearDown();
    }
    // Holds for each outcome: same language, refusal, rebuild and failed load. The counters start
    // at zero with the fixture, so call it after exactly one changeLanguage().
    void sprawdzTimery()
    {
        EXPECT_EQ(fake.zatrzymania, 1);
        EXPECT_EQ(fake.wznowienia, 1);
        EXPECT_EQ(fake.nazwaPanelu, 1);
        EXPECT_EQ(lacze_.wylaczenia, 1);
        EXPECT_EQ(lacze_.wlaczenia, 1);
        EXPECT_EQ(centrala->czyZmiany(), 1);  // left as it was
    }
    std::unique_ptr<Srodowisko> srodowisko;
};

TEST_F(ZmianaJezyka, SameLanguageAsksNothingButRestartsTimers)
{
    // A rebuild creates new zones, so an unchanged pointer shows that none took place.
    Strefa* przed = tablicaStref[0];
    changeLanguage("POLISH");
    EXPECT_TRUE(fake.pytania.empty());
    EXPECT_EQ(tablicaStref[0], przed);
    EXPECT_EQ(language->getName(), "polish");
    sprawdzTimery();
}

TEST_F(ZmianaJezyka, NoKeepsEverything)
{
    poloz("English_lang.dll", bibliotekaAngielska());
    Strefa* przed = tablicaStref[0];
    changeLanguage("English");
    // The question appears in the language still in use, before the new library is loaded.
    EXPECT_EQ(fake.pytania, std::vector<std::string>{tekstWlasny(333)});
    EXPECT_EQ(language->getName(), "polish");
    EXPECT_EQ(tablicaStref[0], przed);
    sprawdzTimery();
}

TEST_F(ZmianaJezyka, YesRebuildsWithTheNewTexts)
{
    poloz("English_lang.dll", bibliotekaAngielska());
    fake.odpowiedz = true;
    // rfind with position 0 can match just at the start, so a result of 0 means that the name
    // begins with the label.
    EXPECT_EQ(tablicaStref[0]->podajNazwe().rfind(tekstWlasny(316), 0), 0u);
    changeLanguage("English");
    EXPECT_EQ(language->getName(), "English");
    EXPECT_EQ(tablicaStref[0]->podajNazwe().rfind("Zone no ", 0), 0u) << tablicaStref[0]->podajNazwe();
    // The general object table must point to the new zone as well; an entry left from before the
    // rebuild would refer to the old object.
    EXPECT_EQ(obiekty[bazaStref], tablicaStref[0]);
    sprawdzTimery();
}

TEST_F(ZmianaJezyka, YesWithAMissingLibraryRebuildsNothing)
{
    fake.odpowiedz = true;
    Strefa* przed = tablicaStref[0];
    changeLanguage("english");
    // Agreeing to the change is not enough: the load fails first, so the old zones and the old
    // language both stay.
    EXPECT_EQ(fake.bledy, std::vector<std::string>{"Could not find " + sciezka("english") + " !!!"});
    EXPECT_EQ(language->getName(), "polish");
    EXPECT_EQ(tablicaStref[0], przed);
    sprawdzTimery();
}

}  // namespace

// Window texts and the program's own messages are in the program's table,
// byte for byte as their windows and messages give them, so Polish comes from
// the same table as every other language.
TEST(TekstyWlasne, WindowTextsAndOwnMessagesByTheirIds)
{
    // Spaces at the start and end belong to the texts and are compared too, so they must not be
    // trimmed in the table.
    const std::pair<int, const char*> przypadki[] = {
        {1001, "Konfiguracja central systemu Vardo 7000"},
        {1017, "Elementy HIB/HOF"},
        {1024, " Odczyt pamięci "},
        {1046, "Elementy JAV"},
        {10004, "Wersja %s"},
        {19020, " << Ukryj    "},
        {23001, "Łączenie z centralą"},
        {28007, "   Kontrola    "},
        {45004, "Komunikat uszkodzenia niemaskowalnego wyjścia PK1"},
        {49001, "HIB/HOF"},
        {51001, "Uwaga! Zmiany będą anulowane!"},
        {6042, "Wariant kontroli wejścia"},
        {62001, "Stos przypisań jest pełny: nie można dodać stref."},
        {62007, "Odczytana konfiguracja jest niekompletna."},
    };
    for (const auto& [id, tekst] : przypadki) {
        // The table is checked in both forms: as UTF-8 and as the code page 1250 bytes that the
        // rest of the program receives.
        EXPECT_STREQ(tekstWlasnyUtf8(id), tekst) << id;
        EXPECT_EQ(tekstWlasny(id), zUtf8(tekst, 1250)) << id;
    }
    // Polish: the table's text wins over the layout's text passed as default.
    Language polski;
    // A new Language is Polish without any call to set(), so this reads the program's own table.
    EXPECT_EQ(polski.getString(1017, "Elementy HIB"), zUtf8("Elementy HIB/HOF", 1250));
    // The function list items keep their layout texts in Polish: no own text.
    EXPECT_STREQ(tekstWlasnyUtf8(27020), "");
}
