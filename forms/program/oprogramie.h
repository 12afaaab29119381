// About box: program name and version. At start-up its close leads on to the
// connect dialog (the main window does that after the box ends).
#pragma once

#include "forms/ramka/dialogform.h"
#include "forms/ramka/przyciski.h"

class TAboutForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* wlasciciel = nullptr);
    void ustalNapisy() override;

protected:
    void przyOtwarciu() override;
};

extern TAboutForm* AboutForm;
// Creates the box on first use (owned by `wlasciciel`).
TAboutForm* podajAboutForm(QWidget* wlasciciel);
