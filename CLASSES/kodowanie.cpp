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

// Converts with iconv; a byte or character the target cannot hold becomes '?'
// so that nothing is ever dropped silently or read past.
std::string konwertuj(const char* z, const char* na, const char* dane, size_t dlugosc,
                      size_t szerokoscZnaku, const char* zastepczy, size_t dlugoscZastepczego)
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
            // EILSEQ or EINVAL: skip one input unit and write a replacement.
            size_t krok = szerokoscZnaku < zostalo ? szerokoscZnaku : zostalo;
            wej += krok;
            zostalo -= krok;
            wynik.append(zastepczy, dlugoscZastepczego);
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
    return konwertuj(nazwaStrony(strona), "UTF-8", tekst.data(), tekst.size(), 1, "?", 1);
}

std::string zUtf8(const std::string& utf8, int strona)
{
    return konwertuj("UTF-8", nazwaStrony(strona), utf8.data(), utf8.size(), 1, "?", 1);
}

std::string zUtf16(const std::u16string& tekst, int strona)
{
    return konwertuj("UTF-16LE", nazwaStrony(strona), reinterpret_cast<const char*>(tekst.data()),
                     tekst.size() * 2, 2, "?", 1);
}

std::string doUtf8(const std::string& tekst) { return doUtf8(tekst, biezacaStrona()); }
std::string zUtf8(const std::string& utf8) { return zUtf8(utf8, biezacaStrona()); }
