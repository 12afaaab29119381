/*
 * Carries the model's calls to the user as message boxes and to the main window as refresh and
 * panel-name requests.
 */
#include "uigui.h"

#include <QApplication>
#include <QMessageBox>

#include "kodowanie.h"
#include "oknomenu.h"

namespace {
QWidget* rodzic() { return MainForm; }
// fromStdString reads bytes as UTF-8, so doUtf8 has to come first.
QString tekst(const std::string& t) { return QString::fromStdString(doUtf8(t)); }
}  // namespace

bool InterfejsGUI::pytanie(const std::string& t)
{
    // Closing the box counts as No.
    return QMessageBox::question(rodzic(), QApplication::applicationName(), tekst(t),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void InterfejsGUI::blad(const std::string& t)
{
    QMessageBox::critical(rodzic(), QApplication::applicationName(), tekst(t));
}

void InterfejsGUI::zatrzymajOdswiezanie()
{
    // With no main window the request is dropped, not kept.
    if (MainForm) MainForm->zatrzymajOdswiezanie();
}

void InterfejsGUI::wznowOdswiezanie()
{
    if (MainForm) MainForm->wznowOdswiezanie();
}

void InterfejsGUI::ustalNazwePanelu()
{
    if (MainForm) MainForm->ustalNazwePanelu();
}

void InterfejsGUI::ukryjStatusBar2() {}

void InterfejsGUI::wyborJezyka() {}
