#include "raport.h"

#include "centrala.h"
#include "kodowanie.h"
#include "plik.h"
#include "plikkonfiguracji.h"
#include "zapisbezpieczny.h"

namespace {

// Walks the printed objects: a class header before the first object of each
// run of objects whose names agree in their first five characters, then the
// object's rows. `dopisz` receives each piece.
template <class Dopisz>
void obejdzRaport(Dopisz dopisz)
{
    dopisz(std::string("\n"));
    std::string poprzednia;
    bool pierwszy = true;
    std::string praca;
    for (int i = 0; i < liczbaObiektow; ++i) {
        ElementSystemu* o = obiekty[i];
        if (o->czyDoWydruku() == 0)
            continue;
        const std::string nazwa = o->podajNazwe();
        if (pierwszy || compareLeading(poprzednia, nazwa, 5) != 0) {
            if (!pierwszy)
                dopisz(std::string("\n"));
            praca.clear();
            o->podajNaglowekWydruku(praca);
            dopisz(praca);
        }
        pierwszy = false;
        poprzednia = nazwa;
        praca.clear();
        o->podajWydruk(praca);
        dopisz(praca);
    }
}

}  // namespace

std::string tekstRaportu()
{
    std::string t;
    obejdzRaport([&](const std::string& kawalek) { t += kawalek; });
    return t;
}

size_t rozmiarRaportu()
{
    size_t n = 1;
    obejdzRaport([&](const std::string& kawalek) { n += kawalek.size(); });
    return n;
}

bool zapiszRaport(const std::string& sciezka, const std::string& tekst)
{
    std::string powod;
    if (!zapiszPlikBezpiecznie(sciezka, doUtf8(tekst), &powod)) {
        bladZapisuPliku(sciezka, powod);
        return false;
    }
    ustalKatalogPliku(sciezka);
    return true;
}
