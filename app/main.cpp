// Entry point: the default root, start-up of the services, the configuration,
// the main window and the message loop; shutdown in order when it ends.
#include <QApplication>
#include <QMessageBox>

#include <exception>

#include "centrala.h"
#include "kodowanie.h"
#include "oknomenu.h"
#include "uigui.h"

int main(int argc, char** argv)
{
    QApplication aplikacja(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vardocfg"));
    InterfejsGUI interfejs;
    ustalInterfejsUI(&interfejs);
    try {
        centrala = new Vardo7000();
        centrala->uruchomUslugi();
        centrala->ustalLimity();
        centrala->utworzKonfiguracje();
        utworzOknaStartowe();
        MainForm->show();
        aplikacja.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("vardocfg"), QString::fromUtf8(e.what()));
    }
    if (centrala) {
        centrala->zakonczUslugi();
        usun(centrala);
    }
    usunOknaStartowe();
    ustalInterfejsUI(nullptr);
    return 0;
}
