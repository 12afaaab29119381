// The JAV 7000 editor: the frame's behaviour, then its own.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstring>

#include "jav.h"
#include "forms/edytory/javform.h"
#include "pomoc_urzadzen.h"
#include "rodzajeprzypisan.h"
#include "ramka_testy.h"
#include "strefa.h"

namespace {

// Tells the shared frame tests how to drive this editor: the field they type into, a value it
// accepts, one it refuses, and how to read the result. One reader looks at the stored units and
// the other at the form's own copies, so a pending edit can be told from a saved one.
OpisEdytora opisJav()
{
    OpisEdytora o = opisUrzadzenia(JavForm, otworzJav, "WyjdzButton", "WariantComboBox");
    o.dobra = QStringLiteral("2");
    o.zla = QStringLiteral("9");
    o.poOdmowie = QStringLiteral("0");  // the editor shows the stored variant again
    // Unit numbers start at 1 and the table at 0, so unit 3 is tablicaJav[2]; kopia() takes the
    // unit number itself.
    o.zModelu = [](int nr) { return liczbaZ(tablicaJav[nr - 1], &Jav::podajWariant); };
    o.zKopii = [](int nr) { return liczbaZ(JavForm ? JavForm->kopia(nr) : nullptr, &Jav::podajWariant); };
    return o;
}

struct Forma : FormaTestu<TJavForm> {
    Forma() : FormaTestu(JavForm) {}
};

QString memo(TJavForm* f)
{
    return kontrolka<QPlainTextEdit>(f, "KomunikatMemo")->toPlainText();
}

// A zone message is two rows of 32 characters, so a blank one reads as 32 spaces, a line break and
// 32 spaces, not as an empty string.
const QString PUSTE = QString(32, QLatin1Char(' ')) + QLatin1Char('\n') + QString(32, QLatin1Char(' '));

}  // namespace

class TestJav : public QObject {
    Q_OBJECT

private slots:
    void ramka_data() { daneRamki(); }
    void ramka() { sprawdzRamke(opisJav()); }

    void variantChangeAcrossZoneCriteria_data()
    {
        // Each row starts from variant 2 with two zone rows. nowy is the variant typed, where -1
        // stands for text that is no number, and zostaje is how many of the two rows must be left.
        QTest::addColumn<int>("nowy");
        QTest::addColumn<int>("zostaje");
        QTest::newRow("2 to 1: rows removed") << 1 << 0;
        QTest::newRow("2 to 4: rows removed") << 4 << 0;
        QTest::newRow("2 to 3: rows kept") << 3 << 2;
        QTest::newRow("2 to 7: rows kept") << 7 << 2;
        QTest::newRow("2 to 9 refused: rows kept") << 9 << 2;
        QTest::newRow("no number: rows kept") << -1 << 2;
    }
    void variantChangeAcrossZoneCriteria()
    {
        QFETCH(int, nowy);
        QFETCH(int, zostaje);
        Srodowisko s(4);
        QCOMPARE(tablicaJav[2]->ustalWariant(2), 0);
        stos->dodajPrzypisanie(WLASCICIEL_JAV, 3, 0, ZRODLO_STREFY, 4, 0, 0);
        stos->dodajPrzypisanie(WLASCICIEL_JAV, 3, 0, ZRODLO_STREFY, 6, 0, 0);
        // The row of unit 4 is a control: a removal that ignored the unit number would take it
        // too, and the count of 1 below would fail.
        stos->dodajPrzypisanie(WLASCICIEL_JAV, 4, 0, ZRODLO_STREFY, 7, 0, 0);
        Forma f;
        pokazEdytor(f, 3);
        auto* ile = kontrolka<QLabel>(f, "IlePrzypLabel");
        QCOMPARE(ile->text(), QStringLiteral("2"));
        wpisz(kontrolka(f, "WariantComboBox"), nowy < 0 ? QStringLiteral("x") : QString::number(nowy));
        QCOMPARE(f->podajStosRoboczy()->podajLiczbePrzypisan(WLASCICIEL_JAV, 3, 0, 0), zostaje);
        QCOMPARE(f->podajStosRoboczy()->podajLiczbePrzypisan(WLASCICIEL_JAV, 4, 0, 0), 1);
        // Variants 0 to 8 are accepted here. For 9 and for -1 this is false, and the field must
        // show the stored 2 again.
        const bool przyjety = nowy >= 0 && nowy <= 8;
        QCOMPARE(kontrolka<QComboBox>(f, "WariantComboBox")->currentText(),
                 QString::number(przyjety ? nowy : 2));
        QCOMPARE(kontrolka(f, "StrefyButton")->isEnabled(), zostaje != 0);
        QCOMPARE(ile->text(), zostaje ? QString::number(zostaje) : QString());
        // Back to a zone variant: the count of what is left.
        wpisz(kontrolka(f, "WariantComboBox"), QStringLiteral("2"));
        // Removed rows do not come back with the variant: after 2, 1, 2 the label shows 0, after
        // 2, 3, 2 it shows 2.
        QCOMPARE(ile->text(), QString::number(zostaje));
        kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
        QCOMPARE(stos->podajLiczbePrzypisan(WLASCICIEL_JAV, 3, 0, 0), zostaje);
    }

    void zoneShowsItsMessageAndAZoneOutOfRangeIsKept()
    {
        Srodowisko s(4);
        // Zone 5 sits at index 4. The message is filled to 64 characters, 12 + 20 and 8 + 24, so
        // that PIETRO 2 starts the second row of the memo.
        tablicaStref[4]->ustalKomunikat(std::string("STREFA PIATA") + std::string(20, ' ') + "PIETRO 2" +
                                        std::string(24, ' '));
        tablicaJav[0]->ustalStrefe(liczbaStref + 5);
        tablicaJav[1]->ustalStrefe(5);
        Forma f;
        pokazEdytor(f, 1);
        auto* strefa = kontrolka<QComboBox>(f, "StrefaComboBox");
        // A stored zone beyond the zone count indexes nothing: shown as it is, blank memo.
        QCOMPARE(strefa->currentText(), QString::number(liczbaStref + 5));
        QCOMPARE(memo(f), PUSTE);
        wpisz(f->podajListeNumerow(), QStringLiteral("2"), false);
        QCOMPARE(strefa->currentText(), QStringLiteral("5"));
        QVERIFY(memo(f).startsWith(QStringLiteral("STREFA PIATA")));
        QVERIFY(memo(f).contains(QStringLiteral("\nPIETRO 2")));
        // Typed out of range or no number: emptied, memo blank, zone kept.
        for (const QString& t : {QString::number(liczbaStref + 1), QStringLiteral("-1"), QStringLiteral("abc")}) {
            // liczbaStref + 1 is the first number past the end of the list. The copy is read after
            // each try, since an emptied field must not be taken for zone 0.
            wpisz(strefa, t);
            QCOMPARE(strefa->currentText(), QString());
            QCOMPARE(memo(f), PUSTE);
            QCOMPARE(f->kopia(2)->podajStrefe(), 5);
        }
        // Unlike an empty field, 0 is a real choice: it clears the zone, and with no zone the memo
        // is blank.
        wpisz(strefa, QStringLiteral("0"));
        QCOMPARE(f->kopia(2)->podajStrefe(), 0);
        QCOMPARE(memo(f), PUSTE);
        kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
        // Unit 1 was only looked at, so OK must leave its zone unchanged even though the list has
        // no such entry.
        QCOMPARE(tablicaJav[0]->podajStrefe(), liczbaStref + 5);
        QCOMPARE(tablicaJav[1]->podajStrefe(), 0);
    }

    // The zone field lists "0" (none) to the zone count of the configuration
    // it opens on: a form kept from a configuration with another zone count
    // lists the new one's zones.
    void zoneListFollowsTheZoneCountOfEachConfiguration()
    {
        QStringList widziane;
        // Coming back to type 4 makes the kept form change its list in both directions, longer and
        // shorter.
        for (int typ : {4, 6, 4}) {
            Srodowisko s(typ);
            // One form for the three configurations; a failure leaves none open.
            struct Sprzatanie {
                bool zostaw = false;
                // A failed QCOMPARE returns from the test function, which runs this destructor
                // with zostaw still false. Being declared after s, the guard deletes the form
                // while s still exists.
                ~Sprzatanie()
                {
                    if (!zostaw)
                        delete JavForm;
                }
            } sprzatanie;
            TJavForm* f = pokazEdytor(JavForm, 1);
            const auto* strefa = kontrolka<QComboBox>(f, "StrefaComboBox");
            QStringList pozycje;
            for (int i = 0; i < strefa->count(); ++i)
                pozycje << strefa->itemText(i);
            QStringList oczekiwane;
            for (int z = 0; z <= liczbaStref; ++z)
                oczekiwane << QString::number(z);
            QCOMPARE(pozycje, oczekiwane);
            // Kept for the check after the loop: with equal zone counts the lists would match even
            // if the form never refreshed them.
            widziane << QString::number(liczbaStref);
            kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
            QVERIFY(!f->isVisible());
            sprzatanie.zostaw = true;
        }
        delete JavForm;
        // The configurations differ in their zone counts.
        QVERIFY2(widziane[0] != widziane[1], qPrintable(widziane.join(u' ')));
    }

    void variantAboveOldFirmwaresLimitIsKeptOnOk()
    {
        Srodowisko s(4);
        // Variant 7 is stored before the version is lowered, so unit 6 holds a value above the
        // limit that then applies.
        QCOMPARE(tablicaJav[5]->ustalWariant(7), 0);
        QCOMPARE(tablicaJav[5]->ustalLiczbeStrefK(3), 0);
        stos->dodajPrzypisanie(WLASCICIEL_JAV, 6, 0, ZRODLO_STREFY, 4, 0, 0);
        ustawWersje(30);  // variants 0..6 only
        Forma f;
        pokazEdytor(f, 6);
        QCOMPARE(kontrolka<QComboBox>(f, "WariantComboBox")->currentText(), QStringLiteral("7"));
        QCOMPARE(kontrolka<QLabel>(f, "IlePrzypLabel")->text(), QStringLiteral("1"));
        // Typing 8 is refused: nothing removed, 7 shows again.
        wpisz(kontrolka(f, "WariantComboBox"), QStringLiteral("8"));
        QCOMPARE(kontrolka<QComboBox>(f, "WariantComboBox")->currentText(), QStringLiteral("7"));
        QCOMPARE(f->podajStosRoboczy()->podajLiczbePrzypisan(WLASCICIEL_JAV, 6, 0, 0), 1);
        kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
        QCOMPARE(tablicaJav[5]->podajWariant(), 7);
        QCOMPARE(tablicaJav[5]->podajLiczbeStrefK(), 3);
        QCOMPARE(stos->podajLiczbePrzypisan(WLASCICIEL_JAV, 6, 0, 0), 1);
    }

    void messagesArePaddedAndShownTrimmed()
    {
        Srodowisko s(4);
        Forma f;
        pokazEdytor(f, 4);
        wpisz(kontrolka(f, "KomAlmP2Edit"), QStringLiteral("ABC"), false);
        wpisz(kontrolka(f, "KomUszkP3Edit"), QStringLiteral("Zawór główny"), false);
        // Copied before OK, as the reference for a message that was not typed into: saving must
        // not alter it.
        const std::string uszkP1 = tablicaJav[3]->podajKomUszkP1();
        kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
        QCOMPARE(std::string(tablicaJav[3]->podajKomAlmP2()), "ABC" + std::string(29, ' '));
        // 12 characters and 20 spaces make the 32 here, with the accented letters compared in the
        // form zEkranu() gives them.
        QCOMPARE(std::string(tablicaJav[3]->podajKomUszkP3()), zEkranu(QStringLiteral("Zawór główny")) + std::string(20, ' '));
        QCOMPARE(std::string(tablicaJav[3]->podajKomUszkP1()), uszkP1);
        pokazEdytor(f, 4);
        QCOMPARE(kontrolka<QLineEdit>(f, "KomAlmP2Edit")->text(), QStringLiteral("ABC"));
        zamknijBezZmian(f);
    }

    void emptyFilterBlanksTheUnit()
    {
        Srodowisko s(4);
        Forma f;
        f->show();
        kontrolka<QAbstractButton>(f, "PrzypisaneBox")->click();
        QCOMPARE(f->podajNumer(), 0);
        QVERIFY(!kontrolka(f, "KomunikatyGroupBox")->isEnabled());
        QVERIFY(!kontrolka(f, "WariantGroupBox")->isEnabled());
        QCOMPARE(kontrolka<QLineEdit>(f, "KomAlmP1Edit")->text(), QString(32, QLatin1Char(' ')));
        deklaruj(2, Jav::RODZAJ, 9);
        // Off and on again makes the filter run anew, now that unit 9 is placed; it is the one
        // unit that passes.
        kontrolka<QAbstractButton>(f, "PrzypisaneBox")->click();
        kontrolka<QAbstractButton>(f, "PrzypisaneBox")->click();
        QCOMPARE(f->podajNumer(), 9);
        QCOMPARE(kontrolka<QLineEdit>(f, "ElementEdit")->text(), QStringLiteral("Linia 1  Element 3"));
        kontrolka<QAbstractButton>(f, "PrzypisaneBox")->click();
        zamknijBezZmian(f);
    }
};

QTEST_MAIN(TestJav)
#include "test_jav.moc"
