// What the JAV 9000 unit editor and its module editors (BEK, BUV, BOJ) share:
// the zone field with its message preview, the place of the unit on the
// lines, the field copies of the modules in their commit order, and the
// module editor frame.
//
// A module editor is a sub-editor of the unit editor: it works on copies of
// the modules of one unit's working copy and on a copy of the unit editor's
// working assignment table. Its OK merges both into the unit editor's copies;
// its Anuluj drops them (and asks 51001 only when that drops an edit). Only
// the unit editor's OK reaches the configuration.
#pragma once

#include <array>
#include <functional>

#include "forms/ramka/edytor.h"
#include "forms/ramka/kontrolki.h"
#include "jav90.h"
#include "listyprzypisan.h"
#include "moduly.h"

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class TJav90Form;

// "Linia %d  Element %d" of the unit's place on the lines, or "Nieprzypisany".
QString polozenieJednostki(const Jav90& j);

// --- field copies in commit order (getter of `z`, setter of `cel`).

void przepiszModul(const ModulBek& z, ModulBek& cel);
void przepiszModul(const ModulPk& z, ModulPk& cel);
// Every field of the unit and of its thirteen modules.
void przepiszJednostke(const Jav90& z, Jav90& cel);
bool rowneModuly(const ModulBek& a, const ModulBek& b);
bool rowneModuly(const ModulPk& a, const ModulPk& b);
// Working copies of modules 1..n of unit j (`modul(j, nr)` gives one), the
// merge of the copies into the modules they came from, and whether they
// still equal them.
template <class M, class F>
void kopiujModuly(KopieRobocze<M>& kopie, Jav90* j, int n, F modul)
{
    std::array<M*, 8> zrodla{};
    for (int nr = 1; j && nr <= n && nr <= int(zrodla.size()); ++nr)
        zrodla[size_t(nr - 1)] = modul(*j, nr);
    kopie.utworz(zrodla.data(), n);
}
template <class M>
void scalModuly(const KopieRobocze<M>& kopie)
{
    kopie.zatwierdz([](M& kopia, M& cel) { przepiszModul(kopia, cel); });
}
template <class M>
bool rowneZrodlom(const KopieRobocze<M>& kopie)
{
    return kopie.rowneZrodlom([](const M& kopia, const M& zrodlo) { return rowneModuly(kopia, zrodlo); });
}

// --- one relay output of a module: its controls and the key of its rows.

struct KontrolkiWyjscia {
    QComboBox* wariant = nullptr;   // items "0".."8"
    QTextEdit* opis = nullptr;      // description of the variant
    QLineEdit* komAlm = nullptr;    // technical-alarm message, 32 characters
    QLineEdit* komUszk = nullptr;   // fault message, 32 characters
    QPushButton* strefy = nullptr;  // the zone criteria list
    QLabel* ile = nullptr;          // count of assigned zones
};

// A combo as wide as its longest item (at least two digits) and its arrow;
// it does not stretch.
void szerokoscWgZawartosci(QComboBox* c);
// The variant field (items "0".."8") and its read-only description.
void utworzPoleWariantu(QWidget* rodzic, KontrolkiWyjscia& k, const char* nazwaPola, const char* nazwaOpisu);
// A message edit of 32 characters.
QLineEdit* utworzPoleKomunikatu(QWidget* rodzic, const char* nazwa);

class TModulForm : public TEdytorForm {
    Q_OBJECT
public:
    // `wlasciciel` is the unit editor that opens it.
    explicit TModulForm(QWidget* wlasciciel);

    int podajNrJav90() const { return nrJav90; }
    // Sets the unit and the module; false (nothing set) when the unit editor
    // is not open or the unit or the module does not exist.
    bool ustalModul(int nrJednostki, int nrModulu);
    // Runs only on an existing module of an existing unit of the open unit
    // editor; otherwise returns Rejected without showing.
    int exec() override;
    // Module numbers outside the editor's range show module 1.
    void pokazDane() override;

protected:
    // The module `nr` of `j`, null when it has none of that number.
    virtual bool czyModul(Jav90& j, int nr) const = 0;
    // The copies equal the modules they were made from: closing without OK
    // then asks nothing.
    bool kopieRowneZrodlom() const override = 0;

    // The unit editor's working copy of unit nrJav90 (null when none).
    Jav90* jednostka() const;
    TJav90Form* edytorJednostek() const;
    void przyOtwarciu() override;
    // The number list of the modules (ustalListeNumerow without a filter). A
    // module number typed into it is judged once it is complete: on Enter,
    // when the list loses the focus, or when as many digits as the highest
    // module number has are typed. A number outside the modules shows module 1.
    void ustalListeModulow(QComboBox* lista, QAbstractButton* nastepny, QAbstractButton* poprzedni);
    // The "Element liniowy" box; its field shows "JAV nr: %d, - " and the
    // unit's place.
    QGroupBox* utworzRamkeJednostki() { return utworzRamkePolozenia(this, ElementEdit); }

    // Shows output w (rows of key k in the working table) in its controls.
    void pokazWyjscie(const KontrolkiWyjscia& c, WyjscieModulu& w, const KluczWlasciciela& k);
    // Connects the controls of an output: `wyjscie` and `klucz` give the output
    // shown and its key at the time of the edit.
    void polaczWyjscie(const KontrolkiWyjscia& c, std::function<WyjscieModulu*()> wyjscie,
                       std::function<KluczWlasciciela()> klucz);

    int nrJav90 = 0;

private:
    void wariantWybrany(const KontrolkiWyjscia& c, WyjscieModulu* w, const KluczWlasciciela& k);
    void listaStref(WyjscieModulu* w, const KluczWlasciciela& k);
    void modulWpisany(QLineEdit* pole);

    QLineEdit* ElementEdit = nullptr;
};
