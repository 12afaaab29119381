/*
 * Edits which QEL or QOV elements, and which of their inputs, activate one output. Two constant
 * descriptions hold everything that differs between the kinds, and one shared form works from
 * whichever it was built with. The owner's rows are read from the opener's table into two parallel
 * arrays, and the buttons and the picker change those arrays. Each change is followed by a grid
 * rebuild, which also refreshes the free-row count used before the next addition. The arrays go
 * back as rows only on saving. The owner has to be set before the dialog runs, because opening it
 * shows what was loaded.
 */
#include "forms/listy/listawejsc.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "centrala.h"
#include "forms/listy/listaprzypisan.h"
#include "forms/listy/wyborwejsc.h"
#include "qel.h"
#include "qov.h"
#include "stos.h"

// The forms outlive a single opening and are used again, so nothing in them may be assumed empty;
// ustalWlasciciela() resets the selection for each new owner.
TListaQelForm* ListaQelForm = nullptr;
TListaQovForm* ListaQovForm = nullptr;

namespace {

// Both the number of inputs of a QOV element and the stride of tablicaQov, where each element
// takes this many consecutive slots.
constexpr int WEJSC_QOV = 8;
// This column's text is read back as the element number by zBiezacegoWiersza(), so its position
// and plain number format must stay in step with pokazListe().
constexpr int KOLUMNA_ELEMENTU = 1;
constexpr int KOLUMNA_WEJSCIA1 = 4;

PolozenieWejsc polozenieQel(int nr)
{
    const Qel* q = nr >= 1 && nr <= std::min(liczbaQel, int(std::size(tablicaQel))) ? tablicaQel[nr - 1] : nullptr;
    return q ? PolozenieWejsc{q->podajNrLinii(), q->podajNrElementu()} : PolozenieWejsc{};
}

// The first slot of an element's group gives the position for the whole group: element 3 is looked
// up at index (3 - 1) * 8 = 16.
PolozenieWejsc polozenieQov(int nr)
{
    const bool jest = nr >= 1 && nr <= std::min(liczbaQov, int(std::size(tablicaQov)) / WEJSC_QOV);
    const Qov* q = jest ? tablicaQov[(nr - 1) * WEJSC_QOV] : nullptr;
    return q ? PolozenieWejsc{q->podajNrLinii(), q->podajNrElementu()} : PolozenieWejsc{};
}

// clang-format off
const OpisListyWejsc OPIS_QEL = {
    RodzajWejsc::Qel, "ListaQelForm", "QEL", 250, 2, 3, 32001, 32004, "IleQelEdit", "Label2",
    337, "Element QEL",
    [](int k) { return 339 + k; },
    [](int k) { return QStringLiteral("Wejście %1").arg(k); },
    [] { return liczbaQel; }, &polozenieQel,
    [](QWidget* w) -> TWejsciaDodajForm* { return utworzForme(QelDodajForm, w); },
};

// Text ids are computed from these bases. Titles take 33001 to 33003, captions run from 33004 to
// 33013, and input headings from 351 (k = 1) to 358 (k = 8). The full set 255 is eight one bits,
// one per input.
const OpisListyWejsc OPIS_QOV = {
    RodzajWejsc::Qov, "ListaQovForm", "QOV", 100, WEJSC_QOV, 255, 33001, 33004, "IleQovEdit", "Label3",
    350, "Element QOV",
    [](int k) { return 350 + k; },
    [](int k) { return QStringLiteral("Wej.%1").arg(k); },
    [] { return liczbaQov; }, &polozenieQov,
    [](QWidget* w) -> TWejsciaDodajForm* { return utworzForme(QovDodajForm, w); },
};
// clang-format on

// A grid that asks for a given size and makes do with less.
class SiatkaListy : public QTableWidget {
public:
    SiatkaListy(int wiersze, int kolumny, QSize rozmiar, QWidget* rodzic)
        : QTableWidget(wiersze, kolumny, rodzic), rozmiar(rozmiar)
    {
    }
    QSize sizeHint() const override { return rozmiar; }

private:
    QSize rozmiar;
};

}  // namespace

TListaQelForm::TListaQelForm(QWidget* wlasciciel) : TListaWejscForm(wlasciciel, OPIS_QEL) {}
TListaQovForm::TListaQovForm(QWidget* wlasciciel) : TListaWejscForm(wlasciciel, OPIS_QOV) {}

// Any kind other than Qov gets the QEL list.
TListaWejscForm* listaWejsc(QWidget* rodzic, RodzajWejsc zrodlo)
{
    if (zrodlo == RodzajWejsc::Qov)
        return utworzForme(ListaQovForm, rodzic);
    return utworzForme(ListaQelForm, rodzic);
}

void otworzListeWejsc(QWidget* rodzic, RodzajWejsc zrodlo, const WlascicielWejsc& wlasciciel)
{
    TListaWejscForm* f = listaWejsc(rodzic, zrodlo);
    // Must come before exec(): przyOtwarciu() takes the title from the owner and draws the rows
    // loaded here.
    f->ustalWlasciciela(wlasciciel);
    f->exec();
}

// The description is kept by reference, so it has to outlive the form; the two used here are
// namespace constants. Both arrays have the kind's maximum size from the start, so a change in the
// configured count never needs a resize.
TListaWejscForm::TListaWejscForm(QWidget* wlasciciel, const OpisListyWejsc& o)
    : TDialogForm(wlasciciel), opis(o), wybrane(size_t(o.maksElementow), 0), wejscia(size_t(o.maksElementow), 0)
{
    setObjectName(QString::fromLatin1(opis.nazwaFormy));

    // Room for every column where the screen has it; a narrower window
    // scrolls the grid.
    ListaStringGrid = new SiatkaListy(WIERSZY_MIN, KOLUMNA_WEJSCIA1 + opis.wejsc,
                                      QSize(opis.wejsc > 2 ? 720 : 520, 380), this);
    ListaStringGrid->setObjectName(QStringLiteral("ListaStringGrid"));
    // Cells must stay read-only, since the element number is taken back from the cell text.
    ListaStringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListaStringGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListaStringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ListaStringGrid->verticalHeader()->setVisible(false);

    auto* Button1 = przyciskListy(this, "Button1", QStringLiteral("Dodaj"));
    Button2 = przyciskListy(this, "Button2", QStringLiteral("Usuń"));
    auto* Button3 = przyciskListy(this, "Button3", QStringLiteral("Modyfikuj"));
    auto* WyczyscAllButton = przyciskListy(this, "WyczyscAllButton", QStringLiteral("&Wyczyść"));

    auto* IleGroupBox = new QGroupBox(QStringLiteral("Liczba przypisanych elementów"), this);
    IleGroupBox->setObjectName(QStringLiteral("IleGroupBox"));
    IleEdit = poleLicznika(IleGroupBox, opis.poleIlosci);
    (new QVBoxLayout(IleGroupBox))->addWidget(IleEdit);

    QGroupBox* StosGroupBox = przypisania.utworzRamke(this, opis.etykietaWolnych);

    // The grid with the count of the owner's rows it cannot show under it.
    auto* lista = new QWidget(this);
    auto* listaUklad = new QVBoxLayout(lista);
    listaUklad->setContentsMargins(0, 0, 0, 0);
    listaUklad->addWidget(ListaStringGrid, 1);
    listaUklad->addWidget(przypisania.utworzEtykieteZachowanych(lista));

    const PrzyciskiListy p = ulozListe(this, lista,
                                       {Button1, Button2, Button3, WyczyscAllButton, IleGroupBox, StosGroupBox});
    ustalPrzyciski(p.ok, p.anuluj);
    // The list writes nothing until "Ok": leaving it asks nothing.
    ustalPytanie(false);
    const int id = opis.idNapisow;
    ustalTabeleNapisow({{"IleGroupBox", id},
                        {"StosGroupBox", id + 1},
                        {"Button4", id + 2},
                        {"AnulujButton", id + 3},
                        {"WyczyscAllButton", id + 4},
                        {"Label1", id + 5},
                        {opis.etykietaWolnych, id + 6},
                        {"Button1", id + 7},
                        {"Button2", id + 8},
                        {"Button3", id + 9}});

    connect(Button1, &QPushButton::clicked, this, [this] { dodaj(); });
    connect(Button2, &QPushButton::clicked, this, [this] { usun(); });
    connect(Button3, &QPushButton::clicked, this, [this] { modyfikuj(); });
    // Clearing also drops the owner's rows the list cannot show.
    connect(WyczyscAllButton, &QPushButton::clicked, this, [this] {
        zerujElementy();
        przypisania.porzucZachowane();
        pokazListe();
    });
}

// The offset picks one of three consecutive title ids: a QOV list opened for a PK output uses
// 33001 + 1 = 33002. %1 and %2 are filled here, while %d stays in the text for tekstFormatu() to
// fill with the owner number.
QString TListaWejscForm::tytulWlasciciela(int rodzaj, int nr) const
{
    int i = 0;
    const char* wyjscie = nullptr;
    switch (rodzaj) {
    case WLASCICIEL_QEL:
        i = 0;
        wyjscie = "QEL";
        break;
    case WLASCICIEL_PK:
        i = 1;
        wyjscie = "PK";
        break;
    case WLASCICIEL_LS:
        i = 2;
        wyjscie = "LS";
        break;
    default: return {};
    }
    const QString polski = QStringLiteral("Elementy %1 wybrane jako kryterium zadziałania wyjścia %2 nr %d")
                               .arg(QLatin1String(opis.nazwaElementu), QLatin1String(wyjscie));
    return tekstFormatu(opis.idTytulu + i, polski, {nr});
}

bool TListaWejscForm::wZakresie(int nr) const
{
    // The configured count is asked for at each call, and the array size caps it: with 40 QEL
    // elements configured, 41 is refused, and nothing above 250 ever passes.
    return nr >= 1 && nr <= std::min(opis.liczba(), opis.maksElementow);
}

int TListaWejscForm::ustalWlasciciela(const WlascicielWejsc& w)
{
    wlasciciel = w;
    // Clearing comes first because the reading below only sets elements and would otherwise leave
    // the previous owner's choice in place.
    zerujElementy();
    // Rows are selected by the owner key alone; their source kind is not
    // compared. Element 0 or beyond the kind's count is kept as it is.
    return przypisania.wczytaj(wlasciciel.stos, {wlasciciel.rodzaj, wlasciciel.nr, 0, 0},
                               [this](const WierszPrzypisania& w) {
                                   const uint32_t e = w.nrZrodla;
                                   // The number is compared as unsigned against the array size
                                   // before the cast, so a huge value cannot turn into a negative
                                   // int. Returning false marks the row as one the list does not
                                   // show.
                                   if (e < 1 || e > uint32_t(opis.maksElementow) || !wZakresie(int(e)))
                                       return false;
                                   wybrane[e - 1] = 1;
                                   // Only the low eight bits are held, enough for the eight QOV
                                   // inputs. A second row for the same element replaces the input
                                   // set of the first.
                                   wejscia[e - 1] = uint8_t(w.dodatek & 0xFF);
                                   return true;
                               });
}

bool TListaWejscForm::czyElement(int nr) const
{
    return wZakresie(nr) && wybrane[size_t(nr - 1)] != 0;
}

int TListaWejscForm::podajWejscia(int nr) const
{
    return czyElement(nr) ? wejscia[size_t(nr - 1)] : 0;
}

void TListaWejscForm::dodajElement(int nr, int zestaw)
{
    if (!wZakresie(nr))
        return;
    // Being chosen is stored apart from the inputs, so an element with input set 0 still counts
    // and still gets a row. Adding an element already chosen just replaces its set.
    wybrane[size_t(nr - 1)] = 1;
    wejscia[size_t(nr - 1)] = uint8_t(zestaw & 0xFF);
}

void TListaWejscForm::usunElement(int nr)
{
    if (!wZakresie(nr))
        return;
    wybrane[size_t(nr - 1)] = 0;
    wejscia[size_t(nr - 1)] = 0;
}

void TListaWejscForm::zerujElementy()
{
    std::fill(wybrane.begin(), wybrane.end(), uint8_t(0));
    std::fill(wejscia.begin(), wejscia.end(), uint8_t(0));
}

int TListaWejscForm::podajLiczbeElementow() const
{
    return int(std::count_if(wybrane.begin(), wybrane.end(), [](uint8_t f) { return f != 0; }));
}

QString TListaWejscForm::podajOpisWejscia(int nr, int k) const
{
    // Input k is bit k - 1: with set 5 (binary 101), inputs 1 and 3 read "TAK" and input 2 reads
    // "NIE". An element not chosen has set 0, so "NIE" for each input.
    return (podajWejscia(nr) >> (k - 1)) & 1 ? tekst(288, QStringLiteral("TAK"))
                                             : tekst(289, QStringLiteral("NIE"));
}

void TListaWejscForm::pokazListe()
{
    const int c = podajLiczbeElementow();
    // Every data row the grid has is blanked before the rows are written.
    ListaStringGrid->clearContents();
    // At least 25 rows are shown. The spare ones hold no items, which is how zBiezacegoWiersza()
    // tells them from data rows.
    ListaStringGrid->setRowCount(std::max(c, WIERSZY_MIN));
    QStringList naglowki = {tekst(336, QStringLiteral("Lp.")),
                            tekst(opis.idNaglowkaElementu, QString::fromLatin1(opis.naglowekElementu)),
                            tekst(338, QStringLiteral("Numer linii")),
                            tekst(339, QStringLiteral("Numer elementu"))};
    for (int k = 1; k <= opis.wejsc; ++k)
        naglowki << tekst(opis.idNaglowkaWejscia(k), opis.naglowekWejscia(k));
    ListaStringGrid->setHorizontalHeaderLabels(naglowki);
    int r = 0;
    // Rows follow the element number, not the order of adding, so a row's index can change after
    // any edit.
    for (int nr = 1; nr <= opis.maksElementow; ++nr) {
        if (!czyElement(nr))
            continue;
        const PolozenieWejsc p = opis.polozenie(nr);
        const QString komorki[] = {QString::number(r + 1), QString::number(nr), QString::number(p.linia),
                                   QString::number(p.element)};
        for (int k = 0; k < KOLUMNA_WEJSCIA1; ++k)
            ListaStringGrid->setItem(r, k, new QTableWidgetItem(komorki[k]));
        for (int k = 1; k <= opis.wejsc; ++k)
            ListaStringGrid->setItem(r, KOLUMNA_WEJSCIA1 + k - 1, new QTableWidgetItem(podajOpisWejscia(nr, k)));
        ++r;
    }
    // Columns sized once for the whole grid, not at every cell.
    ListaStringGrid->resizeColumnsToContents();
    IleEdit->setText(QString::number(c));
    // Works out the free rows for the current choice; dodaj() and otworzWybor() read that result,
    // so this must run after each change.
    przypisania.pokazMiejsce(c);
    Button2->setEnabled(c > 0);
}

void TListaWejscForm::przyOtwarciu()
{
    const QString t = tytulWlasciciela(wlasciciel.rodzaj, wlasciciel.nr);
    // An owner kind without a title leaves the window title as it is.
    if (!t.isEmpty())
        setWindowTitle(t);
    pokazListe();
}

int TListaWejscForm::zBiezacegoWiersza() const
{
    const int w = ListaStringGrid->currentRow();
    // Returns 0 when no row is current or the row is blank; element numbers start at 1, so 0 can
    // stand for "none".
    const QTableWidgetItem* it = w >= 0 ? ListaStringGrid->item(w, KOLUMNA_ELEMENTU) : nullptr;
    return it ? naLiczbe(it->text()) : 0;
}

void TListaWejscForm::otworzWybor(int nr, int zestaw)
{
    TWejsciaDodajForm* w = opis.wybor(this);
    // The picker gets the list itself along with the starting number, inputs and free space, all
    // before it runs. The grid is rebuilt afterwards whatever the dialog's result, as the choice
    // may have changed.
    w->ustalListe(this);
    w->ustalNumer(nr);
    w->ustalWejscia(zestaw);
    w->ustalWolneMiejsce(przypisania.wolne());
    w->exec();
    pokazListe();
}

void TListaWejscForm::dodaj()
{
    if (przypisania.wolne() <= 0) {
        komunikatOstrzezenia(this, tekst(62002, QStringLiteral("Stos przypisań jest pełny: nie można dodać elementu.")));
        return;
    }
    int nr = zBiezacegoWiersza();
    // Without a usable current row the picker starts at element 1. A new element is offered with
    // all its inputs set.
    if (nr <= 0 || nr > opis.liczba())
        nr = 1;
    otworzWybor(nr, opis.pelnyZestaw);
}

void TListaWejscForm::modyfikuj()
{
    const int nr = zBiezacegoWiersza();
    // A current data row opens with its own inputs; otherwise the picker starts like an addition,
    // at element 1 with the full set.
    if (nr >= 1 && nr <= opis.liczba())
        otworzWybor(nr, podajWejscia(nr));
    else
        otworzWybor(1, opis.pelnyZestaw);
}

void TListaWejscForm::usun()
{
    const int nr = zBiezacegoWiersza();
    if (nr != 0)
        usunElement(nr);
    pokazListe();
}

void TListaWejscForm::zapisz()
{
    std::vector<WierszPrzypisania> lista;
    // One row per chosen element, in ascending number order: QEL element 5 with only input 2
    // becomes source kind 64, number 5, input set 2.
    for (int nr = 1; nr <= opis.maksElementow; ++nr)
        if (czyElement(nr))
            lista.push_back({uint32_t(opis.zrodlo), uint32_t(nr), wejscia[size_t(nr - 1)]});
    przypisania.zapisz(this, lista);
}

void TListaWejscForm::przyZamknieciu()
{
    // The callback is optional, and calling an empty std::function would throw.
    if (wlasciciel.odswiez)
        wlasciciel.odswiez();
}
