// Code-page conversions through glibc iconv.
#include "kodowanie.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

#include "centrala.h"
#include "language.h"

namespace {

const char* nazwaStrony(int strona)
{
    switch (strona) {
    case 1250: return "CP1250";
    case 1251: return "CP1251";
    default: return "CP1252";
    }
}

enum class Zrodlo {
    bajty,
    utf8,
    utf16
};

// Length of the input unit at p that the target could not take, so that one
// character becomes one replacement: a whole UTF-8 sequence, a UTF-16 surrogate
// pair, or a single byte of a code page.
size_t dlugoscZnaku(Zrodlo z, const char* p, size_t zostalo)
{
    const auto b = [&](size_t i) { return static_cast<unsigned char>(p[i]); };
    switch (z) {
    case Zrodlo::utf8: {
        size_t n = 1;
        while (n < zostalo && n < 4 && (b(n) & 0xC0) == 0x80)
            ++n;
        return n;
    }
    case Zrodlo::utf16:
        if (zostalo >= 4 && (b(1) & 0xFC) == 0xD8 && (b(3) & 0xFC) == 0xDC)
            return 4;
        return zostalo < 2 ? zostalo : 2;
    default:
        return 1;
    }
}

// Converts with iconv; a character the target cannot hold (or an invalid input
// sequence) becomes one '?', so that nothing is dropped silently or read past.
std::string konwertuj(const char* z, const char* na, const char* dane, size_t dlugosc, Zrodlo rodzaj)
{
    iconv_t cd = iconv_open(na, z);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::string(dane, dlugosc);
    std::string wynik;
    std::vector<char> bufor(dlugosc * 4 + 16);
    char* wej = const_cast<char*>(dane);
    size_t zostalo = dlugosc;
    while (zostalo > 0) {
        char* wyj = bufor.data();
        size_t miejsce = bufor.size();
        size_t r = iconv(cd, &wej, &zostalo, &wyj, &miejsce);
        wynik.append(bufor.data(), size_t(wyj - bufor.data()));
        if (r == size_t(-1)) {
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL: skip the character and write a replacement.
            const size_t krok = dlugoscZnaku(rodzaj, wej, zostalo);
            wej += krok;
            zostalo -= krok;
            wynik += '?';
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return wynik;
}

int biezacaStrona()
{
    return language ? language->stronaKodowa() : 1250;
}

}  // namespace

std::string doUtf8(const std::string& tekst, int strona)
{
    return konwertuj(nazwaStrony(strona), "UTF-8", tekst.data(), tekst.size(), Zrodlo::bajty);
}

std::string zUtf8(const std::string& utf8, int strona)
{
    return konwertuj("UTF-8", nazwaStrony(strona), utf8.data(), utf8.size(), Zrodlo::utf8);
}

std::string zUtf16(const std::u16string& tekst, int strona)
{
    // char16_t units in host order: little-endian on every target of this program.
    return konwertuj("UTF-16LE", nazwaStrony(strona), reinterpret_cast<const char*>(tekst.data()),
                     tekst.size() * 2, Zrodlo::utf16);
}

std::string doUtf8(const std::string& tekst) { return doUtf8(tekst, biezacaStrona()); }
std::string zUtf8(const std::string& utf8) { return zUtf8(utf8, biezacaStrona()); }
