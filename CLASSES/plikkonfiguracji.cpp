#include "plikkonfiguracji.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "byn.h"
#include "centrala.h"
#include "element.h"
#include "elementsystemu.h"
#include "interfejs.h"
#include "jav.h"
#include "jav90.h"
#include "kodowanie.h"
#include "language.h"
#include "lk.h"
#include "obchod.h"
#include "plik.h"
#include "qam.h"
#include "qel.h"
#include "qov.h"
#include "schowekkonfiguracji.h"
#include "stos.h"
#include "strefa.h"
#include "sygnalizator.h"
#include "tekstjezyka.h"
#include "wud.h"
#include "wyjscie.h"
#include "zapisbezpieczny.h"

bool blokStosuZgodny(const uint8_t* r, size_t dlugosc)
{
    return stos && stos->czyBlokKursora(r, dlugosc);
}

namespace {

constexpr size_t DLUGOSC_NAGLOWKA = 13;  // 9 bytes model name, 4 bytes version tag
// No configuration file comes near this size (every object at its longest
// record and a full assignment table stay under 2 MB); anything larger is not
// a configuration file and is not read into memory.
constexpr size_t MAKS_ROZMIAR_PLIKU = size_t(16) << 20;

std::string biezacyPlik;

std::string katalogPliku(const std::string& sciezka)
{
    const size_t k = sciezka.rfind('/');
    if (k == std::string::npos)
        return plik ? plik->podajBiezacyKatalog() : std::string(".");
    return k == 0 ? std::string("/") : sciezka.substr(0, k);
}

// Text 100 with its two trailing blanks, the path and the system's reason.
void komunikatBrakuPliku(const std::string& sciezka, const std::string& powod)
{
    std::string t = tekstJezyka(100);
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    ui().blad(t + "  " + sciezkaWKomunikacie(sciezka) + " (" + zUtf8(powod) + ")");
}

// The first 9 bytes of the model name, NUL-padded: the file's model field.
// The three ZevTelva_7x models share "zevTELVA_"; their files differ in the
// number of records, which the structure walk checks.
std::string poleModelu()
{
    std::string n = centrala->podajNazwe().substr(0, 9);
    n.resize(9, '\0');
    return n;
}

// The rows of the assignment table, to put back exactly (order included)
// when a file is refused after its records were tried.
class KopiaStosu {
public:
    KopiaStosu() : liczba(stos->podajLiczbeWierszy())
    {
        for (int k = 0; k < Stos::LICZBA_KOLUMN; ++k)
            kolumny[k].assign(stos->podajKolumne(k), stos->podajKolumne(k) + liczba);
    }
    void przywroc() const
    {
        const int teraz = stos->podajLiczbeWierszy();
        for (int k = 0; k < Stos::LICZBA_KOLUMN; ++k) {
            uint32_t* c = stos->kolumnaDoZapisu(k);
            std::copy(kolumny[k].begin(), kolumny[k].end(), c);
            if (teraz > liczba)
                std::fill(c + liczba, c + teraz, 0u);
        }
        stos->ustalLiczbeWierszy(liczba);
    }

private:
    int liczba;
    std::vector<uint32_t> kolumny[Stos::LICZBA_KOLUMN];
};

// Whether record `r` of `dlugosc` bytes can be the record of object `i`. Each
// length must be one of the object's own layouts: a QOV record is 42 bytes
// (old firmware) or 74, whichever firmware is connected now, since a file
// keeps the records of the panel it was written for. An assignment-table
// chunk must be the one the table's walk stands on (blokStosuZgodny).
bool dlugoscRekordu(int i, const uint8_t* r, size_t dlugosc)
{
    if (i == indeksStosu)
        return blokStosuZgodny(r, dlugosc);
    const int wlasna = obiekty[i]->podajDlugoscBloku();
    if (i >= bazaQov && i < bazaBiw)
        return dlugosc == size_t(Qov::DLUGOSC_BLOKU) || dlugosc == size_t(Qov::DLUGOSC_BLOKU_STARA);
    return int(dlugosc) == wlasna;
}

// What reading the records of a file (between header and sum) came to.
struct Czytanie {
    bool zgodny = true;      // every record fits its object and the data ends after the last
    bool przerwany = false;  // the user chose "Zakończ"
    int bledyDanych = 0;
    int ostatni = -1;  // index of the last object the reading reached
};

// Reads the records of the included objects from `dane` into the objects.
// With `pytaj` a refused field asks the user whether to go on; without it the
// refusals are only counted. A record that does not fit stops the reading,
// and so does the first object after `koniec` when that is not negative.
Czytanie czytajRekordy(const std::string& dane, bool pytaj, int koniec = -1)
{
    Czytanie c;
    size_t p = 0;
    zerujKursoryOdczytu();
    stos->zeruj();
    uint8_t bufor[MAKS_DLUGOSC_BLOKU];
    const bool doKonca = obejdzRekordy([&](int i) {
        if (koniec >= 0 && i > koniec)
            return false;
        c.ostatni = i;
        if (p >= dane.size()) {
            c.zgodny = false;
            return false;
        }
        const size_t dlugosc = static_cast<uint8_t>(dane[p++]);
        if (dane.size() - p < dlugosc) {
            c.zgodny = false;
            return false;
        }
        // Cleared first: a decoder never sees bytes of an earlier record.
        std::memset(bufor, 0, sizeof bufor);
        std::memcpy(bufor, dane.data() + p, dlugosc);
        p += dlugosc;
        if (!dlugoscRekordu(i, bufor, dlugosc)) {
            c.zgodny = false;
            return false;
        }
        const int wynik = obiekty[i]->dekodujBlok(bufor, int(dlugosc));
        // A chunk out of its place in the group walk is a broken file, not a
        // refused value: the walk could not go on from it.
        if (i == indeksStosu && wynik != 0 && wynik != Stos::WPISY_ODRZUCONE) {
            c.zgodny = false;
            return false;
        }
        if (wynik != 0) {
            ++c.bledyDanych;
            if (pytaj && ui().bladDanych(i) == 3) {
                c.przerwany = true;
                return false;
            }
        }
        return true;
    });
    if (doKonca && p != dane.size())
        c.zgodny = false;
    return c;
}

// Whether the records fit the structure of model `typ` (record lengths, the
// sub-records and the assignment-table chunks): read into an empty trial
// configuration of that model, which then goes; the configuration in force
// is not touched.
bool pasujeDoModelu(int typ, const char* znacznik, const std::string& dane)
{
    SchowekKonfiguracji schowek;
    if (!schowek.zbudujProbna(typ))
        return false;
    ustawFlagiOdczytu();
    ustawFlagiWersji(znacznik);
    return czytajRekordy(dane, false).zgodny;
}

WynikOtwarcia otworz(const std::string& sciezka)
{
    // The size is checked before anything is read, the file is read once and
    // its sum is checked on the bytes in memory.
    std::string obraz, powod;
    const int odczyt = czytajCalyPlik(sciezka, obraz, MAKS_ROZMIAR_PLIKU, &powod);
    if (odczyt == 2) {
        komunikatBrakuPliku(sciezka, powod);
        return WynikOtwarcia::BrakPliku;
    }
    if (odczyt != 0 || obraz.size() < DLUGOSC_NAGLOWKA + 2 ||
        sumaKontrolna(obraz.substr(0, obraz.size() - 2)) !=
            ((static_cast<uint8_t>(obraz[obraz.size() - 2]) << 8) |
             static_cast<uint8_t>(obraz.back()))) {
        ui().bladPliku();
        return WynikOtwarcia::BladPliku;
    }
    // The worker stays idle (no poll, no decode) until the configuration is
    // complete: the model question and the data-error dialog run event loops.
    BlokadaLacza blokada;
    const std::string model = obraz.substr(0, 9);
    char znacznik[5] = {};
    std::memcpy(znacznik, obraz.data() + 9, 4);
    ustawFlagiWersji(znacznik);
    const std::string dane = obraz.substr(DLUGOSC_NAGLOWKA, obraz.size() - DLUGOSC_NAGLOWKA - 2);
    // A tag no program ever wrote is refused before the model question, and
    // so is a file of another model whose records do not fit that model: no
    // model switch empties the configuration for a file refused anyway.
    if (Centrala::podajWersjePliku(znacznik) == 0) {
        ui().bladPliku();
        return WynikOtwarcia::BladPliku;
    }
    if (model != poleModelu()) {
        const int t = Centrala::podajTypCentrali(model.substr(0, model.find('\0')));
        if (!czyModelZglaszany(t) || !pasujeDoModelu(t, znacznik, dane)) {
            ui().bladPliku();
            return WynikOtwarcia::BladPliku;
        }
        if (ui().pytanie(formatJezyka(478, Centrala::podajNazweTypuCentrali(t).c_str()) + "\n" +
                         tekstJezyka(479)))
            zmienCentrale(t);  // leaves the retry timer stopped
        if (model != poleModelu()) {
            ui().bladPliku();
            return WynikOtwarcia::BladPliku;
        }
    }

    // The records are tried on the objects first; when they do not fit, or
    // some field is refused, everything the file touched is put back from
    // these copies. The rows are copied before anything is encoded, since
    // encoding an output drops rows its criterion no longer uses.
    const KopiaStosu kopiaStosu;
    zerujKursoryZapisu();
    const std::string kopia = zakodujRekordy();
    Czytanie c = czytajRekordy(dane, false);
    if (!c.zgodny || c.bledyDanych > 0) {
        // Only the objects the file reached are put back.
        czytajRekordy(kopia, false, c.ostatni);
        kopiaStosu.przywroc();
        if (!c.zgodny) {
            ui().bladPliku();
            return WynikOtwarcia::BladPliku;
        }
        // The file is well formed but some fields are refused: read it again,
        // asking the user at each refused record.
        c = czytajRekordy(dane, true);
        // A refused criterion became a new object's, which keeps no zone
        // list: encoding every object once drops the rows the file gave it.
        zerujKursoryZapisu();
        zakodujRekordy();
    }
    centrala->ustalZmiany(1);
    if (c.przerwany)
        return WynikOtwarcia::Przerwany;
    biezacyPlik = sciezka;
    return WynikOtwarcia::Otwarty;
}

}  // namespace

void ustawFlagiOdczytu()
{
    Byn::ustalDoTransmisji(1);
    Strefa::ustalDoTransmisji(1);
    Element::ustalDoTransmisji(1);
    Pk::ustalDoTransmisji(1);
    Ls::ustalDoTransmisji(1);
    Lk::ustalDoTransmisji(1);
    Qel::ustalDoTransmisji(1);
    Qam::ustalDoTransmisji(1);
    Qov::ustalDoTransmisji(1);
    Hup::ustalDoTransmisji(1);
    Jav::ustalDoTransmisji(1);
    Jav90::ustalDoTransmisji(1);
    Wud::ustalDoTransmisji(1);
}

void ustawFlagiZapisu()
{
    ustawFlagiOdczytu();
    Hib::ustalDoTransmisji(1);
}

void ustawFlagiWersji(const char* z)
{
    // Compared as signed bytes, as files have always been read.
    const signed char M = static_cast<signed char>(z[1]);
    const signed char m = static_cast<signed char>(z[3]);
    Jav::ustalDoTransmisji(M > '1' || m > '2');
    Jav90::ustalDoTransmisji(M > '2' || (M == '2' && m > '2'));
    Hib::ustalDoTransmisji(M > '2' || (M == '2' && m > '7'));
    Wud::ustalDoTransmisji(M > '3' || (M == '3' && m > '0'));
}

std::string obrazPlikuKonfiguracji()
{
    std::string obraz = poleModelu();
    obraz += 'v';
    obraz += Centrala::podajWersjeProgramu().substr(0, 3);
    zerujKursoryZapisu();
    obraz += zakodujRekordy();
    const uint16_t suma = sumaKontrolna(obraz);
    obraz += char(suma >> 8);
    obraz += char(suma & 0xFF);
    return obraz;
}

bool zapiszKonfiguracje(const std::string& sciezka)
{
    ustawFlagiZapisu();
    lacze().timerPonowieniaOff();
    const std::string obraz = obrazPlikuKonfiguracji();
    std::string powod;
    const bool ok = zapiszPlikBezpiecznie(sciezka, obraz, &powod);
    if (ok) {
        ustalKatalogPliku(sciezka);
        biezacyPlik = sciezka;
        centrala->ustalZmiany(0);
    } else {
        komunikatBrakuPliku(sciezka, powod);
    }
    lacze().timerPonowieniaOn();
    return ok;
}

bool zapiszKonfiguracjeBezAlarmuQel(const std::string& sciezka)
{
    Qel::ustalBezAlarmuPozarowego(1);
    const bool ok = zapiszKonfiguracje(sciezka);
    Qel::ustalBezAlarmuPozarowego(0);
    return ok;
}

void ustalKatalogPliku(const std::string& sciezka)
{
    if (plik)
        plik->ustalOstatniKatalog(katalogPliku(sciezka));
}

WynikOtwarcia otworzKonfiguracje(const std::string& sciezka)
{
    ustawFlagiOdczytu();
    ustalKatalogPliku(sciezka);
    const WynikOtwarcia wynik = otworz(sciezka);
    lacze().timerPonowieniaOn();
    return wynik;
}

const std::string& podajBiezacyPlik()
{
    return biezacyPlik;
}
