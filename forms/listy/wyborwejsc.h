// The input pickers of the input criteria lists: one element of the kind,
// where it sits on a detection line, on request its messages and variants,
// and the inputs that shall count. OK marks the element in its list with the
// input set when the assignment table has room for it. The QEL and QOV
// pickers are one implementation built from a description of what differs.
#pragma once

#include <string>
#include <vector>

#include "forms/listy/listawejsc.h"
#include "forms/ramka/edytor.h"
#include "forms/ramka/kontrolki.h"
#include "forms/ramka/teksty.h"

class QCheckBox;
class QScrollArea;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QWidget;

// Message fields of the QEL and QOV elements: 32 characters.
constexpr int ZNAKOW_KOMUNIKATU_WEJSC = 32;

// The device header (utworzNaglowekUrzadzenia) as the pickers and the QEL
// editor size it.
NaglowekUrzadzenia utworzNaglowekWejsc(QWidget* rodzic, const QString& tytul);

// One block of details: a group of read-only messages and a group with the
// variant number and its description (QEL: one block; QOV: one per input).
struct BlokSzczegolow {
    struct Komunikat {
        QString etykieta;  // label object name ("" for none)
        int idEtykiety = 0;
        QString tekstEtykiety;
        QString pole;    // message edit object name
        int indeks = 0;  // which message of the element (for `komunikat`)
    };
    QString naglowek;  // heading label object name ("" for none)
    int idNaglowka = 0;
    QString tekstNaglowka;
    QString grupaKomunikatow;
    int idGrupyKomunikatow = 0;
    QString tytulKomunikatow;
    std::vector<Komunikat> komunikaty;
    QString grupaWariantu;
    int idGrupyWariantu = 0;
    QString tytulWariantu;
    QString poleWariantu;  // variant number edit
    QString opisWariantu;  // variant description (rich edit)
};

// What differs between the QEL and the QOV picker.
struct OpisWyboruWejsc {
    const char* nazwaFormy;
    const char* tytul;              // Polish form title
    const char* numerTytul;         // "Numer QEL"
    int idNapisow;                  // title id; the common captions follow
    int wejsc;                      // input check boxes
    int bloki;                      // detail blocks
    BlokSzczegolow (*blok)(int b);  // detail block b (0-based)
    int (*liczba)();                // elements of the configuration
    int kodTypu;                    // type code of the carrying line element
    // Message `indeks` of detail block b of stored element nr.
    std::string (*komunikat)(int nr, int b, int indeks);
    // Variant of detail block b of element nr, its description into *opis.
    int (*wariant)(int nr, int b, std::string* opis);
};

class TWejsciaDodajForm : public TEdytorForm {
    Q_OBJECT
public:
    TWejsciaDodajForm(QWidget* wlasciciel, const OpisWyboruWejsc& opis);

    // Set by the list before the picker is shown.
    void ustalListe(TListaWejscForm* l) { lista = l; }
    void ustalWejscia(int zestaw);
    void ustalWolneMiejsce(int n) { wolneMiejsce = n; }
    // The ticked inputs as a set (bit k-1 = input k).
    int podajWejscia() const;
    bool czySzczegoly() const;

    // OK: the element into the list when the table has room; otherwise a
    // message and the picker stays open.
    void zatwierdz() override;
    // Captions; the details button keeps the text of its state.
    void ustalNapisy() override;

protected:
    int liczbaObiektow() const override { return opis.liczba(); }
    void utworzKopie() override {}
    void zatwierdzKopie() override {}
    void usunKopie() override {}
    void pokazObiekt() override;
    void pokazBrak() override;
    bool czyWFiltrze(int nr) const override { return czyZadeklarowany(opis.kodTypu, opis.kodTypu, nr); }
    void przyOtwarciu() override;
    void aktywuj() override;
    void zapisz() override;

private:
    struct Szczegoly {
        std::vector<QLineEdit*> komunikaty;
        QLineEdit* wariant = nullptr;
        QTextEdit* opisWariantu = nullptr;
        std::vector<QWidget*> grupy;
    };
    QWidget* zbudujSzczegoly();
    void pokazSzczegoly(bool pokaz);

    const OpisWyboruWejsc& opis;
    TListaWejscForm* lista = nullptr;
    int wolneMiejsce = 0;

    QLineEdit* ElementEdit;
    std::vector<QCheckBox*> wejscia;
    QPushButton* SzczegolyButton;
    QWidget* SzczegolyPanel;
    QScrollArea* SzczegolyObszar;  // the details, scrolled where the screen is too low
    std::vector<Szczegoly> szczegoly;
};

class TQelDodajForm : public TWejsciaDodajForm {
    Q_OBJECT
public:
    explicit TQelDodajForm(QWidget* wlasciciel);
};

class TQovDodajForm : public TWejsciaDodajForm {
    Q_OBJECT
public:
    explicit TQovDodajForm(QWidget* wlasciciel);
};

extern TQelDodajForm* QelDodajForm;
extern TQovDodajForm* QovDodajForm;
