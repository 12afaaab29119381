#include "forms/ramka/zawartosc.h"

#include "forms/ramka/polozenie.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QEvent>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace {

// The area of a window's contents: it asks for the contents' whole size and
// needs little, so the window is sized by the contents where the screen
// holds them and by the screen where it does not.
class ObszarZawartosci : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QSize(); }
    QSize minimumSizeHint() const override
    {
        const QSize z = widget() ? widget()->minimumSizeHint() : QSize();
        return najmniejszyObszar(this, z.boundedTo(QSize(120, 120)));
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

ObszarZawartosci* obszar(const QWidget* okno)
{
    return okno->findChild<ObszarZawartosci*>(QString(), Qt::FindDirectChildrenOnly);
}

// Whether a layout item is or holds one of `w`.
bool trzyma(QLayoutItem* p, const std::vector<const QWidget*>& w)
{
    if (QWidget* x = p->widget())
        return std::any_of(w.begin(), w.end(), [x](const QWidget* b) { return b == x || x->isAncestorOf(b); });
    QLayout* l = p->layout();
    for (int i = 0; l && i < l->count(); ++i)
        if (trzyma(l->itemAt(i), w))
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

// The foot of a window: button boxes, status bars, buttons, rows of buttons,
// and whatever holds one of the window's own buttons.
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

// Moves the item from a window's layout into the contents' layout; each
// widget it lays out keeps whether it was hidden.
void przenies(QLayoutItem* p, int rozciagniecie, QWidget* zawartosc, QBoxLayout* nowy)
{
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

}  // namespace

void przewijanaZawartosc(QWidget* okno, std::initializer_list<const QWidget*> przyciski, const QWidget* naglowek)
{
    auto* uklad = qobject_cast<QBoxLayout*>(okno->layout());
    if (!uklad || uklad->sizeConstraint() == QLayout::SetFixedSize || obszar(okno))
        return;
    std::vector<const QWidget*> wlasne;
    for (const QWidget* b : przyciski)
        if (b)
            wlasne.push_back(b);
    int stopka = uklad->count();
    while (stopka > 0 && czyStopka(uklad->itemAt(stopka - 1), wlasne))
        --stopka;
    int gora = 0;
    while (naglowek && gora < stopka && trzyma(uklad->itemAt(gora), {naglowek}))
        ++gora;
    if (gora == stopka || stopka == uklad->count())
        return;

    auto* zawartosc = new QWidget(okno);
    zawartosc->setObjectName(QStringLiteral("ZawartoscOkna"));
    auto* nowy = new QBoxLayout(uklad->direction(), zawartosc);
    nowy->setContentsMargins(0, 0, 0, 0);
    nowy->setSpacing(uklad->spacing());
    for (int i = gora; i < stopka; ++i) {
        const int rozciagniecie = uklad->stretch(gora);
        przenies(uklad->takeAt(gora), rozciagniecie, zawartosc, nowy);
    }
    auto* a = new ObszarZawartosci(okno);
    a->setObjectName(QStringLiteral("ZawartoscOknaObszar"));
    a->setFrameShape(QFrame::NoFrame);
    a->setFocusPolicy(Qt::NoFocus);
    a->setWidgetResizable(true);
    a->setWidget(zawartosc);
    uklad->insertWidget(gora, a, 1);
}

QScrollArea* obszarZawartosci(const QWidget* okno)
{
    return obszar(okno);
}

void zmierzZawartosc(QWidget* okno)
{
    ObszarZawartosci* a = obszar(okno);
    if (!a || !a->widget())
        return;
    for (QWidget* w : a->widget()->findChildren<QWidget*>())
        w->updateGeometry();
    if (QLayout* l = a->widget()->layout()) {
        l->invalidate();
        l->activate();
    }
    a->updateGeometry();
}

QSize miejsceNaPaski(QWidget* okno)
{
    ObszarZawartosci* a = obszar(okno);
    if (!a || !a->widget())
        return {};
    // Laid out at the window's size as it is.
    okno->layout()->invalidate();
    okno->layout()->activate();
    const QSize z = a->widget()->minimumSizeHint();
    const int pasek = a->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, a);
    return {z.height() > a->height() ? pasek : 0, z.width() > a->width() ? pasek : 0};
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
