// Zones: record, read request, variant and message, printout and the class
// flags. Member counts and the XML element are in strefa_czlonkowie.cpp.
#include "strefa.h"

#include "centrala.h"
#include "language.h"
#include "rekord.h"
#include "tekstjezyka.h"

namespace {

constexpr uint8_t FUNKCJA_ZAPISU = 't';
constexpr uint8_t FUNKCJA_ODCZYTU = 164;
constexpr int ID_KOMUNIKATU = 110;
constexpr int ID_OPISU_WARIANTU = 114;  // + variant
constexpr int ID_NAGLOWKA = 304;
constexpr int ID_NAZWY = 316;

}  // namespace

Strefa::Strefa(int n) : numer(n)
{
    nrFunkcjiZapisu = FUNKCJA_ZAPISU;
    nrFunkcjiOdczytu = FUNKCJA_ODCZYTU;
    // Every field is set, also for a number outside the configuration.
    wariant = centrala && centrala->czyStrefaKoincydencji(n) ? 15 : 2;
    komunikat.ustal(formatJezyka(ID_KOMUNIKATU, n));
    nazwa = tekstJezyka(ID_NAZWY) + std::to_string(n);
}

int Strefa::dekodujBlok(const uint8_t* r, int dlugosc)
{
    if (!r || dlugosc < DLUGOSC_BLOKU)
        return 1;
    // Another zone's record is refused: storing its number would make this
    // object a second copy of that zone.
    if (rekord::czytaj16(r) != numer || !czyNumerStrefy(numer))
        return 1;
    if (r[2] < 1 || r[2] > MAKS_WARIANT)
        return 2;
    wariant = r[2];
    bajt3 = r[3];
    bajt4 = r[4];
    komunikat.czytaj(r + 5);
    return 0;
}

void Strefa::kodujBlok(uint8_t* b)
{
    rekord::zapisz16(b, numer);
    b[2] = uint8_t(wariant);
    b[3] = uint8_t(bajt3 & 0xFF);
    b[4] = uint8_t(bajt4 & 0xFF);
    komunikat.zapisz(b + 5);
}

int Strefa::kodujZapytanie(uint8_t* b, uint8_t funkcja)
{
    b[0] = funkcja;
    rekord::zapisz16(b + 1, numer);
    return 3;
}

int Strefa::ustalWariant(int w)
{
    if (w < 1 || w > MAKS_WARIANT)
        return 1;
    wariant = w;
    return 0;
}

void Strefa::ustalKomunikat(const char* tekst)
{
    komunikat.ustalC(tekst);
}

void Strefa::ustalKomunikat(const std::string& tekst)
{
    komunikat.ustal(tekst);
}

int Strefa::podajOpisWariantu(std::string* tekst, int w) const
{
    if (w == 0)
        w = wariant;
    ustalTekstJezyka(tekst, w >= 1 && w <= MAKS_WARIANT ? ID_OPISU_WARIANTU + w : -1);
    return w;
}

int Strefa::czyDoWydruku() const
{
    switch (doWydruku.load()) {
    case 0: return 0;
    case 1: return czyUzywana() ? 1 : 0;
    default: return 1;
    }
}

void Strefa::podajNaglowekWydruku(std::string& t)
{
    t += tekstJezyka(ID_NAGLOWKA);
}

void Strefa::podajWydruk(std::string& t)
{
    // The message lines, a zero byte shown as a blank so the columns hold.
    t += sformatuj("|    %-3d  |     %-2d    |      %-3d    | ", numer,
                   podajOpisWariantu(nullptr, 0), czyUzywana());
    t += komunikat.doWydruku(1);
    t += " |\n|         |           |             | ";
    t += komunikat.doWydruku(2);
    t += " |\n|";
    t.append(70, '-');
    t += "|\n";
}
