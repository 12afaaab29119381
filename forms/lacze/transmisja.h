// The transfer window: shows the progress of a write, a read or an
// event-memory read, watches the engine's error counters every 100 ms and
// opens the dialog of an error kind; and the end dialog that follows it.
#pragma once

#include "forms/ramka/dialogform.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

class TTransmisjaForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TTransmisjaForm(QWidget* rodzic);
    // Shows the window modally until the transfer ends or the user finishes
    // it; true when the engine raised its end flag.
    bool uruchom();
    void pokazPostep(int procent);
    void pokazBlad(int rodzaj);
    bool czyUkonczona() const { return ukonczona; }

public slots:
    // One tick of the 100 ms timer (public for tests).
    void tik();

protected:
    void showEvent(QShowEvent* e) override;
    // Esc acts as the stop button.
    void reject() override;

private:
    void rozpocznijTransmisje();
    void zatrzymaj();
    void wznow();
    void pomin();
    void zakoncz();

    QProgressBar* TransmisjaCGauge;
    QLineEdit* PostepEdit;
    QPushButton* ZakonczButton;
    QTimer* Timer1;
    bool ukonczona = false;
    bool zamykanie = false;
};

class TTransKoniecForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TTransKoniecForm(QWidget* rodzic);
    // After a transfer of `typ` that did (or did not) complete. Sets the
    // engine's save flag by the user's choice.
    void pokaz(int typ, bool ukonczona);
    bool czyWydruk() const { return wydruk; }

private:
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* OkButton;
    QPushButton* ZakonczButton;
    QPushButton* ZapisButton;
    bool wydruk = false;
    bool niepelnyOdczyt = false;
};

extern TTransmisjaForm* TransmisjaForm;
extern TTransKoniecForm* TransKoniecForm;
