/*
 * Edits the eight outputs of one QAM at a time, on working copies kept in one flat run, eight for
 * each element. The constructor builds eight identical rows, and each row's signals carry its
 * output number back to the handlers. A handler changes the copy of that output or opens its zone
 * list, and pokazObiekt redraws the rows from the copies. The model changes when zatwierdzKopie
 * carries the copies over.
 */
#include "forms/edytory/qamform.h"
#include "forms/ramka/wiersze.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "centrala.h"

TQamForm* QamForm = nullptr;

void otworzQam(QWidget* wlasciciel)
{
    otworzEdytor(QamForm, wlasciciel);
}

namespace {

constexpr int MAKS_WARIANT = 9;

}  // namespace

TQamForm::TQamForm(QWidget* wlasciciel)
    : TUrzadzenieForm(wlasciciel, "QamForm", QStringLiteral("QAM"), QStringLiteral("Numer QAM"), Qam::KOD_TYPU,
                      Qam::KOD_TYPU, "WyjdzButton", {9001, 9004, 9005, 9006, 9007, 9008, 9002, 9003})
{
    ustalStosRoboczy(true);
    // The eight outputs from one row definition.
    std::vector<Napis> napisy;
    // The text numbers run in blocks of eight, one block for each column: 9009..9016 for the
    // labels, then 9017..9024, 9025..9032 and 9033..9040. More than eight rows would make the
    // blocks overlap.
    auto* panel = dodajPanelWierszy(
        "WyjsciaPanel", WYJSC, [this](QWidget* p, int k) {
            // The reference serves just to fill the cells below, because the next emplace_back may
            // move the rows. The handlers therefore capture k and look the row up again.
            const Wyjscie& w = wyjscia.emplace_back(utworzWyjscie(p, k));
            return std::vector<Komorka>{{w.w.etykieta, 0, 9008 + k},
                                        {w.w.ramka, 1, 9016 + k},
                                        {w.strefy, 2, 9024 + k},
                                        {w.przycisk, -1, 9032 + k}};
        },
        napisy);
    zakonczUklad(std::move(napisy));
    ustalPolaDanych({panel});
}

TQamForm::Wyjscie TQamForm::utworzWyjscie(QWidget* panel, int k)
{
    Wyjscie w;
    w.w = utworzWierszWariantu(panel, k, nazwaEtykietyWiersza(k, "Label9"), QStringLiteral("Wyjście %1").arg(k),
                               nazwaWiersza("Wariant%1GroupBox", k), QStringLiteral("Wariant wysterowania wyjścia"),
                               MAKS_WARIANT);
    auto* ramka = new QGroupBox(QStringLiteral("Przypisane strefy"), panel);
    ramka->setObjectName(nazwaRamkiWiersza(k));
    w.strefy = ramka;
    w.przycisk = new QPushButton(QStringLiteral("Przeglądaj/Zmień"), ramka);
    w.przycisk->setObjectName(nazwaWiersza("Strefy%1Button", k));
    (new QHBoxLayout(ramka))->addWidget(w.przycisk);

    naWyborLiczby(w.w.wariant, [this, k] { wariantWybrany(k); });
    naEdycje(w.przycisk, &QPushButton::clicked, [this, k] { edytujStrefy(k); });
    return w;
}

void TQamForm::zatwierdzKopie()
{
    // Variant first: k is kept only under a k-of-n variant. A variant the
    // firmware refuses keeps the model's own value.
    kopieQam.zatwierdz([](Qam& kopia, Qam& cel) {
        cel.ustalWariant(kopia.podajWariant());
        cel.ustalLiczbeStrefK(kopia.podajLiczbeStrefK());
    });
}

void TQamForm::pokazObiekt()
{
    // Output 1 stands for the whole element here. For QAM 3 it is copy (3 - 1) * 8 + 1 = 17.
    pokazElement(kopia(numer, 1));
    for (int k = 1; k <= WYJSC; ++k) {
        const Wyjscie& w = wyjscia[size_t(k - 1)];
        Qam* c = kopia(numer, k);
        std::string opis;
        c->podajOpisKryterium(&opis, 0);
        pokazWiersz(w.w, c->podajWariant(), opis);
        // Also sets the copy's k-of-n flag for the variants that count k.
        w.przycisk->setEnabled(c->podajRodzajZrodla() != 0);
    }
}

void TQamForm::pokazBrak()
{
    for (const Wyjscie& w : wyjscia)
        wyczyscWiersz(w.w);
}

void TQamForm::wariantWybrany(int k)
{
    // The output's zone rows stay whatever the variant becomes.
    ustalZPola(wyjscia[size_t(k - 1)].w.wariant, [&](int v) { return kopia(numer, k)->ustalWariant(v); });
    // The description and the state of the zone button both follow from the variant, so the whole
    // element is drawn again.
    pokazDane();
}

void TQamForm::edytujStrefy(int k)
{
    // This method is public, so an output number outside 1..8 or a closed editor can reach it.
    if (Qam* c = kopia(numer, k))
        edytujStrefyKzN(Qam::RODZAJ_WLASCICIELA, k, c);
}
