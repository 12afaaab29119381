// What the BIW relay and control line editors share: the pick-only function
// lists (item i stands for one function code) and the sub-dialog around the
// rows of one pack. Both dialogs edit the pack editor's working copies in
// place; they have no copies of their own, no cancel and no question, so OK
// and the close box alike keep every change in those copies.
#pragma once

#include <QStringList>
#include <vector>

#include "forms/ramka/dialogform.h"

class QComboBox;
class QGridLayout;
class QGroupBox;

// A pick-only list of function codes: item i stands for code kody[i].
struct ListaFunkcji {
    QComboBox* lista = nullptr;
    std::vector<int> kody;

    // Selects the item of `kod`. A code the list does not offer (from panel
    // data or a file) selects no item and shows as "(kod N)"; showing it
    // never changes the stored code.
    void pokaz(int kod) const;
    // The code of item `pozycja`; -1 when there is no such item.
    int kod(int pozycja) const;
};

// A sub-dialog of the pack editor over the rows of one pack: the group box
// PKGroupBox with a grid whose row 0 holds the headings (NrLabel first, the
// function heading FunkcjaLabel in column `kolumnaFunkcji`), and the OK button
// Button1 at the foot.
class TBiwPodrzednyForm : public TDialogForm {
    Q_OBJECT
public:
    // The pack shown (1-based).
    int podajNumer() const { return numer; }
    // Every row from the pack's copies.
    void pokazDane() override;
    // Item texts of every function list: text id `idPozycji` + code, with the
    // Polish text of the code as the default.
    void ustalNapisy() override;

protected:
    struct Opis {
        const char* nazwaFormy;
        QString tytul;
        QString tytulRamki;
        int kolumnaFunkcji;
        int idPozycji;        // text id of code 0's item
        QStringList pozycje;  // Polish item text per code
    };
    TBiwPodrzednyForm(QWidget* wlasciciel, Opis opis);

    // A list of `kody` for row `wiersz`, named `nazwa`, into the grid at
    // (wiersz, kolumnaFunkcji); `wybrano` runs with the picked code while a
    // pack is shown.
    ListaFunkcji dodajListe(int wiersz, const QString& nazwa, std::vector<int> kody,
                            std::function<void(int kod)> wybrano);
    // The row's number label "<nr>." at (nr, 0).
    void dodajNumerWiersza(int nr);
    // Row nr (1-based) from its copy; runs only while a pack is shown.
    virtual void pokazWiersz(int nr) = 0;

    QGroupBox* ramka = nullptr;
    QGridLayout* siatka = nullptr;
    std::vector<ListaFunkcji> listy;
    int numer = 0;

private:
    Opis opis;
};
