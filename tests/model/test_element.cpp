// Line elements: factory-number codec, type factory, record, read request,
// identifier, XML and printout.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "element.h"
#include "jav.h"
#include "jav90.h"
#include "kodowanie.h"
#include "qel.h"
#include "sygnalizator.h"
#include "srodowisko.h"
#include "typelementu.h"

namespace {

std::vector<uint8_t> rekord(Element& e)
{
    std::vector<uint8_t> b(Element::DLUGOSC_BLOKU);
    e.kodujBlok(b.data());
    return b;
}

std::string utf8Nazwa(const Element& e) { return doUtf8(e.podajNazwe(), 1250); }

// przebieg is a bit mask. An element writes itself only when the bit of value 2 is set, which is
// why that is the default here; a mask of 1 | 4 | 8 | 16 gives empty text.
std::string xml(Element& e, int przebieg = 2)
{
    std::string t;
    e.zapiszXML(t, przebieg);
    return t;
}

// tekst and zapis differ where the parser accepts more than the formatter produces: a leading 20
// decodes to 33 and comes back as 21.
struct Numer {
    const char* tekst;
    int dane[6];
    const char* zapis;  // formatted back
};

TEST(ElementNumer, ParsingAndFormatting)
{
    // The text is six fields of two characters. The third is a base-36 digit times 5 plus a
    // letter, where Y counts 0, B 2 and D 4: 1B is 1 * 5 + 2 = 7 and ZD is 35 * 5 + 4 = 179. ZE
    // gives 175, so E counts 0 and the text comes back as ZY. ZZ in the second field gives 563, or
    // 35 * 16 + 3; the parser lets this pass although no byte holds it, and ustalDane refuses it
    // later.
    const Numer PRZYPADKI[] = {
        {"21000Y000000", {33, 0, 0, 0, 0, 0}, "21000Y000000"},
        {"20000Y000000", {33, 0, 0, 0, 0, 0}, "21000Y000000"},
        {"01AB1B0A0F10", {1, 0xAB, 7, 0x0A, 0x0F, 0x10}, "01AB1B0A0F10"},
        {"0100ZDFFFFFF", {1, 0, 179, 255, 255, 255}, "0100ZDFFFFFF"},
        {"0100ZE000000", {1, 0, 175, 0, 0, 0}, "0100ZY000000"},
        {"01ZZ0Y000000", {1, 563, 0, 0, 0, 0}, "01Z30Y000000"},
        {"0a-?0Y0000", {0, 0, 0, 0, 0, 0}, "00000Y000000"},  // other characters and a short text
        {"21", {33, 0, 0, 0, 0, 0}, "21000Y000000"},
        {"", {0, 0, 0, 0, 0, 0}, "00000Y000000"},
    };
    for (const Numer& p : PRZYPADKI) {
        // Filled with -1 so that a field the decoder leaves unwritten shows up, also for a short
        // or empty text.
        int d[6] = {-1, -1, -1, -1, -1, -1};
        // The text lives in a buffer of exactly its length: nothing past its end is read.
        std::vector<char> bufor(p.tekst, p.tekst + std::strlen(p.tekst) + 1);
        Element::dekodujNumerSeryjny(bufor.data(), d);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(d[i], p.dane[i]) << p.tekst << " " << i;
        EXPECT_EQ(Element::formatujNumerSeryjny(p.dane), p.zapis) << p.tekst;
        int z[6];
        Element::dekodujNumerSeryjny(std::string(p.tekst), z);
        EXPECT_EQ(std::memcmp(z, d, sizeof z), 0) << p.tekst;
    }
    // 179 is the largest value the third field can express, so 180 and above are written as ##.
    const int trzecia[][2] = {{7, 0}, {0, 0}, {179, 0}, {180, 1}, {255, 1}};
    const char* const wynik[] = {"1B", "0Y", "ZD", "##", "##"};
    for (int i = 0; i < 5; ++i) {
        const int d[6] = {1, 0, trzecia[i][0], 0, 0, 0};
        EXPECT_EQ(Element::formatujNumerSeryjny(d).substr(4, 2), wynik[i]);
    }
    int zero[6] = {9, 9, 9, 9, 9, 9};
    Element::dekodujNumerSeryjny(static_cast<const char*>(nullptr), zero);
    for (int v : zero)
        EXPECT_EQ(v, 0);
}

TEST(ElementNumer, ElementTextAndCopy)
{
    Srodowisko s(4);
    Element e(2, 10);
    char t[13];
    const int* d = e.podajNumerSeryjny(t);
    EXPECT_STREQ(t, "00000Y000000");
    EXPECT_EQ(d[0], 0);
    int dane[6];
    Element::dekodujNumerSeryjny("01AB1B0A0F10", dane);
    ASSERT_EQ(e.ustalDane(dane), 0);
    e.podajNumerSeryjny(t);
    EXPECT_STREQ(t, "01AB1B0A0F10");
    // A null buffer skips the text and still returns the numbers. The pointer equals d, so the
    // numbers stay in place when the data and the type change.
    EXPECT_EQ(e.podajNumerSeryjny(nullptr), d);
    EXPECT_EQ(e.podajKodTypu(), 1);
}

// Each row breaks one rule: a number over 255, a third number over 179, a negative number, or a
// type code this panel does not accept. ustalDane has to check the whole row before it stores
// anything, because the old type object and the old factory number must both survive a refusal.
TEST(ElementDane, ValuesItsRecordCannotHoldAreRefused)
{
    Srodowisko s(4);
    const int dobre[6] = {1, 2, 3, 4, 5, 6};
    // clang-format off
    const int zle[][6] = {
        {1, 256, 0, 0, 0, 0}, {1, 0, 180, 0, 0, 0}, {1, 0, 0, 0, 0, -1},
        {1, 563, 0, 0, 0, 0}, {10, 0, 0, 0, 0, 0},  {104, 0, 0, 0, 0, 0},
        {38, 0, 0, 0, 0, 0},  // panel type 4
    };
    // clang-format on
    for (const auto& z : zle) {
        Element e(1, 1);
        ASSERT_EQ(e.ustalDane(dobre), 0);
        TypElementu* t = e.podajTypElementu();
        EXPECT_EQ(e.ustalDane(z), 1) << z[0] << " " << z[1] << " " << z[2];
        EXPECT_EQ(e.podajTypElementu(), t);
        EXPECT_EQ(e.podajNumerSeryjny(), Element::formatujNumerSeryjny(dobre));
    }
}

TEST(ElementTyp, PanelTypeDecidesThe7043Series)
{
    for (int panel : {3, 4, 5, 6, 7}) {
        Srodowisko s(panel);
        for (int kod : {33, 34, 35, 38, 37, 1}) {
            Element e(1, 1);
            // Panels 3 and 4 refuse 33, 34, 35 and 38, while 37 and 1 pass on every panel tried. A
            // refused new element stays at code 0.
            const bool odmowa = (panel == 3 || panel == 4) && kod != 37 && kod != 1;
            EXPECT_EQ(e.ustalTyp(kod), odmowa ? 1 : 0) << panel << " " << kod;
            EXPECT_EQ(e.podajKodTypu(), odmowa ? 0 : kod);
        }
    }
    Srodowisko s(4);
    Element e(3, 1);
    const int dane[6] = {8, 1, 2, 3, 4, 5};
    ASSERT_EQ(e.ustalDane(dane), 0);
    // Refused codes leave the type and the factory number alone. The accepted change to type 2
    // clears the other five numbers, and the assignment comes out as 3, the line this element was
    // built with.
    EXPECT_EQ(e.ustalTyp(13), 1);
    EXPECT_EQ(e.ustalTyp(104), 1);
    EXPECT_EQ(e.podajNumerSeryjny().substr(0, 2), "08");
    EXPECT_EQ(e.ustalTyp(2), 0);
    EXPECT_EQ(e.podajNumerSeryjny(), "02000Y000000");
    EXPECT_EQ(e.podajTypElementu()->podajPrzypisanie(), 3);
}

TEST(ElementRekord, LayoutAndReadRequest)
{
    Srodowisko s(4);
    Element e(2, 17);
    ASSERT_EQ(e.ustalTyp(1), 0);
    e.podajTypElementu()->ustalTryb(2);
    e.podajTypElementu()->ustalGrupe(1);
    e.podajTypElementu()->ustalPrzypisanie(300);
    // Line, element, type, five bytes of the factory number, mode, then two bytes for group and
    // assignment. The assignment 300 is 0x012C, and group 1 sets the top bit of its high byte:
    // 0x80 | 0x01 = 0x81, followed by 0x2C.
    EXPECT_EQ(rekord(e), (std::vector<uint8_t>{2, 17, 1, 0, 0, 0, 0, 0, 2, 0x81, 0x2C}));
    EXPECT_EQ(e.podajDlugoscBloku(), 11);
    EXPECT_EQ(e.podajNrFunkcjiZapisu(), 's');
    EXPECT_EQ(e.podajNrFunkcjiOdczytu(), 163);
    uint8_t z[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(e.kodujZapytanie(z, 0), 5);
    // The sixth byte must keep its 9: the request writes no further than the length it returned.
    EXPECT_EQ(std::vector<uint8_t>(z, z + 6), (std::vector<uint8_t>{0, 2, 17, 0, 0, 9}));
    EXPECT_EQ(e.podajStrefe(), 300);
    EXPECT_EQ(utf8Nazwa(e), "Element liniowy: Nr linii:2; Nr el.:17");
}

struct Odmowa {
    std::vector<uint8_t> r;
    int wynik;
    int kodPo;  // type code after the refusal
};

TEST(ElementRekord, DecoderStopsAtTheFirstRefusedField)
{
    Srodowisko s(4);  // 8 lines of 127 elements, 1024 zones, 250 QEL
    // The result names the field that stopped the decoder: 1 the line, or a record that is too
    // short, 2 the element number, 3 the type or factory number, 4 the mode, 6 the assignment.
    // 0x84, 1 is group 1 with zone 0x0401 = 1025, one past the last zone, while 0x80 | 4, 0 in the
    // last row is zone 1024 and is accepted.
    const Odmowa PRZYPADKI[] = {
        {{3, 5, 1, 0, 0, 0, 0, 0, 1, 0, 1}, 1, 80},
        {{0, 5, 1, 0, 0, 0, 0, 0, 1, 0, 1}, 1, 80},
        {{2, 6, 1, 0, 0, 0, 0, 0, 1, 0, 1}, 2, 80},
        {{2, 5, 13, 0, 0, 0, 0, 0, 1, 0, 1}, 3, 80},
        {{2, 5, 1, 0, 200, 0, 0, 0, 1, 0, 1}, 3, 80},
        {{2, 5, 1, 0, 0, 0, 0, 0, 4, 0, 1}, 4, 1},
        {{2, 5, 1, 0, 0, 0, 0, 0, 1, 0x84, 1}, 6, 1},
        {{2, 5, 1, 0, 0, 0, 0, 0, 1, 0, 0}, 6, 1},
        {{2, 5, 64, 0, 0, 0, 0, 0, 1, 0, 251}, 6, 64},
        {{2, 5, 1, 0, 0, 0, 0, 0, 1, 0}, 1, 80},  // short
        {{2, 5, 1, 0, 0, 0, 0, 0, 3, 0x80 | 4, 0}, 0, 1},
    };
    for (const Odmowa& p : PRZYPADKI) {
        Element e(2, 5);
        // Starts from type 80, which no row carries, so the code read afterwards tells whether the
        // decoder had already replaced the type.
        ASSERT_EQ(e.ustalTyp(80), 0);
        e.podajTypElementu()->ustalPrzypisanie(9);
        const std::vector<uint8_t> przed = rekord(e);
        EXPECT_EQ(e.dekodujBlok(p.r.data(), int(p.r.size())), p.wynik);
        EXPECT_EQ(e.podajKodTypu(), p.kodPo);
        // Results 4 and 6 are left out because those refusals come after the type has been taken
        // over, so the element has already changed.
        if (p.wynik >= 1 && p.wynik <= 3) {
            EXPECT_EQ(rekord(e), przed) << "a refused element or type changes nothing";
        }
        if (p.wynik == 0) {
            EXPECT_EQ(rekord(e), p.r);
        }
    }
    Element e(2, 5);
    EXPECT_EQ(e.dekodujBlok(nullptr, 11), 1);
    // An undeclared element keeps the mode byte it is read with, so that a
    // file or a panel read comes back byte for byte; its setter stores 0.
    const std::vector<uint8_t> brak{2, 5, 0, 0, 0, 0, 0, 0, 7, 0, 3};
    EXPECT_EQ(e.dekodujBlok(brak.data(), int(brak.size())), 0);
    EXPECT_EQ(rekord(e), brak);
    EXPECT_EQ(e.podajTypElementu()->ustalTryb(5), 0);
    EXPECT_EQ(e.podajTypElementu()->podajTryb(), 0);
}

TEST(ElementRekord, AnyBytesOfAnyLength)
{
    Srodowisko s(6);  // 2 lines of 64 elements, 128 zones, 40 of each module
    // A fixed seed repeats the same bytes on every run, so the proba number printed by a failure
    // leads back to its record.
    uint32_t los = 12345;
    auto bajt = [&los] {
        los = los * 1103515245u + 12345u;
        return uint8_t(los >> 16);
    };
    Element e(1, 1);
    for (int proba = 0; proba < 20000; ++proba) {
        const int n = proba % 14;
        // Exactly n bytes on the heap, so that a read past them is caught.
        std::vector<uint8_t> r(static_cast<size_t>(n));
        for (auto& b : r)
            b = bajt();
        if (n > 1) {
            r[0] = uint8_t(1 + proba % 3);
            r[1] = uint8_t(proba % 2);
        }
        const int wynik = e.dekodujBlok(n ? r.data() : nullptr, n);
        EXPECT_GE(wynik, 0);
        EXPECT_LE(wynik, 6);
        if (n < Element::DLUGOSC_BLOKU || r[0] != 1) {
            EXPECT_EQ(wynik, 1);
        }
        // Whatever was taken encodes into a record that decodes to itself
        // (an undeclared element keeps the mode byte it was read with).
        std::vector<uint8_t> w = rekord(e);
        // e carries its state from one round to the next, so a new element is needed to show that
        // the record alone is enough to rebuild it.
        Element f(1, 1);
        ASSERT_EQ(f.dekodujBlok(w.data(), int(w.size())), 0) << proba;
        ASSERT_EQ(rekord(f), w) << proba;
    }
}

TEST(ElementRekord, RoundTripOfEveryType)
{
    Srodowisko s(5);  // the 7043 series is allowed here
    int typy = 0;
    for (int kod = 0; kod <= TypElementu::KOD_MAKS; ++kod) {
        Element a(4, 64);
        if (a.ustalTyp(kod))
            continue;
        ++typy;
        const int dane[6] = {kod, 0x12, 37, 0xA0, 0x0B, 0xFF};
        ASSERT_EQ(a.ustalDane(dane), 0);
        TypElementu* t = a.podajTypElementu();
        // The first mode the type accepts is kept, so the order runs from the rarer modes to the
        // plain ones, with 0 as the last resort.
        const int tryby[] = {0x2E, 9, 6, 3, 1, 0};
        for (int tr : tryby)
            if (t->ustalTryb(tr) == 0)
                break;
        t->ustalGrupe(t->czyOstrzegacz() ? 1 : 0);
        // Both values are the highest panel 5 allows: 256 zones for the codes below 64 and 50
        // modules for the others. 256 also needs the high byte of the assignment.
        t->ustalPrzypisanie(kod < 64 ? 256 : 50);
        const std::vector<uint8_t> r = rekord(a);

        Element b(4, 64);
        EXPECT_EQ(b.dekodujBlok(r.data(), int(r.size())), 0) << kod;
        EXPECT_EQ(rekord(b), r) << kod;
        EXPECT_EQ(b.podajKodTypu(), kod);
        EXPECT_EQ(b.podajIdentyfikator(), a.podajIdentyfikator());
        EXPECT_EQ(xml(b), xml(a)) << kod;
    }
    // Refused codes are skipped silently above, so without this count a type that stopped being
    // accepted would go unnoticed.
    EXPECT_EQ(typy, 44);
}

TEST(ElementIdentyfikator, SubIndexByKind)
{
    Srodowisko s(4);
    Element hof(2, 10);
    ASSERT_EQ(hof.ustalTyp(83), 0);
    hof.podajTypElementu()->ustalPrzypisanie(5);
    EXPECT_EQ(hof.podajIdentyfikator(), 0x020A5305u);
    EXPECT_EQ(hof.podajStrefe(), 0);
    Element keb(8, 127);
    ASSERT_EQ(keb.ustalTyp(1), 0);
    keb.podajTypElementu()->ustalPrzypisanie(1000);
    // A detector has FF in the last byte whatever its zone; 1000 would not fit there.
    EXPECT_EQ(keb.podajIdentyfikator(), 0x087F01FFu);
    Element brak(9, 1);  // a spare element of the table
    EXPECT_EQ(brak.podajIdentyfikator(), 0x090100FFu);
}

TEST(ElementXML, DetectorAndSystemElements)
{
    Srodowisko s(4);
    Element brak(1, 1);
    EXPECT_EQ(xml(brak), "");

    Element keb(1, 2);
    ASSERT_EQ(keb.ustalTyp(1), 0);
    keb.podajTypElementu()->ustalPrzypisanie(300);
    keb.podajTypElementu()->ustalGrupe(1);
    EXPECT_EQ(xml(keb, 1 | 4 | 8 | 16), "");
    EXPECT_EQ(xml(keb, 2 | 16),
              "<line_element><id>010201FF</id><type>1</type><line>1</line><element_nr>2</element_nr>"
              "<serial_nr>01 00 00 00 00 00 </serial_nr><mode>1</mode><zone>300</zone><group>1</group>"
              "</line_element>");

    // HOF 5 with no output type yet: the output list is empty.
    Element hof(2, 10);
    ASSERT_EQ(hof.ustalTyp(83), 0);
    hof.podajTypElementu()->ustalPrzypisanie(5);
    const std::string glowa =
        "<line_element><id>020A5305</id><type>83</type><line>2</line><element_nr>10</element_nr>"
        "<serial_nr>53 00 00 00 00 00 </serial_nr><mode>1</mode><logical_nr>5</logical_nr>";
    EXPECT_EQ(xml(hof), glowa + "<outputs></outputs></line_element>");
    // Logical numbers start at 1, so index 4 is the module that logical number 5 points to. Its
    // type decides the outputs, and each output id is the element's id with the output number in
    // the top digit: 020A5305 becomes 120A5305.
    ASSERT_EQ(tablicaHib[4]->ustalTyp(1), 0);
    EXPECT_EQ(xml(hof), glowa + "<outputs><output><nr>1</nr><id>120A5305</id></output></outputs>"
                                "</line_element>");
    // No logical number: no lists at all.
    hof.podajTypElementu()->ustalPrzypisanie(0);
    EXPECT_EQ(xml(hof).find("<outputs>"), std::string::npos);
}

TEST(ElementXML, QelListsAndJavZoneAndModules)
{
    Srodowisko s(4);
    Element qel(1, 3);
    ASSERT_EQ(qel.ustalTyp(64), 0);
    qel.podajTypElementu()->ustalPrzypisanie(7);
    EXPECT_NE(xml(qel).find("<logical_nr>7</logical_nr><inputs></inputs><outputs></outputs>"),
              std::string::npos);
    // Variant 1 gives two inputs and one output. Input 1 and output 1 share the id 11034007, so
    // only the list they stand in tells them apart.
    ASSERT_EQ(tablicaQel[6]->ustalWariant(1), 0);
    EXPECT_NE(xml(qel).find("<inputs><input><nr>1</nr><id>11034007</id></input>"
                            "<input><nr>2</nr><id>21034007</id></input></inputs>"
                            "<outputs><output><nr>1</nr><id>11034007</id></output></outputs>"),
              std::string::npos);

    Element jav(1, 4);
    ASSERT_EQ(jav.ustalTyp(96), 0);
    jav.podajTypElementu()->ustalPrzypisanie(3);
    // The zone is kept in the JAV object that the logical number selects, not in the line element.
    // Until a variant with outputs is set, the outputs list is left out altogether, whereas a QEL
    // writes empty lists.
    tablicaJav[2]->ustalStrefe(44);
    const std::string j = xml(jav);
    EXPECT_NE(j.find("<logical_nr>3</logical_nr><zone>44</zone></line_element>"), std::string::npos) << j;
    ASSERT_EQ(tablicaJav[2]->ustalWariant(2), 0);
    EXPECT_NE(xml(jav).find("<zone>44</zone><outputs><output><nr>1</nr><id>11046003</id></output>"
                            "<output><nr>2</nr><id>21046003</id></output>"
                            "<output><nr>3</nr><id>31046003</id></output></outputs>"),
              std::string::npos);

    Element j9(1, 5);
    ASSERT_EQ(j9.ustalTyp(97), 0);
    j9.podajTypElementu()->ustalPrzypisanie(2);
    // Each set bit gives the module number one above its position: 0x05 has bits 0 and 2 and
    // yields numbers 1 and 3, 0x08 has bit 3 and yields 4. A module id holds the logical number,
    // the type in hex and the module number, so 00027103 is number 3 of type 113 under logical
    // number 2.
    tablicaJav90[1]->ustalMaskeBek(0x05);
    tablicaJav90[1]->ustalMaskeBoj(0x08);
    tablicaJav90[1]->ustalMaskeBuv(1);
    EXPECT_NE(xml(j9).find("<logical_nr>2</logical_nr><modules>"
                           "<module><type>112</type><id>00027001</id></module>"
                           "<module><type>113</type><nr>1</nr><id>00027101</id></module>"
                           "<module><type>113</type><nr>3</nr><id>00027103</id></module>"
                           "<module><type>114</type><nr>4</nr><id>00027204</id></module>"
                           "<module><type>114</type><nr>5</nr><id>00027205</id></module>"
                           "</modules></line_element>"),
              std::string::npos);
}

TEST(ElementWydruk, RowHeaderAndFlags)
{
    Srodowisko s(4);
    Element e(3, 9);
    std::string w;
    e.podajWydruk(w);
    EXPECT_EQ(w, "");
    EXPECT_EQ(e.czyDoWydruku(), 0);
    ASSERT_EQ(e.ustalTyp(2), 0);
    EXPECT_EQ(e.czyDoWydruku(), 1);
    e.podajWydruk(w);
    EXPECT_EQ(w, "|  3  |   9    | KAV-7046   | 02000Y000000 |    3     |  A  |  1  |\n"
                 "|-----------------------------------------------------------------|\n");
    std::string n;
    e.podajNaglowekWydruku(n);
    EXPECT_EQ(n, "|----------------------ELEMENTY LINIOWE---------------------------|\n"
                 "|Numer| Numer  |    Typ     |    Numer     |Nr strefy/|Grupa|Tryb |\n"
                 "|linii|elementu|  elementu  |  fabryczny   |Nr log.   |     |pracy|\n"
                 "|-----------------------------------------------------------------|\n");
    // The flag belongs to the class and overrides the declared type. It has to be set back to 1,
    // as does the transfer flag below, because both outlive this element and would affect later
    // tests in the process.
    Element::ustalDoWydruku(0);
    EXPECT_EQ(e.czyDoWydruku(), 0);
    Element::ustalDoWydruku(1);
    Element::ustalDoTransmisji(0);
    EXPECT_EQ(e.czyDoTransmisji(), 0);
    Element::ustalDoTransmisji(1);
    EXPECT_EQ(e.czyDoTransmisji(), 1);
}

TEST(ElementKopia, CarriesTypeDataModeGroupAndAssignment)
{
    Srodowisko s(4);
    Element a(5, 6);
    const int dane[6] = {20, 1, 2, 3, 4, 5};
    ASSERT_EQ(a.ustalDane(dane), 0);
    a.podajTypElementu()->ustalTryb(0x5B);
    a.podajTypElementu()->ustalGrupe(1);
    a.podajTypElementu()->ustalPrzypisanie(700);
    // Built at the same address as a, since the record starts with the line and element number and
    // the comparison covers those bytes too.
    Element b(5, 6);
    ASSERT_EQ(b.kopiuj(a), 0);
    EXPECT_EQ(rekord(b), rekord(a));
}

}  // namespace
