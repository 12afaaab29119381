/*
 * Implements the two sounder editors, HUP and HIB, as one form that differs only in its
 * description, traits and model array. The shared code reaches the current sounder through
 * kopiaSygnalizatora, which the class template overrides for its own copies. Data depends on
 * itself in one direction: the type sets the range of variants, and the variant decides whether
 * zones can be assigned. A change to either is therefore stored in the copy first, and pokazDane
 * then rebuilds the dependent controls.
 */
#include "forms/edytory/sygnalizatorform.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "centrala.h"
#include "kryteria.h"
#include "stos.h"

THupForm* HupForm = nullptr;
THibForm* HibForm = nullptr;

void otworzHup(QWidget* wlasciciel)
{
    otworzEdytor(HupForm, wlasciciel);
}

void otworzHib(QWidget* wlasciciel)
{
    otworzEdytor(HibForm, wlasciciel);
}

namespace {

constexpr OpisEdytoraSygnalizatora OPIS_HUP = {"HupForm", "HUP", 36001};
constexpr OpisEdytoraSygnalizatora OPIS_HIB = {"HibForm", "HIB", 49001};

// Lays a caption block out from its first id b. For b = 36001 the title is 36001, OK 36002, Anuluj
// 36003 and the header controls 36004 to 36008; the body's captions follow from b + 8, that is
// 36009 to 36013.
TUrzadzenieForm::IdNapisow idNapisow(int b)
{
    return {b, b + 3, b + 4, b + 5, b + 6, b + 7, b + 1, b + 2};
}

// A frame with a numeric combo and the description of its value.
QGroupBox* ramkaWartosci(QWidget* rodzic, const char* nazwa, const QString& tytul, QComboBox*& pole,
                         const char* nazwaPola, QTextEdit*& opis, const char* nazwaOpisu)
{
    // The combo and the text are returned through the reference parameters, which are members of
    // the form. Both are children of the frame, so Qt deletes them with it.
    auto* ramka = new QGroupBox(tytul, rodzic);
    ramka->setObjectName(QString::fromLatin1(nazwa));
    pole = new QComboBox(ramka);
    pole->setObjectName(QString::fromLatin1(nazwaPola));
    ustalPoleLiczbowe(pole);
    pole->setMinimumContentsLength(3);
    opis = utworzOpis(ramka, QString::fromLatin1(nazwaOpisu));
    auto* u = new QHBoxLayout(ramka);
    u->addWidget(pole, 0, Qt::AlignTop);
    u->addWidget(opis, 1);
    return ramka;
}

}  // namespace

// The count is kept by reference, so liczbaObiektow follows later changes of liczbaHup.
THupForm::THupForm(QWidget* wlasciciel) : TSygnalizatoryForm<Hup>(wlasciciel, OPIS_HUP, tablicaHup, liczbaHup) {}

THibForm::THibForm(QWidget* wlasciciel) : TSygnalizatoryForm<Hib>(wlasciciel, OPIS_HIB, tablicaHib, liczbaHib) {}

// The base is built before the member cechy is bound, so its arguments must come from the
// parameter cechy_. The form keeps only a reference to the traits, which therefore have to outlive
// it.
TSygnalizatorForm::TSygnalizatorForm(QWidget* wlasciciel, const OpisEdytoraSygnalizatora& opis,
                                     const CechySygnalizatora& cechy_)
    : TUrzadzenieForm(wlasciciel, opis.nazwaFormy, QString::fromLatin1(opis.rodzaj),
                      QStringLiteral("Numer %1").arg(QLatin1String(opis.rodzaj)), cechy_.kodOd, cechy_.kodDo,
                      "OkButton", idNapisow(opis.idNapisow)),
      cechy(cechy_)
{
    // Zone rows are edited on a working table: pokazObiekt counts the assignments in it, and
    // edytujStrefy hands it to the zone list.
    ustalStosRoboczy(true);
    auto* TypGroupBox = ramkaWartosci(this, "TypGroupBox", QStringLiteral("Typ wyjścia"), TypComboBox, "TypComboBox",
                                      TypRichEdit, "TypRichEdit");
    // The types offered have a gap, so they are listed one by one. Another number can still be
    // typed, and ustalTyp then decides whether to take it.
    TypComboBox->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("3")});
    auto* WariantGroupBox = ramkaWartosci(this, "WariantGroupBox", QStringLiteral("Wariant zadziałania"),
                                          WariantComboBox, "WariantComboBox", WariantRichEdit, "WariantRichEdit");
    auto* SterfyGroupBox = utworzRamkeStref(this, QStringLiteral("SterfyGroupBox"), IlePrzypLabel, StrefyButton);
    podajUklad()->addWidget(TypGroupBox);
    podajUklad()->addWidget(WariantGroupBox);
    podajUklad()->addWidget(SterfyGroupBox);
    podajUklad()->addStretch(1);
    const int b = opis.idNapisow;
    // zakonczUklad adds the button row, so it has to follow the body frames for the buttons to
    // stand below them.
    zakonczUklad({{"TypGroupBox", b + 8},
                  {"WariantGroupBox", b + 9},
                  {"SterfyGroupBox", b + 10},
                  {"Label1", b + 11},
                  {"StrefyButton", b + 12}});
    ustalPolaDanych({TypComboBox, WariantComboBox, StrefyButton});

    naWyborLiczby(TypComboBox, [this] { typWybrany(); });
    naWyborLiczby(WariantComboBox, [this] { wariantWybrany(); });
    // The owner key, cechy.rodzaj with subindex 0, must match the one pokazObiekt uses for
    // counting, or the label would count other rows than the list edits.
    naEdycje(StrefyButton, &QPushButton::clicked, [this] { edytujStrefy(cechy.rodzaj, 0); });
}

void TSygnalizatorForm::pokazObiekt()
{
    const Sygnalizator* c = kopiaSygnalizatora(numer);
    // Cleared before anything else because two paths below set no count: type 0 returns early, and
    // a variant without a zone source skips it.
    IlePrzypLabel->clear();
    pokazElement(c);
    std::string opis;
    const int typ = c->podajOpisTypu(&opis, 0);
    pokazWartosc(TypComboBox, typ);
    TypRichEdit->setPlainText(doEkranu(opis));

    // The variant list is rebuilt for each shown type: a highest variant of 5 gives the items 1 to
    // 5, and 0 gives none and ends in the branch below.
    const int wariantow = wyjscieAlarmowe::najwyzszyWariant(typ);
    WariantComboBox->clear();
    WariantComboBox->addItems(liczby(1, wariantow));
    if (wariantow == 0) {
        // Type 0 has no variant; the stored one is left as it is.
        WariantComboBox->setEditText(QString());
        WariantRichEdit->clear();
        WariantComboBox->setEnabled(false);
        StrefyButton->setEnabled(false);
        return;
    }
    const int wariant = c->podajOpisKryterium(&opis, 0);
    pokazWartosc(WariantComboBox, wariant);
    WariantRichEdit->setPlainText(doEkranu(opis));
    // Zones can be assigned only when the variant's source kind is not 0; the button and the count
    // both follow this flag.
    const bool strefy = c->podajRodzajZrodla() != 0;
    StrefyButton->setEnabled(strefy);
    if (strefy && stosRoboczy)
        IlePrzypLabel->setText(QString::number(stosRoboczy->podajLiczbePrzypisan(cechy.rodzaj, numer, 0, 0)));
}

void TSygnalizatorForm::pokazBrak()
{
    IlePrzypLabel->clear();
    TypRichEdit->clear();
    // No sounder: the type box shows its first item ("0"), disabled.
    TypComboBox->setCurrentIndex(0);
    // Removes the items too, so the variants of the sounder shown before are no longer on offer.
    WariantComboBox->clear();
    WariantComboBox->setEditText(QString());
    WariantRichEdit->clear();
}

// Picking 3 calls ustalTyp(3); if that returns 0, the variant goes to 1 and the redraw builds the
// variant list of type 3. The type must be stored first, because the variant's range depends on
// it.
void TSygnalizatorForm::typWybrany()
{
    Sygnalizator* c = kopiaSygnalizatora(numer);
    // A refused type empties the field until the next refresh.
    if (!ustalZPola(TypComboBox, [c](int t) { return c->ustalTyp(t); }))
        return;
    // A new type starts at variant 1; the zone rows stay.
    c->ustalWariant(1);
    pokazDane();
}

void TSygnalizatorForm::wariantWybrany()
{
    // Unlike a refused type, a refused variant goes on to the redraw. A v of 0 is refused here
    // without calling the setter.
    const int v = naLiczbe(WariantComboBox->currentText());
    // The zone rows stay; a refusal shows the stored variant again.
    przyjete(WariantComboBox, v == 0 ? 1 : kopiaSygnalizatora(numer)->ustalWariant(v));
    pokazDane();
}
