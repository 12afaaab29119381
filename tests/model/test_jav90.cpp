/*
 * Tests the JAV 9000 unit as a set of 14 sub-records visited by an internal cursor: the unit
 * itself ('p', 1), eight BEK modules ('q', 1 to 8) and five relay modules ('r', 1 to 4 for BOJ, 5
 * for BUV). Encoding, queries, identifiers and XML describe the sub-record under the cursor, so
 * the helpers reset it and then step until the step returns 0. Decoding takes its kind of record
 * from the letter byte, but relay records also depend on the cursor. Further tests check variants,
 * k, refusals and printouts, with zone lists kept apart in the shared stos.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "centrala.h"
#include "element.h"
#include "elementsystemu.h"
#include "jav90.h"
#include "kodowanie.h"
#include "language.h"
#include "pomoc_jav.h"
#include "rekord.h"
#include "rodzajeprzypisan.h"
#include "stos.h"
#include "srodowisko.h"
#include "typelementu.h"

namespace {

using Rekord = std::vector<uint8_t>;

// A line element of type `kod` carrying device `numer` at line 1, element `el`.
void polozNaLinii(int kod, int numer, int el) { pomoc::ustawNosiciela(el - 1, kod, numer); }

// Every record of the unit in cursor order, as a save walks it.
std::vector<Rekord> wszystkieRekordy(Jav90& j)
{
    // The body runs before the first step so that the unit record is included. The step returns 0
    // when the cursor wraps, which ends the walk with the cursor back at the start.
    std::vector<Rekord> w;
    j.zerujNrPodblokuZapisu();
    do
        w.push_back(pomoc::zakoduj(j));
    while (j.zwiekszNrPodbloku() != 0);
    return w;
}

// An empty record of unit n for sub-record (letter, index).
Rekord rekordPusty(int n, char litera, int indeks)
{
    // The mask bytes 4 and 5 are zero too. Decoding takes the masks from records of other letters
    // as well, so a test that needs a mask must fill them in.
    Rekord r(Jav90::DLUGOSC_BLOKU, 0);
    r[0] = uint8_t(n);
    r[6] = uint8_t(litera);
    r[7] = uint8_t(indeks);
    return r;
}

// Pads a short text with blanks to the 32-character message width, the form in which the getters
// return it.
std::string t32(const char* s) { return dopasuj(s, 32); }

// GoogleTest builds a new fixture for each test, so a Srodowisko of type 4 exists before the body
// runs and goes away after it.
class Jav90Test : public ::testing::Test {
protected:
    Srodowisko s{4};
};

TEST_F(Jav90Test, NewUnitDefaults)
{
    Jav90 j(3);
    EXPECT_EQ(j.podajNazwe(), "JAV 9000 nr 3");
    EXPECT_EQ(j.podajNrFunkcjiZapisu(), 140);
    EXPECT_EQ(j.podajNrFunkcjiOdczytu(), 184);
    EXPECT_EQ(j.podajStrefe(), 3);
    // The OR is zero only if all three masks are, so a new unit declares no modules.
    EXPECT_EQ(j.podajMaskeBek() | j.podajMaskeBoj() | j.podajMaskeBuv(), 0);
    EXPECT_EQ(j.podajDlugoscBloku(), 146);
    EXPECT_EQ(j.podajModulBek(2)->podajKomUszk(), t32("USZKODZ. NIEMASK. BEK-2"));
    EXPECT_EQ(j.podajModulBek(2)->podajKomAlm(), t32("ALARM TECHNICZNY  BEK-2"));
    // The modules take the unit's number as their zone, as the unit itself does.
    EXPECT_EQ(j.podajModulBek(2)->podajStrefe(), 3);
    EXPECT_EQ(j.podajModulBek(2)->podajLiczbeStrefK(), 1);
    EXPECT_EQ(j.podajModulBuv(1)->podajKomUszkPk2(), t32("USZKODZ. NIEMASK. BUV  PK2"));
    EXPECT_EQ(j.podajModulBuv(1)->podajKomAlmPk1(), t32("ALARM TECHNICZNY  BUV  PK1"));
    EXPECT_EQ(j.podajModulBoj(3)->podajKomUszkPk1(), t32("USZKODZ. NIEMASK. BOJ-3 PK1"));
    EXPECT_EQ(j.podajModulBoj(4)->podajKomAlmPk2(), t32("ALARM TECHNICZNY  BOJ-4 PK2"));
    // Module numbers start at 1: up to 8 for BEK, 4 for BOJ and 1 for BUV. Anything else yields a
    // null pointer, which callers have to check before use.
    for (int n : {0, 9, -1})
        EXPECT_EQ(j.podajModulBek(n), nullptr) << n;
    for (int n : {0, 5})
        EXPECT_EQ(j.podajModulBoj(n), nullptr) << n;
    EXPECT_EQ(j.podajModulBuv(2), nullptr);
    // 0 means the number matches, 1 that it does not.
    EXPECT_EQ(j.sprawdzNumer(3), 0);
    EXPECT_EQ(j.sprawdzNumer(4), 1);
}

TEST_F(Jav90Test, CursorWalksFourteenSubRecords)
{
    Jav90 j(7);
    struct Krok {
        char litera;
        int indeks;
    };
    std::vector<Krok> kroki;
    std::vector<int> wyniki;
    j.zerujNrPodblokuZapisu();
    // One unit record, eight BEK records and five relay records make 14 steps.
    for (int i = 0; i < 14; ++i) {
        kroki.push_back({j.podajPodblok(), j.podajNrPodbloku()});
        uint8_t z[4];
        // The query is four bytes long: 0, the unit number, then the letter and index under the
        // cursor. It is therefore different at each step.
        ASSERT_EQ(j.kodujZapytanie(z, 0), 4);
        EXPECT_EQ(z[0], 0);
        EXPECT_EQ(z[1], 7);
        EXPECT_EQ(z[2], uint8_t(j.podajPodblok()));
        EXPECT_EQ(z[3], j.podajNrPodbloku());
        // The unit number, the letter and the index take a byte or more each. For unit 7 at the
        // start this is 0x00077001, as 'p' is 0x70.
        EXPECT_EQ(j.podajIdentyfikator(), uint32_t(7 << 16 | j.podajPodblok() << 8 | j.podajNrPodbloku()));
        wyniki.push_back(j.zwiekszNrPodbloku());
    }
    const char litery[] = "pqqqqqqqqrrrrr";
    const int indeksy[] = {1, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5};
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(kroki[size_t(i)].litera, litery[i]) << i;
        EXPECT_EQ(kroki[size_t(i)].indeks, indeksy[i]) << i;
        // A step returns the letter of the sub-record it moves to: 'q' from the unit record, 'r'
        // from BEK 8, and 0 from the last one, where it wraps.
        EXPECT_EQ(wyniki[size_t(i)], i == 13 ? 0 : litery[i + 1]) << i;
    }
    // Done: back at the unit record.
    EXPECT_EQ(j.podajPodblok(), 'p');
    EXPECT_EQ(j.podajNrPodbloku(), 1);
    // A walk that is reset halfway starts again at the unit record.
    j.zwiekszNrPodbloku();
    // Two steps from the start put the cursor at 'q', 2, so the reset has something to undo.
    j.zwiekszNrPodbloku();
    j.zerujNrPodblokuOdczytu();
    EXPECT_EQ(j.podajPodblok(), 'p');
    EXPECT_EQ(j.podajNrPodbloku(), 1);
}

// Each case builds the root of its own panel type.
TEST(Jav90Moduly, VariantFirmwareGate)
{
    // Type 4 takes variants 7 and 8 from version 37, type 5 from 27, type 3 from 24 and type 6
    // from 20. Type 7 takes 8 even at version 10. Values outside 0 to 8 are refused on any version
    // shown.
    struct Przypadek {
        int typ, wersja, wariant, wynik;
    };
    // clang-format off
    const Przypadek przypadki[] = {
        {4, 36, 7, 1}, {4, 36, 6, 0}, {4, 37, 8, 0}, {5, 26, 8, 1}, {5, 27, 7, 0},
        {3, 23, 7, 1}, {3, 24, 7, 0}, {6, 19, 8, 1}, {6, 20, 8, 0}, {7, 10, 8, 0},
        {4, 40, 9, 1}, {4, 40, -1, 1}, {4, 40, 0, 0},
    };
    // clang-format on
    for (const Przypadek& p : przypadki) {
        Srodowisko inne(p.typ);
        pomoc::ustawWersje(p.wersja);
        Jav90 j(1);
        ModulBek* bek = j.podajModulBek(1);
        // A known starting variant makes a refusal visible: the module must still answer 2
        // afterwards.
        ASSERT_EQ(bek->ustalWariant(2), 0);
        EXPECT_EQ(bek->ustalWariant(p.wariant), p.wynik) << p.typ << "/" << p.wersja << "/" << p.wariant;
        // With a null text and number 0 the call simply returns the variant held.
        EXPECT_EQ(bek->podajOpisKryterium(nullptr, 0), p.wynik ? 2 : p.wariant);
        // The relay modules follow the same rule on both relays.
        EXPECT_EQ(j.podajModulBuv(1)->ustalWariantPk1(p.wariant), p.wynik);
        EXPECT_EQ(j.podajModulBoj(4)->ustalWariantPk2(p.wariant), p.wynik);
    }
}

TEST_F(Jav90Test, KOfNFollowsTheVariant)
{
    Jav90 j(1);
    ModulBek* bek = j.podajModulBek(1);
    ASSERT_EQ(bek->ustalWariant(3), 0);
    // The setter answers 0 although variant 3 has no k; the value is not kept, and the getter
    // still says 1.
    EXPECT_EQ(bek->ustalLiczbeStrefK(5), 0);
    EXPECT_EQ(bek->podajLiczbeStrefK(), 1);
    ASSERT_EQ(bek->ustalWariant(7), 0);
    // Changing to a k-of-n variant does not bring back the 5 given earlier. k must be set after
    // the variant.
    EXPECT_EQ(bek->podajLiczbeStrefK(), 1);
    bek->ustalLiczbeStrefK(5);
    EXPECT_EQ(bek->podajLiczbeStrefK(), 5);

    // Source kind and the k-of-n flag it sets, by variant.
    const int strefy[9] = {0, 0, ZRODLO_STREFY, ZRODLO_STREFY, 0, ZRODLO_STREFY, ZRODLO_STREFY,
                           ZRODLO_STREFY, ZRODLO_STREFY};
    ModulBoj* boj = j.podajModulBoj(2);
    for (int v = 0; v <= 8; ++v) {
        ASSERT_EQ(boj->ustalWariantPk2(v), 0);
        EXPECT_EQ(boj->podajRodzajZrodlaPk2(), strefy[v]) << v;
        EXPECT_EQ(boj->czyKryteriumKzNPk2(), v >= 7 ? 1 : 0) << v;
        // The variant of PK2 runs through all nine values while PK1 stays at 0, so the two relays
        // must not share a criterion.
        EXPECT_EQ(boj->czyKryteriumKzNPk1(), 0);
    }
    // k of PK1 stays 1 while only PK2 has a k-of-n variant.
    boj->ustalLiczbeStrefKPk1(4);
    // PK2 was left at variant 8 by the loop, so it accepts the 4.
    boj->ustalLiczbeStrefKPk2(4);
    EXPECT_EQ(boj->podajLiczbeStrefKPk1(), 1);
    EXPECT_EQ(boj->podajLiczbeStrefKPk2(), 4);
}

TEST_F(Jav90Test, CriterionTexts)
{
    Jav90 j(1);
    ModulBek* bek = j.podajModulBek(1);
    bek->ustalWariant(4);
    struct Przypadek {
        int podany, wynik, id;
    };
    // The columns are the number asked for, the number returned and the text id. 0 stands for the
    // module's own variant, here 4; 9 is returned as given but gets the text of variant 0.
    const Przypadek przypadki[] = {{0, 4, 155}, {9, 9, 151}, {7, 7, 435}, {8, 8, 436}, {1, 1, 152}};
    for (const Przypadek& p : przypadki) {
        // The old content must be replaced, not added to.
        std::string t = "stary";
        EXPECT_EQ(bek->podajOpisKryterium(&t, p.podany), p.wynik);
        EXPECT_EQ(t, language->getString(p.id)) << p.podany;
        EXPECT_FALSE(t.empty());
    }
    EXPECT_EQ(bek->podajOpisKryterium(nullptr, 0), 4);
    std::string t;
    j.podajModulBuv(1)->ustalWariantPk2(6);
    EXPECT_EQ(j.podajModulBuv(1)->podajOpisKryteriumPk2(&t, 0), 6);
    EXPECT_EQ(t, language->getString(157));
}

TEST_F(Jav90Test, MessagesAreFixed32ByteFields)
{
    Jav90 j(1);
    ModulBek* bek = j.podajModulBek(1);
    bek->ustalKomUszk("KROTKI");
    EXPECT_EQ(bek->podajKomUszk(), t32("KROTKI"));
    // Text beyond 32 characters is cut off.
    bek->ustalKomAlm(std::string(40, 'X'));
    EXPECT_EQ(bek->podajKomAlm(), std::string(32, 'X'));
    std::string zNul = t32("A");
    // The NUL sits inside the blanks after "A". The comparison covers the whole 32 bytes, so a
    // message handled as a C string would come back different.
    zNul[5] = '\0';
    j.podajModulBoj(1)->ustalKomAlmPk2(zNul);
    EXPECT_EQ(j.podajModulBoj(1)->podajKomAlmPk2(), zNul);
}

// A unit with every field away from its default.
void wypelnij(Jav90& j)
{
    j.ustalStrefe(300);
    // Bit n - 1 stands for module n: 0xA5 declares BEK 1, 3, 6 and 8, and 0x09 below declares BOJ
    // 1 and 4.
    j.ustalMaskeBek(0xA5);
    j.ustalMaskeBoj(0x09);
    j.ustalMaskeBuv(1);
    for (int n = 1; n <= 8; ++n) {
        ModulBek* m = j.podajModulBek(n);
        ASSERT_EQ(m->ustalStrefe(100 + n), 0);
        // The variant comes before k, because k is kept only by variants 7 and 8. BEK 7 and 8
        // therefore hold k 8 and 9, and the others stay at 1.
        ASSERT_EQ(m->ustalWariant(n), 0);
        m->ustalLiczbeStrefK(n + 1);
        m->ustalKomUszk(sformatuj("USZK BEK %d \xA5\xA3", n));  // CP1250 Ą Ł
        m->ustalKomAlm(sformatuj("ALM BEK %d", n));
    }
    // The BUV comes last so that the order matches the relay records: entry m is written at index
    // m + 1.
    ModulPk* moduly[5] = {j.podajModulBoj(1), j.podajModulBoj(2), j.podajModulBoj(3),
                          j.podajModulBoj(4), j.podajModulBuv(1)};
    for (int m = 0; m < 5; ++m) {
        moduly[m]->ustalWariantPk1(7);
        // PK2 gets 8 in the second and fourth entries and 7 in the rest. Both kinds have a k, so
        // the distinct values set next (10 to 14 and 20 to 24) are all kept and show up any mix-up
        // of module or relay.
        moduly[m]->ustalWariantPk2(7 + m % 2);
        moduly[m]->ustalLiczbeStrefKPk1(10 + m);
        moduly[m]->ustalLiczbeStrefKPk2(20 + m);
        moduly[m]->ustalKomUszkPk1(sformatuj("U1 M%d", m));
        moduly[m]->ustalKomUszkPk2(sformatuj("U2 M%d", m));
        moduly[m]->ustalKomAlmPk1(sformatuj("A1 M%d", m));
        moduly[m]->ustalKomAlmPk2(sformatuj("A2 M%d", m));
    }
}

TEST_F(Jav90Test, RecordLayouts)
{
    Jav90 j(9);
    wypelnij(j);
    const std::vector<Rekord> r = wszystkieRekordy(j);
    ASSERT_EQ(r.size(), 14u);
    for (const Rekord& x : r) {
        EXPECT_EQ(x[0], 9);
        // The masks are repeated in every sub-record, not only in the unit's.
        EXPECT_EQ(x[4], 0xA5);
        // Byte 5 joins two masks: BOJ in the low four bits (0x09) and the BUV in bit 4 (0x10).
        EXPECT_EQ(x[5], 0x19);
        // Bytes 1 to 3 and the pair between the variants and the first message carry nothing.
        EXPECT_EQ(x[1] | x[2] | x[3] | x[12] | x[13], 0);
    }
    // Unit record: letter, index 1, zone; nothing else.
    EXPECT_EQ(r[0][6], 'p');
    EXPECT_EQ(r[0][7], 1);
    // Bytes 8 and 9 hold the zone. The remaining bytes of the unit record must be zero, even
    // though the modules have been filled in.
    EXPECT_EQ(rekord::czytaj16(&r[0][8]), 300);
    for (int i = 10; i < 146; ++i)
        EXPECT_EQ(r[0][size_t(i)], 0) << i;
    // BEK 3: zone, variant, technical-alarm message, fault message, k.
    const Rekord& q3 = r[3];
    // Position 3 of the walk is BEK 3, as the unit record takes position 0.
    EXPECT_EQ(q3[6], 'q');
    EXPECT_EQ(q3[7], 3);
    EXPECT_EQ(rekord::czytaj16(&q3[8]), 103);
    EXPECT_EQ(q3[10], 3);
    EXPECT_EQ(q3[11], 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&q3[14]), 32), t32("ALM BEK 3"));
    // This is the alarm message of a second output. A BEK has only one, so the field stays empty.
    for (int i = 46; i < 78; ++i)
        EXPECT_EQ(q3[size_t(i)], 0) << i;
    // Polish letters go out in the panel character set (Ą 165 -> 164, Ł 163 -> 157).
    EXPECT_EQ(q3[78], 'U');
    // "USZK BEK 3 " is 11 characters long, which puts the two Polish letters at offsets 11 and 12
    // of the message.
    EXPECT_EQ(q3[78 + 11], 164);
    EXPECT_EQ(q3[78 + 12], 157);
    EXPECT_EQ(rekord::czytaj16(&q3[142]), 1);  // k kept at 1: variant 3 has no k
    EXPECT_EQ(rekord::czytaj16(&q3[144]), 0);
    // BOJ 4 (index 4) and the BUV (index 5) with both relays.
    const Rekord& r4 = r[12];
    // Position 12 is 1 unit record + 8 BEK records + 3 earlier relay records.
    EXPECT_EQ(r4[6], 'r');
    EXPECT_EQ(r4[7], 4);
    // A relay module has no zone of its own, so the zone bytes are zero.
    EXPECT_EQ(rekord::czytaj16(&r4[8]), 0);
    EXPECT_EQ(r4[10], 7);
    EXPECT_EQ(r4[11], 8);
    // The second relay's messages lie 32 bytes after the first's: alarms at 14 and 46, faults at
    // 78 and 110.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&r4[46]), 32), t32("A2 M3"));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&r4[110]), 32), t32("U2 M3"));
    // The entry number of BOJ 4 is 3, so its values are 10 + 3 and 20 + 3.
    EXPECT_EQ(rekord::czytaj16(&r4[142]), 13);
    EXPECT_EQ(rekord::czytaj16(&r4[144]), 23);
    const Rekord& buv = r[13];
    // The index byte of the BUV is 5, following the four BOJ, although its module number is 1.
    EXPECT_EQ(buv[7], 5);
    EXPECT_EQ(buv[11], 7);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&buv[14]), 32), t32("A1 M4"));
    EXPECT_EQ(rekord::czytaj16(&buv[142]), 14);
    EXPECT_EQ(rekord::czytaj16(&buv[144]), 24);
}

TEST_F(Jav90Test, RoundTripThroughTheSubRecordWalk)
{
    Jav90 zrodlo(9);
    wypelnij(zrodlo);
    std::string zNul = t32("Z NUL");
    // The embedded NUL has to pass through both encoding and decoding without shortening the
    // message.
    zNul[2] = '\0';
    zrodlo.podajModulBek(8)->ustalKomAlm(zNul);
    const std::vector<Rekord> rekordy = wszystkieRekordy(zrodlo);

    Jav90 cel(9);
    // The receiving cursor has to move in step with the records, since relay records are stored
    // according to it.
    cel.zerujNrPodblokuOdczytu();
    size_t i = 0;
    do {
        // Checked before indexing, so a walk that runs too long stops the test instead of reading
        // past the vector.
        ASSERT_LT(i, rekordy.size());
        EXPECT_EQ(cel.dekodujBlok(rekordy[i].data(), Jav90::DLUGOSC_BLOKU), 0) << i;
        ++i;
    } while (cel.zwiekszNrPodbloku() != 0);
    EXPECT_EQ(i, 14u);
    // Comparing all 14 records covers each encoded field at once; the lines after it look at a few
    // values through the getters.
    EXPECT_EQ(wszystkieRekordy(cel), rekordy);
    EXPECT_EQ(cel.podajModulBek(8)->podajKomAlm(), zNul);
    EXPECT_EQ(cel.podajModulBuv(1)->podajLiczbeStrefKPk2(), 24);
    EXPECT_EQ(cel.podajModulBoj(2)->podajOpisKryteriumPk2(nullptr, 0), 8);
}

TEST_F(Jav90Test, DecodeRefusals)
{
    Jav90 j(2);
    // The cursor of a new unit is at the unit record, so this snapshot holds the masks and the
    // unit's zone.
    const Rekord przed = pomoc::zakoduj(j);
    // True while module n still has the defaults of unit 2: zone 2, variant 0 and the built-in
    // alarm text.
    auto bekBezZmian = [&](int n) {
        const ModulBek* m = j.podajModulBek(n);
        return m->podajStrefe() == 2 && m->podajOpisKryterium(nullptr, 0) == 0 &&
               m->podajKomAlm() == t32(sformatuj("ALARM TECHNICZNY  BEK-%d", n).c_str());
    };

    // Another unit's record, a short record, no record: nothing stored.
    Rekord obcy = rekordPusty(3, 'p', 1);
    // A mask of 0xFF would show up in byte 4 of the snapshot comparison if the record were taken
    // after all.
    obcy[4] = 0xFF;
    EXPECT_EQ(j.dekodujBlok(obcy.data(), 146), 1);
    Rekord krotki = rekordPusty(2, 'p', 1);
    krotki[4] = 0xFF;
    // One byte short of the block length is enough for a refusal.
    EXPECT_EQ(j.dekodujBlok(krotki.data(), 145), 1);
    EXPECT_EQ(j.dekodujBlok(nullptr, 146), 1);
    EXPECT_EQ(pomoc::zakoduj(j), przed);

    // BEK zone above liczbaStref: 3, only the masks taken.
    Rekord q = rekordPusty(2, 'q', 1);
    q[4] = 0x03;
    // 0x12 splits into BUV bit 4 and BOJ value 0x02, which is BOJ 2.
    q[5] = 0x12;
    rekord::zapisz16(&q[8], liczbaStref + 1);
    // Variant 2 is valid in itself, yet it must not be stored, as the zone is refused before the
    // module is touched.
    q[10] = 2;
    EXPECT_EQ(j.dekodujBlok(q.data(), 146), 3);
    EXPECT_EQ(doUtf8(j.podajOpisOdrzucenia()), "JAV 9000 nr 2, moduł BEK 1");
    EXPECT_EQ(j.podajMaskeBek(), 0x03);
    EXPECT_EQ(j.podajMaskeBoj(), 0x02);
    EXPECT_EQ(j.podajMaskeBuv(), 0x01);
    EXPECT_TRUE(bekBezZmian(1));

    // Module index outside 1..8: 2, every module unchanged.
    for (int indeks : {0, 9, 255}) {
        Rekord zly = rekordPusty(2, 'q', indeks);
        // Zone, variant and text are all acceptable, so only the index can cause the refusal.
        rekord::zapisz16(&zly[8], 5);
        zly[10] = 2;
        std::memset(&zly[14], 'Q', 32);
        EXPECT_EQ(j.dekodujBlok(zly.data(), 146), 2) << indeks;
        for (int n = 1; n <= 8; ++n)
            EXPECT_TRUE(bekBezZmian(n)) << indeks << "/" << n;
    }
    // A BOJ record whose index is outside 1..4 while the cursor is at a BOJ.
    j.zerujNrPodblokuOdczytu();
    Rekord r = rekordPusty(2, 'r', 7);
    r[10] = 3;
    std::memset(&r[14], 'R', 32);
    EXPECT_EQ(j.dekodujBlok(r.data(), 146), 2);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(j.podajModulBoj(n)->podajOpisKryteriumPk1(nullptr, 0), 0);
    EXPECT_EQ(j.podajModulBuv(1)->podajOpisKryteriumPk1(nullptr, 0), 0);
}

// The cursor of `j` set on sub-record (letter, index), as a read walks to it.
void naPodrekord(Jav90& j, char litera, int indeks)
{
    // Starting from the reset finds any valid sub-record within one walk. For one that does not
    // exist the step eventually returns 0 and the assertion leaves this helper, so the loop cannot
    // run for ever.
    j.zerujNrPodblokuOdczytu();
    while (j.podajPodblok() != litera || j.podajNrPodbloku() != indeks)
        ASSERT_NE(j.zwiekszNrPodbloku(), 0);
}

// A refused variant of any module output is reported by the record's result
// and named, with its value, by the unit, the module and the relay; that
// output keeps its criterion (variant and k) and everything else of the
// record is taken: the messages, the other relay, the zone.
TEST_F(Jav90Test, DecodeNamesEachRefusedVariant)
{
    const struct {
        char litera;
        int indeks;      // record's index byte: BEK 1..8, BOJ 1..4, BUV 5
        int wariant[2];  // PK1 (the BEK's output), PK2
        // A refused BEK variant gives result 4, a refused relay variant gives 5, also when both
        // relays are refused.
        int wynik36;     // result at 3.6, below the k-of-n gate
        const char* opis36;
    } przypadki[] = {
        {'q', 4, {7, 0}, 4, "JAV 9000 nr 2, moduł BEK 4: wariant 7"},
        {'q', 5, {6, 0}, 0, "JAV 9000 nr 2"},
        {'r', 2, {8, 5}, 5, "JAV 9000 nr 2, moduł BOJ 2, PK1: wariant 8"},
        {'r', 3, {1, 7}, 5, "JAV 9000 nr 2, moduł BOJ 3, PK2: wariant 7"},
        {'r', 5, {7, 8}, 5, "JAV 9000 nr 2, moduł BUV, PK1: wariant 7\nJAV 9000 nr 2, moduł BUV, PK2: wariant 8"},
        {'r', 1, {6, 2}, 0, "JAV 9000 nr 2"},
    };
    // 36 and 37 lie on either side of the k-of-n threshold of type 4, so the same records are
    // refused in part and then taken whole.
    for (int fw : {36, 37})
        for (const auto& p : przypadki) {
            // Adds the case to each failure message, since all cases run through the same lines.
            SCOPED_TRACE(std::string(1, p.litera) + std::to_string(p.indeks) + " firmware " + std::to_string(fw));
            pomoc::ustawWersje(fw);
            Jav90 j(2);
            // Relay records go to the module under the cursor, so the cursor must be there before
            // decoding.
            naPodrekord(j, p.litera, p.indeks);
            // What each output held before: variant 2 with k 1.
            std::vector<WyjscieModulu*> w;
            // Collects the one output of a BEK or both relays of a relay module, so that the
            // checks below need no distinction. The cast gives both branches the common base type.
            if (p.litera == 'q') {
                w = {&j.podajModulBek(p.indeks)->podajWyjscie()};
            } else {
                ModulPk* m = p.indeks == 5 ? static_cast<ModulPk*>(j.podajModulBuv(1)) : j.podajModulBoj(p.indeks);
                w = {&m->podajPk(1), &m->podajPk(2)};
            }
            for (WyjscieModulu* x : w)
                ASSERT_EQ(x->ustalWariant(2), 0);
            Rekord r = rekordPusty(2, p.litera, p.indeks);
            rekord::zapisz16(&r[8], p.litera == 'q' ? 17 : 0);
            // Each relay gets its own letters and k (A, U and 3 for PK1; B, V and 4 for PK2), so
            // swapped fields would show. For a BEK the second set is written too, but only its one
            // output is checked.
            for (int pk = 0; pk < 2; ++pk) {
                r[10 + pk] = uint8_t(p.wariant[pk]);
                std::memset(&r[14 + 32 * pk], 'A' + pk, 32);
                std::memset(&r[78 + 32 * pk], 'U' + pk, 32);
                rekord::zapisz16(&r[142 + 2 * pk], 3 + pk);
            }
            const bool wszystko = fw >= 37;
            EXPECT_EQ(j.dekodujBlok(r.data(), 146), wszystko ? 0 : p.wynik36);
            EXPECT_EQ(doUtf8(j.podajOpisOdrzucenia()), wszystko ? "JAV 9000 nr 2" : p.opis36);
            for (size_t pk = 0; pk < w.size(); ++pk) {
                const int v = p.wariant[pk];
                // On the older version only variants below 7 pass.
                const bool przyjety = wszystko || v < 7;
                // A refused variant leaves 0, not the 2 set before decoding.
                EXPECT_EQ(w[pk]->podajWariant(), przyjety ? v : 0) << pk;  // never the 2 held
                // k comes from the record only with an accepted variant 7 or 8. The BUV case gives
                // 3 and 4 on version 37 but 1 and 1 on 36.
                EXPECT_EQ(w[pk]->podajLiczbeStrefK(), przyjety && v >= 7 ? 3 + int(pk) : 1) << pk;
                EXPECT_EQ(w[pk]->podajKomAlm(), std::string(32, char('A' + pk))) << pk;
                EXPECT_EQ(w[pk]->podajKomUszk(), std::string(32, char('U' + pk))) << pk;
            }
            if (p.litera == 'q') {
                // The zone is stored even when the variant of the same record is refused.
                EXPECT_EQ(j.podajModulBek(p.indeks)->podajStrefe(), 17);
            }
            // The next record that is taken names nothing of this one.
            Rekord dobry = rekordPusty(2, 'p', 1);
            ASSERT_EQ(j.dekodujBlok(dobry.data(), 146), 0);
            EXPECT_EQ(doUtf8(j.podajOpisOdrzucenia()), "JAV 9000 nr 2");
        }
}

TEST_F(Jav90Test, RelayRecordFollowsTheCursor)
{
    Jav90 j(2);
    // Thirteen steps from the unit record lead to the last sub-record, the BUV.
    for (int i = 0; i < 13; ++i)
        j.zwiekszNrPodbloku();
    ASSERT_EQ(j.podajPodblok(), 'r');
    ASSERT_EQ(j.podajNrPodbloku(), 5);
    // At 'r', 5 the BUV takes the record whatever its index byte holds.
    Rekord r = rekordPusty(2, 'r', 2);
    // Different variants on the two relays show that each takes its own byte.
    r[10] = 1;
    r[11] = 2;
    EXPECT_EQ(j.dekodujBlok(r.data(), 146), 0);
    EXPECT_EQ(j.podajModulBuv(1)->podajOpisKryteriumPk1(nullptr, 0), 1);
    EXPECT_EQ(j.podajModulBuv(1)->podajOpisKryteriumPk2(nullptr, 0), 2);
    EXPECT_EQ(j.podajModulBoj(2)->podajOpisKryteriumPk1(nullptr, 0), 0);
    // With the cursor on BEK 6 an 'r' record selects no module.
    j.zerujNrPodblokuOdczytu();
    // One step reaches BEK 1, so six reach BEK 6.
    for (int i = 0; i < 6; ++i)
        j.zwiekszNrPodbloku();
    ASSERT_EQ(j.podajNrPodbloku(), 6);
    Rekord inny = rekordPusty(2, 'r', 1);
    inny[10] = 4;
    // Result 0 here means only that nothing was refused; BOJ 1 must still have variant 0.
    EXPECT_EQ(j.dekodujBlok(inny.data(), 146), 0);
    EXPECT_EQ(j.podajModulBoj(1)->podajOpisKryteriumPk1(nullptr, 0), 0);
}

// The XML of every sub-record of the unit in one pass, as the export walks it.
std::string xml(Jav90& j, int przebieg)
{
    std::string t;
    // Each call adds the text of the sub-record under the cursor to t, so the reset decides where
    // the output begins.
    j.zerujNrPodblokuZapisu();
    do
        j.zapiszXML(t, przebieg);
    while (j.zwiekszNrPodbloku() != 0);
    return t;
}

TEST_F(Jav90Test, XmlOfUndeclaredUnit)
{
    // Index 4 is unit 5. It is on no line and has no module bits set, so no pass writes anything.
    Jav90& j = *tablicaJav90[4];
    for (int p : {1, 2, 4, 8, 16})
        EXPECT_EQ(xml(j, p), "") << p;
    polozNaLinii(97, 5, 3);
    // Being carried by a line element is enough for the unit's own entry in the module pass. The
    // id is the hexadecimal identifier: unit 5, 0x70 for 'p', index 1.
    EXPECT_EQ(xml(j, 4), "<module><id>00057001</id><zone>5</zone></module>");
    EXPECT_EQ(xml(j, 16), "");
}

TEST_F(Jav90Test, XmlOfModulesAndOutputs)
{
    Jav90& j = *tablicaJav90[0];
    j.ustalMaskeBek(0x06);  // BEK 2 and 3
    j.ustalMaskeBoj(0x01);
    ModulBek* b2 = j.podajModulBek(2);
    // The variant precedes k again; in the other order the 3 would be lost.
    b2->ustalWariant(7);
    b2->ustalLiczbeStrefK(3);
    b2->ustalStrefe(12);
    b2->ustalKomAlm("A&B");
    // The last argument is the module number, which separates the lists of the BEK modules within
    // one unit.
    stos->dodajPrzypisanie(WLASCICIEL_BEK, 1, 0, ZRODLO_STREFY, 4, 0, 2);
    stos->dodajPrzypisanie(WLASCICIEL_BEK, 1, 0, ZRODLO_STREFY, 9, 2, 2);
    stos->dodajPrzypisanie(WLASCICIEL_BEK, 1, 0, ZRODLO_STREFY, 99, 0, 3);  // BEK 3: not its list
    j.podajModulBek(3)->ustalWariant(1);
    // PK1 stays at variant 0 and therefore appears in neither pass; only PK2 is written.
    j.podajModulBoj(1)->ustalWariantPk2(2);
    // For relays the third argument is the relay and the last the module: PK2 of BOJ 1.
    stos->dodajPrzypisanie(WLASCICIEL_PRZEKAZNIK_JAV90, 1, 2, ZRODLO_STREFY, 6, 0, 1);

    const std::string m = xml(j, 4);
    // The unit itself is missing because no line element carries it. An output's id is the
    // module's id with the output number as leading digit, and a BOJ has no zone element.
    EXPECT_EQ(m,
              "<module><id>00017102</id><zone>12</zone><outputs><output><nr>1</nr><id>10017102</id>"
              "</output></outputs></module>"
              "<module><id>00017103</id><zone>1</zone><outputs><output><nr>1</nr><id>10017103</id>"
              "</output></outputs></module>"
              "<module><id>00017201</id><outputs><output><nr>2</nr><id>20017201</id></output>"
              "</outputs></module>");
    const std::string w = xml(j, 16);
    const std::string uszk2 = t32("USZKODZ. NIEMASK. BEK-2");
    // BEK outputs have hardware type 2 and relays type 1. Variant 1 leaves out the zones element
    // altogether. The message "A&B" is padded to 32 before it is escaped, which gives 29 blanks.
    EXPECT_EQ(w,
              "<output><id>10017102</id><hardware_type>2</hardware_type><variant>7</variant>"
              "<zones_k>3</zones_k><zones><zone><zone_nr>4</zone_nr><control_panel_nr>0"
              "</control_panel_nr></zone><zone><zone_nr>9</zone_nr><control_panel_nr>2"
              "</control_panel_nr></zone></zones><tech_alarm_message>A&amp;B" +
                  std::string(29, ' ') + "</tech_alarm_message><fault_message>" + uszk2 +
                  "</fault_message></output>"
                  "<output><id>10017103</id><hardware_type>2</hardware_type><variant>1</variant>"
                  "<tech_alarm_message>" +
                  t32("ALARM TECHNICZNY  BEK-3") +
                  "</tech_alarm_message><fault_message>" + t32("USZKODZ. NIEMASK. BEK-3") +
                  "</fault_message></output>"
                  "<output><id>20017201</id><hardware_type>1</hardware_type><variant>2</variant>"
                  "<zones><zone><zone_nr>6</zone_nr><control_panel_nr>0</control_panel_nr></zone>"
                  "</zones><tech_alarm_message>" +
                  t32("ALARM TECHNICZNY  BOJ-1 PK2") +
                  "</tech_alarm_message><fault_message>" + t32("USZKODZ. NIEMASK. BOJ-1 PK2") +
                  "</fault_message></output>");
    // The BUV is written once it is declared.
    j.ustalMaskeBuv(1);
    // Any variant other than 0 would do to make PK1 appear. The module id ends in 205: 0x72 for
    // 'r' and index 5.
    j.podajModulBuv(1)->ustalWariantPk1(4);
    EXPECT_NE(xml(j, 4).find("<module><id>00017205</id><outputs><output><nr>1</nr><id>10017205</id>"),
              std::string::npos);
}

TEST_F(Jav90Test, PrintoutHeaderAndBareUnit)
{
    Jav90& j = *tablicaJav90[1];
    std::string h;
    j.podajNaglowekWydruku(h);
    const std::vector<std::string> linie = pomoc::linie(h);
    ASSERT_EQ(linie.size(), 4u);
    EXPECT_EQ(h.back(), '\n');
    EXPECT_NE(linie[0].find("ELEMENTY JAV90"), std::string::npos);
    for (const std::string& l : linie) {
        EXPECT_EQ(l.size(), 115u) << l;  // CP1250: one byte a character
        EXPECT_EQ(l.front(), '|');
        EXPECT_EQ(l.back(), '|');
    }
    EXPECT_EQ(linie[3], "|" + std::string(113, '-') + "|");

    polozNaLinii(97, 2, 4);
    std::string t;
    j.podajWydruk(t);
    // Without declared modules the unit prints two rows and the rule. The only value of its own is
    // zone 2; variant, messages and zone list have placeholders.
    EXPECT_EQ(t,
              "| 2   |  1  |  4     |   BIF   |   -   |  2   |              ---                 |"
              "               ---              |\n"
              "|     |     |        |         |       |      |                                  |"
              "                                |\n"
              "|" +
                  std::string(113, '-') + "|\n");
}

TEST_F(Jav90Test, PrintoutRowsAndZoneRuns)
{
    Jav90& j = *tablicaJav90[0];
    j.ustalMaskeBek(0x02);
    j.ustalMaskeBuv(1);
    ModulBek* b = j.podajModulBek(2);
    b->ustalWariant(2);
    b->ustalStrefe(44);
    // The zones form three runs, 1 to 3, 7 and 9, and so need three rows.
    for (int z : {1, 2, 3, 7, 9})
        stos->dodajPrzypisanie(WLASCICIEL_BEK, 1, 0, ZRODLO_STREFY, z, 0, 2);
    // Rows of a BUV relay whose variant takes no zones are not printed.
    stos->dodajPrzypisanie(WLASCICIEL_PRZEKAZNIK_JAV90, 1, 1, ZRODLO_STREFY, 5, 0, 5);

    std::string t;
    j.podajWydruk(t);
    const std::vector<std::string> linie = pomoc::linie(t);
    // Two rows for the unit, three for BEK 2, five for the BUV (a title and two for each relay)
    // and the rule.
    ASSERT_EQ(linie.size(), 2u + 3u + 5u + 1u);
    for (const std::string& l : linie)
        EXPECT_EQ(l.size(), 115u) << l;
    const std::string uszk = t32("USZKODZ. NIEMASK. BEK-2");
    const std::string alm = t32("ALARM TECHNICZNY  BEK-2");
    // The first row of a module pairs the fault message with the first run; the second row has the
    // alarm message and the next run.
    EXPECT_EQ(linie[2], "|     |     |        |  BEK 2  |   2   |  44  | " + uszk + " |" +
                            dopasuj(ElementSystemu::podajWydrukStref(1, 3, 0), 32) + "|");
    EXPECT_EQ(linie[3], "|     |     |        |         |       |      | " + alm + " |" +
                            dopasuj(ElementSystemu::podajWydrukStref(7, 7, 0), 32) + "|");
    // The third run is beyond the two message rows, so it gets a row with every other column
    // blank.
    EXPECT_EQ(linie[4], "|     |     |        |         |       |      |                                  |" +
                            dopasuj(ElementSystemu::podajWydrukStref(9, 9, 0), 32) + "|");
    EXPECT_EQ(linie[5], "|     |     |        |   BUV   |       |  -   |                                  |"
                        "                                |");
    // PK1 has variant 0, so the zone column is blank in spite of the assignment made above.
    EXPECT_EQ(linie[6], "|     |     |        |     PK1 |   0   |      | " +
                            t32("USZKODZ. NIEMASK. BUV  PK1") + " |" + std::string(32, ' ') + "|");
    // The title is row 5 and PK1 takes rows 6 and 7, so PK2 starts at row 8.
    EXPECT_EQ(linie[8].substr(0, 37), "|     |     |        |     PK2 |   0 ");
    EXPECT_EQ(linie[10], "|" + std::string(113, '-') + "|");
}

TEST_F(Jav90Test, PrintoutOfABojModule)
{
    Jav90& j = *tablicaJav90[0];
    j.ustalMaskeBoj(0x04);  // BOJ 3 only
    ModulBoj* boj = j.podajModulBoj(3);
    ASSERT_EQ(boj->ustalWariantPk1(2), 0);
    // Zones 5 and 6 belong to control panel 1 and are adjacent, so they print as one run.
    for (int z : {5, 6})
        stos->dodajPrzypisanie(WLASCICIEL_PRZEKAZNIK_JAV90, 1, 1, ZRODLO_STREFY, z, 1, 3);
    std::string t;
    j.podajWydruk(t);
    const std::vector<std::string> w = pomoc::linie(t);
    // Two unit rows, the BOJ title, two rows for each relay and the rule: eight lines.
    ASSERT_EQ(w.size(), 2u + 1u + 2u + 2u + 1u) << t;
    EXPECT_EQ(w[2], "|     |     |        |  BOJ 3  |       |  -   |                                  |"
                    "                                |");
    EXPECT_EQ(w[3], "|     |     |        |     PK1 |   2   |      | " +
                        t32("USZKODZ. NIEMASK. BOJ-3 PK1") + " |" +
                        dopasuj(ElementSystemu::podajWydrukStref(5, 6, 1), 32) + "|");
    // The single run is used up in the row before, so the alarm row has an empty zone cell.
    EXPECT_EQ(w[4], "|     |     |        |         |       |      | " +
                        t32("ALARM TECHNICZNY  BOJ-3 PK1") + " |" + std::string(32, ' ') + "|");
    EXPECT_EQ(w[5].substr(0, 37), "|     |     |        |     PK2 |   0 ");
    for (const std::string& l : w)
        EXPECT_EQ(l.size(), 115u) << l;
}

}  // namespace
