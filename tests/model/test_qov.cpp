/*
 * Checks one QOV input at a time: its defaults, the variant limit by panel type and firmware, the
 * binary record, the XML element and the printed row. Tests that reach objects through tablicaQov
 * create Srodowisko with one argument, while those that build their own Qov pass false as well.
 * Values go in through the ustal... setters or a decoded record and come out through the getters,
 * zakoduj and xml. The panel version decides both the highest variant and the length of the
 * written record, so ustawWersje has to run before the Qov is exercised.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kodowanie.h"
#include "pomoc_jav.h"
#include "centrala.h"
#include "language.h"
#include "qov.h"
#include "srodowisko.h"
#include "test_q_pomoc.h"

using qtest::bajty;
using qtest::postawNosiciela;
using qtest::ustawWersje;

namespace {

// The buffer is eight bytes longer than the longest record and filled with 0xEE, so a write past
// the length that podajDlugoscBloku reports shows up as a changed byte. The result is cut to that
// length, which lets callers compare whole records and their sizes.
std::vector<uint8_t> zakoduj(Qov& q)
{
    std::vector<uint8_t> b(Qov::DLUGOSC_BLOKU + 8, 0xEE);
    q.kodujBlok(b.data());
    const size_t n = size_t(q.podajDlugoscBloku());
    for (size_t i = n; i < b.size(); ++i)
        EXPECT_EQ(b[i], 0xEE) << i;
    b.resize(n);
    return b;
}

// Both arguments count from 1 and a QOV takes eight consecutive slots: QOV 7 input 5 is 6 * 8 + 4,
// slot 52. Nothing checks the range here.
Qov* qov(int numer, int wejscie) { return tablicaQov[(numer - 1) * 8 + wejscie - 1]; }

std::string xml(Qov& q, int przebieg)
{
    std::string t;
    q.zapiszXML(t, przebieg);
    return t;
}

// The rule is 84 characters wide with its two bars, the same as a printed row, whose message
// column holds 32 characters.
const std::string KRESKA = "|" + std::string(82, '-') + "|\n";

}  // namespace

TEST(QovTest, DefaultsSlotsAndRequest)
{
    Srodowisko s(4);
    Qov* q = qov(7, 5);
    EXPECT_EQ(q->podajNazwe(), "QOV nr 7");
    EXPECT_EQ(q->podajNrFunkcjiZapisu(), 134);
    EXPECT_EQ(q->podajNrFunkcjiOdczytu(), 178);
    EXPECT_EQ(q->podajWariant(), 0);
    EXPECT_EQ(q->podajGrupe(), 0);
    EXPECT_EQ(q->podajStrefe(), 7);
    EXPECT_EQ(q->podajKomAlm(), "STAND. KOMUNIKAT ALARMU TECHN.  ");
    EXPECT_EQ(q->podajKomUszk(), "QOV NR 7    WEJ.5 USZK. NIEMASK.");
    // Filled with nines so that the zero expected in the first byte must have been written by the
    // call and was not there before.
    uint8_t b[4] = {9, 9, 9, 9};
    EXPECT_EQ(q->kodujZapytanie(b, 0), 3);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[1], 7);
    EXPECT_EQ(b[2], 5);
    EXPECT_EQ(q->ustalWariant(3), 0);
    EXPECT_EQ(q->podajTrybWejscia(), 3);
    EXPECT_EQ(q->ustalKomUszk("AB"), 0);
    // A message is padded with blanks to 32 characters: two letters and 30 blanks.
    EXPECT_EQ(q->podajKomUszk(), "AB" + std::string(30, ' '));
}

TEST(QovTest, OldFirmwareHasThreeVariantsAndTheShortRecord)
{
    // clang-format off
    const struct { int typ, wersja, maks, dlugosc; } przypadki[] = {
        {3, 13, 2, 42}, {3, 14, 3, 74}, {4, 26, 2, 42}, {4, 27, 3, 74},
        {5, 16, 2, 42}, {5, 17, 3, 74}, {6, 10, 3, 74}, {0, 40, 3, 74},
    };
    // clang-format on
    for (const auto& p : przypadki) {
        // Names the row of the table in a failure message, since the checks below are the same for
        // the eight panels.
        SCOPED_TRACE("type " + std::to_string(p.typ) + " firmware " + std::to_string(p.wersja));
        Srodowisko s(p.typ, false);
        ustawWersje(p.wersja);
        Qov q(1, 1);
        // The highest variant is accepted first; the two refused calls, one above it and one below
        // zero, must then leave it in place. For type 4 with firmware 26 that means 2 is taken, 3
        // and -1 return 1, and 2 is still held.
        EXPECT_EQ(q.ustalWariant(p.maks), 0);
        EXPECT_EQ(q.ustalWariant(p.maks + 1), 1);
        EXPECT_EQ(q.ustalWariant(-1), 1);
        EXPECT_EQ(q.podajWariant(), p.maks);
        EXPECT_EQ(q.podajDlugoscBloku(), p.dlugosc);
    }
}

TEST(QovTest, VariantTexts)
{
    Srodowisko s(4, false);
    Qov q(1, 1);
    const int ids[] = {158, 159, 160, 402};
    for (int v = 0; v < 4; ++v) {
        ASSERT_EQ(q.ustalWariant(v), 0);
        // The old content must be replaced and not added to, which the comparison with the bare
        // text proves.
        std::string t = "stale";
        EXPECT_EQ(q.podajOpisWariantu(&t), v);
        EXPECT_EQ(t, tekstWlasny(ids[v]));
    }
    // With a variant given explicitly the held one is not used. A number outside 0 to 3 is
    // returned unchanged, but its text is that of variant 0.
    for (int v : {4, -2}) {
        std::string t = "stale";
        EXPECT_EQ(q.podajOpisWariantu(&t, v), v);
        EXPECT_EQ(t, tekstWlasny(158));
    }
    // The text pointer may be null; the answer is then just the held variant, 3 from the last turn
    // of the first loop.
    EXPECT_EQ(q.podajOpisWariantu(nullptr), 3);
}

TEST(QovTest, RecordBytesAndRoundTrip)
{
    Srodowisko s(4);
    Qov* q = qov(7, 5);
    ASSERT_EQ(q->ustalWariant(2), 0);
    q->ustalGrupe(1);
    q->ustalStrefe(261);
    q->ustalKomAlm("ALM");
    // The literal is split because a hex escape takes as many hex digits as follow it, and the
    // letter d would be read as part of \xF3.
    q->ustalKomUszk("\xA3\xF3"
                    "d\x9F");  // "Łódź" in CP1250
    const std::vector<uint8_t> b = zakoduj(*q);
    std::vector<uint8_t> ocz(74, 0);
    // Bytes 0 and 1 are the QOV number and input, byte 4 the variant. Zone 261 is 0x105: its high
    // part 0x01 shares byte 7 with the group bit 0x80, giving 0x81, and 0x05 goes to byte 8.
    ocz[0] = 7, ocz[1] = 5, ocz[4] = 2, ocz[7] = 0x81, ocz[8] = 0x05;
    std::memset(&ocz[10], ' ', 64);
    std::memcpy(&ocz[10], "ALM", 3);
    // The record does not carry the CP1250 bytes: 0xA3 becomes 157, for example, while the plain
    // letter d stays 100. Decoding turns them back, as the copy's message shows.
    const uint8_t lodz[4] = {157, 162, 100, 171};
    std::memcpy(&ocz[42], lodz, 4);
    EXPECT_EQ(b, ocz);

    Qov kopia(7, 5);
    EXPECT_EQ(kopia.dekodujBlok(b.data(), 74), 0);
    EXPECT_EQ(kopia.podajGrupe(), 1);
    EXPECT_EQ(kopia.podajStrefe(), 261);
    EXPECT_EQ(kopia.podajWariant(), 2);
    EXPECT_EQ(kopia.podajKomAlm(), "ALM" + std::string(29, ' '));
    EXPECT_EQ(kopia.podajKomUszk(), "\xA3\xF3"
                                    "d\x9F" +
                                        std::string(28, ' '));
    // Encoding the decoded copy again catches a field that is read but not kept, even one without
    // a getter check above.
    EXPECT_EQ(zakoduj(kopia), b);
}

TEST(QovTest, PackedByteMasksGroupAndZone)
{
    Srodowisko s(4, false);
    // Byte 7 holds the group in bit 7 and the upper zone bits below it. Zone 1024 is 0x0400, so it
    // needs bit 2 of that byte and leaves byte 8 at zero.
    const struct {
        int grupa, strefa;
        uint8_t b7, b8;
    } przypadki[] = {
        {0, 0x8105, 0x01, 0x05},  // zone bits above 15 do not reach the group bit
        {1, 0x0105, 0x81, 0x05},
        {3, 0x0005, 0x80, 0x05},  // group keeps its own bit only
        {0, 1024, 0x04, 0x00},
    };
    for (const auto& p : przypadki) {
        Qov q(1, 1);
        q.ustalGrupe(p.grupa);
        q.ustalStrefe(p.strefa);
        const std::vector<uint8_t> b = zakoduj(q);
        EXPECT_EQ(b[7], p.b7) << p.strefa;
        EXPECT_EQ(b[8], p.b8) << p.strefa;
    }
}

TEST(QovTest, RefusedRecordsReportTheField)
{
    Srodowisko s(4, false);
    Qov zrodlo(7, 5);
    ASSERT_EQ(zrodlo.ustalWariant(1), 0);
    zrodlo.ustalGrupe(1);
    zrodlo.ustalStrefe(300);
    zrodlo.ustalKomAlm("NOWY");
    const std::vector<uint8_t> dobry = zakoduj(zrodlo);

    // Up to two bytes changed: (offset, value), offset -1 for none.
    const struct {
        const char* opis;
        // The accepted record holds group 1 and zone 300, so byte 7 is 0x81. Replacing it with
        // 0x04 also clears the group bit, which is why the zone 1025 case expects group 0, while
        // 0x80 keeps group 1 with zone 0.
        int b1, v1, b2, v2;
        int dlugosc, wynik;
        bool grupaWzieta;
    } przypadki[] = {
        {"another QOV", 0, 8, -1, 0, 74, 1, false},
        {"another input", 1, 4, -1, 0, 74, 1, false},
        {"zone 0 of group B", 7, 0x80, 8, 0, 74, 1, true},
        {"zone above the model's", 7, 0x04, 8, 0x01, 74, 1, false},  // 1025
        {"short record", -1, 0, -1, 0, 41, 1, false},
        {"neither the old nor the new length", -1, 0, -1, 0, 43, 1, false},
        {"one byte short of the new length", -1, 0, -1, 0, 73, 1, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Qov q(7, 5);
        std::vector<uint8_t> r = dobry;
        if (p.b1 >= 0)
            r[size_t(p.b1)] = uint8_t(p.v1);
        if (p.b2 >= 0)
            r[size_t(p.b2)] = uint8_t(p.v2);
        // The vector keeps its 74 bytes and just the stated length is shortened, so the refusal
        // must come from the length argument.
        EXPECT_EQ(q.dekodujBlok(r.data(), p.dlugosc), p.wynik);
        // Fields before the refused one keep their new values.
        EXPECT_EQ(q.podajGrupe(), p.grupaWzieta ? 1 : 0);
        EXPECT_EQ(q.podajStrefe(), 7);
        EXPECT_EQ(q.podajKomAlm(), "STAND. KOMUNIKAT ALARMU TECHN.  ");
    }
    {
        // A refused variant leaves a new input's (no check), whatever was
        // held, and every other field is read.
        Qov q(7, 5);
        // Variant 2 differs both from a new input's 0 and from the 4 in the record, so the three
        // outcomes can be told apart.
        ASSERT_EQ(q.ustalWariant(2), 0);
        pomoc::dekodujOdrzuconyWariant(q, dobry, 4, 4, 2, "QOV nr 7 wejście 5: wariant 4");
        EXPECT_EQ(q.podajGrupe(), 1);
        EXPECT_EQ(q.podajStrefe(), 300);
        EXPECT_EQ(q.podajKomAlm(), zrodlo.podajKomAlm());
    }
    Qov q(7, 5);
    EXPECT_EQ(q.dekodujBlok(dobry.data(), 74), 0);
    EXPECT_EQ(q.podajStrefe(), 300);
    EXPECT_EQ(q.dekodujBlok(nullptr, 74), 1);
}

TEST(QovTest, ShortRecordLeavesTheFaultMessageAlone)
{
    // A 42-byte record (old firmware, or a file written for it) is taken
    // without a fault message; a long record brings its message on any
    // firmware (a file of a newer panel), and old firmware writes the short
    // record.
    // clang-format off
    const struct { int typ, wersja, dlugosc; bool usterkaWzieta; } przypadki[] = {
        {4, 40, 42, false}, {4, 40, 74, true}, {4, 40, 80, true},
        {4, 26, 42, false}, {4, 26, 74, true}, {4, 26, 50, false},
    };
    // clang-format on
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.wersja) + "/" + std::to_string(p.dlugosc));
        Srodowisko s(p.typ, false);
        ustawWersje(p.wersja);
        // Blanks in the bytes not set below must not prevent the record from being accepted.
        std::vector<uint8_t> r(80, ' ');
        r[0] = 2, r[1] = 3, r[4] = 1, r[7] = 0, r[8] = 9;
        std::memcpy(&r[10], "ALARM", 5);
        std::memcpy(&r[42], "USZKODZENIE", 11);
        r.resize(size_t(p.dlugosc));  // exactly the record's length
        Qov q(2, 3);
        // Taken before decoding, as the reference for a fault message that was left alone.
        const std::string domyslny = q.podajKomUszk();
        EXPECT_EQ(q.dekodujBlok(r.data(), p.dlugosc), 0);
        EXPECT_EQ(q.podajStrefe(), 9);
        EXPECT_EQ(q.podajKomAlm(), "ALARM" + std::string(27, ' '));
        EXPECT_EQ(q.podajKomUszk(), p.usterkaWzieta ? "USZKODZENIE" + std::string(21, ' ') : domyslny);
        const std::vector<uint8_t> b = zakoduj(q);
        // The written length follows the firmware and not the record just read: firmware 26 writes
        // 42 bytes even after taking a 74-byte record.
        EXPECT_EQ(b.size(), p.wersja < 27 ? 42u : 74u);
        EXPECT_EQ(bajty(&b[10], 32), q.podajKomAlm());
    }
}

TEST(QovTest, IdentifierAndXml)
{
    Srodowisko s(4);
    // Without a carrier the identifier holds the input in its top digit, then 0x42, which is 66,
    // and the QOV number 07.
    EXPECT_EQ(qov(7, 5)->podajIdentyfikator(), 0x50004207u);
    postawNosiciela(1, 3, 66, 7, 0);
    postawNosiciela(4, 9, 66, 7, 0x10);  // the last carrier's mode word counts
    // The digits 1 and 03 match the first carrier's leading arguments, not the 4 and 9 of the
    // second.
    EXPECT_EQ(qov(7, 5)->podajIdentyfikator(), 0x51034207u);
    EXPECT_EQ(qov(7, 5)->czyNaLinii(), 1);

    for (int przebieg : {8, 16})
        EXPECT_EQ(xml(*qov(7, 5), przebieg), "") << "variant 0";

    ASSERT_EQ(qov(7, 5)->ustalWariant(2), 0);
    qov(7, 5)->ustalStrefe(33);
    // Mode word 0x10 has bit 4 set, which belongs to input 5, so input_mode is 1 here and 0 for
    // input 4 below. Variant 2 brings out the zone and neither message.
    EXPECT_EQ(xml(*qov(7, 5), 8), "<input><id>51034207</id><input_mode>1</input_mode><variant>2</variant>"
                                  "<zone>33</zone></input>");
    EXPECT_EQ(xml(*qov(7, 5), 16), "");

    ASSERT_EQ(qov(7, 4)->ustalWariant(1), 0);
    qov(7, 4)->ustalKomAlm("A<B");
    EXPECT_EQ(xml(*qov(7, 4), 8), "<input><id>41034207</id><input_mode>0</input_mode><variant>1</variant>"
                                  "<tech_alarm_message>A&lt;B" +
                                      std::string(29, ' ') +
                                      "</tech_alarm_message></input>");
    // A zero byte read from a record ends the message in the XML element.
    std::vector<uint8_t> r(74, ' ');
    // The record replaces the message set above, so the text before the zero byte can come from
    // nowhere else.
    r[0] = 7, r[1] = 4, r[4] = 1, r[7] = 0, r[8] = 1;
    std::memcpy(&r[10], "AL\0RM", 5);
    ASSERT_EQ(qov(7, 4)->dekodujBlok(r.data(), 74), 0);
    EXPECT_EQ(xml(*qov(7, 4), 8), "<input><id>41034207</id><input_mode>0</input_mode><variant>1</variant>"
                                  "<tech_alarm_message>AL</tech_alarm_message></input>");
    // The technical message is set again although variant 3 must not print it; the element
    // expected below holds the fault message alone.
    qov(7, 4)->ustalKomAlm("A<B");
    ASSERT_EQ(qov(7, 4)->ustalWariant(3), 0);
    EXPECT_EQ(xml(*qov(7, 4), 8), "<input><id>41034207</id><input_mode>0</input_mode><variant>3</variant>"
                                  "<fault_message>" +
                                      qov(7, 4)->podajKomUszk() +
                                      "</fault_message></input>");
}

TEST(QovTest, PrintoutRows)
{
    Srodowisko s(4);
    std::string h;
    qov(7, 5)->podajNaglowekWydruku(h);
    EXPECT_EQ(h, tekstWlasny(314));

    Qov* q = qov(7, 5);
    q->ustalStrefe(261);
    q->ustalKomAlm("ALARM");
    q->ustalKomUszk("USZK");
    const std::string bez = "              ---               ";
    // A negative variant is a marker of this table: the loop sets variant 1 with a message that
    // contains a zero byte.
    const struct {
        int wariant;
        const char* strefa;
        std::string komunikat;
    } przypadki[] = {
        {0, "  - ", bez},
        {1, "  - ", "ALARM" + std::string(27, ' ')},
        {2, " 261", bez},
        {3, "  - ", "USZK" + std::string(28, ' ')},
        {-1, "  - ", "AL RM" + std::string(27, ' ')},  // variant 1, a zero byte printed as a blank
    };
    for (const auto& p : przypadki) {
        const int wariant = p.wariant < 0 ? 1 : p.wariant;
        if (p.wariant < 0)
            q->ustalKomAlm(std::string("AL\0RM", 5));
        ASSERT_EQ(q->ustalWariant(wariant), 0);
        std::string t;
        q->podajWydruk(t);
        EXPECT_EQ(t, "| 7   |   5   |  0  |  0     |     " + std::to_string(wariant) + "     | " +
                         p.strefa + " | " + p.komunikat + " |\n" + KRESKA);
    }
}

TEST(QovTest, RecordsOfAnyLengthAndContent)
{
    for (int wersja : {13, 40}) {
        SCOPED_TRACE(wersja);
        Srodowisko s(3, false);
        ustawWersje(wersja);
        // Type 3 writes the short record below firmware 14, so 42 bytes are already a full record
        // for version 13.
        const int pelna = wersja < 14 ? Qov::DLUGOSC_BLOKU_STARA : Qov::DLUGOSC_BLOKU;
        qtest::dlaLosowychRekordow({3, 2, 0, 0, 1}, [pelna](const uint8_t* r, int n) {
            Qov q(3, 2);
            const std::vector<uint8_t> przed = zakoduj(q);
            const int wynik = q.dekodujBlok(r, n);
            // Short records of any length but 42 must be refused before a field is touched. For
            // other lengths the result depends on random content and is not checked.
            if (n < pelna && n != Qov::DLUGOSC_BLOKU_STARA) {
                EXPECT_EQ(wynik, 1) << n;
                EXPECT_EQ(zakoduj(q), przed) << n;
            }
            // Whatever the record left behind must still encode within its length and pass through
            // the XML and printout code.
            zakoduj(q);
            std::string t;
            q.zapiszXML(t, 8);
            q.podajWydruk(t);
        });
    }
}
