// The zone editor: every zone's alarm variant and two-line user message on
// working copies, with the line elements, inputs and modules of the zone.
#pragma once

#include "forms/ramka/edytor.h"
#include "strefa.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

class TStrefyForm : public TEdytorForm {
    Q_OBJECT
public:
    explicit TStrefyForm(QWidget* wlasciciel);

    // The working copy of zone nr (null outside the zones or when closed).
    Strefa* kopia(int nr) const { return kopieStref(nr); }
    // Lists the members of zone z; returns their number.
    int pokazElementyStrefy(int z);

protected:
    int liczbaObiektow() const override;
    void utworzKopie() override;
    void zatwierdzKopie() override;
    void usunKopie() override { kopieStref.usun(); }
    void pokazObiekt() override;
    void pokazBrak() override;
    bool czyWFiltrze(int nr) const override;
    // Every activation lists the zones again and shows the first listed one.
    void aktywuj() override;

private:
    void wypelnijListeWariantow();
    void wariantWybrany();
    void modyfikujKomunikat();

    KopieRobocze<Strefa> kopieStref;

    QComboBox* StrefaComboBox;
    QCheckBox* NiepusteBox;
    QPlainTextEdit* KomunikatMemo;
    QPushButton* ModyfikujButton;
    QComboBox* WariantComboBox;
    QTextEdit* WariantRichEdit;
    QListWidget* ElementyListBox;
    QLineEdit* IloscEdit;
};

extern TStrefyForm* StrefyForm;

void otworzStrefy(QWidget* wlasciciel);
