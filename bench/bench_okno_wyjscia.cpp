// Timings of the output and control line editors on the largest model with a
// full assignment table (120,000 rows): opening the PK, LS and LK editors
// (working copies and, for PK/LS, the working table) and their OK (copies
// through the setters, the table committed, the modified flag). Runs
// offscreen and prints the median of several runs. With an argument, the
// windows are also saved as PNG files starting with that name.
#include <QApplication>
#include <cstdio>
#include <string>

#include "centrala.h"
#include "forms/edytory/lkform.h"
#include "forms/edytory/wyjscieform.h"
#include "pomiar.h"
#include "stos.h"
#include "wiersze_stosu.h"

namespace {

// Opening (show: copies, table, first object) and OK of one editor.
void zmierz(const char* nazwa, TEdytorForm* f, int nr)
{
    const std::string otwarcie = std::string(nazwa) + ": open";
    const std::string ok = std::string(nazwa) + ": OK";
    // clang-format off
    wypisz(otwarcie.c_str(), mediana([f] { f->hide(); }, [f, nr] {
               f->ustalNumer(nr);
               f->show();
           }));
    // clang-format on
    f->hide();
    wypisz(ok.c_str(), mediana([f] { f->show(); }, [f] { f->zatwierdz(); }));
}

void zapiszObraz(TEdytorForm* f, int nr, const char* przedrostek, const char* nazwa)
{
    f->ustalNumer(nr);
    f->show();
    f->grab().save(QString::fromLocal8Bit(przedrostek) + QString::fromLatin1(nazwa));
    f->zatwierdz();
}

}  // namespace

int main(int argc, char** argv)
{
    AplikacjaBezEkranu aplikacja(argc, argv);
    Srodowisko srodowisko(4);

    // Every relay and LS output with a zone criterion of 250 rows, the rest
    // of the table spread over the QEL and QAM owners.
    for (int i = 0; i < liczbaPk; ++i) {
        tablicaPk[i]->ustalTyp(4);
        tablicaPk[i]->ustalWariant(7);
        for (int z = 1; z <= 250; ++z)
            stos->dodajPrzypisanie(WLASCICIEL_PK, i + 1, 0, ZRODLO_STREFY, z, 0, 0);
    }
    for (int i = 0; i < liczbaLs; ++i) {
        tablicaLs[i]->ustalTyp(3);
        tablicaLs[i]->ustalWariant(5);
        tablicaLs[i]->ustalMinutyOpoznienia(2);
        for (int z = 1; z <= 250; ++z)
            stos->dodajPrzypisanie(WLASCICIEL_LS, i + 1, 0, ZRODLO_STREFY, z, 0, 0);
    }
    tablicaLk[1]->ustalWariant(1);
    tablicaLk[1]->ustalGrupeWyjscia(2);
    tablicaLk[1]->ustalNrWyjscia(3);
    dodajWierszeStref(Stos::POJEMNOSC - stos->podajLiczbeWierszy());
    std::printf("model type %d: %d PK, %d LS, %d LK, %d assignment rows\n", centrala->podajTyp(), liczbaPk,
                liczbaLs, liczbaLk, stos->podajLiczbeWierszy());

    PkForm = new TPkForm(nullptr);
    LsForm = new TLsForm(nullptr);
    LkForm = new TLkForm(nullptr);
    zmierz("PK relay editor", PkForm, 2);
    zmierz("LS output editor", LsForm, 1);
    zmierz("LK control line editor", LkForm, 1);
    if (stos->podajLiczbeWierszy() != Stos::POJEMNOSC)
        std::printf("the table changed: %d rows\n", stos->podajLiczbeWierszy());

    if (argc > 1) {
        zapiszObraz(PkForm, 2, argv[1], "-pk2.png");
        zapiszObraz(PkForm, 1, argv[1], "-pk1.png");
        zapiszObraz(LsForm, 1, argv[1], "-ls1.png");
        zapiszObraz(LkForm, 2, argv[1], "-lk2.png");
        zapiszObraz(LkForm, 0, argv[1], "-lk0.png");
    }

    delete LkForm;
    delete LsForm;
    delete PkForm;
    return 0;
}
