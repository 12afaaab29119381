// Test helpers for the language service and the settings file: a temporary
// folder, a working-directory switch, and real language libraries built from
// UTF-8 resource scripts with the MinGW resource compiler and linker. A
// helper that cannot do its work throws std::runtime_error: GoogleTest fails
// the calling test with its text, Qt Test fails it and ends the run.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace pomoc {

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
class KatalogTymczasowy {
public:
    KatalogTymczasowy()
    {
        std::string wzor = (std::filesystem::temp_directory_path() / "vardo-XXXXXX").string();
        if (!mkdtemp(wzor.data()))
            throw std::runtime_error("mkdtemp failed");
        sciezka_ = wzor;
    }
    ~KatalogTymczasowy()
    {
        std::error_code e;
        std::filesystem::remove_all(sciezka_, e);
    }
    KatalogTymczasowy(const KatalogTymczasowy&) = delete;
    KatalogTymczasowy& operator=(const KatalogTymczasowy&) = delete;
    const std::string& sciezka() const { return sciezka_; }
    std::string operator/(const std::string& nazwa) const { return sciezka_ + "/" + nazwa; }

private:
    std::string sciezka_;
};

// Makes a folder the working directory for the lifetime of the object.
class ZmianaKatalogu {
public:
    explicit ZmianaKatalogu(const std::string& k) : stary(std::filesystem::current_path())
    {
        std::filesystem::current_path(k);
    }
    ~ZmianaKatalogu()
    {
        std::error_code e;
        std::filesystem::current_path(stary, e);
    }

private:
    std::filesystem::path stary;
};

inline void zapisz(const std::string& sciezka, const std::string& dane)
{
    std::ofstream f(sciezka, std::ios::binary | std::ios::trunc);
    f.write(dane.data(), std::streamsize(dane.size()));
    if (!f.good())
        throw std::runtime_error("cannot write " + sciezka);
}

inline std::string wczytaj(const std::string& sciezka)
{
    std::ifstream f(sciezka, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// One string table of a resource script: its language (primary, sub) and texts.
struct Tablica {
    int jezyk, podjezyk;
    std::vector<std::pair<int, std::string>> teksty;  // id, UTF-8 text without quotes
};

// Builds a language library (a 32-bit PE DLL holding only resources) from the
// tables and returns its bytes; throws when the tools fail.
inline std::string zbudujBiblioteke(const std::vector<Tablica>& tablice)
{
    KatalogTymczasowy k;
    std::string rc;
    for (const Tablica& t : tablice) {
        rc += "STRINGTABLE\nLANGUAGE " + std::to_string(t.jezyk) + ", " +
              std::to_string(t.podjezyk) + "\nBEGIN\n";
        for (const auto& [id, tekst] : t.teksty)
            rc += "  " + std::to_string(id) + " \"" + tekst + "\"\n";
        rc += "END\n";
    }
    zapisz(k / "teksty.rc", rc);
    const std::string polecenie =
        "cd '" + k.sciezka() + "' && i686-w64-mingw32-windres --preprocessor=cpp -c 65001 "
                               "teksty.rc -O coff -o teksty.res && i686-w64-mingw32-ld --dll -e 0 -s -o teksty.dll "
                               "teksty.res";
    if (std::system(polecenie.c_str()) != 0)
        throw std::runtime_error("resource tools failed: " + polecenie);
    return wczytaj(k / "teksty.dll");
}

// The same library as a 64-bit (PE32+) image: the optional header grows by 16
// bytes (a 64-bit image base and 64-bit stack and heap sizes, no BaseOfData),
// which moves the data directories and the section table.
inline std::string naPe32Plus(const std::string& pe32)
{
    auto u16 = [&](size_t p) { return unsigned(uint8_t(pe32[p])) | unsigned(uint8_t(pe32[p + 1])) << 8; };
    auto u32 = [&](size_t p) { return u16(p) | u16(p + 2) << 16; };
    const size_t pe = u32(0x3C);
    const size_t opc = pe + 24;
    const size_t dlugosc = u16(pe + 20);
    auto zapisz16 = [](std::string& s, size_t p, unsigned v) {
        s[p] = char(v & 0xFF);
        s[p + 1] = char((v >> 8) & 0xFF);
    };
    std::string n = pe32.substr(0, opc + 24);  // standard fields up to BaseOfData
    n += std::string(8, '\0');                 // ImageBase, 64-bit
    n += pe32.substr(opc + 32, 40);            // SectionAlignment .. DllCharacteristics
    for (int i = 0; i < 4; ++i) {              // stack and heap sizes, 64-bit
        n += pe32.substr(opc + 72 + size_t(i) * 4, 4);
        n += std::string(4, '\0');
    }
    n += pe32.substr(opc + 88);  // LoaderFlags, directories, sections, the rest
    zapisz16(n, opc, 0x20B);
    zapisz16(n, pe + 20, unsigned(dlugosc + 16));
    zapisz16(n, pe + 4, 0x8664);
    // The headers had room to spare: drop 16 bytes of their padding so that
    // every file offset stays as it was.
    const size_t koniecTabeli = opc + dlugosc + 16 + size_t(u16(pe + 6)) * 40;
    n.erase(koniecTabeli, 16);
    return n;
}

}  // namespace pomoc
