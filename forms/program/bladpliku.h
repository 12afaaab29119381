// The file error box: a configuration file with a wrong sum, model or version.
#pragma once

#include "forms/ramka/dialogform.h"
#include "forms/ramka/przyciski.h"

class TBladPlikuForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TBladPlikuForm(QWidget* wlasciciel = nullptr);
    void ustalNapisy() override;
};

extern TBladPlikuForm* BladPlikuForm;
TBladPlikuForm* podajBladPlikuForm(QWidget* wlasciciel);
