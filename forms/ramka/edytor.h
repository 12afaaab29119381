// The editor frame.
//
// TEdytorForm: an editor of all objects of one kind on exact working copies:
// the number list (typed number, next / previous with wrap-around, filter
// box), the working assignment table for objects that own criteria, and the
// commit on OK (copies through the model's setters, then the table, then the
// configuration-modified flag). A sub-editor (given a parent editor) works on
// copies of its parent's working objects and table; its OK merges into the
// parent's copies and only the top-level OK reaches the configuration.
//
// forms/EDYTORY.md shows how an editor is written with it.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "forms/ramka/dialogform.h"
#include "forms/ramka/kopierobocze.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QWidget;
class Stos;

class TEdytorForm : public TDialogForm {
    Q_OBJECT
public:
    // `rodzic`: the parent editor of a sub-editor, null for a top-level one.
    explicit TEdytorForm(QWidget* wlasciciel, TEdytorForm* rodzic = nullptr);
    ~TEdytorForm() override;

    virtual void ustalNumer(int n) { numer = n; }
    int podajNumer() const { return numer; }
    // Shows object `numer` (pokazObiekt, data controls enabled), or blanks
    // and disables the data controls when there is none.
    void pokazDane() override;
    // The working assignment table (null unless the editor uses one).
    Stos* podajStosRoboczy() const { return stosRoboczy.get(); }
    // The number list's combo box (for tests and sub-editors).
    QComboBox* podajListeNumerow() const { return numery; }
    // The filter box of the number list (null when the editor has none).
    QCheckBox* podajFiltr() const { return filtr; }

protected:
    // --- what an editor provides
    virtual int liczbaObiektow() const = 0;  // count of its kind
    virtual void utworzKopie() = 0;          // working copies at show
    virtual void zatwierdzKopie() = 0;       // copies into their sources
    virtual void usunKopie() = 0;            // drop the copies
    virtual void pokazObiekt() = 0;          // object `numer` into the controls
    virtual void pokazBrak() {}              // blank what the frame does not
    // The filter box's test of object `nr` (ticked filter lists only these).
    virtual bool czyWFiltrze(int nr) const
    {
        (void)nr;
        return true;
    }

    // --- set-up, from the editor's constructor
    void ustalListeNumerow(QComboBox* lista, QAbstractButton* nastepny,
                           QAbstractButton* poprzedni, QCheckBox* filtr);
    // Controls disabled (and edits blanked) while no object is shown.
    void ustalPolaDanych(std::initializer_list<QWidget*> pola);
    // The editor's objects own criteria: it works on a copy of the table.
    void ustalStosRoboczy(bool uzywa) { uzywaStosu = uzywa; }

    // The number list: fills it (the filter's test applied when ticked);
    // returns the count. wybierzPierwszy selects the first item and takes its
    // number (0 for an empty list).
    int wypelnijListeNumerow();
    void wybierzPierwszy();
    // Selects the item of `numer` when listed.
    void zaznaczNumer();
    bool czyFiltr() const;

    // The table the working table was copied from and is committed to.
    Stos* zrodloStosu() const;
    // Whether the working copies still equal the objects they were made from.
    // A sub-editor whose copies and table equal its parent's would drop
    // nothing, so it closes without the question.
    virtual bool kopieRowneZrodlom() const { return false; }
    void reject() override;
    TEdytorForm* rodzic() const { return rodzicEdytora; }

    void przyOtwarciu() override;
    void aktywuj() override;
    void zapisz() override;
    void przyZamknieciu() override;
    bool czyJestObiekt() const override { return otwarty && numer >= 1 && numer <= liczbaObiektow(); }

    // What the number list's controls do. An editor that moves through its
    // objects in its own way (the line elements cross lines) overrides them.
    // A number picked or typed in the list: that object, or none.
    virtual void numerWpisany(const QString& tekst);
    // "Next" (krok 1) or "previous" (krok -1), wrapping around the list.
    virtual void przejdz(int krok);
    // The filter box clicked: the list again, its first object shown.
    virtual void filtrKlikniety();

    int numer = 0;
    std::unique_ptr<Stos> stosRoboczy;

private:
    TEdytorForm* rodzicEdytora;
    bool otwarty = false;  // copies exist between the show and the close
    bool uzywaStosu = false;
    QComboBox* numery = nullptr;
    QCheckBox* filtr = nullptr;
    std::vector<QWidget*> polaDanych;
};
