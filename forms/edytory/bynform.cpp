/*
 * Shows two packs of four lines and moves their settings between the global byn object and the
 * widgets. The constructor builds both packs through utworzPakiet, przyOtwarciu loads them at
 * opening, and zapisz writes them back. In between, the declare buttons only enable or disable the
 * line groups, so byn stays as it was. otworzPakietyLiniowe chooses between this dialog and
 * BuqForm, which shares utworzGrupeLinii.
 */
#include "forms/edytory/bynform.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "forms/edytory/buqform.h"
#include "forms/ramka/teksty.h"
#include "centrala.h"
#include "byn.h"

TBynForm* BynForm = nullptr;

namespace {

// Plain functions, so that pokazPakiet can take either one as its tryb pointer; without byn a line
// shows as mode 0.
int trybLinii1(int i) { return byn ? byn->podajTrybLinii1(i) : 0; }
int trybLinii2(int i) { return byn ? byn->podajTrybLinii2(i) : 0; }

}  // namespace

void otworzPakietyLiniowe(QWidget* wlasciciel)
{
    if (centrala && centrala->czyDeklaracjaLinii())
        otworzEdytor(BuqForm, wlasciciel);
    else
        otworzEdytor(BynForm, wlasciciel);
}

GrupaRadiowa utworzGrupeLinii(QWidget* rodzic, int nr)
{
    return utworzGrupeRadiowa(rodzic, nazwaWiersza("Linia%1RG", nr), QStringLiteral("Linia numer %1").arg(nr),
                              {QStringLiteral("Pętlowa"), QStringLiteral("Promieniowa")});
}

TBynForm::TBynForm(QWidget* wlasciciel) : TDialogForm(wlasciciel)
{
    setObjectName(QStringLiteral("BynForm"));
    setWindowTitle(QStringLiteral("BYN - deklaracja pakietów"));
    pakiety[0] = utworzPakiet(1);
    pakiety[1] = utworzPakiet(2);

    auto* przyciski = dodajPrzyciski(QStringLiteral("OK"), QStringLiteral("&Anuluj"));

    auto* uklad = new QVBoxLayout(this);
    auto* paki = new QHBoxLayout;
    paki->addWidget(pakiety[0].ramka);
    paki->addWidget(pakiety[1].ramka);
    uklad->addLayout(paki);
    uklad->addWidget(przyciski);

    // Captions: the pack boxes, buttons and the lines of both packs; each
    // line has its caption id and two item ids.
    // clang-format off
    std::vector<Napis> tabela = {{"", 29001},        {"Byn1GroupBox", 29002}, {"Byn2GroupBox", 29003},
                                 {"AnulujButton", 29004}, {"OkButton", 29005},     {"Byn1tak", 29006},
                                 {"Byn1nie", 29007}, {"Byn2tak", 29020},      {"Byn2nie", 29021}};
    // clang-format on
    for (int linia = 1; linia <= 2 * LINII_PAKIETU; ++linia) {
        const bool drugi = linia > LINII_PAKIETU;
        const int i = (linia - 1) % LINII_PAKIETU;
        const QString nazwa = nazwaWiersza("Linia%1RG", linia);
        tabela.push_back({stalaNazwa(nazwa), (drugi ? 29022 : 29008) + i});
        tabela.push_back({stalaNazwa(nazwa + QStringLiteral("_0")), (drugi ? 29026 : 29012) + 2 * i});
        tabela.push_back({stalaNazwa(nazwa + QStringLiteral("_1")), (drugi ? 29026 : 29012) + 2 * i + 1});
    }
    ustalTabeleNapisow(std::move(tabela));
}

TBynForm::Pakiet TBynForm::utworzPakiet(int nr)
{
    Pakiet p;
    p.ramka = new QGroupBox(QStringLiteral("BYN-%1").arg(nr), this);
    p.ramka->setObjectName(nazwaWiersza("Byn%1GroupBox", nr));
    p.tak = new QRadioButton(QStringLiteral("Zadeklarowany"), p.ramka);
    p.nie = new QRadioButton(QStringLiteral("Oddeklarowany"), p.ramka);
    p.tak->setObjectName(nazwaWiersza("Byn%1tak", nr));
    p.nie->setObjectName(nazwaWiersza("Byn%1nie", nr));
    auto* uklad = new QGridLayout(p.ramka);
    uklad->addWidget(p.tak, 0, 0);
    uklad->addWidget(p.nie, 0, 1);
    p.linie = zbudujWiersze<GrupaRadiowa>(LINII_PAKIETU, [&](int i) {
        // Lines are numbered on across the packs: the first line of pack 2 is (2 - 1) * 4 + 1 = 5.
        // In the grid the groups go two to a row below the buttons, so i = 3 lands in row 2,
        // column 0.
        GrupaRadiowa g = utworzGrupeLinii(p.ramka, (nr - 1) * LINII_PAKIETU + i);
        uklad->addWidget(g.ramka, 1 + (i - 1) / 2, (i - 1) % 2);
        return g;
    });
    // The callbacks keep the index, not a reference to p, which is a local returned by value;
    // pakiety[indeks] is read when the button is clicked.
    const int indeks = nr - 1;
    naZmiane(p.tak, &QRadioButton::clicked, [this, indeks] { wlaczLinie(pakiety[indeks], true); });
    naZmiane(p.nie, &QRadioButton::clicked, [this, indeks] { wlaczLinie(pakiety[indeks], false); });
    return p;
}

void TBynForm::wlaczLinie(Pakiet& p, bool wlacz)
{
    for (GrupaRadiowa& g : p.linie)
        g.ramka->setEnabled(wlacz);
}

// tryb takes the line's 0-based place within the pack. Modes are loaded for an undeclared pack
// too, so its disabled groups still hold the stored values for zapisz.
void TBynForm::pokazPakiet(Pakiet& p, int zadeklarowany, int (*tryb)(int))
{
    (zadeklarowany ? p.tak : p.nie)->setChecked(true);
    // setChecked does not emit clicked, so the handlers from utworzPakiet do not run here and the
    // groups must be switched directly.
    wlaczLinie(p, zadeklarowany != 0);
    for (int i = 0; i < LINII_PAKIETU; ++i)
        p.linie[size_t(i)].wybierz(tryb(i));
}

void TBynForm::przyOtwarciu()
{
    // Without centrala the second pack is offered.
    const bool drugi = !centrala || centrala->czyDrugiPakietLiniowy();
    pakiety[1].ramka->setEnabled(drugi);
    pakiety[1].ramka->setVisible(drugi);
    pokazPakiet(pakiety[0], byn ? byn->podajZadeklarowany1() : 0, trybLinii1);
    // Filled even when the pack is hidden, because zapisz reads both packs regardless; skipping
    // this would write back whatever the widgets last held.
    pokazPakiet(pakiety[1], byn ? byn->podajZadeklarowany2() : 0, trybLinii2);
}

void TBynForm::zapisz()
{
    if (!byn)
        return;
    byn->ustalZadeklarowany1(pakiety[0].tak->isChecked() ? 1 : 0);
    byn->ustalZadeklarowany2(pakiety[1].tak->isChecked() ? 1 : 0);
    // A line showing no item (a mode the dialog does not offer) keeps its mode.
    for (int i = 0; i < LINII_PAKIETU; ++i) {
        if (const int t = pakiety[0].linie[size_t(i)].indeks(); t >= 0)
            byn->ustalTrybLinii1(i, t);
        if (const int t = pakiety[1].linie[size_t(i)].indeks(); t >= 0)
            byn->ustalTrybLinii2(i, t);
    }
    // Set on each save that has a byn, whether or not a value differs from before.
    if (centrala)
        centrala->ustalZmiany(1);
}
