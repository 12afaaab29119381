// Feeds records of any length and content to the decoder of every kind of
// configuration object, on a small and a large model, in both layouts.
#include <cstdint>
#include <cstring>
#include <vector>

#include "centrala.h"
#include "language.h"

namespace {

struct Konfiguracje {
    Konfiguracje()
    {
        language = new Language();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    static Konfiguracje przygotowanie;
    static int biezacyTyp = -1;
    if (rozmiar < 3)
        return 0;
    // byte 0: model, bytes 1-2: object index, the rest: the record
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
    const int indeks = ((dane[1] << 8) | dane[2]) % liczbaObiektow;
    // An exact-size copy, so that a decoder reading past the record is caught.
    std::vector<uint8_t> rekord(dane + 3, dane + rozmiar);
    ElementSystemu* o = obiekty[indeks];
    o->dekodujBlok(rekord.data(), int(rekord.size()));
    std::vector<uint8_t> wyjscie(MAKS_DLUGOSC_BLOKU);
    o->kodujBlok(wyjscie.data());
    std::string tekst;
    o->zapiszXML(tekst, 31);
    o->podajWydruk(tekst);
    o->podajKomunikat(1);
    for (int i = 0; i < 64 && o->zwiekszNrPodbloku() != 0; ++i) {
    }
    return 0;
}
