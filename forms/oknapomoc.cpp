/*
 * Builds plain push buttons and lays them out in rows for the forms.
 */
#include "oknapomoc.h"

QPushButton* przycisk(QWidget* rodzic, const char* nazwa, const QString& napis)
{
    auto* p = new QPushButton(napis, rodzic);
    p->setObjectName(QString::fromLatin1(nazwa));
    // In a dialog, a focused button would otherwise take the Enter key.
    p->setAutoDefault(false);
    return p;
}

void dodajPrzyciski(QBoxLayout* uklad, std::initializer_list<QPushButton*> przyciski)
{
    auto* wiersz = new QHBoxLayout;
    wiersz->addStretch();
    for (QPushButton* p : przyciski)
        wiersz->addWidget(p);
    wiersz->addStretch();
    uklad->addLayout(wiersz);
}
