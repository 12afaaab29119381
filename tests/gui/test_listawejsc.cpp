// The QEL and QOV input criteria lists and their pickers: one implementation
// checked for both kinds through a table of what differs.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <tuple>

#include "element.h"
#include "forms/listy/listawejsc.h"
#include "qel.h"
#include "typelementu.h"
#include "pomoc_edytorow.h"
#include "pomoc_list.h"
#include "stos.h"
#include "forms/listy/wyborwejsc.h"

namespace {

using Wiersz = std::tuple<int, int, int, int, int, int, int>;

// The owner's table, its refreshes and its rows.
struct Wlasciciel {
    Stos tabela;
    int odswiezenia = 0;
    WlascicielWejsc kontekst(int rodzaj = 129, int nr = 3)
    {
        return {rodzaj, nr, &tabela, [this] { ++odswiezenia; }};
    }
    std::vector<Wiersz> wiersze() const
    {
        std::vector<Wiersz> w;
        const uint32_t* k[Stos::LICZBA_KOLUMN];
        for (int i = 0; i < Stos::LICZBA_KOLUMN; ++i)
            k[i] = tabela.podajKolumne(i);
        for (int r = 0; r < tabela.podajLiczbeWierszy(); ++r)
            w.emplace_back(int(k[0][r]), int(k[1][r]), int(k[2][r]), int(k[3][r]), int(k[4][r]), int(k[5][r]),
                           int(k[6][r]));
        return w;
    }
};

TListaWejscForm* otworz(RodzajWejsc r, const WlascicielWejsc& w)
{
    TListaWejscForm* f = listaWejsc(nullptr, r);
    f->ustalWlasciciela(w);
    f->show();
    return f;
}

// Picks element nr in the next picker, sets its inputs and presses OK.
void wybierzWPickerze(const QString& okno, int nr, int zestaw, int* zestawPrzed = nullptr)
{
    wOknie(okno, [=](QWidget* m) {
        auto* p = static_cast<TWejsciaDodajForm*>(m);
        if (zestawPrzed)
            *zestawPrzed = p->podajWejscia();
        wpisz(kontrolka<QComboBox>(p, "NumerComboBox"), QString::number(nr), false);
        p->ustalWejscia(zestaw);
        kontrolka<QAbstractButton>(p, "WyjdzButton")->click();
    });
}

// The picker of the list, shown (not modal) at element nr with its inputs and free room.
TWejsciaDodajForm* pokazWybor(TListaWejscForm* f, int nr, int zestaw, int wolne)
{
    TWejsciaDodajForm* p = f->podajOpis().wybor(f);
    p->ustalListe(f);
    p->ustalNumer(nr);
    p->ustalWejscia(zestaw);
    p->ustalWolneMiejsce(wolne);
    p->show();
    return p;
}

void zniszczFormy()
{
    delete QelDodajForm;
    delete QovDodajForm;
    delete ListaQelForm;
    delete ListaQovForm;
}

}  // namespace

class TestListaWejsc : public QObject {
    Q_OBJECT

    void rodzaje()
    {
        QTest::addColumn<int>("zrodlo");
        QTest::addColumn<QString>("picker");
        QTest::addColumn<int>("kolumn");
        QTest::addColumn<int>("pelny");
        QTest::addColumn<QString>("ile");
        QTest::addColumn<QString>("tytul");
        QTest::newRow("QEL") << 64 << "QelDodajForm" << 6 << 3 << "IleQelEdit"
                             << "Elementy QEL wybrane jako kryterium zadziałania wyjścia PK nr 3";
        QTest::newRow("QOV") << 66 << "QovDodajForm" << 12 << 255 << "IleQovEdit"
                             << "Elementy QOV wybrane jako kryterium zadziałania wyjścia PK nr 3";
    }

private slots:
    void cleanup() { zniszczFormy(); }

    void okAppendsExactlyTheChosenRows_data() { rodzaje(); }
    void okAppendsExactlyTheChosenRows()
    {
        QFETCH(int, zrodlo);
        QFETCH(QString, picker);
        QFETCH(int, kolumn);
        QFETCH(int, pelny);
        QFETCH(QString, ile);
        QFETCH(QString, tytul);
        Srodowisko s;
        Wlasciciel o;
        o.tabela.dodajPrzypisanie(WLASCICIEL_PK, 3, 0, zrodlo, 7, 1, 0);  // the owner's old row
        o.tabela.dodajPrzypisanie(WLASCICIEL_LS, 3, 0, zrodlo, 2, 1, 0);  // another owner's row
        TListaWejscForm* f = otworz(RodzajWejsc(zrodlo), o.kontekst());
        QCOMPARE(f->windowTitle(), tytul);
        QCOMPARE(kolumnySiatki(f), kolumn);
        QCOMPARE(wierszeSiatki(f), TListaWejscForm::WIERSZY_MIN);
        QCOMPARE(komorka(f, 0, 1), QStringLiteral("7"));
        QCOMPARE(tekstPola(kontrolka<QLineEdit>(f, ile)), QStringLiteral("1"));
        QCOMPARE(tekstPola(kontrolka<QLineEdit>(f, "ZajeteEdit")), QStringLiteral("2"));

        // Dodaj offers all inputs ticked; the new element lowers the free room by one.
        int zestawPrzed = -1;
        wybierzWPickerze(picker, 9, 0b10, &zestawPrzed);
        kontrolka<QAbstractButton>(f, "Button1")->click();
        QCOMPARE(zestawPrzed, pelny);
        QCOMPARE(tekstPola(kontrolka<QLineEdit>(f, "ZajeteEdit")), QStringLiteral("3"));
        QCOMPARE(tekstPola(kontrolka<QLineEdit>(f, "WolneEdit")), QStringLiteral("119997"));  // 120000 - 3 rows in use
        wybierzWPickerze(picker, 5, 0b11);
        kontrolka<QAbstractButton>(f, "Button1")->click();
        // Modyfikuj on a chosen element keeps the counts; Usuń drops element 7.
        ustawKomorke(f, 0, 1);
        QCOMPARE(komorka(f, 0, 1), QStringLiteral("5"));
        wybierzWPickerze(picker, 5, 0b01, &zestawPrzed);
        kontrolka<QAbstractButton>(f, "Button3")->click();
        QCOMPARE(zestawPrzed, 0b11);
        QCOMPARE(tekstPola(kontrolka<QLineEdit>(f, "ZajeteEdit")), QStringLiteral("4"));
        ustawKomorke(f, 1, 1);
        QCOMPARE(komorka(f, 1, 1), QStringLiteral("7"));
        kontrolka<QAbstractButton>(f, "Button2")->click();
        QCOMPARE(komorka(f, 0, 4), QStringLiteral("TAK"));
        QCOMPARE(komorka(f, 1, 4), QStringLiteral("NIE"));
        QCOMPARE(komorka(f, 1, 5), QStringLiteral("TAK"));

        kontrolka<QAbstractButton>(f, "Button4")->click();
        QVERIFY(!f->isVisible());
        QCOMPARE(o.odswiezenia, 1);
        QCOMPARE(o.wiersze(), (std::vector<Wiersz>{{130, 3, 0, zrodlo, 2, 1, 0},
                                                   {129, 3, 0, zrodlo, 5, 1, 0},
                                                   {129, 3, 0, zrodlo, 9, 2, 0}}));
    }

    void anulujLeavesTheTable_data() { rodzaje(); }
    void anulujLeavesTheTable()
    {
        QFETCH(int, zrodlo);
        QFETCH(QString, picker);
        Srodowisko s;
        Wlasciciel o;
        o.tabela.dodajPrzypisanie(WLASCICIEL_PK, 3, 0, zrodlo, 7, 1, 0);
        o.tabela.dodajPrzypisanie(WLASCICIEL_QEL, 1, 0, zrodlo, 2, 1, 0);
        const auto przed = o.wiersze();
        TListaWejscForm* f = otworz(RodzajWejsc(zrodlo), o.kontekst());
        wybierzWPickerze(picker, 4, 1);
        kontrolka<QAbstractButton>(f, "Button1")->click();
        kontrolka<QAbstractButton>(f, "WyczyscAllButton")->click();
        QCOMPARE(f->podajLiczbeElementow(), 0);
        kontrolka<QAbstractButton>(f, "AnulujButton")->click();
        QVERIFY(!f->isVisible());
        QCOMPARE(o.wiersze(), przed);
        QCOMPARE(o.odswiezenia, 1);  // refreshed anyway
    }

    // Rows naming element 0 or one beyond the kind's count are kept as they
    // are and written back after the list's rows; they never index an array.
    void rowsOutsideTheKindAreKept_data() { rodzaje(); }
    void rowsOutsideTheKindAreKept()
    {
        QFETCH(int, zrodlo);
        QFETCH(QString, ile);
        Srodowisko s(6);  // 40 QEL, 40 QOV
        Wlasciciel o;
        o.tabela.dodajPrzypisanie(WLASCICIEL_PK, 3, 0, zrodlo, 0, 3, 0);
        o.tabela.dodajPrzypisanie(WLASCICIEL_PK, 3, 0, zrodlo, 45, 1, 0);
        o.tabela.dodajPrzypisanie(WLASCICIEL_PK, 3, 0, zrodlo, 4000000, 1, 0);
        o.tabela.dodajPrzypisanie(WLASCICIEL_PK, 3, 0, zrodlo, 6, 0x102, 0);
        o.tabela.dodajPrzypisanie(WLASCICIEL_PK, 3, 0, zrodlo, 6, 1, 0);  // a second row of one element: the last counts
        TListaWejscForm* f = listaWejsc(nullptr, RodzajWejsc(zrodlo));
        QCOMPARE(f->ustalWlasciciela(o.kontekst()), 5);
        f->show();
        QCOMPARE(f->podajLiczbeElementow(), 1);
        QCOMPARE(tekstPola(kontrolka<QLineEdit>(f, ile)), QStringLiteral("1"));
        QCOMPARE(tekstPola(kontrolka<QLineEdit>(f, "ZajeteEdit")), QStringLiteral("4"));
        QVERIFY(kontrolka<QLabel>(f, "ZachowaneLabel")->text().contains(QStringLiteral(": 3 ")));
        QVERIFY(!f->czyElement(0));
        QVERIFY(!f->czyElement(45));
        f->dodajElement(45, 1);  // beyond the count: not taken
        f->dodajElement(-1, 1);
        QCOMPARE(f->podajLiczbeElementow(), 1);
        kontrolka<QAbstractButton>(f, "Button4")->click();
        QCOMPARE(o.wiersze(), (std::vector<Wiersz>{{129, 3, 0, zrodlo, 6, 1, 0},
                                                   {129, 3, 0, zrodlo, 0, 3, 0},
                                                   {129, 3, 0, zrodlo, 45, 1, 0},
                                                   {129, 3, 0, zrodlo, 4000000, 1, 0}}));
        // "Wyczyść" drops the kept rows too: "Ok" leaves the owner no rows.
        f->ustalWlasciciela(o.kontekst());
        f->show();
        kontrolka<QAbstractButton>(f, "WyczyscAllButton")->click();
        QVERIFY(!kontrolka(f, "ZachowaneLabel")->isVisible());
        kontrolka<QAbstractButton>(f, "Button4")->click();
        QCOMPARE(o.wiersze(), std::vector<Wiersz>{});
    }

    // The grid keeps 25 data rows at least and grows with the elements; every
    // row it has is blanked on a rebuild.
    void gridRowsFollowTheCount_data() { rodzaje(); }
    void gridRowsFollowTheCount()
    {
        QFETCH(int, zrodlo);
        Srodowisko s;
        Wlasciciel o;
        TListaWejscForm* f = otworz(RodzajWejsc(zrodlo), o.kontekst(64, 1));
        for (int nr = 1; nr <= 30; ++nr)
            f->dodajElement(nr, 1);
        f->pokazListe();
        QCOMPARE(wierszeSiatki(f), 30);
        QCOMPARE(komorka(f, 29, 1), QStringLiteral("30"));
        kontrolka<QAbstractButton>(f, "WyczyscAllButton")->click();
        QCOMPARE(wierszeSiatki(f), TListaWejscForm::WIERSZY_MIN);
        for (int w = 0; w < wierszeSiatki(f); ++w)
            QCOMPARE(komorka(f, w, 1), QString());
        QVERIFY(!kontrolka(f, "Button2")->isEnabled());
        f->close();
    }

    // With no free row a new element is refused with a message and the picker
    // stays open; an element already chosen can still change its inputs.
    void pickerWithoutRoomSaysSo_data() { rodzaje(); }
    void pickerWithoutRoomSaysSo()
    {
        QFETCH(int, zrodlo);
        Srodowisko s;
        Wlasciciel o;
        o.tabela.dodajPrzypisanie(WLASCICIEL_PK, 3, 0, zrodlo, 2, 1, 0);
        TListaWejscForm* f = otworz(RodzajWejsc(zrodlo), o.kontekst());
        TWejsciaDodajForm* p = pokazWybor(f, 5, 1, 0);
        QString tekst;
        odpowiedz(QMessageBox::Ok, &tekst);
        kontrolka<QAbstractButton>(p, "WyjdzButton")->click();
        QTRY_VERIFY(!tekst.isEmpty());
        QVERIFY(tekst.contains(QStringLiteral("pełny")));
        QVERIFY(p->isVisible());
        QVERIFY(!f->czyElement(5));
        wpisz(kontrolka<QComboBox>(p, "NumerComboBox"), QStringLiteral("2"), false);
        p->ustalWejscia(2);
        kontrolka<QAbstractButton>(p, "WyjdzButton")->click();
        QVERIFY(!p->isVisible());
        QCOMPARE(f->podajWejscia(2), 2);
        f->close();
    }

    // A full table: Dodaj opens no picker and says why; Modyfikuj still does.
    void addWithFullTableSaysSo()
    {
        Srodowisko s;
        Wlasciciel o;
        o.tabela.dodajPrzypisanie(WLASCICIEL_PK, 3, 0, ZRODLO_QEL, 2, 1, 0);
        // The other rows at once, through the columns (another owner's zone rows).
        for (int k : {Stos::RODZAJ_WLASCICIELA, Stos::NR_WLASCICIELA, Stos::RODZAJ_ZRODLA, Stos::NR_ZRODLA}) {
            uint32_t* kolumna = o.tabela.kolumnaDoZapisu(k);
            const uint32_t v = k == Stos::RODZAJ_WLASCICIELA ? WLASCICIEL_HUP : k == Stos::RODZAJ_ZRODLA ? ZRODLO_STREFY
                                                                                                         : 1;
            std::fill(kolumna + 1, kolumna + Stos::POJEMNOSC, v);
        }
        QCOMPARE(o.tabela.ustalLiczbeWierszy(Stos::POJEMNOSC), 0);
        TListaWejscForm* f = otworz(RodzajWejsc::Qel, o.kontekst());
        QCOMPARE(f->podajWolneMiejsce(), 0);
        QString tekst;
        odpowiedz(QMessageBox::Ok, &tekst);
        kontrolka<QAbstractButton>(f, "Button1")->click();
        QVERIFY(tekst.contains(QStringLiteral("pełny")));
        QVERIFY(!QelDodajForm || !QelDodajForm->isVisible());
        ustawKomorke(f, 0, 1);
        wybierzWPickerze(QStringLiteral("QelDodajForm"), 2, 3);
        kontrolka<QAbstractButton>(f, "Button3")->click();
        QCOMPARE(f->podajWejscia(2), 3);
        f->close();
    }

    // No element shown (number typed out of range): OK is disabled and adds
    // nothing; the details are blank.
    void pickerCommitsNoElementZero_data() { rodzaje(); }
    void pickerCommitsNoElementZero()
    {
        QFETCH(int, zrodlo);
        Srodowisko s;
        Wlasciciel o;
        TListaWejscForm* f = otworz(RodzajWejsc(zrodlo), o.kontekst());
        TWejsciaDodajForm* p = pokazWybor(f, 3, 0, 10);
        QCOMPARE(tekstPola(kontrolka<QLineEdit>(p, "ElementEdit")), QStringLiteral("Nieprzypisany"));
        wpisz(kontrolka<QComboBox>(p, "NumerComboBox"), QStringLiteral("0"), false);
        QCOMPARE(p->podajNumer(), 0);
        QVERIFY(!kontrolka(p, "WyjdzButton")->isEnabled());
        p->zatwierdz();
        QVERIFY(p->isVisible());
        QCOMPARE(f->podajLiczbeElementow(), 0);
        QCOMPARE(tekstPola(kontrolka<QLineEdit>(p, "ElementEdit")), QString());
        kontrolka<QAbstractButton>(p, "AnulujButton")->click();
        QVERIFY(!p->isVisible());
        f->close();
    }

    // The picker shows the stored element: its line position, its messages and
    // variants in the details, which open and close with the button.
    void pickerShowsTheStoredElement()
    {
        Srodowisko s;
        Wlasciciel o;
        QCOMPARE(tablicaElementow[4]->ustalTyp(64), 0);
        QCOMPARE(tablicaElementow[4]->podajTypElementu()->ustalPrzypisanie(7), 0);
        tablicaQel[6]->ustalKomAlmWej2("ALARM Z WEJSCIA DWA");
        QCOMPARE(tablicaQel[6]->ustalWariant(10), 0);
        TListaWejscForm* f = otworz(RodzajWejsc::Qel, o.kontekst());
        TWejsciaDodajForm* p = pokazWybor(f, 7, 0, 10);
        QCOMPARE(tekstPola(kontrolka<QLineEdit>(p, "ElementEdit")), QStringLiteral("Linia 1  Element 5"));
        QVERIFY(!p->czySzczegoly());
        kontrolka<QAbstractButton>(p, "SzczegolyButton")->click();
        QVERIFY(p->czySzczegoly());
        QCOMPARE(kontrolka<QAbstractButton>(p, "SzczegolyButton")->text(), QStringLiteral("<< Ukryj szczegóły"));
        QCOMPARE(tekstPola(kontrolka<QLineEdit>(p, "KomAlmWej2Edit")).trimmed(), QStringLiteral("ALARM Z WEJSCIA DWA"));
        QCOMPARE(tekstPola(kontrolka<QLineEdit>(p, "WariantEdit")), QStringLiteral("10"));
        // "Tylko zadeklarowane" lists only element 7.
        kontrolka<QCheckBox>(p, "PrzypisaneBox")->click();
        QCOMPARE(kontrolka<QComboBox>(p, "NumerComboBox")->count(), 1);
        QCOMPARE(p->podajNumer(), 7);
        kontrolka<QCheckBox>(p, "PrzypisaneBox")->click();
        p->close();
        f->close();
    }
};

QTEST_MAIN(TestListaWejsc)
#include "test_listawejsc.moc"
