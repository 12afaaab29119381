#include "plikkonfiguracji.h"

#include <cstring>

#include "byn.h"
#include "centrala.h"
#include "element.h"
#include "interfejs.h"
#include "jav.h"
#include "jav90.h"
#include "language.h"
#include "lk.h"
#include "obchod.h"
#include "plik.h"
#include "qam.h"
#include "qel.h"
#include "qov.h"
#include "stos.h"
#include "strefa.h"
#include "sygnalizator.h"
#include "wud.h"
#include "wyjscie.h"

namespace {

constexpr size_t DLUGOSC_NAGLOWKA = 13;  // 9 bytes model name, 4 bytes version tag

std::string biezacyPlik;

std::string katalogPliku(const std::string& sciezka)
{
    const size_t k = sciezka.rfind('/');
    if (k == std::string::npos)
        return plik ? plik->podajBiezacyKatalog() : std::string(".");
    return k == 0 ? std::string("/") : sciezka.substr(0, k);
}

void ustalOstatniKatalog(const std::string& sciezka)
{
    if (plik)
        plik->ustalOstatniKatalog(katalogPliku(sciezka));
}

std::string tekst(int id, const char* domyslny = "")
{
    return language ? language->getString(id, domyslny) : tekstWlasny(id);
}

void komunikatBrakuPliku(const std::string& sciezka)
{
    ui().blad(tekst(100, "Nie znaleziono pliku  ") + sciezka);
}

// The first 9 bytes of the model name, NUL-padded: the file's model field.
std::string poleModelu()
{
    std::string n = centrala->podajNazwe().substr(0, 9);
    n.resize(9, '\0');
    return n;
}

// Records of the included objects read from `dane` (the file between header
// and sum). With `pytaj` a data error asks the user whether to go on; without
// it the first data error is only noted. Returns false when the records do
// not fit the objects exactly.
struct Czytanie {
    bool zgodny = true;       // lengths and the end of the data agree
    bool przerwany = false;   // the user chose "Zakończ"
    int bledyDanych = 0;
};

Czytanie czytajRekordy(const std::string& dane, bool pytaj)
{
    Czytanie c;
    size_t p = 0;
    zerujKursoryOdczytu();
    stos->zeruj();
    uint8_t bufor[MAKS_DLUGOSC_BLOKU];
    const bool doKonca = obejdzRekordy([&](int i) {
        if (p >= dane.size()) {
            c.zgodny = false;
            return false;
        }
        const size_t dlugosc = static_cast<uint8_t>(dane[p++]);
        // Each record must be as long as the object expects it and lie whole
        // inside the file. An old-firmware QOV record may be 42 bytes; an
        // assignment-table chunk carries 14 bytes and two per entry, at most 64.
        bool dlugoscDobra;
        if (i == indeksStosu)
            dlugoscDobra = dlugosc >= 14 && dlugosc <= 14 + 2 * 64 && (dlugosc - 14) % 2 == 0;
        else if (i >= bazaQov && i < bazaBiw)
            dlugoscDobra = int(dlugosc) == obiekty[i]->podajDlugoscBloku() || dlugosc == 42;
        else
            dlugoscDobra = int(dlugosc) == obiekty[i]->podajDlugoscBloku();
        if (!dlugoscDobra || dane.size() - p < dlugosc) {
            c.zgodny = false;
            return false;
        }
        std::memset(bufor, 0, sizeof bufor);
        std::memcpy(bufor, dane.data() + p, dlugosc);
        p += dlugosc;
        if (obiekty[i]->dekodujBlok(bufor, int(dlugosc)) != 0) {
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
        ustalOstatniKatalog(sciezka);
        biezacyPlik = sciezka;
        centrala->ustalZmiany(0);
    } else {
        komunikatBrakuPliku(sciezka);
    }
    lacze().timerPonowieniaOn();
    return ok;
}

WynikOtwarcia otworzKonfiguracje(const std::string& sciezka)
{
    ustawFlagiOdczytu();
    ustalOstatniKatalog(sciezka);
    WynikOtwarcia wynik = WynikOtwarcia::BladPliku;
    std::string obraz;
    const int suma = verifyFileChecksum(sciezka);
    if (suma == 1) {
        ui().bladPliku();
        lacze().timerPonowieniaOn();
        return wynik;
    }
    if (suma != 0 || !czytajPlik(sciezka, obraz)) {
        komunikatBrakuPliku(sciezka);
        lacze().timerPonowieniaOn();
        return WynikOtwarcia::BrakPliku;
    }
    lacze().timerPonowieniaOff();
    if (obraz.size() < DLUGOSC_NAGLOWKA + 2) {
        ui().bladPliku();
        lacze().timerPonowieniaOn();
        return wynik;
    }
    const std::string model = obraz.substr(0, 9);
    char znacznik[5] = {};
    std::memcpy(znacznik, obraz.data() + 9, 4);

    if (model != poleModelu()) {
        const std::string nazwa = model.substr(0, model.find('\0'));
        const int t = Centrala::podajTypCentrali(nazwa);
        if (t >= 3 && t <= 6) {
            const std::string pytanie =
                (language ? language->format(478, Centrala::podajNazweTypuCentrali(t).c_str())
                          : std::string()) + "\n" + tekst(479);
            if (ui().pytanie(pytanie)) {
                zmienCentrale(t);
                lacze().timerPonowieniaOff();
            }
        }
    }
    ustawFlagiWersji(znacznik);
    const std::string dane = obraz.substr(DLUGOSC_NAGLOWKA, obraz.size() - DLUGOSC_NAGLOWKA - 2);
    if (model != poleModelu() || Centrala::podajWersjePliku(znacznik) == 0) {
        ui().bladPliku();
        lacze().timerPonowieniaOn();
        return wynik;
    }

    // What the included objects hold now, to put back if the file turns out
    // not to fit them.
    zerujKursoryZapisu();
    const std::string kopia = zakodujRekordy();

    Czytanie c = czytajRekordy(dane, false);
    if (!c.zgodny || c.bledyDanych > 0) {
        czytajRekordy(kopia, false);
        if (!c.zgodny) {
            ui().bladPliku();
            lacze().timerPonowieniaOn();
            return wynik;
        }
        // The file is well formed but some fields are refused: read it again
        // asking the user at each refused record.
        c = czytajRekordy(dane, true);
    }
    centrala->ustalZmiany(1);
    if (c.przerwany) {
        wynik = WynikOtwarcia::Przerwany;
    } else {
        biezacyPlik = sciezka;
        wynik = WynikOtwarcia::Otwarty;
    }
    lacze().timerPonowieniaOn();
    return wynik;
}

const std::string& podajBiezacyPlik()
{
    return biezacyPlik;
}
