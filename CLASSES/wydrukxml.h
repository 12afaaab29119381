// XML elements and printout rows of the configuration objects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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
