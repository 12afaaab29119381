// Feeds records of any length and content to the decoder of every kind of
// configuration object, on a small and a large model, in both layouts and on
// old and new firmware, at any sub-record of the objects of several records;
// then encodes, writes XML and the printout of the object it changed.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "centrala.h"
#include "language.h"
#include "obchod.h"

namespace {

struct Konfiguracje {
    Konfiguracje()
    {
        language = new Language();
    }
};

// Firmware versions on both sides of every gate of the object classes.
constexpr int WERSJE[] = {13, 14, 17, 20, 24, 27, 37, 39, 40};

void ustawWersje(int w)
{
    char o[] = "KRX0000V0.0";
    o[8] = char('0' + w / 10);
    o[10] = char('0' + w % 10);
    centrala->ustalWersje(reinterpret_cast<const uint8_t*>(o), int(sizeof o - 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    static Konfiguracje przygotowanie;
    static int biezacyTyp = -1;
    if (rozmiar < 5)
        return 0;
    // byte 0: model, byte 1: firmware version, bytes 2-3: object index,
    // byte 4: sub-record steps, the rest: the record
    static const int TYPY[] = {0, 4, 3, 5, 6};
    const int typ = TYPY[dane[0] % 5];
    if (typ != biezacyTyp) {
        if (centrala)
            usun(centrala);
        centrala = utworzCentrale(typ);
        centrala->ustalLimity();
        centrala->utworzKonfiguracje();
        biezacyTyp = typ;
    }
    ustawWersje(WERSJE[dane[1] % (sizeof WERSJE / sizeof WERSJE[0])]);
    const int indeks = ((dane[2] << 8) | dane[3]) % liczbaObiektow;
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
