// The WUD editor: for every WUD device its PU output, PK output, control
// inputs LK1 and LK2 and BOH module, on working copies of the devices and of
// the assignment table. Its sub-editors (PK output, LK inputs, BOH outputs,
// see podedytor.h) work on copies of these working copies and merge into
// them at their OK; only this editor's OK reaches the configuration.
#pragma once

#include "forms/ramka/edytor.h"
#include "wud.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

class TWudForm : public TEdytorForm {
    Q_OBJECT
public:
    explicit TWudForm(QWidget* wlasciciel);

    // The working copy of WUD nr (null outside 1..liczbaWud or while closed).
    Wud* kopia(int nr) const { return kopieWud(nr); }
    // The working copies as a kind array, for the sub-editors' copies.
    Wud* const* kopieTablica() const { return kopieWud.tablica(); }
    int liczbaKopii() const { return kopieWud.liczba(); }

protected:
    int liczbaObiektow() const override;
    void utworzKopie() override;
    void zatwierdzKopie() override;
    void usunKopie() override { kopieWud.usun(); }
    void pokazObiekt() override;
    void pokazBrak() override;
    bool czyWFiltrze(int nr) const override;
    // The show lists the numbers and takes the first listed one.
    void przyOtwarciu() override;

private:
    void pokazStanPol();
    void otworzPk();
    void otworzLk(int wejscie);
    void otworzBoh();

    KopieRobocze<Wud> kopieWud;

    QLineEdit* ElementEdit;
    QCheckBox* WyjPuCheckBox;
    QCheckBox* WyjPkCheckBox;
    QCheckBox* WejLk1CheckBox;
    QCheckBox* WejLk2CheckBox;
    QCheckBox* ModulBohCheckBox;
    QPushButton* BohButton;
};

extern TWudForm* WudForm;

void otworzWud(QWidget* wlasciciel);

// Every field of a device in the commit order (PU, PK type and variant, BOH
// module, LS 1..4 type and variant, LK 1..2 variant, zone and messages),
// from `z` through the setters of `cel`; types go before their variants.
void przepiszWud(const Wud& z, Wud& cel);
// The two devices agree in every field przepiszWud copies.
bool rowneWud(const Wud& a, const Wud& b);
