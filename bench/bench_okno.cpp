// The main window and the configuration printout on the largest model with a
// full assignment table (120,000 rows): time to show the main window, to build
// and show the report window, and to print the whole report to PDF. With a
// file name as argument the main window is also saved there as a PNG.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdio>

#include "centrala.h"
#include "dialogabout.h"
#include "language.h"
#include "oknomenu.h"
#include "oknoraportu.h"
#include "oknowydruku.h"
#include "qam.h"
#include "qel.h"
#include "stos.h"

namespace {

void zapelnijStos()
{
    for (int n = 0; n < liczbaQel; ++n)
        tablicaQel[n]->ustalWariant(2);
    for (int n = 0; n < liczbaQam * 8; ++n)
        tablicaQam[n]->ustalWariant(2);
    const int wlasciciele = liczbaQel + liczbaQam * 8;
    for (int w = 0; w < 120000; ++w) {
        const int o = w % wlasciciele;
        const int strefa = (w / wlasciciele) % liczbaStref + 1;
        if (o < liczbaQel)
            stos->dodajPrzypisanie(64, o + 1, 0, 128, strefa, 1, 0);
        else
            stos->dodajPrzypisanie(65, (o - liczbaQel) / 8 + 1, (o - liczbaQel) % 8 + 1, 128, strefa, 1, 0);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication aplikacja(argc, argv);
    language = new Language();
    centrala = utworzCentrale(4);
    centrala->ustalLimity();
    centrala->utworzKonfiguracje();
    zapelnijStos();
    std::printf("model VARDO7900, %d assignment rows\n", stos->podajLiczbeWierszy());

    QElapsedTimer t;
    t.start();
    utworzOknaStartowe();
    MainForm->ustalPierwszaAktywacja(false);
    MainForm->show();
    QApplication::processEvents();
    std::printf("main window shown:     %8.1f ms\n", double(t.nsecsElapsed()) / 1e6);
    if (argc > 1)
        MainForm->grab().save(QString::fromLocal8Bit(argv[1]));

    TRaportForm* wybor = podajRaportForm(MainForm);
    wybor->findChild<QCheckBox*>(QStringLiteral("WszystkieCheckBox"))->click();
    wybor->ustalFlagiWydruku();
    t.restart();
    TWydrukForm* wydruk = podajWydrukForm(wybor);
    wydruk->show();
    QApplication::processEvents();
    std::printf("report window shown:   %8.1f ms (%lld lines)\n", double(t.nsecsElapsed()) / 1e6,
                static_cast<long long>(wydruk->podajLinie().size()));

    QTemporaryDir katalog;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(katalog.filePath(QStringLiteral("raport.pdf")));
    t.restart();
    const int strony = wydruk->drukujNa(pdf);
    std::printf("report printed to PDF: %8.1f ms (%d pages)\n", double(t.nsecsElapsed()) / 1e6, strony);
    wydruk->hide();

    usunOknaStartowe();
    centrala->usunKonfiguracje();
    usun(centrala);
    delete language;
    language = nullptr;
    return strony > 0 ? 0 : 1;
}
