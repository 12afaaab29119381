// The program's start-up and shutdown: run in a temporary working directory,
// its main window closed as soon as it is up, the settings file written at the
// end holds the expected bytes.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>

#include "centrala.h"
#include "forms/lacze/laczenie.h"
#include "language.h"
#include "forms/program/oknoglowne.h"
#include "pamieczdarzen.h"
#include "plik.h"
#include "portrs.h"
#include "transmisjaRS.h"
#include "uslugilacza.h"
#include "forms/program/start.h"

class TestStart : public QObject {
    Q_OBJECT

private:
    // Runs the program in `katalog`; answers any modal window by closing it
    // and closes the main window once start-up is over: the about box and
    // the connect dialog it leads to have been shown and closed.
    void uruchom(const QString& katalog)
    {
        const QString stary = QDir::currentPath();
        QVERIFY(QDir::setCurrent(katalog));
        // The connect search sees a port that does not exist, whatever ports
        // this machine has.
        ustalZrodloPortow([] { return QStringList{QStringLiteral("ttyVRDbrak")}; });
        oknoWidoczne = false;
        laczeDziala = false;
        QElapsedTimer czas;
        czas.start();
        QTimer zamykacz;
        zamykacz.setInterval(20);
        connect(&zamykacz, &QTimer::timeout, [&] {
            if (QWidget* modalne = QApplication::activeModalWidget()) {
                // Queued, so that a modal window opened by the closing one
                // (the panel choice after the connect dialog) is answered
                // by the next tick instead of blocking this one.
                QMetaObject::invokeMethod(modalne, "close", Qt::QueuedConnection);
            } else if (MainForm && MainForm->isVisible() && !MainForm->czyPierwszaAktywacja() &&
                       LaczenieForm && LaczenieForm->isHidden()) {
                // Start-up is over: the about box and the connect dialog
                // have come and gone.
                oknoWidoczne = true;
                // The link's services are up: port object, engine and worker
                // thread. The connect dialog was closed off-line, so polling
                // is off and the port closed.
                laczeDziala = portRS && transmisja && pamiecZdarzen && czyWatekTransmisjiDziala() &&
                              !transmisja->czyTimerWlaczony() && !portRS->czyOtwarty();
                tytulOkna = MainForm->windowTitle();
                lokal = QLocale().name();
                MainForm->close();
            } else if (czas.elapsed() > 180000) {
                QCoreApplication::exit(1);  // never hang the suite
            }
        });
        zamykacz.start();
        QCOMPARE(przebiegProgramu(*qApp), 0);
        zamykacz.stop();
        ustalZrodloPortow(nullptr);
        QDir::setCurrent(stary);
        QVERIFY(oknoWidoczne);
        QVERIFY(laczeDziala);
        QVERIFY(portRS == nullptr && transmisja == nullptr && pamiecZdarzen == nullptr);
        QVERIFY(!czyWatekTransmisjiDziala());
        // Shutdown destroyed the root, the services and the forms.
        QVERIFY(centrala == nullptr);
        QVERIFY(language == nullptr);
        QVERIFY(plik == nullptr);
        QVERIFY(MainForm == nullptr);
    }

    static QByteArray wczytaj(const QString& sciezka)
    {
        QFile f(sciezka);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    bool oknoWidoczne = false;
    bool laczeDziala = false;
    // The main window's title and Qt's default locale while the program ran.
    QString tytulOkna, lokal;

private slots:
    void firstStartWritesTheDefaults()
    {
        QTemporaryDir katalog;
        QVERIFY(katalog.isValid());
        uruchom(katalog.path());
        QCOMPARE(QApplication::applicationName(), QStringLiteral("vardocfg"));
        // Off-line with no model remembered and the panel choice closed: the
        // program works with type 4, and remembers it.
        QCOMPARE(wczytaj(katalog.filePath("vardocfg.ini")),
                 QByteArray("/dev\0\x01\x06polish\x04", 14));
    }

    void settingsAreReadAndWrittenBack()
    {
        QTemporaryDir katalog;
        QVERIFY(katalog.isValid());
        const QByteArray folder = "/home/k/konfig";
        QFile f(katalog.filePath("vardocfg.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\\\\.\\") + char(folder.size()) + folder + QByteArray("\x01\x06polish\x05"));
        f.close();
        uruchom(katalog.path());
        // The folder is kept; off-line, the program takes the remembered
        // type 5, which is the root's at exit.
        QCOMPARE(wczytaj(katalog.filePath("vardocfg.ini")),
                 QByteArray("/dev") + char(folder.size()) + folder + QByteArray("\x01\x06polish\x05", 9));
    }

    // The settings name a language whose library cannot be loaded (none, or
    // a broken one): the program runs in Polish, and the file keeps the
    // user's choice for the next start.
    void unusableLanguageStaysTheChoice_data()
    {
        QTest::addColumn<QByteArray>("jezyk");
        QTest::addColumn<QByteArray>("biblioteka");  // empty: no file
        QTest::newRow("missing") << QByteArray("hungary") << QByteArray();
        QTest::newRow("broken") << QByteArray("english") << QByteArray("MZ but no library");
    }
    void unusableLanguageStaysTheChoice()
    {
        QFETCH(QByteArray, jezyk);
        QFETCH(QByteArray, biblioteka);
        QTemporaryDir katalog;
        QVERIFY(katalog.isValid());
        const QByteArray ustawienia = QByteArray("/dev\0\x01", 6) + char(jezyk.size()) + jezyk + '\x05';
        QFile f(katalog.filePath(QStringLiteral("vardocfg.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ustawienia);
        f.close();
        if (!biblioteka.isEmpty()) {
            QFile b(katalog.filePath(QString::fromLatin1(jezyk) + QStringLiteral("_lang.dll")));
            QVERIFY(b.open(QIODevice::WriteOnly));
            b.write(biblioteka);
        }
        uruchom(katalog.path());
        QCOMPARE(tytulOkna, QStringLiteral("Konfiguracja central systemu Vardo 7000"));
        QCOMPARE(lokal, QStringLiteral("pl_PL"));
        QCOMPARE(wczytaj(katalog.filePath(QStringLiteral("vardocfg.ini"))), ustawienia);
    }

    // SIGTERM while a start-up message box is open (the language the settings
    // name has no library): the box goes, the main window is never shown and
    // shutdown runs, writing the settings.
    void signalDuringAStartupBoxRunsShutdown()
    {
        QTemporaryDir katalog;
        QVERIFY(katalog.isValid());
        QFile f(katalog.filePath("vardocfg.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("/dev\0\x01\x07hungary", 15));
        f.close();
        const QString stary = QDir::currentPath();
        QVERIFY(QDir::setCurrent(katalog.path()));
        bool wyslany = false, oknoPokazane = false;
        QElapsedTimer czas;
        czas.start();
        QTimer t;
        t.setInterval(20);
        connect(&t, &QTimer::timeout, [&] {
            if (MainForm && MainForm->isVisible()) {
                oknoPokazane = true;
                MainForm->close();
            } else if (QApplication::activeModalWidget() && !wyslany) {
                wyslany = true;
                ::raise(SIGTERM);
            } else if (czas.elapsed() > 180000 && QApplication::activeModalWidget()) {
                QApplication::activeModalWidget()->close();  // never hang the suite
            }
        });
        t.start();
        QCOMPARE(przebiegProgramu(*qApp), 0);
        t.stop();
        QDir::setCurrent(stary);
        QVERIFY(wyslany);
        QVERIFY(!oknoPokazane);
        QVERIFY(centrala == nullptr);
        // The language keeps its place in the file for the next start.
        QCOMPARE(wczytaj(katalog.filePath("vardocfg.ini")),
                 QByteArray("/dev\0\x01\x07hungary\0", 15));
    }
};

QTEST_MAIN(TestStart)
#include "test_start.moc"
