// The main window and the firmware a panel of the configuration's model
// reports: one message when the configuration holds what that firmware does
// not take, never over another modal window, and "Zapis do centrali" refused
// with the list, before the send dialog opens and at its OK, while anything
// of it remains.
#include <QDialog>
#include <QMessageBox>
#include <QtTest>

#include <memory>
#include <string>

#include "centrala.h"
#include "forms/lacze/rejestrokien.h"
#include "forms/lacze/otwieranieokien.h"
#include "forms/program/oknoglowne.h"
#include "jav.h"
#include "pomoc_gui.h"
#include "pomoc_okna.h"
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
                                                   "zmienisz. Zapis do pliku pozostaje możliwy."));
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
        QCOMPARE(odp.nieoczekiwane, 0);
        QVERIFY(transmisja->podajTypTransmisji() != int(Transmisja::ZAPIS));
        QCOMPARE(tablicaQov[1]->podajWariant(), 3);
    }

    void aLongListShowsItsHeadAndTheWholeUnderDetails()
    {
        Program p(4);
        for (int i = 0; i < 30; ++i)
            QCOMPARE(tablicaQov[i]->ustalWariant(3), 0);
        panelZglosil(4, 26);
        QString tekst, szczegoly;
        Odpowiedzi odp;
        odp.dodaj([&](QWidget* w) {
            auto* m = qobject_cast<QMessageBox*>(w);
            QVERIFY(m);
            tekst = m->text();
            szczegoly = m->detailedText();
            m->button(QMessageBox::Ok)->click();
        });
        MainForm->odswiezStatus();
        QVERIFY(odp.wszystkie());
        // The heading, 30 entries and the closing line.
        QCOMPARE(szczegoly.split(QLatin1Char('\n')).size(), 32);
        QVERIFY(szczegoly.contains(QStringLiteral("\nQOV nr 4 wejście 6: wariant 3\n")));
        QCOMPARE(tekst.split(QLatin1Char('\n')).size(), 21);
        QVERIFY(tekst.endsWith(QStringLiteral("\n…")));
        QVERIFY(szczegoly.startsWith(tekst.chopped(2)));
    }
};

QTEST_MAIN(TestOprogramowanie)
#include "test_oprogramowanie.moc"
