#include "forms/ramka/klawiatura.h"

#include "forms/ramka/zawartosc.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

bool czyTylkoDoOdczytu(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->isReadOnly();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return t->isReadOnly();
    return false;
}

bool czyZlozona(const QWidget* w)
{
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w));
}

namespace {

// The widgets of a layout in reading order: a box in its direction, a grid
// by row then column, nested layouts in place.
void widgetyUkladu(QLayout* uklad, std::vector<QWidget*>& wynik)
{
    std::vector<QLayoutItem*> pozycje;
    for (int i = 0; i < uklad->count(); ++i)
        pozycje.push_back(uklad->itemAt(i));
    if (auto* siatka = qobject_cast<QGridLayout*>(uklad)) {
        auto miejsce = [siatka](int i) {
            int w = 0, k = 0, dw = 0, dk = 0;
            siatka->getItemPosition(i, &w, &k, &dw, &dk);
            return std::pair{w, k};
        };
        std::vector<int> indeksy(pozycje.size());
        for (size_t i = 0; i < indeksy.size(); ++i)
            indeksy[i] = int(i);
        std::stable_sort(indeksy.begin(), indeksy.end(), [&](int a, int b) { return miejsce(a) < miejsce(b); });
        std::vector<QLayoutItem*> posortowane;
        for (int i : indeksy)
            posortowane.push_back(pozycje[size_t(i)]);
        pozycje = std::move(posortowane);
    } else if (auto* pudlo = qobject_cast<QBoxLayout*>(uklad)) {
        if (pudlo->direction() == QBoxLayout::RightToLeft || pudlo->direction() == QBoxLayout::BottomToTop)
            std::reverse(pozycje.begin(), pozycje.end());
    }
    for (QLayoutItem* p : pozycje) {
        if (!p)
            continue;
        if (QWidget* w = p->widget())
            wynik.push_back(w);
        else if (QLayout* l = p->layout())
            widgetyUkladu(l, wynik);
    }
}

void zbierzPrzystanki(QWidget* kontener, std::vector<QWidget*>& przystanki)
{
    std::vector<QWidget*> dzieci;
    if (QLayout* l = kontener->layout())
        widgetyUkladu(l, dzieci);
    // Children outside the layout follow by their place.
    std::vector<QWidget*> reszta;
    for (QObject* o : kontener->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow() && std::find(dzieci.begin(), dzieci.end(), w) == dzieci.end())
            reszta.push_back(w);
    }
    std::stable_sort(reszta.begin(), reszta.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair{a->y(), a->x()} < std::pair{b->y(), b->x()};
    });
    dzieci.insert(dzieci.end(), reszta.begin(), reszta.end());
    for (QWidget* w : dzieci) {
        if (w->isWindow() || w->parentWidget() != kontener || qobject_cast<QScrollBar*>(w))
            continue;
        if (czyTylkoDoOdczytu(w))
            w->setFocusPolicy(Qt::NoFocus);
        // A grid the user only reads is one stop: Tab leaves it at once
        // instead of walking its cells.
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->editTriggers() == QAbstractItemView::NoEditTriggers)
            v->setTabKeyNavigation(false);
        if (w->focusPolicy() & Qt::TabFocus)
            przystanki.push_back(w);
        if (!czyZlozona(w))
            zbierzPrzystanki(w, przystanki);
    }
}

}  // namespace

void ustalKolejnoscTab(QWidget* okno)
{
    std::vector<QWidget*> przystanki;
    zbierzPrzystanki(okno, przystanki);
    // QWidget::setTabOrder(a, b) loses part of the chain when b comes right
    // before a; such a pair waits until the others have moved (the chain is
    // a ring, so a pair set last still reads in order across the wrap).
    std::vector<std::pair<QWidget*, QWidget*>> odlozone;
    for (size_t i = 1; i < przystanki.size(); ++i) {
        if (przystanki[i]->nextInFocusChain() == przystanki[i - 1])
            odlozone.emplace_back(przystanki[i - 1], przystanki[i]);
        else
            QWidget::setTabOrder(przystanki[i - 1], przystanki[i]);
    }
    for (auto [a, b] : odlozone)
        if (b->nextInFocusChain() != a)
            QWidget::setTabOrder(a, b);
}

QWidget* przystanekTab(QWidget* okno, bool naprzod)
{
    std::vector<QWidget*> p;
    zbierzPrzystanki(okno, p);
    // The stop that holds the focus: the focus widget or the control it is
    // part of (a hidden one still counts for its place).
    auto biezacy = p.end();
    for (QWidget* w = okno->focusWidget(); w && w != okno && biezacy == p.end(); w = w->parentWidget())
        biezacy = std::find(p.begin(), p.end(), w);
    const auto n = std::ptrdiff_t(p.size());
    const std::ptrdiff_t od = biezacy != p.end() ? biezacy - p.begin() : (naprzod ? n - 1 : 0);
    for (std::ptrdiff_t krok = 1; krok < n + (biezacy == p.end() ? 1 : 0); ++krok) {
        QWidget* w = p[size_t(((od + (naprzod ? krok : -krok)) % n + n) % n)];
        // A control whose focus goes to another (a button box's to its
        // button) is no stop of its own; the other is.
        if (w->isVisibleTo(okno) && w->isEnabled() && !w->focusProxy())
            return w;
    }
    return nullptr;
}

namespace {

// The stop of `p` that holds the window's focus: the focus widget or the
// control it is part of.
QWidget* przystanekFokusu(const QWidget* okno, const std::vector<QWidget*>& p)
{
    for (QWidget* w = okno->focusWidget(); w && w != okno; w = w->parentWidget())
        if (std::find(p.begin(), p.end(), w) != p.end())
            return w;
    return nullptr;
}

// The focus given by the frame, not by the user: the control is brought
// into view in the scrolling areas that hold it.
void dajFokus(QWidget* w)
{
    w->setFocus(Qt::OtherFocusReason);
    for (QWidget* r = w->parentWidget(); r && !r->isWindow(); r = r->parentWidget())
        if (auto* obszar = qobject_cast<QScrollArea*>(r))
            obszar->ensureWidgetVisible(w);
}

}  // namespace

FokusUzytkownika zapamietajFokus(const QWidget* okno)
{
    std::vector<QWidget*> p;
    zbierzPrzystanki(const_cast<QWidget*>(okno), p);
    QWidget* w = przystanekFokusu(okno, p);
    return {w ? w : okno->focusWidget()};
}

void przywrocFokus(QWidget* okno, const FokusUzytkownika& f, bool wPanelu, QWidget* zapasowy,
                   std::initializer_list<const QWidget*> nigdy)
{
    QWidget* byl = f.kontrolka;
    if (!byl || !okno->isVisible() || byl->window() != okno)
        return;
    auto moze = [okno, nigdy](const QWidget* w) {
        return w->isVisibleTo(okno) && w->isEnabled() && !w->focusProxy() &&
               std::find(nigdy.begin(), nigdy.end(), w) == nigdy.end();
    };
    std::vector<QWidget*> p;
    zbierzPrzystanki(okno, p);
    const QWidget* teraz = przystanekFokusu(okno, p);
    if (moze(byl)) {
        if (teraz != byl)
            dajFokus(byl);
        return;
    }
    // The panels around the control: up to the window's area of contents
    // (the whole window when it has none), which is no panel of its own.
    const QScrollArea* obszar = obszarZawartosci(okno);
    const QWidget* zawartosc = obszar ? obszar->widget() : nullptr;
    const std::ptrdiff_t od = std::find(p.begin(), p.end(), byl) - p.begin();
    // The control of `panel` nearest to where the user was in the chain; of
    // two as near, the one after.
    auto najblizszy = [&](const QWidget* panel) -> QWidget* {
        QWidget* cel = nullptr;
        std::ptrdiff_t odleglosc = 0;
        for (std::ptrdiff_t i = 0; i < std::ptrdiff_t(p.size()); ++i) {
            QWidget* w = p[size_t(i)];
            const std::ptrdiff_t d = i > od ? 2 * (i - od) - 1 : 2 * (od - i);
            if (w != byl && panel->isAncestorOf(w) && moze(w) && (!cel || d < odleglosc)) {
                cel = w;
                odleglosc = d;
            }
        }
        return cel;
    };
    QWidget* cel = nullptr;
    for (QWidget* panel = wPanelu ? byl->parentWidget() : nullptr; !cel && panel && panel != okno && panel != zawartosc;
         panel = panel->parentWidget())
        cel = najblizszy(panel);
    if (!cel && zapasowy && moze(zapasowy))
        cel = zapasowy;
    if (!cel && teraz && moze(teraz))
        return;
    if (!cel)
        cel = najblizszy(okno);
    if (cel)
        dajFokus(cel);
}

namespace {

// A box whose value the mouse wheel steps: a list (combo box), a number or
// spin box, a slider (a scroll bar is none).
bool czyPoleWartosci(const QWidget* w)
{
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           (qobject_cast<const QAbstractSlider*>(w) && !qobject_cast<const QScrollBar*>(w));
}

// A number typed into a box and not confirmed yet is taken first, as Enter
// would take it (the item it names is selected and the window's handlers
// take or refuse it), so that the notch then steps from what the box holds
// after it rather than from the item shown before the typing.
// A number the box holds that none of its items names (a typed one its list
// does not offer) counts as standing between its neighbours among the
// items: the list stands on the item the notch then steps past it from.
// False when no item lies that way, and the notch does nothing.
bool potwierdzWpisane(QComboBox* c, bool wDol)
{
    QLineEdit* e = c->lineEdit();
    if (!e || !e->isModified() || !e->hasAcceptableInput())
        return true;
    emit e->returnPressed();
    emit e->editingFinished();
    bool liczba = false;
    const int v = c->currentText().trimmed().toInt(&liczba);
    if (!liczba || (c->currentIndex() >= 0 && c->itemText(c->currentIndex()) == c->currentText()))
        return true;
    // The last item below the number (a notch down steps to the one after
    // it), or the first above it (a notch up steps to the one before it).
    int stoj = wDol ? -1 : c->count();
    for (int i = 0; i < c->count(); ++i) {
        bool ok = false;
        const int n = c->itemText(i).trimmed().toInt(&ok);
        if (ok && (wDol ? n < v : n > v) && (wDol || stoj == c->count()))
            stoj = i;
    }
    if (wDol ? stoj + 1 >= c->count() : stoj <= 0)
        return false;
    const QSignalBlocker cicho(c);
    c->setCurrentIndex(stoj);
    return true;
}

// The wheel rule of the whole program, on the application object so that it
// sees every widget of every window, boxes created after a window was shown
// included.
//
// A notch goes first to the widget under the pointer (an editable box's line
// edit, say) and, while it is ignored, on to its parents. Over a value box
// without the focus it is ignored here, before the box sees it, so it goes
// on to the area around the box, which scrolls where it can. A box that has
// the focus takes it as usual. Only the wheel focus policy would let the
// notch give the box the focus before any filter runs; a box is changed to
// the strong policy (click and Tab) when it is polished, before it first
// shows.
class KolkoZFokusem : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Wheel && e->type() != QEvent::Polish)
            return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !czyPoleWartosci(w))
            return false;
        if (e->type() == QEvent::Polish) {
            if ((w->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
                w->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        const QWidget* fokus = QApplication::focusWidget();
        if (w->hasFocus() || (fokus && w->isAncestorOf(fokus))) {
            auto* c = qobject_cast<QComboBox*>(w);
            if (c && !potwierdzWpisane(c, static_cast<QWheelEvent*>(e)->angleDelta().y() < 0))
                return true;
            return false;
        }
        e->ignore();
        return true;
    }
};

}  // namespace

void kolkoTylkoZFokusem()
{
    // Once per application object: the filter is its child.
    static QPointer<KolkoZFokusem> filtr;
    if (filtr || !qApp)
        return;
    filtr = new KolkoZFokusem(qApp);
    qApp->installEventFilter(filtr);
}
