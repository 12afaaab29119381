// Feeds arbitrary answer frames to the answer handlers of every transfer type
// (configuration write and read at any block, link test, event memory) and
// arbitrary records to the event decoder. Nothing may crash, hang or read past
// the bytes received; the engine's counters and block numbers stay in range.
//
// Each round runs as the worker does: the request is built first, then its
// answer is judged, then the next request is built.
//
// Input: byte 0 the set-up (bits 0-1 transfer type, bit 2 repair the frame's
// start, length and sum so that the checks pass, bit 3 a known panel type,
// bits 4-5 the UI language, bit 6 start a new read, bit 7 for a configuration
// read answer the request: the answer carries the request's function code and
// the record's identity, so that it reaches the record decoders), bytes 1-2
// the block or record number, byte 3 the length of the range; the rest is the
// answer as received (with bit 7 on a read: the record's bytes).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "centrala.h"
#include "elementsystemu.h"
#include "interfejs.h"
#include "language.h"
#include "pamieczdarzen.h"
#include "portrs.h"
#include "stos.h"
#include "transmisjaRS.h"
#include "zdarzenie.h"

namespace {

// The smallest model keeps the runs fast; its records are the same classes'.
constexpr int MODEL = 6;
const char* const JEZYKI[] = {"polish", "russian", "hungary", "spanish"};

struct Otoczenie {
    Otoczenie()
    {
        ustalInterfejsUI(&cisza);
        language = new Language();
        // A port object that is never opened: requests and answers go through
        // the engine alone.
        portRS = new PortRS("ttyS0");
        transmisja = new Transmisja(0, 1);
        pamiecZdarzen = new PamiecZdarzen();
        centrala = utworzCentrale(MODEL);
        centrala->ustalLimity();
        centrala->utworzKonfiguracje();
    }
    InterfejsUI cisza;
};

// Start byte, LEN and sum made right, so that the handlers get past the checks.
void napraw(std::vector<uint8_t>& r, bool znanyTyp)
{
    if (r.size() < 13)
        r.resize(13, 0);
    if (r.size() > 256)
        r.resize(256);
    const size_t len = r.size() - 1;
    r[0] = 0x02;
    r[1] = uint8_t(len);
    if (znanyTyp)
        r[8] = uint8_t((r[8] & 0x1F) | 0x20);
    unsigned s = 0;
    for (size_t i = 1; i + 1 < len; ++i)
        s += r[i];
    r[len - 1] = uint8_t(s);
    r[len] = uint8_t(s >> 8);
}

// Panel type byte of the fuzzed model (bits 7-5).
constexpr uint8_t TYP_MODELU = 0b110 << 5;

// The read request's answer as the panel sends it: the real record of the
// requested object (what a write of it would send, which is what the panel
// keeps and gives back), with the fuzzed bytes laid over it and its length
// set by them, except the bytes that carry the request's identity and as many
// as the identity needs. Empty when the object's record does not carry the
// identity of its own request (the answer is then not made).
std::vector<uint8_t> odpowiedzNaZapytanie(const uint8_t* zapytanie, const uint8_t* bajty, size_t ile)
{
    const int b = transmisja->podajElement();
    ElementSystemu* obj = b >= 0 && b < liczbaObiektow ? obiekty[b] : nullptr;
    if (!obj)
        return {};
    uint8_t prawdziwy[MAKS_DLUGOSC_BLOKU] = {};
    obj->kodujBlok(prawdziwy);
    // The whole frame stays within the 255 bytes the port reads.
    constexpr int NAJWIECEJ = 255 - 13;
    const int dlugoscPrawdziwego = std::clamp(obj->podajDlugoscBloku(), 0, NAJWIECEJ);
    const int dlugosc = std::min(int(ile), NAJWIECEJ);

    const uint8_t funkcja = zapytanie[10];
    const uint8_t* daneZapytania = zapytanie + 11;
    const int n = int(zapytanie[1]) - 12;
    uint8_t ramka[Transmisja::MAKS_RAMKI];
    auto zgodna = [&](const uint8_t* rekord, int d) {
        const int r = Transmisja::ustalBlokRS(Transmisja::KOMENDA, funkcja, d, rekord, ramka);
        return Transmisja::sprawdzTozsamosc(funkcja, daneZapytania, n, ramka, r) == 0;
    };
    uint8_t rekord[MAKS_DLUGOSC_BLOKU] = {};
    std::copy(prawdziwy, prawdziwy + dlugoscPrawdziwego, rekord);
    if (!zgodna(rekord, dlugoscPrawdziwego))
        return {};
    // The identity is a set of single bytes, each compared on its own: a
    // fuzzed byte is kept where the real record with only that byte changed
    // still answers the request.
    for (int i = 0; i < dlugosc; ++i) {
        const uint8_t wlasny = rekord[i];
        rekord[i] = bajty[i];
        if (i < dlugoscPrawdziwego && !zgodna(rekord, dlugoscPrawdziwego))
            rekord[i] = wlasny;
    }
    // A shorter record keeps as much of the real one as the identity needs.
    int d = dlugosc;
    while (d < dlugoscPrawdziwego && !zgodna(rekord, d))
        ++d;
    const int r = Transmisja::ustalBlokRS(Transmisja::KOMENDA, funkcja, d, rekord, ramka);
    ramka[8] = TYP_MODELU;
    std::vector<uint8_t> odpowiedz(ramka, ramka + r);
    napraw(odpowiedz, false);
    return odpowiedz;
}

void sprawdz(bool warunek)
{
    if (!warunek)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    static Otoczenie otoczenie;
    (void)otoczenie;
    if (rozmiar < 4)
        return 0;
    const uint8_t ustawienia = dane[0];
    const int numer = dane[1] << 8 | dane[2];
    language->ustalNazwe(JEZYKI[(ustawienia >> 4) & 3]);

    const int typ = (ustawienia & 3) + 1;
    transmisja->ustalTypTransmisji(typ);
    const int zakres = 1 + dane[3];
    if (typ == Transmisja::ZAPIS || typ == Transmisja::ODCZYT) {
        const int pierwszy = numer % liczbaObiektow;
        transmisja->ustalBlokDanych(pierwszy, std::min(pierwszy + zakres, liczbaObiektow));
        // Keep the assignment table small, so that runs stay quick.
        if (stos->podajLiczbeWierszy() > 2000)
            stos->zeruj();
    } else if (typ == Transmisja::PAMIEC) {
        if (ustawienia & 0x40)
            pamiecZdarzen->ustalLiczbeOdczytanych(0);
        pamiecZdarzen->ustalPierwsze(numer);
        transmisja->ustalBlokPamieci(numer, numer + zakres);
    }

    // The request, as the worker builds it before the answer comes.
    uint8_t ramka[Transmisja::MAKS_RAMKI];
    transmisja->zwiekszLiczbeZapytan();
    const int wyslane = transmisja->wyslijDane(ramka);
    sprawdz(wyslane >= 0 && wyslane <= Transmisja::MAKS_RAMKI);

    // The answer as the port received it, in a buffer of exactly its size.
    std::vector<uint8_t> odpowiedz;
    if ((ustawienia & 0x80) && typ == Transmisja::ODCZYT && wyslane >= 13)
        odpowiedz = odpowiedzNaZapytanie(ramka, dane + 4, rozmiar - 4);
    if (odpowiedz.empty()) {
        odpowiedz.assign(dane + 4, dane + rozmiar);
        if (ustawienia & 4)
            napraw(odpowiedz, (ustawienia & 8) != 0);
    }
    if (odpowiedz.size() > 255)
        odpowiedz.resize(255);  // the port reads at most 255 bytes
    transmisja->odbierzDane(odpowiedz.data(), int(odpowiedz.size()));
    // The next request after it.
    const int n = transmisja->wyslijDane(ramka);
    sprawdz(n >= 0 && n <= Transmisja::MAKS_RAMKI);
    sprawdz(transmisja->podajElement() >= 0);
    sprawdz(transmisja->sprawdzLicznikiBledow() >= 0 &&
            transmisja->sprawdzLicznikiBledow() <= Transmisja::ODMOWA_ZAPISU);
    (void)transmisja->podajStanPostepu();

    // The same bytes as an event record, decoded on their own.
    Zdarzenie z;
    const std::vector<uint8_t> rekord(dane + 4, dane + rozmiar);
    z.dekodujBlok(rekord.data(), int(rekord.size()), numer);
    sprawdz(z.podajDlugoscTekstu() >= 1 && z.podajDlugoscTekstu() <= Zdarzenie::DLUGOSC_TEKSTU);
    std::string tekst;
    for (int k = 0; k <= 4; ++k)
        tekst += z.podajLinie(k);
    z.podajWydruk(tekst);
    z.zapiszXML(tekst, 1);
    tekst += Zdarzenie::zamienNaUTF8(reinterpret_cast<const char*>(rekord.data()), int(rekord.size()));
    return 0;
}
