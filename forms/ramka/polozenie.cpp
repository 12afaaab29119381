#include "forms/ramka/polozenie.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QRadioButton>
#include <QDialogButtonBox>
#include <QLabel>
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

// Rows of a window: the horizontal box layouts and button boxes of the
// window's layout and of the widgets it lays out, nested ones included, with
// two items or more shown; those inside its areas of controls (the
// window's contents, obszarPrzewijany) only `wObszarach`.
void zbierzWiersze(QLayout* uklad, const QWidget* pomin, std::vector<QObject*>& wiersze, bool wObszarach = false)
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
            zbierzWiersze(l, pomin, wiersze, wObszarach);
            continue;
        }
        QWidget* w = p->widget();
        if (!w || w == pomin || w->isHidden())
            continue;
        if (auto* przyciski = qobject_cast<QDialogButtonBox*>(w)) {
            if (przyciski->buttons().size() > 1)
                wiersze.push_back(przyciski);
        } else if (auto* a = qobject_cast<QScrollArea*>(w); a && a->widget() && a->widget()->layout()) {
            if (wObszarach)
                zbierzWiersze(a->widget()->layout(), pomin, wiersze, wObszarach);
        } else if (w->layout() && !czyZlozona(w)) {
            zbierzWiersze(w->layout(), pomin, wiersze, wObszarach);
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

// The areas of controls of a window (its contents, obszarPrzewijany):
// scroll areas whose widget the area sizes.
std::vector<QScrollArea*> obszaryKontrolek(QWidget* okno)
{
    std::vector<QScrollArea*> wynik;
    for (QScrollArea* a : okno->findChildren<QScrollArea*>())
        if (a->window() == okno && a->widget() && a->widgetResizable())
            wynik.push_back(a);
    return wynik;
}

constexpr const char* MIERZ_CALOSC = "mierzCalosc";

// While it lives, the window's areas of controls ask for the whole width of
// what they scroll: rows and labels inside them then give way to the screen
// as those outside do. Outside it they need little, so what still cannot
// fit scrolls sideways rather than widen the window.
class MiaraCalosci {
public:
    explicit MiaraCalosci(QWidget* okno) : okno(okno), rozmiar(okno->size()), obszary(obszaryKontrolek(okno))
    {
        ustal(true);
    }
    // The window's layout takes its least size of now again, and the window
    // the size it had (a layout gives its window the least size it asks
    // for while it is measured).
    ~MiaraCalosci()
    {
        ustal(false);
        if (QLayout* l = okno->layout()) {
            l->invalidate();
            l->activate();
        }
        if (okno->size() != rozmiar)
            okno->resize(rozmiar);
    }
    MiaraCalosci(const MiaraCalosci&) = delete;
    MiaraCalosci& operator=(const MiaraCalosci&) = delete;

private:
    void ustal(bool calosc)
    {
        for (QScrollArea* a : obszary) {
            a->setProperty(MIERZ_CALOSC, calosc);
            a->updateGeometry();
        }
    }
    QWidget* okno;
    QSize rozmiar;
    std::vector<QScrollArea*> obszary;
};

// The least width the window's layout asks for now (the width it fixes,
// where it fixes the window's size): the layouts of the
// widgets inside first (a status bar, a group box), the innermost first, so
// that the window's layout takes their sizes of now rather than those they
// had before the last change; `odNowa` measures every item afresh.
int najmniejszaSzerokosc(QWidget* okno, bool odNowa = true)
{
    const QList<QWidget*> wewnatrz = okno->findChildren<QWidget*>();
    for (auto w = wewnatrz.rbegin(); w != wewnatrz.rend(); ++w)
        if ((*w)->layout() && (*w)->window() == okno)
            (*w)->layout()->activate();
    QLayout* l = okno->layout();
    if (odNowa)
        l->invalidate();
    l->activate();
    // A layout that fixes the window's size gives it the size it asks for.
    return l->sizeConstraint() == QLayout::SetFixedSize ? l->totalSizeHint().width() : l->totalMinimumSize().width();
}

// Rows that would make the window wider than the screen allows become
// columns, the widest first, until the window fits: those outside its areas
// of controls, then those inside them (until what they scroll fits without
// scrolling sideways); `odNowa` (an opening): rows turned at an earlier
// opening are rows again first.
void zwinWiersze(QWidget* okno, int szerokosc, bool odNowa)
{
    QLayout* uklad = okno->layout();
    if (!uklad)
        return;
    std::vector<QObject*> wiersze;
    zbierzWiersze(uklad, obszarZawartosci(okno), wiersze);
    std::vector<QObject*> wszystkie;
    zbierzWiersze(uklad, nullptr, wszystkie, true);
    if (odNowa)
        for (QObject* w : wszystkie)
            if (w->property("zwiniety").toBool())
                zwin(w, false);
    // The rows outside the areas of controls first, for the window as it
    // is; then those inside them, for the whole width of what they scroll.
    std::vector<QObject*> wewnatrz;
    for (QObject* w : wszystkie)
        if (std::find(wiersze.begin(), wiersze.end(), w) == wiersze.end())
            wewnatrz.push_back(w);
    auto zwijaj = [okno, szerokosc](const std::vector<QObject*>& kolejka) {
        while (najmniejszaSzerokosc(okno) > szerokosc) {
            QObject* najszerszy = nullptr;
            for (QObject* w : kolejka)
                if (!w->property("zwiniety").toBool() &&
                    (!najszerszy || szerokoscWiersza(w) > szerokoscWiersza(najszerszy)))
                    najszerszy = w;
            if (!najszerszy)
                return;
            zwin(najszerszy, true);
        }
    };
    zwijaj(wiersze);
    MiaraCalosci calosc(okno);
    zwijaj(wewnatrz);
}

// A control's state once it has given way to the screen, and what it had
// of its own (put back at the window's next opening): a label that wraps
// its text, a control whose least width is capped.
constexpr const char* USTAPIL = "ustapilEkranowi";
constexpr const char* WLASNE_ZAWIJANIE = "wlasneZawijanie";
constexpr const char* WLASNA_SZEROKOSC = "wlasnaSzerokosc";
constexpr const char* WLASNA_NAJWIEKSZA = "wlasnaNajwiekszaSzerokosc";

// The width a control asks for at least, as it would without giving way.
int wlasnaSzerokosc(const QWidget* w)
{
    const QVariant wlasna = w->property(WLASNA_SZEROKOSC);
    const int jawna = wlasna.isValid() ? wlasna.toInt() : w->minimumWidth();
    return jawna > 0 ? jawna : w->minimumSizeHint().width();
}

// The controls with a caption shown in the window that set its least width:
// labels, check boxes and radio buttons, not those of a window of their
// own; those inside a scrolling area only `wObszarach` (and then only
// those).
std::vector<QWidget*> napisyOkna(QWidget* okno, bool wObszarach = false)
{
    std::vector<QWidget*> wynik;
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        const auto* l = qobject_cast<QLabel*>(w);
        const auto* b = qobject_cast<QAbstractButton*>(w);
        if (!(l && !l->text().isEmpty()) && !((qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) && !b->text().isEmpty()))
            continue;
        if (w->window() != okno || !w->isVisibleTo(okno))
            continue;
        bool przewijany = false;
        for (QWidget* p = w->parentWidget(); p && p != okno && !przewijany; p = p->parentWidget())
            przewijany = qobject_cast<QAbstractScrollArea*>(p) != nullptr;
        if (przewijany == wObszarach)
            wynik.push_back(w);
    }
    return wynik;
}

void zapamietaj(QWidget* w)
{
    if (w->property(USTAPIL).toBool())
        return;
    w->setProperty(USTAPIL, true);
    if (auto* l = qobject_cast<QLabel*>(w))
        w->setProperty(WLASNE_ZAWIJANIE, l->wordWrap());
    w->setProperty(WLASNA_SZEROKOSC, w->minimumWidth());
    w->setProperty(WLASNA_NAJWIEKSZA, w->maximumWidth());
}

// The controls that gave way at an earlier opening as they were.
void przywrocNapisy(QWidget* okno)
{
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (!w->property(USTAPIL).toBool())
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setWordWrap(w->property(WLASNE_ZAWIJANIE).toBool());
        w->setMinimumWidth(w->property(WLASNA_SZEROKOSC).toInt());
        w->setMaximumWidth(w->property(WLASNA_NAJWIEKSZA).toInt());
        for (const char* p : {USTAPIL, WLASNE_ZAWIJANIE, WLASNA_SZEROKOSC, WLASNA_NAJWIEKSZA})
            w->setProperty(p, QVariant());
    }
}

// Every control of `napisy` that asks for more than `limit` takes that
// width, neither less nor more (a layout that fixes the window's size gives
// a control the width it would like); the others take what they ask for.
void ograniczNapisy(const std::vector<QWidget*>& napisy, int limit)
{
    for (QWidget* w : napisy) {
        if (wlasnaSzerokosc(w) > limit) {
            zapamietaj(w);
            w->setMinimumWidth(limit);
            w->setMaximumWidth(std::min(limit, w->property(WLASNA_NAJWIEKSZA).toInt()));
        } else if (w->property(USTAPIL).toBool()) {
            w->setMinimumWidth(w->property(WLASNA_SZEROKOSC).toInt());
            w->setMaximumWidth(w->property(WLASNA_NAJWIEKSZA).toInt());
        }
    }
}

// The window's size no larger than the screen's free area (frame included),
// its frame inside that area at the place `ramka` has, or where it is.
void wPoluEkranu(QWidget* okno, QRect ramka = {})
{
    QScreen* e = ekranOkna(okno);
    if (!e)
        return;
    const QRect pole = e->availableGeometry();
    const QMargins m = ramkaOkna(okno);
    const QSize najwiekszy = najwiekszyRozmiar(okno);
    if (okno->width() > najwiekszy.width() || okno->height() > najwiekszy.height())
        okno->resize(okno->size().boundedTo(najwiekszy));
    if (ramka.isNull())
        ramka.moveTopLeft(okno->frameGeometry().topLeft());
    ramka.setSize(okno->size().grownBy(m));
    // Inside the screen's free area; the title bar wins when it is too small.
    ramka.moveLeft(std::max(pole.left(), std::min(ramka.left(), pole.right() - ramka.width() + 1)));
    ramka.moveTop(std::max(pole.top(), std::min(ramka.top(), pole.bottom() - ramka.height() + 1)));
    if (ramka.topLeft() != okno->frameGeometry().topLeft() || !okno->isVisible())
        okno->move(ramka.topLeft());
}

// Watches a shown window's requests for a new size (trzymajNaEkranie).
class StrazEkranu : public QObject {
public:
    explicit StrazEkranu(QWidget* okno) : QObject(okno), okno(okno)
    {
        setObjectName(QStringLiteral("StrazEkranu"));
        okno->installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != okno || e->type() != QEvent::LayoutRequest || !okno->isVisible() || wToku)
            return false;
        wToku = true;
        // What the layout would do with the request, then what the screen
        // allows; the layout finds nothing left to do after.
        if (QLayout* l = okno->layout())
            l->activate();
        const int szerokosc = najwiekszyRozmiar(okno).width();
        bool zaSzeroki = okno->layout() && najmniejszaSzerokosc(okno, false) > szerokosc;
        if (okno->layout() && !zaSzeroki) {
            MiaraCalosci calosc(okno);
            zaSzeroki = najmniejszaSzerokosc(okno) > szerokosc;
        }
        if (zaSzeroki) {
            zwinWiersze(okno, szerokosc, false);
            zawinEtykiety(okno, szerokosc);
            // Laid out as it is now: the requests the measuring posted are
            // answered already (a window that cannot fit would otherwise be
            // measured again and again).
            QCoreApplication::removePostedEvents(okno, QEvent::LayoutRequest);
        }
        // A window whose own least width is below its layout's (a window of
        // a fixed least width) takes the room its contents now ask for.
        const QSize najmniejszy = okno->minimumSizeHint();
        if (najmniejszy.width() > okno->width() || najmniejszy.height() > okno->height())
            okno->resize(okno->size().expandedTo(najmniejszy));
        wPoluEkranu(okno);
        wToku = false;
        return false;
    }

private:
    QWidget* okno;
    bool wToku = false;
};

}  // namespace

void zawinEtykiety(QWidget* okno, int szerokosc)
{
    if (!okno->layout())
        return;
    // Labels wrap at word boundaries, the widest first: those outside the
    // areas of controls for the window as it is, then those inside them for
    // the whole width of what they scroll.
    auto zawijaj = [okno, szerokosc](const std::vector<QWidget*>& napisy) {
        int najmniejsza = najmniejszaSzerokosc(okno);
        while (najmniejsza > szerokosc) {
            QLabel* najszersza = nullptr;
            for (QWidget* w : napisy)
                if (auto* l = qobject_cast<QLabel*>(w);
                    l && !l->wordWrap() && (!najszersza || wlasnaSzerokosc(l) > wlasnaSzerokosc(najszersza)))
                    najszersza = l;
            if (!najszersza)
                break;
            zapamietaj(najszersza);
            najszersza->setWordWrap(true);
            najmniejsza = najmniejszaSzerokosc(okno);
        }
        return najmniejsza;
    };
    {
        MiaraCalosci calosc(okno);
        if (najmniejszaSzerokosc(okno, false) > szerokosc)
            zawijaj(napisyOkna(okno, true));
    }
    if (najmniejszaSzerokosc(okno) <= szerokosc)
        return;
    const std::vector<QWidget*> napisy = napisyOkna(okno);
    const int najmniejsza = zawijaj(napisy);
    if (najmniejsza <= szerokosc)
        return;
    // Then every caption wider than a limit gives way to it: the largest
    // limit at which the window fits, no less than a few characters.
    int zmiesci = okno->fontMetrics().averageCharWidth() * 6;
    int nie = 0;
    for (QWidget* w : napisy)
        nie = std::max(nie, wlasnaSzerokosc(w));
    ograniczNapisy(napisy, zmiesci);
    if (najmniejszaSzerokosc(okno) > szerokosc)
        return;
    while (nie - zmiesci > 1) {
        const int limit = (zmiesci + nie) / 2;
        ograniczNapisy(napisy, limit);
        (najmniejszaSzerokosc(okno) <= szerokosc ? zmiesci : nie) = limit;
    }
    ograniczNapisy(napisy, zmiesci);
    najmniejszaSzerokosc(okno);
}

void trzymajNaEkranie(QWidget* okno)
{
    if (!okno->findChild<StrazEkranu*>(QStringLiteral("StrazEkranu"), Qt::FindDirectChildrenOnly))
        new StrazEkranu(okno);
}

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
    const QSize najwiekszy = najwiekszyRozmiar(okno);
    if (wysrodkuj) {
        przywrocNapisy(okno);
        zwinWiersze(okno, najwiekszy.width(), true);
    }
    zawinEtykiety(okno, najwiekszy.width());
    if (wysrodkuj) {
        // Each opening starts at the size the contents ask for.
        QSize rozmiar = okno->sizeHint().expandedTo(okno->minimumSizeHint()).expandedTo(okno->minimumSize());
        rozmiar.setWidth(std::max(rozmiar.width(), szerokoscTytulu(okno)));
        okno->resize(rozmiar.boundedTo(najwiekszy));
        okno->resize((okno->size() + miejsceNaPaski(okno)).boundedTo(najwiekszy));
    }
    const QWidget* otwierajacy = okno->parentWidget() ? okno->parentWidget()->window() : nullptr;
    QRect ramka;
    if (wysrodkuj) {
        ramka = QRect(QPoint(), okno->size().grownBy(ramkaOkna(okno)));
        ramka.moveCenter(otwierajacy && otwierajacy->isVisible() ? otwierajacy->frameGeometry().center()
                                                                 : e->availableGeometry().center());
    }
    wPoluEkranu(okno, ramka);
    trzymajNaEkranie(okno);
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
        return najmniejszyObszar(this, {std::min(z.width(), 120) + f + verticalScrollBar()->sizeHint().width(),
                                        std::min(z.height(), 120) + f});
    }
};

}  // namespace

QSize najmniejszyObszar(const QScrollArea* obszar, QSize zwykla)
{
    if (!obszar->property(MIERZ_CALOSC).toBool() || !obszar->widget())
        return zwykla;
    const int pasek = obszar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, obszar);
    const int szerokosc = obszar->widget()->minimumSizeHint().width() + 2 * obszar->frameWidth() + pasek;
    return {std::max(zwykla.width(), szerokosc), zwykla.height()};
}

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
