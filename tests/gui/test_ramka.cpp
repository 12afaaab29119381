// The editor frame on its own: a small editor of zone variants that owns
// criteria, and a sub-editor working on its copies. Also the frame's caption
// table and opening routine.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/ramka/edytor.h"
#include "forms/ramka/teksty.h"
#include "pomoc_edytorow.h"
#include "ramka_testy.h"
#include "element.h"
#include "qel.h"
#include "stos.h"
#include "strefa.h"
#include "typelementu.h"
#include "wyjscie.h"

namespace {

// Edits zone variants; the row (80, numer, ...) of the table marks an edit.
class TProbnyForm : public TEdytorForm {
public:
    // Without a parent editor this is a top-level form; with one it is a sub-editor, and the
    // object name tells them apart. The controls are then handed to the frame, which drives them
    // through the overrides below.
    TProbnyForm(QWidget* w, TEdytorForm* rodzic = nullptr) : TEdytorForm(w, rodzic)
    {
        setObjectName(rodzic ? QStringLiteral("PodForm") : QStringLiteral("ProbnyForm"));
        auto* numery = new QComboBox(this);
        auto* nast = new QPushButton(QStringLiteral("&Następna >>"), this);
        auto* poprz = new QPushButton(QStringLiteral("<< &Poprzednia"), this);
        auto* ramka = new QGroupBox(QStringLiteral("Wariant"), this);
        pole = new QLineEdit(ramka);
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        auto* anuluj = new QPushButton(QStringLiteral("&Anuluj"), this);
        // clang-format off
        for (auto [w2, n] : {std::pair<QWidget*, const char*>{numery, "NumerComboBox"}, {nast, "NastepnaButton"},
                             {poprz, "PoprzedniaButton"}, {ramka, "WariantGroupBox"}, {pole, "WariantEdit"},
                             {ok, "OkButton"}, {anuluj, "AnulujButton"}})
            w2->setObjectName(QString::fromLatin1(n));
        // clang-format on
        (new QVBoxLayout(ramka))->addWidget(pole);
        auto* u = new QVBoxLayout(this);
        for (QWidget* w2 : {static_cast<QWidget*>(numery), static_cast<QWidget*>(nast), static_cast<QWidget*>(poprz),
                            static_cast<QWidget*>(ramka), static_cast<QWidget*>(ok), static_cast<QWidget*>(anuluj)})
            u->addWidget(w2);
        ustalPrzyciski(ok, anuluj);
        ustalListeNumerow(numery, nast, poprz, nullptr);
        ustalPolaDanych({ramka, pole});
        // Asks the frame for a working assignment table. The edit handler adds its rows there, and
        // they reach the real table, or the parent's, only on OK.
        ustalStosRoboczy(true);
        ustalTabeleNapisow({{"", 3001}, {"WariantGroupBox", 3004}, {"AnulujButton", 3007}});
        // The setter runs first, on the working copy, and its result decides whether a row is
        // added. A refused text therefore leaves no mark in the working table.
        naEdycje(pole, &QLineEdit::editingFinished, [this] {
            if (przyjete(pole, kopie(numer)->ustalWariant(naLiczbe(pole->text()))))
                stosRoboczy->dodajPrzypisanie(WLASCICIEL_HUP, numer, 0, ZRODLO_STREFY, numer, 0, 0);
        });
    }
    // Gives null for a number outside 1..count and while no copies exist, so callers must be ready
    // for it.
    Strefa* kopia(int nr) const { return kopie(nr); }
    KopieRobocze<Strefa> kopie;
    QLineEdit* pole;

protected:
    int liczbaObiektow() const override { return liczbaStref; }
    // A sub-editor starts from its parent's uncommitted values, not from the configuration. The
    // cast holds only while the parent passed to the constructor is a TProbnyForm as well.
    void utworzKopie() override
    {
        // A sub-editor copies its parent's working copies.
        auto* r = static_cast<TProbnyForm*>(rodzic());
        kopie.utworz(r ? r->kopie.tablica() : tablicaStref, liczbaStref);
    }
    // Each copy is written back to the object it was made from. For a sub-editor that is the
    // parent's copy, so merging needs no case of its own. Only the variant is carried over.
    void zatwierdzKopie() override
    {
        kopie.zatwierdz([](Strefa& k, Strefa& cel) { cel.ustalWariant(k.podajOpisWariantu(nullptr, 0)); });
    }
    void usunKopie() override { kopie.usun(); }
    // With a null buffer of length 0 podajOpisWariantu serves here just for the variant number it
    // returns.
    void pokazObiekt() override { pole->setText(QString::number(kopie(numer)->podajOpisWariantu(nullptr, 0))); }
};

// Filled by utworzForme or otworzEdytor. Deleting the form must set it back to null, so that the
// next test creates a fresh one.
TProbnyForm* ProbnyForm = nullptr;

// A missing object gives an empty text, so a comparison fails cleanly instead of reading through
// null.
QString wariant(Strefa* s) { return s ? QString::number(s->podajOpisWariantu(nullptr, 0)) : QString(); }

OpisEdytora opisProbnego()
{
    OpisEdytora o;
    o.forma = [] { return utworzForme(ProbnyForm, static_cast<QWidget*>(nullptr)); };
    o.zniszcz = [] { delete ProbnyForm; };
    o.otworz = [](QWidget* w) { otworzEdytor(ProbnyForm, w); };
    o.pole = "WariantEdit";
    o.dobra = QStringLiteral("7");
    o.zla = QStringLiteral("0");
    // The stored table counts from 0 while kopia counts from 1, hence the shift on this side
    // alone.
    o.zModelu = [](int nr) { return wariant(tablicaStref[nr - 1]); };
    o.zKopii = [](int nr) { return wariant(ProbnyForm ? ProbnyForm->kopia(nr) : nullptr); };
    return o;
}

}  // namespace

class TestRamka : public QObject {
    Q_OBJECT

private slots:
    void ramka_data() { daneRamki(); }
    void ramka() { sprawdzRamke(opisProbnego()); }

    void okCommitsTheWorkingTable()
    {
        Srodowisko s;
        // One row exists beforehand, to show that the working table starts as a copy of the real
        // one: after the edit it holds 1 + 1 = 2 rows while the real table still has 1.
        stos->dodajPrzypisanie(WLASCICIEL_QEL, 1, 0, ZRODLO_STREFY, 1, 0, 0);
        TProbnyForm* f = utworzForme(ProbnyForm, static_cast<QWidget*>(nullptr));
        f->show();
        wpisz(f->podajListeNumerow(), QStringLiteral("4"), false);
        wpisz(f->pole, QStringLiteral("6"));
        QCOMPARE(f->podajStosRoboczy()->podajLiczbeWierszy(), 2);
        QCOMPARE(stos->podajLiczbeWierszy(), 1);
        kontrolka<QAbstractButton>(f, "OkButton")->click();
        QCOMPARE(stos->podajLiczbeWierszy(), 2);
        QCOMPARE(stos->podajLiczbePrzypisan(WLASCICIEL_HUP, 4, 0, 0), 1);
        // The working table is gone once OK has merged it, so a pointer to it must not be kept
        // across the click.
        QVERIFY(f->podajStosRoboczy() == nullptr);
        delete ProbnyForm;
    }

    void subEditorMergesIntoItsParentOnlyOnOk()
    {
        Srodowisko s;
        TProbnyForm* rodzic = utworzForme(ProbnyForm, static_cast<QWidget*>(nullptr));
        rodzic->show();
        // The parent is passed twice, as the Qt owner and as the editor to merge into. Deleting
        // ProbnyForm at the end therefore destroys the sub-editor too.
        TProbnyForm* pod = new TProbnyForm(rodzic, rodzic);
        // Anuluj (51001 answered OK) leaves the parent's copies and table.
        pod->show();
        wpisz(pod->podajListeNumerow(), QStringLiteral("3"), false);
        wpisz(pod->pole, QStringLiteral("11"));
        // The answer is arranged before the click, because the click does not return until the
        // question has been answered.
        odpowiedz(QMessageBox::Ok);
        kontrolka<QAbstractButton>(pod, "AnulujButton")->click();
        QTRY_VERIFY(!pod->isVisible());
        QCOMPARE(wariant(rodzic->kopia(3)), QStringLiteral("2"));
        QCOMPARE(rodzic->podajStosRoboczy()->podajLiczbeWierszy(), 0);
        // OK merges into the parent's copies and table, not the configuration.
        pod->show();
        wpisz(pod->podajListeNumerow(), QStringLiteral("3"), false);
        // The second opening makes new copies from the parent, so the discarded 11 is gone and the
        // field shows 2 again.
        QCOMPARE(pod->pole->text(), QStringLiteral("2"));
        wpisz(pod->pole, QStringLiteral("11"));
        kontrolka<QAbstractButton>(pod, "OkButton")->click();
        QCOMPARE(wariant(rodzic->kopia(3)), QStringLiteral("11"));
        QCOMPARE(rodzic->podajStosRoboczy()->podajLiczbePrzypisan(WLASCICIEL_HUP, 3, 0, 0), 1);
        // Index 2 is zone 3. The parent already holds 11, but the configuration keeps 2 until the
        // parent's own OK.
        QCOMPARE(wariant(tablicaStref[2]), QStringLiteral("2"));
        QCOMPARE(stos->podajLiczbeWierszy(), 0);
        QCOMPARE(int(centrala->czyZmiany()), 0);
        // The parent's OK reaches the configuration.
        kontrolka<QAbstractButton>(rodzic, "OkButton")->click();
        QCOMPARE(wariant(tablicaStref[2]), QStringLiteral("11"));
        QCOMPARE(stos->podajLiczbePrzypisan(WLASCICIEL_HUP, 3, 0, 0), 1);
        QCOMPARE(int(centrala->czyZmiany()), 1);
        delete ProbnyForm;
    }

    // Working copies of classes without a copy constructor are made by their
    // klonuj(); zatwierdz pairs each copy with the object it came from.
    void workingCopiesOfEveryKind()
    {
        Srodowisko s;
        KopieRobocze<Pk> pk;
        pk.utworz(tablicaPk, liczbaPk);
        QCOMPARE(pk.liczba(), liczbaPk);
        // The copy is a separate object that keeps its number, and the lookup counts from 1 where
        // the source table counts from 0.
        QVERIFY(pk(1) != tablicaPk[0] && pk(1)->podajNumer() == 1);
        QVERIFY(pk(0) == nullptr && pk(liczbaPk + 1) == nullptr);
        // Changes copy 3 only; the write-back below must bring the type to tablicaPk[2].
        QCOMPARE(pk(3)->ustalTyp(2), 0);
        int pary = 0;
        pk.zatwierdz([&](Pk& kopia, Pk& cel) {
            QCOMPARE(kopia.podajNumer(), cel.podajNumer());
            cel.ustalTyp(kopia.podajTyp());
            ++pary;
        });
        // The callback has to run once for each object, changed or not.
        QCOMPARE(pary, liczbaPk);
        QCOMPARE(tablicaPk[2]->podajTyp(), 2);
        KopieRobocze<Qel> qel;
        qel.utworz(tablicaQel, liczbaQel);
        KopieRobocze<Element> elementy;
        elementy.utworz(tablicaElementow, liczbaElementow);
        // The last element must still report the last line, so a clone has to carry its place on
        // the line along with its data.
        QCOMPARE(elementy(liczbaElementow)->podajNrLinii(), liczbaLinii);
        // A sub-editor's copies of the copies.
        KopieRobocze<Qel> podrzedne;
        podrzedne.utworz(qel.tablica(), qel.liczba());
        // Copying from copies must again give new objects, or an edit in the sub-editor would
        // reach the parent before OK.
        QVERIFY(podrzedne(5) != qel(5));
        QCOMPARE(podrzedne(5)->podajNumer(), 5);
        pk.usun();
        QVERIFY(pk.puste() && pk(1) == nullptr);
    }

    void carrierTextAndDeclaredTest()
    {
        Srodowisko s;
        QCOMPARE(tekstNosiciela(81, 88, 4), QStringLiteral("Nieprzypisany"));
        QVERIFY(!czyZadeklarowany(81, 88, 4));
        // Elements lie line after line from index 0, so one whole line plus 6 gives the seventh
        // element of the second line.
        Element& e = *tablicaElementow[liczbaElementowLinii + 6];  // line 2, element 7
        QCOMPARE(e.ustalTyp(83), 0);
        QCOMPARE(e.podajTypElementu()->ustalPrzypisanie(4), 0);
        // The element is found because its type 83 lies within 81..88 and its assignment is 4. The
        // range 80..80 below misses it although the number matches.
        QCOMPARE(tekstNosiciela(81, 88, 4), QStringLiteral("Linia 2  Element 7"));
        QVERIFY(czyZadeklarowany(81, 88, 4));
        QVERIFY(!czyZadeklarowany(80, 80, 4));
    }

    void captionsComeFromTheTableWithTheLayoutAsDefault()
    {
        Srodowisko s;
        TProbnyForm* f = utworzForme(ProbnyForm, static_cast<QWidget*>(nullptr));
        // Gives the window a title that the caption table must replace; the comparison below would
        // fail if ustalNapisy left it alone.
        f->setWindowTitle(QStringLiteral("Tytuł z układu"));
        f->ustalNapisy();
        // Polish without a library: the program's own table gives the texts
        // of its ids, over the layout's.
        QCOMPARE(f->windowTitle(), QStringLiteral("Strefy dozorowe"));
        QCOMPARE(kontrolka<QGroupBox>(f, "WariantGroupBox")->title(), QStringLiteral("Wariant alarmowania"));
        QCOMPARE(kontrolka<QAbstractButton>(f, "AnulujButton")->text(), QStringLiteral("&Anuluj"));
        delete ProbnyForm;
    }

    void openingRoutineCreatesOnceAndShowsNumberOne()
    {
        Srodowisko s;
        QWidget wlasciciel;
        // No form reports -1, so the check for 1 fails if the callback did not run in the first
        // round.
        int numer = -1;
        TEdytorForm* pierwszy = nullptr;
        for (int i = 0; i < 2; ++i) {
            // The callback is set up before otworzEdytor, which shows the form modally and returns
            // only after it has been closed.
            wOknie(QStringLiteral("ProbnyForm"), [&](QWidget* m) {
                auto* f = static_cast<TProbnyForm*>(m);
                if (!pierwszy)
                    pierwszy = f;
                QCOMPARE(f, pierwszy);
                QVERIFY(f->isModal());
                numer = f->podajNumer();
                // Leaves the form on number 9, so the second round proves that an opening goes
                // back to number 1 even though the form object is the same.
                wpisz(f->podajListeNumerow(), QStringLiteral("9"), false);
                odpowiedz(QMessageBox::Ok);
                f->close();
            });
            otworzEdytor(ProbnyForm, &wlasciciel);
            QCOMPARE(numer, 1);
        }
        QCOMPARE(ProbnyForm->parentWidget(), &wlasciciel);
        // Deleted while its owner still lives: Qt takes the form off the owner's child list, so
        // the owner does not delete it a second time.
        delete ProbnyForm;
        QVERIFY(ProbnyForm == nullptr);
    }
};

QTEST_MAIN(TestRamka)
#include "test_ramka.moc"
