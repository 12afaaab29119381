/*
 * Checks how a QAM output's settings turn into its 18-byte record, its XML and its printed rows,
 * and how a record is read back or refused. A test sets up a Srodowisko for one panel type, then
 * the firmware version if it matters, then the variant, and after that the values that depend on
 * the variant. On type 0 an output has its own zone matrix, which the record carries; on type 4
 * the zones are rows in stos. Encoding can delete such rows, so its place among the calls matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kodowanie.h"
#include "pomoc_jav.h"
#include "centrala.h"
#include "language.h"
#include "matryca.h"
#include "qam.h"
#include "rodzajeprzypisan.h"
#include "stos.h"
#include "srodowisko.h"
#include "test_q_pomoc.h"

using qtest::postawNosiciela;
using qtest::ustawWersje;

namespace {

// Eight spare bytes of 0xEE behind the record reveal a write past its end and are then cut off.
// The call is not a pure read of q, as kodujBlok can also remove rows from stos.
std::vector<uint8_t> zakoduj(Qam& q)
{
    std::vector<uint8_t> b(Qam::DLUGOSC_BLOKU + 8, 0xEE);
    q.kodujBlok(b.data());
    for (size_t i = Qam::DLUGOSC_BLOKU; i < b.size(); ++i)
        EXPECT_EQ(b[i], 0xEE) << i;
    b.resize(Qam::DLUGOSC_BLOKU);
    return b;
}

// Both numbers count from 1 and a QAM takes eight neighbouring slots: QAM 12 output 3 is slot 11 *
// 8 + 2 = 90. Nothing checks the range here.
Qam* qam(int numer, int wyjscie) { return tablicaQam[(numer - 1) * 8 + wyjscie - 1]; }

const std::string KRESKA = "|" + std::string(73, '-') + "|\n";

}  // namespace

TEST(QamTest, DefaultsSlotsAndRequest)
{
    Srodowisko s(4);
    Qam* q = qam(12, 3);
    EXPECT_EQ(q->podajNazwe(), "QAM nr 12");
    EXPECT_EQ(q->podajNrFunkcjiZapisu(), 132);
    EXPECT_EQ(q->podajNrFunkcjiOdczytu(), 169);
    EXPECT_EQ(q->podajDlugoscBloku(), 18);
    EXPECT_EQ(q->podajStrefe(), 0);
    EXPECT_EQ(q->podajWariant(), 0);
    EXPECT_EQ(q->podajLiczbeStrefK(), 1);
    EXPECT_EQ(q->podajWartoscZapasowa(), 0);
    EXPECT_EQ(q->podajStrefy(), nullptr);
    uint8_t b[4] = {9, 9, 9, 9};
    EXPECT_EQ(q->kodujZapytanie(b, 0), 3);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[1], 12);
    EXPECT_EQ(b[2], 3);
    EXPECT_EQ(q->ustalWartoscZapasowa(16), 0);
    // 16 is the upper limit. A refused value returns 1 and leaves the 16 set before.
    EXPECT_EQ(q->ustalWartoscZapasowa(17), 1);
    EXPECT_EQ(q->ustalWartoscZapasowa(-1), 1);
    EXPECT_EQ(q->podajWartoscZapasowa(), 16);
    EXPECT_EQ(q->sprawdzNumer(12), 0);
    EXPECT_EQ(q->sprawdzNumer(13), 1);
    EXPECT_EQ(q->sprawdzNrWyjscia(3), 0);
    EXPECT_EQ(q->sprawdzNrWyjscia(4), 1);
}

TEST(QamTest, DefaultModelOwnsAWindowedZoneMatrix)
{
    Srodowisko s(0);
    EXPECT_NE(qam(1, 1)->podajStrefy(), nullptr);
}

// The limit rises in steps. Type 4 allows variant 6 at firmware 26, 7 at 27 and 9 at 37, and the
// other panel types change at versions of their own.
TEST(QamTest, HighestVariantFollowsFirmware)
{
    // clang-format off
    const struct { int typ, wersja, maks; } przypadki[] = {
        {4, 26, 6}, {4, 27, 7}, {4, 36, 7}, {4, 37, 9}, {5, 16, 6}, {5, 17, 7}, {5, 20, 7},
        {5, 27, 9}, {3, 13, 6}, {3, 14, 7}, {3, 24, 9}, {6, 19, 7}, {6, 20, 9}, {0, 40, 9},
    };
    // clang-format on
    for (const auto& p : przypadki) {
        SCOPED_TRACE("type " + std::to_string(p.typ) + " firmware " + std::to_string(p.wersja));
        Srodowisko s(p.typ, false);
        // The version has to be set before the variant, because ustalWariant judges the variant by
        // it.
        ustawWersje(p.wersja);
        Qam q(1, 1);
        EXPECT_EQ(q.ustalWariant(p.maks), 0);
        EXPECT_EQ(q.ustalWariant(p.maks + 1), 1);
        EXPECT_EQ(q.ustalWariant(-1), 1);
        EXPECT_EQ(q.podajWariant(), p.maks);
    }
}

TEST(QamTest, CriterionTextsSourceKindsAndKofN)
{
    Srodowisko s(4, false);
    // clang-format off
    const struct { int wariant, id, zrodlo, kzn; } tabela[] = {
        {0, 151, 0, 0},              {1, 152, 0, 0},              {2, 153, ZRODLO_STREFY, 0},
        {3, 154, ZRODLO_STREFY, 0},  {4, 155, 0, 0},              {5, 156, ZRODLO_STREFY, 0},
        {6, 157, ZRODLO_STREFY, 0},  {7, 401, 0, 0},              {8, 435, ZRODLO_STREFY, 1},
        {9, 436, ZRODLO_STREFY, 1},
    };
    // clang-format on
    Qam q(1, 1);
    for (const auto& k : tabela) {
        SCOPED_TRACE(k.wariant);
        ASSERT_EQ(q.ustalWariant(k.wariant), 0);
        std::string t = "stale";
        EXPECT_EQ(q.podajOpisKryterium(&t), k.wariant);
        EXPECT_EQ(t, tekstWlasny(k.id));
        EXPECT_EQ(q.podajRodzajZrodla(), k.zrodlo);
        EXPECT_EQ(q.czyKryteriumKzN(), k.kzn);
    }
    // A number outside the table is returned as it came, but the text is that of variant 0.
    for (int v : {10, -3}) {
        std::string t = "stale";
        EXPECT_EQ(q.podajOpisKryterium(&t, v), v);
        EXPECT_EQ(t, tekstWlasny(151));
    }
    // k is kept only for the k-of-n variants.
    ASSERT_EQ(q.ustalWariant(3), 0);
    q.ustalLiczbeStrefK(4);
    EXPECT_EQ(q.podajLiczbeStrefK(), 1);
    // The variant must be set before k: the same 4 that was dropped under variant 3 is held under
    // 9.
    ASSERT_EQ(q.ustalWariant(9), 0);
    q.ustalLiczbeStrefK(4);
    EXPECT_EQ(q.podajLiczbeStrefK(), 4);
}

TEST(QamTest, ExtendedRecordBytesAndRoundTrip)
{
    Srodowisko s(4);
    Qam* q = qam(12, 3);
    ASSERT_EQ(q->ustalWariant(8), 0);
    q->ustalLiczbeStrefK(300);
    const std::vector<uint8_t> b = zakoduj(*q);
    // Byte 0 is the QAM number, byte 1 the output and byte 4 the variant. Bytes 7 and 8 hold k
    // with the high byte first: 300 = 0x012C gives 0x01, 0x2C.
    const std::vector<uint8_t> ocz = {12, 3, 0, 0, 8, 0, 0, 0x01, 0x2C, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(b, ocz);

    Qam kopia(12, 3);
    EXPECT_EQ(kopia.dekodujBlok(b.data(), 18), 0);
    EXPECT_EQ(kopia.podajOdrzuconePole(), 0);
    EXPECT_EQ(kopia.podajWariant(), 8);
    EXPECT_EQ(kopia.podajLiczbeStrefK(), 300);
    EXPECT_EQ(zakoduj(kopia), b);
}

TEST(QamTest, DefaultRecordCarriesTheZoneWindow)
{
    Srodowisko s(0);
    Qam* q = qam(2, 8);
    ASSERT_EQ(q->ustalWariant(2), 0);
    ASSERT_EQ(q->ustalWartoscZapasowa(16), 0);
    // The flags fill bytes 10 to 17, 64 in all, so with first zone 10 the window ends at zone 73
    // and zone 70 still fits.
    ASSERT_EQ(q->podajStrefy()->ustalStrefe(10, 0, 1), 0);
    ASSERT_EQ(q->podajStrefy()->ustalStrefe(70, 0, 1), 0);
    // On this panel type byte 7 is the spare value and bytes 8 and 9 the first zone, where the
    // type 4 record has k.
    const std::vector<uint8_t> b = zakoduj(*q);
    // Zone 10 is window flag 0, zone 70 flag 60 (byte 10 + 7, bit 4).
    const std::vector<uint8_t> ocz = {2, 8, 0, 0, 2, 0, 0, 16, 0, 10, 0x01, 0, 0, 0, 0, 0, 0, 0x10};
    EXPECT_EQ(b, ocz);

    Qam kopia(2, 8);
    EXPECT_EQ(kopia.dekodujBlok(b.data(), 18), 0);
    EXPECT_EQ(kopia.podajOdrzuconePole(), 0);
    EXPECT_EQ(kopia.podajWartoscZapasowa(), 16);
    EXPECT_EQ(kopia.podajStrefy()->podajLiczbeStref(), 2);
    EXPECT_EQ(kopia.podajStrefy()->czyStrefa(10), 1);
    EXPECT_EQ(kopia.podajStrefy()->czyStrefa(70), 1);
    EXPECT_EQ(zakoduj(kopia), b);
}

// The result names the field that stopped the decoding: 1 for the QAM number or a short record, 2
// for the output, 4 for the spare value, 5 for the zone window. Code 3, the variant, is reported
// without stopping it.
TEST(QamTest, RefusedRecordsEndTheDecoding)
{
    Srodowisko s(0);
    Qam zrodlo(5, 2);
    ASSERT_EQ(zrodlo.podajStrefy()->ustalStrefe(10, 0, 1), 0);
    const std::vector<uint8_t> dobry = zakoduj(zrodlo);

    const struct {
        const char* opis;
        int bajt;
        int wartosc;
        int dlugosc;
        int pole;
    } przypadki[] = {
        {"another QAM", 0, 6, 18, 1},
        {"another output", 1, 3, 18, 2},
        {"spare value above 16", 7, 17, 18, 4},
        {"window beyond the zones", 8, 0x02, 18, 5},  // first zone 0x020A = 522 > 512
        {"short record", -1, 0, 17, 1},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Qam q(5, 2);
        std::vector<uint8_t> r = dobry;
        // A case changes one byte of an accepted record; -1 changes none, so that just the length
        // differs.
        if (p.bajt >= 0)
            r[size_t(p.bajt)] = uint8_t(p.wartosc);
        EXPECT_EQ(q.dekodujBlok(r.data(), p.dlugosc), p.pole);
        EXPECT_EQ(q.podajOdrzuconePole(), p.pole);
        // The record flags zone 10, so an empty matrix shows that the flags were not taken.
        EXPECT_EQ(q.podajStrefy()->podajLiczbeStref(), 0);
        EXPECT_EQ(q.podajWariant(), 0);
    }
    {
        // A refused variant leaves a new output's criterion, whatever was
        // held, and the fields after it are read.
        Qam q(5, 2);
        // Variant 4 is set first so that a fall back to variant 0 can be told from keeping the old
        // value.
        ASSERT_EQ(q.ustalWariant(4), 0);
        pomoc::dekodujOdrzuconyWariant(q, dobry, 4, 10, 3, "QAM nr 5 wyjście 2: wariant 10");
        EXPECT_EQ(q.podajStrefy()->czyStrefa(10), 1);
    }
    Qam q(5, 2);
    EXPECT_EQ(q.dekodujBlok(dobry.data(), 18), 0);
    EXPECT_EQ(q.podajStrefy()->czyStrefa(10), 1);
}

// On type 4 kodujBlok drops the output's rows when its criterion takes no source list: variants 1
// and 7 leave none of the two, while 2 and 9 work with zones and keep both. On type 0 the rows
// stay even with variant 1.
TEST(QamTest, EncodingRemovesRowsOfItsOutputOnly)
{
    // clang-format off
    const struct { int typ, wariant, zostaje; } przypadki[] = {
        {4, 1, 0}, {4, 7, 0}, {4, 2, 2}, {4, 9, 2}, {0, 1, 2},
    };
    // clang-format on
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.typ) + "/" + std::to_string(p.wariant));
        Srodowisko s(p.typ);
        for (int z : {4, 5}) {
            ASSERT_EQ(stos->dodajPrzypisanie(WLASCICIEL_QAM, 12, 3, ZRODLO_STREFY, z, 0, 0), 0);
            ASSERT_EQ(stos->dodajPrzypisanie(WLASCICIEL_QAM, 12, 4, ZRODLO_STREFY, z, 0, 0), 0);
        }
        ASSERT_EQ(qam(12, 3)->ustalWariant(p.wariant), 0);
        zakoduj(*qam(12, 3));
        EXPECT_EQ(stos->podajLiczbePrzypisan(WLASCICIEL_QAM, 12, 3, 0), p.zostaje);
        EXPECT_EQ(stos->podajLiczbePrzypisan(WLASCICIEL_QAM, 12, 4, 0), 2);
    }
}

TEST(QamTest, IdentifierCarriesTheOutputNumber)
{
    Srodowisko s(4);
    EXPECT_EQ(qam(12, 3)->podajIdentyfikator(), 0x3000410Cu);
    EXPECT_EQ(qam(12, 8)->podajIdentyfikator(), 0x8000410Cu);
    postawNosiciela(2, 100, Qam::KOD_TYPU, 12);
    EXPECT_EQ(qam(12, 3)->podajIdentyfikator(), 0x3264410Cu);
    EXPECT_EQ(qam(12, 3)->podajNrLinii(), 2);
    EXPECT_EQ(qam(12, 3)->podajNrElementu(), 100);
    EXPECT_EQ(qam(12, 3)->czyNaLinii(), 1);
}

TEST(QamTest, XmlInTheOutputsPassOnly)
{
    Srodowisko s(4);
    Qam* q = qam(12, 3);
    for (int przebieg : {8, 16})
    {
        std::string t;
        q->zapiszXML(t, przebieg);
        EXPECT_EQ(t, "") << "variant 0";
    }
    ASSERT_EQ(q->ustalWariant(8), 0);
    q->ustalLiczbeStrefK(2);
    ASSERT_EQ(stos->dodajPrzypisanie(WLASCICIEL_QAM, 12, 3, ZRODLO_STREFY, 7, 1, 0), 0);
    // Another output's row.
    ASSERT_EQ(stos->dodajPrzypisanie(WLASCICIEL_QAM, 12, 2, ZRODLO_STREFY, 9, 0, 0), 0);
    std::string t;
    q->zapiszXML(t, 16);
    EXPECT_EQ(t, "<output><id>3000410C</id><hardware_type>1</hardware_type><variant>8</variant>"
                 "<zones_k>2</zones_k><zones><zone><zone_nr>7</zone_nr>"
                 "<control_panel_nr>1</control_panel_nr></zone></zones></output>");
    t.clear();
    q->zapiszXML(t, 8);
    EXPECT_EQ(t, "");
    ASSERT_EQ(q->ustalWariant(1), 0);
    // The row for zone 7 is still in stos, since nothing was encoded here. Variant 1 takes no
    // list, so neither the zones nor k are written.
    q->zapiszXML(t, 16);
    EXPECT_EQ(t, "<output><id>3000410C</id><hardware_type>1</hardware_type><variant>1</variant></output>");
}

TEST(QamTest, PrintoutRows)
{
    Srodowisko s(4);
    Qam* q = qam(12, 3);
    std::string h;
    q->podajNaglowekWydruku(h);
    EXPECT_EQ(h, tekstWlasny(313));

    std::string t;
    q->podajWydruk(t);
    EXPECT_EQ(t, "| 12  |   3   | 0   |  0     |     0     |              ---               |\n" + KRESKA);

    ASSERT_EQ(q->ustalWariant(2), 0);
    // Zones 1, 2 and 3 are neighbours and share one range cell; 7 needs a second line, whose left
    // columns stay blank.
    for (int z : {1, 2, 3, 7})
        ASSERT_EQ(stos->dodajPrzypisanie(WLASCICIEL_QAM, 12, 3, ZRODLO_STREFY, z, 0, 0), 0);
    t.clear();
    q->podajWydruk(t);
    EXPECT_EQ(t, "| 12  |   3   | 0   |  0     |     2     |Strefy:   1  -   3              |\n"
                 "|     |       |     |        |           |Strefa:   7                     |\n" +
                     KRESKA);

    // A criterion without a list prints the placeholder whatever rows exist.
    ASSERT_EQ(q->ustalWariant(1), 0);
    t.clear();
    q->podajWydruk(t);
    EXPECT_EQ(t, "| 12  |   3   | 0   |  0     |     1     |              ---               |\n" + KRESKA);
}

TEST(QamTest, RecordsOfAnyLengthAndContent)
{
    for (int typ : {0, 4}) {
        SCOPED_TRACE(typ);
        Srodowisko s(typ, false);
        // Half of the records start with QAM 3, output 2 and variant 2, which lets decoding reach
        // the fields behind them.
        qtest::dlaLosowychRekordow({3, 2, 0, 0, 2}, [](const uint8_t* r, int n) {
            Qam q(3, 2);
            const std::vector<uint8_t> przed = zakoduj(q);
            const int wynik = q.dekodujBlok(r, n);
            EXPECT_EQ(wynik, q.podajOdrzuconePole());
            if (n < Qam::DLUGOSC_BLOKU) {
                EXPECT_EQ(wynik, 1);
            }
            // Below 18 bytes the object must encode as it did before. From 18 on it holds whatever
            // decoding accepted, so it is just encoded, written and printed to show that these
            // calls cope with it.
            if (n < Qam::DLUGOSC_BLOKU)
                EXPECT_EQ(zakoduj(q), przed) << n;
            else
                zakoduj(q);
            std::string t;
            q.zapiszXML(t, 16);
            q.podajWydruk(t);
        });
    }
}
