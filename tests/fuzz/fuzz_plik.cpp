// Opens arbitrary configuration files: truncated, wrong sums, wrong lengths,
// random records under a correct sum. Nothing may crash, hang or read past a
// buffer, and a rejected file must change nothing.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "centrala.h"
#include "interfejs.h"
#include "language.h"
#include "plik.h"
#include "obchod.h"
#include "plikkonfiguracji.h"
#include "stos.h"

namespace {

class CicheUI : public InterfejsUI {
public:
    bool pytanie(const std::string&) override { return true; }
    int bladDanych(int) override { return 1; }  // go on reading
};

// The smallest model keeps the runs fast; its records are the same classes'.
constexpr int MODEL = 6;
const std::string NAGLOWEK("VARDO7100v4.1");

// Everything a file can reach, independent of the class flags the last open
// left behind. Encoding it is the costly part of a run, so it is taken once
// after each accepted file (the state a later refused file must leave) and
// compared only after a refused file that could have reached the records.
std::string stan()
{
    ustawFlagiZapisu();
    return obrazPlikuKonfiguracji() + std::to_string(stos->podajLiczbeWierszy());
}

// The records of the default configuration before object `koniec`: a
// prefix that lets the fuzzer reach the multi-record objects at the end of
// the table without first having to find a long run of valid records.
std::string rekordyPrzed(int koniec)
{
    ustawFlagiZapisu();
    zerujKursoryZapisu();
    return zakodujRekordy(koniec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    static CicheUI cicheUI;
    static const std::string sciezka = "/tmp/fuzz_plik_" + std::to_string(getpid()) + ".ctr";
    static bool gotowe = false;
    static std::string przedJav90, przedStosem, odniesienie;
    if (!gotowe) {
        ustalInterfejsUI(&cicheUI);
        language = new Language();
        centrala = utworzCentrale(MODEL);
        centrala->ustalLimity();
        centrala->utworzKonfiguracje();
        przedJav90 = rekordyPrzed(bazaJav90);
        przedStosem = rekordyPrzed(indeksStosu);
        odniesienie = stan();
        gotowe = true;
    }
    if (rozmiar < 1)
        return 0;
    std::string obraz(reinterpret_cast<const char*>(dane + 1), rozmiar - 1);
    // Byte 0 says what the input is given: bit 2 the valid records of every
    // object before the assignment table, else bit 3 those before the JAV 9000
    // units; bit 1 the header of the current model; bit 0 a correct sum, so
    // that the walk is reached.
    if (dane[0] & 4)
        obraz = przedStosem + obraz;
    else if (dane[0] & 8)
        obraz = przedJav90 + obraz;
    if (dane[0] & 1) {
        if (dane[0] & 2)
            obraz = NAGLOWEK + obraz;
        const uint16_t s = sumaKontrolna(obraz);
        obraz += char(s >> 8);
        obraz += char(s & 0xFF);
    }
    // Written plainly: a flush to disk per input would only slow the run.
    std::ofstream(sciezka, std::ios::binary | std::ios::trunc) << obraz;
    // Only a file with a right sum and the name of the model in force, or of
    // a model the program may switch to, gets as far as the records.
    const bool sumaDobra =
        obraz.size() >= 2 &&
        sumaKontrolna(obraz.substr(0, obraz.size() - 2)) ==
            ((uint8_t(obraz[obraz.size() - 2]) << 8) | uint8_t(obraz.back()));
    const std::string model = obraz.substr(0, 9);
    const int typ = Centrala::podajTypCentrali(model.substr(0, model.find('\0')));
    const bool doRekordow = sumaDobra && (model == NAGLOWEK.substr(0, 9) || (typ >= 3 && typ <= 6));
    const WynikOtwarcia w = otworzKonfiguracje(sciezka);
    if (centrala->podajTyp() != MODEL) {
        usun(centrala);
        centrala = utworzCentrale(MODEL);
        centrala->ustalLimity();
        centrala->utworzKonfiguracje();
        odniesienie = stan();
    } else if (w != WynikOtwarcia::BladPliku) {
        odniesienie = stan();
    } else if (doRekordow && stan() != odniesienie) {
        std::abort();  // a rejected file changed the configuration
    }
    return 0;
}
