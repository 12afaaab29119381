// Criterion tables (variant -> text id, source kind of its list, k-of-n), the
// k-of-n activation criterion, and the types and criteria of the outputs.
#pragma once

#include <cstddef>
#include <string>

#include "rodzajeprzypisan.h"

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
    int idTekstu(int wariant) const;      // -1 when there is no text
    int rodzajZrodla(int wariant) const;  // 0 for a variant not listed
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
    // A record's variant: as ustalWariant, but a refused one leaves the
    // criterion as a new one holds it (variant 0, k 1), so what a record
    // brings never depends on what the object held before.
    int przyjmijWariant(int v, int maks);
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
// The type's highest variant: 2 for type 1, 8 for type 3, 0 for a type
// without variants.
int najwyzszyWariant(int typ);
// 128 (zones) for type 1 variant 2 and type 3 variants 5..8, else 0.
int rodzajZrodla(int typ, int wariant);
// Criterion text of variant v under the type into *tekst when not null (text
// 176 for a type without variants, none for a variant the type lacks);
// returns v, or 0 for a type without variants.
int opisKryterium(int typ, std::string* tekst, int wariant);

}  // namespace wyjscieAlarmowe
