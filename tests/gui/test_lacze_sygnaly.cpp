// SIGTERM or SIGHUP while the program runs, delivered to the process as a
// logout, a closed terminal or `kill` delivers it: the signal takes the main
// window's close road. A running
// transfer is stopped first as its own "Zakończ" stops it (a read puts the
// configuration back), every question is asked and its answer honoured, and a
// second signal while a question is open ends the program through its normal
// shutdown without saving. The whole program runs in a temporary folder; the
// panel is the simulator on a pseudo-terminal.
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <deque>
#include <functional>

#include <unistd.h>

#include "centrala.h"
#include "forms/lacze/wspolnelacza.h"
#include "forms/lacze/laczenie.h"
#include "forms/program/oknoglowne.h"
#include "plikkonfiguracji.h"
#include "pomoc_edytorow.h"
#include "pomoc_konfiguracji.h"
#include "portrs.h"
#include "forms/program/start.h"
#include "strefa.h"
#include "sygnalizator.h"
#include "forms/edytory/strefyform.h"
#include "symulator.h"
#include "transmisjaRS.h"

namespace {

// The modal window a step waits for: message boxes by their class, the
// program's windows by their object name.
QString nazwaOkna(QWidget* w)
{
    if (!w)
        return {};
    if (qobject_cast<QMessageBox*>(w))
        return QStringLiteral("QMessageBox");
    return w->objectName();
}

void kliknij(QWidget* okno, const char* przycisk)
{
    auto* b = kontrolka<QAbstractButton>(okno, przycisk);
    if (!b)
        return;
    QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
}

void wyslijSygnal(int sygnal = SIGTERM) { ::kill(::getpid(), sygnal); }

// A run of the whole program driven by a script: each step waits until its
// condition holds, then acts (queued, so that a modal window it opens runs
// its loop outside the script's tick). Start-up windows are answered on the
// way: the about box is confirmed, the connect dialog either left to find the
// simulated panel or closed (off-line), the panel choice closed; windows
// named by `bezOdpowiedzi` are left as they are. A run that does not end is
// ended after a generous cap, and counted as failed.
class Przebieg {
public:
    explicit Przebieg(QString portPanelu = {}) : port(std::move(portPanelu))
    {
        zegar.setInterval(10);
        QObject::connect(&zegar, &QTimer::timeout, [this] { tik(); });
    }
    ~Przebieg() { ustalZrodloPortow(nullptr); }

    // Step `opis`: once `warunek` holds, `dzialanie`.
    Przebieg& gdy(const char* opis, std::function<bool()> warunek, std::function<void()> dzialanie)
    {
        kroki.push_back({QString::fromUtf8(opis), std::move(warunek), std::move(dzialanie)});
        return *this;
    }
    // Step: once window `okno` is the active modal one, `dzialanie` on it.
    Przebieg& okno(const char* okno, std::function<void(QWidget*)> dzialanie)
    {
        const QString n = QString::fromLatin1(okno);
        return gdy(
            okno, [n] { return nazwaOkna(QApplication::activeModalWidget()) == n; },
            [dzialanie] { dzialanie(QApplication::activeModalWidget()); });
    }
    Przebieg& kliknijW(const char* okno, const char* przycisk)
    {
        return this->okno(okno, [przycisk](QWidget* w) { kliknij(w, przycisk); });
    }
    // Step: start-up is over (a model chosen), the main window is up and
    // nothing modal is open.
    Przebieg& gdyGlowne(const char* opis, std::function<void()> dzialanie)
    {
        return gdy(
            opis,
            [] {
                return MainForm && MainForm->isVisible() && !MainForm->czyPierwszaAktywacja() &&
                       centrala && centrala->podajTyp() != 0 && !QApplication::activeModalWidget();
            },
            std::move(dzialanie));
    }

    // Start-up window `okno` is left to the run's own steps and signals.
    Przebieg& bezOdpowiedzi(const char* okno)
    {
        pominiete << QString::fromLatin1(okno);
        return *this;
    }

    // Runs the program in `katalog`; its exit code.
    int uruchom(const QString& katalog)
    {
        const QString stary = QDir::currentPath();
        if (!QDir::setCurrent(katalog))
            return -1;
        const QString p = port;
        ustalZrodloPortow([p] { return p.isEmpty() ? QStringList() : QStringList{p}; });
        czas.start();
        zegar.start();
        const int kod = przebiegProgramu(*qApp);
        zegar.stop();
        QDir::setCurrent(stary);
        return kod;
    }

    // Steps not taken, with the first one's description.
    QString zostalo() const { return kroki.empty() ? QString() : kroki.front().opis; }
    bool przekroczony = false;
    QStringList widziane;  // modal windows seen, in order

private:
    struct Krok {
        QString opis;
        std::function<bool()> warunek;
        std::function<void()> dzialanie;
    };

    void tik()
    {
        QWidget* m = QApplication::activeModalWidget();
        const QString n = nazwaOkna(m);
        if (m && (widziane.isEmpty() || widziane.back() != n))
            widziane << n;
        if (czas.elapsed() > 120000 && !przekroczony) {
            // Never hang the suite: the run is ended and the test fails.
            przekroczony = true;
            QCoreApplication::exit(1);
            return;
        }
        if (!kroki.empty() && kroki.front().warunek()) {
            Krok k = std::move(kroki.front());
            kroki.pop_front();
            QTimer::singleShot(0, qApp, k.dzialanie);
            return;
        }
        if (m == ostatni)
            return;
        ostatni = m;
        if (pominiete.contains(n))
            return;
        // Start-up windows no step is waiting for.
        if (n == QStringLiteral("AboutForm")) {
            kliknij(m, "OkButton");
        } else if (n == QStringLiteral("LaczenieForm")) {
            LaczenieForm->ustalInterwaly(50, 200);
            if (port.isEmpty())
                kliknij(m, "OffLineButton");
        } else if (n == QStringLiteral("WyborCentraliForm")) {
            QMetaObject::invokeMethod(m, "close", Qt::QueuedConnection);
        }
    }

    QString port;
    QStringList pominiete;
    std::deque<Krok> kroki;
    QTimer zegar;
    QElapsedTimer czas;
    QWidget* ostatni = nullptr;
};

// Counts the showings of the window named `nazwa` (one too brief for a step
// to see it as the active one counts as well).
class Pokazania : public QObject {
public:
    explicit Pokazania(const char* n) : nazwa(QString::fromLatin1(n)) { qApp->installEventFilter(this); }
    int liczba = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType() && o->objectName() == nazwa)
            ++liczba;
        return false;
    }

private:
    QString nazwa;
};

QByteArray wczytaj(const QString& sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The settings the shutdown writes for a run in Polish with `folder` the last
// folder used and the model of type `typ`.
QByteArray ustawienia(const QByteArray& folder, char typ)
{
    return QByteArray("/dev") + char(folder.size()) + folder + QByteArray("\x01\x06polish", 8) + typ;
}

// The main window's menu item `nazwa` can be chosen: start-up is over and the
// link to the panel is up.
bool dostepna(const char* nazwa)
{
    QAction* a = MainForm ? MainForm->pozycja(nazwa) : nullptr;
    return a && a->isEnabled() && portRS && portRS->czyOtwarty();
}

bool aktywne(const char* okno)
{
    return nazwaOkna(QApplication::activeModalWidget()) == QString::fromLatin1(okno);
}

// Types a file name into the file dialog and accepts it.
void wybierzPlik(QWidget* w, const QString& sciezka)
{
    auto* d = qobject_cast<QFileDialog*>(w);
    QVERIFY(d);
    auto* e = kontrolka<QLineEdit>(d, "fileNameEdit");
    QVERIFY(e);
    e->setText(sciezka);
    QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
}

// The whole configuration as the file holds it.
std::string obraz()
{
    ustawFlagiZapisu();
    return obrazPlikuKonfiguracji();
}

}  // namespace

class TestLaczeSygnaly : public QObject {
    Q_OBJECT

private slots:
    // Whatever this test was started with (nohup), a hangup reaches the program.
    void initTestCase() { std::signal(SIGHUP, SIG_DFL); }
    void signalAsksTheSaveQuestionEvenFromTheSavesFileDialog_data();
    void signalAsksTheSaveQuestionEvenFromTheSavesFileDialog();
    void signalDuringTheConnectSearchClosesItAndThePanelChoice_data();
    void signalDuringTheConnectSearchClosesItAndThePanelChoice();
    void editorCancelKeepsTheEditsAndALaterSignalAsksAgain();
    void writeResumedAfterTheSignalCompletes();
    void readStoppedPutsTheConfigurationBackBeforeTheSave();
    void secondSignalWhileTheSaveQuestionIsOpenEndsWithoutSaving();
    void saveDuringATransferIsRefusedAndChangesNoClassFlag();
};

void TestLaczeSygnaly::signalAsksTheSaveQuestionEvenFromTheSavesFileDialog_data()
{
    QTest::addColumn<int>("sygnal");
    QTest::addColumn<bool>("wOknieZapisu");
    QTest::addColumn<bool>("drugiSygnal");
    QTest::newRow("SIGTERM: question, saved") << int(SIGTERM) << false << false;
    QTest::newRow("SIGHUP: question, saved") << int(SIGHUP) << false << false;
    QTest::newRow("SIGTERM in the file dialog: question again, saved") << int(SIGTERM) << true << false;
    QTest::newRow("SIGHUP in the file dialog: question again, saved") << int(SIGHUP) << true << false;
    QTest::newRow("SIGTERM in the file dialog, again at the question: unsaved") << int(SIGTERM) << true << true;
}

// Unsaved changes and a signal: the save question, and "Zapisz" saves them.
// With the question already open (Plik, Zakończ) and its "Zapisz" at the file
// dialog, the signal closes the file dialog as its close box would and the
// question comes back; only a signal while the question is on top ends the
// program without saving.
void TestLaczeSygnaly::signalAsksTheSaveQuestionEvenFromTheSavesFileDialog()
{
    QFETCH(int, sygnal);
    QFETCH(bool, wOknieZapisu);
    QFETCH(bool, drugiSygnal);
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    const QString plikKonf = katalog.filePath(QStringLiteral("zmiany.ctr"));
    std::string przed;
    QPointer<QWidget> pierwszeOkno;
    Przebieg p;
    p.gdyGlowne("changed", [&] {
        przyBezczynnymWatku([] { pomoc::zmienKonfiguracje(2); });
        centrala->ustalZmiany(1);
        przed = obraz();
        if (wOknieZapisu)
            MainForm->pozycja("Zakoncz1")->trigger();
        else
            wyslijSygnal(sygnal);
    });
    if (wOknieZapisu) {
        p.kliknijW("ZapiszForm", "ZapiszButton")
            .okno("SaveDialog1", [&](QWidget* w) {
                pierwszeOkno = w;
                wyslijSygnal(sygnal);
            })
            // The first file dialog is gone: the question open now is a new one.
            .gdy(
                "question again", [&] { return !pierwszeOkno && aktywne("ZapiszForm"); }, [&] {
                if (drugiSygnal)
                    wyslijSygnal(SIGTERM);
                else
                    kliknij(QApplication::activeModalWidget(), "ZapiszButton"); });
    } else {
        p.kliknijW("ZapiszForm", "ZapiszButton");
    }
    if (!drugiSygnal)
        p.okno("SaveDialog1", [&](QWidget* w) { wybierzPlik(w, plikKonf); });
    QCOMPARE(p.uruchom(katalog.path()), 0);
    QVERIFY2(!p.przekroczony && p.zostalo().isEmpty(),
             qPrintable(p.zostalo() + QStringLiteral(": ") + p.widziane.join(QLatin1Char(' '))));
    const QString ini = katalog.filePath(QStringLiteral("vardocfg.ini"));
    if (drugiSygnal) {
        QCOMPARE(QDir(katalog.path()).entryList(QDir::Files), QStringList{QStringLiteral("vardocfg.ini")});
        QCOMPARE(wczytaj(ini), ustawienia({}, 4));
    } else {
        QVERIFY(!przed.empty());
        QVERIFY(wczytaj(plikKonf) == QByteArray::fromStdString(przed));
        QCOMPARE(wczytaj(ini), ustawienia(katalog.path().toUtf8(), 4));
    }
}

void TestLaczeSygnaly::signalDuringTheConnectSearchClosesItAndThePanelChoice_data()
{
    QTest::addColumn<int>("sygnal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

// First start, no model remembered: a signal while the connect dialog
// searches closes it off-line, which opens the panel choice; the road closes
// the choice as its close box would (the default model) and the program ends.
// The search's ticks are put far off, so that the signal meets the dialog
// still searching.
void TestLaczeSygnaly::signalDuringTheConnectSearchClosesItAndThePanelChoice()
{
    QFETCH(int, sygnal);
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    Pokazania wybor("WyborCentraliForm");
    Przebieg p(QStringLiteral("ttyNIEMA"));
    p.bezOdpowiedzi("LaczenieForm").bezOdpowiedzi("WyborCentraliForm").okno("LaczenieForm", [&](QWidget*) {
        LaczenieForm->ustalInterwaly(3600000, 3600000);
        wyslijSygnal(sygnal);
    });
    QCOMPARE(p.uruchom(katalog.path()), 0);
    QVERIFY2(!p.przekroczony && p.zostalo().isEmpty(),
             qPrintable(p.zostalo() + QStringLiteral(": ") + p.widziane.join(QLatin1Char(' '))));
    QVERIFY(p.widziane.contains(QStringLiteral("LaczenieForm")));
    QCOMPARE(wybor.liczba, 1);
    QCOMPARE(wczytaj(katalog.filePath(QStringLiteral("vardocfg.ini"))), ustawienia({}, 4));
}

// An editor open with a changed zone: the signal closes it as its close box
// does; "Cancel" to "Zmiany będą anulowane!" keeps it open with the change.
// Confirmed, the change is saved when a later signal asks about it.
void TestLaczeSygnaly::editorCancelKeepsTheEditsAndALaterSignalAsksAgain()
{
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    const QString plikKonf = katalog.filePath(QStringLiteral("strefy.ctr"));
    QString pytanie;
    Przebieg p;
    p.gdyGlowne("zone editor", [] { MainForm->pozycja("Strefy1")->trigger(); })
        .okno("StrefyForm", [](QWidget* w) {
            wpisz(kontrolka<QComboBox>(w, "WariantComboBox"), QStringLiteral("5"));
            wyslijSygnal();
        })
        .okno("QMessageBox", [&](QWidget* w) {
            auto* mb = static_cast<QMessageBox*>(w);
            pytanie = mb->text();
            QMetaObject::invokeMethod(mb->button(QMessageBox::Cancel), "click", Qt::QueuedConnection);
        })
        .gdy(
            "editor still open after Cancel", [] { return nazwaOkna(QApplication::activeModalWidget()) == QStringLiteral("StrefyForm"); }, [] { kliknij(QApplication::activeModalWidget(), "OkButton"); })
        .gdyGlowne("change kept, signal again", [] { wyslijSygnal(); })
        .kliknijW("ZapiszForm", "ZapiszButton")
        .okno("SaveDialog1", [&](QWidget* w) { wybierzPlik(w, plikKonf); });
    QCOMPARE(p.uruchom(katalog.path()), 0);
    QVERIFY2(!p.przekroczony && p.zostalo().isEmpty(), qPrintable(p.zostalo() + QStringLiteral(": ") + p.widziane.join(QLatin1Char(' '))));
    QCOMPARE(pytanie, QString::fromUtf8("Uwaga! Zmiany będą anulowane!"));
    // The saved file holds zone 1 with variant 5.
    QVERIFY(QFile::exists(plikKonf));
    centrala = utworzCentrale(4);
    centrala->ustalLimity();
    centrala->utworzKonfiguracje();
    QCOMPARE(otworzKonfiguracje(plikKonf.toStdString()), WynikOtwarcia::Otwarty);
    QCOMPARE(tablicaStref[0]->podajOpisWariantu(nullptr, 0), 5);
    usun(centrala);
    QCOMPARE(wczytaj(katalog.filePath(QStringLiteral("vardocfg.ini"))), ustawienia(katalog.path().toUtf8(), 4));
}

// A panel write running: the signal stops it and asks the transfer question;
// "Wznów transmisję" goes on to the end and the program keeps running. The
// panel answers slowly (a second a record) until the question is up, so the
// write is still running when the signal comes.
void TestLaczeSygnaly::writeResumedAfterTheSignalCompletes()
{
    SymulatorCentrali sym(4, 40);
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    QString etykieta;
    Przebieg p(QString::fromStdString(sym.nazwaPortu()));
    p.gdy(
         "connected", [] { return dostepna("ZapisDoCentrali1") && !QApplication::activeModalWidget(); },
         [] { MainForm->pozycja("ZapisDoCentrali1")->trigger(); })
        .okno("WyslKonfForm", [&](QWidget* w) {
            sym.ustalTempo(0, 1000);
            sym.zerujStatystyke();
            kliknij(w, "OKButton");
        })
        .gdy(
            "write running", [&] { return aktywne("TransmisjaForm") && sym.podajStatystyke().wymiany >= 2; }, [] { wyslijSygnal(); })
        .okno("TransZakonczForm", [&](QWidget* w) {
            sym.ustalTempo(0, 0);
            kliknij(w, "PonowButton");
        })
        .okno("TransKoniecForm", [&](QWidget* w) {
            etykieta = kontrolka<QLabel>(w, "Label1")->text();
            kliknij(w, "OkButton");
        })
        .gdyGlowne("written, signal again", [] { wyslijSygnal(); })
        .kliknijW("ZapiszForm", "BezZapisuButton");
    QCOMPARE(p.uruchom(katalog.path()), 0);
    QVERIFY2(!p.przekroczony && p.zostalo().isEmpty(),
             qPrintable(p.zostalo() + QStringLiteral(": ") + p.widziane.join(QLatin1Char(' '))));
    // The write went on to its end after the question.
    QCOMPARE(etykieta, QString::fromUtf8("Transmisja zakończona!"));
    QVERIFY(!sym.podajRekordy().empty());
    QCOMPARE(wczytaj(katalog.filePath(QStringLiteral("vardocfg.ini"))), ustawienia({}, 4));
}

// A panel read running over a changed configuration: the signal stops it as
// its "Zakończ" does, the configuration is put back, and only then is the
// save question asked; "Zapisz" saves exactly the configuration from before
// the read.
void TestLaczeSygnaly::readStoppedPutsTheConfigurationBackBeforeTheSave()
{
    SymulatorCentrali sym(4, 40);
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    const QString plikKonf = katalog.filePath(QStringLiteral("przed.ctr"));
    std::string przed;
    Przebieg p(QString::fromStdString(sym.nazwaPortu()));
    p.gdy(
         "connected", [] { return dostepna("OdczytzCentrali1") && !QApplication::activeModalWidget(); },
         [&] {
             // The user's configuration differs from the panel's.
             przyBezczynnymWatku([] { pomoc::zmienKonfiguracje(2); });
             centrala->ustalZmiany(1);
             przed = obraz();
             sym.ustalTempo(0, 1000);
             sym.zerujStatystyke();
             MainForm->pozycja("OdczytzCentrali1")->trigger();
         })
        .gdy(
            "read running", [&] { return aktywne("TransmisjaForm") && sym.podajStatystyke().odpowiedzi >= 2; },
            [] { wyslijSygnal(); })
        .okno("TransZakonczForm", [&](QWidget* w) {
            sym.ustalTempo(0, 0);
            kliknij(w, "ZakonczButton");
        })
        .kliknijW("ZapiszForm", "ZapiszButton")
        .okno("SaveDialog1", [&](QWidget* w) { wybierzPlik(w, plikKonf); });
    QCOMPARE(p.uruchom(katalog.path()), 0);
    QVERIFY2(!p.przekroczony && p.zostalo().isEmpty(),
             qPrintable(p.zostalo() + QStringLiteral(": ") + p.widziane.join(QLatin1Char(' '))));
    // The transfer's end dialog came (and went) before the save question.
    const QStringList w = p.widziane;
    QVERIFY2(w.indexOf(QStringLiteral("TransKoniecForm")) > w.indexOf(QStringLiteral("TransZakonczForm")) &&
                 w.indexOf(QStringLiteral("ZapiszForm")) > w.indexOf(QStringLiteral("TransKoniecForm")),
             qPrintable(w.join(QLatin1Char(' '))));
    QVERIFY(!w.contains(QStringLiteral("QMessageBox")));
    QVERIFY(!przed.empty());
    QVERIFY(wczytaj(plikKonf) == QByteArray::fromStdString(przed));
    QCOMPARE(wczytaj(katalog.filePath(QStringLiteral("vardocfg.ini"))), ustawienia(katalog.path().toUtf8(), 4));
}

// Unsaved changes: the first signal asks the save question; a second one
// while it is open ends the program through its shutdown, without saving.
void TestLaczeSygnaly::secondSignalWhileTheSaveQuestionIsOpenEndsWithoutSaving()
{
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    Przebieg p;
    p.gdyGlowne("changed, signal", [] {
         centrala->ustalZmiany(1);
         wyslijSygnal();
     }).okno("ZapiszForm", [](QWidget*) { wyslijSygnal(); });
    QCOMPARE(p.uruchom(katalog.path()), 0);
    QVERIFY2(!p.przekroczony && p.zostalo().isEmpty(),
             qPrintable(p.zostalo() + QStringLiteral(": ") + p.widziane.join(QLatin1Char(' '))));
    QVERIFY(!p.widziane.contains(QStringLiteral("SaveDialog1")));
    QCOMPARE(QDir(katalog.path()).entryList(QDir::Files), QStringList{QStringLiteral("vardocfg.ini")});
    QCOMPARE(wczytaj(katalog.filePath(QStringLiteral("vardocfg.ini"))), ustawienia({}, 4));
}

// The save command while a read runs (as a quit path could reach it): it is
// refused with a message, no file dialog opens and no class flag changes (the
// HIB class is left out of the read, as a panel firmware without it does).
void TestLaczeSygnaly::saveDuringATransferIsRefusedAndChangesNoClassFlag()
{
    SymulatorCentrali sym(4, 40);
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    bool zapisano = true;
    int flagaHib = -1;
    QString tekst;
    Przebieg p(QString::fromStdString(sym.nazwaPortu()));
    p.gdy(
         "connected", [] { return dostepna("OdczytzCentrali1") && !QApplication::activeModalWidget(); },
         [&] {
             sym.ustalTempo(0, 1000);
             sym.zerujStatystyke();
             MainForm->pozycja("OdczytzCentrali1")->trigger();
         })
        .gdy(
            "read running", [&] { return aktywne("TransmisjaForm") && sym.podajStatystyke().odpowiedzi >= 1; },
            [&] {
                Hib::ustalDoTransmisji(0);
                zapisano = MainForm->Zapisdopliku2Click();
                flagaHib = liczbaHib > 0 ? obiekty[bazaHib]->czyDoTransmisji() : -1;
                // The read is still running; the user stops it.
                kliknij(QApplication::activeModalWidget(), "ZakonczButton");
            })
        .okno("QMessageBox", [&](QWidget* w) {
            auto* mb = static_cast<QMessageBox*>(w);
            tekst = mb->text();
            QMetaObject::invokeMethod(mb->button(QMessageBox::Ok), "click", Qt::QueuedConnection);
        })
        .kliknijW("TransZakonczForm", "ZakonczButton")
        .kliknijW("TransKoniecForm", "ZakonczButton")
        .gdyGlowne("read stopped, signal", [] { wyslijSygnal(); })
        .kliknijW("ZapiszForm", "BezZapisuButton");
    QCOMPARE(p.uruchom(katalog.path()), 0);
    QVERIFY2(!p.przekroczony && p.zostalo().isEmpty(),
             qPrintable(p.zostalo() + QStringLiteral(": ") + p.widziane.join(QLatin1Char(' '))));
    QVERIFY(!zapisano);
    QCOMPARE(tekst, QString::fromUtf8("Nie można zapisać konfiguracji w czasie transmisji danych z centralą."));
    QCOMPARE(flagaHib, 0);
    QVERIFY(!p.widziane.contains(QStringLiteral("SaveDialog1")));
    QCOMPARE(QDir(katalog.path()).entryList(QDir::Files), QStringList{QStringLiteral("vardocfg.ini")});
}

QTEST_MAIN(TestLaczeSygnaly)
#include "test_lacze_sygnaly.moc"
