/*
 * Turns function codes into combo box items and back, and builds the dialog frame that the derived
 * editors fill with rows. A derived constructor adds its lists with dodajListe and keeps them in
 * listy; pokazDane and ustalNapisy then walk that vector, so a list left out of it is neither
 * shown nor translated.
 */
#include "forms/edytory/biw/funkcje.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "centrala.h"
#include "language.h"

// Searches the offered codes for k: with kody {0, 3, 5}, code 3 selects item 1, while code 9 gives
// -1 and the placeholder "(kod 9)". The placeholder is visible only while no item is selected.
void ListaFunkcji::pokaz(int k) const
{
    int pozycja = -1;
    for (size_t i = 0; i < kody.size(); ++i)
        if (kody[i] == k)
            pozycja = int(i);
    lista->setPlaceholderText(pozycja < 0 ? QStringLiteral("(kod %1)").arg(k) : QString());
    lista->setCurrentIndex(pozycja);
}

int ListaFunkcji::kod(int pozycja) const
{
    return pozycja >= 0 && size_t(pozycja) < kody.size() ? kody[size_t(pozycja)] : -1;
}

TBiwPodrzednyForm::TBiwPodrzednyForm(QWidget* wlasciciel, Opis o) : TDialogForm(wlasciciel), opis(std::move(o))
{
    setObjectName(QString::fromLatin1(opis.nazwaFormy));
    setWindowTitle(opis.tytul);
    ramka = new QGroupBox(opis.tytulRamki, this);
    ramka->setObjectName(QStringLiteral("PKGroupBox"));
    siatka = new QGridLayout(ramka);
    auto* NrLabel = new QLabel(QStringLiteral("Nr"), ramka);
    NrLabel->setObjectName(QStringLiteral("NrLabel"));
    auto* FunkcjaLabel = new QLabel(QStringLiteral("Funkcja"), ramka);
    FunkcjaLabel->setObjectName(QStringLiteral("FunkcjaLabel"));
    siatka->addWidget(NrLabel, 0, 0, Qt::AlignBottom);
    siatka->addWidget(FunkcjaLabel, 0, opis.kolumnaFunkcji, Qt::AlignBottom);

    auto* Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    ustalPrzyciski(Button1, nullptr);
    // The changes are in the pack editor's copies as soon as they are made:
    // closing asks nothing and undoes nothing.
    ustalPytanie(false);

    auto* stopka = new QHBoxLayout;
    stopka->addStretch(1);
    stopka->addWidget(Button1);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(ramka);
    uklad->addLayout(stopka);
}

void TBiwPodrzednyForm::dodajNumerWiersza(int nr)
{
    siatka->addWidget(new QLabel(QStringLiteral("%1.").arg(nr), ramka), nr, 0);
}

ListaFunkcji TBiwPodrzednyForm::dodajListe(int wiersz, const QString& nazwa, std::vector<int> kody,
                                           std::function<void(int)> wybrano)
{
    ListaFunkcji l;
    l.lista = new QComboBox(ramka);
    l.lista->setObjectName(nazwa);
    l.lista->setEditable(false);
    l.lista->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    l.lista->setMaxVisibleItems(17);
    for (int k : kody)
        l.lista->addItem(opis.pozycje.value(k));
    // Moved only after the loop above has read the codes; the item order and kody must stay the
    // same.
    l.kody = std::move(kody);
    siatka->addWidget(l.lista, wiersz, opis.kolumnaFunkcji);
    // The callback outlives the local l, so it holds its own copy of the codes and of the pointer
    // to the same combo box.
    const ListaFunkcji kopia = l;
    naEdycje(l.lista, &QComboBox::activated, [kopia, wybrano = std::move(wybrano)] {
        if (const int k = kopia.kod(kopia.lista->currentIndex()); k >= 0)
            wybrano(k);
    });
    return l;
}

void TBiwPodrzednyForm::pokazDane()
{
    // The row methods index the pack's entries without a check of their own, so they must not run
    // without a full pack.
    if (!czyJestObiekt())
        return;
    for (int nr = 1; nr <= int(listy.size()); ++nr)
        pokazWiersz(nr);
}

void TBiwPodrzednyForm::ustalNapisy()
{
    TDialogForm::ustalNapisy();
    if (!language || !language->isAvailable())
        return;
    // Item position and code may differ: with a base id of 28011, an item for code 5 takes text
    // 28016 wherever it stands in the list.
    for (const ListaFunkcji& l : listy)
        for (size_t i = 0; i < l.kody.size(); ++i)
            l.lista->setItemText(int(i), tekst(opis.idPozycji + l.kody[i], opis.pozycje.value(l.kody[i])));
}
