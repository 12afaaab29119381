#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "element.h"
#include "jav.h"
#include "jav90.h"
#include "qel.h"
#include "qov.h"
#include "strefa.h"
#include "srodowisko.h"
#include "typelementu.h"
#include "wud.h"

namespace {

std::string wiersz(const std::string& t) { return t + std::string(32 - t.size(), ' '); }

std::vector<uint8_t> koduj(Strefa& s)
{
    std::vector<uint8_t> b(Strefa::DLUGOSC_BLOKU, 0xEE);
    s.kodujBlok(b.data());
    return b;
}

// Puts a device of type `kod` with assignment `n` at element index i.
void deklaruj(int i, int kod, int n)
{
    ASSERT_EQ(tablicaElementow[i]->ustalTyp(kod), 0) << kod;
    ASSERT_EQ(tablicaElementow[i]->podajTypElementu()->ustalPrzypisanie(n), 0) << kod;
}

TEST(Strefa, DefaultsByModel)
{
    struct Przypadek {
        int typ, numer, wariant;
    };
    for (const Przypadek& p : {Przypadek{3, 1, 15}, Przypadek{3, 4, 15}, Przypadek{3, 5, 2},
                               Przypadek{4, 1, 2}, Przypadek{6, 4, 2}}) {
        Srodowisko s(p.typ);
        EXPECT_EQ(tablicaStref[p.numer - 1]->podajOpisWariantu(nullptr, 0), p.wariant)
            << p.typ << "/" << p.numer;
    }
    Srodowisko s(4);
    Strefa& z = *tablicaStref[6];
    EXPECT_EQ(z.podajKomunikat(1), "STANDARDOWY KOMUNIKAT STREFY    ");
    EXPECT_EQ(z.podajKomunikat(2), wiersz("DOZOROWEJ NR 7"));
    EXPECT_EQ(z.podajKomunikat(0).size(), 64u);
    EXPECT_EQ(z.podajNazwe(), "Strefa nr 7");
    EXPECT_EQ(z.podajNrFunkcjiZapisu(), 't');
    EXPECT_EQ(z.podajNrFunkcjiOdczytu(), 164);
    EXPECT_EQ(z.podajDlugoscBloku(), 69);
    EXPECT_EQ(z.podajIdentyfikator(), 0u);
    EXPECT_EQ(z.podajStrefe(), 0);
    EXPECT_EQ(tablicaStref[1023]->podajKomunikat(2), wiersz("DOZOROWEJ NR 1024"));
}

// The one zone range every editor and decoder asks, on a large and a small model.
TEST(Strefa, NumberRangeOfTheModel)
{
    for (int typ : {4, 6}) {
        Srodowisko s(typ);
        const int n = liczbaStref;
        ASSERT_GT(n, 1);
        const struct {
            int numer;
            bool strefa, zZerem;
        } przypadki[] = {{-1, false, false}, {0, false, true}, {1, true, true}, {n, true, true}, {n + 1, false, false}};
        for (const auto& p : przypadki) {
            EXPECT_EQ(czyNumerStrefy(p.numer), p.strefa) << typ << " " << p.numer;
            EXPECT_EQ(czyNumerStrefy(p.numer, true), p.zZerem) << typ << " " << p.numer;
            EXPECT_EQ(strefaONumerze(p.numer), p.strefa ? tablicaStref[p.numer - 1] : nullptr) << typ << " " << p.numer;
        }
        EXPECT_EQ(strefaONumerze(n)->podajNumer(), n);
    }
}

TEST(Strefa, OutOfRangeNumberIsFullyInitialisedAndTakesNoRecord)
{
    Srodowisko s(6);  // 128 zones
    for (int n : {0, 129}) {
        Strefa z(n);
        EXPECT_EQ(z.podajOpisWariantu(nullptr, 0), 2);
        EXPECT_EQ(z.podajKomunikat(0).size(), 64u);
        std::vector<uint8_t> b = koduj(z);
        EXPECT_EQ(b[2], 2);
        // Its own record is not one of the configuration's zones.
        EXPECT_EQ(z.dekodujBlok(b.data(), int(b.size())), 1);
    }
}

TEST(Strefa, RecordAndReadRequest)
{
    Srodowisko s(4);
    Strefa& z = *tablicaStref[1023];
    std::vector<uint8_t> r(69, ' ');
    r[0] = 0x04;
    r[1] = 0x00;
    r[2] = 9;
    r[3] = 0xAB;
    r[4] = 0x01;
    // "Łódź" in the panel's character set.
    r[5] = 157;
    r[6] = 162;
    r[7] = 100;
    r[8] = 171;
    ASSERT_EQ(z.dekodujBlok(r.data(), 69), 0);
    EXPECT_EQ(z.podajOpisWariantu(nullptr, 0), 9);
    EXPECT_EQ(z.podajKomunikat(1), wiersz("\xA3\xF3"
                                          "d\x9F"));
    EXPECT_EQ(koduj(z), r);  // bytes 3 and 4 are kept as read

    uint8_t q[8] = {};
    EXPECT_EQ(z.kodujZapytanie(q, 0), 3);
    EXPECT_EQ(std::vector<uint8_t>(q, q + 3), (std::vector<uint8_t>{0, 0x04, 0x00}));
    EXPECT_EQ(tablicaStref[6]->kodujZapytanie(q, 0xA5), 3);
    EXPECT_EQ(std::vector<uint8_t>(q, q + 3), (std::vector<uint8_t>{0xA5, 0x00, 0x07}));
}

TEST(Strefa, DecoderRefusals)
{
    Srodowisko s(4);
    Strefa& z = *tablicaStref[6];
    const std::vector<uint8_t> przed = koduj(z);
    struct Przypadek {
        const char* nazwa;
        int numer, wariant, dlugosc, wynik;
    };
    const Przypadek przypadki[] = {
        {"another zone's number", 8, 5, 69, 1},
        {"number 0", 0, 5, 69, 1},
        {"number beyond the zones", 1025, 5, 69, 1},
        {"variant 0", 7, 0, 69, 2},
        {"variant 18", 7, 18, 69, 2},
        {"short record", 7, 5, 68, 1},
        {"empty record", 7, 5, 0, 1},
    };
    for (const auto& p : przypadki) {
        std::vector<uint8_t> r(69, 'X');
        r[0] = uint8_t(p.numer >> 8);
        r[1] = uint8_t(p.numer);
        r[2] = uint8_t(p.wariant);
        EXPECT_EQ(z.dekodujBlok(r.data(), p.dlugosc), p.wynik) << p.nazwa;
        EXPECT_EQ(koduj(z), przed) << p.nazwa << ": nothing stored";
    }
    EXPECT_EQ(z.dekodujBlok(nullptr, 69), 1);
}

TEST(Strefa, VariantsAndMessage)
{
    Srodowisko s(4);
    Strefa& z = *tablicaStref[0];
    struct Przypadek {
        int w, wynik, stored;
    };
    for (const Przypadek& p : {Przypadek{1, 0, 1}, Przypadek{17, 0, 17}, Przypadek{0, 1, 17},
                               Przypadek{18, 1, 17}, Przypadek{-3, 1, 17}}) {
        EXPECT_EQ(z.ustalWariant(p.w), p.wynik) << p.w;
        EXPECT_EQ(z.podajOpisWariantu(nullptr, 0), p.stored) << p.w;
    }
    std::string t;
    EXPECT_EQ(z.podajOpisWariantu(&t, 0), 17);
    EXPECT_EQ(t, tekstWlasny(131));
    EXPECT_EQ(z.podajOpisWariantu(&t, 1), 1);
    EXPECT_EQ(t, "Alarmowanie jednostopniowe zwyk\xB3"
                 "e.");
    for (int w : {18, -1}) {
        t = "x";
        EXPECT_EQ(z.podajOpisWariantu(&t, w), w);
        EXPECT_EQ(t, "") << w;
    }

    z.ustalKomunikat("KROTKI");
    EXPECT_EQ(z.podajKomunikat(1), wiersz("KROTKI"));
    EXPECT_EQ(z.podajKomunikat(2), wiersz(""));
    z.ustalKomunikat(std::string(70, 'A') + "B");  // longer than 64: cut
    EXPECT_EQ(z.podajKomunikat(0), std::string(64, 'A'));
}

// Zone 7 with a member of every kind that counts, and look-alikes that do not.
class StrefaZCzlonkami : public ::testing::Test {
protected:
    Srodowisko s{4};
    void SetUp() override
    {
        deklaruj(0, 1, 7);   // detector in zone 7
        deklaruj(1, 1, 8);   // detector in zone 8
        deklaruj(2, 96, 3);  // JAV 7000 unit 3
        tablicaJav[2]->ustalStrefe(7);
        deklaruj(3, 64, 2);  // QEL 2, both inputs in zone 7
        tablicaQel[1]->ustalStrefeWejscia1(7);
        tablicaQel[1]->ustalStrefeWejscia2(7);
        deklaruj(4, 66, 1);  // QOV 1: input 3 in zone 7 with variant 2 counts, input 4 not
        tablicaQov[2]->ustalStrefe(7);
        ASSERT_EQ(tablicaQov[2]->ustalWariant(2), 0);
        tablicaQov[3]->ustalStrefe(7);
        ASSERT_EQ(tablicaQov[3]->ustalWariant(1), 0);
        deklaruj(5, 97, 2);  // JAV 9000 unit 2 with BEK 1 and 3 declared
        tablicaJav90[1]->ustalStrefe(7);
        tablicaJav90[1]->ustalMaskeBek(0x05);
        ASSERT_EQ(tablicaJav90[1]->podajModulBek(3)->ustalStrefe(7), 0);
        ASSERT_EQ(tablicaJav90[1]->podajModulBek(2)->ustalStrefe(7), 0);  // not declared
        deklaruj(6, 103, 1);                                              // WUD 1: LK2 in zone 7 with variant 2, LK1 in zone 7 with 0
        tablicaWud[0]->ustalWariantLk(2, 2);
        tablicaWud[0]->ustalStrefeLk(2, 7);
        tablicaWud[0]->ustalStrefeLk(1, 7);
        // A JAV 9000 unit on no line element adds nothing to the XML count.
        tablicaJav90[4]->ustalStrefe(7);
    }
};

TEST_F(StrefaZCzlonkami, MemberCount)
{
    // detector, JAV, QEL inputs 1 and 2, QOV input 3, JAV 9000 unit, WUD LK2
    EXPECT_EQ(tablicaStref[6]->czyUzywana(), 7);
    // ... plus the carried JAV 9000 unit, its BEK 3 and the WUD's LK1
    EXPECT_EQ(tablicaStref[6]->podajLiczbeXML(), 10);
    EXPECT_EQ(tablicaStref[7]->czyUzywana(), 1);
    EXPECT_EQ(tablicaStref[8]->czyUzywana(), 0);
}

TEST_F(StrefaZCzlonkami, Xml)
{
    Strefa& z = *tablicaStref[6];
    z.ustalKomunikat("A<B & C>D");
    std::string x;
    z.zapiszXML(x, 2);
    EXPECT_EQ(x, "");  // zones belong to pass 1
    z.zapiszXML(x, 1 | 16);
    const std::string oczekiwany =
        "<zone><nr>7</nr><variant>2</variant><no_of_elements>10</no_of_elements><assignments>"
        "<elements>" +
        sformatuj("<id>%08X</id><id>%08X</id>", tablicaElementow[0]->podajIdentyfikator(),
                  tablicaElementow[2]->podajIdentyfikator()) +
        "</elements><modules><id>00027001</id><id>00027103</id></modules><inputs>" +
        sformatuj("<id>%08X</id>", tablicaElementow[4]->podajIdentyfikator() | 3u << 28) +
        "</inputs></assignments><message>A&lt;B &amp; C&gt;D" + std::string(55, ' ') +
        "</message></zone>";
    EXPECT_EQ(x, oczekiwany);
    // A zone without members is left out.
    x.clear();
    tablicaStref[8]->zapiszXML(x, 1);
    EXPECT_EQ(x, "");

    // A message read from a record may hold a zero byte: the XML text ends
    // there, the printout shows it as a blank and keeps its columns.
    uint8_t r[69] = {};
    z.kodujBlok(r);
    r[5 + 1] = 0;  // in place of '<'
    ASSERT_EQ(z.dekodujBlok(r, int(sizeof r)), 0);
    x.clear();
    z.zapiszXML(x, 1);
    EXPECT_NE(x.find("<message>A</message>"), std::string::npos) << x;
    std::string t;
    z.podajWydruk(t);
    EXPECT_NE(t.find("| A B & C>D "), std::string::npos) << t;
    EXPECT_EQ(t.find('\0'), std::string::npos);
}

TEST_F(StrefaZCzlonkami, PrintoutRowHeaderAndMode)
{
    std::string t;
    tablicaStref[6]->podajWydruk(t);
    EXPECT_EQ(t, "|    7    |     2     |      7      | STANDARDOWY KOMUNIKAT STREFY     |\n"
                 "|         |           |             | " +
                     wiersz("DOZOROWEJ NR 7") + " |\n"
                                                "|" +
                     std::string(70, '-') + "|\n");
    t.clear();
    tablicaStref[6]->podajNaglowekWydruku(t);
    EXPECT_EQ(t.rfind("|---------------------------STREFY DOZOROWE----------------------------|\n", 0), 0u);
    EXPECT_EQ(t, tekstWlasny(304));
    // Every header and row line is as wide as the table.
    for (size_t od = 0, nl; (nl = t.find('\n', od)) != std::string::npos; od = nl + 1)
        EXPECT_EQ(nl - od, 72u);

    struct Przypadek {
        int tryb, uzywana, pusta;
    };
    for (const Przypadek& p : {Przypadek{0, 0, 0}, Przypadek{1, 1, 0}, Przypadek{2, 1, 1}}) {
        Strefa::ustalDoWydruku(p.tryb);
        EXPECT_EQ(tablicaStref[6]->czyDoWydruku(), p.uzywana) << p.tryb;
        EXPECT_EQ(tablicaStref[8]->czyDoWydruku(), p.pusta) << p.tryb;
    }
}

}  // namespace
