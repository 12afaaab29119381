// The panel models the benchmarks run, and the one with the most objects.
#pragma once

#include "centrala.h"

inline constexpr int MODELE[] = {0, 3, 4, 5, 6, 7, 8, 9, 10};

// Builds each model's configuration once; the root in place is kept.
inline int najwiekszyModel()
{
    int najlepszy = 4, najwiecej = -1;
    for (int t : MODELE) {
        Centrala* stara = centrala;
        centrala = utworzCentrale(t);
        centrala->ustalLimity();
        centrala->utworzKonfiguracje();
        if (liczbaObiektow > najwiecej) {
            najwiecej = liczbaObiektow;
            najlepszy = t;
        }
        usun(centrala);
        centrala = stara;
    }
    return najlepszy;
}
