// The keyboard and the wheel in every window of the frame. Tab and Shift+Tab
// walk one chain, each the other's way back, through every control a user
// works with, in every window of the whole-window tests' list (every menu
// editor and every window its buttons open, the criteria lists, the
// program's and the link's windows); a value box inside a scrolling area
// takes the wheel only while it has the focus.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QWheelEvent>
#include <QtTest>

#include <functional>
#include <memory>
#include <set>

#include "forms/edytory/javform.h"
#include "forms/edytory/qamform.h"
#include "forms/edytory/qovform.h"
#include "forms/edytory/sygnalizatorform.h"
#include "pomoc_edytorow.h"
#include "pomoc_listaokien.h"
#include "pomoc_okna.h"
#include "pomoc_urzadzen.h"

namespace {

QString nazwa(const QWidget* w)
{
    return w ? (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
             : QStringLiteral("(none)");
}

// The controls of a window a user works with: shown, enabled, reached by
// Tab, none read-only, none a part of another control (a list's edit or
// viewport) and none that hands its focus on to another.
std::set<QWidget*> kontrolkiUzytkownika(QWidget* okno)
{
    std::set<QWidget*> k;
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (w->window() != okno || !w->isVisibleTo(okno) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) ||
            w->focusProxy())
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(w); e && e->isReadOnly())
            continue;
        if (auto* t = qobject_cast<QTextEdit*>(w); t && t->isReadOnly())
            continue;
        if (auto* t = qobject_cast<QPlainTextEdit*>(w); t && t->isReadOnly())
            continue;
        bool czesc = false;
        for (QWidget* r = w->parentWidget(); r && r != okno; r = r->parentWidget())
            czesc = czesc || qobject_cast<QComboBox*>(r) || qobject_cast<QAbstractSpinBox*>(r) ||
                    (qobject_cast<QAbstractScrollArea*>(r) && !qobject_cast<QScrollArea*>(r));
        if (!czesc)
            k.insert(w);
    }
    return k;
}

// The controls one key visits from the focus until it is back there.
QList<QWidget*> obchod(QWidget* okno, bool naprzod, int limit)
{
    QWidget* start = QApplication::focusWidget();
    QList<QWidget*> droga;
    for (int i = 0; i < limit; ++i) {
        QTest::keyClick(QApplication::focusWidget(), naprzod ? Qt::Key_Tab : Qt::Key_Backtab,
                        naprzod ? Qt::NoModifier : Qt::ShiftModifier);
        QWidget* w = QApplication::focusWidget();
        if (!w || w == start || w->window() != okno)
            break;
        droga << w;
    }
    return droga;
}

QString lista(const QList<QWidget*>& l)
{
    QStringList n;
    for (QWidget* w : l)
        n << nazwa(w);
    return n.join(u' ');
}

// What is wrong with the Tab chain of a shown, active window; empty when
// nothing is.
QString bladTab(QWidget* okno)
{
    QWidget* start = QApplication::focusWidget();
    if (!start || start->window() != okno)
        return kontrolkiUzytkownika(okno).empty() ? QString() : QStringLiteral("no focus in the window");
    const int limit = int(kontrolkiUzytkownika(okno).size()) + 3;
    const QList<QWidget*> naprzod = obchod(okno, true, limit);
    if (QApplication::focusWidget() != start)
        return QStringLiteral("Tab does not come round to %1: %2").arg(nazwa(start), lista(naprzod));
    const QList<QWidget*> wstecz = obchod(okno, false, limit);
    if (QApplication::focusWidget() != start)
        return QStringLiteral("Shift+Tab does not come round to %1: %2").arg(nazwa(start), lista(wstecz));
    QList<QWidget*> odwrotnie(naprzod.rbegin(), naprzod.rend());
    if (wstecz != odwrotnie)
        return QStringLiteral("Tab: %1 %2; Shift+Tab: %1 %3").arg(nazwa(start), lista(naprzod), lista(wstecz));
    // A group of radio buttons is one stop, the button that last had the
    // focus (the arrows move within the group), as everywhere in Qt: the
    // controls are counted once Tab has been round.
    const std::set<QWidget*> kontrolki = kontrolkiUzytkownika(okno);
    std::set<QWidget*> odwiedzone(naprzod.begin(), naprzod.end());
    odwiedzone.insert(start);
    if (odwiedzone.size() != size_t(naprzod.size()) + 1)
        return QStringLiteral("Tab visits a control twice: %1 %2").arg(nazwa(start), lista(naprzod));
    QList<QWidget*> pominiete;
    for (QWidget* w : kontrolki)
        if (!odwiedzone.count(w))
            pominiete << w;
    for (QWidget* w : odwiedzone)
        if (!kontrolki.count(w))
            return QStringLiteral("Tab stops on %1, no control to work with").arg(nazwa(w));
    if (!pominiete.isEmpty())
        return QStringLiteral("Tab never reaches %1 (%2 %3)").arg(lista(pominiete), nazwa(start), lista(naprzod));
    return {};
}

// Checks the Tab chain of every window of the frame a user reaches from one
// window: the window itself, then, window by window, what each of its push
// buttons opens (to three levels). A window is checked once; message boxes
// are dismissed.
class Zwiad {
public:
    QStringList bledy;
    QStringList sprawdzone;

    void zbadaj(QWidget* okno, int poziom)
    {
        if (!QTest::qWaitForWindowActive(okno)) {
            bledy << nazwa(okno) + QStringLiteral(": not active");
            return;
        }
        sprawdzone << nazwa(okno);
        if (const QString b = bladTab(okno); !b.isEmpty())
            bledy << nazwa(okno) + QStringLiteral(": ") + b;
        if (poziom >= 3)
            return;
        otwarte.insert(okno);
        QList<QPointer<QPushButton>> przyciski;
        for (QPushButton* b : okno->findChildren<QPushButton*>())
            if (b->window() == okno && b->isVisibleTo(okno) && !POMIJANE.contains(b->objectName()))
                przyciski << b;
        for (const QPointer<QPushButton>& b : przyciski) {
            if (!okno->isVisible())
                break;
            if (b && b->isEnabled())
                kliknij(b, poziom);
        }
        otwarte.erase(okno);
    }

private:
    // Buttons that close their window or move to another object.
    // clang-format off
    inline static const QStringList POMIJANE = {
        QStringLiteral("OkButton"),         QStringLiteral("OKButton"),       QStringLiteral("WyjdzButton"),
        QStringLiteral("AnulujButton"),     QStringLiteral("Button4"),        QStringLiteral("NastepnaButton"),
        QStringLiteral("PoprzedniaButton"), QStringLiteral("NastepnyButton"), QStringLiteral("PoprzedniButton")};
    // clang-format on

    void kliknij(QPushButton* b, int poziom)
    {
        auto czynne = std::make_shared<bool>(true);
        const pomoc_gui::OpcjeKroku zawsze{false, true, true};
        pomoc_gui::modalne().krok(
            [this, czynne](QWidget* m) {
                return *czynne && qobject_cast<TDialogForm*>(m) && !otwarte.count(m) &&
                       !sprawdzone.contains(nazwa(m));
            },
            [this, poziom](QWidget* m) {
                zbadaj(m, poziom + 1);
                static_cast<QDialog*>(m)->done(QDialog::Rejected);
            },
            zawsze);
        // Windows already checked and message boxes are closed unchanged.
        pomoc_gui::modalne().krok(
            [this, czynne](QWidget* m) {
                return *czynne && !otwarte.count(m) &&
                       (qobject_cast<QMessageBox*>(m) || sprawdzone.contains(nazwa(m)));
            },
            [](QWidget* m) { static_cast<QDialog*>(m)->done(QDialog::Rejected); }, zawsze);
        b->click();
        *czynne = false;
    }

    std::set<QWidget*> otwarte;
};

// The device editors whose rows may scroll: a variant box of device 1, the
// variant it stores and the button that commits the editor.
struct EdytorUrzadzen {
    const char* nazwa;
    std::function<TEdytorForm*(QWidget*)> utworz;
    const char* wariant;
    const char* ok;
    std::function<int()> zModelu;
    std::function<void()> przygotuj;  // a type with variants
};

const std::vector<EdytorUrzadzen>& edytoryUrzadzen()
{
    // clang-format off
    static const std::vector<EdytorUrzadzen> e = {
        {"QOV input 2", [](QWidget* w) { return utworzForme(QovForm, w); }, "Wariant2ComboBox", "WyjdzButton", [] { return tablicaQov[1]->podajWariant(); }, {}},
        {"QAM output 2", [](QWidget* w) { return utworzForme(QamForm, w); }, "Wariant2ComboBox", "WyjdzButton", [] { return tablicaQam[1]->podajWariant(); }, {}},
        {"HUP", [](QWidget* w) { return utworzForme(HupForm, w); }, "WariantComboBox", "OkButton",
         [] { return tablicaHup[0]->podajWariant(); }, [] { QCOMPARE(tablicaHup[0]->ustalTyp(3), 0); }},
        {"HIB", [](QWidget* w) { return utworzForme(HibForm, w); }, "WariantComboBox", "OkButton",
         [] { return tablicaHib[0]->podajWariant(); }, [] { QCOMPARE(tablicaHib[0]->ustalTyp(1), 0); }},
        {"JAV 7000", [](QWidget* w) { return utworzForme(JavForm, w); }, "WariantComboBox", "WyjdzButton", [] { return tablicaJav[0]->podajWariant(); }, {}},
    };
    // clang-format on
    return e;
}

// Shows a window and waits until it is the active one (keys go to it).
bool pokazAktywne(QWidget* okno)
{
    okno->show();
    okno->activateWindow();
    return QTest::qWaitForWindowActive(okno);
}

void kolko(QWidget* w, int krok)
{
    const QPointF p(4, 4);
    QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, krok), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

}  // namespace

class TestKlawiatura : public QObject {
    Q_OBJECT

    // The window of the list in this row, its Tab chain checked and, from
    // `poziom` on (to three), the windows its buttons open.
    static void sprawdzOkno(int poziom)
    {
        QFETCH(int, okno);
        const OknoListy& o = oknaListy()[size_t(okno)];
        pomoc_gui::Program p(o.typ);
        Zwiad z;
        if (!otworzOknoListy(o, [&](TDialogForm* f) { z.zbadaj(f, poziom); }))
            QSKIP("no such objects in this configuration");
        qInfo("%s", qPrintable(z.sprawdzone.join(u' ')));
        QVERIFY2(z.bledy.isEmpty(), qPrintable(z.bledy.join(u'\n')));
    }

private slots:
    // Every menu editor on every panel type and every window the editors
    // open, each walked on to the windows their buttons open.
    void editorsAndTheirWindows_data() { daneOkienListy({RodzajOkna::Edytor, RodzajOkna::Podrzedne}); }
    void editorsAndTheirWindows() { sprawdzOkno(1); }

    // The program's and the link's windows, each on its own: their buttons
    // print, save or talk to the panel, so nothing is walked on from them.
    void programAndLinkWindows_data() { daneOkienListy({RodzajOkna::Program, RodzajOkna::Lacze}); }
    void programAndLinkWindows() { sprawdzOkno(3); }

    // Where the rows scroll, the wheel over a variant box without the focus
    // leaves the variant (the rows take the wheel); with the focus it steps
    // the variant, which OK then stores.
    void wheelChangesAVariantOnlyWithTheFocus_data()
    {
        QTest::addColumn<int>("indeks");
        for (int i = 0; i < int(edytoryUrzadzen().size()); ++i)
            QTest::newRow(edytoryUrzadzen()[size_t(i)].nazwa) << i;
    }
    void wheelChangesAVariantOnlyWithTheFocus()
    {
        QFETCH(int, indeks);
        const EdytorUrzadzen& e = edytoryUrzadzen()[size_t(indeks)];
        Srodowisko s(6);
        if (e.przygotuj)
            e.przygotuj();
        QWidget otwierajacy;
        TEdytorForm* f = e.utworz(&otwierajacy);
        f->ustalNumer(1);
        QVERIFY(pokazAktywne(f));
        auto* pole = kontrolka<QComboBox>(f, e.wariant);
        QVERIFY(pole);
        bool przewijany = false;
        for (QWidget* r = pole->parentWidget(); r && r != f; r = r->parentWidget())
            przewijany = przewijany || qobject_cast<QScrollArea*>(r);
        if (!przewijany) {
            f->done(QDialog::Rejected);
            QSKIP("its rows do not scroll");
        }
        QVERIFY(pole->isEnabled() && pole->count() >= 2);
        // The first variant, picked as a user does; the focus elsewhere.
        wybierz(pole, 0);
        kontrolka(f, "AnulujButton")->setFocus();
        for (int krok : {-120, 120, -120})
            kolko(pole, krok);
        QVERIFY(!pole->hasFocus());
        QCOMPARE(pole->currentIndex(), 0);
        // With the focus the wheel steps to the next variant.
        pole->setFocus();
        kolko(pole, -120);
        QCOMPARE(pole->currentIndex(), 1);
        const int drugi = naLiczbe(pole->currentText());
        kontrolka<QAbstractButton>(f, e.ok)->click();
        QVERIFY(!f->isVisible());
        QCOMPARE(e.zModelu(), drugi);
    }
};

QTEST_MAIN(TestKlawiatura)
#include "test_klawiatura.moc"
