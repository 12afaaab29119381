// Opens arbitrary configuration files: truncated, wrong sums, wrong lengths,
// random records under a correct sum. Nothing may crash, hang or read past a
// buffer, and a rejected file must change nothing.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "centrala.h"
#include "interfejs.h"
#include "language.h"
#include "plik.h"
#include "plikkonfiguracji.h"

namespace {

class CicheUI : public InterfejsUI {
public:
    bool pytanie(const std::string&) override { return true; }
    int bladDanych(int) override { return 1; }  // go on reading
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    static CicheUI cicheUI;
    static const std::string sciezka = "/tmp/fuzz_plik_" + std::to_string(getpid()) + ".ctr";
    static bool gotowe = false;
    if (!gotowe) {
        ustalInterfejsUI(&cicheUI);
        language = new Language();
        centrala = utworzCentrale(4);
        centrala->ustalLimity();
        centrala->utworzKonfiguracje();
        gotowe = true;
    }
    if (rozmiar < 1)
        return 0;
    std::string obraz(reinterpret_cast<const char*>(dane + 1), rozmiar - 1);
    // With byte 0 odd, the input gets a correct sum so that the walk is reached,
    // and a real header when byte 0 is 1 mod 4.
    if (dane[0] & 1) {
        if (dane[0] & 2)
            obraz = obrazPlikuKonfiguracji().substr(0, 13) + obraz;
        const uint16_t s = sumaKontrolna(obraz);
        obraz += char(s >> 8);
        obraz += char(s & 0xFF);
    }
    zapiszPlikBezpiecznie(sciezka, obraz);
    const std::string przed = obrazPlikuKonfiguracji();
    const WynikOtwarcia w = otworzKonfiguracje(sciezka);
    if (w == WynikOtwarcia::BladPliku && centrala->podajTyp() == 4 &&
        obrazPlikuKonfiguracji() != przed)
        std::abort();  // a rejected file changed the configuration
    if (centrala->podajTyp() != 4) {
        usun(centrala);
        centrala = utworzCentrale(4);
        centrala->ustalLimity();
        centrala->utworzKonfiguracje();
    }
    return 0;
}
