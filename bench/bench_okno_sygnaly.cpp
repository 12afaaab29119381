// The line-device editors (QOV, QAM, HUP, HIB/HOF, JAV 7000) on the largest
// model with a full assignment table (120,000 rows): opening each (working
// copies, the working table, the number list, the first device shown) and
// its OK (copies through the setters, the table committed, the flag), also
// with "Tylko zadeklarowane" ticked. Runs offscreen; prints the median of
// several runs.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>

#include "centrala.h"
#include "forms/edytory/javform.h"
#include "forms/edytory/qamform.h"
#include "forms/edytory/qovform.h"
#include "forms/edytory/sygnalizatorform.h"
#include "pomiar.h"
#include "stos.h"
#include "wiersze_stosu.h"

namespace {

void wypisz(const QString& co, double ms)
{
    ::wypisz(co.toUtf8().constData(), ms);
}

// Opening and OK of one editor, with the filter off and on. The editor's
// close without OK is not measured (it only drops the copies).
void zmierz(const char* nazwa, TEdytorForm* f)
{
    auto* filtr = f->findChild<QCheckBox*>(QStringLiteral("PrzypisaneBox"));
    // The first opening also fills the zone lists.
    QElapsedTimer t;
    t.start();
    f->ustalNumer(1);
    f->show();
    wypisz(QString::fromLatin1(nazwa) + QStringLiteral(": first open"), double(t.nsecsElapsed()) / 1e6);
    f->hide();
    for (bool filtruj : {false, true}) {
        filtr->setChecked(filtruj);
        const QString opis = QString::fromLatin1(nazwa) + (filtruj ? QStringLiteral(" (declared only)") : QString());
        // clang-format off
        wypisz(opis + QStringLiteral(": open"), mediana([f] { f->hide(); }, [f] {
                   f->ustalNumer(1);
                   f->show();
               }));
        // clang-format on
        f->hide();
        wypisz(opis + QStringLiteral(": OK"), mediana([f] { f->show(); }, [f] { f->zatwierdz(); }));
    }
    filtr->setChecked(false);
    delete f;
}

}  // namespace

int main(int argc, char** argv)
{
    AplikacjaBezEkranu aplikacja(argc, argv);
    Srodowisko srodowisko(4);
    dodajWierszeStref(Stos::POJEMNOSC);
    std::printf("model type %d: %d QOV, %d QAM, %d HUP, %d HIB, %d JAV, %d zones, %d assignment rows\n",
                centrala->podajTyp(), liczbaQov, liczbaQam, liczbaHup, liczbaHib, liczbaJav, liczbaStref,
                stos->podajLiczbeWierszy());

    zmierz("QOV editor", utworzForme(QovForm, static_cast<QWidget*>(nullptr)));
    zmierz("QAM editor", utworzForme(QamForm, static_cast<QWidget*>(nullptr)));
    zmierz("HUP editor", utworzForme(HupForm, static_cast<QWidget*>(nullptr)));
    zmierz("HIB/HOF editor", utworzForme(HibForm, static_cast<QWidget*>(nullptr)));
    zmierz("JAV 7000 editor", utworzForme(JavForm, static_cast<QWidget*>(nullptr)));

    return 0;
}
