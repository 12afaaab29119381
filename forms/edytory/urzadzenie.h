// The base of the editors of the devices of one kind carried by line
// elements (QOV, QAM, HUP, HIB/HOF, JAV 7000): the device header with the
// carrying line element, the declared filter by the carrier's type codes, the
// OK / Anuluj buttons, panels of input or output rows, the zone criteria
// list of the current device, and reading a number from a numeric combo.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "forms/listy/listastref.h"
#include "forms/ramka/kontrolki.h"
#include "forms/ramka/teksty.h"
#include "forms/ramka/edytor.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QVBoxLayout;


// The editor of the devices of one kind carried by line elements: number
// header (GroupBox1: NumerComboBox, PoprzedniButton, NastepnyButton,
// PrzypisaneBox "Tylko zadeklarowane"; ElementGroupBox with ElementEdit),
// the body the editor adds, and the OK / AnulujButton row.
class TUrzadzenieForm : public TEdytorForm {
    Q_OBJECT
public:
    // Text ids of the shared controls, in the order of the header.
    struct IdNapisow {
        int tytul, numer, element, nastepny, poprzedni, przypisane, ok, anuluj;
    };

    // Captions, then the shown device again: captions that follow its data
    // (a message frame's title, variant texts) take the new language too.
    void ustalNapisy() override;

protected:
    TUrzadzenieForm(QWidget* wlasciciel, const char* nazwaFormy, const QString& tytul,
                    const QString& tytulNumeru, int kodOd, int kodDo, const char* nazwaOk,
                    const IdNapisow& id);

    // The body of the editor goes between the header and the buttons.
    QVBoxLayout* podajUklad() const { return uklad; }
    // Ends the layout (buttons, status bar) and sets the caption table: the
    // header's entries, then `wlasne`.
    void zakonczUklad(std::vector<Napis> wlasne);
    // A panel of n rows (inputs or outputs) into the body, disabled as a
    // whole while no device is shown. wiersz(panel, k) builds row k and
    // returns its cells: a control, its grid column (two frames shown in
    // turn may share one; -1: placed inside another cell) and its caption id
    // (0: none), which go to napisy.
    struct Komorka {
        QWidget* kontrolka;
        int kolumna;
        int id;
    };
    QWidget* dodajPanelWierszy(const char* nazwa, int n, const std::function<std::vector<Komorka>(QWidget*, int)>& wiersz,
                               std::vector<Napis>& napisy);
    // A numeric combo's handler: a value picked from the list, or typed and
    // confirmed (Enter or leaving the field), so a half-typed number is never
    // stored.
    template <class F>
    void naWyborLiczby(QComboBox* pole, F f)
    {
        naEdycje(pole, &QComboBox::activated, f);
        naEdycje(pole->lineEdit(), &QLineEdit::editingFinished, f);
    }
    // Opens the zone criteria list for the current device's owner key on the
    // working table; the list refreshes this editor when it closes.
    void edytujStrefy(int rodzaj, int podindeks);
    // The same for an owner counting k of its n zones: k comes from and goes
    // back to the working copy c.
    template <class T>
    void edytujStrefyKzN(int rodzaj, int podindeks, T* c)
    {
        WlascicielStref w;
        w.kzN = c->czyKryteriumKzN() != 0;
        w.podajK = [c] { return c->podajLiczbeStrefK(); };
        w.ustalK = [c](int k) { c->ustalLiczbeStrefK(k); };
        otworzStrefy(rodzaj, podindeks, std::move(w));
    }
    // The number in a field given to a setter (ustal(v) returns 0 when it
    // stored v); text that is no number is refused. A refusal empties the
    // field. Returns whether the value was stored.
    template <class F>
    static bool ustalZPola(QComboBox* pole, F ustal)
    {
        const std::optional<int> v = liczbaPola(pole);
        return przyjete(pole, v ? ustal(*v) : 1);
    }
    // The line element carrying device c into ElementEdit.
    template <class T>
    void pokazElement(const T* c)
    {
        ElementEdit->setText(tekstPolozenia(c->podajNrLinii(), c->podajNrElementu()));
    }

    bool czyWFiltrze(int nr) const override { return czyZadeklarowany(kodOd, kodDo, nr); }
    // The show lists the numbers and takes the first listed one.
    void przyOtwarciu() override;

    QComboBox* NumerComboBox;
    QCheckBox* PrzypisaneBox;
    QLineEdit* ElementEdit;
    QGroupBox* ElementGroupBox;

private:
    void otworzStrefy(int rodzaj, int podindeks, WlascicielStref w);

    int kodOd, kodDo;
    IdNapisow id;
    QVBoxLayout* uklad;
};
