// The line element editor: the frame's behaviour, navigation across lines,
// the type list, the factory number, the settings panels and the duplicate
// logical-number warning.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <algorithm>
#include <iterator>
#include <set>

#include "forms/edytory/elementyliniowe/elementylinioweform.h"
#include "forms/edytory/elementyliniowe/listatypow.h"
#include "forms/edytory/elementyliniowe/powtorzonynumer.h"
#include "pomoc_edytorow.h"
#include "qam.h"
#include "qel.h"
#include "ramka_testy.h"
#include "typelementu.h"

namespace {

// Element index of a position.
int indeks(int linia, int element)
{
    // Positions and the result count from 1: (1, 1) gives 1 and (2, 7) gives liczbaElementowLinii
    // + 7. tablicaElementow counts from 0, so its users take off 1, while kopia() gets the number
    // as it is.
    return (linia - 1) * liczbaElementowLinii + element;
}

// Declares the model's element at a position as type `kod` with assignment n.
void deklaruj(int linia, int element, int kod, int n = -1)
{
    Element* e = tablicaElementow[indeks(linia, element) - 1];
    // The type has to be set first, since the assignment belongs to the object podajTyp() returns.
    // A failed comparison leaves only this helper, and the test goes on.
    QCOMPARE(e->ustalTyp(kod), 0);
    // The default -1 leaves the assignment as the type set it, while 0 is a real value and is
    // written.
    if (n >= 0)
        QCOMPARE(e->podajTyp()->ustalPrzypisanie(n), 0);
}

// A null element gives an empty string and not "0", so a missing copy can't pass for zone 0.
QString strefaZ(Element* e)
{
    return e ? QString::number(e->podajTyp()->podajPrzypisanie()) : QString();
}

// Tells the shared frame tests how to make, open and destroy this editor, which buttons it has,
// and how to read one sample field both from the model and from the editor's working copy.
OpisEdytora opisElementow()
{
    OpisEdytora o;
    o.forma = [] { return utworzForme(ElementyLinioweForm, static_cast<QWidget*>(nullptr)); };
    o.zniszcz = [] { delete ElementyLinioweForm; };
    o.otworz = otworzElementyLiniowe;
    o.nastepny = "NastepnyButton";
    o.poprzedni = "PoprzedniButton";
    o.ok = "OKButton";
    // The zone of a detector at line 1, element 2; the frame's number is
    // the element number on the current line.
    o.przygotuj = [] { deklaruj(1, 2, 1); };
    o.pole = "StrefaComboBox";
    o.dobra = QStringLiteral("5");
    // A zone the field must refuse; poOdmowie below is the text it shows afterwards, here an empty
    // one.
    o.zla = QStringLiteral("9999");
    o.poOdmowie = QString();
    o.zModelu = [](int nr) { return strefaZ(tablicaElementow[nr - 1]); };
    // The form may already be gone when this is called, so the global pointer is tested before it
    // is used.
    o.zKopii = [](int nr) { return strefaZ(ElementyLinioweForm ? ElementyLinioweForm->kopia(nr) : nullptr); };
    o.bezObiektuStoi = true;
    return o;
}

// The editor shown (not modally) on a configuration of panel type `typ`,
// prepared by `przygotuj` before the opening.
struct Edytor {
    // The order matters: srodowisko is set up before the body runs, przygotuj then fills the
    // model, and only after that is the form made, so that its working copies hold the prepared
    // elements.
    explicit Edytor(int typ = 4, const std::function<void()>& przygotuj = {}) : srodowisko(typ)
    {
        if (przygotuj)
            przygotuj();
        f = utworzForme(ElementyLinioweForm, static_cast<QWidget*>(nullptr));
        f->show();
    }
    ~Edytor()
    {
        // Tests the global pointer and not f, which would keep its old value if the form had been
        // deleted meanwhile. The body runs before srodowisko is destroyed, so the form goes first.
        if (ElementyLinioweForm) {
            f->ustalZatwierdzone(1);
            f->close();
            delete ElementyLinioweForm;
        }
    }
    // T can be left out where only the visibility, the enabled state or the focus of a control
    // matters.
    template <class T = QWidget>
    T* k(const char* nazwa) const { return kontrolka<T>(f, nazwa); }
    // Picks the line, then the element, as typed numbers.
    void idz(int linia, int element) const
    {
        // The line comes first, because the element number is taken on the line current at that
        // moment.
        wpisz(k<QComboBox>("LiniaComboBox"), QString::number(linia), false);
        wpisz(k<QComboBox>("ElementyComboBox"), QString::number(element), false);
    }
    std::pair<int, int> pozycja() const { return {f->podajNrLinii(), f->podajNumer()}; }
    // Reads the editor's working copy and not tablicaElementow, so a test sees an edit before OK
    // has written it back.
    TypElementu* typ(int linia, int element) const { return f->kopia(indeks(linia, element))->podajTyp(); }
    void nastepny() const { k<QAbstractButton>("NastepnyButton")->click(); }
    void poprzedni() const { k<QAbstractButton>("PoprzedniButton")->click(); }

    Srodowisko srodowisko;
    TElementyLinioweForm* f = nullptr;
};

// What the duplicate warning showed, and how it was answered.
struct Ostrzezenie {
    // These hold the texts of the latest warning only, while ile counts them all.
    QString numer, element;
    int ile = 0;
};
enum class Odpowiedz {
    Ok,
    Anuluj,
    Esc
};

// Answers the next duplicate warnings in turn.
void odpowiadaj(Ostrzezenie* w, std::vector<Odpowiedz> odpowiedzi)
{
    // Ends the recursion: with no answers left, no handler is set up.
    if (odpowiedzi.empty())
        return;
    const Odpowiedz o = odpowiedzi.front();
    odpowiedzi.erase(odpowiedzi.begin());
    // The handler runs after this function has returned, so it copies the answer and the rest of
    // the list. w is only a pointer, and what it points to must outlive the dialogs.
    wOknie(QStringLiteral("PowtNrLogicznyForm"), [w, o, odpowiedzi](QWidget* d) {
        w->numer = kontrolka<QLabel>(d, "Label1")->text();
        w->element = kontrolka<QLabel>(d, "Label3")->text();
        ++w->ile;
        // The next handler is set up before this dialog closes, because the editor may open the
        // next warning as soon as this one is answered.
        odpowiadaj(w, odpowiedzi);
        if (o == Odpowiedz::Esc)
            QTest::keyClick(d, Qt::Key_Escape);
        else
            kontrolka<QAbstractButton>(d, o == Odpowiedz::Ok ? "OkButton" : "AnulujButton")->click();
    });
}

}  // namespace

// Most tests build an Edytor on a prepared model and compare up to three layers: what the controls
// show, the working copies read through typ(), and tablicaElementow, which must stay as it was
// until OK. Duplicate warnings are answered by handlers set up through odpowiadaj() before the
// step that raises them.
class TestElementyLiniowe : public QObject {
    Q_OBJECT

private slots:
    void ramka_data() { daneRamki(); }
    void ramka() { sprawdzRamke(opisElementow()); }

    void nextAndPreviousWrapAcrossLines_data()
    {
        QTest::addColumn<bool>("filtr");
        QTest::newRow("every element") << false;
        QTest::newRow("only declared") << true;
    }
    void nextAndPreviousWrapAcrossLines()
    {
        QFETCH(bool, filtr);
        // Declared: line 1 element 3, line 2 element 7, the last line but
        // one elements 4 and the last; nothing on the last line.
        Edytor e(4, [] {
            deklaruj(1, 3, 1);
            deklaruj(2, 7, 1);
            deklaruj(liczbaLinii - 1, 4, 1);
            deklaruj(liczbaLinii - 1, liczbaElementowLinii, 1);
        });
        const int L = liczbaLinii, N = liczbaElementowLinii;
        QVERIFY(L > 3);
        // setChecked() does not emit clicked(), so two real clicks follow, which give the editor
        // its signal and end in the state set here: for true it goes true, false, true.
        e.k<QCheckBox>("ZadeklarowaneBox")->setChecked(filtr);
        e.k<QCheckBox>("ZadeklarowaneBox")->click();
        e.k<QCheckBox>("ZadeklarowaneBox")->click();
        using P = std::pair<int, int>;
        if (filtr) {
            QCOMPARE(e.pozycja(), P(1, 3));
            e.nastepny();
            QCOMPARE(e.pozycja(), P(2, 7));
            e.nastepny();
            QCOMPARE(e.pozycja(), P(L - 1, 4));
            // The first of these two steps reaches the last element of line L - 1, and the second
            // goes over the empty last line back to the start.
            e.nastepny();
            e.nastepny();
            QCOMPARE(e.pozycja(), P(1, 3));  // wrapped past the empty last line
            e.poprzedni();
            QCOMPARE(e.pozycja(), P(L - 1, N));
        } else {
            e.idz(L, N);
            e.nastepny();
            QCOMPARE(e.pozycja(), P(1, 1));
            // The two lists must follow the wrap as well, not just the numbers the form keeps.
            QCOMPARE(e.k<QComboBox>("LiniaComboBox")->currentText(), QStringLiteral("1"));
            QCOMPARE(e.k<QComboBox>("ElementyComboBox")->currentText(), QStringLiteral("1"));
            e.poprzedni();
            QCOMPARE(e.pozycja(), P(L, N));
            // Space on the Next button moves exactly once.
            e.idz(2, 10);
            // Space is a button's own click key, so a step on the key press and another on the
            // click would end at element 12.
            QTest::keyClick(e.k("NastepnyButton"), Qt::Key_Space);
            QCOMPARE(e.pozycja(), P(2, 11));
        }
    }

    // With no element shown (the filter on a line without declared
    // elements, or an element number out of range) next, previous, a change
    // of line and OK do nothing; picking a listed element or unticking the
    // filter shows one again.
    void withNoElementShownMovesAndOkDoNothing()
    {
        Edytor e(4, [] { deklaruj(2, 7, 1, 3); });
        using P = std::pair<int, int>;
        auto* filtr = e.k<QCheckBox>("ZadeklarowaneBox");
        auto* linie = e.k<QComboBox>("LiniaComboBox");
        filtr->setChecked(false);
        filtr->click();
        QCOMPARE(e.pozycja(), P(1, 0));
        QVERIFY(!e.k("TypWyborComboBox")->isEnabled());
        QCOMPARE(e.k<QComboBox>("TypWyborComboBox")->currentText(), QStringLiteral("Niezadeklarowany"));
        // 2 is the result that keeps the editor where it is, the same as after Anuluj in the
        // duplicate warning.
        QCOMPARE(e.f->sprawdzNumerLogiczny(), 2);
        auto nicSieNieDzieje = [&] {
            const P przed = e.pozycja();
            e.nastepny();
            QCOMPARE(e.pozycja(), przed);
            e.poprzedni();
            QCOMPARE(e.pozycja(), przed);
            wybierz(linie, 1);
            QCOMPARE(e.pozycja(), przed);
            QCOMPARE(linie->currentText(), QString::number(przed.first));
            e.k<QAbstractButton>("OKButton")->click();
            QVERIFY(e.f->isVisible());
            QCOMPARE(int(centrala->czyZmiany()), 0);
            QCOMPARE(tablicaElementow[indeks(2, 7) - 1]->podajTyp()->podajPrzypisanie(), 3);
        };
        nicSieNieDzieje();
        filtr->click();
        QCOMPARE(e.pozycja(), P(1, 1));
        // An element number out of range: no element; a listed one shows again.
        wpisz(e.k<QComboBox>("ElementyComboBox"), QStringLiteral("0"), false);
        QCOMPARE(e.pozycja(), P(1, 0));
        nicSieNieDzieje();
        wpisz(e.k<QComboBox>("ElementyComboBox"), QStringLiteral("5"), false);
        QCOMPARE(e.pozycja(), P(1, 5));
        e.nastepny();
        QCOMPARE(e.pozycja(), P(1, 6));
        // Now that an element is shown, the same button commits and closes, so the earlier refusal
        // came from the lack of one.
        e.k<QAbstractButton>("OKButton")->click();
        QVERIFY(!e.f->isVisible());
        QCOMPARE(int(centrala->czyZmiany()), 1);
    }

    // A key pressed while "next" has the focus steps to the next element;
    // keys that move the focus and shortcuts keep their meaning.
    void keyOnNextMovesOn_data()
    {
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<int>("modyfikatory");
        QTest::addColumn<bool>("idzie");
        // The last member tells whether the key must take the editor from element 10 to 11 or
        // leave it at 10.
        const std::tuple<const char*, Qt::Key, Qt::KeyboardModifiers, bool> wiersze[] = {
            {"letter", Qt::Key_A, Qt::NoModifier, true},
            {"digit", Qt::Key_5, Qt::NoModifier, true},
            {"page down", Qt::Key_PageDown, Qt::NoModifier, true},
            {"delete", Qt::Key_Delete, Qt::NoModifier, true},
            {"Enter", Qt::Key_Return, Qt::NoModifier, true},
            {"space", Qt::Key_Space, Qt::NoModifier, true},
            {"shift+letter", Qt::Key_B, Qt::ShiftModifier, true},
            {"Tab", Qt::Key_Tab, Qt::NoModifier, false},
            {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, false},
            {"arrow", Qt::Key_Right, Qt::NoModifier, false},
            {"Shift alone", Qt::Key_Shift, Qt::ShiftModifier, false},
            {"Ctrl+letter", Qt::Key_A, Qt::ControlModifier, false},
        };
        for (const auto& [nazwa, k, m, idzie] : wiersze)
            QTest::newRow(nazwa) << int(k) << int(m) << idzie;
    }
    void keyOnNextMovesOn()
    {
        QFETCH(int, klawisz);
        QFETCH(int, modyfikatory);
        QFETCH(bool, idzie);
        Edytor e(4);
        // A widget reports hasFocus() only in an active window, so activation is waited for before
        // the focus is set.
        e.f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.f));
        e.idz(2, 10);
        auto* nastepny = e.k("NastepnyButton");
        nastepny->setFocus();
        QVERIFY(nastepny->hasFocus());
        QTest::keyClick(nastepny, Qt::Key(klawisz), Qt::KeyboardModifiers(modyfikatory));
        QCOMPARE(e.pozycja(), (std::pair<int, int>(2, idzie ? 11 : 10)));
        if (klawisz == Qt::Key_Tab || klawisz == Qt::Key_Backtab)
            QVERIFY(!nastepny->hasFocus());
        // Held down, the key steps on with every repeat.
        if (idzie) {
            // The click above reached 11, this press makes 12 and the repeat 13, while the release
            // must add nothing. The repeat is built by hand because QTest::keyPress has no
            // argument to mark an event as one.
            QTest::keyPress(nastepny, Qt::Key(klawisz), Qt::KeyboardModifiers(modyfikatory));
            QKeyEvent powtorzony(QEvent::KeyPress, klawisz, Qt::KeyboardModifiers(modyfikatory), QString(), true);
            QApplication::sendEvent(nastepny, &powtorzony);
            QTest::keyRelease(nastepny, Qt::Key(klawisz), Qt::KeyboardModifiers(modyfikatory));
            QCOMPARE(e.pozycja(), (std::pair<int, int>(2, 13)));
        }
    }

    // Alt+N / Alt+P from a settings field: the focus stays on that field
    // when the next element shows it too, else it goes to the element list;
    // never on OK, where the next Space would commit and close.
    void focusAfterAMoveStaysOnItsFieldOrTheList_data()
    {
        // The field that has the focus before the move, then the shortcut's letter, then the
        // control that must have the focus afterwards.
        QTest::addColumn<QString>("pole");
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<QString>("potem");
        const auto lista = QStringLiteral("ElementyComboBox");
        // Line 1: detectors at 2 and 3, QEL 1 and 2 at 4 and 5, nothing at 6.
        QTest::newRow("detector zone, next detector") << "StrefaComboBox" << int(Qt::Key_N) << "StrefaComboBox";
        QTest::newRow("detector group, next detector") << "GrupaRG_1" << int(Qt::Key_N) << "GrupaRG_1";
        QTest::newRow("detector zone, next a QEL") << "StrefaComboBox@3" << int(Qt::Key_N) << lista;
        QTest::newRow("QEL option, next QEL") << "Wej1KontrComboBox@4" << int(Qt::Key_N) << "Wej1KontrComboBox";
        QTest::newRow("QEL number, next undeclared") << "NrLogicznyQelComboBox@5" << int(Qt::Key_N) << lista;
        QTest::newRow("QEL number, previous detector") << "NrLogicznyQelComboBox@4" << int(Qt::Key_P) << lista;
        QTest::newRow("detector zone, previous undeclared") << "StrefaComboBox" << int(Qt::Key_P) << lista;
    }
    void focusAfterAMoveStaysOnItsFieldOrTheList()
    {
        QFETCH(QString, pole);
        QFETCH(int, klawisz);
        QFETCH(QString, potem);
        Edytor e(4, [] {
            deklaruj(1, 2, 1);
            deklaruj(1, 3, 1);
            deklaruj(1, 4, Qel::KOD_TYPU, 1);
            deklaruj(1, 5, Qel::KOD_TYPU, 2);
        });
        e.f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.f));
        const QStringList czesci = pole.split(QLatin1Char('@'));
        // "StrefaComboBox@3" starts at element 3, and a name without a number starts at element 2.
        e.idz(1, czesci.size() > 1 ? czesci[1].toInt() : 2);
        QWidget* w = e.k(qPrintable(czesci[0]));
        QVERIFY(w && w->isVisible());
        w->setFocus();
        QVERIFY(w->hasFocus());
        const int przed = e.f->podajNumer();
        // The shortcut clicks its button a moment later, as a user sees it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(klawisz), Qt::AltModifier);
        QTRY_COMPARE(e.f->podajNumer(), przed + (klawisz == Qt::Key_N ? 1 : -1));
        // There may be no focus widget at all when the control that had the focus was hidden, so
        // this is tested before its name is read.
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), potem);
    }

    void okWritesEveryLineBack()
    {
        // Panel type 5 is needed here, because HOF-5006 is only in the long type list.
        Edytor e(5, [] { deklaruj(3, 5, 1, 2); });
        auto* typy = e.k<QComboBox>("TypWyborComboBox");
        e.idz(2, 9);
        wybierz(typy, typy->findText(QStringLiteral("HOF-5006")));
        wybierz(e.k<QComboBox>("SekwencjaComboBox"), 11);
        e.idz(3, 5);
        wpisz(e.k<QComboBox>("StrefaComboBox"), QStringLiteral("40"));
        e.k<QRadioButton>("GrupaRG_1")->click();
        // The new type is so far only in the working copy; the model still has code 0 at this
        // position.
        QCOMPARE(tablicaElementow[indeks(2, 9) - 1]->podajKodTypu(), 0);
        e.k<QAbstractButton>("OKButton")->click();
        QVERIFY(!e.f->isVisible());
        const TypElementu* hof = tablicaElementow[indeks(2, 9) - 1]->podajTyp();
        QCOMPARE(hof->podajKod(), 88);
        QCOMPARE(hof->podajSekwencje(), 11);
        // Code 88 is 0x58, and those two digits stand at the front of the factory number.
        QCOMPARE(tablicaElementow[indeks(2, 9) - 1]->podajNumerSeryjny(), std::string("58000Y000000"));
        const TypElementu* czujka = tablicaElementow[indeks(3, 5) - 1]->podajTyp();
        QCOMPARE(czujka->podajPrzypisanie(), 40);
        QCOMPARE(czujka->podajGrupe(), 1);
        QCOMPARE(int(centrala->czyZmiany()), 1);
    }

    void duplicateLogicalNumberWarnsOnLeaving_data()
    {
        QTest::addColumn<int>("odpowiedz");
        QTest::newRow("OK clears the other and moves on") << int(Odpowiedz::Ok);
        QTest::newRow("Anuluj keeps both and stays") << int(Odpowiedz::Anuluj);
        QTest::newRow("Esc means Anuluj") << int(Odpowiedz::Esc);
    }
    void duplicateLogicalNumberWarnsOnLeaving()
    {
        QFETCH(int, odpowiedz);
        const auto o = Odpowiedz(odpowiedz);
        // Two elements of code 64 hold logical number 5. The editor is put on the second, so the
        // first is the one the warning names.
        Edytor e(4, [] {
            deklaruj(1, 9, 64, 5);
            deklaruj(3, 2, 64, 5);
        });
        e.idz(3, 2);
        Ostrzezenie w;
        odpowiadaj(&w, {o});
        e.nastepny();
        QCOMPARE(w.ile, 1);
        QCOMPARE(w.numer, QStringLiteral("Uwaga! Numer logiczny 5  jest już przypisany."));
        QCOMPARE(w.element, QStringLiteral("przypisania w elemencie QEL-7001 linia 1 element 9."));
        const bool ok = o == Odpowiedz::Ok;
        // OK takes the number from the other holder, which drops to 0, and the element on screen
        // keeps its 5. Anuluj and Esc leave both at 5.
        QCOMPARE(e.typ(1, 9)->podajPrzypisanie(), ok ? 0 : 5);
        QCOMPARE(e.typ(3, 2)->podajPrzypisanie(), 5);
        QCOMPARE(e.pozycja(), (std::pair<int, int>(3, ok ? 3 : 2)));
        QCOMPARE(e.k<QComboBox>("ElementyComboBox")->currentText(), QString::number(ok ? 3 : 2));
        if (ok)
            return;
        // A change of line and OK stay as well; OK neither commits nor closes.
        odpowiadaj(&w, {o, o});
        wybierz(e.k<QComboBox>("LiniaComboBox"), 0);
        QCOMPARE(e.pozycja(), (std::pair<int, int>(3, 2)));
        QCOMPARE(e.k<QComboBox>("LiniaComboBox")->currentText(), QStringLiteral("3"));
        e.k<QAbstractButton>("OKButton")->click();
        QVERIFY(e.f->isVisible());
        // One warning from Next, one from the change of line and one from OK make 3.
        QCOMPARE(w.ile, 3);
        QCOMPARE(int(centrala->czyZmiany()), 0);
    }

    void collisionsByKind_data()
    {
        QTest::addColumn<int>("kodA");
        QTest::addColumn<int>("kodB");
        // The number of warnings when both types hold number 2. Different types can share one
        // numbering, as codes 81 and 88 do, while others, such as QEL and QOV, are counted apart.
        QTest::addColumn<int>("ostrzezen");
        QTest::newRow("HIB-9001 and HOF-5006") << 81 << 88 << 1;
        QTest::newRow("two QEL") << 64 << 64 << 1;
        QTest::newRow("QEL and QOV") << 64 << 66 << 0;
        QTest::newRow("QEL and QAM") << Qel::KOD_TYPU << Qam::KOD_TYPU << 0;
        QTest::newRow("JAV 7000 and JAV 9000") << 96 << 97 << 0;
        QTest::newRow("two detectors of one zone") << 1 << 1 << 0;
    }
    void collisionsByKind()
    {
        QFETCH(int, kodA);
        QFETCH(int, kodB);
        QFETCH(int, ostrzezen);
        Edytor e(5, [&] {
            deklaruj(2, 5, kodB, 2);
            deklaruj(1, 3, kodA, 2);
        });
        e.idz(1, 3);
        Ostrzezenie w;
        // Set up for rows without a warning too, so that an unexpected one is counted and closed
        // and does not block the test.
        odpowiadaj(&w, {Odpowiedz::Ok});
        // 1 lets the editor leave the element, either because nothing clashes or because OK has
        // settled the clash.
        QCOMPARE(e.f->sprawdzNumerLogiczny(), 1);
        QCOMPARE(w.ile, ostrzezen);
        QCOMPARE(e.typ(2, 5)->podajPrzypisanie(), ostrzezen ? 0 : 2);
        // An answer no dialog took must not answer a later test's dialog.
        for (QTimer* t : qApp->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
            delete t;
    }

    void threeHolderWalkStopsAtAnuluj()
    {
        Edytor e(5, [] {
            deklaruj(1, 1, 81, 2);
            deklaruj(1, 4, 82, 2);
            deklaruj(2, 1, 83, 2);
        });
        Ostrzezenie w;
        odpowiadaj(&w, {Odpowiedz::Ok, Odpowiedz::Anuluj});
        const int wynik = e.f->sprawdzNumerLogiczny();
        QCOMPARE(w.ile, 2);
        QCOMPARE(wynik, 2);
        QCOMPARE(w.element, QStringLiteral("przypisania w elemencie HOF-9001 linia 2 element 1."));
        QCOMPARE(e.typ(1, 4)->podajPrzypisanie(), 0);
        QCOMPARE(e.typ(2, 1)->podajPrzypisanie(), 2);
    }

    void typeListFollowsPanelType_data()
    {
        // The panel type decides which list is offered: the long one has 42 entries, 11 more than
        // the short one.
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("pozycji");
        QTest::newRow("type 5: long list") << 5 << 42;
        QTest::newRow("type 4: short list") << 4 << 31;
    }
    void typeListFollowsPanelType()
    {
        QFETCH(int, typ);
        QFETCH(int, pozycji);
        Edytor e(typ, [] { deklaruj(1, 1, 1, 5); });
        auto* lista = e.k<QComboBox>("TypWyborComboBox");
        QCOMPARE(lista->count(), pozycji);
        const bool dluga = pozycji == 42;
        QCOMPARE(lista->findText(QStringLiteral("KEB-7043")) >= 0, dluga);
        QCOMPARE(lista->findText(QStringLiteral("HOF-5006")) >= 0, dluga);
        // A detector of zone 5 chosen as QEL keeps 5 as its logical number.
        wybierz(lista, lista->findText(QStringLiteral("QEL-7001")));
        QCOMPARE(e.typ(1, 1)->podajKod(), 64);
        QCOMPARE(e.typ(1, 1)->podajPrzypisanie(), 5);
        QVERIFY(e.k("TypQelPanel")->isVisible());
        QCOMPARE(e.k<QComboBox>("NrLogicznyQelComboBox")->currentText(), QStringLiteral("5"));
        // The first entry means undeclared: the code becomes 0, the factory number is filled with
        // zeros and the QEL panel is hidden.
        wybierz(lista, 0);
        QCOMPARE(e.typ(1, 1)->podajKod(), 0);
        QCOMPARE(e.k<QLineEdit>("NrFabrycznyMaskEdit")->text(), QStringLiteral("000000000000"));
        QVERIFY(!e.k("TypQelPanel")->isVisible());
    }

    // Every name of the type list is its code's name in the type catalogue
    // and gives that code back; the long list adds the 7043, 9043 and
    // 5001/5006 variants; two codes no list shows are still recognised.
    void typeListNamesAreTheCatalogues()
    {
        Srodowisko s(4);
        std::set<int> kody[2];
        for (const bool dluga : {false, true}) {
            const QStringList nazwy = listaTypowElementu(dluga);
            QCOMPARE(nazwy.size(), dluga ? 42 : 31);
            // A set drops repeated names, so equal sizes show that each name occurs once.
            QCOMPARE(QSet<QString>(nazwy.begin(), nazwy.end()).size(), nazwy.size());
            QCOMPARE(nazwy.front(), tekst(idNazwyTypu(0)));
            QCOMPARE(kodTypuZNazwy(nazwy.front()), 0);
            // Starts at 1 because entry 0, the undeclared one, rightly has code 0. For the rest 0
            // would mean an unknown name, as the last check with "XYZ" shows.
            for (qsizetype i = 1; i < nazwy.size(); ++i) {
                const int kod = kodTypuZNazwy(nazwy[i]);
                QVERIFY2(kod != 0 && idNazwyTypu(kod) != 0, qPrintable(nazwy[i]));
                QCOMPARE(tekst(idNazwyTypu(kod)), nazwy[i]);
                kody[dluga].insert(kod);
            }
        }
        std::set<int> tylkoDluga;
        // Both algorithms need sorted ranges, which std::set gives. The difference alone would not
        // notice a short-list code missing from the long list, so std::includes checks that
        // afterwards.
        std::set_difference(kody[1].begin(), kody[1].end(), kody[0].begin(), kody[0].end(),
                            std::inserter(tylkoDluga, tylkoDluga.end()));
        QCOMPARE(tylkoDluga, (std::set<int>{33, 34, 35, 37, 38, 39, 44, 85, 86, 87, 88}));
        QVERIFY(std::includes(kody[1].begin(), kody[1].end(), kody[0].begin(), kody[0].end()));
        for (const int kod : {11, 23}) {
            // Looking in the long list is enough, since it has just been shown to contain the
            // short one.
            QVERIFY(!kody[1].count(kod));
            QCOMPARE(kodTypuZNazwy(tekst(idNazwyTypu(kod))), kod);
        }
        QCOMPARE(kodTypuZNazwy(QStringLiteral("XYZ")), 0);
    }

    void factoryNumberKeystrokes()
    {
        Edytor e(4, [] { deklaruj(1, 1, 1); });
        auto* pole = e.k<QLineEdit>("NrFabrycznyMaskEdit");
        QVERIFY(!pole->isEnabled());
        e.k<QCheckBox>("FabrycznyCheckBox")->click();
        QVERIFY(pole->isEnabled());
        const QString przed = pole->text();
        // 'Z' and '2' in front give codes the factory does not make here:
        // the keystroke is undone and the cursor goes back one place.
        for (const char* zly : {"Z", "2"}) {
            pole->setFocus();
            // Puts the keystroke on the first digit, which belongs to the type code.
            pole->setCursorPosition(0);
            QTest::keyClicks(pole, QString::fromLatin1(zly));
            QCOMPARE(pole->text(), przed);
            QCOMPARE(pole->cursorPosition(), 0);
            // The refused key must leave the type in the working copy alone too, not only the
            // text.
            QCOMPARE(e.typ(1, 1)->podajKod(), 1);
        }
        // Each keystroke is taken at once: "4" over "01" makes 0x41, a
        // QAM-7001, then "0" makes 0x40, a QEL-7001.
        pole->setCursorPosition(0);
        QTest::keyClicks(pole, QStringLiteral("4"));
        QCOMPARE(e.typ(1, 1)->podajKod(), Qam::KOD_TYPU);
        QTest::keyClicks(pole, QStringLiteral("0"));
        QCOMPARE(e.typ(1, 1)->podajKod(), 64);
        // An accepted key moves the cursor on by one place, so two of them bring it from 0 to 2.
        QCOMPARE(pole->cursorPosition(), 2);
        QVERIFY(e.k("TypQelPanel")->isVisible());
    }

    void modeListShowsTheStoredMode_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<int>("tryb");
        // The shown text is compared and not the list index, because some lists leave modes out,
        // so position and mode number can drift apart.
        QTest::addColumn<QString>("pokazany");
        QTest::newRow("KEB-7046 3") << 1 << 3 << "3";
        QTest::newRow("RYF-7046 3") << 3 << 3 << "3";
        QTest::newRow("RYF-7046 5, after the missing 4") << 3 << 5 << "5";
        QTest::newRow("RYF-9043 9") << 37 << 9 << "9";
        QTest::newRow("VUX-7001 10") << 16 << 10 << "10";
        // A stored mode the list lacks must leave the field empty and not show a neighbouring mode
        // as if it were set.
        QTest::newRow("KEF-9046 7, not in its list") << 8 << 7 << "";
    }
    void modeListShowsTheStoredMode()
    {
        QFETCH(int, kod);
        QFETCH(int, tryb);
        QFETCH(QString, pokazany);
        Edytor e(5, [kod, tryb] {
            deklaruj(1, 1, kod);
            QCOMPARE(tablicaElementow[0]->podajTyp()->ustalTryb(tryb), 0);
        });
        e.idz(1, 1);
        QVERIFY(e.k("TrybOgolnyPanel")->isVisible());
        QCOMPARE(e.k<QComboBox>("TrybComboBox")->currentText(), pokazany);
    }

    void sensorPanels()
    {
        Edytor e(5, [] {
            deklaruj(1, 1, 20);
            tablicaElementow[0]->podajTyp()->ustalTryb(0b0001'0010);  // IR on, +20%
            deklaruj(1, 2, 12);
            tablicaElementow[1]->podajTyp()->ustalTryb(0b0000'1000);  // heat A2R only
        });
        e.idz(1, 1);
        auto* ir = e.k<QCheckBox>("SensorIrCheckBox");
        auto* interakcja = e.k<QComboBox>("InterakcjaComboBox");
        QVERIFY(e.k("TrybKagPanel")->isVisible());
        // IR is the only sensor switched on, so its box is locked and there is nothing for it to
        // interact with. Ticking UV below releases both controls.
        QVERIFY(!ir->isEnabled());
        QVERIFY(!interakcja->isEnabled());
        QCOMPARE(interakcja->currentText(), QStringLiteral("Sensory niezależne"));
        e.k<QCheckBox>("SensorUvCheckBox")->click();
        QVERIFY(interakcja->isEnabled());
        for (const char* s : {"SensorIrCheckBox", "SensorUvCheckBox", "SensorCieplaCheckBox", "SensorCoCheckBox"})
            QVERIFY2(e.k(s)->isEnabled(), s);
        wybierz(e.k<QComboBox>("CzuloscComboBox"), 2);
        // The sensitivity choice sits in bits 4 and 5, so index 2 reads back as 2 and takes the
        // place of the 1 set at the start.
        QCOMPARE((e.typ(1, 1)->podajTryb() >> 4) & 3, 2);
        // Bit 1 was already set for IR and the click on UV added bit 0, so 2 becomes 3.
        QCOMPARE(e.typ(1, 1)->podajTryb() & 3, 3);

        e.idz(1, 2);
        auto* klasa = e.k<QComboBox>("KylSensorCieplaComboBox");
        QVERIFY(e.k("TrybKyl90Panel")->isVisible());
        // With the smoke sensor off there is no sensitivity to choose, so the list is disabled and
        // shows a dash.
        QVERIFY(!e.k("KylCzuloscComboBox")->isEnabled());
        QCOMPARE(e.k<QComboBox>("KylCzuloscComboBox")->currentText(), QStringLiteral("  -  "));
        wybierz(klasa, 0);  // " Off" with no smoke sensor: refused
        QCOMPARE(klasa->currentIndex(), 2);
        // The heat class takes bits 2 to 4, and 0b1000 >> 2 is 2, the class set at the start, so
        // the refused choice changed nothing.
        QCOMPARE((e.typ(1, 2)->podajTryb() >> 2) & 7, 2);
        wybierz(klasa, 1);
        QCOMPARE((e.typ(1, 2)->podajTryb() >> 2) & 7, 1);
    }

    void modulePanels()
    {
        Edytor e(5, [] {
            deklaruj(1, 1, 64, 3);
            // Starts both input settings from a known mode, so the 0 checked for input 1 below
            // does not depend on the type's own default.
            tablicaElementow[0]->podajTyp()->ustalTryb(0);
            deklaruj(1, 2, 83, 1);
            deklaruj(1, 3, 103, 4);
            deklaruj(1, 4, 97, 1);
        });
        e.idz(1, 1);
        QVERIFY(e.typ(1, 1)->podajKontroleWej1() == 0);
        wybierz(e.k<QComboBox>("Wej1KontrComboBox"), 2);
        QVERIFY(e.k("Wej2KontrComboBox")->isEnabled());
        wybierz(e.k<QComboBox>("Wej2KontrComboBox"), 1);
        QCOMPARE(e.typ(1, 1)->podajKontroleWej2(), 1);
        // Input 2 depends on input 1: putting input 1 back to its first entry must clear the
        // setting of input 2 in the copy and disable its list.
        wybierz(e.k<QComboBox>("Wej1KontrComboBox"), 0);
        QCOMPARE(e.typ(1, 1)->podajKontroleWej2(), 0);
        QVERIFY(!e.k("Wej2KontrComboBox")->isEnabled());
        QVERIFY(!e.k<QLineEdit>("KomUszkWej1Memo")->text().isEmpty());

        e.idz(1, 2);  // HOF-9001: external supply ticked and fixed, no battery check
        const int tryb = e.typ(1, 2)->podajTryb();
        QVERIFY(e.k("TypHibPanel")->isVisible());
        QVERIFY(!e.k("KontrBatHibCheckBox")->isVisible());
        QVERIFY(e.k<QCheckBox>("KontrZewHibCheckBox")->isChecked());
        QVERIFY(!e.k("KontrZewHibCheckBox")->isEnabled());
        QCOMPARE(e.typ(1, 2)->podajTryb(), tryb);

        e.idz(1, 3);
        auto* wud = e.k<QComboBox>("NrLogicznyWudComboBox");
        // One number below the range, one above it and one text that is no number. Each must empty
        // the field and leave the 4 in the copy.
        for (const QString& zly : {QStringLiteral("0"), QString::number(liczbaWud + 1), QStringLiteral("x")}) {
            wpisz(wud, zly);
            QCOMPARE(wud->currentText(), QString());
            QCOMPARE(e.typ(1, 3)->podajPrzypisanie(), 4);
        }
        e.idz(1, 4);
        // The highest number must still be accepted, so the upper limit belongs to the range.
        wpisz(e.k<QComboBox>("NrLogicznyJavComboBox"), QString::number(liczbaJav90));
        QCOMPARE(e.typ(1, 4)->podajPrzypisanie(), liczbaJav90);
    }
};

QTEST_MAIN(TestElementyLiniowe)
#include "test_elementyliniowe.moc"
