// About box: program name and version. At start-up its close leads on to the
// connect dialog (the main window does that after the box ends).
#pragma once

#include "oknapomoc.h"

class TAboutForm : public OknoZNapisami {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* wlasciciel = nullptr);
    ~TAboutForm() override;
    void ustalNapisy() override;

protected:
    void przedPokazaniem() override;
};

extern TAboutForm* AboutForm;
// Creates the box on first use (owned by `wlasciciel`).
TAboutForm* podajAboutForm(QWidget* wlasciciel);
