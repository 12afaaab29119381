// The built program under a real X server (Xvfb): it starts, shows its main
// window and the about box, ends on SIGTERM with exit code 0 and writes its
// settings file. The windows without title-bar buttons tell the window
// manager so. Skipped when xvfb-run or xwininfo is not installed.
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "forms/edytory/elementyliniowe/powtorzonynumer.h"
#include "forms/lacze/transmisja.h"

namespace {

// In the X server: the repeated-number warning shown, the transfer window
// made (not shown: it would start a transfer), and the Motif hints of each
// as xprop prints them, one line a window.
int oknaBezPrzyciskow(int argc, char** argv)
{
    QApplication a(argc, argv);
    TPowtNrLogicznyForm powtorzony(nullptr);
    TTransmisjaForm transmisja(nullptr);
    powtorzony.show();
    transmisja.winId();
    QApplication::processEvents();
    for (QWidget* w : {static_cast<QWidget*>(&powtorzony), static_cast<QWidget*>(&transmisja)}) {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(w->winId()), QStringLiteral("_MOTIF_WM_HINTS")});
        xprop.waitForFinished(60000);
        printf("%s %s", qPrintable(w->objectName()), xprop.readAllStandardOutput().constData());
    }
    return 0;
}

}  // namespace

class TestX11 : public QObject {
    Q_OBJECT

private slots:
    void startsShowsWindowsAndEndsOnSigterm()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (xvfb.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
            QSKIP("xvfb-run or xwininfo is not installed");
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../../app/vardocfg");
        QVERIFY2(QFile::exists(program), qPrintable(program));
        QTemporaryDir katalog;
        QVERIFY(katalog.isValid());
        // Inside the X server: start the program, wait for the about box to be
        // mapped, list the windows, then SIGTERM and keep the exit code. The
        // caps are generous: on a busy machine each listing of the windows can
        // take a good part of a second.
        const QString skrypt = QStringLiteral(
            "\"$0\" & p=$!\n"
            "for i in $(seq 1200); do\n"
            "  xwininfo -root -tree > okna.txt 2>/dev/null\n"
            "  grep -q 'Informacje o programie' okna.txt && break\n"
            "  sleep 0.1\n"
            "done\n"
            "kill -TERM $p\n"
            "wait $p\n"
            "echo $? > kod.txt\n");
        QProcess x;
        x.setWorkingDirectory(katalog.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        x.setProcessEnvironment(env);
        x.start(xvfb, {QStringLiteral("-a"), QStringLiteral("sh"), QStringLiteral("-c"), skrypt, program});
        QVERIFY(x.waitForFinished(480000));
        auto wczytaj = [&](const char* n) {
            QFile f(katalog.filePath(QString::fromLatin1(n)));
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };
        const QString okna = wczytaj("okna.txt");
        QVERIFY2(okna.contains(QStringLiteral("Konfiguracja central systemu Vardo 7000")), qPrintable(okna.left(2000)));
        QVERIFY(okna.contains(QStringLiteral("Informacje o programie")));
        QCOMPARE(wczytaj("kod.txt").trimmed(), QStringLiteral("0"));
        QVERIFY(QFile::exists(katalog.filePath(QStringLiteral("vardocfg.ini"))));
    }

    // The window manager may move these windows and nothing else: no close,
    // minimise or maximise button, no resizing (Motif hints: functions and
    // decorations given; move only; border and title).
    void windowsWithoutTitleBarButtonsSaySo()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (xvfb.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
            QSKIP("xvfb-run or xprop is not installed");
        QProcess x;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("VARDO_X11_PASEK"), QStringLiteral("1"));
        x.setProcessEnvironment(env);
        x.start(xvfb, {QStringLiteral("-a"), QCoreApplication::applicationFilePath()});
        QVERIFY(x.waitForFinished(480000));
        const QString wynik = QString::fromUtf8(x.readAllStandardOutput());
        for (const char* okno : {"PowtNrLogicznyForm", "TransmisjaForm"})
            QVERIFY2(wynik.contains(QStringLiteral("%1 _MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x4, 0xa, 0x0, 0x0")
                                        .arg(QLatin1String(okno))),
                     qPrintable(wynik + QString::fromUtf8(x.readAllStandardError())));
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("VARDO_X11_PASEK"))
        return oknaBezPrzyciskow(argc, argv);
    QCoreApplication aplikacja(argc, argv);
    TestX11 t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_x11.moc"
