// The panel link as the model sees it (UslugiLacza): the port object, the
// transmission engine, the worker thread and the event memory, created and
// destroyed in the order of the program's start-up and shutdown.
#pragma once

#include <functional>
#include <memory>

#include "zegar.h"

// What the program gives the link: its GUI-thread retry timer and its end
// sound. The defaults (no GUI) are a timer that only keeps its state and
// silence.
class OprawaLacza {
public:
    virtual ~OprawaLacza() = default;
    // A timer that calls `tik` on the GUI thread every interval while it is on.
    virtual std::unique_ptr<ZegarPonowienia> utworzZegar(std::function<void()> tik);
    virtual std::unique_ptr<DzwiekKonca> utworzDzwiek();
};

// Installs the link's services into the model (null: the default surround);
// the program calls it before Centrala::uruchomUslugi. `oprawa` must outlive
// the services.
void zainstalujLacze(OprawaLacza* oprawa = nullptr);
// Restores the model's silent default (after shutdown).
void odinstalujLacze();
// True while the worker thread runs.
bool czyWatekTransmisjiDziala();
