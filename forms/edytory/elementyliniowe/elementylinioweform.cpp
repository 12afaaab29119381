#include "forms/edytory/elementyliniowe/elementylinioweform.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "centrala.h"
#include "forms/edytory/elementyliniowe/listatypow.h"
#include "forms/edytory/elementyliniowe/powtorzonynumer.h"
#include "forms/ramka/komunikatform.h"
#include "forms/ramka/kontrolki.h"
#include "forms/ramka/polozenie.h"
#include "forms/ramka/teksty.h"
#include "forms/ramka/strefy.h"
#include "forms/ramka/zawartosc.h"
#include "strefa.h"
#include "typelementu.h"

TElementyLinioweForm* ElementyLinioweForm = nullptr;

void otworzElementyLiniowe(QWidget* wlasciciel)
{
    if (!ElementyLinioweForm) {
        TElementyLinioweForm* f = utworzForme(ElementyLinioweForm, wlasciciel);
        f->show();
        f->ustalZatwierdzone(1);
        f->close();
    }
    otworzEdytor(ElementyLinioweForm, wlasciciel);
}

namespace {

const QString NUMER_ZEROWY = QStringLiteral("000000000000");

// Selects item i, or blanks the combo when there is no such item.
void wybierzPozycje(QComboBox* c, int i)
{
    c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1);
    if (c->currentIndex() < 0 && c->isEditable())
        c->setEditText(QString());
}

// A typed number becomes the selected item where it is listed, so that the
// list's own completion on leaving the field never picks it again.
void zaznaczWpisany(QComboBox* c, int n)
{
    const int i = c->findText(QString::number(n), Qt::MatchExactly);
    if (i >= 0 && i != c->currentIndex()) {
        const QString wpisany = c->currentText();
        c->setCurrentIndex(i);
        c->setEditText(wpisany);
    }
}

}  // namespace

TElementyLinioweForm::TElementyLinioweForm(QWidget* wlasciciel) : TEdytorForm(wlasciciel)
{
    setObjectName(QStringLiteral("ElementyLinioweForm"));
    setWindowTitle(QStringLiteral("Elementy liniowe"));

    auto* LiniaGroupBox = new QGroupBox(QStringLiteral("Numer linii"), this);
    nazwany(LiniaGroupBox, "LiniaGroupBox");
    LiniaComboBox = new QComboBox(LiniaGroupBox);
    nazwany(LiniaComboBox, "LiniaComboBox");
    ustalPoleLiczbowe(LiniaComboBox);
    (new QHBoxLayout(LiniaGroupBox))->addWidget(LiniaComboBox);

    const RamkaNumeru ramkaElementu = utworzRamkeNumeru(this, "ElementGroupBox", QStringLiteral("Numer elementu"));
    QGroupBox* ElementGroupBox = ramkaElementu.ramka;
    ElementyComboBox = nazwany(ramkaElementu.lista, "ElementyComboBox");
    PoprzedniButton = ramkaElementu.poprzedni;
    NastepnyButton = ramkaElementu.nastepny;
    ZadeklarowaneBox = dodajFiltrZadeklarowanych(ramkaElementu, "ZadeklarowaneBox");

    auto* TypGroupBox = new QGroupBox(QStringLiteral("Typ"), this);
    nazwany(TypGroupBox, "TypGroupBox");
    TypWyborComboBox = new QComboBox(TypGroupBox);
    nazwany(TypWyborComboBox, "TypWyborComboBox");
    (new QHBoxLayout(TypGroupBox))->addWidget(TypWyborComboBox);

    auto* FabrycznyGroupBox = new QGroupBox(QStringLiteral("Numer fabryczny"), this);
    nazwany(FabrycznyGroupBox, "FabrycznyGroupBox");
    NrFabrycznyMaskEdit = new QLineEdit(FabrycznyGroupBox);
    nazwany(NrFabrycznyMaskEdit, "NrFabrycznyMaskEdit");
    // Twelve letters or digits, shown in upper case, typed over in place.
    NrFabrycznyMaskEdit->setInputMask(QStringLiteral(">nnnnnnnnnnnn"));
    NrFabrycznyMaskEdit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    FabrycznyCheckBox = new QCheckBox(QStringLiteral("Edycja numeru fabrycznego"), FabrycznyGroupBox);
    nazwany(FabrycznyCheckBox, "FabrycznyCheckBox");
    auto* fabrycznyUklad = new QHBoxLayout(FabrycznyGroupBox);
    fabrycznyUklad->addWidget(NrFabrycznyMaskEdit, 1);
    fabrycznyUklad->addWidget(FabrycznyCheckBox);

    auto* gora = new QGridLayout;
    gora->addWidget(LiniaGroupBox, 0, 0);
    gora->addWidget(ElementGroupBox, 0, 1);
    gora->addWidget(TypGroupBox, 1, 0);
    gora->addWidget(FabrycznyGroupBox, 1, 1);
    gora->setColumnStretch(1, 1);

    auto* przyciski = dodajPrzyciski(QStringLiteral("OK"), QStringLiteral("&Anuluj"), "OKButton");

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    // The settings panels of the element types: the window asks for the room
    // of the largest, so it keeps its size and its buttons their places.
    QVBoxLayout* panele = nullptr;
    uklad->addWidget(polePaneli(this, panele));
    std::vector<Napis> napisyPaneli = zbudujCzujke(panele);
    const std::vector<Napis> napisyModulow = zbudujModuly(panele);
    napisyPaneli.insert(napisyPaneli.end(), napisyModulow.begin(), napisyModulow.end());
    uklad->addWidget(przyciski);

    // The element list is the frame's number list; moving between elements
    // and lines is this editor's own (it crosses lines and runs the
    // duplicate check first): numerWpisany, przejdz and filtrKlikniety.
    ustalListeNumerow(ElementyComboBox, NastepnyButton, PoprzedniButton, ZadeklarowaneBox);
    naZmiane(
        LiniaComboBox, &QComboBox::activated, [this] { liniaWybrana(LiniaComboBox->currentText()); }, true);
    naZmiane(
        LiniaComboBox->lineEdit(), &QLineEdit::textEdited, [this] { liniaWybrana(LiniaComboBox->lineEdit()->text()); },
        true);
    // A key pressed on "next" moves on as well (przyciskNastepnego).
    NastepnyButton->installEventFilter(this);
    naZmiane(FabrycznyCheckBox, &QCheckBox::clicked, [this] { fabrycznyKlikniety(); });

    naEdycje(NrFabrycznyMaskEdit, &QLineEdit::textEdited, [this] { numerFabrycznyZmieniony(); });
    naEdycje(TypWyborComboBox, &QComboBox::activated, [this] { typWybrany(); });

    std::vector<Napis> napisy = {{"", 42001},
                                 {"OKButton", 42002},
                                 {"AnulujButton", 42003},
                                 {"ElementGroupBox", 42004},
                                 {"ZadeklarowaneBox", 42005},
                                 {"LiniaGroupBox", 42006},
                                 {"NastepnyButton", 42007},
                                 {"PoprzedniButton", 42008},
                                 {"TypGroupBox", 42009},
                                 {"FabrycznyGroupBox", 42010},
                                 {"FabrycznyCheckBox", 42011}};
    napisy.insert(napisy.end(), napisyPaneli.begin(), napisyPaneli.end());
    ustalTabeleNapisow(std::move(napisy));
}

void TElementyLinioweForm::ustalNapisy()
{
    TEdytorForm::ustalNapisy();
    ustalNapisyCzujki();
    ustalNapisyModulow();
}

int TElementyLinioweForm::podajIndeks() const
{
    if (nrLinii < 1 || nrLinii > liczbaLinii || numer < 1 || numer > liczbaElementowLinii)
        return 0;
    return (nrLinii - 1) * liczbaElementowLinii + numer;
}

bool TElementyLinioweForm::czyJestObiekt() const
{
    return TEdytorForm::czyJestObiekt() && podajIndeks() != 0 && kopieElementow(podajIndeks());
}

TypElementu* TElementyLinioweForm::typ() const
{
    Element* e = kopieElementow(podajIndeks());
    return e ? e->podajTyp() : nullptr;
}

void TElementyLinioweForm::przyOtwarciu()
{
    TEdytorForm::przyOtwarciu();
    LiniaComboBox->clear();
    LiniaComboBox->addItems(liczby(1, liczbaLinii));
    StrefaComboBox->clear();
    StrefaComboBox->addItems(liczby(1, liczbaStref));
    const int liczbyModulow[LICZBA_MODULOW] = {liczbaQel, liczbaQam, liczbaQov, liczbaHup,
                                               liczbaHib, qMax(liczbaJav, liczbaJav90), liczbaWud};
    for (int m = 0; m < LICZBA_MODULOW; ++m) {
        numeryLogiczne[size_t(m)]->clear();
        numeryLogiczne[size_t(m)]->addItems(liczby(0, liczbyModulow[m]));
    }
    nrLinii = liczbaLinii > 0 ? 1 : 0;
    LiniaComboBox->setCurrentIndex(nrLinii - 1);
    wypelnijListeElementow(nrLinii);
    // The type list follows the panel model and the language of this opening.
    const QStringList typy = listaTypowElementu(centrala && centrala->czyDlugaListaTypow());
    TypWyborComboBox->clear();
    TypWyborComboBox->addItems(typy);
    TypWyborComboBox->setMaxVisibleItems(int(typy.size()));
    int szerokosc = 0;
    for (const QString& t : typy)
        szerokosc = qMax(szerokosc, TypWyborComboBox->fontMetrics().horizontalAdvance(t));
    // Wide enough for the widest type where the screen has room: the box
    // shares its row with the factory number, and its list shows every
    // name whole either way.
    TypWyborComboBox->setMinimumWidth(std::min(szerokosc + 48, najwiekszyRozmiar(this).width() / 3));
    TypWyborComboBox->view()->setMinimumWidth(szerokosc + 48);
    odpowiedz = 0;
}

void TElementyLinioweForm::aktywuj()
{
    pokazDane();
}

int TElementyLinioweForm::wypelnijListeElementow(int linia)
{
    const bool filtruj = ZadeklarowaneBox->isChecked();
    QStringList pozycje;
    if (linia >= 1 && linia <= liczbaLinii) {
        const int baza = (linia - 1) * liczbaElementowLinii;
        for (int e = 1; e <= liczbaElementowLinii; ++e) {
            const Element* k = kopieElementow(baza + e);
            if (!filtruj || (k && k->czyZadeklarowany()))
                pozycje << QString::number(e);
        }
    }
    ElementyComboBox->clear();
    ElementyComboBox->addItems(pozycje);
    ElementyComboBox->setCurrentIndex(pozycje.isEmpty() ? -1 : 0);
    const int e = pozycje.isEmpty() ? 0 : naLiczbe(pozycje.front());
    numer = e >= 1 && e <= liczbaElementowLinii ? e : 0;
    return int(pozycje.size());
}

void TElementyLinioweForm::zapamietajPozycje()
{
    poprzedniaLinia = LiniaComboBox->currentIndex();
    poprzedniElement = ElementyComboBox->currentIndex();
}

void TElementyLinioweForm::zakonczEdycje(QObject* pomin)
{
    // The element is shown again while its typed field is taken; the lists
    // may already stand on the new position (a turn of the mouse wheel), and
    // that is not the position to go back to.
    const int linia = poprzedniaLinia, element = poprzedniElement;
    TEdytorForm::zakonczEdycje(pomin);
    poprzedniaLinia = linia;
    poprzedniElement = element;
}

bool TElementyLinioweForm::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // clang-format off
    if (obiekt == NastepnyButton && zdarzenie->type() == QEvent::KeyPress
        && przyciskNastepnego(*static_cast<QKeyEvent*>(zdarzenie))) {
        przejdz(1);
        return true;
    }
    // clang-format on
    return TEdytorForm::eventFilter(obiekt, zdarzenie);
}

bool TElementyLinioweForm::przyciskNastepnego(const QKeyEvent& k)
{
    // Keys that move the focus or close the dialog keep their meaning, and
    // so do shortcuts (with Ctrl, Alt or Meta); a modifier alone is no key.
    // Every other key, held down too, steps to the next element.
    if (k.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (k.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_unknown:
        return false;
    default:
        return true;
    }
}

void TElementyLinioweForm::liniaWybrana(const QString& tekst)
{
    zakonczEdycje();
    if (nrLinii != 0 && sprawdzNumerLogiczny() == 2) {
        wybierzPozycje(LiniaComboBox, poprzedniaLinia);
        return;
    }
    const int l = naLiczbe(tekst);
    if (l < 1 || l > liczbaLinii) {
        wybierzPozycje(LiniaComboBox, -1);
        nrLinii = 0;
    } else {
        nrLinii = l;
        zaznaczWpisany(LiniaComboBox, l);
    }
    wypelnijListeElementow(nrLinii);
    pokazDane();
}

void TElementyLinioweForm::numerWpisany(const QString& tekst)
{
    zakonczEdycje();
    const int e = naLiczbe(tekst);
    // With no element shown there is none to leave: a listed one may be picked.
    if (podajIndeks() != 0 && sprawdzNumerLogiczny() == 2) {
        wybierzPozycje(ElementyComboBox, poprzedniElement);
        return;
    }
    if (e < 1 || e > liczbaElementowLinii) {
        // No element: nothing is shown, so no edit can reach a copy.
        wybierzPozycje(ElementyComboBox, -1);
        numer = 0;
    } else {
        numer = e;
        zaznaczWpisany(ElementyComboBox, e);
    }
    pokazDane();
}

void TElementyLinioweForm::filtrKlikniety()
{
    zakonczEdycje();
    wypelnijListeElementow(nrLinii);
    pokazDane();
}

void TElementyLinioweForm::przejdz(int krok)
{
    zakonczEdycje();
    if (sprawdzNumerLogiczny() == 2)
        return;
    if (podajIndeks() != 0 && !ZadeklarowaneBox->isChecked()) {
        // A typed number counts as the selected item.
        LiniaComboBox->setCurrentIndex(nrLinii - 1);
        ElementyComboBox->setCurrentIndex(numer - 1);
    }
    const int i = ElementyComboBox->currentIndex();
    const int n = ElementyComboBox->count();
    if (krok > 0 && i + 1 < n) {
        ElementyComboBox->setCurrentIndex(i + 1);
    } else if (krok < 0 && i > 0) {
        ElementyComboBox->setCurrentIndex(i - 1);
    } else {
        // The first line in that direction with a listed element.
        for (int proba = 0; proba < liczbaLinii; ++proba) {
            int l = LiniaComboBox->currentIndex() + krok;
            if (l >= liczbaLinii)
                l = 0;
            else if (l < 0)
                l = liczbaLinii - 1;
            LiniaComboBox->setCurrentIndex(l);
            nrLinii = l + 1;
            const int ile = wypelnijListeElementow(nrLinii);
            if (ile > 0) {
                ElementyComboBox->setCurrentIndex(krok > 0 ? 0 : ile - 1);
                break;
            }
        }
    }
    nrLinii = naLiczbe(LiniaComboBox->currentText());
    const int e = naLiczbe(ElementyComboBox->currentText());
    numer = e >= 1 && e <= liczbaElementowLinii ? e : 0;
    pokazDane();
}

void TElementyLinioweForm::pokazTyp(const TypElementu* t)
{
    std::string nazwa;
    if (t)
        t->podajNazweTypu(&nazwa);
    const int i = t ? TypWyborComboBox->findText(doEkranu(nazwa), Qt::MatchExactly) : -1;
    TypWyborComboBox->setCurrentIndex(i >= 0 ? i : 0);
}

void TElementyLinioweForm::pokazNiezadeklarowany(bool jest)
{
    TypCzujkaPanel->show();
    TypCzujkaPanel->setEnabled(false);
    pokazTyp(jest ? typ() : nullptr);
    NrFabrycznyMaskEdit->setText(NUMER_ZEROWY);
    TrybComboBox->clear();
    TrybRichEdit->clear();
    wybierzPozycje(StrefaComboBox, -1);
    wyczyscPodglad(KomunikatMemo);
    TypWyborComboBox->setEnabled(jest);
    FabrycznyCheckBox->setEnabled(jest);
    NrFabrycznyMaskEdit->setEnabled(jest && FabrycznyCheckBox->isChecked());
}

void TElementyLinioweForm::pokazObiekt()
{
    zapamietajPozycje();
    ukryjPanele();
    TypElementu* t = typ();
    if (t->podajNazweTypu(nullptr) == 0) {
        pokazNiezadeklarowany(true);
        return;
    }
    TypWyborComboBox->setEnabled(true);
    FabrycznyCheckBox->setEnabled(true);
    NrFabrycznyMaskEdit->setEnabled(FabrycznyCheckBox->isChecked());
    pokazTyp(t);
    NrFabrycznyMaskEdit->setText(QString::fromStdString(kopieElementow(podajIndeks())->podajNumerSeryjny()));
    if (t->czyOstrzegacz()) {
        pokazCzujke(t);
    } else if (!pokazModul(t)) {
        // A type with no settings of its own.
        const QString numerFabryczny = NrFabrycznyMaskEdit->text();
        pokazNiezadeklarowany(true);
        pokazTyp(t);
        NrFabrycznyMaskEdit->setText(numerFabryczny);
    }
}

void TElementyLinioweForm::pokazBrak()
{
    zapamietajPozycje();
    ukryjPanele();
    pokazNiezadeklarowany(false);
}

void TElementyLinioweForm::fabrycznyKlikniety()
{
    NrFabrycznyMaskEdit->setEnabled(FabrycznyCheckBox->isChecked() && czyJestObiekt());
}

void TElementyLinioweForm::numerFabrycznyZmieniony()
{
    int kursor = NrFabrycznyMaskEdit->cursorPosition();
    // Blanks of the mask and missing characters count as '0'; a character
    // outside the panel's digits and letters counts as 0 as well.
    QString tekst = NrFabrycznyMaskEdit->displayText().toUpper().leftJustified(Element::DLUGOSC_NUMERU, QLatin1Char('0'), true);
    tekst.replace(QLatin1Char(' '), QLatin1Char('0'));
    int dane[6];
    Element::dekodujNumerSeryjny(tekst.toLatin1().toStdString(), dane);
    if (kopieElementow(podajIndeks())->ustalDane(dane) != 0)
        kursor = qMax(0, kursor - 1);
    pokazDane();
    NrFabrycznyMaskEdit->setCursorPosition(kursor);
}

void TElementyLinioweForm::typWybrany()
{
    const int kod = kodTypuZNazwy(TypWyborComboBox->itemText(TypWyborComboBox->currentIndex()));
    kopieElementow(podajIndeks())->ustalTyp(kod);
    pokazDane();
}

void TElementyLinioweForm::strefaWybrana()
{
    const int z = naLiczbe(StrefaComboBox->currentText());
    if (czyNumerStrefy(z) && typ()->ustalPrzypisanie(z) == 0) {
        pokazKomunikatStrefy(KomunikatMemo, z);
        return;
    }
    wybierzPozycje(StrefaComboBox, -1);
    pokazKomunikatStrefy(KomunikatMemo, 0);
}

int TElementyLinioweForm::sprawdzNumerLogiczny()
{
    // With no element shown the answer is stay: "next", "previous", a
    // change of line and OK then do nothing until an element is shown.
    const int indeks = podajIndeks();
    Element* biezacy = kopieElementow(indeks);
    if (!biezacy)
        return 2;
    const ObiektSystemowy obiekt = biezacy->podajTyp()->podajObiektSystemowy();
    const int nr = biezacy->podajTyp()->podajPrzypisanie();
    if (obiekt == ObiektSystemowy::Brak || nr == 0)
        return 1;
    // A check asked for while its warning is open (a field left as the
    // warning takes the focus) waits for that one: stay.
    if (PowtNrLogicznyForm && PowtNrLogicznyForm->isVisible())
        return 2;
    for (int i = 1; i <= liczbaElementow; ++i) {
        Element* inny = kopieElementow(i);
        if (i == indeks || !inny)
            continue;
        TypElementu* t = inny->podajTyp();
        if (t->podajPrzypisanie() != nr)
            continue;
        // Every HIB and HOF type numbers the same sounders.
        if (t->podajObiektSystemowy() != obiekt)
            continue;
        std::string nazwa;
        t->podajNazweTypu(&nazwa);
        TPowtNrLogicznyForm* d = utworzForme(PowtNrLogicznyForm, this);
        d->ustalNumer(nr);
        d->ustalNazwe(doEkranu(nazwa));
        d->ustalElement(inny->podajNrElementu());
        d->ustalLinie(inny->podajNrLinii());
        // Every showing starts from no answer: only OK means OK.
        odpowiedz = 0;
        if (d->exec() == QDialog::Accepted)
            ustalOdpowiedz(1);
        if (odpowiedz != 1)
            return 2;
        t->ustalPrzypisanie(0);
    }
    return 1;
}

void TElementyLinioweForm::zatwierdz()
{
    // A typed logical number is taken first, so the check sees it.
    zakonczEdycje();
    if (sprawdzNumerLogiczny() == 2)
        return;
    TEdytorForm::zatwierdz();
}

void TElementyLinioweForm::zatwierdzKopie()
{
    // Data words (the type object made again for the copy's code), then
    // mode, group and assignment through the type's setters.
    kopieElementow.zatwierdz([](Element& kopia, Element& cel) { cel.kopiuj(kopia); });
}
