// The BIW pack editor on the largest model with packs (type 3, four packs)
// and a full assignment table (120,000 rows): opening the editor (copies of
// every pack, first pack shown), its OK (every pack through the setters, the
// modified flag), and opening the relay and control line editors on a pack.
// Runs offscreen; prints the median and the longest of several runs (the
// longest is the first opening, which lays the widgets out).
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "biwlinie.h"
#include "biwpakiety.h"
#include "biwprzekazniki.h"
#include "centrala.h"
#include "language.h"
#include "stos.h"
#include "wiersze_stosu.h"

namespace {

constexpr int POWTORZEN = 9;

struct Wynik {
    double mediana, najdluzej;
};

Wynik zmierz(const std::function<void()>& przed, const std::function<void()>& mierzone)
{
    std::vector<double> czasy;
    for (int i = 0; i < POWTORZEN; ++i) {
        przed();
        QElapsedTimer t;
        t.start();
        mierzone();
        QApplication::processEvents();
        czasy.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(czasy.begin(), czasy.end());
    return {czasy[czasy.size() / 2], czasy.back()};
}

void wypisz(const char* co, Wynik w)
{
    std::printf("%-52s median %7.2f ms, longest %7.2f ms %s\n", co, w.mediana, w.najdluzej,
                w.najdluzej < 100.0 ? "" : "(over 100 ms)");
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    language = new Language();
    centrala = utworzCentrale(3);
    centrala->ustalLimity();
    centrala->utworzKonfiguracje();
    dodajWierszeStref(Stos::POJEMNOSC);
    std::printf("model type %d: %d packs, %d assignment rows\n", centrala->podajTyp(), liczbaBiw,
                stos->podajLiczbeWierszy());

    BiwForm = new TBiwForm(nullptr);
    auto zamknij = [] {
        if (BiwForm->isVisible()) {
            BiwForm->zatwierdz();
        }
    };
    wypisz("pack editor: open (copies of all packs, pack 1)", zmierz(zamknij, [] {
               BiwForm->ustalNumer(1);
               BiwForm->show();
           }));
    wypisz("pack editor: OK (every pack through its setters)", zmierz([] {
               if (!BiwForm->isVisible())
                   BiwForm->show();
           }, [] { BiwForm->zatwierdz(); }));

    BiwForm->show();
    BiwPkForm = new TBiwPkForm(BiwForm);
    BiwLkForm = new TBiwLkForm(BiwForm);
    wypisz("relay editor: open on pack 4 (16 rows)", zmierz([] { BiwPkForm->hide(); }, [] {
               std::vector<BiwPk*> p;
               for (int r = 1; r <= TBiwPkForm::PRZEKAZNIKOW; ++r)
                   p.push_back(BiwForm->kopiaPrzekaznika(4, r));
               BiwPkForm->ustalPakiet(4, p);
               BiwPkForm->show();
           }));
    BiwPkForm->hide();
    wypisz("control line editor: open on pack 4 (11 rows)", zmierz([] { BiwLkForm->hide(); }, [] {
               std::vector<BiwLk*> l;
               for (int i = 1; i <= TBiwLkForm::LINII; ++i)
                   l.push_back(BiwForm->kopiaLinii(4, i));
               BiwLkForm->ustalPakiet(4, l);
               BiwLkForm->show();
           }));
    BiwLkForm->hide();
    BiwForm->zatwierdz();
    delete BiwForm;
    usun(centrala);
    usun(language);
    return 0;
}
