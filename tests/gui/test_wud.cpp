// The WUD editor and its PK output, LK input and BOH output editors: the
// frame's behaviour, one transaction per WUD editor, the rows each output
// owns, when a sub-editor opens and asks, and what the input editor refuses.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "element.h"
#include "forms/edytory/wud/wudform.h"
#include "forms/edytory/wud/wudlkform.h"
#include "forms/edytory/wud/wudwyjscieform.h"
#include "forms/listy/listastref.h"
#include "pomoc_edytorow.h"
#include "ramka_testy.h"
#include "rodzajeprzypisan.h"
#include "stos.h"
#include "typelementu.h"

namespace {

// Describes the WUD editor for the shared frame tests, with the PU box as its sample field. The
// value travels as text, "1" for ticked, so a check box fits the same description as a typed
// field.
OpisEdytora opisWud()
{
    OpisEdytora o;
    o.forma = [] { return utworzForme(WudForm, static_cast<QWidget*>(nullptr)); };
    o.zniszcz = [] { delete WudForm; };
    o.otworz = otworzWud;
    o.nastepny = "NastepnyButton";
    o.poprzedni = "PoprzedniButton";
    o.ok = "WyjdzButton";
    o.pole = "WyjPuCheckBox";
    o.dobra = QStringLiteral("1");
    // Clicks only when the box differs from the wanted state, because a click toggles: writing "1"
    // to a ticked box would clear it. A real click also emits clicked(), which setChecked() would
    // not.
    o.wprowadz = [](QWidget* pole, const QString& v) {
        auto* b = static_cast<QCheckBox*>(pole);
        if (b->isChecked() != (v == QStringLiteral("1")))
            b->click();
    };
    o.zachowujeBezObiektu = true;  // no device: the display keeps what it showed
    // Device numbers start at 1 and the table at 0, so device 7 is tablicaWud[6]. The same offset
    // holds throughout the tests.
    o.zModelu = [](int nr) { return QString::number(tablicaWud[nr - 1]->podajTypPu()); };
    // Reads the editor's own copy of the device, not the model. With no editor or no copy the
    // result is an empty string, which cannot be mistaken for type "0".
    o.zKopii = [](int nr) {
        const Wud* w = WudForm ? WudForm->kopia(nr) : nullptr;
        return w ? QString::number(w->podajTypPu()) : QString();
    };
    return o;
}

// A sub-editor shown on part `czesc` of device nr of the open WUD editor.
template <class T>
T* pokazPod(T*& global, int nr, int czesc)
{
    // The WUD editor is passed as the parent, and the sub-editor works on its copies, so WudForm
    // must already be open on the device. The tests delete only WudForm at the end.
    T* f = utworzForme(global, static_cast<QWidget*>(WudForm));
    // A refused device or part gives null and leaves the form hidden, so callers can check the
    // result before using it.
    if (!f->ustalWud(nr, czesc))
        return nullptr;
    // show() returns at once, unlike exec(), so the test can go on to drive the form from its own
    // code.
    f->show();
    return f;
}

// Copies the whole assignment table, so that a later == against the snapshot finds a row that was
// added, dropped or changed anywhere, not only in the rows a test touches.
std::unique_ptr<Stos> zdjecie(const Stos* s)
{
    auto z = std::make_unique<Stos>();
    z->kopiujZ(*s);
    return z;
}

// Every field of every device, as a copy to compare with later.
std::vector<std::unique_ptr<Wud>> zdjecieWud()
{
    std::vector<std::unique_ptr<Wud>> w;
    for (int i = 0; i < liczbaWud; ++i)
        w.push_back(std::make_unique<Wud>(*tablicaWud[i]));
    return w;
}
// Compares device by device at the same index, so the snapshot must have been taken with the same
// liczbaWud; the indexing relies on it holding an entry for each device.
bool bezZmian(const std::vector<std::unique_ptr<Wud>>& przed)
{
    for (int i = 0; i < liczbaWud; ++i)
        if (!rowneWud(*przed[size_t(i)], *tablicaWud[i]))
            return false;
    return true;
}

// Closes a dialog by `przycisk` (the close box when null) and answers the
// question 51001 with `odp` when it is asked; returns its text ("" when none).
QString zamknijOdpowiadajac(QDialog* d, QMessageBox::StandardButton odp = QMessageBox::Ok,
                            QAbstractButton* przycisk = nullptr)
{
    // The answer has to be prepared before the dialog is closed, since the question comes up
    // inside click() or close() and has to be answered before that call can return.
    pomoc_gui::Odpowiedzi o(0);
    o.krok([](QWidget* m) { return qobject_cast<QMessageBox*>(m) != nullptr; }, pomoc_gui::nacisnij(odp),
           {false, true, false});
    if (przycisk)
        przycisk->click();
    else
        d->close();
    // value(0) gives an empty string when no question was recorded, so a caller tests for "not
    // asked" by comparing with QString().
    return o.teksty.value(0);
}

// Closes by the close box and says OK to a possible question. A failing QVERIFY leaves only this
// helper, so the calling test still runs on to its own clean-up.
void zamknij(QDialog* d)
{
    zamknijOdpowiadajac(d);
    QVERIFY(!d->isVisible());
}

// In the zone list that opens next: zones `strefy` of the own panel, then "Ok".
void wybierzStrefy(std::initializer_list<int> strefy, QString* tytul = nullptr)
{
    // The numbers are copied into a vector because the handler runs after this function has
    // returned, when the array behind the initializer_list is gone.
    std::vector<int> z(strefy);
    // Only registers the handler, so it must be called before the click that opens the list. The
    // vector is captured by value, but `tytul` is a bare pointer and must outlive the handler.
    wOknie(QStringLiteral("ListaStrefForm"), [z, tytul](QWidget* l) {
        if (tytul)
            *tytul = l->windowTitle();
        for (int s : z)
            ListaStrefForm->dodajStrefe(s, 0);
        kontrolka<QAbstractButton>(l, "Button4")->click();
    });
}

}  // namespace

// Each test builds its own Srodowisko, prepares the model, opens the editor and finds controls by
// object name. In the assignment table a WUD device owns rows by sub-index: 2 is the PK output and
// LS i is i + 2, so LS 1 has 3 and LS 2 has 4. An edit moves from the sub-editor's copy to the WUD
// editor's copy on the first OK, and to the model on the second.
class TestWud : public QObject {
    Q_OBJECT

private slots:
    // The rows come from the shared helper, and ramka() runs its checks once per row against the
    // description built by opisWud().
    void ramka_data() { daneRamki(); }
    void ramka() { sprawdzRamke(opisWud()); }

    void editorShowsPlaceBoxesAndFilter()
    {
        Srodowisko s(4);
        // Places device 7 on element 10 (index 9), which is what the place text is later expected
        // to show. It is also the one device the filter should leave in the list.
        QCOMPARE(tablicaElementow[9]->ustalTyp(Wud::KOD_TYPU), 0);
        QCOMPARE(tablicaElementow[9]->podajTypElementu()->ustalPrzypisanie(7), 0);
        tablicaWud[6]->ustalTypPk(3);
        // Only LK 2 gets a variant other than 0, so its box must be ticked while the one of LK 1
        // stays clear.
        tablicaWud[6]->ustalWariantLk(2, 1);
        TWudForm* f = pokazEdytor(WudForm, 7);
        QCOMPARE(kontrolka<QLineEdit>(f, "ElementEdit")->text(), QStringLiteral("Linia 1  Element 10"));
        // clang-format off
        for (auto [nazwa, zaznaczony] : {std::pair{"WyjPkCheckBox", true}, {"WejLk1CheckBox", false},
                                         {"WejLk2CheckBox", true}, {"ModulBohCheckBox", false}})
            QVERIFY2(kontrolka<QCheckBox>(f, nazwa)->isChecked() == zaznaczony, nazwa);
        // clang-format on
        // The PK and LK boxes only show: a click puts them back.
        kontrolka<QCheckBox>(f, "WyjPkCheckBox")->click();
        QVERIFY(kontrolka<QCheckBox>(f, "WyjPkCheckBox")->isChecked());
        // The restored tick alone would not prove that the click changed nothing, so the copy's
        // type is checked too.
        QCOMPARE(f->kopia(7)->podajTypPk(), 3);
        // The BOH box stores the flag and enables its button; unticking keeps
        // the outputs.
        auto* bohButton = kontrolka<QPushButton>(f, "BohButton");
        QVERIFY(!bohButton->isEnabled());
        // Gives LS 2 a type while the BOH box is clear, so that the ticking and unticking that
        // follow have something they could wrongly erase.
        f->kopia(7)->ustalTypLs(2, 1);
        kontrolka<QCheckBox>(f, "ModulBohCheckBox")->click();
        QVERIFY(bohButton->isEnabled());
        kontrolka<QCheckBox>(f, "ModulBohCheckBox")->click();
        QVERIFY(!bohButton->isEnabled());
        QCOMPARE(int(f->kopia(7)->podajModulBoh()), 0);
        QCOMPARE(f->kopia(7)->podajTypLs(2), 1);
        kontrolka<QCheckBox>(f, "PrzypisaneBox")->click();
        // Device 7 passes the filter, so the editor must stay on it instead of moving to another
        // number.
        QCOMPARE(f->podajListeNumerow()->count(), 1);
        QCOMPARE(f->podajNumer(), 7);
        kontrolka<QCheckBox>(f, "PrzypisaneBox")->click();
        zamknij(f);
        delete WudForm;
    }

    // Every sub-editor closed with OK, then the WUD editor cancelled: the
    // configuration, the table and the modified flag are as they were. The
    // same edits with the WUD editor's OK reach both and set the flag.
    void subEditorsOkThenWudCancelLeavesEverything_data()
    {
        QTest::addColumn<bool>("zatwierdzWud");
        QTest::newRow("WUD Anuluj") << false;
        QTest::newRow("WUD OK") << true;
    }
    // Opens the three sub-editors in turn, each closed with its own OK, then checks three stages:
    // the merged copies, the untouched model, and the model after the WUD editor's OK or Anuluj.
    void subEditorsOkThenWudCancelLeavesEverything()
    {
        QFETCH(bool, zatwierdzWud);
        Srodowisko s(4);
        // The BOH button is enabled only with this flag, so it is set in the model before the
        // editor opens.
        tablicaWud[2]->ustalModulBoh(1);
        stos->dodajPrzypisanie(WLASCICIEL_WUD, 3, 2, ZRODLO_STREFY, 11, 0, 0);
        // A row of another owner. Saving the WUD editor must leave it in place, which the OK
        // branch checks at its end.
        stos->dodajPrzypisanie(WLASCICIEL_QEL, 1, 0, ZRODLO_STREFY, 5, 0, 0);
        // Both snapshots are taken after the set-up and before the editor opens, so a later
        // difference can only come from the editors.
        const auto stosPrzed = zdjecie(stos);
        const auto wudPrzed = zdjecieWud();
        TWudForm* f = pokazEdytor(WudForm, 3);
        // Each handler sets its flag as its last step. If a window never opened, its checks would
        // be skipped silently, and the flags turn that into a failure.
        bool pk = false, lk = false, boh = false;
        QString ilePk;
        wOknie(QStringLiteral("WyjsciePkForm"), [&](QWidget* m) {
            wpisz(kontrolka(m, "TypComboBox"), QStringLiteral("3"));
            wpisz(kontrolka(m, "WariantComboBox"), QStringLiteral("5"));
            // The zone list opens from inside this handler, so its own handler is registered here,
            // just before the click on StrefyButton.
            wybierzStrefy({7, 8});
            kontrolka<QAbstractButton>(m, "StrefyButton")->click();
            // Read after the list has closed and before OK, so it shows the count in the PK
            // editor's own working table.
            ilePk = kontrolka<QLabel>(m, "IleLabel")->text();
            kontrolka<QAbstractButton>(m, "WyjdzButton")->click();
            pk = true;
        });
        kontrolka<QAbstractButton>(f, "Button1")->click();
        wOknie(QStringLiteral("WejscieLkForm"), [&](QWidget* m) {
            wpisz(kontrolka(m, "WariantComboBox"), QStringLiteral("2"));
            wpisz(kontrolka(m, "StrefaComboBox"), QStringLiteral("9"));
            kontrolka<QAbstractButton>(m, "WyjdzButton")->click();
            lk = true;
        });
        // Button3 opens LK input 2, as the zone read back from part 2 of the copy shows; Button1
        // above opens the PK output.
        kontrolka<QAbstractButton>(f, "Button3")->click();
        wOknie(QStringLiteral("BohForm"), [&](QWidget* m) {
            wpisz(kontrolka(m, "TypComboBox"), QStringLiteral("1"));
            wpisz(kontrolka(m, "WariantComboBox"), QStringLiteral("2"));
            wybierzStrefy({4});
            kontrolka<QAbstractButton>(m, "StrefyButton")->click();
            kontrolka<QAbstractButton>(m, "WyjdzButton")->click();
            boh = true;
        });
        kontrolka<QAbstractButton>(f, "BohButton")->click();
        QVERIFY(pk && lk && boh);
        QCOMPARE(ilePk, QStringLiteral("3"));  // zone 11 of the model and the two chosen
        // Merged into the WUD editor's copies only.
        QVERIFY(kontrolka<QCheckBox>(f, "WyjPkCheckBox")->isChecked());
        QVERIFY(kontrolka<QCheckBox>(f, "WejLk2CheckBox")->isChecked());
        const Wud* k = f->kopia(3);
        QCOMPARE(k->podajOpisKryteriumPk(nullptr, 0), 5);
        QCOMPARE(k->podajStrefeLk(2), 9);
        QCOMPARE(k->podajOpisKryteriumLs(1, nullptr, 0), 2);
        // Sub-index 2 holds the PK output's zone 11 plus 7 and 8, which makes 3. Sub-index 3 holds
        // LS 1's single zone 4.
        QCOMPARE(f->podajStosRoboczy()->podajLiczbePrzypisan(WLASCICIEL_WUD, 3, 2, 0), 3);
        QCOMPARE(f->podajStosRoboczy()->podajLiczbePrzypisan(WLASCICIEL_WUD, 3, 3, 0), 1);
        // Up to here three sub-editors have been confirmed, yet the global table, the devices and
        // the modified flag must still be as they were before the editor opened.
        QVERIFY(*stos == *stosPrzed);
        QVERIFY(bezZmian(wudPrzed));
        QCOMPARE(int(centrala->czyZmiany()), 0);
        if (zatwierdzWud) {
            kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
            QCOMPARE(tablicaWud[2]->podajOpisKryteriumPk(nullptr, 0), 5);
            QCOMPARE(tablicaWud[2]->podajStrefeLk(2), 9);
            QCOMPARE(tablicaWud[2]->podajTypLs(1), 1);
            QCOMPARE(stos->podajLiczbePrzypisan(WLASCICIEL_WUD, 3, 2, 0), 3);
            QCOMPARE(stos->podajLiczbePrzypisan(WLASCICIEL_WUD, 3, 3, 0), 1);
            QCOMPARE(stos->podajLiczbePrzypisan(WLASCICIEL_QEL, 1, 0, 0), 1);
            QCOMPARE(int(centrala->czyZmiany()), 1);
        } else {
            // Anuluj asks because the confirmed sub-editors left changes in the WUD editor's
            // copies, and OK to the question drops them.
            const QString pytanie =
                zamknijOdpowiadajac(f, QMessageBox::Ok, kontrolka<QAbstractButton>(f, "AnulujButton"));
            QVERIFY(!f->isVisible());
            QCOMPARE(pytanie, QStringLiteral("Uwaga! Zmiany będą anulowane!"));
            QVERIFY(*stos == *stosPrzed);
            QVERIFY(bezZmian(wudPrzed));
            QCOMPARE(int(centrala->czyZmiany()), 0);
        }
        delete WudForm;
    }

    // A sub-editor's Anuluj asks 51001 only when it drops an edit; OK to the
    // question leaves the WUD editor's copies and table as they were.
    void subEditorAsksOnlyWhenItDropsAnEdit_data()
    {
        QTest::addColumn<int>("edycja");
        QTest::newRow("no edit") << 0;
        QTest::newRow("type edited") << 1;
        QTest::newRow("zones edited") << 2;
    }
    // Answers Cancel first: without an edit there is no question and the form closes, and with an
    // edit the form must stay open until a second attempt is answered with OK.
    void subEditorAsksOnlyWhenItDropsAnEdit()
    {
        QFETCH(int, edycja);
        Srodowisko s(4);
        // Type 1 with variant 2 differs from both the edited type 3 and an empty device, so a
        // leaked edit or a reset would show in the final checks.
        tablicaWud[4]->ustalTypPk(1);
        tablicaWud[4]->ustalWariantPk(2);
        TWudForm* f = pokazEdytor(WudForm, 5);
        // Taken from the WUD editor's working table, not the global one, because that is where a
        // sub-editor's OK would put its rows.
        const auto roboczyPrzed = zdjecie(f->podajStosRoboczy());
        TWyjsciePkForm* p = pokazPod(WyjsciePkForm, 5, 1);
        QVERIFY(p);
        if (edycja == 1)
            wpisz(kontrolka(p, "TypComboBox"), QStringLiteral("3"));
        if (edycja == 2) {
            wybierzStrefy({3});
            kontrolka<QAbstractButton>(p, "StrefyButton")->click();
        }
        const QString pytanie =
            zamknijOdpowiadajac(p, QMessageBox::Cancel, kontrolka<QAbstractButton>(p, "AnulujButton"));
        if (edycja == 0) {
            QCOMPARE(pytanie, QString());
            QVERIFY(!p->isVisible());
        } else {
            QCOMPARE(pytanie, QStringLiteral("Uwaga! Zmiany będą anulowane!"));
            QVERIFY(p->isVisible());
            // Cancel kept the form open with its edit, so it is closed again here, this time with
            // OK to the question.
            zamknij(p);
        }
        QCOMPARE(f->kopia(5)->podajTypPk(), 1);
        QCOMPARE(f->kopia(5)->podajOpisKryteriumPk(nullptr, 0), 2);
        QVERIFY(*f->podajStosRoboczy() == *roboczyPrzed);
        zamknij(f);
        delete WudForm;
    }

    // No sub-editor for device 0, a device the model has not, a part the
    // device has not, or while the WUD editor is closed.
    void subEditorsOpenOnlyForExistingParts()
    {
        Srodowisko s(4);
        TWudForm* f = utworzForme(WudForm, static_cast<QWidget*>(nullptr));
        auto* pk = utworzForme(WyjsciePkForm, static_cast<QWidget*>(f));
        // Device 1 and part 1 are valid, and the same pair is not refused for its numbers, so only
        // the closed WUD editor can be the reason.
        QVERIFY(!pk->ustalWud(1, 1));  // the WUD editor is closed
        pokazEdytor(WudForm, 1);
        auto* lk = utworzForme(WejscieLkForm, static_cast<QWidget*>(f));
        auto* boh = utworzForme(BohForm, static_cast<QWidget*>(f));
        // clang-format off
        const struct {
            // A pointer to the common base lets one table drive the three forms. The cases sit on
            // the edges: PK has part 1 only, LK parts 1 and 2, BOH parts 1 to 4, and the device
            // may be 1 to liczbaWud.
            TPodedytorWud* forma;
            int nr, czesc;
            bool otwiera;
        } przypadki[] = {
            {pk, 0, 1, false}, {pk, liczbaWud + 1, 1, false}, {pk, 1, 2, false}, {pk, liczbaWud, 1, true},
            {lk, 2, 0, false}, {lk, 2, 3, false}, {lk, 2, 2, true},
            {boh, 2, 0, false}, {boh, 2, 5, false}, {boh, 0, 4, false}, {boh, 2, 4, true},
        };
        // clang-format on
        for (const auto& c : przypadki)
            QCOMPARE(c.forma->ustalWud(c.nr, c.czesc), c.otwiera);
        // A device number set past the check is not opened either.
        pk->ustalNumer(0);
        // exec() has to return Rejected at once. If the form opened here, nobody would close it
        // and the test would hang.
        QCOMPARE(pk->exec(), int(QDialog::Rejected));
        QVERIFY(!pk->isVisible());
        // No device shown in the WUD editor: its buttons do nothing.
        wpisz(f->podajListeNumerow(), QStringLiteral("x"), false);
        // Text that is no number leaves the editor on number 0, meaning no device, and the four
        // sub-editor buttons are disabled.
        QCOMPARE(f->podajNumer(), 0);
        for (const char* b : {"Button1", "Button2", "Button3", "BohButton"})
            QVERIFY2(!kontrolka<QWidget>(f, b)->isEnabled(), b);
        zamknij(f);
        delete WudForm;
    }

    // The BOH editor: the rows of LS 2 carry sub-index 4 and are not counted
    // for LS 1; only LS 1..4 are shown; next and previous wrap.
    void bohRowsOfEachLsAreItsOwn()
    {
        Srodowisko s(4);
        tablicaWud[1]->ustalModulBoh(1);
        // LS 1 and LS 2 get the same type and variant, so a difference between their counts can
        // come only from the rows each one owns.
        for (int i : {1, 2}) {
            tablicaWud[1]->ustalTypLs(i, 1);
            tablicaWud[1]->ustalWariantLs(i, 2);
        }
        // Sub-index 3 belongs to LS 1, so the first count shown is 1 and LS 2 starts without rows.
        stos->dodajPrzypisanie(WLASCICIEL_WUD, 2, 3, ZRODLO_STREFY, 30, 0, 0);
        TWudForm* f = pokazEdytor(WudForm, 2);
        TBohForm* b = pokazPod(BohForm, 2, 1);
        QVERIFY(b);
        auto* ile = kontrolka<QLabel>(b, "IleLabel");
        QCOMPARE(ile->text(), QStringLiteral("1"));
        kontrolka<QAbstractButton>(b, "NastepnaButton")->click();
        QCOMPARE(b->podajCzesc(), 2);
        QString tytul;
        wybierzStrefy({5, 6}, &tytul);
        kontrolka<QAbstractButton>(b, "StrefyButton")->click();
        QCOMPARE(tytul, QStringLiteral("WUD: 2, Strefy przypisane do wyjścia LS 2."));
        QCOMPARE(ile->text(), QStringLiteral("2"));
        Stos* r = b->podajStosRoboczy();
        // The two zones chosen on LS 2 must land under sub-index 4, while LS 1 keeps its one row
        // under 3 and the PK output under 2 gains none.
        QCOMPARE(r->podajLiczbePrzypisan(WLASCICIEL_WUD, 2, 4, 0), 2);
        QCOMPARE(r->podajLiczbePrzypisan(WLASCICIEL_WUD, 2, 3, 0), 1);
        QCOMPARE(r->podajLiczbePrzypisan(WLASCICIEL_WUD, 2, 2, 0), 0);
        kontrolka<QAbstractButton>(b, "PoprzedniaButton")->click();
        QCOMPARE(b->podajCzesc(), 1);
        QCOMPARE(ile->text(), QStringLiteral("1"));
        // Going back from LS 1 wraps to LS 4, the last output.
        kontrolka<QAbstractButton>(b, "PoprzedniaButton")->click();
        QCOMPARE(b->podajCzesc(), 4);
        // A typed LS number other than 1..4 shows no output and edits nothing.
        for (const QString& t : {QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("x")}) {
            wpisz(b->podajListeNumerow(), t, false);
            QCOMPARE(b->podajCzesc(), 0);
            QVERIFY(!kontrolka<QWidget>(b, "StrefyGroupBox")->isEnabled());
        }
        wpisz(b->podajListeNumerow(), QStringLiteral("3"), false);
        // A changed type sets variant 1 of that output only.
        wpisz(kontrolka(b, "TypComboBox"), QStringLiteral("3"));
        // LS 3 takes variant 1 with its new type, while LS 2 keeps the variant 2 set at the start.
        QCOMPARE(b->kopia()->podajOpisKryteriumLs(3, nullptr, 0), 1);
        QCOMPARE(b->kopia()->podajOpisKryteriumLs(2, nullptr, 0), 2);
        kontrolka<QAbstractButton>(b, "WyjdzButton")->click();
        QCOMPARE(f->podajStosRoboczy()->podajLiczbePrzypisan(WLASCICIEL_WUD, 2, 4, 0), 2);
        QCOMPARE(f->kopia(2)->podajTypLs(3), 3);
        // The BOH editor's OK reaches only the WUD editor's copies, so the configuration does not
        // count as modified yet.
        QCOMPARE(int(centrala->czyZmiany()), 0);
        zamknij(f);
        delete WudForm;
    }

    // The PK output editor: a changed type sets variant 1 and keeps the rows;
    // type 0 has no variants and shows its type text twice.
    void pkTypeChangeKeepsRowsAndType0HasNoVariants()
    {
        Srodowisko s(4);
        tablicaWud[0]->ustalTypPk(1);
        tablicaWud[0]->ustalWariantPk(2);
        stos->dodajPrzypisanie(WLASCICIEL_WUD, 1, 2, ZRODLO_STREFY, 12, 0, 0);
        pokazEdytor(WudForm, 1);
        TWyjsciePkForm* p = pokazPod(WyjsciePkForm, 1, 1);
        QVERIFY(kontrolka<QWidget>(p, "StrefyButton")->isEnabled());
        wpisz(kontrolka(p, "TypComboBox"), QStringLiteral("3"));
        QCOMPARE(p->kopia()->podajOpisKryteriumPk(nullptr, 0), 1);
        // Type 3 with variant 1 offers no zones here, so the button is disabled and the count is
        // blank. The row for zone 12 stays in the working table all the same, as the count of 1
        // below shows.
        QVERIFY(!kontrolka<QWidget>(p, "StrefyButton")->isEnabled());
        QCOMPARE(kontrolka<QLabel>(p, "IleLabel")->text(), QString());
        QCOMPARE(p->podajStosRoboczy()->podajLiczbePrzypisan(WLASCICIEL_WUD, 1, 2, 0), 1);
        // 2 is a number but not an accepted PK type, so it is refused just like text: the field is
        // emptied and the copy keeps type 3.
        for (const QString& zly : {QStringLiteral("2"), QStringLiteral("x")}) {
            wpisz(kontrolka(p, "TypComboBox"), zly);
            QCOMPARE(tekstPola(kontrolka(p, "TypComboBox")), QString());
            QCOMPARE(p->kopia()->podajTypPk(), 3);
        }
        wpisz(kontrolka(p, "WariantComboBox"), QStringLiteral("9"));
        // Unlike the type field, a refused variant is not emptied: the field goes back to the
        // stored 1.
        QCOMPARE(tekstPola(kontrolka(p, "WariantComboBox")), QStringLiteral("1"));
        wpisz(kontrolka(p, "TypComboBox"), QStringLiteral("0"));
        QCOMPARE(kontrolka<QComboBox>(p, "WariantComboBox")->count(), 0);
        QCOMPARE(kontrolka<QTextEdit>(p, "TypRichEdit")->toPlainText(), QStringLiteral("Wyjście nieaktywne."));
        QCOMPARE(kontrolka<QTextEdit>(p, "WariantRichEdit")->toPlainText(), QStringLiteral("Wyjście nieaktywne."));
        zamknij(p);
        zamknij(WudForm);
        delete WudForm;
    }

    // The LK input editor stores only a variant 0..3 and a zone
    // 1..liczbaStref typed as numbers; anything else empties the field.
    void lkInputRefusesWhatIsNoVariantOrZone_data()
    {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("wpisane");
        QTest::addColumn<int>("zapisane");  // -1: refused, -2: liczbaStref
        QTest::newRow("variant x") << "WariantComboBox"
                                   << "x" << -1;
        QTest::newRow("variant empty") << "WariantComboBox"
                                       << "" << -1;
        QTest::newRow("variant 4") << "WariantComboBox"
                                   << "4" << -1;
        QTest::newRow("variant -1") << "WariantComboBox"
                                    << "-1" << -1;
        QTest::newRow("variant 0") << "WariantComboBox"
                                   << "0" << 0;
        QTest::newRow("variant 3") << "WariantComboBox"
                                   << "3" << 3;
        QTest::newRow("zone 0") << "StrefaComboBox"
                                << "0" << -1;
        QTest::newRow("zone abc") << "StrefaComboBox"
                                  << "abc" << -1;
        QTest::newRow("zone past the last") << "StrefaComboBox"
                                            << "N+1" << -1;
        QTest::newRow("zone the last") << "StrefaComboBox"
                                       << "N" << -2;
    }
    // Types one value into one field and compares the stored value before and after. A refused
    // entry must leave it unchanged and empty the field.
    void lkInputRefusesWhatIsNoVariantOrZone()
    {
        QFETCH(QString, pole);
        QFETCH(QString, wpisane);
        QFETCH(int, zapisane);
        Srodowisko s(4);
        // Starts from variant 2 and zone 6, values no accepted variant row types, so storing 0 or
        // 3 is a visible change and a refusal must leave 2 or 6 behind.
        tablicaWud[3]->ustalWariantLk(1, 2);
        tablicaWud[3]->ustalStrefeLk(1, 6);
        pokazEdytor(WudForm, 4);
        TWejscieLkForm* l = pokazPod(WejscieLkForm, 4, 1);
        QVERIFY(l);
        const bool wariant = pole == QStringLiteral("WariantComboBox");
        // Reads whichever stored value belongs to the field under test, so the same checks serve
        // the variant and the zone rows.
        auto stan = [&] { return wariant ? l->kopia()->podajOpisWariantuLk(1, nullptr, 0) : l->kopia()->podajStrefeLk(1); };
        const int przed = stan();
        // The rows are built before this test's Srodowisko exists, so they carry "N" and "N+1" as
        // text. Here they become liczbaStref and liczbaStref + 1, the last accepted zone and the
        // first refused one.
        if (wpisane.startsWith(QLatin1Char('N')))
            wpisane = QString::number(liczbaStref + (wpisane == QStringLiteral("N+1") ? 1 : 0));
        if (zapisane == -2)
            zapisane = liczbaStref;
        wpisz(kontrolka(l, pole.toLatin1().constData()), wpisane);
        QCOMPARE(stan(), zapisane < 0 ? przed : zapisane);
        if (zapisane < 0)
            QCOMPARE(tekstPola(kontrolka(l, pole.toLatin1().constData())), QString());
        // Input 2 was never edited, so its variant must still be 0 whatever was typed for input 1.
        QCOMPARE(l->kopia()->podajOpisWariantuLk(2, nullptr, 0), 0);
        zamknij(l);
        zamknij(WudForm);
        delete WudForm;
    }

    // The groups follow the variant; a typed message is padded to 32; the
    // input number is 1 or 2 only.
    void lkInputGroupsMessagesAndNumbers()
    {
        Srodowisko s(4);
        pokazEdytor(WudForm, 8);
        TWejscieLkForm* l = pokazPod(WejscieLkForm, 8, 2);
        const char* grupy[] = {"NumerStrefyGroupBox", "KomAlarmTechGroupBox", "KomunikatGroupBox"};
        // Rows are variants 0 to 3 and columns follow `grupy`: variant 1 shows the second group,
        // variant 2 the first, variant 3 the third, and variant 0 none.
        const bool widoczne[4][3] = {{false, false, false}, {false, true, false}, {true, false, false}, {false, false, true}};
        // The order matters for what follows: the loop ends on variant 3, which leaves the message
        // group shown for typing and is the variant expected after OK.
        for (int v = 0; v <= 3; ++v) {
            wpisz(kontrolka(l, "WariantComboBox"), QString::number(v));
            for (int g = 0; g < 3; ++g)
                QVERIFY2(kontrolka<QWidget>(l, grupy[g])->isVisibleTo(l) == widoczne[v][g], grupy[g]);
        }
        wpisz(kontrolka(l, "KomunikatUszkEdit"), QStringLiteral("AB"), false);
        // Two letters and 30 spaces make the stored 32 characters. The message of input 1 must
        // stay equal to the model's.
        QCOMPARE(l->kopia()->podajKomUszkLk(2), "AB" + std::string(30, ' '));
        QCOMPARE(l->kopia()->podajKomUszkLk(1), tablicaWud[7]->podajKomUszkLk(1));
        kontrolka<QAbstractButton>(l, "NastepnaButton")->click();
        // The form was opened on input 2, so next wraps round to input 1.
        QCOMPARE(l->podajCzesc(), 1);
        wpisz(l->podajListeNumerow(), QStringLiteral("3"), false);
        QCOMPARE(l->podajCzesc(), 0);
        QVERIFY(!kontrolka<QWidget>(l, "WariantGroupBox")->isEnabled());
        // OK is pressed while no input is shown, and the edits made earlier to input 2 must still
        // reach the WUD editor's copy.
        kontrolka<QAbstractButton>(l, "WyjdzButton")->click();
        QCOMPARE(WudForm->kopia(8)->podajKomUszkLk(2), "AB" + std::string(30, ' '));
        QCOMPARE(WudForm->kopia(8)->podajOpisWariantuLk(2, nullptr, 0), 3);
        zamknij(WudForm);
        delete WudForm;
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestWud)
#include "test_wud.moc"
