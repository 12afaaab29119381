// The main window's menu items open the editors of this unit, modal to the
// main window, and their OK reaches the configuration.
#include <QComboBox>
#include <QRadioButton>

#include "byn.h"
#include "forms/edytory/buqform.h"
#include "forms/edytory/bynform.h"
#include "forms/edytory/strefyform.h"
#include "forms/program/oknoglowne.h"
#include "pomoc_edytorow.h"
#include "pomoc_okna.h"
#include "strefa.h"

// Opens editors from the main window's menu for a chosen panel type and checks who owns the
// dialog, whether it is modal and what is left in the configuration afterwards. A handler goes to
// wOknie before the item is triggered, because the dialog is already closed when trigger()
// returns. The handler copies what it saw into locals, and the comparisons follow in the test
// body.
class TestEdytoryMenu : public QObject {
    Q_OBJECT

private slots:
    // Every editor item of the menu opens its editor modal to the main window;
    // closing it (51001 answered OK) leaves the configuration unmodified.
    void everyEditorItemOpensItsEditor_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("pozycja");
        QTest::addColumn<QString>("forma");
        // clang-format off
        const std::pair<const char*, const char*> edytory[] = {
            {"Elementyliniowe1", "ElementyLinioweForm"}, {"Strefy1", "StrefyForm"},
            {"ElementyQEL1", "QelForm"}, {"ElementyQAM1", "QamForm"}, {"ElementyQOV1", "QovForm"},
            {"ElementyHUP1", "HupForm"}, {"ElementyHIB1", "HibForm"}, {"JAV70001", "JavForm"},
            {"JAV90001", "Jav90Form"}, {"PrzekanikiPK1", "PkForm"}, {"LiniesygnaoweLS1", "LsForm"},
            {"LiniekontrolneLK1", "LkForm"}, {"CentraleWUD1", "WudForm"}};
        for (const auto& [pozycja, forma] : edytory)
            QTest::newRow(pozycja) << 4 << pozycja << forma;
        // The BIW item is visible for type 3 but hidden for type 4, and a hidden action is
        // disabled, so this row can't join the loop above.
        QTest::newRow("PakietyBIW1") << 3 << "PakietyBIW1" << "BiwForm";
        // clang-format on
    }
    void everyEditorItemOpensItsEditor()
    {
        QFETCH(int, typ);
        QFETCH(QString, pozycja);
        QFETCH(QString, forma);
        pomoc_gui::Program p(typ);
        // Cleared before the editor opens, so a 1 at the end can only come from opening or closing
        // it.
        centrala->ustalZmiany(0);
        QAction* a = MainForm->pozycja(pozycja.toLatin1().constData());
        QVERIFY(a && a->isEnabled());
        QWidget* rodzic = nullptr;
        bool modalne = false;
        wOknie(forma, [&](QWidget* f) {
            rodzic = f->parentWidget();
            modalne = f->isModal();
            odpowiedz(QMessageBox::Ok);
            // Queued, so the handler returns first and the dialog closes from its own event loop.
            // The answer to a possible message box is set up beforehand.
            QMetaObject::invokeMethod(f, "reject", Qt::QueuedConnection);
        });
        a->trigger();
        QCOMPARE(rodzic, static_cast<QWidget*>(MainForm));
        QVERIFY(modalne);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(int(centrala->czyZmiany()), 0);
    }

    void zonesItemOpensTheZoneEditor()
    {
        pomoc_gui::Program p(4);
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
        // Zone 6 in the combo box is index 5 of the table, which counts from 0.
        QCOMPARE(tablicaStref[5]->podajOpisWariantu(nullptr, 0), 12);
        QCOMPARE(int(centrala->czyZmiany()), 1);
    }

    void linePackItemOpensTheDialogOfThePanelType()
    {
        // One menu item serves both types: type 4 gets BynForm and type 6 gets BuqForm.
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
            // Proves that the handler ran; otherwise its comparisons would have been skipped
            // silently.
            QVERIFY(!otwarte.isEmpty());
            QCOMPARE(byn->podajTrybLinii1(1), 1);
        }
    }
};

QTEST_MAIN(TestEdytoryMenu)
#include "test_menu.moc"
