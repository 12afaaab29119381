// The JAV 9000 unit editor and its BEK, BUV and BOJ module editors: the
// frame's behaviour, then one transaction per unit editor, the rows each
// module relay owns, and when a module editor opens and asks.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "element.h"
#include "forms/edytory/jav90/bekform.h"
#include "forms/edytory/jav90/buvbojform.h"
#include "forms/edytory/jav90/jav90form.h"
#include "forms/edytory/jav90/modul.h"
#include "forms/listy/listastref.h"
#include "pomoc_edytorow.h"
#include "ramka_testy.h"
#include "stos.h"
#include "strefa.h"
#include "typelementu.h"

namespace {

// Here the frame tests type into the zone field, where 5 is accepted and 2000 is refused. The form
// is made without a parent, so zniszcz has to delete it explicitly.
OpisEdytora opisJav90()
{
    OpisEdytora o;
    o.forma = [] { return utworzForme(Jav90Form, static_cast<QWidget*>(nullptr)); };
    o.zniszcz = [] { delete Jav90Form; };
    o.otworz = otworzJav90;
    o.nastepny = "NastepnyButton";
    o.poprzedni = "PoprzedniButton";
    o.ok = "WyjdzButton";
    o.pole = "StrefaComboBox";
    o.dobra = QStringLiteral("5");
    o.zla = QStringLiteral("2000");
    o.zModelu = [](int nr) { return QString::number(tablicaJav90[nr - 1]->podajStrefe()); };
    o.zachowujeBezObiektu = true;  // no unit: the display keeps what it showed
    o.zKopii = [](int nr) {
        // Both a missing form and a null copy give an empty string, which no zone number can
        // equal.
        Jav90* j = Jav90Form ? Jav90Form->kopia(nr) : nullptr;
        return j ? QString::number(j->podajStrefe()) : QString();
    };
    return o;
}

// A module editor shown on module nr of unit `jednostka` of the open unit editor.
template <class T>
T* pokazModul(T*& global, int jednostka, int nr)
{
    // The unit editor is passed as the parent widget, so a module editor goes when it is deleted;
    // the tests delete Jav90Form and nothing else.
    T* m = utworzForme(global, static_cast<QWidget*>(Jav90Form));
    // ustalModul() comes before show(): it picks the unit and module and refuses numbers that do
    // not exist, or a closed unit editor. The caller gets null then and has to test the pointer
    // before using it.
    if (!m->ustalModul(jednostka, nr))
        return nullptr;
    m->show();
    return m;
}

// The assignment table as it is now, to compare with later.
std::unique_ptr<Stos> zdjecie(const Stos* s)
{
    auto z = std::make_unique<Stos>();
    z->kopiujZ(*s);
    return z;
}

}  // namespace

// Edits climb in two steps, and the tests check each step apart. A module editor works on its own
// copies and rows; its OK merges them into the copies and working table of the unit editor, whose
// OK then writes to tablicaJav90 and stos and sets the change flag. The last number of a relay row
// tells the module: the module's own number for a BOJ, such as 3, and 5 for the BUV. BEK rows
// carry their module number under an owner kind of their own.
class TestJav90 : public QObject {
    Q_OBJECT

private slots:
    // A failed check leaves no editor open for the next test.
    void cleanup() { delete Jav90Form; }

    void ramka_data() { daneRamki(); }
    void ramka() { sprawdzRamke(opisJav90()); }

    void unitShowsPlaceZoneMessageAndModuleBoxes()
    {
        Srodowisko s(4);
        // Index 5 is the element shown as Element 6. The type is set first, because the unit
        // number goes to the type object the element has after that.
        QCOMPARE(tablicaElementow[5]->ustalTyp(Jav90::KOD_TYPU), 0);
        QCOMPARE(tablicaElementow[5]->podajTypElementu()->ustalPrzypisanie(4), 0);
        tablicaStref[8]->ustalKomunikat(std::string(32, 'A') + std::string(32, 'B'));
        tablicaJav90[3]->ustalStrefe(9);
        // Bit 0 of a mask is module 1: 0x81 ticks BEK 1 and 8, and 0x04 ticks BOJ 3.
        tablicaJav90[3]->ustalMaskeBek(0x81);
        tablicaJav90[3]->ustalMaskeBoj(0x04);
        TJav90Form* f = pokazEdytor(Jav90Form, 4);
        QCOMPARE(kontrolka<QLineEdit>(f, "ElementEdit")->text(), QStringLiteral("Linia 1  Element 6"));
        QCOMPARE(kontrolka<QComboBox>(f, "StrefaComboBox")->currentText(), QStringLiteral("9"));
        QCOMPARE(kontrolka<QPlainTextEdit>(f, "KomunikatMemo")->toPlainText(),
                 QString(32, QLatin1Char('A')) + QLatin1Char('\n') + QString(32, QLatin1Char('B')));
        // clang-format off
        for (auto [nazwa, zaznaczony] : {std::pair{"Bek1CheckBox", true}, {"Bek2CheckBox", false},
                                         {"Bek8CheckBox", true}, {"Boj3CheckBox", true}, {"BuvCheckBox", false}})
            QVERIFY2(kontrolka<QCheckBox>(f, nazwa)->isChecked() == zaznaczony, nazwa);
        // clang-format on
        // Unticking and ticking a box again keeps the module's settings.
        QCOMPARE(f->kopia(4)->podajModulBek(8)->ustalWariant(3), 0);
        kontrolka<QCheckBox>(f, "Bek8CheckBox")->click();
        QCOMPARE(int(f->kopia(4)->podajMaskeBek()), 0x01);
        kontrolka<QCheckBox>(f, "Bek8CheckBox")->click();
        QCOMPARE(int(f->kopia(4)->podajMaskeBek()), 0x81);
        // Variant 3 was set before the box was cleared, so a module reset on unticking would fail
        // here.
        QCOMPARE(f->kopia(4)->podajModulBek(8)->podajOpisKryterium(nullptr, 0), 3);
        // An unplaced unit, and the filter listing only placed ones.
        wpisz(f->podajListeNumerow(), QStringLiteral("5"), false);
        QCOMPARE(kontrolka<QLineEdit>(f, "ElementEdit")->text(), QStringLiteral("Nieprzypisany"));
        kontrolka<QCheckBox>(f, "PrzypisaneBox")->click();
        // Only unit 4 is placed, so the filter shortens the list to one and the editor moves from
        // unit 5 to it.
        QCOMPARE(f->podajListeNumerow()->count(), 1);
        QCOMPARE(f->podajNumer(), 4);
        zamknijBezZmian(f);
        delete Jav90Form;
    }

    // The zone list of PK1 of BOJ 3 of unit 2, reached through the windows,
    // edits the rows (114, 2, 1, 3) only; they reach the table at the unit
    // editor's OK.
    void bojZoneListEditsOnlyItsRelayRows()
    {
        Srodowisko s(4);
        QCOMPARE(tablicaJav90[1]->podajModulBoj(3)->ustalWariantPk1(2), 0);
        stos->dodajPrzypisanie(WLASCICIEL_PRZEKAZNIK_JAV90, 2, 1, ZRODLO_STREFY, 4, 0, 3);
        // Neighbouring keys, each off by one field from (114, 2, 1, 3), except the last, which has
        // another owner kind and relay 0. A filter that skipped the module, relay or unit would
        // count or delete one of them.
        const int obce[][4] = {{114, 2, 1, 2}, {114, 2, 1, 5}, {114, 2, 2, 3}, {114, 3, 1, 3}, {113, 2, 0, 3}};
        for (const auto& k : obce)
            stos->dodajPrzypisanie(k[0], k[1], k[2], ZRODLO_STREFY, 20, 0, k[3]);
        const auto przed = zdjecie(stos);
        TJav90Form* f = pokazEdytor(Jav90Form, 2);
        QString tytul, licznik;
        // The steps for each window are handed over before the click that opens it, because that
        // click returns only once the window has closed. The inner handler is set from within the
        // outer one for the same reason. A window that never opened would leave tytul and licznik
        // empty and fail the checks below.
        wOknie(QStringLiteral("BojForm"), [&](QWidget* m) {
            QCOMPARE(kontrolka<QLabel>(m, "Label10")->text(), QStringLiteral("1"));
            wOknie(QStringLiteral("ListaStrefForm"), [&](QWidget* l) {
                tytul = l->windowTitle();
                ListaStrefForm->dodajStrefe(7, 0);
                ListaStrefForm->dodajStrefe(9, 0);
                kontrolka<QAbstractButton>(l, "Button4")->click();
            });
            kontrolka<QAbstractButton>(m, "StrefyButton")->click();
            licznik = kontrolka<QLabel>(m, "Label10")->text();
            kontrolka<QAbstractButton>(m, "WyjdzButton")->click();
        });
        kontrolka<QAbstractButton>(f, "Boj3Button")->click();
        QCOMPARE(tytul, QStringLiteral("JAV: 2, BOJ nr 3. Strefy przypisane do wyjścia PK1."));
        QCOMPARE(licznik, QStringLiteral("3"));
        Stos* roboczy = f->podajStosRoboczy();
        QCOMPARE(roboczy->podajLiczbePrzypisan(WLASCICIEL_PRZEKAZNIK_JAV90, 2, 1, 3), 3);
        for (const auto& k : obce)
            QCOMPARE(roboczy->podajLiczbePrzypisan(k[0], k[1], k[2], k[3]), 1);
        QVERIFY(*stos == *przed);
        kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
        QCOMPARE(stos->podajLiczbePrzypisan(WLASCICIEL_PRZEKAZNIK_JAV90, 2, 1, 3), 3);
        // The relay went from 1 row to 3, so the whole table must grow by 2; a different growth
        // means that rows of others were touched or some were stored twice.
        QCOMPARE(stos->podajLiczbeWierszy(), przed->podajLiczbeWierszy() + 2);
        QCOMPARE(int(centrala->czyZmiany()), 1);
        delete Jav90Form;
    }

    // A change of the criterion kind of PK2 of BOJ 4 of unit 6 removes only
    // the rows (114, 6, 2, 4); a change between zone variants keeps them.
    void bojVariantChangeRemovesOnlyItsRelayRows_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("na");
        QTest::addColumn<int>("zostaje");
        // z is the variant to start from, na the one typed, zostaje how many of the two zone rows
        // stay. Variants 0 and 1 use no zones and drop both; moving between variants that do, as
        // from 5 to 8, keeps them.
        QTest::newRow("zones to none") << 2 << 1 << 0;
        QTest::newRow("k of n to none") << 7 << 0 << 0;
        QTest::newRow("zones to zones") << 2 << 3 << 2;
        QTest::newRow("zones to k of n") << 5 << 8 << 2;
    }
    void bojVariantChangeRemovesOnlyItsRelayRows()
    {
        QFETCH(int, z);
        QFETCH(int, na);
        QFETCH(int, zostaje);
        Srodowisko s(4);
        QCOMPARE(tablicaJav90[5]->podajModulBoj(4)->ustalWariantPk2(z), 0);
        for (int strefa : {3, 4})
            stos->dodajPrzypisanie(WLASCICIEL_PRZEKAZNIK_JAV90, 6, 2, ZRODLO_STREFY, strefa, 0, 4);
        // Each key differs from (114, 6, 2, 4) in one field: relay, module, module, unit.
        const int obce[][4] = {{114, 6, 1, 4}, {114, 6, 2, 3}, {114, 6, 2, 5}, {114, 5, 2, 4}};
        for (const auto& k : obce)
            stos->dodajPrzypisanie(k[0], k[1], k[2], ZRODLO_STREFY, 20, 0, k[3]);
        pokazEdytor(Jav90Form, 6);
        TBojForm* b = pokazModul(BojForm, 6, 4);
        QVERIFY(b);
        QCOMPARE(kontrolka<QLabel>(b, "Label9")->text(), QStringLiteral("2"));
        wpisz(kontrolka(b, "WariantWy2ComboBox"), QString::number(na));
        QCOMPARE(b->kopia(4)->podajOpisKryteriumPk2(nullptr, 0), na);
        Stos* r = b->podajStosRoboczy();
        QCOMPARE(r->podajLiczbePrzypisan(WLASCICIEL_PRZEKAZNIK_JAV90, 6, 2, 4), zostaje);
        QCOMPARE(kontrolka<QLabel>(b, "Label9")->text(), QString::number(zostaje));
        // The zone button is expected to follow the variant and not the row count: off for 0, 1
        // and 4, on for the others, so 3 and 8 leave it on.
        QCOMPARE(kontrolka<QAbstractButton>(b, "StrefyButtonWy2")->isEnabled(), na != 0 && na != 1 && na != 4);
        for (const auto& k : obce)
            QCOMPARE(r->podajLiczbePrzypisan(k[0], k[1], k[2], k[3]), 1);
        zamknijBezZmian(b);
        delete Jav90Form;
    }

    // BEK OK merges into the unit editor only: the unit editor's Anuluj
    // leaves the configuration, the table and the modified flag as they were,
    // its OK stores them.
    void bekOkThenUnitEditorDecides_data()
    {
        QTest::addColumn<bool>("okJednostki");
        QTest::newRow("unit editor Anuluj") << false;
        QTest::newRow("unit editor OK") << true;
    }
    void bekOkThenUnitEditorDecides()
    {
        QFETCH(bool, okJednostki);
        Srodowisko s(4);
        stos->dodajPrzypisanie(WLASCICIEL_BEK, 3, 0, ZRODLO_STREFY, 11, 0, 2);
        tablicaJav90[2]->podajModulBek(2)->ustalWariant(2);
        const auto przed = zdjecie(stos);
        TJav90Form* f = pokazEdytor(Jav90Form, 3);
        TBekForm* b = pokazModul(BekForm, 3, 1);
        QVERIFY(b);
        // The editor was opened on module 1 and is moved to 2, so the edits below must land in the
        // module on display, not in the one it opened with.
        wpisz(b->podajListeNumerow(), QStringLiteral("2"), false);
        wpisz(kontrolka(b, "WariantComboBox"), QStringLiteral("7"));
        wpisz(kontrolka(b, "StrefaComboBox"), QStringLiteral("12"));
        wpisz(kontrolka(b, "KomAlmWyEdit"), QStringLiteral("AB"), false);
        wOknie(QStringLiteral("ListaStrefForm"), [](QWidget* l) {
            ListaStrefForm->dodajStrefe(30, 0);
            kontrolka<QAbstractButton>(l, "Button4")->click();
        });
        kontrolka<QAbstractButton>(b, "StrefyButton")->click();
        QCOMPARE(kontrolka<QLabel>(b, "Label2")->text(), QStringLiteral("2"));
        kontrolka<QAbstractButton>(b, "WyjdzButton")->click();
        QVERIFY(!b->isVisible());
        // Merged into the unit editor's copies, nothing further.
        ModulBek* k = f->kopia(3)->podajModulBek(2);
        QCOMPARE(k->podajOpisKryterium(nullptr, 0), 7);
        QCOMPARE(k->podajStrefe(), 12);
        QCOMPARE(k->podajKomAlm(), std::string("AB") + std::string(30, ' '));
        QCOMPARE(f->podajStosRoboczy()->podajLiczbePrzypisan(WLASCICIEL_BEK, 3, 0, 2), 2);
        QVERIFY(*stos == *przed);
        QCOMPARE(tablicaJav90[2]->podajModulBek(2)->podajOpisKryterium(nullptr, 0), 2);
        QCOMPARE(int(centrala->czyZmiany()), 0);
        if (okJednostki) {
            kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
        } else {
            QString pytanie;
            // The answer is set up before the click that raises the question, and the text asked
            // comes back in pytanie. Closing may need the event loop, hence QTRY_VERIFY, which
            // keeps processing events until the form is hidden or time runs out.
            odpowiedz(QMessageBox::Ok, &pytanie);
            kontrolka<QAbstractButton>(f, "AnulujButton")->click();
            QTRY_VERIFY(!f->isVisible());
            QCOMPARE(pytanie, QStringLiteral("Uwaga! Zmiany będą anulowane!"));
        }
        const ModulBek* m = tablicaJav90[2]->podajModulBek(2);
        QCOMPARE(m->podajOpisKryterium(nullptr, 0), okJednostki ? 7 : 2);
        QCOMPARE(m->podajStrefe(), okJednostki ? 12 : 3);
        // k still points into the copies of the unit editor, which is hidden but not deleted. They
        // keep AB even after Anuluj, so the two messages are equal only if OK stored them.
        QCOMPARE(m->podajKomAlm() == k->podajKomAlm(), okJednostki);
        QCOMPARE(stos->podajLiczbePrzypisan(WLASCICIEL_BEK, 3, 0, 2), okJednostki ? 2 : 1);
        QCOMPARE(*stos == *przed, !okJednostki);
        QCOMPARE(int(centrala->czyZmiany()), okJednostki ? 1 : 0);
        delete Jav90Form;
    }

    // A module editor's Anuluj asks 51001 only when it drops an edit; its
    // copies and rows go, the unit editor's stay.
    void moduleEditorAsksOnlyWhenItDropsSomething_data()
    {
        // edycja picks the edit: 0 none, 1 variant 2 to 3 and back, 2 a message, 3 variant 2 to 0
        // and back. Cases 1 and 3 both end on the variant they began with, but only case 3 asks:
        // passing through variant 0 removes the zone row for good, while variant 3 keeps it.
        QTest::addColumn<int>("edycja");
        QTest::addColumn<bool>("pyta");
        QTest::newRow("nothing edited") << 0 << false;
        QTest::newRow("variant changed and changed back") << 1 << false;
        QTest::newRow("message typed") << 2 << true;
        QTest::newRow("zone rows removed") << 3 << true;
    }
    void moduleEditorAsksOnlyWhenItDropsSomething()
    {
        QFETCH(int, edycja);
        QFETCH(bool, pyta);
        Srodowisko s(4);
        QCOMPARE(tablicaJav90[0]->podajModulBuv(1)->ustalWariantPk1(2), 0);
        stos->dodajPrzypisanie(WLASCICIEL_PRZEKAZNIK_JAV90, 1, 1, ZRODLO_STREFY, 5, 0, 5);
        TJav90Form* f = pokazEdytor(Jav90Form, 1);
        const std::string przedUszk = f->kopia(1)->podajModulBuv(1)->podajKomUszkPk2();
        TBuvForm* b = pokazModul(BuvForm, 1, 1);
        QVERIFY(b);
        QCOMPARE(kontrolka<QLabel>(b, "IlePrzypLabel")->text(), QStringLiteral("1"));
        if (edycja == 1) {
            wpisz(kontrolka(b, "WariantComboBox"), QStringLiteral("3"));
            wpisz(kontrolka(b, "WariantComboBox"), QStringLiteral("2"));
        } else if (edycja == 2) {
            wpisz(kontrolka(b, "KomUszkWy2Edit"), QStringLiteral("X"), false);
        } else if (edycja == 3) {
            wpisz(kontrolka(b, "WariantComboBox"), QStringLiteral("0"));
            wpisz(kontrolka(b, "WariantComboBox"), QStringLiteral("2"));
        }
        if (pyta) {
            // Cancel keeps the editor and its edit.
            QString pytanie;
            odpowiedz(QMessageBox::Cancel, &pytanie);
            kontrolka<QAbstractButton>(b, "AnulujButton")->click();
            QTRY_COMPARE(pytanie, QStringLiteral("Uwaga! Zmiany będą anulowane!"));
            QVERIFY(b->isVisible());
            odpowiedz(QMessageBox::Ok);
        }
        kontrolka<QAbstractButton>(b, "AnulujButton")->click();
        QTRY_VERIFY(!b->isVisible());
        QCOMPARE(f->kopia(1)->podajModulBuv(1)->podajKomUszkPk2(), przedUszk);
        QCOMPARE(f->podajStosRoboczy()->podajLiczbePrzypisan(WLASCICIEL_PRZEKAZNIK_JAV90, 1, 1, 5), 1);
        // After an OK the merged edits are the editor's starting point: no question.
        b = pokazModul(BuvForm, 1, 1);
        wpisz(kontrolka(b, "KomAlmWy1Edit"), QStringLiteral("Y"), false);
        kontrolka<QAbstractButton>(b, "WyjdzButton")->click();
        QCOMPARE(int(centrala->czyZmiany()), 0);
        // Opened again, the editor starts from the unit editor's copies, where Y now is. With
        // nothing edited since, Anuluj closes it at once, so no answer is prepared.
        b = pokazModul(BuvForm, 1, 1);
        QCOMPARE(kontrolka<QLineEdit>(b, "KomAlmWy1Edit")->text(), QStringLiteral("Y"));
        kontrolka<QAbstractButton>(b, "AnulujButton")->click();
        QVERIFY(!b->isVisible());
        delete Jav90Form;
    }

    // No module editor opens for unit 0, a unit or a module that does not
    // exist, or without an open unit editor.
    void moduleEditorsOpenOnlyOnExistingModules()
    {
        Srodowisko s(4);
        TJav90Form* f = utworzForme(Jav90Form, static_cast<QWidget*>(nullptr));
        auto* bek = utworzForme(BekForm, static_cast<QWidget*>(f));
        auto* boj = utworzForme(BojForm, static_cast<QWidget*>(f));
        auto* buv = utworzForme(BuvForm, static_cast<QWidget*>(f));
        QVERIFY(!bek->ustalModul(1, 1));  // the unit editor is closed
        // The number is set without a successful ustalModul(), so exec() has to refuse by itself
        // and return Rejected instead of opening.
        bek->ustalNumer(1);
        QCOMPARE(bek->exec(), int(QDialog::Rejected));
        // With the unit editor shown, ustalModul() decides by the numbers alone: units 1 to
        // liczbaJav90, modules 1 to 8 for BEK, 1 to 4 for BOJ and only 1 for BUV. The cases sit on
        // both sides of these limits, such as BOJ 5 refused and BOJ 4 accepted.
        pokazEdytor(Jav90Form, 1);
        // clang-format off
        const std::tuple<TModulForm*, int, int, bool> przypadki[] = {
            {bek, 0, 1, false}, {bek, liczbaJav90 + 1, 1, false}, {bek, 1, 0, false}, {bek, 1, 9, false},
            {boj, 1, 5, false}, {buv, 1, 2, false}, {bek, liczbaJav90, 8, true}, {boj, 2, 4, true},
            {buv, 3, 1, true}};
        // clang-format on
        for (const auto& [m, j, nr, otwiera] : przypadki)
            QCOMPARE(m->ustalModul(j, nr), otwiera);
        // No unit shown: the module buttons are off and do nothing.
        wpisz(f->podajListeNumerow(), QStringLiteral("0"), false);
        QCOMPARE(f->podajNumer(), 0);
        QVERIFY(!kontrolka(f, "Bek1Button")->isEnabled());
        // A disabled button cannot be clicked, so the method behind it is called directly to prove
        // that it opens nothing without a unit.
        f->otworzModul(TJav90Form::Bek, 1);
        QVERIFY(!bek->isVisible());
        zamknijBezZmian(f);
        delete Jav90Form;
    }

    // Module numbers of the BEK and BOJ editors wrap, and a number outside
    // them shows module 1.
    void moduleNumbersWrapAndFallBackToOne_data()
    {
        QTest::addColumn<bool>("boj");
        QTest::newRow("BEK") << false;
        QTest::newRow("BOJ") << true;
    }
    void moduleNumbersWrapAndFallBackToOne()
    {
        QFETCH(bool, boj);
        Srodowisko s(4);
        pokazEdytor(Jav90Form, 1);
        // The two editors have different pointer types and ?: needs a common one, so one side is
        // cast to the base class and the other converts.
        TModulForm* m = boj ? static_cast<TModulForm*>(pokazModul(BojForm, 1, 1)) : pokazModul(BekForm, 1, 1);
        QVERIFY(m);
        const int n = boj ? 4 : 8;
        wpisz(m->podajListeNumerow(), QString::number(n), false);
        kontrolka<QAbstractButton>(m, "NastepnyButton")->click();
        QCOMPARE(m->podajNumer(), 1);
        kontrolka<QAbstractButton>(m, "PoprzedniButton")->click();
        QCOMPARE(m->podajNumer(), n);
        // n + 3 is 11 for BEK and 7 for BOJ, past the end in both. Module 1 is a real module and
        // not an empty display, so its fields must stay enabled.
        wpisz(m->podajListeNumerow(), QString::number(n + 3), false);
        QCOMPARE(m->podajNumer(), 1);
        QVERIFY(kontrolka(m, "WariantComboBox")->isEnabled());
        m->close();
        QTRY_VERIFY(!m->isVisible());
        delete Jav90Form;
    }
};

QTEST_MAIN(TestJav90)
#include "test_jav90.moc"
