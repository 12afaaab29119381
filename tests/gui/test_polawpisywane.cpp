// Fields judged once the typed value is whole, through the real forms: the
// pack times of "Pakiety BIW" and the module number boxes of the BEK and BOJ
// editors. Digits typed one by one never give a value nobody typed.
#include <QComboBox>
#include <QLineEdit>

#include "biw.h"
#include "forms/edytory/biw/biwform.h"
#include "forms/edytory/jav90/bekform.h"
#include "forms/edytory/jav90/buvbojform.h"
#include "forms/edytory/jav90/jav90form.h"
#include "forms/ramka/poleczasu.h"
#include "pomoc_edytorow.h"

namespace {

constexpr int TYP_Z_PAKIETAMI = 3;

enum Koniec {
    Nic,
    Enter,
    WyjsciePola,
    InnyPakiet,
    Ok
};

QString czas(const BiwPar* p, int k)
{
    return p ? tekstCzasu(p->podajMinutyCzasu(k), p->podajSekundyCzasu(k)) : QString();
}

void pokazAktywne(QWidget* f)
{
    f->show();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
}

}  // namespace

class TestPolaWpisywane : public QObject {
    Q_OBJECT

private slots:
    // Digits typed from the field's first place over the time of pack 1,
    // then the way the value is finished; the pack's copy (or, after OK,
    // the configuration) holds the value the rules give for the whole text.
    void czasPakietu_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("stary");
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<int>("koniec");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("czas 2: 3520 daje 30:00") << 2 << "00:05"
                                                 << "3520" << int(Nic) << "30:00";
        QTest::newRow("czas 4: 0500 daje 02:00") << 4 << "00:10"
                                                 << "0500" << int(Nic) << "02:00";
        QTest::newRow("czas 1: 2959 jak wpisane") << 1 << "00:05"
                                                  << "2959" << int(Nic) << "29:59";
        QTest::newRow("czas 6: 0130 daje 01:00") << 6 << "00:00"
                                                 << "0130" << int(Nic) << "01:00";
        QTest::newRow("czas 6: 0030 jak wpisane") << 6 << "01:00"
                                                  << "0030" << int(Nic) << "00:30";
        QTest::newRow("pol wpisane bez konca: nic") << 2 << "00:05"
                                                    << "35" << int(Nic) << "00:05";
        QTest::newRow("35 i Enter daje 30:00") << 2 << "00:05"
                                               << "35" << int(Enter) << "30:00";
        QTest::newRow("012 i wyjscie z pola") << 1 << "00:05"
                                              << "012" << int(WyjsciePola) << "01:25";
        QTest::newRow("12 i inny pakiet: do swojego") << 3 << "00:05"
                                                      << "12" << int(InnyPakiet) << "12:05";
        QTest::newRow("07 i OK: do konfiguracji") << 5 << "00:00"
                                                  << "07" << int(Ok) << "07:00";
    }
    void czasPakietu()
    {
        QFETCH(int, k);
        QFETCH(QString, stary);
        QFETCH(QString, klawisze);
        QFETCH(int, koniec);
        QFETCH(QString, wynik);
        Srodowisko s(TYP_Z_PAKIETAMI);
        for (int p = 0; p < liczbaBiw; ++p) {
            QCOMPARE(tablicaBiwPar[p]->ustalMinutyCzasu(k, stary.left(2).toInt()), 0);
            QCOMPARE(tablicaBiwPar[p]->ustalSekundyCzasu(k, stary.mid(3).toInt()), 0);
        }
        TBiwForm* f = utworzForme(BiwForm, static_cast<QWidget*>(nullptr));
        pokazAktywne(f);
        auto* pole = kontrolka<TPoleCzasu>(f, nazwaWiersza("CzasMask%1Edit", k).toLatin1().constData());
        QVERIFY(pole);
        QCOMPARE(pole->text(), stary);
        pole->setFocus();
        pole->setCursorPosition(0);
        QTest::keyClicks(pole, klawisze);
        switch (Koniec(koniec)) {
        case Nic:
            break;
        case Enter:
            QTest::keyClick(pole, Qt::Key_Return);
            break;
        case WyjsciePola:
            kontrolka<QWidget>(f, "AnulujButton")->setFocus();
            break;
        case InnyPakiet:
            // Picked from the list while the focus stays in the field.
            wybierz(kontrolka<QComboBox>(f, "NumerComboBox"), 1);
            QCOMPARE(pole->text(), czas(f->kopiaCzasow(2), k));
            break;
        case Ok:
            kontrolka<QAbstractButton>(f, "Button1")->click();
            QTRY_VERIFY(!f->isVisible());
            QCOMPARE(czas(tablicaBiwPar[0], k), wynik);
            QCOMPARE(czas(tablicaBiwPar[1], k), stary);
            delete BiwForm;
            return;
        }
        QApplication::processEvents();
        QCOMPARE(czas(f->kopiaCzasow(1), k), wynik);
        for (int p = 2; p <= liczbaBiw; ++p)
            QCOMPARE(czas(f->kopiaCzasow(p), k), stary);
        // A finished value shows as stored; a half-typed one as typed.
        if (koniec != InnyPakiet && wynik != stary)
            QCOMPARE(pole->displayText(), wynik);
        zamknijBezZmian(f);
        delete BiwForm;
    }

    // The module number box of a module editor (BEK: 8 modules, BOJ: 4),
    // shown on module 1: keys pressed in it, then the module shown and the
    // box's text.
    void numerModulu_data()
    {
        QTest::addColumn<bool>("boj");
        QTest::addColumn<QString>("klawisze");  // B = Backspace, E = End, R = Enter
        QTest::addColumn<int>("modul");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("BEK: End, Backspace zostawia pole puste") << false << "EB" << 1 << "";
        QTest::newRow("BEK: End, Backspace, 5") << false << "EB5" << 5 << "5";
        QTest::newRow("BEK: End, Backspace, Enter") << false << "EBR" << 1 << "1";
        QTest::newRow("BEK: 9 poza zakresem") << false << "EB9" << 1 << "1";
        QTest::newRow("BEK: cyfra nad pelnym polem") << false << "E5" << 1 << "1";
        QTest::newRow("BOJ: End, Backspace, 3") << true << "EB3" << 3 << "3";
        QTest::newRow("BOJ: 5 poza zakresem") << true << "EB5" << 1 << "1";
    }
    void numerModulu()
    {
        QFETCH(bool, boj);
        QFETCH(QString, klawisze);
        QFETCH(int, modul);
        QFETCH(QString, tekst);
        Srodowisko s(4);
        TJav90Form* j = pokazEdytor(Jav90Form, 0);
        TModulForm* m = boj ? static_cast<TModulForm*>(utworzForme(BojForm, static_cast<QWidget*>(j)))
                            : utworzForme(BekForm, static_cast<QWidget*>(j));
        QVERIFY(m->ustalModul(1, 1));
        pokazAktywne(m);
        QLineEdit* e = m->podajListeNumerow()->lineEdit();
        e->setFocus();
        for (const QChar c : klawisze) {
            if (c == QLatin1Char('B'))
                QTest::keyClick(e, Qt::Key_Backspace);
            else if (c == QLatin1Char('E'))
                QTest::keyClick(e, Qt::Key_End);
            else if (c == QLatin1Char('R'))
                QTest::keyClick(e, Qt::Key_Return);
            else
                QTest::keyClick(e, c.toLatin1());
        }
        QCOMPARE(m->podajNumer(), modul);
        QCOMPARE(e->text(), tekst);
        zamknijBezZmian(m);
        zamknijBezZmian(j);
        delete Jav90Form;
    }
};

QTEST_MAIN(TestPolaWpisywane)
#include "test_polawpisywane.moc"
