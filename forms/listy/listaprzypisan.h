// What the criteria lists (zones, QEL and QOV inputs) share: one owner's rows
// of the opener's working assignment table, read at the opening, counted
// against the table's room and written back on "Ok", and the "Stos przypisań"
// box that shows the room.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "stos.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

// A read-only count field of this object name.
QLineEdit* poleLicznika(QWidget* rodzic, const char* nazwa);
// A push button with its object name and caption.
QPushButton* przyciskListy(QWidget* rodzic, const char* nazwa, const QString& tekst);

// The lists' layout: `lista` stretched on the left; on the right `prawe` from
// the top, a stretch, then the "Ok" (Button4) and "Anuluj" (AnulujButton)
// buttons, made here and returned for the dialog to wire.
struct PrzyciskiListy {
    QPushButton* ok;
    QPushButton* anuluj;
};
PrzyciskiListy ulozListe(QWidget* okno, QWidget* lista, std::initializer_list<QWidget*> prawe);

// The owner key of the rows.
struct KluczPrzypisan {
    int rodzaj = 0;
    int nr = 0;
    int podindeks = 0;
    int podindeks2 = 0;
};

// The source part of one row.
struct WierszPrzypisania {
    uint32_t rodzajZrodla, nrZrodla, dodatek;
};

class PrzypisaniaWlasciciela {
public:
    // The "Stos przypisań" box (StosGroupBox): "Zajęte miejsce:" (Label1) by
    // ZajeteEdit, "Wolne miejsce:" (label `etykietaWolnych`) by WolneEdit.
    // WolneEdit shows the table's free rows; where the owner's own limit
    // (MAKS_WIERSZY_GRUPY) leaves fewer, LimitLabel beside it says so.
    QGroupBox* utworzRamke(QWidget* rodzic, const char* etykietaWolnych);
    // The label under the list (ZachowaneLabel) that counts the owner's rows
    // the list cannot show; hidden while there are none.
    QLabel* utworzEtykieteZachowanych(QWidget* rodzic);

    // Reads the rows of `klucz` from `s` in table order, in one pass.
    // przyjmij(row) takes a row into the list (true) or leaves it out; rows
    // left out are kept as they are and written back after the list's own.
    // Returns the rows of the owner read.
    template <class F>
    int wczytaj(Stos* s, const KluczPrzypisan& klucz, F przyjmij)
    {
        stos = s;
        k = klucz;
        pozaListe.clear();
        wczytanych = 0;
        if (!s)
            return 0;
        const uint32_t* kol[Stos::LICZBA_KOLUMN];
        for (int i = 0; i < Stos::LICZBA_KOLUMN; ++i)
            kol[i] = s->podajKolumne(i);
        const uint32_t w[4] = {uint32_t(k.rodzaj), uint32_t(k.nr), uint32_t(k.podindeks), uint32_t(k.podindeks2)};
        int wczytane = 0;
        for (int r = 0; r < s->podajLiczbeWierszy(); ++r) {
            if (kol[Stos::RODZAJ_WLASCICIELA][r] != w[0] || kol[Stos::NR_WLASCICIELA][r] != w[1] ||
                kol[Stos::PODINDEKS][r] != w[2] || kol[Stos::PODINDEKS2][r] != w[3])
                continue;
            ++wczytane;
            const WierszPrzypisania wiersz{kol[Stos::RODZAJ_ZRODLA][r], kol[Stos::NR_ZRODLA][r], kol[Stos::DODATEK][r]};
            if (!przyjmij(wiersz))
                pozaListe.push_back(wiersz);
        }
        wczytanych = wczytane;
        return wczytane;
    }

    // Works out the room once the list of `n` rows is written back (the
    // owner's rows read are replaced by it and the kept rows) and shows it
    // in the box, and the kept rows' count under the list.
    void pokazMiejsce(int n);
    // Rows the list may still add: the table's free rows, or fewer where the
    // owner's own limit is the tighter one (as the last pokazMiejsce worked
    // them out).
    int wolne() const { return wolneMiejsce; }
    // Rows of the owner kept as they are (outside the list).
    int zachowane() const { return int(pozaListe.size()); }
    // The kept rows are dropped too: "Ok" then leaves only the list's rows.
    void porzucZachowane() { pozaListe.clear(); }

    // Writes back: the owner's rows are removed, then `lista` and the kept
    // rows are added; rows the table refuses are counted and reported to the
    // user. False when there is no table.
    bool zapisz(QWidget* rodzic, const std::vector<WierszPrzypisania>& lista);

private:
    Stos* stos = nullptr;
    KluczPrzypisan k;
    // Rows of the owner the list does not show: kept as they are.
    std::vector<WierszPrzypisania> pozaListe;
    int wczytanych = 0;
    int wolneMiejsce = 0;
    QLineEdit* ZajeteEdit = nullptr;
    QLineEdit* WolneEdit = nullptr;
    QLabel* LimitLabel = nullptr;
    QLabel* ZachowaneLabel = nullptr;
};
