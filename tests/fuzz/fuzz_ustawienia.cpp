// Settings file reader: any bytes give fields within their limits, and what is
// read is written back to a file that reads the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "language.h"
#include "plik.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    // Start-up never reads more than this of the file.
    const std::string obraz(reinterpret_cast<const char*>(dane),
                            rozmiar < MAKS_ROZMIAR_USTAWIEN ? rozmiar : MAKS_ROZMIAR_USTAWIEN);
    const Ustawienia u = czytajUstawienia(obraz);
    if (u.ostatniKatalog.size() > 255 || u.jezyk.size() > 255 || u.typ < 0 || u.typ > 255)
        __builtin_trap();
    // The name is checked before it could become part of a path.
    (void)czyNazwaJezyka(u.jezyk);

    const std::string zapis = budujUstawienia(obraz, u.ostatniKatalog, u.jezyk, u.typ);
    const Ustawienia v = czytajUstawienia(zapis);
    if (v.ostatniKatalog != u.ostatniKatalog || v.jezyk != u.jezyk || !v.maTyp ||
        (u.maTyp && v.typ != u.typ))
        __builtin_trap();
    return 0;
}
