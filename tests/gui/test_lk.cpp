// The LK control line editor: the frame's behaviour, then the watched output
// (the number kept across a group switch, the list of the panel's outputs,
// typed numbers judged by the line), the variant, and the two messages.
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <set>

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

// OK with a line that watches an output with no number of the list: the
// message 62050 for line `linia`, and the editor stays open on that line
// with the focus on the number field.
void okOdmowiony(TLkForm* f, int linia)
{
    QString komunikat;
    odpowiedz(QMessageBox::Ok, &komunikat);
    kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
    QVERIFY2(komunikat.startsWith(QStringLiteral("LK nr %1: kontrolowane wyjście nie ma numeru w grupie").arg(linia)),
             qPrintable(komunikat));
    QVERIFY(f->isVisible());
    QCOMPARE(f->podajNumer(), linia);
    auto* wyjscia = kontrolka<QComboBox>(f, "WyjscieComboBox");
    QWidget* fokus = f->focusWidget();
    QVERIFY(fokus == wyjscia || fokus == wyjscia->lineEdit());
}

}  // namespace

class TestLk : public QObject {
    Q_OBJECT

private slots:
    // A row that fails leaves no open editor to the next.
    void cleanup() { delete LkForm; }

    void ramka_data() { daneRamki(); }
    void ramka() { sprawdzRamke(opisLk()); }

    // A group switch keeps the number: the list shows it when the new group
    // lists it and the line can watch it, nothing otherwise, and switching
    // back finds it again (the number the line held shows, beyond the
    // panel's outputs too). OK stores group and number as a pair a line can
    // watch (a record read back whole); with no number shown it stores
    // nothing.
    void zmianaGrupy_data()
    {
        QTest::addColumn<int>("typCentrali");
        QTest::addColumn<int>("grupa");
        QTest::addColumn<int>("nr");
        QTest::addColumn<QStringList>("klikniecia");
        QTest::addColumn<QString>("pokazany");
        QTest::addColumn<int>("okGrupa");
        QTest::addColumn<int>("okNr");
        const QStringList pkLs = {"PK", "LS"}, lsPk = {"LS", "PK"};
        // 16 PK, 8 LS
        QTest::newRow("4: PK 12, LS, PK") << 4 << 1 << 12 << lsPk << "12" << 1 << 12;
        QTest::newRow("4: LS 1, PK, LS") << 4 << 2 << 1 << pkLs << "1" << 2 << 1;
        // 8 PK, 4 LS
        QTest::newRow("3: LS 3, PK") << 3 << 2 << 3 << QStringList{"PK"} << "3" << 1 << 3;
        QTest::newRow("3: PK 8, LS: LS 8 unlisted") << 3 << 1 << 8 << QStringList{"LS"} << "" << 1 << 8;
        // 8 PK, 2 LS
        QTest::newRow("5: PK 12 held, LS, PK") << 5 << 1 << 12 << lsPk << "12" << 1 << 12;
        QTest::newRow("5: LS 2, PK, LS") << 5 << 2 << 2 << pkLs << "2" << 2 << 2;
        // 3 PK, 1 LS
        QTest::newRow("6: PK 2, LS, PK") << 6 << 1 << 2 << lsPk << "2" << 1 << 2;
        QTest::newRow("6: PK 3, LS: LS 3 unlisted") << 6 << 1 << 3 << QStringList{"LS"} << "" << 1 << 3;
        QTest::newRow("6: LS 5 held, PK, LS") << 6 << 2 << 5 << pkLs << "5" << 2 << 5;
    }
    void zmianaGrupy()
    {
        QFETCH(int, typCentrali);
        QFETCH(int, grupa);
        QFETCH(int, nr);
        QFETCH(QStringList, klikniecia);
        QFETCH(QString, pokazany);
        QFETCH(int, okGrupa);
        QFETCH(int, okNr);
        Srodowisko s(typCentrali);
        Lk* l = tablicaLk[1];
        QCOMPARE(l->ustalWariant(1), 0);
        QCOMPARE(l->ustalGrupeWyjscia(grupa), 0);
        QCOMPARE(l->ustalNrWyjscia(nr), 0);
        TLkForm* f = pokazLk(2);
        auto* wyjscia = kontrolka<QComboBox>(f, "WyjscieComboBox");
        QVERIFY(wyjscia->isEnabled());
        for (const QString& k : klikniecia) {
            const bool ls = k == QStringLiteral("LS");
            kontrolka<QRadioButton>(f, ls ? "LsRadioButton" : "PrzekaznikRadioButton")->click();
            QCOMPARE(f->kopia(2)->podajGrupeWyjscia(), ls ? 2 : 1);
            QCOMPARE(f->kopia(2)->podajNrWyjscia(), nr);
            QCOMPARE(pozycje(wyjscia), od(1, ls ? liczbaLs : liczbaPk));
            QCOMPARE(kontrolka<QRadioButton>(f, "LsRadioButton")->isChecked(), ls);
        }
        QCOMPARE(wyjscia->currentText(), pokazany);
        if (pokazany.isEmpty())
            okOdmowiony(f, 2);
        else
            kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
        QCOMPARE(l->podajGrupeWyjscia(), okGrupa);
        QCOMPARE(l->podajNrWyjscia(), okNr);
        uint8_t rekord[Lk::DLUGOSC_BLOKU];
        l->kodujBlok(rekord);
        Lk wczytany(2);
        QCOMPARE(wczytany.dekodujBlok(rekord, Lk::DLUGOSC_BLOKU), 0);
        delete f;
    }

    // OK with a line that watches an output of a group with no number of it
    // chosen (PK 12 switched to LS, LS 1 to PK) says so and stays open on
    // that line's number field, the model untouched; once a number is chosen
    // or the group switched back, OK stores what the window shows, a number
    // accepted before the switch included. A variant that watches no output
    // (0, 2, 3) chosen after the switch changes none of it: the focus goes
    // to the variant, with the output greyed.
    void grupaBezNumeruPrzyOk_data()
    {
        QTest::addColumn<int>("typCentrali");
        QTest::addColumn<int>("grupa");
        QTest::addColumn<int>("nr");
        QTest::addColumn<QString>("wpisane");  // number accepted before the switch
        QTest::addColumn<int>("przejdz");      // line shown at OK (0: the same)
        QTest::addColumn<QString>("wariant");  // variant typed after the switch
        QTest::addColumn<QString>("potem");    // after the message: "PK", "LS" or a number; "" no message
        QTest::addColumn<int>("okGrupa");
        QTest::addColumn<int>("okNr");
        QTest::newRow("4: PK 12, LS, LS 3 chosen") << 4 << 1 << 12 << QString() << 0 << QString() << "3" << 2 << 3;
        QTest::newRow("4: PK 12, LS, back to PK") << 4 << 1 << 12 << QString() << 0 << QString() << "PK" << 1 << 12;
        QTest::newRow("4: PK 12, PK 10 accepted, LS, back to PK") << 4 << 1 << 12 << "10" << 0 << QString() << "PK" << 1 << 10;
        QTest::newRow("4: PK 12, PK 10 accepted, LS, LS 2 chosen") << 4 << 1 << 12 << "10" << 0 << QString() << "2" << 2 << 2;
        QTest::newRow("4: LS 1, PK, PK 5 chosen") << 4 << 2 << 1 << QString() << 0 << QString() << "5" << 1 << 5;
        QTest::newRow("4: PK 12, LS, OK on LK 3") << 4 << 1 << 12 << QString() << 3 << QString() << "4" << 2 << 4;
        QTest::newRow("6: PK 12, LS, LS 1 chosen") << 6 << 1 << 12 << QString() << 0 << QString() << "1" << 2 << 1;
        QTest::newRow("6: PK 12, PK 3 accepted, LS, back to PK") << 6 << 1 << 12 << "3" << 0 << QString() << "PK" << 1 << 3;
        QTest::newRow("6: LS 1, PK, back to LS") << 6 << 2 << 1 << QString() << 0 << QString() << "LS" << 2 << 1;
        // A variant that watches no output does not exempt the switched
        // line: the focus goes to the variant, and the user sets it to 1 to
        // fix the output (and back, here).
        QTest::newRow("4: PK 12, LS, variant 2, back to PK") << 4 << 1 << 12 << QString() << 0 << "2"
                                                             << "PK" << 1 << 12;
        QTest::newRow("5: PK 9 held, LS, variant 3, LS 2 chosen") << 5 << 1 << 9 << QString() << 0 << "3"
                                                                  << "2" << 2 << 2;
        QTest::newRow("3: PK 12 held, LS, variant 0, LS 4 chosen") << 3 << 1 << 12 << QString() << 0 << "0"
                                                                   << "4" << 2 << 4;
    }
    void grupaBezNumeruPrzyOk()
    {
        QFETCH(int, typCentrali);
        QFETCH(int, grupa);
        QFETCH(int, nr);
        QFETCH(QString, wpisane);
        QFETCH(int, przejdz);
        QFETCH(QString, wariant);
        QFETCH(QString, potem);
        QFETCH(int, okGrupa);
        QFETCH(int, okNr);
        Srodowisko s(typCentrali);
        Lk* l = tablicaLk[0];
        QCOMPARE(l->ustalWariant(1), 0);
        QCOMPARE(l->ustalGrupeWyjscia(grupa), 0);
        QCOMPARE(l->ustalNrWyjscia(nr), 0);
        TLkForm* f = pokazLk(1);
        auto* wyjscia = kontrolka<QComboBox>(f, "WyjscieComboBox");
        auto wybierzNumer = [&](const QString& n) {
            const int i = wyjscia->findText(n);
            if (i >= 0)
                wybierz(wyjscia, i);
            else
                wpisz(wyjscia, n);
            QCOMPARE(f->kopia(1)->podajNrWyjscia(), n.toInt());
        };
        auto kliknijGrupe = [&](int g) {
            kontrolka<QRadioButton>(f, g == Lk::GRUPA_LS ? "LsRadioButton" : "PrzekaznikRadioButton")->click();
        };
        if (!wpisane.isEmpty())
            wybierzNumer(wpisane);
        kliknijGrupe(grupa == Lk::GRUPA_PK ? Lk::GRUPA_LS : Lk::GRUPA_PK);
        QCOMPARE(wyjscia->currentText(), QString());
        if (!wariant.isEmpty())
            wpisz(kontrolka(f, "WariantComboBox"), wariant);
        if (przejdz)
            wpisz(f->podajListeNumerow(), QString::number(przejdz), false);
        auto* ok = kontrolka<QAbstractButton>(f, "WyjdzButton");
        if (!potem.isEmpty()) {
            QString komunikat;
            odpowiedz(QMessageBox::Ok, &komunikat);
            // As a mouse click would, OK takes the focus before it refuses.
            ok->setFocus(Qt::MouseFocusReason);
            ok->click();
            QVERIFY(komunikat.startsWith(QStringLiteral("LK nr 1: ")));
            QVERIFY(komunikat.contains(grupa == Lk::GRUPA_PK ? QStringLiteral("„Linia sygnałowa”")
                                                             : QStringLiteral("„Przekaźnik”")));
            QVERIFY(f->isVisible());
            QCOMPARE(f->podajNumer(), 1);
            QCOMPARE(f->podajListeNumerow()->currentText(), QStringLiteral("1"));
            auto* warianty = kontrolka<QComboBox>(f, "WariantComboBox");
            QComboBox* poprawa = wariant.isEmpty() ? wyjscia : warianty;
            QWidget* fokus = f->focusWidget();
            QVERIFY(fokus == poprawa || fokus == poprawa->lineEdit());
            QCOMPARE(l->podajGrupeWyjscia(), grupa);
            QCOMPARE(l->podajNrWyjscia(), nr);
            if (!wariant.isEmpty())
                wpisz(warianty, QStringLiteral("1"));
            if (potem == QStringLiteral("PK"))
                kliknijGrupe(Lk::GRUPA_PK);
            else if (potem == QStringLiteral("LS"))
                kliknijGrupe(Lk::GRUPA_LS);
            else
                wybierzNumer(potem);
            if (!wariant.isEmpty())
                wpisz(warianty, wariant);
            // What OK stores is in the window.
            QCOMPARE(kontrolka<QRadioButton>(f, "LsRadioButton")->isChecked(), okGrupa == Lk::GRUPA_LS);
            if (wyjscia->findText(QString::number(okNr)) >= 0)
                QCOMPARE(wyjscia->currentText(), QString::number(okNr));
        }
        ok->click();
        QVERIFY(!f->isVisible());
        QCOMPARE(l->podajGrupeWyjscia(), okGrupa);
        QCOMPARE(l->podajNrWyjscia(), okNr);
        QCOMPARE(l->podajWariant(), wariant.isEmpty() ? 1 : wariant.toInt());
        uint8_t rekord[Lk::DLUGOSC_BLOKU];
        l->kodujBlok(rekord);
        Lk wczytany(1);
        QCOMPARE(wczytany.dekodujBlok(rekord, Lk::DLUGOSC_BLOKU), 0);
        QCOMPARE(wczytany.podajGrupeWyjscia(), okGrupa);
        QCOMPARE(wczytany.podajNrWyjscia(), okNr);
        delete f;
    }

    // The list holds the panel's outputs from 1; a chosen or typed number goes
    // to the line, which takes PK 2..16 and LS 1..8 on every model (beyond
    // the panel's own outputs too, then shown as no selection). A refused one
    // shows the stored number again. OK stores what the line took when the
    // list holds it, and nothing while it shows no selection.
    void numerWyjscia_data()
    {
        QTest::addColumn<int>("typCentrali");
        QTest::addColumn<int>("grupa");
        QTest::addColumn<QString>("wpisane");
        QTest::addColumn<bool>("zListy");
        QTest::addColumn<int>("nr");
        QTest::addColumn<QString>("pokazany");
        // PK starts at 3, LS at 1.
        QTest::newRow("3: PK 1 chosen, refused") << 3 << 1 << "1" << true << 3 << "3";
        QTest::newRow("3: PK 1 typed, refused") << 3 << 1 << "1" << false << 3 << "3";
        QTest::newRow("3: PK 9 beyond 8") << 3 << 1 << "9" << false << 9 << "";
        QTest::newRow("3: PK 16") << 3 << 1 << "16" << false << 16 << "";
        QTest::newRow("3: PK 17 refused") << 3 << 1 << "17" << false << 3 << "3";
        QTest::newRow("3: LS 4 chosen, the last") << 3 << 2 << "4" << true << 4 << "4";
        QTest::newRow("4: PK 16 chosen, the last") << 4 << 1 << "16" << true << 16 << "16";
        QTest::newRow("4: text refused") << 4 << 2 << "x" << false << 1 << "1";
        QTest::newRow("5: PK 9 beyond 8") << 5 << 1 << "9" << false << 9 << "";
        QTest::newRow("5: PK 16") << 5 << 1 << "16" << false << 16 << "";
        QTest::newRow("5: LS 0 refused") << 5 << 2 << "0" << false << 1 << "1";
        QTest::newRow("6: PK 2 chosen") << 6 << 1 << "2" << true << 2 << "2";
        QTest::newRow("6: PK 10 beyond 3") << 6 << 1 << "10" << false << 10 << "";
        QTest::newRow("6: LS 8 beyond 1") << 6 << 2 << "8" << false << 8 << "";
        QTest::newRow("6: LS 9 refused") << 6 << 2 << "9" << false << 1 << "1";
    }
    void numerWyjscia()
    {
        QFETCH(int, typCentrali);
        QFETCH(int, grupa);
        QFETCH(QString, wpisane);
        QFETCH(bool, zListy);
        QFETCH(int, nr);
        QFETCH(QString, pokazany);
        Srodowisko s(typCentrali);
        Lk* l = tablicaLk[0];
        QCOMPARE(l->ustalWariant(1), 0);
        QCOMPARE(l->ustalGrupeWyjscia(grupa), 0);
        QCOMPARE(l->ustalNrWyjscia(grupa == 1 ? 3 : 1), 0);
        TLkForm* f = pokazLk(1);
        auto* wyjscia = kontrolka<QComboBox>(f, "WyjscieComboBox");
        QCOMPARE(pozycje(wyjscia), od(1, grupa == 1 ? liczbaPk : liczbaLs));
        if (zListy)
            wybierz(wyjscia, wyjscia->findText(wpisane));
        else
            wpisz(wyjscia, wpisane);
        QCOMPARE(f->kopia(1)->podajNrWyjscia(), nr);
        QCOMPARE(wyjscia->currentText(), pokazany);
        if (pokazany.isEmpty())
            okOdmowiony(f, 1);
        else
            kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
        QCOMPARE(l->podajGrupeWyjscia(), grupa);
        QCOMPARE(l->podajNrWyjscia(), pokazany.isEmpty() ? (grupa == 1 ? 3 : 1) : nr);
        delete f;
    }

    // OK takes a watched output the user changed only with a number the
    // list offers for its group, the panel's own outputs: a number beyond
    // them, kept through a group switch or typed, shows as none, and OK then
    // says so (62050), moves to the line and keeps the focus on its number
    // field, storing nothing. With a number of the list chosen, OK stores
    // it. One read with the configuration (on a line other than the one
    // shown) is the line's own and OK keeps it, beyond the outputs too.
    void okTylkoZNumeremZListy_data()
    {
        QTest::addColumn<int>("typCentrali");
        QTest::addColumn<int>("grupa");
        QTest::addColumn<int>("nr");
        QTest::addColumn<QString>("droga");  // "odczyt", "grupa" or "wpisany"
        QTest::addColumn<int>("liczba");     // the outputs of the group the list offers
        struct Typ {
            int typ, pk, ls;
        };
        for (const Typ t : {Typ{3, 8, 4}, Typ{4, 16, 8}, Typ{5, 8, 2}, Typ{6, 3, 1}}) {
            for (const int grupa : {Lk::GRUPA_PK, Lk::GRUPA_LS}) {
                const bool pk = grupa == Lk::GRUPA_PK;
                const int liczba = pk ? t.pk : t.ls;
                const int najmniejszy = pk ? 2 : 1, najwiekszy = pk ? 16 : 8;
                std::set<int> numery = {najmniejszy, liczba, std::min(liczba + 1, najwiekszy), najwiekszy};
                for (const int nr : numery) {
                    for (const char* droga : {"odczyt", "grupa", "wpisany"}) {
                        // A switch brings the number from the other group, which takes it.
                        if (QByteArray(droga) == "grupa" && !Lk::czyWyjscieDozwolone(pk ? Lk::GRUPA_LS : Lk::GRUPA_PK, nr))
                            continue;
                        QTest::addRow("%d: %s %d %s", t.typ, pk ? "PK" : "LS", nr, droga)
                            << t.typ << grupa << nr << QString::fromLatin1(droga) << liczba;
                    }
                }
            }
        }
    }
    void okTylkoZNumeremZListy()
    {
        QFETCH(int, typCentrali);
        QFETCH(int, grupa);
        QFETCH(int, nr);
        QFETCH(QString, droga);
        QFETCH(int, liczba);
        Srodowisko s(typCentrali);
        const int inna = grupa == Lk::GRUPA_PK ? Lk::GRUPA_LS : Lk::GRUPA_PK;
        const int najmniejszy = grupa == Lk::GRUPA_PK ? 2 : 1;
        // What the model holds before the editor opens.
        const int linia = droga == QStringLiteral("odczyt") ? 2 : 1;
        const int grupaPrzed = droga == QStringLiteral("grupa") ? inna : grupa;
        const int nrPrzed = droga == QStringLiteral("wpisany") ? najmniejszy : nr;
        Lk* l = tablicaLk[linia - 1];
        QCOMPARE(l->ustalWariant(1), 0);
        QCOMPARE(l->ustalGrupeWyjscia(grupaPrzed), 0);
        QCOMPARE(l->ustalNrWyjscia(nrPrzed), 0);
        TLkForm* f = pokazLk(1);
        auto* wyjscia = kontrolka<QComboBox>(f, "WyjscieComboBox");
        if (droga == QStringLiteral("grupa"))
            kontrolka<QRadioButton>(f, grupa == Lk::GRUPA_LS ? "LsRadioButton" : "PrzekaznikRadioButton")->click();
        else if (droga == QStringLiteral("wpisany"))
            wpisz(wyjscia, QString::number(nr));
        QCOMPARE(f->kopia(linia)->podajGrupeWyjscia(), grupa);
        QCOMPARE(f->kopia(linia)->podajNrWyjscia(), nr);
        const bool naLiscie = nr <= liczba;
        if (linia == f->podajNumer()) {
            QCOMPARE(pozycje(wyjscia), od(1, liczba));
            QCOMPARE(wyjscia->currentText(), naLiscie ? QString::number(nr) : QString());
        }
        if (!naLiscie && droga != QStringLiteral("odczyt")) {
            okOdmowiony(f, linia);
            QCOMPARE(pozycje(wyjscia), od(1, liczba));
            QCOMPARE(wyjscia->currentText(), QString());
            QCOMPARE(l->podajGrupeWyjscia(), grupaPrzed);
            QCOMPARE(l->podajNrWyjscia(), nrPrzed);
            wybierz(wyjscia, wyjscia->findText(QString::number(najmniejszy)));
            nr = najmniejszy;
        }
        kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
        QVERIFY(!f->isVisible());
        QCOMPARE(l->podajGrupeWyjscia(), grupa);
        QCOMPARE(l->podajNrWyjscia(), nr);
        delete f;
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
        QTest::newRow("fault") << "ModyfikujKomUszkButton"
                               << "KomunikatUszkMemo"
                               << "Linia kontrolna nr 4 - komunikat uszkodzenia niemaskowalnego";
        QTest::newRow("technical alarm") << "ModyfikujmAlarmButton"
                                         << "KomunikatAlarmMemo"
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
            wpisz(kontrolka<QLineEdit>(m, "KomPart1Edit"), QStringLiteral("POMPA"), false);
            wpisz(kontrolka<QLineEdit>(m, "KomPart2Edit"), QStringLiteral("HALA 2"), false);
            kontrolka<QAbstractButton>(m, "OKButton")->click();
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
