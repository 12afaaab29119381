// The unsaved-data prompt on quitting: save, quit without saving, or cancel.
#pragma once

#include "forms/ramka/dialogform.h"
#include "forms/ramka/przyciski.h"

#include <functional>

class TZapiszForm : public TDialogForm {
    Q_OBJECT
public:
    // Results of exec(): the program may end, or it goes on.
    enum Wynik {
        Zostan = QDialog::Rejected,
        Zakoncz = QDialog::Accepted
    };

    explicit TZapiszForm(QWidget* wlasciciel = nullptr);
    void ustalNapisy() override;
    // The save run by "Zapisz"; true when the configuration was saved.
    std::function<bool()> zapisz;
};

extern TZapiszForm* ZapiszForm;
TZapiszForm* podajZapiszForm(QWidget* wlasciciel);
