// Event-read choice: waits for the panel to report how many records its event
// (or alarm) memory holds, lets the user choose the range and starts the read.
#pragma once

#include "forms/ramka/dialogform.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class TIleZdarzenForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TIleZdarzenForm(QWidget* rodzic);
    // 0 event memory, 2 alarm memory.
    void ustalTryb(int t) { tryb = t; }

public slots:
    void tik();  // the 1000 ms timer (public for tests)

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void odczyt();

    QLabel* IleLabel;
    QLineEdit* PierwszeEdit;
    QLineEdit* OstatnieEdit;
    QPushButton* OdczytButton;
    QTimer* Timer1;
    int tryb = 0;
    bool czekanie = false;
};

extern TIleZdarzenForm* IleZdarzenForm;
