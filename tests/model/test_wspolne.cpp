// Shared scaffolding of the object classes: identifiers, firmware gates,
// criterion tables, zone runs and cells, XML lists, messages, zone codecs,
// carrier lookup and the owner lists of the assignment table.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

#include "bramki.h"
#include "element.h"
#include "identyfikator.h"
#include "kodowanie.h"
#include "komunikat.h"
#include "kryteria.h"
#include "language.h"
#include "limity_wierszy.h"
#include "listyprzypisan.h"
#include "mapastref.h"
#include "matryca.h"
#include "nosiciel.h"
#include "qam.h"
#include "rodzajeprzypisan.h"
#include "stos.h"
#include "srodowisko.h"
#include "typelementu.h"
#include "wydrukxml.h"

namespace {

// Makes the root report firmware version w (0..99).
void ustawWersje(int w)
{
    // The modulo keeps each number to one digit, so the text is 11 characters for any w from 0 to
    // 99, matching the length passed below: 37 gives "KRX0000V3.7".
    char o[32];
    std::snprintf(o, sizeof o, "KRX0000V%d.%d", (w / 10) % 10, w % 10);
    // The root has to parse the text back to the same w. A failed ASSERT leaves this helper but
    // not the calling test, which would run on with the old version.
    ASSERT_EQ(centrala->ustalWersje(reinterpret_cast<const uint8_t*>(o), 11), w);
}

TEST(WspolneIdentyfikator, FieldsAreMaskedIntoTheirBits)
{
    // From the top, an identifier holds 4 bits of gora, 4 of linia, then 8 each of element, kod
    // and indeks: 0, 3, 17, 0x40, 9 pack to 0x03114009. Larger values are cut to their field, so
    // linia 17 is stored as 1 and element 256 as 0.
    struct Przypadek {
        int gora, linia, element, kod, indeks;
        uint32_t id;
    } const przypadki[] = {
        {16, 0, 0, 0xFF, 1, 0x0000FF01u},  // PK 16: the number does not spill
        {1, 0, 0, 0xFF, 2, 0x1000FF02u},   // LS 1
        {15, 15, 255, 255, 255, 0xFFFFFFFFu},
        {0, 3, 17, 0x40, 9, 0x03114009u},
        {0, 17, 256, 0x141, 0x1FF, 0x010041FFu},  // every field masked
        {-1, 0, 0, 0, 0, 0xF0000000u},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(zbudujIdentyfikator(p.gora, p.linia, p.element, p.kod, p.indeks), p.id)
            << p.gora << " " << p.linia << " " << p.element;
    // Replaces the top four bits alone and masks like the builder: 17 becomes 1, and the lower 28
    // bits stay as they were.
    EXPECT_EQ(zGora(0x1234FF01u, 2), 0x2234FF01u);
    EXPECT_EQ(zGora(0xF0000040u, 17), 0x10000040u);
}

TEST(WspolneBramy, FirmwareThresholdsByPanelType)
{
    // clang-format off
    struct Przypadek {
        // Versions are tens and units, 37 being 3.7. Where a gate appears twice for a model, the
        // rows sit on both sides of its threshold: 4 with KryteriaKzN is old at 36 and no longer
        // at 37. Types 0, 7 and 8 come out as not old even at low versions.
        int typ, wersja;
        Brama brama;
        bool stare;
    } const przypadki[] = {
        {4, 36, Brama::KryteriaKzN, true},   {4, 37, Brama::KryteriaKzN, false},
        {5, 26, Brama::KryteriaKzN, true},   {3, 23, Brama::KryteriaKzN, true},
        {6, 19, Brama::KryteriaKzN, true},   {6, 20, Brama::KryteriaKzN, false},
        {7, 10, Brama::KryteriaKzN, false},  {0, 10, Brama::KryteriaKzN, false},
        {4, 26, Brama::StareWarianty, true}, {5, 17, Brama::StareWarianty, false},
        {3, 13, Brama::StareWarianty, true}, {6, 10, Brama::StareWarianty, false},
        {4, 30, Brama::FunkcjeStosu, true},  {4, 31, Brama::FunkcjeStosu, false},
        {6, 13, Brama::FunkcjeStosu, true},  {3, 17, Brama::FunkcjeStosu, true},
        {4, 22, Brama::LimitStosu10k, true}, {5, 14, Brama::LimitStosu10k, false},
        {4, 19, Brama::PamiecAlarmow, true}, {4, 20, Brama::PamiecAlarmow, false},
        {5, 10, Brama::PamiecAlarmow, true}, {3, 1, Brama::PamiecAlarmow, false},
        {4, 35, Brama::KlasaHib, true},      {6, 19, Brama::KlasaHib, false},
        {5, 27, Brama::KlasaWud, true},      {3, 25, Brama::KlasaWud, false},
        {6, 12, Brama::KlasaJav90, true},    {4, 30, Brama::KlasaJav90, false},
        {8, 1, Brama::KlasaJav90, false},
    };
    // clang-format on
    for (const auto& p : przypadki) {
        // The environment comes first because ustawWersje works through the global root.
        Srodowisko s(p.typ, false);
        ustawWersje(p.wersja);
        // The short form takes model and version from the root, the long form takes them as
        // arguments; both must give the same answer.
        EXPECT_EQ(czyStareOprogramowanie(p.brama), p.stare) << p.typ << " v" << p.wersja;
        EXPECT_EQ(czyStareOprogramowanie(p.brama, p.typ, p.wersja), p.stare) << p.typ << " v" << p.wersja;
    }
}

TEST(WspolneBramy, StosRowLimitAndQelFireAlarm)
{
    for (const LimitWierszy& p : LIMITY_WIERSZY) {
        Srodowisko s(p.typ, false);
        ustawWersje(p.wersja);
        // A limit of 0 in the table means no reduced limit, so the whole capacity of the stack
        // applies.
        EXPECT_EQ(limitWierszyStosu(), p.limit ? p.limit : Stos::POJEMNOSC) << p.typ << " v" << p.wersja;
    }
    struct Przypadek {
        int typ, wersja;
        bool pozarowy;
    } const przypadki[] = {
        // clang-format off
        {4, 22, false}, {4, 23, false}, {4, 31, false}, {5, 13, false},
        {6, 13, false}, {8, 10, false}, {4, 39, false}, {4, 40, true},
        // clang-format on
    };
    for (const auto& p : przypadki) {
        Srodowisko s(p.typ, false);
        ustawWersje(p.wersja);
        EXPECT_EQ(czyAlarmPozarowyQel(), p.pozarowy) << p.typ << " v" << p.wersja;
        // Both predicates are held to the same expected column: false at 3.9, true at 4.0 on a
        // type-4 panel.
        EXPECT_EQ(czyCentraleWud(), p.pozarowy) << p.typ << " v" << p.wersja;  // also from 4.0
    }
}

// clang-format off
constexpr Kryterium PROBNE[] = {
    {0, 151}, {2, 153, ZRODLO_STREFY}, {8, 435, ZRODLO_STREFY, true}, {10, 146, ZRODLO_QEL},
};
// clang-format on

TEST(WspolneKryteria, LookupTextSourceAndKofN)
{
    Srodowisko s(4, false);
    // The second argument is the text identifier for variants missing from the table. Left out,
    // such a variant yields -1, which opis turns into an empty text.
    const TabelaKryteriow zTekstem(PROBNE, 151), bezTekstu(PROBNE);
    EXPECT_EQ(zTekstem.idTekstu(8), 435);
    EXPECT_EQ(zTekstem.idTekstu(99), 151);
    EXPECT_EQ(bezTekstu.idTekstu(99), -1);
    EXPECT_EQ(zTekstem.rodzajZrodla(2), ZRODLO_STREFY);
    EXPECT_EQ(zTekstem.rodzajZrodla(10), ZRODLO_QEL);
    // Variant 0 is in the table without a source and -5 is not in it at all; callers get
    // ZRODLO_BRAK for both and cannot tell them apart.
    EXPECT_EQ(zTekstem.rodzajZrodla(0), ZRODLO_BRAK);
    EXPECT_EQ(zTekstem.rodzajZrodla(-5), ZRODLO_BRAK);
    EXPECT_TRUE(zTekstem.czyKzN(8));
    EXPECT_FALSE(zTekstem.czyKzN(2));
    EXPECT_EQ(zTekstem.najwyzszyWariant(), 10);

    std::string t = "stary tekst";
    bezTekstu.opis(&t, 99);
    EXPECT_EQ(t, "");  // never a stale text
    bezTekstu.opis(&t, 2);
    EXPECT_EQ(t, tekstWlasny(153));
    bezTekstu.opis(nullptr, 2);  // value only: nothing written

    // A class's text operation: 0 stands for the object's own variant.
    EXPECT_EQ(zTekstem.opisWariantu(&t, 0, 8), 8);
    EXPECT_EQ(t, tekstWlasny(435));
    // A non-zero variant wins over the object's own: 2 is described although the object holds 8.
    EXPECT_EQ(zTekstem.opisWariantu(&t, 2, 8), 2);
    EXPECT_EQ(t, tekstWlasny(153));
    // With no text to fill, the call still resolves 0 to the object's variant and returns it.
    EXPECT_EQ(zTekstem.opisWariantu(nullptr, 0, 10), 10);
}

TEST(WspolnePrzebiegi, ConsecutiveZonesOfOnePanelJoin)
{
    // An assignment here is a zone number and its panel. A run grows while the next entry is the
    // following number on the same panel, so 3, 4, 5, 9 on panel 0 give 3-5 and 9-9. The list is
    // taken in the order given, without sorting.
    struct Przypadek {
        std::vector<Przypisanie> lista;
        std::vector<PrzebiegStref> przebiegi;
    } const przypadki[] = {
        {{}, {}},
        {{{3, 0}, {4, 0}, {5, 0}, {9, 0}}, {{3, 5, 0}, {9, 9, 0}}},
        {{{1, 0}, {2, 0}, {3, 0}, {7, 0}}, {{1, 3, 0}, {7, 7, 0}}},
        {{{5, 0}, {6, 1}, {7, 1}}, {{5, 5, 0}, {6, 7, 1}}},  // panel change breaks a run
        {{{7, 0}, {6, 0}}, {{7, 7, 0}, {6, 6, 0}}},          // only ascending order joins
        {{{1023, 31}, {1024, 31}}, {{1023, 1024, 31}}},
    };
    for (const auto& p : przypadki) {
        const auto w = przebiegiStref(p.lista);
        // Must stop the test on a mismatch, since the loop indexes the expected runs by the size
        // of the result.
        ASSERT_EQ(w.size(), p.przebiegi.size());
        for (size_t i = 0; i < w.size(); ++i) {
            EXPECT_EQ(w[i].pierwsza, p.przebiegi[i].pierwsza);
            EXPECT_EQ(w[i].ostatnia, p.przebiegi[i].ostatnia);
            EXPECT_EQ(w[i].centrala, p.przebiegi[i].centrala);
        }
    }
}

TEST(WspolneKomorki, CellsBySourceKind)
{
    Srodowisko s(4, false);
    // Zones 3 to 5 merge into one cell with the plural label; 9 stands alone and, being on panel 2
    // and not 0, also shows its panel.
    const std::vector<Przypisanie> strefy = {{3, 0}, {4, 0}, {5, 0}, {9, 2}};
    const auto k = komorkiPrzypisan(strefy, ZRODLO_STREFY);
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0], "Strefy:   3  -   5 ");
    EXPECT_EQ(k[1], "Strefa:   9         Centrala:2");

    // For inputs the second field is a bit mask, not a panel: 0x05 has bits 0 and 2 set, hence
    // inputs 1 and 3.
    const std::vector<Przypisanie> wejscia = {{7, 0x05}, {12, 0x80}};
    const auto q = komorkiPrzypisan(wejscia, ZRODLO_QEL);
    ASSERT_EQ(q.size(), 2u);
    // Cells are in code page 1250, so the text is converted before comparing with this UTF-8
    // source. Input 2 is not set and leaves its column blank; the trailing blanks fill the cell to
    // 32 characters.
    EXPECT_EQ(doUtf8(q[0], 1250), "QEL:  7  Wejścia:1   3" + std::string(10, ' '));
    EXPECT_EQ(komorkiPrzypisan(wejscia, ZRODLO_QOV)[1].substr(0, 3), "zev");
    EXPECT_TRUE(komorkiPrzypisan(strefy, ZRODLO_BRAK).empty());

    EXPECT_EQ(komorka(k, 1), k[1]);
    // An index past the last cell gives a filler, one blank unless the caller names another, so
    // table columns of unequal length can be printed row by row.
    EXPECT_EQ(komorka(k, 2), " ");
    EXPECT_EQ(komorka({}, 0, "---"), "---");
    std::string t;
    // Starts at cell 1, leaving out cell 0. The format pads the 30-character cell to 32.
    dopiszKontynuacje(t, k, 1, "|%-32s|\n");
    EXPECT_EQ(t, "|Strefa:   9         Centrala:2  |\n");
}

TEST(WspolneXml, ListsAndElements)
{
    std::string t;
    // The XML functions append to the text, which is why it is cleared between the cases.
    xmlListaStref(t, {{5, 0}, {1024, 31}});
    EXPECT_EQ(t, "<zones><zone><zone_nr>5</zone_nr><control_panel_nr>0</control_panel_nr></zone>"
                 "<zone><zone_nr>1024</zone_nr><control_panel_nr>31</control_panel_nr></zone></zones>");
    t.clear();
    xmlListaStref(t, {});
    EXPECT_EQ(t, "<zones></zones>");
    t.clear();
    // One assignment expands to an element per set bit: 0x82 has bits 1 and 7, giving inputs 2 and
    // 8 of the same logical number.
    xmlListaWejsc(t, {{3, 0x82}});
    EXPECT_EQ(t, "<inputs><input><logical_nr>3</logical_nr><nr>2</nr></input>"
                 "<input><logical_nr>3</logical_nr><nr>8</nr></input></inputs>");
    t.clear();
    // The identifier keeps its leading zeros, eight hexadecimal digits in all.
    xmlId(t, 0x0000FF01u);
    xmlLiczba(t, "variant", 133);
    xmlTekst(t, "fault_message", "A&B <x>");
    EXPECT_EQ(t, "<id>0000FF01</id><variant>133</variant><fault_message>A&amp;B &lt;x&gt;</fault_message>");
}

TEST(WspolneKomunikat, SettersCopyAtMostTheSourceAndPad)
{
    Komunikat<32> k;
    EXPECT_EQ(k.podaj(), std::string(32, ' '));
    k.ustal(std::string("KROTKI"));
    EXPECT_EQ(k.podaj(), "KROTKI" + std::string(26, ' '));
    // A zero byte follows the 32 characters, so dane() can be used as a C string.
    EXPECT_EQ(std::strlen(k.dane()), 32u);
    k.ustal(std::string(40, 'X'));
    EXPECT_EQ(k.podaj(), std::string(32, 'X'));

    // A terminated source shorter than the field is never read past its end.
    auto krotki = std::make_unique<char[]>(4);
    // Four bytes are the three letters and their terminator. The block is exactly that long, so a
    // setter copying a fixed 32 bytes would run past the allocation.
    std::memcpy(krotki.get(), "ABC", 4);
    k.ustalC(krotki.get());
    EXPECT_EQ(k.podaj(), "ABC" + std::string(29, ' '));
    k.ustalC(nullptr);
    EXPECT_EQ(k.podaj(), std::string(32, ' '));

    Komunikat<64> d;
    d.ustal(std::string(32, 'A') + std::string(32, 'B'));
    EXPECT_EQ(d.czesc(1), std::string(32, 'A'));
    EXPECT_EQ(d.czesc(2), std::string(32, 'B'));
    // Parts 1 and 2 are the 32-character halves; part 0 and the out-of-range part 3 both give the
    // whole message.
    EXPECT_EQ(d.czesc(0), d.podaj());
    EXPECT_EQ(d.czesc(3).size(), 64u);
}

TEST(WspolneKomunikat, RecordBytesGoThroughThePanelCharacterSet)
{
    Srodowisko s(4, false);
    Komunikat<32> k;
    // The literal is split because d is a hexadecimal digit: written together, \xF3d would be read
    // as a single escape.
    k.ustal(std::string("\xA3\xF3"
                        "d\x9F",
                        4));  // the city name in CP1250
    uint8_t b[32];
    k.zapisz(b);
    // The panel's codes differ from CP1250 for the accented letters, 0xA3 becoming 157, while d
    // stays 100. The fifth byte is the first padding blank.
    const uint8_t oczekiwane[] = {157, 162, 100, 171, ' '};
    EXPECT_EQ(std::memcmp(b, oczekiwane, sizeof oczekiwane), 0);
    Komunikat<32> z;
    z.czytaj(b);
    EXPECT_EQ(z.podaj(), k.podaj());
    EXPECT_EQ(z.doXml(), z.podaj());

    // A zero byte in a record: all 32 bytes are kept, the text ends there.
    b[2] = 0;
    z.czytaj(b);
    EXPECT_EQ(z.podaj().size(), 32u);
    EXPECT_EQ(z.doXml(), std::string("\xA3\xF3", 2));
}

TEST(WspolneKomunikat, XmlEndsAtTheTerminatorPrintoutShowsItAsABlank)
{
    Srodowisko s(4, false);
    Komunikat<64> k;
    // Explicit lengths carry the zero bytes into the string. They land at positions 2 and 34, with
    // D at 33, so each half of the message holds one.
    k.ustal(std::string("AB\0C", 4) + std::string(29, ' ') + std::string("D\0", 2));
    EXPECT_EQ(k.doXml(), "AB");
    EXPECT_EQ(k.doWydruku(), "AB C" + std::string(29, ' ') + "D " + std::string(29, ' '));
    EXPECT_EQ(k.doWydruku(1), "AB C" + std::string(28, ' '));
    EXPECT_EQ(k.doWydruku(2), " D " + std::string(29, ' '));
    EXPECT_EQ(k.podaj().size(), 64u);  // the message itself keeps its zero bytes
    EXPECT_EQ(k.podaj()[2], '\0');
    std::string t;
    xmlKomunikat(t, "fault_message", k);
    EXPECT_EQ(t, "<fault_message>AB</fault_message>");

    Komunikat<32> bez;
    bez.ustal(std::string("A&B"));
    // The ampersand stays as it is: doXml cuts at a terminator but does not escape.
    EXPECT_EQ(bez.doXml(), bez.podaj());
    EXPECT_EQ(bez.doWydruku(), bez.podaj());
}

TEST(WspolneMapaStref, BitmapOfZones1To512)
{
    Srodowisko s(0, false);
    MatrycaStref78 m;
    m.ustalStrefe(1, 0, 1);
    m.ustalStrefe(512, 0, 1);
    m.ustalStrefe(10, 0, 1);
    uint8_t b[rekord::BAJTY_MAPY_STREF];
    rekord::zapiszMapeStref(b, &m);
    uint8_t oczekiwane[64] = {};
    // Zone n is bit (n-1)%8 of byte (n-1)/8: zone 10 is bit 1 of byte 1, and zone 512 the top bit
    // of byte 63.
    oczekiwane[0] = 0x01;
    oczekiwane[1] = 0x02;
    oczekiwane[63] = 0x80;
    EXPECT_EQ(std::memcmp(b, oczekiwane, 64), 0);

    MatrycaStref78 z;
    EXPECT_EQ(rekord::czytajMapeStref(b, &z), 0);
    for (int strefa = 1; strefa <= 512; ++strefa)
        EXPECT_EQ(z.czyStrefa(strefa), m.czyStrefa(strefa)) << strefa;

    // Without a matrix: zeros out, nothing in.
    std::memset(b, 0xFF, sizeof b);
    // The buffer was filled with 0xFF beforehand, so zeros show that the whole map is written even
    // without a matrix.
    rekord::zapiszMapeStref(b, static_cast<MatrycaStref78*>(nullptr));
    EXPECT_EQ(std::memcmp(b, std::array<uint8_t, 64>{}.data(), 64), 0);
    EXPECT_EQ(rekord::czytajMapeStref(b, static_cast<MatrycaStref78*>(nullptr)), 0);
}

TEST(WspolneOknoStref, WindowOfSixtyFourZones)
{
    Srodowisko s(0, false);
    MatrycaStref78_64 m;
    m.ustalStrefe(10, 0, 1);
    m.ustalStrefe(70, 0, 1);
    uint8_t b[rekord::BAJTY_OKNA_STREF];
    rekord::zapiszOknoStref(b, &m);
    // The first two bytes are the window's first zone, high byte first; the other eight map 64
    // zones from there. Zone 70 is 60 past zone 10, so bit 4 of the eighth map byte.
    const uint8_t oczekiwane[10] = {0, 10, 0x01, 0, 0, 0, 0, 0, 0, 0x10};  // zone 70 = window bit 60
    EXPECT_EQ(std::memcmp(b, oczekiwane, 10), 0);

    MatrycaStref78_64 z;
    EXPECT_EQ(rekord::czytajOknoStref(b, &z), 0);
    EXPECT_EQ(z.podajLiczbeStref(), 2);
    EXPECT_EQ(z.czyStrefa(10), 1);
    EXPECT_EQ(z.czyStrefa(70), 1);

    const uint8_t zaDaleko[10] = {0x02, 0x01, 0xFF};  // first zone 513 on a 512-zone model
    EXPECT_EQ(rekord::czytajOknoStref(zaDaleko, &z), 1);
    EXPECT_EQ(z.czyStrefa(10), 1);  // refused: old flags kept
}

TEST(WspolneNosiciel, FirstAndLastCarrierByCodeAndNumber)
{
    Srodowisko s(4);
    // Two QEL 5 carriers (line 1 element 3, line 2 element 1) and a QAM 5.
    auto ustaw = [](int indeks, int kod, int numer, int tryb) {
        Element* e = tablicaElementow[indeks];
        ASSERT_EQ(e->ustalTyp(kod), 0);
        e->podajTypElementu()->ustalPrzypisanie(numer);
        e->podajTypElementu()->ustalTryb(tryb);
    };
    ustaw(2, 64, 5, 0x81);
    ustaw(liczbaElementowLinii, 64, 5, 0x88);
    ustaw(4, Qam::KOD_TYPU, 5, 0);
    ustaw(6, 84, 9, 0x25);

    EXPECT_EQ(znajdzNosiciela(64, 5), tablicaElementow[2]);
    EXPECT_EQ(znajdzNosiciela(64, 5, true), tablicaElementow[liczbaElementowLinii]);
    // The number alone does not identify a carrier; number 5 is shared with the QEL ones and the
    // code tells them apart.
    EXPECT_EQ(znajdzNosiciela(Qam::KOD_TYPU, 5), tablicaElementow[4]);
    EXPECT_EQ(znajdzNosiciela(64, 6), nullptr);
    // This form takes a range of type codes, and 84 lies within 81 to 88.
    EXPECT_EQ(znajdzNosiciela(81, 88, 9, false), tablicaElementow[6]);

    const Polozenie p = polozenieNosiciela(64, 64, 5);
    EXPECT_EQ(p.linia, 1);
    EXPECT_EQ(p.element, 3);
    EXPECT_EQ(polozenieNosiciela(64, 64, 6).linia, 0);
    // With two carriers of one number, the position comes from the first but the mode from the
    // last.
    EXPECT_EQ(trybNosiciela(64, 64, 5), tablicaElementow[liczbaElementowLinii]->podajTypElementu()->podajTryb());
    EXPECT_EQ(trybNosiciela(96, 96, 1), 0);
}

TEST(WspolneListy, OwnerRowsCellsXmlAndRemoval)
{
    Srodowisko s(4);
    stos->dodajPrzypisanie(WLASCICIEL_PK, 3, 0, ZRODLO_STREFY, 7, 0, 0);
    // The same owner number under another kind, placed between the PK rows, so a lookup by number
    // alone would be noticed.
    stos->dodajPrzypisanie(WLASCICIEL_LS, 3, 0, ZRODLO_STREFY, 1, 0, 0);
    stos->dodajPrzypisanie(WLASCICIEL_PK, 3, 0, ZRODLO_STREFY, 8, 0, 0);
    stos->dodajPrzypisanie(WLASCICIEL_PK, 3, 0, ZRODLO_STREFY, 12, 4, 0);

    const KluczWlasciciela pk3{WLASCICIEL_PK, 3};
    const auto lista = podajListe(pk3);
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(lista[0].zrodlo, 7);
    EXPECT_EQ(lista[2].zrodlo, 12);
    EXPECT_EQ(lista[2].dodatek, 4);
    EXPECT_TRUE(podajListe({WLASCICIEL_PK, 4}).empty());

    // Zones 7 and 8 share panel 0 and join; 12 is on panel 4 and gets its own cell.
    EXPECT_EQ(komorkiPrzypisan(pk3, ZRODLO_STREFY).size(), 2u);
    EXPECT_TRUE(komorkiPrzypisan(pk3, ZRODLO_BRAK).empty());
    std::string t;
    // Without a source kind no element is written at all, whereas a source kind with an empty list
    // still writes its empty element.
    xmlListaPrzypisan(t, pk3, ZRODLO_BRAK);
    EXPECT_EQ(t, "");
    xmlListaPrzypisan(t, {WLASCICIEL_PK, 4}, ZRODLO_QEL);
    EXPECT_EQ(t, "<inputs></inputs>");

    // The return value tells whether the list was removed, not how many rows: a criterion that
    // still has a source keeps all 4 rows, ZRODLO_BRAK drops the owner's three and returns 1.
    EXPECT_EQ(usunListeBezKryterium(pk3, ZRODLO_STREFY), 0);
    EXPECT_EQ(stos->podajLiczbeWierszy(), 4);
    EXPECT_EQ(usunListeBezKryterium(pk3, ZRODLO_BRAK), 1);
    EXPECT_EQ(stos->podajLiczbeWierszy(), 1);
    EXPECT_EQ(podajListe({WLASCICIEL_LS, 3}).size(), 1u);  // another owner's rows stay
}

}  // namespace
