// Choice of the classes the configuration printout holds.
#pragma once

#include "forms/ramka/dialogform.h"
#include "forms/ramka/przyciski.h"

class TRaportForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TRaportForm(QWidget* wlasciciel = nullptr);
    void ustalNapisy() override;
    // Sets the print flags of every class from the boxes and buttons.
    void ustalFlagiWydruku();

protected:
    void przyOtwarciu() override;

private:
    void WyjdzButtonClick();
};

extern TRaportForm* RaportForm;
TRaportForm* podajRaportForm(QWidget* wlasciciel);
