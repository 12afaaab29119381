// The LK editor and the output numbers the lines hold when it opens: a number
// read with the configuration stays until the user chooses another, shows in
// the number box even beyond this panel's outputs, and never blocks OK; OK
// stores the pair the window shows, or refuses a line the user changed here to
// one with no number, whatever its variant.
#include <QPlainTextEdit>
#include <QRadioButton>

#include "forms/edytory/lkform.h"
#include "forms/ramka/komunikatform.h"
#include "lk.h"
#include "pomoc_edytorow.h"

namespace {

constexpr int PK = Lk::GRUPA_PK;
constexpr int LS = Lk::GRUPA_LS;

struct Linia {
    int wariant, grupa, nr;
    std::string komUszk;
};

Linia stan(const Lk* l)
{
    return {l->podajWariant(), l->podajGrupeWyjscia(), l->podajNrWyjscia(), l->podajKomUszk()};
}

bool operator==(const Linia& a, const Linia& b)
{
    return a.wariant == b.wariant && a.grupa == b.grupa && a.nr == b.nr && a.komUszk == b.komUszk;
}

char* toString(const Linia& l)
{
    return QTest::toString(QStringLiteral("wariant %1 %2 %3").arg(l.wariant).arg(l.grupa == LS ? "LS" : "PK").arg(l.nr));
}

// Loads line nr as the reader does: its own record with the variant, group
// and number bytes set; returns what the line's decoder said.
int wczytaj(int nr, int wariant, int grupa, int wyjscie)
{
    uint8_t rekord[Lk::DLUGOSC_BLOKU];
    tablicaLk[nr - 1]->kodujBlok(rekord);
    rekord[3] = uint8_t(wariant);
    rekord[6] = uint8_t(grupa);
    rekord[7] = uint8_t(wyjscie);
    return tablicaLk[nr - 1]->dekodujBlok(rekord, Lk::DLUGOSC_BLOKU);
}

void naLinie(TLkForm* f, int nr)
{
    wpisz(f->podajListeNumerow(), QString::number(nr), false);
    QCOMPARE(f->podajNumer(), nr);
}

void kliknijGrupe(TLkForm* f, int grupa)
{
    kontrolka<QRadioButton>(f, grupa == LS ? "LsRadioButton" : "PrzekaznikRadioButton")->click();
}

}  // namespace

class TestLkZachowane : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { delete LkForm; }

    // The last line holds a number of the list, one beyond this panel's
    // outputs or none its group can take (a record refused at its number);
    // the user does one thing to it; the other lines hold numbers of the
    // list or beyond the outputs and are left alone. The box shows the held
    // number; OK stores what the window shows, refuses (62050, moved to the
    // line, focus on its number box, or on its variant with the output
    // greyed; nothing stored) only a line changed to no number, and then
    // takes a number of the list. The group or number changes are also made
    // before a variant that watches no output (0, 2, 3), which changes
    // neither what is shown nor what OK stores or refuses.
    void liniaNieruszana_data()
    {
        QTest::addColumn<int>("typCentrali");
        QTest::addColumn<QString>("zachowany");  // "lista", "poza", "brak"
        QTest::addColumn<QString>("czynnosc");
        QTest::addColumn<int>("wariantPo");  // the variant set after it, -1: none
        QTest::addColumn<bool>("innePoza");  // the other lines beyond the outputs
        QTest::addColumn<int>("grupa");      // the pair the line holds
        QTest::addColumn<int>("nr");
        QTest::addColumn<QString>("pokazany");  // the number box before OK
        QTest::addColumn<int>("okGrupa");       // what OK stores (0: refused)
        QTest::addColumn<int>("okNr");
        struct Typ {
            int typ, pk, ls;
        };
        struct Czynnosc {
            QString nazwa;
            int wariantPo;
        };
        QList<Czynnosc> czynnosci;
        for (const char* c : {"nic", "komunikat", "wariant 3", "grupa", "grupa i z powrotem", "wybrany", "wpisany",
                              "wpisany zachowany", "wlaczona"})
            czynnosci.append({QString::fromLatin1(c), -1});
        for (const char* c : {"grupa", "wpisany", "grupa i z powrotem"})
            for (const int v : {0, 2, 3})
                czynnosci.append({QString::fromLatin1(c), v});
        for (const Typ t : {Typ{3, 8, 4}, Typ{4, 16, 8}, Typ{5, 8, 2}, Typ{6, 3, 1}}) {
            const bool jestPoza = t.pk < 16;
            for (const QString& zachowany : {QStringLiteral("lista"), QStringLiteral("poza"), QStringLiteral("brak")}) {
                if (zachowany == QStringLiteral("poza") && !jestPoza)
                    continue;
                const int grupa = zachowany == QStringLiteral("brak") ? LS : PK;
                const int nr = zachowany == QStringLiteral("lista") ? 2 : zachowany == QStringLiteral("poza") ? t.pk + 1
                                                                                                              : 12;
                const int inna = grupa == PK ? LS : PK;
                const int wGrupie = grupa == PK ? t.pk : t.ls;
                // The panel's own outputs, and what a line can watch at all.
                auto wlasne = [&](int g, int n) { return g == PK ? n >= 2 && n <= t.pk : n >= 1 && n <= t.ls; };
                auto dozwolone = [](int g, int n) { return g == PK ? n >= 2 && n <= 16 : n >= 1 && n <= 8; };
                for (const auto& [c, wariantPo] : czynnosci) {
                    // The pair the action leaves in the window.
                    int g = grupa, n = nr;
                    if (c == QStringLiteral("grupa"))
                        g = inna;
                    else if (c == QStringLiteral("wybrany"))
                        n = wGrupie;  // the last of the list
                    else if (c == QStringLiteral("wpisany"))
                        n = grupa == PK ? 16 : 8;  // the last the line takes
                    // (typing the held number back, a group switched back, a
                    // message or a variant leave the pair as it was held)
                    const bool jakPrzed = g == grupa && n == nr;
                    const bool widoczny = wlasne(g, n) || (jakPrzed && dozwolone(g, n));
                    const QString pokazany = widoczny ? QString::number(n) : QString();
                    // Refused: a line with no number shown after the user
                    // changed its pair (whatever variant follows), or made it
                    // watch an output (variant 2 to 1).
                    const bool odmowa = !widoczny && (!jakPrzed || c == QStringLiteral("wlaczona"));
                    // Not refused: the pair shown, or with none shown the held one.
                    const int okG = odmowa ? 0 : widoczny ? g
                                                          : grupa,
                              okN = odmowa ? 0 : widoczny ? n
                                                          : nr;
                    for (const bool innePoza : {false, true}) {
                        if (innePoza && !jestPoza)
                            continue;
                        const QString po = wariantPo < 0 ? QString() : QStringLiteral(", wariant %1").arg(wariantPo);
                        QTest::addRow("%d: %s %s %d, %s%s%s", t.typ, qPrintable(zachowany), grupa == PK ? "PK" : "LS",
                                      nr, qPrintable(c), qPrintable(po), innePoza ? ", other lines beyond" : "")
                            << t.typ << zachowany << c << wariantPo << innePoza << grupa << nr << pokazany << okG
                            << okN;
                    }
                }
            }
        }
    }
    void liniaNieruszana()
    {
        QFETCH(int, typCentrali);
        QFETCH(QString, zachowany);
        QFETCH(QString, czynnosc);
        QFETCH(int, wariantPo);
        QFETCH(bool, innePoza);
        QFETCH(int, grupa);
        QFETCH(int, nr);
        QFETCH(QString, pokazany);
        QFETCH(int, okGrupa);
        QFETCH(int, okNr);
        Srodowisko s(typCentrali);
        const int linia = liczbaLk;
        QVERIFY(linia >= 2);
        // The other lines, as the reader takes them (PK 2..16, LS 1..8 on every model).
        for (int i = 1; i < linia; ++i) {
            const int g = i % 2 ? PK : LS;
            const int n = !innePoza ? 2 : g == PK ? 16
                                                  : 8;
            QCOMPARE(wczytaj(i, 1, g, n), 0);
        }
        const int wariant = czynnosc == QStringLiteral("wlaczona") ? 2 : 1;
        if (zachowany == QStringLiteral("brak")) {
            // A record refused at its number leaves the group it took: LS 12.
            QCOMPARE(wczytaj(linia, wariant, PK, nr), 0);
            QCOMPARE(wczytaj(linia, wariant, LS, nr), 6);
        } else {
            QCOMPARE(wczytaj(linia, wariant, grupa, nr), 0);
        }
        QCOMPARE(tablicaLk[linia - 1]->podajGrupeWyjscia(), grupa);
        QCOMPARE(tablicaLk[linia - 1]->podajNrWyjscia(), nr);
        std::vector<Linia> przed;
        for (int i = 1; i <= liczbaLk; ++i)
            przed.push_back(stan(tablicaLk[i - 1]));

        TLkForm* f = pokazEdytor(LkForm, 1);
        auto* wyjscia = kontrolka<QComboBox>(f, "WyjscieComboBox");
        // Every line shows the number it holds, beyond the outputs too.
        for (int i = 1; i < linia; ++i) {
            naLinie(f, i);
            QCOMPARE(wyjscia->currentText(), QString::number(przed[size_t(i - 1)].nr));
        }
        naLinie(f, linia);
        if (czynnosc == QStringLiteral("nic")) {
        } else if (czynnosc == QStringLiteral("komunikat")) {
            wOknie(QStringLiteral("KomunikatForm"), [](QWidget* m) {
                wpisz(kontrolka<QLineEdit>(m, "KomPart1Edit"), QStringLiteral("POMPA"), false);
                kontrolka<QAbstractButton>(m, "OKButton")->click();
            });
            kontrolka<QAbstractButton>(f, "ModyfikujKomUszkButton")->click();
        } else if (czynnosc == QStringLiteral("wariant 3")) {
            wpisz(kontrolka(f, "WariantComboBox"), QStringLiteral("3"));
        } else if (czynnosc == QStringLiteral("grupa")) {
            kliknijGrupe(f, grupa == PK ? LS : PK);
        } else if (czynnosc == QStringLiteral("grupa i z powrotem")) {
            kliknijGrupe(f, grupa == PK ? LS : PK);
            kliknijGrupe(f, grupa);
        } else if (czynnosc == QStringLiteral("wybrany")) {
            wybierz(wyjscia, wyjscia->count() - 1);
        } else if (czynnosc == QStringLiteral("wpisany")) {
            wpisz(wyjscia, QString::number(grupa == PK ? 16 : 8));
        } else if (czynnosc == QStringLiteral("wpisany zachowany")) {
            wpisz(wyjscia, QString::number(nr));
        } else if (czynnosc == QStringLiteral("wlaczona")) {
            wpisz(kontrolka(f, "WariantComboBox"), QStringLiteral("1"));
        }
        auto* wariantBox = kontrolka<QComboBox>(f, "WariantComboBox");
        if (wariantPo >= 0) {
            wpisz(wariantBox, QString::number(wariantPo));
            QVERIFY(!wyjscia->isEnabled());
        }
        QCOMPARE(f->podajNumer(), linia);
        QCOMPARE(wyjscia->currentText(), pokazany);
        // The pair the window shows, which a line OK takes as it is stores.
        const int grupaPokazana = kontrolka<QRadioButton>(f, "LsRadioButton")->isChecked() ? LS : PK;
        auto* ok = kontrolka<QAbstractButton>(f, "WyjdzButton");
        // A message OK shows is answered and seen, expected or not.
        QString komunikat;
        odpowiedz(QMessageBox::Ok, &komunikat);
        if (!okGrupa) {
            naLinie(f, 1);
            ok->click();
            QVERIFY2(komunikat.startsWith(QStringLiteral("LK nr %1: kontrolowane wyjście nie ma numeru w grupie").arg(linia)),
                     qPrintable(komunikat));
            QVERIFY(f->isVisible());
            QCOMPARE(f->podajNumer(), linia);
            // Where the user fixes it: the number box, or the variant with the output greyed.
            QComboBox* poprawa = wyjscia->isEnabled() ? wyjscia : wariantBox;
            QWidget* fokus = f->focusWidget();
            QVERIFY2(fokus == poprawa || fokus == poprawa->lineEdit(), fokus ? qPrintable(fokus->objectName()) : "none");
            for (int i = 1; i <= liczbaLk; ++i)
                QCOMPARE(stan(tablicaLk[i - 1]), przed[size_t(i - 1)]);
            // A number of the list (the output made watched for it, and the
            // variant set back).
            okGrupa = f->kopia(linia)->podajGrupeWyjscia();
            if (wariantPo >= 0)
                wpisz(wariantBox, QStringLiteral("1"));
            wybierz(wyjscia, wyjscia->count() - 1);
            okNr = wyjscia->count();
            if (wariantPo >= 0)
                wpisz(wariantBox, QString::number(wariantPo));
            QCOMPARE(wyjscia->currentText(), QString::number(okNr));
            komunikat.clear();
            odpowiedz(QMessageBox::Ok, &komunikat);
        } else {
            QCOMPARE(okGrupa, grupaPokazana);
            if (!pokazany.isEmpty())
                QCOMPARE(okNr, pokazany.toInt());
        }
        ok->click();
        QCOMPARE(komunikat, QString());
        QVERIFY(!f->isVisible());
        // The untouched lines as they were; the line as the window showed it.
        for (int i = 1; i < linia; ++i)
            QCOMPARE(stan(tablicaLk[i - 1]), przed[size_t(i - 1)]);
        const Lk* l = tablicaLk[linia - 1];
        QCOMPARE(l->podajGrupeWyjscia(), okGrupa);
        QCOMPARE(l->podajNrWyjscia(), okNr);
        const int okWariant = wariantPo >= 0 ? wariantPo : czynnosc == QStringLiteral("wariant 3") ? 3
                                                                                                   : 1;
        QCOMPARE(l->podajWariant(), okWariant);
        QCOMPARE(l->podajKomUszk().substr(0, 5) == "POMPA", czynnosc == QStringLiteral("komunikat"));
        // What OK stored reads back, unless the line held a pair its own
        // record could not carry before (left as it was).
        if (Lk::czyWyjscieDozwolone(okGrupa, okNr)) {
            uint8_t rekord[Lk::DLUGOSC_BLOKU];
            tablicaLk[linia - 1]->kodujBlok(rekord);
            Lk wczytany(linia);
            QCOMPARE(wczytany.dekodujBlok(rekord, Lk::DLUGOSC_BLOKU), 0);
        }
        delete f;
    }
};

QTEST_MAIN(TestLkZachowane)
#include "test_lk_zachowane.moc"
