// The unsaved-data prompt on quitting: save, quit without saving, or cancel.
#pragma once

#include <QDialog>

#include <functional>

class TZapiszForm : public QDialog {
    Q_OBJECT
public:
    // Results of exec(): the program may end, or it goes on.
    enum Wynik { Zostan = QDialog::Rejected, Zakoncz = QDialog::Accepted };

    explicit TZapiszForm(QWidget* wlasciciel = nullptr);
    ~TZapiszForm() override;
    void ustalNapisy();
    // The save run by "Zapisz"; true when the configuration was saved.
    std::function<bool()> zapisz;

protected:
    void showEvent(QShowEvent* e) override;
};

extern TZapiszForm* ZapiszForm;
TZapiszForm* podajZapiszForm(QWidget* wlasciciel);
