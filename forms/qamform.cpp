/*
 * Edits one QAM at a time: for each of its outputs a variant, its description and the assigned
 * zones. The controls never write to the model; they change the copies returned by kopia(numer,
 * k), and the window is then shown again from those copies. zatwierdzKopie carries the variant and
 * the k value over to the model objects. Zones are edited in a separate list window, which gets
 * the working stack and callbacks to the same copy. Outputs are counted from 1, while `wyjscia` is
 * indexed from 0.
 */
#include "qamform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "centrala.h"
#include "listastref.h"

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
    // The eight outputs in one panel: disabled as a whole while no QAM is shown.
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("WyjsciaPanel"));
    auto* siatka = new QGridLayout(panel);
    siatka->setContentsMargins(0, 0, 0, 0);
    siatka->setVerticalSpacing(2);
    wyjscia = zbudujWiersze<Wyjscie>(WYJSC, [this, panel](int k) { return utworzWyjscie(panel, k); });
    std::vector<Napis> napisy;
    for (int k = 1; k <= WYJSC; ++k) {
        const Wyjscie& w = wyjscia[size_t(k - 1)];
        siatka->addWidget(w.w.etykieta, k - 1, 0);
        siatka->addWidget(w.w.ramka, k - 1, 1);
        siatka->addWidget(w.strefy, k - 1, 2);
        // Each kind of caption has a block of eight ids: output 1 uses 9009, 9017, 9025 and 9033,
        // output 8 uses 9016, 9024, 9032 and 9040. More than eight outputs would make the blocks
        // overlap.
        napisy.push_back({stalaNazwa(w.w.etykieta->objectName()), 9008 + k});
        napisy.push_back({stalaNazwa(w.w.ramka->objectName()), 9016 + k});
        napisy.push_back({stalaNazwa(w.strefy->objectName()), 9024 + k});
        napisy.push_back({stalaNazwa(w.przycisk->objectName()), 9032 + k});
    }
    siatka->setColumnStretch(1, 1);
    podajUklad()->addWidget(panel, 1);
    // Has to follow the adding of the panel, because it puts the button row below whatever the
    // layout already holds.
    zakonczUklad(std::move(napisy));
    ustalPolaDanych({panel});
}

// Builds the controls of output `k` and connects them. The handlers keep `k` by value and look the
// copy up when they run, so they follow the QAM shown at that moment.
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

    // activated covers a choice from the list and editingFinished a typed number. Neither is sent
    // when code sets the value, so showing an object does not start an edit.
    naEdycje(w.w.wariant, &QComboBox::activated, [this, k] { wariantWybrany(k); });
    naEdycje(w.w.wariant->lineEdit(), &QLineEdit::editingFinished, [this, k] { wariantWybrany(k); });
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

// Shows the copies of QAM `numer`; the copy of every output must exist, as the pointers are used
// directly. Line and element number are taken from output 1 for the whole device.
void TQamForm::pokazObiekt()
{
    const Qam* pierwsze = kopia(numer, 1);
    pokazElement(pierwsze->podajNrLinii(), pierwsze->podajNrElementu());
    for (int k = 1; k <= WYJSC; ++k) {
        const Wyjscie& w = wyjscia[size_t(k - 1)];
        Qam* c = kopia(numer, k);
        std::string opis;
        c->podajOpisKryterium(&opis, 0);
        pokazWartosc(w.w.wariant, c->podajWariant());
        w.w.opis->setPlainText(doEkranu(opis));
        // Also sets the copy's k-of-n flag for the variants that count k.
        w.przycisk->setEnabled(c->podajRodzajZrodla() != 0);
    }
}

void TQamForm::pokazBrak()
{
    for (const Wyjscie& w : wyjscia) {
        w.w.opis->clear();
        w.w.wariant->setCurrentIndex(-1);
        w.w.wariant->setEditText(QString());
    }
}

// Takes the variant from the box into the copy. Text that is not a number, such as "12a", never
// reaches the copy and is passed to przyjete as result 1. The refresh at the end follows in both
// cases, so description and zone button match the variant the copy holds.
void TQamForm::wariantWybrany(int k)
{
    QComboBox* pole = wyjscia[size_t(k - 1)].w.wariant;
    bool liczba = false;
    const int v = pole->currentText().trimmed().toInt(&liczba);
    // The output's zone rows stay whatever the variant becomes.
    przyjete(pole, liczba ? kopia(numer, k)->ustalWariant(v) : 1);
    pokazDane();
}

void TQamForm::edytujStrefy(int k)
{
    Qam* c = kopia(numer, k);
    if (!c)
        return;
    WlascicielStref w;
    // These four fields name the owner of the zone rows: the kind, the QAM number, the output, and
    // a second sub-index not used here.
    w.rodzaj = Qam::RODZAJ_WLASCICIELA;
    w.nr = numer;
    w.podindeks = k;
    w.podindeks2 = 0;
    w.stos = stosRoboczy.get();
    // Depends on pokazObiekt, whose call of podajRodzajZrodla sets this flag in the copy. A
    // variant change has to be followed by a refresh before the zones are opened.
    w.kzN = c->czyKryteriumKzN() != 0;
    // The callbacks hold the pointer `c`, so the copy must stay in place for as long as the zone
    // list can call them.
    w.podajK = [c] { return c->podajLiczbeStrefK(); };
    w.ustalK = [c](int kk) { c->ustalLiczbeStrefK(kk); };
    w.odswiez = [this] { pokazDane(); };
    otworzListeStref(this, std::move(w));
    aktywuj();
}
