// The main window and the configuration printout on the largest model with a
// full assignment table (120,000 rows): time to show the main window, to build
// and show the report window, and to print the whole report to PDF. With a
// name as argument the main window, the class choice, the report window and the
// about box are also saved as PNG files starting with that name.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cstdio>

#include "centrala.h"
#include "forms/program/oknoglowne.h"
#include "forms/program/oprogramie.h"
#include "forms/program/wyborraportu.h"
#include "forms/program/wydrukraportu.h"
#include "plikkonfiguracji.h"
#include "srodowisko.h"
#include "stos.h"
#include "wiersze_stosu.h"

int main(int argc, char** argv)
{
    QApplication aplikacja(argc, argv);
    Srodowisko srodowisko(4);
    dodajWierszeStref(120000);
    std::printf("model VARDO7900, %d assignment rows\n", stos->podajLiczbeWierszy());

    QElapsedTimer t;
    t.start();
    utworzOknaStartowe();
    MainForm->ustalPierwszaAktywacja(false);
    MainForm->show();
    QApplication::processEvents();
    std::printf("main window shown:     %8.1f ms\n", double(t.nsecsElapsed()) / 1e6);
    QTemporaryDir katalog;
    if (argc > 1) {
        // As after saving: the file's name in the lower bar.
        const QString ctr = katalog.filePath(QStringLiteral("konfiguracja.ctr"));
        if (zapiszKonfiguracje(ctr.toStdString()))
            MainForm->pokazBiezacyPlik();
        MainForm->grab().save(QString::fromLocal8Bit(argv[1]) + QStringLiteral("-okno.png"));
    }

    TRaportForm* wybor = podajRaportForm(MainForm);
    wybor->findChild<QCheckBox*>(QStringLiteral("WszystkieCheckBox"))->click();
    // Every object of every class, not only those in use.
    for (QRadioButton* r : wybor->findChildren<QRadioButton*>())
        if (r->objectName().startsWith(QStringLiteral("Wszystkie")))
            r->setChecked(true);
    wybor->ustalFlagiWydruku();
    t.restart();
    TWydrukForm* wydruk = podajWydrukForm(wybor);
    wydruk->show();
    QApplication::processEvents();
    std::printf("report window shown:   %8.1f ms (%lld lines)\n", double(t.nsecsElapsed()) / 1e6,
                static_cast<long long>(wydruk->podajLinie().size()));
    if (argc > 1) {
        wybor->grab().save(QString::fromLocal8Bit(argv[1]) + QStringLiteral("-wybor.png"));
        wydruk->grab().save(QString::fromLocal8Bit(argv[1]) + QStringLiteral("-raport.png"));
        podajAboutForm(MainForm)->ustalNapisy();
        AboutForm->grab().save(QString::fromLocal8Bit(argv[1]) + QStringLiteral("-about.png"));
    }

    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(katalog.filePath(QStringLiteral("raport.pdf")));
    t.restart();
    const int strony = wydruk->drukujNa(pdf);
    std::printf("report printed to PDF: %8.1f ms (%d pages)\n", double(t.nsecsElapsed()) / 1e6, strony);
    wydruk->hide();

    usunOknaStartowe();
    centrala->usunKonfiguracje();
    return strony > 0 ? 0 : 1;
}
