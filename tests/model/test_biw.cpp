// Line packs (Byn) and extinguishing packs (Biw, BiwPk, BiwLk, BiwPar).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "biw.h"
#include "byn.h"
#include "centrala.h"
#include "kodowanie.h"
#include "language.h"
#include "pomoc_jav.h"
#include "srodowisko.h"

using namespace pomoc;

// ---------------------------------------------------------------------------
// Byn

TEST(Byn, DecodesPackBytes)
{
    // Byte 0 of the record is the code 160, and bytes 1 to 3 describe packs 1 to 3 in the same bit
    // layout.
    Srodowisko s(4, false);
    struct {
        Bajty rekord;
        int zad[3];
        // The first index is the pack and the second the line, counted from 0; 1 means radial and
        // 0 loop.
        int tryby[3][4];
    } przypadki[] = {
        // Bit 0 declared, bits 4..7 lines 1..4; 0x31 sets bits 4 and 5, so
        // lines 1 and 2 are radial; bits 1-3 are ignored.
        {{160, 0x31, 0x00, 0x00}, {1, 0, 0}, {{1, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
        {{160, 0x11, 0xF1, 0x00}, {1, 1, 0}, {{1, 0, 0, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}}},
        {{160, 0x0E, 0x80, 0x81}, {0, 0, 1}, {{0, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 1}}},
    };
    for (auto& p : przypadki) {
        Byn b;
        ASSERT_EQ(b.dekodujBlok(p.rekord.data(), 4), 0);
        EXPECT_EQ(b.podajZadeklarowany1(), p.zad[0]);
        EXPECT_EQ(b.podajZadeklarowany2(), p.zad[1]);
        EXPECT_EQ(b.podajZadeklarowany3(), p.zad[2]);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(b.podajTrybLinii1(i), p.tryby[0][i]) << int(p.rekord[1]) << " line " << i;
            EXPECT_EQ(b.podajTrybLinii2(i), p.tryby[1][i]) << int(p.rekord[2]) << " line " << i;
            EXPECT_EQ(b.podajTrybLinii3(i), p.tryby[2][i]) << int(p.rekord[3]) << " line " << i;
        }
    }
}

// Decoding takes all three packs, but encoding writes the byte of a pack only when it is declared,
// and keeps byte 3 at zero even after a third pack was read. A decoded record therefore need not
// encode back to the same bytes.
TEST(Byn, EncodesDeclaredPacksOnlyAndNeverTheThird)
{
    Srodowisko s(4, false);
    Byn b;
    const uint8_t wejscie[] = {160, 0x00, 0x00, 0x51};  // third pack present
    ASSERT_EQ(b.dekodujBlok(wejscie, 4), 0);
    b.ustalZadeklarowany1(1);
    b.ustalTrybLinii1(0, 1);
    b.ustalTrybLinii1(3, 1);
    b.ustalTrybLinii2(1, 1);  // pack 2 undeclared: its modes are not written
    // 0x91 is the declared bit 0x01 plus 0x10 for line index 0 and 0x80 for line index 3.
    EXPECT_EQ(zakoduj(b), (Bajty{160, 0x91, 0x00, 0x00}));
    // An undeclared pack decodes with all lines back to loop.
    Byn c;
    // Sets a mode that the record does not carry, so that decoding has to clear it and not merely
    // leave a new object's zero.
    c.ustalTrybLinii2(1, 1);
    const Bajty r = zakoduj(b);
    ASSERT_EQ(c.dekodujBlok(r.data(), int(r.size())), 0);
    EXPECT_EQ(c.podajTrybLinii2(1), 0);
    EXPECT_EQ(c.podajTrybLinii1(3), 1);
    // A record this class has encoded itself does survive a round trip unchanged.
    EXPECT_EQ(zakoduj(c), r);
}

// A refused record returns 1 and must leave the object as it was, with no pack half overwritten.
TEST(Byn, RefusesWrongCodeOrShortRecord)
{
    Srodowisko s(4, false);
    Byn b;
    // The state to be kept differs from both 0xF1 bytes of the records below, so that a partial
    // decode would show in the final encoding.
    b.ustalZadeklarowany2(1);
    b.ustalTrybLinii2(2, 1);
    const uint8_t zly[] = {161, 0xF1, 0xF1, 0};
    const uint8_t dobry[] = {160, 0xF1, 0xF1, 0};
    EXPECT_EQ(b.dekodujBlok(zly, 4), 1);
    EXPECT_EQ(b.dekodujBlok(dobry, 3), 1);
    // The length is valid here, so it is the null pointer itself that causes the refusal.
    EXPECT_EQ(b.dekodujBlok(nullptr, 4), 1);
    // 0x41 is the declared bit 0x01 plus 0x40 for line index 2, just as set before the three
    // refusals.
    EXPECT_EQ(zakoduj(b), (Bajty{160, 0, 0x41, 0}));
}

// Setters ignore a line index outside 0 to 3 and getters return 0 for it, so callers get no error
// to react to.
TEST(Byn, LineIndexOutsideRangeIsIgnored)
{
    Srodowisko s(4, false);
    Byn b;
    // -1 and 4 lie just outside the range on either side; 1000 lies far from it.
    for (int i : {-1, 4, 1000}) {
        b.ustalTrybLinii1(i, 1);
        b.ustalTrybLinii2(i, 1);
        EXPECT_EQ(b.podajTrybLinii1(i), 0);
        EXPECT_EQ(b.podajTrybLinii2(i), 0);
        EXPECT_EQ(b.podajTrybLinii3(i), 0);
    }
    // The valid lines are read afterwards to show that none of the ignored writes landed in them.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(b.podajTrybLinii1(i) + b.podajTrybLinii2(i), 0);
}

// The global pack object exists for every panel type listed, and type 6 is the one that starts
// with pack 1 declared. The rest covers the function numbers, the one-byte request and the empty
// printout and XML.
TEST(Byn, SlotsAndDefaultsByPanelType)
{
    for (int typ : {0, 3, 4, 5, 6, 7, 10}) {
        Srodowisko s(typ);
        ASSERT_NE(byn, nullptr);
        EXPECT_EQ(byn->podajZadeklarowany1(), typ == 6 ? 1 : 0) << typ;
        EXPECT_EQ(byn->podajZadeklarowany2(), 0) << typ;
    }
    Srodowisko s(4, false);
    Byn b;
    EXPECT_EQ(b.podajNrFunkcjiZapisu(), 122);
    EXPECT_EQ(b.podajNrFunkcjiOdczytu(), 170);
    EXPECT_EQ(b.podajOpis(), "BYN");
    // Filled with 9 so that the code 160 found in the first byte must have been written by the
    // request.
    uint8_t z[4] = {9, 9, 9, 9};
    EXPECT_EQ(b.kodujZapytanie(z, 0), 1);
    EXPECT_EQ(z[0], 160);
    // One string goes through the printout, its header and the XML, and must still be empty at the
    // end.
    std::string t;
    b.podajWydruk(t);
    b.podajNaglowekWydruku(t);
    b.zapiszXML(t, 4);
    EXPECT_EQ(t, "");
    // The print flag is set through the class and read through an object.
    Byn::ustalDoWydruku(0);
    EXPECT_EQ(b.czyDoWydruku(), 0);
}

// ---------------------------------------------------------------------------
// Biw

TEST(Biw, RecordAndDeclaredFlags)
{
    Srodowisko s(4, false);
    Biw b;
    EXPECT_EQ(b.podajDlugoscBloku(), 43);
    // The 0xAA filler also makes sure that ignored bytes are not kept: the encoding below must
    // have zeros in their place.
    Bajty r(43, 0xAA);  // bytes 5-42 carry nothing and are ignored
    r[0] = 163;
    r[1] = 0;
    // A nonzero flag counts as declared and is normalised: the 7 read for pack 2 is reported as 1
    // and written back as 1.
    r[2] = 7;
    r[3] = 1;
    r[4] = 0;
    ASSERT_EQ(b.dekodujBlok(r.data(), 43), 0);
    EXPECT_EQ(b.podajZadeklarowany(1), 0);
    EXPECT_EQ(b.podajZadeklarowany(2), 1);
    EXPECT_EQ(b.podajZadeklarowany(3), 1);
    // Byte 0 is the code, bytes 1 to 4 are the flags of packs 1 to 4, and the rest is zero.
    Bajty oczekiwany(43, 0);
    oczekiwany[0] = 163;
    oczekiwany[2] = oczekiwany[3] = 1;
    EXPECT_EQ(zakoduj(b), oczekiwany);

    r[0] = 160;
    // Pack 1 is now declared in the record, so accepting either refused form below would change
    // the flag checked at the end.
    r[1] = 1;
    EXPECT_EQ(b.dekodujBlok(r.data(), 43), 1);
    // The code is right again, which leaves the length, one byte short, as the reason for the
    // refusal.
    r[0] = 163;
    EXPECT_EQ(b.dekodujBlok(r.data(), 42), 1);
    EXPECT_EQ(b.podajZadeklarowany(1), 0);  // unchanged by the refused records

    uint8_t z[3] = {};
    EXPECT_EQ(b.kodujZapytanie(z, 0), 1);
    EXPECT_EQ(z[0], 163);
    EXPECT_EQ(b.podajOpis(), "BIW");
}

// Packs are numbered from 1 to 4. Other numbers are ignored on writing and read as undeclared.
TEST(Biw, PackNumberOutsideRangeIsIgnored)
{
    Srodowisko s(4, false);
    Biw b;
    for (int nr : {-1, 0, 5, 99}) {
        b.ustalZadeklarowany(nr, 1);
        EXPECT_EQ(b.podajZadeklarowany(nr), 0) << nr;
    }
    // None of the ignored writes may have reached a neighbouring pack.
    for (int nr = 1; nr <= 4; ++nr)
        EXPECT_EQ(b.podajZadeklarowany(nr), 0);
}

// ---------------------------------------------------------------------------
// Relays, control lines, time parameters: construction and identity.

TEST(BiwObiekty, DefaultsNamesIdentifiersAndRequests)
{
    Srodowisko s(4, false);
    // A new relay or line takes a default function that depends on its number; for the numbers
    // listed it is either that same number or 0.
    struct {
        int przekaznik;
        int funkcja;
    } przekazniki[] = {{1, 1}, {2, 0}, {4, 4}, {5, 5}, {6, 6}, {7, 0}, {16, 0}};
    for (auto& p : przekazniki) {
        BiwPk pk(2, p.przekaznik);
        EXPECT_EQ(pk.podajFunkcje(), p.funkcja) << p.przekaznik;
        EXPECT_EQ(pk.podajKontroleCiaglosci(), 0);
    }
    struct {
        int linia;
        int funkcja;
    } linie[] = {{1, 1}, {2, 0}, {3, 3}, {5, 5}, {6, 0}, {11, 0}};
    for (auto& l : linie) {
        BiwLk lk(1, l.linia);
        EXPECT_EQ(lk.podajFunkcje(), l.funkcja) << l.linia;
        EXPECT_EQ(lk.podajKomunikat(0), std::string(64, ' '));
    }

    // From the top, the identifier holds the element number in four bits, then 0xA3 (163) and the
    // pack number. Relay 5 of pack 1 gives 0x5000A301. Relay 16 does not fit in four bits and
    // gives 0, the same digit as the time parameters, so an identifier is not unique across the
    // kinds of object.
    struct {
        ElementSystemu* o;
        const char* nazwa;
        uint32_t id;
        Bajty zapytanie;
        int dlugosc;
    } obiekty[] = {
        {new BiwPk(1, 5), "BIW1 PK nr 5", 0x5000A301u, {1, 0, 4}, 4},
        {new BiwPk(1, 16), "BIW1 PK nr 16", 0x0000A301u, {1, 0, 15}, 4},
        {new BiwPk(2, 16), "BIW2 PK nr 16", 0x0000A302u, {1, 1, 15}, 4},
        {new BiwLk(4, 11), "BIW4 LK nr 11", 0xB000A304u, {2, 3, 10}, 68},
        {new BiwPar(3), "BIW3 - PARAMETRY CZASOWE", 0x0000A303u, {3, 2, 0}, 18},
    };
    for (auto& o : obiekty) {
        EXPECT_EQ(o.o->podajOpis(), o.nazwa);
        EXPECT_EQ(o.o->podajIdentyfikator(), o.id) << o.nazwa;
        EXPECT_EQ(o.o->podajNrFunkcjiZapisu(), 135);
        EXPECT_EQ(o.o->podajNrFunkcjiOdczytu(), 179);
        EXPECT_EQ(o.o->podajStrefe(), 0);
        EXPECT_EQ(o.o->podajDlugoscBloku(), o.dlugosc);
        uint8_t z[4] = {9, 9, 9, 9};
        ASSERT_EQ(o.o->kodujZapytanie(z, 0), 3);
        EXPECT_EQ(Bajty(z, z + 3), o.zapytanie) << o.nazwa;
        // The table holds plain pointers, so every object is deleted here through its base class.
        delete o.o;
    }
}

// ---------------------------------------------------------------------------
// Records

// The functions each relay may take and which relays are powered; a new
// relay's function is always one of its own.
TEST(BiwPk, FunctionsAndPowerOfEachRelay)
{
    // Functions shared by relays 4 to 15 in the cases below; 1, 2, 3 and 16 are missing from the
    // set.
    const std::vector<int> sygnaly = {0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    std::vector<int> wszystkie;
    for (int i = 0; i <= 16; ++i)
        wszystkie.push_back(i);
    // The cases sit on both sides of each change: the allowed functions differ between relays 3,
    // 4, 15 and 16, and power ends between relays 7 and 8.
    struct {
        int nr;
        std::vector<int> funkcje;
        bool potencjalowy;
    } const przypadki[] = {
        {1, {1, 2}, true},
        {2, {0, 1, 2, 16}, true},
        {3, {0, 3, 16}, true},
        {4, sygnaly, true},
        {7, sygnaly, true},
        {8, sygnaly, false},
        {15, sygnaly, false},
        {16, wszystkie, false},
    };
    Srodowisko s(3);
    for (const auto& p : przypadki) {
        EXPECT_EQ(BiwPk::dozwoloneFunkcje(p.nr), p.funkcje) << p.nr;
        EXPECT_EQ(BiwPk::czyPotencjalowy(p.nr), p.potencjalowy) << p.nr;
    }
    // Covers the constructor's default for every relay, including those not in the table, against
    // the list the class itself gives.
    for (int nr = 1; nr <= BiwPk::PRZEKAZNIKOW; ++nr) {
        const std::vector<int> f = BiwPk::dozwoloneFunkcje(nr);
        EXPECT_NE(std::find(f.begin(), f.end(), BiwPk(1, nr).podajFunkcje()), f.end()) << nr;
    }
    // Relay numbers just outside 1 to 16 count as not powered.
    EXPECT_FALSE(BiwPk::czyPotencjalowy(0));
    EXPECT_FALSE(BiwPk::czyPotencjalowy(17));
}

// The last byte joins the function in its low bits with the continuity check in bit 7. The first
// three bytes must match the object's own kind, pack and relay, or the record is refused.
TEST(BiwPk, RecordCarriesFunctionAndContinuity)
{
    Srodowisko s(4, false);
    BiwPk pk(3, 9);
    // 2 and 8 are pack 3 and relay 9, each less one; 0x8E is 0x80 for continuity plus function 14.
    const uint8_t dobry[] = {1, 2, 8, 0x8E};
    ASSERT_EQ(pk.dekodujBlok(dobry, 4), 0);
    EXPECT_EQ(pk.podajFunkcje(), 14);
    EXPECT_EQ(pk.podajKontroleCiaglosci(), 1);
    EXPECT_EQ(zakoduj(pk), Bajty(dobry, dobry + 4));

    // Each record has one wrong byte: the kind, the pack, then the relay. They carry function 1,
    // so accepting one would replace the 14.
    const Bajty odrzucone[] = {{2, 2, 8, 0x01}, {1, 1, 8, 0x01}, {1, 2, 9, 0x01}};
    for (const Bajty& r : odrzucone) {
        EXPECT_EQ(pk.dekodujBlok(r.data(), 4), 1);
        EXPECT_EQ(pk.podajFunkcje(), 14);
    }
    EXPECT_EQ(pk.dekodujBlok(dobry, 3), 1);
    pk.ustalKontroleCiaglosci(0);
    // Function 16 needs a fifth bit, so the function field of a relay is wider than the four bits
    // kept for a control line.
    pk.ustalFunkcje(16);
    EXPECT_EQ(zakoduj(pk), (Bajty{1, 2, 8, 16}));
}

// A control-line record is a four-byte header and 64 characters of message. The message is
// converted between the panel's character codes and Windows-1250 in both directions.
TEST(BiwLk, RecordKeepsLowFunctionBitsAndConvertsTheMessage)
{
    Srodowisko s(4, false);
    BiwLk lk(2, 7);
    Bajty r(68, ' ');
    r[0] = 2;
    r[1] = 1;
    r[2] = 6;
    // Only the low four bits are kept, so 0xF9 reads as function 9.
    r[3] = 0xF9;
    r[4] = 157;  // panel code of Ł
    r[67] = 0;   // a NUL survives as part of the fixed field
    ASSERT_EQ(lk.dekodujBlok(r.data(), 68), 0);
    EXPECT_EQ(lk.podajFunkcje(), 9);
    EXPECT_EQ(uint8_t(lk.podajKomAlm()[0]), 163);  // Ł in Windows-1250
    EXPECT_EQ(lk.podajKomAlm()[63], '\0');
    Bajty oczekiwany = r;
    // The function byte is the one difference from the input: its upper bits are gone, while the
    // letter is back at 157 and the NUL is still in place.
    oczekiwany[3] = 9;
    EXPECT_EQ(zakoduj(lk), oczekiwany);

    Bajty innaLinia = r;
    innaLinia[2] = 7;
    // Moves the function away from the 9 in the records, so that a wrongly accepted one would be
    // noticed.
    lk.ustalFunkcje(3);
    EXPECT_EQ(lk.dekodujBlok(innaLinia.data(), 68), 1);
    EXPECT_EQ(lk.podajFunkcje(), 3);
    EXPECT_EQ(lk.dekodujBlok(r.data(), 67), 1);
}

// Minutes and seconds alternate from byte 2 for times 1 to 6. Bytes 14 and 15 hold the two
// switches, and time 7 comes after them in bytes 16 and 17, out of line with the others.
TEST(BiwPar, RecordLayoutAndRoundTrip)
{
    Srodowisko s(4, false);
    BiwPar p(2);
    // Read in pairs: times 1 to 3 are 0:05, time 4 is 0:10, time 5 is 0:00, time 6 is 1:00, both
    // switches are off and time 7 is 1:00.
    const Bajty domyslny = {3, 1, 0, 5, 0, 5, 0, 5, 0, 10, 0, 0, 1, 0, 0, 0, 1, 0};
    EXPECT_EQ(zakoduj(p), domyslny);

    // Values are taken without range checks; only bytes 0 and 1 are tested.
    const Bajty r = {3, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 1, 99, 98};
    ASSERT_EQ(p.dekodujBlok(r.data(), 18), 0);
    const int minuty[] = {1, 3, 5, 7, 9, 11, 99};
    const int sekundy[] = {2, 4, 6, 8, 10, 12, 98};
    for (int nr = 1; nr <= 7; ++nr) {
        EXPECT_EQ(p.podajMinutyCzasu(nr), minuty[nr - 1]) << nr;
        EXPECT_EQ(p.podajSekundyCzasu(nr), sekundy[nr - 1]) << nr;
    }
    EXPECT_EQ(p.podajAlgorytmWstrzymania(), 1);
    EXPECT_EQ(p.podajSygnalizacjeWyladowania(), 1);
    EXPECT_EQ(zakoduj(p), r);

    Bajty innyPakiet = r;
    innyPakiet[1] = 2;
    EXPECT_EQ(p.dekodujBlok(innyPakiet.data(), 18), 1);
    // The pack is right again, but the kind is now 2, that of a control line.
    innyPakiet[0] = 2;
    innyPakiet[1] = 1;
    EXPECT_EQ(p.dekodujBlok(innyPakiet.data(), 18), 1);
    EXPECT_EQ(p.dekodujBlok(r.data(), 17), 1);
}

// ---------------------------------------------------------------------------
// Control-line messages

TEST(BiwLk, FunctionSetsItsStandardMessage)
{
    Srodowisko s(4, false);
    struct {
        int funkcja;
        std::string komunikat;
    } przypadki[] = {
        {6, cp("WYPŁYW ŚRODKA GAŚNICZEGO", 64)},
        {7, cp("CIŚNIENIE / MASA S.G.", 64)},
        {11, cp("STAND. KOMUNIKAT ALARMU TECHN.  LINII UNIWERSALNEJ NR", 64)},
        {0, std::string(64, ' ')},
        {5, std::string(64, ' ')},
    };
    for (auto& p : przypadki) {
        BiwLk lk(1, 4);
        // A full message first: nothing of it may remain behind the new text.
        lk.ustalKomAlm(std::string(64, 'X'));
        // Must follow the message setter: choosing a function replaces the whole message, with
        // blanks when the function has no standard text.
        lk.ustalFunkcje(p.funkcja);
        EXPECT_EQ(lk.podajFunkcje(), p.funkcja);
        EXPECT_EQ(lk.podajKomunikat(0), p.komunikat) << p.funkcja;
        EXPECT_EQ(lk.podajKomunikat(1), p.komunikat.substr(0, 32));
        // Parts 1 and 2 are the two 32-character halves of the field. The double blank in the text
        // of function 11 fills its first half to 32, so that the second half begins with a whole
        // word.
        EXPECT_EQ(lk.podajKomunikat(2), p.komunikat.substr(32, 32));
    }
}

// The message is a fixed field of 64 characters: shorter text is padded with blanks, longer text
// is cut and a null pointer gives an all-blank field.
TEST(BiwLk, MessageSetterTakesAtMost64AndPads)
{
    Srodowisko s(4, false);
    BiwLk lk(1, 2);
    lk.ustalKomAlm(std::string(64, 'X'));
    lk.ustalKomAlm("KROTKI");
    // Part 3 returns the whole field, as part 0 does: 6 characters of text and 58 blanks, with no
    // X left over.
    EXPECT_EQ(lk.podajKomunikat(3), "KROTKI" + std::string(58, ' '));
    // 72 characters, so the last 8 are dropped and the second half still holds 32.
    const std::string dlugi = std::string(32, 'A') + std::string(40, 'B');
    lk.ustalKomAlm(dlugi.c_str());
    EXPECT_EQ(lk.podajKomunikat(1), std::string(32, 'A'));
    EXPECT_EQ(lk.podajKomunikat(2), std::string(32, 'B'));
    lk.ustalKomAlm(static_cast<const char*>(nullptr));
    EXPECT_EQ(lk.podajKomunikat(0), std::string(64, ' '));
}

// ---------------------------------------------------------------------------
// Time parameters

TEST(BiwPar, TimeSetterRules)
{
    Srodowisko s(4, false);
    enum Pole {
        MIN,
        SEK
    };
    // The setters return 0 when a value is stored, 1 when it is refused and 2 when seconds are
    // dropped because the minutes are at their maximum. Minutes above the maximum but less than 10
    // over it are lowered to the maximum; from 10 over they are refused. For time 1, with a
    // maximum of 30, 39 is stored as 30 and 40 is refused.
    struct {
        int nr;
        int startMin, startSek;
        Pole pole;
        int wartosc;
        int wynik;
        int min, sek;
    } przypadki[] = {
        // Time 4 (maximum 2 minutes).
        {4, 0, 30, MIN, 2, 0, 2, 0},  // the maximum zeroes the seconds
        {4, 0, 30, MIN, 5, 0, 2, 0},  // 5 < 2 + 10: the maximum
        {4, 0, 30, MIN, 11, 0, 2, 0},
        {4, 0, 30, MIN, 12, 1, 0, 30},  // refused, nothing stored
        {4, 0, 30, MIN, 1, 0, 1, 30},
        // Time 6 (maximum 1 minute).
        {6, 1, 0, SEK, 30, 2, 1, 0},
        {6, 0, 59, SEK, 59, 0, 0, 59},
        {6, 1, 0, SEK, 0, 0, 1, 0},
        {6, 0, 10, MIN, 10, 0, 1, 0},
        {6, 0, 10, MIN, 11, 1, 0, 10},
        // Time 1 (maximum 30 minutes).
        {1, 29, 59, MIN, 30, 0, 30, 0},
        {1, 0, 0, MIN, 39, 0, 30, 0},
        {1, 0, 0, MIN, 40, 1, 0, 0},
        {1, 12, 0, SEK, 60, 1, 12, 0},
        {7, 30, 0, SEK, 1, 2, 30, 0},
        {5, 0, 0, MIN, 255, 1, 0, 0},
        {5, 0, 0, MIN, -1, 1, 0, 0},
        {5, 0, 0, SEK, -1, 1, 0, 0},
    };
    for (auto& p : przypadki) {
        BiwPar b(1);
        // Minutes go first because seconds are accepted according to the minutes held. A new
        // object has time 6 at 1:00, its maximum, so 59 seconds would be turned down before the
        // minutes are set to 0.
        ASSERT_EQ(b.ustalMinutyCzasu(p.nr, p.startMin), 0);
        ASSERT_EQ(b.ustalSekundyCzasu(p.nr, p.startSek), 0);
        const int w = p.pole == MIN ? b.ustalMinutyCzasu(p.nr, p.wartosc)
                                    : b.ustalSekundyCzasu(p.nr, p.wartosc);
        EXPECT_EQ(w, p.wynik) << "time " << p.nr << " value " << p.wartosc;
        EXPECT_EQ(b.podajMinutyCzasu(p.nr), p.min) << "time " << p.nr << " value " << p.wartosc;
        EXPECT_EQ(b.podajSekundyCzasu(p.nr), p.sek) << "time " << p.nr << " value " << p.wartosc;
    }
}

// The range of the seconds is checked ahead of the maximum: time 6 starts at its maximum of 1:00,
// yet 60 seconds gives 1 and not 2.
TEST(BiwPar, SecondsOf60AreRefusedForEveryTime)
{
    Srodowisko s(4, false);
    BiwPar b(1);
    for (int nr = 1; nr <= 7; ++nr) {
        const int min = b.podajMinutyCzasu(nr), sek = b.podajSekundyCzasu(nr);
        EXPECT_EQ(b.ustalSekundyCzasu(nr, 60), 1) << nr;
        EXPECT_EQ(b.podajMinutyCzasu(nr), min);
        EXPECT_EQ(b.podajSekundyCzasu(nr), sek);
    }
}

// Unlike the pack and line setters, which ignore a bad number silently, these return 1. The
// getters give 0.
TEST(BiwPar, TimeNumberOutsideRangeIsRefused)
{
    Srodowisko s(4, false);
    BiwPar b(1);
    // The complete record is kept, so the final comparison covers all the times and both switches
    // at once.
    const Bajty przed = zakoduj(b);
    for (int nr : {-1, 0, 8, 100}) {
        EXPECT_EQ(b.ustalMinutyCzasu(nr, 1), 1) << nr;
        EXPECT_EQ(b.ustalSekundyCzasu(nr, 1), 1) << nr;
        EXPECT_EQ(b.podajMinutyCzasu(nr), 0);
        EXPECT_EQ(b.podajSekundyCzasu(nr), 0);
    }
    EXPECT_EQ(zakoduj(b), przed);
}

// ---------------------------------------------------------------------------
// XML

TEST(BiwXml, UndeclaredPackWritesNothing)
{
    Srodowisko s(4);
    biw->ustalZadeklarowany(1, 0);
    BiwPk& pk = *tablicaBiwPk[0];  // relay 1, function 1
    BiwLk& lk = *tablicaBiwLk[0];  // line 1, function 1
    BiwPar& par = *tablicaBiwPar[0];
    for (int przebieg : {1, 2, 4, 8, 16}) {
        EXPECT_EQ(xml(pk, przebieg), "");
        EXPECT_EQ(xml(lk, przebieg), "");
        EXPECT_EQ(xml(par, przebieg), "");
    }
}

// Each kind of object writes in one pass of its own: the module in 4, inputs in 8 and outputs in
// 16. The module also lists the identifiers of the pack's lines and relays whose function is not
// 0.
TEST(BiwXml, RelaysLinesAndModuleInTheirPasses)
{
    Srodowisko s(4);
    biw->ustalZadeklarowany(2, 1);
    // Pack 2: only relay 16 (common valve) and lines 4 and 6 in use.
    for (int i = 0; i < 16; ++i)
        tablicaBiwPk[16 + i]->ustalFunkcje(0);
    // The tables hold the packs one after another, 16 relays and 11 lines each, so pack 2 starts
    // at index 16 for relays and 11 for lines.
    for (int i = 0; i < 11; ++i)
        tablicaBiwLk[11 + i]->ustalFunkcje(0);
    BiwPk& pk16 = *tablicaBiwPk[16 + 15];
    pk16.ustalFunkcje(16);
    pk16.ustalKontroleCiaglosci(1);
    BiwLk& lk4 = *tablicaBiwLk[11 + 3];
    BiwLk& lk6 = *tablicaBiwLk[11 + 5];
    // The function is set before the message, because setting it afterwards would put the standard
    // text in place of "A&B".
    lk4.ustalFunkcje(11);
    lk4.ustalKomAlm("A&B");
    lk6.ustalFunkcje(6);
    BiwPar& par = *tablicaBiwPar[1];
    // 2 minutes and 3 seconds appear in the XML as 2 * 60 + 3 = 123 seconds.
    par.ustalMinutyCzasu(7, 2);
    par.ustalSekundyCzasu(7, 3);
    par.ustalSygnalizacjeWyladowania(1);

    EXPECT_EQ(xml(pk16, 8), "");
    EXPECT_EQ(xml(pk16, 16),
              "<output><id>0000A302</id><hardware_type>1</hardware_type><function>16</function>"
              "<control_of_operation>1</control_of_operation></output>");
    EXPECT_EQ(xml(*tablicaBiwPk[16], 16), "");  // function 0
    EXPECT_EQ(xml(lk4, 16), "");
    // The field is padded before it is escaped: "A&B" counts as 3 characters, hence 61 blanks,
    // although the ampersand is written as five.
    EXPECT_EQ(xml(lk4, 8),
              "<input><id>4000A302</id><function>11</function><tech_alarm_message>A&amp;B" +
                  std::string(61, ' ') + "</tech_alarm_message></input>");
    EXPECT_EQ(xml(lk6, 8), "<input><id>6000A302</id><function>6</function></input>");
    EXPECT_EQ(xml(par, 16), "");
    // Times are written as seconds in the order 1, 2, 3, 7, 4, 5, 6, which is not the order of the
    // record.
    EXPECT_EQ(xml(par, 4),
              "<module><id>0000A302</id>"
              "<activation_time_ev1>5</activation_time_ev1>"
              "<activation_time_ev2>5</activation_time_ev2>"
              "<activation_time_ev3>5</activation_time_ev3>"
              "<activation_time_cev>123</activation_time_cev>"
              "<delay_time_sealing>10</delay_time_sealing>"
              "<disablement_time_activ_reset>0</disablement_time_activ_reset>"
              "<delay_time_extinguishing>60</delay_time_extinguishing>"
              "<discharge_signalling>1</discharge_signalling>"
              "<function_extinguishing_disablement>0</function_extinguishing_disablement>"
              "<inputs><input><id>4000A302</id></input><input><id>6000A302</id></input></inputs>"
              "<outputs><output><id>0000A302</id></output></outputs></module>");
}

// Whether these objects are transmitted depends on the panel type: yes for types 3 and 9, no for
// type 4. None of them is printed for any of the three.
TEST(BiwObiekty, ClassFlagsComeFromThePanelModel)
{
    // Type 4 last: the flags are left as a fresh start has them.
    for (int typ : {3, 9, 4}) {
        Srodowisko s(typ);
        const uint8_t oczekiwana = (typ == 3 || typ == 9) ? 1 : 0;
        EXPECT_EQ(biw->czyDoTransmisji(), oczekiwana) << typ;
        EXPECT_EQ(tablicaBiwPk[0]->czyDoTransmisji(), oczekiwana);
        EXPECT_EQ(tablicaBiwLk[0]->czyDoTransmisji(), oczekiwana);
        EXPECT_EQ(tablicaBiwPar[0]->czyDoTransmisji(), oczekiwana);
        // The four print flags are added up, so one comparison with 0 covers them all.
        EXPECT_EQ(biw->czyDoWydruku() + tablicaBiwPk[0]->czyDoWydruku() +
                      tablicaBiwLk[0]->czyDoWydruku() + tablicaBiwPar[0]->czyDoWydruku(),
                  0);
        std::string t;
        tablicaBiwPar[0]->podajWydruk(t);
        tablicaBiwPar[0]->podajNaglowekWydruku(t);
        EXPECT_EQ(t, "");
    }
}
