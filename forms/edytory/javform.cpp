/*
 * Builds and runs the editor window for JAV units. Edits go to working copies that utworzKopie
 * takes from tablicaJav, and zatwierdzKopie carries them back to the model. pokazObiekt fills the
 * fields from the copy of unit numer, and the handlers for message, variant and zone write to that
 * same copy. Zone assignments live apart from the copies, in stosRoboczy under Jav::RODZAJ and the
 * unit number, so a variant change may have to touch both.
 */
#include "forms/edytory/javform.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "centrala.h"
#include "forms/ramka/komunikatform.h"
#include "forms/ramka/strefy.h"
#include "stos.h"
#include "strefa.h"

TJavForm* JavForm = nullptr;

void otworzJav(QWidget* wlasciciel)
{
    otworzEdytor(JavForm, wlasciciel);
}

namespace {

// Last variant in the drop-down list, inclusive, so the list runs 0 to 8. It bounds the list
// alone; ustalWariant decides whether a value is accepted.
constexpr int MAKS_WARIANT = 8;

// The six relay messages in the order of the form: fault and technical alarm
// of P1, then of P2 and P3.
struct KomunikatPrzekaznika {
    const char* edycja;
    const char* etykieta;
    const char* tekst;
    // Text number paired with the label's object name in the table given to zakonczUklad; tekst is
    // what the label shows until then.
    int id;
    // Pointers to the setter and getter of one message, so the same loop or handler serves all six
    // fields.
    int (Jav::*ustal)(const char*);
    const char* (Jav::*podaj)() const;
};
// A row's index is also its form row and its place in komunikaty, and zatwierdzKopie names rows by
// number, so reordering rows changes the storing order there. A missing row would leave null
// member pointers that the loops call.
const KomunikatPrzekaznika KOMUNIKATY[TJavForm::KOMUNIKATOW] = {
    {"KomUszkP1Edit", "KomUszkP1Label", "Komunikat uszkodzenia niemaskowalnego wyjścia P1", 45004,
     &Jav::ustalKomUszkP1, &Jav::podajKomUszkP1},
    {"KomAlmP1Edit", "KomAlmP1Label", "Komunikat alarmu technicznego wyjścia P1", 45005, &Jav::ustalKomAlmP1,
     &Jav::podajKomAlmP1},
    {"KomUszkP2Edit", "KomUszkP2Label", "Komunikat uszkodzenia niemaskowalnego wyjścia P2", 45006,
     &Jav::ustalKomUszkP2, &Jav::podajKomUszkP2},
    {"KomAlmP2Edit", "KomAlmP2Label", "Komunikat alarmu technicznego wyjścia P2", 45007, &Jav::ustalKomAlmP2,
     &Jav::podajKomAlmP2},
    {"KomUszkP3Edit", "KomUszkP3Label", "Komunikat uszkodzenia niemaskowalnego wyjścia P3", 45008,
     &Jav::ustalKomUszkP3, &Jav::podajKomUszkP3},
    {"KomAlmP3Edit", "KomAlmP3Label", "Komunikat alarmu technicznego wyjścia P3", 45009, &Jav::ustalKomAlmP3,
     &Jav::podajKomAlmP3},
};

}  // namespace

// The header gives the widget pointers no initial value, so each is set here before anything can
// be shown. The handlers are connected after the layout is finished.
TJavForm::TJavForm(QWidget* wlasciciel)
    : TUrzadzenieForm(wlasciciel, "JavForm", QStringLiteral("JAV"), QStringLiteral("Numer JAV"), Jav::RODZAJ,
                      Jav::RODZAJ, "WyjdzButton", {45001, 45002, 4005, 4006, 4007, 4008, 4002, 4003})
{
    ustalStosRoboczy(true);

    auto* KomunikatyGroupBox = new QGroupBox(QStringLiteral("Komunikaty użytkownika wyjść JAV"), this);
    nazwany(KomunikatyGroupBox, "KomunikatyGroupBox");
    auto* siatka = new QGridLayout(KomunikatyGroupBox);
    siatka->setVerticalSpacing(2);
    const QFont staly = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    std::vector<Napis> napisy;
    for (int i = 0; i < KOMUNIKATOW; ++i) {
        const KomunikatPrzekaznika& k = KOMUNIKATY[i];
        auto* etykieta = new QLabel(QString::fromUtf8(k.tekst), KomunikatyGroupBox);
        nazwany(etykieta, k.etykieta);
        auto* e = new QLineEdit(KomunikatyGroupBox);
        nazwany(e, k.edycja);
        e->setMaxLength(Jav::DLUGOSC_KOMUNIKATU);
        e->setFont(staly);
        // Wide enough for a full message plus two characters: 32 characters give the width of 34
        // letters W. The fixed font must be set first, because the metrics come from it.
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(Jav::DLUGOSC_KOMUNIKATU + 2, QLatin1Char('W'))));
        siatka->addWidget(etykieta, i, 0);
        siatka->addWidget(e, i, 1);
        komunikaty[size_t(i)] = e;
        napisy.push_back({k.etykieta, k.id});
        // textEdited fires for typing but not for setText, so filling the field in pokazObiekt
        // does not write back to the copy. The index is captured by value because the loop
        // variable is gone when the handler runs.
        naEdycje(e, &QLineEdit::textEdited, [this, i] { komunikatWpisany(i); });
    }

    auto* WariantGroupBox = new QGroupBox(QStringLiteral("Wariant zadziałania"), this);
    nazwany(WariantGroupBox, "WariantGroupBox");
    WariantComboBox = new QComboBox(WariantGroupBox);
    nazwany(WariantComboBox, "WariantComboBox");
    ustalPoleLiczbowe(WariantComboBox);
    WariantComboBox->addItems(liczby(0, MAKS_WARIANT));
    WariantComboBox->setMinimumContentsLength(3);
    WariantRichEdit = utworzOpis(WariantGroupBox, QStringLiteral("WariantRichEdit"));
    auto* StrefyGroupBox = utworzRamkeStref(WariantGroupBox, QStringLiteral("StrefyGroupBox"), IlePrzypLabel, StrefyButton);
    auto* wariantUklad = new QGridLayout(WariantGroupBox);
    wariantUklad->addWidget(WariantComboBox, 0, 0, Qt::AlignTop);
    wariantUklad->addWidget(WariantRichEdit, 0, 1);
    wariantUklad->addWidget(StrefyGroupBox, 1, 0, 1, 2);
    wariantUklad->setColumnStretch(1, 1);

    auto* StrefaGroupBox = new QGroupBox(QStringLiteral("Strefa"), this);
    nazwany(StrefaGroupBox, "StrefaGroupBox");
    StrefaComboBox = new QComboBox(StrefaGroupBox);
    nazwany(StrefaComboBox, "StrefaComboBox");
    ustalPoleLiczbowe(StrefaComboBox);
    // The list stays empty here; utworzKopie fills it, since its length depends on the zone count.
    StrefaComboBox->setMinimumContentsLength(5);
    KomunikatMemo = utworzPodgladKomunikatu(StrefaGroupBox, "KomunikatMemo");
    auto* strefaUklad = new QHBoxLayout(StrefaGroupBox);
    strefaUklad->addWidget(StrefaComboBox, 0, Qt::AlignTop);
    strefaUklad->addWidget(KomunikatMemo, 1);

    podajUklad()->addWidget(KomunikatyGroupBox);
    podajUklad()->addWidget(WariantGroupBox);
    podajUklad()->addWidget(StrefaGroupBox);
    podajUklad()->addStretch(1);
    napisy.insert(napisy.end(), {{"KomunikatyGroupBox", 45003},
                                 {"StrefaGroupBox", 42043},
                                 {"WariantGroupBox", 4010},
                                 {"StrefyGroupBox", 9025},
                                 {"Label1", 4016},
                                 {"StrefyButton", 4017}});
    zakonczUklad(std::move(napisy));
    ustalPolaDanych({KomunikatyGroupBox, WariantGroupBox, StrefaComboBox});

    naWyborLiczby(WariantComboBox, [this] { wariantWybrany(); });
    naWyborLiczby(StrefaComboBox, [this] { strefaWybrana(); });
    // Both numer and the copy are looked up at the click, so the button edits the unit shown at
    // that moment.
    naEdycje(StrefyButton, &QPushButton::clicked, [this] { edytujStrefyKzN(Jav::RODZAJ, 0, kopieJav(numer)); });
}

void TJavForm::utworzKopie()
{
    kopieJav.utworz(tablicaJav, liczbaJav);
    // The zone list: "0" (none), "1" .. the zone count.
    if (StrefaComboBox->count() != liczbaStref + 1)
        wypelnijStrefy(StrefaComboBox);
}

void TJavForm::zatwierdzKopie()
{
    // Field order: variant, k, zone, group, the three fault messages, the three
    // technical-alarm messages. A refused variant keeps the model's own.
    kopieJav.zatwierdz([](Jav& kopia, Jav& cel) {
        cel.ustalWariant(kopia.podajWariant());
        cel.ustalLiczbeStrefK(kopia.podajLiczbeStrefK());
        cel.ustalStrefe(kopia.podajStrefe());
        cel.ustalGrupe(kopia.podajGrupe());
        // Even rows are faults and odd rows alarms: 0, 2, 4 store the faults of P1, P2, P3, then
        // 1, 3, 5 their alarms.
        for (int i : {0, 2, 4, 1, 3, 5})
            (cel.*KOMUNIKATY[i].ustal)((kopia.*KOMUNIKATY[i].podaj)());
    });
}

void TJavForm::pokazObiekt()
{
    // Used without a null test, so numer must name an existing copy when this runs.
    Jav* c = kopieJav(numer);
    // Cleared first, so a variant without zones shows no count left from the unit shown before.
    IlePrzypLabel->clear();
    // Shown without the trailing blanks; showing never rewrites a message.
    for (int i = 0; i < KOMUNIKATOW; ++i)
        komunikaty[size_t(i)]->setText(bezKoncowychSpacji(doEkranu((c->*KOMUNIKATY[i].podaj)()), KoncoweZnaki::SpacjeIZera));
    std::string opis;
    // One call gives both the number for the box and, through opis, the description, so it must
    // come before the text is set.
    pokazWartosc(WariantComboBox, c->podajOpisKryterium(&opis, 0));
    WariantRichEdit->setPlainText(doEkranu(opis));
    pokazElement(c);
    // Also sets the copy's k-of-n flag for the variants that count k.
    const bool strefy = c->podajRodzajZrodla() != 0;
    StrefyButton->setEnabled(strefy);
    if (strefy)
        IlePrzypLabel->setText(QString::number(stosRoboczy->podajLiczbePrzypisan(Jav::RODZAJ, numer, 0, 0)));
    pokazWartosc(StrefaComboBox, c->podajStrefe());
    pokazKomunikatStrefy(KomunikatMemo, c->podajStrefe());
}

void TJavForm::pokazBrak()
{
    IlePrzypLabel->clear();
    for (QLineEdit* e : komunikaty)
        e->setText(pustaLiniaKomunikatu());
    WariantRichEdit->clear();
    // Index -1 drops the selection; the edit text is emptied as well, so no typed number stays in
    // the box.
    WariantComboBox->setCurrentIndex(-1);
    WariantComboBox->setEditText(QString());
}

// Runs at each edit and does not show the unit again, so the blanks the setter adds never appear
// under the user's cursor.
void TJavForm::komunikatWpisany(int i)
{
    // The setter pads the text with blanks to 32 characters.
    const std::string tekst = zEkranu(komunikaty[size_t(i)]->text());
    (kopieJav(numer)->*KOMUNIKATY[i].ustal)(tekst.c_str());
}

void TJavForm::wariantWybrany()
{
    Jav* c = kopieJav(numer);
    // Must be read before the variant changes. Rows are dropped only if the source kind differs
    // afterwards; moving between two variants of the same kind keeps them.
    const int przed = c->podajRodzajZrodla();
    ustalZPola(WariantComboBox, [c](int v) { return c->ustalWariant(v); });
    // Between a variant without zones and a zone variant the unit's zone rows go.
    if (c->podajRodzajZrodla() != przed)
        stosRoboczy->usunPrzypisania(Jav::RODZAJ, numer, 0, 0);
    pokazDane();
}

void TJavForm::strefaWybrana()
{
    // Only a zone of 0 (none) .. the zone count is taken; the memo shows its
    // message, or blanks.
    const std::optional<int> z = liczbaPola(StrefaComboBox);
    // z is empty when the box holds no number, and the test order keeps it from being read then.
    const bool wZakresie = z && czyNumerStrefy(*z, true);
    // The 1 reports a refusal without calling the setter. With 20 zones, typing 25 leaves the
    // copy's zone as it was and the memo is shown for zone 0.
    przyjete(StrefaComboBox, wZakresie ? kopieJav(numer)->ustalStrefe(*z) : 1);
    pokazKomunikatStrefy(KomunikatMemo, wZakresie ? *z : 0);
}
