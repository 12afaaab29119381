// Scaffolding shared by the configuration object classes: firmware gates,
// criterion tables, the identifier builder, the line element that carries a
// device, the lists of the assignment table (zone runs, input cells, XML
// lists), XML element helpers, printout rows and fixed-width messages.
//
// Conventions every class follows:
// - Text operations take (std::string* tekst, int value): value 0 stands for
//   the object's own value, a null pointer asks only for the value; the text
//   is replaced, and is empty when the value has no text. They return the
//   value used.
// - Record decoders take (const uint8_t* rekord, int dlugosc) and refuse a
//   record shorter than their own; encoders write exactly their length.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "elementsystemu.h"
#include "language.h"  // sformatuj for the printout rows
#include "rekord.h"

class Element;
class Stos;

// ---------------------------------------------------------------------------
// Kinds of the assignment table.

// Source kinds of an assignment row (and of every output's podajRodzajZrodla).
constexpr int ZRODLO_BRAK = 0;     // the criterion keeps no list
constexpr int ZRODLO_QEL = 64;     // inputs of QEL elements
constexpr int ZRODLO_QOV = 66;     // inputs of QOV elements
constexpr int ZRODLO_STREFY = 128; // zones with their panel number

// Owner kinds of the rows.
constexpr int WLASCICIEL_QEL = 64;
constexpr int WLASCICIEL_QAM = 65;
constexpr int WLASCICIEL_HUP = 80;
constexpr int WLASCICIEL_HIB = 81;
constexpr int WLASCICIEL_JAV = 96;
constexpr int WLASCICIEL_WUD = 103;
constexpr int WLASCICIEL_BEK = 113;
constexpr int WLASCICIEL_PRZEKAZNIK_JAV90 = 114;
constexpr int WLASCICIEL_PK = 129;
constexpr int WLASCICIEL_LS = 130;

// ---------------------------------------------------------------------------
// Firmware gates: a feature is missing on a panel type whose firmware version
// is below the threshold listed for it; types not listed always have it.

struct ProgWersji {
    int typ;
    int wersja;
};

// True when the root's panel type is listed and its version is below the
// threshold of that type. False without a root.
bool ponizejProgu(std::initializer_list<ProgWersji> progi);

enum class Brama {
    KryteriaKzN,   // type 4 < 37, 5 < 27, 3 < 24, 6 < 20: no k-of-n criteria
    StareWarianty, // type 4 < 27, 5 < 17, 3 < 14: the oldest variant ranges
    FunkcjeStosu,  // type 4 < 31, 5 < 21, 6 < 14, 3 < 18: old Stos function codes
    LimitStosu10k, // type 4 < 23, 5 < 14: at most 10,000 Stos rows
};
bool czyStareOprogramowanie(Brama b);

// True on the extended panel models (their record layouts); false on the
// default model and without a root.
bool czyModelRozszerzony();

// Firmware version from which the QEL inputs may be fire-alarm inputs.
constexpr int WERSJA_ALARMU_POZAROWEGO_QEL = 40;
bool czyAlarmPozarowyQel();

// Rows of the assignment table the panel accepts (10,000, 64,000 or 120,000).
int limitWierszyStosu();

// ---------------------------------------------------------------------------
// Criterion tables: variant -> text id, source kind of its list, k-of-n.

struct Kryterium {
    int wariant;
    int idTekstu;
    int rodzajZrodla = ZRODLO_BRAK;
    bool kzn = false;
};

class TabelaKryteriow {
public:
    // idPozaZakresem: text of a variant not in the table, -1 for no text.
    template <size_t N>
    constexpr TabelaKryteriow(const Kryterium (&w)[N], int idPozaZakresem = -1)
        : wiersze(w), liczba(int(N)), idPoza(idPozaZakresem)
    {
    }

    const Kryterium* znajdz(int wariant) const;
    int idTekstu(int wariant) const;            // -1 when there is no text
    int rodzajZrodla(int wariant) const;        // 0 for a variant not listed
    bool czyKzN(int wariant) const;
    int najwyzszyWariant() const;
    // Replaces *tekst with the variant's text (empty when none) when tekst is
    // not null.
    void opis(std::string* tekst, int wariant) const;
    // The text operation of a class: variant v, or the object's own variant
    // `wlasny` when v is 0; returns the variant used.
    int opisWariantu(std::string* tekst, int v, int wlasny) const;

private:
    const Kryterium* wiersze;
    int liczba;
    int idPoza;
};

// Activation criteria of a control unit's relay (JAV 7000 relay P1, the relays
// of the JAV 9000 modules): variants 0..8 with texts 151-157, 435, 436 (any
// other variant text 151), zone lists for 2, 3 and 5..8, k-of-n for 7 and 8.
const TabelaKryteriow& kryteriaPrzekaznika();
// Highest relay variant the panel's firmware takes: 8, or 6 without the
// k-of-n criteria.
int najwyzszyWariantPrzekaznika();

// An activation criterion over a criterion table: the variant, k of a k-of-n
// zone criterion (kept only while the variant is a k-of-n one, else 1) and
// the k-of-n flag that podajRodzajZrodla refreshes. The rules of a QEL, a QAM
// and a relay output of a control unit.
class KryteriumKzN {
public:
    explicit KryteriumKzN(const TabelaKryteriow& t) : tabela(&t) {}

    // 0 stored when 0 <= v <= maks, else 1 (nothing changed).
    int ustalWariant(int v, int maks);
    // Stores k while the variant is a k-of-n one, else 1; always 0.
    int ustalLiczbeStrefK(int k);
    // Source kind of the variant's list; also sets the k-of-n flag.
    int podajRodzajZrodla();
    // The text operation: variant v, or the own one when v is 0; returns the
    // variant used.
    int podajOpisKryterium(std::string* tekst, int v) const;

    int podajWariant() const { return wariant; }
    int podajLiczbeStrefK() const { return liczbaStrefK; }
    int czyKryteriumKzN() const { return kryteriumKzN; }
    // True when the own variant is a k-of-n one (the flag is not touched).
    bool czyWariantKzN() const { return tabela->czyKzN(wariant); }
    // Source kind of the own variant's list (the flag is not touched).
    int rodzajZrodlaWariantu() const { return tabela->rodzajZrodla(wariant); }

    // "<variant>", then "<zones_k>" for a k-of-n variant.
    void xmlWariant(std::string& t) const;

private:
    const TabelaKryteriow* tabela;
    int wariant = 0;
    int liczbaStrefK = 1;
    int kryteriumKzN = 0;
};

// Check variants of a monitored input (a QOV input, the WUD inputs LK1 and
// LK2): 0 no check (text 158), 1 technical alarm (159), 2 fire alarm (160),
// 3 operability (402); any other variant text 158.
const TabelaKryteriow& kryteriaWejscia();

// ---------------------------------------------------------------------------
// Language texts (current language; the program's own Polish table without a
// language service).

std::string tekstJezyka(int id);
std::string formatJezyka(int id, ...);
// Replaces *tekst with text id (empty for id < 0) when tekst is not null.
void ustalTekstJezyka(std::string* tekst, int id);

// ---------------------------------------------------------------------------
// Identifiers: bits 28-31 panel or own output/input/relay number, 24-27 line,
// 16-23 element, 8-15 class or type code, 0-7 index. Each field is masked.

constexpr uint32_t zbudujIdentyfikator(int gora, int linia, int element, int kod, int indeks)
{
    return (uint32_t(gora) & 0xFu) << 28 | (uint32_t(linia) & 0xFu) << 24 |
           (uint32_t(element) & 0xFFu) << 16 | (uint32_t(kod) & 0xFFu) << 8 |
           (uint32_t(indeks) & 0xFFu);
}
// The identifier with bits 28-31 replaced by `gora` (masked).
constexpr uint32_t zGora(uint32_t id, int gora)
{
    return (id & 0x0FFFFFFFu) | (uint32_t(gora) & 0xFu) << 28;
}

// ---------------------------------------------------------------------------
// The line element that carries a device: the element whose type code is
// kodTypu (kodOd..kodDo) and whose assignment is numer; the first in table
// order, or the last when `ostatni`. Null when there is none.

Element* znajdzNosiciela(int kodTypu, int numer, bool ostatni = false);
Element* znajdzNosiciela(int kodOd, int kodDo, int numer, bool ostatni);

struct Polozenie {
    int linia = 0;
    int element = 0;
};
// Line and element of the first carrier; zeros when there is none.
Polozenie polozenieNosiciela(int kodOd, int kodDo, int numer);
// Identifier of a device carried by a line element: `gora` in bits 28-31,
// the first carrier's line and element, the class code and the number.
uint32_t identyfikatorNaNosicielu(int gora, int kodOd, int kodDo, int kodKlasy, int numer);
// Mode word of the last carrier; 0 when there is none.
int trybNosiciela(int kodOd, int kodDo, int numer);

// ---------------------------------------------------------------------------
// Lists of the assignment table.

struct KluczWlasciciela {
    int rodzaj;
    int numer;
    int podindeks = 0;
    int podindeks2 = 0;
};

// One row of a list: nrZrodla and dodatek.
struct Przypisanie {
    int zrodlo;   // zone, or QEL / QOV number
    int dodatek;  // panel number of a zone, or the set of inputs (bit 0 = input 1)
};

// The rows of an owner in table order (of `s`, the configuration's table when null).
std::vector<Przypisanie> podajListe(const KluczWlasciciela& k, const Stos* s = nullptr);

// Consecutive zones of one panel, joined in row order.
struct PrzebiegStref {
    int pierwsza;
    int ostatnia;
    int centrala;
};
std::vector<PrzebiegStref> przebiegiStref(const std::vector<Przypisanie>& lista);

// Printout cells of a list: one per zone run (source kind 128), one per row
// (64, 66); none for source kind 0.
std::vector<std::string> komorkiPrzypisan(const std::vector<Przypisanie>& lista, int rodzajZrodla);
std::vector<std::string> komorkiPrzypisan(const KluczWlasciciela& k, int rodzajZrodla);

// "<zones>" with one "<zone>" per row, "</zones>" (written also when empty).
void xmlListaStref(std::string& t, const std::vector<Przypisanie>& lista);
// "<inputs>" with one "<input>" per set bit of every row, "</inputs>".
void xmlListaWejsc(std::string& t, const std::vector<Przypisanie>& lista);
// The list by source kind: zones for 128, inputs for 64 and 66, nothing for 0.
void xmlListaPrzypisan(std::string& t, const KluczWlasciciela& k, int rodzajZrodla);

// When the criterion keeps no list (source kind 0), the owner's rows are
// removed from the configuration's table. Returns 1 when rows were removed.
int usunListeBezKryterium(const KluczWlasciciela& k, int rodzajZrodla);

// ---------------------------------------------------------------------------
// XML elements (no separators, numbers "%d", identifiers "%08X").

void xmlOtworz(std::string& t, const char* nazwa);
void xmlZamknij(std::string& t, const char* nazwa);
void xmlLiczba(std::string& t, const char* nazwa, long long wartosc);
void xmlId(std::string& t, uint32_t id);
// The text escaped for XML (Centrala::kodujXML).
void xmlTekst(std::string& t, const char* nazwa, const std::string& tekst);

// ---------------------------------------------------------------------------
// Printout rows.

// Print flag of a class whose flag is a mode: 0 none, 1 only the objects in
// use (`wUzyciu` is asked only then), any other value all.
template <class F>
int czyDrukowacWgTrybu(int tryb, F wUzyciu)
{
    if (tryb == 0)
        return 0;
    if (tryb == 1)
        return wUzyciu() ? 1 : 0;
    return 1;
}

// Cell i of a list, or `pusta` when there are fewer cells.
std::string komorka(const std::vector<std::string>& komorki, size_t i, const char* pusta = " ");
// Appends one row per cell from index `od` on, each formatted with a printf
// format holding one "%-32s"-style conversion.
void dopiszKontynuacje(std::string& t, const std::vector<std::string>& komorki, size_t od,
                       const char* format);

// ---------------------------------------------------------------------------
// A fixed-width message of N characters (Windows text of the UI language),
// always terminated. Setters copy at most the source's length (never past a
// shorter source) and pad with blanks; getters return by value.

template <int N>
class Komunikat {
public:
    Komunikat() { ustal(std::string()); }

    void ustal(const std::string& zrodlo) { ustal(zrodlo.data(), zrodlo.size()); }
    void ustal(const char* zrodlo, size_t dlugosc)
    {
        rekord::ustalTekst(z, N, zrodlo, zrodlo ? dlugosc : 0);
        z[N] = '\0';
    }
    // A terminated text: at most N characters up to its terminator.
    void ustalC(const char* zrodlo) { ustal(zrodlo, zrodlo ? strnlen(zrodlo, N) : 0); }

    // All N characters.
    std::string podaj() const { return std::string(z, N); }
    // Part k (1 or 2) of 32 characters; any other k the whole message.
    std::string czesc(int k) const
    {
        if (N == 64 && (k == 1 || k == 2))
            return std::string(z + (k - 1) * 32, 32);
        return podaj();
    }
    // A message read from a record may hold a zero byte. Every class shows it
    // by the same two rules:
    // - the XML elements carry the text up to its first terminator;
    std::string doXml() const { return std::string(z, strnlen(z, N)); }
    // - a printout shows part k (as czesc) with a zero byte as a blank, so
    //   that the table's columns stay in place.
    std::string doWydruku(int k = 0) const
    {
        std::string w = czesc(k);
        for (char& c : w)
            if (c == '\0')
                c = ' ';
        return w;
    }
    const char* dane() const { return z; }

    // N bytes of a record through the panel character set.
    void zapisz(uint8_t* b) const { rekord::zapiszTekst(b, z, N); }
    void czytaj(const uint8_t* b)
    {
        rekord::czytajTekst(b, z, N);
        z[N] = '\0';
    }

private:
    char z[N + 1];
};

// The XML element `nazwa` of a message (its text up to the terminator).
template <int N>
void xmlKomunikat(std::string& t, const char* nazwa, const Komunikat<N>& k)
{
    xmlTekst(t, nazwa, k.doXml());
}

// ---------------------------------------------------------------------------
// Zone codecs over a zone matrix (any class with the MatrycaStref operations).

namespace rekord {

constexpr int BAJTY_MAPY_STREF = 64;   // 512 zones, zone 8i + j + 1 in bit j of byte i
constexpr int BAJTY_OKNA_STREF = 10;   // first zone (2 bytes) and 64 window flags

// Zones the bitmap covers on the current model: min(liczbaStref, 512).
int liczbaStrefMapy();

// Unpacks the 512-zone bitmap into 1024 flag bytes (zones above 512 clear).
void rozpakujMapeStref(const uint8_t* b, uint8_t* flagi1024);

// Writes the 64-byte bitmap of zones 1-512 (zeros without a matrix).
template <class M>
void zapiszMapeStref(uint8_t* b, M* m)
{
    std::memset(b, 0, BAJTY_MAPY_STREF);
    if (!m)
        return;
    const int n = liczbaStrefMapy();
    for (int z = 1; z <= n; ++z)
        if (m->czyStrefa(z))
            b[(z - 1) / 8] |= uint8_t(1u << ((z - 1) % 8));
}
// Loads the bitmap into the matrix; returns the matrix's result (0 without one).
template <class M>
int czytajMapeStref(const uint8_t* b, M* m)
{
    if (!m)
        return 0;
    uint8_t flagi[1024];
    rozpakujMapeStref(b, flagi);
    return m->ustalStrefy(flagi);
}

// Writes the window: first zone high and low byte, then bit i of byte 2 + j
// is zone first + 8j + i (zeros without a matrix).
template <class M>
void zapiszOknoStref(uint8_t* b, M* m)
{
    std::memset(b, 0, BAJTY_OKNA_STREF);
    if (!m)
        return;
    zapisz16(b, m->podajPierwszaStrefe());
    for (int k = 0; k < 64; ++k)
        if (m->czyWOknie(k))
            b[2 + k / 8] |= uint8_t(1u << (k % 8));
}
// Loads a window into the matrix; returns its result (1 when it refuses the
// first zone, 0 without a matrix).
template <class M>
int czytajOknoStref(const uint8_t* b, M* m)
{
    if (!m)
        return 0;
    uint8_t okno[64];
    for (int k = 0; k < 64; ++k)
        okno[k] = uint8_t((b[2 + k / 8] >> (k % 8)) & 1u);
    return m->ustalZOkna(okno, b[0], b[1]);
}

}  // namespace rekord

// ---------------------------------------------------------------------------
// Output types 0-7 of the panel outputs and the alarm outputs: their texts
// (168 + type) and, for types 1-5, their activation criteria.

constexpr int ID_TYPU_WYJSCIA_0 = 168;
constexpr int ID_KRYTERIUM_NIE_DOTYCZY = 176;  // criterion text of a type without variants
// Criteria of type 1 (1-2, texts 177-178), 2 (1-2, 179-180), 3 (1-8,
// 181-188), 4 (1-22, 189-210) or 5 (1-5, 211-215); null for any other type.
const TabelaKryteriow* kryteriaTypuWyjscia(int typ);
// Replaces *tekst with the text of type 0..7 (empty for any other).
void opisTypuWyjscia(std::string* tekst, int typ);
// Replaces *tekst (when not null) with the criterion text of variant v in
// table `kryteria` (empty for a variant not listed), or with text 176 when
// the type has no criteria (null table).
void opisKryteriumWyjscia(const TabelaKryteriow* kryteria, std::string* tekst, int wariant);

// ---------------------------------------------------------------------------
// Alarm outputs of the line devices (HUP and HIB/HOF sounders, the WUD outputs
// PK and LS1-LS4): type 0 inactive, 1 to fire-alarm devices, 3 programmable
// alarm output. Type 0 has no variant; types 1 and 3 take the variants below.

namespace wyjscieAlarmowe {

// 0, 1 or 3.
bool czyTyp(int typ);
// Criterion table of type 1 (variants 1-2, texts 177-178) or 3 (variants 1-8,
// texts 181-188); null for any other type.
const TabelaKryteriow* kryteria(int typ);
// True when variant v is one of the type's variants (never for type 0).
bool czyWariant(int typ, int wariant);
// 128 (zones) for type 1 variant 2 and type 3 variants 5..8, else 0.
int rodzajZrodla(int typ, int wariant);
// Criterion text of variant v under the type into *tekst when not null (text
// 176 for a type without variants, none for a variant the type lacks);
// returns v, or 0 for a type without variants.
int opisKryterium(int typ, std::string* tekst, int wariant);

}  // namespace wyjscieAlarmowe
