/*
 * Checks that a QEL's settings survive the way into its 200-byte record and back, and that its
 * XML, its printout and its rows in stos follow the chosen variant. A test sets up a Srodowisko
 * for a panel type, then the firmware version if it matters, then the variant, and after that the
 * values that depend on it, such as k. From byte 8 on, a type 0 record carries zone flags, while a
 * type 4 record can carry a fire alarm extension. Line, element and mode word come from line
 * elements that bear the QEL's number.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "centrala.h"
#include "kodowanie.h"
#include "pomoc_jav.h"
#include "language.h"
#include "matryca.h"
#include "qel.h"
#include "rodzajeprzypisan.h"
#include "stos.h"
#include "srodowisko.h"
#include "test_q_pomoc.h"

using qtest::bajty;
using qtest::postawNosiciela;
using qtest::ustawWersje;

namespace {

// Encoding can delete the rows that q has in stos, so a test that still needs them must not call
// this first.
std::vector<uint8_t> zakoduj(Qel& q)
{
    std::vector<uint8_t> b(Qel::DLUGOSC_BLOKU + 8, 0xEE);
    q.kodujBlok(b.data());
    // Nothing past the record is touched.
    for (size_t i = Qel::DLUGOSC_BLOKU; i < b.size(); ++i)
        EXPECT_EQ(b[i], 0xEE) << i;
    b.resize(Qel::DLUGOSC_BLOKU);
    return b;
}

// The model's texts are in CP1250 and the literals here are UTF-8, so printed lines with Polish
// letters are converted before they are compared.
std::string utf8(const std::string& t) { return doUtf8(t, 1250); }

// Splits at line breaks and drops them. The check after the loop fails if the text does not end
// with a break, so the line counts in the tests stand for complete lines.
std::vector<std::string> linie(const std::string& t)
{
    std::vector<std::string> w;
    size_t p = 0;
    for (size_t n; (n = t.find('\n', p)) != std::string::npos; p = n + 1)
        w.push_back(t.substr(p, n - p));
    EXPECT_EQ(p, t.size()) << "text after the last line break";
    return w;
}

std::string xml(Qel& q, int przebieg)
{
    std::string t;
    q.zapiszXML(t, przebieg);
    return t;
}

}  // namespace

TEST(QelTest, DefaultsSlotsAndRequest)
{
    Srodowisko s(4);
    // The table counts from 0 and the QEL numbers from 1, so slot 6 is QEL 7.
    Qel* q = tablicaQel[6];
    EXPECT_EQ(q->podajNazwe(), "QEL nr 7");
    EXPECT_EQ(q->podajNrFunkcjiZapisu(), 117);
    EXPECT_EQ(q->podajNrFunkcjiOdczytu(), 165);
    EXPECT_EQ(q->podajDlugoscBloku(), 200);
    EXPECT_EQ(q->podajStrefe(), 0);
    EXPECT_EQ(q->podajWariant(), 0);
    EXPECT_EQ(q->podajLiczbeStrefK(), 1);
    EXPECT_EQ(q->czyOpcjaPozarowa(), 1);
    EXPECT_EQ(q->podajStrefeWejscia1(), 0);
    EXPECT_EQ(q->podajStrefeWejscia2(), 0);
    EXPECT_EQ(q->podajStrefy(), nullptr);
    // The formatted defaults have 33 characters; the last blank is cut.
    EXPECT_EQ(q->podajKomUszkWej1(), "QEL NR 7    WEJ.1 USZK. NIEMASK.");
    EXPECT_EQ(q->podajKomUszkWej2(), "QEL NR 7    WEJ.2 USZK. NIEMASK.");
    EXPECT_EQ(q->podajKomAlmWej1(), "QEL NR 7    WEJ.1 - ALARM TECHN.");
    EXPECT_EQ(q->podajKomAlmWej2(), "QEL NR 7    WEJ.2 - ALARM TECHN.");
    uint8_t b[4] = {9, 9, 9, 9};
    EXPECT_EQ(q->kodujZapytanie(b, 0), 2);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[1], 7);

    // Setters: messages are cut or padded to 32, the number checked.
    EXPECT_EQ(q->ustalKomAlmWej2("KROTKI"), 0);
    EXPECT_EQ(q->podajKomAlmWej2(), "KROTKI" + std::string(26, ' '));
    EXPECT_EQ(q->ustalKomAlmWej2(std::string(40, 'x')), 0);
    EXPECT_EQ(q->podajKomAlmWej2(), std::string(32, 'x'));
    // A number above liczbaQel or below 0 is refused with 1, and the object stays number 7.
    EXPECT_EQ(q->ustalNumer(liczbaQel + 1), 1);
    EXPECT_EQ(q->ustalNumer(-1), 1);
    EXPECT_EQ(q->podajNumer(), 7);
}

TEST(QelTest, DefaultModelOwnsAZoneMatrix)
{
    Srodowisko s(0);
    // On type 4 the same call returns null, so code that uses the matrix has to know the panel
    // type.
    EXPECT_NE(tablicaQel[0]->podajStrefy(), nullptr);
}

// One row of the firmware table: the panel type, the version as two digits (26 is sent as V2.6)
// and the highest variant allowed there.
struct ProgQel {
    int typ, wersja, maks;
};

TEST(QelTest, HighestVariantFollowsFirmware)
{
    // clang-format off
    const ProgQel przypadki[] = {
        {4, 26, 16}, {4, 27, 17}, {4, 36, 17}, {4, 37, 19}, {5, 16, 16}, {5, 17, 17},
        {5, 26, 17}, {5, 27, 19}, {3, 13, 16}, {3, 14, 17}, {3, 23, 17}, {3, 24, 19},
        {6, 19, 17}, {6, 20, 19}, {7, 10, 19}, {0, 40, 19},
    };
    // clang-format on
    for (const ProgQel& p : przypadki) {
        SCOPED_TRACE("type " + std::to_string(p.typ) + " firmware " + std::to_string(p.wersja));
        Srodowisko s(p.typ, false);
        // This has to come before the variant calls, since both podajMaksWariant and ustalWariant
        // depend on the version.
        ustawWersje(p.wersja);
        Qel q(1);
        EXPECT_EQ(Qel::podajMaksWariant(), p.maks);
        EXPECT_EQ(q.ustalWariant(p.maks), 0);
        EXPECT_EQ(q.ustalWariant(p.maks + 1), 1);
        EXPECT_EQ(q.ustalWariant(-1), 1);
        // The two refused calls must not have disturbed the variant accepted before them.
        EXPECT_EQ(q.podajWariant(), p.maks);
    }
}

// What is expected of one variant: id is the number of its text, zrodlo the kind of rows its list
// takes, with 0 for no list, and kzn is 1 where k is used.
struct KryteriumQel {
    int wariant, id, zrodlo, kzn;
};

TEST(QelTest, CriterionTextsSourceKindsAndKofN)
{
    Srodowisko s(4, false);
    // clang-format off
    const KryteriumQel tabela[] = {
        {0, 136, 0, 0},               {1, 137, 0, 0},               {2, 138, ZRODLO_STREFY, 0},
        {3, 139, ZRODLO_STREFY, 0},   {4, 140, 0, 0},               {5, 141, ZRODLO_STREFY, 0},
        {6, 142, ZRODLO_STREFY, 0},   {7, 143, 0, 0},               {8, 144, 0, 0},
        {9, 145, 0, 0},               {10, 146, ZRODLO_QEL, 0},     {11, 147, ZRODLO_QEL, 0},
        {12, 148, ZRODLO_QEL, 0},     {13, 149, ZRODLO_QOV, 0},     {14, 150, ZRODLO_QOV, 0},
        {15, 400, 0, 0},              {16, 431, 0, 0},              {17, 432, ZRODLO_STREFY, 0},
        {18, 433, ZRODLO_STREFY, 1},  {19, 434, ZRODLO_STREFY, 1},
    };
    // clang-format on
    Qel q(1);
    for (const KryteriumQel& k : tabela) {
        SCOPED_TRACE(k.wariant);
        std::string t = "stale";
        ASSERT_EQ(q.ustalWariant(k.wariant), 0);
        // Argument 0 asks for the variant held, not for variant 0: with variant 5 set the call
        // returns 5.
        EXPECT_EQ(q.podajOpisKryterium(&t, 0), k.wariant);
        EXPECT_EQ(t, tekstWlasny(k.id));
        EXPECT_FALSE(t.empty());
        EXPECT_EQ(q.podajRodzajZrodla(), k.zrodlo);
        EXPECT_EQ(q.czyKryteriumKzN(), k.kzn);
    }
    // Another variant than the own one, a null buffer, and variants outside
    // the table (described as "no activation").
    std::string t;
    EXPECT_EQ(q.podajOpisKryterium(&t, 7), 7);
    EXPECT_EQ(t, tekstWlasny(143));
    // Without a buffer the call still returns the variant, here the 19 left by the last pass of
    // the loop.
    EXPECT_EQ(q.podajOpisKryterium(nullptr, 0), 19);
    for (int v : {20, -1, 1000}) {
        t = "stale";
        EXPECT_EQ(q.podajOpisKryterium(&t, v), v);
        EXPECT_EQ(t, tekstWlasny(136));
    }
}

// The setter returns 0 even when it does not take the number: with variant 3 a k of 5 is dropped
// and k stays 1. A caller has to read k back to know what is held.
TEST(QelTest, KofNIsKeptOnlyForKofNVariants)
{
    Srodowisko s(4, false);
    // clang-format off
    const struct { int wariant, k, oczekiwane; } przypadki[] = {
        {3, 5, 1}, {18, 5, 5}, {19, 300, 300}, {0, 2, 1},
    };
    // clang-format on
    for (const auto& p : przypadki) {
        Qel q(1);
        ASSERT_EQ(q.ustalWariant(p.wariant), 0);
        EXPECT_EQ(q.ustalLiczbeStrefK(p.k), 0);
        EXPECT_EQ(q.podajLiczbeStrefK(), p.oczekiwane) << p.wariant;
    }
}

TEST(QelTest, ExtendedRecordBytesAndRoundTrip)
{
    Srodowisko s(4);
    Qel* q = tablicaQel[4];
    ASSERT_EQ(q->ustalWariant(18), 0);
    q->ustalLiczbeStrefK(300);
    q->ustalStrefeWejscia1(12);
    q->ustalStrefeWejscia2(513);
    // The literal is split because d is also a hex digit and would otherwise be read as part of
    // the escape before it.
    q->ustalKomUszkWej1("\xA3\xF3"
                        "d\x9F");  // "Łódź" in CP1250
    q->ustalKomUszkWej2("B");
    q->ustalKomAlmWej1("C");
    q->ustalKomAlmWej2("D");
    const std::vector<uint8_t> b = zakoduj(*q);

    // Byte 0 is the number, byte 3 the variant, and bytes 4 and 5 hold k, high byte first: 300 =
    // 0x012C. Bytes 8 to 10 mark the fire alarm extension, followed by the zones of the two
    // inputs, 12 and 513 = 0x0201. The four messages start at bytes 72, 104, 136 and 168, padded
    // with blanks to 32 bytes.
    std::vector<uint8_t> ocz(200, 0);
    ocz[0] = 5;
    ocz[3] = 18;
    ocz[4] = 0x01, ocz[5] = 0x2C;
    ocz[8] = 0x55, ocz[9] = 0xAA, ocz[10] = 0x7B;
    ocz[11] = 0x00, ocz[12] = 12;
    ocz[13] = 0x02, ocz[14] = 0x01;
    // The record uses another code page than the model: the CP1250 bytes 0xA3, 0xF3 and 0x9F
    // become 157, 162 and 171, their CP852 codes, while d stays 100.
    const uint8_t lodz[4] = {157, 162, 100, 171};
    std::memset(&ocz[72], ' ', 128);
    std::memcpy(&ocz[72], lodz, 4);
    ocz[104] = 'B', ocz[136] = 'C', ocz[168] = 'D';
    EXPECT_EQ(b, ocz);

    Qel kopia(5);
    // The option is switched off first, so the 1 read after decoding must come from the record.
    kopia.ustalOpcjePozarowa(0);
    EXPECT_EQ(kopia.dekodujBlok(b.data(), int(b.size())), 0);
    EXPECT_EQ(kopia.podajOdrzuconePole(), 0);
    EXPECT_EQ(kopia.podajWariant(), 18);
    EXPECT_EQ(kopia.podajLiczbeStrefK(), 300);
    EXPECT_EQ(kopia.czyOpcjaPozarowa(), 1);
    EXPECT_EQ(kopia.podajStrefeWejscia1(), 12);
    EXPECT_EQ(kopia.podajStrefeWejscia2(), 513);
    EXPECT_EQ(kopia.podajKomUszkWej1(), "\xA3\xF3"
                                        "d\x9F" +
                                            std::string(28, ' '));
    // Encoding the copy again also compares the messages that no getter above has checked.
    EXPECT_EQ(zakoduj(kopia), b);
}

TEST(QelTest, DefaultRecordCarriesZoneFlags)
{
    Srodowisko s(0);
    Qel* q = tablicaQel[2];
    ASSERT_EQ(q->ustalWariant(2), 0);
    // Zone z is flag z - 1, counted from bit 0 of byte 8. Zone 1 gives byte 8 bit 0, zone 9 byte 9
    // bit 0, and zone 512 is flag 511 = 63 * 8 + 7, which is bit 7 of byte 71.
    for (int z : {1, 9, 512})
        ASSERT_EQ(q->podajStrefy()->ustalStrefe(z, 0, 1), 0);
    // Variant 2 does not use k, so this 7 must not reach the record: bytes 4 and 5 are expected to
    // be 0.
    q->ustalLiczbeStrefK(7);
    const std::vector<uint8_t> b = zakoduj(*q);
    EXPECT_EQ(b[0], 3);
    EXPECT_EQ(b[3], 2);
    for (int i : {1, 2, 4, 5, 6, 7})
        EXPECT_EQ(b[i], 0) << i;
    EXPECT_EQ(b[8], 0x01);
    EXPECT_EQ(b[9], 0x01);
    EXPECT_EQ(b[71], 0x80);
    for (int i = 10; i < 71; ++i)
        EXPECT_EQ(b[i], 0) << i;
    // The bytes can be compared directly because the default message is plain ASCII, which the
    // change of code page leaves alone.
    EXPECT_EQ(bajty(&b[72], 32), q->podajKomUszkWej1());

    Qel kopia(3);
    EXPECT_EQ(kopia.dekodujBlok(b.data(), 200), 0);
    EXPECT_EQ(kopia.podajOdrzuconePole(), 0);
    for (int z = 1; z <= 512; ++z)
        EXPECT_EQ(kopia.podajStrefy()->czyStrefa(z), z == 1 || z == 9 || z == 512) << z;
    EXPECT_EQ(zakoduj(kopia), b);

    // Byte 8 = 0x01 alone flags zone 1 only, and encodes back the same.
    std::vector<uint8_t> r(200, 0);
    // The copy still holds zones 1, 9 and 512 from the record before. A count of 1 afterwards
    // shows that decoding replaces the zones and does not add to them.
    r[0] = 3;
    r[8] = 0x01;
    EXPECT_EQ(kopia.dekodujBlok(r.data(), 200), 0);
    EXPECT_EQ(kopia.podajStrefy()->podajLiczbeStref(), 1);
    EXPECT_EQ(kopia.podajStrefy()->czyStrefa(1), 1);
    EXPECT_EQ(zakoduj(kopia)[8], 0x01);
}

// The extension is written when three conditions meet: firmware 40 or later, the option on, and
// the class-wide suppression off. The last three cases break one condition each, and then bytes 8
// to 14 are zero.
TEST(QelTest, FireAlarmExtensionNeedsFirmwareOptionAndNoSuppression)
{
    // clang-format off
    const struct { uint8_t bez; int wersja; uint8_t opcja; bool zapisana; } przypadki[] = {
        {0, 40, 1, true}, {1, 40, 1, false}, {0, 39, 1, false}, {0, 40, 0, false},
    };
    // clang-format on
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.bez) + "/" + std::to_string(p.wersja) + "/" + std::to_string(p.opcja));
        Srodowisko s(4, false);
        ustawWersje(p.wersja);
        Qel q(1);
        q.ustalOpcjePozarowa(p.opcja);
        q.ustalStrefeWejscia1(12);
        q.ustalStrefeWejscia2(13);
        Qel::ustalBezAlarmuPozarowego(p.bez);
        const std::vector<uint8_t> b = zakoduj(q);
        // The suppression belongs to the class and not to q, so it is cleared at once; otherwise
        // the next case would start with it.
        Qel::ustalBezAlarmuPozarowego(0);
        const uint8_t z[7] = {0x55, 0xAA, 0x7B, 0, 12, 0, 13};
        const uint8_t zera[7] = {};
        EXPECT_EQ(bajty(&b[8], 7), bajty(p.zapisana ? z : zera, 7));

        Qel kopia(1);
        // Zone 99 is there to be overwritten. A record without the extension must set the zones to
        // 0 and switch the option off, not leave the old values.
        kopia.ustalStrefeWejscia1(99);
        EXPECT_EQ(kopia.dekodujBlok(b.data(), 200), 0);
        EXPECT_EQ(kopia.czyOpcjaPozarowa(), p.zapisana ? 1 : 0);
        EXPECT_EQ(kopia.podajStrefeWejscia1(), p.zapisana ? 12 : 0);
        EXPECT_EQ(kopia.podajStrefeWejscia2(), p.zapisana ? 13 : 0);
    }
}

TEST(QelTest, RefusedRecordsLeaveTheObjectUnchanged)
{
    Srodowisko s(4, false);
    ustawWersje(26);  // highest variant 16
    Qel zrodlo(5);
    ASSERT_EQ(zrodlo.ustalWariant(3), 0);
    // Variant and message differ from a new QEL's, so a refused record that was taken in part
    // would show in the comparison of the encoded bytes.
    zrodlo.ustalKomUszkWej1("INNY");
    const std::vector<uint8_t> dobry = zakoduj(zrodlo);

    const struct {
        const char* opis;
        int bajt;
        int wartosc;
        int dlugosc;
        int pole;
    } przypadki[] = {
        {"another QEL", 0, 6, 200, 1},
        {"number 0", 0, 0, 200, 1},
        {"short record", -1, 0, 199, 1},
        {"empty record", -1, 0, 0, 1},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Qel q(5);
        const std::vector<uint8_t> przed = zakoduj(q);
        std::vector<uint8_t> r = dobry;
        if (p.bajt >= 0)
            r[size_t(p.bajt)] = uint8_t(p.wartosc);
        EXPECT_EQ(q.dekodujBlok(r.data(), p.dlugosc), p.pole);
        EXPECT_EQ(q.podajOdrzuconePole(), p.pole);
        EXPECT_EQ(q.podajNumer(), 5);
        EXPECT_EQ(zakoduj(q), przed);
    }
    // A refused variant leaves a new QEL's criterion, whatever was held, and
    // every other field is read.
    {
        Qel q(5);
        // The variant held beforehand is neither the default nor the refused one, so the test can
        // tell a reset from a value left alone.
        ASSERT_EQ(q.ustalWariant(5), 0);
        pomoc::dekodujOdrzuconyWariant(q, dobry, 3, 17, 2, "QEL nr 5: wariant 17");
        EXPECT_EQ(q.podajKomUszkWej1(), zrodlo.podajKomUszkWej1());
    }
    Qel q(5);
    // A null pointer is refused like a short record, even though the length given is right.
    EXPECT_EQ(q.dekodujBlok(nullptr, 200), 1);
    EXPECT_EQ(q.podajOdrzuconePole(), 1);
    // The good record is taken.
    EXPECT_EQ(q.dekodujBlok(dobry.data(), 200), 0);
    EXPECT_EQ(q.podajOdrzuconePole(), 0);
    EXPECT_EQ(q.podajWariant(), 3);
}

// Encoding on type 4 clears the QEL's rows when its variant has no list, as with 0, 1 and 15. With
// a list they stay whatever their kind: variants 10 and 13 list QEL and QOV inputs, yet the three
// zone rows remain. The rows of QEL 3 are there to show that a neighbour is left alone.
TEST(QelTest, EncodingRemovesRowsOfACriterionWithoutList)
{
    // clang-format off
    const struct { int typ, wariant, zostaje; } przypadki[] = {
        {4, 1, 0}, {4, 0, 0}, {4, 15, 0}, {4, 2, 3}, {4, 10, 3}, {4, 13, 3}, {4, 18, 3},
        {0, 1, 3},  // the default model's record carries the zones itself
    };
    // clang-format on
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.typ) + "/" + std::to_string(p.wariant));
        Srodowisko s(p.typ);
        for (int z = 1; z <= 3; ++z) {
            ASSERT_EQ(stos->dodajPrzypisanie(WLASCICIEL_QEL, 2, 0, ZRODLO_STREFY, z, 0, 0), 0);
            ASSERT_EQ(stos->dodajPrzypisanie(WLASCICIEL_QEL, 3, 0, ZRODLO_STREFY, z, 0, 0), 0);
        }
        ASSERT_EQ(tablicaQel[1]->ustalWariant(p.wariant), 0);
        zakoduj(*tablicaQel[1]);
        EXPECT_EQ(stos->podajLiczbePrzypisan(WLASCICIEL_QEL, 2, 0, 0), p.zostaje);
        EXPECT_EQ(stos->podajLiczbePrzypisan(WLASCICIEL_QEL, 3, 0, 0), 3);
    }
}

TEST(QelTest, IdentifierFromTheFirstCarrier)
{
    Srodowisko s(4);
    Qel* q = tablicaQel[8];
    EXPECT_EQ(q->podajIdentyfikator(), 64u * 256u + 9u);
    EXPECT_EQ(q->czyNaLinii(), 0);
    EXPECT_EQ(q->podajNrLinii(), 0);
    postawNosiciela(3, 17, 64, 9);
    postawNosiciela(1, 5, 64, 9);
    // This element carries QEL 8 and must not be taken for QEL 9.
    postawNosiciela(2, 5, 64, 8);
    EXPECT_EQ(q->czyNaLinii(), 1);
    EXPECT_EQ(q->podajNrLinii(), 1);
    EXPECT_EQ(q->podajNrElementu(), 5);
    EXPECT_EQ(q->podajIdentyfikator(), 0x01054009u);
}

TEST(QelTest, VariantZeroWritesNoXml)
{
    Srodowisko s(4);
    // The passes are single bits and 31 is all five of them together.
    for (int przebieg : {1, 2, 4, 8, 16, 31})
        EXPECT_EQ(xml(*tablicaQel[0], przebieg), "");
}

TEST(QelTest, XmlInputsAndOutputWithZonesAndDelay)
{
    Srodowisko s(4);
    Qel* q = tablicaQel[8];
    // First carrier gives the identifier, the last one the mode word:
    // continuity, input monitoring 2 on both inputs, input 2 normally
    // closed, relay delay 60 s.
    postawNosiciela(1, 5, 64, 9, 0);
    postawNosiciela(3, 17, 64, 9, 0x80 | 0x40 | 0x10 | 0x04 | 0x02);
    ASSERT_EQ(q->ustalWariant(18), 0);
    q->ustalLiczbeStrefK(3);
    // The ampersand has to be escaped in the XML. Padding comes before escaping, so 3 characters
    // and 29 blanks make up the 32.
    q->ustalKomUszkWej1("A&B");
    ASSERT_EQ(stos->dodajPrzypisanie(WLASCICIEL_QEL, 9, 0, ZRODLO_STREFY, 7, 0, 0), 0);
    ASSERT_EQ(stos->dodajPrzypisanie(WLASCICIEL_QEL, 9, 0, ZRODLO_STREFY, 8, 2, 0), 0);

    const std::string u1 = "A&amp;B" + std::string(29, ' ');
    const std::string u2 = q->podajKomUszkWej2(), a1 = q->podajKomAlmWej1(), a2 = q->podajKomAlmWej2();
    EXPECT_EQ(xml(*q, 8),
              "<input><id>11054009</id><continuity_monitoring>1</continuity_monitoring>"
              "<output_monitoring>2</output_monitoring><input_mode>0</input_mode>"
              "<fault_message>" +
                  u1 + "</fault_message><tech_alarm_message>" + a1 +
                  "</tech_alarm_message></input>"
                  "<input><id>21054009</id><continuity_monitoring>1</continuity_monitoring>"
                  "<output_monitoring>2</output_monitoring><input_mode>1</input_mode>"
                  "<fault_message>" +
                  u2 + "</fault_message><tech_alarm_message>" + a2 +
                  "</tech_alarm_message></input>");
    EXPECT_EQ(xml(*q, 16),
              "<output><id>11054009</id><continuity_monitoring>1</continuity_monitoring>"
              "<hardware_type>1</hardware_type><variant>18</variant><zones_k>3</zones_k>"
              "<zones><zone><zone_nr>7</zone_nr><control_panel_nr>0</control_panel_nr></zone>"
              "<zone><zone_nr>8</zone_nr><control_panel_nr>2</control_panel_nr></zone></zones>"
              "<delay>60</delay></output>");
    for (int przebieg : {1, 2, 4})
        EXPECT_EQ(xml(*q, przebieg), "");
}

TEST(QelTest, XmlOutputMonitoringOfInputTwoAndInputLists)
{
    Srodowisko s(4);
    Qel* q = tablicaQel[0];
    // Monitoring 3 on input 1 only; no delay, no continuity.
    postawNosiciela(2, 1, 64, 1, 0x08 | 0x03);
    ASSERT_EQ(q->ustalWariant(10), 0);
    // For input rows the sixth argument is a bit mask of inputs: 0x05 has bits 0 and 2 set, so QEL
    // 4 appears twice in the list, with nr 1 and nr 3.
    ASSERT_EQ(stos->dodajPrzypisanie(WLASCICIEL_QEL, 1, 0, ZRODLO_QEL, 4, 0x05, 0), 0);
    const std::string wej = xml(*q, 8);
    EXPECT_NE(wej.find("<id>12014001</id><continuity_monitoring>0</continuity_monitoring>"
                       "<output_monitoring>3</output_monitoring><input_mode>1</input_mode>"),
              std::string::npos);
    EXPECT_NE(wej.find("<id>22014001</id><continuity_monitoring>0</continuity_monitoring>"
                       "<output_monitoring>0</output_monitoring><input_mode>0</input_mode>"),
              std::string::npos);
    EXPECT_EQ(xml(*q, 16),
              "<output><id>12014001</id><continuity_monitoring>0</continuity_monitoring>"
              "<hardware_type>1</hardware_type><variant>10</variant>"
              "<inputs><input><logical_nr>4</logical_nr><nr>1</nr></input>"
              "<input><logical_nr>4</logical_nr><nr>3</nr></input></inputs></output>");
    // Delay codes 30 and 90.
    postawNosiciela(2, 1, 64, 1, 0x20);
    EXPECT_NE(xml(*q, 16).find("<delay>30</delay>"), std::string::npos);
    // The same element gets a new mode word. Bits 5 and 6 count the delay in steps of 30 seconds:
    // 0x20 is one step and 0x60 three, while 0 writes no delay at all.
    postawNosiciela(2, 1, 64, 1, 0x60);
    EXPECT_NE(xml(*q, 16).find("<delay>90</delay>"), std::string::npos);
}

// A block has eight lines, a caption and a text for each of the four messages, and then the rule.
// The assignments fill the right column from the top, and the number and variant stand on the
// first line alone.
TEST(QelTest, PrintoutHeaderAndBlockWithZoneRuns)
{
    Srodowisko s(4);
    Qel* q = tablicaQel[3];
    std::string h;
    q->podajNaglowekWydruku(h);
    EXPECT_EQ(h, tekstWlasny(311));
    ASSERT_EQ(q->ustalWariant(2), 0);
    // Zones 3, 4 and 5 are joined into one range cell and 9 gets its own, so four rows take two
    // lines.
    for (int z : {3, 4, 5, 9})
        ASSERT_EQ(stos->dodajPrzypisanie(WLASCICIEL_QEL, 4, 0, ZRODLO_STREFY, z, 0, 0), 0);
    std::string t;
    q->podajWydruk(t);
    const std::vector<std::string> l = linie(utf8(t));
    ASSERT_EQ(l.size(), 9u);
    const std::string pusta = std::string(32, ' ');
    EXPECT_EQ(l[0], "| 4   |  0  |  0     |     2     |Kom. uszk. niemask. dla wejścia 1:|"
                    "Strefy:   3  -   5              |");
    EXPECT_EQ(l[1], "|     |     |        |           | QEL NR 4    WEJ.1 USZK. NIEMASK. |"
                    "Strefa:   9                     |");
    EXPECT_EQ(l[2], "|     |     |        |           |Kom. uszk. niemask. dla wejścia 2:|" + pusta + "|");
    EXPECT_EQ(l[7], "|     |     |        |           | QEL NR 4    WEJ.2 - ALARM TECHN. |" + pusta + "|");
    EXPECT_EQ(l[8], "|" + std::string(100, '-') + "|");

    // A zero byte in a message is printed as a blank: the columns stay in place.
    ASSERT_EQ(q->ustalKomUszkWej2(std::string("USZ\0K", 5)), 0);
    t.clear();
    q->podajWydruk(t);
    // Index 3 is the text line of the second message, just below its caption.
    EXPECT_EQ(linie(utf8(t))[3], "|     |     |        |           | USZ K" + std::string(27, ' ') + " |" + pusta + "|");
}

// The right column has room for eight cells beside the messages, so eight rows give 8 + 1 = 9
// lines with the rule. A ninth and a tenth row add a line each, with the left columns blank.
TEST(QelTest, PrintoutCellsOverflowIntoContinuationLines)
{
    const struct {
        int wariant, wiersze;
        size_t linii;
    } przypadki[] = {
        {10, 8, 9}, {10, 9, 10}, {13, 10, 11}, {1, 9, 9},  // variant 1 keeps no list
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.wariant) + "/" + std::to_string(p.wiersze));
        Srodowisko s(4);
        Qel* q = tablicaQel[0];
        ASSERT_EQ(q->ustalWariant(p.wariant), 0);
        // The rows must be of the kind that the variant lists, which is QOV inputs for 13 and QEL
        // inputs for 10.
        const int zrodlo = p.wariant == 13 ? 66 : 64;
        for (int i = 1; i <= p.wiersze; ++i)
            ASSERT_EQ(stos->dodajPrzypisanie(WLASCICIEL_QEL, 1, 0, zrodlo, i, 1, 0), 0);
        std::string t;
        q->podajWydruk(t);
        // No conversion is needed here, because the expected cells come from the model in the same
        // code page.
        const std::vector<std::string> l = linie(t);
        ASSERT_EQ(l.size(), p.linii);
        if (p.wariant == 1) {
            // The last 34 characters are the right cell with its two bars; it is blank although
            // nine rows exist.
            EXPECT_EQ(l[0].substr(l[0].size() - 34), "|" + std::string(32, ' ') + "|");
            continue;
        }
        // Cell 8 sits on line 8; rows beyond it get their own lines.
        const std::string osma = ElementSystemu::podajWydrukPrzypisan(8, 1, zrodlo);
        EXPECT_NE(l[7].find("|" + osma), std::string::npos);
        // Cells from the ninth on stand alone on their lines. The break that linie removed is
        // added again to match the format.
        for (int i = 9; i <= p.wiersze; ++i)
            EXPECT_EQ(l[size_t(i - 1)] + "\n",
                      sformatuj("|     |     |        |           |                                  |%-32s|\n",
                                ElementSystemu::podajWydrukPrzypisan(i, 1, zrodlo).c_str()));
    }
}

TEST(QelTest, RecordsOfAnyLengthAndContent)
{
    for (int typ : {0, 4}) {
        SCOPED_TRACE(typ);
        Srodowisko s(typ, false);
        // The leading bytes name QEL 3 and variant 2, so half of the records get as far as the
        // zones and messages.
        qtest::dlaLosowychRekordow({3, 0, 0, 2}, [](const uint8_t* r, int n) {
            Qel q(3);
            const std::vector<uint8_t> przed = zakoduj(q);
            const int wynik = q.dekodujBlok(r, n);
            EXPECT_EQ(wynik, q.podajOdrzuconePole());
            if (n < Qel::DLUGOSC_BLOKU) {
                EXPECT_EQ(wynik, 1);
            }
            // A record below 200 bytes must leave the object as it was, which the encoded bytes
            // prove. A longer one may leave unusual contents, and encoding, XML and printout have
            // to cope with them.
            if (n < Qel::DLUGOSC_BLOKU)
                EXPECT_EQ(zakoduj(q), przed) << n;
            else
                zakoduj(q);
            std::string t;
            q.zapiszXML(t, 8);
            q.zapiszXML(t, 16);
            q.podajWydruk(t);
        });
    }
}
