// JAV 7000 control units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kodowanie.h"
#include "centrala.h"
#include "jav.h"
#include "language.h"
#include "pomoc_jav.h"
#include "rodzajeprzypisan.h"
#include "stos.h"
#include "srodowisko.h"

using namespace pomoc;

namespace {

// A record of unit n with the given variant, group, zone, k and a message
// byte pattern: technical-alarm messages 'a'+i, fault messages 'A'+i.
Bajty rekordJav(int n, int wariant, int grupa, int strefa, int k)
{
    // The record is 201 bytes: a 9-byte head, three 32-byte technical-alarm messages from byte 9,
    // and three 32-byte fault messages from byte 105 (9 + 96). Bytes 1 to 3 stay zero.
    Bajty r(201, 0);
    r[0] = uint8_t(n);
    r[4] = uint8_t(wariant);
    // Byte 5 shares group and zone: the group is the top bit and the zone's upper seven bits lie
    // below it, so a zone can reach 0x7FFF. Group 1 with zone 300 (0x012C) gives 0x81 here and
    // 0x2C in byte 6.
    r[5] = uint8_t(grupa << 7 | ((strefa >> 8) & 0x7F));
    r[6] = uint8_t(strefa & 0xFF);
    // k is stored high byte first, like the zone.
    r[7] = uint8_t(k >> 8);
    r[8] = uint8_t(k & 0xFF);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 32; ++j) {
            // The start of message i moves by 32 bytes for each relay: 9, 41 and 73 for the
            // alarms, 105, 137 and 169 for the faults.
            r[size_t(9 + 32 * i + j)] = uint8_t('a' + i);
            r[size_t(105 + 32 * i + j)] = uint8_t('A' + i);
        }
    return r;
}

}  // namespace

TEST(Jav, Defaults)
{
    Srodowisko s(4, false);
    Jav j(5);
    EXPECT_EQ(j.podajOpis(), "JAV 7000 nr 5");
    EXPECT_EQ(j.podajNrFunkcjiZapisu(), 139);
    EXPECT_EQ(j.podajNrFunkcjiOdczytu(), 183);
    // A new unit takes its own number as its zone, so 5 here comes from the constructor argument.
    EXPECT_EQ(j.podajStrefe(), 5);
    EXPECT_EQ(j.podajWariant(), 0);
    EXPECT_EQ(j.podajGrupe(), 0);
    EXPECT_EQ(j.podajLiczbeStrefK(), 1);
    EXPECT_EQ(j.podajDlugoscBloku(), 201);
    // The literal is 33 characters long. It is converted before it is cut, so the cut leaves
    // exactly the 32 bytes of the field.
    EXPECT_EQ(std::string(j.podajKomUszkP1()), cp("USZK. NIEMASK. PRZEKAŹNIKA P1    ").substr(0, 32));
    EXPECT_EQ(std::string(j.podajKomUszkP3()), cp("USZK. NIEMASK. PRZEKAŹNIKA P3    ").substr(0, 32));
    EXPECT_EQ(std::string(j.podajKomAlmP2()), cp("ALARM TECHNICZNY PRZEKAŹNIKA P2  ").substr(0, 32));
    // The 9s show which bytes the query really writes: the 0 in the first byte must come from the
    // call. The result 2 is the query's length.
    uint8_t z[3] = {9, 9, 9};
    EXPECT_EQ(j.kodujZapytanie(z, 0), 2);
    EXPECT_EQ(z[0], 0);
    EXPECT_EQ(z[1], 5);
}

TEST(Jav, VariantRangeFollowsFirmware)
{
    // clang-format off
    struct {
        // For types 3, 4, 5 and 6 the pairs straddle the version from which variants 7 and 8 are
        // taken: 24, 37, 27 and 20. Variants -1 and 9 are refused even on version 40, which is
        // above the threshold. A wynik of 1 means refused.
        int typ, wersja, wariant, wynik;
    } przypadki[] = {
        {4, 40, 8, 0}, {4, 40, 9, 1}, {4, 40, -1, 1}, {4, 40, 0, 0},
        {4, 36, 7, 1}, {4, 36, 6, 0}, {4, 37, 7, 0},
        {5, 26, 8, 1}, {5, 27, 8, 0},
        {3, 23, 7, 1}, {3, 24, 7, 0},
        {6, 19, 8, 1}, {6, 20, 8, 0},
        {7, 10, 8, 0},  // types without a threshold always have k-of-n
    };
    // clang-format on
    for (auto& p : przypadki) {
        Srodowisko s(p.typ, false);
        ustawWersje(p.wersja);
        Jav j(1);
        // Starting from variant 3 makes a refusal visible: with type 4 at version 36, setting 7
        // must return 1 and still leave 3. Decoding a record differs, because there a refused
        // variant leaves 0.
        ASSERT_EQ(j.ustalWariant(3), 0);
        EXPECT_EQ(j.ustalWariant(p.wariant), p.wynik) << p.typ << " v" << p.wersja << " " << p.wariant;
        EXPECT_EQ(j.podajWariant(), p.wynik == 0 ? p.wariant : 3);
    }
}

TEST(Jav, CriteriaSourceKindAndKofN)
{
    Srodowisko s(4, false);
    Jav j(2);
    // Indexed by variant. The text numbers run from 151 to 157 for variants 0 to 6, then jump to
    // 435 and 436 for the two k-of-n variants.
    const int tekst[] = {151, 152, 153, 154, 155, 156, 157, 435, 436};
    for (int v = 0; v <= 8; ++v) {
        ASSERT_EQ(j.ustalWariant(v), 0);
        // Variants 0, 1 and 4 take no zones; 2, 3 and 5 to 8 do.
        const bool strefy = v == 2 || v == 3 || v >= 5;
        EXPECT_EQ(j.podajRodzajZrodla(), strefy ? ZRODLO_STREFY : 0) << v;
        EXPECT_EQ(j.czyKryteriumKzN(), v >= 7 ? 1 : 0) << v;
        // The setter is called for each variant, but the 3 can be read back only from variant 7
        // on; below that the getter must answer 1.
        j.ustalLiczbeStrefK(3);
        EXPECT_EQ(j.podajLiczbeStrefK(), v >= 7 ? 3 : 1) << v;
        std::string t = "old";
        // An argument of 0 asks for the unit's own variant, which is also the result. A null text
        // pointer is allowed and gives the same number.
        EXPECT_EQ(j.podajOpisKryterium(&t, 0), v);
        EXPECT_EQ(t, tekstWlasny(tekst[v])) << v;
        EXPECT_FALSE(t.empty()) << v;
        EXPECT_EQ(j.podajOpisKryterium(nullptr, 0), v);
    }
    std::string t;
    // The unit holds variant 8 here. A number outside the range is returned as given, while the
    // text falls back to that of variant 0; the valid 4 further down overrides the unit's own 8.
    EXPECT_EQ(j.podajOpisKryterium(&t, 12), 12);
    EXPECT_EQ(t, tekstWlasny(151));
    EXPECT_EQ(j.podajOpisKryterium(&t, 4), 4);
    EXPECT_EQ(t, tekstWlasny(155));
}

TEST(Jav, MessageSettersTake32Characters)
{
    Srodowisko s(4, false);
    Jav j(1);
    // Of the 40 characters the first 32 are kept and the rest dropped.
    j.ustalKomAlmP3(std::string(40, 'Z').c_str());
    EXPECT_EQ(std::string(j.podajKomAlmP3()), std::string(32, 'Z'));
    j.ustalKomUszkP2("KROTKI");  // a short text never reads past its end
    EXPECT_EQ(std::string(j.podajKomUszkP2()), "KROTKI" + std::string(26, ' '));
}

TEST(Jav, DecodesRecord)
{
    Srodowisko s(4, false);
    Jav j(7);
    Bajty r = rekordJav(7, 8, 1, 300, 3);
    // Byte 9 is the first character of the P1 technical-alarm message. Decoding turns 157 into
    // 0xA3, and encoding must turn it back for the byte-for-byte comparison below to hold.
    r[9] = 157;  // panel code of Ł
    ASSERT_EQ(j.dekodujBlok(r.data(), 201), 0);
    EXPECT_EQ(j.podajWariant(), 8);
    EXPECT_EQ(j.podajGrupe(), 1);
    EXPECT_EQ(j.podajStrefe(), 300);
    EXPECT_EQ(j.podajLiczbeStrefK(), 3);
    EXPECT_EQ(std::string(j.podajKomAlmP1()), "\xA3" + std::string(31, 'a'));
    EXPECT_EQ(std::string(j.podajKomAlmP3()), std::string(32, 'c'));
    EXPECT_EQ(std::string(j.podajKomUszkP2()), std::string(32, 'B'));
    EXPECT_EQ(zakoduj(j), r);

    // A NUL inside a message survives the round trip and prints as a blank.
    r[150] = 0;
    ASSERT_EQ(j.dekodujBlok(r.data(), 201), 0);
    EXPECT_EQ(zakoduj(j), r);
    std::string t;
    j.podajWydruk(t);
    for (const std::string& l : linie(t))
        EXPECT_EQ(l.size(), 109u) << l;
    // Byte 150 is offset 13 of the P2 fault message, which starts at 137. The row therefore shows
    // 13 letters, a blank and the remaining 18, and the column keeps its width of 32.
    EXPECT_NE(t.find("| BBBBBBBBBBBBB BBBBBBBBBBBBBBBBBB |"), std::string::npos) << t;
}

TEST(Jav, DecodeRefusals)
{
    Srodowisko s(4, false);
    // Version 36 is just below the k-of-n threshold of type 4, so variant 7 must be refused while
    // 6 is still taken.
    ustawWersje(36);
    struct {
        Bajty rekord;
        int dlugosc;
        // Result 1 means nothing was stored, so the zone stays at the default 7. Result 2 means
        // only the variant was refused, and the record's zone 9 is taken.
        int wynik;
        int wariant, strefa;
    } przypadki[] = {
        {rekordJav(6, 2, 0, 9, 1), 201, 1, 0, 7},  // another unit's record
        // A refused variant leaves a new unit's criterion; the rest is read.
        {rekordJav(7, 7, 1, 9, 2), 201, 2, 0, 9},  // k-of-n on old firmware
        {rekordJav(7, 9, 0, 9, 1), 201, 2, 0, 9},
        {rekordJav(7, 2, 0, 9, 1), 200, 1, 0, 7},  // short record
        {rekordJav(7, 6, 0, 9, 1), 201, 0, 6, 9},
        {rekordJav(7, 1, 0, 0x7FFF, 1), 201, 0, 1, 0x7FFF},
    };
    for (auto& p : przypadki) {
        Jav j(7);
        EXPECT_EQ(j.dekodujBlok(p.rekord.data(), p.dlugosc), p.wynik);
        EXPECT_EQ(j.podajWariant(), p.wariant);
        EXPECT_EQ(j.podajStrefe(), p.strefa);
        // k reads 1 in every case, even where the record carries 2, because its variant 7 was
        // refused and the variant left behind has no k.
        EXPECT_EQ(j.podajLiczbeStrefK(), 1);
        // The P1 alarm text tells the two outcomes apart: the default text is left after result 1,
        // the record's 'a' bytes are there otherwise.
        if (p.wynik == 1)
            EXPECT_EQ(std::string(j.podajKomAlmP1()).substr(0, 5), cp("ALARM"));
        else
            EXPECT_EQ(std::string(j.podajKomAlmP1()).substr(0, 5), "aaaaa");
        // The description adds the variant only after result 2. After a record that was taken or
        // not accepted at all it is the plain name.
        EXPECT_EQ(doUtf8(j.podajOpisOdrzucenia()),
                  p.wynik == 2 ? "JAV 7000 nr 7: wariant " + std::to_string(p.rekord[4]) : j.podajNazwe());
    }
}

TEST(Jav, EncodeKeepsZoneListOnlyForZoneVariants)
{
    Srodowisko s(4);
    // Index 3 of the table is unit 4, so the assignments below are filed under owner number 4.
    Jav& j = *tablicaJav[3];
    for (int v : {1, 2, 4, 7}) {
        // Clearing first gives each variant the same start, exactly zones 5 and 6, whatever the
        // previous pass left behind.
        stos->usunPrzypisania(WLASCICIEL_JAV, 4, 0, 0);
        stos->dodajPrzypisanie(WLASCICIEL_JAV, 4, 0, ZRODLO_STREFY, 5, 0, 0);
        stos->dodajPrzypisanie(WLASCICIEL_JAV, 4, 0, ZRODLO_STREFY, 6, 0, 0);
        ASSERT_EQ(j.ustalWariant(v), 0);
        // The record itself is not used; the call matters for its effect on the assignments.
        // Afterwards the list must be empty for variants 1 and 4 and complete for 2 and 7.
        zakoduj(j);
        const bool strefy = v == 2 || v == 7;
        EXPECT_EQ(stos->podajLiczbePrzypisan(WLASCICIEL_JAV, 4, 0, 0), strefy ? 2 : 0) << v;
    }
}

TEST(Jav, IdentifierFollowsTheCarrier)
{
    Srodowisko s(4);
    Jav& j = *tablicaJav[2];  // unit 3
    // With no carrier the line and element parts are zero, leaving 0x6003 for unit 3.
    EXPECT_EQ(j.podajIdentyfikator(), 0x00006003u);
    EXPECT_EQ(j.podajNrLinii(), 0);
    // Line 2, element 6; a later carrier of the same number does not count.
    ustawNosiciela(liczbaElementowLinii + 5, 96, 3);
    ustawNosiciela(2 * liczbaElementowLinii + 9, 96, 3);
    EXPECT_EQ(j.podajNrLinii(), 2);
    EXPECT_EQ(j.podajNrElementu(), 6);
    // The top byte holds the line, the next one the element: 0x02, 0x06, then 0x6003.
    EXPECT_EQ(j.podajIdentyfikator(), 0x02066003u);
}

TEST(Jav, XmlOfTheThreeRelays)
{
    Srodowisko s(4);
    Jav& j = *tablicaJav[0];
    j.ustalKomAlmP1(std::string(32, 'a').c_str());
    j.ustalKomUszkP1(std::string(32, 'b').c_str());
    j.ustalKomAlmP2(("R&D" + std::string(29, ' ')).c_str());
    j.ustalKomUszkP2(std::string(32, 'd').c_str());
    j.ustalKomAlmP3(std::string(32, 'e').c_str());
    j.ustalKomUszkP3(std::string(32, 'f').c_str());
    EXPECT_EQ(xml(j, 16), "");  // no line element carries the unit

    ustawNosiciela(1, 96, 1);  // line 1, element 2
    const std::string p2p3 =
        "<output><id>21026001</id><hardware_type>1</hardware_type>"
        "<tech_alarm_message>R&amp;D" +
        std::string(29, ' ') + "</tech_alarm_message>"
                               "<fault_message>" +
        std::string(32, 'd') + "</fault_message></output>"
                               "<output><id>31026001</id><hardware_type>1</hardware_type>"
                               "<tech_alarm_message>" +
        std::string(32, 'e') + "</tech_alarm_message>"
                               "<fault_message>" +
        std::string(32, 'f') + "</fault_message></output>";
    // The pass is a bit mask, and only bit 16 writes the outputs.
    EXPECT_EQ(xml(j, 8), "");
    EXPECT_EQ(xml(j, 16), p2p3);  // variant 0: no P1 element

    // A k-of-n variant has to be set before k, otherwise the 3 would not be kept. It also brings
    // in the P1 output, with its k and its zone list.
    ASSERT_EQ(j.ustalWariant(7), 0);
    j.ustalLiczbeStrefK(3);
    stos->dodajPrzypisanie(WLASCICIEL_JAV, 1, 0, ZRODLO_STREFY, 12, 0, 0);
    stos->dodajPrzypisanie(WLASCICIEL_JAV, 1, 0, ZRODLO_STREFY, 40, 2, 0);
    EXPECT_EQ(xml(j, 16),
              "<output><id>11026001</id><hardware_type>1</hardware_type><variant>7</variant>"
              "<zones_k>3</zones_k><zones>"
              "<zone><zone_nr>12</zone_nr><control_panel_nr>0</control_panel_nr></zone>"
              "<zone><zone_nr>40</zone_nr><control_panel_nr>2</control_panel_nr></zone></zones>"
              "<tech_alarm_message>" +
                  std::string(32, 'a') + "</tech_alarm_message>"
                                         "<fault_message>" +
                  std::string(32, 'b') + "</fault_message></output>" + p2p3);

    // Variant 1 still writes P1, but with an empty zones element and no zones_k.
    ASSERT_EQ(j.ustalWariant(1), 0);
    stos->usunPrzypisania(WLASCICIEL_JAV, 1, 0, 0);
    EXPECT_EQ(xml(j, 16),
              "<output><id>11026001</id><hardware_type>1</hardware_type><variant>1</variant>"
              "<zones></zones><tech_alarm_message>" +
                  std::string(32, 'a') +
                  "</tech_alarm_message><fault_message>" + std::string(32, 'b') +
                  "</fault_message></output>" + p2p3);

    // A NUL read from a record ends the message in the XML, as in the panel.
    Bajty r = zakoduj(j);
    // The P2 alarm message starts at 41 (9 + 32), so this overwrites the D of "R&D".
    r[41 + 2] = 0;  // technical-alarm message P2: "R&" and a NUL
    ASSERT_EQ(j.dekodujBlok(r.data(), int(r.size())), 0);
    EXPECT_NE(xml(j, 16).find("<id>21026001</id><hardware_type>1</hardware_type>"
                              "<tech_alarm_message>R&amp;</tech_alarm_message>"),
              std::string::npos)
        << xml(j, 16);
    EXPECT_EQ(xml(j, 8 | 16), xml(j, 16));  // a pass with more bits writes the outputs too
}

TEST(Jav, PrintoutRowsAndZoneCells)
{
    Srodowisko s(4);
    Jav& j = *tablicaJav[1];   // unit 2
    ustawNosiciela(3, 96, 2);  // line 1, element 4
    ASSERT_EQ(j.ustalWariant(2), 0);
    // The unit's own zone, printed in the fifth column, is separate from the zones assigned below,
    // which fill the last column.
    j.ustalStrefe(17);
    // Zones 5, 6 and 7 are adjacent and share one cell; 9 gets its own. Two of the twelve rows
    // have a zone cell.
    for (int z : {5, 6, 7, 9})
        stos->dodajPrzypisanie(WLASCICIEL_JAV, 2, 0, ZRODLO_STREFY, z, 0, 0);
    std::string t;
    j.podajWydruk(t);
    const std::vector<std::string> w = linie(t);
    // Twelve rows and the closing rule.
    ASSERT_EQ(w.size(), 13u);
    for (const std::string& l : w)
        EXPECT_EQ(l.size(), 109u) << l;
    EXPECT_EQ(w[0].substr(0, 41), "| 2   |  1  |  4     |     2     | 17   |");
    EXPECT_EQ(w[0].substr(75), "|" + komorka32(ElementSystemu::podajWydrukStref(5, 7, 0)) + "|");
    EXPECT_EQ(w[1].substr(40), "| " + std::string(j.podajKomUszkP1()) + " |" +
                                   komorka32(ElementSystemu::podajWydrukStref(9, 9, 0)) + "|");
    // Rows past the last run keep the column, filled with blanks, so the width holds at 109.
    EXPECT_EQ(w[2].substr(75), "|" + std::string(32, ' ') + "|");
    EXPECT_EQ(w[12], "|" + std::string(107, '-') + "|");

    std::string naglowek;
    j.podajNaglowekWydruku(naglowek);
    const std::vector<std::string> n = linie(naglowek);
    ASSERT_EQ(n.size(), 4u);
    for (const std::string& l : n)
        EXPECT_EQ(l.size(), 109u) << l;
    EXPECT_NE(n[0].find("ELEMENTY JAV70"), std::string::npos);
}

TEST(Jav, PrintoutRunsBeyondTwelveCellsFollowOnTheirOwnLines)
{
    Srodowisko s(4);
    Jav& j = *tablicaJav[0];
    ASSERT_EQ(j.ustalWariant(5), 0);
    // No two of the zones are adjacent, so each needs a cell of its own. Twelve fit beside the
    // unit's rows, the last being 23 in row 11; 25 and 27 need two extra rows, which with the rule
    // makes 15 lines.
    for (int i = 0; i < 14; ++i)  // 14 single zones: 1, 3, 5, ...
        stos->dodajPrzypisanie(WLASCICIEL_JAV, 1, 0, ZRODLO_STREFY, 1 + 2 * i, 0, 0);
    std::string t;
    j.podajWydruk(t);
    const std::vector<std::string> w = linie(t);
    ASSERT_EQ(w.size(), 15u);
    EXPECT_EQ(w[11].substr(75), "|" + komorka32(ElementSystemu::podajWydrukStref(23, 23, 0)) + "|");
    EXPECT_EQ(w[12], "|     |     |        |           |      |" + std::string(34, ' ') + "|" +
                         komorka32(ElementSystemu::podajWydrukStref(25, 25, 0)) + "|");
    EXPECT_EQ(w[13].substr(75), "|" + komorka32(ElementSystemu::podajWydrukStref(27, 27, 0)) + "|");

    // A variant without zones prints no cells, whatever rows are left.
    ASSERT_EQ(j.ustalWariant(1), 0);
    // Emptying the text makes the line count below cover this printout alone.
    t.clear();
    j.podajWydruk(t);
    EXPECT_EQ(linie(t).size(), 13u);
    EXPECT_EQ(linie(t)[0].substr(75), "|" + std::string(32, ' ') + "|");
}
