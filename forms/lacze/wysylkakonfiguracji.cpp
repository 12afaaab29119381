/*
 * Asks which classes of objects to send to the panel and starts the write. One table ties each
 * check box to a class-wide transfer flag, the class's base in the object table and its place in
 * the sending order; klasy holds the boxes in the table's order, so one index serves both. Each
 * show ticks all the boxes. Confirming turns the ticks into flags, lets the firmware gates clear
 * some of them, and only then looks up the block to start from, so these steps must keep their
 * order.
 */
#include "forms/lacze/wysylkakonfiguracji.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <atomic>

#include "byn.h"
#include "centrala.h"
#include "element.h"
#include "jav.h"
#include "jav90.h"
#include "forms/lacze/otwieranieokien.h"
#include "forms/lacze/wspolnelacza.h"
#include "forms/ramka/napisy.h"
#include "forms/ramka/zapisdocentrali.h"
#include "lk.h"
#include "qam.h"
#include "qel.h"
#include "qov.h"
#include "stos.h"
#include "strefa.h"
#include "sygnalizator.h"
#include "transmisjaRS.h"
#include "wud.h"
#include "wyjscie.h"

TWyslKonfForm* WyslKonfForm = nullptr;

namespace {

// One class box: its name and text, the class-wide transfer flag it sets, and
// the class's base in the object table with its place in the transfer order.
struct KlasaWysylki {
    const char* nazwa;
    // Text number of the caption; 0 means there is none, and showEvent then leaves the caption the
    // constructor gave, as for JAV 9000 and WUD.
    int id;
    const char* polski;
    // Points to a flag shared by the whole class: wyslij stores it and podajPierwszyBlok reads it
    // without needing the window.
    std::atomic<uint8_t>* flaga;
    // A pointer, so the base is read when podajPierwszyBlok runs and not when this table is built.
    const int* baza;
    // The lowest number is sent first. It differs from the order on screen: BYN is the first box
    // but has 6, while line elements, the second box, have 0.
    int kolejnosc;
};

// A row's position is its box's place on screen and its index in klasy; the sending order depends
// on kolejnosc alone.
const KlasaWysylki KLASY[] = {
    {"BynCheckBox", 19008, "Pakiety BYN", &Byn::doTransmisji, &bazaByn, 6},
    {"ElementyCheckBox", 19009, "Elementy liniowe", &Element::doTransmisji, &bazaElementow, 0},
    {"StrefyCheckBox", 19010, "Strefy dozorowe", &Strefa::doTransmisji, &bazaStref, 1},
    {"PkCheckBox", 19011, "Przekaźniki PK", &Pk::doTransmisji, &bazaPk, 3},
    {"LsCheckBox", 19012, "Linie sygnałowe LS", &Ls::doTransmisji, &bazaLs, 4},
    {"LkCheckBox", 19013, "Linie kontrolne LK", &Lk::doTransmisji, &bazaLk, 5},
    {"QelCheckBox", 19014, "Elementy QEL", &Qel::doTransmisji, &bazaQel, 2},
    {"QamCheckBox", 19015, "Elementy QAM", &Qam::doTransmisji, &bazaQam, 7},
    {"QovCheckBox", 19016, "Elementy QOV", &Qov::doTransmisji, &bazaQov, 10},
    {"HupCheckBox", 19017, "Elementy HUP", &Hup::doTransmisji, &bazaHup, 8},
    {"HibCheckBox", 19018, "Elementy HIB/HOF", &Hib::doTransmisji, &bazaHib, 9},
    {"JavCheckBox", 1046, "JAV 7000", &Jav::doTransmisji, &bazaJav, 11},
    {"Jav90CheckBox", 0, "JAV 9000", &Jav90::doTransmisji, &bazaJav90, 12},
    {"WudCheckBox", 0, "WUD", &Wud::doTransmisji, &bazaWud, 13},
};
constexpr int LICZBA_KLAS = int(std::size(KLASY));

}  // namespace

TWyslKonfForm::TWyslKonfForm(QWidget* rodzic)
    : TDialogForm(rodzic, Rodzaj::OknoWlasne),
      OKButton(przycisk(this, "OKButton", "&Tak")),
      UstawieniaButton(przycisk(this, "UstawieniaButton", "Ustawienia >>")),
      WysylkaGroupBox(new QGroupBox(QString::fromUtf8("Elementy systemu wysyłane do centrali"), this)),
      WszystkieCheckBox(new QCheckBox(QString::fromUtf8("Wszystkie"), WysylkaGroupBox))
{
    setObjectName(QStringLiteral("WyslKonfForm"));
    setModal(true);
    auto* pytanie = new QLabel(QString::fromUtf8("Czy chcesz przesłać konfigurację do centrali?"), this);
    pytanie->setObjectName(QStringLiteral("PytanieLabel"));
    QPushButton* anuluj = przycisk(this, "AnulujButton", "&Nie");
    WysylkaGroupBox->setObjectName(QStringLiteral("WysylkaGroupBox"));
    WszystkieCheckBox->setObjectName(QStringLiteral("WszystkieCheckBox"));
    // Two columns of seven class boxes side by side; where the screen is too
    // narrow for them the frame puts the second below the first.
    auto* grupa = new QVBoxLayout(WysylkaGroupBox);
    auto* kolumny = new QHBoxLayout;
    QVBoxLayout* kolumna = nullptr;
    // A new column starts at every seventh row, here at i = 0 and i = 7; a fifteenth row would
    // open a third column.
    for (int i = 0; i < LICZBA_KLAS; ++i) {
        if (i % 7 == 0) {
            kolumna = new QVBoxLayout;
            kolumny->addLayout(kolumna);
        }
        auto* c = new QCheckBox(QString::fromUtf8(KLASY[i].polski), WysylkaGroupBox);
        c->setObjectName(QString::fromLatin1(KLASY[i].nazwa));
        kolumna->addWidget(c);
        // clicked comes from the user's clicks and not from setChecked, so code that ticks boxes
        // itself has to call odswiezOk afterwards.
        naZmiane(c, &QCheckBox::clicked, [this] { odswiezOk(); });
        klasy.push_back(c);
    }
    grupa->addLayout(kolumny);
    grupa->addWidget(WszystkieCheckBox);
    // Works one way: it sets all the class boxes, but unticking a single class leaves it as it is.
    // wyslij reads only the class boxes.
    naZmiane(WszystkieCheckBox, &QCheckBox::clicked, [this] {
        for (QCheckBox* c : klasy)
            c->setChecked(WszystkieCheckBox->isChecked());
        odswiezOk();
    });
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(pytanie, 0, Qt::AlignHCenter);
    dodajWierszPrzyciskow(uklad, {OKButton, anuluj});
    uklad->addWidget(UstawieniaButton, 0, Qt::AlignRight);
    uklad->addWidget(WysylkaGroupBox);
    // The window keeps to the layout's size hint, so it grows and shrinks as the group is shown
    // and hidden.
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(OKButton, &QPushButton::clicked, this, &TWyslKonfForm::wyslij);
    connect(UstawieniaButton, &QPushButton::clicked, this, [this] {
        const bool pokaz = WysylkaGroupBox->isHidden();
        WysylkaGroupBox->setVisible(pokaz);
        ::ustalNapisy(this, {pokaz ? Napis{"UstawieniaButton", 19020, " << Ukryj    "}
                                   : Napis{"UstawieniaButton", 19019, "Ustawienia >>"}});
    });
}

void TWyslKonfForm::showEvent(QShowEvent* e)
{
    TDialogForm::showEvent(e);
    WysylkaGroupBox->hide();
    for (QCheckBox* c : klasy)
        c->setChecked(true);
    WszystkieCheckBox->setChecked(true);
    odswiezOk();
    ::ustalNapisy(this, {{nullptr, 19001, "Zapis konfiguracji"},
                         {"PytanieLabel", 19002, "Czy chcesz przesłać konfigurację do centrali?"},
                         {"OKButton", 19003, "&Tak"},
                         {"AnulujButton", 19004, "&Nie"},
                         {"UstawieniaButton", 19019, "Ustawienia >>"},
                         {"WysylkaGroupBox", 19007, "Elementy systemu wysyłane do centrali"},
                         {"WszystkieCheckBox", 19032, "Wszystkie"}});
    for (int i = 0; i < LICZBA_KLAS; ++i)
        if (KLASY[i].id)
            ::ustalNapisy(this, {{KLASY[i].nazwa, KLASY[i].id, KLASY[i].polski}});
    ustalDomyslny(OKButton);
}

void TWyslKonfForm::odswiezOk()
{
    // With no class selected there is nothing to send.
    bool jakas = false;
    for (QCheckBox* c : klasy)
        jakas = jakas || c->isChecked();
    OKButton->setEnabled(jakas);
}

// Reads the flags, not the boxes, so it gives the new choice only after wyslij has stored it. With
// just PK (3) and QEL (2) flagged the result is bazaQel, although PK stands earlier in the table.
int TWyslKonfForm::podajPierwszyBlok()
{
    const KlasaWysylki* pierwsza = nullptr;
    for (const KlasaWysylki& k : KLASY)
        if (k.flaga->load() && (!pierwsza || k.kolejnosc < pierwsza->kolejnosc))
            pierwsza = &k;
    return pierwsza ? *pierwsza->baza : bazaElementow;
}

void TWyslKonfForm::wyslij()
{
    // Both pointers are dereferenced below; without them nothing is sent and the window stays
    // open.
    if (!OKButton->isEnabled() || !transmisja || !stos)
        return;
    // The firmware may have become known while the dialog was open: the
    // refusal of the main menu holds here too, before anything is sent.
    if (zapisDoCentraliWstrzymany(this)) {
        reject();
        return;
    }
    // Unticked classes get 0 explicitly, so a flag left from an earlier transfer does not send
    // them again.
    for (int i = 0; i < LICZBA_KLAS; ++i)
        KLASY[i].flaga->store(klasy[size_t(i)]->isChecked() ? 1 : 0);
    // The gates only clear flags, so they must follow the loop above, which would otherwise set
    // them back. They return false when JAV 9000 is held back, and its sub-block cursors then need
    // no reset.
    if (zastosujBramkiOprogramowania())
        for (int i = 0; i < liczbaJav90; ++i)
            tablicaJav90[i]->zerujNrPodblokuZapisu();
    // Only the groups of the selected owner classes are walked.
    stos->zerujPolozenieZapisu();
    accept();
    transmisja->ustalTypTransmisji(Transmisja::ZAPIS);
    // Taken after the gates, so a class they cleared cannot supply the start. With line elements
    // unticked and zones ticked, the write starts at bazaStref.
    transmisja->ustalBlokDanych(podajPierwszyBlok(), liczbaObiektow);
    pokazTransmisje(parentWidget(), 2002);
}

// exec returns when the window closes; its result is not needed, because wyslij has already
// started the transfer by then.
void pokazWyslanie(QWidget* wlasciciel)
{
    (void)utworzForme(WyslKonfForm, wlasciciel);
    WyslKonfForm->exec();
}
