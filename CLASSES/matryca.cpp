// Zone matrices, plain and with the 64-zone window.
#include "matryca.h"

#include <algorithm>
#include <cstring>

#include "centrala.h"

// The clamp keeps each loop and index built on N inside the MAKS_STREF arrays, even for a negative
// or oversized liczbaStref.
int MatrycaStref::liczba()
{
    return std::clamp(liczbaStref, 0, MAKS_STREF);
}

// ---------------------------------------------------------------------------
// MatrycaStref78

MatrycaStref78::MatrycaStref78()
{
    std::memset(strefy, 0, sizeof strefy);
}

int MatrycaStref78::ustalStrefy(const uint8_t* flagi)
{
    if (!flagi)
        return 1;
    const int n = liczba();
    for (int i = 0; i < n; ++i)
        strefy[i] = flagi[i] ? 1 : 0;
    return 0;
}

void MatrycaStref78::zerujStrefy()
{
    std::memset(strefy, 0, size_t(liczba()));
}

int MatrycaStref78::ustalStrefe(int z, int, int wartosc)
{
    if (z < 1 || z > liczba())
        return 1;
    strefy[z - 1] = wartosc ? 1 : 0;
    return 0;
}

int MatrycaStref78::przelaczStrefe(int z)
{
    if (z < 1 || z > liczba())
        return 1;
    strefy[z - 1] = strefy[z - 1] ? 0 : 1;
    return 0;
}

int MatrycaStref78::czyStrefa(int z) const
{
    return z >= 1 && z <= liczba() ? strefy[z - 1] : 0;
}

int MatrycaStref78::podajLiczbeStref() const
{
    const int n = liczba();
    return int(std::count_if(strefy, strefy + n, [](uint8_t f) { return f != 0; }));
}

int MatrycaStref78::najnizsza() const
{
    const int n = liczba();
    for (int i = 0; i < n; ++i)
        if (strefy[i])
            return i + 1;
    return 0;
}

int MatrycaStref78::najwyzsza() const
{
    for (int i = liczba() - 1; i >= 0; --i)
        if (strefy[i])
            return i + 1;
    return 0;
}

// ---------------------------------------------------------------------------
// MatrycaStref78_64

MatrycaStref78_64::MatrycaStref78_64()
{
    // The base constructor has already zeroed strefy, so this derives an empty window and allows
    // zones 1..N.
    przelicz();
}

// okno and dozwolone are derived from strefy and from N at this moment, so each method here that
// changes strefy must end with this call.
void MatrycaStref78_64::przelicz()
{
    ustalOkno();
    ustalZakresDozwolony();
}

int MatrycaStref78_64::ustalStrefy(const uint8_t* flagi)
{
    if (!flagi)
        return 1;
    const int n = liczba();
    // f and l become the lowest and highest flagged zone, 1-based, with 0 meaning none. Zones 10
    // and 73 differ by 63 and fit; 10 and 74 differ by 64 and are refused before anything is
    // stored.
    int f = 0, l = 0;
    for (int i = 0; i < n; ++i)
        if (flagi[i]) {
            if (!f)
                f = i + 1;
            l = i + 1;
        }
    // A set that does not fit the window could not be written to the panel.
    if (f && l - f >= ROZMIAR_OKNA)
        return 1;
    MatrycaStref78::ustalStrefy(flagi);
    przelicz();
    return 0;
}

int MatrycaStref78_64::ustalZOkna(const uint8_t* oknoWe, uint8_t hi, uint8_t lo)
{
    const int n = liczba();
    // The high byte comes first: hi 1 and lo 4 give zone 260. Zero is accepted even with a null
    // oknoWe and simply empties the set.
    const int pierwsza = hi * 256 + lo;
    if (pierwsza > n || (pierwsza != 0 && !oknoWe))
        return 1;
    std::memset(strefy, 0, size_t(n));
    // Flags that would fall beyond zone N are dropped. The first flag may be 0, in which case
    // przelicz moves the window start up to the lowest zone really set.
    if (pierwsza != 0)
        for (int k = 0; k < ROZMIAR_OKNA && pierwsza + k <= n; ++k)
            strefy[pierwsza + k - 1] = oknoWe[k] ? 1 : 0;
    przelicz();
    return 0;
}

void MatrycaStref78_64::zerujStrefy()
{
    MatrycaStref78::zerujStrefy();
    przelicz();
}

int MatrycaStref78_64::ustalStrefe(int z, int nieuzywany, int wartosc)
{
    if (z < 1 || z > liczba())
        return 1;
    // The range matters only when a clear zone is being set; rewriting a set zone or clearing one
    // passes.
    if (wartosc && !strefy[z - 1] && !dozwolone[z - 1])
        return 1;
    MatrycaStref78::ustalStrefe(z, nieuzywany, wartosc);
    przelicz();
    return 0;
}

int MatrycaStref78_64::przelaczStrefe(int z)
{
    if (z < 1 || z > liczba())
        return 1;
    // Toggling a set zone clears it, which can only narrow the span, so only a clear zone is
    // tested.
    if (!strefy[z - 1] && !dozwolone[z - 1])
        return 1;
    MatrycaStref78::przelaczStrefe(z);
    przelicz();
    return 0;
}

void MatrycaStref78_64::ustalOkno()
{
    std::memset(okno, 0, sizeof okno);
    const int n = liczba();
    const int f = najnizsza();
    if (!f)
        return;
    // okno[0] stands for the lowest set zone, so it is 1 whenever the set is not empty; entries
    // past zone N stay 0.
    for (int k = 0; k < ROZMIAR_OKNA && f + k <= n; ++k)
        okno[k] = strefy[f + k - 1];
}

void MatrycaStref78_64::ustalZakresDozwolony()
{
    std::memset(dozwolone, 0, sizeof dozwolone);
    const int n = liczba();
    const int f = najnizsza();
    if (!f) {
        std::memset(dozwolone, 1, size_t(n));
        return;
    }
    const int l = najwyzsza();
    // A new zone may lie at most 63 below the highest set zone and 63 above the lowest. With zones
    // 100 and 120 set and N = 512, this allows 57 to 163: adding 57 gives the span 57-120, adding
    // 163 gives 100-163, both exactly 64 zones.
    const int od = std::max(1, l - (ROZMIAR_OKNA - 1));
    const int doZ = std::min(n, f + (ROZMIAR_OKNA - 1));
    for (int z = od; z <= doZ; ++z)
        dozwolone[z - 1] = 1;
}

int MatrycaStref78_64::czyDozwolona(int z) const
{
    return z >= 1 && z <= liczba() ? dozwolone[z - 1] : 0;
}

int MatrycaStref78_64::czyWOknie(int k) const
{
    return k >= 0 && k < ROZMIAR_OKNA ? okno[k] : 0;
}
