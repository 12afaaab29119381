// The line-pack dialog and the line declaration dialog on the Byn object.
#include <QRadioButton>

#include "byn.h"
#include "forms/edytory/buqform.h"
#include "forms/edytory/bynform.h"
#include "pomoc_edytorow.h"

namespace {

// Snapshot of both packs: declared flags first, then four line modes each. The defaulted ==
// compares the arrays element by element, so one comparison shows any difference; tests list
// expected values in this same order.
struct StanByn {
    int d1, d2;
    int t1[4], t2[4];
    bool operator==(const StanByn&) const = default;
};

StanByn stan()
{
    StanByn s{byn->podajZadeklarowany1(), byn->podajZadeklarowany2(), {}, {}};
    for (int i = 0; i < 4; ++i) {
        s.t1[i] = byn->podajTrybLinii1(i);
        s.t2[i] = byn->podajTrybLinii2(i);
    }
    return s;
}

QRadioButton* przycisk(QWidget* f, const char* nazwa) { return kontrolka<QRadioButton>(f, nazwa); }

}  // namespace

class TestByn : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function has returned, also after a failed check, so the local
    // environment is already gone by then. A form the test did not create is null, and deleting
    // null does nothing.
    void cleanup()
    {
        delete BynForm;
        delete BuqForm;
    }

    void undeclaringKeepsModesAndOkStoresThem()
    {
        Srodowisko s(4);
        byn->ustalZadeklarowany1(1);
        // Index 2 is the third line, shown by the group Linia3RG.
        byn->ustalTrybLinii1(2, 1);
        TBynForm* f = utworzForme(BynForm, static_cast<QWidget*>(nullptr));
        f->show();
        QVERIFY(kontrolka(f, "Byn2GroupBox")->isVisible());
        QVERIFY(przycisk(f, "Byn1tak")->isChecked());
        QVERIFY(przycisk(f, "Linia3RG_1")->isChecked());
        QVERIFY(!kontrolka(f, "Linia5RG")->isEnabled());
        przycisk(f, "Byn2tak")->click();
        QVERIFY(kontrolka(f, "Linia5RG")->isEnabled());
        przycisk(f, "Linia6RG_1")->click();
        // Withdrawing the declaration only disables the pack's line groups; the chosen modes stay
        // selected and are stored by OK.
        przycisk(f, "Byn1nie")->click();
        QVERIFY(!kontrolka(f, "Linia3RG")->isEnabled());
        QVERIFY(przycisk(f, "Linia3RG_1")->isChecked());
        kontrolka<QAbstractButton>(f, "OkButton")->click();
        QVERIFY(!f->isVisible());
        QCOMPARE(stan(), (StanByn{0, 1, {0, 0, 1, 0}, {0, 1, 0, 0}}));
        QCOMPARE(int(centrala->czyZmiany()), 1);
    }

    void secondPackHiddenButStoredUnchanged()
    {
        // With panel type 5 the second pack's group is hidden, while type 4 shows it. Its values
        // are set first so that OK has something to lose.
        Srodowisko s(5);
        byn->ustalZadeklarowany2(1);
        byn->ustalTrybLinii2(3, 1);
        TBynForm* f = utworzForme(BynForm, static_cast<QWidget*>(nullptr));
        f->show();
        QVERIFY(!kontrolka(f, "Byn2GroupBox")->isVisible());
        const StanByn przed = stan();
        kontrolka<QAbstractButton>(f, "OkButton")->click();
        QCOMPARE(stan(), przed);
    }

    void cancelAsksAndOnlyItsOkDrops()
    {
        Srodowisko s(4);
        const StanByn przed = stan();
        TBynForm* f = utworzForme(BynForm, static_cast<QWidget*>(nullptr));
        f->show();
        przycisk(f, "Byn1tak")->click();
        QString pytanie;
        // The first answer refuses to drop the changes: the dialog must stay open with the edit
        // still in it.
        odpowiedz(QMessageBox::Cancel, &pytanie);
        kontrolka<QAbstractButton>(f, "AnulujButton")->click();
        QTRY_COMPARE(pytanie, QStringLiteral("Uwaga! Zmiany będą anulowane!"));
        QVERIFY(f->isVisible());
        QVERIFY(przycisk(f, "Byn1tak")->isChecked());
        odpowiedz(QMessageBox::Ok);
        // Escape takes the same way as the Cancel button, and this time the question is confirmed.
        QTest::keyClick(f, Qt::Key_Escape);
        QTRY_VERIFY(!f->isVisible());
        QCOMPARE(stan(), przed);
        QCOMPARE(int(centrala->czyZmiany()), 0);
    }

    // A mode the dialog offers no item for (2 or 3) shows no selection and is
    // kept by OK.
    void modeWithoutItemIsKept()
    {
        Srodowisko s(4);
        byn->ustalZadeklarowany1(1);
        byn->ustalTrybLinii1(0, 3);
        TBynForm* f = utworzForme(BynForm, static_cast<QWidget*>(nullptr));
        f->show();
        QVERIFY(!przycisk(f, "Linia1RG_0")->isChecked() && !przycisk(f, "Linia1RG_1")->isChecked());
        kontrolka<QAbstractButton>(f, "OkButton")->click();
        // Still 3: OK must not turn the missing selection into one of the two modes on offer.
        QCOMPARE(byn->podajTrybLinii1(0), 3);
    }

    void lineDeclarationDeclaresBothPacksAndTouchesOnlyItsLines()
    {
        Srodowisko s(6);
        // Modes of lines that the test does not touch, one in each pack, to show that OK keeps
        // them.
        byn->ustalTrybLinii1(2, 1);
        byn->ustalTrybLinii2(1, 1);
        TBuqForm* f = utworzForme(BuqForm, static_cast<QWidget*>(nullptr));
        f->show();
        przycisk(f, "Linia2RG_1")->click();
        kontrolka<QAbstractButton>(f, "OkButton")->click();
        QCOMPARE(stan(), (StanByn{1, 1, {0, 1, 1, 0}, {0, 1, 0, 0}}));
        QCOMPARE(int(centrala->czyZmiany()), 1);
        // Leaving without OK asks nothing and changes nothing.
        centrala->ustalZmiany(0);
        f->show();
        przycisk(f, "Linia1RG_1")->click();
        QTest::keyClick(f, Qt::Key_Escape);
        QVERIFY(!f->isVisible());
        QCOMPARE(byn->podajTrybLinii1(0), 0);
        QCOMPARE(int(centrala->czyZmiany()), 0);
    }

    void menuItemOpensTheDialogOfThePanelType()
    {
        for (int typ : {6, 4}) {
            // Created anew in each pass, so the panel type is in force before the dialog is opened
            // and the previous environment is gone.
            Srodowisko s(typ);
            QString otwarte;
            // Accepts whichever modal window appears, so the recorded name tells which dialog was
            // opened. It is set up first because otworzPakietyLiniowe() returns only after the
            // dialog has closed.
            pomoc_gui::gdyModalne([](QWidget*) { return true; },
                                  [&](QWidget* m) {
                                      otwarte = m->objectName();
                                      static_cast<QDialog*>(m)->accept();
                                  });
            otworzPakietyLiniowe(nullptr);
            QCOMPARE(otwarte, typ == 6 ? QStringLiteral("BuqForm") : QStringLiteral("BynForm"));
        }
    }
};

QTEST_MAIN(TestByn)
#include "test_byn.moc"
