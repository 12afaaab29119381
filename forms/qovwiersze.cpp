/*
 * Holds what the device editors share: rows of a variant number with its description, the object
 * names of those rows, and the base form around them. The base constructor makes the header and
 * the buttons but puts only the header into the layout. A derived form then adds its rows, through
 * dodajPanelWierszy or by itself, and calls zakonczUklad last. Caption ids are gathered along the
 * way as pairs of object name and id, so a control must have its name before its pair is made.
 * Zone editing goes through otworzStrefy, which ties the list window to the number shown.
 */
#include "qovwiersze.h"

#include "oknapomoc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

#include "centrala.h"
#include "oknapomoc.h"

// Keeps "no number" apart from 0: " 7 " gives 7, while an empty field or "7a" gives nullopt.
std::optional<int> liczbaPola(const QComboBox* pole)
{
    bool liczba = false;
    const int v = pole->currentText().trimmed().toInt(&liczba);
    return liczba ? std::optional<int>(v) : std::nullopt;
}

void pokazWiersz(const WierszWariantu& w, int v, const std::string& opis)
{
    pokazWartosc(w.wariant, v);
    w.opis->setPlainText(doEkranu(opis));
}

void wyczyscWiersz(const WierszWariantu& w)
{
    w.opis->clear();
    // Index -1 selects no item; the edit text is cleared as well so that no typed number remains
    // in the field.
    w.wariant->setCurrentIndex(-1);
    w.wariant->setEditText(QString());
}

QTextEdit* utworzOpis(QWidget* rodzic, const QString& nazwa, int linii)
{
    auto* opis = new QTextEdit(rodzic);
    opis->setObjectName(nazwa);
    opis->setReadOnly(true);
    opis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is fixed to `linii` lines of the current font plus 12 pixels for frame and
    // margins: with a line spacing of 16, two lines give 44. The scroll bar is off, so a longer
    // text shows no sign that it goes on.
    opis->setFixedHeight(opis->fontMetrics().lineSpacing() * linii + 12);
    opis->setMinimumWidth(opis->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 52);
    return opis;
}

// The numbers skip 3: rows 1 and 2 are Label1 and Label2, rows 3 to 7 are Label4 to Label8, and
// row 8 takes the name given by the caller. The caption tables find the labels by these names.
QString nazwaEtykietyWiersza(int k, const char* osma)
{
    if (k == 8)
        return QString::fromLatin1(osma);
    return nazwaWiersza("Label%1", k <= 2 ? k : k + 1);
}

// Row 1 has a name of its own and the others take odd numbers: row 2 is GroupBox3, row 8 is
// GroupBox15.
QString nazwaRamkiWiersza(int k)
{
    return k == 1 ? QStringLiteral("SterfyGroupBox") : nazwaWiersza("GroupBox%1", 2 * k - 1);
}

// Builds one row's label and frame, with the number field and the description inside the frame.
// The struct only points to the widgets; their Qt parents own them. Label and frame are not placed
// in any layout here, which is left to the caller.
WierszWariantu utworzWierszWariantu(QWidget* rodzic, int k, const QString& nazwaEtykiety,
                                    const QString& tekstEtykiety, const QString& nazwaRamki,
                                    const QString& tytulRamki, int maksWariant)
{
    WierszWariantu w;
    w.etykieta = new QLabel(tekstEtykiety, rodzic);
    w.etykieta->setObjectName(nazwaEtykiety);
    w.ramka = new QGroupBox(tytulRamki, rodzic);
    w.ramka->setObjectName(nazwaRamki);
    w.wariant = new QComboBox(w.ramka);
    w.wariant->setObjectName(nazwaWiersza("Wariant%1ComboBox", k));
    ustalPoleLiczbowe(w.wariant);
    w.wariant->addItems(liczby(0, maksWariant));
    // Room for every variant without scrolling: ten entries for a maximum of 9.
    w.wariant->setMaxVisibleItems(maksWariant + 1);
    w.wariant->setMinimumContentsLength(3);
    w.opis = utworzOpis(w.ramka, nazwaWiersza("Wariant%1RichEdit", k));
    auto* u = new QHBoxLayout(w.ramka);
    u->setContentsMargins(6, 2, 6, 4);
    u->addWidget(w.wariant, 0, Qt::AlignTop);
    u->addWidget(w.opis, 1);
    return w;
}

// ---------------------------------------------------------------------------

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
    // The sample text stands for a full line and element number, with two extra characters as
    // slack.
    ElementEdit->setMinimumWidth(ElementEdit->fontMetrics().horizontalAdvance(QStringLiteral("Linia 00  Element 000__")));

    auto* naglowek = new QHBoxLayout;
    naglowek->addWidget(GroupBox1, 1);
    naglowek->addWidget(ElementGroupBox);

    auto* przyciski = new QDialogButtonBox(this);
    OkButton = przyciski->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    AnulujButton = przyciski->addButton(QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole);
    // The caller chooses this name, and zakonczUklad reads it back from the button to attach the
    // caption id.
    nazwany(OkButton, nazwaOk);
    nazwany(AnulujButton, "AnulujButton");

    uklad = new QVBoxLayout(this);
    uklad->addLayout(naglowek);

    ustalPrzyciski(OkButton, AnulujButton);
    ustalListeNumerow(NumerComboBox, n.numer.nastepny, n.numer.poprzedni, PrzypisaneBox);
}

// Closes the layout, so it is called once, after the rows. The captions common to all device forms
// come first, followed by those of the derived form.
void TUrzadzenieForm::zakonczUklad(std::vector<Napis> wlasne)
{
    // The button box was a local variable of the constructor; it is reached here as the parent of
    // the button it holds.
    uklad->addWidget(OkButton->parentWidget());
    dodajPasekPodpowiedzi(uklad);
    std::vector<Napis> t = {{"", id.tytul},
                            {"GroupBox1", id.numer},
                            {"ElementGroupBox", id.element},
                            {"NastepnyButton", id.nastepny},
                            {"PoprzedniButton", id.poprzedni},
                            {"PrzypisaneBox", id.przypisane},
                            {stalaNazwa(OkButton->objectName()), id.ok},
                            {"AnulujButton", id.anuluj}};
    t.insert(t.end(), wlasne.begin(), wlasne.end());
    ustalTabeleNapisow(std::move(t));
}

// Builds `n` rows in a scrolled panel and returns the panel. `wiersz` makes the controls of row k,
// counted from 1, and tells the column and caption id of each. The ids are appended to `napisy`,
// which the caller later passes to zakonczUklad.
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
            // A negative column means the control is not placed in this grid, yet it can still
            // have a caption. An id of 0 means no caption.
            if (c.kolumna >= 0)
                siatka->addWidget(c.kontrolka, k - 1, c.kolumna);
            if (c.id)
                napisy.push_back({stalaNazwa(c.kontrolka->objectName()), c.id});
        }
    }
    siatka->setColumnStretch(1, 1);
    // The rows scroll where the screen is too low for all of them.
    uklad->addWidget(obszarPrzewijany(this, panel), 1);
    return panel;
}

void TUrzadzenieForm::edytujStrefy(int rodzaj, int podindeks)
{
    otworzStrefy(rodzaj, podindeks, WlascicielStref{});
}

// Fills in the fields common to all owners and leaves the rest of `w` as the caller set it, so a
// form with extra needs can prepare those first. Values set earlier in the common fields are
// overwritten.
void TUrzadzenieForm::otworzStrefy(int rodzaj, int podindeks, WlascicielStref w)
{
    w.rodzaj = rodzaj;
    w.nr = numer;
    w.podindeks = podindeks;
    w.podindeks2 = 0;
    // A plain pointer: the form keeps ownership of the stack, which must outlive its use by the
    // zone list.
    w.stos = stosRoboczy.get();
    w.odswiez = [this] { pokazDane(); };
    otworzListeStref(this, std::move(w));
    aktywuj();
}

// Only a visible window shows its data again after the captions change; a hidden one picks its
// object in przyOtwarciu.
void TUrzadzenieForm::ustalNapisy()
{
    TEdytorForm::ustalNapisy();
    if (isVisible())
        pokazDane();
}

void TUrzadzenieForm::przyOtwarciu()
{
    TEdytorForm::przyOtwarciu();
    // Comes after the base class has done its part of the opening, so each opening starts from the
    // first number rather than the one shown last.
    wybierzPierwszy();
}
