/*
 * Exercises the assignment table, in which each row ties an owner (kind, number and two
 * sub-indexes) to a source (kind, number and addition). Rows are entered by dodajPrzypisanie,
 * through the raw columns or from decoded records, and are looked up by the four owner values. A
 * cursor picks the owner group and the position in it; kodujBlok and kodujZapytanie read the
 * cursor, zwiekszPolozenie and zwiekszNrPodbloku move it, and dekodujBlok checks later chunks
 * against it. Tests that decode run ustawKryteria first, because the owner's settings decide which
 * kind of source its entries become.
 */
#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "bramki.h"
#include "elementsystemu.h"
#include "limity_wierszy.h"
#include "rodzajeprzypisan.h"
#include "strefa.h"
#include "test_stos_pomoc.h"

using namespace stos_pomoc;

namespace {

// Rows of three owners, interleaved.
void wypelnij(Stos& s)
{
    // The arguments are owner kind, number and first sub-index, then source kind, number and
    // addition, and last the second sub-index. The function returns void because a failed
    // ASSERT_EQ does a plain return.
    ASSERT_EQ(s.dodajPrzypisanie(WLASCICIEL_QEL, 1, 0, ZRODLO_STREFY, 5, 0, 0), 0);
    ASSERT_EQ(s.dodajPrzypisanie(WLASCICIEL_QAM, 2, 3, ZRODLO_STREFY, 6, 1, 0), 0);
    ASSERT_EQ(s.dodajPrzypisanie(WLASCICIEL_QEL, 1, 0, ZRODLO_STREFY, 7, 2, 0), 0);
    ASSERT_EQ(s.dodajPrzypisanie(WLASCICIEL_PRZEKAZNIK_JAV90, 1, 2, ZRODLO_STREFY, 8, 0, 5), 0);
    ASSERT_EQ(s.dodajPrzypisanie(WLASCICIEL_QEL, 1, 0, ZRODLO_STREFY, 9, 3, 0), 0);
}

TEST(Stos, RowsByOwnerKey)
{
    Srodowisko env(4);
    Stos s;
    wypelnij(s);
    EXPECT_EQ(s.podajLiczbeWierszy(), 5);
    EXPECT_EQ(s.podajLiczbePrzypisan(WLASCICIEL_QEL, 1, 0, 0), 3);
    // The second sub-index belongs to the key: the row was added with 5, so asking for 4 finds
    // nothing.
    EXPECT_EQ(s.podajLiczbePrzypisan(WLASCICIEL_PRZEKAZNIK_JAV90, 1, 2, 5), 1);
    EXPECT_EQ(s.podajLiczbePrzypisan(WLASCICIEL_PRZEKAZNIK_JAV90, 1, 2, 4), 0);
    uint32_t pary[6] = {};
    // Two values are written per row, source number then addition, in table order. The array must
    // have room for twice the number of rows found.
    ASSERT_EQ(s.podajPrzypisania(WLASCICIEL_QEL, 1, 0, 0, pary), 3);
    EXPECT_EQ(std::vector<uint32_t>(pary, pary + 6), (std::vector<uint32_t>{5, 0, 7, 2, 9, 3}));

    // Removing the key from the middle keeps the others in order and leaves
    // zeros in the freed rows.
    EXPECT_EQ(s.usunPrzypisania(WLASCICIEL_QEL, 1, 0, 0), 3);
    // The last row's 114 is the value of WLASCICIEL_PRZEKAZNIK_JAV90. Columns stand in the
    // argument order of dodajPrzypisanie.
    EXPECT_EQ(wiersze(s), (std::vector<Wiersz>{{WLASCICIEL_QAM, 2, 3, ZRODLO_STREFY, 6, 1, 0},
                                               {114, 1, 2, ZRODLO_STREFY, 8, 0, 5}}));
    for (int k = 0; k < Stos::LICZBA_KOLUMN; ++k)
        for (int r = 2; r < 5; ++r)
            EXPECT_EQ(s.podajKolumne(k)[r], 0u) << k << "/" << r;
    // Removing a key without rows is no error; the answer is the number removed, here 0.
    EXPECT_EQ(s.usunPrzypisania(WLASCICIEL_QEL, 1, 0, 0), 0);
    EXPECT_EQ(s.podajPrzypisania(WLASCICIEL_QEL, 1, 0, 0, pary), 0);
}

TEST(Stos, WorkingCopyThroughTheColumns)
{
    Srodowisko env(4);
    Stos s, kopia;
    wypelnij(s);
    // Column by column, then the count, as the editors copy a table.
    for (int k = 0; k < Stos::LICZBA_KOLUMN; ++k)
        std::copy_n(s.podajKolumne(k), s.podajLiczbeWierszy(), kopia.kolumnaDoZapisu(k));
    // Writing into columns does not change the row count, so the copied rows count as present just
    // after this call.
    EXPECT_EQ(kopia.ustalLiczbeWierszy(s.podajLiczbeWierszy()), 0);
    EXPECT_EQ(wiersze(kopia), wiersze(s));
    EXPECT_EQ(kopia.podajLiczbePrzypisan(WLASCICIEL_QEL, 1, 0, 0), 3);
    // A value written into a column is seen by the lookups.
    kopia.kolumnaDoZapisu(Stos::NR_WLASCICIELA)[0] = 9;
    // Row 0 was the first of the three QEL 1 rows. With its number changed to 9, QEL 1 keeps two
    // rows and QEL 9 gains one.
    EXPECT_EQ(kopia.podajLiczbePrzypisan(WLASCICIEL_QEL, 1, 0, 0), 2);
    EXPECT_EQ(kopia.podajLiczbePrzypisan(WLASCICIEL_QEL, 9, 0, 0), 1);

    Stos druga;
    druga.kopiujZ(s);
    EXPECT_EQ(wiersze(druga), wiersze(s));
    // A count below zero or above the capacity is refused with 1 and the old count of 5 stays.
    EXPECT_EQ(druga.ustalLiczbeWierszy(-1), 1);
    EXPECT_EQ(druga.ustalLiczbeWierszy(Stos::POJEMNOSC + 1), 1);
    EXPECT_EQ(druga.podajLiczbeWierszy(), 5);

    druga.zerujWiersze();
    // zerujWiersze clears the values but keeps the count, so the five rows now all match the key
    // 0, 0, 0, 0. zeruj drops the count as well.
    EXPECT_EQ(druga.podajLiczbeWierszy(), 5);
    EXPECT_EQ(druga.podajLiczbePrzypisan(0, 0, 0, 0), 5);
    druga.zeruj();
    EXPECT_EQ(druga.podajLiczbeWierszy(), 0);
    // Columns are numbered 0 to 6; an index outside them gives a null pointer and no access to
    // another column.
    EXPECT_EQ(druga.podajKolumne(7), nullptr);
    EXPECT_EQ(druga.kolumnaDoZapisu(-1), nullptr);
}

TEST(Stos, EqualWhenTheSameRowsStandInTheSameOrder)
{
    Srodowisko env(4);
    Stos s, kopia, pusty, pustyDrugi;
    wypelnij(s);
    kopia.kopiujZ(s);
    EXPECT_TRUE(kopia == s);
    EXPECT_TRUE(pusty == pustyDrugi);
    EXPECT_FALSE(pusty == s);

    // One value in any column differs.
    for (int k = 0; k < Stos::LICZBA_KOLUMN; ++k) {
        Stos inny;
        inny.kopiujZ(s);
        // Changes the last row, so a comparison that stopped early would miss it.
        ++inny.kolumnaDoZapisu(k)[4];
        EXPECT_FALSE(inny == s) << k;
    }
    // The same rows in another order.
    Stos odwrotnie;
    // Reads the rows from last to first. The values can be passed straight on because column k
    // holds argument k of dodajPrzypisanie.
    for (int r = s.podajLiczbeWierszy() - 1; r >= 0; --r) {
        int p[Stos::LICZBA_KOLUMN];
        for (int k = 0; k < Stos::LICZBA_KOLUMN; ++k)
            p[k] = int(s.podajKolumne(k)[r]);
        ASSERT_EQ(odwrotnie.dodajPrzypisanie(p[0], p[1], p[2], p[3], p[4], p[5], p[6]), 0);
    }
    EXPECT_EQ(odwrotnie.podajLiczbeWierszy(), s.podajLiczbeWierszy());
    EXPECT_FALSE(odwrotnie == s);
    // One row fewer: the zeroed row past the count is not compared.
    Stos krotszy;
    krotszy.kopiujZ(s);
    // This takes out the three QEL 1 rows and leaves two of the five.
    krotszy.usunPrzypisania(WLASCICIEL_QEL, 1, 0, 0);
    EXPECT_FALSE(krotszy == s);
    krotszy.zeruj();
    EXPECT_TRUE(krotszy == pusty);
}

TEST(Stos, AdditionsBeyondACapacityAreRefused)
{
    Srodowisko env(4);
    Stos s;
    struct Przypadek {
        const char* nazwa;
        int rodzajZ, nrZ, dodatek, wynik;
    };
    // A zone source takes numbers 0 to 1024 and additions 0 to 31, with both ends allowed. For
    // source kind 64 the same limits do not apply: number 250 with addition 0xFF is accepted.
    const Przypadek przypadki[] = {
        {"zone 1024 of panel 31", ZRODLO_STREFY, 1024, 31, 0},
        {"all zones of panel 0", ZRODLO_STREFY, 0, 0, 0},
        {"zone 1025", ZRODLO_STREFY, 1025, 0, 1},
        {"zone -1", ZRODLO_STREFY, -1, 0, 1},
        {"panel 32", ZRODLO_STREFY, 5, 32, 1},
        {"panel -1", ZRODLO_STREFY, 5, -1, 1},
        {"QEL inputs", 64, 250, 0xFF, 0},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(s.dodajPrzypisanie(WLASCICIEL_PK, 1, 0, p.rodzajZ, p.nrZ, p.dodatek, 0), p.wynik) << p.nazwa;
    // Just the three accepted cases left a row.
    EXPECT_EQ(s.podajLiczbeWierszy(), 3);

    // One owner holds at most 31,744 rows.
    s.zeruj();
    // Spreads the rows over valid zones: the last i, 31743, gives zone 993 of panel 30, so no row
    // is refused for its source.
    for (int i = 0; i < Stos::MAKS_WIERSZY_GRUPY; ++i)
        ASSERT_EQ(s.dodajPrzypisanie(WLASCICIEL_PK, 2, 0, ZRODLO_STREFY, i % 1025, i / 1025, 0), 0) << i;
    // Zone 1 of panel 31 is a valid source, so the refusal comes from the owner's row limit. The
    // same source for owner 3 goes in.
    EXPECT_EQ(s.dodajPrzypisanie(WLASCICIEL_PK, 2, 0, ZRODLO_STREFY, 1, 31, 0), 1);
    EXPECT_EQ(s.dodajPrzypisanie(WLASCICIEL_PK, 3, 0, ZRODLO_STREFY, 1, 31, 0), 0);

    // The table holds at most 120,000 rows.
    while (s.podajLiczbeWierszy() < Stos::POJEMNOSC)
        ASSERT_EQ(s.dodajPrzypisanie(WLASCICIEL_LS, 1 + s.podajLiczbeWierszy() / 30000, 0, ZRODLO_QEL, 1, 1, 0), 0);
    // The fill moves to another owner number every 30,000 rows to stay under the limit per owner.
    // Number 8 has no rows yet, so here it is the full table that refuses.
    EXPECT_EQ(s.dodajPrzypisanie(WLASCICIEL_LS, 8, 0, ZRODLO_QEL, 1, 1, 0), 1);
    EXPECT_EQ(s.podajLiczbeWierszy(), Stos::POJEMNOSC);
}

TEST(Stos, ChunkRecordsAndZonePacking)
{
    Srodowisko env(4);
    Stos s;
    // A group without rows: 14 bytes, n = 0, nothing follows.
    s.zerujPolozenie();
    // The 0xEE filling shows that the zeros expected in the header were written by kodujBlok.
    Rekord r(MAKS_DLUGOSC_BLOKU, 0xEE);
    s.kodujBlok(r.data());
    EXPECT_EQ(s.podajDlugoscBloku(), 14);
    EXPECT_EQ(Rekord(r.begin(), r.begin() + 14), (Rekord{64, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(s.zwiekszPolozenie(), 0);

    // QEL 1: zone 1024 of panel 31, zone 7 of panel 0, then 63 more zones.
    s.dodajPrzypisanie(WLASCICIEL_QEL, 1, 0, ZRODLO_STREFY, 1024, 31, 0);
    s.dodajPrzypisanie(WLASCICIEL_QEL, 1, 0, ZRODLO_STREFY, 7, 0, 0);
    for (int z = 1; z <= 63; ++z)
        s.dodajPrzypisanie(WLASCICIEL_QEL, 1, 0, ZRODLO_STREFY, z, 1, 0);
    s.dodajPrzypisanie(WLASCICIEL_QEL, 2, 0, ZRODLO_QEL, 0x1F5, 0x1AB, 0);  // an input row keeps the low bytes
    s.zerujPolozenie();
    s.kodujBlok(r.data());
    // The group has 2 + 63 = 65 rows and a chunk carries at most 64 entries of two bytes, so one
    // row is left for a second chunk.
    ASSERT_EQ(s.podajDlugoscBloku(), 14 + 128);
    // Byte 10 is the total of the group, byte 12 the position of this chunk's first row and byte
    // 13 the number of entries in it.
    EXPECT_EQ(Rekord(r.begin(), r.begin() + 18), (Rekord{64, 0, 0, 1, 0, 0, 0, 0, 0, 0, 65, 0, 0, 64, 0xFC, 0x00, 0x00, 0x07}));
    // Entries 0 and 1 are the two zones added first, so entry 63 is zone 62: 1 * 8 gives 0x08 for
    // panel 1.
    EXPECT_EQ(r[14 + 2 * 63], 0x08);  // zone 62 of panel 1
    EXPECT_EQ(r[15 + 2 * 63], 62);
    Rekord q(7);
    EXPECT_EQ(s.kodujZapytanie(q.data(), 0), 7);
    EXPECT_EQ(q, (Rekord{64, 0, 0, 1, 0, 0, 0}));
    // Returns 1 while the group has rows after the current chunk; the request then asks for
    // position 64 in its last byte.
    ASSERT_EQ(s.zwiekszPolozenie(), 1);
    EXPECT_EQ(s.kodujZapytanie(q.data(), 0), 7);
    EXPECT_EQ(q, (Rekord{64, 0, 0, 1, 0, 0, 64}));
    s.kodujBlok(r.data());
    ASSERT_EQ(s.podajDlugoscBloku(), 16);
    EXPECT_EQ(Rekord(r.begin(), r.begin() + 16), (Rekord{64, 0, 0, 1, 0, 0, 0, 0, 0, 0, 65, 0, 64, 1, 0x08, 63}));
    EXPECT_EQ(s.zwiekszPolozenie(), 0);

    // Moving to the next owner also puts the position back to 0, as byte 12 of the record below
    // shows.
    ASSERT_EQ(s.zwiekszNrPodbloku(), 1);  // QEL 2
    s.kodujBlok(r.data());
    // An entry of a QEL source is the addition and then the number, one byte each: 0x1AB becomes
    // 0xAB and 0x1F5 becomes 0xF5.
    EXPECT_EQ(Rekord(r.begin(), r.begin() + 16), (Rekord{64, 0, 0, 2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0xAB, 0xF5}));
    uint8_t bajty[2];
    // Gives the same entry bytes without the header and returns the number of rows, not of bytes.
    EXPECT_EQ(s.podajPrzypisaniaBlok(WLASCICIEL_QEL, 2, 0, 0, bajty), 1);
    EXPECT_EQ(Rekord(bajty, bajty + 2), (Rekord{0xAB, 0xF5}));
}

TEST(Stos, DecodingTakesTheOwnersSourceKind)
{
    Srodowisko env(4);
    ustawKryteria();
    // Decoding works on the global table, which may hold rows already, so it is emptied first.
    Stos& s = *stos;
    s.zeruj();
    // QEL 1 takes zones: panel in the upper five bits.
    const Rekord strefy{64, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, 0, 0, 2, 0xFC, 0x00, 0x00, 0x07};
    EXPECT_EQ(s.dekodujBlok(strefy.data(), int(strefy.size())), 0);
    // QEL 2 takes QEL inputs: input set, element number.
    s.zerujPolozenie();
    // The same two-byte entry is read differently here: 0x05 is the addition and 12 the source
    // number, with no zone packing.
    const Rekord wejscia{64, 0, 0, 2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0x05, 12};
    EXPECT_EQ(s.dekodujBlok(wejscia.data(), int(wejscia.size())), 0);
    // QEL 3 keeps no list: its rows go, nothing is added.
    s.dodajPrzypisanie(WLASCICIEL_QEL, 3, 0, ZRODLO_STREFY, 1, 0, 0);
    const Rekord bez{64, 0, 0, 3, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0x00, 0x09};
    // The result is 0 although the entry is dropped; an owner without a list is not treated as a
    // bad record.
    EXPECT_EQ(s.dekodujBlok(bez.data(), int(bez.size())), 0);
    EXPECT_EQ(wiersze(s), (std::vector<Wiersz>{{64, 1, 0, ZRODLO_STREFY, 1024, 31, 0},
                                               {64, 1, 0, ZRODLO_STREFY, 7, 0, 0},
                                               {64, 2, 0, ZRODLO_QEL, 12, 5, 0}}));
    // An empty chunk clears the group.
    const Rekord pusty{64, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(s.dekodujBlok(pusty.data(), int(pusty.size())), 0);
    EXPECT_EQ(s.podajLiczbePrzypisan(WLASCICIEL_QEL, 1, 0, 0), 0);
    EXPECT_EQ(s.zwiekszPolozenie(), 0);
}

TEST(Stos, OwnerSourceKinds)
{
    Srodowisko env(4);
    ustawKryteria();
    struct Przypadek {
        const char* nazwa;
        int rodzaj, nr, podindeks, podindeks2, wynik;
    };
    // The expected 0 means that the owner keeps no list. It covers numbers beyond the panel's
    // count, sub-indexes the kind does not have, and owners whose settings give them no sources,
    // such as QEL 3 and PK 1.
    const Przypadek przypadki[] = {
        {"QEL zones", WLASCICIEL_QEL, 1, 0, 0, ZRODLO_STREFY},
        {"QEL inputs", WLASCICIEL_QEL, 2, 0, 0, ZRODLO_QEL},
        {"QEL without list", WLASCICIEL_QEL, 3, 0, 0, 0},
        {"QEL 0", WLASCICIEL_QEL, 0, 0, 0, 0},
        {"QEL beyond count", WLASCICIEL_QEL, 251, 0, 0, 0},
        {"last output of last QAM", WLASCICIEL_QAM, 100, 8, 0, ZRODLO_STREFY},
        {"QAM output 7", WLASCICIEL_QAM, 100, 7, 0, 0},
        {"QAM output 9", WLASCICIEL_QAM, 100, 9, 0, 0},
        {"QAM output 0", WLASCICIEL_QAM, 100, 0, 0, 0},
        {"QAM beyond count", WLASCICIEL_QAM, 101, 1, 0, 0},
        {"HUP", WLASCICIEL_HUP, 1, 0, 0, ZRODLO_STREFY},
        {"HIB", WLASCICIEL_HIB, 1, 0, 0, ZRODLO_STREFY},
        {"HOF type", 88, 1, 0, 0, ZRODLO_STREFY},
        {"HIB 2", WLASCICIEL_HIB, 2, 0, 0, 0},
        {"LS", WLASCICIEL_LS, 1, 0, 0, ZRODLO_STREFY},
        {"LS beyond count", WLASCICIEL_LS, 9, 0, 0, 0},
        {"PK 2", WLASCICIEL_PK, 2, 0, 0, ZRODLO_STREFY},
        {"PK 1", WLASCICIEL_PK, 1, 0, 0, 0},
        {"JAV", WLASCICIEL_JAV, 1, 0, 0, ZRODLO_STREFY},
        {"BEK 8", WLASCICIEL_BEK, 1, 0, 8, ZRODLO_STREFY},
        {"BEK 9", WLASCICIEL_BEK, 1, 0, 9, 0},
        {"BOJ 4 PK2", WLASCICIEL_PRZEKAZNIK_JAV90, 1, 2, 4, ZRODLO_STREFY},
        {"BOJ 4 PK1", WLASCICIEL_PRZEKAZNIK_JAV90, 1, 1, 4, 0},
        {"BUV PK1", WLASCICIEL_PRZEKAZNIK_JAV90, 1, 1, 5, ZRODLO_STREFY},
        {"relay 3", WLASCICIEL_PRZEKAZNIK_JAV90, 1, 3, 5, 0},
        {"module 6", WLASCICIEL_PRZEKAZNIK_JAV90, 1, 1, 6, 0},
        {"JAV 9000 beyond count", WLASCICIEL_PRZEKAZNIK_JAV90, 101, 1, 5, 0},
        {"WUD PK", WLASCICIEL_WUD, 1, 2, 0, ZRODLO_STREFY},
        {"WUD LS4", WLASCICIEL_WUD, 1, 6, 0, ZRODLO_STREFY},
        {"WUD LS1", WLASCICIEL_WUD, 1, 3, 0, 0},
        {"WUD sub-index 1", WLASCICIEL_WUD, 1, 1, 0, 0},
        {"WUD sub-index 7", WLASCICIEL_WUD, 1, 7, 0, 0},
        {"unknown kind", 97, 1, 0, 0, 0},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(Stos::rodzajZrodlaWlasciciela(p.rodzaj, p.nr, p.podindeks, p.podindeks2), p.wynik)
            << p.nazwa;
}

TEST(Stos, DecoderRefusesBadRecordsAndChangesNothing)
{
    Srodowisko env(4);
    ustawKryteria();
    Stos& s = *stos;
    s.zeruj();
    s.dodajPrzypisanie(WLASCICIEL_QEL, 1, 0, ZRODLO_STREFY, 3, 0, 0);
    // QEL 1 with a total of 2 at position 0, holding zones 1 and 2 of panel 0; the cases below
    // each spoil one thing in it.
    Rekord dobry{64, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, 0, 0, 2, 0, 1, 0, 2};
    struct Przypadek {
        const char* nazwa;
        int bajt, wartosc, dlugosc, wynik;
    };
    // With 200 bytes 65 entries would fit, so only the limit of 64 can refuse them. Three entries
    // need 14 + 6 = 20 bytes and 18 are given. In the last case the second entry becomes zone
    // 0x702, and the valid first one must not be added either.
    const Przypadek przypadki[] = {
        {"shorter than the header", -1, 0, 13, Stos::BLOK_KROTKI},
        {"n above 64", 13, 65, 200, Stos::BLOK_ZA_DLUGI},
        {"n beyond the record", 13, 3, 18, Stos::BLOK_ZA_DLUGI},
        {"position not expected", 12, 64, 18, Stos::BLOK_NIE_NA_MIEJSCU},
        {"zone above 1024", 16, 0x07, 18, Stos::WPISY_ODRZUCONE},
    };
    for (const auto& p : przypadki) {
        Rekord r = dobry;
        // Grows the vector where the stated length is larger but never shrinks it, so the 13-byte
        // case still has its 18 bytes behind it.
        r.resize(std::max<size_t>(r.size(), size_t(p.dlugosc)), 0);
        if (p.bajt >= 0)
            r[size_t(p.bajt)] = uint8_t(p.wartosc);
        Rekord q(7), przed(7);
        // The request is made from the cursor, so equal requests before and after the call show
        // that it did not move.
        s.kodujZapytanie(przed.data(), 0);
        EXPECT_EQ(s.dekodujBlok(r.data(), p.dlugosc), p.wynik) << p.nazwa;
        EXPECT_EQ(wiersze(s), (std::vector<Wiersz>{{64, 1, 0, ZRODLO_STREFY, 3, 0, 0}})) << p.nazwa;
        s.kodujZapytanie(q.data(), 0);
        EXPECT_EQ(q, przed) << p.nazwa << ": cursor unchanged";
    }
    // A further chunk must continue the group the cursor is on.
    ASSERT_EQ(s.dekodujBlok(dobry.data(), int(dobry.size())), 0);
    ASSERT_EQ(s.zwiekszPolozenie(), 0);  // 0 + 2 of 2
    Rekord dalej{64, 0, 0, 2, 0, 0, 0, 0, 0, 0, 70, 0, 0, 64};
    // The entries stay zero; the input rows need no particular source number for these checks.
    dalej.resize(14 + 128, 0);
    ASSERT_EQ(s.dekodujBlok(dalej.data(), int(dalej.size())), 0);  // QEL 2: 64 of 70 input rows
    ASSERT_EQ(s.zwiekszPolozenie(), 1);
    Rekord obcy = dalej;
    obcy[3] = 1;  // QEL 1 at position 64
    obcy[12] = 64;
    obcy[13] = 6;
    // A chunk at a position other than 0 has to name the owner the cursor stands on. QEL 2 is
    // halfway, so QEL 1 is refused and the 64 rows remain.
    EXPECT_EQ(s.dekodujBlok(obcy.data(), 14 + 12), Stos::BLOK_NIE_NA_MIEJSCU);
    EXPECT_EQ(s.podajLiczbePrzypisan(WLASCICIEL_QEL, 2, 0, 0), 64);
    // Nor one of another total than the group's first chunk, nor one without
    // entries, which would empty the group; the right one is taken.
    constexpr int OBCY = Stos::BLOK_NIE_NA_MIEJSCU;
    // Totals 64, 128 and 71 agree with position 64 plus their own entries, so the refusal rests on
    // the 70 announced by the first chunk. The right chunk stands last because it completes the
    // group.
    for (const auto& [razem, n, wynik] : {std::tuple{64, 0, OBCY}, std::tuple{0, 0, OBCY}, std::tuple{128, 64, OBCY},
                                          std::tuple{71, 7, OBCY}, std::tuple{70, 6, 0}}) {
        Rekord r = dalej;
        r[10] = uint8_t(razem);
        r[12] = 64;
        r[13] = uint8_t(n);
        EXPECT_EQ(s.dekodujBlok(r.data(), 14 + 2 * n), wynik) << razem << " " << n;
    }
    EXPECT_EQ(s.podajLiczbePrzypisan(WLASCICIEL_QEL, 2, 0, 0), 70);

    // Capacity: a chunk that would take the table above its rows is refused.
    s.zeruj();
    for (int i = 0; s.podajLiczbeWierszy() < Stos::POJEMNOSC - 1; ++i)
        ASSERT_EQ(s.dodajPrzypisanie(WLASCICIEL_LS, 1 + i / 30000, 0, ZRODLO_QEL, 1, 1, 0), 0);
    // One row is free and the chunk brings two. It is refused as a whole, so the free row stays
    // free.
    EXPECT_EQ(s.dekodujBlok(dobry.data(), int(dobry.size())), Stos::WPISY_ODRZUCONE);
    EXPECT_EQ(s.podajLiczbeWierszy(), Stos::POJEMNOSC - 1);
}

TEST(Stos, ArbitraryRecordsKeepTheTableSound)
{
    Srodowisko env(4);
    ustawKryteria();
    Stos& s = *stos;
    s.zeruj();
    // A fixed seed gives the same records in each run, so a failure can be repeated.
    std::mt19937 los(7);
    const uint8_t rodzaje[] = {WLASCICIEL_QEL, WLASCICIEL_QAM, WLASCICIEL_HUP, WLASCICIEL_HIB, WLASCICIEL_JAV, WLASCICIEL_WUD, WLASCICIEL_BEK, WLASCICIEL_PRZEKAZNIK_JAV90, WLASCICIEL_PK, WLASCICIEL_LS, 7};
    for (int i = 0; i < 20000; ++i) {
        Rekord r(los() % 160);
        for (uint8_t& b : r)
            b = uint8_t(los());
        // Purely random bytes would seldom get past the header checks, so about half of the
        // records long enough for a header receive one that can be accepted.
        if (r.size() >= 14 && los() % 2) {
            // A plausible header: a known owner, few entries, an expected position.
            r[0] = rodzaje[los() % std::size(rodzaje)];
            r[3] = uint8_t(1 + los() % 3);
            r[11] = 0;
            r[12] = uint8_t(los() % 4 ? 0 : 64);
            // Up to 69 entries, so that counts above the limit of 64 occur as well.
            r[13] = uint8_t(los() % 70);
        }
        const int wynik = s.dekodujBlok(r.data(), int(r.size()));
        ASSERT_TRUE(wynik == 0 || wynik == Stos::BLOK_KROTKI || wynik == Stos::BLOK_NIE_NA_MIEJSCU ||
                    wynik == Stos::BLOK_ZA_DLUGI || wynik == Stos::WPISY_ODRZUCONE)
            << wynik;
        // Moves the cursor at random between records, so chunks arrive both where they are
        // expected and where they are not.
        switch (los() % 4) {
        case 0: s.zwiekszPolozenie(); break;
        case 1: s.zwiekszNrPodbloku(); break;
        case 2: s.zerujPolozenie(); break;
        default: break;
        }
        Rekord wyjscie(MAKS_DLUGOSC_BLOKU);
        s.kodujBlok(wyjscie.data());
        // Whatever rows and cursor the record left, an encoded chunk stays within the header and
        // 64 entries.
        ASSERT_LE(s.podajDlugoscBloku(), 14 + 128);
        // The same bytes also go to a random zone's decoder; its result is not checked.
        tablicaStref[los() % 1024]->dekodujBlok(r.data(), int(r.size()));
    }
    ASSERT_LE(s.podajLiczbeWierszy(), Stos::POJEMNOSC);
    for (const Wiersz& w : wiersze(s))
        if (std::get<3>(w) == ZRODLO_STREFY) {
            // Elements 4 and 5 of a row are the source number and the addition, which for a zone
            // source is the panel.
            EXPECT_LE(std::get<4>(w), 1024u);
            EXPECT_LE(std::get<5>(w), 31u);
        }
    // Without an accepted record the checks above would pass on an empty table and prove nothing.
    EXPECT_GT(s.podajLiczbeWierszy(), 0);
}

TEST(Stos, FunctionCodesAndRowLimitsByFirmware)
{
    for (const LimitWierszy& p : LIMITY_WIERSZY) {
        // A new environment for each table row, so the type and version of one panel do not carry
        // over to the next.
        Srodowisko env(p.typ);
        ustawWersje(p.wersja);
        // Stops the test if the version was not taken, as the codes and limits below would then
        // belong to another firmware.
        ASSERT_EQ(centrala->podajWersje(), p.wersja);
        EXPECT_EQ(stos->podajNrFunkcjiZapisu(), p.zapis) << p.typ << "/" << p.wersja;
        EXPECT_EQ(stos->podajNrFunkcjiOdczytu(), p.odczyt) << p.typ << "/" << p.wersja;
        // A limit of 0 in the list stands for no limit of its own; the full capacity of the table
        // is expected then.
        EXPECT_EQ(limitWierszyStosu(), p.limit ? p.limit : Stos::POJEMNOSC) << p.typ << "/" << p.wersja;
    }
}

TEST(Stos, SlotsOfTheTable)
{
    Srodowisko env(4);
    // The last byte, 0xF1, is the letter ń in CP1250.
    EXPECT_EQ(stos->podajNazwe(), "Stos przypisa\xF1");
    EXPECT_EQ(stos->podajOpis(), "");
    EXPECT_EQ(stos->czyDoWydruku(), 0);
    EXPECT_EQ(stos->czyDoTransmisji(), 1);
    EXPECT_EQ(stos->podajIdentyfikator(), 0u);
    std::string t;
    // The table adds nothing to the XML, even with all eight low pass bits set, nor to the
    // printout; t collects all three calls and must stay empty.
    stos->zapiszXML(t, 0xFF);
    stos->podajWydruk(t);
    stos->podajNaglowekWydruku(t);
    EXPECT_EQ(t, "");
}

}  // namespace
