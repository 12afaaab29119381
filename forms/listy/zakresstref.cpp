/*
 * Collects a range of zones and a panel number and adds every zone of the range to a list.
 * przyOtwarciu prepares the panel choice and aktywuj refills the two zone combos; user edits pass
 * through odWpisany or doWpisany, which carry them into numerOd and numerDo. zatwierdz works from
 * those two members, not from the texts of the zone fields, and changes the list only after its
 * checks pass.
 */
#include "forms/listy/zakresstref.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "centrala.h"
#include "forms/listy/listastref.h"
#include "forms/ramka/kontrolki.h"
#include "forms/ramka/teksty.h"

TStrefyDodaj2Form* StrefyDodaj2Form = nullptr;

namespace {

// Text ids of the panel items: 0, then 1..16, then 17..31 (47024 unused).
int idCentrali(int p)
{
    // Id 47024 is skipped, so panel 16 has 47023 and panel 17 has 47025.
    return p == 0 ? 47007 : p <= 16 ? 47007 + p
                                    : 47008 + p;
}

QString tekstCentrali(int p)
{
    return p == 0 ? tekst(idCentrali(p), QStringLiteral("Wszystkie w grupie"))
                  : tekstFormatu(idCentrali(p), QStringLiteral("Centrala nr %1").arg(p), {});
}

}  // namespace

TStrefyDodaj2Form::TStrefyDodaj2Form(QWidget* wlasciciel) : TDialogForm(wlasciciel)
{
    setObjectName(QStringLiteral("StrefyDodaj2Form"));
    setWindowTitle(QStringLiteral("Przypisywanie stref"));

    auto* StrefaGroupBox = new QGroupBox(QStringLiteral("Numery stref"), this);
    StrefaGroupBox->setObjectName(QStringLiteral("StrefaGroupBox"));
    NumerOdComboBox = new QComboBox(StrefaGroupBox);
    NumerDoComboBox = new QComboBox(StrefaGroupBox);
    NumerOdComboBox->setObjectName(QStringLiteral("NumerOdComboBox"));
    NumerDoComboBox->setObjectName(QStringLiteral("NumerDoComboBox"));
    for (QComboBox* c : {NumerOdComboBox, NumerDoComboBox}) {
        ustalPoleLiczbowe(c);
        c->setMinimumContentsLength(5);
    }
    auto* Label1 = new QLabel(QStringLiteral("---"), StrefaGroupBox);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* strefyUklad = new QHBoxLayout(StrefaGroupBox);
    strefyUklad->addWidget(NumerOdComboBox);
    strefyUklad->addWidget(Label1);
    strefyUklad->addWidget(NumerDoComboBox);

    CentralaGroupBox = new QGroupBox(QStringLiteral("Numer centrali"), this);
    CentralaGroupBox->setObjectName(QStringLiteral("CentralaGroupBox"));
    // Picked from the list, never typed: only the panels of the network.
    CentralaComboBox = new QComboBox(CentralaGroupBox);
    CentralaComboBox->setObjectName(QStringLiteral("CentralaComboBox"));
    (new QVBoxLayout(CentralaGroupBox))->addWidget(CentralaComboBox);

    auto* Label2 = new QLabel(QStringLiteral("Numer strefy \"0\" przypisuje wszystkie strefy dozorowe centrali."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    UwagaLabel = new QLabel(this);
    UwagaLabel->setObjectName(QStringLiteral("UwagaLabel"));
    UwagaLabel->setWordWrap(true);
    UwagaLabel->setStyleSheet(QStringLiteral("color: #b00000"));

    auto* przyciski = dodajPrzyciski(QStringLiteral("OK"), QStringLiteral("Anuluj"));

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(StrefaGroupBox);
    uklad->addWidget(CentralaGroupBox);
    uklad->addWidget(Label2);
    uklad->addWidget(UwagaLabel);
    uklad->addWidget(przyciski);

    ustalPytanie(false);
    ustalTabeleNapisow({{"", 47001},
                        {"StrefaGroupBox", 47002},
                        {"CentralaGroupBox", 47003},
                        {"OkButton", 47004},
                        {"AnulujButton", 47005},
                        {"Label2", 47006}});

    // Both signals fire only on user action, so setting a combo from code does not call the
    // handlers again.
    naZmiane(NumerOdComboBox, &QComboBox::activated, [this] { odWpisany(NumerOdComboBox->currentText()); });
    naZmiane(NumerOdComboBox->lineEdit(), &QLineEdit::textEdited, [this] { odWpisany(NumerOdComboBox->lineEdit()->text()); });
    naZmiane(NumerDoComboBox, &QComboBox::activated, [this] { doWpisany(NumerDoComboBox->currentText()); });
    naZmiane(NumerDoComboBox->lineEdit(), &QLineEdit::textEdited, [this] { doWpisany(NumerDoComboBox->lineEdit()->text()); });
}

void TStrefyDodaj2Form::ustalCentrale(int p)
{
    // Only remembered here; the combo takes it up in przyOtwarciu, so call this before opening.
    centrala = p;
}

// Zone 0 stands for all zones of the panel and cannot begin a longer range, so a start of 0 pulls
// the end to 0.
void TStrefyDodaj2Form::regulaA()
{
    if (numerOd == 0) {
        numerDo = 0;
        NumerDoComboBox->setCurrentIndex(0);
    }
}

int TStrefyDodaj2Form::zakresWpisany(QComboBox* pole, const QString& tekst)
{
    UwagaLabel->clear();
    const int v = strefaZTekstu(tekst);
    // Zone 0 is a valid result; only a negative one marks unusable text.
    if (v >= 0)
        return v;
    // Outside 0..liczbaStref, or no number: the field empties and counts as 0.
    pole->setCurrentIndex(-1);
    pole->setEditText(QString());
    return 0;
}

void TStrefyDodaj2Form::odWpisany(const QString& tekst)
{
    numerOd = zakresWpisany(NumerOdComboBox, tekst);
    // The end follows a larger start: with 3 to 5 shown, a start of 8 gives 8 to 8. The items
    // count up from 0, so the number doubles as the index.
    if (numerOd > numerDo) {
        numerDo = numerOd;
        NumerDoComboBox->setCurrentIndex(numerDo);
    }
    regulaA();
}

// An end below the start is let through here, since typing 12 after a start of 5 passes through 1;
// zatwierdz does the comparison.
void TStrefyDodaj2Form::doWpisany(const QString& tekst)
{
    numerDo = zakresWpisany(NumerDoComboBox, tekst);
    regulaA();
}

void TStrefyDodaj2Form::przyOtwarciu()
{
    UwagaLabel->clear();
    CentralaGroupBox->setVisible(siec);
    CentralaComboBox->clear();
    // Panel numbers stay below PANELI. The item index equals the panel number, which zatwierdz
    // relies on when it reads currentIndex().
    const int panele = std::min(liczbaCentral, TListaStrefForm::PANELI - 1);
    for (int p = 0; p <= panele; ++p)
        CentralaComboBox->addItem(tekstCentrali(p));
    CentralaComboBox->setCurrentIndex(centrala >= 0 && centrala <= panele ? centrala : 0);
    regulaA();
}

void TStrefyDodaj2Form::aktywuj()
{
    const QStringList pozycje = liczby(0, liczbaStref);
    for (QComboBox* c : {NumerOdComboBox, NumerDoComboBox}) {
        c->clear();
        c->addItems(pozycje);
    }
    // The members outlive clear(), so the last range returns on reactivation; a number that is no
    // longer valid falls back to 0.
    if (!czyNumerStrefy(numerOd, true))
        numerOd = 0;
    if (!czyNumerStrefy(numerDo, true))
        numerDo = 0;
    if (liczbaStref > 0) {
        NumerOdComboBox->setCurrentIndex(numerOd);
        NumerDoComboBox->setCurrentIndex(numerDo);
    } else {
        NumerOdComboBox->setCurrentIndex(0);
        NumerDoComboBox->setCurrentIndex(0);
        numerOd = numerDo = 0;
    }
    regulaA();
}

void TStrefyDodaj2Form::zatwierdz()
{
    if (numerDo < numerOd) {
        UwagaLabel->setText(tekstFormatu(62004, QStringLiteral("Ostatnia strefa zakresu (%d) jest mniejsza od pierwszej (%d)."), {numerDo, numerOd}));
        return;
    }
    // Without a network the panel is 0, and a combo with nothing selected (-1) counts as 0 too.
    const int p = siec ? std::max(CentralaComboBox->currentIndex(), 0) : 0;
    int nowe = numerDo - numerOd + 1;
    // Zones already in the list need no free place: for 3 to 7 with two of them listed, nowe drops
    // from 5 to 3.
    for (int z = numerOd; z <= numerDo; ++z)
        nowe -= lista && lista->czyStrefa(z, p);
    if (nowe > wolneMiejsce) {
        UwagaLabel->setText(tekstFormatu(62005, QStringLiteral("Zakres nie mieści się w stosie przypisań: nowych stref %d, wolnego miejsca %d."), {nowe, wolneMiejsce}));
        return;
    }
    // Nothing has been added before this point, so a refused range leaves the list as it was. The
    // list is shown anew once, after the last zone.
    if (lista) {
        for (int z = numerOd; z <= numerDo; ++z)
            lista->dodajStrefe(z, p);
        lista->pokazListe();
    }
    TDialogForm::zatwierdz();
}
