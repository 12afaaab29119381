// The main window driven as a user does: configuration files, XML export,
// quitting, the status bar and the menu items enabled by model and firmware.
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QStatusBar>
#include <QtTest>

#include <pty.h>
#include <unistd.h>

#include "forms/program/postepxml.h"
#include "bramki.h"
#include "jav90.h"
#include "kodowanie.h"
#include "language.h"
#include "limity_wierszy.h"
#include "niezgodnosci.h"
#include "forms/lacze/rejestrokien.h"
#include "plik.h"
#include "plikkonfiguracji.h"
#include "pomoc_gui.h"
#include "forms/edytory/menu.h"
#include "forms/lacze/otwieranieokien.h"
#include "pomoc_okna.h"
#include "portrs.h"
#include "qam.h"
#include "qel.h"
#include "stos.h"
#include "strefa.h"
#include "sygnalizator.h"
#include "transmisjaRS.h"
#include "wud.h"
#include "../../bench/wiersze_stosu.h"
#include "pomoc_jezyk.h"

using namespace pomoc_gui;

namespace {

// Reads the label as it stands and refreshes nothing, so a test that changes the error counters
// calls odswiezStatus() first.
QString panel(const char* nazwa) { return tekstPola(kontrolka<QLabel>(MainForm, nazwa)); }

// Whether the first status panel shows its whole text with the main window
// at its smallest.
bool statusCaly()
{
    // Qt raises a size below the minimum to the minimum, so this gives the narrowest window the
    // layout allows. A minimum that left the status text out would show up here as a cut panel.
    MainForm->resize(1, 1);
    auto* p = kontrolka<QLabel>(MainForm, "StatusBar1Panel0");
    const int potrzeba = p->fontMetrics().horizontalAdvance(p->text());
    QElapsedTimer czas;
    czas.start();
    // Polls in steps of 10 ms for at most 5 s. If the panel stays too narrow, the loop ends and
    // the comparison below returns false, so the test fails instead of hanging.
    while (p->contentsRect().width() < potrzeba && czas.elapsed() < 5000)
        QTest::qWait(10);  // the layout follows the new minimum
    return p->contentsRect().width() >= potrzeba;
}

// A file that can't be opened gives the same empty array as an empty file; callers notice it
// because they compare with content that is not empty.
QByteArray wczytaj(const QString& sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reports a firmware version to the panel object through the same identification text that it
// parses. The number is ten times the major version plus the minor one: 38 becomes "KRX1234V3.8"
// and 40 becomes "KRX1234V4.0", so the minor part has one digit. A failed QCOMPARE leaves only
// this helper; the calling test is marked as failed but runs on.
void ustalFirmware(int w)
{
    const std::string o = "KRX1234V" + std::to_string(w / 10) + "." + std::to_string(w % 10);
    QCOMPARE(centrala->ustalWersje(reinterpret_cast<const uint8_t*>(o.data()), int(o.size())), w);
}

}  // namespace

// The tests share one pattern. A Program for a panel type comes first, since MainForm, centrala
// and the other globals are used through it. Answers to the coming dialogs are queued in
// Odpowiedzi before the action that opens them, because that action doesn't return until they are
// closed. Afterwards wszystkie() confirms that the queued answers were used, and the state is
// compared. Tests that need a link also create an OtwartyPort after the Program.
class TestOknoMenu : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row. The hooks in oknaLacza()
    // outlive a test, while the lambdas stored there capture its locals by reference, so a hook
    // left behind would refer to variables that no longer exist.
    void cleanup() { oknaLacza() = OknaLacza(); }

    void openShowsTheModelAndTheFileName()
    {
        // Declared outside the inner block so that the file image survives while the type 3
        // Program is destroyed. The type 4 Program is built only after that, and the two don't
        // overlap.
        std::string obraz;
        {
            Program p(3);  // a file of the VARDO 7500
            obraz = obrazPlikuKonfiguracji();
        }
        Program p(4);
        const QString ctr = p.sciezka(QStringLiteral("a.ctr"));
        QFile f(ctr);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(obraz.data(), qint64(obraz.size()));
        f.close();
        QCOMPARE(kontrolka<QLabel>(MainForm, "NazwaPanel")->text(), QStringLiteral("VARDO 7900"));
        QVERIFY(!MainForm->pozycja("PakietyBIW1")->isVisible());
        Odpowiedzi odp;
        // The answers are queued in the order in which the windows appear: the file dialog, then
        // two questions. Only the questions leave a text, hence two entries in teksty below.
        odp.dodaj(wybierzPlik(ctr));
        odp.dodaj(nacisnij(QMessageBox::Yes));  // switch to the file's model
        odp.dodaj(nacisnij(QMessageBox::Yes));  // the data of the old model go
        MainForm->pozycja("Otwrzzpliku1")->trigger();
        QVERIFY(odp.wszystkie());
        QCOMPARE(odp.teksty.size(), 2);
        QVERIFY(odp.teksty[0].contains(QStringLiteral("Ten plik był stworzony w centrali VARDO 7500.")));
        QCOMPARE(centrala->podajTyp(), 3);
        QCOMPARE(panel("NazwaPanel"), QStringLiteral("VARDO 7500"));
        QCOMPARE(kontrolka<QLabel>(MainForm, "NazwaPanel")->palette().color(QPalette::WindowText), QColor(0, 128, 128));
        QVERIFY(MainForm->pozycja("PakietyBIW1")->isVisible());
        QCOMPARE(panel("StatusBar2Panel0"), QStringLiteral(" ") + ctr);
        QVERIFY(kontrolka<QStatusBar>(MainForm, "StatusBar2")->isVisible());
        QCOMPARE(MainForm->podajBiezacyPlik(), ctr);
        QCOMPARE(int(centrala->czyZmiany()), 1);
    }

    void damagedFileGivesTheErrorBoxAndChangesNothing()
    {
        Program p(4);
        const QString ctr = p.sciezka(QStringLiteral("zly.ctr"));
        QVERIFY(zapiszKonfiguracje(ctr.toStdString()));
        QByteArray b = wczytaj(ctr);
        // XOR with 0x55 flips four bits, so the byte differs whatever it held, and the file keeps
        // its length. Only the content is damaged.
        b[b.size() / 2] = char(b[b.size() / 2] ^ 0x55);
        QFile f(ctr);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(b);
        f.close();
        // Changed after the file was written, so memory and file now differ. If the refused open
        // loaded even this zone, the image compared at the end would no longer match.
        tablicaStref[0]->ustalWariant(2);
        // Comes after the change of variant, so that the final 0 speaks for the open alone.
        centrala->ustalZmiany(0);
        const std::string przed = obrazPlikuKonfiguracji();
        Odpowiedzi odp;
        QString okno;
        odp.dodaj(wybierzPlik(ctr));
        // The name is recorded before the button is pressed, while the window is still the one on
        // screen.
        odp.dodaj(sprawdz([&](QWidget* w) { okno = w->objectName(); }, nacisnij("OkButton")));
        MainForm->pozycja("Otwrzzpliku1")->trigger();
        QVERIFY(odp.wszystkie());
        QCOMPARE(okno, QStringLiteral("BladPlikuForm"));
        // Read after the window was closed, so this relies on the form object staying alive when
        // it is dismissed.
        QCOMPARE(kontrolka<QLabel>(BladPlikuFormOkno(), "Label1")->text(),
                 QStringLiteral("Nieprawidłowy format lub uszkodzony plik !"));
        QVERIFY(obrazPlikuKonfiguracji() == przed);
        QCOMPARE(int(centrala->czyZmiany()), 0);
        QVERIFY(MainForm->podajBiezacyPlik().isEmpty());
        QVERIFY(!kontrolka<QStatusBar>(MainForm, "StatusBar2")->isVisible());
    }

    void saveWritesTheFileAndClearsTheModifiedFlag()
    {
        Program p(5);
        centrala->ustalZmiany(1);
        const QString ctr = p.sciezka(QStringLiteral("zapis.ctr"));
        Odpowiedzi odp;
        odp.dodaj(wybierzPlik(ctr));
        MainForm->pozycja("Zapisdopliku2")->trigger();
        QVERIFY(odp.wszystkie());
        // The saved file has to equal the in-memory image byte for byte, with nothing added around
        // it.
        QCOMPARE(wczytaj(ctr), QByteArray::fromStdString(obrazPlikuKonfiguracji()));
        QCOMPARE(int(centrala->czyZmiany()), 0);
        QCOMPARE(panel("StatusBar2Panel0"), QStringLiteral(" ") + ctr);
        // Saving also moves the remembered directory to that of the chosen file, stored as an
        // absolute path.
        QCOMPARE(QString::fromStdString(plik->podajOstatniKatalog()), QFileInfo(ctr).absolutePath());
    }

    void xmlExportWritesTheDocumentWithProgress()
    {
        Program p(4);
        const QString xml = p.sciezka(QStringLiteral("k.xml"));
        Odpowiedzi odp;
        odp.dodaj(wybierzPlik(xml));
        MainForm->pozycja("ZapiskonfiguracjidoplikuXML1")->trigger();
        QVERIFY(odp.wszystkie());
        const QByteArray b = wczytaj(xml);
        QVERIFY(b.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><setup><system>"));
        QVERIFY(b.endsWith("</crc></setup>"));
        QVERIFY(b.contains("<control_panel>4</control_panel>"));
        // The progress window is kept after the export and merely hidden, which is why its
        // position can still be read and set below.
        QVERIFY(PostepXMLForm && !PostepXMLForm->isVisible());
        QCOMPARE(PostepXMLForm->podajPostep(), 100);
        PostepXMLForm->ustalPostep(40);
        QCOMPARE(PostepXMLForm->podajPostep(), 40);
        // Values above the range are held at the top: 120 reads back as 100.
        PostepXMLForm->ustalPostep(120);
        QCOMPARE(PostepXMLForm->podajPostep(), 100);
    }

    void quitWithChangesAsksAndEndsOnlyWhenAllowed_data()
    {
        QTest::addColumn<QString>("odpowiedz");
        QTest::addColumn<bool>("zPlikiem");
        QTest::addColumn<int>("zakonczenia");
        QTest::addColumn<int>("zmiany");
        QTest::newRow("save") << "ZapiszButton" << true << 1 << 0;
        // Cancelling the file dialog cancels the quit as well: the program runs on (0 endings) and
        // the changes stay marked (1). Quitting without saving ends it once and also leaves the
        // flag at 1, since nothing was written.
        QTest::newRow("save cancelled") << "ZapiszButton" << false << 0 << 1;
        QTest::newRow("without saving") << "BezZapisuButton" << false << 1 << 1;
        QTest::newRow("cancel") << "AnulujButton" << false << 0 << 1;
    }

    void quitWithChangesAsksAndEndsOnlyWhenAllowed()
    {
        QFETCH(QString, odpowiedz);
        QFETCH(bool, zPlikiem);
        QFETCH(int, zakonczenia);
        QFETCH(int, zmiany);
        Program p(4);
        centrala->ustalZmiany(1);
        // A named array, because constData() of a temporary would point to freed memory after the
        // statement, while the queued answer is used later.
        const QByteArray przycisk = odpowiedz.toLatin1();
        Odpowiedzi odp;
        odp.dodaj(nacisnij(przycisk.constData()));
        // Only the save button leads to a second window, so only then is a second answer queued.
        // An extra one in the other rows would stay unused and fail wszystkie().
        if (odpowiedz == QStringLiteral("ZapiszButton"))
            odp.dodaj(zPlikiem ? wybierzPlik(p.sciezka(QStringLiteral("q.ctr"))) : anuluj());
        MainForm->pozycja("Zakoncz1")->trigger();
        QVERIFY(odp.wszystkie());
        QCOMPARE(p.zakonczenia, zakonczenia);
        QCOMPARE(int(centrala->czyZmiany()), zmiany);
        QCOMPARE(QFile::exists(p.sciezka(QStringLiteral("q.ctr"))), zPlikiem);
    }

    void quitWithoutChangesEndsAtOnce()
    {
        Program p(4);
        centrala->ustalZmiany(0);
        // No answers are queued, so a question raised by the close would be counted as unexpected.
        Odpowiedzi odp;
        // Closes the window itself instead of using the menu item, so this way out is covered too.
        MainForm->close();
        QCOMPARE(p.zakonczenia, 1);
        QCOMPARE(odp.nieoczekiwane, 0);
    }

    void statusOfAClosedPort()
    {
        Program p(4);
        MainForm->odswiezStatus();
        QCOMPARE(panel("StatusBar1Panel0"), QStringLiteral(" Praca bez centrali "));
        QVERIFY(statusCaly());
        QCOMPARE(panel("StatusBar1Panel1"), QStringLiteral(" "));
        QCOMPARE(panel("StatusBar1Panel3"), QStringLiteral("ver. 4.1.01"));
        QCOMPARE(panel("StatusBar1Panel4"), QStringLiteral("CENTRALA VARDO 7900"));
        for (const char* n : {"OdczytzCentrali1", "ZapisDoCentrali1", "OdczytPamieciZdarzen", "OdczytPamieciAlarmow"})
            QVERIFY2(!MainForm->pozycja(n)->isEnabled(), n);
        // The connect and model dialogs: offered once they exist.
        QVERIFY(!MainForm->pozycja("PolaczZCentrala")->isEnabled());
        int polaczenia = 0;
        // Adds 1 only if the hook is given the main window, so the count of 1 checks both the call
        // and the parent passed to it.
        oknaLacza().polacz = [&](QWidget* w) { polaczenia += w == MainForm; };
        oknaLacza().zmienCentrale = [](QWidget*) {};
        // The items follow the hooks only at a refresh; setting a hook alone doesn't enable
        // anything.
        MainForm->odswiezStatus();
        QVERIFY(MainForm->pozycja("PolaczZCentrala")->isEnabled());
        QVERIFY(MainForm->pozycja("ZmienCentrale")->isEnabled());
        MainForm->pozycja("PolaczZCentrala")->trigger();
        QCOMPARE(polaczenia, 1);
    }

    void statusOfAGoodLinkEnablesByFirmware_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("wersja");
        QTest::addColumn<bool>("alarmy");
        // The alarm memory depends on both model and firmware. The rows stand on either side of
        // the step: 19 and 20 for type 4, 10 and 11 for type 5. Type 6 already has it at 5.
        QTest::newRow("7900 fw 19") << 4 << 19 << false;
        QTest::newRow("7900 fw 20") << 4 << 20 << true;
        QTest::newRow("7200 fw 10") << 5 << 10 << false;
        QTest::newRow("7200 fw 11") << 5 << 11 << true;
        QTest::newRow("7100 fw 5") << 6 << 5 << true;
    }

    void statusOfAGoodLinkEnablesByFirmware()
    {
        QFETCH(int, typ);
        QFETCH(int, wersja);
        QFETCH(bool, alarmy);
        Program p(typ);
        OtwartyPort port;
        // Checked first because the test goes on to dereference portRS for the port name and
        // speed.
        QVERIFY(portRS && portRS->czyOtwarty());
        ustalFirmware(wersja);
        // The hooks do nothing, but their presence counts: a link item needs a good link and a
        // window to open. The second half of the test removes the hooks and keeps the link to show
        // this.
        auto nic = [](QWidget*) {};
        oknaLacza().odczyt = nic;
        oknaLacza().wyslij = nic;
        oknaLacza().pamiec = [](QWidget*, int) {};
        MainForm->odswiezStatus();
        QCOMPARE(panel("StatusBar1Panel0"), QStringLiteral(" Komunikacja z centralą poprawna"));
        QVERIFY(statusCaly());
        QCOMPARE(panel("StatusBar1Panel1"), QString::fromLatin1(portRS->podajNazwePortu()));
        QCOMPARE(panel("StatusBar1Panel2"), QString::fromStdString(portRS->podajPredkosc()));
        QVERIFY(MainForm->pozycja("OdczytzCentrali1")->isEnabled());
        QVERIFY(MainForm->pozycja("ZapisDoCentrali1")->isEnabled());
        QVERIFY(MainForm->pozycja("OdczytPamieciZdarzen")->isEnabled());
        QCOMPARE(MainForm->pozycja("OdczytPamieciAlarmow")->isEnabled(), alarmy);
        // Without the link windows their items stay disabled.
        oknaLacza() = OknaLacza();
        MainForm->odswiezStatus();
        QVERIFY(!MainForm->pozycja("OdczytzCentrali1")->isEnabled());
        // Disconnecting closes the port; the next refresh says so.
        MainForm->pozycja("OffLine")->trigger();
        QVERIFY(!portRS->czyOtwarty());
        QCOMPARE(panel("StatusBar1Panel0"), QStringLiteral(" Praca bez centrali "));
    }

    // The WUD devices exist from firmware 4.0 on. The item follows the
    // version the panel reports while it polls, and keeps following it when
    // the connect window then switches the model to the reported type.
    void wudItemFollowsTheFirmware_data()
    {
        QTest::addColumn<int>("wersja");
        QTest::newRow("3.8") << 38;
        QTest::newRow("3.9") << 39;
        QTest::newRow("4.0") << 40;
        QTest::newRow("4.1") << 41;
    }

    void wudItemFollowsTheFirmware()
    {
        QFETCH(int, wersja);
        const bool wud = wersja >= 40;
        Program p(6);
        QAction* pozycja = MainForm->pozycja("CentraleWUD1");
        QVERIFY(pozycja->isEnabled());  // no panel yet: 4.0
        // An identification of a panel of another model gates nothing here.
        centrala->ustalTypWykryty(5);
        // The detected type is 5 while the model is still 6, so even 3.8 must leave the item
        // enabled at this point.
        ustalFirmware(wersja);
        MainForm->odswiezStatus();
        QVERIFY(pozycja->isEnabled());
        // The switch to the reported type, its question answered Yes.
        Odpowiedzi odp;
        odp.dodaj(nacisnij(QMessageBox::Yes));
        // A result of 0 means that the switch was carried out. It has to keep the reported
        // version, which now decides about the item.
        QCOMPARE(zmienCentrale(centrala->podajTypWykryty()), 0);
        QVERIFY(odp.wszystkie());
        QCOMPARE(centrala->podajTyp(), 5);
        QCOMPARE(centrala->podajWersje(), wersja);
        // Checked before any refresh: the switch itself must update the item, and the refresh that
        // follows must not undo it.
        QCOMPARE(pozycja->isEnabled(), wud);
        MainForm->odswiezStatus();
        QCOMPARE(pozycja->isEnabled(), wud);
        // A panel that says otherwise later moves it again.
        ustalFirmware(wud ? 39 : 40);
        // Rows 38 and 39 have now been given 40, and rows 40 and 41 have been given 39, so the
        // item must change state in every row.
        MainForm->odswiezStatus();
        QCOMPARE(pozycja->isEnabled(), !wud);
    }

    void statusOfEachLinkError_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("tekst");
        // With the link marked as bad but no error counted, the panel shows the same text as for a
        // missing answer. The data and transmission errors share a text in the same way.
        QTest::newRow("none counted") << int(Transmisja::BRAK_BLEDU) << " Brak odpowiedzi (0 bajtów) !";
        QTest::newRow("no answer") << int(Transmisja::BRAK_ODPOWIEDZI) << " Brak odpowiedzi (0 bajtów) !";
        QTest::newRow("access") << int(Transmisja::BRAK_DOSTEPU) << " Błąd komunikacji - Brak dostępu!";
        QTest::newRow("data") << int(Transmisja::BLAD_DANYCH) << " Błąd komunikacji - Nieprawidłowa ramka ! ";
        QTest::newRow("transmission") << int(Transmisja::BLAD_TRANSMISJI)
                                      << " Błąd komunikacji - Nieprawidłowa ramka ! ";
        QTest::newRow("panel type") << int(Transmisja::BLAD_TYPU_CENTRALI)
                                    << " Błąd komunikacji - Nieprawidłowy typ centrali !";
        QTest::newRow("range") << int(Transmisja::BLAD_ZAKRESU) << " Błąd komunikacji - Błędny zakres danych ! ";
        QTest::newRow("port") << int(Transmisja::BRAK_PORTU) << " Błąd komunikacji z portem szeregowym!";
    }

    void statusOfEachLinkError()
    {
        QFETCH(int, kod);
        QFETCH(QString, tekst);
        Program p(4);
        OtwartyPort port;
        // With this hook set, the read item is enabled while the link is good. When it is found
        // disabled at the end, the error is the reason and not a missing window.
        oknaLacza().odczyt = [](QWidget*) {};
        MainForm->odswiezStatus();
        // Taken while the link still works, to be compared with the panel after the error.
        const QString nazwa = panel("StatusBar1Panel1");
        transmisja->ustalBlad(1);
        // Raises only the counter that belongs to the row's code, six times. The BRAK_BLEDU row
        // falls to the default branch and counts nothing.
        for (int i = 0; i < 6; ++i) {
            switch (kod) {
            case Transmisja::BRAK_ODPOWIEDZI: transmisja->zwiekszLicznikBrakuOdpowiedzi(); break;
            case Transmisja::BRAK_DOSTEPU: transmisja->zwiekszLicznikBledowDostepu(); break;
            case Transmisja::BLAD_DANYCH: transmisja->zwiekszLicznikBledowDanych(); break;
            case Transmisja::BLAD_TRANSMISJI: transmisja->zwiekszLicznikBledowTransmisji(); break;
            case Transmisja::BLAD_TYPU_CENTRALI: transmisja->zwiekszLicznikBledowTypuCentrali(); break;
            case Transmisja::BLAD_ZAKRESU: transmisja->zwiekszLicznikBledowZakresu(); break;
            case Transmisja::BRAK_PORTU: transmisja->zwiekszLicznikBrakuPortu(); break;
            default: break;
            }
        }
        // Confirms that the counters yield the intended code before the display is tested, so a
        // wrong text below can't be blamed on the set-up.
        QCOMPARE(transmisja->sprawdzLicznikiBledow(), kod);
        MainForm->odswiezStatus();
        QCOMPARE(panel("StatusBar1Panel0"), tekst);
        QVERIFY(statusCaly());
        QCOMPARE(panel("StatusBar1Panel1"), nazwa);  // kept
        QVERIFY(!MainForm->pozycja("OdczytzCentrali1")->isEnabled());
    }

    // In another language the panel takes that language's longest text
    // (longer than the Polish ones, short enough for the test's screen).
    void statusPanelFitsTheLanguagesLongestText()
    {
        const std::string dlugi = " Communication error - the panel reported an unknown type !";
        // The library holds a single text, number 107, which the panel must show below for an
        // error of panel type.
        const std::string biblioteka = pomoc::zbudujBiblioteke({{9, 1, {{107, dlugi}}}});
        QVERIFY(!biblioteka.empty());
        Program p(4);
        QFile f(p.sciezka(QStringLiteral("English_lang.dll")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(biblioteka.data(), qint64(biblioteka.size()));
        f.close();
        OtwartyPort port;
        // Refreshed once in Polish first, so the panel already has a width from the shorter texts
        // and must grow after the change of language.
        MainForm->odswiezStatus();
        QVERIFY(language->set("english"));
        for (int i = 0; i < 6; ++i)
            transmisja->zwiekszLicznikBledowTypuCentrali();
        transmisja->ustalBlad(1);
        MainForm->odswiezStatus();
        QCOMPARE(panel("StatusBar1Panel0"), QString::fromStdString(dlugi));
        QVERIFY(statusCaly());
    }

    void modelDecidesNameColourAndItems_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QColor>("kolor");
        QTest::addColumn<bool>("biw");
        QTest::addColumn<bool>("zmien");
        QTest::addColumn<QString>("byn");
        // Of these models only type 3 shows the BIW item, and only type 6 renames the BYN item.
        // Types 7 and 10 share a name, differ in colour and hide the change of model.
        QTest::newRow("3") << 3 << "VARDO 7500" << QColor(0, 128, 128) << true << true << "Pakiety liniowe BYN";
        QTest::newRow("4") << 4 << "VARDO 7900" << QColor(0, 0, 255) << false << true << "Pakiety liniowe BYN";
        QTest::newRow("5") << 5 << "VARDO 7200" << QColor(0, 0, 128) << false << true << "Pakiety liniowe BYN";
        QTest::newRow("6") << 6 << "VARDO 7100" << QColor(255, 0, 0) << false << true << "Deklaracja linii dozorowych";
        QTest::newRow("7") << 7 << "zev®TELVA" << QColor(0, 128, 0) << false << false << "Pakiety liniowe BYN";
        QTest::newRow("10") << 10 << "zev®TELVA" << QColor(255, 0, 0) << false << false << "Pakiety liniowe BYN";
    }

    void modelDecidesNameColourAndItems()
    {
        QFETCH(int, typ);
        QFETCH(QString, nazwa);
        QFETCH(QColor, kolor);
        QFETCH(bool, biw);
        QFETCH(bool, zmien);
        QFETCH(QString, byn);
        Program p(typ);
        auto* n = kontrolka<QLabel>(MainForm, "NazwaPanel");
        QCOMPARE(n->text(), nazwa);
        QCOMPARE(n->palette().color(QPalette::WindowText), kolor);
        QCOMPARE(MainForm->pozycja("PakietyBIW1")->isVisible(), biw);
        QCOMPARE(MainForm->pozycja("ZmienCentrale")->isVisible(), zmien);
        QCOMPARE(MainForm->pozycja("PakietylinioweBYN1")->text(), byn);
        QVERIFY(!MainForm->pozycja("ZapiskonfigurQEL")->isVisible());
        // An editor item is enabled exactly when the editor table has it and
        // the item is shown (a hidden action is disabled; the WUD item also
        // waits for the firmware, checked on its own).
        for (const char* e : {"Strefy1", "ElementyQEL1", "JAV90001", "PakietyBIW1", "PrzekanikiPK1"}) {
            // Example: for type 4 the BIW item is in the editor table but hidden, so wTabeli is
            // true and the item must still be disabled. For type 3 it is visible and must be
            // enabled.
            bool wTabeli = false;
            for (const EdytorMenu& m : edytoryMenu())
                wTabeli = wTabeli || QString::fromLatin1(m.pozycja) == QLatin1String(e);
            QVERIFY2(MainForm->pozycja(e)->isEnabled() == (wTabeli && MainForm->pozycja(e)->isVisible()), e);
        }
    }

    void rowLimitsNameTheLimitThatApplies_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("wersja");
        QTest::addColumn<int>("limit");
        // The rows come from the shared table, so a limit added there is tested here without a
        // change to this file.
        for (const LimitWierszy& l : LIMITY_WIERSZY)
            QTest::addRow("type %d fw %d", l.typ, l.wersja) << l.typ << l.wersja << l.limit;
    }

    void rowLimitsNameTheLimitThatApplies()
    {
        QFETCH(int, typ);
        QFETCH(int, wersja);
        QFETCH(int, limit);
        QCOMPARE(limitWierszy(typ, wersja), limit);
        // A limit of 0 has no message to check. For the others the text must end with the number,
        // such as 64000.
        if (limit)
            QVERIFY(doEkranu(tekstLimituStosu(limit)).endsWith(QStringLiteral("maksymalny rozmiar wynosi %1.").arg(limit)));
    }

    void writeRefusedAboveTheLimitElseOpensTheSendDialog()
    {
        Program p(4);
        ustalFirmware(30);
        // One row above the limit of 64000 that applies to type 4 with firmware 3.0, the smallest
        // excess that must be refused.
        dodajWierszeStref(64001);
        int wyslania = 0;
        oknaLacza().wyslij = [&](QWidget* w) { wyslania += w == MainForm; };
        centrala->ustalZmiany(0);
        Odpowiedzi odp;
        odp.dodaj(nacisnij(QMessageBox::Ok));
        MainForm->TransmisjaClick(false);
        QVERIFY(odp.wszystkie());
        QCOMPARE(odp.teksty, QStringList{QStringLiteral("Przekroczony rozmiar stosu przypisań!\n"
                                                        "W tej wersji centrali maksymalny rozmiar wynosi 64000.")});
        QCOMPARE(wyslania, 0);
        QCOMPARE(int(centrala->czyZmiany()), 1);  // set after a refusal too
        // The same 64001 rows are still in place; only the firmware changes from 3.0 to 3.1, and
        // now the send window opens.
        ustalFirmware(31);
        MainForm->TransmisjaClick(false);
        QCOMPARE(wyslania, 1);
    }

    void readSetsTheClassFlagsByFirmware_data()
    {
        QTest::addColumn<int>("wersja");
        QTest::addColumn<bool>("hib");
        QTest::addColumn<bool>("wud");
        QTest::addColumn<bool>("jav90");
        // The rows show the classes joining one by one: none of the three at 29, jav90 at 30, hib
        // by 36, wud by 38. For type 4 the wud flag is thus already set at 38, while the WUD menu
        // item under type 5 waits for 40, so the two conditions must not be merged.
        QTest::newRow("fw 29") << 29 << false << false << false;
        QTest::newRow("fw 30") << 30 << false << false << true;
        QTest::newRow("fw 36") << 36 << true << false << true;
        QTest::newRow("fw 38") << 38 << true << true << true;
    }

    void readSetsTheClassFlagsByFirmware()
    {
        QFETCH(int, wersja);
        QFETCH(bool, hib);
        QFETCH(bool, wud);
        QFETCH(bool, jav90);
        Program p(4);
        OtwartyPort port;
        ustalFirmware(wersja);
        // Gives the stack some rows, so that the 0 at the end shows it was emptied and not merely
        // empty from the start.
        dodajWierszeStref(10);
        int odczyty = 0;
        oknaLacza().odczyt = [&](QWidget*) {
            przygotujOdczyt();  // the read window's own set-up, without the transfer
            ++odczyty;
            QCOMPARE(transmisja->podajTypTransmisji(), int(Transmisja::ODCZYT));
            QCOMPARE(transmisja->podajOstatniBlok(), liczbaObiektow);
        };
        // Enabled by hand because no refresh has run since the hook was set, and a disabled action
        // ignores trigger().
        MainForm->pozycja("OdczytzCentrali1")->setEnabled(true);
        MainForm->pozycja("OdczytzCentrali1")->trigger();
        QCOMPARE(odczyty, 1);
        QCOMPARE(bool(Hib::doTransmisji.load()), hib);
        QCOMPARE(bool(Wud::doTransmisji.load()), wud);
        QCOMPARE(bool(Jav90::doTransmisji.load()), jav90);
        QVERIFY(Strefa::doTransmisji.load() && Qel::doTransmisji.load());
        QCOMPARE(stos->podajLiczbeWierszy(), 0);
        QCOMPARE(int(centrala->czyZmiany()), 1);
    }

    void dataErrorWithoutItsDialogNamesTheObjectAndStops()
    {
        Program p(4);
        Odpowiedzi odp;
        odp.dodaj(nacisnij(QMessageBox::Ok));
        // With no dialog hooked in, a message box is shown and the result is 3, which stops the
        // reading.
        QCOMPARE(ui().bladDanych(bazaStref), 3);
        QVERIFY(odp.wszystkie());
        QCOMPARE(odp.teksty.value(0), QStringLiteral("Nieprawidłowy zakres danych !\n") +
                                          QString::fromStdString(doUtf8(obiekty[bazaStref]->podajNazwe())));
        int wywolania = 0;
        // The comma expression counts the call and then picks the result: 2 for the zones, 3 for
        // any other index. Getting 2 back shows that the right index was passed on and that the
        // hook's result is returned unchanged.
        oknaLacza().bladDanych = [&](QWidget*, int i) { return ++wywolania, i == bazaStref ? 2 : 3; };
        QCOMPARE(ui().bladDanych(bazaStref), 2);
        QCOMPARE(wywolania, 1);
    }

    // A file opened under firmware that refuses two relay variants of one
    // BOJ module: the file's data-error dialog names the unit, the module,
    // both relays and their values, and "Pomiń" reads on; so does the message
    // shown while the dialog is not there, which stops the reading.
    void fileDataErrorNamesTheRefusedRelays()
    {
        Program p(4);
        ModulBoj* boj = tablicaJav90[0]->podajModulBoj(1);
        // Both variants are accepted here because no firmware has been reported yet. This is how a
        // file gets a pair that is refused later.
        QCOMPARE(boj->ustalWariantPk1(7), 0);
        QCOMPARE(boj->ustalWariantPk2(8), 0);
        // A harmless value in another module, used as a marker: finding 3 there after the open
        // shows that this part of the file was read.
        QCOMPARE(tablicaJav90[0]->podajModulBek(2)->ustalWariant(3), 0);
        const QString ctr = p.sciezka(QStringLiteral("przekazniki.ctr"));
        QVERIFY(zapiszKonfiguracje(ctr.toStdString()));
        // Set only after the file is saved, so the restriction first applies when the file is
        // opened.
        centrala->ustalTypWykryty(4);
        ustalFirmware(36);
        // The %1 is filled with a line break below, which puts the two relays on separate lines.
        const QString opis = QStringLiteral("JAV 9000 nr 1, moduł BOJ 1, PK1: wariant 7%1"
                                            "JAV 9000 nr 1, moduł BOJ 1, PK2: wariant 8");
        const auto dialog = oknaLacza().bladDanych;
        for (const bool zDialogiem : {true, false}) {
            // What the open finds held: nothing of the file.
            QCOMPARE(boj->ustalWariantPk1(0), 0);
            // Clears both relays and the marker before each pass, so what is found afterwards
            // comes from this open and not from the set-up or the previous pass.
            QCOMPARE(boj->ustalWariantPk2(0), 0);
            QCOMPARE(tablicaJav90[0]->podajModulBek(2)->ustalWariant(0), 0);
            oknaLacza().bladDanych = zDialogiem ? pokazBladDanychPliku : nullptr;
            QString pokazane;
            Odpowiedzi odp;
            odp.dodaj(wybierzPlik(ctr));
            if (zDialogiem)
                odp.gdy(QStringLiteral("BladDanychPlikuForm"), [&](QWidget* w) {
                    // The text is copied before the click, while the dialog is still open.
                    pokazane = kontrolka<QLabel>(w, "ElementEdit")->text();
                    Odpowiedzi::klik(w, QStringLiteral("PominButton"));
                });
            else
                odp.dodaj(nacisnij(QMessageBox::Ok));
            MainForm->pozycja("Otwrzzpliku1")->trigger();
            QVERIFY(odp.wszystkie());
            if (zDialogiem) {
                QCOMPARE(pokazane, opis.arg('\n'));                                             // every entry whole, one a line
                QCOMPARE(tablicaJav90[0]->podajModulBek(2)->podajWyjscie().podajWariant(), 3);  // read on
            } else {
                QCOMPARE(odp.teksty.value(0), QStringLiteral("Nieprawidłowy zakres danych !\n") + opis.arg('\n'));
                QCOMPARE(tablicaJav90[0]->podajModulBek(2)->podajWyjscie().podajWariant(), 3);  // before it
            }
            // In both passes the refused pair leaves no trace: neither relay takes its value from
            // the file, not even the one that was read first.
            QCOMPARE(boj->podajPk(1).podajWariant(), 0);
            QCOMPARE(boj->podajPk(2).podajWariant(), 0);
        }
        // Puts back the hook that was there before the loop replaced it twice. If a check fails
        // earlier and this is skipped, cleanup() resets the hooks.
        oknaLacza().bladDanych = dialog;
    }

private:
    // Only declared here, because the header of the form is included below the class. Tests can
    // use it through the QWidget pointer without knowing the form's type.
    static QWidget* BladPlikuFormOkno();
};

#include "forms/program/bladpliku.h"
// Defined after the include, since converting the form pointer to QWidget* needs the complete
// class.
QWidget* TestOknoMenu::BladPlikuFormOkno()
{
    return BladPlikuForm;
}

// Supplies main() with the application object and runs the private slots as tests. The class is
// declared in this source file, so its moc output has to be included after it.
QTEST_MAIN(TestOknoMenu)
#include "test_oknoglowne.moc"
