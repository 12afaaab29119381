/*
 * Describes activation criteria by tables that map a variant number to a text id, a kind of source
 * and a K-of-N flag. All lookups go through a linear search by variant, and an unknown variant
 * falls back to a default instead of failing. KryteriumKzN keeps one chosen variant and its k on
 * top of such a table. Output types 1 to 5 each have a table of their own, and the alarm outputs
 * of line devices use only those of types 1 and 3.
 */
#include "kryteria.h"

#include "bramki.h"
#include "tekstjezyka.h"
#include "wydrukxml.h"

// The variant is compared with each row and not used as an index, because some tables start at 1.
// Null means the table has no such variant.
const Kryterium* TabelaKryteriow::znajdz(int wariant) const
{
    for (int i = 0; i < liczba; ++i)
        if (wiersze[i].wariant == wariant)
            return &wiersze[i];
    return nullptr;
}

// An unknown variant gets the table's idPoza, so there is a text id to show for it too.
int TabelaKryteriow::idTekstu(int wariant) const
{
    const Kryterium* k = znajdz(wariant);
    return k ? k->idTekstu : idPoza;
}

int TabelaKryteriow::rodzajZrodla(int wariant) const
{
    const Kryterium* k = znajdz(wariant);
    return k ? k->rodzajZrodla : ZRODLO_BRAK;
}

bool TabelaKryteriow::czyKzN(int wariant) const
{
    const Kryterium* k = znajdz(wariant);
    return k && k->kzn;
}

// Does not rely on the order of the rows; an empty table gives 0.
int TabelaKryteriow::najwyzszyWariant() const
{
    int m = 0;
    for (int i = 0; i < liczba; ++i)
        if (wiersze[i].wariant > m)
            m = wiersze[i].wariant;
    return m;
}

void TabelaKryteriow::opis(std::string* tekst, int wariant) const
{
    ustalTekstJezyka(tekst, idTekstu(wariant));
}

// A v of 0 stands for the object's own variant: v = 0 with wlasny = 7 describes and returns 7.
// Variant 0 itself is therefore described only when wlasny is 0 as well.
int TabelaKryteriow::opisWariantu(std::string* tekst, int v, int wlasny) const
{
    const int uzyty = v != 0 ? v : wlasny;
    opis(tekst, uzyty);
    return uzyty;
}

namespace {

// clang-format off
constexpr Kryterium KRYTERIA_PRZEKAZNIKA[] = {
    {0, 151}, {1, 152},
    {2, 153, ZRODLO_STREFY}, {3, 154, ZRODLO_STREFY},
    {4, 155},
    {5, 156, ZRODLO_STREFY}, {6, 157, ZRODLO_STREFY},
    {7, 435, ZRODLO_STREFY, true}, {8, 436, ZRODLO_STREFY, true},
};
// clang-format on
constexpr TabelaKryteriow TABELA_PRZEKAZNIKA(KRYTERIA_PRZEKAZNIKA, 151);

constexpr Kryterium KRYTERIA_WEJSCIA[] = {{0, 158}, {1, 159}, {2, 160}, {3, 402}};
constexpr TabelaKryteriow TABELA_WEJSCIA(KRYTERIA_WEJSCIA, 158);

}  // namespace

const TabelaKryteriow& kryteriaPrzekaznika() { return TABELA_PRZEKAZNIKA; }
const TabelaKryteriow& kryteriaWejscia() { return TABELA_WEJSCIA; }

// Accepts 0 to maks inclusive; a refused value leaves the object unchanged.
int KryteriumKzN::ustalWariant(int v, int maks)
{
    if (v < 0 || v > maks)
        return 1;
    wariant = v;
    return 0;
}

// Unlike ustalWariant, a refusal resets the whole criterion, k included, to a new one over the
// same table.
int KryteriumKzN::przyjmijWariant(int v, int maks)
{
    if (ustalWariant(v, maks) == 0)
        return 0;
    *this = KryteriumKzN(*tabela);
    return 1;
}

// Set the variant first: k is kept only for a K-of-N variant and becomes 1 for any other. The
// range of k is not checked here.
int KryteriumKzN::ustalLiczbeStrefK(int k)
{
    liczbaStrefK = czyWariantKzN() ? k : 1;
    return 0;
}

// Not a plain getter: it also refreshes the kryteriumKzN field from the current variant.
int KryteriumKzN::podajRodzajZrodla()
{
    kryteriumKzN = czyWariantKzN() ? 1 : 0;
    return rodzajZrodlaWariantu();
}

int KryteriumKzN::podajOpisKryterium(std::string* tekst, int v) const
{
    return tabela->opisWariantu(tekst, v, wariant);
}

void KryteriumKzN::xmlWariant(std::string& t) const
{
    xmlLiczba(t, "variant", wariant);
    if (czyWariantKzN())
        xmlLiczba(t, "zones_k", liczbaStrefK);
}

// Old software stops at 6, which leaves out exactly the two K-of-N rows, 7 and 8, of the relay
// table.
int najwyzszyWariantPrzekaznika()
{
    return czyStareOprogramowanie(Brama::KryteriaKzN) ? 6 : 8;
}

// Activation criteria of the output types, by bits 0-6 of the variant.

namespace {

// These tables start at 1, so variant 0 is not found in them. A row without a third value has no
// source named.
constexpr Kryterium KRYTERIA_TYP1[] = {{1, 177}, {2, 178, ZRODLO_STREFY}};
constexpr Kryterium KRYTERIA_TYP2[] = {{1, 179}, {2, 180, ZRODLO_STREFY}};
// clang-format off
constexpr Kryterium KRYTERIA_TYP3[] = {
    {1, 181}, {2, 182}, {3, 183}, {4, 184},
    {5, 185, ZRODLO_STREFY}, {6, 186, ZRODLO_STREFY}, {7, 187, ZRODLO_STREFY}, {8, 188, ZRODLO_STREFY},
};
constexpr Kryterium KRYTERIA_TYP4[] = {
    {1, 189}, {2, 190}, {3, 191}, {4, 192}, {5, 193}, {6, 194},
    {7, 195, ZRODLO_STREFY}, {8, 196, ZRODLO_QEL}, {9, 197, ZRODLO_QEL}, {10, 198, ZRODLO_QEL},
    {11, 199, ZRODLO_STREFY}, {12, 200, ZRODLO_QEL}, {13, 201, ZRODLO_QEL}, {14, 202, ZRODLO_QEL},
    {15, 203}, {16, 204}, {17, 205}, {18, 206}, {19, 207}, {20, 208},
    {21, 209, ZRODLO_QOV}, {22, 210, ZRODLO_QOV},
};
constexpr Kryterium KRYTERIA_TYP5[] = {
    {1, 211}, {2, 212, ZRODLO_STREFY}, {3, 213}, {4, 214, ZRODLO_STREFY}, {5, 215},
};
// Indexed by type minus 1, so the order of the tables must follow the type numbers.
constexpr TabelaKryteriow KRYTERIA_TYPOW[] = {
    {KRYTERIA_TYP1}, {KRYTERIA_TYP2}, {KRYTERIA_TYP3}, {KRYTERIA_TYP4}, {KRYTERIA_TYP5},
};
// clang-format on

}  // namespace

// Null for types outside 1 to 5; callers take that as an output without criteria.
const TabelaKryteriow* kryteriaTypuWyjscia(int typ)
{
    return typ >= 1 && typ <= 5 ? &KRYTERIA_TYPOW[typ - 1] : nullptr;
}

// Names exist for types 0 to 7, more than have criteria tables; any other type passes -1 as the
// text id.
void opisTypuWyjscia(std::string* tekst, int typ)
{
    ustalTekstJezyka(tekst, typ >= 0 && typ <= 7 ? ID_TYPU_WYJSCIA_0 + typ : -1);
}

void opisKryteriumWyjscia(const TabelaKryteriow* kryteria, std::string* tekst, int wariant)
{
    if (kryteria)
        kryteria->opis(tekst, wariant);
    else
        ustalTekstJezyka(tekst, ID_KRYTERIUM_NIE_DOTYCZY);
}

// ---------------------------------------------------------------------------
// Alarm outputs of the line devices.

namespace wyjscieAlarmowe {

// Type 0 is a valid choice although it has no criteria table.
bool czyTyp(int typ) { return typ == 0 || typ == 1 || typ == 3; }

const TabelaKryteriow* kryteria(int typ)
{
    return typ == 1 || typ == 3 ? kryteriaTypuWyjscia(typ) : nullptr;
}

// False for every variant of type 0, 0 included, so check the type with czyTyp separately.
bool czyWariant(int typ, int wariant)
{
    const TabelaKryteriow* t = kryteria(typ);
    return t && t->znajdz(wariant) != nullptr;
}

// Gives 2 for type 1, 8 for type 3 and 0 where there is no table.
int najwyzszyWariant(int typ)
{
    const TabelaKryteriow* t = kryteria(typ);
    return t ? t->najwyzszyWariant() : 0;
}

int rodzajZrodla(int typ, int wariant)
{
    const TabelaKryteriow* t = kryteria(typ);
    return t ? t->rodzajZrodla(wariant) : ZRODLO_BRAK;
}

// Returns the variant as given, even if the table lacks it, but 0 when the type has no criteria.
int opisKryterium(int typ, std::string* tekst, int wariant)
{
    const TabelaKryteriow* t = kryteria(typ);
    opisKryteriumWyjscia(t, tekst, wariant);
    return t ? wariant : 0;
}

}  // namespace wyjscieAlarmowe
