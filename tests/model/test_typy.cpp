// Element type catalogue: names, defaults, modes and their texts, carry-over
// of settings on a type change, option bits and printout rows.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

#include "kodowanie.h"
#include "srodowisko.h"
#include "typelementu.h"

namespace {

// A type object made from `stary` for an element of line `linia`.
std::unique_ptr<TypElementu> typ(int kod, const TypElementu* stary = nullptr, int linia = 1)
{
    // The caller owns the returned object, and `stary` is only lent: it stays with its own pointer
    // and can be reused for further conversions. A code outside the catalogue gives null, so a
    // caller that loops over arbitrary codes has to check before using the result.
    return std::unique_ptr<TypElementu>(utworzTypElementu(kod, stary, linia));
}

// The type texts come out in code page 1250 while the expected literals here are UTF-8, so any
// text with Polish letters has to go through this before it is compared.
std::string utf8(const std::string& s) { return doUtf8(s, 1250); }

// Drops the code that podajNazweTypu also returns; the catalogue test checks that return value
// separately.
std::string nazwa(const TypElementu& t)
{
    std::string n;
    t.podajNazweTypu(&n);
    return n;
}

// The defaults 1 and 5 are the line and element numbers that open most expected rows, and the
// fixed text passed along with them fills the fourth column. The conversion is done once, on the
// finished text.
std::string wydruk(const TypElementu& t, int linia = 1, int element = 5)
{
    std::string w;
    t.podajWydruk(w, linia, element, "21000Y000000");
    return utf8(w);
}

// Closes each non-empty printout. It has 65 dashes between the bars, and each option row must add
// up to the same width: label characters plus the width given to dopasuj.
const char* const SEP = "|-----------------------------------------------------------------|\n";
// Stands between the first row and the option rows, for types whose mode is a set of options.
// Types that print a single row do not have it.
const char* const TRYB = "| Tryb pracy:                                                     |\n";

struct Katalog {
    int kod;
    const char* nazwa;
    // The mode after ustalDomyslne(), not after construction: a new object of any code starts at
    // 1.
    int trybDomyslny;
    bool ostrzegacz;
    // One character stands for one mode, so the length is also the number of modes. "12356789"
    // means eight modes with 4 left out, and in the list of code 16 the final "A" stands for mode
    // 10.
    const char* lista;  // option characters, "" when no list
};

// clang-format off
const Katalog KATALOG[] = {
    {0, "Niezadeklarowany", 0, false, ""},
    {1, "KEB-7046", 1, true, "123"},        {2, "KAV-7046", 1, true, "123"},
    {3, "RYF-7046", 1, true, "12356789"},   {4, "KYL-7046", 1, true, "123456789"},
    {5, "VOB-7001", 1, true, "123456"},     {6, "KOZ-7046", 1, true, "123"},
    {7, "KUW-7046", 1, true, "123"},        {8, "KEF-9046", 1, true, "123456"},
    {9, "KIJ-9001", 1, true, "123"},        {11, "NYR-9001", 1, true, ""},
    {12, "KYL-9046", 1, true, ""},          {16, "VUX-7001", 1, true, "123456789A"},
    {17, "KOQ-9046", 1, true, ""},          {18, "KOQ-9046AD", 1, true, ""},
    {19, "RYF-9046", 1, true, "12356789"},  {20, "KAG-9046", 1, true, ""},
    {22, "KOZ-7047", 1, true, "123"},       {23, "KOQ-9646", 1, true, ""},
    {24, "KEF-9046AD", 1, true, ""},        {33, "KEB-7043", 1, true, "123"},
    {34, "KAV-7043", 1, true, "123"},       {35, "RYF-7043", 1, true, "12356789"},
    {37, "RYF-9043", 1, true, "12356789"},  {38, "KOZ-7043", 1, true, "123"},
    {39, "KOQ-9043", 1, true, ""},          {44, "KYL-9043", 1, true, ""},
    {48, "GYT-7001", 0, true, ""},          {54, "GYT-7007", 0, true, ""},
    {64, "QEL-7001", 128, false, ""},       {65, "QAM-7001", 0, false, ""},
    {66, "QOV-7001", 0, false, ""},         {80, "HUP-7001", 129, false, ""},
    {81, "HIB-9001", 176, false, ""},       {82, "HIB-9006", 176, false, ""},
    {83, "HOF-9001", 176, false, ""},       {84, "HOF-9006", 176, false, ""},
    {85, "HIB-5001", 176, false, ""},       {86, "HIB-5006", 176, false, ""},
    {87, "HOF-5001", 176, false, ""},       {88, "HOF-5006", 176, false, ""},
    {96, "JAV-7000", 0, false, ""},         {97, "JAV-9000", 0, false, ""},
    {103, "WUD-9000", 0, false, ""},
};
// clang-format on

TEST(TypKatalog, EveryCodeHasItsClassNameDefaultsAndList)
{
    Srodowisko s(4);
    int liczba = 0;
    // The range runs past both ends of the table and over its gaps, such as 10, 13 to 15 and 21,
    // so that codes which must not produce an object are tried as well.
    for (int kod = -1; kod <= 110; ++kod) {
        const Katalog* k = nullptr;
        for (const Katalog& w : KATALOG)
            if (w.kod == kod)
                k = &w;
        auto t = typ(kod, nullptr, 3);
        if (!k) {
            EXPECT_EQ(t, nullptr) << kod;
            continue;
        }
        ++liczba;
        // Has to be the fatal form, because the checks that follow dereference the pointer.
        ASSERT_NE(t, nullptr) << kod;
        EXPECT_EQ(t->podajKod(), kod);
        std::string n;
        EXPECT_EQ(t->podajNazweTypu(&n), kod);
        EXPECT_EQ(n, k->nazwa);
        EXPECT_EQ(t->czyOstrzegacz(), k->ostrzegacz) << kod;
        EXPECT_EQ(czyTypSystemowy(kod), kod >= 64) << kod;
        // A new object holds mode 1 until its defaults are applied.
        EXPECT_EQ(t->podajTryb(), 1) << kod;
        EXPECT_EQ(t->podajGrupe(), 0);
        t->ustalDomyslne();
        EXPECT_EQ(t->podajTryb(), k->trybDomyslny) << kod;
        // Codes below 64, the undeclared type included, take their line number as the zone, here
        // 3. System types count logical numbers instead and start at 0, meaning none assigned yet.
        EXPECT_EQ(t->podajPrzypisanie(), kod < 64 ? 3 : 0) << kod;
        // The marker shows whether the string was touched: a type without a list must return 0 and
        // leave "x" in place, not clear it.
        std::string lista = "x";
        const int ile = t->podajListeTrybow(&lista);
        EXPECT_EQ(ile, int(std::string(k->lista).size())) << kod;
        EXPECT_EQ(lista, ile ? k->lista : "x") << kod;
    }
    // Catches mistakes in the table itself. A code entered twice, or one outside the loop's range,
    // is counted fewer times than it has rows, so the two numbers would differ.
    EXPECT_EQ(liczba, int(std::size(KATALOG)));
}

// What the line element editor asks a type instead of comparing its code:
// every catalogue code not listed here answers no sensors, no heat class, no
// HOF, no system object and no logical numbers.
TEST(TypKatalog, FamiliesAskedByName)
{
    Srodowisko s(4);
    using O = ObiektSystemowy;
    // In `sensory` the two low bits are the smoke sensors, bit 2 is heat and bit 3 is CO: 0b0111
    // for code 24 has heat but no CO, 0b1111 for code 20 has both. Codes 12 and 44 leave bit 2
    // clear because their heat sensor is described by a class, which `klasaCiepla` reports.
    struct Rodzina {
        int kod, sensory;
        bool klasaCiepla, hof;
        O obiekt;
        int numerow;
    } const RODZINY[] = {
        {12, 0b0011, true, false, O::Brak, 0},
        {44, 0b0011, true, false, O::Brak, 0},
        {17, 0b0011, false, false, O::Brak, 0},
        {18, 0b0011, false, false, O::Brak, 0},
        {23, 0b0011, false, false, O::Brak, 0},
        {39, 0b0011, false, false, O::Brak, 0},
        {20, 0b1111, false, false, O::Brak, 0},
        {24, 0b0111, false, false, O::Brak, 0},
        {64, 0, false, false, O::Qel, 11},
        {65, 0, false, false, O::Qam, 12},
        {66, 0, false, false, O::Qov, 13},
        {80, 0, false, false, O::Hup, 14},
        {81, 0, false, false, O::Hib, 15},
        {82, 0, false, false, O::Hib, 15},
        {83, 0, false, true, O::Hib, 15},
        {84, 0, false, true, O::Hib, 15},
        {85, 0, false, false, O::Hib, 15},
        {86, 0, false, false, O::Hib, 15},
        {87, 0, false, true, O::Hib, 15},
        {88, 0, false, true, O::Hib, 15},
        {96, 0, false, false, O::Jav, 16},
        {97, 0, false, false, O::Jav90, 17},
        {103, 0, false, false, O::Wud, 18},
    };
    // Counts that differ from each other, so that each kind shows its own.
    int* const liczby[] = {&liczbaQel, &liczbaQam, &liczbaQov, &liczbaHup,
                           &liczbaHib, &liczbaJav, &liczbaJav90, &liczbaWud};
    // The counts are globals shared with other tests, so they are saved here and put back at the
    // end. The checks in between use EXPECT, which does not leave the function on a failure, so
    // the restoring loop is still reached.
    int stare[std::size(liczby)];
    // The order of `liczby` fixes the expected numbers in the table: the first entry, QEL, gets 11
    // and the eighth, WUD, gets 18. Reordering the pointers means changing the `numerow` column
    // too.
    for (size_t i = 0; i < std::size(liczby); ++i) {
        stare[i] = *liczby[i];
        *liczby[i] = 11 + int(i);
    }
    for (const Katalog& k : KATALOG) {
        // This is the answer expected from every code that has no row of its own; a matching row
        // then replaces it whole.
        Rodzina r{k.kod, 0, false, false, O::Brak, 0};
        for (const Rodzina& w : RODZINY)
            if (w.kod == k.kod)
                r = w;
        auto t = typ(k.kod);
        EXPECT_EQ(t->podajSensory(), r.sensory) << k.kod;
        EXPECT_EQ(t->czyKlasaCiepla(), r.klasaCiepla) << k.kod;
        EXPECT_EQ(t->czyHof(), r.hof) << k.kod;
        EXPECT_EQ(t->podajObiektSystemowy(), r.obiekt) << k.kod;
        EXPECT_EQ(t->liczbaNumerow(), r.numerow) << k.kod;
        // A system object kind is exactly a system type code.
        EXPECT_EQ(r.obiekt != O::Brak, czyTypSystemowy(k.kod)) << k.kod;
    }
    for (size_t i = 0; i < std::size(liczby); ++i)
        *liczby[i] = stare[i];
}

struct Tryb {
    int kod;
    int wartosc;
    bool przyjety;
};

TEST(TypTryby, WhatEachFamilyTakes)
{
    Srodowisko s(4);
    // clang-format off
    const Tryb PRZYPADKI[] = {
        {1, 0, false},   {1, 1, true},    {1, 3, true},   {1, 4, false},   {33, 2, true},
        {3, 3, true},    {3, 4, false},   {3, 9, true},   {3, 10, false},  {37, 4, false},
        {4, 9, true},    {4, 10, false},  {5, 6, true},   {5, 7, false},   {9, 3, true},
        {16, 10, true},  {16, 11, false}, {8, 0, true},   {8, 200, true},  {8, 256, false},
        {8, -1, false},  {11, 0, true},   {11, 1, true},  {11, 2, false},  {48, 2, false},
        {54, 0, true},   {20, 255, true}, {20, 256, false}, {12, 0x2E, true}, {24, 77, true},
        {64, 0, true},   {64, 255, true}, {66, 300, false}, {97, 9, true},
    };
    // clang-format on
    for (const Tryb& p : PRZYPADKI) {
        // A fresh object for each case, so that a refused value is compared with the untouched
        // starting mode and not with what an earlier case stored.
        auto t = typ(p.kod);
        const int przed = t->podajTryb();
        // The setter answers 0 for accepted and 1 for refused. Types with a list take just the
        // listed modes, so code 3 takes 9 but not 4, while types whose mode is a byte of options,
        // such as 20 or 64, take 0 to 255.
        EXPECT_EQ(t->ustalTryb(p.wartosc), p.przyjety ? 0 : 1) << p.kod << " " << p.wartosc;
        // A refusal must not change the object: code 8 given 256 still holds 1, and does not wrap
        // round to 0.
        EXPECT_EQ(t->podajTryb(), p.przyjety ? p.wartosc : przed) << p.kod << " " << p.wartosc;
    }
    // The undeclared type stores 0 whatever it is given.
    auto brak = typ(0);
    // The answer is 0, as for an accepted value, although 7 is not kept. For this type the return
    // value does not tell whether the mode was stored.
    EXPECT_EQ(brak->ustalTryb(7), 0);
    EXPECT_EQ(brak->podajTryb(), 0);
}

struct OpisTrybu {
    int kod;
    int tryb;     // current mode
    // The number asked for need not be a mode the type has. Code 1 asked for 7 falls back to the
    // text of mode 1 but still returns 7, and code 3 asked for 4 gives an empty text and returns
    // 4.
    int pytanie;  // mode asked for (0: the current one)
    const char* tekst;
    // Types without descriptions share one text but differ here: code 81 returns the mode asked
    // for, 3, while code 96 returns 0 for the same question.
    int wynik;
};

TEST(TypTryby, Descriptions)
{
    Srodowisko s(4);
    const OpisTrybu PRZYPADKI[] = {
        {1, 2, 0, "Podwyższona czułość Y=0,6", 2},
        {1, 1, 0, "Normalna czułość Y=0,7   ", 1},
        {1, 1, 7, "Normalna czułość Y=0,7   ", 7},
        {2, 3, 0, "Obniżona czułość m=0,2 dB/m +12%", 3},
        {38, 1, 1, "Normalna czułość m=0,2 dB/m ", 1},
        {3, 1, 4, "", 4},
        {3, 1, 9, "BR", 9},
        {4, 1, 9, "Koincydencja KAV - ROQ w klasie B", 9},
        {5, 1, 5, "Tryb przeznaczony do podłączenia czujki liniowej dymu KIJ-70. Całkowity pobór "
                  "prądu przez adapter <2,1mA. ",
         5},
        {7, 1, 2, "Tylko sensor dymu - do celów uruchomieniowych", 2},
        {8, 1, 6, "Równoważny czujce dymu O_IR.", 6},
        {8, 1, 9, "Tryb interaktywny. Aktywne sensory dymu. Aktywne sensory ciepła.", 9},
        {9, 1, 3, "Próg zadziałania (50%)", 3},
        {16, 1, 10, "Tryb 10", 10},
        {16, 1, 3, "Tryb 3", 3},
        {11, 1, 0, "Nie dotyczy aktualnego typu.", 0},
        {48, 1, 1, "Nie dotyczy aktualnego typu.", 0},
        {20, 0x5B, 0, "Nie dotyczy aktualnego typu.", 0x5B},
        {64, 128, 0, "Nie dotyczy aktualnego typu.", 128},
        {81, 176, 3, "Nie dotyczy aktualnego typu.", 3},
        {96, 5, 3, "Nie dotyczy aktualnego typu.", 0},
        {103, 5, 0, "Nie dotyczy aktualnego typu.", 0},
    };
    for (const OpisTrybu& p : PRZYPADKI) {
        auto t = typ(p.kod);
        t->ustalTryb(p.tryb);
        // Starting from "x" makes an empty description meaningful: for code 3 and mode 4 the
        // method has to clear the string, not skip it.
        std::string tekst = "x";
        EXPECT_EQ(t->podajOpisTrybu(&tekst, p.pytanie), p.wynik) << p.kod << " " << p.pytanie;
        EXPECT_EQ(utf8(tekst), p.tekst) << p.kod << " " << p.pytanie;
        // The text is optional. With a null pointer the method must still work out and return the
        // same number.
        EXPECT_EQ(t->podajOpisTrybu(nullptr, p.pytanie), p.wynik);
    }
}

TEST(TypPrzypisanie, RangesByKind)
{
    Srodowisko s(4);  // 1024 zones, 250 QEL, 100 QAM, 100 JAV
    // clang-format off
    struct P {
        int kod, n;
        bool przyjety;
    } const PRZYPADKI[] = {
        {1, 0, false}, {1, 1, true},  {1, 1024, true}, {1, 1025, false}, {48, 0, false},
        {0, 0, true},  {0, 1024, true}, {0, 1025, false}, {64, 0, true}, {64, 250, true},
        {64, 251, false}, {65, 100, true}, {65, 101, false}, {103, 100, true}, {96, -1, false},
    };
    // clang-format on
    for (const P& p : PRZYPADKI) {
        auto t = typ(p.kod, nullptr, 2);
        // Gives a known starting value for the refused cases: zone 2 from the line number for
        // codes below 64, and 0 for the modules.
        t->ustalDomyslne();
        const int przed = t->podajPrzypisanie();
        // Detectors and the GYT types need a zone from 1 upwards, so 0 is refused for codes 1 and
        // 48. The undeclared type and the modules accept 0 as "not assigned". The upper end is the
        // zone count or the count of that module kind, and is itself accepted.
        EXPECT_EQ(t->ustalPrzypisanie(p.n), p.przyjety ? 0 : 1) << p.kod << " " << p.n;
        EXPECT_EQ(t->podajPrzypisanie(), p.przyjety ? p.n : przed);
    }
    // The record's two parts: the zone from both, a logical number from the low one.
    auto czujka = typ(1);
    // For a zone the parts are added, 256 + 5 = 261. The QEL below gets the same two parts and
    // must ignore the 256, since 261 would be above its limit of 250 and be refused.
    EXPECT_EQ(czujka->ustalPrzypisanieZCzesci(256, 5), 0);
    EXPECT_EQ(czujka->podajPrzypisanie(), 261);
    auto qel = typ(64);
    EXPECT_EQ(qel->ustalPrzypisanieZCzesci(256, 5), 0);
    EXPECT_EQ(qel->podajPrzypisanie(), 5);
}

TEST(TypPrzypisanie, Jav9000CheckedAgainstItsOwnCount)
{
    Srodowisko s(4);
    const int jav = liczbaJav, jav90 = liczbaJav90;
    // The two counts are set apart so that 45 lies between them: it is accepted against 50 and
    // refused against 40. With equal counts a mix-up of the two would go unnoticed.
    liczbaJav = 50;
    liczbaJav90 = 40;
    auto j7 = typ(96), j9 = typ(97);
    EXPECT_EQ(j7->ustalPrzypisanie(45), 0);
    EXPECT_EQ(j9->ustalPrzypisanie(45), 1);
    EXPECT_EQ(j9->ustalPrzypisanie(40), 0);
    // The counts are global, so they go back to their saved values for the tests that run
    // afterwards.
    liczbaJav = jav;
    liczbaJav90 = jav90;
}

TEST(TypZmiana, TakesOverWhatTheNewClassAccepts)
{
    Srodowisko s(4);
    auto keb = typ(1, nullptr, 3);
    keb->ustalTryb(2);
    keb->ustalPrzypisanie(17);
    keb->ustalGrupe(1);
    for (int kod : {2, 3, 33, 19}) {
        // The old object is read and not consumed; the same `keb` serves each pass of the loop and
        // the conversions further down.
        auto nowy = typ(kod, keb.get(), 3);
        EXPECT_EQ(nowy->podajTryb(), 2) << kod;
        EXPECT_EQ(nowy->podajPrzypisanie(), 17) << kod;
        EXPECT_EQ(nowy->podajGrupe(), 1) << kod;
    }
    // A mode the new class refuses leaves 1; RYF never holds 4.
    keb->ustalTryb(3);
    auto gyt = typ(48, keb.get(), 3);
    EXPECT_EQ(gyt->podajTryb(), 1);
    // The carried-over or starting mode stays until the defaults are asked for. For this type they
    // then replace 1 with 0.
    gyt->ustalDomyslne();
    EXPECT_EQ(gyt->podajTryb(), 0);
    auto kyl = typ(4, keb.get(), 3);
    kyl->ustalTryb(4);
    EXPECT_EQ(typ(3, kyl.get(), 3)->podajTryb(), 1);

    // Without a usable old zone the detector takes its line number.
    auto brak = typ(0, nullptr, 3);
    brak->ustalPrzypisanie(0);
    auto czujka = typ(1, brak.get(), 3);
    EXPECT_EQ(czujka->podajPrzypisanie(), 3);
    czujka->ustalPrzypisanie(9);
    // Applying the defaults discards a zone that was already set: 9 becomes the line number 3
    // again. After a type change, calling this would also lose what was carried over.
    czujka->ustalDomyslne();
    EXPECT_EQ(czujka->podajPrzypisanie(), 3);

    // A zone beyond the QEL count is refused: the QEL keeps 0 and no group.
    keb->ustalPrzypisanie(300);
    auto qel = typ(64, keb.get(), 3);
    EXPECT_EQ(qel->podajPrzypisanie(), 0);
    EXPECT_EQ(qel->podajGrupe(), 0);
    // Each setting is judged separately. Zone 300 is above the QEL limit of 250 and is dropped,
    // yet mode 3 fits the range 0 to 255 and is kept.
    EXPECT_EQ(qel->podajTryb(), 3);
    // A module's logical number and mode go on to the next module type.
    qel->ustalPrzypisanie(12);
    qel->ustalTryb(0x81);
    auto hib = typ(83, qel.get(), 3);
    EXPECT_EQ(hib->podajPrzypisanie(), 12);
    EXPECT_EQ(hib->podajTryb(), 0x81);
}

TEST(TypSensory, OptionBitsByFamily)
{
    Srodowisko s(4);
    auto kag = typ(20);
    // 0x5B is 0101 1011. The low four bits give UV, IR, no heat and CO; bits 4 and 5 hold the
    // sensitivity, 01, and the interaction above them is 1 as well.
    kag->ustalTryb(0x5B);
    EXPECT_TRUE(kag->czySensorIr());
    EXPECT_TRUE(kag->czySensorUv());
    EXPECT_FALSE(kag->czySensorCiepla());
    EXPECT_TRUE(kag->czySensorCo());
    EXPECT_EQ(kag->podajInterakcje(), 1);
    EXPECT_EQ(kag->podajCzulosc(), 1);
    std::string t;
    EXPECT_EQ(kag->podajOpisCzulosci(&t), 1);
    EXPECT_EQ(t, "+20%");
    EXPECT_EQ(kag->podajOpisSensoraCo(&t), 1);
    EXPECT_EQ(t, "TAK");

    // The KOQ family has no CO and no heat sensor whatever its bits say.
    for (int kod : {17, 18, 23, 39}) {
        auto koq = typ(kod);
        // With every bit set, a "no" for heat or CO can only come from the family, not from a bit
        // that happened to be clear.
        koq->ustalTryb(0xFF);
        EXPECT_FALSE(koq->czySensorCo()) << kod;
        EXPECT_FALSE(koq->czySensorCiepla()) << kod;
        // This family does write a text, "NIE", for the heat sensor it lacks. The KYL family below
        // leaves the string alone when asked about CO, so a caller cannot count on the same
        // behaviour from both.
        EXPECT_EQ(koq->podajOpisSensoraCiepla(&t), 0);
        EXPECT_EQ(t, "NIE");
        EXPECT_EQ(koq->podajKlaseSensoraCiepla(), 0);
    }

    auto kefAd = typ(24);
    // 0x34 is 0011 0100: bit 2 switches the heat sensor on, and bits 4 and 5 are 11, sensitivity
    // 3, which prints as -40%.
    kefAd->ustalTryb(0x34);
    EXPECT_TRUE(kefAd->czySensorCiepla());
    EXPECT_FALSE(kefAd->czySensorCo());
    EXPECT_EQ(kefAd->podajOpisCzulosci(&t), 3);
    EXPECT_EQ(t, "-40%");
    EXPECT_EQ(kefAd->podajListeTrybow(&t), 0);

    auto kyl = typ(44);
    // KYL lays its bits out differently from KAG: the heat class takes bits 2 to 4 and pushes the
    // sensitivity up to bit 5. So 0x2E, or 0010 1110, reads as class 011 = 3 and sensitivity 1. In
    // 0x18 the same class bits are 110 = 6.
    kyl->ustalTryb(0x2E);
    EXPECT_EQ(kyl->podajCzulosc(), 1);
    EXPECT_EQ(kyl->podajKlaseSensoraCiepla(), 3);
    EXPECT_EQ(kyl->podajOpisKlasySensoraCiepla(&t), 3);
    EXPECT_EQ(t, "BR");
    // CO and heat sensor operations are not the family's: nothing is written.
    t = "x";
    EXPECT_FALSE(kyl->czySensorCo());
    EXPECT_EQ(kyl->podajOpisSensoraCo(&t), 0);
    EXPECT_EQ(t, "x");
    kyl->ustalTryb(0x18);  // class 6 prints as Off
    EXPECT_EQ(kyl->podajOpisKlasySensoraCiepla(&t), 6);
    EXPECT_EQ(t, "Off");

    // Single-mode detectors have no sensor options.
    auto keb = typ(1);
    // Mode 3 has both low bits set, which in a multi-sensor type would mean two smoke sensors.
    // Here it is just a mode number, so the sensor questions must answer no and leave the string
    // as it was.
    keb->ustalTryb(3);
    t = "x";
    EXPECT_FALSE(keb->czySensorIr());
    EXPECT_EQ(keb->podajOpisSensoraIr(&t), 0);
    EXPECT_EQ(t, "x");
}

TEST(TypWydruk, ZoneDeviceAndModuleRows)
{
    Srodowisko s(4);
    auto keb = typ(1);
    keb->ustalTryb(2);
    keb->ustalPrzypisanie(300);
    keb->ustalGrupe(1);
    // Group 1 prints as B and group 0 as A. The modules below show dashes for both group and mode,
    // because neither column applies to them.
    EXPECT_EQ(wydruk(*keb, 2, 17),
              std::string("|  2  |   17   | KEB-7046   | 21000Y000000 |    300   |  B  |  2  |\n") + SEP);
    auto qam = typ(65);
    qam->ustalPrzypisanie(7);
    EXPECT_EQ(wydruk(*qam),
              std::string("|  1  |   5    | QAM-7001   | 21000Y000000 |    7     |  -  |  -  |\n") + SEP);
    auto wud = typ(103);
    wud->ustalPrzypisanie(7);
    EXPECT_EQ(wydruk(*wud),
              std::string("|  1  |   5    | WUD-9000   | 21000Y000000 |    7     |  -  |  -  |\n") + SEP);
    // The undeclared type adds nothing at all, not even the separator line.
    EXPECT_EQ(wydruk(*typ(0)), "");
}

TEST(TypWydruk, MultiSensorForms)
{
    Srodowisko s(4);
    auto kag = typ(20);
    kag->ustalTryb(0x5B);
    kag->ustalPrzypisanie(12);
    // The mode column holds a dash even though the mode is 0x5B, because for these types the mode
    // is spelled out in the option rows below.
    const std::string pierwsza = "|  1  |   5    | KAG-9046   | 21000Y000000 |    12    |  A  |  -  |\n";
    // Each label with its colon takes 24 characters and dopasuj is given 41, which makes the 65
    // between the bars. The heat row is printed with "NIE" when the sensor is off, since this
    // family has one.
    EXPECT_EQ(wydruk(*kag),
              pierwsza + TRYB +
                  "|  Sensor dymu IR       :" + dopasuj("TAK", 41) + "|\n"
                                                                     "|  Sensor dymu UV       :" +
                  dopasuj("TAK", 41) + "|\n"
                                       "|  Sensor ciepła        :" +
                  dopasuj("NIE", 41) + "|\n"
                                       "|  Sensor CO            :" +
                  dopasuj("TAK", 41) + "|\n"
                                       "|  Interakcja sensorów  :" +
                  dopasuj("1", 41) + "|\n"
                                     "|  Czułość sensorów     :" +
                  dopasuj("+20%", 41) + "|\n" + SEP);
    auto kyl = typ(12);
    kyl->ustalTryb(0x2E);
    kyl->ustalPrzypisanie(12);
    // The heat row shows the class, BR, in place of TAK or NIE, and there is no CO row.
    // Sensitivity 1 prints as -20% here but as +20% for KAG, so the number alone does not fix the
    // text.
    EXPECT_EQ(wydruk(*kyl),
              "|  1  |   5    | KYL-9046   | 21000Y000000 |    12    |  A  |  -  |\n" +
                  std::string(TRYB) +
                  "|  Sensor dymu IR       :" + dopasuj("TAK", 41) + "|\n"
                                                                     "|  Sensor dymu UV       :" +
                  dopasuj("NIE", 41) + "|\n"
                                       "|  Sensor ciepła        :" +
                  dopasuj("BR", 41) + "|\n"
                                      "|  Interakcja sensorów  :" +
                  dopasuj("0", 41) + "|\n"
                                     "|  Czułość sensorów     :" +
                  dopasuj("-20%", 41) + "|\n" + SEP);
    auto koq = typ(39);
    // 0x0E sets bits 2 and 3, which stand for heat and CO in KAG. Their rows must still be
    // missing, because the family decides which rows exist and the mode only fills them in. Bit 0
    // is clear, hence UV "NIE".
    koq->ustalTryb(0x0E);
    const std::string w = wydruk(*koq);
    EXPECT_NE(w.find("| KOQ-9043   |"), std::string::npos);
    EXPECT_NE(w.find("|  Sensor dymu UV       :NIE"), std::string::npos);
    EXPECT_EQ(w.find("Sensor ciepła"), std::string::npos);
    EXPECT_EQ(w.find("Sensor CO"), std::string::npos);
}

TEST(TypModuly, QelOptionsAndPrintout)
{
    Srodowisko s(4);
    auto qel = typ(64);
    qel->ustalDomyslne();
    qel->ustalPrzypisanie(3);
    const std::string pierwsza = "|  1  |   5    | QEL-7001   | 21000Y000000 |    3     |  -  |  -  |\n";
    // The arguments follow the order of the printed rows: continuity, relay delay, the control of
    // inputs 1 and 2, then the way each input works.
    auto linie = [](const char* c, const char* o, const char* w1, const char* w2, const char* s1,
                    const char* s2) {
        return std::string("|  Kontrola ciągłości linii sterującej:") + dopasuj(c, 27) + "|\n" +
               "|  Opóźnienie załączenia  przekaźnika :" + dopasuj(o, 27) + "|\n" +
               "|  WEJ 1-kontrola wysterowania        :" + dopasuj(w1, 27) + "|\n" +
               "|  WEJ 2-kontrola wysterowania        :" + dopasuj(w2, 27) + "|\n" +
               "|  WEJ 1-sposób działania             :" + dopasuj(s1, 27) + "|\n" +
               "|  WEJ 2-sposób działania             :" + dopasuj(s2, 27) + "|\n";
    };
    // The default mode 128 has just the top bit set, the continuity check. All other options are
    // zero, which prints as no delay, no control and NO contacts.
    EXPECT_EQ(wydruk(*qel), pierwsza + TRYB + linie("TAK", "Tp=0s", "NIE", "NIE", "NO", "NO") + SEP);

    qel->ustalKontroleWejscia1(2);
    EXPECT_EQ(wydruk(*qel), pierwsza + TRYB + linie("TAK", "Tp=0s", "TAK-70s", "NIE", "NO", "NO") + SEP);
    qel->ustalKontroleWejscia2(1);
    qel->ustalOpoznieniePrzekaznika(2);
    qel->ustalSposobDzialaniaWejscia(2, 1);
    qel->ustalKontroleCiaglosci(0);
    // The top bit is gone because continuity was switched off; each of the other four settings
    // contributes one of the remaining bits in 0101 0110.
    EXPECT_EQ(qel->podajTryb(), 0x56);
    EXPECT_EQ(qel->podajZadzialaniePk(), 2);
    EXPECT_EQ(qel->podajKontroleWej2(), 1);
    EXPECT_EQ(qel->podajDzialanieWej(2), 1);
    // The module prints two inputs; asking about a third answers 0.
    EXPECT_EQ(qel->podajDzialanieWej(3), 0);
    EXPECT_EQ(wydruk(*qel),
              pierwsza + TRYB + linie("NIE", "Tp=60s", "TAK-70s", "TAK-70s", "NO", "NC") + SEP);
    // Switching off the control of input 1 also makes input 2 print "NIE", although it was set
    // separately. The delay, the contact types and the continuity setting must survive unchanged.
    qel->ustalKontroleWej1(0);
    EXPECT_EQ(wydruk(*qel), pierwsza + TRYB + linie("NIE", "Tp=60s", "NIE", "NIE", "NO", "NC") + SEP);
}

TEST(TypModuly, QovContacts)
{
    Srodowisko s(4);
    auto qov = typ(66);
    // One bit per input, input 1 in the lowest: 0x81 sets bits 0 and 7, so inputs 1 and 8 print NC
    // and the rest NO. Below, clearing input 8 and setting input 3 leads through 0x01 to 0x05.
    qov->ustalTryb(0x81);
    std::string oczekiwany = "|  1  |   5    | QOV-7001   | 21000Y000000 |    0     |  -  |  -  |\n" +
                             std::string(TRYB);
    for (int k = 1; k <= 8; ++k)
        oczekiwany += "|  WEJ " + std::to_string(k) + "-sposób działania : " +
                      dopasuj(k == 1 || k == 8 ? "NC" : "NO", 38) + "|\n";
    EXPECT_EQ(wydruk(*qov), oczekiwany + SEP);
    qov->ustalDzialanieWej(8, 0);
    qov->ustalDzialanieWej(3, 1);
    EXPECT_EQ(qov->podajTryb(), 0x05);
    EXPECT_FALSE(qov->czyKontrolaCiaglosci());
}

TEST(TypModuly, HupPattern)
{
    Srodowisko s(4);
    auto hup = typ(80);
    hup->ustalDomyslne();
    std::string t;
    EXPECT_EQ(hup->podajOpisWzoruDzwieku(&t), 0);
    EXPECT_EQ(utf8(t), "S/P (0,5s/0,5s)");
    hup->ustalWzorDzwieku(2);
    EXPECT_EQ(hup->podajWzorDzwieku(), 2);
    // The pattern is stored as its index plus one, so that zero bits can mean "no pattern": index
    // 0 gives the default 0x81 and index 2 gives 0x83, with the top bit untouched.
    EXPECT_EQ(hup->podajTryb(), 0x83);
    // An index out of range leaves no pattern.
    hup->ustalWzorDzwieku(3);
    EXPECT_EQ(hup->podajTryb(), 0x80);
    // The index reads 0 both for the first pattern and for none. Only the description tells them
    // apart, being empty when there is none.
    EXPECT_EQ(hup->podajWzorDzwieku(), 0);
    EXPECT_EQ(hup->podajOpisWzoruDzwieku(&t), 0);
    EXPECT_EQ(t, "");
    hup->ustalKontroleZasBat(1);
    hup->ustalKontroleZasZewn(0);
    EXPECT_TRUE(hup->czyKontrolaZasBat());
    EXPECT_EQ(hup->podajOpisKontroliZasilaniaZewnetrznego(&t), 0);
    EXPECT_EQ(t, "NIE");
    hup->ustalWzorDzwieku(0);
    EXPECT_EQ(wydruk(*hup), "|  1  |   5    | HUP-7001   | 21000Y000000 |    0     |  -  |  -  |\n" +
                                std::string(TRYB) + "|  Wzór dźwięku :" +
                                dopasuj("S/P (0,5s/0,5s)", 49) + "|\n" +
                                "|  Kontrola zasilania bateryjnego :" + dopasuj("TAK", 31) + "|\n" +
                                "|  Kontrola zasilania zewnętrznego:" + dopasuj("NIE", 31) + "|\n" + SEP);
}

TEST(TypModuly, HibSequenceAndVolume)
{
    Srodowisko s(4);
    for (int kod = 81; kod <= 88; ++kod) {
        auto hib = typ(kod);
        hib->ustalDomyslne();
        EXPECT_EQ(hib->podajKod(), kod);
        std::string t;
        EXPECT_EQ(hib->podajOpisSekwencji(&t), 0);
        EXPECT_EQ(t, "1");
        // Sequence and volume are numbered from 0 but printed from 1, so the returned 2 goes with
        // the text "3".
        EXPECT_EQ(hib->podajOpisGlosnosci(&t), 2);
        EXPECT_EQ(t, "3");
        EXPECT_EQ(hib->ustalSekwencje(15), 0);
        EXPECT_EQ(hib->ustalGlosnosc(0), 0);
        // The low four bits hold the sequence, 15, and bits 4 and 5 the volume plus one, here 01.
        // Together with the untouched top bit that is 1001 1111.
        EXPECT_EQ(hib->podajTryb(), 0x9F);
        // Values that would spill into the neighbouring bits are refused.
        EXPECT_EQ(hib->ustalSekwencje(16), 1);
        EXPECT_EQ(hib->ustalSekwencje(-1), 1);
        EXPECT_EQ(hib->ustalGlosnosc(3), 1);
        EXPECT_EQ(hib->ustalGlosnosc(-1), 1);
        EXPECT_EQ(hib->podajTryb(), 0x9F);
        EXPECT_EQ(hib->podajSekwencje(), 15);
        EXPECT_EQ(hib->podajGlosnosc(), 0);
        // Volume bits 0 read as -1.
        hib->ustalTryb(0xC2);
        EXPECT_EQ(hib->podajGlosnosc(), -1);
        EXPECT_EQ(hib->podajOpisGlosnosci(&t), -1);
        EXPECT_EQ(t, "0");
        EXPECT_TRUE(hib->czyKontrolaZasBat());
    }
    auto hof = typ(88);
    // Without this the mode would still be 1, which means sequence 1 and no volume bits, and the
    // printout below would not match.
    hof->ustalDomyslne();
    EXPECT_EQ(nazwa(*hof), "HOF-5006");
    EXPECT_EQ(wydruk(*hof), "|  1  |   5    | HOF-5006   | 21000Y000000 |    0     |  -  |  -  |\n" +
                                std::string(TRYB) + "|  Sewkencja    :" + dopasuj("1", 49) + "|\n" +
                                "|  Głośność     :" + dopasuj("3", 49) + "|\n" +
                                "|  Kontrola zasilania bateryjnego :" + dopasuj("NIE", 31) + "|\n" +
                                "|  Kontrola zasilania zewnętrznego:" + dopasuj("TAK", 31) + "|\n" + SEP);
}

}  // namespace
