#include "start.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

#include "centrala.h"
#include "oknomenu.h"
#include "uigui.h"

int przebiegProgramu(QApplication& aplikacja)
{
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
    // Services and a root that were not created are skipped.
    if (centrala) {
        centrala->zakonczUslugi();
        usun(centrala);
    }
    usunOknaStartowe();
    ustalInterfejsUI(nullptr);
    return 0;
}
