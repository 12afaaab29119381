/*
 * Edits which zones of which panels make up the activation criterion of one output, together with
 * the k required of them. ustalWlasciciela loads the owner's rows into a matrix of flags and must
 * run before the window opens. Changes go into that matrix, and pokazListe then rebuilds the grid,
 * the counts and the free room from it; the grid is only a view, whose cells are read back as
 * numbers when the user acts on a row. zapisz turns the matrix into table rows again, and the k
 * returns to the opener through its callback on closing.
 */
#include "forms/listy/listastref.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QItemSelectionModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "centrala.h"
#include "forms/listy/listaprzypisan.h"
#include "forms/listy/podgladstrefy.h"
#include "forms/listy/siatkastref.h"
#include "forms/listy/zakresstref.h"
#include "forms/ramka/kontrolki.h"
#include "forms/ramka/teksty.h"
#include "rodzajeprzypisan.h"
#include "stos.h"

TListaStrefForm* ListaStrefForm = nullptr;

// The owner is set before exec because przyOtwarciu takes the title, the k field and the first
// listing from it.
int otworzListeStref(QWidget* wlasciciel, WlascicielStref w)
{
    utworzForme(ListaStrefForm, wlasciciel)->ustalWlasciciela(std::move(w));
    return ListaStrefForm->exec();
}

namespace {

constexpr int WIERSZY_MIN = 25;

}  // namespace

// The matrix has a byte for each pair of zone and panel and is sized by the constants, not by the
// current counts, so an index that passes wMacierzy stays inside it. Zone 0 stands for all the
// zones of a panel.
TListaStrefForm::TListaStrefForm(QWidget* wlasciciel)
    : TDialogForm(wlasciciel), macierz(size_t(PANELI) * STREF, 0)
{
    setObjectName(QStringLiteral("ListaStrefForm"));

    auto* StrefyGroupBox = new QGroupBox(QStringLiteral("Strefy"), this);
    StrefyGroupBox->setObjectName(QStringLiteral("StrefyGroupBox"));
    ListaStringGrid = new QTableView(StrefyGroupBox);
    ListaStringGrid->setObjectName(QStringLiteral("ListaStringGrid"));
    siatka = new ModelSiatkiStref(ListaStringGrid);
    ListaStringGrid->setModel(siatka);
    ListaStringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListaStringGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several separate ranges can be selected at once; usunZaznaczone gathers them.
    ListaStringGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListaStringGrid->verticalHeader()->setVisible(false);
    ListaStringGrid->horizontalHeader()->setStretchLastSection(true);
    ListaStringGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ListaStringGrid->setMinimumSize(360, 300);
    // The buttons stand in the column beside the list, as in the other
    // lists: they never scroll with the grid, whatever the font.
    auto* Button1 = przyciskListy(this, "Button1", QStringLiteral("Dodaj"));
    auto* Button2 = przyciskListy(this, "Button2", QStringLiteral("Usuń"));
    auto* Button3 = przyciskListy(this, "Button3", QStringLiteral("Pokaż"));
    auto* WyczyscAllButton = przyciskListy(this, "WyczyscAllButton", QStringLiteral("&Wyczyść"));
    // The locals hide the members of the same name, hence this->. Without these assignments
    // pokazListe could not enable and disable the buttons.
    this->Button1 = Button1;
    this->Button2 = Button2;
    this->Button3 = Button3;
    SiecCheckBox = new QCheckBox(QStringLiteral("Praca w sieci"), this);
    SiecCheckBox->setObjectName(QStringLiteral("SiecCheckBox"));
    auto* strefyUklad = new QVBoxLayout(StrefyGroupBox);
    strefyUklad->addWidget(ListaStringGrid, 1);
    strefyUklad->addWidget(przypisania.utworzEtykieteZachowanych(StrefyGroupBox));

    auto* IleGroupBox = new QGroupBox(QStringLiteral("Liczba przypisań"), this);
    IleGroupBox->setObjectName(QStringLiteral("IleGroupBox"));
    auto* StrefyNLabel = new QLabel(QStringLiteral("Strefy (n):"), IleGroupBox);
    StrefyNLabel->setObjectName(QStringLiteral("StrefyNLabel"));
    IleStrefEdit = poleLicznika(IleGroupBox, "IleStrefEdit");
    StrefyKLabel = new QLabel(QStringLiteral("Strefy (k):"), IleGroupBox);
    StrefyKLabel->setObjectName(QStringLiteral("StrefyKLabel"));
    StrefyKComboBox = new QComboBox(IleGroupBox);
    StrefyKComboBox->setObjectName(QStringLiteral("StrefyKComboBox"));
    ustalPoleLiczbowe(StrefyKComboBox);
    // A model takes the place of separate items, so pokazListe only hands it a count instead of
    // filling the box again.
    liczbyK = new ModelLiczb(StrefyKComboBox);
    StrefyKComboBox->setModel(liczbyK);
    // Wide enough for the largest k; measuring every item would take long
    // with tens of thousands of them.
    StrefyKComboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // One character more than the digits of the largest possible count: a five-digit product gives
    // room for six.
    StrefyKComboBox->setMinimumContentsLength(int(QString::number(PANELI * STREF).size()) + 1);
    auto* ileUklad = new QGridLayout(IleGroupBox);
    ileUklad->addWidget(StrefyNLabel, 0, 0);
    ileUklad->addWidget(IleStrefEdit, 0, 1);
    ileUklad->addWidget(StrefyKLabel, 1, 0);
    ileUklad->addWidget(StrefyKComboBox, 1, 1);

    QGroupBox* StosGroupBox = przypisania.utworzRamke(this, "Label2");

    const PrzyciskiListy p = ulozListe(
        this, StrefyGroupBox, {Button1, Button2, Button3, WyczyscAllButton, SiecCheckBox, IleGroupBox, StosGroupBox});
    ustalPrzyciski(p.ok, p.anuluj);
    // The list writes nothing until "Ok": leaving it asks nothing.
    ustalPytanie(false);
    // The keys are object names. Some are given elsewhere: Label1 and Label2 in utworzRamke,
    // Button4 and AnulujButton in ulozListe; renaming one there means changing it here too.
    ustalTabeleNapisow({{"IleGroupBox", 34004},
                        {"StosGroupBox", 34005},
                        {"StrefyGroupBox", 34022},
                        {"SiecCheckBox", 34006},
                        {"Button4", 34007},
                        {"AnulujButton", 34008},
                        {"WyczyscAllButton", 34009},
                        {"Label1", 34010},
                        {"Label2", 34011},
                        {"Button1", 34012},
                        {"Button2", 34013},
                        {"Button3", 34014},
                        {"StrefyNLabel", 34023},
                        {"StrefyKLabel", 34024}});

    // Ticking it changes no assignment, only a text in the grid, so drawing the list again is
    // enough.
    naZmiane(SiecCheckBox, &QCheckBox::clicked, [this] { pokazListe(); });
    connect(Button1, &QPushButton::clicked, this, [this] { dodaj(); });
    connect(Button2, &QPushButton::clicked, this, [this] { usunZaznaczone(); });
    connect(Button3, &QPushButton::clicked, this, [this] { pokaz(); });
    // Clearing also drops the owner's rows the matrix cannot show, so that
    // "Ok" then leaves the owner without zone rows.
    connect(WyczyscAllButton, &QPushButton::clicked, this, [this] {
        // Set by hand because zerujStrefy does not raise usunieto, and pokazListe lowers k only
        // when that is set. The kept rows must also go before pokazListe counts them.
        liczbaStrefK = 1;
        zerujStrefy();
        przypisania.porzucZachowane();
        pokazListe();
    });
    // A k chosen, or typed and finished (Enter, leaving the field, "Ok"):
    // the focus merely passing through the field takes nothing.
    naEdycje(StrefyKComboBox, &QComboBox::activated, [this] { kWybrane(); });
    // lineEdit() is null on a combo box that is not editable, so this depends on the field having
    // been set up for typing above.
    naEdycje(StrefyKComboBox->lineEdit(), &QLineEdit::editingFinished, [this] { kWybrane(); });
}

// Gives an empty string for an owner it does not know; przyOtwarciu then leaves the window title
// alone.
QString TListaStrefForm::tytulWlasciciela(int rodzaj, int nr, int podindeks, int podindeks2)
{
    if (czyWlascicielHib(rodzaj))
        return tekstFormatu(34017, QStringLiteral("Strefy wybrane jako kryterium zadziałania wyjścia HIB/HOF nr %d"), {nr});
    switch (rodzaj) {
    case WLASCICIEL_QEL:
        return tekstFormatu(34001, QStringLiteral("Strefy wybrane jako kryterium zadziałania wyjścia QEL nr %d"), {nr});
    case WLASCICIEL_QAM:
        return tekstFormatu(34015, QStringLiteral("Strefy wybrane jako kryterium zadziałania wyjścia QAM nr %d"), {nr});
    case WLASCICIEL_HUP:
        return tekstFormatu(34016, QStringLiteral("Strefy wybrane jako kryterium zadziałania wyjścia HUP nr %d"), {nr});
    case WLASCICIEL_JAV:
        return tekstFormatu(34018, QStringLiteral("Strefy wybrane jako kryterium zadziałania wyjścia JAV nr %d"), {nr});
    case WLASCICIEL_WUD:
        if (podindeks == PODINDEKS_WUD_PK)
            return tekstFormatu(34027, QStringLiteral("WUD: %d, Strefy przypisane do wyjścia PK."), {nr});
        // The result serves as the test and as the LS number, so 0 means the sub-index is not an
        // LS output.
        if (lsWud(podindeks))
            return tekstFormatu(34028, QStringLiteral("WUD: %d, Strefy przypisane do wyjścia LS %d."),
                                {nr, lsWud(podindeks)});
        return {};
    case WLASCICIEL_BEK:
        return tekstFormatu(34019, QStringLiteral("JAV: %d, BEK nr %d. Strefy przypisane do wyjścia PK."), {nr, podindeks2});
    case WLASCICIEL_PRZEKAZNIK_JAV90:
        // Here podindeks is the PK number and podindeks2 the BOJ number, unless it holds the BUV
        // mark. The text names them in the opposite order: nr 2, podindeks 3, podindeks2 5 reads
        // as JAV 2, BOJ 5, PK3.
        if (podindeks2 == PODINDEKS2_BUV)
            return tekstFormatu(34021, QStringLiteral("JAV: %d, BUV. Strefy przypisane do wyjścia PK%d."), {nr, podindeks});
        return tekstFormatu(34020, QStringLiteral("JAV: %d, BOJ nr %d. Strefy przypisane do wyjścia PK%d."),
                            {nr, podindeks2, podindeks});
    case WLASCICIEL_PK:
        return tekstFormatu(34002, QStringLiteral("Strefy wybrane jako kryterium zadziałania wyjścia PK nr %d"), {nr});
    case WLASCICIEL_LS:
        return tekstFormatu(34003, QStringLiteral("Strefy wybrane jako kryterium zadziałania wyjścia LS nr %d"), {nr});
    default:
        return {};
    }
}

bool TListaStrefForm::wMacierzy(int z, int p) const
{
    // Both counts are inclusive upper bounds because index 0 is used too, and the array sizes cap
    // them. With liczbaStref = 10 the zones 0 to 10 pass, eleven values. Check here before calling
    // flaga with numbers from outside.
    return p >= 0 && p <= std::min(liczbaCentral, PANELI - 1) && z >= 0 && z <= std::min(liczbaStref, STREF - 1);
}

// Returns how many rows the owner has in the table, including those the matrix cannot show.
int TListaStrefForm::ustalWlasciciela(WlascicielStref w)
{
    wlasciciel = std::move(w);
    // The stored k is taken as it is, even above the number of zones; owners without a k work with
    // 1.
    liczbaStrefK = wlasciciel.kzN && wlasciciel.podajK ? wlasciciel.podajK() : 1;
    // Cleared so that a removal made for the previous owner does not make the first pokazListe
    // lower this owner's k.
    usunieto = false;
    zerujStrefy();
    return przypisania.wczytaj(wlasciciel.stos,
                               {wlasciciel.rodzaj, wlasciciel.nr, wlasciciel.podindeks, wlasciciel.podindeks2},
                               [this](const WierszPrzypisania& w) {
                                   // A row outside the current zones or panels is left out of the
                                   // matrix; przypisania keeps it and writes it back on "Ok".
                                   if (w.nrZrodla >= uint32_t(STREF) || w.dodatek >= uint32_t(PANELI) ||
                                       !wMacierzy(int(w.nrZrodla), int(w.dodatek)))
                                       return false;
                                   // Set directly and not through dodajStrefe, so a single zone
                                   // stored beside zone 0 of its panel is kept. Rows that repeat
                                   // the same zone and panel become one flag and are written back
                                   // once.
                                   flaga(int(w.nrZrodla), int(w.dodatek)) = 1;
                                   return true;
                               });
}

void TListaStrefForm::zerujStrefy()
{
    std::fill(macierz.begin(), macierz.end(), uint8_t(0));
}

// Counts future table rows, not zones covered: zone 0 adds 1 although it stands for a whole panel.
int TListaStrefForm::podajLiczbeStref() const
{
    int n = 0;
    for (int p = 0; p <= liczbaCentral && p < PANELI; ++p)
        for (int z = 0; z <= liczbaStref && z < STREF; ++z)
            n += flaga(z, p) != 0;
    return n;
}

// Zone 0 and the single zones of a panel exclude each other. With 3 and 5 set, adding 0 clears
// both and leaves one row; adding 7 after that changes nothing. Numbers outside the matrix are
// ignored.
void TListaStrefForm::dodajStrefe(int z, int p)
{
    if (!wMacierzy(z, p))
        return;
    if (z == 0) {
        // All zones of the panel replace its single zones: rows go.
        for (int i = 1; i <= liczbaStref && i < STREF; ++i)
            if (flaga(i, p)) {
                flaga(i, p) = 0;
                usunieto = true;
            }
        flaga(0, p) = 1;
    } else if (!flaga(0, p)) {
        flaga(z, p) = 1;
    }
}

bool TListaStrefForm::czyStrefa(int z, int p) const
{
    return wMacierzy(z, p) && flaga(z, p) != 0;
}

void TListaStrefForm::usunStrefe(int z, int p)
{
    // usunieto is raised only when a flag was really set, so removing an absent zone does not
    // touch k.
    if (wMacierzy(z, p) && flaga(z, p)) {
        flaga(z, p) = 0;
        usunieto = true;
    }
}

void TListaStrefForm::pokazListe()
{
    const int n = podajLiczbeStref();
    if (centrala && !centrala->czyPracaWSieci()) {
        // Unticked as well as hidden, because its state is still read below and in dodaj.
        SiecCheckBox->setChecked(false);
        SiecCheckBox->hide();
    } else {
        SiecCheckBox->show();
    }
    Button2->setEnabled(n > 0);
    Button3->setEnabled(n > 0);
    std::vector<ModelSiatkiStref::Strefa> strefy;
    strefy.reserve(size_t(n));
    // Panel by panel with zone 0 first, the same order in which zapisz writes the rows.
    for (int p = 0; p <= liczbaCentral && p < PANELI; ++p)
        for (int z = 0; z <= liczbaStref && z < STREF; ++z)
            if (flaga(z, p))
                strefy.push_back({uint16_t(z), uint16_t(p)});
    siatka->ustal(std::move(strefy), WIERSZY_MIN, tekst(391, QStringLiteral("WSZYSTKIE")),
                  SiecCheckBox->isChecked() ? tekst(392, QStringLiteral("  Wszystkie w grupie"))
                                            : QStringLiteral("          ---       "),
                  {tekst(336, QStringLiteral("Lp.")), tekst(359, QStringLiteral("Sterfa")),
                   tekst(360, QStringLiteral("Centrala"))});
    // k counts the owner's zones, the kept rows with them. It changes only
    // where the user makes it: a k above the zones left after a removal is
    // their count, while opening and adding keep it as it is (a k stored
    // above the rows, or with no rows yet, waits for the rows). The field
    // shows the k that "Ok" stores.
    if (usunieto)
        liczbaStrefK = std::clamp(liczbaStrefK, 1, najwiekszeK());
    // Used up here, so one removal lowers k once. With k = 5 and three zones left, none kept, k
    // becomes 3, and zones added later do not raise it again.
    usunieto = false;
    // The grid is as wide as its columns ask, headings and cells whole
    // whatever the font: where the screen is narrower, the window folds.
    QHeaderView* naglowek = ListaStringGrid->horizontalHeader();
    int kolumny = 0;
    // The cast is needed because sizeHintForColumn is public in QAbstractItemView but protected in
    // QTableView. In this loop k is a column, not the count.
    for (int k = 0; k < siatka->columnCount(); ++k)
        kolumny += std::max(static_cast<QAbstractItemView*>(ListaStringGrid)->sizeHintForColumn(k), naglowek->sectionSizeHint(k));
    // Room for the scroll bar is added whether or not it shows, so its appearance covers no
    // column. Columns of 400, a frame of 1 and a bar of 16 give 400 + 2 + 16 = 418.
    const int pasek = ListaStringGrid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ListaStringGrid);
    ListaStringGrid->setMinimumWidth(std::max(360, kolumny + 2 * ListaStringGrid->frameWidth() + pasek));
    // The model gets only the listed zones, while a typed k may also count the kept rows: with 4
    // listed and 2 kept, 6 is accepted.
    liczbyK->ustal(n);
    pokazWartosc(StrefyKComboBox, liczbaStrefK);
    IleStrefEdit->setText(QString::number(n));
    // This also refreshes the value of wolne() that dodaj tests, so it has to follow each change
    // of the matrix.
    przypisania.pokazMiejsce(n);
}

void TListaStrefForm::przyOtwarciu()
{
    const bool k = wlasciciel.kzN;
    StrefyKComboBox->setVisible(k);
    StrefyKLabel->setVisible(k);
    // A title given by the opener wins over the one built from the owner's key.
    const QString t = wlasciciel.tytul.isEmpty()
                          ? tytulWlasciciela(wlasciciel.rodzaj, wlasciciel.nr, wlasciciel.podindeks, wlasciciel.podindeks2)
                          : wlasciciel.tytul;
    if (!t.isEmpty())
        setWindowTitle(t);
    pokazListe();
}

int TListaStrefForm::zBiezacegoWiersza(int kolumna) const
{
    return naLiczbe(siatka->tekst(ListaStringGrid->currentIndex().row(), kolumna));
}

// Never below 1, even with no zones: std::clamp in pokazListe needs an upper bound that is not
// under its lower bound of 1.
int TListaStrefForm::najwiekszeK() const
{
    return std::max(podajLiczbeStref() + przypisania.zachowane(), 1);
}

bool TListaStrefForm::czyDozwoloneK(int k) const
{
    // The current k passes even above the limit, so leaving the field untouched is no error. With
    // k = 8 stored and 5 zones, 8 is accepted and 7 is refused.
    return k == liczbaStrefK || (k >= 1 && k <= najwiekszeK());
}

void TListaStrefForm::kWybrane()
{
    // A k that is no number or that the list does not take is refused; the
    // field then shows again the k "Ok" stores.
    const std::optional<int> v = liczbaPola(StrefyKComboBox);
    if (v && czyDozwoloneK(*v))
        liczbaStrefK = *v;
    pokazWartosc(StrefyKComboBox, liczbaStrefK);
}

void TListaStrefForm::dodaj()
{
    // Tested before the window opens; the same figure is passed on below as the room it has to
    // work with.
    if (przypisania.wolne() <= 0) {
        komunikatOstrzezenia(this, tekst(62001, QStringLiteral("Stos przypisań jest pełny: nie można dodać stref.")));
        return;
    }
    // The current row's zone is offered as both ends of the range; when the row gives no valid
    // number, 1 is used.
    int z = zBiezacegoWiersza(1);
    if (!czyNumerStrefy(z))
        z = 1;
    utworzForme(StrefyDodaj2Form, this)->ustalListe(this);
    StrefyDodaj2Form->ustalNumerOd(z);
    StrefyDodaj2Form->ustalNumerDo(z);
    StrefyDodaj2Form->ustalCentrale(0);
    StrefyDodaj2Form->ustalSiec(SiecCheckBox->isChecked());
    StrefyDodaj2Form->ustalWolneMiejsce(przypisania.wolne());
    otworzPodrzedny(StrefyDodaj2Form);
    // The other window was given this list to work on, so the grid, the counts and the room are
    // rebuilt once it closes.
    pokazListe();
}

void TListaStrefForm::usunZaznaczone()
{
    // A set, so a row reached through more than one selection range is handled once.
    std::set<int> wiersze;
    for (const QItemSelectionRange& r : ListaStringGrid->selectionModel()->selection())
        for (int w = r.top(); w <= r.bottom(); ++w)
            wiersze.insert(w);
    // With nothing selected, the current row is taken.
    if (wiersze.empty() && ListaStringGrid->currentIndex().row() >= 0)
        wiersze.insert(ListaStringGrid->currentIndex().row());
    auto komorka = [this](int w, int k) { return naLiczbe(siatka->tekst(w, k)); };
    // usunStrefe changes only the matrix and the grid stays as it was until pokazListe, so the row
    // numbers gathered above hold through the whole loop. Rows whose first cell gives 0 carry no
    // zone and are skipped.
    for (int w : wiersze)
        if (komorka(w, 0) != 0)
            usunStrefe(komorka(w, 1), komorka(w, 2));
    pokazListe();
}

void TListaStrefForm::pokaz()
{
    const int z = zBiezacegoWiersza(1);
    // A row without a valid zone number opens nothing.
    if (!czyNumerStrefy(z))
        return;
    utworzForme(StrefyDodajForm, this)->ustalNumer(z);
    otworzPodrzedny(StrefyDodajForm);
}

// The reverse of the reading in ustalWlasciciela: the zone goes into nrZrodla and the panel into
// dodatek. The kept rows are added by przypisania.
void TListaStrefForm::zapisz()
{
    std::vector<WierszPrzypisania> lista;
    for (int p = 0; p <= liczbaCentral && p < PANELI; ++p)
        for (int z = 0; z <= liczbaStref && z < STREF; ++z)
            if (flaga(z, p))
                lista.push_back({ZRODLO_STREFY, uint32_t(z), uint32_t(p)});
    przypisania.zapisz(this, lista);
}

void TListaStrefForm::przyZamknieciu()
{
    // The k goes back only after confirmation and only for owners that have one. It comes before
    // odswiez, so the opener refreshes with the new value; odswiez itself also runs after a
    // cancel.
    if (zatwierdzone && wlasciciel.kzN && wlasciciel.ustalK)
        wlasciciel.ustalK(liczbaStrefK);
    if (wlasciciel.odswiez)
        wlasciciel.odswiez();
}

// Hands the count label and the button back through the references for the caller to fill and
// connect. Their object names are the same in each frame, so with several frames in a window a
// child has to be looked up through its own frame.
QGroupBox* utworzRamkeStref(QWidget* rodzic, const QString& nazwa, QLabel*& ile, QPushButton*& przycisk,
                            const QString& tytul)
{
    auto* ramka = new QGroupBox(tytul, rodzic);
    ramka->setObjectName(nazwa);
    auto* Label1 = new QLabel(QStringLiteral("Ilość:"), ramka);
    Label1->setObjectName(QStringLiteral("Label1"));
    ile = new QLabel(ramka);
    ile->setObjectName(QStringLiteral("IlePrzypLabel"));
    // Reserves the width of six digits, so the row does not shift as the count changes.
    ile->setMinimumWidth(ile->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
    przycisk = new QPushButton(QStringLiteral("Przeglądaj/Zmień"), ramka);
    przycisk->setObjectName(QStringLiteral("StrefyButton"));
    auto* u = new QHBoxLayout(ramka);
    u->addWidget(Label1);
    u->addWidget(ile);
    u->addStretch(1);
    u->addWidget(przycisk);
    return ramka;
}
