// The assignment table: rows, lookups, the record of one chunk of a group and
// its read request. The walk from group to group and the owners' source kinds
// are in stos_grupy.cpp.
#include "stos.h"

#include <algorithm>
#include <unordered_map>

#include "bramki.h"
#include "rekord.h"
#include "rodzajeprzypisan.h"
#include "tekstjezyka.h"

namespace {

constexpr int ID_NAZWY = 323;
constexpr uint8_t FUNKCJA_ZAPISU = 141;
constexpr uint8_t FUNKCJA_ODCZYTU = 185;
constexpr uint8_t FUNKCJA_ZAPISU_STARA = 138;
constexpr uint8_t FUNKCJA_ODCZYTU_STARA = 182;

// Two record bytes of one row.
void pakuj(uint32_t rodzajZ, uint32_t nrZ, uint32_t dodatek, uint8_t* b)
{
    // Panel 3 and zone 300 give 3 * 8 + 1 = 25 and 300 & 255 = 44; dekodujBlok gets back (25 & 7)
    // * 256 + 44 = 300 and 25 >> 3 = 3.
    if (rodzajZ == uint32_t(ZRODLO_STREFY)) {
        // Panel number in the upper 5 bits, then an 11-bit zone number.
        b[0] = uint8_t(dodatek * 8 + (nrZ >> 8));
        b[1] = uint8_t(nrZ & 0xFF);
    } else {
        b[0] = uint8_t(dodatek & 0xFF);
        b[1] = uint8_t(nrZ & 0xFF);
    }
}

// Tested on signed values, before they are stored as uint32_t, where a negative number would turn
// into a huge one.
bool poprawnyWierszStrefy(int nrZ, int dodatek)
{
    return dodatek >= 0 && dodatek <= Stos::MAKS_CENTRALA && nrZ >= 0 && nrZ <= Stos::MAKS_STREFA;
}

}  // namespace

// Row numbers of every owner key, each list in table order. Kept up to date
// by additions; rebuilt in one pass after any other change.
struct Stos::Indeks {
    // Mixes all four parts of the key. Two keys with the same hash still get separate lists, since
    // the map also compares the keys themselves.
    struct Skrot {
        size_t operator()(const Klucz& k) const
        {
            uint64_t h = (uint64_t(k.rodzaj) << 32 | k.nr) * 0x9E3779B97F4A7C15ull;
            h ^= (uint64_t(k.podindeks) << 32 | k.podindeks2) + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
            return size_t(h);
        }
    };
    // False until the first lookup builds the map. While it is true, the lists must match the
    // columns row for row.
    bool wazny = false;
    std::unordered_map<Klucz, std::vector<int>, Skrot> grupy;

    const std::vector<int>* znajdz(const Klucz& k) const
    {
        auto it = grupy.find(k);
        return it == grupy.end() ? nullptr : &it->second;
    }
};

Stos::Stos()
{
    for (auto& k : kolumny)
        k.assign(ROZMIAR_KOLUMNY, 0);
    nrFunkcjiZapisu = FUNKCJA_ZAPISU;
    nrFunkcjiOdczytu = FUNKCJA_ODCZYTU;
    nazwa = tekstJezyka(ID_NAZWY);
    indeksWierszy = std::make_unique<Indeks>();
}

// Defaulted here because the owning pointer needs the complete type Indeks to delete it, and that
// type is defined in this file.
Stos::~Stos() = default;

Stos::Klucz Stos::kluczWiersza(int w) const
{
    return {kolumny[RODZAJ_WLASCICIELA][size_t(w)], kolumny[NR_WLASCICIELA][size_t(w)],
            kolumny[PODINDEKS][size_t(w)], kolumny[PODINDEKS2][size_t(w)]};
}

Stos::Klucz Stos::kluczGrupy() const
{
    return {rodzajGrupy, nrGrupy, podindeksGrupy, podindeks2Grupy};
}

namespace {

template <class K>
K klucz(int rodzajW, int nrW, int podindeks, int podindeks2)
{
    return {uint32_t(rodzajW), uint32_t(nrW), uint32_t(podindeks), uint32_t(podindeks2)};
}

}  // namespace

// Must follow each change of the key columns or of the row count, except the one in
// dodajPrzypisanie, which updates the lists itself. It only drops the flag, so several changes in
// a row cost one rebuild at the next lookup.
void Stos::uniewaznij()
{
    indeksWierszy->wazny = false;
}

// A lookup through a const method may therefore rewrite the map. Pointers to lists taken earlier
// do not survive a rebuild.
Stos::Indeks& Stos::indeks() const
{
    Indeks& ix = *indeksWierszy;
    if (!ix.wazny) {
        ix.grupy.clear();
        // Rows are visited in ascending order, so each list is ascending too; usunPrzypisania
        // relies on that.
        for (int w = 0; w < liczbaWierszy; ++w)
            ix.grupy[kluczWiersza(w)].push_back(w);
        ix.wazny = true;
    }
    return ix;
}

int Stos::liczbaWGrupie(const Klucz& k) const
{
    const std::vector<int>* g = indeks().znajdz(k);
    return g ? int(g->size()) : 0;
}

// ---------------------------------------------------------------------------
// Rows

int Stos::dodajPrzypisanie(int rodzajW, int nrW, int podindeks, int rodzajZ, int nrZ, int dodatek,
                           int podindeks2)
{
    // The tests for a full table, a bad zone and a full group all come before the first write to a
    // column, so a refusal leaves the rows as they were.
    if (liczbaWierszy >= POJEMNOSC)
        return 1;
    if (rodzajZ == ZRODLO_STREFY && !poprawnyWierszStrefy(nrZ, dodatek))
        return 1;
    // Calling indeks() first makes the map valid, so that appending to this list below keeps it
    // valid.
    std::vector<int>& g = indeks().grupy[klucz<Klucz>(rodzajW, nrW, podindeks, podindeks2)];
    if (int(g.size()) >= MAKS_WIERSZY_GRUPY)
        return 1;
    const size_t w = size_t(liczbaWierszy);
    // The values stand in the order of the column numbers, since the loop stores them by position.
    const int wartosci[LICZBA_KOLUMN] = {rodzajW, nrW, podindeks, rodzajZ, nrZ, dodatek, podindeks2};
    for (int k = 0; k < LICZBA_KOLUMN; ++k)
        kolumny[k][w] = uint32_t(wartosci[k]);
    g.push_back(liczbaWierszy);
    ++liczbaWierszy;
    return 0;
}

int Stos::usunPrzypisania(int rodzajW, int nrW, int podindeks, int podindeks2)
{
    Indeks& ix = indeks();
    auto it = ix.grupy.find(klucz<Klucz>(rodzajW, nrW, podindeks, podindeks2));
    if (it == ix.grupy.end() || it->second.empty())
        return 0;
    // Moved out first, because erasing the entry destroys the list it holds.
    const std::vector<int> usuwane = std::move(it->second);
    ix.grupy.erase(it);
    // One pass from the first removed row: the others move down in order.
    int cel = usuwane.front();
    size_t j = 0;
    // With six rows and 1 and 3 to remove, row 2 moves to 1, 4 to 2 and 5 to 3; cel ends at 4,
    // rows 4 and 5 are zeroed and 2 is returned. The target never passes the source, so copying in
    // place loses nothing.
    for (int w = usuwane.front(); w < liczbaWierszy; ++w) {
        if (j < usuwane.size() && usuwane[j] == w) {
            ++j;
            continue;
        }
        for (auto& k : kolumny)
            k[size_t(cel)] = k[size_t(w)];
        ++cel;
    }
    for (auto& k : kolumny)
        std::fill(k.begin() + cel, k.begin() + liczbaWierszy, 0u);
    const int usuniete = liczbaWierszy - cel;
    liczbaWierszy = cel;
    // Rows of other owners have moved, so their lists hold old numbers as well.
    uniewaznij();
    return usuniete;
}

int Stos::podajLiczbePrzypisan(int rodzajW, int nrW, int podindeks, int podindeks2) const
{
    return liczbaWGrupie(klucz<Klucz>(rodzajW, nrW, podindeks, podindeks2));
}

// Writes two values per row, source number then addition, so `pary` needs room for twice the count
// from podajLiczbePrzypisan. An owner without rows leaves it untouched.
int Stos::podajPrzypisania(int rodzajW, int nrW, int podindeks, int podindeks2, uint32_t* pary) const
{
    const std::vector<int>* g = indeks().znajdz(klucz<Klucz>(rodzajW, nrW, podindeks, podindeks2));
    if (!g)
        return 0;
    for (size_t i = 0; i < g->size(); ++i) {
        pary[2 * i] = kolumny[NR_ZRODLA][size_t((*g)[i])];
        pary[2 * i + 1] = kolumny[DODATEK][size_t((*g)[i])];
    }
    return int(g->size());
}

// Same rows and order as podajPrzypisania, but packed as in the record: `bajty` needs two bytes
// per row.
int Stos::podajPrzypisaniaBlok(int rodzajW, int nrW, int podindeks, int podindeks2,
                               uint8_t* bajty) const
{
    const std::vector<int>* g = indeks().znajdz(klucz<Klucz>(rodzajW, nrW, podindeks, podindeks2));
    if (!g)
        return 0;
    for (size_t i = 0; i < g->size(); ++i) {
        const size_t w = size_t((*g)[i]);
        pakuj(kolumny[RODZAJ_ZRODLA][w], kolumny[NR_ZRODLA][w], kolumny[DODATEK][w], bajty + 2 * i);
    }
    return int(g->size());
}

int Stos::ustalLiczbeWierszy(int n)
{
    if (n < 0 || n > POJEMNOSC)
        return 1;
    // Only the count changes. Rows gained by raising it show whatever the columns already hold
    // there.
    liczbaWierszy = n;
    uniewaznij();
    return 0;
}

// Clears the contents but keeps the row count, so the rows remain in the table with an all-zero
// key.
void Stos::zerujWiersze()
{
    for (auto& k : kolumny)
        std::fill(k.begin(), k.begin() + liczbaWierszy, 0u);
    uniewaznij();
}

void Stos::zeruj()
{
    zerujPolozenie();
    // Has to run before the count is set to 0, because it clears only rows below the count.
    zerujWiersze();
    liczbaWierszy = 0;
    uniewaznij();
}

const uint32_t* Stos::podajKolumne(int k) const
{
    return k >= 0 && k < LICZBA_KOLUMN ? kolumny[k].data() : nullptr;
}

uint32_t* Stos::kolumnaDoZapisu(int k)
{
    if (k < 0 || k >= LICZBA_KOLUMN)
        return nullptr;
    // Dropped in advance for the writes to come. A lookup made between them would rebuild the map
    // from half-written columns and mark it valid, so finish writing first or fetch the pointer
    // again.
    uniewaznij();
    return kolumny[k].data();
}

void Stos::kopiujZ(const Stos& z)
{
    if (&z == this)
        return;
    // Kept to clear the rows left over when the other table is shorter: going from 10 rows to 6
    // zeroes rows 6 to 9. The group cursor is not copied.
    const int stara = liczbaWierszy;
    liczbaWierszy = z.liczbaWierszy;
    for (int k = 0; k < LICZBA_KOLUMN; ++k) {
        std::copy_n(z.kolumny[k].begin(), liczbaWierszy, kolumny[k].begin());
        if (stara > liczbaWierszy)
            std::fill(kolumny[k].begin() + liczbaWierszy, kolumny[k].begin() + stara, 0u);
    }
    uniewaznij();
}

// Compares the used rows in their order, so the same rows arranged differently count as unequal.
// The cursor plays no part.
bool Stos::operator==(const Stos& inny) const
{
    if (liczbaWierszy != inny.liczbaWierszy)
        return false;
    for (int k = 0; k < LICZBA_KOLUMN; ++k)
        if (!std::equal(kolumny[k].begin(), kolumny[k].begin() + liczbaWierszy, inny.kolumny[k].begin()))
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// Function codes, record, read request

uint8_t Stos::podajNrFunkcjiZapisu()
{
    return czyStareOprogramowanie(Brama::FunkcjeStosu) ? FUNKCJA_ZAPISU_STARA : FUNKCJA_ZAPISU;
}

uint8_t Stos::podajNrFunkcjiOdczytu()
{
    return czyStareOprogramowanie(Brama::FunkcjeStosu) ? FUNKCJA_ODCZYTU_STARA : FUNKCJA_ODCZYTU;
}

std::string Stos::podajOpis()
{
    // The returned copy is made before the lock is released, so the caller's string is independent
    // of later changes.
    std::lock_guard<std::mutex> l(blokadaOpisu);
    return opisGrupy;
}

uint8_t Stos::zwiekszPolozenie()
{
    // After a chunk was encoded or decoded, its own czyDalej decides, once. Otherwise it is worked
    // out from the total: with 150 entries in chunks of 64, position 64 goes on to 128, and 128
    // goes back to 0.
    if (!blokZnany)
        czyDalej = polozenie > 0 && polozenie + MAKS_WPISOW_BLOKU < razemGrupy ? 1 : 0;
    blokZnany = false;
    if (czyDalej)
        polozenie += MAKS_WPISOW_BLOKU;
    else
        polozenie = 0;
    return czyDalej;
}

void Stos::kodujBlok(uint8_t* b)
{
    const std::vector<int>* g = indeks().znajdz(kluczGrupy());
    // A group never holds more rows than one walk of the panel takes.
    const int razem = g ? std::min(int(g->size()), MAKS_WIERSZY_GRUPY) : 0;
    // With no further chunk due, encoding starts from the beginning of the group, so a call
    // repeated after the last chunk does not continue from its position.
    if (!czyDalej)
        polozenie = 0;
    std::fill(b, b + NAGLOWEK_BLOKU, uint8_t(0));
    b[0] = rodzajGrupy;
    b[1] = podindeks2Grupy;
    b[3] = nrGrupy;
    b[4] = podindeksGrupy;
    razemGrupy = razem;
    rekord::zapisz16(b + 9, razem);
    rekord::zapisz16(b + 11, polozenie);
    // A group that has shrunk below the position gives 0 entries instead of a negative number. A
    // group of 150 gives 64, 64 and 22.
    int n = std::max(0, razem - polozenie);
    // Taken before n is cut to the chunk size; afterwards the comparison could not be true.
    czyDalej = n > MAKS_WPISOW_BLOKU ? 1 : 0;
    n = std::min(n, MAKS_WPISOW_BLOKU);
    b[13] = uint8_t(n);
    for (int i = 0; i < n; ++i) {
        const size_t w = size_t((*g)[size_t(polozenie + i)]);
        pakuj(kolumny[RODZAJ_ZRODLA][w], kolumny[NR_ZRODLA][w], kolumny[DODATEK][w], b + NAGLOWEK_BLOKU + 2 * i);
    }
    dlugoscBloku = uint8_t(NAGLOWEK_BLOKU + 2 * n);
    blokZnany = true;
}

int Stos::kodujZapytanie(uint8_t* b, uint8_t)
{
    b[0] = rodzajGrupy;
    b[1] = podindeks2Grupy;
    b[2] = 0;
    b[3] = nrGrupy;
    b[4] = podindeksGrupy;
    // The position stands at byte 5 here, but at byte 11 in the record.
    rekord::zapisz16(b + 5, polozenie);
    return DLUGOSC_ZAPYTANIA;
}

// Judges a received chunk against the cursor and changes nothing: Kursora is the chunk expected,
// Sprzeczny one whose total differs from that of the earlier chunks, Obcy anything else.
Stos::Blok Stos::ocenBlok(const uint8_t* r, size_t dlugosc) const
{
    if (!r || dlugosc < size_t(NAGLOWEK_BLOKU))
        return Blok::Obcy;
    const int n = r[13];
    const int razem = rekord::czytaj16(r + 9);
    const int pol = rekord::czytaj16(r + 11);
    const Klucz k{r[0], r[3], r[4], r[1]};
    // The length must match exactly here, whereas dekodujBlok accepts a longer buffer.
    if (dlugosc != size_t(NAGLOWEK_BLOKU + 2 * n) || k != kluczGrupy() || pol != polozenie)
        return Blok::Obcy;
    // n as the chunk's own total and position have it: none where that total
    // ends the group at or before the position.
    const bool zgodnyZSoba = n == std::clamp(razem - pol, 0, MAKS_WPISOW_BLOKU);
    // At position 0 there is no earlier chunk whose total could disagree.
    if (pol > 0 && razem != razemGrupy)
        return zgodnyZSoba ? Blok::Sprzeczny : Blok::Obcy;
    // Taken, a chunk without entries would empty its group: only the one
    // chunk of an empty list has none.
    return zgodnyZSoba && (n > 0 || razem == 0) ? Blok::Kursora : Blok::Obcy;
}

void Stos::zacznijGrupeOdNowa()
{
    // Keeps the furthest position reached, also over several restarts, and must read the position
    // before it is reset. dekodujBlok sets the mark back to -1 once a chunk at or past it arrives.
    powtorkaDo = std::max(powtorkaDo, polozenie);
    // The group is walked again from position 0, so rows already taken would otherwise be added
    // twice.
    usunPrzypisania(rodzajGrupy, nrGrupy, podindeksGrupy, podindeks2Grupy);
    polozenie = 0;
    razemGrupy = 0;
    czyDalej = 0;
    blokZnany = false;
}

// Works in two stages. A chunk that is too short, too long or out of place changes neither cursor
// nor rows; one whose entries are refused still moves the cursor but adds no row.
int Stos::dekodujBlok(const uint8_t* r, int dlugosc)
{
    if (!r || dlugosc < NAGLOWEK_BLOKU)
        return BLOK_KROTKI;
    const int n = r[13];
    if (n > MAKS_WPISOW_BLOKU || NAGLOWEK_BLOKU + 2 * n > dlugosc)
        return BLOK_ZA_DLUGI;
    const Klucz k{r[0], r[3], r[4], r[1]};
    const int pol = rekord::czytaj16(r + 11);
    const int razem = rekord::czytaj16(r + 9);
    // Chunks of a group come in order: the first at position 0, each further
    // one of the same group and total 64 entries on. A further chunk without
    // entries would be taken as "no list" and empty the group.
    if (pol != polozenie || (pol > 0 && (k != kluczGrupy() || razem != razemGrupy || n == 0)))
        return BLOK_NIE_NA_MIEJSCU;
    const int rodzajZ = n == 0 ? ZRODLO_BRAK : rodzajZrodlaWlasciciela(r[0], r[3], r[4], r[1]);
    int wynik = 0;
    if (rodzajZ != ZRODLO_BRAK) {
        // The chunk is tested as a whole before its first row is added, so it is taken completely
        // or not at all. Rows the owner already has count towards the group limit.
        if (liczbaWierszy + n > POJEMNOSC || liczbaWGrupie(k) + n > MAKS_WIERSZY_GRUPY)
            wynik = WPISY_ODRZUCONE;
        for (int i = 0; i < n && wynik == 0; ++i) {
            const uint8_t* e = r + NAGLOWEK_BLOKU + 2 * i;
            if (rodzajZ == ZRODLO_STREFY && !poprawnyWierszStrefy((e[0] & 7) * 256 + e[1], e[0] >> 3))
                wynik = WPISY_ODRZUCONE;
        }
    }

    // The cursor stands on the chunk, taken or not: the walk goes on from it.
    rodzajGrupy = r[0];
    podindeks2Grupy = r[1];
    nrGrupy = r[3];
    podindeksGrupy = r[4];
    polozenie = pol;
    razemGrupy = razem;
    // With a total of 150, position 64 and 64 entries give 128, so more follows; position 128 and
    // 22 entries give 150, the end.
    czyDalej = pol + n < razemGrupy ? 1 : 0;
    blokZnany = true;
    if (powtorkaDo >= 0 && pol >= powtorkaDo)
        powtorkaDo = -1;
    // Returned only now, so that a refusal leaves the cursor already moved to this chunk.
    if (wynik != 0)
        return wynik;
    if (rodzajZ == ZRODLO_BRAK) {
        // No criterion list (or an empty chunk): the owner keeps no rows.
        usunPrzypisania(r[0], r[3], r[4], r[1]);
        return 0;
    }
    // Added in record order, which kodujBlok later reproduces, since a group's list follows the
    // order of the table.
    for (int i = 0; i < n; ++i) {
        const uint8_t* e = r + NAGLOWEK_BLOKU + 2 * i;
        if (rodzajZ == ZRODLO_STREFY)
            dodajPrzypisanie(r[0], r[3], r[4], rodzajZ, (e[0] & 7) * 256 + e[1], e[0] >> 3, r[1]);
        else
            dodajPrzypisanie(r[0], r[3], r[4], rodzajZ, e[1], e[0], r[1]);
    }
    return 0;
}
