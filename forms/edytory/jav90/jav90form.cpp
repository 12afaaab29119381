/*
 * Edits the alarm zone and the module declaration masks of the units on working copies. A static
 * table describes the three module kinds; the constructor builds a check box and a button per
 * module from it, pokazObiekt reads the masks into the boxes, and ustalBit writes single bits back
 * through the same table. The buttons lead to otworzModul, which hands the current unit to one
 * module form per kind, and that form finds its data through kopia. zatwierdzKopie carries the
 * finished copies to the units they came from.
 */
#include "forms/edytory/jav90/jav90form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "centrala.h"
#include "forms/edytory/jav90/bekform.h"
#include "forms/edytory/jav90/buvbojform.h"
#include "forms/edytory/jav90/modul.h"
#include "forms/ramka/komunikatform.h"
#include "forms/ramka/wiersze.h"
#include "forms/ramka/strefy.h"

TJav90Form* Jav90Form = nullptr;

void otworzJav90(QWidget* wlasciciel)
{
    otworzEdytor(Jav90Form, wlasciciel);
}

namespace {

// One kind of module: its object names, the caption of its boxes and its
// declaration mask.
struct OpisRodziny {
    const char* skrzynka;  // "%1" for the module number when there are several
    const char* przycisk;
    const char* podpis;
    // Both work on the whole mask, so changing one module means reading the mask, altering a bit
    // and writing it back.
    uint8_t (Jav90::*podajMaske)() const;
    int (Jav90::*ustalMaske)(uint8_t);
};

// The enum value is the array index, so the rows must stay in the order Bek, Boj, Buv. The table
// is static, which keeps the returned reference valid.
const OpisRodziny& opisRodziny(TJav90Form::RodzajModulu r)
{
    static const OpisRodziny opisy[] = {
        {"Bek%1CheckBox", "Bek%1Button", "BEK -%1", &Jav90::podajMaskeBek, &Jav90::ustalMaskeBek},
        {"Boj%1CheckBox", "Boj%1Button", "BOJ -%1", &Jav90::podajMaskeBoj, &Jav90::ustalMaskeBoj},
        {"BuvCheckBox", "BuvButton", "BUV", &Jav90::podajMaskeBuv, &Jav90::ustalMaskeBuv},
    };
    return opisy[r];
}

// The test matters because QString::arg warns when there is no place marker to replace.
// "Boj%1Button" with 3 becomes "Boj3Button", while "BuvButton" comes back unchanged.
QString zNumerem(const char* wzor, int nr)
{
    const QString w = QString::fromLatin1(wzor);
    return w.contains(QLatin1String("%1")) ? w.arg(nr) : w;
}

}  // namespace

TJav90Form::TJav90Form(QWidget* wlasciciel) : TEdytorForm(wlasciciel)
{
    setObjectName(QStringLiteral("Jav90Form"));
    setWindowTitle(QStringLiteral("JAV 9000"));

    const NaglowekUrzadzenia naglowek = utworzNaglowekUrzadzenia(this, QStringLiteral("Numer JAV"));
    ElementEdit = naglowek.polozenie;

    BifGroupBox = utworzRamkeStrefy(this, QStringLiteral("Strefa BIF"), StrefaComboBox, KomunikatMemo);

    // 8 + 4 + 1 buttons. utworzRodzine appends each button's name here, so the three calls must
    // precede the caption loop that reads the list.
    nazwyPrzyciskow.reserve(13);
    auto* KomunikatyGroupBox = utworzRodzine(Bek, "KomunikatyGroupBox", QStringLiteral("Moduły BEK"), 8, 2);
    auto* GroupBox2 = utworzRodzine(Boj, "GroupBox2", QStringLiteral("Moduły BOJ"), 4, 1);
    auto* GroupBox3 = utworzRodzine(Buv, "GroupBox3", QStringLiteral("Moduł BUV"), 1, 1);

    auto* przyciski = dodajPrzyciski(QStringLiteral("OK"), QStringLiteral("&Anuluj"), "WyjdzButton");

    auto* ukladModulow = new QHBoxLayout;
    ukladModulow->addWidget(KomunikatyGroupBox, 2);
    auto* prawe = new QVBoxLayout;
    prawe->addWidget(GroupBox2);
    prawe->addWidget(GroupBox3);
    prawe->addStretch(1);
    ukladModulow->addLayout(prawe, 1);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(naglowek.numer.ramka);
    uklad->addWidget(naglowek.element);
    uklad->addWidget(BifGroupBox);
    uklad->addLayout(ukladModulow);
    uklad->addWidget(przyciski);

    ustalListeNumerow(naglowek.numer.lista, naglowek.numer.nastepny, naglowek.numer.poprzedni, naglowek.filtr);
    ustalPolaDanych({BifGroupBox, KomunikatyGroupBox, GroupBox2, GroupBox3});
    ustalStosRoboczy(true);

    std::vector<Napis> napisy = {{"", 45010},
                                 {"GroupBox1", 45002},
                                 {"PrzypisaneBox", 4008},
                                 {"ElementGroupBox", 4005},
                                 {"KomunikatyGroupBox", 48001}};
    for (const char* n : nazwyPrzyciskow)
        napisy.push_back({n, 1027});
    for (Napis n : std::initializer_list<Napis>{{"GroupBox2", 48002},
                                                {"GroupBox3", 48003},
                                                {"WyjdzButton", 4002},
                                                {"AnulujButton", 4003},
                                                {"ElementGroupBox", 4005},
                                                {"NastepnyButton", 4006},
                                                {"PoprzedniButton", 4007},
                                                {"PrzypisaneBox", 4008}})
        napisy.push_back(n);
    ustalTabeleNapisow(std::move(napisy));

    // A pick from the list arrives through activated, typed text through editingFinished on Enter
    // or loss of focus.
    naEdycje(StrefaComboBox, &QComboBox::activated, [this] { strefaWybrana(); });
    naEdycje(StrefaComboBox->lineEdit(), &QLineEdit::editingFinished, [this] { strefaWybrana(); });
}

QGroupBox* TJav90Form::utworzRodzine(RodzajModulu rodzaj, const char* ramka, const QString& tytul, int liczba,
                                     int kolumn)
{
    const OpisRodziny& o = opisRodziny(rodzaj);
    auto* g = new QGroupBox(tytul, this);
    g->setObjectName(QString::fromLatin1(ramka));
    auto* uklad = new QGridLayout(g);
    // Division rounded up: 8 modules in 2 columns give (8 + 1) / 2 = 4 rows.
    const int wierszy = (liczba + kolumn - 1) / kolumn;
    const auto wiersze = zbudujWiersze<WierszModulu>(liczba, [&](int nr) {
        WierszModulu w{rodzaj, nr, new QCheckBox(zNumerem(o.podpis, nr), g),
                       new QPushButton(QStringLiteral("&Ustawienia"), g)};
        w.deklaracja->setObjectName(zNumerem(o.skrzynka, nr));
        w.ustawienia->setObjectName(zNumerem(o.przycisk, nr));
        // objectName() returns a temporary, while the list holds bare character pointers; the name
        // therefore goes through stalaNazwa.
        nazwyPrzyciskow.push_back(stalaNazwa(w.ustawienia->objectName()));
        // Numbers run down a column first, and each module takes two grid columns. With 4 rows,
        // module 6 gets row 5 % 4 = 1 and column 5 / 4 * 2 = 2, its button column 3.
        const int r = (nr - 1) % wierszy, k = (nr - 1) / wierszy * 2;
        uklad->addWidget(w.deklaracja, r, k);
        uklad->addWidget(w.ustawienia, r, k + 1);
        // Module 1 is the lowest bit and module 8 is 0x80, the last one that fits the 8-bit mask.
        const uint8_t bit = uint8_t(1u << (nr - 1));
        // The handler outlives this call, so it captures values, not the enclosing locals. clicked
        // is not emitted by setChecked, so showing a unit never writes its mask.
        naEdycje(w.deklaracja, &QCheckBox::clicked, [this, rodzaj, bit, box = w.deklaracja] {
            ustalBit(rodzaj, bit, box->isChecked());
        });
        naEdycje(w.ustawienia, &QPushButton::clicked, [this, rodzaj, nr] { otworzModul(rodzaj, nr); });
        return w;
    });
    moduly.insert(moduly.end(), wiersze.begin(), wiersze.end());
    return g;
}

int TJav90Form::liczbaObiektow() const
{
    return liczbaJav90;
}

void TJav90Form::utworzKopie()
{
    kopieJav90.utworz(tablicaJav90, liczbaJav90);
}

void TJav90Form::zatwierdzKopie()
{
    kopieJav90.zatwierdz([](Jav90& kopia, Jav90& cel) { przepiszJednostke(kopia, cel); });
}

// The zone list is filled before a unit is chosen, so its zone can be shown against a complete
// list.
void TJav90Form::przyOtwarciu()
{
    TEdytorForm::przyOtwarciu();
    wypelnijStrefy(StrefaComboBox);
    wybierzPierwszy();
}

// This title joins a translated word with a fixed suffix, which an entry pairing a name with one
// id cannot express. It is therefore set separately, again at each change of captions.
void TJav90Form::ustalNapisy()
{
    TEdytorForm::ustalNapisy();
    BifGroupBox->setTitle(tekst(42043, QStringLiteral("Strefa")) + QStringLiteral(" BIF"));
}

// Looks at the unit itself and not at its copy; przepiszJednostke leaves the line number alone, so
// edits made here do not change the answer. The range test comes before the zero-based index is
// used.
bool TJav90Form::czyZadeklarowany(int nr) const
{
    const Jav90* j = nr >= 1 && nr <= liczbaJav90 ? tablicaJav90[nr - 1] : nullptr;
    return j && j->podajNrLinii() != 0;
}

void TJav90Form::pokazObiekt()
{
    Jav90* j = kopieJav90(numer);
    ElementEdit->setText(polozenieJednostki(*j));
    pokazStrefe(StrefaComboBox, KomunikatMemo, j->podajStrefe());
    // A mask of 0x05 checks modules 1 and 3 of the kind and clears the rest.
    for (const WierszModulu& w : moduly) {
        const uint8_t maska = (j->*opisRodziny(w.rodzaj).podajMaske)();
        w.deklaracja->setChecked(maska & (1u << (w.nr - 1)));
    }
}

void TJav90Form::pokazBrak()
{
    // No unit (a number out of range, or the filter with no placed unit):
    // the display keeps what it showed, with its controls disabled.
}

// Negative means the text gave no acceptable zone; zero and above is stored in the copy, and the
// field and message preview are then shown again.
void TJav90Form::strefaWybrana()
{
    const int z = strefaZTekstu(StrefaComboBox->currentText());
    if (z < 0) {
        // The unit keeps its zone.
        odrzucStrefe(StrefaComboBox, KomunikatMemo);
        return;
    }
    kopieJav90(numer)->ustalStrefe(z);
    pokazStrefe(StrefaComboBox, KomunikatMemo, z);
}

// Does nothing when the current number has no copy. From mask 0x05, setting bit 0x02 gives 0x07
// and clearing bit 0x04 gives 0x01; the casts are needed because the operators promote to int.
void TJav90Form::ustalBit(RodzajModulu rodzaj, uint8_t bit, bool flaga)
{
    Jav90* j = kopieJav90(numer);
    if (!j)
        return;
    const OpisRodziny& o = opisRodziny(rodzaj);
    const uint8_t maska = (j->*o.podajMaske)();
    (j->*o.ustalMaske)(flaga ? uint8_t(maska | bit) : uint8_t(maska & ~bit));
}

// The form must be created with this editor as its owner, because TModulForm accepts only a
// TJav90Form as parent. ustalModul comes before opening, since the form resolves its unit and
// module from the numbers set there.
void TJav90Form::otworzModul(RodzajModulu rodzaj, int nr)
{
    if (!czyJestObiekt())
        return;
    TModulForm* f = nullptr;
    switch (rodzaj) {
    case Bek: f = utworzForme(BekForm, this); break;
    case Boj: f = utworzForme(BojForm, this); break;
    case Buv: f = utworzForme(BuvForm, this); break;
    }
    // A module the unit does not have opens nothing.
    if (f->ustalModul(numer, nr))
        otworzPodrzedny(f);
}
