// The line element editor on the largest model (8 lines of 127 elements,
// 1,016 in all) with every element declared and a full assignment table
// (120,000 rows): opening the editor, moving to another line, and OK with the
// duplicate logical-number walk. Runs offscreen; prints the median and the
// longest of several runs against the goals (150, 30 and 100 ms).
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "centrala.h"
#include "element.h"
#include "forms/edytory/elementyliniowe/elementylinioweform.h"
#include "pomiar.h"
#include "stos.h"
#include "typelementu.h"
#include "wiersze_stosu.h"

namespace {

constexpr int POWTORZEN = 9;

// Milliseconds since `t` started; restarts it.
double odcinek(QElapsedTimer& t)
{
    const double ms = double(t.nsecsElapsed()) / 1e6;
    t.restart();
    return ms;
}

void wypisz(const char* co, double cel, std::vector<double> czasy)
{
    std::sort(czasy.begin(), czasy.end());
    const double m = czasy[czasy.size() / 2];
    std::printf("%-52s median %8.2f ms  longest %8.2f ms  goal %5.0f ms %s\n", co, m, czasy.back(), cel,
                m < cel ? "" : "(over)");
}

}  // namespace

int main(int argc, char** argv)
{
    AplikacjaBezEkranu aplikacja(argc, argv);
    // The model with the most line elements.
    int typ = 0;
    int najwiecej = 0;
    for (int t : {3, 4, 5, 6, 7, 8, 9, 10}) {
        centrala = utworzCentrale(t);
        if (!centrala)
            continue;
        centrala->ustalLimity();
        if (liczbaElementow > najwiecej) {
            najwiecej = liczbaElementow;
            typ = t;
        }
        usun(centrala);
    }
    Srodowisko srodowisko(typ);
    dodajWierszeStref(120000);
    // Every element declared: detectors, and QEL and HIB modules with
    // logical numbers of their own, so the walk meets every kind of copy.
    for (int i = 0; i < liczbaElementow; ++i) {
        Element* e = tablicaElementow[i];
        if (i % 4 == 1 && i / 4 < liczbaQel) {
            e->ustalTyp(64);
            e->podajTyp()->ustalPrzypisanie(i / 4 + 1);
        } else if (i % 4 == 3 && i / 4 < liczbaHib) {
            e->ustalTyp(81 + i % 8 / 4);
            e->podajTyp()->ustalPrzypisanie(i / 4 + 1);
        } else {
            e->ustalTyp(1 + i % 3);
        }
    }
    std::printf("panel type %d: %d lines x %d elements = %d, %d assignment rows\n", typ, liczbaLinii,
                liczbaElementowLinii, liczbaElementow, stos->podajLiczbeWierszy());

    auto* f = utworzForme(ElementyLinioweForm, static_cast<QWidget*>(nullptr));
    auto* linie = f->findChild<QComboBox*>(QStringLiteral("LiniaComboBox"));
    auto* elementy = f->findChild<QComboBox*>(QStringLiteral("ElementyComboBox"));
    // One editing session per run: open, go to the next line, pick its
    // first QEL module (its number is compared with every copy), OK.
    std::vector<double> otwarcie, linia, ok;
    bool zatwierdzone = true, qel = true;
    for (int i = 0; i < POWTORZEN; ++i) {
        QElapsedTimer t;
        t.start();
        f->show();
        QApplication::processEvents();
        otwarcie.push_back(odcinek(t));
        const int l = 1 + i % (liczbaLinii - 1);
        linie->setCurrentIndex(l);
        emit linie->activated(l);
        linia.push_back(odcinek(t));
        int k = 0;
        while (k + 1 < liczbaElementowLinii && tablicaElementow[l * liczbaElementowLinii + k]->podajKodTypu() != 64)
            ++k;
        elementy->setCurrentIndex(k);
        emit elementy->activated(k);
        qel = qel && f->kopia(l * liczbaElementowLinii + k + 1)->podajKodTypu() == 64;
        t.restart();
        f->zatwierdz();
        ok.push_back(odcinek(t));
        zatwierdzone = zatwierdzone && !f->isVisible() && centrala->czyZmiany();
        centrala->ustalZmiany(0);
    }
    wypisz("open (1,016 copies, lists, first element)", 150, otwarcie);
    wypisz("move to another line (duplicate check, list, show)", 30, linia);
    wypisz("OK (duplicate walk, 1,016 elements written back)", 100, ok);
    // Every measured OK must have committed and closed.
    std::printf("every OK from a QEL element, committed and closed: %s\n", zatwierdzone && qel ? "yes" : "NO");
    delete f;
    return 0;
}
