// Save, open and XML export of the largest model with a full assignment table
// (120,000 rows spread over the owners); prints the time of each (target:
// under 50 ms). Save and export include writing the file and flushing it to
// disk.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "centrala.h"
#include "eksportxml.h"
#include "plik.h"
#include "plikkonfiguracji.h"
#include "qam.h"
#include "qel.h"
#include "srodowisko.h"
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

// Runs an operation several times (the machine may be shared) and prints the
// fastest and the median run; false when any run failed.
template <class F>
bool pomiar(const char* nazwa, F f)
{
    constexpr int POWTORZENIA = 7;
    std::vector<double> czasy;
    bool ok = true;
    for (int i = 0; i < POWTORZENIA; ++i)
        czasy.push_back(ms([&] { ok = f() && ok; }));
    std::sort(czasy.begin(), czasy.end());
    std::printf("%-22s min %7.1f ms   median %7.1f ms%s\n", nazwa, czasy.front(),
                czasy[czasy.size() / 2], ok ? "" : "   FAILED");
    return ok;
}

}  // namespace

int main()
{
    Srodowisko srodowisko(4);
    dodajWierszeStref(120000);
    const std::string katalog = std::filesystem::temp_directory_path().string();
    const std::string ctr = katalog + "/bench_" + std::to_string(getpid()) + ".ctr";
    const std::string xml = katalog + "/bench_" + std::to_string(getpid()) + ".xml";
    std::printf("model VARDO7900, %d assignment rows, %d runs each\n", stos->podajLiczbeWierszy(), 7);
    bool ok = pomiar("save", [&] { return zapiszKonfiguracje(ctr); });
    ok = pomiar("open", [&] { return otworzKonfiguracje(ctr) == WynikOtwarcia::Otwarty; }) && ok;
    ok = pomiar("xml document", [&] { return !dokumentXML(nullptr).empty(); }) && ok;
    ok = pomiar("xml export (+ write)", [&] { return eksportujXML(xml); }) && ok;
    if (!ok) {
        std::printf("FAILED\n");
        return 1;
    }
    std::printf("rows after open: %d, XML document %zu bytes\n", stos->podajLiczbeWierszy(),
                std::filesystem::file_size(xml));
    std::filesystem::remove(ctr);
    std::filesystem::remove(xml);
    usun(centrala);
    return 0;
}
