// The main window's menu items open the editors of this unit, modal to the
// main window, and their OK reaches the configuration.
#include <QComboBox>
#include <QRadioButton>

#include "byn.h"
#include "oknobuq.h"
#include "oknobyn.h"
#include "oknomenu.h"
#include "pomoc_edytorow.h"
#include "pomoc_okna.h"
#include "strefa.h"
#include "strefy.h"

// Triggers menu items of the main window and checks that the right editor opens and that its OK
// changes the configuration. Each test hands wOknie a form name and a handler before the trigger,
// since a modal form has to be closed from within. The handler edits the fields and clicks OK,
// after which the test reads the model through tablicaStref, byn and centrala.
class TestEdytoryMenu : public QObject {
    Q_OBJECT

private slots:
    void zonesItemOpensTheZoneEditor()
    {
        pomoc_gui::Program p(4);
        // Cleared first, so the 1 read at the end must come from this OK.
        centrala->ustalZmiany(0);
        QWidget* rodzic = nullptr;
        bool modalne = false;
        wOknie(QStringLiteral("StrefyForm"), [&](QWidget* f) {
            rodzic = f->parentWidget();
            modalne = f->isModal();
            wpisz(kontrolka(f, "StrefaComboBox"), QStringLiteral("6"), false);
            wpisz(kontrolka(f, "WariantComboBox"), QStringLiteral("12"));
            kontrolka<QAbstractButton>(f, "OkButton")->click();
        });
        MainForm->pozycja("Strefy1")->trigger();
        QCOMPARE(rodzic, static_cast<QWidget*>(MainForm));
        QVERIFY(modalne);
        // Zone 6 is at index 5, because the table counts from 0.
        QCOMPARE(tablicaStref[5]->podajOpisWariantu(nullptr, 0), 12);
        QCOMPARE(int(centrala->czyZmiany()), 1);
    }

    void linePackItemOpensTheDialogOfThePanelType()
    {
        for (int typ : {4, 6}) {
            pomoc_gui::Program p(typ);
            QString otwarte;
            wOknie(typ == 6 ? QStringLiteral("BuqForm") : QStringLiteral("BynForm"), [&](QWidget* f) {
                otwarte = f->objectName();
                QCOMPARE(f->parentWidget(), static_cast<QWidget*>(MainForm));
                kontrolka<QRadioButton>(f, "Linia2RG_1")->setChecked(true);
                kontrolka<QAbstractButton>(f, "OkButton")->click();
            });
            MainForm->pozycja("PakietylinioweBYN1")->trigger();
            // Stays empty when the expected form did not open, so this catches a handler that was
            // not run.
            QVERIFY(!otwarte.isEmpty());
            QCOMPARE(byn->podajTrybLinii1(1), 1);
        }
    }
};

QTEST_MAIN(TestEdytoryMenu)
#include "test_edytorymenu.moc"
