// Choice of the classes the configuration printout holds.
#pragma once

#include <QDialog>

class TRaportForm : public QDialog {
    Q_OBJECT
public:
    explicit TRaportForm(QWidget* wlasciciel = nullptr);
    ~TRaportForm() override;
    void ustalNapisy();
    // Sets the print flags of every class from the boxes and buttons.
    void ustalFlagiWydruku();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void WyjdzButtonClick();
};

extern TRaportForm* RaportForm;
TRaportForm* podajRaportForm(QWidget* wlasciciel);
