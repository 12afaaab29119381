// Which read request a configuration answer belongs to: the function code is
// echoed, and the record repeats in some of its bytes the identity bytes of
// the request that asked for it.
#include <algorithm>
#include <cstddef>

#include "transmisjaRS.h"

namespace {

struct Para {
    int zapytanie;  // byte of the request's data
    int rekord;     // byte of the answered record
};

struct Odczyt {
    uint8_t funkcja;
    Para pary[7];
    int liczbaPar;
};

// Requests of the element classes begin with the caller's byte and then the
// identity; the pack and line-pack requests and the assignment table's begin
// with the identity itself.
// clang-format off
constexpr Odczyt ODCZYTY[] = {
    {163, {{1, 0}, {2, 1}}, 2},          // line element: line, element
    {164, {{1, 0}, {2, 1}}, 2},          // zone: number
    {165, {{1, 0}}, 1},                  // QEL
    {166, {{1, 0}, {2, 1}}, 2},          // PK, LS, LK: kind, number
    {169, {{1, 0}, {2, 1}}, 2},          // QAM: element, output
    {170, {{0, 0}}, 1},                  // BYN, BIW: block code
    {177, {{1, 0}, {2, 1}}, 2},          // HUP, HIB/HOF: number, letter 'P' or 'Q'
    {178, {{1, 0}, {2, 1}}, 2},          // QOV: element, input
    {179, {{0, 0}, {1, 1}, {2, 2}}, 3},  // BIW relay, line, times
    {183, {{1, 0}}, 1},                  // JAV 7000
    {184, {{1, 0}, {2, 6}, {3, 7}}, 3},  // JAV 9000: unit, letter, index
    {187, {{1, 0}}, 1},                  // WUD
    // Assignment table: owner kind, second sub-index, owner number (two
    // bytes), first sub-index and the chunk's position (two bytes).
    {185, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 11}, {6, 12}}, 7},
    {182, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 11}, {6, 12}}, 7},  // older firmware
};

constexpr uint8_t FUNKCJA_PAKIETU = 179;
constexpr uint8_t KOD_CZASOW_PAKIETU = 3;   // the pack's times carry no third identity byte
// clang-format on

}  // namespace

int Transmisja::sprawdzTozsamosc(uint8_t funkcja, const uint8_t* zapytanie, int n,
                                 const uint8_t* ramka, int dlugosc)
{
    if (dlugosc < 11 || podajNrFunkcji(ramka) != funkcja)
        return 1;
    const uint8_t* rekord = ramka + 11;
    const int dlugoscRekordu = std::min(dlugosc - 2, int(ramka[1]) - 1) - 11;
    for (const Odczyt& o : ODCZYTY) {
        if (o.funkcja != funkcja)
            continue;
        int liczba = o.liczbaPar;
        if (funkcja == FUNKCJA_PAKIETU && n > 0 && zapytanie[0] == KOD_CZASOW_PAKIETU)
            liczba = 2;
        for (int i = 0; i < liczba; ++i) {
            const Para p = o.pary[i];
            if (p.zapytanie >= n || p.rekord >= dlugoscRekordu ||
                zapytanie[p.zapytanie] != rekord[p.rekord])
                return 1;
        }
        return 0;
    }
    return 0;
}
