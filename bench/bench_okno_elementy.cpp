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
#include <functional>
#include <vector>

#include "centrala.h"
#include "element.h"
#include "elementyliniowe.h"
#include "language.h"
#include "stos.h"
#include "typelementu.h"
#include "wiersze_stosu.h"

namespace {

constexpr int POWTORZEN = 9;

void zmierz(const char* co, double cel, const std::function<void()>& przed, const std::function<void()>& mierzone)
{
    std::vector<double> czasy;
    for (int i = 0; i < POWTORZEN; ++i) {
        przed();
        QElapsedTimer t;
        t.start();
        mierzone();
        czasy.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(czasy.begin(), czasy.end());
    const double m = czasy[czasy.size() / 2];
    std::printf("%-52s median %8.2f ms  longest %8.2f ms  goal %5.0f ms %s\n", co, m, czasy.back(), cel,
                m < cel ? "" : "(over)");
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    language = new Language();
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
    centrala = utworzCentrale(typ);
    centrala->ustalLimity();
    centrala->utworzKonfiguracje();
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
    auto zamknij = [f] {
        if (f->isVisible()) {
            f->ustalZatwierdzone(1);
            f->close();
        }
    };
    zmierz("open (1,016 copies, lists, first element)", 150, zamknij, [f] {
        f->show();
        QApplication::processEvents();
    });
    zamknij();
    f->show();
    int l = 0;
    zmierz("move to another line (duplicate check, list, show)", 30, [] {}, [&] {
        l = (l + 1) % liczbaLinii;
        linie->setCurrentIndex(l);
        emit linie->activated(l);
    });
    // The current element a QEL module: the walk compares every copy.
    zmierz("OK (duplicate walk, 1,016 elements written back)", 100,
           [&] {
               zamknij();
               f->show();
               QApplication::processEvents();
               auto* elementy = f->findChild<QComboBox*>(QStringLiteral("ElementyComboBox"));
               elementy->setCurrentIndex(1);
               emit elementy->activated(1);
           },
           [f] { f->zatwierdz(); });
    // The measured OK must have committed and closed.
    std::printf("OK committed and closed: %s\n", !f->isVisible() && centrala->czyZmiany() ? "yes" : "NO");
    zamknij();
    delete f;
    usun(centrala);
    usun(language);
    return 0;
}
