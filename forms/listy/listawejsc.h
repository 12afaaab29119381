// The lists of QEL or QOV inputs chosen as an output's activation criterion,
// shared by the QEL, PK and LS editors. Each chosen element is one row of the
// opener's working assignment table, its inputs a bit mask.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "forms/listy/listaprzypisan.h"
#include "forms/ramka/dialogform.h"
#include "rodzajeprzypisan.h"

class QWidget;
class Stos;

// The kind of element whose inputs make the criterion (the rows' source kind).
enum class RodzajWejsc {
    Qel = ZRODLO_QEL,
    Qov = ZRODLO_QOV
};

// The output whose criterion the list edits.
struct WlascicielWejsc {
    int rodzaj = 0;                 // owner kind: 64 QEL output, 129 PK, 130 LS
    int nr = 0;                     // owner number
    Stos* stos = nullptr;           // the opener's working table
    std::function<void()> odswiez;  // the opener, when the list closes
};

// Opens the list of `zrodlo` inputs for the owner, modal to `rodzic`.
void otworzListeWejsc(QWidget* rodzic, RodzajWejsc zrodlo, const WlascicielWejsc& wlasciciel);

// ---------------------------------------------------------------------------
// The lists themselves: one implementation, the QEL and QOV lists differ only
// in the description they are built from.

class QLineEdit;
class QPushButton;
class QTableWidget;
class TWejsciaDodajForm;

// Line and element number of the line element that carries an element.
struct PolozenieWejsc {
    int linia = 0;
    int element = 0;
};

// What differs between the QEL and the QOV list.
struct OpisListyWejsc {
    RodzajWejsc zrodlo;           // source kind of the rows (64, 66)
    const char* nazwaFormy;       // object name of the form
    const char* nazwaElementu;    // "QEL" / "QOV" in the titles
    int maksElementow;            // per-element arrays (250, 100)
    int wejsc;                    // inputs per element (2, 8)
    int pelnyZestaw;              // all inputs (3, 255)
    int idTytulu;                 // titles of owners 64, 129, 130: +0, +1, +2
    int idNapisow;                // the captions' first id
    const char* poleIlosci;       // the count edit
    const char* etykietaWolnych;  // the label of the free rows
    int idNaglowkaElementu;       // heading of the element column
    const char* naglowekElementu;
    int (*idNaglowkaWejscia)(int k);  // heading of input k's column
    QString (*naglowekWejscia)(int k);
    int (*liczba)();                                   // elements of the configuration
    PolozenieWejsc (*polozenie)(int nr);               // the stored element's line position
    TWejsciaDodajForm* (*wybor)(QWidget* wlasciciel);  // its picker (created on first use)
};

class TListaWejscForm : public TDialogForm {
    Q_OBJECT
public:
    static constexpr int WIERSZY_MIN = 25;

    TListaWejscForm(QWidget* wlasciciel, const OpisListyWejsc& opis);
    const OpisListyWejsc& podajOpis() const { return opis; }

    // Sets the owner and loads its rows from its table; returns the rows read.
    int ustalWlasciciela(const WlascicielWejsc& w);
    // The chosen elements: element nr (1..count of the kind) and its inputs
    // (bit k-1 = input k). Numbers outside are neither chosen nor taken.
    bool czyElement(int nr) const;
    int podajWejscia(int nr) const;
    void dodajElement(int nr, int wejscia);
    void usunElement(int nr);
    void zerujElementy();
    int podajLiczbeElementow() const;
    // "TAK" / "NIE" for input k of element nr.
    QString podajOpisWejscia(int nr, int k) const;
    // Rebuilds the grid and the counts.
    void pokazListe();
    // Free rows of the table as the last rebuild worked them out.
    int podajWolneMiejsce() const { return przypisania.wolne(); }
    // The title for an owner kind (empty for a kind without one).
    QString tytulWlasciciela(int rodzaj, int nr) const;

protected:
    void przyOtwarciu() override;
    void zapisz() override;
    void przyZamknieciu() override;

private:
    bool wZakresie(int nr) const;
    int zBiezacegoWiersza() const;
    void otworzWybor(int nr, int wejscia);
    void dodaj();
    void modyfikuj();
    void usun();

    const OpisListyWejsc& opis;
    WlascicielWejsc wlasciciel;
    std::vector<uint8_t> wybrane;  // per element: chosen
    std::vector<uint8_t> wejscia;  // per element: input set
    // The owner's rows; those naming no element of the configuration are
    // kept as they are.
    PrzypisaniaWlasciciela przypisania;

    QTableWidget* ListaStringGrid;
    QLineEdit* IleEdit;
    QPushButton* Button2;
};

class TListaQelForm : public TListaWejscForm {
    Q_OBJECT
public:
    explicit TListaQelForm(QWidget* wlasciciel);
};

class TListaQovForm : public TListaWejscForm {
    Q_OBJECT
public:
    explicit TListaQovForm(QWidget* wlasciciel);
};

extern TListaQelForm* ListaQelForm;
extern TListaQovForm* ListaQovForm;

// The list of `zrodlo` (created on first use with `rodzic` as owner).
TListaWejscForm* listaWejsc(QWidget* rodzic, RodzajWejsc zrodlo);
