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
#include "wiersze_stosu.h"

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
    dodajWierszeStref(120000);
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
