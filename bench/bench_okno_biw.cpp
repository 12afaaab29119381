// The BIW pack editor on the largest model with packs (type 3, four packs)
// and a full assignment table (120,000 rows): opening the editor (copies of
// every pack, first pack shown), its OK (every pack through the setters, the
// modified flag), and opening the relay and control line editors on a pack.
// Runs offscreen; prints the median of several runs.
#include <QApplication>
#include <vector>

#include "forms/edytory/biw/biwform.h"
#include "forms/edytory/biw/biwlkform.h"
#include "forms/edytory/biw/biwpkform.h"
#include "pomiar.h"
#include "stos.h"
#include "wiersze_stosu.h"

namespace {

// Opens sub-dialog `forma` on pack 4 with the pack editor's copies.
template <class Forma, class T>
void otworzNaPakiecie4(Forma* forma, T* (TBiwForm::*kopia)(int, int) const, int n)
{
    std::vector<T*> w;
    for (int i = 1; i <= n; ++i)
        w.push_back((BiwForm->*kopia)(4, i));
    forma->ustalPakiet(4, w);
    forma->show();
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv)
{
    AplikacjaBezEkranu aplikacja(argc, argv);
    Srodowisko srodowisko(3);
    dodajWierszeStref(Stos::POJEMNOSC);
    std::printf("model type %d: %d packs, %d assignment rows\n", centrala->podajTyp(), liczbaBiw,
                stos->podajLiczbeWierszy());

    BiwForm = new TBiwForm(nullptr);
    const auto zamkniety = [] {
        if (BiwForm->isVisible())
            BiwForm->zatwierdz();
    };
    const auto otwarty = [] {
        if (!BiwForm->isVisible())
            BiwForm->show();
    };
    wypisz("pack editor: open (copies of all packs, pack 1)", mediana(zamkniety, [] {
               BiwForm->ustalNumer(1);
               BiwForm->show();
               QApplication::processEvents();
           }));
    wypisz("pack editor: OK (every pack through its setters, flag)",
           mediana(otwarty, [] { BiwForm->zatwierdz(); }));

    otwarty();
    BiwPkForm = new TBiwPkForm(BiwForm);
    BiwLkForm = new TBiwLkForm(BiwForm);
    // clang-format off
    wypisz("relay editor: open on pack 4 (16 rows)", mediana([] { BiwPkForm->hide(); }, [] {
               otworzNaPakiecie4(BiwPkForm, &TBiwForm::kopiaPrzekaznika, TBiwPkForm::PRZEKAZNIKOW);
           }));
    wypisz("control line editor: open on pack 4 (11 rows)", mediana([] { BiwLkForm->hide(); }, [] {
               otworzNaPakiecie4(BiwLkForm, &TBiwForm::kopiaLinii, TBiwLkForm::LINII);
           }));
    // clang-format on
    BiwPkForm->hide();
    BiwLkForm->hide();
    BiwForm->zatwierdz();
    delete BiwForm;
    return 0;
}
