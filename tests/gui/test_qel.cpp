// The QEL editor: the frame's behaviour, the criterion-kind rule, the unlock
// question of the fire-alarm option and the input modes.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "forms/edytory/qelform.h"
#include "forms/listy/listastref.h"
#include "forms/listy/listawejsc.h"
#include "pomoc_urzadzen.h"
#include "ramka_testy.h"
#include "stos.h"

namespace {

OpisEdytora opis()
{
    OpisEdytora o;
    o.forma = [] { return utworzForme(QelForm, static_cast<QWidget*>(nullptr)); };
    o.zniszcz = [] { delete QelForm; };
    o.otworz = otworzQel;
    o.nastepny = "NastepnyButton";
    o.poprzedni = "PoprzedniButton";
    o.ok = "WyjdzButton";
    o.pole = "WariantComboBox";
    o.dobra = QStringLiteral("5");
    o.zla = QStringLiteral("25");
    o.poOdmowie = QStringLiteral("0");  // the editor shows the stored variant again
    o.zModelu = [](int nr) { return QString::number(tablicaQel[nr - 1]->podajWariant()); };
    o.zKopii = [](int nr) {
        const Qel* q = QelForm ? QelForm->kopia(nr) : nullptr;
        return q ? QString::number(q->podajWariant()) : QString();
    };
    return o;
}

// Sets the panel's firmware as its identification reports it.
void ustalFirmware(int wersja)
{
    const QByteArray id = QStringLiteral("KRX7900V%1.%2").arg(wersja / 10).arg(wersja % 10).toLatin1();
    QCOMPARE(centrala->ustalWersje(reinterpret_cast<const uint8_t*>(id.constData()), int(id.size())), wersja);
}

// Answers every unlock question with `odp` while it lives and counts them.
class Odpowiadajacy {
public:
    explicit Odpowiadajacy(QMessageBox::StandardButton odp) : odpowiedzi(0)
    {
        odpowiedzi.krok(
            [](QWidget* m) {
                auto* b = qobject_cast<QMessageBox*>(m);
                return b && b->text() == TQelForm::pytanieOOpcje();
            },
            [this, odp](QWidget* m) {
                ++pytania;
                pomoc_gui::nacisnij(odp)(m);
            },
            {false, true, false});
    }
    int pytania = 0;

private:
    pomoc_gui::Odpowiedzi odpowiedzi;
};

}  // namespace

class TestQel : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { delete QelForm; }

    void ramka_data() { daneRamki(); }
    void ramka() { sprawdzRamke(opis()); }

    // A change of the criterion kind sets k to 1 and removes the output's
    // rows from the working table; a variant of the same kind keeps both.
    void variantRule_data()
    {
        QTest::addColumn<int>("przed");
        QTest::addColumn<int>("po");
        QTest::addColumn<bool>("zostaja");
        QTest::newRow("QEL inputs to zones") << 10 << 2 << false;
        QTest::newRow("zones to zones") << 2 << 3 << true;
        QTest::newRow("k of n to k of n") << 18 << 19 << true;
        QTest::newRow("k of n to zones") << 18 << 2 << true;
        QTest::newRow("QOV inputs to QEL inputs") << 13 << 11 << false;
        QTest::newRow("QEL inputs to no list") << 12 << 0 << false;
        QTest::newRow("refused variant") << 18 << 99 << true;
    }
    void variantRule()
    {
        QFETCH(int, przed);
        QFETCH(int, po);
        QFETCH(bool, zostaja);
        Srodowisko s;
        Qel* q = tablicaQel[1];
        QCOMPARE(q->ustalWariant(przed), 0);
        q->ustalLiczbeStrefK(3);
        const int k = q->podajLiczbeStrefK();
        stos->dodajPrzypisanie(WLASCICIEL_QEL, 2, 0, q->podajRodzajZrodla(), 4, 1, 0);
        stos->dodajPrzypisanie(WLASCICIEL_QEL, 2, 0, q->podajRodzajZrodla(), 5, 2, 0);
        stos->dodajPrzypisanie(WLASCICIEL_QEL, 3, 0, ZRODLO_STREFY, 5, 0, 0);  // another QEL's row
        TQelForm* f = pokazEdytor(QelForm, 2);
        QCOMPARE(kontrolka<QLabel>(f, "IlePrzypLabel")->text(), QStringLiteral("2"));
        wpisz(kontrolka(f, "WariantComboBox"), QString::number(po));
        Stos* r = f->podajStosRoboczy();
        QCOMPARE(r->podajLiczbePrzypisan(WLASCICIEL_QEL, 2, 0, 0), zostaja ? 2 : 0);
        QCOMPARE(r->podajLiczbePrzypisan(WLASCICIEL_QEL, 3, 0, 0), 1);
        QCOMPARE(f->kopia(2)->podajLiczbeStrefK(), zostaja ? k : 1);
        QCOMPARE(stos->podajLiczbePrzypisan(WLASCICIEL_QEL, 2, 0, 0), 2);  // the model waits for OK
        kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
        QCOMPARE(stos->podajLiczbePrzypisan(WLASCICIEL_QEL, 2, 0, 0), zostaja ? 2 : 0);
        QCOMPARE(tablicaQel[1]->podajWariant(), po == 99 ? przed : po);
    }

    // Firmware 4.0 with the option clear: every refresh asks, from the event
    // loop, until Yes; No keeps the compact layout. Yes sets the option on
    // every copy, nothing is asked after it, and OK stores it.
    void unlockQuestionAtEveryRefreshUntilYes()
    {
        Srodowisko s;
        ustalFirmware(40);
        for (int n = 0; n < liczbaQel; ++n)
            tablicaQel[n]->ustalOpcjePozarowa(0);
        {
            Odpowiadajacy nie(QMessageBox::No);
            TQelForm* f = pokazEdytor(QelForm, 0);
            QTRY_COMPARE(nie.pytania, 1);
            QVERIFY(!f->czyPelnyUklad());
            int pytania = 1;
            const std::function<void()> odswiezenia[] = {
                [&] { kontrolka<QAbstractButton>(f, "NastepnyButton")->click(); },
                [&] { kontrolka<QAbstractButton>(f, "NastepnyButton")->click(); },
                [&] { kontrolka<QAbstractButton>(f, "PoprzedniButton")->click(); },
                [&] { wpisz(kontrolka(f, "WariantComboBox"), QStringLiteral("3")); },
                [&] { f->pokazDane(); },
            };
            for (const auto& odswiez : odswiezenia) {
                odswiez();
                // Not inside the refresh: only once the event loop runs.
                QCOMPARE(nie.pytania, pytania);
                ++pytania;
                QTRY_COMPARE(nie.pytania, pytania);
                QVERIFY(!f->czyPelnyUklad());
            }
            zamknijBezZmian(f);
        }
        Odpowiadajacy tak(QMessageBox::Yes);
        TQelForm* f = pokazEdytor(QelForm, 0);
        QTRY_COMPARE(tak.pytania, 1);
        QTRY_VERIFY(f->czyPelnyUklad());
        QVERIFY(kontrolka(f, "Wejscie1ComboBox")->isVisible());
        QCOMPARE(int(f->kopia(liczbaQel)->czyOpcjaPozarowa()), 1);
        QCOMPARE(int(tablicaQel[0]->czyOpcjaPozarowa()), 0);
        kontrolka<QAbstractButton>(f, "NastepnyButton")->click();
        // A question queued now would be answered within these events.
        QApplication::processEvents();
        QApplication::processEvents();
        QCOMPARE(tak.pytania, 1);
        kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
        for (int n = 0; n < liczbaQel; ++n)
            QCOMPARE(int(tablicaQel[n]->czyOpcjaPozarowa()), 1);
        QCOMPARE(tak.pytania, 1);
    }

    // Below firmware 4.0 nothing is asked and the input modes stay hidden, but
    // the message edits still follow the stored input modes.
    void oldFirmwareCompactLayout()
    {
        Srodowisko s;
        ustalFirmware(39);
        tablicaQel[0]->ustalOpcjePozarowa(0);
        tablicaQel[0]->ustalStrefeWejscia2(7);
        Odpowiadajacy nie(QMessageBox::No);
        TQelForm* f = pokazEdytor(QelForm, 0);
        QTest::qWait(50);
        QCOMPARE(nie.pytania, 0);
        QVERIFY(!f->czyPelnyUklad());
        QVERIFY(kontrolka(f, "KomUszkWej1Edit")->isEnabled());
        QVERIFY(!kontrolka(f, "KomUszkWej2Edit")->isEnabled());
        QVERIFY(!kontrolka(f, "KomAlm2Label")->isEnabled());
        zamknijBezZmian(f);
    }

    // "Alarm pożarowy" stores zone 1 and disables the input's messages; a
    // zone outside the panel's zones is refused and the stored one stays.
    void inputModeAndZone()
    {
        Srodowisko s;
        TQelForm* f = pokazEdytor(QelForm, 4);
        QVERIFY(f->czyPelnyUklad());
        auto* tryb = kontrolka<QComboBox>(f, "Wejscie1ComboBox");
        auto* strefa = kontrolka<QComboBox>(f, "StrefaWe1ComboBox");
        QVERIFY(!strefa->isVisible());
        wybierz(tryb, 1);
        QCOMPARE(f->kopia(4)->podajStrefeWejscia1(), 1);
        QVERIFY(strefa->isVisible());
        QCOMPARE(strefa->currentText(), QStringLiteral("1"));
        QVERIFY(!kontrolka(f, "KomUszkWej1Edit")->isEnabled());
        QVERIFY(!kontrolka(f, "KomAlm1Label")->isEnabled());
        QVERIFY(kontrolka(f, "KomAlmWej2Edit")->isEnabled());
        wpisz(strefa, QStringLiteral("12"));
        QCOMPARE(f->kopia(4)->podajStrefeWejscia1(), 12);
        wpisz(strefa, QString::number(liczbaStref + 1));
        QCOMPARE(strefa->currentText(), QString());
        QCOMPARE(f->kopia(4)->podajStrefeWejscia1(), 12);
        wybierz(tryb, 1);  // the same mode again keeps the zone
        QCOMPARE(f->kopia(4)->podajStrefeWejscia1(), 12);
        wybierz(tryb, 0);
        QCOMPARE(f->kopia(4)->podajStrefeWejscia1(), 0);
        QVERIFY(kontrolka(f, "KomUszkWej1Edit")->isEnabled());
        wybierz(tryb, 1);
        kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
        QCOMPARE(tablicaQel[3]->podajStrefeWejscia1(), 1);
    }

    // A message typed shorter than 32 characters is stored blank-padded and
    // shown again without its trailing blanks.
    void messageIsPaddedAndShownTrimmed()
    {
        Srodowisko s;
        TQelForm* f = pokazEdytor(QelForm, 3);
        auto* e = kontrolka<QLineEdit>(f, "KomAlmWej2Edit");
        wpisz(e, QStringLiteral("ZALANIE "), false);
        QCOMPARE(f->kopia(3)->podajKomAlmWej2(), std::string("ZALANIE") + std::string(25, ' '));
        kontrolka<QAbstractButton>(f, "NastepnyButton")->click();
        kontrolka<QAbstractButton>(f, "PoprzedniButton")->click();
        QCOMPARE(e->text(), QStringLiteral("ZALANIE"));
        kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
        QCOMPARE(tablicaQel[2]->podajKomAlmWej2().size(), size_t(32));
    }

    // The criterion button opens the list the variant takes; the rows it
    // writes go into the working table and the count follows.
    void criterionButtonOpensTheVariantsList_data()
    {
        QTest::addColumn<int>("wariant");
        QTest::addColumn<QString>("lista");
        QTest::newRow("QEL inputs") << 11 << "ListaQelForm";
        QTest::newRow("QOV inputs") << 14 << "ListaQovForm";
        QTest::newRow("zones k of n") << 18 << "ListaStrefForm";
    }
    void criterionButtonOpensTheVariantsList()
    {
        QFETCH(int, wariant);
        QFETCH(QString, lista);
        Srodowisko s;
        TQelForm* f = pokazEdytor(QelForm, 5);
        auto* przycisk = kontrolka<QAbstractButton>(f, "StrefyButton");
        QVERIFY(!przycisk->isEnabled());  // variant 0 takes no list
        wpisz(kontrolka(f, "WariantComboBox"), QString::number(wariant));
        QVERIFY(przycisk->isEnabled());
        QString tytul;
        wOknie(lista, [&](QWidget* m) {
            tytul = m->windowTitle();
            if (auto* l = qobject_cast<TListaWejscForm*>(m)) {
                l->dodajElement(2, 1);
                l->dodajElement(6, 3);
            } else {
                auto* z = static_cast<TListaStrefForm*>(m);
                z->dodajStrefe(3, 0);
                z->dodajStrefe(4, 0);
            }
            kontrolka<QAbstractButton>(m, "Button4")->click();
        });
        przycisk->click();
        QVERIFY(tytul.endsWith(QStringLiteral("wyjścia QEL nr 5")));
        QCOMPARE(kontrolka<QLabel>(f, "IlePrzypLabel")->text(), QStringLiteral("2"));
        kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
        QCOMPARE(stos->podajLiczbePrzypisan(WLASCICIEL_QEL, 5, 0, 0), 2);
    }

    void filterListsDeclaredOnly()
    {
        Srodowisko s;
        TQelForm* f = pokazEdytor(QelForm, 0);
        kontrolka<QCheckBox>(f, "PrzypisaneBox")->click();
        QCOMPARE(f->podajListeNumerow()->count(), 0);
        QCOMPARE(f->podajNumer(), 0);
        QVERIFY(!kontrolka(f, "WariantGroupBox")->isEnabled());
        QCOMPARE(kontrolka<QLineEdit>(f, "KomUszkWej1Edit")->text(), QString(32, QLatin1Char(' ')));
        kontrolka<QCheckBox>(f, "PrzypisaneBox")->click();
        QCOMPARE(f->podajNumer(), 1);
        zamknijBezZmian(f);
    }

    // With no current element (the filter lists nothing, or a number outside
    // the list typed) the line-element field keeps the position of the QEL
    // shown last, while the messages blank and the data groups grey out.
    void noElementKeepsLinePosition_data()
    {
        QTest::addColumn<bool>("filtr");
        QTest::addColumn<QString>("polozenie");
        QTest::newRow("filter, nothing declared") << true << "Nieprzypisany";
        QTest::newRow("number 0 typed") << false << "Linia 1  Element 5";
    }
    void noElementKeepsLinePosition()
    {
        QFETCH(bool, filtr);
        QFETCH(QString, polozenie);
        Srodowisko s;
        if (!filtr)
            deklaruj(4, Qel::KOD_TYPU, 3);
        TQelForm* f = pokazEdytor(QelForm, filtr ? 0 : 3);
        auto* element = kontrolka<QLineEdit>(f, "ElementEdit");
        QCOMPARE(element->text(), polozenie);
        if (filtr)
            kontrolka<QCheckBox>(f, "PrzypisaneBox")->click();
        else
            wpisz(f->podajListeNumerow(), QStringLiteral("0"));
        QCOMPARE(f->podajNumer(), 0);
        QCOMPARE(element->text(), polozenie);
        QVERIFY(!kontrolka(f, "KomunikatyGroupBox")->isEnabled());
        QCOMPARE(kontrolka<QLineEdit>(f, "KomAlmWej2Edit")->text(), QString(32, QLatin1Char(' ')));
        zamknijBezZmian(f);
    }
};

QTEST_MAIN(TestQel)
#include "test_qel.moc"
