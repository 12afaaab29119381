// The PK relay and LS output editors (one editor for the twins): the frame's
// behaviour for each, then the delay field, the criteria rows kept or removed
// by a type or variant change, the variant range, and the fixed fault relay.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "kodowanie.h"
#include "pomoc_edytorow.h"
#include "rodzajeprzypisan.h"
#include "forms/ramka/poleczasu.h"
#include "pomoc_wyjsc.h"
#include "ramka_testy.h"
#include "stos.h"
#include "wyjscie.h"
#include "forms/edytory/wyjscieform.h"

namespace {

// A missing output gives an empty string, so the frame's checks can tell "no object" from an
// output whose type is 0.
QString typZ(const Wyjscie* w)
{
    return w ? QString::number(w->podajTyp()) : QString();
}

// Describes the PK editor to sprawdzRamke, which knows neither the form class nor the model table.
// The lambdas capture nothing and read PkForm at each call, so they follow a form that was
// destroyed and created again.
OpisEdytora opisPk()
{
    OpisEdytora o;
    // The null parent is cast because a bare nullptr passed through a template would lose the
    // QWidget* type.
    o.forma = [] { return utworzForme(PkForm, static_cast<QWidget*>(nullptr)); };
    o.zniszcz = [] { delete PkForm; };
    o.otworz = otworzPk;
    o.pole = "TypComboBox";
    o.dobra = QStringLiteral("3");
    o.zla = QStringLiteral("9");
    o.poOdmowie = QString();  // a refused type leaves the relay's display as it was
    o.zModelu = [](int nr) { return typZ(tablicaPk[nr - 1]); };
    // With no form open there is no copy to ask, and typZ turns the null into empty text.
    o.zKopii = [](int nr) { return typZ(PkForm ? PkForm->kopia(nr) : nullptr); };
    o.bezObiektu = QStringLiteral("0");  // the type box shows item 0
    return o;
}

// The same description for the twin editor. The expected text after a refusal differs: here it is
// the stored type, while for PK it is empty.
OpisEdytora opisLs()
{
    OpisEdytora o;
    o.forma = [] { return utworzForme(LsForm, static_cast<QWidget*>(nullptr)); };
    o.zniszcz = [] { delete LsForm; };
    o.otworz = otworzLs;
    o.pole = "TypComboBox";
    o.dobra = QStringLiteral("3");
    o.zla = QStringLiteral("6");
    o.poOdmowie = QStringLiteral("0");  // the LS editor shows the stored type again
    o.zModelu = [](int nr) { return typZ(tablicaLs[nr - 1]); };
    o.zKopii = [](int nr) { return typZ(LsForm ? LsForm->kopia(nr) : nullptr); };
    o.bezObiektu = QStringLiteral("0");  // the type box shows item 0
    return o;
}

// The PK or LS editor, shown (modal, not waited for) at output nr.
TWyjscieForm* pokazWyjscia(bool ls, int nr)
{
    // One cast is enough: the conditional operator then converts the PK form's pointer to the
    // shared base by itself.
    return ls ? static_cast<TWyjscieForm*>(pokazEdytor(LsForm, nr)) : pokazEdytor(PkForm, nr);
}

// Outputs are numbered from 1 and the tables from 0, so output 2 is element 1. The number is not
// checked; callers must pass one the model has.
Wyjscie* wyjscieModelu(bool ls, int nr)
{
    return ls ? static_cast<Wyjscie*>(tablicaLs[nr - 1]) : tablicaPk[nr - 1];
}

}  // namespace

// Qt Test runs a slot once for each row its _data twin adds, so QFETCH names and types must match
// the columns. The tests that build a Srodowisko set the model first and open the form afterwards,
// because the form edits copies of the outputs and a working table of assignments, and these reach
// the model on OK.
class TestPkLs : public QObject {
    Q_OBJECT

private slots:
    void ramkaPk_data() { daneRamki(); }
    void ramkaPk() { sprawdzRamke(opisPk()); }
    void ramkaLs_data() { daneRamki(); }
    void ramkaLs() { sprawdzRamke(opisLs()); }

    // What the user puts into the delay field of relay 2 (type 3, 03:20).
    void opoznienie_data()
    {
        // The second column is expected twice: as the field's text and as the delay held by the
        // relay's copy.
        QTest::addColumn<QString>("wpisane");
        QTest::addColumn<QString>("pokazane");
        QTest::newRow("15:30 gives 10:00") << "15:30"
                                           << "10:00";
        // At 10 minutes the limit is already reached, so the 5 seconds are dropped as well.
        QTest::newRow("10:05 gives 10:00") << "10:05"
                                           << "10:00";
        // Minutes of 25 are not cut to 10 as 15 is: the 3 from the initial 03:20 stays and the
        // typed 00 replaces the 20 seconds, which gives 03:00.
        QTest::newRow("25:00 keeps the old minutes") << "25:00"
                                                     << "03:00";
        QTest::newRow("07:45 taken") << "07:45"
                                     << "07:45";
    }
    void opoznienie()
    {
        QFETCH(QString, wpisane);
        QFETCH(QString, pokazane);
        Srodowisko s(4);
        QCOMPARE(tablicaPk[1]->ustalTyp(3), 0);
        QCOMPARE(tablicaPk[1]->ustalMinutyOpoznienia(3), 0);
        QCOMPARE(tablicaPk[1]->ustalSekundyOpoznienia(20), 0);
        TWyjscieForm* f = pokazWyjscia(false, 2);
        auto* czas = kontrolka<TPoleCzasu>(f, "CzasMaskEdit");
        QVERIFY(czas->isEnabled());
        QCOMPARE(czas->text(), QStringLiteral("03:20"));
        // As pasted over the whole field.
        czas->setFocus();
        // The selection makes insert replace the whole text in one step, so the field has to judge
        // all the digits together and not key by key.
        czas->selectAll();
        czas->insert(wpisane);
        QCOMPARE(czas->displayText(), pokazane);
        const Pk* c = PkForm->kopia(2);
        // The copy is compared too, as a field could show the corrected time while passing on the
        // typed one.
        QCOMPARE(tekstCzasu(c->podajMinutyOpoznienia(), c->podajSekundyOpoznienia()), pokazane);
        // The edit must not reach the model before OK. In the 25:00 row both sides hold 3 minutes,
        // so it is the other rows that tell the copy from the model.
        QCOMPARE(tablicaPk[1]->podajMinutyOpoznienia(), 3);
        zamknijBez(f);
    }

    // A type without a delay, or no output at all: the field shows 00:00,
    // is disabled, and nothing typed reaches a copy.
    void opoznienieBezTypuZOpoznieniem()
    {
        Srodowisko s(4);
        QCOMPARE(tablicaPk[1]->ustalTyp(1), 0);
        TWyjscieForm* f = pokazWyjscia(false, 2);
        auto* czas = kontrolka<TPoleCzasu>(f, "CzasMaskEdit");
        // Number 2 is the relay of type 1, which has no delay; number 0 matches no relay, so the
        // form has no object to write to.
        for (const QString& numer : {QStringLiteral("2"), QStringLiteral("0")}) {
            wpisz(f->podajListeNumerow(), numer, false);
            QVERIFY(!czas->isEnabled());
            // Called directly because a disabled field gets no keyboard input; the text must be
            // turned down even on this path.
            czas->zastosujTekst(QStringLiteral("05:00"));
            QCOMPARE(czas->text(), QStringLiteral("00:00"));
            // All the copies are checked, since with no relay selected a stray write could land in
            // a relay other than 2.
            for (int nr = 1; nr <= liczbaPk; ++nr)
                QCOMPARE(PkForm->kopia(nr)->podajMinutyOpoznienia(), 0);
        }
        zamknijBez(f);
    }

    // The owner's criteria rows stay while the criterion kind stays, and go
    // when it changes; the rows of other owners never change.
    void wierszeKryteriow_data()
    {
        // typ and wariant are the starting state, pole and wpisane the single edit made in the
        // form, and zostaje how many of output 2's two rows survive it.
        QTest::addColumn<bool>("ls");
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("wariant");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("wpisane");
        QTest::addColumn<int>("zostaje");
        QTest::newRow("PK 3/5 to 3/6, zones to zones") << false << 3 << 5 << "WariantComboBox"
                                                       << "6" << 2;
        QTest::newRow("PK 4/7 to 4/11, zones to zones") << false << 4 << 7 << "WariantComboBox"
                                                        << "11" << 2;
        QTest::newRow("PK 4/7 to 4/8, zones to QEL inputs") << false << 4 << 7 << "WariantComboBox"
                                                            << "8" << 0;
        QTest::newRow("PK 4/9 to 4/10, QEL to QEL") << false << 4 << 9 << "WariantComboBox"
                                                    << "10" << 2;
        // A new type restarts at variant 1, and for type 3 that variant uses no criterion, so both
        // rows go although the variant field was not touched.
        QTest::newRow("PK 4/7 to type 3 (variant 1, none)") << false << 4 << 7 << "TypComboBox"
                                                            << "3" << 0;
        // Variant 23 is not accepted, so the copy stays at 7 with the same criterion kind and
        // there is no reason to drop rows.
        QTest::newRow("PK refused variant keeps rows") << false << 4 << 7 << "WariantComboBox"
                                                       << "23" << 2;
        QTest::newRow("LS 4/7 to 4/21, zones to QOV inputs") << true << 4 << 7 << "WariantComboBox"
                                                             << "21" << 0;
        QTest::newRow("LS 2/2 to type 1 (variant 1, none)") << true << 2 << 2 << "TypComboBox"
                                                            << "1" << 0;
        QTest::newRow("LS 3/5 to 3/8, zones to zones") << true << 3 << 5 << "WariantComboBox"
                                                       << "8" << 2;
    }
    void wierszeKryteriow()
    {
        QFETCH(bool, ls);
        QFETCH(int, typ);
        QFETCH(int, wariant);
        QFETCH(QString, pole);
        QFETCH(QString, wpisane);
        QFETCH(int, zostaje);
        Srodowisko s(4);
        // The owner kind in the assignment table: 129 for a PK relay, 130 for an LS output.
        // Together with the output number it selects the owner's rows.
        const int rodzaj = ls ? 130 : 129;
        Wyjscie* w = wyjscieModelu(ls, 2);
        QCOMPARE(w->ustalTyp(typ), 0);
        QCOMPARE(w->ustalWariant(wariant), 0);
        // The source kind comes from the model, so the rows added below fit the starting variant.
        // Zero would mean a variant without criteria, and the test would then prove nothing.
        const int zrodlo = w->podajTypPrzypisania();
        QVERIFY(zrodlo != 0);
        // Outputs 2 and 3 get two identical rows each. Output 3 is the control: a removal that
        // ignored the owner's number would take its rows too. Zones have 0 as their input number,
        // other sources get input 3.
        for (int i = 1; i <= 2; ++i) {
            stos->dodajPrzypisanie(rodzaj, 2, 0, zrodlo, i, zrodlo == ZRODLO_STREFY ? 0 : 3, 0);
            stos->dodajPrzypisanie(rodzaj, 3, 0, zrodlo, i, zrodlo == ZRODLO_STREFY ? 0 : 3, 0);
        }
        TWyjscieForm* f = pokazWyjscia(ls, 2);
        QCOMPARE(kontrolka<QLabel>(f, "IlePrzypLabel")->text(), QStringLiteral("2"));
        QVERIFY(kontrolka(f, "StrefyButton")->isEnabled());
        wpisz(kontrolka(f, pole.toLatin1().constData()), wpisane);
        // The working table changes with the edit itself, while the model's table still holds both
        // rows until OK is clicked.
        QCOMPARE(f->podajStosRoboczy()->podajLiczbePrzypisan(rodzaj, 2, 0, 0), zostaje);
        QCOMPARE(f->podajStosRoboczy()->podajLiczbePrzypisan(rodzaj, 3, 0, 0), 2);
        QCOMPARE(stos->podajLiczbePrzypisan(rodzaj, 2, 0, 0), 2);
        kontrolka<QAbstractButton>(f, "OkButton")->click();
        QCOMPARE(stos->podajLiczbePrzypisan(rodzaj, 2, 0, 0), zostaje);
        QCOMPARE(stos->podajLiczbePrzypisan(rodzaj, 3, 0, 0), 2);
        // The OK click leaves the form object in existence, so the test deletes it.
        delete f;
    }

    // Only 1..the type's maximum reaches the relay; a number with bit 7
    // never flips the continuity flag. A type change starts at variant 1 and
    // keeps the flag.
    void zakresWariantu_data()
    {
        // bajt is the whole stored byte: the variant in the low seven bits and the continuity flag
        // in bit 7. Variant 8 with the flag is 0x80 | 8 = 0x88.
        QTest::addColumn<bool>("flaga");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("wpisane");
        QTest::addColumn<int>("bajt");
        QTest::addColumn<QString>("pokazane");
        QTest::newRow("8 taken, flag kept") << true << "WariantComboBox"
                                            << "8" << 0x88 << "8";
        QTest::newRow("9 above type 3's maximum") << true << "WariantComboBox"
                                                  << "9" << 0x85 << "5";
        QTest::newRow("0 refused") << false << "WariantComboBox"
                                   << "0" << 0x05 << "5";
        // 129 is 0x81, which stored as it is would read as variant 1 with the flag set. The whole
        // number is compared with the maximum of 8, so 0x05 stays.
        QTest::newRow("129 does not set the flag") << false << "WariantComboBox"
                                                   << "129" << 0x05 << "5";
        // 130 is 0x82; its low bits alone would pass as variant 2. It is refused as a whole, and
        // both the variant 5 and the flag remain.
        QTest::newRow("130 does not clear the flag") << true << "WariantComboBox"
                                                     << "130" << 0x85 << "5";
        QTest::newRow("text refused") << true << "WariantComboBox"
                                      << "x" << 0x85 << "5";
        QTest::newRow("type 4: variant 1, flag kept") << true << "TypComboBox"
                                                      << "4" << 0x81 << "4";
        // Choosing the type already set still counts as a type change: variant 5 falls back to 1
        // and 0x85 becomes 0x81.
        QTest::newRow("same type again: variant 1, flag kept") << true << "TypComboBox"
                                                               << "3" << 0x81 << "3";
        QTest::newRow("type 0: variant 1, flag kept") << true << "TypComboBox"
                                                      << "0" << 0x81 << "0";
    }
    void zakresWariantu()
    {
        QFETCH(bool, flaga);
        QFETCH(QString, pole);
        QFETCH(QString, wpisane);
        QFETCH(int, bajt);
        QFETCH(QString, pokazane);
        Srodowisko s(4);
        QCOMPARE(tablicaPk[1]->ustalTyp(3), 0);
        // Unlike the form's field, the model's setter takes the combined byte, here 0x85 when
        // flaga is true.
        QCOMPARE(tablicaPk[1]->ustalWariant(5 | (flaga ? 0x80 : 0)), 0);
        TWyjscieForm* f = pokazWyjscia(false, 2);
        auto* warianty = kontrolka<QComboBox>(f, "WariantComboBox");
        // Checked before the edit, because the list follows the type: type 3 offers 8 variants,
        // with item 7 reading "8".
        QCOMPARE(warianty->count(), 8);
        QCOMPARE(warianty->itemText(7), QStringLiteral("8"));
        QWidget* w = kontrolka(f, pole.toLatin1().constData());
        wpisz(w, wpisane);
        QCOMPARE(PkForm->kopia(2)->podajWariant(), bajt);
        // After a refusal the edited field must return to the stored value and not keep the
        // rejected text.
        QCOMPARE(tekstPola(w), pokazane);
        QCOMPARE(kontrolka<QCheckBox>(f, "KontrolaCiaglosciLiniiCheckBox")->isChecked(), (bajt & 0x80) != 0);
        zamknijBez(f);
    }

    // Relay 1 is the fixed fault relay: type text 175, every field disabled,
    // its continuity flag shown read-only; nothing reaches its copy. LS
    // output 1 is an ordinary output.
    void przekaznikUszkodzenia()
    {
        Srodowisko s(4);
        // The flag is set before the form opens, so a checked box proves that the state was read
        // from the model.
        tablicaPk[0]->ustalKontroleCiaglosci(1);
        TWyjscieForm* f = pokazWyjscia(false, 1);
        std::string t;
        tablicaPk[0]->podajOpisTypu(&t, 7);
        QCOMPARE(kontrolka<QTextEdit>(f, "TypRichEdit")->toPlainText(), doEkranu(t));
        // Without this the comparison above would also pass with two empty texts.
        QVERIFY(!t.empty());
        for (const char* nazwa : {"TypComboBox", "WariantComboBox", "CzasMaskEdit", "StrefyButton",
                                  "KontrolaCiaglosciLiniiCheckBox"})
            QVERIFY2(!kontrolka(f, nazwa)->isEnabled(), nazwa);
        auto* kontrola = kontrolka<QCheckBox>(f, "KontrolaCiaglosciLiniiCheckBox");
        QVERIFY(kontrola->isChecked());
        // Signals that reach the handlers anyway change nothing.
        auto* typy = kontrolka<QComboBox>(f, "TypComboBox");
        // setCurrentIndex does not emit activated, which Qt keeps for the user's choice, and a
        // disabled box gets no clicks. Both signals are therefore emitted by hand to reach the
        // handlers.
        typy->setCurrentIndex(3);
        emit typy->activated(3);
        emit kontrola->clicked(false);
        QCOMPARE(PkForm->kopia(1)->podajTyp(), tablicaPk[0]->podajTyp());
        QCOMPARE(PkForm->kopia(1)->podajWariant(), tablicaPk[0]->podajWariant());
        // Relay 2 is editable.
        wpisz(f->podajListeNumerow(), QStringLiteral("2"), false);
        // The same widgets serve all relays, so their enabled state has to be worked out again
        // when the number changes.
        QVERIFY(typy->isEnabled());
        QVERIFY(kontrola->isEnabled());
        zamknijBez(f);

        TWyjscieForm* l = pokazWyjscia(true, 1);
        QVERIFY(kontrolka(l, "TypComboBox")->isEnabled());
        // findChild is asked directly because a null result is the expected one: the LS form has
        // no such box.
        QVERIFY(!l->findChild<QWidget*>(QStringLiteral("KontrolaCiaglosciLiniiCheckBox")));
        wpisz(kontrolka(l, "TypComboBox"), QStringLiteral("5"));
        QCOMPARE(LsForm->kopia(1)->podajTyp(), 5);
        // The variant list is rebuilt for the new type: LS type 5 has 5 variants.
        QCOMPARE(kontrolka<QComboBox>(l, "WariantComboBox")->count(), 5);
        zamknijBez(l);
    }

    // The number list holds the model's outputs; with one output next and
    // previous stay on it.
    void listaNumerow_data()
    {
        // typCentrali decides how many outputs the model has: 10 gives 3 relays and 1 LS output, 5
        // gives 2 LS outputs.
        QTest::addColumn<bool>("ls");
        QTest::addColumn<int>("typCentrali");
        QTest::addColumn<int>("liczba");
        QTest::newRow("PK, 3 relays") << false << 10 << 3;
        QTest::newRow("LS, 1 output") << true << 10 << 1;
        QTest::newRow("LS, 2 outputs") << true << 5 << 2;
    }
    void listaNumerow()
    {
        QFETCH(bool, ls);
        QFETCH(int, typCentrali);
        QFETCH(int, liczba);
        Srodowisko s(typCentrali);
        TWyjscieForm* f = pokazWyjscia(ls, 1);
        QComboBox* lista = f->podajListeNumerow();
        QCOMPARE(lista->count(), liczba);
        QCOMPARE(lista->itemText(liczba - 1), QString::number(liczba));
        // Previous from output 1 wraps to the last one, and next from there wraps back to 1. With
        // 3 relays that is 1, 3, 1; with one output both steps end on 1.
        kontrolka<QAbstractButton>(f, "PoprzedniaButton")->click();
        QCOMPARE(f->podajNumer(), liczba);
        kontrolka<QAbstractButton>(f, "NastepnaButton")->click();
        QCOMPARE(f->podajNumer(), 1);
        // One past the last number, such as 4 of 3 relays, selects nothing: the form reports
        // number 0 and disables its fields.
        wpisz(lista, QString::number(liczba + 1), false);
        QCOMPARE(f->podajNumer(), 0);
        QVERIFY(!kontrolka(f, "TypComboBox")->isEnabled());
        zamknijBez(f);
    }

    // The list of the variant's criterion kind opens for the output's own
    // rows, edits the working table only, and refreshes the count.
    void listaKryteriow_data()
    {
        // typ and wariant pick the criterion kind, and that decides which list window the button
        // opens; the title must name the output's own kind and number.
        QTest::addColumn<bool>("ls");
        QTest::addColumn<int>("nr");
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("wariant");
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QString>("tytul");
        QTest::newRow("LS zones") << true << 3 << 3 << 5 << "ListaStrefForm"
                                  << "Strefy wybrane jako kryterium zadziałania wyjścia LS nr 3";
        QTest::newRow("PK zones") << false << 4 << 1 << 2 << "ListaStrefForm"
                                  << "Strefy wybrane jako kryterium zadziałania wyjścia PK nr 4";
        QTest::newRow("PK QEL inputs") << false << 2 << 4 << 8 << "ListaQelForm"
                                       << "Elementy QEL wybrane jako kryterium zadziałania wyjścia PK nr 2";
        QTest::newRow("LS QOV inputs") << true << 2 << 4 << 21 << "ListaQovForm"
                                       << "Elementy QOV wybrane jako kryterium zadziałania wyjścia LS nr 2";
    }
    void listaKryteriow()
    {
        QFETCH(bool, ls);
        QFETCH(int, nr);
        QFETCH(int, typ);
        QFETCH(int, wariant);
        QFETCH(QString, okno);
        QFETCH(QString, tytul);
        Srodowisko s(4);
        const int rodzaj = ls ? 130 : 129;
        Wyjscie* w = wyjscieModelu(ls, nr);
        QCOMPARE(w->ustalTyp(typ), 0);
        QCOMPARE(w->ustalWariant(wariant), 0);
        const int zrodlo = w->podajTypPrzypisania();
        stos->dodajPrzypisanie(rodzaj, nr, 0, zrodlo, 1, zrodlo == ZRODLO_STREFY ? 0 : 1, 0);
        TWyjscieForm* f = pokazWyjscia(ls, nr);
        QCOMPARE(kontrolka<QLabel>(f, "IlePrzypLabel")->text(), QStringLiteral("1"));
        QString widziany;
        // Set up before the click, because the list runs inside it: the next line after the click
        // is reached once the list has closed.
        wOknie(okno, [&](QWidget* m) {
            widziany = m->windowTitle();
            kontrolka<QAbstractButton>(m, "WyczyscAllButton")->click();
            kontrolka<QAbstractButton>(m, "Button4")->click();
        });
        kontrolka<QAbstractButton>(f, "StrefyButton")->click();
        QCOMPARE(widziany, tytul);
        QCOMPARE(f->podajStosRoboczy()->podajLiczbePrzypisan(rodzaj, nr, 0, 0), 0);
        QCOMPARE(kontrolka<QLabel>(f, "IlePrzypLabel")->text(), QStringLiteral("0"));
        // The cleared list changed the working table alone; the model keeps its row, and closing
        // without OK must leave it there.
        QCOMPARE(stos->podajLiczbePrzypisan(rodzaj, nr, 0, 0), 1);
        zamknijBez(f);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPkLs)
#include "test_pkls.moc"
