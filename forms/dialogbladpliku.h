// The file error box: a configuration file with a wrong sum, model or version.
#pragma once

#include <QDialog>

class TBladPlikuForm : public QDialog {
    Q_OBJECT
public:
    explicit TBladPlikuForm(QWidget* wlasciciel = nullptr);
    ~TBladPlikuForm() override;
    void ustalNapisy();

protected:
    void showEvent(QShowEvent* e) override;
};

extern TBladPlikuForm* BladPlikuForm;
TBladPlikuForm* podajBladPlikuForm(QWidget* wlasciciel);
