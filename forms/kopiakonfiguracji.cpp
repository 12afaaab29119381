/*
 * Keeps the configuration in memory as encoded records and can decode them back into the same
 * objects. The records lie one after another, each behind a length byte, so restoring must visit
 * the objects in the order in which they were encoded. The assignment rows are copied apart from
 * the records, and the transfer flags are put back after either direction.
 */
#include "kopiakonfiguracji.h"

#include <cstring>

#include "byn.h"
#include "centrala.h"
#include "element.h"
#include "jav.h"
#include "jav90.h"
#include "lk.h"
#include "obchod.h"
#include "plikkonfiguracji.h"
#include "qam.h"
#include "qel.h"
#include "qov.h"
#include "rekord.h"
#include "stos.h"
#include "strefa.h"
#include "sygnalizator.h"
#include "wud.h"
#include "wyjscie.h"

namespace {

// The class-wide transfer flags a file save sets, kept and put back, so that
// copying the configuration does not change what the next transfer includes.
class FlagiTransferu {
public:
    // The flags are read before ustawFlagiZapisu changes them. Their order here must match the
    // indexes in the destructor: Pk is fourth, so it returns from f[3].
    FlagiTransferu()
        : f{Byn::doTransmisji.load(), Strefa::doTransmisji.load(), Element::doTransmisji.load(),
            Pk::doTransmisji.load(),  Ls::doTransmisji.load(),     Lk::doTransmisji.load(),
            Qel::doTransmisji.load(), Qam::doTransmisji.load(),    Qov::doTransmisji.load(),
            Hup::doTransmisji.load(), Hib::doTransmisji.load(),    Jav::doTransmisji.load(),
            Jav90::doTransmisji.load(), Wud::doTransmisji.load()}
    {
        ustawFlagiZapisu();
    }
    ~FlagiTransferu()
    {
        Byn::ustalDoTransmisji(f[0]);
        Strefa::ustalDoTransmisji(f[1]);
        Element::ustalDoTransmisji(f[2]);
        Pk::ustalDoTransmisji(f[3]);
        Ls::ustalDoTransmisji(f[4]);
        Lk::ustalDoTransmisji(f[5]);
        Qel::ustalDoTransmisji(f[6]);
        Qam::ustalDoTransmisji(f[7]);
        Qov::ustalDoTransmisji(f[8]);
        Hup::ustalDoTransmisji(f[9]);
        Hib::ustalDoTransmisji(f[10]);
        Jav::ustalDoTransmisji(f[11]);
        Jav90::ustalDoTransmisji(f[12]);
        Wud::ustalDoTransmisji(f[13]);
    }

private:
    uint8_t f[14];
};

}  // namespace

KopiaKonfiguracji::KopiaKonfiguracji()
{
    if (!centrala || !stos)
        return;
    zmiany = centrala->czyZmiany();
    // The rows first: encoding an output drops rows its criterion no longer uses.
    wiersze = std::make_unique<Stos>();
    wiersze->kopiujZ(*stos);
    // Lives to the end of the constructor, so the flags return only after the records are encoded.
    FlagiTransferu flagi;
    zerujKursoryZapisu();
    rekordy = zakodujRekordy();
}

KopiaKonfiguracji::~KopiaKonfiguracji() = default;

bool KopiaKonfiguracji::przywroc() const
{
    if (!centrala || !stos)
        return false;
    FlagiTransferu flagi;
    size_t p = 0;
    bool dobrze = true;
    zerujKursoryOdczytu();
    stos->zeruj();
    uint8_t bufor[MAKS_DLUGOSC_BLOKU];
    obejdzRekordy([&](int i) {
        if (p >= rekordy.size()) {
            dobrze = false;
            return false;
        }
        // The cast keeps lengths above 127 positive where char is signed: byte 200 would otherwise
        // read as -56.
        const size_t dlugosc = static_cast<uint8_t>(rekordy[p++]);
        // With 10 bytes stored and p at 8, a length of 3 is refused because only 2 bytes remain.
        if (rekordy.size() - p < dlugosc || dlugosc > sizeof bufor) {
            dobrze = false;
            return false;
        }
        // Zeroed each time, so a short record is not followed by bytes of the previous one.
        std::memset(bufor, 0, sizeof bufor);
        std::memcpy(bufor, rekordy.data() + p, dlugosc);
        p += dlugosc;
        // A refusal by the assignment table is ignored, as its rows are replaced from the copy
        // below. Other refusals are remembered, but the walk goes on.
        if (obiekty[i]->dekodujBlok(bufor, int(dlugosc)) != 0 && i != indeksStosu)
            dobrze = false;
        return true;
    });
    if (wiersze)
        stos->kopiujZ(*wiersze);
    // Set last, so it overrides whatever decoding did to the flag.
    centrala->ustalZmiany(zmiany);
    return dobrze;
}
