// The main window and the firmware a panel of the configuration's model
// reports: one message when the configuration holds what that firmware does
// not take, never over another modal window, and "Zapis do centrali" refused
// with the list, before the send dialog opens and at its OK, while anything
// of it remains.
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <string>

#include "centrala.h"
#include "forms/lacze/rejestrokien.h"
#include "forms/lacze/otwieranieokien.h"
#include "forms/program/oknoglowne.h"
#include "jav.h"
#include "jav90.h"
#include "pomoc_gui.h"
#include "pomoc_okna.h"
#include "qel.h"
#include "qov.h"
#include "transmisjaRS.h"

using namespace pomoc_gui;

namespace {

// The type in the answers' headers and the firmware of the identification.
void panelZglosil(int typ, int w)
{
    centrala->ustalTypWykryty(typ);
    const std::string o = "KRX1234V" + std::to_string(w / 10) + "." + std::to_string(w % 10);
    QCOMPARE(centrala->ustalWersje(reinterpret_cast<const uint8_t*>(o.data()), int(o.size())), w);
}

const QString LISTA_16 = QStringLiteral("QOV nr 1 wejście 2: wariant 3\nJAV 7000 nr 1: wariant 8");

}  // namespace

class TestOprogramowanie : public QObject {
    Q_OBJECT
private slots:
    void oneMessagePerFirmwareAndTheWriteRefused()
    {
        Program p(5);
        // Taken off-line, where 4.0 holds.
        QCOMPARE(tablicaQov[1]->ustalWariant(3), 0);
        QCOMPARE(tablicaJav[0]->ustalWariant(8), 0);
        int wyslania = 0;
        oknaLacza().wyslij = [&](QWidget*) { ++wyslania; };
        Odpowiedzi odp(300);
        MainForm->odswiezStatus();
        QVERIFY(odp.teksty.isEmpty());  // no panel has identified itself

        // A panel of another model gates nothing and is not checked against.
        panelZglosil(3, 13);
        MainForm->odswiezStatus();
        QVERIFY(odp.teksty.isEmpty());

        panelZglosil(5, 16);
        // Not over another modal window: the check waits until it is gone.
        QDialog inne(MainForm);
        odp.krok([&](QWidget* w) { return w == &inne; }, [&](QWidget*) {
            MainForm->odswiezStatus();
            inne.accept(); });
        odp.dodaj(nacisnij(QMessageBox::Ok));
        inne.exec();
        QVERIFY(odp.teksty.isEmpty());
        MainForm->odswiezStatus();
        QTRY_VERIFY(odp.wszystkie());
        QCOMPARE(odp.teksty.size(), 1);
        QCOMPARE(odp.teksty[0], QStringLiteral("Oprogramowanie centrali (wersja 1.6) nie przyjmuje tego, co zawiera "
                                               "konfiguracja:\n") +
                                    LISTA_16 +
                                    QStringLiteral("\nZapis do centrali będzie wstrzymany, dopóki tych wartości nie "
                                                   "zmienisz. Przed zapisem do pliku program wymieni, czego plik nie "
                                                   "zachowa."));
        // Once per firmware: the next answers with the same firmware say nothing.
        panelZglosil(5, 16);
        MainForm->odswiezStatus();
        MainForm->odswiezStatus();
        QCOMPARE(odp.teksty.size(), 1);
        QCOMPARE(odp.nieoczekiwane, 0);

        // The write is refused with the list, and the send dialog never opens.
        odp.dodaj(nacisnij(QMessageBox::Ok));
        MainForm->TransmisjaClick(false);
        QVERIFY(odp.wszystkie());
        QCOMPARE(odp.teksty.size(), 2);
        QCOMPARE(odp.teksty[1], QStringLiteral("Zapis do centrali wstrzymany. Oprogramowanie centrali (wersja 1.6) "
                                               "nie przyjmuje:\n") +
                                    LISTA_16);
        QCOMPARE(wyslania, 0);
        QCOMPARE(tablicaQov[1]->podajWariant(), 3);  // nothing changed behind the user's back
        QCOMPARE(tablicaJav[0]->podajWariant(), 8);

        // A changed firmware is checked again: 2.6 takes the QOV variant.
        odp.dodaj(nacisnij(QMessageBox::Ok));
        panelZglosil(5, 26);
        MainForm->odswiezStatus();
        QVERIFY(odp.wszystkie());
        QCOMPARE(odp.teksty.size(), 3);
        QVERIFY(odp.teksty[2].contains(QStringLiteral("(wersja 2.6)")));
        QVERIFY(!odp.teksty[2].contains(QStringLiteral("QOV")));
        QVERIFY(odp.teksty[2].contains(QStringLiteral("\nJAV 7000 nr 1: wariant 8\n")));

        // Once the user changed what did not fit, the write goes on.
        QCOMPARE(tablicaJav[0]->ustalWariant(6), 0);
        MainForm->TransmisjaClick(false);
        QCOMPARE(wyslania, 1);
        QCOMPARE(odp.teksty.size(), 3);
    }

    // Firmware learnt while the send dialog is open: its OK refuses the write
    // as the menu does, and nothing is sent.
    void theSendDialogRefusesWhatFirmwareLearntMeanwhileDoesNotTake()
    {
        Program p(5);
        // An engine with no port behind it: nothing could be sent anyway.
        std::unique_ptr<Transmisja> silnik(transmisja ? nullptr : new Transmisja(0, 0));
        if (silnik)
            transmisja = silnik.get();
        const auto bezSilnika = qScopeGuard([&] {
            if (transmisja == silnik.get())
                transmisja = nullptr;
        });
        QCOMPARE(tablicaQov[1]->ustalWariant(3), 0);
        QCOMPARE(tablicaJav[0]->ustalWariant(8), 0);
        Odpowiedzi odp(3000);
        odp.gdy(QStringLiteral("WyslKonfForm"), [](QWidget* w) {
               panelZglosil(5, 16);
               Odpowiedzi::klik(w, QStringLiteral("OKButton"));
           })
            .odpowiedz(QMessageBox::Ok);
        pokazWyslanie(MainForm);
        QVERIFY(odp.wszystkie());
        QCOMPARE(odp.teksty, QStringList{QStringLiteral("Zapis do centrali wstrzymany. Oprogramowanie centrali "
                                                        "(wersja 1.6) nie przyjmuje:\n") +
                                         LISTA_16});
        QVERIFY(!odp.widziane.contains(QStringLiteral("TransmisjaForm")));
        QVERIFY(transmisja->podajTypTransmisji() != int(Transmisja::ZAPIS));
        QCOMPARE(tablicaQov[1]->podajWariant(), 3);
        // The refusal showed that firmware's list: the next refresh does not
        // show it again as the news of the firmware.
        MainForm->odswiezStatus();
        MainForm->odswiezStatus();
        QCOMPARE(odp.teksty.size(), 1);
        QCOMPARE(odp.nieoczekiwane, 0);
        // The menu's refusal marks it the same way.
        odp.dodaj(nacisnij(QMessageBox::Ok));
        panelZglosil(5, 17);
        MainForm->TransmisjaClick(false);
        QVERIFY(odp.wszystkie());
        MainForm->odswiezStatus();
        QCOMPARE(odp.teksty.size(), 2);
        QCOMPARE(odp.nieoczekiwane, 0);
    }

    // Under the first box of a new firmware the status bar already says the
    // link is good.
    void theStatusBarIsCurrentUnderTheFirmwareBox()
    {
        Program p(5);
        OtwartyPort port;
        QVERIFY(portRS && portRS->czyOtwarty());
        QCOMPARE(tablicaJav[0]->ustalWariant(8), 0);
        panelZglosil(5, 16);
        QString status;
        Odpowiedzi odp;
        odp.dodaj([&](QWidget* w) {
            status = kontrolka<QLabel>(MainForm, "StatusBar1Panel0")->text();
            static_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
        });
        MainForm->odswiezStatus();
        QVERIFY(odp.wszystkie());
        QCOMPARE(odp.teksty.size(), 1);
        QCOMPARE(status, QStringLiteral(" Komunikacja z centralą poprawna"));
    }

    // A type-4 panel below the JAV 9000 gate gets no JAV 9000 record: the
    // module variants it would refuse do not hold the write back.
    void jav9000ModulesDoNotBlockBelowTheirGate()
    {
        Program p(4);
        QCOMPARE(tablicaJav90[0]->podajModulBek(2)->ustalWariant(7), 0);
        QCOMPARE(tablicaJav90[1]->podajModulBuv(1)->ustalWariantPk1(8), 0);
        int wyslania = 0;
        oknaLacza().wyslij = [&](QWidget*) { ++wyslania; };
        Odpowiedzi odp(300);
        panelZglosil(4, 29);
        MainForm->odswiezStatus();
        MainForm->TransmisjaClick(false);
        QCOMPARE(wyslania, 1);
        QVERIFY(odp.teksty.isEmpty());
        // From the gate on they do.
        odp.dodaj(nacisnij(QMessageBox::Ok));
        panelZglosil(4, 30);
        MainForm->TransmisjaClick(false);
        QVERIFY(odp.wszystkie());
        QCOMPARE(wyslania, 1);
        QVERIFY(odp.teksty[0].contains(QStringLiteral("\nJAV 9000 nr 1, moduł BEK 2: wariant 7\n")));
        QVERIFY(odp.teksty[0].endsWith(QStringLiteral("\nJAV 9000 nr 2, moduł BUV, PK1: wariant 8")));
    }

    // Each box with a list of more than 20 entries: its heading, the first 20
    // entries, their count and the closing sentence show; the details hold
    // every entry.
    void aLongListShowsItsHeadCountAndEnd_data()
    {
        QTest::addColumn<int>("skad");
        QTest::addColumn<QString>("naglowek");
        QTest::addColumn<QString>("zakonczenie");
        QTest::newRow("new firmware") << 0 << QStringLiteral("Oprogramowanie centrali (wersja 2.6) nie przyjmuje tego, co zawiera konfiguracja:")
                                      << QStringLiteral("Zapis do centrali będzie wstrzymany, dopóki tych wartości nie zmienisz. "
                                                        "Przed zapisem do pliku program wymieni, czego plik nie zachowa.");
        QTest::newRow("write refused") << 1 << QStringLiteral("Zapis do centrali wstrzymany. Oprogramowanie centrali (wersja 2.6) nie przyjmuje:")
                                       << QString();
        QTest::newRow("save") << 2 << QStringLiteral("Plik zapisany przy oprogramowaniu centrali w wersji 2.6 nie zachowa:")
                              << QStringLiteral("Zapisać plik mimo to?");
    }

    void aLongListShowsItsHeadCountAndEnd()
    {
        QFETCH(int, skad);
        QFETCH(QString, naglowek);
        QFETCH(QString, zakonczenie);
        Program p(4);
        for (int i = 0; i < 30; ++i)
            QCOMPARE(tablicaQov[i]->ustalWariant(3), 0);
        // The fire-alarm inputs of every QEL would be lost as well: the save
        // question has those entries first.
        const int wpisow = skad == 2 ? liczbaQel + 30 : 30;
        if (skad != 0)
            centrala->ustalWersjeSprawdzona(26);  // no news of the firmware
        panelZglosil(4, 26);
        QString tekst, szczegoly;
        Odpowiedzi odp;
        odp.dodaj([&](QWidget* w) {
            auto* m = qobject_cast<QMessageBox*>(w);
            QVERIFY(m);
            tekst = m->text().remove(QChar(0x200B));
            szczegoly = m->detailedText();
            m->button(skad == 2 ? QMessageBox::Cancel : QMessageBox::Ok)->click();
        });
        if (skad == 0)
            MainForm->odswiezStatus();
        else if (skad == 1)
            MainForm->TransmisjaClick(false);
        else
            QVERIFY(!MainForm->Zapisdopliku2Click());
        QVERIFY(odp.wszystkie());
        const QStringList wiersze = tekst.split(QLatin1Char('\n'));
        const QStringList wszystkie = szczegoly.split(QLatin1Char('\n'));
        QCOMPARE(wszystkie.size(), wpisow);
        QCOMPARE(wiersze[0], naglowek);
        QCOMPARE(wiersze.mid(1, 20), wszystkie.mid(0, 20));
        QCOMPARE(wiersze[21], QStringLiteral("… i jeszcze %1 (razem %2); pełna lista w szczegółach.").arg(wpisow - 20).arg(wpisow));
        QCOMPARE(wiersze.size(), zakonczenie.isEmpty() ? 22 : 23);
        if (!zakonczenie.isEmpty())
            QCOMPARE(wiersze.last(), zakonczenie);
        QVERIFY(wszystkie.contains(QStringLiteral("QOV nr 4 wejście 6: wariant 3")));
        QCOMPARE(wszystkie.last(), QStringLiteral("QOV nr 4 wejście 6: wariant 3"));
    }

    // Every way to a save asks first when the file would not keep what the
    // configuration holds: the menu at 3.9 (the QEL fire-alarm inputs), the
    // hidden save without them with no panel, and the save after a panel
    // read. "Zapisz" goes on to the file, Cancel ends the save with nothing
    // written.
    void theSaveAsksBeforeTheFileIsChosen_data()
    {
        QTest::addColumn<int>("droga");
        QTest::addColumn<bool>("zapisz");
        for (bool z : {true, false}) {
            const char* o = z ? ", saved" : ", cancelled";
            QTest::newRow(qPrintable(QStringLiteral("menu") + QLatin1String(o))) << 0 << z;
            QTest::newRow(qPrintable(QStringLiteral("without QEL fire alarm") + QLatin1String(o))) << 1 << z;
            QTest::newRow(qPrintable(QStringLiteral("after a read") + QLatin1String(o))) << 2 << z;
        }
    }

    void theSaveAsksBeforeTheFileIsChosen()
    {
        QFETCH(int, droga);
        QFETCH(bool, zapisz);
        Program p(4);
        if (droga != 1) {
            centrala->ustalWersjeSprawdzona(39);  // no news of the firmware
            panelZglosil(4, 39);
        }
        const QString plik = p.sciezka(QStringLiteral("k.ctr"));
        QString tekst;
        Odpowiedzi odp;
        odp.gdy(QStringLiteral("QMessageBox"), [&](QWidget* w) {
            auto* m = static_cast<QMessageBox*>(w);
            tekst = m->text().remove(QChar(0x200B));
            QCOMPARE(m->defaultButton(), m->button(QMessageBox::Cancel));
            m->button(zapisz ? QMessageBox::Save : QMessageBox::Cancel)->click();
        });
        if (zapisz)
            odp.plik(plik);
        bool ok = false;
        if (droga == 0)
            ok = MainForm->Zapisdopliku2Click();
        else if (droga == 1)
            ok = MainForm->ZapiskonfigurQELClick();
        else
            ok = zapiszKonfiguracjeZDialogiem(MainForm);
        QVERIFY(odp.wszystkie());
        QCOMPARE(odp.nieoczekiwane, 0);
        QCOMPARE(ok, zapisz);
        QCOMPARE(QFile::exists(plik), zapisz);
        QCOMPARE(odp.widziane.size(), zapisz ? 2 : 1);
        QVERIFY(tekst.startsWith(QStringLiteral("Plik zapisany przy oprogramowaniu centrali w wersji %1 nie zachowa:\n"
                                                "QEL nr 1: wejścia alarmu pożarowego\n")
                                     .arg(droga == 1 ? QStringLiteral("4.0") : QStringLiteral("3.9"))));
        QVERIFY(tekst.endsWith(QStringLiteral("\nZapisać plik mimo to?")));
        QCOMPARE(Qel::czyBezAlarmuPozarowego(), uint8_t(0));
        // Where nothing would be lost nothing is asked.
        if (droga == 0 && zapisz) {
            panelZglosil(4, 40);
            odp.plik(p.sciezka(QStringLiteral("k40.ctr")));
            QVERIFY(MainForm->Zapisdopliku2Click());
            QVERIFY(odp.wszystkie());
            QCOMPARE(odp.teksty.size(), 1);
        }
    }

    // A panel may report another firmware while the file is chosen: the
    // write then asks again with what the file would lose under it, and
    // writes only what the user answered.
    void theSaveAsksAgainWhenTheFirmwareChangesMeanwhile_data()
    {
        QTest::addColumn<bool>("menu");
        QTest::addColumn<bool>("zapisz");
        for (bool menu : {true, false})
            for (bool z : {true, false})
                QTest::newRow(qPrintable(QString::fromLatin1(menu ? "menu" : "after a read") +
                                         QLatin1String(z ? ", saved" : ", cancelled")))
                    << menu << z;
    }

    void theSaveAsksAgainWhenTheFirmwareChangesMeanwhile()
    {
        QFETCH(bool, menu);
        QFETCH(bool, zapisz);
        Program p(4);
        // A fault message the short QOV record of older firmware cannot keep.
        QCOMPARE(tablicaQov[1]->ustalKomUszk("QOV 1 WE 2 USTERKA"), 0);
        centrala->ustalWersjeSprawdzona(39);
        panelZglosil(4, 39);
        const QString plik = p.sciezka(QStringLiteral("k.ctr"));
        QStringList teksty;
        Odpowiedzi odp;
        odp.gdy(QStringLiteral("QMessageBox"), [&](QWidget* w) {
            auto* m = static_cast<QMessageBox*>(w);
            teksty << QString(m->text() + m->detailedText()).remove(QChar(0x200B));
            m->button(QMessageBox::Save)->click();
            panelZglosil(4, 26);
            centrala->ustalWersjeSprawdzona(26);
        });
        odp.plik(plik);
        odp.gdy(QStringLiteral("QMessageBox"), [&](QWidget* w) {
            auto* m = static_cast<QMessageBox*>(w);
            teksty << QString(m->text() + m->detailedText()).remove(QChar(0x200B));
            m->button(zapisz ? QMessageBox::Save : QMessageBox::Cancel)->click();
        });
        const bool ok = menu ? MainForm->Zapisdopliku2Click() : zapiszKonfiguracjeZDialogiem(MainForm);
        QVERIFY(odp.wszystkie());
        QCOMPARE(odp.nieoczekiwane, 0);
        QCOMPARE(ok, zapisz);
        QCOMPARE(QFile::exists(plik), zapisz);
        QCOMPARE(teksty.size(), 2);
        const QString usterka = QStringLiteral("komunikat usterki");
        QVERIFY2(teksty[0].contains(QStringLiteral("w wersji 3.9 nie zachowa:")) && !teksty[0].contains(usterka),
                 qPrintable(teksty[0]));
        QVERIFY2(teksty[1].contains(QStringLiteral("w wersji 2.6 nie zachowa:")) && teksty[1].contains(usterka),
                 qPrintable(teksty[1]));
    }
};

QTEST_MAIN(TestOprogramowanie)
#include "test_oprogramowanie.moc"
