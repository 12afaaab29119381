// A full assignment table for the benchmarks and tests that need one: zone
// rows spread over every QEL element and QAM output, each given a zone
// criterion so that it keeps its list.
#pragma once

#include "centrala.h"
#include "rodzajeprzypisan.h"
#include "qam.h"
#include "qel.h"
#include "stos.h"

inline void dodajWierszeStref(int n)
{
    for (int i = 0; i < liczbaQel; ++i)
        tablicaQel[i]->ustalWariant(2);
    for (int i = 0; i < liczbaQam * 8; ++i)
        tablicaQam[i]->ustalWariant(2);
    const int wlasciciele = liczbaQel + liczbaQam * 8;
    for (int w = 0; w < n; ++w) {
        const int o = w % wlasciciele;
        const int strefa = (w / wlasciciele) % liczbaStref + 1;
        if (o < liczbaQel)
            stos->dodajPrzypisanie(WLASCICIEL_QEL, o + 1, 0, ZRODLO_STREFY, strefa, 1, 0);
        else
            stos->dodajPrzypisanie(WLASCICIEL_QAM, (o - liczbaQel) / 8 + 1, (o - liczbaQel) % 8 + 1, ZRODLO_STREFY, strefa, 1, 0);
    }
}
