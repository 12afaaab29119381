// The file error box: a configuration file with a wrong sum, model or version.
#pragma once

#include "oknapomoc.h"

class TBladPlikuForm : public OknoZNapisami {
    Q_OBJECT
public:
    explicit TBladPlikuForm(QWidget* wlasciciel = nullptr);
    ~TBladPlikuForm() override;
    void ustalNapisy() override;
};

extern TBladPlikuForm* BladPlikuForm;
TBladPlikuForm* podajBladPlikuForm(QWidget* wlasciciel);
