// Helpers of the configuration file tests: a temporary folder, raw file
// images with their sums, a configuration with something to lose in every
// kind of record, and one byte of the first assignment-table chunk changed.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "centrala.h"
#include "jav90.h"
#include "plik.h"
#include "plikkonfiguracji.h"
#include "qam.h"
#include "qel.h"
#include "rodzajeprzypisan.h"
#include "stos.h"
#include "strefa.h"
#include "wud.h"

namespace pomoc_pliku {

class KatalogTymczasowy {
public:
    KatalogTymczasowy()
    {
        sciezka = std::filesystem::temp_directory_path() /
                  ("vardo_plik_" + std::to_string(getpid()) + "_" + std::to_string(licznik++));
        std::filesystem::create_directories(sciezka);
    }
    ~KatalogTymczasowy() { std::filesystem::remove_all(sciezka); }
    std::string plik(const char* nazwa) const { return (sciezka / nazwa).string(); }
    std::filesystem::path sciezka;
    static inline int licznik = 0;
};

inline void zapiszSurowy(const std::string& sciezka, const std::string& dane)
{
    std::ofstream f(sciezka, std::ios::binary);
    f << dane;
}

inline std::string zSuma(std::string dane)
{
    const uint16_t s = sumaKontrolna(dane);
    dane += char(s >> 8);
    dane += char(s & 0xFF);
    return dane;
}

// Puts recognisable, valid data into a few kinds of objects and into the
// assignment table, so that a round trip has something to lose.
inline void wypelnij()
{
    for (int z = 1; z <= liczbaStref; z += 7) {
        tablicaStref[z - 1]->ustalWariant(z % 17 + 1);
        std::string k(64, ' ');
        std::snprintf(k.data(), 65, "Strefa %d - komunikat testowy", z);
        k.resize(64, ' ');
        tablicaStref[z - 1]->ustalKomunikat(k.c_str());
    }
    // Sub-records of a JAV 9000 unit (its own, a BEK module, a BOJ and the
    // BUV module) and a WUD device.
    Jav90* j = tablicaJav90[0];
    j->ustalStrefe(7);
    j->ustalMaskeBek(0x05);
    j->ustalMaskeBoj(0x02);
    j->ustalMaskeBuv(0x01);
    ASSERT_NE(j->podajModulBek(3), nullptr);
    EXPECT_EQ(j->podajModulBek(3)->ustalStrefe(12), 0);
    j->podajModulBek(3)->ustalKomAlm("BEK 3 alarm");
    ASSERT_NE(j->podajModulBoj(2), nullptr);
    j->podajModulBoj(2)->ustalKomUszkPk2("BOJ 2 PK2 usterka");
    ASSERT_NE(j->podajModulBuv(1), nullptr);
    j->podajModulBuv(1)->ustalKomAlmPk1("BUV PK1 alarm");
    tablicaWud[1]->ustalKomUszkLk(2, "WUD 2 LK2 usterka");
    // The default model keeps zone criteria in the owners' own records.
    if (!centrala->czyRozszerzona())
        return;
    // Owners whose criterion keeps a zone list (others drop their rows).
    for (int n = 1; n <= 40; ++n) {
        ASSERT_EQ(tablicaQel[n - 1]->ustalWariant(2), 0);
        for (int z = 1; z <= 70; ++z)  // two chunks per group
            stos->dodajPrzypisanie(WLASCICIEL_QEL, n, 0, ZRODLO_STREFY, z, n % 4, 0);
    }
    ASSERT_EQ(tablicaQam[2]->ustalWariant(2), 0);  // element 1, output 3
    for (int z = 1; z <= 5; ++z)
        stos->dodajPrzypisanie(WLASCICIEL_QAM, 1, 3, ZRODLO_STREFY, z + 3, 0, 0);
}

// A paths object of the test's own for as long as it lives.
struct PlikTestowy : Plik {
    Plik* stary = plik;
    PlikTestowy() { plik = this; }
    ~PlikTestowy() { plik = stary; }
};

inline std::string stanKonfiguracji()
{
    ustawFlagiZapisu();
    return obrazPlikuKonfiguracji();
}

// The image with one byte of the first assignment-table record (QEL 1, 70
// rows: 64 entries at position 0) set to `wartosc`; byte 0 is its length.
inline std::string zmienStos(std::string obraz, size_t bajt, char wartosc)
{
    const std::string naglowek("\x8E\x40\x00\x00\x01\x00\x00\x00\x00\x00\x00\x46\x00\x00\x40", 15);
    const size_t p = obraz.find(naglowek);
    EXPECT_NE(p, std::string::npos);
    EXPECT_EQ(obraz.find(naglowek, p + 1), std::string::npos);
    if (p != std::string::npos)
        obraz[p + bajt] = wartosc;
    return obraz;
}

}  // namespace pomoc_pliku
