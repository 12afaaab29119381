// The zone editor: the frame's behaviour, then its own.
#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTextEdit>

#include "element.h"
#include "forms/edytory/strefyform.h"
#include "forms/ramka/komunikatform.h"
#include "forms/ramka/teksty.h"
#include "pomoc_edytorow.h"
#include "qel.h"
#include "qov.h"
#include "ramka_testy.h"
#include "strefa.h"
#include "typelementu.h"

namespace {

// Drives the zone window through its controls and compares what it shows with two stores: the
// model in tablicaStref and the working copies that kopia() hands out. opisStref packs creation,
// deletion, a good and a bad entry and both readers into one description, which sprawdzRamke runs
// against rows from daneRamki. The window's own tests first build a Srodowisko, put devices or
// variants into the global arrays, and only then show the form, because its lists reflect the
// model. They share the global StrefyForm pointer, so a test deletes its form before it ends.
QString wariantZ(Strefa* s)
{
    // A null zone gives an empty string, so a missing copy never passes for a variant number.
    return s ? QString::number(s->podajOpisWariantu(nullptr, 0)) : QString();
}

OpisEdytora opisStref()
{
    OpisEdytora o;
    o.forma = [] { return utworzForme(StrefyForm, static_cast<QWidget*>(nullptr)); };
    o.zniszcz = [] {
        delete StrefyForm;
    };
    o.otworz = otworzStrefy;
    o.pole = "WariantComboBox";
    o.dobra = QStringLiteral("5");
    // Variants run from 1 to 17, so 18 is the first value past the upper end.
    o.zla = QStringLiteral("18");
    o.poOdmowie = QStringLiteral("2");  // the editor shows the stored variant again
    // Zone numbers start at 1 and the array at 0: zone 1 is tablicaStref[0].
    o.zModelu = [](int nr) { return wariantZ(tablicaStref[nr - 1]); };
    // Reads the form's working copy, not the model; with no form open the result is an empty
    // string.
    o.zKopii = [](int nr) { return wariantZ(StrefyForm ? StrefyForm->kopia(nr) : nullptr); };
    return o;
}

// Puts a device of type `kod` with assignment `n` at element index i.
void deklaruj(int i, int kod, int n)
{
    // The type comes first because the assignment is set on the object podajTypElementu() returns
    // for it. QCOMPARE returns from the function it stands in, so a refused type leaves before the
    // assignment is tried.
    QCOMPARE(tablicaElementow[i]->ustalTyp(kod), 0);
    QCOMPARE(tablicaElementow[i]->podajTypElementu()->ustalPrzypisanie(n), 0);
}

}  // namespace

class TestStrefy : public QObject {
    Q_OBJECT

private slots:
    // QtTest pairs this with ramka() by the _data suffix and runs ramka() once for each row it
    // adds.
    void ramka_data() { daneRamki(); }
    void ramka() { sprawdzRamke(opisStref()); }

    void membersListedPerInputAndQovIndex()
    {
        Srodowisko s(4);
        // A QEL whose two inputs are both in zone 7, a QOV element 3 whose
        // input 2 is in zone 7 with variant 2 (input 3 in zone 7 with
        // variant 1 is not listed), and a detector in zone 7.
        deklaruj(0, 64, 1);
        tablicaQel[0]->ustalStrefeWejscia1(7);
        tablicaQel[0]->ustalStrefeWejscia2(7);
        deklaruj(1, 66, 3);
        // Eight slots belong to one QOV: element 3, input 2 is (3 - 1) * 8 + 1 = 17, and input 3
        // is slot 18.
        Qov* wej2 = tablicaQov[(3 - 1) * 8 + 1];
        wej2->ustalStrefe(7);
        QCOMPARE(wej2->ustalWariant(2), 0);
        Qov* wej3 = tablicaQov[(3 - 1) * 8 + 2];
        wej3->ustalStrefe(7);
        QCOMPARE(wej3->ustalWariant(1), 0);
        deklaruj(2, 1, 7);  // a detector in zone 7
        QVERIFY(tablicaElementow[2]->podajTypElementu()->czyOstrzegacz());
        deklaruj(3, 1, 8);  // one in zone 8
        utworzForme(StrefyForm, static_cast<QWidget*>(nullptr));
        StrefyForm->show();
        wpisz(StrefyForm->podajListeNumerow(), QStringLiteral("7"), false);
        auto* lista = kontrolka<QListWidget>(StrefyForm, "ElementyListBox");
        QStringList pozycje;
        for (int i = 0; i < lista->count(); ++i)
            pozycje << lista->item(i)->text();
        // Six inputs and detectors were set up; QOV input 3 (variant 1) and the zone 8 detector
        // drop out, leaving four.
        QCOMPARE(pozycje.size(), 4);
        // Rows follow element order, then input order. Only the start is compared, so the text
        // after it may change freely.
        QVERIFY(pozycje[0].startsWith(QStringLiteral("Linia 1  Element 1  Wej. 1  ")));
        QVERIFY(pozycje[1].startsWith(QStringLiteral("Linia 1  Element 1  Wej. 2  ")));
        QVERIFY(pozycje[2].startsWith(QStringLiteral("Linia 1  Element 2  Wej. 2  ")));
        QVERIFY(pozycje[3].startsWith(QStringLiteral("Linia 1  Element 3  ")));
        QVERIFY(!pozycje[3].contains(QStringLiteral("Wej.")));
        QCOMPARE(kontrolka<QLineEdit>(StrefyForm, "IloscEdit")->text(), QString::number(pozycje.size()));
        // The answer is set up before close(), since a modal question raised there would hold the
        // test until somebody replied.
        odpowiedz(QMessageBox::Ok);
        StrefyForm->close();
        delete StrefyForm;
        StrefyForm = nullptr;
    }

    void emptyFilterLeavesNoZoneAndDisabledData()
    {
        Srodowisko s(4);
        utworzForme(StrefyForm, static_cast<QWidget*>(nullptr));
        StrefyForm->show();
        // No device uses a zone yet, so ticking the filter empties the list.
        kontrolka<QCheckBox>(StrefyForm, "NiepusteBox")->click();
        QCOMPARE(StrefyForm->podajListeNumerow()->count(), 0);
        // Number 0 stands for no zone selected; real numbers start at 1.
        QCOMPARE(StrefyForm->podajNumer(), 0);
        QVERIFY(!kontrolka(StrefyForm, "WariantGroupBox")->isEnabled());
        QVERIFY(!kontrolka(StrefyForm, "ModyfikujButton")->isEnabled());
        QCOMPARE(kontrolka<QLineEdit>(StrefyForm, "IloscEdit")->text(), QString());
        // With no zone the message shows as two blank lines of 32 characters, not as empty text.
        QCOMPARE(kontrolka<QPlainTextEdit>(StrefyForm, "KomunikatMemo")->toPlainText(),
                 QString(32, QLatin1Char(' ')) + QLatin1Char('\n') + QString(32, QLatin1Char(' ')));
        // Stepping either way from the empty list has to stay at 0 and not reach a zone the filter
        // hides.
        kontrolka<QAbstractButton>(StrefyForm, "NastepnaButton")->click();
        QCOMPARE(StrefyForm->podajNumer(), 0);
        kontrolka<QAbstractButton>(StrefyForm, "PoprzedniaButton")->click();
        QCOMPARE(StrefyForm->podajNumer(), 0);
        // A zone in use appears once the filter is applied again.
        deklaruj(0, 64, 1);
        tablicaQel[0]->ustalStrefeWejscia1(9);
        // The first click unticks the box and the second ticks it again, which makes the form
        // collect the zones anew and find zone 9.
        kontrolka<QCheckBox>(StrefyForm, "NiepusteBox")->click();
        kontrolka<QCheckBox>(StrefyForm, "NiepusteBox")->click();
        QCOMPARE(StrefyForm->podajListeNumerow()->count(), 1);
        QCOMPARE(StrefyForm->podajNumer(), 9);
        odpowiedz(QMessageBox::Ok);
        StrefyForm->close();
        // The filter box keeps its state to the next opening.
        StrefyForm->show();
        // The same form object was closed and shown again, not rebuilt, so the tick and the
        // selection of zone 9 both carry over.
        QVERIFY(kontrolka<QCheckBox>(StrefyForm, "NiepusteBox")->isChecked());
        QCOMPARE(StrefyForm->podajNumer(), 9);
        odpowiedz(QMessageBox::Ok);
        StrefyForm->close();
        delete StrefyForm;
        StrefyForm = nullptr;
    }

    void statusBarShowsTheHintOfTheControl()
    {
        Srodowisko s(4);
        utworzForme(StrefyForm, static_cast<QWidget*>(nullptr))->show();
        auto* poprzednia = kontrolka(StrefyForm, "PoprzedniaButton");
        // Sends the control its own hint directly, so no mouse has to hover over it. QApplication
        // passes a status tip event up through the parents until one accepts it.
        QStatusTipEvent podpowiedz(poprzednia->statusTip());
        QApplication::sendEvent(poprzednia, &podpowiedz);
        QCOMPARE(kontrolka<QStatusBar>(StrefyForm, "StatusBar1")->currentMessage(),
                 QStringLiteral("Pokazuje strefe o numer mniejszą"));
        odpowiedz(QMessageBox::Ok);
        StrefyForm->close();
        delete StrefyForm;
    }

    void panelType3OffersVariants13To16AndShowsOthers()
    {
        Srodowisko s(3);
        QCOMPARE(tablicaStref[0]->ustalWariant(2), 0);  // outside the list of zones 1-4
        utworzForme(StrefyForm, static_cast<QWidget*>(nullptr));
        StrefyForm->show();
        auto* wariant = kontrolka<QComboBox>(StrefyForm, "WariantComboBox");
        QCOMPARE(StrefyForm->podajNumer(), 1);
        QCOMPARE(wariant->count(), 4);
        QCOMPARE(wariant->itemText(0), QStringLiteral("13"));
        QCOMPARE(wariant->currentText(), QStringLiteral("2"));
        // The stored variant 2 is not among the four items, so it appears as text with no item
        // selected. Read this box by its text, because the index cannot tell such variants apart.
        QCOMPARE(wariant->currentIndex(), -1);
        // A variant in 1..17 outside the list is stored and shown.
        wpisz(wariant, QStringLiteral("9"));
        // The entry reaches the working copy at once, before any saving.
        QCOMPARE(StrefyForm->kopia(1)->podajOpisWariantu(nullptr, 0), 9);
        QCOMPARE(wariant->currentText(), QStringLiteral("9"));
        QVERIFY(kontrolka<QTextEdit>(StrefyForm, "WariantRichEdit")->toPlainText().contains(QStringLiteral("interaktywne")));
        wpisz(StrefyForm->podajListeNumerow(), QStringLiteral("5"), false);
        // Zone 5 lies outside zones 1-4, so the list is refilled with 17 variants.
        QCOMPARE(wariant->count(), 17);
        odpowiedz(QMessageBox::Ok);
        StrefyForm->close();
        delete StrefyForm;
        StrefyForm = nullptr;
    }

    void messageEditorWritesTheCopyAndReturnsToFirstZone()
    {
        Srodowisko s(4);
        utworzForme(StrefyForm, static_cast<QWidget*>(nullptr));
        StrefyForm->show();
        wpisz(StrefyForm->podajListeNumerow(), QStringLiteral("3"), false);
        QString tytul;
        // The handler is registered before the click that opens the window, because the click does
        // not return until the window closes. The title is kept in tytul and compared after that.
        wOknie(QStringLiteral("KomunikatForm"), [&](QWidget* m) {
            tytul = m->windowTitle();
            wpisz(kontrolka(m, "KomPart1Edit"), QStringLiteral("SALA ŁĄCZNOŚCI"), false);
            wpisz(kontrolka(m, "KomPart2Edit"), QString(), false);
            kontrolka<QAbstractButton>(m, "OKButton")->click();
        });
        kontrolka<QAbstractButton>(StrefyForm, "ModyfikujButton")->click();
        QCOMPARE(tytul, QStringLiteral("Strefa dozorowa nr 3 - komunikat użytkownika"));
        // The copy holds both message lines end to end: the entered first one, then 32 blanks for
        // the emptied second.
        QCOMPARE(doEkranu(StrefyForm->kopia(3)->podajKomunikat(0)),
                 TKomunikatForm::linia(QStringLiteral("SALA ŁĄCZNOŚCI")) + QString(32, QLatin1Char(' ')));
        // Zone 3 was edited, yet zone 1 is selected afterwards, so the copy above is fetched by
        // number and not through the current selection.
        QCOMPARE(StrefyForm->podajNumer(), 1);
        // A std::string of its own, so the comparison after close() is against the earlier text
        // and not the same buffer.
        const std::string stary = tablicaStref[2]->podajKomunikat(0);
        // Cancelling the zone editor drops the message with the copies.
        odpowiedz(QMessageBox::Ok);
        StrefyForm->close();
        QCOMPARE(tablicaStref[2]->podajKomunikat(0), stary);
        QCOMPARE(int(centrala->czyZmiany()), 0);
        delete StrefyForm;
        // Deleting the form also clears the global pointer; the test does not reset it itself.
        QVERIFY(StrefyForm == nullptr);
        QVERIFY(KomunikatForm == nullptr);  // went with its owner
    }
};

// Supplies main() with an application object. The .moc include below is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestStrefy)
#include "test_strefy.moc"
