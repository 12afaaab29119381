// QEL editor and input criteria list timings on the largest model with a
// full assignment table (120,000 rows): opening the QEL editor and its OK;
// opening the QEL input list of an owner with 250 rows and its "Ok"; the
// QOV list of an owner with 100 rows; opening a picker. Runs offscreen;
// prints the median of several runs.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <cstdio>

#include "element.h"
#include "forms/edytory/qelform.h"
#include "forms/listy/listawejsc.h"
#include "forms/listy/wyborwejsc.h"
#include "pomiar.h"
#include "stos.h"
#include "typelementu.h"

int main(int argc, char** argv)
{
    AplikacjaBezEkranu aplikacja(argc, argv);
    Srodowisko srodowisko(4);

    // Every QEL on a line, so that every grid row and the filter look one up.
    for (int n = 1; n <= liczbaQel && n <= liczbaElementow; ++n) {
        tablicaElementow[n - 1]->ustalTyp(64);
        tablicaElementow[n - 1]->podajTypElementu()->ustalPrzypisanie(n);
    }
    // PK 3 takes all 250 QEL, LS 2 all 100 QOV; the rest are zone rows of the QEL outputs.
    for (int e = 1; e <= liczbaQel; ++e)
        stos->dodajPrzypisanie(WLASCICIEL_PK, 3, 0, ZRODLO_QEL, e, 3, 0);
    for (int e = 1; e <= liczbaQov; ++e)
        stos->dodajPrzypisanie(WLASCICIEL_LS, 2, 0, ZRODLO_QOV, e, 255, 0);
    for (int i = 0; stos->podajLiczbeWierszy() < Stos::POJEMNOSC; ++i)
        stos->dodajPrzypisanie(WLASCICIEL_QEL, 1 + i % 250, 0, ZRODLO_STREFY, 1 + i / 250 % 1024, i / 256000, 0);
    std::printf("model type %d: %d QEL, %d QOV, %d assignment rows\n", centrala->podajTyp(), liczbaQel, liczbaQov,
                stos->podajLiczbeWierszy());

    QelForm = new TQelForm(nullptr);
    {
        // The first opening also lays the form out.
        QElapsedTimer t;
        t.start();
        QelForm->ustalNumer(1);
        QelForm->show();
        wypisz("QEL editor: first open", double(t.nsecsElapsed()) / 1e6);
    }
    // clang-format off
    wypisz("QEL editor: open (copies, working table, first QEL)",
           mediana([] { QelForm->hide(); }, [] {
               QelForm->ustalNumer(1);
               QelForm->show();
           }));
    // clang-format on
    QelForm->hide();
    QelForm->findChild<QCheckBox*>(QStringLiteral("PrzypisaneBox"))->setChecked(true);
    wypisz("QEL editor: open with \"Tylko zadeklarowane\" ticked",
           mediana([] { QelForm->hide(); }, [] { QelForm->show(); }));
    QelForm->findChild<QCheckBox*>(QStringLiteral("PrzypisaneBox"))->setChecked(false);
    QelForm->hide();
    wypisz("QEL editor: OK (every QEL through its setters, table, flag)",
           mediana([] { QelForm->show(); }, [] { QelForm->zatwierdz(); }));

    Stos roboczy;
    auto otworzListe = [&](RodzajWejsc r, int rodzaj, int nr) {
        TListaWejscForm* l = listaWejsc(nullptr, r);
        l->ustalWlasciciela({rodzaj, nr, &roboczy, {}});
        l->show();
    };
    struct Przypadek {
        const char* otwarcie;
        const char* zatwierdzenie;
        RodzajWejsc rodzaj;
        int wlasciciel, nr;
    };
    const Przypadek przypadki[] = {
        {"QEL input list: open for an owner with 250 rows", "QEL input list: Ok (250 rows replaced)",
         RodzajWejsc::Qel, 129, 3},
        {"QOV input list: open for an owner with 100 rows", "QOV input list: Ok (100 rows replaced)",
         RodzajWejsc::Qov, 130, 2},
    };
    for (const Przypadek& p : przypadki) {
        TListaWejscForm* l = listaWejsc(nullptr, p.rodzaj);
        // clang-format off
        wypisz(p.otwarcie, mediana([&] {
                   l->hide();
                   roboczy.kopiujZ(*stos);
               }, [&] { otworzListe(p.rodzaj, p.wlasciciel, p.nr); }));
        l->hide();
        wypisz(p.zatwierdzenie, mediana([&] {
                   roboczy.kopiujZ(*stos);
                   otworzListe(p.rodzaj, p.wlasciciel, p.nr);
               }, [&] { l->zatwierdz(); }));
        // clang-format on
    }

    TWejsciaDodajForm* wybory[] = {utworzForme(QelDodajForm, static_cast<QWidget*>(ListaQelForm)),
                                   utworzForme(QovDodajForm, static_cast<QWidget*>(ListaQovForm))};
    const char* nazwy[] = {"QEL picker: open (number list, element shown)", "QOV picker: open (number list, element shown)"};
    for (int i = 0; i < 2; ++i) {
        TWejsciaDodajForm* w = wybory[i];
        w->ustalListe(i == 0 ? static_cast<TListaWejscForm*>(ListaQelForm) : ListaQovForm);
        // clang-format off
        wypisz(nazwy[i], mediana([&] { w->hide(); }, [&] {
                   w->ustalNumer(5);
                   w->show();
               }));
        // clang-format on
        w->hide();
    }

    delete QelForm;
    delete ListaQelForm;
    delete ListaQovForm;
    return 0;
}
