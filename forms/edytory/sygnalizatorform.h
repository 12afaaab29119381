// The editors of the addressable sounders, HUP and HIB/HOF: one
// implementation of the output type, the variant within the type and the
// zones of a zone criterion; the twins differ in their model class (its
// traits give the carrier type codes and the owner kind of the zone rows),
// names and caption ids.
#pragma once

#include "forms/edytory/wierszewariantow.h"
#include "forms/edytory/urzadzenie.h"
#include "forms/ramka/kopierobocze.h"
#include "sygnalizator.h"

class QLabel;
class QPushButton;
class QTextEdit;

// What tells the two editors apart (besides the model class).
struct OpisEdytoraSygnalizatora {
    const char* nazwaFormy;  // object name
    const char* rodzaj;      // "HUP", "HIB": title and number frame
    int idNapisow;           // first id of the caption block (36001, 49001)
};

class TSygnalizatorForm : public TUrzadzenieForm {
    Q_OBJECT
public:
    // The working copy of sounder nr; null outside or when closed.
    virtual Sygnalizator* kopiaSygnalizatora(int nr) const = 0;

protected:
    TSygnalizatorForm(QWidget* wlasciciel, const OpisEdytoraSygnalizatora& opis, const CechySygnalizatora& cechy);

    void pokazObiekt() override;
    void pokazBrak() override;

private:
    void typWybrany();
    void wariantWybrany();

    const CechySygnalizatora& cechy;
    QComboBox* TypComboBox;
    QTextEdit* TypRichEdit;
    QComboBox* WariantComboBox;
    QTextEdit* WariantRichEdit;
    QPushButton* StrefyButton;
    QLabel* IlePrzypLabel;
};

// The editor of the sounders of class T (Hup or Hib) on exact copies of the
// model's array.
template <class T>
class TSygnalizatoryForm : public TSygnalizatorForm {
public:
    T* kopia(int nr) const { return kopie(nr); }
    Sygnalizator* kopiaSygnalizatora(int nr) const override { return kopie(nr); }

protected:
    TSygnalizatoryForm(QWidget* wlasciciel, const OpisEdytoraSygnalizatora& opis, T** tablica_, const int& liczba_)
        : TSygnalizatorForm(wlasciciel, opis, T::CECHY), tablica(tablica_), liczba(liczba_)
    {
    }
    int liczbaObiektow() const override { return liczba; }
    void utworzKopie() override { kopie.utworz(tablica, liczba); }
    void usunKopie() override { kopie.usun(); }
    void zatwierdzKopie() override
    {
        // Type first: the variant's range depends on it. A refused value
        // keeps the model's own.
        kopie.zatwierdz([](T& kopia, T& cel) {
            cel.ustalTyp(kopia.podajTyp());
            cel.ustalWariant(kopia.podajWariant());
        });
    }

private:
    T** tablica;
    const int& liczba;
    KopieRobocze<T> kopie;
};

class THupForm : public TSygnalizatoryForm<Hup> {
public:
    explicit THupForm(QWidget* wlasciciel);
};

class THibForm : public TSygnalizatoryForm<Hib> {
public:
    explicit THibForm(QWidget* wlasciciel);
};

extern THupForm* HupForm;
extern THibForm* HibForm;
void otworzHup(QWidget* wlasciciel);
void otworzHib(QWidget* wlasciciel);
