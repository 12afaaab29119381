// The built program under a real X server (Xvfb): it starts, shows its main
// window and the about box, ends on SIGTERM with exit code 0 and writes its
// settings file. Skipped when xvfb-run or xwininfo is not installed.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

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
};

QTEST_GUILESS_MAIN(TestX11)
#include "test_x11.moc"
