// Panel outputs PK and LS: setters, criterion texts and source kinds, records
// in both layouts, the rows they keep in the assignment table, XML, printout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "elementsystemu.h"
#include "kodowanie.h"
#include "language.h"
#include "rodzajeprzypisan.h"
#include "stos.h"
#include "srodowisko.h"
#include "wyjscie.h"

namespace {

using Rekord = std::vector<uint8_t>;

// Encodes into a buffer filled with 0xEE, so a byte inside the record that kodujBlok leaves
// unwritten shows up as 0xEE in the comparisons, and the byte just past the record must still hold
// it. Under the extended model the call also drops the rows of an output whose criterion has no
// list, so it is not a mere read; some tests call it only for that effect.
Rekord koduj(Wyjscie& w)
{
    Rekord r(MAKS_DLUGOSC_BLOKU, 0xEE);
    w.kodujBlok(r.data());
    EXPECT_EQ(r[Wyjscie::DLUGOSC_BLOKU], 0xEE) << "written past the record";
    r.resize(Wyjscie::DLUGOSC_BLOKU);
    return r;
}

std::string utf8(const std::string& t) { return doUtf8(t, 1250); }

TEST(Wyjscie, NewOutputsAndTheirIdentifiers)
{
    Srodowisko s(4, false);
    Pk pk3(3);
    EXPECT_EQ(pk3.podajNazwe(), "PK nr 3");
    EXPECT_EQ(pk3.podajTyp(), 0);
    EXPECT_EQ(pk3.podajWariant(), 1);
    EXPECT_EQ(pk3.podajMinutyOpoznienia(), 0);
    EXPECT_EQ(pk3.podajNrCentrali(), 0);
    EXPECT_EQ(pk3.podajNrFunkcjiZapisu(), 'v');
    EXPECT_EQ(pk3.podajNrFunkcjiOdczytu(), 166);
    EXPECT_EQ(pk3.podajDlugoscBloku(), 74);
    EXPECT_EQ(pk3.podajStrefy(), nullptr);  // extended model: no matrix
    EXPECT_EQ(Ls(2).podajNazwe(), "LS nr 2");

    // clang-format off
    struct Przypadek {
        // The output number fills the id's top four bits, so 15 gives F and 16 wraps to 0. The low
        // byte is 1 for a PK and 2 for an LS.
        bool pk;
        int numer;
        uint32_t id;
    } const przypadki[] = {
        {true, 1, 0x1000FF01u}, {true, 15, 0xF000FF01u}, {true, 16, 0x0000FF01u},
        {false, 1, 0x1000FF02u}, {false, 8, 0x8000FF02u},
    };
    // clang-format on
    for (const auto& p : przypadki) {
        if (p.pk)
            EXPECT_EQ(Pk(p.numer).podajIdentyfikator(), p.id) << p.numer;
        else
            EXPECT_EQ(Ls(p.numer).podajIdentyfikator(), p.id) << p.numer;
    }

    uint8_t b[8] = {};
    EXPECT_EQ(Ls(4).kodujZapytanie(b, 0), 3);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[1], 2);
    EXPECT_EQ(b[2], 4);
}

TEST(Wyjscie, DelaySetters)
{
    Srodowisko s(4, false);
    Pk pk(2);
    // clang-format off
    struct Krok {
        // One PK runs through all the steps, so each starts from the state the previous one left.
        // Answer 1 means out of range; 2 means seconds above 0 refused because the minutes stand
        // at the maximum of 10. Minutes 15 and 19 are accepted but stored as 10, while 20 is
        // refused. Reaching 10 clears the seconds: 5:30 becomes 10:00, and so does 3:45 when the
        // minutes are set to 15.
        bool minuty;
        int wartosc, wynik, m, s;
    } const kroki[] = {
        {true, 5, 0, 5, 0},     {false, 30, 0, 5, 30},  {false, 60, 1, 5, 30},
        {false, -1, 1, 5, 30},  {true, 10, 0, 10, 0},   {false, 30, 2, 10, 0},
        {false, 0, 0, 10, 0},   {true, 3, 0, 3, 0},     {false, 45, 0, 3, 45},
        {true, 15, 0, 10, 0},   {true, 20, 1, 10, 0},   {true, -1, 1, 10, 0},
        {true, 19, 0, 10, 0},   {true, 0, 0, 0, 0},
    };
    // clang-format on
    for (const auto& k : kroki) {
        const int w = k.minuty ? pk.ustalMinutyOpoznienia(k.wartosc) : pk.ustalSekundyOpoznienia(k.wartosc);
        EXPECT_EQ(w, k.wynik) << (k.minuty ? "m=" : "s=") << k.wartosc;
        EXPECT_EQ(pk.podajMinutyOpoznienia(), k.m) << k.wartosc;
        EXPECT_EQ(pk.podajSekundyOpoznienia(), k.s) << k.wartosc;
    }
}

TEST(Wyjscie, TypeVariantAndContinuityRules)
{
    Srodowisko s(4, false);
    struct Przypadek {
        // przed and po are the whole variant byte before and after the call, with the PK's
        // continuity flag in bit 7. For a PK the value is cut to its low eight bits: 0x105 counts
        // as 5, and -1 becomes 0xFF, which is variant 127 plus the flag. Type 3 refuses that; type
        // 0 turns it into variant 1 with the flag, 0x81. For an LS bit 7 is part of the number, so
        // 0x85 is 133 and too high.
        bool pk;
        int typ, przed, wartosc, wynik, po;
    } const przypadki[] = {
        {true, 3, 1, 0x85, 0, 0x85},  // variant 5 with continuity monitoring
        {true, 0, 1, 7, 0, 1},        // types 0 and 6 take any value as variant 1
        {true, 0, 1, 0x87, 0, 0x81},  // ... with bit 7 still taken
        {true, 6, 0x81, 0x05, 0, 1},
        {true, 3, 0x81, 9, 1, 0x81},  // refused: variant and flag unchanged
        {true, 3, 1, 0, 1, 1},
        {true, 3, 1, 0x80, 1, 1},
        {true, 4, 1, 22, 0, 22},
        {true, 4, 1, 23, 1, 1},
        {true, 1, 1, 0x82, 0, 0x82},
        {true, 1, 1, 3, 1, 1},
        {true, 5, 1, 5, 0, 5},
        {true, 3, 1, 0x105, 0, 5},     // only bits 0-7 of the value count
        {true, 3, 0x81, -1, 1, 0x81},  // variant 127 refused, flag unchanged
        {true, 0, 1, -1, 0, 0x81},
        {true, 6, 0x81, 0x100, 0, 1},
        {false, 3, 1, 9, 1, 1},
        {false, 3, 1, 0, 1, 1},
        {false, 3, 1, 0x85, 1, 1},  // an LS has no continuity flag
        {false, 0, 1, 9, 0, 1},
        {false, 4, 1, 22, 0, 22},
        {false, 5, 1, 4, 0, 4},
    };
    for (const auto& p : przypadki) {
        std::unique_ptr<Wyjscie> w;
        if (p.pk)
            w = std::make_unique<Pk>(2);
        else
            w = std::make_unique<Ls>(2);
        ASSERT_EQ(w->ustalTyp(p.typ), 0);
        // The cast relies on the table: only PK rows start with bit 7 set. An LS row with it would
        // make the cast undefined.
        if (p.przed & 0x80)
            static_cast<Pk&>(*w).ustalKontroleCiaglosci(1);
        ASSERT_EQ(w->podajWariant(), p.przed);
        EXPECT_EQ(w->ustalWariant(p.wartosc), p.wynik) << p.pk << " typ " << p.typ << " v " << p.wartosc;
        EXPECT_EQ(w->podajWariant(), p.po) << p.pk << " typ " << p.typ << " v " << p.wartosc;
    }

    Pk pk(4);
    Ls ls(4);
    for (int t = -1; t <= 7; ++t) {
        EXPECT_EQ(pk.ustalTyp(t), t >= 0 && t <= 6 ? 0 : 1) << t;
        EXPECT_EQ(ls.ustalTyp(t), t >= 0 && t <= 5 ? 0 : 1) << t;
    }
    EXPECT_EQ(pk.podajTyp(), 6);
    EXPECT_EQ(ls.podajTyp(), 5);

    // A non-zero argument sets the flag, which lives in bit 7 of the variant byte: 7 reads back as
    // 1, and variant 1 becomes 0x81.
    pk.ustalKontroleCiaglosci(7);
    EXPECT_EQ(pk.podajKontroleCiaglosci(), 1);
    EXPECT_EQ(pk.podajWariant(), 0x81);
    pk.ustalKontroleCiaglosci(0);
    EXPECT_EQ(pk.podajWariant(), 1);

    EXPECT_EQ(pk.ustalNrCentrali(31), 0);
    EXPECT_EQ(pk.ustalNrCentrali(32), 1);
    EXPECT_EQ(pk.ustalNrCentrali(-1), 1);
    EXPECT_EQ(pk.podajNrCentrali(), 31);
}

// The variant number as an editor chooses it: 1..the type's highest, the
// PK's continuity flag kept whatever the number; a number with bit 7 or above
// the type's highest is refused and changes nothing.
TEST(Wyjscie, VariantNumberKeepsTheContinuityFlag)
{
    Srodowisko s(4, false);
    struct Przypadek {
        // numer is the bare variant number and po the whole byte. With the flag set, 5 gives 0x85
        // and 22 gives 0x80 + 0x16 = 0x96. Type 0 differs from ustalWariant here: that one turns 7
        // into variant 1, while this setter takes 1 itself and refuses 2.
        bool pk;
        int typ, przed, numer, wynik, po;
    } const przypadki[] = {
        {true, 3, 0x81, 5, 0, 0x85},     // flag kept
        {true, 3, 0x01, 5, 0, 0x05},     // no flag added
        {true, 3, 0x81, 8, 0, 0x88},     // the type's highest
        {true, 3, 0x81, 9, 1, 0x81},     // above it: refused
        {true, 3, 0x01, 0x85, 1, 0x01},  // bit 7 is no variant number
        {true, 3, 0x81, 0, 1, 0x81},
        {true, 3, 0x81, -1, 1, 0x81},
        {true, 4, 0x81, 22, 0, 0x96},
        {true, 0, 0x81, 1, 0, 0x81},  // a type without variants takes 1
        {true, 0, 0x81, 2, 1, 0x81},
        {true, 6, 0x01, 1, 0, 0x01},
        {false, 3, 1, 5, 0, 5},
        {false, 3, 1, 9, 1, 1},
        {false, 4, 1, 22, 0, 22},
        {false, 0, 1, 1, 0, 1},
    };
    for (const auto& p : przypadki) {
        std::unique_ptr<Wyjscie> w;
        if (p.pk)
            w = std::make_unique<Pk>(2);
        else
            w = std::make_unique<Ls>(2);
        ASSERT_EQ(w->ustalTyp(p.typ), 0);
        if (p.przed & Wyjscie::FLAGI_WARIANTU)
            static_cast<Pk&>(*w).ustalKontroleCiaglosci(1);
        ASSERT_EQ(w->podajWariant(), p.przed);
        EXPECT_EQ(w->ustalNumerWariantu(p.numer), p.wynik) << p.pk << " typ " << p.typ << " nr " << p.numer;
        EXPECT_EQ(w->podajWariant(), p.po) << p.pk << " typ " << p.typ << " nr " << p.numer;
        EXPECT_EQ(w->podajNumerWariantu(), p.po & 0x7F) << p.pk << " typ " << p.typ << " nr " << p.numer;
    }
}

TEST(Wyjscie, HighestVariantOfEachType)
{
    Srodowisko s(4, false);
    // The answer 0 stands both for types without a choice of variants, 0 and 6, and for numbers
    // ustalTyp refuses, -1 and 7.
    const std::pair<int, int> przypadki[] = {{-1, 0}, {0, 0}, {1, 2}, {2, 2}, {3, 8}, {4, 22}, {5, 5}, {6, 0}, {7, 0}};
    for (auto [typ, najwyzszy] : przypadki)
        EXPECT_EQ(Wyjscie::maksWariant(typ), najwyzszy) << typ;
    // An LS of a type with variants takes 1..the highest and nothing above.
    for (int typ = 1; typ <= 5; ++typ) {
        Ls ls(1);
        ASSERT_EQ(ls.ustalTyp(typ), 0);
        EXPECT_EQ(ls.ustalWariant(Wyjscie::maksWariant(typ)), 0) << typ;
        EXPECT_EQ(ls.ustalWariant(Wyjscie::maksWariant(typ) + 1), 1) << typ;
    }
}

TEST(Wyjscie, SourceKindAndCriterionTexts)
{
    Srodowisko s(4, false);
    // clang-format off
    struct Przypadek {
        // Text numbers count up from a base for each type: variant v gives 176 + v for type 1, 178
        // + v for type 2, 180 + v for type 3, 188 + v for type 4 and 210 + v for type 5. So 4/22
        // is 210 and 5/1 is 211. Types 0 and 6 share 176.
        int typ, wariant, zrodlo, idTekstu;
    } const przypadki[] = {
        {0, 1, 0, 176},               {1, 1, 0, 177},               {1, 2, ZRODLO_STREFY, 178},
        {2, 2, ZRODLO_STREFY, 180},   {3, 4, 0, 184},               {3, 5, ZRODLO_STREFY, 185},
        {3, 8, ZRODLO_STREFY, 188},   {4, 6, 0, 194},               {4, 7, ZRODLO_STREFY, 195},
        {4, 8, ZRODLO_QEL, 196},      {4, 10, ZRODLO_QEL, 198},     {4, 11, ZRODLO_STREFY, 199},
        {4, 12, ZRODLO_QEL, 200},     {4, 14, ZRODLO_QEL, 202},     {4, 15, 0, 203},
        {4, 21, ZRODLO_QOV, 209},     {4, 22, ZRODLO_QOV, 210},     {5, 1, 0, 211},
        {5, 2, ZRODLO_STREFY, 212},   {5, 4, ZRODLO_STREFY, 214},   {5, 5, 0, 215},
        {6, 1, 0, 176},
    };
    // clang-format on
    for (const auto& p : przypadki) {
        Pk pk(2);
        ASSERT_EQ(pk.ustalTyp(p.typ), 0);
        ASSERT_EQ(pk.ustalWariant(p.wariant | 0x80), 0) << p.typ << "/" << p.wariant;
        EXPECT_EQ(pk.podajRodzajZrodla(), p.zrodlo) << p.typ << "/" << p.wariant;
        EXPECT_EQ(pk.podajTypPrzypisania(), p.zrodlo);
        std::string t;
        // With a text buffer, an argument of 0 means the stored variant here, not variant 0 as in
        // the WUD's lookup.
        EXPECT_EQ(pk.podajOpisKryterium(&t, 0), pk.podajWariant());  // the whole byte
        EXPECT_EQ(t, tekstWlasny(p.idTekstu)) << p.typ << "/" << p.wariant;
    }

    Pk pk(2);
    pk.ustalTyp(3);
    std::string t = "stary";
    EXPECT_EQ(pk.podajOpisKryterium(&t, 9), 9);
    EXPECT_EQ(t, "");  // outside the type's range: no text
    EXPECT_EQ(pk.podajOpisKryterium(&t, 0x86), 0x86);
    EXPECT_EQ(t, tekstWlasny(186));  // taken modulo 128
    EXPECT_EQ(pk.podajOpisKryterium(nullptr, 0), 1);

    EXPECT_EQ(pk.podajOpisTypu(&t, 0), 3);
    EXPECT_EQ(t, tekstWlasny(171));
    EXPECT_EQ(pk.podajOpisTypu(&t, 7), 7);
    EXPECT_EQ(utf8(t).rfind("Przekaźnik uszkodzenia zaprogramowany na stałe.", 0), 0u);
    EXPECT_EQ(pk.podajOpisTypu(&t, 8), 8);
    EXPECT_EQ(t, "");
}

TEST(Wyjscie, RecordOfTheExtendedModels)
{
    Srodowisko s(4);
    Pk& pk = *tablicaPk[4];
    pk.ustalTyp(3);
    pk.ustalWariant(0x85);
    pk.ustalMinutyOpoznienia(4);
    pk.ustalSekundyOpoznienia(30);
    pk.ustalNrCentrali(2);
    Rekord oczekiwany(74, 0);
    // Layout: 1 for a PK or 2 for an LS, output number, type, variant byte with the flag, minutes,
    // seconds, three bytes that are 0 here, then the panel number at 9. The 64 bytes from 10 on
    // are the place of the zone bitmap, which stays 0 under this model.
    const uint8_t poczatek[] = {1, 5, 3, 0x85, 4, 30, 0, 0, 0, 2};
    std::memcpy(oczekiwany.data(), poczatek, sizeof poczatek);
    const Rekord r = koduj(pk);
    EXPECT_EQ(r, oczekiwany);

    Ls& ls = *tablicaLs[1];
    ls.ustalTyp(4);
    ls.ustalWariant(22);
    EXPECT_EQ(koduj(ls)[0], 2);
    EXPECT_EQ(koduj(ls)[3], 22);

    // Round trip into a fresh output; zone bytes are ignored here.
    Rekord obcy = r;
    std::fill(obcy.begin() + 10, obcy.end(), 0xFF);
    Pk nowy(5);
    EXPECT_EQ(nowy.dekodujBlok(obcy.data(), int(obcy.size())), 0);
    EXPECT_EQ(nowy.podajOdrzuconePole(), 0);
    EXPECT_EQ(koduj(nowy), r);
}

TEST(Wyjscie, RecordOfTheDefaultModelCarriesZoneBitmap)
{
    Srodowisko s(0);
    Pk& pk = *tablicaPk[1];
    ASSERT_NE(pk.podajStrefy(), nullptr);
    pk.ustalTyp(1);
    pk.ustalWariant(2);
    pk.podajStrefy()->ustalStrefe(1, 0, 1);
    pk.podajStrefy()->ustalStrefe(512, 0, 1);
    const Rekord r = koduj(pk);
    // Zone n sits in byte 10 + (n - 1) / 8, bit (n - 1) % 8. Zone 1 is bit 0 of byte 10; for zone
    // 512, 511 / 8 = 63 and 511 % 8 = 7, so it is bit 7 of byte 73, the record's last.
    EXPECT_EQ(r[10], 0x01);
    EXPECT_EQ(r[73], 0x80);
    EXPECT_EQ(std::count(r.begin() + 11, r.begin() + 73, 0), 62);

    Pk nowy(2);
    EXPECT_EQ(nowy.dekodujBlok(r.data(), int(r.size())), 0);
    EXPECT_EQ(koduj(nowy), r);

    // This record goes into an object that already holds zones 1 and 512. A count of 1 afterwards
    // shows that the decoder replaces the bitmap and does not add to it.
    Rekord jedna(74, 0);
    const uint8_t poczatek[] = {1, 2, 1, 2};
    std::memcpy(jedna.data(), poczatek, sizeof poczatek);
    jedna[10] = 0x01;
    EXPECT_EQ(nowy.dekodujBlok(jedna.data(), 74), 0);
    EXPECT_EQ(nowy.podajStrefy()->podajLiczbeStref(), 1);
    EXPECT_EQ(nowy.podajStrefy()->czyStrefa(1), 1);
}

TEST(Wyjscie, RefusedFieldsStopTheDecoderAndAreReported)
{
    Srodowisko s(4, false);
    // A valid record of PK 3: type 3, variant 5, 2:15, panel 1.
    const Rekord dobry = [] {
        Rekord r(74, 0);
        const uint8_t p[] = {1, 3, 3, 5, 2, 15, 0, 0, 0, 1};
        std::memcpy(r.data(), p, sizeof p);
        return r;
    }();
    struct Przypadek {
        // bajt is the record byte to spoil, -1 for none, and pole the field number the decoder
        // reports: byte + 1 for bytes 0 to 5, but 8 for the panel number in byte 9. The last three
        // columns are what the output holds afterwards. Fields are stored in record order until
        // one is refused and nothing is rolled back, so minutes of 20 leave type 3 and variant 5
        // in place with the minutes still 0.
        int bajt, wartosc, pole, typ, wariant, minuty;
    } const przypadki[] = {
        {-1, 0, 0, 3, 5, 2},
        {0, 2, 1, 0, 1, 0},  // an LS record
        {1, 4, 2, 0, 1, 0},  // another number
        {1, 17, 2, 0, 1, 0},
        {2, 7, 3, 0, 1, 0},
        {3, 9, 4, 3, 1, 0},  // variant above the type's maximum: the type is already taken
        {4, 20, 5, 3, 5, 0},
        {5, 60, 6, 3, 5, 2},
        {9, 32, 8, 3, 5, 2},
        {8, 0xFF, 0, 3, 5, 2},  // byte 8 is not looked at
    };
    for (const auto& p : przypadki) {
        Pk pk(3);
        Rekord r = dobry;
        if (p.bajt >= 0)
            r[size_t(p.bajt)] = uint8_t(p.wartosc);
        EXPECT_EQ(pk.dekodujBlok(r.data(), 74), p.pole) << "byte " << p.bajt;
        EXPECT_EQ(pk.podajOdrzuconePole(), p.pole) << "byte " << p.bajt;
        EXPECT_EQ(pk.podajTyp(), p.typ) << "byte " << p.bajt;
        EXPECT_EQ(pk.podajWariant(), p.wariant) << "byte " << p.bajt;
        EXPECT_EQ(pk.podajMinutyOpoznienia(), p.minuty) << "byte " << p.bajt;
    }

    // Seconds above 0 with the minutes at 10: refused with the minutes taken.
    Pk pk(3);
    Rekord r = dobry;
    // Each of the two bytes is in range by itself. The minutes are stored first, and with 10 in
    // place the rule seen in DelaySetters refuses 30 seconds, which is reported as field 6.
    r[4] = 10;
    r[5] = 30;
    EXPECT_EQ(pk.dekodujBlok(r.data(), 74), 6);
    EXPECT_EQ(pk.podajOdrzuconePole(), 6);
    EXPECT_EQ(pk.podajMinutyOpoznienia(), 10);
    EXPECT_EQ(pk.podajSekundyOpoznienia(), 0);

    // A short record changes nothing.
    Pk krotki(3);
    EXPECT_EQ(krotki.dekodujBlok(dobry.data(), 73), 1);
    EXPECT_NE(krotki.podajOdrzuconePole(), 0);
    EXPECT_EQ(krotki.podajTyp(), 0);
    EXPECT_EQ(krotki.dekodujBlok(nullptr, 0), 1);
}

// The rows an output keeps in the assignment table after its criterion changes.
TEST(Wyjscie, EncodingDropsTheListOfACriterionWithoutOne)
{
    Srodowisko s(4);
    Pk& pk = *tablicaPk[2];
    Ls& ls = *tablicaLs[2];
    pk.ustalTyp(3);
    pk.ustalWariant(5);
    ls.ustalTyp(1);
    ls.ustalWariant(1);
    // PK 3 gets two rows with an LS 3 row between them, and PK 4 gets one. Deleting by number
    // alone, or only the first match, would show in the counts below.
    stos->dodajPrzypisanie(WLASCICIEL_PK, 3, 0, ZRODLO_STREFY, 7, 0, 0);
    stos->dodajPrzypisanie(WLASCICIEL_LS, 3, 0, ZRODLO_STREFY, 8, 0, 0);
    stos->dodajPrzypisanie(WLASCICIEL_PK, 3, 0, ZRODLO_STREFY, 9, 0, 0);
    stos->dodajPrzypisanie(WLASCICIEL_PK, 4, 0, ZRODLO_STREFY, 9, 0, 0);

    struct Krok {
        // The steps build on each other. Once 3/1 has dropped the rows, 3/6 finds none: returning
        // to a zone criterion does not bring the list back.
        int typ, wariant, wierszePk3;
    } const kroki[] = {
        {3, 5, 2},  // zones: the list stays
        {4, 8, 2},  // QEL inputs: a list is kept (its rows are the editor's business)
        {3, 1, 0},  // a criterion without a list drops it
        {3, 6, 0},
    };
    for (const auto& k : kroki) {
        pk.ustalTyp(k.typ);
        ASSERT_EQ(pk.ustalWariant(k.wariant), 0);
        koduj(pk);
        EXPECT_EQ(stos->podajLiczbePrzypisan(WLASCICIEL_PK, 3, 0, 0), k.wierszePk3) << k.typ << "/" << k.wariant;
    }
    // An LS of the same number without a list loses only its own rows.
    EXPECT_EQ(stos->podajLiczbePrzypisan(WLASCICIEL_LS, 3, 0, 0), 1);
    // LS 3 has had a criterion without a list since the start, yet its row lasts until the LS
    // itself is encoded.
    koduj(ls);
    EXPECT_EQ(stos->podajLiczbePrzypisan(WLASCICIEL_LS, 3, 0, 0), 0);
    EXPECT_EQ(stos->podajLiczbePrzypisan(WLASCICIEL_PK, 4, 0, 0), 1);

    // A PK of type 0 drops its rows.
    stos->dodajPrzypisanie(WLASCICIEL_PK, 4, 0, ZRODLO_STREFY, 10, 0, 0);
    koduj(*tablicaPk[3]);
    EXPECT_EQ(stos->podajLiczbePrzypisan(WLASCICIEL_PK, 4, 0, 0), 0);
}

TEST(Wyjscie, DefaultModelEncodingLeavesTheTableAlone)
{
    Srodowisko s(0);
    // The same setup as at the end of the previous test, PK 4 with type 0 and a zone row, but
    // under model 0 the row survives the encoding.
    stos->dodajPrzypisanie(WLASCICIEL_PK, 4, 0, ZRODLO_STREFY, 10, 0, 0);
    koduj(*tablicaPk[3]);  // type 0: no list, but the default layout carries zones itself
    EXPECT_EQ(stos->podajLiczbePrzypisan(WLASCICIEL_PK, 4, 0, 0), 1);
}

TEST(Wyjscie, XmlElementInTheOutputsPass)
{
    Srodowisko s(4);
    const std::string strefy7i8 =
        "<zones><zone><zone_nr>7</zone_nr><control_panel_nr>0</control_panel_nr></zone>"
        "<zone><zone_nr>8</zone_nr><control_panel_nr>3</control_panel_nr></zone></zones>";
    Pk& pk5 = *tablicaPk[4];
    pk5.ustalTyp(3);
    pk5.ustalWariant(0x85);
    pk5.ustalMinutyOpoznienia(2);
    pk5.ustalSekundyOpoznienia(5);
    stos->dodajPrzypisanie(WLASCICIEL_PK, 5, 0, ZRODLO_STREFY, 7, 0, 0);
    stos->dodajPrzypisanie(WLASCICIEL_PK, 5, 0, ZRODLO_STREFY, 8, 3, 0);

    Ls& ls2 = *tablicaLs[1];
    ls2.ustalTyp(4);
    ls2.ustalWariant(8);
    // 0x05 is a bit mask of inputs: bits 0 and 2 stand for inputs 1 and 3, so this one row gives
    // two input elements with the same logical number 3.
    stos->dodajPrzypisanie(WLASCICIEL_LS, 2, 0, ZRODLO_QEL, 3, 0x05, 0);

    Pk& pk6 = *tablicaPk[5];
    pk6.ustalTyp(1);
    pk6.ustalWariant(2);

    struct Przypadek {
        Wyjscie* w;
        // Outputs are written in pass 16; 31 includes that bit and 8 does not. The XML has the
        // whole variant byte, 0x85 = 133, and the delay in seconds, 2 * 60 + 5 = 125.
        int przebieg;
        std::string xml;
    } const przypadki[] = {
        {&pk5, 16, "<output><id>5000FF01</id><hardware_type>1</hardware_type><type>3</type>"
                   "<variant>133</variant><delay>125</delay>" +
                       strefy7i8 + "</output>"},
        {&pk5, 8, ""},
        {&ls2, 31, "<output><id>2000FF02</id><hardware_type>2</hardware_type><type>4</type>"
                   "<variant>8</variant><delay>0</delay><inputs>"
                   "<input><logical_nr>3</logical_nr><nr>1</nr></input>"
                   "<input><logical_nr>3</logical_nr><nr>3</nr></input></inputs></output>"},
        {&pk6, 16, "<output><id>6000FF01</id><hardware_type>1</hardware_type><type>1</type>"
                   "<variant>2</variant><zones></zones></output>"},
        // PK 1 is written even with type 0; an inactive LS is not.
        {tablicaPk[0], 16, "<output><id>1000FF01</id><hardware_type>1</hardware_type><type>0</type>"
                           "<variant>1</variant></output>"},
        {tablicaLs[0], 16, ""},
    };
    for (const auto& p : przypadki) {
        std::string t;
        p.w->zapiszXML(t, p.przebieg);
        EXPECT_EQ(t, p.xml) << p.w->podajNazwe() << " pass " << p.przebieg;
    }
}

TEST(Wyjscie, PrintoutRowsAndHeaders)
{
    Srodowisko s(4);
    const std::string separator =
        "|-----------------------------------------------------------------------------|\n";
    const std::string kontynuacja = "|       |         |             |            |";
    // A UTF-8 cell padded to 32 characters (the printout pads CP1250 bytes).
    auto komorka32 = [](const std::string& k) {
        // UTF-8 continuation bytes have 10 as their top two bits and are not counted, so ® is one
        // character though it takes two bytes. The comparison with 32 keeps the subtraction from
        // wrapping round in unsigned arithmetic; a longer text is left as it is.
        size_t znaki = 0;
        for (unsigned char c : k)
            znaki += (c & 0xC0) != 0x80;
        return k + std::string(znaki < 32 ? 32 - znaki : 0, ' ') + "|\n";
    };

    std::string t;
    tablicaPk[0]->ustalMinutyOpoznienia(1);
    tablicaPk[0]->podajWydruk(t);
    EXPECT_EQ(utf8(t), "|  1    |PRZEKAŹNIK USZKODZENIA |    01:00   |              ---               |\n" + separator);

    Pk& pk2 = *tablicaPk[1];
    pk2.ustalTyp(3);
    // The printout shows this variant as 5, without the flag, unlike the XML. Consecutive zones
    // are joined, so 1, 2 and 3 become one range, and 7 moves to a continuation row with the left
    // columns blank.
    pk2.ustalWariant(0x85);
    for (int z : {1, 2, 3, 7})
        stos->dodajPrzypisanie(WLASCICIEL_PK, 2, 0, ZRODLO_STREFY, z, 0, 0);
    t.clear();
    pk2.podajWydruk(t);
    EXPECT_EQ(t, "|  2    |    3    |     5       |    00:00   |" + komorka32("Strefy:   1  -   3 ") +
                     kontynuacja + komorka32("Strefa:   7        ") + separator);

    Ls& ls3 = *tablicaLs[2];
    ls3.ustalTyp(4);
    // Variant 15 of type 4 has no source, so the cell gets dashes. An output whose source is a
    // list that is still empty, like LS 4 below, gets a blank cell instead.
    ls3.ustalWariant(15);
    ls3.ustalMinutyOpoznienia(10);
    stos->dodajPrzypisanie(WLASCICIEL_LS, 3, 0, ZRODLO_STREFY, 5, 0, 0);  // ignored: no list
    t.clear();
    ls3.podajWydruk(t);
    EXPECT_EQ(t, "|  3    |    4    |     15      |    10:00   |" + komorka32("             ---") + separator);

    Ls& ls4 = *tablicaLs[3];
    ls4.ustalTyp(4);
    ls4.ustalWariant(21);
    t.clear();
    ls4.podajWydruk(t);
    EXPECT_EQ(t, "|  4    |    4    |     21      |    00:00   |" + komorka32(" ") + separator);

    // 0x81 has bits 0 and 7 set, inputs 1 and 8. Each input is printed in its own place, two
    // columns apart, so 8 stands 14 columns after 1, and in the next row input 2 keeps the gap
    // left by 1.
    stos->dodajPrzypisanie(WLASCICIEL_LS, 4, 0, ZRODLO_QOV, 2, 0x81, 0);
    stos->dodajPrzypisanie(WLASCICIEL_LS, 4, 0, ZRODLO_QOV, 5, 0x02, 0);
    t.clear();
    ls4.podajWydruk(t);
    EXPECT_EQ(utf8(t), "|  4    |    4    |     21      |    00:00   |" +
                           komorka32("zev®PN8:  2  Wejścia:1             8") + kontynuacja +
                           komorka32("zev®PN8:  5  Wejścia:  2            ") + separator);

    t.clear();
    pk2.podajNaglowekWydruku(t);
    EXPECT_EQ(t, tekstWlasny(306));
    t.clear();
    ls4.podajNaglowekWydruku(t);
    EXPECT_EQ(t, tekstWlasny(307));
}

TEST(Wyjscie, ClassWideFlags)
{
    Srodowisko s(4, false);
    Pk pk(1);
    Ls ls(1);
    Pk::ustalDoWydruku(0);
    Ls::ustalDoTransmisji(0);
    EXPECT_EQ(pk.czyDoWydruku(), 0);
    EXPECT_EQ(ls.czyDoWydruku(), 1);
    EXPECT_EQ(ls.czyDoTransmisji(), 0);
    EXPECT_EQ(pk.czyDoTransmisji(), 1);
    // The flags are static and outlive the objects, so later tests in the same process need them
    // back at 1.
    Pk::ustalDoWydruku(1);
    Ls::ustalDoTransmisji(1);
}

}  // namespace

namespace {

// Records of any length and content: the decoders read only what they are
// given and refuse a record shorter than their own without a change.
TEST(Wyjscie, RecordsOfAnyLengthAndContent)
{
    for (int typ : {0, 4}) {
        Srodowisko s(typ);
        // A fixed seed gives the same bytes on each run, so a failure can be repeated. The
        // sequence starts again for each model.
        uint32_t ziarno = 12345;
        auto losowy = [&ziarno] {
            ziarno = ziarno * 1103515245u + 12345u;
            return uint8_t(ziarno >> 16);
        };
        for (int dlugosc = 0; dlugosc <= 80; ++dlugosc) {
            for (int proba = 0; proba < 20; ++proba) {
                std::vector<uint8_t> r(static_cast<size_t>(dlugosc));
                for (auto& b : r)
                    b = losowy();
                // Purely random bytes would mostly fail at the first two fields. Every second try
                // gets the header of PK 2 to reach the later ones; the length test keeps r[1]
                // inside the vector.
                if (dlugosc > 1 && proba % 2 == 0) {
                    r[0] = 1;  // often enough a record of this PK
                    r[1] = 2;
                }
                Pk& pk = *tablicaPk[1];
                const Rekord przed = koduj(pk);
                const int wynik = pk.dekodujBlok(r.data(), dlugosc);
                EXPECT_EQ(wynik, pk.podajOdrzuconePole());
                if (dlugosc < Wyjscie::DLUGOSC_BLOKU) {
                    EXPECT_EQ(koduj(pk), przed) << "length " << dlugosc;
                }
                const int wynikLs = tablicaLs[0]->dekodujBlok(r.data(), dlugosc);
                EXPECT_EQ(wynikLs, tablicaLs[0]->podajOdrzuconePole());
                // Encodes whatever state the decoder left, which also runs koduj's check of the
                // byte past the record.
                const Rekord pusty = koduj(*tablicaLs[0]);
                EXPECT_EQ(pusty.size(), 74u);
            }
        }
    }
}

}  // namespace
