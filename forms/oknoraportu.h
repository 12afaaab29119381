// Choice of the classes the configuration printout holds.
#pragma once

#include "oknapomoc.h"

class TRaportForm : public OknoZNapisami {
    Q_OBJECT
public:
    explicit TRaportForm(QWidget* wlasciciel = nullptr);
    ~TRaportForm() override;
    void ustalNapisy() override;
    // Sets the print flags of every class from the boxes and buttons.
    void ustalFlagiWydruku();

protected:
    void przedPokazaniem() override;

private:
    void WyjdzButtonClick();
};

extern TRaportForm* RaportForm;
TRaportForm* podajRaportForm(QWidget* wlasciciel);
