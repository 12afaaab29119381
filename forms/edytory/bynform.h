// The line-pack dialog: declares the packs BYN-1 (lines 1-4) and BYN-2
// (lines 5-8) and sets each line of a declared pack to loop or radial. It
// edits the configuration's Byn object, which changes only on OK.
#pragma once

#include <vector>

#include "forms/ramka/dialogform.h"
#include "forms/ramka/wiersze.h"

class QRadioButton;

// The radio group of detection line nr: "Linia numer <nr>", items "Pętlowa"
// (0, loop) and "Promieniowa" (1, radial); named Linia<nr>RG.
GrupaRadiowa utworzGrupeLinii(QWidget* rodzic, int nr);

class TBynForm : public TDialogForm {
    Q_OBJECT
public:
    static constexpr int LINII_PAKIETU = 4;

    explicit TBynForm(QWidget* wlasciciel);

protected:
    void przyOtwarciu() override;
    void zapisz() override;

private:
    struct Pakiet {
        QGroupBox* ramka = nullptr;
        QRadioButton* tak = nullptr;
        QRadioButton* nie = nullptr;
        std::vector<GrupaRadiowa> linie;
    };
    Pakiet utworzPakiet(int nr);
    void pokazPakiet(Pakiet& p, int zadeklarowany, int (*tryb)(int));
    static void wlaczLinie(Pakiet& p, bool wlacz);

    Pakiet pakiety[2];
};

extern TBynForm* BynForm;

// The main menu's "line packs" item: the line declaration dialog on panel
// type 6, which has two lines and no packs, the line-pack dialog otherwise.
void otworzPakietyLiniowe(QWidget* wlasciciel);
