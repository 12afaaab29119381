// The link's windows against the panel simulator on a pseudo-terminal: the
// connect dialog, a configuration read saved through the end dialog, a write
// through the send dialog, an event-memory read with its listing and XML; the
// dialog of every error kind with resume, skip and finish; the connect
// dialog's search and off-line paths driven tick by tick.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <termios.h>

#include "forms/lacze/bledytransmisji.h"
#include "centrala.h"
#include "kodowanie.h"
#include "forms/lacze/otwieranieokien.h"
#include "forms/lacze/wspolnelacza.h"
#include "forms/lacze/laczenie.h"
#include "language.h"
#include "forms/lacze/oprawa.h"
#include "pamieczdarzen.h"
#include "plikkonfiguracji.h"
#include "pomoc_konfiguracji.h"
#include "pomoc_gui.h"
#include "pomoc_stanowiska_okien.h"
#include "portrs.h"
#include "qov.h"
#include "sygnalizator.h"
#include "transmisjaRS.h"
#include "forms/lacze/transmisja.h"
#include "stanowisko.h"
#include "uslugilacza.h"
#include "wud.h"
#include "wyjscie.h"

using Usterka = SymulatorCentrali::Usterka;

namespace {

// Gives the object's record as the bytes its own encoder writes, so two states of one object can
// be compared byte for byte. An object whose block length is zero or negative gives an empty
// vector.
std::vector<uint8_t> rekordObiektu(ElementSystemu* o)
{
    // The encoder gets only a pointer, so the buffer has the largest block size before the call.
    // It is zeroed so that a byte the encoder leaves alone compares equal between two calls.
    std::vector<uint8_t> r(MAKS_DLUGOSC_BLOKU, 0);
    o->kodujBlok(r.data());
    // The length is clamped before the cast: a negative one turned into size_t would ask for a
    // huge vector.
    r.resize(size_t(std::max(0, o->podajDlugoscBloku())));
    return r;
}

// Clicks `przycisk` of the window once it is enabled.
pomoc_gui::Odpowiedzi::Dzialanie kliknijGdyAktywny(const char* przycisk)
{
    // The handler returns at once and a timer polls from then on, because the button is enabled
    // only later, while the window's own event loop runs. Only the pointer to the name is
    // captured, so pass a string literal or something that lives as long.
    return [przycisk](QWidget* w) {
        auto* b = pomoc_gui::kontrolka<QPushButton>(w, przycisk);
        if (!b)
            return;
        // A child of the window: if the button is never enabled, the timer goes away with the
        // window and cannot touch a deleted button.
        auto* z = new QTimer(w);
        QObject::connect(z, &QTimer::timeout, w, [b, z] {
            if (b->isEnabled()) {
                // The click is queued so that it runs after this slot has returned. Called
                // directly, a click that opens another window would run a nested event loop in
                // here, with the timer not yet deleted and still ticking.
                z->deleteLater();
                QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
            }
        });
        z->start(20);
    };
}

// Writes objects [pierwszy, ostatni) to the panel through the transfer window.
bool zapiszZakres(int pierwszy, int ostatni)
{
    // The answer to the end dialog is registered first, since pokazTransmisje comes back only when
    // the windows are done. The result is true when the transfer completed and the end dialog was
    // answered.
    pomoc_gui::Odpowiedzi o;
    o.kliknij(QStringLiteral("TransKoniecForm"), QStringLiteral("OkButton"));
    transmisja->ustalTypTransmisji(Transmisja::ZAPIS);
    transmisja->ustalBlokDanych(pierwszy, ostatni);
    return pokazTransmisje(nullptr, 2002) && o.wszystkie();
}

}  // namespace

// Each test builds its own StanowiskoOkien, registers the answers to the windows it expects, and
// only then makes the call that opens the first of them; the checks follow once that call returns.
// The program's objects (centrala, portRS, transmisja, pamiecZdarzen) are globals. LaczenieForm is
// created by the first test that needs it and then reused, so each test that opens it sets the
// intervals again.
class TestLaczeOkna : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // One made-up port name replaces the machine's own list, so the search does not depend on
        // the serial ports present. ustawieniaPortuZamknieteWznawiaja expects exactly this name.
        ustalZrodloPortow([] { return QStringList{QStringLiteral("ttyVRD9")}; });
    }
    // Also ends the two-port list that szukanieBezCentrali puts in place of the one from init().
    void cleanup() { ustalZrodloPortow(nullptr); }

    void polaczenieOdczytZapisIPamiec();
    void rodzajeBledow_data();
    void rodzajeBledow();
    void pominiecieObiektuIRekordu();
    void przerwanyOdczytZostawiaKonfiguracje();
    void szukanieBezCentrali();
    void ustawieniaPortuZamknieteWznawiaja();
    void zaDlugaNazwaPortuOdrzucona();
    void wyslanieBezKlasIBramki();
    void zapisDoZmienionejCentrali_data();
    void zapisDoZmienionejCentrali();
};

// One long session in which each stage starts from what the last one left: the connection, the
// written configuration, the saved file, the changed zone. The stages cannot be reordered or run
// alone.
void TestLaczeOkna::polaczenieOdczytZapisIPamiec()
{
    // The stand is not opened here, unlike in most tests: connecting through the dialog is the
    // first thing tested, and the model has to come out of it as 4.
    StanowiskoOkien s(0);
    QTemporaryDir katalog;
    const QString plikKonf = katalog.filePath(QStringLiteral("odczyt.ctr"));
    const QString plikXml = katalog.filePath(QStringLiteral("pamiec.xml"));
    if (!LaczenieForm)
        LaczenieForm = new TLaczenieForm(nullptr);
    // Short intervals let the search run on the form's own timers; szukanieBezCentrali sets very
    // long ones and calls the ticks itself.
    LaczenieForm->ustalInterwaly(50, 200);

    // Connect: the search is stopped and the pty's port forced at 19200,
    // typed as a full path.
    pomoc_gui::Odpowiedzi o;
    o.kliknij(QStringLiteral("LaczenieForm"), QStringLiteral("UstawieniaButton"))
        .gdy(QStringLiteral("KonfRsForm"), [&](QWidget* w) {
            pomoc_gui::kontrolka<QComboBox>(w, "RSCBox")
                ->setEditText(QStringLiteral("/dev/") + QString::fromStdString(s.sym.nazwaPortu()));
            // Index 1 of the speed list is 19200, which is checked on the port below.
            pomoc_gui::kontrolka<QComboBox>(w, "SpeedComboBox")->setCurrentIndex(1);
            pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("OkButton"));
        });
    pokazLaczenie(nullptr);
    QVERIFY(o.wszystkie());
    QCOMPARE(centrala->podajTyp(), 4);
    QCOMPARE(portRS->czyOtwarty(), 1);
    // The name was typed with "/dev/" in front and has to be kept without it.
    QCOMPARE(QString::fromLatin1(portRS->podajNazwePortu()), QString::fromStdString(s.sym.nazwaPortu()));
    QCOMPARE(portRS->podajPredkosc(), std::string("19200"));
    QVERIFY(transmisja->czyTimerWlaczony());

    // Everything written through the send dialog, then read back and kept
    // through "Zakończ z zapisem".
    o.kliknij(QStringLiteral("WyslKonfForm"), QStringLiteral("OKButton"))
        .kliknij(QStringLiteral("TransKoniecForm"), QStringLiteral("OkButton"));
    pokazWyslanie(nullptr);
    QVERIFY(o.wszystkie());
    // The save button of the end dialog leads to a file dialog, which plik() answers with the
    // path.
    o.kliknij(QStringLiteral("TransKoniecForm"), QStringLiteral("ZapisButton")).plik(plikKonf);
    odczytajKonfiguracje(nullptr);
    QVERIFY2(o.wszystkie(), qPrintable(o.widziane.join(QLatin1Char(' '))));
    QVERIFY(o.widziane.contains(QStringLiteral("TransmisjaForm")));
    QVERIFY(QFile::exists(plikKonf));
    // Saving has cleared the mark of unsaved changes, and the link has gone back from reading to
    // its test traffic.
    QCOMPARE(centrala->czyZmiany(), uint8_t(0));
    QCOMPARE(transmisja->podajTypTransmisji(), int(Transmisja::TEST));

    // One zone changed through the model, then everything written back.
    const std::string przedZmiana = obraz();
    // The result is checked because a change that altered nothing would make the comparisons below
    // pass without proving anything.
    QVERIFY(pomoc::zmienRekord(obiekty[bazaStref], 2) > 0);
    const std::string zapisany = obraz();
    QVERIFY(zapisany != przedZmiana);
    o.kliknij(QStringLiteral("WyslKonfForm"), QStringLiteral("OKButton"))
        .kliknij(QStringLiteral("TransKoniecForm"), QStringLiteral("OkButton"));
    pokazWyslanie(nullptr);
    QVERIFY(o.wszystkie());

    // The panel now holds what was written: the saved file (without the
    // change) opened, then read back from the panel, gives the written one.
    QCOMPARE(otworzKonfiguracje(plikKonf.toStdString()), WynikOtwarcia::Otwarty);
    // The change is gone from memory here, so if it is back after the next read, it can only have
    // come from the panel.
    QVERIFY(obraz() == przedZmiana);
    o.kliknij(QStringLiteral("TransKoniecForm"), QStringLiteral("ZakonczButton"));
    odczytajKonfiguracje(nullptr);
    QVERIFY(o.wszystkie());
    QVERIFY(obraz() == zapisany);

    // The event memory: the count arrives, all 100 records are read, the
    // listing follows the end dialog and saves its XML.
    o.gdy(QStringLiteral("IleZdarzenForm"), kliknijGdyAktywny("OdczytButton"))
        .kliknij(QStringLiteral("TransKoniecForm"), QStringLiteral("OkButton"))
        .kliknij(QStringLiteral("WydrukPamieciForm"), QStringLiteral("ZapiszXMLButton"))
        .plik(plikXml)
        .kliknij(QStringLiteral("WydrukPamieciForm"), QStringLiteral("AnulujButton"));
    // The 0 selects events; alarms are 2. The listing window is answered twice: the first time it
    // saves the XML and stays, the second time it is closed.
    pokazIleZdarzen(nullptr, 0);
    QVERIFY(o.wszystkie());
    QCOMPARE(pamiecZdarzen->podajLiczbeOdczytanych(), 100);
    QFile x(plikXml);
    QVERIFY(x.open(QIODevice::ReadOnly));
    QXmlStreamReader r(&x);
    int zdarzenia = 0;
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("event"))
            ++zdarzenia;
    // atEnd() is also true after a parse error, so the loop ends on a cut or malformed file as
    // well; only this check tells the two apart.
    QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
    QCOMPARE(zdarzenia, 100);
}

void TestLaczeOkna::rodzajeBledow_data()
{
    // The kind decides how rodzajeBledow brings the fault about. Kinds 4 and 7 carry Usterka::Brak
    // because theirs is made outside the simulator's fault setting: by raising the error counts
    // and by stopping the terminal's output.
    QTest::addColumn<int>("rodzaj");
    QTest::addColumn<int>("usterka");
    QTest::addColumn<bool>("odczyt");
    QTest::addColumn<QString>("okno");
    QTest::addColumn<QString>("przycisk");
    const QString wznow = QStringLiteral("PonowButton"), zakoncz = QStringLiteral("ZakonczButton");
    QTest::newRow("1 no answer") << 1 << int(Usterka::Cisza) << false << "BrakKomForm" << wznow;
    // The same fault as in the row above with the other button: one resumes and must complete, the
    // other must end as not completed.
    QTest::newRow("1 no answer, finish") << 1 << int(Usterka::Cisza) << false << "BrakKomForm" << zakoncz;
    QTest::newRow("2 access") << 2 << int(Usterka::BrakDostepu) << false << "BrakDostForm" << wznow;
    QTest::newRow("3 data") << 3 << int(Usterka::ZlaSuma) << false << "BladTransForm" << wznow;
    QTest::newRow("4 transmission") << 4 << int(Usterka::Brak) << false << "BladTransForm" << wznow;
    QTest::newRow("5 panel type") << 5 << int(Usterka::NieznanyTyp) << false << "BladDanychForm" << wznow;
    QTest::newRow("6 range") << 6 << int(Usterka::ZmianaBajtu) << true << "BladDanychForm" << wznow;
    // The only row that reads: the refusal comes from the zone when it takes in a record, which
    // does not happen in a write.
    QTest::newRow("7 port") << 7 << int(Usterka::Brak) << false << "BrakPortuForm" << zakoncz;
}

// Starts a transfer of sixteen zones with one fault waiting, answers the window that fault must
// open, and checks the outcome by the button pressed: finish has to report an incomplete transfer,
// resume has to bring all sixteen over.
void TestLaczeOkna::rodzajeBledow()
{
    QFETCH(int, rodzaj);
    QFETCH(int, usterka);
    QFETCH(bool, odczyt);
    QFETCH(QString, okno);
    QFETCH(QString, przycisk);
    StanowiskoOkien s(4);
    QVERIFY(s.otworz());
    // Sixteen zones, changed here so that a read shows what it brought.
    const int pierwszy = bazaStref, ostatni = bazaStref + 16;
    s.sym.zerujRekordy();
    // A read needs something to fetch, so the panel is first given the zones as they are now; the
    // change made below then exists in memory only.
    if (odczyt)
        QVERIFY(zapiszZakres(pierwszy, ostatni));
    // Images taken after the change. A zone the read has really brought differs from its image
    // here; one it has missed is still equal.
    std::vector<std::vector<uint8_t>> przed;
    for (int i = pierwszy; i < ostatni; ++i) {
        if (odczyt)
            pomoc::zmienRekord(obiekty[i], 2);
        przed.push_back(rekordObiektu(obiekty[i]));
    }
    if (!odczyt)
        s.sym.zerujRekordy();
    transmisja->ustalTypTransmisji(odczyt ? Transmisja::ODCZYT : Transmisja::ZAPIS);
    transmisja->ustalBlokDanych(pierwszy, ostatni);

    // The fault is in place before the first request goes out.
    if (rodzaj == 4) {
        // A line fault: the transfer is held while the counts are raised.
        transmisja->ustalStop(1);
        // Four counted errors are enough for the window this row expects, the same one a bad
        // checksum opens in row 3.
        for (int i = 0; i < 4; ++i)
            transmisja->zwiekszLicznikBledowTransmisji();
    } else if (rodzaj == 7) {
        tcflow(s.sym.deskryptorTerminala(), TCOOFF);  // the line takes no more bytes
    } else {
        // A range fault: a zone record whose variant byte (0) the zone refuses.
        if (rodzaj == 6)
            s.sym.ustalZmianeBajtu(2, 0);
        // The data table carries the fault as a plain int, which QFETCH handles without
        // registering the enum as a metatype, hence the cast back.
        s.sym.ustalUsterke(Usterka(usterka), -1, 0, 2);
    }
    pomoc_gui::Odpowiedzi o;
    // A line that takes no bytes first goes unanswered; resumed, the frames
    // pile up until the port counts as missing.
    if (rodzaj == 7)
        o.zawsze(QStringLiteral("BrakKomForm"),
                 [](QWidget* w) { pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("PonowButton")); });
    QString etykieta;
    o.gdy(okno, [&](QWidget* w) {
        // Cleared before the button is pressed; a resumed transfer would otherwise run into the
        // same fault again. For kind 7 this changes nothing, as its line stays stopped until the
        // transfer window is gone.
        s.sym.ustalUsterke(Usterka::Brak, 0);  // the line is good again
        pomoc_gui::Odpowiedzi::klik(w, przycisk);
    });
    // The end dialog follows a finished transfer as well as a completed one, so this answer serves
    // every row. The button depends on the direction: a write is closed with OK, a read with the
    // button that leaves without saving.
    o.gdy(QStringLiteral("TransKoniecForm"), [&](QWidget* w) {
        etykieta = pomoc_gui::tekstPola(pomoc_gui::kontrolka(w, "Label1"));
        pomoc_gui::Odpowiedzi::klik(
            w, odczyt ? QStringLiteral("ZakonczButton") : QStringLiteral("OkButton"));
    });
    const bool ukonczona = pokazTransmisje(nullptr, odczyt ? 2001 : 2002);
    // Output is let through again before the first check, because a failing QVERIFY returns at
    // once and would leave the terminal stopped.
    if (rodzaj == 7)
        tcflow(s.sym.deskryptorTerminala(), TCOON);
    QVERIFY2(o.wszystkie(), qPrintable(o.widziane.join(QLatin1Char(' '))));
    QVERIFY(o.widziane.contains(okno));
    if (przycisk == QStringLiteral("ZakonczButton")) {
        // Finished: the end dialog says the transfer was not completed.
        QVERIFY(!ukonczona);
        QCOMPARE(etykieta, QString::fromUtf8("Uwaga! Operacja przesłania danych nie została zakończona!"));
        if (rodzaj == 7)
            QCOMPARE(portRS->czyOtwarty(), 0);
        // The checks below hold only for a completed transfer.
        return;
    }
    // Resumed: the transfer completes with nothing lost.
    QVERIFY(ukonczona);
    QCOMPARE(etykieta, QString::fromUtf8("Transmisja zakończona!"));
    if (odczyt) {
        // Every zone has to differ from its changed image, so one record lost over the resume is
        // enough to fail.
        for (int i = pierwszy; i < ostatni; ++i)
            QVERIFY(rekordObiektu(obiekty[i]) != przed[size_t(i - pierwszy)]);
    } else {
        // The panel's records were cleared just before the transfer, so 16 means that each of the
        // sixteen zones arrived.
        QCOMPARE(int(s.sym.podajRekordy().size()), 16);
    }
}

// Tests skipping twice, in a configuration read and in an event-memory read. Both times exactly
// one item may be left out, and it has to be the one the error window named.
void TestLaczeOkna::pominiecieObiektuIRekordu()
{
    StanowiskoOkien s(4);
    QVERIFY(s.otworz());
    // A configuration read: "Pomiń element" leaves exactly the named object as it was.
    const int pierwszy = bazaStref, ostatni = bazaStref + 16;
    QVERIFY(zapiszZakres(pierwszy, ostatni));
    std::vector<std::vector<uint8_t>> przed;
    for (int i = pierwszy; i < ostatni; ++i) {
        // Memory is made to differ from what the panel holds, so a zone that still equals its
        // image afterwards is one the read did not touch.
        pomoc::zmienRekord(obiekty[i], 2);
        przed.push_back(rekordObiektu(obiekty[i]));
    }
    transmisja->ustalTypTransmisji(Transmisja::ODCZYT);
    transmisja->ustalBlokDanych(pierwszy, ostatni);
    // A zone record whose variant byte (0) the zone refuses: a range error.
    s.sym.ustalZmianeBajtu(2, 0);
    s.sym.ustalUsterke(Usterka::ZmianaBajtu, -1, 0, 3);
    QString nazwa;
    pomoc_gui::Odpowiedzi o;
    o.gdy(QStringLiteral("BladDanychForm"), [&](QWidget* w) {
         nazwa = pomoc_gui::tekstPola(pomoc_gui::kontrolka(w, "ElementEdit"));
         // The fault goes before the skip; left on, it could hit the next record too and more than
         // one would be skipped.
         s.sym.ustalUsterke(Usterka::Brak, 0);
         pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("PominButton"));
     }).kliknij(QStringLiteral("TransKoniecForm"), QStringLiteral("ZakonczButton"));
    // A read with a skipped object still counts as completed.
    QVERIFY(pokazTransmisje(nullptr, 2001));
    QVERIFY(o.wszystkie());
    int pominiete = 0;
    for (int i = pierwszy; i < ostatni; ++i) {
        if (rekordObiektu(obiekty[i]) != przed[size_t(i - pierwszy)])
            continue;
        ++pominiete;
        // The model's name is converted to UTF-8 before it is compared with the text of the
        // window.
        QCOMPARE(nazwa, QString::fromStdString(doUtf8(obiekty[i]->podajNazwe())));
    }
    // The name is compared only when an untouched zone is found, so without this count a read that
    // skipped nothing would pass.
    QCOMPARE(pominiete, 1);

    // An event-memory read of 10 records: exactly one is skipped, the one named.
    s.sym.ustalPamiec(0, 20);
    QString zdarzenie;
    o.gdy(QStringLiteral("IleZdarzenForm"), [&s](QWidget* w) {
         auto* p = pomoc_gui::kontrolka<QLineEdit>(w, "PierwszeEdit");
         auto* b = pomoc_gui::kontrolka<QPushButton>(w, "OdczytButton");
         // Only whole numbers can be typed.
         p->clear();
         // The letter and the minus sign must not get into the field, which leaves "1".
         QTest::keyClicks(p, QStringLiteral("1x-"));
         QCOMPARE(p->text(), QStringLiteral("1"));
         auto* z = new QTimer(w);
         // kliknijGdyAktywny is not enough here: the range and the fault have to be set between
         // the button's enabling and the click. Set any earlier, the fault could hit the request
         // that fetches the count.
         QObject::connect(z, &QTimer::timeout, w, [&s, w, p, b, z] {
             if (!b->isEnabled())
                 return;
             z->deleteLater();
             s.sym.ustalUsterke(Usterka::Zakres, -1, 0, 5);
             p->setText(QStringLiteral("1"));
             pomoc_gui::kontrolka<QLineEdit>(w, "OstatnieEdit")->setText(QStringLiteral("10"));
             QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
         });
         z->start(20);
     }).gdy(QStringLiteral("BladDanychForm"), [&](QWidget* w) {
           zdarzenie = pomoc_gui::tekstPola(pomoc_gui::kontrolka(w, "ElementEdit"));
           s.sym.ustalUsterke(Usterka::Brak, 0);
           pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("PominButton"));
       })
        .kliknij(QStringLiteral("TransKoniecForm"), QStringLiteral("OkButton"))
        .kliknij(QStringLiteral("WydrukPamieciForm"), QStringLiteral("AnulujButton"));
    pokazIleZdarzen(nullptr, 0);
    QVERIFY(o.wszystkie());
    // Ten asked for, one skipped.
    QCOMPARE(pamiecZdarzen->podajLiczbeOdczytanych(), 9);
    // Records 11 to 20 were asked for (the user's 10 to 1); one number is missing.
    int brak = 0;
    // k moves on only when the record at k has the number expected, so a gap shows once. With 13
    // missing, k is 2 at nr 13 and finds record 14: 13 is noted, k stays, and 14 matches in the
    // next turn. With 20 missing, k has reached 9, past the nine records, which is why z is tested
    // before use.
    for (int nr = 11, k = 0; nr <= 20; ++nr) {
        const Zdarzenie* z = pamiecZdarzen->podajZdarzenie(k);
        if (z && z->podajNumer() == nr) {
            ++k;
            continue;
        }
        QVERIFY2(brak == 0, "more than one record skipped");
        brak = nr;
    }
    QVERIFY(brak != 0);
    // The user's numbers count back from the newest of the 20 records: record 13 is shown as
    // number 20 + 1 - 13 = 8.
    QCOMPARE(zdarzenie, QString::fromUtf8("Zdarzenie nr ") + QString::number(20 + 1 - brak));
}

void TestLaczeOkna::przerwanyOdczytZostawiaKonfiguracje()
{
    StanowiskoOkien s(4);
    QVERIFY(s.otworz());
    QVERIFY(wyslijPrzezOkno());
    // After the full write the whole configuration is changed in memory, so anything the broken
    // read left behind would show against the image taken next.
    pomoc::zmienKonfiguracje(2);
    const std::string przed = obraz();
    bool ostrzezenie = false;
    pomoc_gui::Odpowiedzi o;
    // The silence is set once the transfer window is up, so it falls into the read itself. The end
    // dialog is answered twice, because refusing to save a partial configuration leads back to it.
    o.gdy(QStringLiteral("TransmisjaForm"), [&](QWidget*) { s.sym.ustalUsterke(Usterka::Cisza, -1, 0, 40); })
        .kliknij(QStringLiteral("BrakKomForm"), QStringLiteral("ZakonczButton"))
        .gdy(QStringLiteral("TransKoniecForm"), [&](QWidget* w) {
            // Read while the dialog is on screen, since isVisible() is false for a child of a
            // hidden window.
            ostrzezenie = pomoc_gui::kontrolka<QLabel>(w, "Label2")->isVisible();
            pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("ZapisButton"));
        })
        .odpowiedz(QMessageBox::No)  // a partial configuration is not saved
        .kliknij(QStringLiteral("TransKoniecForm"), QStringLiteral("ZakonczButton"));
    odczytajKonfiguracje(nullptr);
    QVERIFY2(o.wszystkie(), qPrintable(o.widziane.join(QLatin1Char(' '))));
    QVERIFY(ostrzezenie);
    QVERIFY(obraz() == przed);
}

void TestLaczeOkna::szukanieBezCentrali()
{
    StanowiskoOkien s(0);
    // Two ports, neither of which exists, so every attempt fails at opening and the alternation
    // can be seen.
    ustalZrodloPortow([] { return QStringList{QStringLiteral("ttyVRDa"), QStringLiteral("ttyVRDb")}; });
    if (!LaczenieForm)
        LaczenieForm = new TLaczenieForm(nullptr);
    // Long enough that the form's own timers stay out of the test; the ticks come from the timer
    // below, which runs inside the dialog's event loop.
    LaczenieForm->ustalInterwaly(3600000, 3600000);
    // The ticks, one per turn of the loop; each attempt's port and speed.
    QStringList proby;
    QString ostatnia;
    QTimer tiki;
    connect(&tiki, &QTimer::timeout, [&] {
        if (!LaczenieForm->isVisible())
            return;
        LaczenieForm->tikLaczenia();
        const QString p = QStringLiteral("%1@%2").arg(QString::fromLatin1(portRS->podajNazwePortu()),
                                                      QString::fromStdString(portRS->podajPredkosc()));
        // Notes an attempt once, when the failure count has passed the number already noted: at
        // the first failure 1 > 0 adds an entry, and further ticks add none until the count is 2.
        // Visibility is tested again because the tick itself may have closed the form. The list
        // stops at 12.
        if (transmisja->czyBlad() && LaczenieForm->isVisible() && proby.size() < 12 &&
            LaczenieForm->podajPorazki() > proby.size())
            proby << p;
    });
    tiki.start(5);
    int porazki = 0, komunikat = 0;
    QString powod;
    pomoc_gui::Odpowiedzi o;
    o.gdy(QStringLiteral("BladLaczeniaForm"), [&](QWidget* w) {
         porazki = LaczenieForm->podajPorazki();
         komunikat = static_cast<TBladLaczeniaForm*>(w)->podajKomunikat();
         powod = pomoc_gui::tekstPola(pomoc_gui::kontrolka(w, "Label2"));
         pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("ZakonczButton"));
     }).gdy(QStringLiteral("WyborCentraliForm"), [](QWidget* w) { w->close(); });
    pokazLaczenie(nullptr);
    tiki.stop();
    QVERIFY2(o.wszystkie(), qPrintable(o.widziane.join(QLatin1Char(' '))));
    // The search gives up and opens the error window at the thirteenth failure.
    QCOMPARE(porazki, 13);
    QCOMPARE(komunikat, 404);
    // The port that could not be opened, and why.
    QVERIFY2(powod.contains(QStringLiteral("ttyVRD")) && powod.contains(QString::fromUtf8("nie ma takiego urządzenia")),
             qPrintable(powod));
    // Ports alternate; the speed toggles after every second attempt.
    QVERIFY(proby.size() >= 6);
    // Pairs start at index 1; the first attempt stands outside them. Entries 1 and 2 are the two
    // ports at one speed, 3 and 4 the same ports at the other. Six entries, the least accepted
    // above, give two full pairs and two speed changes.
    for (int i = 1; i + 1 < proby.size(); i += 2) {
        QVERIFY(proby[i].startsWith(QStringLiteral("ttyVRDa")));
        QVERIFY(proby[i + 1].startsWith(QStringLiteral("ttyVRDb")));
        QCOMPARE(proby[i].section(QLatin1Char('@'), 1), proby[i + 1].section(QLatin1Char('@'), 1));
        // The last pair may have no successor to compare with.
        if (i + 2 < proby.size())
            QVERIFY(proby[i].section(QLatin1Char('@'), 1) != proby[i + 2].section(QLatin1Char('@'), 1));
    }
    // Off-line at first start with no model chosen: type 4.
    QCOMPARE(centrala->podajTyp(), 4);
    QCOMPARE(portRS->czyOtwarty(), 0);
}

void TestLaczeOkna::ustawieniaPortuZamknieteWznawiaja()
{
    StanowiskoOkien s(5);
    QVERIFY(s.otworz());
    if (!LaczenieForm)
        LaczenieForm = new TLaczenieForm(nullptr);
    LaczenieForm->ustalInterwaly(3600000, 3600000);
    bool wznowione = false;
    pomoc_gui::Odpowiedzi o;
    o.kliknij(QStringLiteral("LaczenieForm"), QStringLiteral("UstawieniaButton"))
        .gdy(QStringLiteral("KonfRsForm"), [](QWidget* w) { w->close(); })
        .gdy(QStringLiteral("LaczenieForm"), [&](QWidget* w) {
            // The search timer running and the port list unchanged together show that closing the
            // settings took nothing from them. The long interval keeps the timer from firing in
            // the meantime.
            wznowione = pomoc_gui::kontrolka<QTimer>(w, "LaczTimer")->isActive() &&
                        LaczenieForm->podajPorty() == QStringList{QStringLiteral("ttyVRD9")};
            pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("OffLineButton"));
        });
    pokazLaczenie(nullptr);
    QVERIFY(o.wszystkie());
    QVERIFY(wznowione);
    // Off-line with a model chosen: the model stays, the port is closed.
    QCOMPARE(centrala->podajTyp(), 5);
    QCOMPARE(portRS->czyOtwarty(), 0);
}

void TestLaczeOkna::zaDlugaNazwaPortuOdrzucona()
{
    StanowiskoOkien s(5);
    if (!LaczenieForm)
        LaczenieForm = new TLaczenieForm(nullptr);
    LaczenieForm->ustalInterwaly(3600000, 3600000);
    const std::string przed = portRS->podajNazwePortu();
    // Built to be one too long once "/dev/" is taken off: "serial/by-id/" has 13 characters, and
    // 13 + MAKS_NAZWA_PORTU - 12 is the limit plus one. For the 255 of the message that makes 256.
    const QString dluga = QStringLiteral("/dev/serial/by-id/") + QString(PortRS::MAKS_NAZWA_PORTU - 12, QLatin1Char('x'));
    QString podpowiedz, komunikat;
    bool zostaje = false;
    pomoc_gui::Odpowiedzi o;
    o.kliknij(QStringLiteral("LaczenieForm"), QStringLiteral("UstawieniaButton"))
        .gdy(QStringLiteral("KonfRsForm"), [&](QWidget* w) {
            podpowiedz = pomoc_gui::tekstPola(pomoc_gui::kontrolka(w, "PodpowiedzLabel"));
            pomoc_gui::kontrolka<QComboBox>(w, "RSCBox")->setEditText(dluga);
            pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("OkButton"));
        })
        .gdy(QStringLiteral("QMessageBox"), [&](QWidget* w) {
            komunikat = static_cast<QMessageBox*>(w)->text();
            static_cast<QMessageBox*>(w)->accept();
        })
        .gdy(QStringLiteral("KonfRsForm"), [&](QWidget* w) {
            // Still open, the name as typed, for the user to shorten.
            zostaje = pomoc_gui::kontrolka<QComboBox>(w, "RSCBox")->currentText() == dluga;
            pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("AnulujButton"));
        })
        .kliknij(QStringLiteral("LaczenieForm"), QStringLiteral("OffLineButton"));
    pokazLaczenie(nullptr);
    QVERIFY2(o.wszystkie(), qPrintable(o.widziane.join(QLatin1Char(' '))));
    QVERIFY2(podpowiedz.contains(QStringLiteral("/dev/ttyUSB0")) && podpowiedz.contains(QStringLiteral("pts/2")),
             qPrintable(podpowiedz));
    QCOMPARE(komunikat, QString::fromUtf8("Nazwa portu jest za długa: może mieć najwyżej 255 bajtów."));
    QVERIFY(zostaje);
    // The refused name must not have reached the port.
    QCOMPARE(std::string(portRS->podajNazwePortu()), przed);
}

void TestLaczeOkna::wyslanieBezKlasIBramki()
{
    StanowiskoOkien s(4, 4, 35);
    QVERIFY(s.otworz());
    // Both start at the value that fails the checks, so a handler that did not run cannot pass for
    // a good result.
    bool okBezKlas = true, okZKlasa = false;
    pomoc_gui::Odpowiedzi o;
    o.gdy(QStringLiteral("WyslKonfForm"), [&](QWidget* w) {
        auto* wszystkie = pomoc_gui::kontrolka<QCheckBox>(w, "WszystkieCheckBox");
        auto* ok = pomoc_gui::kontrolka<QPushButton>(w, "OKButton");
        pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("UstawieniaButton"));
        // Lets the event loop handle what the settings button started before the check boxes are
        // clicked.
        QTest::qWait(20);
        wszystkie->click();
        // Clicking the box for everything has cleared the classes; with none selected OK has to be
        // disabled, and a single class enables it again.
        okBezKlas = ok->isEnabled();
        pomoc_gui::kontrolka<QCheckBox>(w, "HibCheckBox")->click();
        okZKlasa = ok->isEnabled();
        pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("OKButton"));
    });
    o.kliknij(QStringLiteral("TransKoniecForm"), QStringLiteral("OkButton"));
    s.sym.zerujRekordy();
    pokazWyslanie(nullptr);
    QVERIFY(o.wszystkie());
    QVERIFY(!okBezKlas);
    QVERIFY(okZKlasa);
    // Only HIB/HOF was selected, and firmware 3.5 of a type 4 panel has none:
    // no object record reached the panel.
    QCOMPARE(Hib::doTransmisji.load(), uint8_t(0));
    // The first byte of a record's key is compared with the function number of the HIB objects; an
    // empty key has no first byte and is passed over.
    for (const auto& [klucz, r] : s.sym.podajRekordy())
        QVERIFY(klucz.empty() || klucz[0] != obiekty[bazaHib]->podajNrFunkcjiOdczytu());
    // The length 11 is the text without its terminating zero. Versions are held as ten times the
    // number, 3.6 as 36, and at that version the selected class has to stay selected.
    centrala->ustalWersje(reinterpret_cast<const uint8_t*>("KRX7900V3.6"), 11);
    if (centrala->podajWersje() == 36) {
        Hib::ustalDoTransmisji(1);
        QVERIFY(zastosujBramkiOprogramowania());
        QCOMPARE(Hib::doTransmisji.load(), uint8_t(1));
    }
}

void TestLaczeOkna::zapisDoZmienionejCentrali_data()
{
    // The version reported before and the text expected in the message differ by row: a changed
    // model is named by its model, an unchanged one by its firmware version.
    QTest::addColumn<int>("typPrzed");
    QTest::addColumn<int>("wersjaPrzed");
    QTest::addColumn<int>("typPo");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("another model") << 3 << 42 << 4 << QString::fromUtf8("VARDO 7900");
    QTest::newRow("same model, older firmware") << 4 << 41 << 4 << QString::fromUtf8("(wersja 1.6)");
}

// The cable moved to a panel at 1.6 as the send dialog's OK is pressed: the
// user is told why in one box, no end dialog follows, and the panel
// receives nothing.
void TestLaczeOkna::zapisDoZmienionejCentrali()
{
    QFETCH(int, typPrzed);
    QFETCH(int, wersjaPrzed);
    QFETCH(int, typPo);
    QFETCH(QString, tekst);
    StanowiskoOkien s(typPrzed, typPrzed, wersjaPrzed);
    QVERIFY(s.otworz());
    // The version comes over the link some time after the port is opened, so the check waits for
    // it. Swapping the panel earlier would leave the program without the old version to compare
    // with.
    QTRY_COMPARE(centrala->podajWersje(), wersjaPrzed);
    QCOMPARE(tablicaQov[1]->ustalWariant(3), 0);
    // Changed behind the program's back: it still holds the old model and version when the send
    // dialog opens.
    s.sym.ustalTyp(typPo);
    s.sym.ustalWersje(16);
    s.sym.zerujRekordy();
    QString komunikat;
    pomoc_gui::Odpowiedzi o(15000);
    o.kliknij(QStringLiteral("WyslKonfForm"), QStringLiteral("OKButton"));
    o.gdy(QStringLiteral("QMessageBox"), [&](QWidget* w) {
        auto* m = static_cast<QMessageBox*>(w);
        komunikat = m->text();
        // Queued, so the box is closed after this handler has returned.
        QMetaObject::invokeMethod(m->button(QMessageBox::Ok), "click", Qt::QueuedConnection);
    });
    pokazWyslanie(nullptr);
    QVERIFY(o.wszystkie());
    // An end dialog has no answer registered here, so one that appeared would be counted as
    // unexpected.
    QCOMPARE(o.nieoczekiwane, 0);
    QVERIFY2(komunikat.startsWith(QString::fromUtf8("Zapis do centrali wstrzymany")), qPrintable(komunikat));
    QVERIFY2(komunikat.contains(tekst), qPrintable(komunikat));
    QVERIFY(s.sym.podajRekordy().empty());
}

// The moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(TestLaczeOkna)
#include "test_lacze_okna.moc"
