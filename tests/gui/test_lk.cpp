// The LK control line editor: the frame's behaviour, then the watched output
// (offered only among the panel's outputs, a group switch starting at the
// group's first output), the variant, and the two messages.
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include "forms/edytory/lkform.h"
#include "forms/ramka/komunikatform.h"
#include "lk.h"
#include "pomoc_edytorow.h"
#include "pomoc_wyjsc.h"
#include "ramka_testy.h"

namespace {

QString wariantZ(const Lk* l)
{
    return l ? QString::number(l->podajWariant()) : QString();
}

OpisEdytora opisLk()
{
    OpisEdytora o;
    o.forma = [] { return utworzForme(LkForm, static_cast<QWidget*>(nullptr)); };
    o.zniszcz = [] { delete LkForm; };
    o.otworz = otworzLk;
    o.ok = "WyjdzButton";
    o.pole = "WariantComboBox";
    o.dobra = QStringLiteral("2");
    o.zla = QStringLiteral("7");
    o.poOdmowie = QStringLiteral("0");  // the box shows the stored variant again
    o.zModelu = [](int nr) { return wariantZ(tablicaLk[nr - 1]); };
    o.zKopii = [](int nr) { return wariantZ(LkForm ? LkForm->kopia(nr) : nullptr); };
    return o;
}

TLkForm* pokazLk(int nr)
{
    return pokazEdytor(LkForm, nr);
}

QStringList pozycje(QComboBox* c)
{
    QStringList p;
    for (int i = 0; i < c->count(); ++i)
        p << c->itemText(i);
    return p;
}

QStringList od(int a, int b)
{
    QStringList p;
    for (int i = a; i <= b; ++i)
        p << QString::number(i);
    return p;
}

}  // namespace

class TestLk : public QObject {
    Q_OBJECT

private slots:
    void ramka_data() { daneRamki(); }
    void ramka() { sprawdzRamke(opisLk()); }

    // The group switch selects the first output of the new group; the same
    // group keeps the number; OK stores what the editor shows.
    void zmianaGrupy_data()
    {
        QTest::addColumn<int>("typCentrali");
        QTest::addColumn<int>("grupa");
        QTest::addColumn<int>("nr");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("nowaGrupa");
        QTest::addColumn<int>("nowyNr");
        QTest::addColumn<QStringList>("lista");
        QTest::newRow("PK 12 to LS: LS 1") << 4 << 1 << 12 << "LsRadioButton" << 2 << 1 << od(1, 8);
        QTest::newRow("LS 5 to PK: PK 2") << 4 << 2 << 5 << "PrzekaznikRadioButton" << 1 << 2 << od(2, 16);
        QTest::newRow("PK 7, PK again: kept") << 4 << 1 << 7 << "PrzekaznikRadioButton" << 1 << 7 << od(2, 16);
        QTest::newRow("8 PK, 4 LS: LS 3 to PK") << 3 << 2 << 3 << "PrzekaznikRadioButton" << 1 << 2 << od(2, 8);
        QTest::newRow("3 PK, 1 LS: PK 3 to LS") << 10 << 1 << 3 << "LsRadioButton" << 2 << 1 << od(1, 1);
    }
    void zmianaGrupy()
    {
        QFETCH(int, typCentrali);
        QFETCH(int, grupa);
        QFETCH(int, nr);
        QFETCH(QString, radio);
        QFETCH(int, nowaGrupa);
        QFETCH(int, nowyNr);
        QFETCH(QStringList, lista);
        Srodowisko s(typCentrali);
        Lk* l = tablicaLk[1];
        QCOMPARE(l->ustalWariant(1), 0);
        QCOMPARE(l->ustalGrupeWyjscia(grupa), 0);
        QCOMPARE(l->ustalNrWyjscia(nr), 0);
        TLkForm* f = pokazLk(2);
        auto* wyjscia = kontrolka<QComboBox>(f, "WyjscieComboBox");
        QVERIFY(wyjscia->isEnabled());
        kontrolka<QRadioButton>(f, radio.toLatin1().constData())->click();
        QCOMPARE(f->kopia(2)->podajGrupeWyjscia(), nowaGrupa);
        QCOMPARE(f->kopia(2)->podajNrWyjscia(), nowyNr);
        QCOMPARE(pozycje(wyjscia), lista);
        QCOMPARE(wyjscia->currentText(), QString::number(nowyNr));
        QCOMPARE(kontrolka<QRadioButton>(f, "LsRadioButton")->isChecked(), nowaGrupa == 2);
        kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
        QCOMPARE(l->podajGrupeWyjscia(), nowaGrupa);
        QCOMPARE(l->podajNrWyjscia(), nowyNr);
        delete f;
    }

    // Only a number of the panel's outputs is taken; a refused one shows the
    // stored number again.
    void numerWyjscia_data()
    {
        QTest::addColumn<int>("grupa");
        QTest::addColumn<QString>("wpisane");
        QTest::addColumn<int>("nr");
        QTest::newRow("PK 5 taken") << 1 << "5" << 5;
        QTest::newRow("PK 8, the last, taken") << 1 << "8" << 8;
        QTest::newRow("PK 1 is the fault relay") << 1 << "1" << 3;
        QTest::newRow("PK 12 beyond this panel") << 1 << "12" << 3;
        QTest::newRow("LS 4 taken") << 2 << "4" << 4;
        QTest::newRow("LS 5 beyond this panel") << 2 << "5" << 3;
        QTest::newRow("text refused") << 2 << "x" << 3;
    }
    void numerWyjscia()
    {
        QFETCH(int, grupa);
        QFETCH(QString, wpisane);
        QFETCH(int, nr);
        Srodowisko s(3);  // 8 PK, 4 LS
        Lk* l = tablicaLk[0];
        QCOMPARE(l->ustalWariant(1), 0);
        QCOMPARE(l->ustalGrupeWyjscia(grupa), 0);
        QCOMPARE(l->ustalNrWyjscia(3), 0);
        TLkForm* f = pokazLk(1);
        auto* wyjscia = kontrolka<QComboBox>(f, "WyjscieComboBox");
        wpisz(wyjscia, wpisane);
        QCOMPARE(f->kopia(1)->podajNrWyjscia(), nr);
        QCOMPARE(wyjscia->currentText(), QString::number(nr));
        zamknijBez(f);
    }

    // Variant 1 alone enables the watched output; a refused variant shows
    // the stored one again.
    void wariant_data()
    {
        QTest::addColumn<QString>("wpisane");
        QTest::addColumn<int>("wariant");
        QTest::addColumn<QString>("opis");
        QTest::newRow("0") << "0" << 0 << "Wejście nieaktywne.";
        QTest::newRow("1") << "1" << 1 << "Kontrola zadziałania.";
        QTest::newRow("2") << "2" << 2 << "Kontrola sprawności.";
        QTest::newRow("3") << "3" << 3 << "Alarm techniczny.";
        QTest::newRow("7 refused") << "7" << 1 << "Kontrola zadziałania.";
        QTest::newRow("text refused") << "x" << 1 << "Kontrola zadziałania.";
    }
    void wariant()
    {
        QFETCH(QString, wpisane);
        QFETCH(int, wariant);
        QFETCH(QString, opis);
        Srodowisko s(4);
        QCOMPARE(tablicaLk[2]->ustalWariant(1), 0);
        TLkForm* f = pokazLk(3);
        auto* pole = kontrolka<QComboBox>(f, "WariantComboBox");
        wpisz(pole, wpisane);
        QCOMPARE(f->kopia(3)->podajWariant(), wariant);
        QCOMPARE(pole->currentText(), QString::number(wariant));
        QCOMPARE(kontrolka<QTextEdit>(f, "WariantRichEdit")->toPlainText(), opis);
        for (const char* nazwa : {"PrzekaznikRadioButton", "LsRadioButton", "WyjscieComboBox"})
            QCOMPARE(kontrolka(f, nazwa)->isEnabled(), wariant == 1);
        zamknijBez(f);
    }

    // Each "Modyfikuj" edits its own message of the current line's copy; the
    // preview follows; the model changes only at OK.
    void komunikaty_data()
    {
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<QString>("podglad");
        QTest::addColumn<QString>("tytul");
        QTest::newRow("fault") << "ModyfikujKomUszkButton" << "KomunikatUszkMemo"
                               << "Linia kontrolna nr 4 - komunikat uszkodzenia niemaskowalnego";
        QTest::newRow("technical alarm") << "ModyfikujmAlarmButton" << "KomunikatAlarmMemo"
                                         << "Linia kontrolna nr 4 - komunikat alarmu technicznego";
    }
    void komunikaty()
    {
        QFETCH(QString, przycisk);
        QFETCH(QString, podglad);
        QFETCH(QString, tytul);
        Srodowisko s(4);
        const std::string uszkPrzed = tablicaLk[3]->podajKomUszk();
        const std::string almPrzed = tablicaLk[3]->podajKomAlm();
        TLkForm* f = pokazLk(4);
        QString widziany;
        wOknie(QStringLiteral("KomunikatForm"), [&](QWidget* m) {
            widziany = m->windowTitle();
            wpisz(m->findChild<QLineEdit*>(QStringLiteral("KomPart1Edit")), QStringLiteral("POMPA"), false);
            wpisz(m->findChild<QLineEdit*>(QStringLiteral("KomPart2Edit")), QStringLiteral("HALA 2"), false);
            m->findChild<QAbstractButton*>(QStringLiteral("OKButton"))->click();
        });
        kontrolka<QAbstractButton>(f, przycisk.toLatin1().constData())->click();
        QCOMPARE(widziany, tytul);
        const QString oczekiwany = TKomunikatForm::linia(QStringLiteral("POMPA")) + QLatin1Char('\n') +
                                   TKomunikatForm::linia(QStringLiteral("HALA 2"));
        QCOMPARE(kontrolka<QPlainTextEdit>(f, podglad.toLatin1().constData())->toPlainText(), oczekiwany);
        const bool uszk = przycisk == QStringLiteral("ModyfikujKomUszkButton");
        const std::string zmieniony = uszk ? f->kopia(4)->podajKomUszk() : f->kopia(4)->podajKomAlm();
        QCOMPARE(zmieniony.substr(0, 5), std::string("POMPA"));
        // The other message stays.
        QCOMPARE(uszk ? f->kopia(4)->podajKomAlm() : f->kopia(4)->podajKomUszk(), uszk ? almPrzed : uszkPrzed);
        QCOMPARE(tablicaLk[3]->podajKomUszk(), uszkPrzed);
        kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
        QCOMPARE(uszk ? tablicaLk[3]->podajKomUszk() : tablicaLk[3]->podajKomAlm(), zmieniony);
        delete f;
    }
};

QTEST_MAIN(TestLk)
#include "test_lk.moc"
