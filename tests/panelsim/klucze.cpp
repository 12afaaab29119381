// How the simulated panel knows which object a configuration record belongs
// to: every record carries its object's identity in some of its leading bytes,
// and the read request of that object carries the same values.
#include <cstddef>
#include <utility>
#include <vector>

#include "symulator.h"

namespace {

struct Para {
    int rekord;     // byte of the record
    int zapytanie;  // byte of the read request
};

struct Rodzaj {
    uint8_t zapis, odczyt;
    std::vector<Para> tozsamosc;
    int dlugosc;  // length of the empty record
};

// Read request data: the caller's byte (0) and then the identity, except for
// the extinguishing and line-pack records and the assignment table, whose
// requests start with the identity itself.
const std::vector<Rodzaj>& rodzaje()
{
    // clang-format off
    static const std::vector<Rodzaj> r = {
        {115, 163, {{0, 1}, {1, 2}}, 11},                             // line element
        {116, 164, {{0, 1}, {1, 2}}, 69},                             // zone
        {117, 165, {{0, 1}}, 200},                                    // QEL
        {118, 166, {{0, 1}, {1, 2}}, 74},                             // PK, LS, LK
        {122, 170, {{0, 0}}, 4},                                      // BYN, BIW
        {132, 169, {{0, 1}, {1, 2}}, 18},                             // QAM output
        {133, 177, {{0, 1}, {1, 2}}, 18},                             // HUP (P), HIB/HOF (Q)
        {134, 178, {{0, 1}, {1, 2}}, 74},                             // QOV input
        {135, 179, {{0, 0}, {1, 1}, {2, 2}}, 4},                      // BIW relay, line, times
        {139, 183, {{0, 1}}, 201},                                    // JAV 7000
        {140, 184, {{0, 1}, {6, 2}, {7, 3}}, 146},                    // JAV 9000 sub-record
        {142, 187, {{0, 1}}, 146},                                    // WUD
        {141, 185, {{0, 0}, {1, 1}, {3, 3}, {4, 4}, {11, 5}, {12, 6}}, 14},   // assignment table
        {138, 182, {{0, 0}, {1, 1}, {3, 3}, {4, 4}, {11, 5}, {12, 6}}, 14},   // the same, old firmware
    };
    // clang-format on
    return r;
}

// Records that share a function code are told apart by their first byte.
int dlugoscRodzaju(const Rodzaj& r, const SymulatorCentrali::Klucz& k)
{
    const uint8_t pierwszy = k.size() > 1 ? k[1] : 0;
    if (r.odczyt == 166 && pierwszy == 3) return 138;   // LK
    if (r.odczyt == 170 && pierwszy == 163) return 43;  // BIW
    if (r.odczyt == 179 && pierwszy == 2) return 68;    // BIW control line
    if (r.odczyt == 179 && pierwszy == 3) return 18;    // BIW time parameters
    return r.dlugosc;
}

// The time-parameter record of a pack has no third identity byte.
size_t parIdentyfikujacych(const Rodzaj& r, uint8_t pierwszy)
{
    return r.odczyt == 179 && pierwszy == 3 ? 2 : r.tozsamosc.size();
}

}  // namespace

bool SymulatorCentrali::kluczZapisu(uint8_t funkcja, const uint8_t* rekord, int n, Klucz& klucz)
{
    for (const Rodzaj& r : rodzaje()) {
        if (r.zapis != funkcja)
            continue;
        klucz.assign(1, r.odczyt);
        const size_t ile = parIdentyfikujacych(r, n > 0 ? rekord[0] : 0);
        for (size_t i = 0; i < ile; ++i) {
            const int b = r.tozsamosc[i].rekord;
            klucz.push_back(b < n ? rekord[b] : 0);
        }
        return true;
    }
    return false;
}

bool SymulatorCentrali::kluczOdczytu(uint8_t funkcja, const uint8_t* zapytanie, int n, Klucz& klucz)
{
    for (const Rodzaj& r : rodzaje()) {
        if (r.odczyt != funkcja)
            continue;
        // Requests that start with the identity (offset 0) give the kind at once.
        const size_t ile = parIdentyfikujacych(r, r.tozsamosc[0].zapytanie == 0 && n > 0 ? zapytanie[0] : 0);
        klucz.assign(1, r.odczyt);
        for (size_t i = 0; i < ile; ++i) {
            const int b = r.tozsamosc[i].zapytanie;
            klucz.push_back(b < n ? zapytanie[b] : 0);
        }
        return true;
    }
    return false;
}

std::vector<uint8_t> SymulatorCentrali::rekordDomyslny(const Klucz& k)
{
    for (const Rodzaj& r : rodzaje()) {
        if (k.empty() || r.odczyt != k[0])
            continue;
        std::vector<uint8_t> rekord(size_t(dlugoscRodzaju(r, k)), 0);
        for (size_t i = 0; i + 1 < k.size() && i < r.tozsamosc.size(); ++i) {
            const size_t b = size_t(r.tozsamosc[i].rekord);
            if (b < rekord.size())
                rekord[b] = k[i + 1];
        }
        return rekord;
    }
    return {};
}

std::vector<int> SymulatorCentrali::bajtyTozsamosci(uint8_t funkcja, const uint8_t* rekord, int n)
{
    std::vector<int> bajty;
    for (const Rodzaj& r : rodzaje()) {
        if (r.zapis != funkcja)
            continue;
        const size_t ile = parIdentyfikujacych(r, n > 0 ? rekord[0] : 0);
        for (size_t i = 0; i < ile; ++i)
            bajty.push_back(r.tozsamosc[i].rekord);
        break;
    }
    return bajty;
}
