// The keyboard focus through a change: whatever a change redraws, the focus
// stays on the control the user changed (or, when the change hid it, on the
// nearest shown control of its panel), never on OK or Anuluj, so that the
// next key changes the control again and never commits the window. And a
// focused number box holding a typed, unconfirmed number: a wheel notch
// takes the number first, as Enter would, then steps from it.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

#include <QSet>
#include <functional>
#include <map>

#include "element.h"
#include "forms/edytory/elementyliniowe/elementylinioweform.h"
#include "pomoc_edytorow.h"
#include "pomoc_listaokien.h"
#include "pomoc_okna.h"

namespace {

QString nazwa(const QWidget* w)
{
    return w ? (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
             : QStringLiteral("none");
}

// What a window shows: every list's item and text, every check box's state.
QStringList stanOkna(QWidget* okno)
{
    QStringList s;
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (auto* c = qobject_cast<QComboBox*>(w))
            // A number box shows a value whether or not it is one of its items.
            s << nazwa(w) + QLatin1Char('=') +
                     (c->isEditable() ? c->currentText() : QStringLiteral("%1 %2").arg(c->currentIndex()).arg(c->currentText()));
        else if (auto* b = qobject_cast<QCheckBox*>(w))
            s << nazwa(w) + (b->isChecked() ? QStringLiteral("=1") : QStringLiteral("=0"));
    }
    return s;
}

// One wheel notch (krok: +120 up, -120 down) over the middle of `pole`, as
// the window system brings it.
void kolko(QWidget* pole, int krok)
{
    const QPointF p(pole->rect().center());
    QWheelEvent e(p, pole->mapToGlobal(p), QPoint(), QPoint(0, krok), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(pole, &e);
}

// How the user changes a control, and how the same way changes it back:
// Space (a check box), Down then Up, or a focused notch down then up (a
// list, an editable number box). A list at its last item goes up first.
enum class Zmiana {
    Spacja,
    Strzalka,
    Kolko,
};
const char* opis(Zmiana z)
{
    return z == Zmiana::Spacja ? "Space" : z == Zmiana::Strzalka ? "Down"
                                                                 : "notch";
}

void zmien(Zmiana z, bool wstecz)
{
    QWidget* w = QApplication::focusWidget();
    if (!w)
        return;
    if (z == Zmiana::Spacja) {
        QTest::keyClick(w, Qt::Key_Space);
        return;
    }
    // A list's line edit has the focus for its box.
    QWidget* pole = qobject_cast<QComboBox*>(w->parentWidget()) ? w->parentWidget() : w;
    if (z == Zmiana::Strzalka)
        QTest::keyClick(w, wstecz ? Qt::Key_Up : Qt::Key_Down);
    else
        kolko(pole, wstecz ? 120 : -120);
}

// Whether `fokus` is `pole` or a part of it.
bool naPolu(const QWidget* fokus, const QWidget* pole)
{
    return fokus && (fokus == pole || pole->isAncestorOf(fokus));
}

// Changes every check box and list the window shows, each the ways it takes,
// and back. After each change the focus must be on the control (or, when
// it no longer shows or is enabled, on a shown control that is no OK or
// Anuluj), and (with `wracaStan`) the change back must leave the window as
// before. Returns
// the faults found; *ile counts the changes made.
QStringList zmienKazde(QWidget* okno, int* ile, const QString& gdzie, const QSet<QString>& pomin = {},
                       bool wracaStan = true)
{
    QStringList bledy;
    const QWidget* ok = okno->findChild<QWidget*>(QStringLiteral("OKButton"));
    if (!ok)
        ok = okno->findChild<QWidget*>(QStringLiteral("OkButton"));
    const QWidget* anuluj = okno->findChild<QWidget*>(QStringLiteral("AnulujButton"));
    QList<QWidget*> pola;
    for (QWidget* w : okno->findChildren<QWidget*>())
        if ((qobject_cast<QCheckBox*>(w) || qobject_cast<QComboBox*>(w)) && w->isVisibleTo(okno) && w->isEnabled() &&
            !pomin.contains(w->objectName()))
            pola << w;
    for (const QPointer<QWidget> pole : pola) {
        for (Zmiana z : {Zmiana::Spacja, Zmiana::Strzalka, Zmiana::Kolko}) {
            if (!pole || !okno->isVisible() || !pole->isVisibleTo(okno) || !pole->isEnabled())
                break;
            auto* lista = qobject_cast<QComboBox*>(pole.data());
            if ((z == Zmiana::Spacja) != !lista || (lista && lista->count() < 2))
                continue;
            const bool wGore = lista && lista->currentIndex() == lista->count() - 1;
            // A list that shows no item comes back to an item, not to none.
            const bool bezPozycji = lista && lista->currentIndex() < 0;
            const QString co = gdzie + QStringLiteral(" %1 %2: ").arg(nazwa(pole), QLatin1String(opis(z)));
            const QStringList przed = stanOkna(okno);
            pole->setFocus();
            ++*ile;
            zmien(z, wGore);
            QWidget* fokus = QApplication::focusWidget();
            if (!okno->isVisible()) {
                bledy << co + QStringLiteral("the window closed");
                return bledy;
            }
            auto* przycisk = qobject_cast<QPushButton*>(fokus);
            if (fokus == ok || fokus == anuluj || !fokus || fokus->window() != okno || (przycisk && przycisk->isDefault()))
                bledy << co + QStringLiteral("the focus went to ") + nazwa(fokus);
            else if (pole->isVisibleTo(okno) && pole->isEnabled() && !naPolu(fokus, pole))
                bledy << co + QStringLiteral("the focus left it for ") + nazwa(fokus);
            if (!naPolu(fokus, pole))
                continue;
            zmien(z, !wGore);
            if (!okno->isVisible()) {
                bledy << co + QStringLiteral("the change back closed the window");
                return bledy;
            }
            if (!naPolu(QApplication::focusWidget(), pole))
                bledy << co + QStringLiteral("the change back moved the focus to ") + nazwa(QApplication::focusWidget());
            if (const QStringList po = stanOkna(okno); wracaStan && po != przed && !bezPozycji) {
                QStringList rozne;
                for (int i = 0; i < po.size() && i < przed.size(); ++i)
                    if (po[i] != przed[i])
                        rozne << przed[i] + QStringLiteral(" -> ") + po[i];
                bledy << co + QStringLiteral("the change back left the window changed: ") + rozne.join(u' ');
            }
        }
    }
    return bledy;
}

}  // namespace

class TestFokus : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        if (ElementyLinioweForm) {
            ElementyLinioweForm->ustalZatwierdzone(1);
            ElementyLinioweForm->close();
        }
        delete ElementyLinioweForm;
    }

    // The line element editor on each panel type: element 1.2 of every type
    // the type list offers, every check box and list of its panels changed
    // by Space, Down and a focused notch, then back.
    void lineElementPanels_data()
    {
        QTest::addColumn<int>("typ");
        for (int typ : {3, 4, 5, 6})
            QTest::addRow("type %d", typ) << typ;
    }
    void lineElementPanels()
    {
        QFETCH(int, typ);
        Srodowisko s(typ);
        auto* f = utworzForme(ElementyLinioweForm, static_cast<QWidget*>(nullptr));
        f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        wpisz(kontrolka<QComboBox>(f, "ElementyComboBox"), QStringLiteral("2"), false);
        auto* typy = kontrolka<QComboBox>(f, "TypWyborComboBox");
        QStringList bledy;
        int zmian = 0;
        for (int i = 0; i < typy->count(); ++i) {
            wybierz(typy, i);
            const QString gdzie = typy->itemText(i);
            // The controls that move to another element or change its type
            // are the frame's and the type list's own tests.
            const QSet<QString> pomin{QStringLiteral("TypWyborComboBox"), QStringLiteral("ElementyComboBox"),
                                      QStringLiteral("LiniaComboBox"),
                                      QStringLiteral("ZadeklarowaneBox")};
            bledy << zmienKazde(f, &zmian, gdzie, pomin);
            QVERIFY2(f->isVisible(), qPrintable(bledy.join(u'\n')));
        }
        QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(u'\n')));
        qInfo("%d element types, %d changes", int(typy->count()), zmian);
    }

    // An editor destroyed while a field holds a typed, unconfirmed number
    // (the program ends, its owner goes): the field's handler must not run
    // for a window half torn down, open or already closed.
    void destroyedWithATypedNumber_data()
    {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<bool>("zamkniety");
        for (const char* pole : {"StrefaComboBox", "TrybComboBox"})
            for (bool zamkniety : {false, true})
                QTest::addRow("%s %s", pole, zamkniety ? "closed" : "open") << QString::fromLatin1(pole) << zamkniety;
    }
    void destroyedWithATypedNumber()
    {
        QFETCH(QString, pole);
        QFETCH(bool, zamkniety);
        Srodowisko s(4);
        QCOMPARE(tablicaElementow[1]->ustalTyp(1), 0);
        auto* f = utworzForme(ElementyLinioweForm, static_cast<QWidget*>(nullptr));
        f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        wpisz(kontrolka<QComboBox>(f, "ElementyComboBox"), QStringLiteral("2"), false);
        auto* c = kontrolka<QComboBox>(f, pole);
        QVERIFY(c && c->isVisible() && c->isEnabled());
        wpisz(c, QStringLiteral("7"), false);
        QVERIFY(c->lineEdit()->isModified() && c->lineEdit()->hasFocus());
        if (zamkniety)
            f->hide();
        delete f;
        QVERIFY(!ElementyLinioweForm);
    }

    // Every window of the list: each check box and list it shows changed by
    // Space, Down and a focused notch, then back; the focus stays on it (or
    // a shown control of its panel), never on OK, Anuluj or the default
    // button, and the window stays open. A window may drop data a change
    // back does not bring back (an unticked assignment clears its zones):
    // only the focus is checked on the change back.
    void windowsOfTheList_data() { daneOkienListy(); }
    void windowsOfTheList()
    {
        QFETCH(int, okno);
        const OknoListy& o = oknaListy()[size_t(okno)];
        pomoc_gui::Program p(o.typ);
        QStringList bledy;
        int zmian = 0;
        if (!otworzOknoListy(o, [&](TDialogForm* f) {
                f->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(f));
                bledy << zmienKazde(f, &zmian, o.nazwa, {}, false);
            }))
            QSKIP("no such objects in this configuration");
        QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(u'\n')));
        qInfo("%d changes", zmian);
    }

    // A focused number box holding a typed, unconfirmed number: a notch
    // takes the number first, as Enter would, then steps from it; a number
    // the box refuses is dropped as Enter drops it, and the notch steps from
    // the empty box. In the zone editor (its number list), the line element
    // editor (a detector's zone), the QEL editor (its number list) and the
    // QOV editor (a fire-alarm input's zone).
    void notchOverATypedNumber_data()
    {
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("wpisane");
        QTest::addColumn<int>("krok");
        QTest::addColumn<QString>("potem");
        // clang-format off
        const struct { const char* okno; const char* pole; const char* wpisane; int krok; const char* potem; } w[] = {
            {"StrefyForm", "StrefaComboBox", "300", -120, "301"},
            {"StrefyForm", "StrefaComboBox", "300", 120, "299"},
            {"StrefyForm", "StrefaComboBox", "0", -120, "1"},
            {"ElementyLinioweForm", "StrefaComboBox", "77", -120, "78"},
            {"ElementyLinioweForm", "StrefaComboBox", "77", 120, "76"},
            {"ElementyLinioweForm", "StrefaComboBox", "99999", -120, "1"},
            {"QelForm", "NumerComboBox", "40", -120, "41"},
            {"QelForm", "NumerComboBox", "40", 120, "39"},
            {"QovForm", "Strefa1ComboBox", "33", -120, "34"},
            {"QovForm", "Strefa1ComboBox", "33", 120, "32"},
        };
        // clang-format on
        for (const auto& r : w)
            QTest::addRow("%s %s \"%s\" notch %s", r.okno, r.pole, r.wpisane, r.krok < 0 ? "down" : "up")
                << r.okno << r.pole << r.wpisane << r.krok << r.potem;
    }
    void notchOverATypedNumber()
    {
        QFETCH(QString, okno);
        QFETCH(QString, pole);
        QFETCH(QString, wpisane);
        QFETCH(int, krok);
        QFETCH(QString, potem);
        pomoc_gui::Program p(4);
        bool sprawdzone = false;
        // A detector at element 1.2 for its zone box.
        QCOMPARE(tablicaElementow[1]->ustalTyp(1), 0);
        QString wynik;
        wOknie(okno, [&](QWidget* f) {
            sprawdzone = true;
            [&] {
                f->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(f));
                if (okno == QLatin1String("ElementyLinioweForm"))
                    wpisz(kontrolka<QComboBox>(f, "ElementyComboBox"), QStringLiteral("2"), false);
                // A fire-alarm input shows its zone box.
                if (okno == QLatin1String("QovForm"))
                    wpisz(kontrolka<QComboBox>(f, "Wariant1ComboBox"), QStringLiteral("2"));
                auto* c = kontrolka<QComboBox>(f, pole);
                QVERIFY(c && c->isVisible() && c->isEnabled());
                wpisz(c, wpisane, false);
                QVERIFY(c->hasFocus() || c->isAncestorOf(QApplication::focusWidget()));
                kolko(c, krok);
                wynik = c->currentText();
            }();
            lista_okien::zamknij(f);
        });
        const std::map<QString, const char*> pozycje{{QStringLiteral("StrefyForm"), "Strefy1"},
                                                     {QStringLiteral("QelForm"), "ElementyQEL1"},
                                                     {QStringLiteral("QovForm"), "ElementyQOV1"},
                                                     {QStringLiteral("ElementyLinioweForm"), "Elementyliniowe1"}};
        for (const EdytorMenu& e : edytoryMenu())
            if (QLatin1String(e.pozycja) == QLatin1String(pozycje.at(okno)))
                e.otworz(MainForm);
        QVERIFY(sprawdzone);
        QCOMPARE(wynik, potem);
    }
};

QTEST_MAIN(TestFokus)
#include "test_fokus.moc"
