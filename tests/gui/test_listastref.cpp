// The zone criteria list, its range dialog and its zone view, for owners of
// any kind through the owner context.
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

// Drives the zone criteria list through its own widgets and checks both what it shows and what the
// owner's table holds after "Ok" (Button4). A typical test sets up a Srodowisko, fills a
// Wlasciciel's table, opens the list with otworz() and then clicks, selects or types. The list
// works on its own matrix: dodajStrefe() changes that, pokazListe() redraws it, and the table gets
// the rows when Button4 is clicked. Work inside a further dialog is handed to wOknie() before the
// click that opens it. The list is reached through the global ListaStrefForm, so each test has to
// leave it to cleanup().
class TestListaStref : public QObject {
    Q_OBJECT

public:
    // On the offscreen platform, the 800x600 screen of the larger-font check
    // (a real display, as under Xvfb, keeps its own).
    static void initMain()
    {
        // Qt Test calls initMain() before the application object exists, so the platform is read
        // from the environment. The prefix test also accepts a value with options after the name,
        // such as "offscreen:...".
        if (qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QStringLiteral("offscreen")))
            pomoc_gui::ustalEkranTestu();
    }

private slots:
    // Runs after each test function and each data row, also when a failed check has returned
    // early, so the next one starts without the earlier list. By then the test's local Srodowisko
    // and Wlasciciel are already gone. Deleting a null pointer does nothing.
    void cleanup() { delete ListaStrefForm; }

    void ownerWithoutRows()
    {
        Srodowisko s;
        Wlasciciel o;
        o.tabela.dodajPrzypisanie(WLASCICIEL_HUP, 1, 0, ZRODLO_STREFY, 5, 0, 0);  // another owner's row
        TListaStrefForm* f = otworz(o, o.kontekst());
        // An empty list still has 25 grid rows, so the grid's row count is not the zone count;
        // IleStrefEdit holds that.
        QCOMPARE(wierszeSiatki(f), 25);
        QCOMPARE(kontrolka<QLineEdit>(f, "IleStrefEdit")->text(), QStringLiteral("0"));
        QVERIFY(!kontrolka(f, "Button2")->isEnabled());
        QVERIFY(!kontrolka(f, "Button3")->isEnabled());
        // Occupied and free room are those of the whole table: the one row of the other owner
        // leaves 120000 - 1 = 119999.
        QCOMPARE(kontrolka<QLineEdit>(f, "ZajeteEdit")->text(), QStringLiteral("1"));
        QCOMPARE(kontrolka<QLineEdit>(f, "WolneEdit")->text(), QStringLiteral("119999"));
        QVERIFY(!kontrolka(f, "ZachowaneLabel")->isVisible());
        QCOMPARE(f->windowTitle(), QStringLiteral("Strefy wybrane jako kryterium zadziałania wyjścia JAV nr 3"));
        QCOMPARE(siatka(f)->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Sterfa"));
        kontrolka<QAbstractButton>(f, "AnulujButton")->click();
        QVERIFY(!f->isVisible());
        // Cancelling refreshes the owner once too.
        QCOMPARE(o.odswiezenia, 1);
    }

    // Zone 0 stands for all zones of a panel and excludes single zones of the same panel,
    // whichever was added first. The calls go straight to the matrix, so nothing is compared until
    // pokazListe() has redrawn the grid.
    void matrixRulesAndRemovalByGrid()
    {
        Srodowisko s;
        Wlasciciel o;
        TListaStrefForm* f = otworz(o, o.kontekst());
        f->dodajStrefe(5, 2);
        f->dodajStrefe(9, 2);
        f->dodajStrefe(7, 0);
        f->dodajStrefe(0, 2);   // all zones of panel 2 replace its single zones
        f->dodajStrefe(11, 2);  // not taken while panel 2 has all zones
        f->pokazListe();
        // Two rows are left of five calls: zone 7 of panel 0 and the all-zones row of panel 2.
        QCOMPARE(f->podajLiczbeStref(), 2);
        // Rows go by panel, not by order of adding: panel 0 comes first although its zone was
        // added after those of panel 2.
        QCOMPARE(komorka(f, 0, 1), QStringLiteral("7"));
        QCOMPARE(komorka(f, 0, 2), QStringLiteral("          ---       "));
        QCOMPARE(komorka(f, 1, 1), QStringLiteral("WSZYSTKIE"));
        QCOMPARE(komorka(f, 1, 2), QStringLiteral("2"));
        kontrolka<QCheckBox>(f, "SiecCheckBox")->click();
        // The box changes only how panel 0 is worded; the row written on "Ok" is still zone 7,
        // panel 0.
        QCOMPARE(komorka(f, 0, 2), QStringLiteral("  Wszystkie w grupie"));
        // Removing the row that reads WSZYSTKIE clears that flag.
        siatka(f)->selectRow(1);
        kontrolka<QAbstractButton>(f, "Button2")->click();
        QVERIFY(!f->czyStrefa(0, 2));
        QCOMPARE(f->podajLiczbeStref(), 1);
        kontrolka<QAbstractButton>(f, "Button4")->click();
        QCOMPARE(o.wiersze(), (std::vector<std::pair<int, int>>{{7, 0}}));
        kontrolka<QCheckBox>(f, "SiecCheckBox")->click();
    }

    // The most rows an owner may have: every row and every k is there, and
    // removing a block of rows renumbers the rest.
    void largestOwnerShownRemovedAndWritten()
    {
        // 31 panels of 1024 zones give 31 * 1024 = 31744 rows, and k is set to the same number so
        // that its last choice is tested as well.
        Srodowisko s;
        Wlasciciel o;
        for (int p = 1; p <= 31; ++p)
            for (int z = 1; z <= 1024; ++z)
                o.tabela.dodajPrzypisanie(WLASCICIEL_JAV, 3, 0, ZRODLO_STREFY, z, p, 0);
        o.k = 31744;
        TListaStrefForm* f = otworz(o, o.kontekst());
        QCOMPARE(wierszeSiatki(f), 31744);
        QCOMPARE((QStringList{komorka(f, 31743, 0), komorka(f, 31743, 1), komorka(f, 31743, 2)}),
                 (QStringList{"31744", "1024", "31"}));
        auto* k = kontrolka<QComboBox>(f, "StrefyKComboBox");
        QCOMPARE(k->count(), 31744);
        QCOMPARE(k->currentText(), QStringLiteral("31744"));
        // The rows of panel 1 selected and removed.
        siatka(f)->selectionModel()->select(
            QItemSelection(siatka(f)->model()->index(0, 0), siatka(f)->model()->index(1023, 2)),
            QItemSelectionModel::Select);
        // The selection covers grid rows 0 to 1023, which are the 1024 zones of panel 1, so 31744
        // - 1024 = 30720 rows stay and row 0 becomes zone 1 of panel 2.
        kontrolka<QAbstractButton>(f, "Button2")->click();
        QCOMPARE(wierszeSiatki(f), 30720);
        QCOMPARE((QStringList{komorka(f, 0, 0), komorka(f, 0, 1), komorka(f, 0, 2)}), (QStringList{"1", "1", "2"}));
        // Index 30720 is one past the last row, 30719, and has to read as empty text instead of a
        // leftover row.
        QCOMPARE(komorka(f, 30720, 1), QString());
        QCOMPARE(k->count(), 30720);
        kontrolka<QAbstractButton>(f, "Button4")->click();
        const auto w = o.wiersze();
        QCOMPARE(int(w.size()), 30720);
        QCOMPARE(w.front(), (std::pair<int, int>{1, 2}));
        QCOMPARE(w.back(), (std::pair<int, int>{1024, 31}));
    }

    // Rows whose zone or panel lies outside the matrix are counted under the
    // list and kept on "Ok"; "Wyczyść" drops them too.
    void rowsOutsideTheMatrixAreShownKeptOrCleared_data()
    {
        QTest::addColumn<bool>("wyczysc");
        QTest::newRow("Ok keeps them") << false;
        QTest::newRow("Wyczyść then Ok removes them") << true;
    }
    void rowsOutsideTheMatrixAreShownKeptOrCleared()
    {
        QFETCH(bool, wyczysc);
        Srodowisko s(6);  // panels 0..4, zones 1..128
        Wlasciciel o;
        // Zone 200 is above 128 and panel 30 is above 4, so the first and third rows are kept
        // ones; only zone 4 of panel 1 enters the matrix.
        o.tabela.dodajPrzypisanie(WLASCICIEL_JAV, 3, 0, ZRODLO_STREFY, 200, 0, 0);
        o.tabela.dodajPrzypisanie(WLASCICIEL_JAV, 3, 0, ZRODLO_STREFY, 4, 1, 0);
        o.tabela.dodajPrzypisanie(WLASCICIEL_JAV, 3, 0, ZRODLO_STREFY, 5, 30, 0);
        TListaStrefForm* f = otworz(o, o.kontekst());
        QCOMPARE(f->podajLiczbeStref(), 1);
        // The occupied count includes the two kept rows, while podajLiczbeStref() counts only the
        // one in the matrix.
        QCOMPARE(kontrolka<QLineEdit>(f, "ZajeteEdit")->text(), QStringLiteral("3"));
        auto* zachowane = kontrolka<QLabel>(f, "ZachowaneLabel");
        QVERIFY(zachowane->isVisible());
        // The colon and the blanks around the number matter: a count of 12 or 20 would not match.
        QVERIFY(zachowane->text().contains(QStringLiteral(": 2 ")));
        if (wyczysc) {
            kontrolka<QAbstractButton>(f, "WyczyscAllButton")->click();
            QVERIFY(!zachowane->isVisible());
            QCOMPARE(kontrolka<QLineEdit>(f, "ZajeteEdit")->text(), QStringLiteral("0"));
        }
        kontrolka<QAbstractButton>(f, "Button4")->click();
        using Wiersze = std::vector<std::pair<int, int>>;
        // "Ok" puts the matrix rows first and the kept ones after them in their old order, so 200,
        // 4, 5 comes back as 4, 200, 5.
        QCOMPARE(o.wiersze(), wyczysc ? Wiersze{} : Wiersze({{4, 1}, {200, 0}, {5, 30}}));
    }

    // Through the QEL editor: 64 zone rows of panel 7 on a network of panels
    // 0..4. The list says they are there; "Wyczyść" and "Ok" remove them.
    void rowsOfAnotherPanelReachedFromTheEditor()
    {
        Srodowisko s(6);
        // The array index is the QEL number less one: entry 0 is the QEL 1 that owns the rows
        // below. A result of 0 means the call succeeded.
        QCOMPARE(tablicaQel[0]->ustalWariant(18), 0);
        for (int z = 1; z <= 64; ++z)
            QCOMPARE(stos->dodajPrzypisanie(WLASCICIEL_QEL, 1, 0, ZRODLO_STREFY, z, 7, 0), 0);
        TQelForm* q = utworzForme(QelForm, static_cast<QWidget*>(nullptr));
        q->ustalNumer(1);
        q->show();
        QCOMPARE(kontrolka<QLabel>(q, "IlePrzypLabel")->text(), QStringLiteral("64"));
        QString n, zachowane;
        // The values are copied out and compared after the click, because a failed QCOMPARE inside
        // a lambda returns from the lambda only and the test would run on.
        wOknie(QStringLiteral("ListaStrefForm"), [&](QWidget* m) {
            n = kontrolka<QLineEdit>(m, "IleStrefEdit")->text();
            zachowane = kontrolka<QLabel>(m, "ZachowaneLabel")->text();
            kontrolka<QAbstractButton>(m, "WyczyscAllButton")->click();
            kontrolka<QAbstractButton>(m, "Button4")->click();
        });
        kontrolka<QAbstractButton>(q, "StrefyButton")->click();
        QCOMPARE(n, QStringLiteral("0"));
        QVERIFY(zachowane.contains(QStringLiteral(": 64 ")));
        QCOMPARE(kontrolka<QLabel>(q, "IlePrzypLabel")->text(), QStringLiteral("0"));
        kontrolka<QAbstractButton>(q, "WyjdzButton")->click();
        // The global table is checked only after the editor has been left through WyjdzButton.
        QCOMPARE(stos->podajLiczbePrzypisan(WLASCICIEL_QEL, 1, 0, 0), 0);
        // cleanup() deletes the zone list only, so the editor is deleted here.
        delete QelForm;
    }

    // "Wolne miejsce" is the table's free room once the list is written back;
    // where the owner's own limit leaves fewer rows, the label says so.
    void freeRoomIsTheTables_data()
    {
        QTest::addColumn<int>("inni");    // rows of other owners
        QTest::addColumn<int>("wlasne");  // rows of the owner, read into the list
        QTest::addColumn<int>("dodane");  // zones the list adds
        QTest::addColumn<int>("wolne");
        QTest::addColumn<int>("limit");  // rows the owner may still add; -1: no label
        QTest::newRow("empty table") << 0 << 0 << 0 << 120000 << 31744;
        QTest::newRow("1936 rows of others") << 1936 << 0 << 0 << 118064 << 31744;
        // The table has 120000 - 1936 - 3 - 2 = 118059 rows free, and the owner may add 31744 - 3
        // - 2 = 31739.
        QTest::newRow("owner's rows and additions") << 1936 << 3 << 2 << 118059 << 31739;
        // The table leaves 120000 - 110000 - 3 = 9997 rows, fewer than the 31741 the owner could
        // still add, so its own limit is not mentioned.
        QTest::newRow("table tighter than the owner") << 110000 << 3 << 0 << 9997 << -1;
    }
    void freeRoomIsTheTables()
    {
        QFETCH(int, inni);
        QFETCH(int, wlasne);
        QFETCH(int, dodane);
        QFETCH(int, wolne);
        QFETCH(int, limit);
        Srodowisko s;
        Wlasciciel o;
        // The two remainders spread the filler over 200 * 100 = 20000 owner keys, so even 110000
        // rows put no more than 6 on one key.
        for (int i = 0; i < inni; ++i)
            o.tabela.dodajPrzypisanie(WLASCICIEL_QEL, 1 + i % 200, i / 200 % 100, ZRODLO_QEL, 1, 1, 0);
        for (int z = 1; z <= wlasne; ++z)
            o.tabela.dodajPrzypisanie(WLASCICIEL_JAV, 3, 0, ZRODLO_STREFY, z, 0, 0);
        TListaStrefForm* f = otworz(o, o.kontekst());
        // The added zones start at 11, clear of the owner's 1 to 3; a zone already chosen would
        // not take a new row.
        for (int z = 1; z <= dodane; ++z)
            f->dodajStrefe(10 + z, 0);
        f->pokazListe();
        QCOMPARE(kontrolka<QLineEdit>(f, "WolneEdit")->text(), QString::number(wolne));
        auto* l = kontrolka<QLabel>(f, "LimitLabel");
        QCOMPARE(l->isVisible(), limit >= 0);
        if (limit >= 0) {
            QVERIFY(l->text().contains(QStringLiteral("31744")));
            QVERIFY(l->text().endsWith(QString::number(limit)));
        }
        // podajWolneMiejsce() gives the smaller of the two rooms, the table's or the owner's.
        QCOMPARE(f->podajWolneMiejsce(), limit >= 0 ? limit : wolne);
        f->close();
    }

    // The grid is read only: one Tab (or Shift+Tab) leaves it, whichever
    // cell is current.
    void oneTabLeavesTheGrid_data()
    {
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<QString>("cel");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << "Button1";
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << "AnulujButton";
    }
    void oneTabLeavesTheGrid()
    {
        QFETCH(int, klawisz);
        QFETCH(QString, cel);
        Srodowisko s;
        Wlasciciel o;
        for (int z : {3, 4, 5})
            o.tabela.dodajPrzypisanie(WLASCICIEL_JAV, 3, 0, ZRODLO_STREFY, z, 0, 0);
        TListaStrefForm* f = otworz(o, o.kontekst());
        // A widget has keyboard focus only in an active window, so the wait must come before
        // setFocus().
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QTableView* g = siatka(f);
        g->setFocus();
        // The middle cell has neighbours on both sides, so a grid that used Tab to move between
        // cells would keep the focus and fail in either direction.
        ustawKomorke(f, 1, 1);
        QVERIFY(g->hasFocus());
        QTest::keyClick(g, Qt::Key(klawisz), klawisz == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), cel);
        QCOMPARE(g->currentIndex().row(), 1);
    }

    // With a larger system font (120 dpi) on an 800x600 screen the list fits
    // the screen and none of its buttons needs sideways scrolling; the k
    // selector and the count of kept rows show.
    void largerFontKeepsTheButtonsInView()
    {
        // Made before the list, so that the list is built and laid out with the larger font.
        pomoc_gui::WiekszaCzcionka czcionka;
        Srodowisko s(6);
        Wlasciciel o;
        o.k = 2;
        for (int z = 1; z <= 3; ++z)
            o.tabela.dodajPrzypisanie(WLASCICIEL_JAV, 3, 0, ZRODLO_STREFY, z, 0, 0);
        // Panel 30 lies outside panels 0..4, which makes this the kept row that brings up
        // ZachowaneLabel.
        o.tabela.dodajPrzypisanie(WLASCICIEL_JAV, 3, 0, ZRODLO_STREFY, 1, 30, 0);
        TListaStrefForm* f = otworz(o, o.kontekst());
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(f->screen()->availableGeometry().size(), QSize(800, 600));
        QApplication::processEvents();
        QVERIFY(kontrolka(f, "StrefyKComboBox")->isVisible());
        QVERIFY(kontrolka(f, "ZachowaneLabel")->isVisible());
        pomoc_gui::zrzutOkna(f, f->objectName());
        pomoc_gui::sprawdzPrzyciskiBezPrzewijaniaWBok(f);
    }

    // The title comes from the four numbers alone, with no list open. A kind without a title, or
    // an output number unknown to its kind, gives an empty string: kind 103 has titles for 2 and 5
    // but none for 9.
    void titlesOfOwnerKinds()
    {
        Srodowisko s;
        QCOMPARE(TListaStrefForm::tytulWlasciciela(114, 7, 2, 3),
                 QStringLiteral("JAV: 7, BOJ nr 3. Strefy przypisane do wyjścia PK2."));
        // With 5 as the last number the title names BUV, without a number, where 3 gave "BOJ nr
        // 3".
        QCOMPARE(TListaStrefForm::tytulWlasciciela(114, 7, 1, 5), QStringLiteral("JAV: 7, BUV. Strefy przypisane do wyjścia PK1."));
        QCOMPARE(TListaStrefForm::tytulWlasciciela(103, 4, 5, 0), QStringLiteral("WUD: 4, Strefy przypisane do wyjścia LS 3."));
        QCOMPARE(TListaStrefForm::tytulWlasciciela(103, 4, 2, 0), QStringLiteral("WUD: 4, Strefy przypisane do wyjścia PK."));
        QCOMPARE(TListaStrefForm::tytulWlasciciela(103, 4, 9, 0), QString());
        // Every HIB/HOF owner kind, 81 to 88, and nothing past it.
        for (int rodzaj : {81, 85, 88})
            QCOMPARE(TListaStrefForm::tytulWlasciciela(rodzaj, 2, 0, 0),
                     QStringLiteral("Strefy wybrane jako kryterium zadziałania wyjścia HIB/HOF nr 2"));
        QCOMPARE(TListaStrefForm::tytulWlasciciela(89, 2, 0, 0), QString());
        QCOMPARE(TListaStrefForm::tytulWlasciciela(80, 2, 0, 0),
                 QStringLiteral("Strefy wybrane jako kryterium zadziałania wyjścia HUP nr 2"));
        QCOMPARE(TListaStrefForm::tytulWlasciciela(7, 2, 0, 0), QString());
    }

    // The stored row with zone 0 is the all-zones row of panel 0; with panel type 5 its panel
    // column shows dashes and the network box is hidden.
    void panelType5HasNoNetwork()
    {
        Srodowisko s(5);
        Wlasciciel o;
        o.tabela.dodajPrzypisanie(WLASCICIEL_JAV, 3, 0, ZRODLO_STREFY, 0, 0, 0);
        TListaStrefForm* f = otworz(o, o.kontekst());
        QVERIFY(!kontrolka(f, "SiecCheckBox")->isVisible());
        QCOMPARE(komorka(f, 0, 2), QStringLiteral("          ---       "));
        f->close();
    }

    // A range is taken whole or refused whole: zones not yet chosen are counted against the free
    // room, and a refused "OK" leaves the dialog open with the reason in UwagaLabel, so the next
    // values can be typed into the same dialog.
    void rangeDialogAddsWhatFitsAndSaysWhatDoesNot()
    {
        Srodowisko s(6);  // panels 0..4
        Wlasciciel o;
        for (int z = 1; z <= 3; ++z)
            o.tabela.dodajPrzypisanie(WLASCICIEL_JAV, 3, 0, ZRODLO_STREFY, z, 0, 0);
        // Free room of the table: two rows.
        Stos& t = o.tabela;
        // Counting starts from the rows already in the table, so the owner's three are included
        // and exactly two places stay free.
        for (int i = t.podajLiczbeWierszy(); i < Stos::POJEMNOSC - 2; ++i)
            t.dodajPrzypisanie(WLASCICIEL_QEL, 1 + i % 200, i / 200 % 100, ZRODLO_QEL, 1, 1, 0);
        TListaStrefForm* f = otworz(o, o.kontekst());
        kontrolka<QCheckBox>(f, "SiecCheckBox")->click();
        QCOMPARE(f->podajWolneMiejsce(), 2);
        QStringList uwagi;
        int paneli = 0;
        wOknie(QStringLiteral("StrefyDodaj2Form"), [&](QWidget* d) {
            auto* od = kontrolka<QComboBox>(d, "NumerOdComboBox");
            auto* dO = kontrolka<QComboBox>(d, "NumerDoComboBox");
            auto* panel = kontrolka<QComboBox>(d, "CentralaComboBox");
            paneli = panel->count();
            QVERIFY(!panel->isEditable());
            auto* ok = kontrolka<QAbstractButton>(d, "OkButton");
            // 2..6 holds 3 new zones (2 and 3 are chosen): no room.
            wpisz(od, QStringLiteral("2"), false);
            wpisz(dO, QStringLiteral("6"), false);
            ok->click();
            uwagi << kontrolka<QLabel>(d, "UwagaLabel")->text();
            // Last below first.
            wpisz(dO, QStringLiteral("1"), false);
            ok->click();
            uwagi << kontrolka<QLabel>(d, "UwagaLabel")->text();
            // 2..5 on panel 0: zones 4 and 5 are new and fit.
            wpisz(dO, QStringLiteral("5"), false);
            wybierz(panel, 0);
            ok->click();
        });
        kontrolka<QAbstractButton>(f, "Button1")->click();
        QCOMPARE(paneli, 5);  // "Wszystkie w grupie" and panels 1..4
        // Checked before indexing: had the dialog steps stopped early, uwagi[0] or uwagi[1] would
        // not exist.
        QCOMPARE(uwagi.size(), 2);
        QVERIFY(uwagi[0].contains(QStringLiteral("3")) && uwagi[0].contains(QStringLiteral("2")));
        QVERIFY(!uwagi[1].isEmpty());
        // The dialog object outlives its closing; it is only hidden.
        QVERIFY(StrefyDodaj2Form && !StrefyDodaj2Form->isVisible());
        QCOMPARE(f->podajLiczbeStref(), 5);
        QCOMPARE(f->podajWolneMiejsce(), 0);
        // No room left: "Dodaj" says so.
        QString tekst;
        // The answer is set up before the click, since a full list makes "Dodaj" show a message
        // box instead of the range dialog.
        odpowiedz(QMessageBox::Ok, &tekst);
        kontrolka<QAbstractButton>(f, "Button1")->click();
        QVERIFY(tekst.contains(QStringLiteral("pełny")));
        kontrolka<QAbstractButton>(f, "Button4")->click();
        // Five rows take the place of the owner's three, which fills the table to its last row.
        QCOMPARE(o.tabela.podajLiczbeWierszy(), Stos::POJEMNOSC);
        QCOMPARE(o.wiersze().size(), size_t(5));
    }

    // Typing 0 as the first zone sets the last one to 0 as well, and the all-zones row then
    // replaces the single zone 8.
    void rangeFromZoneZeroIsAllZones()
    {
        Srodowisko s;
        Wlasciciel o;
        o.tabela.dodajPrzypisanie(WLASCICIEL_JAV, 3, 0, ZRODLO_STREFY, 8, 0, 0);
        TListaStrefForm* f = otworz(o, o.kontekst());
        wOknie(QStringLiteral("StrefyDodaj2Form"), [&](QWidget* d) {
            wpisz(kontrolka(d, "NumerOdComboBox"), QStringLiteral("0"), false);
            QCOMPARE(kontrolka<QComboBox>(d, "NumerDoComboBox")->currentText(), QStringLiteral("0"));
            QVERIFY(!kontrolka(d, "CentralaGroupBox")->isVisible());
            kontrolka<QAbstractButton>(d, "OkButton")->click();
        });
        kontrolka<QAbstractButton>(f, "Button1")->click();
        QCOMPARE(f->podajLiczbeStref(), 1);
        QVERIFY(f->czyStrefa(0, 0));
        QVERIFY(!f->czyStrefa(8, 0));
        f->close();
    }

    // "Button3" shows the zone of the current grid row, so a cell is made current first. Zone 12
    // is entry 11 of tablicaStref, and the variant set there has to appear in the view.
    void viewShowsTheConfigurationZone()
    {
        Srodowisko s;
        Wlasciciel o;
        o.tabela.dodajPrzypisanie(WLASCICIEL_JAV, 3, 0, ZRODLO_STREFY, 12, 0, 0);
        QCOMPARE(tablicaStref[11]->ustalWariant(9), 0);
        TListaStrefForm* f = otworz(o, o.kontekst());
        ustawKomorke(f, 0, 1);
        QString tytul, wariant, ilosc, komunikat;
        wOknie(QStringLiteral("StrefyDodajForm"), [&](QWidget* d) {
            tytul = d->windowTitle();
            wariant = kontrolka<QLineEdit>(d, "WariantEdit")->text();
            ilosc = kontrolka<QLineEdit>(d, "IloscEdit")->text();
            komunikat = kontrolka<QPlainTextEdit>(d, "KomunikatMemo")->toPlainText();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        kontrolka<QAbstractButton>(f, "Button3")->click();
        QCOMPARE(tytul, QStringLiteral("Strefa nr 12 "));
        QCOMPARE(wariant, QStringLiteral("9"));
        QCOMPARE(ilosc, QStringLiteral("0"));
        // The blanks at the end belong to the expected text, so a trimmed message would fail.
        QVERIFY(komunikat.endsWith(QStringLiteral("DOZOROWEJ NR 12                 ")));
        QVERIFY(f->isVisible());
        f->close();
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include follows because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestListaStref)
#include "test_listastref.moc"
