// Main window.
#pragma once

#include <QMainWindow>
#include <QTimer>

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* rodzic = nullptr);
    void zatrzymajOdswiezanie() { OdswiezTimer->stop(); }
    void wznowOdswiezanie() { OdswiezTimer->start(); }
    void ustalNazwePanelu();

private:
    QTimer* OdswiezTimer;
};

extern TMainForm* MainForm;

// Creates the main window and the forms kept from start-up; destroys them.
void utworzOknaStartowe();
void usunOknaStartowe();
