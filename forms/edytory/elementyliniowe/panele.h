// Shared pieces of the line element editor's settings panels: the item
// lists of the option lists with their caption ids and the small builders
// the panels are made with.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QString>
#include <QStringList>

#include "forms/ramka/kontrolki.h"
#include "forms/ramka/napisy.h"

namespace panele {

// Items of an option list with the caption id of the first.
struct Pozycje {
    int pierwszeId;
    QStringList polskie;
};

inline const Pozycje& interakcje()
{
    static const Pozycje p{51005,
                           {QStringLiteral("Sensory niezależne"), QStringLiteral("Sensory współzależne"),
                            QStringLiteral("Sensory w koincydencji"),
                            QStringLiteral("Sen.w koinc. lub czujka ciepła z nadmiarowym progiem temperaturowym")}};
    return p;
}

inline QComboBox* lista(QWidget* rodzic, const char* nazwa, const QStringList& pozycje)
{
    auto* c = nazwany(new QComboBox(rodzic), QString::fromLatin1(nazwa));
    c->addItems(pozycje);
    return c;
}

inline QGroupBox* ramka(QWidget* rodzic, const char* nazwa, const QString& tytul)
{
    return nazwany(new QGroupBox(tytul, rodzic), QString::fromLatin1(nazwa));
}

// Item captions of a list; the selection stays.
inline void ustalPozycje(QComboBox* c, const Pozycje& p)
{
    for (int i = 0; i < c->count() && i < p.polskie.size(); ++i)
        c->setItemText(i, tekst(p.pierwszeId + i, p.polskie[i]));
}

// Selects item i, or shows no item when there is none.
inline void wybierz(QComboBox* c, int i)
{
    c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1);
    if (c->currentIndex() < 0 && c->isEditable())
        c->setEditText(QString());
}

}  // namespace panele
