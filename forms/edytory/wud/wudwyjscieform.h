// The output editors of a WUD device: the PK output editor and the BOH module
// editor (its four LS outputs) are one editor given what differs: type,
// activation variant and, for a zone criterion, the zone rows of the output
// (owner kind 103, the device number, sub-index 2 for PK, n + 2 for LS n).
#pragma once

#include <string>
#include <vector>

#include "forms/edytory/wud/podedytor.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTextEdit;

// What tells the PK output editor from the BOH output editor.
struct OpisWyjsciaWud {
    const char* nazwa;      // object name of the form
    QString tytul;          // window title
    int liczba;             // outputs of the kind (PK 1, LS 4)
    int pierwszyPodindeks;  // sub-index of the rows of output 1
    const char* ramkaWud;   // the frame of the device field and its title
    QString tytulRamkiWud;
    const char* ramkaTypu;      // the frame of the type field
    std::vector<Napis> napisy;  // caption table, the frames above included
    // Output i of a device.
    int (*opisTypu)(const Wud& w, int i, std::string* tekst);
    int (*ustalTyp)(Wud& w, int i, int typ);
    int (*opisKryterium)(const Wud& w, int i, std::string* tekst);
    int (*ustalWariant)(Wud& w, int i, int wariant);
    int (*rodzajZrodla)(const Wud& w, int i);
};

class TWyjscieWudForm : public TPodedytorWud {
    Q_OBJECT
public:
    TWyjscieWudForm(QWidget* wlasciciel, const OpisWyjsciaWud& opis);

    // Sub-index of the zone rows of the output shown.
    int podindeks() const { return opis.pierwszyPodindeks + numer - 1; }
    // Fills the variant list for type `typ`; returns the type when it has
    // variants (1 or 3), else 0 (the list is left empty).
    int wypelnijWarianty(int typ);

protected:
    void pokazObiekt() override;
    void pokazBrak() override;

private:
    void typWybrany();
    void wariantWybrany();
    void listaStref();

    const OpisWyjsciaWud& opis;
    QComboBox* TypComboBox;
    QTextEdit* TypRichEdit;
    QComboBox* WariantComboBox;
    QTextEdit* WariantRichEdit;
    QLabel* IleLabel;
    QPushButton* StrefyButton;
};

class TWyjsciePkForm : public TWyjscieWudForm {
    Q_OBJECT
public:
    explicit TWyjsciePkForm(QWidget* wlasciciel);
};

class TBohForm : public TWyjscieWudForm {
    Q_OBJECT
public:
    explicit TBohForm(QWidget* wlasciciel);
};

extern TWyjsciePkForm* WyjsciePkForm;
extern TBohForm* BohForm;
