/*
 * Lets the user pick one QEL or QOV element, tick its inputs and put both into a list.
 * TWejsciaDodajForm does the work for either kind; the constants OPIS_QEL and OPIS_QOV supply
 * titles, caption ids, counts and the functions that read the stored elements. The constructor
 * builds check boxes and detail blocks from the description, pokazObiekt fills the details for the
 * current numer, and pokazBrak blanks them. On OK, zatwierdz checks the free room and zapisz hands
 * the number and input set to the list, so lista and wolneMiejsce must be set beforehand.
 */
#include "forms/listy/wyborwejsc.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "centrala.h"
#include "forms/ramka/polozenie.h"
#include "forms/ramka/wiersze.h"
#include "qel.h"
#include "qov.h"

TQelDodajForm* QelDodajForm = nullptr;
TQovDodajForm* QovDodajForm = nullptr;

namespace {

constexpr int WEJSC_QOV = 8;

QString pustyKomunikat()
{
    return QString(ZNAKOW_KOMUNIKATU_WEJSC, QLatin1Char(' '));
}

// The length limit is the same for all these fields, while znakow sets only the minimum width,
// measured in widths of the letter M: 3 for a variant number, 32 for a message.
QLineEdit* poleTylkoDoOdczytu(QWidget* rodzic, const QString& nazwa, int znakow)
{
    auto* e = nazwany(new QLineEdit(rodzic), nazwa);
    e->setReadOnly(true);
    e->setMaxLength(ZNAKOW_KOMUNIKATU_WEJSC);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('M')) * znakow);
    return e;
}

// ---- QEL: the stored element of the number, one block of details.

const Qel* qel(int nr)
{
    // Numbers start at 1. The count is capped by the table size, so a larger liczbaQel cannot
    // index past the end. Callers must expect null.
    return nr >= 1 && nr <= std::min(liczbaQel, int(std::size(tablicaQel))) ? tablicaQel[nr - 1] : nullptr;
}

// The block index is ignored because QEL has a single block, and naglowek stays empty, so no
// heading label is built. The last value of each message row is the index that komunikatQel
// switches on, so the two must change together.
BlokSzczegolow blokQel(int)
{
    BlokSzczegolow b;
    b.grupaKomunikatow = QStringLiteral("KomunikatyGroupBox");
    b.idGrupyKomunikatow = 5013;
    b.tytulKomunikatow = QStringLiteral("Komunikaty użytkownika");
    b.komunikaty = {
        {QStringLiteral("KomUszk1Label"), 5015, QStringLiteral("Komunikat uszkodzenia niemaskowalnego  WEJŚCIA 1"),
         QStringLiteral("KomUszkWej1Edit"), 0},
        {QStringLiteral("KomAlm1Label"), 5016, QStringLiteral("Komunikat alarmu technicznego  WEJŚCIA 1"),
         QStringLiteral("KomAlmWej1Edit"), 1},
        {QStringLiteral("KomUszk2Label"), 5017, QStringLiteral("Komunikat uszkodzenia niemaskowalnego WEJŚCIA 2"),
         QStringLiteral("KomUszkWej2Edit"), 2},
        {QStringLiteral("KomAlm2Label"), 5018, QStringLiteral("Komunikat alarmu technicznego  WEJŚCIA 2"),
         QStringLiteral("KomAlmWej2Edit"), 3},
    };
    b.grupaWariantu = QStringLiteral("WariantGroupBox");
    b.idGrupyWariantu = 5014;
    b.tytulWariantu = QStringLiteral("Wariant zadziałania");
    b.poleWariantu = QStringLiteral("WariantEdit");
    b.opisWariantu = QStringLiteral("WariantRichEdit");
    return b;
}

std::string komunikatQel(int nr, int, int indeks)
{
    const Qel* q = qel(nr);
    if (!q)
        return {};
    // Index 3 has no case of its own: it lands in the default branch, as would any index outside
    // 0..2.
    switch (indeks) {
    case 0: return q->podajKomUszkWej1();
    case 1: return q->podajKomAlmWej1();
    case 2: return q->podajKomUszkWej2();
    default: return q->podajKomAlmWej2();
    }
}

// Returns the criterion number and has its description written to *opis; without a stored element
// it returns 0 and leaves *opis untouched.
int wariantQel(int nr, int, std::string* opis)
{
    const Qel* q = qel(nr);
    return q ? q->podajOpisKryterium(opis, 0) : 0;
}

// ---- QOV: eight stored objects per number, one block of details per input.

const Qov* qov(int nr, int k)
{
    // Eight consecutive entries belong to one number, so the division gives the count of complete
    // elements in the table. Number 2 with input 3 is entry (2 - 1) * 8 + 3 - 1 = 10.
    const bool jest = nr >= 1 && nr <= std::min(liczbaQov, int(std::size(tablicaQov)) / WEJSC_QOV);
    return jest && k >= 1 && k <= WEJSC_QOV ? tablicaQov[(nr - 1) * WEJSC_QOV + k - 1] : nullptr;
}

// Describes input b + 1. Its caption ids run in three series of eight, starting at 6019, 6027 and
// 6035, so the last block (b = 7) uses 6026, 6034 and 6042 and the series do not overlap. The name
// tables are indexed by b and follow no regular numbering, so their order has to stay as it is.
BlokSzczegolow blokQov(int b)
{
    // The layout's names of the input labels and of the variant groups.
    static const char* const naglowki[WEJSC_QOV] = {"Label1", "Label2", "Label4", "Label5",
                                                    "Label6", "Label7", "Label8", "Label3"};
    // clang-format off
    static const char* const grupyWariantu[WEJSC_QOV] = {"SterfyGroupBox", "GroupBox3",  "GroupBox5",
                                                         "GroupBox7",      "GroupBox9",  "GroupBox11",
                                                         "GroupBox13",     "GroupBox15"};
    // clang-format on
    const int k = b + 1;
    BlokSzczegolow s;
    s.naglowek = QString::fromLatin1(naglowki[b]);
    s.idNaglowka = 6019 + b;
    s.tekstNaglowka = QStringLiteral("Wejście %1").arg(k);
    s.grupaKomunikatow = nazwaWiersza("Wariant%1GroupBox", k);
    s.idGrupyKomunikatow = 6027 + b;
    s.tytulKomunikatow = QStringLiteral("Komunikat alarmu technicznego");
    s.komunikaty = {{QString(), 0, QString(), nazwaWiersza("KomAlm%1Edit", k), 0}};
    s.grupaWariantu = QString::fromLatin1(grupyWariantu[b]);
    s.idGrupyWariantu = 6035 + b;
    s.tytulWariantu = QStringLiteral("Wariant kontroli wejścia");
    s.poleWariantu = nazwaWiersza("War%1Edit", k);
    s.opisWariantu = nazwaWiersza("Wariant%1RichEdit", k);
    return s;
}

// Each input is a stored object with one message, so the block picks the object and the message
// index goes unused.
std::string komunikatQov(int nr, int b, int)
{
    const Qov* q = qov(nr, b + 1);
    return q ? q->podajKomAlm() : std::string();
}

int wariantQov(int nr, int b, std::string* opis)
{
    const Qov* q = qov(nr, b + 1);
    return q ? q->podajOpisWariantu(opis, 0) : 0;
}

// clang-format off
const OpisWyboruWejsc OPIS_QEL = {
    "QelDodajForm", "Przypisywanie elementu Qel", "Numer QEL", 5001, 2, 1, &blokQel,
    [] { return liczbaQel; }, Qel::KOD_TYPU, &komunikatQel, &wariantQel,
};

// The count is read through a function on each call, so it follows a changed liczbaQov. The form
// keeps only a reference to this description, which works because the constant lives as long as
// the program.
const OpisWyboruWejsc OPIS_QOV = {
    "QovDodajForm", "Przypisywanie elementu Qov", "Numer QOV", 6001, WEJSC_QOV, WEJSC_QOV, &blokQov,
    [] { return liczbaQov; }, Qov::KOD_TYPU, &komunikatQov, &wariantQov,
};
// clang-format on

}  // namespace

NaglowekUrzadzenia utworzNaglowekWejsc(QWidget* rodzic, const QString& tytul)
{
    NaglowekUrzadzenia r = utworzNaglowekUrzadzenia(rodzic, tytul);
    r.numer.lista->setMinimumContentsLength(5);
    r.polozenie->setMaxLength(ZNAKOW_KOMUNIKATU_WEJSC);
    r.polozenie->setMinimumWidth(r.polozenie->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 16);
    return r;
}

TQelDodajForm::TQelDodajForm(QWidget* wlasciciel) : TWejsciaDodajForm(wlasciciel, OPIS_QEL) {}
TQovDodajForm::TQovDodajForm(QWidget* wlasciciel) : TWejsciaDodajForm(wlasciciel, OPIS_QOV) {}

TWejsciaDodajForm::TWejsciaDodajForm(QWidget* wlasciciel, const OpisWyboruWejsc& o)
    : TEdytorForm(wlasciciel), opis(o)
{
    setObjectName(QString::fromLatin1(opis.nazwaFormy));
    setWindowTitle(QString::fromUtf8(opis.tytul));

    const NaglowekUrzadzenia r = utworzNaglowekWejsc(this, QString::fromUtf8(opis.numerTytul));
    ElementEdit = r.polozenie;

    auto* WejsciaGroupBox = nazwany(new QGroupBox(QStringLiteral("Wejścia"), this), QStringLiteral("WejsciaGroupBox"));
    auto* wejsciaUklad = new QGridLayout(WejsciaGroupBox);
    wejscia = zbudujWiersze<QCheckBox*>(opis.wejsc, [&](int k) {
        auto* c = nazwany(new QCheckBox(QStringLiteral("Wejście %1").arg(k), WejsciaGroupBox),
                          nazwaWiersza("Wej%1CheckBox", k));
        // Four check boxes per row: input 5 goes to row 1, column 0.
        wejsciaUklad->addWidget(c, (k - 1) / 4, (k - 1) % 4);
        return c;
    });

    SzczegolyButton = nazwany(new QPushButton(QStringLiteral("Pokaż szczegóły >>"), this),
                              QStringLiteral("SzczegolyButton"));
    SzczegolyPanel = zbudujSzczegoly();
    SzczegolyObszar = obszarPrzewijany(this, SzczegolyPanel);

    auto* przyciski = dodajPrzyciski(QStringLiteral("OK"), QStringLiteral("&Anuluj"), "WyjdzButton");

    auto* gora = new QHBoxLayout;
    gora->addWidget(r.element, 1);
    gora->addWidget(WejsciaGroupBox, 1);
    auto* uklad = new QVBoxLayout(this);
    uklad->setSizeConstraint(QLayout::SetFixedSize);  // the form shrinks when the details hide
    uklad->addWidget(r.numer.ramka);
    uklad->addLayout(gora);
    uklad->addWidget(SzczegolyButton, 0, Qt::AlignLeft);
    uklad->addWidget(SzczegolyObszar);
    uklad->addWidget(przyciski);

    ustalPytanie(false);  // the picker changes nothing until OK
    ustalListeNumerow(r.numer.lista, r.numer.nastepny, r.numer.poprzedni, r.filtr);
    ustalPolaDanych({okButton});

    // Captions: the common controls in id order, the check boxes, then the details.
    // clang-format off
    static const char* const wspolne[] = {"",          "SzczegolyButton", "GroupBox1",      "ElementGroupBox",
                                          "WejsciaGroupBox", "AnulujButton", "WyjdzButton", "NastepnyButton",
                                          "PoprzedniButton", "PrzypisaneBox"};
    // clang-format on
    std::vector<Napis> napisy;
    // The position in wspolne is the offset from the first caption id, so an entry may not be
    // moved alone. For QEL the ten entries take 5001 to 5010, and the check boxes continue with
    // 5011 and 5012, just below the first detail id 5013.
    for (int i = 0; i < int(std::size(wspolne)); ++i)
        napisy.push_back({wspolne[i], opis.idNapisow + i});
    for (int k = 1; k <= opis.wejsc; ++k)
        napisy.push_back({stalaNazwa(nazwaWiersza("Wej%1CheckBox", k)), opis.idNapisow + 9 + k});
    for (int b = 0; b < opis.bloki; ++b) {
        const BlokSzczegolow s = opis.blok(b);
        if (!s.naglowek.isEmpty())
            napisy.push_back({stalaNazwa(s.naglowek), s.idNaglowka});
        napisy.push_back({stalaNazwa(s.grupaKomunikatow), s.idGrupyKomunikatow});
        napisy.push_back({stalaNazwa(s.grupaWariantu), s.idGrupyWariantu});
        for (const auto& k : s.komunikaty)
            if (!k.etykieta.isEmpty())
                napisy.push_back({stalaNazwa(k.etykieta), k.idEtykiety});
    }
    ustalTabeleNapisow(std::move(napisy));

    naZmiane(SzczegolyButton, &QPushButton::clicked, [this] { pokazSzczegoly(!czySzczegoly()); });
}

// Builds one pair of groups per block and records the widgets in szczegoly in block and message
// order. pokazObiekt later asks for the same description and matches entries by position, so both
// must see the same order.
QWidget* TWejsciaDodajForm::zbudujSzczegoly()
{
    auto* panel = nazwany(new QWidget(this), QStringLiteral("SzczegolyPanel"));
    auto* siatka = new QGridLayout(panel);
    siatka->setContentsMargins(0, 0, 0, 0);
    const int kolumn = opis.bloki > 1 ? 2 : 1;
    for (int b = 0; b < opis.bloki; ++b) {
        const BlokSzczegolow s = opis.blok(b);
        auto* blok = new QWidget(panel);
        auto* u = new QVBoxLayout(blok);
        u->setContentsMargins(0, 0, 0, 0);
        if (!s.naglowek.isEmpty())
            u->addWidget(nazwany(new QLabel(s.tekstNaglowka, blok), s.naglowek));
        Szczegoly sz;
        auto* kom = nazwany(new QGroupBox(s.tytulKomunikatow, blok), s.grupaKomunikatow);
        auto* komUklad = new QVBoxLayout(kom);
        for (const auto& k : s.komunikaty) {
            if (!k.etykieta.isEmpty())
                komUklad->addWidget(nazwany(new QLabel(k.tekstEtykiety, kom), k.etykieta));
            sz.komunikaty.push_back(poleTylkoDoOdczytu(kom, k.pole, ZNAKOW_KOMUNIKATU_WEJSC));
            komUklad->addWidget(sz.komunikaty.back());
        }
        auto* war = nazwany(new QGroupBox(s.tytulWariantu, blok), s.grupaWariantu);
        sz.wariant = poleTylkoDoOdczytu(war, s.poleWariantu, 3);
        sz.wariant->setMaximumWidth(sz.wariant->minimumWidth() + 12);
        sz.opisWariantu = nazwany(new QTextEdit(war), s.opisWariantu);
        sz.opisWariantu->setReadOnly(true);
        sz.opisWariantu->setFixedHeight(sz.opisWariantu->fontMetrics().lineSpacing() * 3 + 12);
        auto* warUklad = new QHBoxLayout(war);
        warUklad->addWidget(sz.wariant, 0, Qt::AlignTop);
        warUklad->addWidget(sz.opisWariantu, 1);
        u->addWidget(kom);
        u->addWidget(war);
        sz.grupy = {kom, war};
        szczegoly.push_back(std::move(sz));
        siatka->addWidget(blok, b / kolumn, b % kolumn);
    }
    return panel;
}

// Bit k - 1 stands for input k, so 5 ticks inputs 1 and 3 and clears the others. Bits beyond the
// last check box are ignored and so do not come back from podajWejscia.
void TWejsciaDodajForm::ustalWejscia(int zestaw)
{
    for (int k = 1; k <= int(wejscia.size()); ++k)
        wejscia[size_t(k - 1)]->setChecked((zestaw >> (k - 1)) & 1);
}

int TWejsciaDodajForm::podajWejscia() const
{
    int zestaw = 0;
    for (int k = 1; k <= int(wejscia.size()); ++k)
        if (wejscia[size_t(k - 1)]->isChecked())
            zestaw |= 1 << (k - 1);
    return zestaw;
}

// Asks for the hidden state rather than isVisible(), which is false for every child while the form
// itself is not shown.
bool TWejsciaDodajForm::czySzczegoly() const
{
    return !SzczegolyObszar->isHidden();
}

void TWejsciaDodajForm::pokazSzczegoly(bool pokaz)
{
    SzczegolyObszar->setVisible(pokaz);
    if (pokaz) {
        // The details take what the screen leaves below the rest of the form.
        SzczegolyObszar->setMaximumHeight(QWIDGETSIZE_MAX);
        layout()->invalidate();
        // reszta is the height of everything except the details. With 900 pixels available and 500
        // for the rest, the area may reach 400; with 850 for the rest its limit is still 120.
        const int reszta = layout()->sizeHint().height() - SzczegolyObszar->sizeHint().height();
        SzczegolyObszar->setMaximumHeight(std::max(120, wysokoscNaEkranie(this) - reszta));
    }
    if (isVisible()) {
        layout()->activate();
        ulozOkno(this, false);
    }
    SzczegolyButton->setText(pokaz ? tekst(20002, QStringLiteral("<< Ukryj szczegóły"))
                                   : tekst(20001, QStringLiteral("Pokaż szczegóły >>")));
}

void TWejsciaDodajForm::ustalNapisy()
{
    // The caption table also holds a text for SzczegolyButton, so the base class goes first and
    // pokazSzczegoly then sets the text for the current state again.
    TEdytorForm::ustalNapisy();
    pokazSzczegoly(czySzczegoly());
}

void TWejsciaDodajForm::przyOtwarciu()
{
    TEdytorForm::przyOtwarciu();
    pokazSzczegoly(false);
}

void TWejsciaDodajForm::aktywuj()
{
    // An empty list (the filter passes no element) leaves no element shown.
    if (wypelnijListeNumerow() == 0)
        numer = 0;
    TEdytorForm::aktywuj();
}

// A number without a stored element still fills the fields: empty messages, variant 0 and no
// description. The groups are enabled here because pokazBrak may have disabled them.
void TWejsciaDodajForm::pokazObiekt()
{
    ElementEdit->setText(tekstNosiciela(opis.kodTypu, opis.kodTypu, numer));
    for (int b = 0; b < int(szczegoly.size()); ++b) {
        Szczegoly& sz = szczegoly[size_t(b)];
        for (QWidget* g : sz.grupy)
            g->setEnabled(true);
        const BlokSzczegolow s = opis.blok(b);
        for (size_t i = 0; i < sz.komunikaty.size(); ++i)
            sz.komunikaty[i]->setText(doEkranu(opis.komunikat(numer, b, s.komunikaty[i].indeks)));
        // A fresh string per block, so a reader that leaves it untouched cannot show the
        // description of the block before.
        std::string tekstOpisu;
        const int v = opis.wariant(numer, b, &tekstOpisu);
        sz.wariant->setText(QString::number(v));
        sz.opisWariantu->setPlainText(doEkranu(tekstOpisu));
    }
}

void TWejsciaDodajForm::pokazBrak()
{
    ElementEdit->clear();
    for (Szczegoly& sz : szczegoly) {
        for (QWidget* g : sz.grupy)
            g->setEnabled(false);
        for (QLineEdit* e : sz.komunikaty)
            e->setText(pustyKomunikat());
        sz.wariant->clear();
        sz.opisWariantu->clear();
    }
}

void TWejsciaDodajForm::zatwierdz()
{
    // The list keeps elements 1..count only: nothing to add without one.
    if (!czyJestObiekt() || !lista)
        return;
    // A chosen element keeps its row; a new one needs a free row.
    const int miejsce = wolneMiejsce + (lista->czyElement(numer) ? 1 : 0);
    // With a full table (wolneMiejsce 0) an element already listed gives 1 and passes, so its
    // inputs can still be changed; a new one gives 0 and stops here, before the base class is
    // called.
    if (miejsce <= 0) {
        komunikatOstrzezenia(this, tekst(62002, QStringLiteral("Stos przypisań jest pełny: nie można dodać elementu.")));
        return;
    }
    TEdytorForm::zatwierdz();
}

// Relies on zatwierdz having turned back a null lista.
void TWejsciaDodajForm::zapisz()
{
    // The picker edits only its list, never the configuration.
    lista->dodajElement(numer, podajWejscia());
    lista->pokazListe();
}
