// The program's start-up and shutdown: run in a temporary working directory,
// its main window closed as soon as it is up, the settings file written at the
// end holds the expected bytes. A save beyond the file-size limit, after the
// start-up routine has set the signals up, fails with its reason instead of
// ending the program.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <sys/resource.h>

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
#include "forms/ramka/drukwierszy.h"
#include "plikkonfiguracji.h"
#include "pomoc_gui.h"
#include "pomoc_okna.h"
#include "raport.h"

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

    void zapiszPonadLimit(int zapis);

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

    void saveBeyondTheFileSizeLimitSaysWhy_data()
    {
        QTest::addColumn<int>("zapis");
        QTest::newRow("configuration") << 0;
        QTest::newRow("report text") << 1;
        QTest::newRow("printout") << 2;
    }

    // Each save runs in a child (this test again, for its row), so that a
    // program the signal would end takes only the child down: the child
    // sets the signals up as start-up does, lowers its file-size limit below
    // the file and saves over an older one. The save is refused with the
    // reason, the old file stays as it was, no temporary file is left, and
    // the child goes on to its end.
    void saveBeyondTheFileSizeLimitSaysWhy()
    {
        QFETCH(int, zapis);
        if (qEnvironmentVariableIsSet("VARDO_LIMIT_ROZMIARU")) {
            zapiszPonadLimit(zapis);
            return;
        }
        QProcess dziecko;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VARDO_LIMIT_ROZMIARU"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        dziecko.setProcessEnvironment(env);
        dziecko.setProcessChannelMode(QProcess::MergedChannels);
        dziecko.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("saveBeyondTheFileSizeLimitSaysWhy:") + QString::fromLatin1(QTest::currentDataTag())});
        QVERIFY(dziecko.waitForFinished(180000));
        const QString wyjscie = QString::fromLocal8Bit(dziecko.readAll());
        QVERIFY2(dziecko.exitStatus() == QProcess::NormalExit, qPrintable(QStringLiteral("the child was ended by a signal:\n") + wyjscie));
        QVERIFY2(dziecko.exitCode() == 0, qPrintable(wyjscie));
        QVERIFY2(wyjscie.contains(QStringLiteral("PASS   : TestStart::saveBeyondTheFileSizeLimitSaysWhy(")), qPrintable(wyjscie));
    }
};

// The child's part of saveBeyondTheFileSizeLimitSaysWhy: save `zapis` (0 the
// configuration, 1 the report text, 2 a printout into a PDF) over an older
// file of 20 KiB with a file-size limit of 4 KiB; a printer stopped by the limit then
// prints the next printout whole.
void TestStart::zapiszPonadLimit(int zapis)
{
    using namespace pomoc_gui;
    Program p(4);
    przechwycSygnaly();
    const QString cel = p.sciezka(QStringLiteral("duzy.plk"));
    // Larger than the limit and than the report text: the old file's bytes
    // beyond the limit could not be put back by any write.
    const QByteArray stary(5 * 4096, 's');
    QFile f(cel);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(stary) == stary.size());
    f.close();
    Odpowiedzi odp;
    odp.zawsze(QStringLiteral("QMessageBox"), nacisnij(QMessageBox::Ok));
    constexpr rlim_t LIMIT = 4096;
    struct rlimit stare {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &stare), 0);
    struct rlimit nowe = stare;
    nowe.rlim_cur = LIMIT;
    QStringList wiersze;
    for (int i = 0; i < 500; ++i)
        wiersze << QStringLiteral("wiersz %1 wydruku ponad limit rozmiaru pliku").arg(i);
    const QFont czcionka(QStringLiteral("DejaVu Sans Mono"), 10);
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setOutputFileName(cel);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &nowe), 0);
    const bool zapisany = zapis == 0   ? zapiszKonfiguracje(cel.toStdString())
                          : zapis == 1 ? zapiszRaport(cel.toStdString(), std::string(3 * LIMIT, 'r'))
                                       : drukujWiersze(drukarka, wiersze, czcionka, QStringLiteral("x")) > 0;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &stare), 0);
    QVERIFY(!zapisany);
    QCOMPARE(odp.teksty.size(), 1);
    const QString komunikat = QString(odp.teksty[0]).remove(QChar(0x200B));
    // A save stops when it reserves the file's space; a printout, drawn
    // into memory first, where the limit counts as well, before the file.
    const QString powod = zapis == 2 ? QStringLiteral("plik jest zbyt duży; stary plik pozostał bez zmian")
                                     : QStringLiteral("nie można zarezerwować miejsca: plik jest zbyt duży; stary "
                                                      "plik pozostał bez zmian");
    QVERIFY2(komunikat.contains(cel) && komunikat.endsWith(QStringLiteral(" (") + powod + QLatin1Char(')')),
             qPrintable(komunikat));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), stary);
    f.close();
    // Nothing beside the old file but what the program had there before.
    const QStringList ukryte = QFileInfo(cel).dir().entryList(QDir::Hidden | QDir::Files).filter(QRegularExpression(QStringLiteral("^\\.vardo")));
    QVERIFY2(ukryte.isEmpty(), qPrintable(ukryte.join(u' ')));
    if (zapis == 2) {
        QVERIFY(drukujWiersze(drukarka, wiersze, czcionka, QStringLiteral("x")) > 0);
        QCOMPARE(odp.teksty.size(), 1);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        QVERIFY(pdf.startsWith("%PDF") && pdf.size() > qsizetype(LIMIT));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    }
}

QTEST_MAIN(TestStart)
#include "test_start.moc"
