// Save, open and XML export of the largest model with a full assignment table
// (120,000 rows spread over the owners); prints the time of each.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "centrala.h"
#include "eksportxml.h"
#include "language.h"
#include "plik.h"
#include "plikkonfiguracji.h"
#include "qam.h"
#include "qel.h"
#include "stos.h"

namespace {

template <class F>
double ms(F f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main()
{
    language = new Language();
    centrala = utworzCentrale(4);
    centrala->ustalLimity();
    centrala->utworzKonfiguracje();
    // 120,000 zone rows spread over every QEL element and QAM output, each
    // given a zone criterion so that it keeps its list.
    for (int n = 0; n < liczbaQel; ++n)
        tablicaQel[n]->ustalWariant(2);
    for (int n = 0; n < liczbaQam * 8; ++n)
        tablicaQam[n]->ustalWariant(2);
    const int wlasciciele = liczbaQel + liczbaQam * 8;
    for (int w = 0; w < 120000; ++w) {
        const int o = w % wlasciciele;
        const int strefa = (w / wlasciciele) % liczbaStref + 1;
        if (o < liczbaQel)
            stos->dodajPrzypisanie(64, o + 1, 0, 128, strefa, 1, 0);
        else
            stos->dodajPrzypisanie(65, (o - liczbaQel) / 8 + 1, (o - liczbaQel) % 8 + 1, 128, strefa, 1, 0);
    }
    const std::string katalog = std::filesystem::temp_directory_path().string();
    const std::string ctr = katalog + "/bench_" + std::to_string(getpid()) + ".ctr";
    const std::string xml = katalog + "/bench_" + std::to_string(getpid()) + ".xml";
    std::printf("model VARDO7900, %d assignment rows\n", stos->podajLiczbeWierszy());
    bool zapisany = false, eksport = false;
    WynikOtwarcia otwarty = WynikOtwarcia::BladPliku;
    std::printf("save:       %8.1f ms\n", ms([&] { zapisany = zapiszKonfiguracje(ctr); }));
    std::printf("open:       %8.1f ms\n", ms([&] { otwarty = otworzKonfiguracje(ctr); }));
    std::printf("xml export: %8.1f ms\n", ms([&] { eksport = eksportujXML(xml); }));
    if (!zapisany || otwarty != WynikOtwarcia::Otwarty || !eksport) {
        std::printf("FAILED: save %d, open %d, export %d\n", zapisany, int(otwarty), eksport);
        return 1;
    }
    std::printf("rows after open: %d, XML document %zu bytes\n", stos->podajLiczbeWierszy(),
                std::filesystem::file_size(xml));
    std::filesystem::remove(ctr);
    std::filesystem::remove(xml);
    usun(centrala);
    return 0;
}
