/*
 * Radio groups are driven by item index: utworzGrupeRadiowa gives each button its position as id,
 * and indeks and wybierz find buttons only through that id.
 */
#include "forms/ramka/wiersze.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

QString nazwaWiersza(const char* wzor, int i)
{
    return QString::fromLatin1(wzor).arg(i);
}

int GrupaRadiowa::indeks() const
{
    return przyciski ? przyciski->checkedId() : -1;
}

void GrupaRadiowa::wybierz(int i)
{
    if (!przyciski)
        return;
    if (QAbstractButton* b = przyciski->button(i)) {
        b->setChecked(true);
        return;
    }
    // No item for the index: nothing selected.
    przyciski->setExclusive(false);
    // An exclusive group refuses to uncheck its checked button, so exclusivity stays off until all
    // are cleared.
    for (QAbstractButton* b : przyciski->buttons())
        b->setChecked(false);
    przyciski->setExclusive(true);
}

GrupaRadiowa utworzGrupeRadiowa(QWidget* rodzic, const QString& nazwa, const QString& tytul,
                                const QStringList& pozycje)
{
    GrupaRadiowa g;
    g.ramka = new QGroupBox(tytul, rodzic);
    g.ramka->setObjectName(nazwa);
    // The box is parent of the group and the buttons, so deleting it frees them too.
    g.przyciski = new QButtonGroup(g.ramka);
    auto* uklad = new QVBoxLayout(g.ramka);
    for (int i = 0; i < pozycje.size(); ++i) {
        auto* r = new QRadioButton(pozycje[i], g.ramka);
        r->setObjectName(nazwa + QLatin1Char('_') + QString::number(i));
        // Without an explicit id Qt would assign negative ones.
        g.przyciski->addButton(r, i);
        uklad->addWidget(r);
    }
    return g;
}
