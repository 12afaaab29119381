// The program's surround of the panel link: the retry timer as a GUI-thread
// timer, and the two sounds of the program (transfer ended, error), played
// asynchronously from the program's own resources.
#pragma once

#include <memory>

#include "uslugilacza.h"

class OprawaQt : public OprawaLacza {
public:
    std::unique_ptr<ZegarPonowienia> utworzZegar(std::function<void()> tik) override;
    std::unique_ptr<DzwiekKonca> utworzDzwiek() override;
};

enum class Dzwiek {
    Koniec,
    Blad
};
// Plays a sound and returns at once; silent where there is no audio device.
void zagraj(Dzwiek d);
