// The program as the widget tests run it: a temporary working directory, the
// GUI's side of the model interface, the root of a chosen model with its
// services and configuration, and the main window shown. Quitting is counted
// instead of ending the test run.
#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <pty.h>
#include <unistd.h>

#include <functional>

#include "forms/program/interfejsgui.h"
#include "forms/program/oknoglowne.h"
#include "portrs.h"
#include "transmisjaRS.h"
#include "srodowisko.h"

namespace pomoc_gui {

class Program {
public:
    // `przedStartem` runs in the working directory before the services start
    // (to place language libraries or a settings file there).
    explicit Program(int typ = 4, bool pierwszaAktywacja = false,
                     const std::function<void(const QString&)>& przedStartem = {})
        : katalog(przedStartem),
          srodowisko(typ, true, &gui, Srodowisko::Start::UslugiProgramu)
    {
        utworzOknaStartowe();
        MainForm->ustalPierwszaAktywacja(pierwszaAktywacja);
        MainForm->zakonczAplikacje = [this] { ++zakonczenia; };
        MainForm->show();
        if (!QTest::qWaitForWindowExposed(MainForm))
            qWarning("main window not exposed");
    }
    ~Program() { usunOknaStartowe(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    QString sciezka(const QString& nazwa) const { return katalog.katalog.filePath(nazwa); }
    // Times the program was told to end.
    int zakonczenia = 0;

private:
    // A fresh working directory for the program's lifetime, prepared by
    // `przedStartem`; the old one back at the end.
    struct KatalogRoboczy {
        explicit KatalogRoboczy(const std::function<void(const QString&)>& przedStartem)
            : stary(QDir::currentPath())
        {
            QDir::setCurrent(katalog.path());
            if (przedStartem)
                przedStartem(katalog.path());
        }
        ~KatalogRoboczy() { QDir::setCurrent(stary); }
        QTemporaryDir katalog;
        QString stary;
    };

    KatalogRoboczy katalog;
    InterfejsGUI gui;
    Srodowisko srodowisko;
};

// A port opened on a pseudo-terminal and an engine, as the link has them.
struct OtwartyPort {
    int master = -1, slave = -1;
    OtwartyPort()
    {
        char nazwa[64];
        if (openpty(&master, &slave, nazwa, nullptr, nullptr) != 0)
            return;
        portRS = new PortRS(nazwa + 5);  // the name after "/dev/"
        portRS->otworz();
        transmisja = new Transmisja(0, 0);
        transmisja->ustalBlad(0);
    }
    ~OtwartyPort()
    {
        delete transmisja;
        transmisja = nullptr;
        delete portRS;
        portRS = nullptr;
        ::close(slave);
        ::close(master);
    }
};

}  // namespace pomoc_gui
