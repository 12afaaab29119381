// Port settings: stops the connect dialog's automatic search and names one
// port (from the system's list, or typed as a device name) and one speed.
#pragma once

#include "forms/ramka/dialogform.h"

class QComboBox;

class TKonfRsForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TKonfRsForm(QWidget* rodzic);

protected:
    void showEvent(QShowEvent* e) override;
    // The close box and Esc act as "Anuluj": the search resumes.
    void reject() override;

private:
    QComboBox* RSCBox;
    QComboBox* SpeedComboBox;
};

extern TKonfRsForm* KonfRsForm;
