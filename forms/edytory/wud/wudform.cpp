/*
 * Shows which outputs, inputs and module a WUD device has and opens the sub-editors that hold the
 * details. PU and BOH are switched directly on the working copy of device `numer`; PK and the LK
 * inputs are only displayed, because their boxes are worked out from values set in the
 * sub-editors. pokazStanPol reads that copy again whenever the boxes must follow it. A sub-editor
 * is first given the device and part and is opened only if it accepts them. At commit, przepiszWud
 * carries the fields of each copy to its target, and rowneWud compares the same set of fields.
 */
#include "forms/edytory/wud/wudform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "centrala.h"
#include "forms/edytory/wud/wudlkform.h"
#include "forms/edytory/wud/wudwyjscieform.h"
#include "forms/ramka/teksty.h"

TWudForm* WudForm = nullptr;

void otworzWud(QWidget* wlasciciel)
{
    otworzEdytor(WudForm, wlasciciel);
}

namespace {

constexpr int LICZBA_LK = 2;
constexpr int LICZBA_LS = 4;

}  // namespace

void przepiszWud(const Wud& z, Wud& cel)
{
    cel.ustalTypPu(z.podajTypPu());
    cel.ustalTypPk(z.podajTypPk());
    // The describing getters return the variant number and fill a text only when given one, so a
    // null pointer asks for the number alone.
    cel.ustalWariantPk(z.podajOpisKryteriumPk(nullptr, 0));
    cel.ustalModulBoh(z.podajModulBoh());
    for (int i = 1; i <= LICZBA_LS; ++i) {
        cel.ustalTypLs(i, z.podajTypLs(i));
        cel.ustalWariantLs(i, z.podajOpisKryteriumLs(i, nullptr, 0));
    }
    for (int i = 1; i <= LICZBA_LK; ++i) {
        // The cast keeps the low eight bits, so 256 would arrive as 0. The LK editor itself stores
        // only 0..3.
        cel.ustalWariantLk(i, uint8_t(z.podajOpisWariantuLk(i, nullptr, 0)));
        cel.ustalStrefeLk(i, z.podajStrefeLk(i));
        cel.ustalKomUszkLk(i, z.podajKomUszkLk(i));
        cel.ustalKomAlmLk(i, z.podajKomAlmLk(i));
    }
}

// A field added to przepiszWud must be added here as well, or two devices that differ only in that
// field would count as equal.
bool rowneWud(const Wud& a, const Wud& b)
{
    // clang-format off
    bool rowne = a.podajTypPu() == b.podajTypPu() && a.podajTypPk() == b.podajTypPk()
                 && a.podajOpisKryteriumPk(nullptr, 0) == b.podajOpisKryteriumPk(nullptr, 0)
                 && a.podajModulBoh() == b.podajModulBoh();
    // `rowne` in the loop condition ends the comparison at the first difference, and the second
    // loop is then skipped altogether.
    for (int i = 1; rowne && i <= LICZBA_LS; ++i)
        rowne = a.podajTypLs(i) == b.podajTypLs(i)
                && a.podajOpisKryteriumLs(i, nullptr, 0) == b.podajOpisKryteriumLs(i, nullptr, 0);
    for (int i = 1; rowne && i <= LICZBA_LK; ++i)
        rowne = a.podajOpisWariantuLk(i, nullptr, 0) == b.podajOpisWariantuLk(i, nullptr, 0)
                && a.podajStrefeLk(i) == b.podajStrefeLk(i) && a.podajKomUszkLk(i) == b.podajKomUszkLk(i)
                && a.podajKomAlmLk(i) == b.podajKomAlmLk(i);
    // clang-format on
    return rowne;
}

TWudForm::TWudForm(QWidget* wlasciciel) : TEdytorForm(wlasciciel)
{
    setObjectName(QStringLiteral("WudForm"));
    setWindowTitle(QStringLiteral("WUD"));
    const NaglowekUrzadzenia naglowek = utworzNaglowekUrzadzenia(this, QStringLiteral("Numer WUD"));
    ElementEdit = naglowek.polozenie;

    // One row per declared part: its check box and, where it has details,
    // the "Ustawienia" button of its sub-editor.
    auto grupa = [&](const char* nazwa, const QString& tytul) {
        auto* g = nazwany(new QGroupBox(tytul, this), nazwa);
        auto* u = new QGridLayout(g);
        // Column 0 takes the spare width, which keeps the buttons of column 1 at the right edge of
        // the group.
        u->setColumnStretch(0, 1);
        return std::pair{g, u};
    };
    auto wiersz = [&](std::pair<QGroupBox*, QGridLayout*> g, const char* nazwaPola, const QString& napis,
                      const char* nazwaPrzycisku) {
        auto* pole = nazwany(new QCheckBox(napis, g.first), nazwaPola);
        // A new QGridLayout already reports one row, so the first part lands in row 1, the next in
        // row 2, and row 0 stays empty.
        const int r = g.second->rowCount();
        g.second->addWidget(pole, r, 0);
        // Stays null for a part without details; the PU row passes no button name and uses only
        // the first half of the returned pair.
        QPushButton* przycisk = nullptr;
        if (nazwaPrzycisku) {
            przycisk = nazwany(new QPushButton(QStringLiteral("Ustawienia"), g.first), nazwaPrzycisku);
            g.second->addWidget(przycisk, r, 1);
        }
        return std::pair{pole, przycisk};
    };
    const auto wyjscia = grupa("GroupBox2", QStringLiteral("Wyjścia"));
    WyjPuCheckBox = wiersz(wyjscia, "WyjPuCheckBox", QStringLiteral("Wyjście PU"), nullptr).first;
    const auto [pk, Button1] = wiersz(wyjscia, "WyjPkCheckBox", QStringLiteral("Wyjście PK"), "Button1");
    WyjPkCheckBox = pk;
    const auto wejscia = grupa("GroupBox3", QStringLiteral("Wejścia"));
    const auto [lk1, Button2] = wiersz(wejscia, "WejLk1CheckBox", QStringLiteral("Wejście LK1"), "Button2");
    const auto [lk2, Button3] = wiersz(wejscia, "WejLk2CheckBox", QStringLiteral("Wejście LK2"), "Button3");
    WejLk1CheckBox = lk1;
    WejLk2CheckBox = lk2;
    const auto moduly = grupa("GroupBox4", QStringLiteral("Moduły"));
    // BohButton is kept as a member because pokazStanPol enables and disables it; the PK and LK
    // buttons are only connected here and can stay local.
    const auto boh = wiersz(moduly, "ModulBohCheckBox", QStringLiteral("Moduł BOH"), "BohButton");
    ModulBohCheckBox = boh.first;
    BohButton = boh.second;

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(naglowek.numer.ramka);
    uklad->addWidget(naglowek.element);
    uklad->addWidget(wyjscia.first);
    uklad->addWidget(wejscia.first);
    uklad->addWidget(moduly.first);
    uklad->addStretch(1);
    uklad->addWidget(dodajPrzyciski(QStringLiteral("OK"), QStringLiteral("&Anuluj"), "WyjdzButton"));
    dodajPasekPodpowiedzi(uklad);

    ustalListeNumerow(naglowek.numer.lista, naglowek.numer.nastepny, naglowek.numer.poprzedni, naglowek.filtr);
    // "Element liniowy" is read-only and kept with no device, so the frame
    // does not blank it.
    ustalPolaDanych({wyjscia.first, wejscia.first, moduly.first});
    ustalStosRoboczy(true);
    // The keys repeat the object names given to the controls, so renaming a control means changing
    // its row here too. The four "Ustawienia" buttons share one caption number.
    ustalTabeleNapisow({{"GroupBox1", 45011},
                        {"GroupBox2", 45012},
                        {"GroupBox3", 45013},
                        {"GroupBox4", 45014},
                        {"WyjPuCheckBox", 45015},
                        {"WyjPkCheckBox", 45016},
                        {"WejLk1CheckBox", 45017},
                        {"WejLk2CheckBox", 45018},
                        {"ModulBohCheckBox", 45019},
                        {"WyjdzButton", 4002},
                        {"AnulujButton", 4003},
                        {"ElementGroupBox", 4005},
                        {"NastepnyButton", 4006},
                        {"PoprzedniButton", 4007},
                        {"PrzypisaneBox", 4008},
                        {"Button1", 43005},
                        {"Button2", 43005},
                        {"Button3", 43005},
                        {"BohButton", 43005}});

    // clicked comes from the user and not from setChecked, so filling the boxes in pokazStanPol
    // does not write back to the copy. No other control depends on PU, so no refresh follows.
    naEdycje(WyjPuCheckBox, &QCheckBox::clicked, [this] {
        kopieWud(numer)->ustalTypPu(WyjPuCheckBox->isChecked() ? 1 : 0);
    });
    naEdycje(ModulBohCheckBox, &QCheckBox::clicked, [this] {
        kopieWud(numer)->ustalModulBoh(ModulBohCheckBox->isChecked() ? 1 : 0);
        // The settings button of BOH follows the module, so it has to be updated straight after
        // the switch.
        pokazStanPol();
    });
    // PK and the inputs are declared in their sub-editors: a click on their
    // boxes only puts the box back.
    for (QCheckBox* b : {WyjPkCheckBox, WejLk1CheckBox, WejLk2CheckBox})
        naEdycje(b, &QCheckBox::clicked, [this] { pokazStanPol(); });
    naEdycje(Button1, &QPushButton::clicked, [this] { otworzPk(); });
    naEdycje(Button2, &QPushButton::clicked, [this] { otworzLk(1); });
    naEdycje(Button3, &QPushButton::clicked, [this] { otworzLk(2); });
    naEdycje(BohButton, &QPushButton::clicked, [this] { otworzBoh(); });
}

int TWudForm::liczbaObiektow() const
{
    return liczbaWud;
}

void TWudForm::utworzKopie()
{
    kopieWud.utworz(tablicaWud, liczbaWud);
}

void TWudForm::zatwierdzKopie()
{
    // The callback receives the working copy first and the target second, the same order as the
    // parameters of przepiszWud; swapping them would overwrite the edits with the old values.
    kopieWud.zatwierdz([](Wud& kopia, Wud& cel) { przepiszWud(kopia, cel); });
}

bool TWudForm::czyWFiltrze(int nr) const
{
    return czyZadeklarowany(Wud::KOD_TYPU, Wud::KOD_TYPU, nr);
}

void TWudForm::przyOtwarciu()
{
    // The base step comes first because wybierzPierwszy needs the list of numbers to choose from.
    TEdytorForm::przyOtwarciu();
    wybierzPierwszy();
}

// Needs a shown device: the copy is used without a null test, and it is null for a number out of
// range or while the editor is closed. An input counts as present when its variant is not 0, so
// variant 2 on LK1 ticks its box and variant 0 clears it.
void TWudForm::pokazStanPol()
{
    const Wud* w = kopieWud(numer);
    WyjPuCheckBox->setChecked(w->podajTypPu() != 0);
    WyjPkCheckBox->setChecked(w->podajTypPk() != 0);
    WejLk1CheckBox->setChecked(w->podajOpisWariantuLk(1, nullptr, 0) != 0);
    WejLk2CheckBox->setChecked(w->podajOpisWariantuLk(2, nullptr, 0) != 0);
    ModulBohCheckBox->setChecked(w->podajModulBoh() != 0);
    BohButton->setEnabled(w->podajModulBoh() != 0);
}

void TWudForm::pokazObiekt()
{
    ElementEdit->setText(tekstNosiciela(Wud::KOD_TYPU, Wud::KOD_TYPU, numer));
    pokazStanPol();
}

void TWudForm::pokazBrak()
{
    // No device (a number out of range, or the filter with no placed
    // device): the display keeps what it showed, with its controls disabled.
}

void TWudForm::otworzPk()
{
    // The form works on device `numer` and part 1, the single PK output. When ustalWud returns
    // false nothing has been set and the form is not opened.
    auto* f = utworzForme(WyjsciePkForm, this);
    if (f->ustalWud(numer, 1))
        otworzPodrzedny(f);
}

// One form serves both inputs; `wejscie` is 1 or 2 and only decides which of them is shown first.
void TWudForm::otworzLk(int wejscie)
{
    auto* f = utworzForme(WejscieLkForm, this);
    if (f->ustalWud(numer, wejscie))
        otworzPodrzedny(f);
}

void TWudForm::otworzBoh()
{
    // The button is disabled without the module; this test asks the copy itself before the form is
    // created.
    if (!kopieWud(numer)->podajModulBoh())
        return;
    auto* f = utworzForme(BohForm, this);
    // Starts at LS 1; the number frame of the form leads to the other outputs.
    if (f->ustalWud(numer, 1))
        otworzPodrzedny(f);
}
