// The whole configuration of one panel model written to the simulated panel and
// read back, over a pseudo-terminal whose panel side answers as a line at that
// speed would: each answer arrives whole at the moment its last byte would
// (request line time + turnaround + answer line time). A busy machine thus
// delays an answer but never cuts it in two, and the figures measure the
// program rather than the machine's scheduling. One line per direction: the time, the
// exchanges, the bytes each way, and the ratio of the time to the pure line
// time (bytes x 11 bits / baud + turnaround x exchanges), and the errors the
// engine counted on the way: each costs a wait for the retry timer, so a run
// with errors (a simulated panel held up by a busy machine for longer than the
// read's quiet time cuts its answer short) shows a higher ratio.
//
//   bench_transmisja [model [baud [turnaround-ms]]]
//
// Model: a panel type code (0, 3 to 10; by default the largest model). Baud:
// 19200 or 9600; without it both speeds are run. The port keeps the program's
// own time-outs and the retry timer its 1000 ms interval.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "centrala.h"
#include "modele.h"
#include "language.h"
#include "portrs.h"
#include "stanowisko.h"
#include "transmisjaRS.h"

namespace {

using Zegar = std::chrono::steady_clock;


struct Wynik {
    bool ok = false;
    int bledy = 0;
    double sekundy = 0;
    SymulatorCentrali::Statystyka stat;
};

// One direction, from the first request to the end flag.
Wynik przebieg(Stanowisko& s, bool zapis)
{
    Wynik w;
    s.sym.zerujStatystyke();
    std::vector<int> bledy;
    const auto start = Zegar::now();
    w.ok = zapis ? s.zapisz(&bledy, 3600 * 1000) : s.odczytaj(&bledy, 3600 * 1000);
    w.sekundy = std::chrono::duration<double>(Zegar::now() - start).count();
    w.stat = s.sym.podajStatystyke();
    w.bledy = s.podajBledyTransferu();
    if (!bledy.empty()) {
        std::fprintf(stderr, "error kinds met:");
        for (int k : bledy)
            std::fprintf(stderr, " %d", k);
        std::fprintf(stderr, "\n");
    }
    return w;
}

void wypisz(const char* kierunek, int model, int baud, int zwlokaMs, const Wynik& w)
{
    const long bajty = w.stat.bajtyOdebrane + w.stat.bajtyWyslane;
    const double linia = double(bajty) * 11.0 / baud + zwlokaMs / 1000.0 * double(w.stat.wymiany);
    std::printf("%-5s model %2d %5d baud %d ms: %8.2f s, %6ld exchanges, %8ld bytes out, %8ld bytes in, "
                "ratio %.3f, %d errors%s\n",
                kierunek, model, baud, zwlokaMs, w.sekundy, w.stat.wymiany, w.stat.bajtyOdebrane,
                w.stat.bajtyWyslane, linia > 0 ? w.sekundy / linia : 0.0, w.bledy, w.ok ? "" : "  (FAILED)");
    std::fflush(stdout);
}

bool jedenPomiar(int model, int baud, int zwlokaMs)
{
    // The simulated panel reports a type the link knows; the model's records
    // do not depend on it.
    const int typPanelu = model >= 3 && model <= 6 ? model : 4;
    Stanowisko s(model, typPanelu, 40);
    // Quick polls to connect; during the transfers the timer keeps the
    // program's interval (it only matters after an error).
    s.tikMs = 5;
    if (!s.otworzPort(unsigned(baud)))
        return false;
    // The program's own read time-outs (the interval is set by each transfer).
    portRS->ustalTimeoutCalkowity(10, 2000);
    portRS->ustalTimeouty();
    if (!s.polacz(30000)) {
        std::fprintf(stderr, "the simulated panel does not answer\n");
        return false;
    }
    s.tikMs = 1000;
    s.sym.ustalTempo(baud, zwlokaMs);
    s.sym.ustalOdpowiedzWCalosci(true);
    const Wynik z = przebieg(s, true);
    wypisz("write", model, baud, zwlokaMs, z);
    const Wynik o = przebieg(s, false);
    wypisz("read", model, baud, zwlokaMs, o);
    return z.ok && o.ok;
}

}  // namespace

int main(int argc, char** argv)
{
    int model = argc > 1 ? std::atoi(argv[1]) : -1;
    const int baud = argc > 2 ? std::atoi(argv[2]) : 0;
    const int zwlokaMs = argc > 3 ? std::atoi(argv[3]) : 5;
    bool znany = model < 0;
    for (int t : MODELE)
        znany = znany || t == model;
    if (!znany || (baud != 0 && baud != 9600 && baud != 19200) || zwlokaMs < 0) {
        std::fprintf(stderr, "usage: %s [model 0|3..10 [baud 19200|9600 [turnaround-ms]]]\n", argv[0]);
        return 2;
    }
    if (model < 0) {
        Stanowisko::Okna cisza;
        ustalInterfejsUI(&cisza);
        Language* wlasny = language ? nullptr : (language = new Language());
        model = najwiekszyModel();
        if (wlasny)
            usun(language);
        ustalInterfejsUI(nullptr);
    }
    bool ok = true;
    for (int b : {19200, 9600})
        if (baud == 0 || baud == b)
            ok = jedenPomiar(model, b, zwlokaMs) && ok;
    return ok ? 0 : 1;
}
