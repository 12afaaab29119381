// Editor timings on the largest model with a full assignment table (120,000
// rows): opening the zone editor, its OK; opening the zone criteria list of
// an owner with 1,000 rows, its "Ok"; an editor with a working copy of the
// table, opening and OK. Runs offscreen; prints the median and the longest of
// several runs (the longest is the first opening, which builds the widgets).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "centrala.h"
#include "forms/edytory/strefyform.h"
#include "forms/listy/listastref.h"
#include "pomiar.h"
#include "rodzajeprzypisan.h"
#include "stos.h"
#include "strefa.h"

namespace {

// The smallest editor with a working assignment table: the frame's own cost
// of copying the table at opening and committing it on OK.
class TStosForm : public TEdytorForm {
public:
    explicit TStosForm(QWidget* w) : TEdytorForm(w)
    {
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
        ustalPrzyciski(ok, anuluj);
        ustalListeNumerow(new QComboBox(this), nullptr, nullptr, nullptr);
        ustalStosRoboczy(true);
    }

protected:
    int liczbaObiektow() const override { return liczbaPk; }
    void utworzKopie() override {}
    void zatwierdzKopie() override {}
    void usunKopie() override {}
    void pokazObiekt() override {}
};

}  // namespace

int main(int argc, char** argv)
{
    AplikacjaBezEkranu aplikacja(argc, argv);
    Srodowisko srodowisko(4);

    // 1,000 zone rows of JAV 7000 unit 3, the rest spread over QEL owners.
    for (int z = 1; z <= 1000; ++z)
        stos->dodajPrzypisanie(WLASCICIEL_JAV, 3, 0, ZRODLO_STREFY, z, 0, 0);
    for (int i = 0; stos->podajLiczbeWierszy() < Stos::POJEMNOSC; ++i)
        stos->dodajPrzypisanie(WLASCICIEL_QEL, 1 + i % 250, 0, ZRODLO_STREFY, 1 + i / 250 % 1024, i / 256000, 0);
    std::printf("model type %d: %d zones, %d assignment rows\n", centrala->podajTyp(), liczbaStref,
                stos->podajLiczbeWierszy());

    StrefyForm = new TStrefyForm(nullptr);
    // clang-format off
    wypisz("zone editor: open (copies, list, first zone)",
           mediana([] { StrefyForm->hide(); }, [] {
               StrefyForm->ustalNumer(1);
               StrefyForm->show();
           }));
    // clang-format on
    StrefyForm->hide();
    // The filter box ticked: every zone's members counted.
    StrefyForm->findChild<QCheckBox*>(QStringLiteral("NiepusteBox"))->setChecked(true);
    wypisz("zone editor: open with \"Tylko niepuste\" ticked",
           mediana([] { StrefyForm->hide(); }, [] { StrefyForm->show(); }));
    StrefyForm->findChild<QCheckBox*>(QStringLiteral("NiepusteBox"))->setChecked(false);
    StrefyForm->hide();
    wypisz("zone editor: OK (every zone through its setters, flag)",
           mediana([] { StrefyForm->show(); }, [] { StrefyForm->zatwierdz(); }));

    Stos roboczy;
    auto kontekst = [&] {
        WlascicielStref w;
        w.rodzaj = 96;
        w.nr = 3;
        w.stos = &roboczy;
        w.kzN = true;
        w.podajK = [] { return 1; };
        return w;
    };
    ListaStrefForm = new TListaStrefForm(nullptr);
    // clang-format off
    wypisz("zone criteria list: open for an owner with 1,000 rows",
           mediana([&] {
               ListaStrefForm->hide();
               roboczy.kopiujZ(*stos);
           }, [&] {
               ListaStrefForm->ustalWlasciciela(kontekst());
               ListaStrefForm->show();
           }));
    // clang-format on
    ListaStrefForm->hide();
    wypisz("zone criteria list: Ok (1,000 rows replaced)",
           mediana(
               [&] {
                   roboczy.kopiujZ(*stos);
                   ListaStrefForm->ustalWlasciciela(kontekst());
                   ListaStrefForm->show();
               },
               [] { ListaStrefForm->zatwierdz(); }));

    auto* f = new TStosForm(nullptr);
    wypisz("editor with a working table: open (table copied)",
           mediana([&] { f->hide(); }, [&] { f->show(); }));
    f->hide();
    wypisz("editor with a working table: OK (table committed, flag)",
           mediana([&] { f->show(); }, [&] { f->zatwierdz(); }));

    delete f;
    delete ListaStrefForm;
    delete StrefyForm;
    return 0;
}
