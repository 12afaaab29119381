// Error boxes that name a file, on a screen of 800x600 (or the size
// VARDO_EKRAN gives): a folder and a file name of 200 characters each wrap
// inside the box, which stays inside the screen, and the box still holds the
// whole name and its ".ctr". A printout into a file that cannot be written
// says why, as a save does, on every road that prints: the two windows and
// the routine they print through; on a full or nearly full file system an
// older file stays whole, nothing else is left, and the next print works.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextLayout>
#include <QtTest>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "forms/lacze/otwieranieokien.h"
#include "forms/program/oknoglowne.h"
#include "forms/program/wydrukraportu.h"
#include "forms/ramka/drukwierszy.h"
#include "plikkonfiguracji.h"
#include "pomoc_ekran.h"
#include "pomoc_gui.h"
#include "pomoc_okna.h"
#include "raport.h"

using namespace pomoc_gui;

namespace {

const QChar PODZIAL(0x200B);

// The text a message box shows, without the invisible places to break a line.
QString tekstOkna(QMessageBox* m)
{
    return QString(m->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text()).remove(PODZIAL);
}

// The box lies inside the screen's available area, and its text, laid out
// the way its label lays it out (wrapped at word boundaries), fits the
// label's width in every line and its height in all of them.
void sprawdzMiesciSie(QMessageBox* m)
{
    auto* etykieta = m->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(etykieta);
    const QRect ekran = m->screen()->availableGeometry();
    QVERIFY2(m->frameGeometry().width() <= ekran.width(),
             qPrintable(QStringLiteral("box %1 px wide on a screen of %2 px").arg(m->frameGeometry().width()).arg(ekran.width())));
    const int szerokosc = etykieta->contentsRect().width();
    QVERIFY(etykieta->geometry().right() < m->width());
    QTextLayout uklad(etykieta->text(), etykieta->font());
    QTextOption opcje;
    opcje.setWrapMode(QTextOption::WordWrap);
    uklad.setTextOption(opcje);
    uklad.beginLayout();
    int linie = 0;
    for (QTextLine l = uklad.createLine(); l.isValid(); l = uklad.createLine(), ++linie) {
        l.setLineWidth(szerokosc);
        QVERIFY2(l.naturalTextWidth() <= szerokosc,
                 qPrintable(QStringLiteral("line %1 is %2 px in a label of %3 px: %4")
                                .arg(linie)
                                .arg(l.naturalTextWidth())
                                .arg(szerokosc)
                                .arg(etykieta->text().mid(l.textStart(), l.textLength()))));
    }
    uklad.endLayout();
    QVERIFY(linie > 1);
    QVERIFY(etykieta->heightForWidth(etykieta->width()) <= etykieta->height());
}

// A print dialog sent to a PDF file at `sciezka` (the last printer of its
// list) and accepted as it stands.
Odpowiedz drukujDoPliku(const QString& sciezka)
{
    return [sciezka](QWidget* w) {
        auto* d = qobject_cast<QPrintDialog*>(w);
        QVERIFY2(d, qPrintable(QStringLiteral("not a print dialog: ") + nazwaOkna(w)));
        auto* drukarki = d->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* plik = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(drukarki && plik);
        drukarki->setCurrentIndex(drukarki->count() - 1);
        plik->setText(sciezka);
        d->accept();
    };
}

// The roads a printout into a file takes: the report window (its printer
// kept for the window's life), the event memory window (a printer for each
// print), and the routine both print through, on a PDF printer of its own.
enum class Droga {
    Raport,
    Pamiec,
    Wiersze
};

// Prints through `droga` into the file `cel`, every message box answered with
// OK; returns the texts of the boxes shown.
QStringList wydrukuj(Droga droga, const QString& cel)
{
    Odpowiedzi odp;
    odp.zawsze(QStringLiteral("QMessageBox"), nacisnij(QMessageBox::Ok));
    const QString okno = QStringLiteral("WydrukPamieciForm");
    switch (droga) {
    case Droga::Raport: {
        odp.krok([](QWidget* w) { return qobject_cast<QPrintDialog*>(w) != nullptr; }, drukujDoPliku(cel));
        TWydrukForm* w = podajWydrukForm(MainForm);
        w->show();
        kontrolka<QAbstractButton>(w, "DrukujButton")->click();
        w->hide();
        break;
    }
    case Droga::Pamiec:
        odp.gdy(okno, nacisnij("DrukujButton"));
        odp.krok([](QWidget* w) { return qobject_cast<QPrintDialog*>(w) != nullptr; }, drukujDoPliku(cel));
        odp.gdy(okno, nacisnij("AnulujButton"));
        pokazWydrukPamieci(MainForm);
        break;
    case Droga::Wiersze: {
        QPrinter drukarka(QPrinter::HighResolution);
        drukarka.setOutputFormat(QPrinter::PdfFormat);
        drukarka.setOutputFileName(cel);
        const QStringList wiersze{QStringLiteral("wiersz 1"), QStringLiteral("wiersz 2")};
        drukujWiersze(drukarka, wiersze, QFont(QStringLiteral("DejaVu Sans Mono"), 10), QStringLiteral("Nagłówek"));
        break;
    }
    }
    if (!odp.wszystkie())
        qWarning("a step of the print was not taken");
    QStringList teksty;
    for (const QString& t : odp.teksty)
        teksty << QString(t).remove(PODZIAL);
    return teksty;
}

// A small file system of this test's own: a tmpfs of 1 MiB mounted in a
// mount namespace private to the test (so that nothing else meets the full
// disk and nothing stays mounted after it); empty with the reason when it
// cannot be mounted (that needs root).
QString malyTmpfs(QString& powod)
{
    static QString katalog, blad;
    static bool proba = false;
    if (!proba) {
        proba = true;
        QByteArray wzor = QDir::tempPath().toLocal8Bit() + "/vardo-tmpfs-XXXXXX";
        if (!mkdtemp(wzor.data()))
            blad = QStringLiteral("no folder for a mount point: ") + QString::fromLocal8Bit(std::strerror(errno));
        else if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                 ::mount("vardo-test", wzor.constData(), "tmpfs", 0, "size=1m,mode=0700") != 0) {
            blad = QStringLiteral("a small tmpfs cannot be mounted (needs root, CAP_SYS_ADMIN): ") +
                   QString::fromLocal8Bit(std::strerror(errno));
            ::rmdir(wzor.constData());
        } else {
            katalog = QString::fromLocal8Bit(wzor);
        }
    }
    powod = blad;
    return katalog;
}

// Fills the file system of folder `katalog` with the file `nazwa` until
// `zostaw` bytes (a number of its blocks) are free.
bool zapelnij(const QString& katalog, const QString& nazwa, qint64 zostaw)
{
    struct statvfs s {};
    if (::statvfs(katalog.toLocal8Bit().constData(), &s) != 0)
        return false;
    const qint64 blok = qint64(s.f_frsize);
    const qint64 wolne = qint64(s.f_bavail) * blok;
    const qint64 ile = wolne - zostaw;
    const int fd = ::open(QDir(katalog).filePath(nazwa).toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    const bool ok = ile <= 0 || ::posix_fallocate(fd, 0, off_t(ile)) == 0;
    ::close(fd);
    return ok && ::statvfs(katalog.toLocal8Bit().constData(), &s) == 0 && qint64(s.f_bavail) * blok <= zostaw;
}

// Empties the folder `katalog` (a mount point, which itself stays).
void oproznij(const QString& katalog)
{
    QDir d(katalog);
    for (const QFileInfo& i : d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        i.isDir() && !i.isSymLink() ? (void)QDir(i.filePath()).removeRecursively() : (void)QFile::remove(i.filePath());
}

// The text pdftotext reads from the PDF `sciezka`; empty when it cannot.
QString tekstPdf(const QString& sciezka)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), sciezka, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class TestKomunikatyBledow : public QObject {
    Q_OBJECT

public:
    static void initMain() { ustalEkranTestu(); }

private slots:
    void longFileNamesWrapInsideTheBox_data();
    void longFileNamesWrapInsideTheBox();
    void printThatCannotStartSaysWhy_data();
    void printThatCannotStartSaysWhy();
    void printIntoAFullFileSystem_data();
    void printIntoAFullFileSystem();
    void cleanupTestCase();
};

void TestKomunikatyBledow::longFileNamesWrapInsideTheBox_data()
{
    QTest::addColumn<int>("przypadek");
    QTest::newRow("configuration saved") << 0;
    QTest::newRow("configuration opened") << 1;
    QTest::newRow("report text saved") << 2;
}

void TestKomunikatyBledow::longFileNamesWrapInsideTheBox()
{
    QFETCH(int, przypadek);
    Program p(4);
    const QString folder = p.sciezka(QString(200, QLatin1Char('k')));
    const std::string sciezka = (folder + QLatin1Char('/') + QString(200, QLatin1Char('n')) + QStringLiteral(".ctr")).toStdString();
    const std::function<void()> polecenia[] = {
        [&] { QVERIFY(!zapiszKonfiguracje(sciezka)); },
        [&] { QVERIFY(otworzKonfiguracje(sciezka) == WynikOtwarcia::BrakPliku); },
        [&] { QVERIFY(!zapiszRaport(sciezka, "x")); },
    };
    const QString s = QString::fromStdString(sciezka);
    const QString komunikaty[] = {
        QStringLiteral("Nie znaleziono pliku  %1 (nie można utworzyć: nie ma takiego pliku lub folderu)").arg(s),
        QStringLiteral("Nie znaleziono pliku  %1 (nie ma takiego pliku lub folderu)").arg(s),
        QStringLiteral("Nie można zapisać pliku %1 (nie można utworzyć: nie ma takiego pliku lub folderu)").arg(s),
    };
    Odpowiedzi odp;
    odp.dodaj(sprawdz(
        [&](QWidget* w) {
            auto* m = qobject_cast<QMessageBox*>(w);
            QVERIFY(m);
            QCOMPARE(tekstOkna(m), komunikaty[przypadek]);
            sprawdzMiesciSie(m);
        },
        nacisnij(QMessageBox::Ok)));
    polecenia[przypadek]();
    QVERIFY(odp.wszystkie());
}

void TestKomunikatyBledow::printThatCannotStartSaysWhy_data()
{
    QTest::addColumn<Droga>("droga");
    QTest::addColumn<QString>("sciezka");
    QTest::addColumn<QString>("powod");
    const QString brak = QStringLiteral("brak/wydruk.pdf");
    const QString przezPlik = QStringLiteral("zwykly/wydruk.pdf");
    const QString nieMa = QStringLiteral("nie można utworzyć: nie ma takiego pliku lub folderu");
    const QString nieFolder = QStringLiteral("nie można otworzyć: część ścieżki nie jest folderem");
    const std::pair<const char*, Droga> drogi[] = {
        {"report", Droga::Raport}, {"event memory", Droga::Pamiec}, {"lines", Droga::Wiersze}};
    for (const auto& [nazwa, droga] : drogi) {
        QTest::addRow("%s, missing folder", nazwa) << droga << brak << nieMa;
        QTest::addRow("%s, through a regular file", nazwa) << droga << przezPlik << nieFolder;
        QTest::addRow("%s, a folder", nazwa) << droga << QStringLiteral("folder") << QStringLiteral("to jest folder");
        QTest::addRow("%s, a pipe", nazwa) << droga << QStringLiteral("potok") << QStringLiteral("to nie jest zwykły plik");
    }
}

void TestKomunikatyBledow::printThatCannotStartSaysWhy()
{
    QFETCH(Droga, droga);
    QFETCH(QString, sciezka);
    QFETCH(QString, powod);
    Program p(4);
    QFile zwykly(p.sciezka(QStringLiteral("zwykly")));
    QVERIFY(zwykly.open(QIODevice::WriteOnly));
    zwykly.close();
    const QDir katalog = QFileInfo(zwykly).dir();
    QVERIFY(katalog.mkpath(QStringLiteral("folder")));
    QCOMPARE(::mkfifo(p.sciezka(QStringLiteral("potok")).toLocal8Bit().constData(), 0600), 0);
    const QDir::Filters wszystko = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    const QStringList przed = katalog.entryList(wszystko);
    const QString cel = p.sciezka(sciezka);
    QCOMPARE(wydrukuj(droga, cel), QStringList{QStringLiteral("Nie można zapisać pliku %1 (%2)").arg(cel, powod)});
    // Nothing made, nothing replaced: the pipe and the folder are as they were.
    QCOMPARE(katalog.entryList(wszystko), przed);
    QVERIFY(QFileInfo(p.sciezka(QStringLiteral("folder"))).isDir());
    QVERIFY(QDir(p.sciezka(QStringLiteral("folder"))).isEmpty());
    QCOMPARE(QFileInfo(p.sciezka(QStringLiteral("zwykly"))).size(), 0);
}

void TestKomunikatyBledow::printIntoAFullFileSystem_data()
{
    QTest::addColumn<Droga>("droga");
    QTest::addColumn<bool>("prawiePelny");
    const std::pair<const char*, Droga> drogi[] = {
        {"report", Droga::Raport}, {"event memory", Droga::Pamiec}, {"lines", Droga::Wiersze}};
    for (const auto& [nazwa, droga] : drogi) {
        QTest::addRow("%s, full", nazwa) << droga << false;
        QTest::addRow("%s, room for all but the last block", nazwa) << droga << true;
    }
}

// An older printout on a file system with no room, or with room for all of
// the new one but its last block: the save's message with its reason, the
// old file as it was, nothing else left beside it; then a print into a folder
// with room (the report window with the printer it kept) gives a readable PDF
// as the one printed before.
void TestKomunikatyBledow::printIntoAFullFileSystem()
{
    QFETCH(Droga, droga);
    QFETCH(bool, prawiePelny);
    QString brak;
    const QString tmpfs = malyTmpfs(brak);
    if (tmpfs.isEmpty())
        QSKIP(qPrintable(brak));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    Program p(4);
    oproznij(tmpfs);
    QTemporaryDir miejsce;
    auto czytelny = [&](const QString& pdf) {
        const QString tekst = tekstPdf(pdf);
        const QString oczekiwany = droga == Droga::Raport   ? WydrukForm->podajLinie().value(1).trimmed()
                                   : droga == Droga::Pamiec ? QStringLiteral("Pamięć zdarzeń")
                                                            : QStringLiteral("wiersz 2");
        QVERIFY(!oczekiwany.isEmpty());
        QVERIFY2(tekst.contains(oczekiwany), qPrintable(oczekiwany + QStringLiteral(" not in:\n") + tekst.left(400)));
    };
    const QString pierwszy = miejsce.filePath(QStringLiteral("pierwszy.pdf"));
    QCOMPARE(wydrukuj(droga, pierwszy), QStringList());
    czytelny(pierwszy);
    struct statvfs s {};
    QCOMPARE(::statvfs(tmpfs.toLocal8Bit().constData(), &s), 0);
    const qint64 blok = qint64(s.f_frsize);
    const qint64 wolne = prawiePelny ? (QFileInfo(pierwszy).size() - 1) / blok * blok : 0;
    QVERIFY2(!prawiePelny || wolne > 0, "the printout fits in one block");

    QDir katalog(tmpfs);
    QVERIFY(katalog.mkdir(QStringLiteral("wydruki")));
    const QString cel = katalog.filePath(QStringLiteral("wydruki/wydruk.pdf"));
    const QByteArray stary(3000, 's');
    QFile f(cel);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(stary) == stary.size());
    f.close();
    QVERIFY(zapelnij(tmpfs, QStringLiteral("wypelniacz"), wolne));

    QCOMPARE(wydrukuj(droga, cel),
             QStringList{QStringLiteral("Nie można zapisać pliku %1 (nie można zarezerwować miejsca: brak miejsca na "
                                        "dysku; stary plik pozostał bez zmian)")
                             .arg(cel)});
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), stary);
    f.close();
    QCOMPARE(QDir(katalog.filePath(QStringLiteral("wydruki"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("wydruk.pdf")});

    // The next print, into a folder with room: no message, a whole PDF.
    const QString nastepny = miejsce.filePath(QStringLiteral("nastepny.pdf"));
    QCOMPARE(wydrukuj(droga, nastepny), QStringList());
    czytelny(nastepny);
    oproznij(tmpfs);
}

void TestKomunikatyBledow::cleanupTestCase()
{
    QString brak;
    const QString tmpfs = malyTmpfs(brak);
    if (!tmpfs.isEmpty() && ::umount2(tmpfs.toLocal8Bit().constData(), MNT_DETACH) == 0)
        ::rmdir(tmpfs.toLocal8Bit().constData());
}

QTEST_MAIN(TestKomunikatyBledow)
#include "test_komunikatybledow.moc"
