/*
 * Exercises a WUD device object from outside: defaults, setters and getters, its 146-byte record,
 * XML and printout. Many tests build their own Wud and compare what the getters return; the record
 * tests encode it with zakoduj, pass the bytes on or alter them and decode them again, so a lost
 * field shows as a byte difference. wypelnij supplies one mixed configuration to several tests.
 * The XML tests take devices from tablicaWud instead and first place a carrier on the line, since
 * without one the XML stays empty.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "centrala.h"
#include "element.h"
#include "language.h"
#include "pomoc_jav.h"
#include "rodzajeprzypisan.h"
#include "stos.h"
#include "srodowisko.h"
#include "typelementu.h"
#include "wud.h"

namespace {

using Rekord = std::vector<uint8_t>;

using pomoc::zakoduj;

// Keeps zero bytes as part of the field. Nothing checks the range, so od + n must not exceed the
// record's length.
std::string pole(const Rekord& r, int od, int n) { return std::string(reinterpret_cast<const char*>(&r[size_t(od)]), size_t(n)); }

class WudTest : public ::testing::Test {
protected:
    Srodowisko s{4};
};

TEST_F(WudTest, NewDeviceDefaults)
{
    Wud w(4);
    EXPECT_EQ(w.podajNazwe(), "WUD 9000 nr 4");
    EXPECT_EQ(w.podajNrFunkcjiZapisu(), 142);
    EXPECT_EQ(w.podajNrFunkcjiOdczytu(), 187);
    EXPECT_EQ(w.podajStrefe(), 1);
    EXPECT_EQ(w.podajDlugoscBloku(), 146);
    EXPECT_EQ(w.zwiekszNrPodbloku(), 0);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(w.podajStrefeLk(i), 1);
        EXPECT_EQ(w.podajOpisWariantuLk(i, nullptr, 0), 0);
        // The default text is 31 characters; the field's last byte stays 0.
        std::string oczekiwany = tekstWlasny(470).substr(0, 19) + char('0' + i) + std::string(11, ' ');
        // 19 + 1 + 11 characters make 31 and this zero makes 32, so the getter has to return the
        // whole field, not just the text up to its terminator.
        oczekiwany += '\0';
        EXPECT_EQ(w.podajKomUszkLk(i), oczekiwany);
        EXPECT_EQ(w.podajKomAlmLk(i), oczekiwany);
    }
    // The literal is split after \x8C because the next letter, C, is itself a hexadecimal digit
    // and would be read as part of the escape.
    EXPECT_EQ(tekstWlasny(470).substr(0, 19), "WUD 9000 WEJ\x8C"
                                              "CIE LK");
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(w.podajTypLs(i) | w.podajOpisKryteriumLs(i, nullptr, 0), 0);
    EXPECT_EQ(w.podajTypPk() | w.podajTypPu() | w.podajModulBoh(), 0);
    // Filled with 9 so that the two trailing zeros in the expected query prove they were written.
    uint8_t z[4] = {9, 9, 9, 9};
    EXPECT_EQ(w.kodujZapytanie(z, 0x33), 4);
    EXPECT_EQ(std::vector<uint8_t>(z, z + 4), (std::vector<uint8_t>{0x33, 4, 0, 0}));
}

TEST_F(WudTest, OutputTypeAndVariantRules)
{
    // wynik is the setter's answer, 0 for taken and 1 for refused; zapisany is the variant held
    // afterwards. Type 1 takes 1 and 2 but not 3, type 3 takes 8 but not 9. Type 0 answers 0 to
    // the values tried here, yet the variant held stays 0.
    struct Przypadek {
        int typ, wariant, wynik, zapisany, rodzaj;
    };
    // Starting from variant 0 under each type.
    // clang-format off
    const Przypadek przypadki[] = {
        {0, 1, 0, 0, 0},              {0, 5, 0, 0, 0},              {1, 1, 0, 1, 0},
        {1, 2, 0, 2, ZRODLO_STREFY},  {1, 3, 1, 0, 0},              {1, 0, 1, 0, 0},
        {1, 5, 1, 0, 0},              {3, 4, 0, 4, 0},              {3, 5, 0, 5, ZRODLO_STREFY},
        {3, 8, 0, 8, ZRODLO_STREFY},  {3, 9, 1, 0, 0},              {3, -1, 1, 0, 0},
    };
    // clang-format on
    for (const Przypadek& p : przypadki) {
        Wud w(1);
        // The type goes first, because the variant is judged against the type in force at the time
        // of the call.
        ASSERT_EQ(w.ustalTypPk(p.typ), 0);
        EXPECT_EQ(w.ustalWariantPk(p.wariant), p.wynik) << p.typ << "/" << p.wariant;
        EXPECT_EQ(w.podajOpisKryteriumPk(nullptr, 0), p.zapisany) << p.typ << "/" << p.wariant;
        EXPECT_EQ(w.podajRodzajZrodlaPk(), p.rodzaj) << p.typ << "/" << p.wariant;
        // Each LS output applies the same rules to its own fields.
        ASSERT_EQ(w.ustalTypLs(3, p.typ), 0);
        EXPECT_EQ(w.ustalWariantLs(3, p.wariant), p.wynik);
        EXPECT_EQ(w.podajOpisKryteriumLs(3, nullptr, 0), p.zapisany);
        EXPECT_EQ(w.podajRodzajZrodlaLs(3), p.rodzaj);
        EXPECT_EQ(w.podajOpisKryteriumLs(2, nullptr, 0), 0);
    }
    Wud w(1);
    // Cut to eight bits, 256 would turn into the valid type 0, so the check has to see the whole
    // number.
    for (int t : {2, 4, 7, -1, 256}) {
        EXPECT_EQ(w.ustalTypPk(t), 1) << t;
        EXPECT_EQ(w.ustalTypLs(1, t), 1) << t;
    }
    EXPECT_EQ(w.podajTypPk(), 0);
    // A type set earlier is kept when a later one is refused.
    w.ustalTypPk(3);
    w.ustalTypPk(2);
    EXPECT_EQ(w.podajTypPk(), 3);
}

TEST_F(WudTest, IndexOutsideItsRangeCountsAsOne)
{
    Wud w(1);
    w.ustalStrefeLk(7, 12);
    EXPECT_EQ(w.podajStrefeLk(1), 12);
    EXPECT_EQ(w.podajStrefeLk(2), 1);
    w.ustalWariantLk(0, 2);
    EXPECT_EQ(w.podajOpisWariantuLk(1, nullptr, 0), 2);
    w.ustalKomAlmLk(-3, "X");
    EXPECT_EQ(w.podajKomAlmLk(1), dopasuj("X", 32));
    EXPECT_EQ(w.ustalTypLs(5, 1), 0);
    EXPECT_EQ(w.podajTypLs(1), 1);
    EXPECT_EQ(w.podajTypLs(9), 1);
    EXPECT_EQ(w.ustalWariantLs(0, 2), 0);
    EXPECT_EQ(w.podajRodzajZrodlaLs(1), ZRODLO_STREFY);
}

TEST_F(WudTest, Texts)
{
    Wud w(1);
    std::string t = "stary";
    // Type texts 168..175; nothing above 7.
    EXPECT_EQ(w.podajOpisTypuPk(&t, 0), 0);
    EXPECT_EQ(t, tekstWlasny(168));
    EXPECT_EQ(w.podajOpisTypuPk(&t, 7), 7);
    EXPECT_EQ(t, tekstWlasny(175));
    EXPECT_EQ(w.podajOpisTypuLs(2, &t, 8), 8);
    EXPECT_EQ(t, "");

    // Texts are numbered from a base for each type: 176 + variant under type 1 and 180 + variant
    // under type 3, so 3/8 gives 188. Type 0 answers 0 with text 176 even when asked for 4. A
    // variant outside the type's range comes back unchanged with the text emptied.
    struct Przypadek {
        int typ, wariant, wynik, id;  // id -1: no text
    };
    // clang-format off
    const Przypadek przypadki[] = {
        {0, 0, 0, 176}, {0, 4, 0, 176}, {1, 1, 1, 177}, {1, 2, 2, 178}, {1, 3, 3, -1},
        {3, 0, 0, -1},  {3, 1, 1, 181}, {3, 8, 8, 188}, {3, 6, 6, 186},
    };
    // clang-format on
    for (const Przypadek& p : przypadki) {
        Wud x(1);
        x.ustalTypPk(p.typ);
        t = "stary";
        EXPECT_EQ(x.podajOpisKryteriumPk(&t, p.wariant), p.wynik) << p.typ << "/" << p.wariant;
        EXPECT_EQ(t, p.id < 0 ? std::string() : tekstWlasny(p.id)) << p.typ << "/" << p.wariant;
    }
    // Without a text buffer it is the variant getter, also under type 0.
    Wud x(1);
    // Order matters: variant 5 is accepted under type 3, and switching to type 0 afterwards does
    // not reset it.
    x.ustalTypPk(3);
    x.ustalWariantPk(5);
    x.ustalTypPk(0);
    EXPECT_EQ(x.podajOpisKryteriumPk(nullptr, 0), 5);
    EXPECT_EQ(x.podajOpisKryteriumPk(&t, 0), 0);
    EXPECT_EQ(t, tekstWlasny(176));
    // Input variants: 0..3 and any other value as 0.
    const int lk[][3] = {{0, 0, 158}, {1, 1, 159}, {2, 2, 160}, {3, 3, 402}, {7, 0, 158}};
    for (const auto& p : lk) {
        EXPECT_EQ(w.podajOpisWariantuLk(2, &t, p[0]), p[1]) << p[0];
        EXPECT_EQ(t, tekstWlasny(p[2])) << p[0];
        EXPECT_FALSE(t.empty());
    }
    // Unlike the output setters, the input variant setter keeps 9 as it is. The text lookup works
    // on its argument, so asking for 0 returns 0 although 9 is stored.
    w.ustalWariantLk(1, 9);
    EXPECT_EQ(w.podajOpisWariantuLk(1, nullptr, 0), 9);
    EXPECT_EQ(w.podajOpisWariantuLk(1, &t, 0), 0);
}

void wypelnij(Wud& w)
{
    w.ustalModulBoh(1);
    w.ustalTypPu(1);
    w.ustalTypPk(3);
    w.ustalWariantPk(6);
    const int typy[4] = {1, 3, 0, 3};
    const int warianty[4] = {2, 8, 0, 1};
    for (int i = 1; i <= 4; ++i) {
        // Type before variant; under the initial type 0 the variant would stay 0.
        w.ustalTypLs(i, typy[i - 1]);
        w.ustalWariantLs(i, warianty[i - 1]);
    }
    w.ustalWariantLk(1, 2);
    w.ustalWariantLk(2, 3);
    // Both zones differ in their high and low bytes, 0x1234 and 513 = 0x0201, so a swapped byte
    // order shows in the record.
    w.ustalStrefeLk(1, 0x1234);
    w.ustalStrefeLk(2, 513);
    w.ustalKomAlmLk(1, "ALARM LK1");
    w.ustalKomAlmLk(2, "ALARM LK2 \xA3");  // CP1250 Ł
    w.ustalKomUszkLk(1, "USZK LK1");
    w.ustalKomUszkLk(2, "0123456789012345678901234ABCDEFG");
}

TEST_F(WudTest, RecordLayout)
{
    Wud w(6);
    wypelnij(w);
    const Rekord r = zakoduj(w);
    // Byte 0 is the device number, 4 and 5 the module and PU flags, 6 the PK type, 7 to 10 the LS
    // types, 12 the PK variant, 13 to 16 the LS variants, 17 and 18 the LK variants. The two zones
    // follow at 19 and 21, high byte first.
    const std::vector<uint8_t> naglowek(r.begin(), r.begin() + 25);
    EXPECT_EQ(naglowek, (std::vector<uint8_t>{6, 0, 0, 0, 1, 1, 3, 1, 3, 0, 3, 0, 6, 2, 8, 0, 1, 2, 3,
                                              0x12, 0x34, 0x02, 0x01, 0, 0}));
    // Four texts follow the header, at 25, 57, 89 and 121. The last would need bytes up to 153 and
    // is cut where the record ends, at 146.
    EXPECT_EQ(pole(r, 25, 32), dopasuj("ALARM LK1", 32));
    EXPECT_EQ(pole(r, 57, 32), dopasuj("ALARM LK2 \x9D", 32));  // Ł in the panel's set
    EXPECT_EQ(pole(r, 89, 32), dopasuj("USZK LK1", 32));
    // Only the first 25 characters of LK2's fault message fit.
    EXPECT_EQ(pole(r, 121, 25), "0123456789012345678901234");
}

TEST_F(WudTest, RoundTripKeepsEveryByte)
{
    Wud zrodlo(6);
    wypelnij(zrodlo);
    std::string zNul = dopasuj("NUL", 32);
    // A zero in the middle of the text: a copy that stops at the first zero would lose the L after
    // it.
    zNul[1] = '\0';
    zrodlo.ustalKomUszkLk(1, zNul);
    const Rekord r = zakoduj(zrodlo);

    Wud cel(6);
    ASSERT_EQ(cel.dekodujBlok(r.data(), int(r.size())), 0);
    EXPECT_EQ(zakoduj(cel), r);
    EXPECT_EQ(cel.podajKomUszkLk(1), zNul);
    EXPECT_EQ(cel.podajKomAlmLk(2), dopasuj("ALARM LK2 \xA3", 32));
    // LK2's fault message: the 25 characters of the record, blanks after them.
    EXPECT_EQ(cel.podajKomUszkLk(2), "0123456789012345678901234" + std::string(7, ' '));
    EXPECT_EQ(cel.podajStrefeLk(1), 0x1234);
    EXPECT_EQ(cel.podajRodzajZrodlaLs(2), ZRODLO_STREFY);

    // A new device's defaults go out and come back byte for byte.
    Wud nowy(2), kopia(2);
    const Rekord d = zakoduj(nowy);
    EXPECT_EQ(d[25 + 31], 0);
    EXPECT_EQ(d[25 + 30], ' ');
    // kopia has the same number and defaults as nowy, so without this change the final comparison
    // would pass even if decoding did nothing.
    kopia.ustalKomAlmLk(1, "INNY");
    ASSERT_EQ(kopia.dekodujBlok(d.data(), 146), 0);
    EXPECT_EQ(zakoduj(kopia), d);
}

TEST_F(WudTest, DecoderTakesWhatTheSettersWouldRefuse)
{
    Wud w(6);
    Rekord r = zakoduj(w);
    r[6] = 2;    // PK type 2
    r[12] = 9;   // variant 9
    r[7] = 200;  // LS1 type
    r[17] = 7;   // LK1 variant
    ASSERT_EQ(w.dekodujBlok(r.data(), 146), 0);
    EXPECT_EQ(w.podajTypPk(), 2);
    EXPECT_EQ(w.podajOpisKryteriumPk(nullptr, 0), 9);
    EXPECT_EQ(w.podajTypLs(1), 200);
    EXPECT_EQ(w.podajOpisWariantuLk(1, nullptr, 0), 7);
    EXPECT_EQ(zakoduj(w), r);
    // Under a type no setter takes, a variant is refused and the text is 176.
    EXPECT_EQ(w.ustalWariantPk(1), 1);
    std::string t;
    EXPECT_EQ(w.podajOpisKryteriumPk(&t, 0), 0);
    EXPECT_EQ(t, tekstWlasny(176));
}

TEST_F(WudTest, DecodeRefusesAnotherDeviceOrAShortRecord)
{
    Wud w(6);
    const Rekord przed = zakoduj(w);
    Rekord r = przed;
    // Alters the contents, so that a record taken in spite of the refusal would show in the last
    // comparison.
    r[4] = 1;
    r[0] = 7;
    EXPECT_EQ(w.dekodujBlok(r.data(), 146), 1);
    r[0] = 6;
    EXPECT_EQ(w.dekodujBlok(r.data(), 145), 1);
    EXPECT_EQ(w.dekodujBlok(nullptr, 146), 1);
    EXPECT_EQ(zakoduj(w), przed);
}

// A line element of type 103 carrying device `numer` at line 1, element `el`.
void polozNaLinii(int numer, int el) { pomoc::ustawNosiciela(el - 1, 103, numer); }

using pomoc::xml;

TEST_F(WudTest, IdentifierAndXmlNeedACarrier)
{
    Wud& w = *tablicaWud[2];
    wypelnij(w);
    EXPECT_EQ(w.podajIdentyfikator(), 0x00006703u);
    for (int p : {1, 2, 4, 8, 16})
        EXPECT_EQ(xml(w, p), "") << p;
    EXPECT_EQ(w.czyDoWydruku(), 0);
    polozNaLinii(3, 130);  // line 2, element 3 on a 127-element line
    EXPECT_EQ(w.podajNrLinii(), 2);
    EXPECT_EQ(w.podajNrElementu(), 3);
    EXPECT_EQ(w.podajIdentyfikator(), 0x02036703u);
}

TEST_F(WudTest, XmlOfOutputsInputsAndModule)
{
    Wud& w = *tablicaWud[0];
    wypelnij(w);
    w.ustalWariantLk(1, 2);
    w.ustalWariantLk(2, 1);
    w.ustalKomUszkLk(2, "A<B");
    polozNaLinii(1, 2);
    // The third argument picks the output within the device: 2 for PK, 3 to 6 for LS1 to LS4.
    stos->dodajPrzypisanie(WLASCICIEL_WUD, 1, 2, ZRODLO_STREFY, 10, 0, 0);  // PK
    stos->dodajPrzypisanie(WLASCICIEL_WUD, 1, 3, ZRODLO_STREFY, 11, 1, 0);  // LS1
    stos->dodajPrzypisanie(WLASCICIEL_WUD, 1, 4, ZRODLO_STREFY, 12, 0, 0);  // LS2
    stos->dodajPrzypisanie(WLASCICIEL_WUD, 1, 6, ZRODLO_STREFY, 13, 0, 0);  // LS4: variant 1 keeps no list

    const std::string wej = xml(w, 8);
    EXPECT_EQ(wej,
              "<input><id>11026701</id><nr>1</nr><variant>2</variant><zone>4660</zone></input>"
              "<input><id>21026701</id><nr>2</nr><variant>1</variant><fault_message>A&lt;B" +
                  std::string(29, ' ') + "</fault_message><tech_alarm_message>ALARM LK2 \xA3" +
                  std::string(21, ' ') + "</tech_alarm_message></input>");
    const std::string wyj = xml(w, 16);
    // PU comes out as output 1 and PK as output 2, both with the plain device id. The module holds
    // the LS outputs, whose number goes into the id's top four bits. LS3 has type 0 and is left
    // out; LS4 is written without zone 13.
    EXPECT_EQ(wyj,
              "<output><id>01026701</id><hardware_type>1</hardware_type><nr>1</nr><type>1</type>"
              "<variant>0</variant></output>"
              "<output><id>01026701</id><hardware_type>1</hardware_type><nr>2</nr><type>3</type>"
              "<variant>6</variant><zones><zone><zone_nr>10</zone_nr><control_panel_nr>0"
              "</control_panel_nr></zone></zones></output>"
              "<module><id>01026701</id>"
              "<output><id>11026701</id><hardware_type>2</hardware_type><nr>1</nr><type>1</type>"
              "<variant>2</variant><zones><zone><zone_nr>11</zone_nr><control_panel_nr>1"
              "</control_panel_nr></zone></zones></output>"
              "<output><id>21026701</id><hardware_type>2</hardware_type><nr>2</nr><type>3</type>"
              "<variant>8</variant><zones><zone><zone_nr>12</zone_nr><control_panel_nr>0"
              "</control_panel_nr></zone></zones></output>"
              "<output><id>41026701</id><hardware_type>2</hardware_type><nr>4</nr><type>3</type>"
              "<variant>1</variant></output>"
              "</module>");
    EXPECT_EQ(xml(w, 4), "");
    // Without the BOH module and with PK and PU off only the inputs remain.
    w.ustalModulBoh(0);
    w.ustalTypPu(0);
    w.ustalTypPk(0);
    EXPECT_EQ(xml(w, 16), "");
}

// The row key of each WUD output and back, and the relay modules of a JAV
// 9000 unit: BOJ 1..4, then BUV.
TEST(PodindeksyWyjsc, WudOutputsAndRelayModules)
{
    // An LS key is the LS number plus 2; keys on either side answer 0.
    struct {
        int podindeks, ls;
    } przypadki[] = {{PODINDEKS_WUD_PK, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 0}, {1, 0}, {0, 0}};
    EXPECT_EQ(PODINDEKS_WUD_PK, 2);
    for (const auto& p : przypadki) {
        EXPECT_EQ(lsWud(p.podindeks), p.ls) << p.podindeks;
        if (p.ls) {
            EXPECT_EQ(podindeksWudLs(p.ls), p.podindeks) << p.ls;
        }
    }
    EXPECT_NE(lsWud(podindeksWudLs(LICZBA_LS_WUD)), 0);
    EXPECT_EQ(lsWud(podindeksWudLs(LICZBA_LS_WUD + 1)), 0);
    EXPECT_EQ(PODINDEKS2_BUV, PODINDEKS2_BOJ_OSTATNI + 1);
}

TEST_F(WudTest, XmlOfDefaultMessagesEndsAtTheirTerminator)
{
    Wud& w = *tablicaWud[1];
    polozNaLinii(2, 5);
    w.ustalWariantLk(1, 3);
    // The default text is 31 characters; its terminator is the field's last byte.
    const std::string domyslny = tekstWlasny(470).substr(0, 19) + "1" + std::string(11, ' ');
    EXPECT_EQ(xml(w, 8), "<input><id>11056702</id><nr>1</nr><variant>3</variant><fault_message>" +
                             domyslny + "</fault_message><tech_alarm_message>" + domyslny +
                             "</tech_alarm_message></input>");
}

TEST_F(WudTest, PrintsNothing)
{
    Wud& w = *tablicaWud[0];
    // With the carrier in place, the empty printout cannot be put down to a device that is on no
    // line.
    polozNaLinii(1, 1);
    EXPECT_EQ(w.czyDoWydruku(), 0);
    std::string t;
    w.podajNaglowekWydruku(t);
    w.podajWydruk(t);
    EXPECT_EQ(t, "");
    // The flag is static and outlives the test, so it is set back to 1 at the end.
    Wud::ustalDoTransmisji(0);
    EXPECT_EQ(w.czyDoTransmisji(), 0);
    Wud::ustalDoTransmisji(1);
}

}  // namespace
