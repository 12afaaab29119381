#include "forms/ramka/okno.h"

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
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "forms/ramka/napisy.h"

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
    p->setAutoDefault(false);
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

// The scrolling area of a window's contents (przewijanaZawartosc): it asks
// for the contents' whole size and needs little, so the window is sized by
// the contents where the screen holds them and by the screen where it does
// not.
class ObszarZawartosci : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QSize(); }
    QSize minimumSizeHint() const override
    {
        const QSize z = widget() ? widget()->minimumSizeHint() : QSize();
        return z.boundedTo(QSize(120, 120));
    }

protected:
    // The window's layout learns when the contents ask for another size.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == widget() && e->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(o, e);
    }
};

ObszarZawartosci* obszarZawartosci(const QWidget* okno)
{
    return okno->findChild<ObszarZawartosci*>(QString(), Qt::FindDirectChildrenOnly);
}

// What a window sized as it is lacks for the scroll bars of its contents'
// area: a vertical bar takes room beside contents the area cannot hold
// whole, a horizontal one below them.
QSize miejsceNaPaski(QWidget* okno)
{
    ObszarZawartosci* a = obszarZawartosci(okno);
    if (!a || !a->widget())
        return {};
    // Laid out at the window's new size.
    okno->layout()->invalidate();
    okno->layout()->activate();
    const QSize z = a->widget()->minimumSizeHint();
    const int pasek = a->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, a);
    return {z.height() > a->height() ? pasek : 0, z.width() > a->width() ? pasek : 0};
}

// The foot of a window: button boxes, status bars, buttons, rows of buttons,
// and whatever holds one of the window's own buttons.
bool trzyma(QLayoutItem* p, const std::vector<const QWidget*>& przyciski)
{
    if (QWidget* w = p->widget())
        return std::any_of(przyciski.begin(), przyciski.end(),
                           [w](const QWidget* b) { return b == w || w->isAncestorOf(b); });
    QLayout* l = p->layout();
    for (int i = 0; l && i < l->count(); ++i)
        if (trzyma(l->itemAt(i), przyciski))
            return true;
    return false;
}

bool tylkoPrzyciski(QLayoutItem* p)
{
    if (QWidget* w = p->widget())
        return qobject_cast<QAbstractButton*>(w) != nullptr;
    QLayout* l = p->layout();
    bool jest = false;
    for (int i = 0; l && i < l->count(); ++i) {
        QLayoutItem* d = l->itemAt(i);
        if (d->spacerItem())
            continue;
        if (!tylkoPrzyciski(d))
            return false;
        jest = true;
    }
    return jest;
}

bool czyStopka(QLayoutItem* p, const std::vector<const QWidget*>& przyciski)
{
    QWidget* w = p->widget();
    return qobject_cast<QDialogButtonBox*>(w) || qobject_cast<QStatusBar*>(w) || tylkoPrzyciski(p) ||
           trzyma(p, przyciski);
}

// The widgets a layout item lays out, through nested layouts.
void widgetyPozycji(QLayoutItem* p, std::vector<QWidget*>& wynik)
{
    if (QWidget* w = p->widget())
        wynik.push_back(w);
    else if (QLayout* l = p->layout())
        for (int i = 0; i < l->count(); ++i)
            widgetyPozycji(l->itemAt(i), wynik);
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
    if (ObszarZawartosci* a = obszarZawartosci(okno)) {
        // The contents are measured afresh: what their controls show now,
        // not what the layouts took from them before the window was filled.
        for (QWidget* w : a->widget()->findChildren<QWidget*>())
            w->updateGeometry();
        if (QLayout* l = a->widget()->layout()) {
            l->invalidate();
            l->activate();
        }
        a->updateGeometry();
    }
    if (QLayout* l = okno->layout())
        l->activate();
    const QRect pole = e->availableGeometry();
    const QMargins m = ramkaOkna(okno);
    const QSize najwiekszy = najwiekszyRozmiar(okno);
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
    QSize minimumSizeHint() const override
    {
        const int f = 2 * frameWidth();
        const QSize z = widget() ? widget()->minimumSizeHint() : QSize();
        return {z.width() + f + verticalScrollBar()->sizeHint().width(), std::min(z.height(), 120) + f};
    }
};

}  // namespace

QScrollArea* obszarPrzewijany(QWidget* rodzic, QWidget* zawartosc)
{
    auto* obszar = new ObszarPrzewijany(rodzic);
    obszar->setObjectName(zawartosc->objectName() + QStringLiteral("Obszar"));
    obszar->setFrameShape(QFrame::NoFrame);
    obszar->setFocusPolicy(Qt::NoFocus);
    obszar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    obszar->setWidgetResizable(true);
    obszar->setWidget(zawartosc);
    return obszar;
}

void przewijanaZawartosc(QWidget* okno, std::initializer_list<const QWidget*> przyciski)
{
    auto* uklad = qobject_cast<QBoxLayout*>(okno->layout());
    if (!uklad || uklad->sizeConstraint() == QLayout::SetFixedSize || obszarZawartosci(okno))
        return;
    std::vector<const QWidget*> wlasne;
    for (const QWidget* b : przyciski)
        if (b)
            wlasne.push_back(b);
    int stopka = uklad->count();
    while (stopka > 0 && czyStopka(uklad->itemAt(stopka - 1), wlasne))
        --stopka;
    if (stopka == 0 || stopka == uklad->count())
        return;

    auto* zawartosc = new QWidget(okno);
    zawartosc->setObjectName(QStringLiteral("ZawartoscOkna"));
    auto* nowy = new QBoxLayout(uklad->direction(), zawartosc);
    nowy->setContentsMargins(0, 0, 0, 0);
    nowy->setSpacing(uklad->spacing());
    for (int i = 0; i < stopka; ++i) {
        const int rozciagniecie = uklad->stretch(0);
        QLayoutItem* p = uklad->takeAt(0);
        // Moved to the new parent, each widget keeps whether it was hidden.
        std::vector<QWidget*> widgety;
        widgetyPozycji(p, widgety);
        std::vector<bool> ukryte;
        for (QWidget* w : widgety) {
            ukryte.push_back(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide));
            w->setParent(zawartosc);
        }
        if (QLayout* l = p->layout())
            nowy->addLayout(l);
        else
            nowy->addItem(p);
        nowy->setStretch(nowy->count() - 1, rozciagniecie);
        for (size_t k = 0; k < widgety.size(); ++k)
            widgety[k]->setHidden(ukryte[k]);
    }

    auto* obszar = new ObszarZawartosci(okno);
    obszar->setObjectName(QStringLiteral("ZawartoscOknaObszar"));
    obszar->setFrameShape(QFrame::NoFrame);
    obszar->setFocusPolicy(Qt::NoFocus);
    obszar->setWidgetResizable(true);
    obszar->setWidget(zawartosc);
    uklad->insertWidget(0, obszar, 1);
}

namespace {

// Panels shown one at a time: the room of the largest.
class PolePaneli : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override
    {
        QSize s = QWidget::sizeHint();
        for (const QWidget* p : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            s = s.expandedTo(p->sizeHint());
        return s;
    }
};

}  // namespace

QWidget* polePaneli(QWidget* rodzic, QVBoxLayout*& uklad)
{
    auto* pole = new PolePaneli(rodzic);
    uklad = new QVBoxLayout(pole);
    uklad->setContentsMargins(0, 0, 0, 0);
    return pole;
}

void przygotujOkno(QWidget* okno)
{
    ustalKolejnoscTab(okno);
    ulozOkno(okno);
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
