// The link windows when a transfer is cut short: a port that vanishes, a
// port closed before the transfer began, and Esc or the close box in the
// dialogs of a stopped transfer, against the panel simulator.
#include <QPushButton>
#include <QtTest>

#include <termios.h>

#include <cerrno>
#include <cstring>

#include "centrala.h"
#include "forms/lacze/bledytransmisji.h"
#include "forms/lacze/otwieranieokien.h"
#include "forms/lacze/transmisja.h"
#include "pomoc_konfiguracji.h"
#include "pomoc_gui.h"
#include "pomoc_stanowiska_okien.h"
#include "portrs.h"

using Usterka = SymulatorCentrali::Usterka;

class TestLaczePrzerwania : public QObject {
    Q_OBJECT

private slots:
    void utraconyPortKonczyOdczyt();
    void escIZamkniecieNieKoncza_data();
    void escIZamkniecieNieKoncza();
    void escWPytaniuWznawiaZapis();
    void wyslanieBezPortuKonczySieBledem();
};

void TestLaczePrzerwania::utraconyPortKonczyOdczyt()
{
    StanowiskoOkien s(4);
    QVERIFY(s.otworz());
    QVERIFY(wyslijPrzezOkno());
    pomoc::zmienKonfiguracje(2);
    const std::string przed = obraz();
    QString opis;
    pomoc_gui::Odpowiedzi o;
    // The adapter is pulled out after 40 answers of the read. A retryable
    // transmission error would be finished, so that the test ends.
    o.gdy(QStringLiteral("TransmisjaForm"),
          [&](QWidget*) { s.sym.ustalUsterke(Usterka::Odlaczenie, 1, 0, 40); })
        .gdy(QStringLiteral("BrakPortuForm"),
             [&](QWidget* w) {
                 opis = pomoc_gui::tekstPola(pomoc_gui::kontrolka(w, "Label3"));
                 pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("ZakonczButton"));
             })
        .kliknij(QStringLiteral("TransKoniecForm"), QStringLiteral("ZakonczButton"))
        .zawsze(QStringLiteral("BladTransForm"),
                [](QWidget* w) { pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("ZakonczButton")); })
        .zawsze(QStringLiteral("TransKoniecForm"), [](QWidget* w) {
            pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("ZakonczButton"));
        });
    odczytajKonfiguracje(nullptr);
    QVERIFY2(o.wszystkie(), qPrintable(o.widziane.join(QLatin1Char(' '))));
    QVERIFY(!o.widziane.contains(QStringLiteral("BladTransForm")));
    // The message names the port and the system's reason, in the language.
    QVERIFY2(opis.contains(QString::fromStdString(s.sym.nazwaPortu())), qPrintable(opis));
    QVERIFY2(opis.contains(QStringLiteral("błąd wejścia/wyjścia")), qPrintable(opis));
    QVERIFY2(!opis.contains(QString::fromLocal8Bit(std::strerror(EIO))), qPrintable(opis));
    // Ended as "Zakończ" ends it: the configuration before the read, the port closed.
    QVERIFY(obraz() == przed);
    QCOMPARE(portRS->czyOtwarty(), 0);
    QCOMPARE(transmisja->podajTypTransmisji(), int(Transmisja::TEST));
}

void TestLaczePrzerwania::escIZamkniecieNieKoncza_data()
{
    QTest::addColumn<QString>("okno");
    QTest::addColumn<bool>("esc");
    QTest::addColumn<int>("wynik");  // 0: the dialog stays open
    for (const char* okno : {"BrakKomForm", "BrakDostForm", "BladTransForm", "TransZakonczForm", "BladDanychForm"}) {
        QTest::addRow("%s, Esc", okno) << QString::fromLatin1(okno) << true << int(WZNOW);
        QTest::addRow("%s, close box", okno) << QString::fromLatin1(okno) << false << int(WZNOW);
    }
    // The missing port has one way on; the file reader's data error has no
    // retry, so the user must choose between skip and finish.
    QTest::newRow("BrakPortuForm, Esc") << QStringLiteral("BrakPortuForm") << true << int(ZAKONCZ);
    QTest::newRow("BladDanychPlikuForm, Esc") << QStringLiteral("BladDanychPlikuForm") << true << 0;
    QTest::newRow("BladDanychPlikuForm, close box") << QStringLiteral("BladDanychPlikuForm") << false << 0;
}

void TestLaczePrzerwania::escIZamkniecieNieKoncza()
{
    QFETCH(QString, okno);
    QFETCH(bool, esc);
    QFETCH(int, wynik);
    StanowiskoOkien s(4);
    TOknoBleduForm* f = nullptr;
    if (okno == QLatin1String("BrakKomForm")) f = utworzForme(BrakKomForm, nullptr);
    if (okno == QLatin1String("BrakDostForm")) f = utworzForme(BrakDostForm, nullptr);
    if (okno == QLatin1String("BladTransForm")) f = utworzForme(BladTransForm, nullptr);
    if (okno == QLatin1String("TransZakonczForm")) f = utworzForme(TransZakonczForm, nullptr);
    if (okno == QLatin1String("BladDanychForm")) f = utworzForme(BladDanychForm, nullptr, false);
    if (okno == QLatin1String("BrakPortuForm")) f = utworzForme(BrakPortuForm, nullptr);
    if (okno == QLatin1String("BladDanychPlikuForm")) f = utworzForme(BladDanychPlikuForm, nullptr, true);
    QVERIFY(f);
    bool otwarte = false;
    pomoc_gui::Odpowiedzi o;
    o.gdy(okno, [&](QWidget* w) {
        if (esc)
            QTest::keyClick(w, Qt::Key_Escape);
        else
            w->close();
        // Both are handled at once: a dialog that chose is hidden by now.
        otwarte = w->isVisible();
        if (otwarte)
            pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("PominButton"));
    });
    const int d = f->pokaz();
    QVERIFY(o.wszystkie());
    QCOMPARE(otwarte, wynik == 0);
    QCOMPARE(d, wynik == 0 ? int(POMIN) : wynik);
}

void TestLaczePrzerwania::escWPytaniuWznawiaZapis()
{
    StanowiskoOkien s(4);
    QVERIFY(s.otworz());
    pomoc::zmienKonfiguracje(2);
    // What a whole write leaves in the panel.
    s.sym.zerujRekordy();
    QVERIFY(wyslijPrzezOkno());
    const auto calosc = s.sym.podajRekordy();
    QVERIFY(!calosc.empty());

    // The user stops the write, then dismisses the question with Esc: the
    // write goes on to its end.
    s.sym.zerujRekordy();
    pomoc_gui::Odpowiedzi o;
    o.kliknij(QStringLiteral("WyslKonfForm"), QStringLiteral("OKButton"))
        .kliknij(QStringLiteral("TransmisjaForm"), QStringLiteral("ZakonczButton"))
        .gdy(QStringLiteral("TransZakonczForm"),
             [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); })
        .kliknij(QStringLiteral("TransKoniecForm"), QStringLiteral("OkButton"))
        .zawsze(QStringLiteral("TransKoniecForm"),
                [](QWidget* w) { pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("OkButton")); });
    pokazWyslanie(nullptr);
    QVERIFY2(o.wszystkie(), qPrintable(o.widziane.join(QLatin1Char(' '))));
    QVERIFY(TransmisjaForm->czyUkonczona());
    QCOMPARE(pomoc::roznice(calosc, s.sym.podajRekordy()), size_t(0));
}

void TestLaczePrzerwania::wyslanieBezPortuKonczySieBledem()
{
    StanowiskoOkien s(4);
    QVERIFY(s.otworz());
    s.sym.zerujRekordy();
    // While the send dialog is up the line stops taking bytes: the link test
    // counts the port as blocked and closes it. Then the user answers "Tak".
    pomoc_gui::Odpowiedzi o;
    o.gdy(QStringLiteral("WyslKonfForm"),
          [&](QWidget* w) {
              tcflow(s.sym.deskryptorTerminala(), TCOOFF);
              auto* z = new QTimer(w);
              QObject::connect(z, &QTimer::timeout, w, [w, z] {
                  if (portRS->czyOtwarty())
                      return;
                  z->deleteLater();
                  pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("OKButton"));
              });
              z->start(20);
          })
        .kliknij(QStringLiteral("BrakPortuForm"), QStringLiteral("ZakonczButton"))
        .kliknij(QStringLiteral("TransKoniecForm"), QStringLiteral("OkButton"))
        .zawsze(QStringLiteral("TransKoniecForm"),
                [](QWidget* w) { pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("OkButton")); });
    // A transfer window that waits for ever is finished after a generous
    // time, so that the test reports it instead of hanging.
    QTimer bezpiecznik;
    bezpiecznik.setSingleShot(true);
    QObject::connect(&bezpiecznik, &QTimer::timeout, [] {
        if (TransmisjaForm && TransmisjaForm->isVisible())
            TransmisjaForm->done(QDialog::Rejected);
    });
    bezpiecznik.start(30000);
    pokazWyslanie(nullptr);
    tcflow(s.sym.deskryptorTerminala(), TCOON);
    QVERIFY2(o.wszystkie(), qPrintable(o.widziane.join(QLatin1Char(' '))));
    QVERIFY(!TransmisjaForm->czyUkonczona());
    for (const std::string& b : s.okna.bledy)
        QVERIFY2(b.find("SetCommTimeOuts") == std::string::npos, b.c_str());
    QVERIFY(s.sym.podajRekordy().empty());
    QCOMPARE(portRS->czyOtwarty(), 0);
}

QTEST_MAIN(TestLaczePrzerwania)
#include "test_lacze_przerwania.moc"
