// Reader of the string tables of a language resource library. The library is a
// Windows PE file (32- or 64-bit) read as plain data: nothing in it is ever
// executed. Only the resource directory is used: type 6 (string tables), each
// entry a bundle of 16 length-prefixed UTF-16 strings, the string id being
// (bundle - 1) * 16 + position.
//
// Every offset and length taken from the file is checked against the file's
// size before use, so a truncated or corrupt library is refused with a reason
// and never read past. The directory walk has a fixed depth (type, name,
// language), so a directory that points back at itself cannot loop.
#include <cstdint>
#include <string>
#include <vector>

#include "language.h"

namespace {

constexpr uint32_t TYP_NAPISY = 6;            // resource type of string tables
constexpr uint32_t MAKS_PACZKA = 4096;        // 4096 bundles of 16 cover every 16-bit id
constexpr size_t MAKS_DLUGOSC_NAPISU = 1023;  // texts are taken through a 1024-unit buffer
constexpr uint32_t KATALOG = 0x80000000u;     // entry points to a subdirectory
constexpr uint32_t NAZWANY = 0x80000000u;     // entry named by a string, not a number

struct Blad {
    std::string powod;
};

class ObrazPE {
public:
    explicit ObrazPE(const std::string& dane) : d(dane) {}

    uint16_t u16(size_t p) const
    {
        wymagaj(p, 2);
        return uint16_t(bajt(p) | (bajt(p + 1) << 8));
    }
    uint32_t u32(size_t p) const
    {
        wymagaj(p, 4);
        return uint32_t(bajt(p)) | (uint32_t(bajt(p + 1)) << 8) | (uint32_t(bajt(p + 2)) << 16) |
               (uint32_t(bajt(p + 3)) << 24);
    }
    // Throws unless n bytes from p lie inside the file.
    void wymagaj(size_t p, size_t n, const char* co = "truncated file") const
    {
        if (p > d.size() || n > d.size() - p)
            throw Blad{co};
    }
    size_t rozmiar() const { return d.size(); }

private:
    unsigned bajt(size_t p) const { return static_cast<uint8_t>(d[p]); }
    const std::string& d;
};

struct Sekcja {
    uint32_t adres, rozmiarWirtualny, rozmiarDanych, poczatekDanych;
};

class CzytnikZasobow {
public:
    explicit CzytnikZasobow(const std::string& dane) : pe(dane), budzet(dane.size() / 2) {}

    void czytaj(std::map<int, std::u16string>& teksty)
    {
        naglowki();
        if (rvaZasobow == 0 || rozmiarZasobow == 0)
            return;  // a library without resources holds no texts
        poczatek = naPlik(rvaZasobow, 16);
        koniec = pe.rozmiar();
        // The directory must lie inside the file; its size field only bounds it.
        if (rozmiarZasobow < koniec - poczatek)
            koniec = poczatek + rozmiarZasobow;

        katalog(0, [&](uint32_t typ, uint32_t cel) {
            if (typ != TYP_NAPISY || !(cel & KATALOG) || typNapisowPrzeczytany)
                return;
            typNapisowPrzeczytany = true;
            katalog(cel & ~KATALOG, [&](uint32_t paczka, uint32_t celPaczki) {
                if ((paczka & NAZWANY) || paczka == 0 || paczka > MAKS_PACZKA)
                    return;
                if (!(celPaczki & KATALOG))
                    throw Blad{"string table without a language level"};
                paczkaJezyka(paczka, celPaczki & ~KATALOG, teksty);
            });
        });
    }

private:
    void naglowki()
    {
        if (pe.rozmiar() < 64)
            throw Blad{"not a PE file (too short)"};
        if (pe.u16(0) != 0x5A4D)
            throw Blad{"not a PE file (no MZ header)"};
        const size_t pePos = pe.u32(0x3C);
        pe.wymagaj(pePos, 24, "not a PE file (PE header outside the file)");
        if (pe.u32(pePos) != 0x00004550)
            throw Blad{"not a PE file (no PE signature)"};
        const unsigned liczbaSekcji = pe.u16(pePos + 6);
        const size_t dlugoscOpcjonalnego = pe.u16(pePos + 20);
        const size_t opcjonalny = pePos + 24;
        pe.wymagaj(opcjonalny, dlugoscOpcjonalnego);
        if (dlugoscOpcjonalnego < 2)
            throw Blad{"no optional header"};
        const uint16_t magic = pe.u16(opcjonalny);
        size_t liczbaKatalogowPos, katalogi;
        if (magic == 0x10B) {  // PE32
            liczbaKatalogowPos = 92;
            katalogi = 96;
        } else if (magic == 0x20B) {  // PE32+
            liczbaKatalogowPos = 108;
            katalogi = 112;
        } else {
            throw Blad{"unknown optional header"};
        }
        if (dlugoscOpcjonalnego < katalogi)
            throw Blad{"optional header too short"};
        rozmiarNaglowkow = pe.u32(opcjonalny + 60);
        const uint32_t liczbaKatalogow = pe.u32(opcjonalny + liczbaKatalogowPos);
        // The resource directory is data directory 2.
        if (liczbaKatalogow > 2 && dlugoscOpcjonalnego >= katalogi + 3 * 8) {
            rvaZasobow = pe.u32(opcjonalny + katalogi + 2 * 8);
            rozmiarZasobow = pe.u32(opcjonalny + katalogi + 2 * 8 + 4);
        }
        const size_t tabela = opcjonalny + dlugoscOpcjonalnego;
        pe.wymagaj(tabela, size_t(liczbaSekcji) * 40, "section table outside the file");
        for (unsigned i = 0; i < liczbaSekcji; ++i) {
            const size_t s = tabela + size_t(i) * 40;
            sekcje.push_back({pe.u32(s + 12), pe.u32(s + 8), pe.u32(s + 16), pe.u32(s + 20)});
        }
    }

    // File offset of n bytes at a relative virtual address; they must lie in
    // the file data of one section (or in the headers).
    size_t naPlik(uint32_t rva, size_t n) const
    {
        for (const Sekcja& s : sekcje) {
            const uint32_t zasieg = s.rozmiarWirtualny ? s.rozmiarWirtualny : s.rozmiarDanych;
            if (rva < s.adres || rva - s.adres >= zasieg)
                continue;
            const size_t przesuniecie = rva - s.adres;
            if (przesuniecie > s.rozmiarDanych || n > s.rozmiarDanych - przesuniecie)
                throw Blad{"resource data outside its section"};
            const size_t p = size_t(s.poczatekDanych) + przesuniecie;
            pe.wymagaj(p, n);
            return p;
        }
        if (rva < rozmiarNaglowkow && n <= rozmiarNaglowkow - rva) {
            pe.wymagaj(rva, n);
            return rva;
        }
        throw Blad{"address outside every section"};
    }

    // Position of `n` bytes at offset `o` of the resource directory.
    size_t wKatalogu(size_t o, size_t n) const
    {
        if (o > koniec - poczatek || n > koniec - poczatek - o)
            throw Blad{"resource directory entry outside the directory"};
        return poczatek + o;
    }

    // Calls f(id, target) for every entry of the directory at offset o.
    template <class F>
    void katalog(size_t o, F&& f)
    {
        const size_t k = wKatalogu(o, 16);
        const size_t wpisy = size_t(pe.u16(k + 12)) + pe.u16(k + 14);
        // Checking the whole entry list first bounds the loop by the file size.
        wKatalogu(o + 16, wpisy * 8);  // o is inside the directory: no overflow
        for (size_t i = 0; i < wpisy; ++i) {
            const size_t w = k + 16 + i * 8;
            f(pe.u32(w), pe.u32(w + 4));
        }
    }

    // Every language of a bundle is read; where two carry the same id, the
    // first in directory order (the lower language id) gives the text.
    void paczkaJezyka(uint32_t paczka, size_t o, std::map<int, std::u16string>& teksty)
    {
        katalog(o, [&](uint32_t, uint32_t cel) {
            if (cel & KATALOG)
                throw Blad{"string table nested too deep"};
            // Each data entry takes 16 bytes of the file: more visits than
            // that mean entries shared in a loop.
            if (++wpisyDanych > pe.rozmiar() / 16)
                throw Blad{"resource directory entries shared or looped"};
            const size_t wpis = wKatalogu(cel, 16);
            const uint32_t rva = pe.u32(wpis);
            const uint32_t rozmiar = pe.u32(wpis + 4);
            czytajPaczke(paczka, naPlik(rva, rozmiar), rozmiar, teksty);
        });
    }

    void czytajPaczke(uint32_t paczka, size_t dane, size_t rozmiar,
                      std::map<int, std::u16string>& teksty)
    {
        size_t p = 0;
        for (int i = 0; i < 16; ++i) {
            if (rozmiar - p < 2)
                throw Blad{"string table shorter than its 16 strings"};
            const size_t dlugosc = pe.u16(dane + p);
            p += 2;
            if (dlugosc * 2 > rozmiar - p)
                throw Blad{"string longer than its table"};
            // Tables that share their data could otherwise multiply the work.
            if (dlugosc > budzet)
                throw Blad{"string tables larger than the file"};
            budzet -= dlugosc;
            // An empty string is no string: the id falls back to the program's text.
            if (dlugosc > 0) {
                const size_t brane = dlugosc < MAKS_DLUGOSC_NAPISU ? dlugosc : MAKS_DLUGOSC_NAPISU;
                std::u16string t(brane, u'\0');
                for (size_t j = 0; j < brane; ++j)
                    t[j] = char16_t(pe.u16(dane + p + 2 * j));
                const int id = int(paczka - 1) * 16 + i;
                teksty.emplace(id, std::move(t));
            }
            p += dlugosc * 2;
        }
    }

    ObrazPE pe;
    std::vector<Sekcja> sekcje;
    uint32_t rozmiarNaglowkow = 0;
    uint32_t rvaZasobow = 0, rozmiarZasobow = 0;
    size_t poczatek = 0, koniec = 0;
    size_t budzet;  // UTF-16 units the file can hold; the texts read never exceed it
    size_t wpisyDanych = 0;
    bool typNapisowPrzeczytany = false;
};

}  // namespace

bool czytajTabliceNapisow(const std::string& zawartosc, std::map<int, std::u16string>& teksty,
                          std::string& powod)
{
    std::map<int, std::u16string> wynik;
    try {
        CzytnikZasobow(zawartosc).czytaj(wynik);
    } catch (const Blad& b) {
        powod = b.powod;
        return false;
    }
    teksty = std::move(wynik);
    powod.clear();
    return true;
}
