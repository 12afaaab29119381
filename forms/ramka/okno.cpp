#include "forms/ramka/okno.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "forms/ramka/napisy.h"
#include "forms/ramka/zawartosc.h"

QLabel* dodajKomunikat(QWidget* okno, QBoxLayout* uklad, QStyle::StandardPixmap ikona,
                       const char* nazwa, const QString& tekst)
{
    auto* wiersz = new QHBoxLayout;
    auto* obraz = new QLabel(okno);
    obraz->setPixmap(okno->style()->standardIcon(ikona).pixmap(48, 48));
    auto* opis = new QLabel(tekst, okno);
    opis->setObjectName(QString::fromLatin1(nazwa));
    wiersz->addWidget(obraz);
    wiersz->addWidget(opis, 1);
    uklad->addLayout(wiersz);
    return opis;
}

QPlainTextEdit* poleTekstu(QWidget* okno, const char* nazwa)
{
    auto* p = new QPlainTextEdit(okno);
    p->setObjectName(QString::fromLatin1(nazwa));
    p->setReadOnly(true);
    p->setLineWrapMode(QPlainTextEdit::NoWrap);
    p->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    p->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return p;
}

QPushButton* przycisk(QWidget* rodzic, const char* nazwa, const QString& napis)
{
    auto* p = new QPushButton(napis, rodzic);
    p->setObjectName(QString::fromLatin1(nazwa));
    // Enter presses it while it has the focus, as Space does.
    p->setAutoDefault(true);
    return p;
}

void dodajWierszPrzyciskow(QBoxLayout* uklad, std::initializer_list<QPushButton*> przyciski, Wyrownanie wyrownanie)
{
    auto* wiersz = new QHBoxLayout;
    wiersz->addStretch();
    for (QPushButton* p : przyciski)
        wiersz->addWidget(p);
    if (wyrownanie == Wyrownanie::Srodek)
        wiersz->addStretch();
    uklad->addLayout(wiersz);
}

QPushButton* dodajOk(QDialog* okno, QBoxLayout* uklad)
{
    auto* ok = przycisk(okno, "OkButton", QStringLiteral("OK"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, okno, &QDialog::accept);
    dodajWierszPrzyciskow(uklad, {ok});
    return ok;
}

// ---------------------------------------------------------------------------
// Tab order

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

namespace {

// A control whose child widgets are its own parts (an editable combo's line
// edit, a text box's viewport): its children are not stops of their own.
bool czyZlozona(const QWidget* w)
{
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w));
}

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

// Keeps the wheel from a value box without the focus: ignored, the event
// goes on to the scrolling area around it.
class KolkoZFokusem : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Wheel || static_cast<QWidget*>(o)->hasFocus())
            return false;
        e->ignore();
        return true;
    }
};

}  // namespace

void kolkoTylkoZFokusem(QWidget* okno)
{
    static QPointer<KolkoZFokusem> filtr;
    if (!filtr)
        filtr = new KolkoZFokusem(qApp);
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (!qobject_cast<QComboBox*>(w) && !qobject_cast<QAbstractSpinBox*>(w) &&
            !(qobject_cast<QAbstractSlider*>(w) && !qobject_cast<QScrollBar*>(w)))
            continue;
        bool przewijany = false;
        for (QWidget* r = w->parentWidget(); r && r != okno && !przewijany; r = r->parentWidget())
            przewijany = qobject_cast<QScrollArea*>(r) != nullptr;
        if (!przewijany)
            continue;
        // The wheel over the box no longer gives it the focus.
        if ((w->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
            w->setFocusPolicy(Qt::StrongFocus);
        w->installEventFilter(filtr);
    }
}

// ---------------------------------------------------------------------------
// Size and place

namespace {

// The window frame: the window system's once the window has been shown, an
// estimate (a title bar and thin borders) before.
QMargins ramkaOkna(const QWidget* okno)
{
    if (const QWindow* w = okno->windowHandle()) {
        const QMargins m = w->frameMargins();
        if (!m.isNull())
            return m;
    }
    const int pasek = std::max(okno->style()->pixelMetric(QStyle::PM_TitleBarHeight), 30);
    return {4, pasek, 4, 4};
}

// The screen a window opens on: its opener's, else its own.
QScreen* ekranOkna(const QWidget* okno)
{
    const QWidget* otwierajacy = okno->parentWidget() ? okno->parentWidget()->window() : nullptr;
    QScreen* e = otwierajacy && otwierajacy->isVisible() ? otwierajacy->screen() : okno->screen();
    return e ? e : QGuiApplication::primaryScreen();
}

// The width a title bar needs for the whole title: the title in the bold
// title font, the icon and three buttons.
int szerokoscTytulu(const QWidget* okno)
{
    if (okno->windowTitle().isEmpty())
        return 0;
    QFont f = QApplication::font("QMdiSubWindowTitleBar");
    f.setBold(true);
    const QMargins m = ramkaOkna(okno);
    return QFontMetrics(f).horizontalAdvance(okno->windowTitle()) + 4 * m.top() + m.left() + m.right();
}

// Rows outside a window's scrolling contents: the horizontal box layouts
// and button boxes of the window's layout and of the widgets it lays out,
// nested ones included, with two items or more shown.
void zbierzWiersze(QLayout* uklad, const QWidget* pomin, std::vector<QObject*>& wiersze)
{
    if (auto* b = qobject_cast<QBoxLayout*>(uklad)) {
        int widoczne = 0;
        for (int i = 0; i < b->count(); ++i)
            widoczne += b->itemAt(i)->widget() || b->itemAt(i)->layout() ? !b->itemAt(i)->isEmpty() : 0;
        if (widoczne > 1 && (b->direction() == QBoxLayout::LeftToRight || b->property("zwiniety").toBool()))
            wiersze.push_back(b);
    }
    for (int i = 0; i < uklad->count(); ++i) {
        QLayoutItem* p = uklad->itemAt(i);
        if (QLayout* l = p->layout()) {
            zbierzWiersze(l, pomin, wiersze);
            continue;
        }
        QWidget* w = p->widget();
        if (!w || w == pomin || w->isHidden())
            continue;
        if (auto* przyciski = qobject_cast<QDialogButtonBox*>(w)) {
            if (przyciski->buttons().size() > 1)
                wiersze.push_back(przyciski);
        } else if (w->layout() && !czyZlozona(w)) {
            zbierzWiersze(w->layout(), pomin, wiersze);
        }
    }
}

// How wide a row asks to be at least.
int szerokoscWiersza(QObject* wiersz)
{
    if (auto* l = qobject_cast<QLayout*>(wiersz))
        return l->minimumSize().width();
    return static_cast<QWidget*>(wiersz)->minimumSizeHint().width();
}

// A row turned into a column, or back.
void zwin(QObject* wiersz, bool zwiniety)
{
    wiersz->setProperty("zwiniety", zwiniety);
    if (auto* b = qobject_cast<QBoxLayout*>(wiersz)) {
        b->setDirection(zwiniety ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        // The widget it lays out tells its own layout at once.
        if (QWidget* w = b->parentWidget())
            w->updateGeometry();
    } else if (auto* p = qobject_cast<QDialogButtonBox*>(wiersz)) {
        p->setOrientation(zwiniety ? Qt::Vertical : Qt::Horizontal);
        p->updateGeometry();
    }
}

int najmniejszaSzerokosc(QWidget* okno)
{
    okno->layout()->invalidate();
    okno->layout()->activate();
    return okno->layout()->totalMinimumSize().width();
}

// Rows outside the scrolling contents that would make the window wider
// than the screen allows become columns, the widest first, until the
// window fits; rows turned at an earlier opening are rows again first.
void zwinWiersze(QWidget* okno, int szerokosc)
{
    QLayout* uklad = okno->layout();
    if (!uklad)
        return;
    std::vector<QObject*> wiersze;
    zbierzWiersze(uklad, obszarZawartosci(okno), wiersze);
    for (QObject* w : wiersze)
        if (w->property("zwiniety").toBool())
            zwin(w, false);
    while (najmniejszaSzerokosc(okno) > szerokosc) {
        QObject* najszerszy = nullptr;
        for (QObject* w : wiersze)
            if (!w->property("zwiniety").toBool() &&
                (!najszerszy || szerokoscWiersza(w) > szerokoscWiersza(najszerszy)))
                najszerszy = w;
        if (!najszerszy)
            return;
        zwin(najszerszy, true);
    }
}

}  // namespace

QSize najwiekszyRozmiar(const QWidget* okno)
{
    const QMargins m = ramkaOkna(okno);
    QScreen* e = ekranOkna(okno);
    const QRect pole = e ? e->availableGeometry() : QRect(0, 0, 800, 600);
    return {pole.width() - m.left() - m.right(), pole.height() - m.top() - m.bottom()};
}

int wysokoscNaEkranie(const QWidget* okno)
{
    return najwiekszyRozmiar(okno).height();
}

void ulozOkno(QWidget* okno, bool wysrodkuj)
{
    QScreen* e = ekranOkna(okno);
    if (!e)
        return;
    // Sizes are known once the style has polished every control, and the
    // contents of a scrolling area have been filled.
    okno->ensurePolished();
    zmierzZawartosc(okno);
    if (QLayout* l = okno->layout())
        l->activate();
    const QRect pole = e->availableGeometry();
    const QMargins m = ramkaOkna(okno);
    const QSize najwiekszy = najwiekszyRozmiar(okno);
    if (wysrodkuj)
        zwinWiersze(okno, najwiekszy.width());
    if (wysrodkuj) {
        // Each opening starts at the size the contents ask for.
        QSize rozmiar = okno->sizeHint().expandedTo(okno->minimumSizeHint()).expandedTo(okno->minimumSize());
        rozmiar.setWidth(std::max(rozmiar.width(), szerokoscTytulu(okno)));
        okno->resize(rozmiar.boundedTo(najwiekszy));
        okno->resize((okno->size() + miejsceNaPaski(okno)).boundedTo(najwiekszy));
    } else if (okno->width() > najwiekszy.width() || okno->height() > najwiekszy.height()) {
        okno->resize(okno->size().boundedTo(najwiekszy));
    }
    const QWidget* otwierajacy = okno->parentWidget() ? okno->parentWidget()->window() : nullptr;
    QRect ramka(QPoint(), okno->size().grownBy(m));
    if (!wysrodkuj)
        ramka.moveTopLeft(okno->frameGeometry().topLeft());
    else if (otwierajacy && otwierajacy->isVisible())
        ramka.moveCenter(otwierajacy->frameGeometry().center());
    else
        ramka.moveCenter(pole.center());
    // Inside the screen's free area; the title bar wins when it is too small.
    ramka.moveLeft(std::max(pole.left(), std::min(ramka.left(), pole.right() - ramka.width() + 1)));
    ramka.moveTop(std::max(pole.top(), std::min(ramka.top(), pole.bottom() - ramka.height() + 1)));
    okno->move(ramka.topLeft());
}

namespace {

class ObszarPrzewijany : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        const int f = 2 * frameWidth();
        const QSize z = widget() ? widget()->sizeHint() : QSize();
        return {z.width() + f + verticalScrollBar()->sizeHint().width(), z.height() + f};
    }
    // Narrower than its contents only where the screen is: it then scrolls
    // sideways as well.
    QSize minimumSizeHint() const override
    {
        const int f = 2 * frameWidth();
        const QSize z = widget() ? widget()->minimumSizeHint() : QSize();
        return {std::min(z.width(), 120) + f + verticalScrollBar()->sizeHint().width(), std::min(z.height(), 120) + f};
    }
};

}  // namespace

QScrollArea* obszarPrzewijany(QWidget* rodzic, QWidget* zawartosc)
{
    auto* obszar = new ObszarPrzewijany(rodzic);
    obszar->setObjectName(zawartosc->objectName() + QStringLiteral("Obszar"));
    obszar->setFrameShape(QFrame::NoFrame);
    obszar->setFocusPolicy(Qt::NoFocus);
    obszar->setWidgetResizable(true);
    obszar->setWidget(zawartosc);
    return obszar;
}

void naPoczatekPrzewijania(QWidget* okno)
{
    for (QAbstractScrollArea* a : okno->findChildren<QAbstractScrollArea*>()) {
        // Only the areas that scroll the window's controls: a list or a text
        // view keeps its own rows where its window puts them.
        if (!qobject_cast<QScrollArea*>(a))
            continue;
        for (QScrollBar* p : {a->verticalScrollBar(), a->horizontalScrollBar()})
            p->setValue(p->minimum());
    }
}

void przygotujOkno(QWidget* okno)
{
    ustalKolejnoscTab(okno);
    ulozOkno(okno);
    naPoczatekPrzewijania(okno);
    // Contents that settle their size only as the window shows are placed
    // again once they have.
    const QSize rozmiar = okno->size();
    QTimer::singleShot(0, okno, [okno, rozmiar] {
        if (okno->isVisible() && okno->size() != rozmiar) {
            const QWidget* otwierajacy = okno->parentWidget() ? okno->parentWidget()->window() : nullptr;
            QRect r = okno->frameGeometry();
            r.moveCenter(otwierajacy && otwierajacy->isVisible() ? otwierajacy->frameGeometry().center() : r.center());
            okno->move(r.topLeft());
            ulozOkno(okno, false);
        }
    });
}
