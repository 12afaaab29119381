// The mouse wheel over value boxes, in every window: a notch over a list,
// number box or spin box that does not have the focus changes nothing in it
// (nor anything the window shows or the model holds) and gives it no focus;
// it scrolls the area under the pointer where that area can move. A box with
// the focus still takes the wheel.
//
// A notch is sent as the window system brings it: spontaneous, to the widget
// deepest under the pointer, so that QApplication gives the focus by the
// focus policies and passes the notch on up the parents while it is ignored.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

#include <functional>
#include <string>

#include "element.h"
#include "forms/edytory/elementyliniowe/elementylinioweform.h"
#include "forms/listy/listastref.h"
#include "plikkonfiguracji.h"
#include "pomoc_edytorow.h"
#include "pomoc_ekran.h"
#include "pomoc_listaokien.h"
#include "pomoc_okna.h"
#include "stos.h"

namespace {

QString nazwa(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// A box whose value the wheel steps.
bool czyPole(const QWidget* w)
{
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           (qobject_cast<const QAbstractSlider*>(w) && !qobject_cast<const QScrollBar*>(w));
}

// The value boxes of a window a user can reach with the pointer.
QList<QWidget*> polaOkna(QWidget* okno)
{
    QList<QWidget*> p;
    for (QWidget* w : okno->findChildren<QWidget*>())
        if (w->window() == okno && czyPole(w) && w->isVisibleTo(okno) && w->isEnabled())
            p << w;
    return p;
}

// What a window shows: every box's value and text, every text box's text,
// every check and radio button's state, in the order of its widgets.
QStringList stanOkna(QWidget* okno)
{
    QStringList s;
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (w->window() != okno)
            continue;
        QString v;
        if (auto* c = qobject_cast<QComboBox*>(w))
            v = QStringLiteral("%1 %2").arg(c->currentIndex()).arg(c->currentText());
        else if (auto* b = qobject_cast<QAbstractSpinBox*>(w))
            v = b->text();
        else if (auto* l = qobject_cast<QAbstractSlider*>(w); l && !qobject_cast<QScrollBar*>(w))
            v = QString::number(l->value());
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            v = e->text();
        else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
            v = static_cast<QAbstractButton*>(w)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        else
            continue;
        s << nazwa(w) + QLatin1Char('=') + v;
    }
    return s;
}

// The entries of `po` that differ from `przed`.
QString zmiany(const QStringList& przed, const QStringList& po)
{
    QStringList z;
    for (const QString& s : po)
        if (!przed.contains(s))
            z << s;
    return z.join(u' ');
}

// The area around `w` that scrolls the way a notch goes (krok > 0 up,
// krok < 0 down): the bar of the nearest scrolling area, null when none of
// them can move that way.
QScrollBar* przewijanyPasek(QWidget* w, int krok)
{
    for (QWidget* r = w->parentWidget(); r && !r->isWindow(); r = r->parentWidget())
        if (auto* a = qobject_cast<QAbstractScrollArea*>(r)) {
            QScrollBar* p = a->verticalScrollBar();
            if (krok < 0 ? p->value() < p->maximum() : p->value() > p->minimum())
                return p;
        }
    return nullptr;
}

// Brings `pole` into view in the scrolling areas that hold it.
void pokaz(QWidget* pole)
{
    for (QWidget* r = pole->parentWidget(); r && !r->isWindow(); r = r->parentWidget())
        if (auto* a = qobject_cast<QScrollArea*>(r))
            a->ensureWidgetVisible(pole, 0, 0);
}

// One notch (krok: +120 up, -120 down) with the pointer over the middle of
// `pole`. False when another widget lies over that point.
bool kolko(QWidget* pole, int krok)
{
    QWidget* okno = pole->window();
    const QPoint srodek = pole->rect().center();
    QWidget* cel = okno->childAt(pole->mapTo(okno, srodek));
    if (cel != pole && !pole->isAncestorOf(cel))
        return false;
    const QPointF p = cel->mapFrom(pole, QPointF(srodek));
    QWheelEvent e(p, cel->mapToGlobal(p), QPoint(), QPoint(0, krok), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QSpontaneKeyEvent::setSpontaneous(&e);
    // Straight to the application object: sendEvent would clear the mark of
    // an event from the window system, and Qt passes on only those.
    QApplication::instance()->notify(cel, &e);
    return true;
}

// The button that commits an editor of the menu.
QAbstractButton* przyciskOk(QWidget* okno)
{
    for (const char* n : {"OkButton", "OKButton", "WyjdzButton"})
        if (auto* b = okno->findChild<QAbstractButton*>(QString::fromLatin1(n)); b && b->isVisibleTo(okno))
            return b;
    return nullptr;
}

// Elements of line 1 with the factory data 12 34 56 78 9A: QEL, QOV,
// KEF-9046, HIB-9001, KAG-9046 with its CO bit.
constexpr int TYPY_ELEMENTOW[] = {64, 66, 8, 81, 20};

void deklarujElementy()
{
    for (int i = 0; i < int(std::size(TYPY_ELEMENTOW)); ++i) {
        const int dane[6] = {TYPY_ELEMENTOW[i], 0x12, 0x34, 0x56, 0x78, 0x9A};
        QCOMPARE(tablicaElementow[i]->ustalDane(dane), 0);
    }
}

// An owner counting 2 of its 3 zones.
struct WlascicielK {
    Stos tabela;
    int k = 2;
    WlascicielStref kontekst()
    {
        for (int z : {4, 5, 6})
            tabela.dodajPrzypisanie(WLASCICIEL_JAV, 1, 0, ZRODLO_STREFY, z, 0, 0);
        WlascicielStref w;
        w.rodzaj = WLASCICIEL_JAV;
        w.nr = 1;
        w.stos = &tabela;
        w.kzN = true;
        w.podajK = [this] { return k; };
        w.ustalK = [this](int v) { k = v; };
        return w;
    }
};

// Opens the line element editor from the main window, runs `sprawdz` on it
// and then, whatever it found, closes it with OK (`ok`) or without.
void wEdytorzeElementow(const std::function<void(QWidget*)>& sprawdz, bool ok = true)
{
    wOknie(QStringLiteral("ElementyLinioweForm"), [sprawdz, ok](QWidget* f) {
        sprawdz(f);
        if (ok)
            kontrolka<QAbstractButton>(f, "OKButton")->click();
        if (f->isVisible())
            lista_okien::zamknij(f);
    });
    otworzElementyLiniowe(MainForm);
}

bool pokazAktywne(QWidget* okno)
{
    okno->show();
    okno->activateWindow();
    return QTest::qWaitForWindowActive(okno);
}

}  // namespace

class TestKolko : public QObject {
    Q_OBJECT

public:
    static void initMain() { pomoc_gui::ustalEkranTestu(); }

private slots:
    void cleanup() { delete ListaStrefForm; }

    // Every window of the list, every value box in it: a notch down and a
    // notch up over the box while the focus is elsewhere leave the box, the
    // window and the model as they were, and the focus where it was; where
    // an area around the box can scroll that way, it scrolls. A menu
    // editor's OK then stores nothing new.
    void unfocusedBoxKeepsItsValue_data() { daneOkienListy(); }
    void unfocusedBoxKeepsItsValue()
    {
        QFETCH(int, okno);
        const OknoListy& o = oknaListy()[size_t(okno)];
        pomoc_gui::Program p(o.typ);
        // A menu editor is first confirmed with nothing changed: what its OK
        // stores then is what it must store after the notches.
        const bool edytor = o.rodzaj == RodzajOkna::Edytor;
        if (edytor && !otworzOknoListy(o, [](TDialogForm* f) {
                if (QAbstractButton* ok = przyciskOk(f))
                    ok->click();
            }))
            QSKIP("no such objects in this configuration");
        const std::string model = obrazPlikuKonfiguracji();
        QStringList bledy;
        int pol = 0, przewiniete = 0;
        const bool otwarte = otworzOknoListy(o, [&](TDialogForm* f) {
            // As the window opens (its opener may have changed the model).
            const std::string naPoczatku = obrazPlikuKonfiguracji();
            const QStringList stan = stanOkna(f);
            for (QWidget* pole : polaOkna(f)) {
                ++pol;
                // The focus on the window's cancel button, or wherever the
                // window put it when it has none, never on the box.
                if (auto* a = f->findChild<QWidget*>(QStringLiteral("AnulujButton")); a && a->isVisible())
                    a->setFocus();
                if (pole->hasFocus() || pole->isAncestorOf(QApplication::focusWidget()))
                    f->setFocus();
                QWidget* fokus = QApplication::focusWidget();
                for (int krok : {-120, 120}) {
                    pokaz(pole);
                    QScrollBar* pasek = przewijanyPasek(pole, krok);
                    const int przed = pasek ? pasek->value() : 0;
                    const QString opis = QStringLiteral("%1 %2: ").arg(nazwa(pole), krok < 0 ? u"down" : u"up");
                    if (!kolko(pole, krok)) {
                        bledy << opis + QStringLiteral("another widget lies over it");
                        break;
                    }
                    if (const QStringList po = stanOkna(f); po != stan)
                        bledy << opis + QStringLiteral("the window changed: ") + zmiany(stan, po);
                    if (QApplication::focusWidget() != fokus)
                        bledy << opis + QStringLiteral("the focus went to ") +
                                     (QApplication::focusWidget() ? nazwa(QApplication::focusWidget()) : QStringLiteral("none"));
                    if (pasek && pasek->value() == przed)
                        bledy << opis + QStringLiteral("the area around it did not scroll");
                    else if (pasek)
                        ++przewiniete;
                }
            }
            QCOMPARE(obrazPlikuKonfiguracji(), naPoczatku);
            if (edytor)
                if (QAbstractButton* ok = przyciskOk(f)) {
                    ok->click();
                    QVERIFY2(!f->isVisible(), "OK did not close the editor");
                }
        });
        if (!otwarte)
            QSKIP("no such objects in this configuration");
        QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(u'\n')));
        if (edytor)
            QCOMPARE(obrazPlikuKonfiguracji(), model);
        qInfo("%d boxes, %d notches scrolled", pol, przewiniete);
    }

    // The reported cases: a notch over the unfocused box, then OK: what the
    // model holds is what it held. The line element editor's type list of
    // each element (its type, its factory data and its bits), its line and
    // element boxes (which move to another element), and the zone list's k.
    void reportedCases_data()
    {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<int>("element");
        QTest::addColumn<int>("krok");
        for (int e = 1; e <= int(std::size(TYPY_ELEMENTOW)); ++e)
            for (int krok : {-120, 120})
                QTest::addRow("type list, element 1.%d, notch %s", e, krok < 0 ? "down" : "up")
                    << "TypWyborComboBox" << e << krok;
        QTest::newRow("element box") << "ElementyComboBox" << 2 << -120;
        QTest::newRow("line box") << "LiniaComboBox" << 2 << -120;
    }
    void reportedCases()
    {
        QFETCH(QString, pole);
        QFETCH(int, element);
        QFETCH(int, krok);
        pomoc_gui::Program p(4);
        deklarujElementy();
        // What OK stores with nothing changed is what OK after the notch
        // must store.
        wEdytorzeElementow([](QWidget*) {});
        const std::string model = obrazPlikuKonfiguracji();
        wEdytorzeElementow([&](QWidget* f) {
            auto* lista = kontrolka<QComboBox>(f, "ElementyComboBox");
            wybierz(lista, lista->findText(QString::number(element)));
            QCOMPARE(lista->currentText(), QString::number(element));
            const QStringList stan = stanOkna(f);
            kontrolka(f, "AnulujButton")->setFocus();
            QVERIFY(kolko(kontrolka(f, pole), krok));
            QCOMPARE(stanOkna(f), stan);
            QVERIFY(kontrolka(f, "AnulujButton")->hasFocus());
        });
        QCOMPARE(obrazPlikuKonfiguracji(), model);
        for (int i = 0; i < int(std::size(TYPY_ELEMENTOW)); ++i)
            QCOMPARE(tablicaElementow[i]->podajKodTypu(), TYPY_ELEMENTOW[i]);
    }

    // The zone list's k box: k stays 2 of 3 through a notch either way, and
    // OK stores 2.
    void zoneListK_data()
    {
        QTest::addColumn<int>("krok");
        QTest::newRow("down") << -120;
        QTest::newRow("up") << 120;
    }
    void zoneListK()
    {
        QFETCH(int, krok);
        Srodowisko s(4);
        WlascicielK o;
        utworzForme(ListaStrefForm, static_cast<QWidget*>(nullptr))->ustalWlasciciela(o.kontekst());
        QVERIFY(pokazAktywne(ListaStrefForm));
        auto* k = kontrolka<QComboBox>(ListaStrefForm, "StrefyKComboBox");
        QCOMPARE(k->currentText(), QStringLiteral("2"));
        kontrolka(ListaStrefForm, "AnulujButton")->setFocus();
        QVERIFY(kolko(k, krok));
        QCOMPARE(k->currentText(), QStringLiteral("2"));
        QVERIFY(!k->hasFocus());
        kontrolka<QAbstractButton>(ListaStrefForm, "Button4")->click();
        QVERIFY(!ListaStrefForm->isVisible());
        QCOMPARE(o.k, 2);
    }

    // With the focus a box takes the wheel: the type list steps to the next
    // type, the k box to the next k, which OK stores.
    void focusedBoxTakesTheWheel()
    {
        {
            pomoc_gui::Program p(4);
            deklarujElementy();
            wEdytorzeElementow([](QWidget* f) {
                auto* typ = kontrolka<QComboBox>(f, "TypWyborComboBox");
                typ->setFocus();
                QVERIFY(kolko(typ, -120));
                QVERIFY(typ->hasFocus());
            });
            // QEL became QAM.
            QCOMPARE(tablicaElementow[0]->podajKodTypu(), 65);
        }
        Srodowisko s(4);
        WlascicielK o;
        utworzForme(ListaStrefForm, static_cast<QWidget*>(nullptr))->ustalWlasciciela(o.kontekst());
        QVERIFY(pokazAktywne(ListaStrefForm));
        auto* k = kontrolka<QComboBox>(ListaStrefForm, "StrefyKComboBox");
        k->setFocus();
        QVERIFY(kolko(k, -120));
        QCOMPARE(k->currentText(), QStringLiteral("3"));
        kontrolka<QAbstractButton>(ListaStrefForm, "Button4")->click();
        QCOMPARE(o.k, 3);
    }

    // A window too low for its contents: a notch over an unfocused box in
    // its scrolling area scrolls the area and leaves the box.
    void notchOverABoxScrollsTheArea()
    {
        pomoc_gui::Program p(4);
        deklarujElementy();
        wEdytorzeElementow(
            [](QWidget* f) {
                f->resize(f->width(), f->minimumSizeHint().height());
                QComboBox* pole = nullptr;
                QScrollBar* pasek = nullptr;
                for (QWidget* w : polaOkna(f))
                    if (!pole && (pasek = przewijanyPasek(w, -120)))
                        pole = qobject_cast<QComboBox*>(w);
                QVERIFY2(pole && pasek, "no box in an area that scrolls");
                kontrolka(f, "AnulujButton")->setFocus();
                pokaz(pole);
                const int wartosc = pole->currentIndex(), przed = pasek->value();
                QVERIFY(kolko(pole, -120));
                QVERIFY(pasek->value() > przed);
                QCOMPARE(pole->currentIndex(), wartosc);
            },
            false);
    }
};

QTEST_MAIN(TestKolko)
#include "test_kolko.moc"
