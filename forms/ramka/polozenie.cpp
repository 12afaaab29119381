#include "forms/ramka/polozenie.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "forms/ramka/klawiatura.h"
#include "forms/ramka/zawartosc.h"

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
