/*
 * Edits the eight inputs of one QOV at a time, each on its own working copy in a flat run of eight
 * for each element. An input's variant decides whether its row shows a zone or a message, and
 * which of two stored messages that is. Choosing a variant or a zone updates the copy and redraws
 * the element, while typing a message only updates the copy. zatwierdzKopie then carries all
 * copies to the model.
 */
#include "forms/edytory/qovform.h"
#include "forms/ramka/wiersze.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include "centrala.h"

TQovForm* QovForm = nullptr;

void otworzQov(QWidget* wlasciciel)
{
    otworzEdytor(QovForm, wlasciciel);
}

namespace {

constexpr int WARIANT_STREFY = 2;     // fire-alarm input: a zone, no message
constexpr int WARIANT_SPRAWNOSC = 3;  // its message is the non-maskable fault
constexpr int MAKS_WARIANT = 3;

// Variants 0 and 1 share the technical alarm title. Variant 2 shows no message, so its title is
// not asked for.
QString tytulKomunikatu(int wariant)
{
    return wariant == WARIANT_SPRAWNOSC
               ? tekst(8041, QStringLiteral("Komunikat uszkodzenia niemaskowalnego."))
               : tekst(8028, QStringLiteral("Komunikat alarmu technicznego"));
}

}  // namespace

TQovForm::TQovForm(QWidget* wlasciciel)
    : TUrzadzenieForm(wlasciciel, "QovForm", QStringLiteral("QOV"), QStringLiteral("Numer QOV"), Qov::KOD_TYPU,
                      Qov::KOD_TYPU, "WyjdzButton", {8001, 8036, 8037, 8038, 8039, 8040, 8002, 8003})
{
    // The eight inputs from one row definition.
    std::vector<Napis> napisy;
    // The text numbers go in blocks of eight: 8004..8011, 8012..8019, 8020..8027 and 8028..8035,
    // ending just below the 8036 used for the form's own captions. The zone and the message share
    // column 2, as only one of them shows at a time.
    auto* panel = dodajPanelWierszy(
        "WejsciaPanel", WEJSC, [this](QWidget* p, int k) {
            const Wejscie& w = wejscia.emplace_back(utworzWejscie(p, k));
            return std::vector<Komorka>{{w.w.etykieta, 0, 8003 + k},
                                        {w.w.ramka, 1, 8011 + k},
                                        {w.strefa, 2, 8019 + k},
                                        {w.komunikat, 2, 8027 + k}};
        },
        napisy);
    zakonczUklad(std::move(napisy));
    ustalPolaDanych({panel});
}

TQovForm::Wejscie TQovForm::utworzWejscie(QWidget* panel, int k)
{
    Wejscie w;
    w.w = utworzWierszWariantu(panel, k, nazwaEtykietyWiersza(k, "Label3"), QStringLiteral("Wejście %1").arg(k),
                               nazwaRamkiWiersza(k), QStringLiteral("Wariant kontroli wejścia"), MAKS_WARIANT);
    // The texts of the input variants are short: room for 40 characters.
    w.w.opis->setMinimumWidth(w.w.opis->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
    w.komunikat = new QGroupBox(QStringLiteral("Komunikat alarmu technicznego"), panel);
    w.komunikat->setObjectName(nazwaWiersza("Komunikat%1GroupBox", k));
    w.tekst = new QLineEdit(w.komunikat);
    w.tekst->setObjectName(nazwaWiersza("KomAlm%1Edit", k));
    w.tekst->setMaxLength(Qov::DLUGOSC_KOMUNIKATU);
    w.tekst->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Room for two characters more than the longest message, so that the full text stays in view
    // with the cursor at its end.
    w.tekst->setMinimumWidth(w.tekst->fontMetrics().horizontalAdvance(QString(Qov::DLUGOSC_KOMUNIKATU + 2, QLatin1Char('W'))));
    (new QHBoxLayout(w.komunikat))->addWidget(w.tekst);
    w.strefa = new QGroupBox(QStringLiteral("Numer strefy"), panel);
    w.strefa->setObjectName(nazwaWiersza("Strefa%1GroupBox", k));
    w.strefy = new QComboBox(w.strefa);
    w.strefy->setObjectName(nazwaWiersza("Strefa%1ComboBox", k));
    ustalPoleLiczbowe(w.strefy);
    w.strefy->setMinimumContentsLength(5);
    auto* u = new QHBoxLayout(w.strefa);
    u->addWidget(w.strefy);
    u->addStretch(1);
    // Starts hidden because the message box occupies the same cell; pokazObiekt swaps the two.
    w.strefa->hide();

    naWyborLiczby(w.w.wariant, [this, k] { wariantWybrany(k); });
    naWyborLiczby(w.strefy, [this, k] { strefaWybrana(k); });
    naEdycje(w.tekst, &QLineEdit::textEdited, [this, k] { komunikatWpisany(k); });
    return w;
}

void TQovForm::utworzKopie()
{
    // Copies are numbered from 1 across all elements: input 3 of QOV 2 is (2 - 1) * 8 + 3 = 11.
    kopieQov.utworz(tablicaQov, liczbaQov * WEJSC);
    // The zone lists: "1" .. the zone count, rebuilt only when the count changed.
    for (const Wejscie& w : wejscia) {
        // Comparing the counts is enough, since the list always runs from 1 without gaps: the same
        // length means the same entries.
        if (w.strefy->count() == liczbaStref)
            continue;
        w.strefy->clear();
        w.strefy->addItems(liczby(1, liczbaStref));
    }
}

void TQovForm::zatwierdzKopie()
{
    // Field order: variant, zone, technical-alarm message, fault message. A
    // variant the firmware refuses keeps the model's own value.
    kopieQov.zatwierdz([](Qov& kopia, Qov& cel) {
        cel.ustalWariant(kopia.podajWariant());
        cel.ustalStrefe(kopia.podajStrefe());
        cel.ustalKomAlm(kopia.podajKomAlm());
        cel.ustalKomUszk(kopia.podajKomUszk());
    });
}

void TQovForm::pokazObiekt()
{
    pokazElement(kopia(numer, 1));
    for (int k = 1; k <= WEJSC; ++k) {
        const Wejscie& w = wejscia[size_t(k - 1)];
        const Qov* c = kopia(numer, k);
        std::string opis;
        c->podajOpisWariantu(&opis, 0);
        const int wariant = c->podajWariant();
        pokazWiersz(w.w, wariant, opis);
        // Only the display is switched. Messages kept in the copy are untouched and show again
        // when the variant goes back.
        if (wariant == WARIANT_STREFY) {
            w.komunikat->hide();
            w.strefa->show();
            pokazWartosc(w.strefy, c->podajStrefe());
        } else {
            w.komunikat->setTitle(tytulKomunikatu(wariant));
            w.tekst->setText(
                bezKoncowychSpacji(doEkranu(wariant == WARIANT_SPRAWNOSC ? c->podajKomUszk() : c->podajKomAlm()), KoncoweZnaki::SpacjeIZera));
            w.strefa->hide();
            w.komunikat->show();
        }
    }
}

void TQovForm::pokazBrak()
{
    // Which of the two boxes shows in each row is left as it was, so both the message and the zone
    // are emptied.
    for (const Wejscie& w : wejscia) {
        wyczyscWiersz(w.w);
        w.tekst->setText(QString(Qov::DLUGOSC_KOMUNIKATU, QLatin1Char(' ')));
        w.strefy->setCurrentIndex(-1);
        w.strefy->setEditText(QString());
    }
}

void TQovForm::wariantWybrany(int k)
{
    ustalZPola(wejscia[size_t(k - 1)].w.wariant, [&](int v) { return kopia(numer, k)->ustalWariant(v); });
    // The stored variant shows again after a refusal.
    pokazDane();
}

void TQovForm::strefaWybrana(int k)
{
    // Only a zone of the configuration (1 .. the zone count) is stored, as
    // the file reader and the panel take no other; anything else empties
    // the field and the input keeps its zone.
    QComboBox* pole = wejscia[size_t(k - 1)].strefy;
    const std::optional<int> z = liczbaPola(pole);
    // An empty or unreadable field gives no value and so code 1, as does a number that is not a
    // zone. The value is read below only once przyjete has let it through, so the check must stay
    // ahead of the store.
    if (przyjete(pole, z && czyNumerStrefy(*z) ? 0 : 1)) {
        kopia(numer, k)->ustalStrefe(*z);
        pokazDane();
    }
}

// The variant picks the message that is written, by the same rule pokazObiekt uses to pick the one
// shown; the two must change together, or typing would land in the message that is not on screen.
// The form is not redrawn here, because that would strip a trailing space while the user is still
// typing.
void TQovForm::komunikatWpisany(int k)
{
    Qov* c = kopia(numer, k);
    const std::string tekst = zEkranu(wejscia[size_t(k - 1)].tekst->text());
    if (c->podajWariant() == WARIANT_SPRAWNOSC)
        c->ustalKomUszk(tekst);
    else
        c->ustalKomAlm(tekst);
}
