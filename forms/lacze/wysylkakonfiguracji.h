// Send confirmation: which classes of objects go to the panel; sets the
// class-wide transfer flags, applies the firmware gates, resets the
// sub-record cursors and starts the write in the transfer window.
#pragma once

#include "forms/ramka/dialogform.h"
#include <vector>

class QCheckBox;
class QGroupBox;
class QPushButton;

class TWyslKonfForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TWyslKonfForm(QWidget* rodzic);
    // The table index of the first object of the first class selected for the
    // transfer (transfer order); the first line element when none is.
    static int podajPierwszyBlok();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void wyslij();
    void odswiezOk();

    QPushButton* OKButton;
    QPushButton* UstawieniaButton;
    QGroupBox* WysylkaGroupBox;
    QCheckBox* WszystkieCheckBox;
    std::vector<QCheckBox*> klasy;
};

extern TWyslKonfForm* WyslKonfForm;
