/*
 * Edits the BIW packs on working copies, so nothing reaches the configuration before
 * zatwierdzKopie. utworzKopie fills four sets of copies, and numer selects the pack that the
 * widgets read and write. Widget signals change the copies at once, while pokazObiekt carries
 * values the other way, from copies to widgets. The relay and line editors get pointers into the
 * same copies through otworzNaPakiecie, so their changes are committed or dropped with the rest.
 */
#include "forms/edytory/biw/biwform.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "centrala.h"
#include "forms/edytory/biw/biwlkform.h"
#include "forms/edytory/biw/biwpkform.h"
#include "forms/ramka/poleczasu.h"

TBiwForm* BiwForm = nullptr;

void otworzBiw(QWidget* wlasciciel)
{
    if (liczbaBiw <= 0)
        return;
    otworzEdytor(BiwForm, wlasciciel);
}

namespace {

// The seven times in the order the form shows them (the common valve's time
// under the three valve times), with their label and "min." label.
struct DefCzasu {
    // The number of the time in BiwPar, counted from 1. It is not the row: the fourth row shows
    // time 7.
    int nr;
    const char* etykieta;
    int idEtykiety;
    const char* tekst;
    const char* min;
    int idMin;
};
// The order of the entries is the order of the rows. Each number from 1 to 7 must stand here
// exactly once, because pokazObiekt uses the field of every time without a null check.
constexpr DefCzasu CZASY[] = {
    {1, "Czas1Label", 26015, "Czas wysterowania PK \"ELEKTROZAWÓR 1\"", "MinLabel", 26021},
    {2, "Czas2Label", 26016, "Czas wysterowania PK \"ELEKTROZAWÓR 2\"", "Label1", 26022},
    {3, "Czas3Label", 26017, "Czas wysterowania PK \"ELEKTROZAWÓR 3\"", "Label2", 26023},
    {7, "Czas7Label", 26031, "Czas wysterowania PK \"ELEKTROZAWÓR WSPÓLNY\"", "Label3", 26024},
    {4, "Czas4Label", 26018, "Czas opóźnienia HERMETYZACJI", "Label4", 26025},
    {5, "Czas5Label", 26019, "Czas blokowania KASOWANIA URUCHOMIENIA", "Label5", 26026},
    {6, "Czas6Label", 26020, "Czas opóźnienia GASZENIA", "Label6", 26026},
};

// A stored time goes back through the setters only when it was changed: an
// unchanged one stays exactly as the configuration holds it, even a value
// from panel data that the setters would not take.
void zapiszCzas(const BiwPar& kopia, BiwPar& cel, int k)
{
    // Minutes and seconds are compared as a pair and written as a pair. Changing 02:30 to 02:45
    // sets the minutes to 2 again and then the seconds to 45.
    const int m = kopia.podajMinutyCzasu(k), s = kopia.podajSekundyCzasu(k);
    if (m == cel.podajMinutyCzasu(k) && s == cel.podajSekundyCzasu(k))
        return;
    cel.ustalMinutyCzasu(k, m);
    cel.ustalSekundyCzasu(k, s);
}

// A time's label: its text on one line where the window has room, wrapped
// where a narrow screen or a larger font leaves less, so that the options
// beside the times and their "Konfiguruj" buttons need no sideways
// scrolling.
class EtykietaCzasu : public QLabel {
public:
    // Word wrap lets the layout make the label narrower than its preferred width, at the price of
    // more lines.
    EtykietaCzasu(const QString& tekst, QWidget* rodzic) : QLabel(tekst, rodzic) { setWordWrap(true); }
    QSize sizeHint() const override
    {
        // A wrapping QLabel would by itself prefer a narrower, taller shape. This asks for the
        // width of the whole text on one line plus the margins, where margin() counts once for
        // each side, and then for the height that fits that width.
        const QMargins m = contentsMargins();
        const int w = fontMetrics().size(Qt::TextSingleLine, text()).width() + m.left() + m.right() + 2 * margin();
        return {w, heightForWidth(w)};
    }
};

// A group box named `nazwa` holding one "Konfiguruj" button named `przycisk`.
QGroupBox* ramkaKonfiguracji(QWidget* rodzic, const char* nazwa, const QString& tytul, const char* przycisk,
                             QPushButton*& b)
{
    // The button comes back through the reference b, so that the constructor can connect it later.
    // The box belongs to `rodzic` and the button to the box, so neither needs deleting by hand.
    auto* g = new QGroupBox(tytul, rodzic);
    g->setObjectName(QString::fromLatin1(nazwa));
    b = new QPushButton(QStringLiteral("Konfiguruj"), g);
    b->setObjectName(QString::fromLatin1(przycisk));
    auto* u = new QHBoxLayout(g);
    u->addWidget(b);
    u->addStretch(1);
    return g;
}

}  // namespace

TBiwForm::TBiwForm(QWidget* wlasciciel) : TEdytorForm(wlasciciel)
{
    setObjectName(QStringLiteral("BiwForm"));
    setWindowTitle(QStringLiteral("Pakiety BIW"));

    auto* BIWGroupBox = new QGroupBox(QStringLiteral("Pakiet BIW"), this);
    BIWGroupBox->setObjectName(QStringLiteral("BIWGroupBox"));
    auto* NumerLabel = new QLabel(QStringLiteral("Numer"), BIWGroupBox);
    NumerLabel->setObjectName(QStringLiteral("NumerLabel"));
    NumerComboBox = new QComboBox(BIWGroupBox);
    NumerComboBox->setObjectName(QStringLiteral("NumerComboBox"));
    // All four packs are listed whatever the configuration holds, since the window is built before
    // the packs are counted. pakietWybrany turns down those that do not exist.
    for (int p = 1; p <= PAKIETOW; ++p)
        NumerComboBox->addItem(QStringLiteral("BIW %1").arg(p));
    ZadeklarowanyRadioButton = new QRadioButton(QStringLiteral("Zadeklarowany"), BIWGroupBox);
    ZadeklarowanyRadioButton->setObjectName(QStringLiteral("ZadeklarowanyRadioButton"));
    NiezadeklarowanyRadioButton = new QRadioButton(QStringLiteral("Oddeklarowany"), BIWGroupBox);
    NiezadeklarowanyRadioButton->setObjectName(QStringLiteral("NiezadeklarowanyRadioButton"));
    auto* pakietUklad = new QHBoxLayout(BIWGroupBox);
    pakietUklad->addWidget(NumerLabel);
    pakietUklad->addWidget(NumerComboBox);
    pakietUklad->addSpacing(24);
    pakietUklad->addWidget(ZadeklarowanyRadioButton);
    pakietUklad->addWidget(NiezadeklarowanyRadioButton);
    pakietUklad->addStretch(1);

    // The seven times, one row definition each: label, mm:ss field, "min.".
    auto* CzasyGroupBox = new QGroupBox(QStringLiteral("Parametry czasowe"), this);
    CzasyGroupBox->setObjectName(QStringLiteral("CzasyGroupBox"));
    auto* czasyUklad = new QGridLayout(CzasyGroupBox);
    // The fields are created in row order but stored by time number, so the vector gets its full
    // size first. The fourth row, for instance, fills index 6.
    czasy.assign(BiwPar::LICZBA_CZASOW, nullptr);
    int wiersz = 0;
    for (const DefCzasu& d : CZASY) {
        auto* etykieta = new EtykietaCzasu(QString::fromUtf8(d.tekst), CzasyGroupBox);
        etykieta->setObjectName(QString::fromLatin1(d.etykieta));
        auto* pole = new TPoleCzasu(CzasyGroupBox);
        pole->setObjectName(nazwaWiersza("CzasMask%1Edit", d.nr));
        // The sample text is one digit longer than mm:ss, which leaves some room beside the widest
        // time, and 16 pixels are added to it.
        pole->setFixedWidth(pole->fontMetrics().horizontalAdvance(QStringLiteral("00:000")) + 16);
        const int k = d.nr;
        // The time number is fixed for each field, but numer is read at each call, so one binding
        // serves whichever pack is shown. The two setters pass on the result of the BiwPar setter,
        // or 1 when there is no pack to change. The two getters give 0 when the copy is missing.
        pole->ustalWiazanie({[this, k](int m) {
                                 BiwPar* p = czyJestObiekt() ? kopieBiwPar(numer) : nullptr;
                                 return p ? p->ustalMinutyCzasu(k, m) : 1;
                             },
                             [this, k](int s) {
                                 BiwPar* p = czyJestObiekt() ? kopieBiwPar(numer) : nullptr;
                                 return p ? p->ustalSekundyCzasu(k, s) : 1;
                             },
                             [this, k] {
                                 const BiwPar* p = kopieBiwPar(numer);
                                 return p ? p->podajMinutyCzasu(k) : 0;
                             },
                             [this, k] {
                                 const BiwPar* p = kopieBiwPar(numer);
                                 return p ? p->podajSekundyCzasu(k) : 0;
                             }});
        auto* min = new QLabel(QStringLiteral("min."), CzasyGroupBox);
        min->setObjectName(QString::fromLatin1(d.min));
        // A typed time reaches the shown pack before the editor moves on.
        naEdycje(static_cast<QLineEdit*>(pole), &QLineEdit::editingFinished, [pole] { pole->zastosujWpisane(); });
        czasyUklad->addWidget(etykieta, wiersz, 0);
        czasyUklad->addWidget(pole, wiersz, 1);
        czasyUklad->addWidget(min, wiersz, 2);
        czasy[size_t(k - 1)] = pole;
        ++wiersz;
    }
    czasyUklad->setColumnStretch(3, 1);

    // In both radio groups the position of the button, 0 or 1, is itself the value stored in
    // BiwPar. Reordering the options would change the meaning of saved configurations.
    SygnalizacjaRadioGroup = utworzGrupeRadiowa(
        this, QStringLiteral("SygnalizacjaRadioGroup"), QStringLiteral("Sygnalizacja stanu wyładowania"),
        {QStringLiteral("na podstawie zadziałania PK"), QStringLiteral("na podstawie sygnału z LK")});
    PrzyciskRadioGroup = utworzGrupeRadiowa(
        this, QStringLiteral("PrzyciskRadioGroup"), QStringLiteral("Funkcja 'WSTRZYMANIE GASZENIA'"),
        {QStringLiteral("realizacja wg. ALGORYTMU 1"), QStringLiteral("realizacja wg. ALGORYTMU 2")});
    // Both pointers are filled in by ramkaKonfiguracji and are needed again below, when the clicks
    // are connected.
    QPushButton* PkKonfButton = nullptr;
    QPushButton* LkKonfButton = nullptr;
    auto* PKGroupBox = ramkaKonfiguracji(this, "PKGroupBox", QStringLiteral("Przekaźniki"), "PkKonfButton",
                                         PkKonfButton);
    auto* LkGroupBox = ramkaKonfiguracji(this, "LkGroupBox", QStringLiteral("Linie kontrolne"), "LkKonfButton",
                                         LkKonfButton);

    auto* przyciski = dodajPrzyciski(QStringLiteral("OK"), QStringLiteral("Anuluj"), "Button1");

    auto* prawa = new QVBoxLayout;
    prawa->addWidget(SygnalizacjaRadioGroup.ramka);
    prawa->addWidget(PrzyciskRadioGroup.ramka);
    auto* konfiguracja = new QHBoxLayout;
    konfiguracja->addWidget(PKGroupBox);
    konfiguracja->addWidget(LkGroupBox);
    prawa->addLayout(konfiguracja);
    prawa->addStretch(1);
    auto* srodek = new QHBoxLayout;
    // The times take the spare width, so that their labels can stay on one line for as long as
    // possible.
    srodek->addWidget(CzasyGroupBox, 1);
    srodek->addLayout(prawa);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(BIWGroupBox);
    uklad->addLayout(srodek);
    uklad->addWidget(przyciski);

    ustalPolaDanych({ZadeklarowanyRadioButton, NiezadeklarowanyRadioButton, CzasyGroupBox,
                     SygnalizacjaRadioGroup.ramka, PrzyciskRadioGroup.ramka, PKGroupBox, LkGroupBox});
    // The names must match the object names set above, including those of the buttons and radio
    // groups made by helpers. A renamed widget has to be renamed here too.
    std::vector<Napis> tabela = {{"", 26001},
                                 {"BIWGroupBox", 26002},
                                 {"PKGroupBox", 26003},
                                 {"LkGroupBox", 26004},
                                 {"CzasyGroupBox", 26005},
                                 {"SygnalizacjaRadioGroup", 26006},
                                 {"PrzyciskRadioGroup", 26007},
                                 {"Button1", 26008},
                                 {"AnulujButton", 26009},
                                 {"NumerLabel", 26010},
                                 {"ZadeklarowanyRadioButton", 26011},
                                 {"NiezadeklarowanyRadioButton", 26012},
                                 {"PkKonfButton", 26013},
                                 {"LkKonfButton", 26014}};
    // Labels and "min." texts are taken from CZASY, so a new row there brings its texts along
    // without a change here.
    for (const DefCzasu& d : CZASY)
        tabela.push_back({d.etykieta, d.idEtykiety});
    for (const DefCzasu& d : CZASY)
        tabela.push_back({d.min, d.idMin});
    tabela.insert(tabela.end(), {{"SygnalizacjaRadioGroup_0", 26027},
                                 {"SygnalizacjaRadioGroup_1", 26028},
                                 {"PrzyciskRadioGroup_0", 26029},
                                 {"PrzyciskRadioGroup_1", 26030}});
    ustalTabeleNapisow(std::move(tabela));

    // The activated signal comes only from a choice by the user. The setCurrentIndex calls in
    // aktywuj and pakietWybrany therefore do not lead back here.
    naEdycje(NumerComboBox, &QComboBox::activated, [this] { pakietWybrany(NumerComboBox->currentIndex()); });
    ustalNaglowek(NumerComboBox);
    // There is one Biw object for all packs, hence copy 1 with the pack number as an argument. The
    // clicked signal is not sent by setChecked, so showing a pack never writes its flag back.
    naEdycje(ZadeklarowanyRadioButton, &QRadioButton::clicked,
             [this] { kopiaBiw(1)->ustalZadeklarowany(numer, 1); });
    naEdycje(NiezadeklarowanyRadioButton, &QRadioButton::clicked,
             [this] { kopiaBiw(1)->ustalZadeklarowany(numer, 0); });
    naEdycje(SygnalizacjaRadioGroup.przyciski, &QButtonGroup::idClicked, [this] {
        kopieBiwPar(numer)->ustalSygnalizacjeWyladowania(SygnalizacjaRadioGroup.indeks());
    });
    naEdycje(PrzyciskRadioGroup.przyciski, &QButtonGroup::idClicked,
             [this] { kopieBiwPar(numer)->ustalAlgorytmWstrzymania(PrzyciskRadioGroup.indeks()); });
    // The member function passed here decides which copies the child editor gets, and the last
    // argument how many it must have.
    naEdycje(PkKonfButton, &QPushButton::clicked,
             [this] { otworzNaPakiecie(BiwPkForm, &TBiwForm::kopiaPrzekaznika, PRZEKAZNIKOW); });
    naEdycje(LkKonfButton, &QPushButton::clicked,
             [this] { otworzNaPakiecie(BiwLkForm, &TBiwForm::kopiaLinii, LINII); });
}

BiwPk* TBiwForm::kopiaPrzekaznika(int pakiet, int r) const
{
    // The copies of all packs lie in one row, numbered from 1. The range check on r keeps a number
    // that is too high from reaching the first relay of the next pack.
    return r >= 1 && r <= PRZEKAZNIKOW ? kopieBiwPk((pakiet - 1) * PRZEKAZNIKOW + r) : nullptr;
}

BiwLk* TBiwForm::kopiaLinii(int pakiet, int l) const
{
    return l >= 1 && l <= LINII ? kopieBiwLk((pakiet - 1) * LINII + l) : nullptr;
}

void TBiwForm::utworzKopie()
{
    // The copies are made, written back and freed over the packs counted
    // now; they keep that count to the close.
    const int n = std::clamp(liczbaBiw, 0, PAKIETOW);
    // The count is held between 0 and PAKIETOW, so 6 packs would be taken as 4 and a negative
    // count as none.
    kopiaBiw.utworz(&biw, biw ? 1 : 0);
    kopieBiwPk.utworz(tablicaBiwPk, n * PRZEKAZNIKOW);
    kopieBiwLk.utworz(tablicaBiwLk, n * LINII);
    // liczbaObiektow takes its count from this set. Without a Biw object it stays empty, so the
    // editor has no pack to show and the declared flag is not read through a missing copy.
    kopieBiwPar.utworz(tablicaBiwPar, biw ? n : 0);
}

void TBiwForm::zatwierdzKopie()
{
    // The count comes from the copies and not from liczbaBiw, so the loop covers exactly the packs
    // that were copied at the opening.
    const int n = liczbaObiektow();
    // The flags are carried over one by one, for the copied packs only. Other contents of the Biw
    // object are not transferred from the copy.
    kopiaBiw.zatwierdz([n](Biw& kopia, Biw& cel) {
        for (int p = 1; p <= n; ++p)
            cel.ustalZadeklarowany(p, kopia.podajZadeklarowany(p));
    });
    kopieBiwPk.zatwierdz([](BiwPk& kopia, BiwPk& cel) {
        cel.ustalFunkcje(kopia.podajFunkcje());
        cel.ustalKontroleCiaglosci(kopia.podajKontroleCiaglosci());
    });
    // The function first (it puts the function's standard message), then the
    // whole stored message, which wins.
    kopieBiwLk.zatwierdz([](BiwLk& kopia, BiwLk& cel) {
        cel.ustalFunkcje(kopia.podajFunkcje());
        cel.ustalKomAlm(kopia.podajKomunikat(0));
    });
    // Only the times are compared before writing. The algorithm and the signalling source are set
    // every time, even when unchanged.
    kopieBiwPar.zatwierdz([](BiwPar& kopia, BiwPar& cel) {
        for (int k = 1; k <= BiwPar::LICZBA_CZASOW; ++k)
            zapiszCzas(kopia, cel, k);
        cel.ustalAlgorytmWstrzymania(kopia.podajAlgorytmWstrzymania());
        cel.ustalSygnalizacjeWyladowania(kopia.podajSygnalizacjeWyladowania());
    });
}

void TBiwForm::usunKopie()
{
    // The relay and line editors hold plain pointers to these copies, which must not be used once
    // the copies are freed.
    kopiaBiw.usun();
    kopieBiwPk.usun();
    kopieBiwLk.usun();
    kopieBiwPar.usun();
}

void TBiwForm::przyOtwarciu()
{
    TEdytorForm::przyOtwarciu();
    numer = 1;
}

void TBiwForm::aktywuj()
{
    // The list counts from 0 and numer from 1. An index of -1 leaves the list without a selection
    // when there is no pack.
    NumerComboBox->setCurrentIndex(czyJestObiekt() ? numer - 1 : -1);
    pokazDane();
}

void TBiwForm::pakietWybrany(int pozycja)
{
    // An item beyond the packs of the model keeps the shown pack.
    if (pozycja >= 0 && pozycja < liczbaObiektow())
        numer = pozycja + 1;
    // Puts the list back when the choice was turned down. With two packs, picking "BIW 3" at
    // position 2 while pack 1 is shown leaves numer at 1, and the list returns to "BIW 1".
    NumerComboBox->setCurrentIndex(numer - 1);
    pokazDane();
}

void TBiwForm::pokazObiekt()
{
    // Needs an existing pack: the copies of the flags and of the times are used here without a
    // null check. Any flag other than 0 counts as declared.
    const bool zadeklarowany = kopiaBiw(1)->podajZadeklarowany(numer) != 0;
    ZadeklarowanyRadioButton->setChecked(zadeklarowany);
    NiezadeklarowanyRadioButton->setChecked(!zadeklarowany);
    for (TPoleCzasu* p : czasy)
        p->pokaz();
    const BiwPar* par = kopieBiwPar(numer);
    SygnalizacjaRadioGroup.wybierz(par->podajSygnalizacjeWyladowania());
    PrzyciskRadioGroup.wybierz(par->podajAlgorytmWstrzymania());
}

// T follows from the member function passed in, so the same code serves relays and control lines.
// The pointers are collected in order, number i at index i - 1, which is how the line editor looks
// them up.
template <class Forma, class T>
void TBiwForm::otworzNaPakiecie(Forma*& forma, T* (TBiwForm::*kopia)(int, int) const, int n)
{
    std::vector<T*> w;
    for (int i = 1; i <= n; ++i)
        if (T* k = (this->*kopia)(numer, i))
            w.push_back(k);
    // A single missing copy stops the opening, because the child editor expects a valid pointer
    // for each of its rows.
    if (int(w.size()) != n)
        return;
    // The pack is handed over before the window opens, so its rows have data to show. This happens
    // at every opening, as the form is kept and may still hold the pointers of an earlier pack.
    utworzForme(forma, this)->ustalPakiet(numer, std::move(w));
    otworzPodrzedny(forma);
}
