// The line declaration dialog of the panel type with two detection lines and
// no packs: sets line 1 and line 2 to loop or radial in the Byn object.
#pragma once

#include "forms/ramka/dialogform.h"
#include "forms/ramka/wiersze.h"

class TBuqForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TBuqForm(QWidget* wlasciciel);

protected:
    void przyOtwarciu() override;
    void zapisz() override;

private:
    GrupaRadiowa linie[2];
};

extern TBuqForm* BuqForm;
