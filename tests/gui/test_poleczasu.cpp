// The minutes:seconds field: what the user types reaches the object's setters,
// the field always shows what the object holds, and text the program sets
// never changes the object.
#include <QtTest>

#include "biw.h"
#include "forms/ramka/poleczasu.h"
#include "forms/ramka/kontrolki.h"
#include "forms/ramka/napisy.h"
#include "wyjscie.h"

// Binds TPoleCzasu to real Pk and BiwPar objects and checks what becomes of a typed time. A
// binding holds four callbacks, two setters and two getters, through which the field writes and
// rereads the object. The tests feed it whole texts through zastosujTekst or single keys through a
// shown window, then compare the displayed text and the stored time separately. The bound object
// is declared before the field, so it outlives the callbacks that refer to it.
class TestPoleCzasu : public QObject {
    Q_OBJECT

    static TPoleCzasu::Wiazanie doPk(Pk& pk)
    {
        // The callbacks refer to the caller's pk, not to a copy, so pk must live as long as the
        // binding is used.
        return {[&](int m) { return pk.ustalMinutyOpoznienia(m); },
                [&](int s) { return pk.ustalSekundyOpoznienia(s); },
                [&] { return pk.podajMinutyOpoznienia(); },
                [&] { return pk.podajSekundyOpoznienia(); }};
    }

    static TPoleCzasu::Wiazanie doBiw(BiwPar& par, int nr)
    {
        // nr is captured by value because the parameter is gone once this function returns, while
        // par must stay a reference so that the setters change the caller's object.
        return {[&par, nr](int m) { return par.ustalMinutyCzasu(nr, m); },
                [&par, nr](int s) { return par.ustalSekundyCzasu(nr, s); },
                [&par, nr] { return par.podajMinutyCzasu(nr); },
                [&par, nr] { return par.podajSekundyCzasu(nr); }};
    }

private slots:
    // The rows start from a stored 03:20. Minutes and seconds are judged separately, so one half
    // can be refused while the other is stored.
    void opoznienieWyjscia_data()
    {
        QTest::addColumn<QString>("wpisane");
        QTest::addColumn<QString>("pokazane");
        QTest::newRow("w zakresie") << "07:45"
                                    << "07:45";
        // The 15 minutes end as 10, and at 10 minutes the seconds end as 0, so 15:30 becomes
        // 10:00.
        QTest::newRow("15 minut daje 10:00") << "15:30"
                                             << "10:00";
        QTest::newRow("sekundy przy 10 minutach") << "10:05"
                                                  << "10:00";
        // The 25 is refused and the old 3 stays, but the typed 00 seconds still replace the 20,
        // which gives 03:00 and not 03:20.
        QTest::newRow("25 minut zostawia stare minuty") << "25:00"
                                                        << "03:00";
        // The reverse case: minutes 4 are stored, seconds 75 are refused and the old 20 stays.
        QTest::newRow("sekundy ponad 59") << "04:75"
                                          << "04:20";
        QTest::newRow("puste miejsca") << "__:__"
                                       << "03:20";
    }
    void opoznienieWyjscia()
    {
        QFETCH(QString, wpisane);
        QFETCH(QString, pokazane);
        Pk pk(2);
        // A start value with neither half zero lets a kept old value be told apart from a cleared
        // one.
        QCOMPARE(pk.ustalMinutyOpoznienia(3), 0);
        QCOMPARE(pk.ustalSekundyOpoznienia(20), 0);
        TPoleCzasu pole;
        pole.ustalWiazanie(doPk(pk));
        // Binding alone must already show the object's time, before anything is typed.
        QCOMPARE(pole.text(), QStringLiteral("03:20"));
        pole.zastosujTekst(wpisane);
        QCOMPARE(pole.displayText(), pokazane);
        QCOMPARE(tekstCzasu(pk.podajMinutyOpoznienia(), pk.podajSekundyOpoznienia()), pokazane);
    }

    void czasyPakietu_data()
    {
        QTest::addColumn<int>("nr");
        QTest::addColumn<int>("stareMinuty");
        QTest::addColumn<QString>("wpisane");
        QTest::addColumn<QString>("pokazane");
        // Too many minutes may be cut to a limit or refused: 35 ends as 30 with the seconds
        // dropped, while 45 in the next row leaves the stored 7. The limit depends on the time's
        // number, 2 minutes for time 4 and 1 minute for time 6.
        QTest::newRow("35:20 daje 30:00") << 1 << 0 << "35:20"
                                          << "30:00";
        QTest::newRow("45:00 zostawia stare") << 1 << 7 << "45:00"
                                              << "07:00";
        QTest::newRow("czas 4: 05:00 daje 02:00") << 4 << 0 << "05:00"
                                                  << "02:00";
        QTest::newRow("czas 6: 01:30 daje 01:00") << 6 << 0 << "01:30"
                                                  << "01:00";
    }
    void czasyPakietu()
    {
        QFETCH(int, nr);
        QFETCH(int, stareMinuty);
        QFETCH(QString, wpisane);
        QFETCH(QString, pokazane);
        BiwPar par(1);
        // Checking for 0 proves that the setter took the old minutes; otherwise a row expecting
        // them to be kept would start from the wrong state.
        QCOMPARE(par.ustalMinutyCzasu(nr, stareMinuty), 0);
        QCOMPARE(par.ustalSekundyCzasu(nr, 0), 0);
        TPoleCzasu pole;
        pole.ustalWiazanie(doBiw(par, nr));
        pole.zastosujTekst(wpisane);
        QCOMPARE(pole.displayText(), pokazane);
        QCOMPARE(tekstCzasu(par.podajMinutyCzasu(nr), par.podajSekundyCzasu(nr)), pokazane);
    }

    // Keystrokes reach the object only once the value is whole: the last
    // place typed, Enter, or the focus leaving the field.
    void klawiatura_data()
    {
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<int>("koniec");  // 0 none, 1 Enter, 2 focus out
        // Shown and stored values have separate columns because they differ while typing is
        // unfinished: after "09" the field shows 09:00 and the object still holds 00:00.
        QTest::addColumn<QString>("pokazane");
        QTest::addColumn<QString>("zapisane");
        QTest::newRow("ostatnie miejsce") << "0912" << 0 << "09:12"
                                          << "09:12";
        QTest::newRow("pol wpisane: nic") << "09" << 0 << "09:00"
                                          << "00:00";
        QTest::newRow("Enter") << "09" << 1 << "09:00"
                               << "09:00";
        // Three digits typed over 00:00 leave the last zero in place, so leaving the field stores
        // 09:10.
        QTest::newRow("wyjscie z pola") << "091" << 2 << "09:10"
                                        << "09:10";
        // Both halves are refused, 39 as minutes and 75 as seconds, so the field returns to the
        // stored 00:00.
        QTest::newRow("calosc odrzucona") << "3975" << 0 << "00:00"
                                          << "00:00";
    }
    void klawiatura()
    {
        QFETCH(QString, klawisze);
        QFETCH(int, koniec);
        QFETCH(QString, pokazane);
        QFETCH(QString, zapisane);
        Pk pk(3);
        QCOMPARE(pk.ustalTyp(3), 0);
        QWidget okno;
        auto* pole = new TPoleCzasu(&okno);
        // A second widget that can take the focus, needed for the rows that end by leaving the
        // field.
        auto* inne = new QLineEdit(&okno);
        inne->move(0, 40);
        pole->ustalWiazanie(doPk(pk));
        okno.show();
        okno.activateWindow();
        // Focus changes are delivered only in an active window, so the test waits for it before
        // calling setFocus.
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        pole->setFocus();
        pole->setCursorPosition(0);
        QTest::keyClicks(pole, klawisze);
        if (koniec == 1)
            QTest::keyClick(pole, Qt::Key_Return);
        else if (koniec == 2)
            inne->setFocus();
        // Polls while events run, so a store made slightly after the last key or focus change is
        // still seen.
        QTRY_COMPARE(tekstCzasu(pk.podajMinutyOpoznienia(), pk.podajSekundyOpoznienia()), zapisane);
        QCOMPARE(pole->displayText(), pokazane);
    }

    // Text shown by the program, or a field with no object, changes nothing.
    void bezObiektu()
    {
        Pk pk(4);
        TPoleCzasu pole;
        pole.ustalWiazanie(doPk(pk));
        pole.pokazWartosc(5, 5);
        QCOMPARE(pk.podajMinutyOpoznienia(), 0);
        // An empty binding detaches the field from pk; the text applied next has no setter to
        // reach, and the field falls back to 00:00.
        pole.ustalWiazanie({});
        pole.zastosujTekst(QStringLiteral("04:04"));
        QCOMPARE(pole.displayText(), QStringLiteral("00:00"));
        QCOMPARE(pk.podajMinutyOpoznienia(), 0);
    }
};

QTEST_MAIN(TestPoleCzasu)
#include "test_poleczasu.moc"
