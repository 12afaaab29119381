// The module panels of the line element editor: the logical number of a QEL,
// QAM, QOV, HUP, HIB/HOF, JAV or WUD element and the option bits of the QEL
// and QOV modules and of the sounders.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "centrala.h"
#include "forms/edytory/elementyliniowe/elementylinioweform.h"
#include "forms/edytory/elementyliniowe/panele.h"
#include "forms/ramka/teksty.h"
#include "qel.h"
#include "typelementu.h"

using namespace panele;

namespace {

// One module panel: its names, the title of its logical number box and the
// box's caption id (0: the layout's text stays).
struct OpisModulu {
    const char* panel;
    const char* ramka;
    const char* lista;
    const char* tytul;
    int idTytulu;
};

// A row's position is its Modul value: zbudujModuly() builds panele[m] and numeryLogiczne[m] from
// MODULY[m], and modulTypu() returns the same value to pick a panel. Reordering the rows without
// the enum would show a type in the wrong panel.
const OpisModulu MODULY[TElementyLinioweForm::LICZBA_MODULOW] = {
    {"TypQelPanel", "NrLogicznyQelGroupBox", "NrLogicznyQelComboBox", "Numer logiczny QEL", 42037},
    {"TypQamPanel", "NrLogicznyQamGroupBox", "NrLogicznyQamComboBox", "Numer logiczny QAM", 42068},
    {"TypQovPanel", "NrLogicznyQovGroupBox", "NrLogicznyQovComboBox", "Numer logiczny QOV", 42067},
    {"TypHupPanel", "NrLogicznyHupGroupBox", "NrLogicznyHupComboBox", "Numer logiczny HUP", 42048},
    {"TypHibPanel", "NrLogicznyHibGroupBox", "NrLogicznyHibComboBox", "Numer logiczny HIB/HOF", 42070},
    {"TypJavPanel", "NrLogicznyJavGroupBox", "NrLogicznyJavComboBox", "Numer logiczny JAV", 42069},
    {"TypWudPanel", "NrLogicznyWudGroupBox", "NrLogicznyWudComboBox", "Numer logiczny WUD", 0},
};

// The module panel of a type; -1 for a type without one.
int modulTypu(const TypElementu& t)
{
    // Jav and Jav90 share one panel. A value without a case falls out of the switch like Brak and
    // gives -1, which pokazModul() turns into false.
    switch (t.podajObiektSystemowy()) {
    case ObiektSystemowy::Qel: return TElementyLinioweForm::QEL;
    case ObiektSystemowy::Qam: return TElementyLinioweForm::QAM;
    case ObiektSystemowy::Qov: return TElementyLinioweForm::QOV;
    case ObiektSystemowy::Hup: return TElementyLinioweForm::HUP;
    case ObiektSystemowy::Hib: return TElementyLinioweForm::HIB;
    case ObiektSystemowy::Jav:
    case ObiektSystemowy::Jav90: return TElementyLinioweForm::JAV;
    case ObiektSystemowy::Wud: return TElementyLinioweForm::WUD;
    case ObiektSystemowy::Brak: break;
    }
    return -1;
}

// Runs while the constants below are initialised, before main() in the usual build, so it must
// depend on nothing but its arguments.
QStringList tekstyListy(std::initializer_list<const char*> t)
{
    QStringList l;
    for (const char* s : t)
        l << QString::fromUtf8(s);
    return l;
}

// The index is the input number minus 1. An item's position is the value stored in the type, so
// the order is fixed, and item 0 (NIE) is the off state that pokazUstawieniaQel() tests for.
// Caption ids run on from the first: "TAK - 70s" of input 1 is 42024 + 2 = 42026.
const Pozycje KONTROLA_WEJ[2] = {{42024, tekstyListy({"NIE", "TAK - 40s", "TAK - 70s", "TAK - 130s"})},
                                 {42029, tekstyListy({"NIE", "TAK"})}};
// The four items use ids 42033 to 42036. The next id, 42037, is the title of the QEL number box,
// so a fifth item could not simply be appended.
const Pozycje PRZEKAZNIK{42033, tekstyListy({"Tp=0s", "Tp=30s", "Tp=60s", "Tp=90s"})};
// The position is the stored pattern, so "TYP 1" is kept as 0. Ids 42050 to 42052 are taken here
// and 42053 is the supply box of the HUP panel.
const Pozycje WZOR_DZWIEKU{42050, tekstyListy({"TYP 1: S/P (0,5s/0,5s)", "TYP 2: S/P (0,25s/0,25s)",
                                               "TYP 3: S/P/S/P/S/P (0,5s/0,5s/0,5s/0,5s/0,5s/2s)"})};
// The position doubles as the button id: ustalNapisyModulow() gives button i the text of item i,
// and the checked id is what the click handler stores.
const Pozycje NO_NC{42065, tekstyListy({"NO", "NC"})};

// Rows of the families built in loops: the two QEL inputs, the eight QOV
// inputs and the four QEL messages.
struct WejscieQel {
    const char* ramka;
    const char* tytul;
    const char* etykieta;
    const char* lista;
    const char* dzialanie;
};
// Entry k describes input k + 1 and goes together with KONTROLA_WEJ[k].
const WejscieQel WEJSCIA_QEL[2] = {
    {"Wej1GroupBox", "Wejście 1", "Wej1KontrLabel", "Wej1KontrComboBox", "Wej1DzialanieRadioGroup"},
    {"Wej2GroupBox", "Wejście 2", "Wej2KontrLabel", "Wej2KontrComboBox", "Wej2DzialanieRadioGroup"},
};
// Entry k is input k + 1 and takes caption id 42057 + k, so input 8 has 42064, the last id before
// those of NO_NC.
const char* const WEJSCIA_QOV[8] = {"Wej1QovRadioGroup", "Wej2QovRadioGroup", "Wej3QovRadioGroup",
                                    "Wej4QovRadioGroup", "Wej5QovRadioGroup", "Wej6QovRadioGroup",
                                    "Wej7QovRadioGroup", "Wej8QovRadioGroup"};
// The member pointer names the getter of the message, which lets pokazKomunikatyQel() read all
// four in one loop. Row i belongs to the field komunikatyQel[i].
struct KomunikatQel {
    const char* pole;
    const char* etykieta;
    const char* tekst;
    std::string (Qel::*podaj)() const;
};
const KomunikatQel KOMUNIKATY_QEL[4] = {
    {"KomUszkWej1Memo", "KomUszkWej1Label", "Uszkodzenie wejścia 1:", &Qel::podajKomUszkWej1},
    {"KomAlarmuWej1Memo", "KomAlarmuWej1Label", "Alarm techniczny wejścia 1:", &Qel::podajKomAlmWej1},
    {"KomUszkWej2Memo", "KomUszkWej2Label", "Uszkodzenie wejścia 2:", &Qel::podajKomUszkWej2},
    {"KomAlarmuWej2Memo", "KomAlarmuWej2Label", "Alarm techniczny wejścia 2:", &Qel::podajKomAlmWej2},
};
// The two supply checks of a sounder panel (HUP and HIB/HOF alike).
struct Zasilanie {
    // The order inside nazwy is a rule: the click handler stores index 0 as the battery check and
    // the other as the external one, and the pokazUstawienia methods fill the boxes by the same
    // indexes.
    const char* ramka;
    const char* nazwy[2];  // battery, external
};
const Zasilanie ZASILANIE_HUP{"ZasilanieGroupBox", {"KontrBatCheckBox", "KontrZewCheckBox"}};
const Zasilanie ZASILANIE_HIB{"ZasilanieHibGroupBox", {"KontrBatHibCheckBox", "KontrZewHibCheckBox"}};

}  // namespace

namespace {

// NO / NC radio groups of inputs 1..n of a module (QEL and QOV alike).
std::vector<GrupaRadiowa> utworzWejscia(QWidget* rodzic, const char* const* nazwy, int n,
                                        const QStringList& tytuly)
{
    // Group k belongs to input k + 1. Both nazwy and tytuly must hold at least n entries, as they
    // are indexed without a check.
    std::vector<GrupaRadiowa> g;
    for (int k = 0; k < n; ++k)
        g.push_back(utworzGrupeRadiowa(rodzic, QString::fromLatin1(nazwy[k]), tytuly[k], NO_NC.polskie));
    return g;
}

}  // namespace

// Creates every module panel with its handlers and returns the caption ids of the named controls.
// The other methods here use the pointers set in it, so it has to run before any of them. The
// first loop must stay first, because the later sections put their boxes into the panels and rows
// it makes.
std::vector<Napis> TElementyLinioweForm::zbudujModuly(QVBoxLayout* uklad)
{
    // The row layouts are kept so that the sections below can append their options beside the
    // number box.
    std::array<QHBoxLayout*, LICZBA_MODULOW> uklady{};
    for (int m = 0; m < LICZBA_MODULOW; ++m) {
        const OpisModulu& o = MODULY[m];
        QWidget* p = nazwany(new QWidget(this), QString::fromLatin1(o.panel));
        auto* r = ramka(p, o.ramka, QString::fromUtf8(o.tytul));
        QComboBox* c = lista(r, o.lista, {});
        // The editingFinished hookup below goes through lineEdit(), which Qt provides only for an
        // editable combo box, so the box has to be editable by then.
        ustalPoleLiczbowe(c);
        (new QHBoxLayout(r))->addWidget(c);
        uklady[size_t(m)] = new QHBoxLayout(p);
        uklady[size_t(m)]->setContentsMargins(0, 0, 0, 0);
        // Without stretch and aligned to the top, the number box keeps its own height beside
        // taller options.
        uklady[size_t(m)]->addWidget(r, 0, Qt::AlignTop);
        panele[size_t(m)] = p;
        numeryLogiczne[size_t(m)] = c;
        const Modul modul = Modul(m);
        // A pick from the list arrives through activated, a typed number through editingFinished.
        // One entry may raise both, so the handler has to bear being run again with the same
        // number.
        naEdycje(c, &QComboBox::activated, [this, modul] { numerLogicznyWybrany(modul); });
        naEdycje(c->lineEdit(), &QLineEdit::editingFinished, [this, modul] { numerLogicznyWybrany(modul); });
        uklad->addWidget(p);
    }
    auto polaczWejscia = [this](const std::vector<GrupaRadiowa>& g) {
        for (size_t k = 0; k < g.size(); ++k) {
            QButtonGroup* b = g[k].przyciski;
            // The input number is 1-based: group 0 writes input 1. typ() is asked at the click, so
            // the value goes to the type being edited then. idClicked does not fire when code
            // checks a button, so showing a type writes nothing back.
            naEdycje(b, &QButtonGroup::idClicked, [this, k, b] { typ()->ustalDzialanieWej(int(k) + 1, b->checkedId()); });
        }
    };

    // QEL: continuity, the two inputs, the relay delay and the messages.
    QWidget* qel = panele[QEL];
    // This column has no parent until it is added to the QEL row at the end of the section; the
    // widgets put in it already belong to qel.
    auto* opcje = new QVBoxLayout;
    KontrolaCheckBox = nazwany(new QCheckBox(QStringLiteral("Kontrola ciągłości linii"), qel), QStringLiteral("KontrolaCheckBox"));
    naEdycje(KontrolaCheckBox, &QCheckBox::clicked, [this] { typ()->ustalKontroleCiaglosci(KontrolaCheckBox->isChecked()); });
    opcje->addWidget(KontrolaCheckBox);
    auto* wejscia = new QHBoxLayout;
    QStringList dzialanie;
    const char* nazwyDzialania[2];
    // The boxes of both inputs are made first, while the names and titles of their radio groups
    // are gathered, since utworzWejscia() creates both groups in one call.
    for (int k = 0; k < 2; ++k) {
        const WejscieQel& w = WEJSCIA_QEL[k];
        auto* r = ramka(qel, w.ramka, QString::fromUtf8(w.tytul));
        QComboBox* c = lista(r, w.lista, KONTROLA_WEJ[k].polskie);
        (k == 0 ? Wej1KontrComboBox : Wej2KontrComboBox) = c;
        auto* g = new QGridLayout(r);
        g->addWidget(nazwany(new QLabel(QStringLiteral("Kontrola:"), r), QString::fromLatin1(w.etykieta)), 0, 0);
        g->addWidget(c, 0, 1);
        wejscia->addWidget(r);
        dzialanie << QStringLiteral("Sposób działania");
        nazwyDzialania[k] = w.dzialanie;
    }
    wejsciaQel = utworzWejscia(qel, nazwyDzialania, 2, dzialanie);
    // The cast holds only while wejscia contains nothing but the two input boxes, in input order,
    // each with a QGridLayout. Adding a group to that grid also moves it from qel into the box, in
    // row 1 across both columns.
    for (int k = 0; k < 2; ++k)
        static_cast<QGridLayout*>(wejscia->itemAt(k)->widget()->layout())->addWidget(wejsciaQel[size_t(k)].ramka, 1, 0, 1, 2);
    polaczWejscia(wejsciaQel);
    // The check of input 1 decides whether input 2 may be checked at all, so the panel is shown
    // anew after the value is stored. Nothing on the panel depends on input 2, whose handler only
    // stores.
    naEdycje(Wej1KontrComboBox, &QComboBox::activated, [this] {
        typ()->ustalKontroleWej1(Wej1KontrComboBox->currentIndex());
        pokazUstawieniaQel();
    });
    naEdycje(Wej2KontrComboBox, &QComboBox::activated, [this] { typ()->ustalKontroleWej2(Wej2KontrComboBox->currentIndex()); });
    opcje->addLayout(wejscia);
    auto* przekaznik = ramka(qel, "PrzekaznikGroupBox", QStringLiteral("Zadziałanie przekaźnika"));
    PrzekaznikComboBox = lista(przekaznik, "PrzekaznikComboBox", PRZEKAZNIK.polskie);
    (new QHBoxLayout(przekaznik))->addWidget(PrzekaznikComboBox);
    naEdycje(PrzekaznikComboBox, &QComboBox::activated, [this] { typ()->ustalZadzialaniePk(PrzekaznikComboBox->currentIndex()); });
    opcje->addWidget(przekaznik);
    auto* komunikaty = ramka(qel, "KomunikatyQelGroupBox", QStringLiteral("Komunikaty"));
    auto* komUklad = new QGridLayout(komunikaty);
    for (int i = 0; i < 4; ++i) {
        const KomunikatQel& k = KOMUNIKATY_QEL[i];
        auto* e = nazwany(new QLineEdit(komunikaty), QString::fromLatin1(k.pole));
        e->setReadOnly(true);
        e->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        // Room for 32 wide characters plus 12 pixels: with an advance of 8 pixels per character
        // this gives 32 * 8 + 12 = 268. The font must be set before, as fontMetrics() measures the
        // current one.
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(32, QLatin1Char('W'))) + 12);
        komunikatyQel[size_t(i)] = e;
        komUklad->addWidget(nazwany(new QLabel(QString::fromUtf8(k.tekst), komunikaty), QString::fromLatin1(k.etykieta)), i, 0);
        komUklad->addWidget(e, i, 1);
    }
    opcje->addWidget(komunikaty);
    uklady[QEL]->addLayout(opcje, 1);

    // QOV: NO / NC of the eight inputs.
    auto* qov = ramka(panele[QOV], "WejsciaQovGroupBox", QStringLiteral("Sposób działania wejść"));
    QStringList tytuly;
    for (int k = 1; k <= 8; ++k)
        tytuly << QStringLiteral("Wejście %1").arg(k);
    wejsciaQov = utworzWejscia(qov, WEJSCIA_QOV, 8, tytuly);
    auto* qovUklad = new QGridLayout(qov);
    // Two rows of four: input 6 is k = 5 and lands in row 1, column 1.
    for (int k = 0; k < 8; ++k)
        qovUklad->addWidget(wejsciaQov[size_t(k)].ramka, k / 4, k % 4);
    polaczWejscia(wejsciaQov);
    uklady[QOV]->addWidget(qov, 1);

    // Sounders: HUP pattern, HIB/HOF sequence and volume, the supply checks of both.
    auto opcjaListy = [this, &uklady](Modul m, const char* r, const QString& tytul, const char* nazwa, const QStringList& pozycje) {
        auto* g = ramka(panele[m], r, tytul);
        QComboBox* c = lista(g, nazwa, pozycje);
        (new QHBoxLayout(g))->addWidget(c);
        // Boxes stand in the row in the order of the calls, after the number box.
        uklady[m]->addWidget(g, 0, Qt::AlignTop);
        return c;
    };
    WzorDzwiekuComboBox = opcjaListy(HUP, "WzorDzwiekuGroupBox", QStringLiteral("Wzór dźwięku"), "WzorDzwiekuComboBox", WZOR_DZWIEKU.polskie);
    naEdycje(WzorDzwiekuComboBox, &QComboBox::activated, [this] { typ()->ustalWzorDzwieku(WzorDzwiekuComboBox->currentIndex()); });
    // What is stored for sequence and volume is the position in the list, not the number
    // displayed, so the first item is stored as 0. The volume list is the first three items of the
    // sequence list.
    const QStringList sekwencje = liczby(1, 16);
    SekwencjaComboBox = opcjaListy(HIB, "SekwencjaGroupBox", QStringLiteral("Sekwencja"), "SekwencjaComboBox", sekwencje);
    GlosnoscComboBox = opcjaListy(HIB, "GlosnoscGroupBox", QStringLiteral("Głośność"), "GlosnoscComboBox", sekwencje.mid(0, 3));
    naEdycje(SekwencjaComboBox, &QComboBox::activated, [this] { typ()->ustalSekwencje(SekwencjaComboBox->currentIndex()); });
    naEdycje(GlosnoscComboBox, &QComboBox::activated, [this] { typ()->ustalGlosnosc(GlosnoscComboBox->currentIndex()); });
    // The third element points at the member array, so the check boxes made here are the ones
    // pokazUstawieniaHup() and pokazUstawieniaHib() later set.
    for (auto [m, z, pola] : {std::tuple{HUP, &ZASILANIE_HUP, &zasilanieHup}, std::tuple{HIB, &ZASILANIE_HIB, &zasilanieHib}}) {
        auto* g = ramka(panele[m], z->ramka, QStringLiteral("Kontrola zasilania"));
        auto* l = new QVBoxLayout(g);
        const QString teksty[2] = {QStringLiteral("Kontrola zasilania bateryjnego"), QStringLiteral("Kontrola zasilania zewnętrznego")};
        for (int i = 0; i < 2; ++i) {
            QCheckBox* b = nazwany(new QCheckBox(teksty[i], g), QString::fromLatin1(z->nazwy[i]));
            (*pola)[size_t(i)] = b;
            l->addWidget(b);
            naEdycje(b, &QCheckBox::clicked, [this, b, i] {
                if (i == 0)
                    typ()->ustalKontroleZasBat(b->isChecked() ? 1 : 0);
                else
                    typ()->ustalKontroleZasZewn(b->isChecked() ? 1 : 0);
            });
        }
        uklady[m]->addWidget(g, 0, Qt::AlignTop);
    }
    // The stretch has to come last in each row: it takes up spare width on the right and keeps the
    // boxes together on the left.
    for (QHBoxLayout* l : uklady)
        l->addStretch(1);

    // clang-format off
    std::vector<Napis> n = {
        {"KontrolaCheckBox", 42012}, {"Wej1GroupBox", 42013}, {"Wej2GroupBox", 42014},
        {"Wej1KontrLabel", 42015}, {"Wej2KontrLabel", 42016}, {"Wej1DzialanieRadioGroup", 42017},
        {"Wej2DzialanieRadioGroup", 42018}, {"PrzekaznikGroupBox", 42031},
        {"KomUszkWej1Label", 42038}, {"KomAlarmuWej1Label", 42039}, {"KomUszkWej2Label", 42040},
        {"KomAlarmuWej2Label", 42041}, {"KomunikatyQelGroupBox", 42042},
        {"WzorDzwiekuGroupBox", 42049}, {"ZasilanieGroupBox", 42053}, {"KontrBatCheckBox", 42054},
        {"KontrZewCheckBox", 42055}, {"WejsciaQovGroupBox", 42056},
        {"SekwencjaGroupBox", 42071}, {"GlosnoscGroupBox", 42072}, {"ZasilanieHibGroupBox", 42073},
        {"KontrBatHibCheckBox", 42074}, {"KontrZewHibCheckBox", 42075},
    };
    // clang-format on
    for (int k = 0; k < 8; ++k)
        n.push_back({WEJSCIA_QOV[k], 42057 + k});
    // A zero id gives no entry, so of the seven rows only WUD is left out and its box keeps the
    // title it was built with.
    for (const OpisModulu& m : MODULY)
        if (m.idTytulu)
            n.push_back({m.ramka, m.idTytulu});
    // Items of option lists and the NO / NC buttons are not in this table; ustalNapisyModulow()
    // sets them.
    return n;
}

// Sets the texts that belong to a list position or button id instead of a named control. The
// sequence and volume lists are left alone, as they hold only numbers.
void TElementyLinioweForm::ustalNapisyModulow()
{
    ustalPozycje(Wej1KontrComboBox, KONTROLA_WEJ[0]);
    ustalPozycje(Wej2KontrComboBox, KONTROLA_WEJ[1]);
    ustalPozycje(PrzekaznikComboBox, PRZEKAZNIK);
    ustalPozycje(WzorDzwiekuComboBox, WZOR_DZWIEKU);
    for (const auto* grupy : {&wejsciaQel, &wejsciaQov})
        for (const GrupaRadiowa& g : *grupy)
            for (int i = 0; i < 2; ++i)
                if (QAbstractButton* b = g.przyciski->button(i))
                    b->setText(tekst(NO_NC.pierwszeId + i, NO_NC.polskie[i]));
}

// pokazModul() shows its panel without hiding another, so this has to run before it when the type
// changes. Hiding and disabling go together, and pokazModul() undoes both for one panel.
void TElementyLinioweForm::ukryjPanele()
{
    for (QWidget* p : {TypCzujkaPanel, TrybOgolnyPanel, TrybKagPanel, TrybKyl90Panel}) {
        p->hide();
        p->setEnabled(false);
    }
    for (QWidget* p : panele) {
        p->hide();
        p->setEnabled(false);
    }
}

// Returns false and changes nothing when the type has no module panel. The pointer is dereferenced
// at once and must not be null. Range and panel come from t but the values from typ(), so both
// have to describe the same type.
bool TElementyLinioweForm::pokazModul(const TypElementu* t)
{
    const int m = modulTypu(*t);
    if (m < 0)
        return false;
    panele[size_t(m)]->show();
    panele[size_t(m)]->setEnabled(true);
    const int nr = typ()->podajPrzypisanie();
    // The number is itself the list index, and 0 is accepted too. With liczbaNumerow() equal to
    // 10, number 10 selects item 10 and 11 leaves the box without a selection; wybierz() also
    // rejects an index past the end of the list.
    wybierz(numeryLogiczne[size_t(m)], nr >= 0 && nr <= t->liczbaNumerow() ? nr : -1);
    switch (m) {
    case QEL:
        pokazKomunikatyQel(nr);
        pokazUstawieniaQel();
        break;
    case QOV: pokazUstawieniaQov(); break;
    case HUP: pokazUstawieniaHup(); break;
    case HIB: pokazUstawieniaHib(); break;
    // The remaining panels have nothing but the logical number.
    default: break;
    }
    return true;
}

void TElementyLinioweForm::pokazKomunikatyQel(int nr)
{
    // Clearing first means that a number without a module leaves empty fields and not the messages
    // of the module shown before. Callers pass 0 just to clear.
    for (QLineEdit* e : komunikatyQel)
        e->clear();
    // Numbers start at 1 and the table at 0, so number 3 reads tablicaQel[2]. The range is tested
    // before the table is indexed, and an empty slot counts as no module.
    if (nr < 1 || nr > liczbaQel || !tablicaQel[nr - 1])
        return;
    for (int i = 0; i < 4; ++i)
        komunikatyQel[size_t(i)]->setText(doEkranu((tablicaQel[nr - 1]->*KOMUNIKATY_QEL[i].podaj)()));
}

// Showing can also change the type: with input 1 unchecked, a check stored for input 2 is reset to
// 0. The reset must precede the reading of input 2, or the list would display the old value.
// Setting controls from code raises neither clicked nor activated, so the handlers do not run
// again.
void TElementyLinioweForm::pokazUstawieniaQel()
{
    TypElementu* t = typ();
    KontrolaCheckBox->setChecked(t->czyKontrolaCiaglosci());
    wybierz(Wej1KontrComboBox, t->podajKontroleWej1());
    // Input 2 is checked only while input 1 is.
    if (t->podajKontroleWej1() == 0)
        t->ustalKontroleWej2(0);
    Wej2KontrComboBox->setEnabled(t->podajKontroleWej1() != 0);
    wybierz(Wej2KontrComboBox, t->podajKontroleWej2());
    for (size_t k = 0; k < wejsciaQel.size(); ++k)
        wejsciaQel[k].wybierz(t->podajDzialanieWej(int(k) + 1));
    wybierz(PrzekaznikComboBox, t->podajZadzialaniePk());
}

void TElementyLinioweForm::pokazUstawieniaQov()
{
    for (size_t k = 0; k < wejsciaQov.size(); ++k)
        wejsciaQov[k].wybierz(typ()->podajDzialanieWej(int(k) + 1));
}

// Index 0 is the battery check and index 1 the external one, as in ZASILANIE_HUP.
void TElementyLinioweForm::pokazUstawieniaHup()
{
    TypElementu* t = typ();
    wybierz(WzorDzwiekuComboBox, t->podajWzorDzwieku());
    zasilanieHup[0]->setChecked(t->czyKontrolaZasBat());
    zasilanieHup[1]->setChecked(t->czyKontrolaZasZewn());
}

void TElementyLinioweForm::pokazUstawieniaHib()
{
    TypElementu* t = typ();
    wybierz(SekwencjaComboBox, t->podajSekwencje());
    wybierz(GlosnoscComboBox, t->podajGlosnosc());
    // A HOF sounder has no battery and always checks its external supply;
    // its mode bits stay as they are.
    const bool hof = t->czyHof();
    // These are display values only. setChecked() does not emit clicked, so the ticks forced for a
    // HOF are not written to the type, and the hidden and disabled boxes cannot be clicked by the
    // user.
    zasilanieHib[0]->setVisible(!hof);
    zasilanieHib[0]->setChecked(!hof && t->czyKontrolaZasBat());
    zasilanieHib[1]->setEnabled(!hof);
    zasilanieHib[1]->setChecked(hof || t->czyKontrolaZasZewn());
}

// Takes a number picked or typed in the box of panel m, stores it in the type and, for a QEL,
// shows the messages of that module. The text is read and not the index, because a typed number
// need not be a selected item.
void TElementyLinioweForm::numerLogicznyWybrany(Modul m)
{
    QComboBox* c = numeryLogiczne[size_t(m)];
    const int nr = naLiczbe(c->currentText());
    // The old messages go before the number is tested, so a rejected number leaves the fields
    // empty.
    if (m == QEL)
        pokazKomunikatyQel(0);
    // The assignment is tried only for a number in range, and a result other than 0 means it was
    // refused. With 8 numbers, "9" empties the box without ustalPrzypisanie() being called.
    if (nr < 1 || nr > typ()->liczbaNumerow() || typ()->ustalPrzypisanie(nr) != 0) {
        wybierz(c, -1);
        return;
    }
    if (m == QEL)
        pokazKomunikatyQel(nr);
}
