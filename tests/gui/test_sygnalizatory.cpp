// The HUP and HIB/HOF sounder editors (one implementation): the frame's
// behaviour for each, then their own, run for both twins alike.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "forms/listy/listastref.h"
#include "pomoc_urzadzen.h"
#include "rodzajeprzypisan.h"
#include "ramka_testy.h"
#include "sygnalizator.h"
#include "forms/edytory/sygnalizatorform.h"

namespace {

// One of the twins: its model array, form and owner kind.
struct Blizniak {
    const char* nazwa;
    // Takes a number counted from 1; the initialisers below subtract 1 for the array.
    Sygnalizator* (*obiekt)(int nr);
    // opis() also calls this to reach a form that is already open, so it relies on utworzForme
    // handing back the form held in the global pointer.
    TSygnalizatorForm* (*forma)();
    void (*zniszcz)();
    void (*otworz)(QWidget*);
    // The owner kind under which zone rows are stored in stos; it is compared with WLASCICIEL_HUP
    // to find the other twin's kind.
    int rodzaj;
    int kodNosiciela;  // a type code of a carrying line element
};

// The lambdas capture nothing, so they convert to plain function pointers, and their explicit
// return types make both twins fit the same fields.
const Blizniak HUP = {"HUP", [](int nr) -> Sygnalizator* { return tablicaHup[nr - 1]; },
                      []() -> TSygnalizatorForm* { return utworzForme(HupForm, static_cast<QWidget*>(nullptr)); },
                      [] { delete HupForm; }, otworzHup, 80, 80};
// Here the owner kind (81) and the carrier's type code (84) differ, while for HUP both are 80, so
// the two fields are not interchangeable.
const Blizniak HIB = {"HIB", [](int nr) -> Sygnalizator* { return tablicaHib[nr - 1]; },
                      []() -> TSygnalizatorForm* { return utworzForme(HibForm, static_cast<QWidget*>(nullptr)); },
                      [] { delete HibForm; }, otworzHib, 81, 84};

OpisEdytora opis(const Blizniak& b)
{
    OpisEdytora o;
    o.forma = b.forma;
    o.zniszcz = b.zniszcz;
    o.otworz = b.otworz;
    o.nastepny = "NastepnyButton";
    o.poprzedni = "PoprzedniButton";
    o.pole = "TypComboBox";
    o.dobra = QStringLiteral("1");
    o.zla = QStringLiteral("2");
    o.poOdmowie = QString();             // a refused type empties the field until the next refresh
    o.bezObiektu = QStringLiteral("0");  // the type box shows item 0
    // Captures b by reference, as does the next lambda. That holds because HUP and HIB are
    // constants at namespace scope and outlive the description; a local Blizniak would not.
    o.zModelu = [&b](int nr) { return QString::number(b.obiekt(nr)->podajTyp()); };
    o.zKopii = [&b](int nr) {
        const Sygnalizator* s = b.forma()->kopiaSygnalizatora(nr);
        // A missing copy gives an empty string, which cannot be taken for type 0.
        return s ? QString::number(s->podajTyp()) : QString();
    };
    return o;
}

const Blizniak& blizniak(const QString& nazwa)
{
    // Any name but "HUP" selects HIB, so a third twin would need a branch here as well as a row in
    // daneBlizniakow.
    return nazwa == QLatin1String("HUP") ? HUP : HIB;
}

void daneBlizniakow()
{
    // The column carries a name, not the struct, so Blizniak needs no metatype; blizniak() turns
    // the name back into the constant.
    QTest::addColumn<QString>("rodzaj");
    QTest::newRow("HUP") << QStringLiteral("HUP");
    QTest::newRow("HIB") << QStringLiteral("HIB");
}

// The form of a twin, deleted at the end of the test.
struct Forma {
    const Blizniak& b;
    TSygnalizatorForm* f;
    explicit Forma(const Blizniak& bb) : b(bb), f(bb.forma()) {}
    // Runs on early returns too, so a failed QCOMPARE does not leave the form behind for the next
    // row.
    ~Forma() { b.zniszcz(); }
    // Lets a Forma be passed where the helpers expect the form pointer.
    operator TSygnalizatorForm*() const { return f; }
    TSygnalizatorForm* operator->() const { return f; }
};

}  // namespace

class TestSygnalizatory : public QObject {
    Q_OBJECT

private slots:
    // The frame's rows already fill the data function, so each twin gets its own pair of slots
    // instead of a twin column.
    void ramkaHup_data() { daneRamki(); }
    void ramkaHup() { sprawdzRamke(opis(HUP)); }
    void ramkaHib_data() { daneRamki(); }
    void ramkaHib() { sprawdzRamke(opis(HIB)); }

    void typeChangeKeepsTheZoneRows_data() { daneBlizniakow(); }
    void typeChangeKeepsTheZoneRows()
    {
        QFETCH(QString, rodzaj);
        const Blizniak& b = blizniak(rodzaj);
        Srodowisko s(4);
        QCOMPARE(b.obiekt(4)->ustalTyp(3), 0);
        QCOMPARE(b.obiekt(4)->ustalWariant(6), 0);
        for (int z : {3, 5, 8})
            stos->dodajPrzypisanie(b.rodzaj, 4, 0, ZRODLO_STREFY, z, 0, 0);
        // A row of the other owner kind under the same number 4. It must be neither counted nor
        // changed, which the 3 on the label and the last comparison check.
        stos->dodajPrzypisanie(b.rodzaj == WLASCICIEL_HUP ? WLASCICIEL_HIB : WLASCICIEL_HUP, 4, 0, ZRODLO_STREFY, 9, 0, 0);
        // Declared after the Srodowisko, so it is destroyed before it and the form goes while the
        // environment still stands.
        Forma f(b);
        pokazEdytor(f, 4);
        auto* ile = kontrolka<QLabel>(f, "IlePrzypLabel");
        auto* strefy = kontrolka<QPushButton>(f, "StrefyButton");
        auto* wariant = kontrolka<QComboBox>(f, "WariantComboBox");
        QCOMPARE(ile->text(), QStringLiteral("3"));
        QVERIFY(strefy->isEnabled());
        QCOMPARE(wariant->count(), 8);
        // Type 1: variant 1, no zone criterion; the rows stay.
        wpisz(kontrolka(f, "TypComboBox"), QStringLiteral("1"));
        // The type change moved the variant from 6 to 1 in the copy.
        QCOMPARE(f->kopiaSygnalizatora(4)->podajWariant(), 1);
        QCOMPARE(wariant->count(), 2);
        QCOMPARE(wariant->currentText(), QStringLiteral("1"));
        QVERIFY(!strefy->isEnabled());
        // An empty label means the variant uses no zones, not that the rows are gone.
        QCOMPARE(ile->text(), QString());
        // A variant outside the type's range: the stored one shows again.
        wpisz(wariant, QStringLiteral("5"));
        QCOMPARE(wariant->currentText(), QStringLiteral("1"));
        QCOMPARE(f->kopiaSygnalizatora(4)->podajWariant(), 1);
        wpisz(wariant, QStringLiteral("2"));
        // Variant 2 of type 1 uses zones again, and the count returns to 3 without re-entry: the
        // rows had stayed in place.
        QCOMPARE(ile->text(), QStringLiteral("3"));
        QVERIFY(strefy->isEnabled());
        // The zone list edits the rows of this owner kind only.
        wOknie(QStringLiteral("ListaStrefForm"), [](QWidget* m) {
            // The handler gets a plain QWidget; the cast relies on the object name passed to
            // wOknie belonging to a TListaStrefForm.
            auto* lista = static_cast<TListaStrefForm*>(m);
            lista->usunStrefe(5, 0);
            lista->zatwierdz();
        });
        // The handler above does its work during this click, so the label can be checked right
        // after it.
        strefy->click();
        QCOMPARE(ile->text(), QStringLiteral("2"));
        // Entering the same type again restarts the variant at 1.
        wpisz(kontrolka(f, "TypComboBox"), QStringLiteral("1"));
        // The variant was 2 before the same type was entered, so even an unchanged type resets it.
        QCOMPARE(f->kopiaSygnalizatora(4)->podajWariant(), 1);
        // OK carries the copy's type and variant into the model; the checks below read the model
        // and stos, no longer the form.
        kontrolka<QAbstractButton>(f, "OkButton")->click();
        QCOMPARE(b.obiekt(4)->podajTyp(), 1);
        QCOMPARE(b.obiekt(4)->podajWariant(), 1);
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments; {9} below has no comma and needs none.
        QCOMPARE(strefyWlasciciela(stos, b.rodzaj, 4, 0), (std::vector<int>{3, 8}));
        QCOMPARE(strefyWlasciciela(stos, b.rodzaj == WLASCICIEL_HUP ? WLASCICIEL_HIB : WLASCICIEL_HUP, 4, 0), std::vector<int>{9});
    }

    void typeZeroDisablesTheVariantAndKeepsIt_data() { daneBlizniakow(); }
    void typeZeroDisablesTheVariantAndKeepsIt()
    {
        QFETCH(QString, rodzaj);
        const Blizniak& b = blizniak(rodzaj);
        Srodowisko s(4);
        QCOMPARE(b.obiekt(2)->ustalTyp(3), 0);
        QCOMPARE(b.obiekt(2)->ustalWariant(7), 0);
        Forma f(b);
        pokazEdytor(f, 2);
        wpisz(kontrolka(f, "TypComboBox"), QStringLiteral("0"));
        auto* wariant = kontrolka<QComboBox>(f, "WariantComboBox");
        // Type 0 offers no variants, so the list is emptied and disabled instead of restarting at
        // 1 as it does for type 1.
        QCOMPARE(wariant->count(), 0);
        QVERIFY(!wariant->isEnabled());
        QVERIFY(!kontrolka(f, "StrefyButton")->isEnabled());
        QCOMPARE(kontrolka<QTextEdit>(f, "WariantRichEdit")->toPlainText(), QString());
        QCOMPARE(kontrolka<QTextEdit>(f, "TypRichEdit")->toPlainText(), QStringLiteral("Wyjście nieaktywne."));
        kontrolka<QAbstractButton>(f, "OkButton")->click();
        QCOMPARE(b.obiekt(2)->podajTyp(), 0);
        // The 7 set at the start survives OK although the box showed nothing, so an empty variant
        // box must not be written back as a value.
        QCOMPARE(b.obiekt(2)->podajWariant(), 7);
    }

    void declaredFilterByCarrierTypes_data() { daneBlizniakow(); }
    void declaredFilterByCarrierTypes()
    {
        QFETCH(QString, rodzaj);
        const Blizniak& b = blizniak(rodzaj);
        Srodowisko s(4);
        Forma f(b);
        f->show();
        auto* filtr = kontrolka<QAbstractButton>(f, "PrzypisaneBox");
        filtr->click();
        // Nothing carries a sounder yet, so the filter leaves no number and the form falls back to
        // 0 with its fields disabled.
        QCOMPARE(f->podajListeNumerow()->count(), 0);
        QCOMPARE(f->podajNumer(), 0);
        QVERIFY(!kontrolka(f, "TypComboBox")->isEnabled());
        QVERIFY(!kontrolka(f, "WariantComboBox")->isEnabled());
        QVERIFY(!kontrolka(f, "StrefyButton")->isEnabled());
        zamknijBezZmian(f);
        deklaruj(liczbaElementowLinii + 2, b.kodNosiciela, 6);  // line 2, element 3
        deklaruj(5, b.rodzaj == 80 ? 84 : 80, 5);               // the twin's carrier
        // The devices were added while the form was closed; showing it again rebuilds the list
        // with the filter still ticked.
        f->show();
        QCOMPARE(f->podajListeNumerow()->count(), 1);
        // Only number 6 is listed. Number 5 sits on the other twin's carrier, so a filter that
        // ignored the type code would show two entries.
        QCOMPARE(f->podajNumer(), 6);
        QCOMPARE(kontrolka<QLineEdit>(f, "ElementEdit")->text(), QStringLiteral("Linia 2  Element 3"));
        filtr->click();
        zamknijBezZmian(f);
    }
};

QTEST_MAIN(TestSygnalizatory)
#include "test_sygnalizatory.moc"
