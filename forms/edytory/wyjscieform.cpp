/*
 * Builds one modal-free description of an output editor and uses it for two kinds of outputs,
 * which differ in the OpisWyjsc and the copies handed to the shared form. The fields show the
 * working copy of output numer, and the handlers write to that copy, not to the model. A type or
 * variant handler stores the value, drops the criteria rows if the criterion kind changed, and
 * then calls pokazDane to refresh the fields. Criteria rows live in stosRoboczy under the owner
 * kind and the output number, and the lists opened by the form work on that same table.
 */
#include "forms/edytory/wyjscieform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "centrala.h"
#include "forms/listy/listastref.h"
#include "forms/listy/listawejsc.h"
#include "forms/ramka/poleczasu.h"
#include "forms/ramka/kontrolki.h"
#include "rodzajeprzypisan.h"
#include "stos.h"

TPkForm* PkForm = nullptr;
TLsForm* LsForm = nullptr;

void otworzPk(QWidget* wlasciciel)
{
    otworzEdytor(PkForm, wlasciciel);
}

void otworzLs(QWidget* wlasciciel)
{
    otworzEdytor(LsForm, wlasciciel);
}

namespace {

// The PK list offers types 0 to 6, so this number cannot be picked there; pokazStaly asks for its
// text directly.
constexpr int TYP_STALY = 7;  // type text of the fixed fault relay

}  // namespace

// The combo and the description are handed back through pole and opis. Both are Qt children of the
// returned frame and are deleted with it; the caller still has to put the frame into a layout.
QGroupBox* ramkaPolaZOpisem(QWidget* rodzic, const char* nazwa, const QString& tytul, const char* nazwaPola,
                            QComboBox*& pole, const char* nazwaOpisu, int linii, QTextEdit*& opis)
{
    auto* ramka = nazwany(new QGroupBox(tytul, rodzic), nazwa);
    pole = nazwany(new QComboBox(ramka), nazwaPola);
    ustalPoleLiczbowe(pole);
    opis = nazwany(new QTextEdit(ramka), nazwaOpisu);
    opis->setReadOnly(true);
    // The height follows the font: with a line spacing of 15 pixels and linii 3 it is 15 * 3 + 12
    // = 57 pixels.
    opis->setFixedHeight(opis->fontMetrics().lineSpacing() * linii + 12);
    opis->setMinimumWidth(opis->fontMetrics().averageCharWidth() * 52);
    auto* uklad = new QHBoxLayout(ramka);
    uklad->addWidget(pole, 0, Qt::AlignTop);
    uklad->addWidget(opis, 1);
    return ramka;
}

// The description is moved into the member before the body runs, and the body reads the member
// opis, not the emptied parameter. The widgets must exist before they are passed to the list,
// field and signal set-up at the end.
TWyjscieForm::TWyjscieForm(QWidget* wlasciciel, OpisWyjsc opis_, std::unique_ptr<KopieWyjsc> kopie_)
    : TEdytorForm(wlasciciel), opis(std::move(opis_)), kopie(std::move(kopie_))
{
    setObjectName(QString::fromLatin1(opis.nazwaFormy));
    setWindowTitle(opis.tytul);

    const RamkaNumeru ramkaNumeru =
        utworzRamkeNumeru(this, opis.ramkaNumeru, opis.tytulRamkiNumeru, {"PoprzedniaButton", opis.poprzedni},
                          {"NastepnaButton", opis.nastepny});
    NumerComboBox = ramkaNumeru.lista;

    auto* ramkaTypu = ramkaPolaZOpisem(this, opis.ramkaTypu, QStringLiteral("Typ wyjścia"), "TypComboBox",
                                       TypComboBox, "TypRichEdit", 3, TypRichEdit);
    // The items start at 0, so an item's index equals its type number; pokazObiekt relies on this
    // when it passes the type to setCurrentIndex.
    TypComboBox->addItems(liczby(0, opis.maksTyp));
    auto* WariantGroupBox = ramkaPolaZOpisem(this, "WariantGroupBox", QStringLiteral("Wariant zadziałania"),
                                             "WariantComboBox", WariantComboBox, "WariantRichEdit", 3,
                                             WariantRichEdit);
    WariantComboBox->setMaxVisibleItems(22);

    auto* CzasGroupBox = nazwany(new QGroupBox(QStringLiteral("Czas opóźnienia"), this), "CzasGroupBox");
    CzasMaskEdit = nazwany(new TPoleCzasu(CzasGroupBox), "CzasMaskEdit");
    // Room for seven characters in the current font plus 16 pixels, so the field does not stretch
    // across the frame.
    CzasMaskEdit->setMaximumWidth(CzasMaskEdit->fontMetrics().horizontalAdvance(QStringLiteral("000:000")) + 16);
    auto* MinLabel = nazwany(new QLabel(QStringLiteral("min."), CzasGroupBox), "MinLabel");
    auto* czasUklad = new QHBoxLayout(CzasGroupBox);
    czasUklad->addWidget(CzasMaskEdit);
    czasUklad->addWidget(MinLabel);
    czasUklad->addStretch(1);

    auto* SterfyGroupBox = utworzRamkeStref(this, QStringLiteral("SterfyGroupBox"), IlePrzypLabel, StrefyButton,
                                            QStringLiteral("Przypisane strefy/elementy"));

    auto* dolny = new QHBoxLayout;
    dolny->addWidget(CzasGroupBox);
    dolny->addWidget(SterfyGroupBox, 1);

    auto* przyciski = dodajPrzyciski(QStringLiteral("OK"), QStringLiteral("&Anuluj"));

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(ramkaNumeru.ramka);
    uklad->addWidget(ramkaTypu);
    uklad->addWidget(WariantGroupBox);
    uklad->addLayout(dolny);
    // Without the continuity flag no check box is made and the pointer stays null, which is why
    // later code tests it before use.
    if (opis.kontrolaCiaglosci) {
        KontrolaCiaglosciLiniiCheckBox = nazwany(new QCheckBox(QStringLiteral("Konrtola ciągłości linii"), this),
                                                 "KontrolaCiaglosciLiniiCheckBox");
        uklad->addWidget(KontrolaCiaglosciLiniiCheckBox);
        // The clicked signal comes from the user's action and not from setChecked, so filling the
        // form in pokazObiekt does not write back into the copy.
        naEdycje(KontrolaCiaglosciLiniiCheckBox, &QCheckBox::clicked, [this] { kontrolaKliknieta(); });
    }
    uklad->addStretch(1);
    uklad->addWidget(przyciski);
    dodajPasekPodpowiedzi(uklad);

    ustalListeNumerow(NumerComboBox, ramkaNumeru.nastepny, ramkaNumeru.poprzedni, nullptr);
    ustalStosRoboczy(true);
    // The check box is listed only when it exists, so the list of data fields never holds a null
    // pointer.
    if (KontrolaCiaglosciLiniiCheckBox)
        ustalPolaDanych({TypComboBox, WariantComboBox, CzasMaskEdit, StrefyButton, KontrolaCiaglosciLiniiCheckBox});
    else
        ustalPolaDanych({TypComboBox, WariantComboBox, CzasMaskEdit, StrefyButton});
    ustalTabeleNapisow(opis.napisy);

    // A type or variant picked from the list, or typed and confirmed (Enter
    // or leaving the field): a half-typed number is never stored.
    naEdycje(TypComboBox, &QComboBox::activated, [this] { typWybrany(); });
    // A combo has a line edit only when it is editable, so ramkaPolaZOpisem must have prepared the
    // box before this connection is made.
    naEdycje(TypComboBox->lineEdit(), &QLineEdit::editingFinished, [this] { typWybrany(); });
    naEdycje(WariantComboBox, &QComboBox::activated, [this] { wariantWybrany(); });
    naEdycje(WariantComboBox->lineEdit(), &QLineEdit::editingFinished, [this] { wariantWybrany(); });
    // A typed delay reaches the shown output before the editor moves on.
    naEdycje(static_cast<QLineEdit*>(CzasMaskEdit), &QLineEdit::editingFinished,
             [this] { CzasMaskEdit->zastosujWpisane(); });
    naEdycje(StrefyButton, &QPushButton::clicked, [this] { otworzKryteria(); });
}

int TWyjscieForm::wypelnijListeWariantow(int typ)
{
    const int m = Wyjscie::maksWariant(typ);
    // Comparing the count is enough because the items are always 1..m: two types with the same
    // maximum need identical lists.
    if (WariantComboBox->count() != m) {
        WariantComboBox->clear();
        WariantComboBox->addItems(liczby(1, m));
    }
    return m;
}

// The common state for the fixed relay, for a type without variants and for no output at all:
// nothing below the type can be edited, and the delay field is bound to no object.
void TWyjscieForm::wylaczWarianty()
{
    wypelnijListeWariantow(0);
    // Cleared separately, because a list whose count already matched is not rebuilt and would
    // leave the old number in the edit line.
    WariantComboBox->setEditText(QString());
    WariantComboBox->setEnabled(false);
    WariantRichEdit->clear();
    pokazOpoznienie(nullptr, false);
    StrefyButton->setEnabled(false);
}

void TWyjscieForm::pokazOpoznienie(Wyjscie* c, bool uzywane)
{
    // The four functions keep the bare pointer c, so the field must be bound again, or unbound,
    // before that copy is deleted or another output is shown.
    if (c && uzywane) {
        CzasMaskEdit->ustalWiazanie({[c](int m) { return c->ustalMinutyOpoznienia(m); },
                                     [c](int s) { return c->ustalSekundyOpoznienia(s); },
                                     [c] { return c->podajMinutyOpoznienia(); },
                                     [c] { return c->podajSekundyOpoznienia(); }});
    } else {
        // Unbound: the field shows 00:00 and no typing reaches any object.
        CzasMaskEdit->ustalWiazanie({});
    }
    CzasMaskEdit->setEnabled(c && uzywane);
}

// Needs a description with both przekaznikUszkodzenia and kontrolaCiaglosci set, as TPkForm gives:
// the check box is used without a null test and the copy is cast to Pk.
void TWyjscieForm::pokazStaly(Wyjscie* c)
{
    std::string t;
    // The list has no item for type 7, so the box shows 0 while the description beside it is the
    // text of TYP_STALY.
    TypComboBox->setCurrentIndex(0);
    c->podajOpisTypu(&t, TYP_STALY);
    TypRichEdit->setPlainText(doEkranu(t));
    TypComboBox->setEnabled(false);
    wylaczWarianty();
    KontrolaCiaglosciLiniiCheckBox->setEnabled(false);
    KontrolaCiaglosciLiniiCheckBox->setChecked(static_cast<Pk*>(c)->podajKontroleCiaglosci() != 0);
}

// Fills the form from the top down, because each part depends on the one before: the type sets the
// variant range, and the stored type and variant decide the delay and the criteria.
void TWyjscieForm::pokazObiekt()
{
    Wyjscie* c = kopiaWyjscia(numer);
    // Cleared before the early returns, so the fixed relay or a type without variants does not
    // keep the count of the output shown before.
    IlePrzypLabel->clear();
    if (czyStaly(numer)) {
        pokazStaly(c);
        return;
    }
    std::string t;
    // One call supplies both the description and the type number, which then serves as the list
    // index and as the key to the variant range.
    const int typ = c->podajOpisTypu(&t, 0);
    TypComboBox->setCurrentIndex(typ);
    TypRichEdit->setPlainText(doEkranu(t));
    if (KontrolaCiaglosciLiniiCheckBox)
        KontrolaCiaglosciLiniiCheckBox->setChecked(static_cast<Pk*>(c)->podajKontroleCiaglosci() != 0);
    // The list is refilled before the variant is shown, so the number is set against the range of
    // the current type. A range of 0 ends here with the lower fields disabled.
    if (wypelnijListeWariantow(typ) == 0) {
        wylaczWarianty();
        return;
    }
    c->podajOpisKryterium(&t, 0);
    pokazWartosc(WariantComboBox, c->podajNumerWariantu());
    WariantRichEdit->setPlainText(doEkranu(t));
    pokazOpoznienie(c, c->czyOpoznienie() != 0);
    const bool kryteria = c->podajTypPrzypisania() != 0;
    StrefyButton->setEnabled(kryteria);
    // The count comes from the working table, so it includes rows changed in this editor but not
    // yet confirmed.
    if (kryteria && stosRoboczy)
        IlePrzypLabel->setText(QString::number(
            stosRoboczy->podajLiczbePrzypisan(opis.rodzajWlasciciela, numer, 0, 0)));
}

// Reads no working copy, so it can run when there is none for the current number.
void TWyjscieForm::pokazBrak()
{
    // No output: the type box shows its first item ("0"), disabled.
    TypComboBox->setCurrentIndex(0);
    TypRichEdit->clear();
    wylaczWarianty();
    IlePrzypLabel->clear();
}

// The caller must read rodzajPrzed before it changes c. A move from ZRODLO_STREFY to ZRODLO_QEL
// deletes the rows, since zone rows do not fit an input list; a move between two zone variants
// keeps them.
void TWyjscieForm::sprawdzRodzajKryterium(Wyjscie* c, int rodzajPrzed)
{
    if (c->podajTypPrzypisania() != rodzajPrzed && stosRoboczy)
        stosRoboczy->usunPrzypisania(opis.rodzajWlasciciela, numer, 0, 0);
}

void TWyjscieForm::typWybrany()
{
    if (czyStaly(numer))
        return;
    Wyjscie* c = kopiaWyjscia(numer);
    // An entry that gives no number becomes -1. The line below then passes 1 to przyjete in place
    // of a setter result and does not call ustalTyp, so the stored type stays.
    const int v = liczbaPola(TypComboBox).value_or(-1);
    // A type entered again, the same one too, starts at variant 1.
    const int rodzajPrzed = c->podajTypPrzypisania();
    const bool przyjety = przyjete(TypComboBox, v < 0 ? 1 : c->ustalTyp(v));
    if (przyjety) {
        // A new type starts at variant 1; the continuity flag stays.
        c->ustalNumerWariantu(1);
    }
    // Compared only after the variant was reset to 1, because the criterion kind must be that of
    // the final type and variant together.
    sprawdzRodzajKryterium(c, rodzajPrzed);
    // After a refused type the LS form redraws and shows the stored type again, while the PK form
    // leaves the fields as they are.
    if (przyjety || opis.odswiezPoOdmowieTypu)
        pokazDane();
}

void TWyjscieForm::wariantWybrany()
{
    if (czyStaly(numer))
        return;
    Wyjscie* c = kopiaWyjscia(numer);
    const int v = naLiczbe(WariantComboBox->currentText());
    const int rodzajPrzed = c->podajTypPrzypisania();
    // The output takes the number alone and keeps its continuity flag.
    przyjete(WariantComboBox, c->ustalNumerWariantu(v));
    sprawdzRodzajKryterium(c, rodzajPrzed);
    // Runs whether or not the variant was accepted, so a refused number is replaced by the stored
    // one.
    pokazDane();
}

void TWyjscieForm::kontrolaKliknieta()
{
    if (czyStaly(numer))
        return;
    // The cast holds because this handler is connected only when the check box exists, which only
    // the PK description asks for. No redraw follows, as no other field depends on the flag.
    static_cast<Pk*>(kopiaWyjscia(numer))->ustalKontroleCiaglosci(KontrolaCiaglosciLiniiCheckBox->isChecked() ? 1 : 0);
}

void TWyjscieForm::otworzKryteria()
{
    Wyjscie* c = kopiaWyjscia(numer);
    if (czyStaly(numer) || !stosRoboczy)
        return;
    // Handed to the opened list so that it can have this form refresh the number of assignments.
    const auto odswiez = [this] { pokazDane(); };
    // The criterion kind of the stored variant picks the list; a kind without a list opens
    // nothing. The lists get a bare pointer to the working table, which this form keeps owning, so
    // the table must outlive them.
    switch (c->podajTypPrzypisania()) {
    case ZRODLO_STREFY: {
        WlascicielStref w;
        w.rodzaj = opis.rodzajWlasciciela;
        w.nr = numer;
        w.stos = stosRoboczy.get();
        w.odswiez = odswiez;
        otworzListeStref(this, std::move(w));
        break;
    }
    case ZRODLO_QEL:
    case ZRODLO_QOV:
        otworzListeWejsc(this, c->podajTypPrzypisania() == ZRODLO_QEL ? RodzajWejsc::Qel : RodzajWejsc::Qov,
                         WlascicielWejsc{opis.rodzajWlasciciela, numer, stosRoboczy.get(), odswiez});
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------

// clang-format off
TPkForm::TPkForm(QWidget* wlasciciel)
    : TWyjscieForm(wlasciciel,
                   OpisWyjsc{"PkForm", WLASCICIEL_PK, 6, true, true, false,
                             "NumerPkGroupBox", "TypGroupBox",
                             QStringLiteral("Konfiguracja Przekaźników"), QStringLiteral("Numer Przekaźnika"),
                             QStringLiteral("&Następny>>"), QStringLiteral("<< &Poprzedni"),
                             {{"", 31001},
                              {"OkButton", 31002},
                              {"AnulujButton", 31003},
                              {"NumerPkGroupBox", 31004},
                              {"TypGroupBox", 31005},
                              {"WariantGroupBox", 31006},
                              {"KontrolaCiaglosciLiniiCheckBox", 31007},
                              {"NastepnaButton", 31008},
                              {"PoprzedniaButton", 31009},
                              {"SterfyGroupBox", 31010},
                              {"CzasGroupBox", 31011},
                              {"StrefyButton", 31012},
                              {"Label1", 31013},
                              {"MinLabel", 31014}}},
                   std::make_unique<KopieWyjscZ<Pk>>(tablicaPk, &liczbaPk))
{
}

// Types run from 0 to 5, and output 1 is an ordinary output here. The count is passed by address,
// so KopieWyjscZ reads its current value at each use.
TLsForm::TLsForm(QWidget* wlasciciel)
    : TWyjscieForm(wlasciciel,
                   OpisWyjsc{"LsForm", WLASCICIEL_LS, 5, false, false, true,
                             "GroupBox1", "GroupBox2",
                             QStringLiteral("Konfiguracja Linii Sygnałowych"),
                             QStringLiteral("Numer Linii Sygnałowej"), QStringLiteral("&Następna >>"),
                             QStringLiteral("<< &Poprzednia"),
                             {{"", 25001},
                              {"OkButton", 25002},
                              {"AnulujButton", 25003},
                              {"GroupBox1", 25004},
                              {"GroupBox2", 25005},
                              {"WariantGroupBox", 25006},
                              {"NastepnaButton", 25007},
                              {"PoprzedniaButton", 25008},
                              {"CzasGroupBox", 25009},
                              {"SterfyGroupBox", 25010},
                              {"MinLabel", 25011},
                              {"Label1", 25012},
                              {"StrefyButton", 25013}}},
                   std::make_unique<KopieWyjscZ<Ls>>(tablicaLs, &liczbaLs))
{
}
// clang-format on
