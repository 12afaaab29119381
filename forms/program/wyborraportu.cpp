/*
 * Lets the user pick which classes go into the configuration printout. One table, KLASY, ties each
 * class to its check box, its optional pair of radio buttons, its caption ids and its setter, and
 * the methods all loop over it. OK turns the controls into one print mode per class, stores these
 * through the setters, and then opens the report window, which builds its text from them. The
 * setters take no object, so the modes are shared by the whole program and outlast this window.
 */
#include "forms/program/wyborraportu.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "byn.h"
#include "element.h"
#include "forms/program/wydrukraportu.h"
#include "forms/ramka/napisy.h"
#include "forms/ramka/przyciski.h"
#include "jav.h"
#include "jav90.h"
#include "lk.h"
#include "qam.h"
#include "qel.h"
#include "qov.h"
#include "strefa.h"
#include "sygnalizator.h"
#include "wyjscie.h"

TRaportForm* RaportForm = nullptr;

namespace {

// One printed class: its box, the optional pair of radio buttons (only the
// used objects / all of them), their caption ids and the class's setter.
struct Klasa {
    const char* pole;
    const char* napis;
    int id;  // 0: the layout caption stays
    // Null for a class without the pair, and then `drugi` must be null too: the layout and the
    // captions test this field, while ustalFlagiWydruku tests `drugi`.
    const char* pierwszy;
    const char* napisPierwszego;
    int idPierwszego;
    const char* drugi;
    int idDrugiego;
    // Takes 0 for not printed, 1 for printed with the first button's choice (or for a class
    // without a pair), and 2 for all objects.
    void (*ustal)(int);
};

// The order here is the row order in the window. A new class needs only a row with object names
// not used elsewhere in the form; the caption ids may repeat, as 35023 and 35024 do.
const Klasa KLASY[] = {
    {"ElementyLinioweCheckBox", "Elementy liniowe", 35005, nullptr, nullptr, 0, nullptr, 0, &Element::ustalDoWydruku},
    {"StrefyCheckBox", "Strefy", 35006, "NiepusteRadioButton", "Tylko niepuste", 35015, "WszystkieStrefyRadioButton", 35016, &Strefa::ustalDoWydruku},
    {"QelCheckBox", "QEL", 35007, "PrzypisaneQelRadioButton", "Tylko przypisane", 35017, "WszystkieQelRadioButton", 35018, &Qel::ustalDoWydruku},
    {"QamCheckBox", "QAM", 35008, "PrzypisaneQamRadioButton", "Tylko przypisane", 35019, "WszystkieQamRadioButton", 35020, &Qam::ustalDoWydruku},
    {"QovCheckBox", "QOV", 35009, "PrzypisaneQovRadioButton", "Tylko przypisane", 35021, "WszystkieQovRadioButton", 35022, &Qov::ustalDoWydruku},
    {"HupCheckBox", "HUP", 35010, "PrzypisaneHupRadioButton", "Tylko przypisane", 35023, "WszystkieHupRadioButton", 35024, &Hup::ustalDoWydruku},
    {"HibCheckBox", "HIB/HOF", 0, "PrzypisaneHibRadioButton", "Tylko przypisane", 35023, "WszystkieHibRadioButton", 35024, &Hib::ustalDoWydruku},
    {"JavCheckBox", "JAV 7000", 0, "PrzypisaneJavRadioButton", "Tylko przypisane", 35023, "WszystkieJavRadioButton", 35024, &Jav::ustalDoWydruku},
    {"Jav90CheckBox", "JAV 9000", 0, "PrzypisaneJav90RadioButton", "Tylko przypisane", 35023, "WszystkieJav90RadioButton", 35024, &Jav90::ustalDoWydruku},
    {"PkCheckBox", "Wyjscia przekaźnikowe PK", 35012, nullptr, nullptr, 0, nullptr, 0, &Pk::ustalDoWydruku},
    {"LsCheckBox", "Wyjscia potencjalowe LS", 35013, nullptr, nullptr, 0, nullptr, 0, &Ls::ustalDoWydruku},
    {"LkCheckBox", "Wejscia kontrolne LK", 35014, nullptr, nullptr, 0, nullptr, 0, &Lk::ustalDoWydruku},
};

// Finds a control by its object name at any depth below the window. The result is null when the
// name or the type does not match, and the callers use it unchecked, so the names in KLASY must be
// those set in the constructor. T may be plain QObject where the kind of control does not matter.
template <class T>
T* kontrolka(const QObject* okno, const char* nazwa)
{
    return okno->findChild<T*>(QString::fromLatin1(nazwa));
}

}  // namespace

TRaportForm::TRaportForm(QWidget* wlasciciel) : TDialogForm(wlasciciel, Rodzaj::Okno)
{
    setObjectName(QStringLiteral("RaportForm"));
    setWindowTitle(QStringLiteral("Wybór elementów do wydruku"));
    auto* uklad = new QVBoxLayout(this);
    auto* grupa = new QGroupBox(QStringLiteral("Drukowane elementy systemu"), this);
    grupa->setObjectName(QStringLiteral("GroupBox1"));
    auto* siatka = new QGridLayout(grupa);
    int wiersz = 0;
    for (const Klasa& k : KLASY) {
        auto* pole = new QCheckBox(QString::fromUtf8(k.napis), grupa);
        pole->setObjectName(QString::fromLatin1(k.pole));
        siatka->addWidget(pole, wiersz, 0);
        if (k.pierwszy) {
            // All radio buttons have the same parent and would otherwise form a single exclusive
            // set, where a choice for one class clears the choice for another. A group of its own
            // keeps each pair independent.
            auto* para = new QButtonGroup(grupa);
            auto* r1 = new QRadioButton(QString::fromUtf8(k.napisPierwszego), grupa);
            auto* r2 = new QRadioButton(QStringLiteral("Wszystkie"), grupa);
            r1->setObjectName(QString::fromLatin1(k.pierwszy));
            r2->setObjectName(QString::fromLatin1(k.drugi));
            para->addButton(r1);
            para->addButton(r2);
            r1->setChecked(true);
            siatka->addWidget(r1, wiersz, 1);
            siatka->addWidget(r2, wiersz, 2);
        }
        ++wiersz;
    }
    auto* wszystkie = new QCheckBox(QStringLiteral("Wszystkie"), grupa);
    wszystkie->setObjectName(QStringLiteral("WszystkieCheckBox"));
    siatka->addWidget(wszystkie, wiersz, 0);
    // clicked comes from the user's action, not from setChecked, so the copying starts only here.
    // It works one way: changing a single class leaves this box as it was, and ustalFlagiWydruku
    // never reads it.
    naZmiane(wszystkie, &QCheckBox::clicked, [this, wszystkie] {
        for (const Klasa& k : KLASY)
            kontrolka<QCheckBox>(this, k.pole)->setChecked(wszystkie->isChecked());
    });
    uklad->addWidget(grupa);
    auto* ok = przycisk(this, "WyjdzButton", QStringLiteral("OK"));
    auto* anuluj = przycisk(this, "AnulujButton", QStringLiteral("&Anuluj"));
    ok->setDefault(true);
    // The handler does not close this dialog; it opens the report on top of it.
    connect(ok, &QPushButton::clicked, this, &TRaportForm::WyjdzButtonClick);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    dodajWierszPrzyciskow(uklad, {ok, anuluj});
    auto* pasek = new QStatusBar(this);
    pasek->setObjectName(QStringLiteral("StatusBar1"));
    uklad->addWidget(pasek);
}


// When the shared table call returns false, the captions of the class rows are left untouched as
// well.
void TRaportForm::ustalNapisy()
{
    // clang-format off
    if (!::ustalNapisy(this, {{nullptr, 35001}, {"WyjdzButton", 35002}, {"AnulujButton", 35003},
                              {"GroupBox1", 35004}, {"WszystkieCheckBox", 35027}}))
        return;
    // clang-format on
    for (const Klasa& k : KLASY) {
        // Looked up as QObject because ustalNapis is given check boxes and radio buttons alike.
        QObject* pole = kontrolka<QObject>(this, k.pole);
        if (k.id)
            ustalNapis(pole, tekst(k.id, napisUkladu(pole)));
        if (k.pierwszy) {
            QObject* r1 = kontrolka<QObject>(this, k.pierwszy);
            QObject* r2 = kontrolka<QObject>(this, k.drugi);
            ustalNapis(r1, tekst(k.idPierwszego, napisUkladu(r1)));
            ustalNapis(r2, tekst(k.idDrugiego, napisUkladu(r2)));
        }
    }
}

void TRaportForm::przyOtwarciu()
{
    // Every pair starts at its first button; the boxes keep their state.
    for (const Klasa& k : KLASY)
        if (k.pierwszy)
            kontrolka<QRadioButton>(this, k.pierwszy)->setChecked(true);
}

// Reads the controls into one mode per class. With the QEL box ticked and its second button chosen
// the mode is 2, with the first button it is 1, and with the box clear it is 0 whatever the
// buttons say. Every class gets a value, so nothing is left from an earlier printout.
void TRaportForm::ustalFlagiWydruku()
{
    // Byn has no row in KLASY, so the loop would not touch its mode.
    Byn::ustalDoWydruku(0);
    for (const Klasa& k : KLASY) {
        int tryb = kontrolka<QCheckBox>(this, k.pole)->isChecked() ? 1 : 0;
        // The null test has to come before the lookup, since classes without a pair have no second
        // button to find.
        if (tryb && k.drugi && kontrolka<QRadioButton>(this, k.drugi)->isChecked())
            tryb = 2;
        k.ustal(tryb);
    }
}

void TRaportForm::WyjdzButtonClick()
{
    // Must come before exec(): the report window builds its text from these modes as it opens.
    ustalFlagiWydruku();
    // The choice stays open behind the report window.
    podajWydrukForm(this)->exec();
}

TRaportForm* podajRaportForm(QWidget* wlasciciel) { return utworzForme(RaportForm, wlasciciel); }
