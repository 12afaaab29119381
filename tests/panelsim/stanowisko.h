// A bench for the link: a panel root with its configuration, the link's
// services (port, engine, worker, event memory) and a simulated panel, with
// the steps the program's dialogs take to connect and to run transfers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "interfejs.h"
#include "srodowisko.h"
#include "symulator.h"

class Stanowisko {
public:
    // Messages the link showed, and questions (answered Yes).
    struct Okna : InterfejsUI {
        std::vector<std::string> bledy;
        bool pytanie(const std::string&) override { return true; }
        void blad(const std::string& t) override { bledy.push_back(t); }
    };

    // A root of model `typModelu` with its configuration; a panel of type
    // `typPanelu` with firmware `wersja`.
    explicit Stanowisko(int typModelu = 4, int typPanelu = 4, int wersja = 40);
    ~Stanowisko();
    Stanowisko(const Stanowisko&) = delete;
    Stanowisko& operator=(const Stanowisko&) = delete;

    SymulatorCentrali sym;
    Okna okna;

private:
    // The root, the language service and okna as the model's UI.
    Srodowisko srodowisko;

public:
    // The retry timer's interval on this bench, and how often the transfer is
    // polled for its end and its errors.
    int tikMs = 5;
    int odpytanieMs = 1;

    // Port time-outs: quiet time after the last byte, total when nothing comes.
    void ustalCzasy(int interwalMs, int calkowityMs);
    // Opens the simulator's port at `baud` and starts polling.
    bool otworzPort(unsigned long baud = 19200);
    // One tick of the retry timer, when it is on; true when it asked for a
    // resend.
    bool tik();
    // Ticks while waiting; true when the condition came true within the limit.
    bool czekajAz(const std::function<bool()>& warunek, int limitMs = 10000, bool tykac = true);
    // Polls until the panel has identified itself and reported its events.
    bool polacz(int limitMs = 10000);

    // Transfers set up as the dialogs do and started with the first request.
    void rozpocznijZapis();
    void rozpocznijOdczyt();
    // Waits until the panel has taken every request the port wrote so far: a
    // marker request written after them on the same line (and left
    // unanswered) reaches the panel after them. Clears the misbehaviour set.
    bool czekajNaZaleglePytania(int limitMs = 60000);
    // Has the polls bring the record count of a memory (0 events, 2 alarms).
    bool czekajNaLiczbeZdarzen(int typPamieci);
    // Reads records pierwsze .. ostatnie of the memory whose count is known.
    bool rozpocznijOdczytPamieci(int pierwsze, int ostatnie);
    // Polls the running transfer as the transfer window does: 0 when it has
    // ended, else the error kind that stopped it (the stop flag is then set);
    // -1 when the limit passed.
    int przeprowadz(int limitMs = 120000);
    // Resumes a stopped transfer as the error dialogs do.
    void wznow();
    // Passes over the current object as the data-error dialog's "Pomiń
    // element" does.
    void pomin();
    // Whether zapisz and odczytaj answer the data-error dialog (a range or a
    // panel-type error) with "Pomiń element" instead of resuming.
    bool pomijaj = false;
    // Back to polling, as the end dialog does.
    void zakonczTransfer();
    // A transfer from start to end, resuming after every error; the error
    // kinds met on the way are appended to `bledy`.
    bool zapisz(std::vector<int>* bledy = nullptr, int limitMs = 300000);
    // Errors of every kind counted in the last transfer run by zapisz or
    // odczytaj, also those that never reached an error kind.
    int podajBledyTransferu() const { return bledyTransferu; }
    // The same without the missed answers (which a busy machine may cause).
    int podajBledyPozaBrakiemOdpowiedzi() const { return bledyPozaBrakiem; }
    bool odczytaj(std::vector<int>* bledy = nullptr, int limitMs = 300000);

    // Replaces the root and its configuration by a fresh one of `typModelu`.
    void nowaKonfiguracja(int typModelu);

private:
    // How long a hold of the ticks after a resend lasts at most.
    static constexpr int MAKS_WSTRZYMANIA_MS = 5000;
    // Errors of every kind counted in this transfer.
    static int bledyCalkowite();
    // Exchanges the engine has judged in this transfer: errors counted and
    // blocks done.
    static long zbadaneOdpowiedzi();
    bool doKonca(std::vector<int>* bledy, int limitMs);
    int bledyTransferu = 0;
    int bledyPozaBrakiem = 0;
};
