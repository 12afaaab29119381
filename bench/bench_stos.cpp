// Encoding every record of a full assignment table (120,000 rows) on the
// largest panel model with every owner class selected. Prints the time of a
// whole pass, the rows and the groups handled, and checks the records against
// a straightforward per-group scan of the rows.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "centrala.h"
#include "rodzajeprzypisan.h"
#include "srodowisko.h"
#include "stos.h"

namespace {

using Rekord = std::vector<uint8_t>;

// One write pass: every chunk of every group, as the transfer sends them.
std::vector<Rekord> przebieg(Stos& s, int& grupy)
{
    std::vector<Rekord> w;
    grupy = 0;
    s.zerujPolozenie();
    do {
        ++grupy;
        do {
            Rekord r(MAKS_DLUGOSC_BLOKU, 0);
            s.kodujBlok(r.data());
            r.resize(size_t(s.podajDlugoscBloku()));
            w.push_back(std::move(r));
        } while (s.zwiekszPolozenie());
    } while (s.zwiekszNrPodbloku());
    return w;
}

// The record of the cursor's chunk by a scan over all rows.
Rekord rekordWzorcowy(const Stos& s, const uint8_t* zapytanie)
{
    const uint32_t* k[Stos::LICZBA_KOLUMN];
    for (int i = 0; i < Stos::LICZBA_KOLUMN; ++i)
        k[i] = s.podajKolumne(i);
    std::vector<uint8_t> wpisy;
    for (int r = 0; r < s.podajLiczbeWierszy(); ++r) {
        if (k[0][r] != zapytanie[0] || k[6][r] != zapytanie[1] || k[1][r] != zapytanie[3] ||
            k[2][r] != zapytanie[4])
            continue;
        if (k[3][r] == ZRODLO_STREFY) {
            wpisy.push_back(uint8_t(k[5][r] * 8 + (k[4][r] >> 8)));
            wpisy.push_back(uint8_t(k[4][r] & 0xFF));
        } else {
            wpisy.push_back(uint8_t(k[5][r]));
            wpisy.push_back(uint8_t(k[4][r]));
        }
    }
    const int razem = int(wpisy.size() / 2);
    const int polozenie = zapytanie[5] * 256 + zapytanie[6];
    const int n = std::min(64, razem - polozenie);
    Rekord w = {zapytanie[0], zapytanie[1], 0, zapytanie[3], zapytanie[4], 0, 0, 0, 0,
                uint8_t(razem >> 8), uint8_t(razem), zapytanie[5], zapytanie[6], uint8_t(n)};
    w.insert(w.end(), wpisy.begin() + 2 * polozenie, wpisy.begin() + 2 * (polozenie + n));
    return w;
}

bool porownajZeWzorcem(Stos& s, const std::vector<Rekord>& rekordy)
{
    size_t i = 0;
    s.zerujPolozenie();
    do {
        do {
            uint8_t q[Stos::DLUGOSC_ZAPYTANIA];
            s.kodujZapytanie(q, 0);
            Rekord r(MAKS_DLUGOSC_BLOKU, 0);
            s.kodujBlok(r.data());
            if (i >= rekordy.size() || rekordWzorcowy(s, q) != rekordy[i++])
                return false;
        } while (s.zwiekszPolozenie());
    } while (s.zwiekszNrPodbloku());
    return i == rekordy.size();
}

// Fills the table with zone rows spread over every owner of the walk, the
// first owners taking larger groups.
void wypelnij(Stos& s)
{
    std::vector<Rekord> klucze;
    s.zerujPolozenie();
    do {
        uint8_t q[Stos::DLUGOSC_ZAPYTANIA];
        s.kodujZapytanie(q, 0);
        klucze.emplace_back(q, q + 5);
    } while (s.zwiekszNrPodbloku());
    int i = 0;
    while (s.podajLiczbeWierszy() < Stos::POJEMNOSC) {
        const Rekord& k = klucze[size_t(i % 7 == 0 ? i % 40 : i % int(klucze.size()))];
        s.dodajPrzypisanie(k[0], k[3], k[4], ZRODLO_STREFY, 1 + i % 1024, i % 32, k[1]);
        ++i;
    }
}

}  // namespace

int main()
{
    Srodowisko srodowisko(4);

    Stos& s = *stos;
    wypelnij(s);

    int grupy = 0;
    std::vector<Rekord> rekordy;
    double najlepszy = 1e9;
    for (int proba = 0; proba < 5; ++proba) {
        // Lookups start from nothing, as after an edit.
        s.ustalLiczbeWierszy(s.podajLiczbeWierszy());
        const auto t0 = std::chrono::steady_clock::now();
        rekordy = przebieg(s, grupy);
        const auto t1 = std::chrono::steady_clock::now();
        najlepszy = std::min(najlepszy, std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    size_t wpisy = 0;
    for (const Rekord& r : rekordy)
        wpisy += r[13];

    std::printf("stos: %d rows, %d groups, %zu records, %zu entries\n", s.podajLiczbeWierszy(), grupy,
                rekordy.size(), wpisy);
    std::printf("stos: encoding every record: %.2f ms (best of 5; limit 100 ms)\n", najlepszy);

    const auto t0 = std::chrono::steady_clock::now();
    const bool zgodne = porownajZeWzorcem(s, rekordy);
    const auto t1 = std::chrono::steady_clock::now();
    std::printf("stos: per-group scan of all rows: %.0f ms; records %s\n",
                std::chrono::duration<double, std::milli>(t1 - t0).count(),
                zgodne ? "byte-identical" : "DIFFER");

    if (najlepszy >= 100.0)
        std::printf("stos: encoding is over the 100 ms limit\n");
    // Only the records decide the result; the time is for people to read.
    return zgodne && wpisy == size_t(Stos::POJEMNOSC) ? 0 : 1;
}
