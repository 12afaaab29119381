/*
 * Works out how one owner's assignment rows fit into the shared table, shows the room left and
 * writes the rows back. The two builder methods create the fields that pokazMiejsce fills, and it
 * skips those that were not built. Both pokazMiejsce and zapisz rely on an earlier wczytaj for the
 * table, the owner's key and the kept rows.
 */
#include "forms/listy/listaprzypisan.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "forms/ramka/teksty.h"

QLineEdit* poleLicznika(QWidget* rodzic, const char* nazwa)
{
    auto* e = new QLineEdit(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setReadOnly(true);
    e->setMaximumWidth(90);
    return e;
}

QPushButton* przyciskListy(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* b = new QPushButton(tekst, rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    return b;
}

PrzyciskiListy ulozListe(QWidget* okno, QWidget* lista, std::initializer_list<QWidget*> prawe)
{
    const PrzyciskiListy p{przyciskListy(okno, "Button4", QStringLiteral("Ok")),
                           przyciskListy(okno, "AnulujButton", QStringLiteral("Anuluj"))};
    auto* kolumna = new QVBoxLayout;
    for (QWidget* w : prawe)
        kolumna->addWidget(w);
    kolumna->addStretch(1);
    kolumna->addWidget(p.ok);
    kolumna->addWidget(p.anuluj);
    auto* uklad = new QHBoxLayout(okno);
    uklad->addWidget(lista, 1);
    uklad->addLayout(kolumna);
    return p;
}

QGroupBox* PrzypisaniaWlasciciela::utworzRamke(QWidget* rodzic, const char* etykietaWolnych)
{
    auto* StosGroupBox = new QGroupBox(QStringLiteral("Stos przypisań"), rodzic);
    StosGroupBox->setObjectName(QStringLiteral("StosGroupBox"));
    auto* Label1 = new QLabel(QStringLiteral("Zajęte miejsce:"), StosGroupBox);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* LabelWolne = new QLabel(QStringLiteral("Wolne miejsce:"), StosGroupBox);
    LabelWolne->setObjectName(QString::fromLatin1(etykietaWolnych));
    ZajeteEdit = poleLicznika(StosGroupBox, "ZajeteEdit");
    WolneEdit = poleLicznika(StosGroupBox, "WolneEdit");
    auto* uklad = new QGridLayout(StosGroupBox);
    uklad->addWidget(Label1, 0, 0);
    uklad->addWidget(ZajeteEdit, 0, 1);
    uklad->addWidget(LabelWolne, 1, 0);
    uklad->addWidget(WolneEdit, 1, 1);
    // Stays empty and hidden until pokazMiejsce finds the owner's limit tighter than the table's
    // room.
    LimitLabel = new QLabel(StosGroupBox);
    LimitLabel->setObjectName(QStringLiteral("LimitLabel"));
    LimitLabel->setWordWrap(true);
    LimitLabel->hide();
    uklad->addWidget(LimitLabel, 2, 0, 1, 2);
    return StosGroupBox;
}

QLabel* PrzypisaniaWlasciciela::utworzEtykieteZachowanych(QWidget* rodzic)
{
    ZachowaneLabel = new QLabel(rodzic);
    ZachowaneLabel->setObjectName(QStringLiteral("ZachowaneLabel"));
    ZachowaneLabel->setWordWrap(true);
    ZachowaneLabel->hide();
    return ZachowaneLabel;
}

// The owner's rows as read are taken out of the count and the new ones put in. With 100 rows in
// the table, 10 of them read for the owner, a list of 12 and 1 kept row give wlasne = 13 and
// zajete = 100 - 10 + 13 = 103.
void PrzypisaniaWlasciciela::pokazMiejsce(int n)
{
    const int r = stos ? stos->podajLiczbeWierszy() : 0;
    const int wlasne = n + zachowane();
    const int zajete = r - wczytanych + wlasne;
    const int wolneTabeli = Stos::POJEMNOSC - zajete;
    // Goes below zero when the owner already has more rows than the limit. The label shows 0 then,
    // but wolneMiejsce keeps the negative value, so callers must test for <= 0.
    const int wolneWlasciciela = Stos::MAKS_WIERSZY_GRUPY - wlasne;
    wolneMiejsce = std::min(wolneTabeli, wolneWlasciciela);
    if (ZajeteEdit)
        ZajeteEdit->setText(QString::number(zajete));
    if (WolneEdit)
        WolneEdit->setText(QString::number(wolneTabeli));
    if (LimitLabel) {
        LimitLabel->setVisible(wolneWlasciciela < wolneTabeli);
        LimitLabel->setText(tekstFormatu(62010, QStringLiteral("Limit jednego wyjścia: %d przypisań, wolne %d"),
                                         {Stos::MAKS_WIERSZY_GRUPY, std::max(wolneWlasciciela, 0)}));
    }
    if (ZachowaneLabel) {
        ZachowaneLabel->setVisible(zachowane() > 0);
        ZachowaneLabel->setText(tekstFormatu(
            62009, QStringLiteral("Przypisania spoza listy: %d (zostają przy „Ok”, usuwa je „Wyczyść”)"),
            {zachowane()}));
    }
}

bool PrzypisaniaWlasciciela::zapisz(QWidget* rodzic, const std::vector<WierszPrzypisania>& lista)
{
    if (!stos)
        return false;
    // Removal comes first: it frees the places the rows are about to take and keeps the old rows
    // from standing beside the new ones.
    stos->usunPrzypisania(k.rodzaj, k.nr, k.podindeks, k.podindeks2);
    int odmowy = 0;
    // A non-zero result from the table counts as a refusal; the loop goes on, so the message gives
    // the total.
    auto dopisz = [&](const WierszPrzypisania& w) {
        odmowy += stos->dodajPrzypisanie(k.rodzaj, k.nr, k.podindeks, int(w.rodzajZrodla), int(w.nrZrodla),
                                         int(w.dodatek), k.podindeks2) != 0;
    };
    for (const WierszPrzypisania& w : lista)
        dopisz(w);
    // The kept rows go in after the list, so when room runs out the user's visible choice has been
    // served first.
    for (const WierszPrzypisania& w : pozaListe)
        dopisz(w);
    if (odmowy)
        komunikatOstrzezenia(rodzic,
                             tekstFormatu(62003, QStringLiteral("Stos przypisań jest pełny: %d przypisań nie zapisano."), {odmowy}));
    // True even when rows were refused, since the user has been told of them; false only means
    // there was no table.
    return true;
}
