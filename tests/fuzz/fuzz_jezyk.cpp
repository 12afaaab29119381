// Language library reader: any bytes are either refused with a reason or give
// texts of at most 1023 units under ids 0 to 65535; the texts convert to every
// code page of the program and pass the format check without harm.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "kodowanie.h"
#include "language.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    const std::string obraz(reinterpret_cast<const char*>(dane), rozmiar);
    std::map<int, std::u16string> teksty;
    std::string powod;
    if (!czytajTabliceNapisow(obraz, teksty, powod)) {
        if (powod.empty() || !teksty.empty())
            __builtin_trap();
        return 0;
    }
    for (const auto& [id, t] : teksty) {
        if (id < 0 || id > 65535 || t.empty() || t.size() > 1023)
            __builtin_trap();
        for (int strona : {1250, 1251, 1252}) {
            const std::string bajty = zUtf16(t, strona);
            if (bajty.size() > t.size())
                __builtin_trap();
            // A text that passes the check is used as a format with the
            // arguments of the program's own text "%4d  -%4d".
            if (zgodneFormaty("%4d  -%4d", bajty))
                (void)sformatuj(bajty.c_str(), 1, 1024);
        }
    }
    return 0;
}
