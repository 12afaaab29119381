#include "kopiakonfiguracji.h"

#include <cstring>

#include "centrala.h"
#include "obchod.h"
#include "plikkonfiguracji.h"
#include "rekord.h"
#include "schowekkonfiguracji.h"
#include "stos.h"

namespace {

// The class-wide flags as they were, put back at the end of the scope, with
// the save's transfer flags set meanwhile: copying the configuration does not
// change what the next transfer includes.
class FlagiTransferu {
public:
    FlagiTransferu() : przywroc(zapiszFlagiKlas()) { ustawFlagiZapisu(); }
    ~FlagiTransferu()
    {
        for (const auto& p : przywroc)
            p();
    }
    FlagiTransferu(const FlagiTransferu&) = delete;
    FlagiTransferu& operator=(const FlagiTransferu&) = delete;

private:
    std::vector<std::function<void()>> przywroc;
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
        const size_t dlugosc = static_cast<uint8_t>(rekordy[p++]);
        if (rekordy.size() - p < dlugosc || dlugosc > sizeof bufor) {
            dobrze = false;
            return false;
        }
        std::memset(bufor, 0, sizeof bufor);
        std::memcpy(bufor, rekordy.data() + p, dlugosc);
        p += dlugosc;
        if (obiekty[i]->dekodujBlok(bufor, int(dlugosc)) != 0 && i != indeksStosu)
            dobrze = false;
        return true;
    });
    if (wiersze)
        stos->kopiujZ(*wiersze);
    centrala->ustalZmiany(zmiany);
    return dobrze;
}
