/*
 * Keeps an editor dialog turning around one current number, `numer`, where 0 stands for no object.
 * Opening makes the working copies and fills the number list; the list's handlers then change
 * `numer` and end in pokazDane, which redraws the data controls from it. Those handlers call
 * zakonczEdycje first, while the old number still holds. Saving hands the copies over before the
 * table, and a sub-editor's table goes to its parent's working table.
 */
#include "forms/ramka/edytor.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include "centrala.h"
#include "forms/ramka/kontrolki.h"
#include "forms/ramka/teksty.h"
#include "stos.h"

TEdytorForm::TEdytorForm(QWidget* wlasciciel, TEdytorForm* rodzic)
    : TDialogForm(wlasciciel), rodzicEdytora(rodzic)
{
}

TEdytorForm::~TEdytorForm() = default;

void TEdytorForm::ustalListeNumerow(QComboBox* lista, QAbstractButton* nastepny,
                                    QAbstractButton* poprzedni, QCheckBox* f)
{
    numery = lista;
    filtr = f;
    if (numery) {
        ustalNaglowek(numery);
        ustalPoleLiczbowe(numery);
        // `activated` and `textEdited` come only from the user, so the setCurrentIndex and
        // setEditText calls below do not run numerWpisany again. lineEdit() is null until
        // ustalPoleLiczbowe has made the box editable.
        naZmiane(
            numery, &QComboBox::activated, [this] { numerWpisany(numery->currentText()); }, true);
        naZmiane(
            numery->lineEdit(), &QLineEdit::textEdited, [this] { numerWpisany(numery->lineEdit()->text()); }, true);
    }
    if (nastepny)
        naZmiane(
            nastepny, &QAbstractButton::clicked, [this] { przejdz(1); }, true);
    if (poprzedni)
        naZmiane(
            poprzedni, &QAbstractButton::clicked, [this] { przejdz(-1); }, true);
    if (filtr)
        naZmiane(
            filtr, &QAbstractButton::clicked, [this] { filtrKlikniety(); }, true);
}

void TEdytorForm::ustalPolaDanych(std::initializer_list<QWidget*> pola)
{
    polaDanych.assign(pola.begin(), pola.end());
}

bool TEdytorForm::czyFiltr() const
{
    return filtr && filtr->isChecked();
}

int TEdytorForm::wypelnijListeNumerow()
{
    if (!numery)
        return 0;
    const bool filtruj = czyFiltr();
    QStringList pozycje;
    const int n = liczbaObiektow();
    // Objects count from 1 and the filter leaves gaps: if only 2 and 5 pass, index 1 holds number
    // 5. So the number is read from an item's text, not worked out from its index.
    for (int i = 1; i <= n; ++i)
        if (!filtruj || czyWFiltrze(i))
            pozycje << QString::number(i);
    numery->clear();
    numery->addItems(pozycje);
    return int(pozycje.size());
}

void TEdytorForm::wybierzPierwszy()
{
    if (numery && numery->count() > 0) {
        numery->setCurrentIndex(0);
        numer = naLiczbe(numery->itemText(0));
    } else {
        if (numery)
            numery->setCurrentIndex(-1);
        numer = 0;
    }
}

void TEdytorForm::zaznaczNumer()
{
    if (!numery)
        return;
    const int i = czyJestObiekt() ? numery->findText(QString::number(numer)) : -1;
    numery->setCurrentIndex(i);
    // The filter can hide the current object. With `numer` 3 and a list of 2 and 5, no item is
    // selected but the box still shows 3.
    if (i < 0)
        numery->setEditText(czyJestObiekt() ? QString::number(numer) : QString());
}

void TEdytorForm::numerWpisany(const QString& tekst)
{
    zakonczEdycje();
    const int v = naLiczbe(tekst);
    // Text that is no number arrives as 0 and is refused like a number past the last object; both
    // blank the box. The filter is not asked, so a number it hides can still be typed.
    if (v >= 1 && v <= liczbaObiektow()) {
        numer = v;
    } else {
        numery->setCurrentIndex(-1);
        numery->setEditText(QString());
        numer = 0;
    }
    pokazDane();
}

void TEdytorForm::przejdz(int krok)
{
    zakonczEdycje();
    if (!numery)
        return;
    // A typed number counts as the selected item (the list is then complete).
    if (czyJestObiekt() && !czyFiltr() && numer - 1 < numery->count())
        numery->setCurrentIndex(numer - 1);
    const int n = numery->count();
    int i = numery->currentIndex();
    if (n == 0) {
        i = -1;
    } else if (krok > 0) {
        // With three items, next goes from index 2 to 0 and previous from 0 to 2. With nothing
        // selected (-1), next starts at the first item and previous at the last.
        i = (i < 0 || i + 1 >= n) ? 0 : i + 1;
    } else {
        i = (i <= 0) ? n - 1 : i - 1;
    }
    numery->setCurrentIndex(i);
    numer = i >= 0 ? naLiczbe(numery->itemText(i)) : 0;
    pokazDane();
}

void TEdytorForm::filtrKlikniety()
{
    zakonczEdycje();
    wypelnijListeNumerow();
    wybierzPierwszy();
    pokazDane();
}

void TEdytorForm::pokazDane()
{
    const bool jest = czyJestObiekt();
    // Enabling comes before pokazObiekt, so an editor can still disable single controls for the
    // object it shows.
    for (QWidget* w : polaDanych)
        w->setEnabled(jest);
    if (jest) {
        pokazObiekt();
        return;
    }
    for (QWidget* w : polaDanych) {
        // Only these four kinds are blanked here; any other control in the list is just disabled,
        // and its content is left to pokazBrak.
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->clear();
        else if (auto* t = qobject_cast<QTextEdit*>(w))
            t->clear();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            p->clear();
        else if (auto* l = qobject_cast<QListWidget*>(w))
            l->clear();
    }
    pokazBrak();
}

Stos* TEdytorForm::zrodloStosu() const
{
    // Null in a sub-editor whose parent has no working table; przyOtwarciu then starts from a new
    // table and zapisz copies none back.
    return rodzicEdytora ? rodzicEdytora->podajStosRoboczy() : stos;
}

void TEdytorForm::przyOtwarciu()
{
    utworzKopie();
    otwarty = true;
    if (uzywaStosu) {
        stosRoboczy = std::make_unique<Stos>();
        if (Stos* z = zrodloStosu())
            stosRoboczy->kopiujZ(*z);
    }
    wypelnijListeNumerow();
}

void TEdytorForm::aktywuj()
{
    zaznaczNumer();
    pokazDane();
}

void TEdytorForm::zapisz()
{
    zatwierdzKopie();
    if (stosRoboczy) {
        if (Stos* cel = zrodloStosu()) {
            cel->zerujWiersze();
            cel->kopiujZ(*stosRoboczy);
        }
    }
    // Only a top-level editor reaches the configuration.
    if (!rodzicEdytora && centrala)
        centrala->ustalZmiany(1);
}

void TEdytorForm::przyZamknieciu()
{
    // Cleared before the copies go: from here czyJestObiekt is false without asking liczbaObiektow
    // about them.
    otwarty = false;
    stosRoboczy.reset();
    usunKopie();
}

void TEdytorForm::reject()
{
    // The working table equals its source, or neither exists.
    auto stosBezZmian = [this] {
        const Stos* zrodlo = zrodloStosu();
        return stosRoboczy && zrodlo ? *stosRoboczy == *zrodlo : !stosRoboczy && !zrodlo;
    };
    if (rodzicEdytora && isVisible() && !zatwierdzone && kopieRowneZrodlom() && stosBezZmian()) {
        QDialog::reject();
        return;
    }
    TDialogForm::reject();
}
