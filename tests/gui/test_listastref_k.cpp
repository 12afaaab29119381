// The zone criteria list's k field: what it shows, what the user may type in
// it and what OK stores, however the field is reached and left.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "forms/listy/listastref.h"
#include "pomoc_czcionka.h"
#include "pomoc_ekran.h"
#include "pomoc_edytorow.h"
#include "qel.h"
#include "forms/edytory/qelform.h"
#include "pomoc_list.h"
#include "pomoc_listastref.h"
#include "stos.h"
#include "strefa.h"
#include "forms/listy/podgladstrefy.h"
#include "forms/listy/zakresstref.h"


using namespace pomoc_listastref;

class TestListaStrefK : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { delete ListaStrefForm; }

    void kIsKeptWithinOneToNAndRefusedWhenNoNumber()
    {
        Srodowisko s;
        Wlasciciel o;
        o.k = 2;
        for (int z : {3, 4, 5})
            o.tabela.dodajPrzypisanie(WLASCICIEL_JAV, 3, 0, ZRODLO_STREFY, z, 0, 0);
        TListaStrefForm* f = otworz(o, o.kontekst());
        auto* k = kontrolka<QComboBox>(f, "StrefyKComboBox");
        QVERIFY(k->isVisible());
        QCOMPARE(k->count(), 3);
        QCOMPARE(k->currentText(), QStringLiteral("2"));
        wpisz(k, QStringLiteral("abc"));
        QCOMPARE(k->currentText(), QStringLiteral("2"));
        QCOMPARE(f->podajLiczbeStrefK(), 2);
        // k counts the owner's zones: above n or below 1 it is refused where
        // typed, and the field shows the k held again.
        for (const char* zle : {"4", "0", "-1"}) {
            wpisz(k, QString::fromLatin1(zle));
            QCOMPARE(k->currentText(), QStringLiteral("2"));
            QCOMPARE(f->podajLiczbeStrefK(), 2);
        }
        wpisz(k, QStringLiteral("3"));
        QCOMPARE(f->podajLiczbeStrefK(), 3);
        f->usunStrefe(5, 0);
        f->usunStrefe(4, 0);
        f->pokazListe();
        kontrolka<QAbstractButton>(f, "Button4")->click();
        QCOMPARE(o.k, 1);  // k 3 of 1 zone
        // Wyczyść sets k to 1; with no zones k stays 1 on "Ok".
        o.k = 3;
        f = otworz(o, o.kontekst());
        kontrolka<QAbstractButton>(f, "WyczyscAllButton")->click();
        QCOMPARE(f->podajLiczbeStrefK(), 1);
        // "Anuluj" writes neither rows nor k.
        kontrolka<QAbstractButton>(f, "AnulujButton")->click();
        QCOMPARE(o.k, 3);
        QCOMPARE(o.wiersze().size(), size_t(1));
    }

    // The k field shows what "Ok" stores: rows removed until n < k, or a
    // stored k above the owner's zone count, leave k at n.
    void kFieldShowsTheKOkStores_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("usun");  // rows removed through the grid
        QTest::addColumn<QString>("pokazane");
        QTest::newRow("k 4 of 5, three rows removed") << 4 << 3 << "2";
        QTest::newRow("k 4 of 5, one row removed") << 4 << 1 << "4";
        QTest::newRow("k 5 of 5, all rows removed") << 5 << 5 << "1";
        QTest::newRow("stored k 7 of 5, one row removed") << 7 << 1 << "4";
    }

    void kFieldShowsTheKOkStores()
    {
        QFETCH(int, k);
        QFETCH(int, usun);
        QFETCH(QString, pokazane);
        Srodowisko s;
        Wlasciciel o;
        o.k = k;
        for (int z = 1; z <= 5; ++z)
            o.tabela.dodajPrzypisanie(WLASCICIEL_JAV, 3, 0, ZRODLO_STREFY, z, 0, 0);
        TListaStrefForm* f = otworz(o, o.kontekst());
        for (int i = 0; i < usun; ++i) {
            siatka(f)->selectRow(0);
            kontrolka<QAbstractButton>(f, "Button2")->click();
        }
        QCOMPARE(f->podajLiczbeStref(), 5 - usun);
        QCOMPARE(kontrolka<QComboBox>(f, "StrefyKComboBox")->currentText(), pokazane);
        kontrolka<QAbstractButton>(f, "Button4")->click();
        QCOMPARE(QString::number(o.k), pokazane);
    }

    // k changes only where the user changes it: another k chosen, or rows
    // removed below it (then k is the count of the owner's zones left, its
    // kept rows with them). Opening, "Ok" untouched and adding rows keep it;
    // the field always shows what "Ok" stores.
    void kChangesOnlyByTheUser_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("strefy");     // zones 1.. of panel 0 at the opening
        QTest::addColumn<int>("zachowane");  // rows on panel 30, outside the matrix
        QTest::addColumn<QString>("akcja");
        QTest::addColumn<int>("wynik");
        QTest::newRow("k 2, no rows, Ok") << 2 << 0 << 0 << "ok" << 2;
        QTest::newRow("k 2, no rows, zones added") << 2 << 0 << 0 << "dodaj" << 2;
        QTest::newRow("k 3, kept rows only, Ok") << 3 << 0 << 2 << "ok" << 3;
        QTest::newRow("k 3, kept rows only, zones added") << 3 << 0 << 2 << "dodaj" << 3;
        QTest::newRow("k 3 of 1 and 2 kept, Ok") << 3 << 1 << 2 << "ok" << 3;
        QTest::newRow("k 3 of 1 and 2 kept, the row removed") << 3 << 1 << 2 << "usun" << 2;
        QTest::newRow("k 7 of 5, Ok") << 7 << 5 << 0 << "ok" << 7;
        QTest::newRow("k 7 of 5, zones added") << 7 << 5 << 0 << "dodaj" << 7;
        QTest::newRow("k 7 of 5, one row removed") << 7 << 5 << 0 << "usun" << 4;
        QTest::newRow("k 2 of 5, one row removed") << 2 << 5 << 0 << "usun" << 2;
        QTest::newRow("k 3 of 3, all zones of the panel replace them") << 3 << 3 << 0 << "wszystkie" << 1;
        QTest::newRow("k 2 of 3, k 3 chosen") << 2 << 3 << 0 << "wybierz" << 3;
        QTest::newRow("k 2 of 3, Wyczyść") << 2 << 3 << 0 << "wyczysc" << 1;
    }

    void kChangesOnlyByTheUser()
    {
        QFETCH(int, k);
        QFETCH(int, strefy);
        QFETCH(int, zachowane);
        QFETCH(QString, akcja);
        QFETCH(int, wynik);
        Srodowisko s(6);  // panels 0..4
        Wlasciciel o;
        o.k = k;
        o.dodajStrefy(strefy, zachowane);
        TListaStrefForm* f = otworz(o, o.kontekst());
        auto* pole = kontrolka<QComboBox>(f, "StrefyKComboBox");
        QCOMPARE(pole->currentText(), QString::number(k));
        if (akcja == "dodaj") {
            // As the range dialog adds: the zones, then a redraw.
            for (int z = 10; z <= 13; ++z)
                f->dodajStrefe(z, 0);
            f->pokazListe();
        } else if (akcja == "wszystkie") {
            f->dodajStrefe(0, 0);
            f->pokazListe();
        } else if (akcja == "usun") {
            siatka(f)->selectRow(0);
            kontrolka<QAbstractButton>(f, "Button2")->click();
        } else if (akcja == "wybierz") {
            wpisz(pole, QString::number(wynik));
        } else if (akcja == "wyczysc") {
            kontrolka<QAbstractButton>(f, "WyczyscAllButton")->click();
        }
        QCOMPARE(pole->currentText(), QString::number(wynik));
        QCOMPARE(f->podajLiczbeStrefK(), wynik);
        kontrolka<QAbstractButton>(f, "Button4")->click();
        QCOMPARE(o.k, wynik);
    }

    // The k field always shows the k "Ok" stores, however it is reached and
    // left. The limit is the owner's zones, its kept rows with them (at least
    // 1); the k held is taken always, even a stored one above the zones.
    // Focus passing through changes nothing; a typed k is judged when Enter
    // ends it, or at "Ok".
    void kFieldReachedAndLeft_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("strefy");     // zones 1.. of panel 0
        QTest::addColumn<int>("zachowane");  // rows on panel 30, outside the matrix
        QTest::addColumn<QString>("droga");
        QTest::addColumn<int>("wpisane");  // for the typing ways
        QTest::addColumn<int>("wynik");
        struct Stan {
            const char* nazwa;
            int k, strefy, zachowane;
        };
        for (const Stan st : {Stan{"k 2 of 3", 2, 3, 0}, Stan{"k 3 of 1 and 2 kept", 3, 1, 2},
                              Stan{"k 2 of 0 and 3 kept", 2, 0, 3}, Stan{"stored k 7 of 5", 7, 5, 0},
                              Stan{"k 2, no rows", 2, 0, 0}}) {
            const int granica = std::max(st.strefy + st.zachowane, 1);
            const int ponad = granica + 1 == st.k ? granica + 2 : granica + 1;
            auto wiersz = [&](const char* droga, int wpisane, int wynik) {
                QTest::addRow("%s, %s", st.nazwa, droga)
                    << st.k << st.strefy << st.zachowane << QString::fromLatin1(droga) << wpisane << wynik;
            };
            wiersz("focus in and out", 0, st.k);
            wiersz("Tab through", 0, st.k);
            wiersz("the stored k typed", st.k, st.k);
            wiersz("the limit typed", granica, granica);
            wiersz("the limit typed, then Ok", granica, granica);
            wiersz("above the limit typed", ponad, st.k);
            wiersz("0 typed", 0, st.k);
        }
    }

    void kFieldReachedAndLeft()
    {
        QFETCH(int, k);
        QFETCH(int, strefy);
        QFETCH(int, zachowane);
        QFETCH(QString, droga);
        QFETCH(int, wpisane);
        QFETCH(int, wynik);
        Srodowisko s(6);  // panels 0..4
        Wlasciciel o;
        o.k = k;
        o.dodajStrefy(strefy, zachowane);
        TListaStrefForm* f = otworz(o, o.kontekst());
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        auto* pole = kontrolka<QComboBox>(f, "StrefyKComboBox");
        QLineEdit* e = pole->lineEdit();
        QCOMPARE(pole->currentText(), QString::number(k));
        auto* ok = kontrolka<QAbstractButton>(f, "Button4");
        if (droga == QStringLiteral("focus in and out")) {
            e->setFocus(Qt::MouseFocusReason);
            QVERIFY(e->hasFocus());
            siatka(f)->setFocus(Qt::MouseFocusReason);
            QVERIFY(!e->hasFocus());
        } else if (droga == QStringLiteral("Tab through")) {
            // Out of the field, back in by Shift+Tab and out again by Tab.
            e->setFocus(Qt::TabFocusReason);
            QTest::keyClick(e, Qt::Key_Tab);
            QVERIFY(!e->hasFocus());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY(e->hasFocus());
            QTest::keyClick(e, Qt::Key_Tab);
            QVERIFY(!e->hasFocus());
        } else {
            wpisz(pole, QString::number(wpisane), !droga.endsWith(QStringLiteral("then Ok")));
        }
        QCOMPARE(pole->currentText(), droga.endsWith(QStringLiteral("then Ok")) ? QString::number(wpisane)
                                                                                : QString::number(wynik));
        // "Ok" pressed without taking the focus, as its shortcut would.
        ok->click();
        QCOMPARE(o.k, wynik);
    }

    // From the QEL editor: a 2-of-n QEL with no zone rows gets its zones and
    // keeps its k.
    void qelWithoutZonesKeepsKWhenZonesAreAdded()
    {
        Srodowisko s;
        QCOMPARE(tablicaQel[6]->ustalWariant(18), 0);
        tablicaQel[6]->ustalLiczbeStrefK(2);
        QCOMPARE(tablicaQel[6]->podajLiczbeStrefK(), 2);
        TQelForm* q = pokazEdytor(QelForm, 7);
        QCOMPARE(kontrolka<QLabel>(q, "IlePrzypLabel")->text(), QStringLiteral("0"));
        wOknie(QStringLiteral("ListaStrefForm"), [&](QWidget* m) {
            auto* lista = static_cast<TListaStrefForm*>(m);
            for (int z = 1; z <= 4; ++z)
                lista->dodajStrefe(z, 0);
            lista->pokazListe();
            kontrolka<QAbstractButton>(m, "Button4")->click();
        });
        kontrolka<QAbstractButton>(q, "StrefyButton")->click();
        QCOMPARE(q->kopia(7)->podajLiczbeStrefK(), 2);
        QCOMPARE(kontrolka<QLabel>(q, "IlePrzypLabel")->text(), QStringLiteral("4"));
        kontrolka<QAbstractButton>(q, "WyjdzButton")->click();
        QCOMPARE(tablicaQel[6]->podajLiczbeStrefK(), 2);
        QCOMPARE(stos->podajLiczbePrzypisan(WLASCICIEL_QEL, 7, 0, 0), 4);
        delete QelForm;
    }
};

QTEST_MAIN(TestListaStrefK)
#include "test_listastref_k.moc"
