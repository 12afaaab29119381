// The assignment table: the activation criteria of every output whose
// criterion names zones or inputs of other elements. Each row ties an owner
// (owner kind, owner number, two sub-indices) to one source: a zone with its
// panel number, or a QEL / QOV element with a set of its inputs.
//
// Towards the panel and the configuration file the table is one object of
// many records: one record per chunk (up to 64 rows) of one owner group,
// walked by its own cursor (zwiekszPolozenie within a group, slot 14 from
// group to group).
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "elementsystemu.h"
#include "rodzajeprzypisan.h"

class Stos : public ElementSystemu {
public:
    static constexpr int ROZMIAR_KOLUMNY = 120001;
    static constexpr int POJEMNOSC = 120000;          // rows the table takes
    static constexpr int MAKS_WIERSZY_GRUPY = 31744;  // rows of one owner
    static constexpr int MAKS_WPISOW_BLOKU = 64;      // rows of one record
    static constexpr int NAGLOWEK_BLOKU = 14;
    static constexpr int DLUGOSC_ZAPYTANIA = 7;
    static constexpr int MAKS_CENTRALA = 31;  // panel number of a zone row
    static constexpr int MAKS_STREFA = 1024;  // zone number of a zone row

    // Columns, in this order.
    enum Kolumna {
        RODZAJ_WLASCICIELA,
        NR_WLASCICIELA,
        PODINDEKS,
        RODZAJ_ZRODLA,
        NR_ZRODLA,
        DODATEK,
        PODINDEKS2,
        LICZBA_KOLUMN
    };

    Stos();
    ~Stos() override;
    Stos(const Stos&) = delete;
    Stos& operator=(const Stos&) = delete;

    // --- rows -------------------------------------------------------------
    // Appends one row. 0, or 1 when refused (nothing added): the table is
    // full, the owner already has MAKS_WIERSZY_GRUPY rows, or a zone row
    // (source kind 128) names a panel outside 0..31 or a zone outside 0..1024
    // (zone 0 stands for all zones of the panel).
    int dodajPrzypisanie(int rodzajW, int nrW, int podindeks, int rodzajZ, int nrZ, int dodatek,
                         int podindeks2);
    // Removes every row of the owner key, keeping the order of the others and
    // zeroing the freed rows at the end. Returns the number removed.
    int usunPrzypisania(int rodzajW, int nrW, int podindeks, int podindeks2);
    int podajLiczbePrzypisan(int rodzajW, int nrW, int podindeks, int podindeks2) const;
    // (nrZrodla, dodatek) of every row of the key, in table order, into
    // `pary` (room for 2 x podajLiczbePrzypisan values). Returns the pairs.
    int podajPrzypisania(int rodzajW, int nrW, int podindeks, int podindeks2, uint32_t* pary) const;
    // Two bytes per row of the key packed as in the record (room for
    // 2 x podajLiczbePrzypisan bytes). Returns the rows.
    int podajPrzypisaniaBlok(int rodzajW, int nrW, int podindeks, int podindeks2,
                             uint8_t* bajty) const;

    int podajLiczbeWierszy() const { return liczbaWierszy; }
    // Sets the row count after the columns were copied; 0, or 1 when n lies
    // outside 0..POJEMNOSC (nothing changed).
    int ustalLiczbeWierszy(int n);
    // Zeroes the rows in use, the count unchanged.
    void zerujWiersze();
    // Cursor reset, rows zeroed, count 0.
    void zeruj();

    // The columns, open to the editors' working copies. A pointer taken for
    // writing invalidates the table's lookup structures.
    const uint32_t* podajKolumne(int k) const;
    uint32_t* kolumnaDoZapisu(int k);
    // Copies the rows in use of all seven columns and the row count.
    void kopiujZ(const Stos& zrodlo);
    // Equal when both hold the same rows in the same order; the cursor and
    // the zeroed rows past the count are not compared.
    bool operator==(const Stos& inny) const;

    // --- cursor -----------------------------------------------------------
    // Cursor to the first group (QEL 1); the group walk as the file, the XML
    // export and the configuration read use it.
    void zerujPolozenie();
    // Cursor for a write to the panel: only the groups of the owner classes
    // selected for the transfer are walked, and when no owner class is
    // selected the table takes no part (slot 13 is 0). With every class
    // selected this is zerujPolozenie: the full walk, frame for frame.
    void zerujPolozenieZapisu();
    // Next chunk of the same group: returns 1 (position + 64) while the group
    // has further rows, else 0 (position back to 0). A chunk passed over
    // unseen (skipped after answers that never reached it) counts as the
    // total of the group's first chunk has it; when the unseen chunk is the
    // first, the group's size is unknown and the whole group is passed over.
    uint8_t zwiekszPolozenie();
    // How chunk `r` of `dlugosc` bytes stands to the walk, judged before it
    // is decoded. A chunk read from the panel or from a file is one of:
    enum class Blok {
        // the one the walk stands on: the owner and the position at the
        // cursor, 14 bytes and two per entry, n = min(64, total - position),
        // no entries only as the one chunk of an empty list, and a later
        // chunk carrying the total of the group's first chunk;
        Kursora,
        // not that chunk, or one at odds with itself;
        Obcy,
        // the chunk at the cursor, whole and at one with itself, whose group
        // total differs from that of the group's first chunk (a chunk
        // without entries whose total ends the group before it included):
        // either of the two may be the wrong one (zacznijGrupeOdNowa).
        Sprzeczny,
    };
    Blok ocenBlok(const uint8_t* r, size_t dlugosc) const;
    bool czyBlokKursora(const uint8_t* r, size_t dlugosc) const
    {
        return ocenBlok(r, dlugosc) == Blok::Kursora;
    }
    // After a Sprzeczny chunk of a read that can ask again: the rows taken
    // from the cursor's group go and the cursor goes back to the group's
    // first chunk, so the group is read again whole, totals and all.
    void zacznijGrupeOdNowa();
    // True from zacznijGrupeOdNowa until the group is read again up to the
    // chunk that contradicted it: the read of the group is not yet past the
    // fault, so answers up to there are no sign that the panel answers well.
    bool czyPowtorkaGrupy() const { return powtorkaDo >= 0; }

    // Source kind (128, 64, 66) of the owner's current activation variant,
    // asked of the owner object; 0 when it keeps no list or when the owner
    // number or a sub-index lies outside the configuration.
    static int rodzajZrodlaWlasciciela(int rodzaj, int nr, int podindeks, int podindeks2);

    // --- common slots -----------------------------------------------------
    uint8_t podajNrFunkcjiZapisu() override;
    uint8_t podajNrFunkcjiOdczytu() override;
    std::string podajOpis() override;
    uint32_t podajIdentyfikator() const override { return 0; }
    int podajStrefe() const override { return 0; }
    // What dekodujBlok returns for a chunk it does not take (0 when taken).
    // The first three leave the rows and the cursor unchanged: the chunk has
    // no place in the walk.
    static constexpr int BLOK_KROTKI = 1;          // shorter than its header
    static constexpr int BLOK_NIE_NA_MIEJSCU = 6;  // not the chunk expected
    static constexpr int BLOK_ZA_DLUGI = 7;        // more entries than 64 or than the record holds
    // The entries refused (beyond a capacity, or a zone above 1024): none of
    // the chunk's rows is added, and the cursor stands on the chunk as if it
    // had been taken, so that the walk goes on with the chunk after it
    // whether the chunk is skipped or asked again.
    static constexpr int WPISY_ODRZUCONE = 8;
    // 0 taken, else one of the four above. The chunk expected is the one at
    // position 0 of a group, or the next 64 of the group under way, with the
    // group's total and at least one entry.
    int dekodujBlok(const uint8_t* rekord, int dlugosc) override;
    void kodujBlok(uint8_t* bufor) override;
    void zapiszXML(std::string&, int) override {}
    int kodujZapytanie(uint8_t* bufor, uint8_t funkcja) override;
    int podajDlugoscBloku() const override { return dlugoscBloku; }
    void podajWydruk(std::string&) override {}
    void podajNaglowekWydruku(std::string&) override {}
    int czyDoWydruku() const override { return 0; }
    uint8_t czyDoTransmisji() const override { return wybiorczo && !cokolwiekWybrane ? 0 : 1; }
    int zwiekszNrPodbloku() override;

private:
    struct Klucz {
        uint32_t rodzaj, nr, podindeks, podindeks2;
        bool operator==(const Klucz&) const = default;
    };
    struct Indeks;

    Klucz kluczWiersza(int w) const;
    Klucz kluczGrupy() const;
    void uniewaznij();
    Indeks& indeks() const;
    int liczbaWGrupie(const Klucz& k) const;
    // One step of the group walk; false when it ends.
    bool krokGrupy(bool wybrane);
    void ustalOpis(int idTekstu, const char* przyrostek, int wartosc);

    std::vector<uint32_t> kolumny[LICZBA_KOLUMN];
    int liczbaWierszy = 0;

    // Cursor.
    uint8_t czyDalej = 0;
    uint8_t dlugoscBloku = NAGLOWEK_BLOKU;
    uint8_t rodzajGrupy = WLASCICIEL_QEL;
    uint8_t nrGrupy = 1;
    uint8_t podindeks2Grupy = 0;
    uint8_t podindeksGrupy = 0;
    int polozenie = 0;
    int razemGrupy = 0;  // the group's total, as its first chunk gave it
    // Whether czyDalej describes the chunk at the cursor (encoded, taken or
    // refused); false while that chunk has not been seen.
    bool blokZnany = false;
    int powtorkaDo = -1;  // czyPowtorkaGrupy: position of the chunk that contradicted
    bool wybiorczo = false;
    bool cokolwiekWybrane = true;

    // Read by the GUI thread while the worker walks the table.
    mutable std::mutex blokadaOpisu;
    std::string opisGrupy;

    // Lookup structures over the rows, rebuilt after any change.
    mutable std::unique_ptr<Indeks> indeksWierszy;
};
