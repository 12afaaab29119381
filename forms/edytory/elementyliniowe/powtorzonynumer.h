// The warning that a logical number chosen for a line element is already
// held by another element of the same kind: OK takes the number away from
// that element, Anuluj (or any other way of closing) keeps both and stays.
#pragma once

#include "forms/ramka/dialogform.h"

class QLabel;

class TPowtNrLogicznyForm : public TDialogForm {
    Q_OBJECT
public:
    static constexpr int DLUGOSC_NAZWY = 10;

    explicit TPowtNrLogicznyForm(QWidget* wlasciciel);

    // The logical number, and the type name, line and element number of the
    // element that holds it. The name keeps its first 10 characters.
    void ustalNumer(int n) { numer = n; }
    void ustalNazwe(const QString& n) { nazwa = n.left(DLUGOSC_NAZWY); }
    void ustalElement(int e) { element = e; }
    void ustalLinie(int l) { linia = l; }

    void ustalNapisy() override;

private:
    int element = 0;
    int linia = 0;
    int numer = 0;
    QString nazwa;
    QLabel* Label1;
    QLabel* Label3;
};

extern TPowtNrLogicznyForm* PowtNrLogicznyForm;
