/*
 * Decides whether the configuration may go to the panel and words the refusal. The models are
 * compared first; the software conflicts are listed only if they agree or the panel's type is
 * still 0. The verdict travels in an OdmowaZapisu, from which the message is built. Separately,
 * the software gates clear class-wide transfer flags.
 */
#include "zgodnosczapisu.h"

#include "bramki.h"
#include "centrala.h"
#include "jav90.h"
#include "obiektylacza.h"
#include "sygnalizator.h"
#include "tekstjezyka.h"
#include "transmisjaRS.h"
#include "wud.h"

namespace {

// The name the program shows for a model, in the language's code page.
std::string nazwaModelu(int typ)
{
    const OpisModelu* m = opisModelu(typ);
    if (!m)
        return Centrala::podajNazweTypuCentrali(typ);
    // A language without this text falls back to the name in the model's table.
    const std::string t = tekstJezyka(m->idNazwy);
    return t.empty() ? std::string(m->nazwa) : t;
}

}  // namespace

OdmowaZapisu ocenZapisDoCentrali()
{
    OdmowaZapisu o;
    if (!centrala)
        return o;
    o.typKonfiguracji = centrala->podajTyp();
    o.typPanelu = centrala->podajTypWykryty();
    if (o.typPanelu != 0 && o.typPanelu != o.typKonfiguracji) {
        o.rodzaj = OdmowaZapisu::INNY_MODEL;
        // Returns with the list empty, so a refusal carries one reason only.
        return o;
    }
    o.lista = niezgodnosciOprogramowania();
    if (!o.lista.empty())
        o.rodzaj = OdmowaZapisu::NIEZGODNOSCI;
    return o;
}

OdmowaZapisu ocenBramkeZapisu()
{
    // Without an engine the full judgement is made.
    if (transmisja && !transmisja->czyStanPaneluBiezacy())
        return {};
    return ocenZapisDoCentrali();
}

TekstListy tekstOdmowyZapisu(const OdmowaZapisu& o)
{
    switch (o.rodzaj) {
    case OdmowaZapisu::INNY_MODEL:
        return {formatJezyka(TEKST_INNY_MODEL_CENTRALI, nazwaModelu(o.typPanelu).c_str(),
                             nazwaModelu(o.typKonfiguracji).c_str()),
                {},
                {}};
    case OdmowaZapisu::NIEZGODNOSCI: return tekstNiezgodnosci(o.lista, RodzajListy::ZapisWstrzymany);
    default: return {};
    }
}

bool zastosujBramkiOprogramowania()
{
    // Flags are only cleared here, never set again.
    if (czyStareOprogramowanie(Brama::KlasaHib))
        Hib::ustalDoTransmisji(0);
    if (czyStareOprogramowanie(Brama::KlasaWud))
        Wud::ustalDoTransmisji(0);
    if (czyStareOprogramowanie(Brama::KlasaJav90)) {
        Jav90::ustalDoTransmisji(0);
        return false;
    }
    return true;
}
