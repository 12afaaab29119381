// Feeds records of any length and content to the decoder of every kind of
// configuration object, on old and new firmware, at any sub-record of the
// objects of several records; then encodes, writes XML and the printout of
// the object it changed.
//
// The panel model is chosen once per process (VARDO_FUZZ_MODEL: 0, 3, 4, 5 or
// 6; 4 when unset), since building a configuration costs far more than a
// run. Input: byte 0 firmware version, byte 1 kind of object (in table order,
// among the kinds the model has), bytes 2-3 the object within its kind, byte
// 4 sub-record steps, the rest the record. So an input means the same kind of
// object on every model; to replay one, give the model it was found on.
//
// With VARDO_FUZZ_ZIARNA=<folder> the target writes its seeds there and ends:
// one input per kind of object and record length the model has (at every
// firmware gate), holding the record the default configuration encodes (an assignment table with a group
// of two chunks), at the firmware of that length.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "biw.h"
#include "centrala.h"
#include "language.h"
#include "obchod.h"
#include "plikkonfiguracji.h"
#include "qel.h"
#include "stos.h"

namespace {

// Firmware versions on both sides of every gate of the object classes.
constexpr int WERSJE[] = {13, 14, 17, 20, 24, 27, 37, 39, 40};
constexpr int LICZBA_WERSJI = int(sizeof WERSJE / sizeof WERSJE[0]);

void ustawWersje(int w)
{
    char o[] = "KRX0000V0.0";
    o[8] = char('0' + w / 10);
    o[10] = char('0' + w % 10);
    centrala->ustalWersje(reinterpret_cast<const uint8_t*>(o), int(sizeof o - 1));
}

// The first index of each kind of object the model has, in table order; the
// assignment table is the last kind.
std::vector<int> poczatki;

int rodzaj(int indeks)
{
    int k = 0;
    while (k + 1 < int(poczatki.size()) && poczatki[k + 1] <= indeks)
        ++k;
    return k;
}

int koniecRodzaju(int k)
{
    return k + 1 < int(poczatki.size()) ? poczatki[k + 1] : liczbaObiektow;
}

void zbudujModel()
{
    language = new Language();
    const char* m = std::getenv("VARDO_FUZZ_MODEL");
    const int typ = m && *m ? std::atoi(m) : 4;
    centrala = utworzCentrale(typ);
    if (!centrala) {
        std::fprintf(stderr, "VARDO_FUZZ_MODEL=%s: no such model\n", m);
        std::exit(2);
    }
    centrala->ustalLimity();
    centrala->utworzKonfiguracje();
    const int bazy[] = {bazaElementow, bazaStref, bazaQel, bazaPk, bazaLs, bazaLk, bazaByn,
                        bazaQam, bazaHup, bazaHib, bazaQov, bazaBiw, bazaBiwPk, bazaBiwLk,
                        bazaBiwPar, bazaJav, bazaJav90, bazaWud, indeksStosu};
    for (size_t k = 0; k < sizeof bazy / sizeof bazy[0]; ++k) {
        const int koniec = k + 1 < sizeof bazy / sizeof bazy[0] ? bazy[k + 1] : liczbaObiektow;
        if (bazy[k] < koniec)
            poczatki.push_back(bazy[k]);
    }
    std::fprintf(stderr, "fuzz_rekordy: model %d, %d kinds of object, %d objects\n", typ,
                 int(poczatki.size()), liczbaObiektow);
}

// Writes the seeds (see the top of the file) into `folder`, made with its
// parents where missing; false when a seed could not be written.
bool zapiszZiarna(const std::string& folder)
{
    std::error_code blad;
    std::filesystem::create_directories(folder, blad);
    // One QEL group of 70 zones: two chunks, the first one full.
    if (centrala->czyRozszerzona() && liczbaQel > 0 && tablicaQel[0]->ustalWariant(2) == 0)
        for (int z = 1; z <= 70 && z <= liczbaStref; ++z)
            stos->dodajPrzypisanie(WLASCICIEL_QEL, 1, 0, ZRODLO_STREFY, z, 0, 0);
    std::set<std::pair<int, int>> zapisane;
    int ziarna = 0;
    bool zapisano = true;
    for (int w = 0; w < LICZBA_WERSJI; ++w) {
        ustawWersje(WERSJE[w]);
        // Every kind the model has, also those its panel does not exchange.
        ustawFlagiZapisu();
        Biw::doTransmisji.store(1);
        BiwPk::doTransmisji.store(1);
        BiwLk::doTransmisji.store(1);
        BiwPar::doTransmisji.store(1);
        zerujKursoryZapisu();
        int poprzedni = -1, podrekord = 0;
        uint8_t bufor[MAKS_DLUGOSC_BLOKU];
        obejdzRekordy([&](int i) {
            podrekord = i == poprzedni ? podrekord + 1 : 0;
            poprzedni = i;
            obiekty[i]->kodujBlok(bufor);
            const int dlugosc = obiekty[i]->podajDlugoscBloku();
            const int k = rodzaj(i);
            if (!zapisane.insert({k, dlugosc}).second)
                return true;
            const int wKlasie = i - poczatki[size_t(k)];
            std::string z = {char(w), char(k), char(wKlasie >> 8), char(wKlasie & 0xFF),
                             char(i == indeksStosu ? 0 : podrekord)};
            z.append(reinterpret_cast<const char*>(bufor), size_t(dlugosc));
            std::ofstream plik(folder + "/rodzaj" + std::to_string(k) + "_dlugosc" + std::to_string(dlugosc),
                               std::ios::binary);
            plik << z;
            plik.close();
            if (plik)
                ++ziarna;
            else
                zapisano = false;
            return true;
        });
    }
    std::fprintf(stderr, "fuzz_rekordy: %d seeds in %s%s\n", ziarna, folder.c_str(),
                 zapisano ? "" : " (some could not be written)");
    return zapisano;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zbudujModel();
    if (const char* z = std::getenv("VARDO_FUZZ_ZIARNA")) {
        std::exit(zapiszZiarna(z) ? 0 : 1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    if (rozmiar < 5)
        return 0;
    ustawWersje(WERSJE[dane[0] % LICZBA_WERSJI]);
    const int k = dane[1] % int(poczatki.size());
    const int wRodzaju = koniecRodzaju(k) - poczatki[size_t(k)];
    const int indeks = poczatki[size_t(k)] + ((dane[2] << 8) | dane[3]) % wRodzaju;
    // An exact-size copy, so that a decoder reading past the record is caught.
    std::vector<uint8_t> rekord(dane + 5, dane + rozmiar);
    ElementSystemu* o = obiekty[indeks];
    // An object of several records (JAV 9000, WUD) decodes, encodes and
    // writes the sub-record its cursor stands on: from the first, take the
    // chosen number of steps (slot 14; 14 or more wraps back to the first).
    if (indeks >= bazaJav90 && indeks < indeksStosu) {
        zerujKursoryOdczytu();
        for (int krok = dane[4] % 16; krok > 0 && nastepnyRekord(indeks); --krok) {
        }
    }
    o->dekodujBlok(rekord.data(), int(rekord.size()));
    // Exactly the record's length where it is known before encoding (the
    // assignment table sets its length while it encodes a chunk).
    const int dlugosc = o->podajDlugoscBloku();
    const bool znana = indeks != indeksStosu && dlugosc > 0 && dlugosc <= MAKS_DLUGOSC_BLOKU;
    std::vector<uint8_t> wyjscie(size_t(znana ? dlugosc : MAKS_DLUGOSC_BLOKU));
    o->kodujBlok(wyjscie.data());
    std::string tekst;
    o->zapiszXML(tekst, 31);
    o->podajWydruk(tekst);
    o->podajKomunikat(1);
    for (int i = 0; i < 64 && o->zwiekszNrPodbloku() != 0; ++i) {
    }
    return 0;
}
