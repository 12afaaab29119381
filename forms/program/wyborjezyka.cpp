/*
 * Shows the language choice as one row per entry of WYBORY, each with a painted flag and a radio
 * button. The table drives everything: the constructor builds the rows from it, ustalDostepne
 * enables them by the library files found, and wybranyJezyk maps the checked button back to a
 * language name. Controls are found again by object name, so the names in the table must stay
 * unique. Showing the window refreshes the enabled rows, and done() hands the choice to the
 * language object.
 */
#include "forms/program/wyborjezyka.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

#include "language.h"
#include "centrala.h"
#include "forms/ramka/przyciski.h"
#include "plik.h"

TWyborLangForm* WyborLangForm = nullptr;

namespace {

// One choice: button name, caption, the language name it sets, its library
// (empty: always enabled) and its flag as horizontal (or, with `pionowo`,
// vertical) stripes.
struct Wybor {
    const char* przycisk;
    const char* napis;
    const char* jezyk;
    const char* biblioteka;
    // An initializer_list only refers to its elements. Here they live as long as the static table;
    // a Wybor filled in a function and returned from it would be left with dangling colours.
    std::initializer_list<QRgb> pasy;
    bool pionowo;
};

// The order is both the row order on screen and the search order of wybranyJezyk. A colour given
// twice makes a wider stripe: four entries on a 20 pixel flag are 5 pixels each, so the Spanish
// middle band is 10 high.
const Wybor WYBORY[] = {
    {"PolskiRadioButton", "Polski", "polish", "", {0xFFFFFF, 0xDC143C}, false},
    {"UkrainskiRadioButton", "Українська", "ukrainian", "Ukrainian_lang.dll", {0x0057B7, 0xFFD700}, false},
    {"AngielskiRadioButton", "English", "english", "English_lang.dll", {0x012169, 0xFFFFFF, 0xC8102E, 0xFFFFFF, 0x012169}, false},
    {"RosyjskiRadioButton", "Русский", "russian", "Russian_lang.dll", {0xFFFFFF, 0x0039A6, 0xD52B1E}, false},
    {"PortugalskiRadioButton", "Português", "portugal", "Portugal_lang.dll", {0x006600, 0xFF0000, 0xFF0000}, true},
    {"WegierskiRadioButton", "Magyar", "hungary", "", {0xCE2939, 0xFFFFFF, 0x477050}, false},
    {"HiszpanskiRadioButton", "Español", "spanish", "Spanish_lang.dll", {0xAA151B, 0xF1BF00, 0xF1BF00, 0xAA151B}, false},
};

// Each stripe runs from i * size / n to (i + 1) * size / n, so rounding leaves no gap: three rows
// on 20 pixels start at 0, 6 and 13 and are 6, 7 and 7 high. A new QPixmap has undefined contents,
// so the stripes have to cover all of it.
QPixmap flaga(const Wybor& w)
{
    QPixmap p(30, 20);
    QPainter m(&p);
    const int n = int(w.pasy.size());
    int i = 0;
    for (QRgb kolor : w.pasy) {
        if (w.pionowo)
            m.fillRect(QRect(i * 30 / n, 0, (i + 1) * 30 / n - i * 30 / n, 20), QColor(kolor));
        else
            m.fillRect(QRect(0, i * 20 / n, 30, (i + 1) * 20 / n - i * 20 / n), QColor(kolor));
        ++i;
    }
    m.setPen(Qt::gray);
    // A one pixel outline reaches one pixel beyond the given width and height, hence 29 and 19 for
    // a 30 by 20 picture.
    m.drawRect(0, 0, 29, 19);
    return p;
}

}  // namespace

bool jestPlikBezWielkosciLiter(const QString& katalog, const QString& nazwa)
{
    // Lists the folder and compares names itself, because a direct lookup would depend on letter
    // case on some file systems. Unreadable files do not count, and a folder that does not exist
    // gives an empty list and so false.
    const QStringList pliki = QDir(katalog).entryList(QDir::Files | QDir::Readable);
    for (const QString& p : pliki)
        if (p.compare(nazwa, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

TWyborLangForm::TWyborLangForm(QWidget* wlasciciel) : TDialogForm(wlasciciel, Rodzaj::OknoWlasne)
{
    setObjectName(QStringLiteral("WyborLangForm"));
    setWindowTitle(QStringLiteral("VARDO 7000 - Versions"));
    auto* uklad = new QVBoxLayout(this);
    auto* grupa = new QGroupBox(this);
    grupa->setObjectName(QStringLiteral("GroupBox1"));
    auto* siatka = new QGridLayout(grupa);
    int wiersz = 0;
    for (const Wybor& w : WYBORY) {
        auto* obraz = new QLabel(grupa);
        obraz->setPixmap(flaga(w));
        auto* r = new QRadioButton(QString::fromUtf8(w.napis), grupa);
        r->setObjectName(QString::fromLatin1(w.przycisk));
        siatka->addWidget(obraz, wiersz, 0);
        siatka->addWidget(r, wiersz, 1);
        ++wiersz;
    }
    // The Polish row has no library, so ustalDostepne never disables this starting choice. The
    // buttons share one parent, which makes them exclude each other.
    findChild<QRadioButton*>(QStringLiteral("PolskiRadioButton"))->setChecked(true);
    uklad->addWidget(grupa);
    dodajOk(this, uklad);
}


void TWyborLangForm::ustalDostepne(const QString& katalog)
{
    for (const Wybor& w : WYBORY)
        if (*w.biblioteka)
            findChild<QRadioButton*>(QString::fromLatin1(w.przycisk))
                ->setEnabled(jestPlikBezWielkosciLiter(katalog, QString::fromLatin1(w.biblioteka)));
}

QString TWyborLangForm::wybranyJezyk() const
{
    for (const Wybor& w : WYBORY)
        if (findChild<QRadioButton*>(QString::fromLatin1(w.przycisk))->isChecked())
            return QString::fromLatin1(w.jezyk);
    return {};
}

void TWyborLangForm::showEvent(QShowEvent* e)
{
    // Checked again at each showing and before the base class handles the event, so the rows
    // reflect the files present now.
    ustalDostepne(plik ? QString::fromStdString(plik->podajKatalogProgramu()) : QDir::currentPath());
    TDialogForm::showEvent(e);
}

// In QDialog both accept() and reject() end in done(), so the checked language is set whatever
// `wynik` says. Without a language object, or with nothing checked, the window just closes.
void TWyborLangForm::done(int wynik)
{
    // A language whose library cannot be loaded leaves the previous one.
    const QString j = wybranyJezyk();
    if (!j.isEmpty() && language)
        language->set(j.toStdString());
    TDialogForm::done(wynik);
}

TWyborLangForm* podajWyborLangForm(QWidget* wlasciciel) { return utworzForme(WyborLangForm, wlasciciel); }
