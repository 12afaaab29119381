// The zone criteria list: the zones (per panel number in network mode) whose
// alarm activates one output, held as zone rows of a working assignment
// table, and k of a k-of-n criterion. Any owner kind uses it through an owner
// context: the owner key, the working table, the k getter and setter, the
// title and whom to refresh.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "forms/listy/listaprzypisan.h"
#include "forms/ramka/dialogform.h"

class QCheckBox;
class QGroupBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class ModelLiczb;
class ModelSiatkiStref;
class Stos;

struct WlascicielStref {
    int rodzaj = 0;  // owner kind of the rows (64 QEL, 65 QAM, 80 HUP, ...)
    int nr = 0;      // owner number
    int podindeks = 0;
    int podindeks2 = 0;
    Stos* stos = nullptr;             // the opener's working table
    bool kzN = false;                 // the owner counts k of the n zones: the k selector shows
    std::function<int()> podajK;      // the owner's k (with kzN)
    std::function<void(int)> ustalK;  // k into the owner's working copy after "Ok"
    QString tytul;                    // empty: the title of the owner kind
    std::function<void()> odswiez;    // the opener, at every close
};

class TListaStrefForm : public TDialogForm {
    Q_OBJECT
public:
    static constexpr int PANELI = 32;
    static constexpr int STREF = 1025;

    explicit TListaStrefForm(QWidget* wlasciciel);

    // Sets the owner and loads its rows from its table; returns the rows read.
    int ustalWlasciciela(WlascicielStref w);
    // The title of an owner kind (empty for a kind without one).
    static QString tytulWlasciciela(int rodzaj, int nr, int podindeks, int podindeks2);

    // The zone matrix: zone 0 of a panel stands for all its zones; panel 0 is
    // the own panel, or all panels of the group in network mode.
    void zerujStrefy();
    int podajLiczbeStref() const;
    void dodajStrefe(int z, int p);
    bool czyStrefa(int z, int p) const;
    void usunStrefe(int z, int p);
    void pokazListe();

    // Free rows of the table as the last redraw worked them out.
    int podajWolneMiejsce() const { return przypisania.wolne(); }
    int podajLiczbeStrefK() const { return liczbaStrefK; }

protected:
    void przyOtwarciu() override;
    void zapisz() override;
    void przyZamknieciu() override;

private:
    bool wMacierzy(int z, int p) const;
    uint8_t& flaga(int z, int p) { return macierz[size_t(p) * STREF + size_t(z)]; }
    uint8_t flaga(int z, int p) const { return macierz[size_t(p) * STREF + size_t(z)]; }
    int zBiezacegoWiersza(int kolumna) const;
    void dodaj();
    void usunZaznaczone();
    void pokaz();
    // k counts the owner's zones, the kept rows with them: the largest k is
    // their count (at least 1). A typed k is taken within 1..najwiekszeK, and
    // the k held (the one "Ok" stores) always, even a stored k above the
    // zones that waits for its rows; a redraw after rows left brings k down
    // to najwiekszeK.
    int najwiekszeK() const;
    bool czyDozwoloneK(int k) const;
    void kWybrane();

    WlascicielStref wlasciciel;
    std::vector<uint8_t> macierz;
    // The owner's rows; those whose zone or panel lies outside the matrix are
    // kept as they are.
    PrzypisaniaWlasciciela przypisania;
    int liczbaStrefK = 1;
    // Rows left the matrix since the last redraw (the next one looks at k).
    bool usunieto = false;

    QTableView* ListaStringGrid;
    ModelSiatkiStref* siatka;
    ModelLiczb* liczbyK;
    QLineEdit* IleStrefEdit;
    QLabel* StrefyKLabel;
    QComboBox* StrefyKComboBox;
    QCheckBox* SiecCheckBox;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
};

extern TListaStrefForm* ListaStrefForm;

// The frame of an owner with a zone criterion, in the opener: "Ilość:"
// (Label1), the count (IlePrzypLabel) and the button StrefyButton that opens
// the list.
QGroupBox* utworzRamkeStref(QWidget* rodzic, const QString& nazwa, QLabel*& ile, QPushButton*& przycisk,
                            const QString& tytul = QStringLiteral("Przypisane strefy"));

// Opens the list for an owner from an editor (created on first use with the
// editor as owner); returns the dialog's result.
int otworzListeStref(QWidget* wlasciciel, WlascicielStref w);
