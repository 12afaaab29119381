// The link's dialogs from the keyboard, against the panel simulator on a
// pseudo-terminal: Enter in every link window, whichever way it was opened,
// and the event-read choice refusing a range it cannot read.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "forms/lacze/bledytransmisji.h"
#include "forms/lacze/ilezdarzen.h"
#include "forms/lacze/laczenie.h"
#include "forms/lacze/transmisja.h"
#include "forms/ramka/napisy.h"
#include "pamieczdarzen.h"
#include "pomoc_gui.h"
#include "pomoc_stanowiska_okien.h"
#include "portrs.h"
#include "transmisjaRS.h"

namespace {

// The event memory's count as the link test brought it, shown in the
// event-read dialog `w`.
bool liczbaZdarzenZnana(QWidget* w)
{
    if (!QTest::qWaitFor([] { return pamiecZdarzen->czyZnanaLiczba() != 0; }, 10000))
        return false;
    static_cast<TIleZdarzenForm*>(w)->tik();
    return pomoc_gui::kontrolka<QPushButton>(w, "OdczytButton")->isEnabled();
}

}  // namespace

class TestLaczeDialogi : public QObject {
    Q_OBJECT

private slots:
    // Numbers in the locale of the program's language, as the program runs
    // (its digit group separator is a blank).
    void initTestCase() { ustalTlumaczeniaQt(); }
    void init()
    {
        ustalZrodloPortow([] { return QStringList{QStringLiteral("ttyVRD9")}; });
    }
    void cleanup() { ustalZrodloPortow(nullptr); }

    void enterNaciskaPrzyciskOkna();
    void odczytZdarzenMowiDlaczegoNie_data();
    void odczytZdarzenMowiDlaczegoNie();
    void odczytZdarzenKonczySieNaLiczbie_data();
    void odczytZdarzenKonczySieNaLiczbie();
};

// Enter in a link window presses the button it opens with (the retry
// button of the error dialogs, the end dialog's button, "Tak", "OK", ...),
// the button the user moved the focus to, and the default button from a
// field; in every window, whichever way it was opened.
void TestLaczeDialogi::enterNaciskaPrzyciskOkna()
{
    StanowiskoOkien s(4);
    QVERIFY(s.otworz());
    s.sym.ustalPamiec(0, 20);
    if (!LaczenieForm)
        LaczenieForm = new TLaczenieForm(nullptr);
    LaczenieForm->ustalInterwaly(3600000, 3600000);
    QWidget* brak = nullptr;
    struct Przypadek {
        const char* okno;      // the window Enter is pressed in
        const char* pole;      // the control given the focus first (null: as the window opens)
        const char* przycisk;  // the button Enter presses
        std::function<void()> otworz;
    };
    const Przypadek przypadki[] = {
        {"BrakKomForm", nullptr, "PonowButton", [&] { utworzForme(BrakKomForm, brak)->pokaz(); }},
        {"BrakKomForm", "ZakonczButton", "ZakonczButton", [&] { utworzForme(BrakKomForm, brak)->pokaz(); }},
        {"BrakDostForm", nullptr, "PonowButton", [&] { utworzForme(BrakDostForm, brak)->pokaz(); }},
        {"BladTransForm", nullptr, "PonowButton", [&] { utworzForme(BladTransForm, brak)->pokaz(); }},
        {"TransZakonczForm", nullptr, "PonowButton", [&] { utworzForme(TransZakonczForm, brak)->pokaz(); }},
        {"BladDanychForm", nullptr, "PonowButton", [&] { utworzForme(BladDanychForm, brak, false)->pokaz(); }},
        {"BladDanychForm", "ElementEdit", "PonowButton", [&] { utworzForme(BladDanychForm, brak, false)->pokaz(); }},
        {"BladDanychPlikuForm", nullptr, "PominButton", [&] { utworzForme(BladDanychPlikuForm, brak, true)->pokaz(); }},
        {"BrakPortuForm", nullptr, "ZakonczButton", [&] { utworzForme(BrakPortuForm, brak)->pokaz(); }},
        {"TransKoniecForm", nullptr, "OkButton",
         [&] { utworzForme(TransKoniecForm, brak)->pokaz(Transmisja::ZAPIS, true); }},
        {"TransKoniecForm", nullptr, "ZapisButton",
         [&] { utworzForme(TransKoniecForm, brak)->pokaz(Transmisja::ODCZYT, true); }},
        {"TransKoniecForm", nullptr, "ZakonczButton",
         [&] { utworzForme(TransKoniecForm, brak)->pokaz(Transmisja::ODCZYT, false); }},
        {"TransmisjaForm", nullptr, "ZakonczButton", [] { pokazTransmisje(nullptr, 2001); }},
        {"WydrukPamieciForm", nullptr, "AnulujButton", [&] { pokazWydrukPamieci(nullptr); }},
        {"IleZdarzenForm", "PierwszeEdit", "OdczytButton", [&] { pokazIleZdarzen(nullptr, 0); }},
        {"WyslKonfForm", nullptr, "OKButton", [&] { pokazWyslanie(nullptr); }},
        // The rows from here on close the port (the panel is left off-line).
        {"KonfRsForm", "RSCBox", "OkButton", [&] { pokazLaczenie(nullptr); }},
        {"BladLaczeniaForm", nullptr, "PonowButton",
         [&] {
             utworzForme(BladLaczeniaForm, brak)->ustalKomunikat(16002);
             BladLaczeniaForm->exec();
             LaczenieForm->zatrzymajTimery();
         }},
        {"WyborCentraliForm", nullptr, "Button1", [&] { pokazWyborCentrali(nullptr); }},
        {"LaczenieForm", nullptr, "OffLineButton", [&] { pokazLaczenie(nullptr); }},
    };
    for (const Przypadek& p : przypadki) {
        const QString okno = QString::fromLatin1(p.okno);
        QString nacisniety, port;
        QStringList porty;
        pomoc_gui::Odpowiedzi o;
        if (okno == QStringLiteral("KonfRsForm"))
            o.kliknij(QStringLiteral("LaczenieForm"), QStringLiteral("UstawieniaButton"));
        o.gdy(okno, [&](QWidget* w) {
            if (okno == QStringLiteral("IleZdarzenForm"))
                QVERIFY(liczbaZdarzenZnana(w));
            if (okno == QStringLiteral("WyslKonfForm")) {
                // The control lines only: a short write.
                for (QCheckBox* c : w->findChildren<QCheckBox*>())
                    c->setChecked(c->objectName() == QStringLiteral("LkCheckBox"));
            }
            if (okno == QStringLiteral("KonfRsForm")) {
                // The panel's port typed in.
                port = QString::fromStdString(s.sym.nazwaPortu());
                pomoc_gui::kontrolka<QComboBox>(w, "RSCBox")->setEditText(port);
            }
            nacisniety = pomoc_gui::enterWOknie(w, p.pole);
        });
        // What the pressed button leads to is closed as the user would.
        if (okno == QStringLiteral("KonfRsForm"))
            o.gdy(QStringLiteral("LaczenieForm"), [&](QWidget* w) {
                // The port named in the field is the one searched.
                porty = LaczenieForm->podajPorty();
                pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("OffLineButton"));
            });
        o.zawsze(QStringLiteral("TransZakonczForm"),
                 [](QWidget* w) { pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("ZakonczButton")); });
        o.zawsze(QStringLiteral("TransKoniecForm"),
                 [](QWidget* w) { pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("OkButton")); });
        o.zawsze(QStringLiteral("WydrukPamieciForm"),
                 [](QWidget* w) { pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("AnulujButton")); });
        p.otworz();
        QVERIFY2(o.wszystkie(), qPrintable(o.widziane.join(QLatin1Char(' '))));
        QCOMPARE(o.nieoczekiwane, 0);
        QVERIFY2(nacisniety == QLatin1String(p.przycisk),
                 qPrintable(okno + QStringLiteral(": ") + nacisniety));
        if (okno == QStringLiteral("KonfRsForm"))
            QCOMPARE(porty, QStringList{port});
    }
}

void TestLaczeDialogi::odczytZdarzenMowiDlaczegoNie_data()
{
    QTest::addColumn<int>("tryb");
    QTest::addColumn<QString>("pierwsze");
    QTest::addColumn<QString>("ostatnie");
    QTest::addColumn<QString>("komunikat");
    QTest::addColumn<QString>("pole");
    const QString pusto = QStringLiteral("Wpisz numer zdarzenia: liczbę od 1 do 20.");
    const QString zakres = QStringLiteral("Numery zdarzeń do odczytu: od 1 do 20, pierwszy nie większy od ostatniego.");
    const QString p = QStringLiteral("PierwszeEdit"), o = QStringLiteral("OstatnieEdit");
    QTest::newRow("events, first empty") << 0 << ""
                                         << "20" << pusto << p;
    QTest::newRow("alarms, last empty") << 2 << "1"
                                        << "" << pusto << o;
    QTest::newRow("events, last beyond the memory") << 0 << "1"
                                                    << "25" << zakres << o;
    QTest::newRow("events, first after last") << 0 << "7"
                                              << "3" << zakres << p;
    QTest::newRow("alarms, first 0") << 2 << "0"
                                     << "5" << zakres << p;
    QTest::newRow("alarms, last beyond the memory") << 2 << "1"
                                                    << "25" << zakres << o;
    // One past the count, which the message itself says is the last.
    QTest::newRow("events, last one past the count") << 0 << "1"
                                                     << "21" << zakres << o;
    QTest::newRow("events, both one past the count") << 0 << "21"
                                                     << "21" << zakres << p;
    QTest::newRow("alarms, last one past the count") << 2 << "20"
                                                     << "21" << zakres << o;
    QTest::newRow("alarms, both one past the count") << 2 << "21"
                                                     << "21" << zakres << p;
    // A blank inside a number (the digit group separator of the locale) is
    // not read past: the field is read as it shows.
    QTest::newRow("events, last with a blank") << 0 << "1"
                                               << "2 0" << pusto << o;
    QTest::newRow("events, first with a blank") << 0 << "1 0"
                                                << "20" << pusto << p;
    QTest::newRow("alarms, last with a blank") << 2 << "1"
                                               << "1 5" << pusto << o;
    QTest::newRow("alarms, first with a blank") << 2 << "1 2"
                                                << "15" << pusto << p;
}

// "Odczyt" with a range it cannot read says why, gives the field at fault
// the focus and reads nothing.
void TestLaczeDialogi::odczytZdarzenMowiDlaczegoNie()
{
    QFETCH(int, tryb);
    QFETCH(QString, pierwsze);
    QFETCH(QString, ostatnie);
    QFETCH(QString, komunikat);
    QFETCH(QString, pole);
    StanowiskoOkien s(4);
    QVERIFY(s.otworz());
    s.sym.ustalPamiec(tryb, 20);
    QString fokus, pola;
    pomoc_gui::Odpowiedzi o;
    o.gdy(QStringLiteral("IleZdarzenForm"), [&](QWidget* w) {
         QVERIFY(liczbaZdarzenZnana(w));
         // Typed, then each field left as a click on "Odczyt" leaves it.
         for (const auto& [nazwa, tekst] : {std::pair{"PierwszeEdit", pierwsze}, std::pair{"OstatnieEdit", ostatnie}}) {
             auto* e = pomoc_gui::kontrolka<QLineEdit>(w, nazwa);
             e->clear();
             QTest::keyClicks(e, tekst);
             QFocusEvent wyjscie(QEvent::FocusOut, Qt::MouseFocusReason);
             QCoreApplication::sendEvent(e, &wyjscie);
         }
         pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("OdczytButton"));
     }).odpowiedz(QMessageBox::Ok)
        .gdy(QStringLiteral("IleZdarzenForm"), [&](QWidget* w) {
            fokus = w->focusWidget() ? w->focusWidget()->objectName() : QString();
            pola = pomoc_gui::tekstPola(pomoc_gui::kontrolka(w, "PierwszeEdit")) + QLatin1Char('/') +
                   pomoc_gui::tekstPola(pomoc_gui::kontrolka(w, "OstatnieEdit"));
            pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("AnulujButton"));
        });
    pokazIleZdarzen(nullptr, tryb);
    QVERIFY2(o.wszystkie(), qPrintable(o.widziane.join(QLatin1Char(' '))));
    QCOMPARE(o.teksty, QStringList{komunikat});
    QCOMPARE(fokus, pole);
    QCOMPARE(pola, pierwsze + QLatin1Char('/') + ostatnie);
    // Nothing was read.
    QVERIFY(!o.widziane.contains(QStringLiteral("TransmisjaForm")));
    QCOMPARE(transmisja->podajTypTransmisji(), int(Transmisja::TEST));
}

void TestLaczeDialogi::odczytZdarzenKonczySieNaLiczbie_data()
{
    QTest::addColumn<int>("tryb");
    QTest::addColumn<int>("pierwsze");
    QTest::addColumn<int>("ostatnie");
    for (const auto& [tryb, nazwa] : {std::pair{0, "events"}, std::pair{2, "alarms"}}) {
        QTest::addRow("%s 1..20", nazwa) << tryb << 1 << 20;
        QTest::addRow("%s 19..20", nazwa) << tryb << 19 << 20;
        QTest::addRow("%s 20..20", nazwa) << tryb << 20 << 20;
        QTest::addRow("%s 19..19", nazwa) << tryb << 19 << 19;
    }
}

// A range up to the count reads exactly the records asked for, each one the
// panel holds: events 1 .. 20, alarms 0 .. 19 of a memory of 20.
void TestLaczeDialogi::odczytZdarzenKonczySieNaLiczbie()
{
    QFETCH(int, tryb);
    QFETCH(int, pierwsze);
    QFETCH(int, ostatnie);
    const int c = 20;
    StanowiskoOkien s(4);
    QVERIFY(s.otworz());
    s.sym.ustalPamiec(tryb, c);
    pomoc_gui::Odpowiedzi o;
    o.gdy(QStringLiteral("IleZdarzenForm"), [&](QWidget* w) {
         QVERIFY(liczbaZdarzenZnana(w));
         pomoc_gui::kontrolka<QLineEdit>(w, "PierwszeEdit")->setText(QString::number(pierwsze));
         pomoc_gui::kontrolka<QLineEdit>(w, "OstatnieEdit")->setText(QString::number(ostatnie));
         pomoc_gui::Odpowiedzi::klik(w, QStringLiteral("OdczytButton"));
     }).kliknij(QStringLiteral("TransKoniecForm"), QStringLiteral("OkButton"))
        .kliknij(QStringLiteral("WydrukPamieciForm"), QStringLiteral("AnulujButton"));
    pokazIleZdarzen(nullptr, tryb);
    QVERIFY2(o.wszystkie(), qPrintable(o.widziane.join(QLatin1Char(' '))));
    QVERIFY(o.teksty.isEmpty());
    QCOMPARE(pamiecZdarzen->podajLiczbeOdczytanych(), ostatnie - pierwsze + 1);
    const int najnizszy = tryb == 2 ? 0 : 1;
    for (int k = 0; k < pamiecZdarzen->podajLiczbeOdczytanych(); ++k) {
        const int nr = pamiecZdarzen->podajZdarzenie(k)->podajNumer();
        QVERIFY2(nr >= najnizszy && nr <= najnizszy + c - 1, qPrintable(QString::number(nr)));
        // The user's numbers: events count back from the newest record.
        QCOMPARE(tryb == 2 ? nr + 1 : c + 1 - nr, tryb == 2 ? pierwsze + k : ostatnie - k);
    }
}

QTEST_MAIN(TestLaczeDialogi)
#include "test_lacze_dialogi.moc"
