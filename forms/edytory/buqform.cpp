#include "forms/edytory/buqform.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "byn.h"
#include "forms/edytory/bynform.h"
#include "centrala.h"

TBuqForm* BuqForm = nullptr;

TBuqForm::TBuqForm(QWidget* wlasciciel) : TDialogForm(wlasciciel)
{
    setObjectName(QStringLiteral("BuqForm"));
    setWindowTitle(QStringLiteral("Deklaracja linii dozorowych"));
    auto* rzad = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        linie[i] = utworzGrupeLinii(this, i + 1);
        rzad->addWidget(linie[i].ramka);
    }
    auto* przyciski = dodajPrzyciski(QStringLiteral("OK"), QStringLiteral("&Anuluj"));
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(rzad);
    uklad->addWidget(przyciski);

    // Closing without OK changes nothing and asks nothing.
    ustalPytanie(false);
    // The radio group captions keep the layout's texts.
    ustalTabeleNapisow({{"", 29034},
                        {"AnulujButton", 29004},
                        {"OkButton", 29005},
                        {"Linia1RG_0", 29012},
                        {"Linia1RG_1", 29013},
                        {"Linia2RG_0", 29014},
                        {"Linia2RG_1", 29015}});
}

void TBuqForm::przyOtwarciu()
{
    for (int i = 0; i < 2; ++i) {
        linie[i].ramka->setEnabled(true);
        linie[i].wybierz(byn ? byn->podajTrybLinii1(i) : 0);
    }
}

void TBuqForm::zapisz()
{
    if (!byn)
        return;
    // Both packs are stored as declared; lines 1 and 2 are modes 0 and 1 of
    // pack 1. A line showing no item keeps its mode.
    byn->ustalZadeklarowany1(1);
    byn->ustalZadeklarowany2(1);
    for (int i = 0; i < 2; ++i)
        if (const int t = linie[i].indeks(); t >= 0)
            byn->ustalTrybLinii1(i, t);
    if (centrala)
        centrala->ustalZmiany(1);
}
