// Every numeric field of the editors against what the configuration file
// takes back: the smallest and the largest value a field accepts are stored,
// saved by the file writer and read back by the file reader without a data
// error; a value just outside is refused by the field and stores nothing.
#include <QComboBox>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>

#include "centrala.h"
#include "element.h"
#include "forms/edytory/elementyliniowe/elementylinioweform.h"
#include "forms/edytory/jav90/bekform.h"
#include "forms/edytory/jav90/buvbojform.h"
#include "forms/edytory/jav90/jav90form.h"
#include "forms/edytory/javform.h"
#include "forms/edytory/lkform.h"
#include "forms/edytory/qamform.h"
#include "forms/edytory/qelform.h"
#include "forms/edytory/qovform.h"
#include "forms/edytory/strefyform.h"
#include "forms/edytory/sygnalizatorform.h"
#include "forms/edytory/wud/wudform.h"
#include "forms/edytory/wud/wudlkform.h"
#include "forms/edytory/wud/wudwyjscieform.h"
#include "forms/edytory/wyjscieform.h"
#include "interfejs.h"
#include "jav.h"
#include "jav90.h"
#include "lk.h"
#include "plikkonfiguracji.h"
#include "pomoc_urzadzen.h"
#include "qam.h"
#include "qel.h"
#include "qov.h"
#include "strefa.h"
#include "sygnalizator.h"
#include "typelementu.h"
#include "wud.h"
#include "wyjscie.h"

namespace {

// Counts the records the file reader refuses and goes on reading.
struct LicznikBledow : InterfejsUI {
    // Every call of the interface adds to it, and the test sets it to zero before each reopening,
    // so what it holds belongs to that one reading alone.
    int bledy = 0;
    // The argument is ignored: whatever the reader complains about, one refused record counts as
    // one.
    int bladDanych(int) override
    {
        ++bledy;
        return 1;
    }
};

// How a field's editor is reached: the form typed into (opened at object
// `numer`, or a sub-editor of its parent's object 1), the commit of it and
// of its parent, and the forms' removal.
struct Edytor {
    // Gives the form that is typed into, as the common base type, so that wpiszIZatwierdz can
    // drive every editor the same way. It may give null, and the caller has to check for that.
    std::function<TEdytorForm*()> otworz;
    // Takes the form that otworz returned. For a sub-editor this is the child, and the parent is
    // reached through its own global.
    std::function<void(TEdytorForm*)> zatwierdz;
    // May run twice in a row: the test calls it before each reopening, and its cleanup guard calls
    // it again when the row ends.
    std::function<void()> zniszcz;
};

// The global is captured by reference, so the three functions work on whatever form it points to
// when they run, not on its value when the table was built. It must therefore outlive the table.
// The number is copied, since the parameter is gone once this returns.
template <class T>
Edytor edytor(T*& global, int numer = 1)
{
    return {[&global, numer]() -> TEdytorForm* {
                TEdytorForm* f = utworzForme(global, static_cast<QWidget*>(nullptr));
                pokazEdytor(f, numer);
                return f;
            },
            [](TEdytorForm* f) { f->zatwierdz(); },
            [&global] {
                delete global;
                // With the pointer cleared, a second call deletes null, which does nothing.
                global = nullptr;
            }};
}

// A sub-editor of object 1 of its parent editor, at its part `czesc`
// (module, input) through the sub-editor's own routine `ustal`.
template <class R, class T, class U>
Edytor podedytor(R*& rodzic, T*& global, int czesc, U ustal)
{
    // The parent editor is opened on its object 1 first, because the child is then created with it
    // as the parent widget.
    return {[&rodzic, &global, czesc, ustal]() -> TEdytorForm* {
                pokazEdytor(utworzForme(rodzic, static_cast<QWidget*>(nullptr)), 1);
                T* f = utworzForme(global, static_cast<QWidget*>(rodzic));
                // `ustal` is a pointer to a member function of the child, called with object 1 and
                // the part. A false result gives a null form, and the row then fails at the
                // QVERIFY in wpiszIZatwierdz.
                if (!(f->*ustal)(1, czesc))
                    return nullptr;
                f->show();
                return f;
            },
            [&rodzic](TEdytorForm* f) {
                // The child commits while its parent is still open, and the parent only after it.
                // The test looks at the model after both.
                f->zatwierdz();
                rodzic->zatwierdz();
            },
            [&rodzic, &global] {
                // The child goes before the parent: a Qt parent deletes its children, so in the
                // reverse order the child's global could point to a form already deleted, and
                // deleting it again would be an error.
                delete global;
                global = nullptr;
                delete rodzic;
                rodzic = nullptr;
            }};
}

// One numeric field of one editor.
struct PoleLiczbowe {
    // Also the name of the test row, so it should stay unique for a failure to point to one field.
    const char* nazwa;
    int typ;  // panel type
    Edytor e;
    // Looked up in the form that otworz returns, so for a sub-editor it names a control of the
    // child, not of the parent.
    const char* pole;                 // the field's object name
    // Runs once in a row, before the first opening only. The upper bound is typed after the
    // configuration was read back, so the state set here must itself survive the file.
    std::function<void()> przygotuj;  // the model before the editor opens (null: nothing)
    // Both bounds are inclusive. They are functions because the table is first built by the data
    // function, before the row's Srodowisko exists, while some limits are read from variables such
    // as liczbaStref.
    std::function<int()> od, doo;     // the values the field takes
    // Goes through the global table on each call, so after a reopening it reads the object that is
    // there now and not one kept from before.
    std::function<int()> zModelu;     // the field's value in the model's object
};

// Wraps a fixed bound so that it fits the same member as the bounds worked out at run time.
std::function<int()> stala(int v)
{
    return [v] { return v; };
}
// Reads the variable at the call; stala(liczbaStref) would freeze the value it had when the table
// was built.
int wszystkieStrefy() { return liczbaStref; }

// The smallest / largest variant an alarm output of type `typ` takes.
int wariantAlarmowy(int typ, bool najwiekszy)
{
    // A scratch object, so that trying out variants leaves the configuration under test alone. A
    // type it refuses gives -1.
    Hup h(1);
    if (h.ustalTyp(typ) != 0)
        return -1;
    int wynik = -1;
    // The bounds are found by trying each number from 0 to 255. If 2, 5 and 9 were accepted, the
    // smallest is 2, as later hits no longer find wynik below zero, and the largest is 9, as each
    // hit overwrites the last. Gaps between them do not show in the result.
    for (int v = 0; v < 256; ++v)
        if (h.ustalWariant(v) == 0 && (wynik < 0 || najwiekszy))
            wynik = v;
    return wynik;
}

const std::vector<PoleLiczbowe>& pola()
{
    // Built once, at the first call. The data function hands over only an index, so the test
    // function must find the same rows in the same order.
    static const std::vector<PoleLiczbowe> p = {
        {"zone: variant", 4, edytor(StrefyForm), "WariantComboBox", nullptr,
         stala(1), stala(Strefa::MAKS_WARIANT), [] { return tablicaStref[0]->podajOpisWariantu(nullptr, 0); }},
        {"line element: detector zone", 4, edytor(ElementyLinioweForm), "StrefaComboBox",
         [] { QCOMPARE(tablicaElementow[0]->ustalTyp(1), 0); },
         stala(1), &wszystkieStrefy, [] { return tablicaElementow[0]->podajTyp()->podajPrzypisanie(); }},
        {"line element: QEL logical number", 4, edytor(ElementyLinioweForm), "NrLogicznyQelComboBox",
         [] { QCOMPARE(tablicaElementow[0]->ustalTyp(Qel::KOD_TYPU), 0); },
         stala(1), [] { return liczbaQel; }, [] { return tablicaElementow[0]->podajTyp()->podajPrzypisanie(); }},
        {"line element: QOV logical number", 6, edytor(ElementyLinioweForm), "NrLogicznyQovComboBox",
         [] { QCOMPARE(tablicaElementow[0]->ustalTyp(Qov::KOD_TYPU), 0); },
         stala(1), [] { return liczbaQov; }, [] { return tablicaElementow[0]->podajTyp()->podajPrzypisanie(); }},
        {"QEL: variant", 4, edytor(QelForm), "WariantComboBox", nullptr,
         stala(0), &Qel::podajMaksWariant, [] { return tablicaQel[0]->podajWariant(); }},
        {"QEL: fire-alarm input zone", 4, edytor(QelForm), "StrefaWe1ComboBox",
         [] {
             // The model is brought to this state before the form opens: first the version, then
             // the option, then zone 1 as the stored value the field starts from.
             ustawWersje(TQelForm::WERSJA_OPCJI_POZAROWEJ);
             tablicaQel[0]->ustalOpcjePozarowa(1);
             tablicaQel[0]->ustalStrefeWejscia1(1);
         },
         stala(1), &wszystkieStrefy, [] { return tablicaQel[0]->podajStrefeWejscia1(); }},
        {"QAM: output variant", 4, edytor(QamForm), "Wariant1ComboBox", nullptr,
         stala(0), &Qam::podajMaksWariant, [] { return tablicaQam[0]->podajWariant(); }},
        {"QOV: input variant", 4, edytor(QovForm), "Wariant1ComboBox", nullptr,
         stala(0), &Qov::podajMaksWariant, [] { return tablicaQov[0]->podajWariant(); }},
        {"QOV: input zone", 4, edytor(QovForm), "Strefa1ComboBox",
         [] { QCOMPARE(tablicaQov[0]->ustalWariant(2), 0); },
         stala(1), &wszystkieStrefy, [] { return tablicaQov[0]->podajStrefe(); }},
        {"QOV: input zone, small panel", 6, edytor(QovForm), "Strefa1ComboBox",
         [] { QCOMPARE(tablicaQov[0]->ustalWariant(2), 0); },
         stala(1), &wszystkieStrefy, [] { return tablicaQov[0]->podajStrefe(); }},
        {"HUP: type", 4, edytor(HupForm), "TypComboBox", nullptr,
         stala(0), stala(3), [] { return tablicaHup[0]->podajTyp(); }},
        {"HUP: variant", 4, edytor(HupForm), "WariantComboBox", [] { QCOMPARE(tablicaHup[0]->ustalTyp(3), 0); },
         [] { return wariantAlarmowy(3, false); }, [] { return wariantAlarmowy(3, true); },
         [] { return tablicaHup[0]->podajWariant(); }},
        {"HIB: type", 4, edytor(HibForm), "TypComboBox", nullptr,
         stala(0), stala(3), [] { return tablicaHib[0]->podajTyp(); }},
        {"HIB: variant", 4, edytor(HibForm), "WariantComboBox", [] { QCOMPARE(tablicaHib[0]->ustalTyp(1), 0); },
         [] { return wariantAlarmowy(1, false); }, [] { return wariantAlarmowy(1, true); },
         [] { return tablicaHib[0]->podajWariant(); }},
        {"JAV 7000: variant", 4, edytor(JavForm), "WariantComboBox", nullptr,
         stala(0), &najwyzszyWariantPrzekaznika, [] { return tablicaJav[0]->podajWariant(); }},
        {"JAV 7000: zone", 4, edytor(JavForm), "StrefaComboBox", nullptr,
         stala(0), &wszystkieStrefy, [] { return tablicaJav[0]->podajStrefe(); }},
        {"JAV 9000: zone", 4, edytor(Jav90Form), "StrefaComboBox", nullptr,
         stala(0), &wszystkieStrefy, [] { return tablicaJav90[0]->podajStrefe(); }},
        {"BEK: zone", 4, podedytor(Jav90Form, BekForm, 1, &TBekForm::ustalModul), "StrefaComboBox", nullptr,
         stala(0), &wszystkieStrefy, [] { return tablicaJav90[0]->podajModulBek(1)->podajStrefe(); }},
        {"BEK: output variant", 4, podedytor(Jav90Form, BekForm, 1, &TBekForm::ustalModul), "WariantComboBox",
         nullptr, stala(0), &najwyzszyWariantPrzekaznika,
         [] { return tablicaJav90[0]->podajModulBek(1)->podajOpisKryterium(nullptr, 0); }},
        {"BOJ: PK1 variant", 4, podedytor(Jav90Form, BojForm, 1, &TBojForm::ustalModul), "WariantComboBox",
         nullptr, stala(0), &najwyzszyWariantPrzekaznika,
         [] { return tablicaJav90[0]->podajModulBoj(1)->podajOpisKryteriumPk1(nullptr, 0); }},
        {"BOJ: PK2 variant", 4, podedytor(Jav90Form, BojForm, 1, &TBojForm::ustalModul), "WariantWy2ComboBox",
         nullptr, stala(0), &najwyzszyWariantPrzekaznika,
         [] { return tablicaJav90[0]->podajModulBoj(1)->podajOpisKryteriumPk2(nullptr, 0); }},
        {"BUV: PK1 variant", 4, podedytor(Jav90Form, BuvForm, 1, &TBuvForm::ustalModul), "WariantComboBox",
         nullptr, stala(0), &najwyzszyWariantPrzekaznika,
         [] { return tablicaJav90[0]->podajModulBuv(1)->podajOpisKryteriumPk1(nullptr, 0); }},
        // PK 1 is the fault relay, which the editor does not change.
        {"PK: type", 4, edytor(PkForm, 2), "TypComboBox", nullptr,
         stala(0), stala(6), [] { return tablicaPk[1]->podajTyp(); }},
        {"PK: variant", 4, edytor(PkForm, 2), "WariantComboBox", [] { QCOMPARE(tablicaPk[1]->ustalTyp(3), 0); },
         stala(1), [] { return maksWariantWyjscia[3]; }, [] { return tablicaPk[1]->podajWariant() & 0x7F; }},
        {"LS: type", 4, edytor(LsForm), "TypComboBox", nullptr,
         stala(0), stala(5), [] { return tablicaLs[0]->podajTyp(); }},
        {"LS: variant", 4, edytor(LsForm), "WariantComboBox", [] { QCOMPARE(tablicaLs[0]->ustalTyp(4), 0); },
         stala(1), [] { return maksWariantWyjscia[4]; }, [] { return tablicaLs[0]->podajWariant(); }},
        {"LK: variant", 4, edytor(LkForm), "WariantComboBox", nullptr,
         stala(0), stala(3), [] { return tablicaLk[0]->podajWariant(); }},
        {"LK: watched relay", 4, edytor(LkForm), "WyjscieComboBox", [] { QCOMPARE(tablicaLk[0]->ustalWariant(1), 0); },
         stala(2), stala(16), [] { return tablicaLk[0]->podajNrWyjscia(); }},
        {"WUD LK: variant", 4, podedytor(WudForm, WejscieLkForm, 1, &TWejscieLkForm::ustalWud), "WariantComboBox",
         nullptr, stala(0), stala(3), [] { return tablicaWud[0]->podajOpisWariantuLk(1, nullptr, 0); }},
        {"WUD LK: zone", 4, podedytor(WudForm, WejscieLkForm, 1, &TWejscieLkForm::ustalWud), "StrefaComboBox",
         [] { tablicaWud[0]->ustalWariantLk(1, 2); },
         stala(1), &wszystkieStrefy, [] { return tablicaWud[0]->podajStrefeLk(1); }},
        {"WUD PK: type", 4, podedytor(WudForm, WyjsciePkForm, 1, &TWyjsciePkForm::ustalWud), "TypComboBox",
         nullptr, stala(0), stala(3), [] { return tablicaWud[0]->podajTypPk(); }},
        {"WUD PK: variant", 4, podedytor(WudForm, WyjsciePkForm, 1, &TWyjsciePkForm::ustalWud), "WariantComboBox",
         [] { QCOMPARE(tablicaWud[0]->ustalTypPk(1), 0); },
         [] { return wariantAlarmowy(1, false); }, [] { return wariantAlarmowy(1, true); },
         [] { return tablicaWud[0]->podajOpisKryteriumPk(nullptr, 0); }},
        {"BOH: LS variant", 4, podedytor(WudForm, BohForm, 1, &TBohForm::ustalWud), "WariantComboBox",
         [] { QCOMPARE(tablicaWud[0]->ustalTypLs(1, 3), 0); },
         [] { return wariantAlarmowy(3, false); }, [] { return wariantAlarmowy(3, true); },
         [] { return tablicaWud[0]->podajOpisKryteriumLs(1, nullptr, 0); }},
        {"BOH: LS type", 4, podedytor(WudForm, BohForm, 1, &TBohForm::ustalWud), "TypComboBox",
         nullptr, stala(0), stala(3), [] { return tablicaWud[0]->podajTypLs(1); }},
    };
    return p;
}

// Types v into the field and commits the editor (and its parent).
void wpiszIZatwierdz(const PoleLiczbowe& p, int v, bool przyjety)
{
    // Each call opens the editor anew, so the form shows what the model holds at that moment.
    TEdytorForm* f = p.e.otworz();
    QVERIFY(f);
    QWidget* pole = kontrolka(f, p.pole);
    QVERIFY2(pole, p.pole);
    wpisz(pole, QString::number(v));
    // An accepted number must still stand in the field as typed; a refused one must have given way
    // to some other text. For a field taking 0 to 3, a typed 3 stays and a typed 4 must not.
    if (przyjety)
        QCOMPARE(tekstPola(pole).trimmed(), QString::number(v));
    else
        QVERIFY2(tekstPola(pole).trimmed() != QString::number(v), qPrintable(tekstPola(pole)));
    // The commit is made after a refused number too; only then does the caller's look at the model
    // prove that nothing of it was stored.
    p.e.zatwierdz(f);
    // A commit that leaves the window open counts as a failure, for refused numbers as well.
    QVERIFY(!f->isVisible());
}

}  // namespace

class TestGranice : public QObject {
    Q_OBJECT

private slots:
    void boundsSaveAndReopen_data()
    {
        QTest::addColumn<int>("i");
        for (size_t i = 0; i < pola().size(); ++i)
            QTest::newRow(pola()[i].nazwa) << int(i);
    }
    void boundsSaveAndReopen()
    {
        QFETCH(int, i);
        const PoleLiczbowe& p = pola()[size_t(i)];
        // Declared before the cleanup guard because locals are destroyed in reverse order: the
        // guard runs first, then this. The guard owns nothing; `this` merely gives it a non-null
        // pointer, without which its deleter would not run.
        Srodowisko s(p.typ, true, &licznik);
        // The form goes before the configuration, also when a check failed.
        const std::unique_ptr<void, std::function<void(void*)>> sprzatanie(this, [&p](void*) { p.e.zniszcz(); });
        // Calling an empty std::function throws, so rows without preparation are skipped here.
        if (p.przygotuj)
            p.przygotuj();
        // Removed with its contents at the end of the row, so no row can read a file left by
        // another.
        QTemporaryDir katalog;
        const std::string plik = katalog.filePath(QStringLiteral("granice.ctr")).toStdString();
        // The smallest value goes first, so the largest is the one left in the model for the
        // refusal checks. For the relay watched by an LK the rounds are 2 and 16, then 1 and 17
        // are refused while 16 stays.
        for (const int v : {p.od(), p.doo()}) {
            wpiszIZatwierdz(p, v, true);
            // A failed check returns only from the function it stands in, so without this the row
            // would go on with a form in an unknown state.
            if (QTest::currentTestFailed())
                return;
            // Checked before saving, to tell a value the editor did not store from one the file
            // lost.
            QCOMPARE(p.zModelu(), v);
            QVERIFY(zapiszKonfiguracje(plik));
            // A fresh configuration takes every value from the file.
            p.e.zniszcz();
            centrala->utworzKonfiguracje();
            // Zeroed right before the reading, so that nothing reported earlier is charged to this
            // file.
            licznik.bledy = 0;
            QCOMPARE(otworzKonfiguracje(plik), WynikOtwarcia::Otwarty);
            // Needed beside the opening result: the counter lets the reader go on past a refused
            // record, so a file may open and still have lost data.
            QCOMPARE(licznik.bledy, 0);
            QCOMPARE(p.zModelu(), v);
        }
        // Just outside: refused by the field, the stored value stays.
        const int zostaje = p.zModelu();
        // The bounds are asked for again, now against the configuration read back. A lower bound
        // of 0 gives -1, so the field is also tried with a minus sign.
        for (const int v : {p.od() - 1, p.doo() + 1}) {
            wpiszIZatwierdz(p, v, false);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(p.zModelu(), zostaje);
        }
    }

private:
    // Shared by all rows. As a member it outlives each row's Srodowisko, which is given its
    // address.
    LicznikBledow licznik;
};

// Creates the application object before any test runs; widgets cannot be made without it.
QTEST_MAIN(TestGranice)
#include "test_granice.moc"
