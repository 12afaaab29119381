/*
 * Holds a small main window whose title follows the model's display name, plus the pair of
 * functions that create and delete it.
 */
#include "oknomenu.h"

#include "centrala.h"
#include "kodowanie.h"

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(QWidget* rodzic) : QMainWindow(rodzic), OdswiezTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("vardocfg"));
    resize(800, 560);
    OdswiezTimer->setInterval(1000);
    OdswiezTimer->start();
    ustalNazwePanelu();
}

void TMainForm::ustalNazwePanelu()
{
    // A null centrala counts as an empty name, which leaves the bare program title.
    QString nazwa = centrala ? QString::fromStdString(doUtf8(centrala->podajNazweWyswietlana())) : QString();
    setWindowTitle(nazwa.isEmpty() ? QStringLiteral("vardocfg") : QStringLiteral("vardocfg - ") + nazwa);
}

void utworzOknaStartowe()
{
    if (!MainForm)
        MainForm = new TMainForm();
}

void usunOknaStartowe()
{
    delete MainForm;
    MainForm = nullptr;
}
