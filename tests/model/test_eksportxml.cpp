/*
 * Exercises the XML export from the document text to the file on disk. Each test first builds a
 * Srodowisko of panel type 4, since the export works on global tables and the global language, and
 * then asks for the document or the conversion. Documents are judged by the fragments they must
 * contain, by xmllint for their form, and by a CRC worked out a second time here. Tests that
 * switch the shared language set Polish again at the end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <filesystem>
#include <regex>

#include "centrala.h"
#include "eksportxml.h"
#include "kodowanie.h"
#include "lk.h"
#include "plik.h"
#include "stos.h"
#include "strefa.h"
#include "srodowisko.h"
#include "wyjscie.h"
#include "zapisbezpieczny.h"

namespace fs = std::filesystem;

namespace {

// Plain bitwise CRC-32 (reflected 0xEDB88320), independent of zlib.
uint32_t crcBitowy(const std::string& d)
{
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : d) {
        c ^= b;
        // With the low bit at 1, 0u - 1u wraps to all ones and lets the whole polynomial through;
        // with 0 the mask is 0 and only the shift remains.
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// Runs xmllint over a document; true when it is well formed.
bool poprawnyXml(const std::string& xml)
{
    const fs::path p = fs::temp_directory_path() / ("vardo_xml_" + std::to_string(getpid()) + ".xml");
    zapiszPlikBezpiecznie(p.string(), xml);
    // A missing xmllint also gives a nonzero status, so it reads the same as a malformed document.
    const int r = std::system(("xmllint --noout '" + p.string() + "' 2>/dev/null").c_str());
    fs::remove(p);
    return r == 0;
}

void sprawdzCrc(const std::string& xml)
{
    const size_t k = xml.find("</system>");
    ASSERT_NE(k, std::string::npos);
    // The closing tag is 9 characters long, so the CRC covers everything from the XML declaration
    // through that tag. What follows must be exactly the CRC in eight upper-case digits and the
    // end of setup.
    const std::string tresc = xml.substr(0, k + 9);
    char oczekiwany[64];
    std::snprintf(oczekiwany, sizeof oczekiwany, "<crc>%08X</crc></setup>", crcBitowy(tresc));
    EXPECT_EQ(xml.substr(k + 9), oczekiwany);
}

// Kept at namespace scope so that the lambda, which captures nothing, can reach it.
std::vector<int> postepy;

TEST(EksportXml, EmptyConfigurationHasTheWholeFrame)
{
    Srodowisko s(4);
    postepy.clear();
    const std::string xml = dokumentXML([](int p) { postepy.push_back(p); });
    ASSERT_FALSE(postepy.empty());
    EXPECT_EQ(postepy.front(), 0);
    EXPECT_EQ(postepy.back(), 100);
    EXPECT_TRUE(std::is_sorted(postepy.begin(), postepy.end()));
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><setup><system><zones>", 0), 0u);
    EXPECT_NE(xml.find("<module><id>00FFFFFF</id><control_panel>4</control_panel><lines>"), std::string::npos);
    EXPECT_NE(xml.find("<output><nr>1</nr><id>1000FF01</id></output>"), std::string::npos);
    EXPECT_NE(xml.find("</modules><inputs>"), std::string::npos);
    EXPECT_TRUE(poprawnyXml(xml));
    sprawdzCrc(xml);
}

TEST(EksportXml, FilledConfigurationIsValidUtf8WithItsCrc)
{
    Srodowisko s(4);
    // Control input LK 1 writes its fault message: Polish letters and the
    // three characters that must be escaped.
    ASSERT_EQ(tablicaLk[0]->ustalWariant(2), 0);
    // The message is handed over in code page 1250, so the export has to convert it to UTF-8 as
    // well as escape it.
    tablicaLk[0]->ustalKomUszk(zUtf8("Usterka łącza & <wejście> Ż", 1250));
    tablicaPk[9]->ustalTyp(1);
    const std::string xml = dokumentXML();
    EXPECT_NE(xml.find("<output><nr>10</nr><id>A000FF01</id></output>"), std::string::npos);
    EXPECT_NE(xml.find("Usterka łącza &amp; &lt;wejście&gt; Ż"), std::string::npos);
    EXPECT_TRUE(poprawnyXml(xml));
    sprawdzCrc(xml);
}

// Every byte of 128 and above, in every UI language, gives valid UTF-8.
TEST(EksportXml, EveryLanguageGivesValidUtf8)
{
    Srodowisko s(4);
    // Four messages of 32 bytes cover the upper half: k = 0 takes 0x80 to 0x9F, k = 3 takes 0xE0
    // to 0xFF.
    for (int k = 0; k < 4; ++k) {
        std::string bajty;
        for (int b = 0x80 + 32 * k; b < 0xA0 + 32 * k; ++b)
            bajty += char(b);
        ASSERT_EQ(tablicaLk[k]->ustalWariant(2), 0);
        tablicaLk[k]->ustalKomUszk(bajty);
    }
    for (const char* jezyk : {"polish", "english", "hungary", "portugal", "spanish", "russian",
                              "ukrainian", "german", "french"}) {
        language->ustalNazwe(jezyk);
        const std::string xml = dokumentXML();
        EXPECT_TRUE(poprawnyXml(xml)) << jezyk;
        sprawdzCrc(xml);
    }
    language->ustalNazwe("polish");
}

TEST(EksportXml, TextConversionPerLanguage)
{
    Srodowisko s(4);
    struct {
        const char* jezyk;
        std::string wej;
        std::string wyj;
    } przypadki[] = {
        {"polish", "\xB3", "ł"},
        {"english", "\xB3\xD5", "łÕ"},
        {"polish", "\x80", "#"},
        {"russian", "\xE0\x96\xA4", "а#џ"},
        {"portugal", "\xE7", "ç"},
    };
    for (const auto& p : przypadki) {
        language->ustalNazwe(p.jezyk);
        EXPECT_EQ(konwertujUtf8(p.wej), p.wyj) << p.jezyk;
    }
    language->ustalNazwe("polish");
}

TEST(EksportXml, FileWriteAndFailure)
{
    Srodowisko s(4);
    const fs::path p = fs::temp_directory_path() / ("vardo_x_" + std::to_string(getpid()) + ".xml");
    ASSERT_TRUE(eksportujXML(p.string()));
    std::string zapisany;
    ASSERT_TRUE(czytajPlik(p.string(), zapisany));
    sprawdzCrc(zapisany);
    fs::remove(p);
    EXPECT_FALSE(eksportujXML("/nonexistent-dir/x.xml"));
    // One error after both calls: the failed write reports once and the successful one not at all.
    EXPECT_EQ(s.fake.bledy.size(), 1u);
}

}  // namespace
