/*
 * Runs the PK output editor and the BOH editor as one form, with an OpisWyjsciaWud record
 * supplying names, captions, the number of outputs and the functions that read and write output i.
 * The settings depend on each other in order: the type decides which variants are listed, and the
 * source kind reported for the output decides whether its zone list can be opened. Type and
 * variant are written to the copy from kopia() and then read back by pokazDane. Zone rows are
 * counted and edited in the working assignment table, stosRoboczy.
 */
#include "forms/edytory/wud/wudwyjscieform.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "forms/listy/listastref.h"
#include "forms/ramka/teksty.h"
#include "kryteria.h"
#include "rodzajeprzypisan.h"
#include "stos.h"

TWyjsciePkForm* WyjsciePkForm = nullptr;
TBohForm* BohForm = nullptr;

namespace {

// Types an output of a WUD device takes.
const QStringList& typyWyjscia()
{
    // Type 2 is not offered, so an index is not a type: index 2 holds type 3. This is why
    // pokazObiekt shows the type by value and not by index.
    static const QStringList t = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("3")};
    return t;
}

const OpisWyjsciaWud& opisPk()
{
    // Static, because the form keeps only a reference to the record. The initialisers go by
    // position, and the two getters, like the two setters, share a signature, so swapping type and
    // variant functions would still compile. The functions ignore the output number, as there is a
    // single PK output.
    static const OpisWyjsciaWud o{
        "WyjsciePkForm",
        QStringLiteral("Wyjscia przekaźnikowe PK"),
        1,
        PODINDEKS_WUD_PK,
        "GroupBox3",
        QStringLiteral("Numer WUD"),
        "GroupBox2",
        {{"", 35012},
         {"GroupBox3", 45011},
         {"GroupBox2", 25005},
         {"WariantGroupBox", 4010},
         {"StrefyGroupBox", 9025},
         {"StrefyButton", 4017},
         {"Label1", 4016},
         {"WyjdzButton", 4002},
         {"AnulujButton", 4003}},
        [](const Wud& w, int, std::string* t) { return w.podajOpisTypuPk(t, 0); },
        [](Wud& w, int, int typ) { return w.ustalTypPk(typ); },
        [](const Wud& w, int, std::string* t) { return w.podajOpisKryteriumPk(t, 0); },
        [](Wud& w, int, int v) { return w.ustalWariantPk(v); },
        [](const Wud& w, int) { return w.podajRodzajZrodlaPk(); },
    };
    return o;
}

const OpisWyjsciaWud& opisBoh()
{
    // Here the functions pass the output number on, so each LS has its own type and variant. Its
    // zone rows start at the sub-index of LS 1: LS 3 uses that value plus 2.
    static const OpisWyjsciaWud o{
        "BohForm",
        QStringLiteral("Moduł BOH"),
        LICZBA_LS_WUD,
        PODINDEKS_WUD_LS1,
        "ElementGroupBox",
        QStringLiteral("Element liniowy"),
        "TypGroupBox",
        {{"", 45019},
         {"ElementGroupBox", 4005},
         {"NumerGroupBox", 51003},
         {"TypGroupBox", 25005},
         {"WariantGroupBox", 4010},
         {"StrefyGroupBox", 9025},
         {"StrefyButton", 4017},
         {"Label1", 4016},
         {"NastepnaButton", 3008},
         {"PoprzedniaButton", 3009},
         {"WyjdzButton", 4002},
         {"AnulujButton", 4003}},
        [](const Wud& w, int i, std::string* t) { return w.podajOpisTypuLs(i, t, 0); },
        [](Wud& w, int i, int typ) { return w.ustalTypLs(i, typ); },
        [](const Wud& w, int i, std::string* t) { return w.podajOpisKryteriumLs(i, t, 0); },
        [](Wud& w, int i, int v) { return w.ustalWariantLs(i, v); },
        [](const Wud& w, int i) { return w.podajRodzajZrodlaLs(i); },
    };
    return o;
}

}  // namespace

TWyjsciePkForm::TWyjsciePkForm(QWidget* wlasciciel) : TWyjscieWudForm(wlasciciel, opisPk()) {}

TBohForm::TBohForm(QWidget* wlasciciel) : TWyjscieWudForm(wlasciciel, opisBoh()) {}

// The base is built before the member `opis`, so it takes the number of outputs from the
// parameter. The record must outlive the form.
TWyjscieWudForm::TWyjscieWudForm(QWidget* wlasciciel, const OpisWyjsciaWud& o)
    : TPodedytorWud(wlasciciel, o.liczba), opis(o)
{
    setObjectName(QString::fromLatin1(opis.nazwa));
    setWindowTitle(opis.tytul);

    auto* ramkaWud = new QGroupBox(opis.tytulRamkiWud, this);
    ramkaWud->setObjectName(QString::fromLatin1(opis.ramkaWud));
    (new QHBoxLayout(ramkaWud))->addWidget(utworzPoleWud(ramkaWud));

    auto* ramkaTypu = utworzRamkePolaZOpisem(this, opis.ramkaTypu, QStringLiteral("Typ wyjścia"), "TypComboBox",
                                             "TypRichEdit", 3, typyWyjscia(), TypComboBox, TypRichEdit);
    // The variant list starts empty because its contents depend on the type; wypelnijWarianty
    // fills it on each display.
    auto* WariantGroupBox = utworzRamkePolaZOpisem(this, "WariantGroupBox", QStringLiteral("Wariant zadziałania"),
                                                   "WariantComboBox", "WariantRichEdit", 3, {}, WariantComboBox,
                                                   WariantRichEdit);

    auto* StrefyGroupBox = new QGroupBox(QStringLiteral("Przypisane strefy"), this);
    StrefyGroupBox->setObjectName(QStringLiteral("StrefyGroupBox"));
    auto* Label1 = new QLabel(QStringLiteral("Ilość:"), StrefyGroupBox);
    Label1->setObjectName(QStringLiteral("Label1"));
    IleLabel = new QLabel(StrefyGroupBox);
    IleLabel->setObjectName(QStringLiteral("IleLabel"));
    // Room for seven digits keeps the layout still when the count changes.
    IleLabel->setMinimumWidth(IleLabel->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    StrefyButton = new QPushButton(QStringLiteral("Przeglądaj/Zmień"), StrefyGroupBox);
    StrefyButton->setObjectName(QStringLiteral("StrefyButton"));
    auto* strefyUklad = new QHBoxLayout(StrefyGroupBox);
    strefyUklad->addWidget(Label1);
    strefyUklad->addWidget(IleLabel);
    strefyUklad->addStretch(1);
    strefyUklad->addWidget(StrefyButton);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(ramkaWud);
    // With a single output there is nothing to step through, so the PK form has no number frame.
    if (opis.liczba > 1)
        uklad->addWidget(utworzRamkeNumeru(QStringLiteral("Numer LS")));
    uklad->addWidget(ramkaTypu);
    uklad->addWidget(WariantGroupBox);
    uklad->addWidget(StrefyGroupBox);
    uklad->addStretch(1);
    uklad->addWidget(dodajPrzyciski(QStringLiteral("OK"), QStringLiteral("&Anuluj"), "WyjdzButton"));
    setMinimumWidth(520);

    ustalPolaDanych({ramkaTypu, WariantGroupBox, StrefyGroupBox, TypRichEdit, WariantRichEdit});
    ustalTabeleNapisow(opis.napisy);

    // A type or variant picked from its list, or typed and confirmed.
    naEdycje(TypComboBox, &QComboBox::activated, [this] { typWybrany(); });
    naEdycje(TypComboBox->lineEdit(), &QLineEdit::editingFinished, [this] { typWybrany(); });
    naEdycje(WariantComboBox, &QComboBox::activated, [this] { wariantWybrany(); });
    naEdycje(WariantComboBox->lineEdit(), &QLineEdit::editingFinished, [this] { wariantWybrany(); });
    naEdycje(StrefyButton, &QPushButton::clicked, [this] { listaStref(); });
}

int TWyjscieWudForm::wypelnijWarianty(int typ)
{
    // Cleared first, since addItems appends and the variants of the previous type would otherwise
    // remain.
    WariantComboBox->clear();
    // A highest variant of 0 means the type has none. With 5, for example, the list becomes 1..5
    // and the type itself is returned; with 0 the list stays empty and 0 is returned.
    const int n = wyjscieAlarmowe::najwyzszyWariant(typ);
    WariantComboBox->addItems(liczby(1, n));
    return n ? typ : 0;
}

void TWyjscieWudForm::pokazObiekt()
{
    const Wud* w = kopia();
    const int i = numer;
    // Only an output with a source kind other than 0 has zones to assign. Otherwise the button is
    // disabled and the count is blank, not 0.
    if (opis.rodzajZrodla(*w, i) != 0) {
        StrefyButton->setEnabled(true);
        // Counted in the working table, so rows changed but not yet committed are included.
        IleLabel->setText(QString::number(stosRoboczy->podajLiczbePrzypisan(Wud::KOD_TYPU, nrWud, podindeks(), 0)));
    } else {
        StrefyButton->setEnabled(false);
        IleLabel->clear();
    }
    // One string serves both descriptions: it holds the type text first, and opisKryterium
    // replaces it only when the type has variants.
    std::string tekst;
    const int t = opis.opisTypu(*w, i, &tekst);
    pokazWartosc(TypComboBox, t);
    TypRichEdit->setPlainText(doEkranu(tekst));
    // The list must be filled before the variant is shown, because refilling it drops the current
    // selection.
    if (wypelnijWarianty(t) != 0)
        pokazWartosc(WariantComboBox, opis.opisKryterium(*w, i, &tekst));
    else
        WariantComboBox->setEditText(QString());
    // Type 0 shows its type text again in place of a criterion.
    WariantRichEdit->setPlainText(doEkranu(tekst));
}

void TWyjscieWudForm::pokazBrak()
{
    for (QComboBox* c : {TypComboBox, WariantComboBox}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    IleLabel->clear();
}

void TWyjscieWudForm::typWybrany()
{
    Wud* w = kopia();
    const std::optional<int> t = liczbaPola(TypComboBox);
    // Only missing and negative numbers are refused at this point. Another number that is not in
    // the list, such as 2, goes on to opis.ustalTyp, and przyjete judges its result.
    if (!t || *t < 0) {
        przyjete(TypComboBox, 1);
        return;
    }
    // The own type confirmed again keeps its variant.
    if (*t != opis.opisTypu(*w, numer, nullptr)) {
        // A refused type returns before the variant is touched, so the output keeps its stored
        // pair.
        if (!przyjete(TypComboBox, opis.ustalTyp(*w, numer, *t)))
            return;
        // The old variant was chosen for the old type, so a new type starts from 1, the lowest
        // number listed. Changing from type 1 with variant 4 to type 3 therefore asks for variant
        // 1. The type has to be set first.
        opis.ustalWariant(*w, numer, 1);
    }
    pokazDane();
}

void TWyjscieWudForm::wariantWybrany()
{
    const std::optional<int> v = liczbaPola(WariantComboBox);
    // The list begins at 1, so 0 is refused together with text that is no number.
    if (!v || *v == 0) {
        przyjete(WariantComboBox, 1);
        return;
    }
    // A refused variant leaves the stored one, shown again.
    opis.ustalWariant(*kopia(), numer, *v);
    pokazDane();
}

void TWyjscieWudForm::listaStref()
{
    // These fields form the same key that pokazObiekt counts by, so the list and the displayed
    // count refer to the same rows. A change to one must be made in the other.
    WlascicielStref w;
    w.rodzaj = Wud::KOD_TYPU;
    w.nr = nrWud;
    w.podindeks = podindeks();
    w.podindeks2 = 0;
    // A plain pointer to the working table; the form keeps ownership, so the list must not outlive
    // it.
    w.stos = stosRoboczy.get();
    // Lets the list have the form redrawn, which updates the count.
    w.odswiez = [this] { pokazDane(); };
    otworzListeStref(this, std::move(w));
    // Reads the output again once the call returns, whether or not the list used its callback.
    pokazDane();
}
