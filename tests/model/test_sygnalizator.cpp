// HUP and HIB/HOF sounders: every rule holds for both twins.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "centrala.h"
#include "kryteria.h"
#include "language.h"
#include "matryca.h"
#include "pomoc_jav.h"
#include "rodzajeprzypisan.h"
#include "stos.h"
#include "sygnalizator.h"
#include "srodowisko.h"

using namespace pomoc;

namespace {

// Parameter of the suite: what differs between the twins, plus three ways to get a sounder, so
// that one test body runs against both classes through the Sygnalizator base.
struct Blizniak {
    const char* nazwa;
    int rodzaj;        // class code and owner kind
    int kodNosiciela;  // a carrier type code of the class
    char litera;
    // utworz and kopiuj return a new object that the caller must delete; zTablicy returns one that
    // belongs to the configuration and must not be deleted.
    std::function<Sygnalizator*(int)> utworz;
    std::function<Sygnalizator*(int)> zTablicy;  // number n of the configuration
    std::function<Sygnalizator*(const Sygnalizator&)> kopiuj;
};

// Hib uses carrier code 84 with class code 81, so a test that mixed up the two numbers would fail;
// for Hup both are 80. Sounder n sits at table index n - 1.
const Blizniak BLIZNIACY[] = {
    {"Hup", 80, 80, 'P', [](int n) -> Sygnalizator* { return new Hup(n); },
     [](int n) -> Sygnalizator* { return tablicaHup[n - 1]; },
     [](const Sygnalizator& s) -> Sygnalizator* { return new Hup(static_cast<const Hup&>(s)); }},
    {"Hib", 81, 84, 'Q', [](int n) -> Sygnalizator* { return new Hib(n); },
     [](int n) -> Sygnalizator* { return tablicaHib[n - 1]; },
     [](const Sygnalizator& s) -> Sygnalizator* { return new Hib(static_cast<const Hib&>(s)); }},
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const Blizniak& b, std::ostream* os) { *os << b.nazwa; }

class Sygnalizatory : public ::testing::TestWithParam<Blizniak> {
protected:
    // Makes a free-standing sounder, not one from the configuration tables, and frees it at the
    // end of the test.
    std::unique_ptr<Sygnalizator> nowy(int n) const { return std::unique_ptr<Sygnalizator>(GetParam().utworz(n)); }
};

// An 18-byte record of sounder n.
Bajty rekord(int n, int typ, int wariant, int b6, int b7)
{
    // Bytes 1-3 and 8-17 stay 0; tests that need a zone window or junk there fill them in
    // afterwards.
    Bajty r(18, 0);
    r[0] = uint8_t(n);
    r[4] = uint8_t(typ);
    r[5] = uint8_t(wariant);
    r[6] = uint8_t(b6);
    r[7] = uint8_t(b7);
    return r;
}

}  // namespace

TEST_P(Sygnalizatory, TypeAndVariantSetters)
{
    Srodowisko s(4, false);
    // clang-format off
    struct {
        int typ, wariant, wynik, zapisany;
    } przypadki[] = {
        {0, 5, 0, 3},   // type 0 stores nothing and succeeds
        {1, 1, 0, 1}, {1, 2, 0, 2}, {1, 3, 1, 3}, {1, 0, 1, 3},
        {3, 1, 0, 1}, {3, 8, 0, 8}, {3, 9, 1, 3}, {3, -1, 1, 3},
    };
    // clang-format on
    for (auto& p : przypadki) {
        // Each row starts at type 3, variant 3, so a stored 3 shows that the value was not taken.
        // In row {1, 3, 1, 3} the old variant survives although type 1 accepts only 1 and 2:
        // changing the type does not clear the variant.
        auto o = nowy(1);
        ASSERT_EQ(o->ustalTyp(3), 0);
        ASSERT_EQ(o->ustalWariant(3), 0);
        ASSERT_EQ(o->ustalTyp(p.typ), 0);
        EXPECT_EQ(o->ustalWariant(p.wariant), p.wynik) << p.typ << "/" << p.wariant;
        EXPECT_EQ(o->podajWariant(), p.zapisany) << p.typ << "/" << p.wariant;
        EXPECT_EQ(o->podajTyp(), p.typ);
    }
    auto o = nowy(1);
    // One object takes all the refused types in turn and must stay at its initial type 0.
    for (int t : {2, 4, -1, 255}) {
        EXPECT_EQ(o->ustalTyp(t), 1) << t;
        EXPECT_EQ(o->podajTyp(), 0);
    }
}

TEST_P(Sygnalizatory, CriterionAndTypeTexts)
{
    Srodowisko s(4, false);
    auto o = nowy(2);
    struct {
        // pytany 0 asks about the stored variant, another value about that variant. id is the
        // expected text number, -1 for an empty text: type 1 uses 176 + variant, type 3 uses 180 +
        // variant, so type 3 with variant 6 gives 186. zrodlo follows the stored variant, not the
        // one asked about.
        int typ, wariant, pytany, id, zwrot, zrodlo;
    } przypadki[] = {
        {0, 0, 0, 176, 0, 0},
        {0, 0, 5, 176, 0, 0},
        {1, 1, 0, 177, 1, 0},
        {1, 2, 0, 178, 2, ZRODLO_STREFY},
        {1, 2, 3, -1, 3, ZRODLO_STREFY},  // outside the type's range: no text
        {3, 1, 0, 181, 1, 0},
        {3, 4, 0, 184, 4, 0},
        {3, 5, 0, 185, 5, ZRODLO_STREFY},
        {3, 8, 0, 188, 8, ZRODLO_STREFY},
        {3, 8, 6, 186, 6, ZRODLO_STREFY},
        {3, 8, 9, -1, 9, ZRODLO_STREFY},
        {0, 0, 0, 176, 0, 0},  // back to type 0: variant 8 is kept but not described
    };
    for (auto& p : przypadki) {
        // All rows share one object, so their order matters: the last row needs the variant 8 left
        // by the rows before it.
        ASSERT_EQ(o->ustalTyp(p.typ), 0);
        o->ustalWariant(p.wariant);
        // The old content shows that the buffer is emptied when there is no text, not merely left
        // alone.
        std::string t = "old";
        EXPECT_EQ(o->podajOpisKryterium(&t, p.pytany), p.zwrot) << p.typ << "/" << p.wariant;
        EXPECT_EQ(t, p.id < 0 ? std::string() : tekstWlasny(p.id)) << p.typ << "/" << p.wariant;
        EXPECT_EQ(o->podajRodzajZrodla(), p.zrodlo) << p.typ << "/" << p.wariant;
    }
    // The inactive output reports variant 0 also without a text buffer.
    EXPECT_EQ(o->podajWariant(), 8);
    EXPECT_EQ(o->podajOpisKryterium(nullptr, 0), 0);
    ASSERT_EQ(o->ustalTyp(3), 0);
    struct {
        int pytany, id, zwrot;
    } typy[] = {{0, 171, 3}, {1, 169, 1}, {3, 171, 3}, {2, 168, 2}, {7, 168, 7}};
    // Asking for type 0 means the stored type, here 3. Unknown types such as 2 and 7 come back
    // unchanged with the common text 168.
    for (auto& p : typy) {
        std::string t;
        EXPECT_EQ(o->podajOpisTypu(&t, p.pytany), p.zwrot);
        EXPECT_EQ(t, tekstWlasny(p.id)) << p.pytany;
    }
}

TEST_P(Sygnalizatory, SlotsAndRequest)
{
    Srodowisko s(4, false);
    auto o = nowy(12);
    EXPECT_EQ(o->podajOpis(), GetParam().rodzaj == 80 ? "HUP nr 12" : "HIB/HOF nr 12");
    EXPECT_EQ(o->podajNrFunkcjiZapisu(), 133);
    EXPECT_EQ(o->podajNrFunkcjiOdczytu(), 177);
    EXPECT_EQ(o->podajDlugoscBloku(), 18);
    EXPECT_EQ(o->podajStrefe(), 0);
    // The 9s occur in no expected byte, so a byte the encoder failed to write would show.
    uint8_t z[4] = {9, 9, 9, 9};
    ASSERT_EQ(o->kodujZapytanie(z, 0), 3);
    EXPECT_EQ(Bajty(z, z + 3), (Bajty{0, 12, uint8_t(GetParam().litera)}));
}

TEST_P(Sygnalizatory, DefaultLayoutRecordWithZoneWindow)
{
    Srodowisko s(0, false);  // the default model keeps a 64-zone window
    auto o = nowy(3);
    ASSERT_NE(o->podajStrefy(), nullptr);
    Bajty r = rekord(3, 3, 6, 0x5A, 16);
    r[1] = 'X';  // bytes 1-3 are ignored
    r[8] = 0;
    // Bytes 8 and 9 hold the first zone, high byte first; bytes 10-17 are 64 flags, lowest bit
    // first. Bit 7 of byte 17 is offset 7 * 8 + 7 = 63, hence zone 73.
    r[9] = 10;     // window from zone 10
    r[10] = 0x03;  // zones 10, 11
    r[17] = 0x80;  // zone 10 + 63 = 73
    ASSERT_EQ(o->dekodujBlok(r.data(), 18), 0);
    EXPECT_EQ(o->podajOdrzuconePole(), 0);
    EXPECT_EQ(o->podajTyp(), 3);
    EXPECT_EQ(o->podajWariant(), 6);
    EXPECT_EQ(o->podajBajtZachowany(), 0x5A);
    EXPECT_EQ(o->podajWartoscZapasowa(), 16);
    for (int z : {10, 11, 73})
        EXPECT_EQ(o->podajStrefy()->czyStrefa(z), 1) << z;
    EXPECT_EQ(o->podajStrefy()->podajLiczbeStref(), 3);
    // Encoding gives the record back except for the ignored 'X', which becomes 0 in this layout;
    // the extended layout writes the class letter there.
    Bajty oczekiwany = r;
    oczekiwany[1] = 0;
    EXPECT_EQ(zakoduj(*o), oczekiwany);

    // A copy owns its own window.
    std::unique_ptr<Sygnalizator> kopia(GetParam().kopiuj(*o));
    // Clearing the original must leave the copy's three zones in place; a window shared by both
    // would now report none.
    o->podajStrefy()->zerujStrefy();
    EXPECT_EQ(kopia->podajStrefy()->podajLiczbeStref(), 3);
    EXPECT_EQ(zakoduj(*kopia), oczekiwany);
}

TEST_P(Sygnalizatory, ExtendedLayoutRecord)
{
    Srodowisko s(4);
    Sygnalizator& o = *GetParam().zTablicy(5);
    EXPECT_EQ(o.podajStrefy(), nullptr);
    Bajty r = rekord(5, 1, 2, 7, 3);
    for (int i = 8; i < 18; ++i)
        r[size_t(i)] = 0xFF;  // ignored on the extended models
    ASSERT_EQ(o.dekodujBlok(r.data(), 18), 0);
    EXPECT_EQ(o.podajOdrzuconePole(), 0);
    // Byte 1 was read as 0 and comes out as the class letter; bytes 8-17 were read as 0xFF and
    // come out as 0.
    Bajty oczekiwany = rekord(5, 1, 2, 7, 3);
    oczekiwany[1] = uint8_t(GetParam().litera);
    EXPECT_EQ(zakoduj(o), oczekiwany);

    // Encoding drops the zone list of a criterion without zones only.
    const int k = GetParam().rodzaj;
    // Encoding also changes the assignments in stos. Type 1 with variant 2 works on zones, so the
    // entry for zone 9 stays; variant 1 does not, so the next encoding deletes it.
    stos->dodajPrzypisanie(k, 5, 0, ZRODLO_STREFY, 9, 0, 0);
    zakoduj(o);
    EXPECT_EQ(stos->podajLiczbePrzypisan(k, 5, 0, 0), 1);
    ASSERT_EQ(o.ustalWariant(1), 0);
    zakoduj(o);
    EXPECT_EQ(stos->podajLiczbePrzypisan(k, 5, 0, 0), 0);
}

TEST_P(Sygnalizatory, DecodeStopsAtTheFirstRefusedFieldAndReportsIt)
{
    Srodowisko s(0, false);
    struct {
        Bajty rekord;
        int dlugosc;
        // pole is the code of the refused field, 0 for a full success. Decoding is not
        // all-or-nothing: with spare value 17 the type 3, variant 2 and byte 9 are already stored
        // when code 4 is returned, and only the spare value keeps its old 0.
        int pole;
        int typ, wariant, zachowany, zapas;
    } przypadki[] = {
        {rekord(4, 3, 2, 9, 1), 18, 1, 0, 0, 0, 0},    // another sounder's record
        {rekord(3, 2, 1, 9, 1), 18, 1, 0, 0, 0, 0},    // type 2 does not exist
        {rekord(3, 1, 5, 9, 1), 18, 2, 1, 0, 0, 0},    // variant judged under the new type
        {rekord(3, 3, 2, 9, 17), 18, 4, 3, 2, 9, 0},   // spare value above 16
        {rekord(3, 3, 2, 9, 1), 17, 1, 0, 0, 0, 0},    // short record
        {rekord(3, 0, 7, 9, 16), 18, 0, 0, 0, 9, 16},  // type 0 takes no variant
    };
    for (auto& p : przypadki) {
        // A new sounder for each row, so a 0 in the expected values means the field was not
        // touched.
        auto o = nowy(3);
        EXPECT_EQ(o->dekodujBlok(p.rekord.data(), p.dlugosc), p.pole);
        EXPECT_EQ(o->podajOdrzuconePole(), p.pole);
        EXPECT_EQ(o->podajTyp(), p.typ);
        EXPECT_EQ(o->podajWariant(), p.wariant);
        EXPECT_EQ(o->podajBajtZachowany(), p.zachowany);
        EXPECT_EQ(o->podajWartoscZapasowa(), p.zapas);
    }
    // A window whose first zone lies beyond the model's zones is refused with 6.
    auto o = nowy(3);
    Bajty r = rekord(3, 3, 5, 0, 0);
    // High byte first: 2 * 256 + 1 = 513. The refusal comes after the variant, so variant 5 is
    // stored all the same.
    r[8] = 0x02;
    r[9] = 0x01;  // zone 513 on a 512-zone model
    r[10] = 1;
    EXPECT_EQ(o->dekodujBlok(r.data(), 18), 6);
    EXPECT_EQ(o->podajOdrzuconePole(), 6);
    EXPECT_EQ(o->podajWariant(), 5);
}

TEST_P(Sygnalizatory, XmlWithCarrierOptions)
{
    Srodowisko s(4);
    const Blizniak& b = GetParam();
    Sygnalizator& o = *b.zTablicy(2);
    const bool hib = b.rodzaj == 81;
    // Line 1 element 3 carries the sounder; a later carrier's mode is used.
    ustawNosiciela(2, b.kodNosiciela, 2, 0x00);
    // Mode 0x25 for HIB: the low four bits 5 plus 1 give sequence 6, the next two bits give volume
    // 2. Mode 0x42 for HUP: the low two bits give pattern 2, and bit 6 turns battery monitoring
    // on.
    ustawNosiciela(liczbaElementowLinii + 7, b.kodNosiciela, 2, hib ? 0x25 : 0x42);
    EXPECT_EQ(o.podajIdentyfikator(), 0x01030002u | uint32_t(b.rodzaj) << 8);
    EXPECT_EQ(xml(o, 16), "");  // variant 0

    ASSERT_EQ(o.ustalTyp(1), 0);
    ASSERT_EQ(o.ustalWariant(2), 0);
    stos->dodajPrzypisanie(b.rodzaj, 2, 0, ZRODLO_STREFY, 3, 1, 0);
    const std::string id = hib ? "11035102" : "11035002";
    const std::string opcje = hib ? "<sequence>6</sequence><volume>2</volume>"
                                    "<battery_monitoring>0</battery_monitoring>"
                                    "<power_suply_monitoring>0</power_suply_monitoring>"
                                  : "<sound_pattern>2</sound_pattern>"
                                    "<battery_monitoring>1</battery_monitoring>"
                                    "<power_suply_monitoring>0</power_suply_monitoring>";
    const std::string sprzet = hib ? "4" : "3";
    EXPECT_EQ(xml(o, 8), "");
    EXPECT_EQ(xml(o, 16), "<output><id>" + id + "</id><hardware_type>" + sprzet +
                              "</hardware_type><type>1</type><variant>2</variant><zones><zone>"
                              "<zone_nr>3</zone_nr><control_panel_nr>1</control_panel_nr></zone>"
                              "</zones>" +
                              opcje + "</output>");

    // Type 0 with an old variant 2: the element, no zones.
    ASSERT_EQ(o.ustalTyp(0), 0);
    EXPECT_EQ(xml(o, 16), "<output><id>" + id + "</id><hardware_type>" + sprzet +
                              "</hardware_type><type>0</type><variant>2</variant>" + opcje +
                              "</output>");
}

TEST_P(Sygnalizatory, CarrierModeBits)
{
    Srodowisko s(4);
    const Blizniak& b = GetParam();
    Sygnalizator& o = *b.zTablicy(1);
    ASSERT_EQ(o.ustalTyp(3), 0);
    ASSERT_EQ(o.ustalWariant(1), 0);
    // With all bits set the fields reach their limits: HIB sequence 15 + 1 = 16 and volume 3, HUP
    // pattern 3. Neighbouring bits must not leak into them.
    ustawNosiciela(0, b.kodNosiciela, 1, 0xFF);
    const std::string t = xml(o, 16);
    if (b.rodzaj == 81)
        EXPECT_NE(t.find("<sequence>16</sequence><volume>3</volume>"), std::string::npos) << t;
    else
        EXPECT_NE(t.find("<sound_pattern>3</sound_pattern>"), std::string::npos) << t;
    EXPECT_NE(t.find("<battery_monitoring>1</battery_monitoring><power_suply_monitoring>1<"),
              std::string::npos)
        << t;
}

TEST_P(Sygnalizatory, PrintoutRowsAndMode)
{
    Srodowisko s(4);
    const Blizniak& b = GetParam();
    Sygnalizator& o = *b.zTablicy(4);
    std::string t;
    // Without a carrier, line and element print as 0, and a criterion without a source prints
    // dashes.
    o.podajWydruk(t);
    EXPECT_EQ(t, "| 4   |  0  |  0     |  0  |     0     |              ---               |\n|" +
                     std::string(71, '-') + "|\n");

    ustawNosiciela(liczbaElementowLinii + 1, b.kodNosiciela, 4);  // line 2, element 2
    ASSERT_EQ(o.ustalTyp(3), 0);
    ASSERT_EQ(o.ustalWariant(7), 0);
    // Neighbouring zones 3 and 4 share one range cell, while 10 needs a second row whose leading
    // cells stay blank. Variant 7 is set first because it is a zone criterion.
    for (int z : {3, 4, 10})
        stos->dodajPrzypisanie(b.rodzaj, 4, 0, ZRODLO_STREFY, z, 0, 0);
    t.clear();
    o.podajWydruk(t);
    const std::vector<std::string> w = linie(t);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0], "| 4   |  2  |  2     |  3  |     7     |" +
                        komorka32(ElementSystemu::podajWydrukStref(3, 4, 0)) + "|");
    EXPECT_EQ(w[1], "|     |     |        |     |           |" +
                        komorka32(ElementSystemu::podajWydrukStref(10, 10, 0)) + "|");
    EXPECT_EQ(w[2], "|" + std::string(71, '-') + "|");

    std::string naglowek;
    o.podajNaglowekWydruku(naglowek);
    const std::vector<std::string> n = linie(naglowek);
    ASSERT_EQ(n.size(), 4u);
    for (const std::string& l : n)
        EXPECT_EQ(l.size(), 73u) << l;
    EXPECT_NE(n[0].find(b.rodzaj == 80 ? "ELEMENTY HUP" : "ELEMENTY HIB/HOF"), std::string::npos);

    // Print mode 1 prints only carried sounders.
    Sygnalizator& wolny = *b.zTablicy(9);
    // The mode belongs to the class, not to a sounder, so the lambda must pick the twin under
    // test.
    const auto tryb = [&](int m) {
        if (b.rodzaj == 80)
            Hup::ustalDoWydruku(m);
        else
            Hib::ustalDoWydruku(m);
    };
    tryb(1);
    EXPECT_NE(o.czyDoWydruku(), 0);
    EXPECT_EQ(wolny.czyDoWydruku(), 0);
    tryb(2);
    EXPECT_NE(wolny.czyDoWydruku(), 0);
    tryb(0);
    EXPECT_EQ(o.czyDoWydruku(), 0);
    // The mode outlives o and wolny, so 1 is put back to keep the 0 from reaching tests run later
    // in the same process.
    tryb(1);
}

// The twin's name becomes the test name suffix, so nazwa must be unique and made only of
// characters GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(Blizniaki, Sygnalizatory, ::testing::ValuesIn(BLIZNIACY),
                         [](const auto& i) { return std::string(i.param.nazwa); });

// The variant list an editor offers for a type is exactly what the setters take.
TEST(Sygnalizator, HighestVariantOfEachAlarmOutputType)
{
    // Highest variant 0 means the type has no variants at all.
    const std::pair<int, int> przypadki[] = {{-1, 0}, {0, 0}, {1, 2}, {2, 0}, {3, 8}, {4, 0}, {7, 0}};
    for (auto [typ, najwyzszy] : przypadki) {
        EXPECT_EQ(wyjscieAlarmowe::najwyzszyWariant(typ), najwyzszy) << typ;
        // Runs past both ends of the range. For a highest variant of 0 the condition is false for
        // each v, so czyWariant refuses them all, whereas ustalWariant under type 0 reports
        // success and stores nothing.
        for (int v = -1; v <= 10; ++v)
            EXPECT_EQ(wyjscieAlarmowe::czyWariant(typ, v), v >= 1 && v <= najwyzszy) << typ << "/" << v;
    }
}

TEST(Sygnalizator, HibCarriersAreTypes81To88)
{
    Srodowisko s(4);
    for (int kod = 81; kod <= 88; ++kod) {
        // Index 5 is element 6, and it is retyped on each pass to carry sounder 6. An element
        // number of 0 means the sounder has no carrier.
        ustawNosiciela(5, kod, 6);
        EXPECT_EQ(tablicaHib[5]->podajNrElementu(), 6) << kod;
        EXPECT_EQ(tablicaHup[5]->podajNrElementu(), 0) << kod;
    }
    // Retyping the same element to 80 takes the carrier away from HIB 6 and gives it to HUP 6.
    ustawNosiciela(5, 80, 6);
    EXPECT_EQ(tablicaHib[5]->podajNrElementu(), 0);
    EXPECT_EQ(tablicaHup[5]->podajNrElementu(), 6);
}
