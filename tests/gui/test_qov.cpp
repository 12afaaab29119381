// The QOV editor: the frame's behaviour, then its own.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTextEdit>

#include "forms/edytory/qovform.h"
#include "pomoc_urzadzen.h"
#include "qov.h"
#include "ramka_testy.h"

namespace {

// Maps a QOV number and an input number, both counted from 1, onto one flat table with eight
// inputs per QOV: wejscie(5, 3) reads index 4 * 8 + 2 = 34. Nothing here checks the range, so
// callers must keep k within 1..8.
Qov* wejscie(int nr, int k)
{
    return tablicaQov[(nr - 1) * 8 + k - 1];
}

// Input 1 stands for the whole editor in the shared frame tests. The two readers look at different
// places, the stored table and the form's working copy, so a test can tell a typed value from a
// committed one.
OpisEdytora opisQov()
{
    OpisEdytora o = opisUrzadzenia(QovForm, otworzQov, "WyjdzButton", "Wariant1ComboBox");
    o.dobra = QStringLiteral("1");
    o.zla = QStringLiteral("7");
    o.poOdmowie = QStringLiteral("0");  // the editor shows the stored variant again
    o.zModelu = [](int nr) { return liczbaZ(wejscie(nr, 1), &Qov::podajWariant); };
    // The form pointer is read at each call and may be null, in which case no copy is asked for
    // and liczbaZ gets a null pointer.
    o.zKopii = [](int nr) { return liczbaZ(QovForm ? QovForm->kopia(nr, 1) : nullptr, &Qov::podajWariant); };
    return o;
}

// Ties the shared holder to the global QovForm. Tests declare it after Srodowisko, so it is
// destroyed first, while the environment still exists.
struct Forma : FormaTestu<TQovForm> {
    Forma() : FormaTestu(QovForm) {}
};

}  // namespace

class TestQov : public QObject {
    Q_OBJECT

private slots:
    void ramka_data() { daneRamki(); }
    void ramka() { sprawdzRamke(opisQov()); }

    // Follows input 3 of QOV 5 from the controls to the working copy, then to the stored table,
    // which is compared only after WyjdzButton is clicked.
    void fireAlarmInputShowsItsZoneAndHidesItsMessage()
    {
        Srodowisko s(4);
        Forma f;
        pokazEdytor(f, 5);
        auto* wariant = kontrolka<QComboBox>(f, "Wariant3ComboBox");
        wpisz(wariant, QStringLiteral("2"));
        QCOMPARE(f->kopia(5, 3)->podajWariant(), 2);
        // isHidden() reports the group's own state whatever its parents do, so it tells which of
        // the two groups the variant selected.
        QVERIFY(kontrolka(f, "Komunikat3GroupBox")->isHidden());
        QVERIFY(!kontrolka(f, "Strefa3GroupBox")->isHidden());
        // A new input's zone is its QOV number.
        QCOMPARE(kontrolka<QComboBox>(f, "Strefa3ComboBox")->currentText(), QStringLiteral("5"));
        QCOMPARE(kontrolka<QTextEdit>(f, "Wariant3RichEdit")->toPlainText(), QStringLiteral("Wej. alarmu pożarowego."));
        // The other inputs keep their message.
        QVERIFY(!kontrolka(f, "Komunikat2GroupBox")->isHidden());
        QVERIFY(kontrolka(f, "Strefa2GroupBox")->isHidden());
        // A zone picked is stored; one outside 1 .. the zone count (or no
        // number) empties the field and the input keeps its zone.
        auto* strefa = kontrolka<QComboBox>(f, "Strefa3ComboBox");
        // The list starts at zone 1 with no blank entry, so index 11 stands for zone 12.
        wybierz(strefa, 11);
        QCOMPARE(f->kopia(5, 3)->podajStrefe(), 12);
        // The first value is just past the upper bound, 0 is just below the lower one, and "x" is
        // no number at all. The copy must still hold 12 after each.
        for (const QString& zla : {QString::number(liczbaStref + 1), QStringLiteral("99999"), QStringLiteral("0"),
                                   QStringLiteral("-5"), QStringLiteral("x")}) {
            wpisz(strefa, zla);
            QCOMPARE(strefa->currentText(), QString());
            QCOMPARE(f->kopia(5, 3)->podajStrefe(), 12);
        }
        // The bound itself is accepted, which also shows that the field works again after the
        // refusals.
        wpisz(strefa, QString::number(liczbaStref));
        QCOMPARE(f->kopia(5, 3)->podajStrefe(), liczbaStref);
        kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
        QCOMPARE(wejscie(5, 3)->podajWariant(), 2);
        QCOMPARE(wejscie(5, 3)->podajStrefe(), liczbaStref);
    }

    // The second column tells which stored message the single edit field writes: the fault message
    // when true, the alarm message when false.
    void messageGoesToTheVariantsMessage_data()
    {
        QTest::addColumn<int>("wariant");
        QTest::addColumn<bool>("uszkodzenie");
        QTest::newRow("no monitoring: technical alarm") << 0 << false;
        QTest::newRow("technical alarm") << 1 << false;
        QTest::newRow("operability: non-maskable fault") << 3 << true;
    }
    void messageGoesToTheVariantsMessage()
    {
        QFETCH(int, wariant);
        QFETCH(bool, uszkodzenie);
        Srodowisko s(4);
        Forma f;
        pokazEdytor(f, 2);
        wpisz(kontrolka<QComboBox>(f, "Wariant4ComboBox"), QString::number(wariant));
        QCOMPARE(kontrolka<QGroupBox>(f, "Komunikat4GroupBox")->title(),
                 uszkodzenie ? QStringLiteral("Komunikat uszkodzenia niemaskowalnego.")
                             : QStringLiteral("Komunikat alarmu technicznego"));
        // Both messages are remembered, because the test must also show that the one the variant
        // does not use stays as it was.
        const std::string przedAlm = wejscie(2, 4)->podajKomAlm();
        const std::string przedUszk = wejscie(2, 4)->podajKomUszk();
        wpisz(kontrolka(f, "KomAlm4Edit"), QStringLiteral("Zawór ABC"), false);
        kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
        // Nine characters and 23 spaces make 32 when each character takes one byte: the stored
        // message is padded to a fixed length.
        const std::string zapisany = zEkranu(QStringLiteral("Zawór ABC")) + std::string(23, ' ');
        QCOMPARE(wejscie(2, 4)->podajKomUszk(), uszkodzenie ? zapisany : przedUszk);
        QCOMPARE(wejscie(2, 4)->podajKomAlm(), uszkodzenie ? przedAlm : zapisany);
        // Shown again without the padding.
        pokazEdytor(f, 2);
        QCOMPARE(kontrolka<QLineEdit>(f, "KomAlm4Edit")->text(), QStringLiteral("Zawór ABC"));
        zamknijBezZmian(f);
    }

    void variant3UnderOldFirmwareIsKeptOnOk()
    {
        Srodowisko s(4);
        // The variant is stored before the version is lowered, as the same call is refused
        // afterwards: 0 means taken, 1 refused.
        QCOMPARE(wejscie(3, 1)->ustalWariant(3), 0);
        wejscie(3, 1)->ustalKomUszk("USZKODZENIE");
        ustawWersje(20);  // variants 0..2 only
        QCOMPARE(wejscie(3, 1)->ustalWariant(3), 1);
        Forma f;
        pokazEdytor(f, 3);
        // The copy is exact: the stored variant and its message are shown.
        QCOMPARE(f->kopia(3, 1)->podajWariant(), 3);
        QCOMPARE(kontrolka<QComboBox>(f, "Wariant1ComboBox")->currentText(), QStringLiteral("3"));
        QCOMPARE(kontrolka<QLineEdit>(f, "KomAlm1Edit")->text(), QStringLiteral("USZKODZENIE"));
        // Typing 3 is refused now; the stored 3 shows again.
        wpisz(kontrolka<QComboBox>(f, "Wariant2ComboBox"), QStringLiteral("3"));
        QCOMPARE(f->kopia(3, 2)->podajWariant(), 0);
        QCOMPARE(kontrolka<QComboBox>(f, "Wariant2ComboBox")->currentText(), QStringLiteral("0"));
        kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
        QCOMPARE(wejscie(3, 1)->podajWariant(), 3);
        QCOMPARE(int(centrala->czyZmiany()), 1);
    }

    void declaredFilterAndCarryingElement()
    {
        Srodowisko s(4);
        Forma f;
        f->show();
        QCOMPARE(kontrolka<QLineEdit>(f, "ElementEdit")->text(), QStringLiteral("Nieprzypisany"));
        auto* filtr = kontrolka<QAbstractButton>(f, "PrzypisaneBox");
        filtr->click();
        // With no QOV element declared the filter leaves an empty list. Number 0 then means that
        // no QOV is shown, and the next button must not move away from it.
        QCOMPARE(f->podajListeNumerow()->count(), 0);
        QCOMPARE(f->podajNumer(), 0);
        QVERIFY(!kontrolka(f, "WejsciaPanel")->isEnabled());
        kontrolka<QAbstractButton>(f, "NastepnyButton")->click();
        QCOMPARE(f->podajNumer(), 0);
        zamknijBezZmian(f);
        // Two QOV elements on line 1; the filter keeps its state to the next opening.
        deklaruj(1, Qov::KOD_TYPU, 7);
        deklaruj(4, Qov::KOD_TYPU, 3);
        f->show();
        QVERIFY(kontrolka<QAbstractButton>(f, "PrzypisaneBox")->isChecked());
        QCOMPARE(f->podajListeNumerow()->count(), 2);
        QCOMPARE(f->podajNumer(), 3);
        QVERIFY(kontrolka(f, "WejsciaPanel")->isEnabled());
        QCOMPARE(kontrolka<QLineEdit>(f, "ElementEdit")->text(), QStringLiteral("Linia 1  Element 5"));
        kontrolka<QAbstractButton>(f, "NastepnyButton")->click();
        QCOMPARE(f->podajNumer(), 7);
        QCOMPARE(kontrolka<QLineEdit>(f, "ElementEdit")->text(), QStringLiteral("Linia 1  Element 2"));
        // Switches the filter off again, because closing the editor does not reset it.
        filtr->click();
        zamknijBezZmian(f);
    }
};

QTEST_MAIN(TestQov)
#include "test_qov.moc"
