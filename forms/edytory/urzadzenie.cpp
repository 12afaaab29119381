/*
 * Provides the common frame of the line device editors: header, row panels, button row, captions
 * and the way to the zone list. Construction has a fixed order: the constructor places the header,
 * the derived editor adds its body to uklad, and zakonczUklad closes the layout with the buttons.
 * The zone list works on this form's stosRoboczy and calls back into pokazDane, so the device on
 * screen follows its changes.
 */
#include "forms/edytory/urzadzenie.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "forms/ramka/polozenie.h"
#include "forms/ramka/wiersze.h"

TUrzadzenieForm::TUrzadzenieForm(QWidget* wlasciciel, const char* nazwaFormy, const QString& tytul,
                                 const QString& tytulNumeru, int kodOd_, int kodDo_, const char* nazwaOk,
                                 const IdNapisow& id_)
    : TEdytorForm(wlasciciel), kodOd(kodOd_), kodDo(kodDo_), id(id_)
{
    setObjectName(QString::fromLatin1(nazwaFormy));
    setWindowTitle(tytul);

    const NaglowekUrzadzenia n = utworzNaglowekUrzadzenia(this, tytulNumeru);
    QGroupBox* GroupBox1 = n.numer.ramka;
    NumerComboBox = n.numer.lista;
    NumerComboBox->setMinimumContentsLength(5);
    PrzypisaneBox = n.filtr;
    ElementGroupBox = n.element;
    ElementEdit = n.polozenie;
    // The sample text reserves room for a two-digit line and a three-digit element, with two
    // characters to spare.
    ElementEdit->setMinimumWidth(ElementEdit->fontMetrics().horizontalAdvance(QStringLiteral("Linia 00  Element 000__")));

    auto* naglowek = new QHBoxLayout;
    naglowek->addWidget(GroupBox1, 1);
    naglowek->addWidget(ElementGroupBox);

    // Creates the buttons without placing them; zakonczUklad finds their row as the parent of
    // okButton.
    dodajPrzyciski(QStringLiteral("OK"), QStringLiteral("&Anuluj"), nazwaOk);

    uklad = new QVBoxLayout(this);
    uklad->addLayout(naglowek);

    ustalListeNumerow(NumerComboBox, n.numer.nastepny, n.numer.poprzedni, PrzypisaneBox);
}

void TUrzadzenieForm::zakonczUklad(std::vector<Napis> wlasne)
{
    uklad->addWidget(okButton->parentWidget());
    dodajPasekPodpowiedzi(uklad);
    // The OK button's name differs between editors (nazwaOk), so its row takes the name from the
    // button itself.
    std::vector<Napis> t = {{"", id.tytul},
                            {"GroupBox1", id.numer},
                            {"ElementGroupBox", id.element},
                            {"NastepnyButton", id.nastepny},
                            {"PoprzedniButton", id.poprzedni},
                            {"PrzypisaneBox", id.przypisane},
                            {stalaNazwa(okButton->objectName()), id.ok},
                            {"AnulujButton", id.anuluj}};
    t.insert(t.end(), wlasne.begin(), wlasne.end());
    ustalTabeleNapisow(std::move(t));
}

// Rows are numbered from 1 and grid rows from 0, so row 1 lands in grid row 0. The panel joins
// uklad at once, so call this before zakonczUklad to keep it above the buttons. The captions are
// appended to napisy, and they reach the caption table only if the caller passes them on in
// wlasne.
QWidget* TUrzadzenieForm::dodajPanelWierszy(const char* nazwa, int n,
                                            const std::function<std::vector<Komorka>(QWidget*, int)>& wiersz,
                                            std::vector<Napis>& napisy)
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QString::fromLatin1(nazwa));
    auto* siatka = new QGridLayout(panel);
    siatka->setContentsMargins(0, 0, 0, 0);
    siatka->setVerticalSpacing(2);
    const auto wiersze = zbudujWiersze<std::vector<Komorka>>(n, [&](int k) { return wiersz(panel, k); });
    for (int k = 1; k <= n; ++k) {
        for (const Komorka& c : wiersze[size_t(k - 1)]) {
            if (c.kolumna >= 0)
                siatka->addWidget(c.kontrolka, k - 1, c.kolumna);
            if (c.id)
                napisy.push_back({stalaNazwa(c.kontrolka->objectName()), c.id});
        }
    }
    // Column 1 takes the spare width of the panel.
    siatka->setColumnStretch(1, 1);
    // The rows scroll where the screen is too low for all of them.
    uklad->addWidget(obszarPrzewijany(this, panel), 1);
    return panel;
}

void TUrzadzenieForm::edytujStrefy(int rodzaj, int podindeks)
{
    otworzStrefy(rodzaj, podindeks, WlascicielStref{});
}

void TUrzadzenieForm::otworzStrefy(int rodzaj, int podindeks, WlascicielStref w)
{
    // Only the key, the table and the refresh callback are filled in here; kzN, podajK and ustalK
    // stay as edytujStrefyKzN set them.
    w.rodzaj = rodzaj;
    w.nr = numer;
    w.podindeks = podindeks;
    w.podindeks2 = 0;
    // The list gets a plain pointer and does not own the table, so stosRoboczy must not be
    // replaced while the list uses it.
    w.stos = stosRoboczy.get();
    w.odswiez = [this] { pokazDane(); };
    otworzListeStref(this, std::move(w));
    aktywuj();
}

void TUrzadzenieForm::ustalNapisy()
{
    TEdytorForm::ustalNapisy();
    // A hidden form takes just the new captions, with no device redrawn.
    if (isVisible())
        pokazDane();
}

void TUrzadzenieForm::przyOtwarciu()
{
    // The base call comes first because it lists the numbers from which the first one is then
    // taken.
    TEdytorForm::przyOtwarciu();
    wybierzPierwszy();
}
