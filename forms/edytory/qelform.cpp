/*
 * Edits one QEL at a time: the messages of its two inputs, the variant of its output and, once
 * unlocked, the mode of each input. The handlers write to the working copy of the current element,
 * and where a change affects other fields they redraw the form through pokazDane. The zones or
 * inputs assigned to the variant are kept apart from the copy, as rows of stosRoboczy filed under
 * the owner kind and the QEL number. zatwierdzKopie carries the fields of the copies to the model.
 * A refresh may also queue the question that unlocks the input modes, which is asked after the
 * refresh has ended.
 */
#include "forms/edytory/qelform.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "centrala.h"
#include "forms/listy/listastref.h"
#include "forms/listy/listawejsc.h"
#include "forms/listy/wyborwejsc.h"
#include "forms/ramka/teksty.h"
#include "forms/ramka/wiersze.h"
#include "rodzajeprzypisan.h"
#include "stos.h"

TQelForm* QelForm = nullptr;

void otworzQel(QWidget* wlasciciel)
{
    otworzEdytor(QelForm, wlasciciel);
}

namespace {

// Tied to KOMUNIKATY, which has to hold two rows for each input.
constexpr int WEJSC = 2;

// The message rows in layout order: label, its text, the edit, getter, setter.
struct OpisKomunikatu {
    // The two names here must stay plain Latin-1 and match the keys of the caption table in the
    // constructor, while the text is read as UTF-8.
    const char* etykieta;
    const char* tekst;
    const char* pole;
    std::string (Qel::*podaj)() const;
    int (Qel::*ustal)(const std::string&);
};

// The order matters beyond the layout: the constructor finds an input's messages by position,
// fault first and technical alarm second, with input 1 before input 2.
const OpisKomunikatu KOMUNIKATY[] = {
    {"KomUszk1Label", "Komunikat uszkodzenia niemaskowalnego  WEJŚCIA 1", "KomUszkWej1Edit",
     &Qel::podajKomUszkWej1, &Qel::ustalKomUszkWej1},
    {"KomAlm1Label", "Komunikat alarmu technicznego  WEJŚCIA 1", "KomAlmWej1Edit", &Qel::podajKomAlmWej1,
     &Qel::ustalKomAlmWej1},
    {"KomUszk2Label", "Komunikat uszkodzenia niemaskowalnego WEJŚCIA 2", "KomUszkWej2Edit",
     &Qel::podajKomUszkWej2, &Qel::ustalKomUszkWej2},
    {"KomAlm2Label", "Komunikat alarmu technicznego  WEJŚCIA 2", "KomAlmWej2Edit", &Qel::podajKomAlmWej2,
     &Qel::ustalKomAlmWej2},
};

}  // namespace

QString TQelForm::pytanieOOpcje()
{
    // Built into the program: not taken from the language libraries.
    return QStringLiteral("W centrali w wersji KRX V4.0 lub wyższej,\n"
                          "istnieje możliwość zaprogramowania wejść QEL\n"
                          "jako wejścia alarmu pożarowego.\n"
                          "Czy chcesz odblokawać tę opcję?     ");
}

TQelForm::TQelForm(QWidget* wlasciciel) : TEdytorForm(wlasciciel)
{
    setObjectName(QStringLiteral("QelForm"));
    setWindowTitle(QStringLiteral("QEL"));

    const NaglowekUrzadzenia r = utworzNaglowekWejsc(this, QStringLiteral("Numer QEL"));
    ElementEdit = r.polozenie;

    auto* KomunikatyGroupBox = nazwany(new QGroupBox(QStringLiteral("Komunikaty użytkownika"), this),
                                       QStringLiteral("KomunikatyGroupBox"));
    auto* komUklad = new QVBoxLayout(KomunikatyGroupBox);
    // These rows must be built before the input rows further down, which take their label and edit
    // pointers from komunikaty.
    for (const OpisKomunikatu& o : KOMUNIKATY) {
        Komunikat k;
        k.etykieta = nazwany(new QLabel(QString::fromUtf8(o.tekst), KomunikatyGroupBox), QString::fromLatin1(o.etykieta));
        k.pole = nazwany(new QLineEdit(KomunikatyGroupBox), QString::fromLatin1(o.pole));
        k.pole->setMaxLength(ZNAKOW_KOMUNIKATU_WEJSC);
        // Measured with the wide letter M, so a message of full length fits without scrolling.
        k.pole->setMinimumWidth(k.pole->fontMetrics().horizontalAdvance(QLatin1Char('M')) * ZNAKOW_KOMUNIKATU_WEJSC);
        k.podaj = o.podaj;
        k.ustal = o.ustal;
        komUklad->addWidget(k.etykieta);
        komUklad->addWidget(k.pole);
        komunikaty.push_back(k);
    }

    auto* WariantGroupBox = nazwany(new QGroupBox(QStringLiteral("Wariant zadziałania"), this),
                                    QStringLiteral("WariantGroupBox"));
    WariantComboBox = nazwany(new QComboBox(WariantGroupBox), QStringLiteral("WariantComboBox"));
    ustalPoleLiczbowe(WariantComboBox);
    WariantComboBox->setMinimumContentsLength(3);
    WariantComboBox->setMaxVisibleItems(20);
    WariantRichEdit = nazwany(new QTextEdit(WariantGroupBox), QStringLiteral("WariantRichEdit"));
    WariantRichEdit->setReadOnly(true);
    WariantRichEdit->setFixedHeight(WariantRichEdit->fontMetrics().lineSpacing() * 4 + 12);
    auto* SterfyGroupBox = nazwany(new QGroupBox(QStringLiteral("Przypisane strefy/elementy"), WariantGroupBox),
                                   QStringLiteral("SterfyGroupBox"));
    StrefyButton = nazwany(new QPushButton(QStringLiteral("Przeglądaj/Zmień"), SterfyGroupBox),
                           QStringLiteral("StrefyButton"));
    auto* Label1 = nazwany(new QLabel(QStringLiteral("Ilość:"), SterfyGroupBox), QStringLiteral("Label1"));
    IlePrzypLabel = nazwany(new QLabel(SterfyGroupBox), QStringLiteral("IlePrzypLabel"));
    IlePrzypLabel->setMinimumWidth(IlePrzypLabel->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
    auto* sterfyUklad = new QGridLayout(SterfyGroupBox);
    sterfyUklad->addWidget(StrefyButton, 0, 0, 1, 2);
    sterfyUklad->addWidget(Label1, 1, 0);
    sterfyUklad->addWidget(IlePrzypLabel, 1, 1);
    auto* wariantUklad = new QHBoxLayout(WariantGroupBox);
    wariantUklad->addWidget(WariantComboBox, 0, Qt::AlignTop);
    wariantUklad->addWidget(WariantRichEdit, 1);
    wariantUklad->addWidget(SterfyGroupBox);

    // The two input-mode rows, one definition.
    GroupBox2 = nazwany(new QGroupBox(QStringLiteral("Kontrola wejść"), this), QStringLiteral("GroupBox2"));
    auto* wejUklad = new QGridLayout(GroupBox2);
    // Rows are numbered from 1, while the grid and the vectors count from 0, hence the i - 1 in
    // what follows.
    wejscia = zbudujWiersze<Wejscie>(WEJSC, [&](int i) {
        Wejscie w;
        auto* etykieta = nazwany(new QLabel(QStringLiteral("Wejście %1:").arg(i), GroupBox2),
                                 nazwaWiersza("Wejscie%1Label", i));
        w.tryb = nazwany(new QComboBox(GroupBox2), nazwaWiersza("Wejscie%1ComboBox", i));
        w.etykietaStrefy = nazwany(new QLabel(QStringLiteral("Strefa:"), GroupBox2), nazwaWiersza("StrefaWe%1Label", i));
        w.strefa = nazwany(new QComboBox(GroupBox2), nazwaWiersza("StrefaWe%1ComboBox", i));
        ustalPoleLiczbowe(w.strefa);
        w.strefa->setMinimumContentsLength(5);
        for (int m = 0; m < 2; ++m) {
            // Input 1 takes messages 0 and 1, input 2 takes 2 and 3. For i = 2 and m = 1 the index
            // is 2 * 1 + 1 = 3, the technical alarm message of input 2.
            const Komunikat& k = komunikaty[size_t(2 * (i - 1) + m)];
            w.komunikaty.push_back(k.etykieta);
            w.komunikaty.push_back(k.pole);
        }
        wejUklad->addWidget(etykieta, i - 1, 0);
        wejUklad->addWidget(w.tryb, i - 1, 1);
        wejUklad->addWidget(w.etykietaStrefy, i - 1, 2);
        wejUklad->addWidget(w.strefa, i - 1, 3);
        return w;
    });
    wejUklad->setColumnStretch(4, 1);

    auto* przyciski = dodajPrzyciski(QStringLiteral("OK"), QStringLiteral("&Anuluj"), "WyjdzButton");

    // The window keeps its size from element to element: what an element
    // does not show leaves room at the foot.
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(r.numer.ramka);
    uklad->addWidget(r.element);
    uklad->addWidget(KomunikatyGroupBox);
    uklad->addWidget(WariantGroupBox);
    uklad->addWidget(GroupBox2);
    uklad->addStretch(1);
    uklad->addWidget(przyciski);
    GroupBox2->hide();

    ustalListeNumerow(r.numer.lista, r.numer.nastepny, r.numer.poprzedni, r.filtr);
    ustalPolaDanych({KomunikatyGroupBox, WariantGroupBox, StrefyButton, GroupBox2});
    ustalStosRoboczy(true);
    // Both zone labels share number 4022 because their caption is the same; the other entries each
    // have a number of their own.
    ustalTabeleNapisow({{"", 4001},
                        {"GroupBox1", 4004},
                        {"WyjdzButton", 4002},
                        {"AnulujButton", 4003},
                        {"ElementGroupBox", 4005},
                        {"NastepnyButton", 4006},
                        {"PoprzedniButton", 4007},
                        {"PrzypisaneBox", 4008},
                        {"KomunikatyGroupBox", 4009},
                        {"WariantGroupBox", 4010},
                        {"SterfyGroupBox", 4011},
                        {"KomUszk1Label", 4012},
                        {"KomAlm1Label", 4013},
                        {"KomUszk2Label", 4014},
                        {"KomAlm2Label", 4015},
                        {"Label1", 4016},
                        {"StrefyButton", 4017},
                        {"Wejscie1Label", 4020},
                        {"Wejscie2Label", 4021},
                        {"StrefaWe1Label", 4022},
                        {"StrefaWe2Label", 4022}});

    // textEdited comes from the user's typing and not from setText, so filling the fields in
    // pokazObiekt does not write back to the copy. The lambda holds its own copy of the row, that
    // is the pointers to the edit and the setter. There is no redraw here: pokazObiekt strips
    // trailing spaces, so a space typed between two words would vanish at once.
    for (const Komunikat& k : komunikaty)
        naEdycje(k.pole, &QLineEdit::textEdited, [this, k] {
            (kopieQel(numer)->*k.ustal)(zEkranu(k.pole->text()));
        });
    // Two signals are needed: activated reports a pick from the list, editingFinished a number
    // typed by hand. One choice can raise both, so wariantWybrany has to bear being run twice with
    // the same value.
    naEdycje(WariantComboBox, &QComboBox::activated, [this] { wariantWybrany(); });
    naEdycje(WariantComboBox->lineEdit(), &QLineEdit::editingFinished, [this] { wariantWybrany(); });
    naEdycje(StrefyButton, &QPushButton::clicked, [this] { otworzListe(); });
    for (int i = 1; i <= WEJSC; ++i) {
        const Wejscie& w = wejscia[size_t(i - 1)];
        naEdycje(w.tryb, &QComboBox::activated, [this, i] { trybWybrany(i); });
        naEdycje(w.strefa, &QComboBox::activated, [this, i] { strefaWybrana(i); });
        naEdycje(w.strefa->lineEdit(), &QLineEdit::editingFinished, [this, i] { strefaWybrana(i); });
    }
}

int TQelForm::strefaWejscia(const Qel* q, int i)
{
    return i == 1 ? q->podajStrefeWejscia1() : q->podajStrefeWejscia2();
}

// Any i other than 1 is taken as input 2, both here and in strefaWejscia, so callers must pass 1
// or 2. Zone 0 marks a technical alarm input.
void TQelForm::ustalStrefeWejscia(Qel* q, int i, int strefa)
{
    if (i == 1)
        q->ustalStrefeWejscia1(strefa);
    else
        q->ustalStrefeWejscia2(strefa);
}

bool TQelForm::czyPelnyUklad() const
{
    // isHidden tells whether the group itself was hidden, so the answer also holds while the whole
    // window is not on screen; isVisible would then be false in both layouts.
    return !GroupBox2->isHidden();
}

bool TQelForm::czyWFiltrze(int nr) const
{
    return czyZadeklarowany(Qel::KOD_TYPU, Qel::KOD_TYPU, nr);
}

// The lists are filled anew at each opening because their lengths follow the configuration: zones
// 1 to liczbaStref and variants 0 to maksKryteriumQel. They must be ready before wybierzPierwszy
// picks an element to show.
void TQelForm::przyOtwarciu()
{
    // Both flags start clear, so a question left queued from an earlier opening does not block a
    // new one.
    pytanieOtwarte = false;
    pytanieZaplanowane = false;
    TEdytorForm::przyOtwarciu();
    const QStringList strefy = liczby(1, liczbaStref);
    WariantComboBox->clear();
    WariantComboBox->addItems(liczby(0, maksKryteriumQel));
    // The positions carry meaning: index 0 is the technical alarm and index 1 the fire alarm.
    // pokazObiekt and trybWybrany rely on this order.
    const QStringList tryby = {tekst(536, QStringLiteral("Alarm techniczny")),
                               tekst(537, QStringLiteral("Alarm pożarowy"))};
    for (Wejscie& w : wejscia) {
        w.strefa->clear();
        w.strefa->addItems(strefy);
        w.tryb->clear();
        w.tryb->addItems(tryby);
    }
    // The editor opens on the first listed QEL, in the compact layout. Where
    // the firmware offers the input modes, the window has their room from
    // the start, so it keeps its size once the user unlocks them.
    wybierzPierwszy();
    // Comes after the selection, so a group shown by then is put away. Later refreshes decide
    // again through ustalUklad.
    GroupBox2->hide();
    // sizePolicy returns a copy, so the change takes effect only with the setSizePolicy call
    // below.
    QSizePolicy p = GroupBox2->sizePolicy();
    p.setRetainSizeWhenHidden(czyAlarmPozarowyQel());
    GroupBox2->setSizePolicy(p);
}

void TQelForm::zatwierdzKopie()
{
    // Field order: the variant before k (k is kept only for variants 18, 19).
    kopieQel.zatwierdz([](Qel& k, Qel& c) {
        // podajOpisKryterium returns the variant number besides writing the description; null is
        // passed since only the number is wanted. pokazObiekt shows the same return value in the
        // variant field.
        c.ustalWariant(k.podajOpisKryterium(nullptr, 0));
        c.ustalLiczbeStrefK(k.podajLiczbeStrefK());
        c.ustalKomUszkWej1(k.podajKomUszkWej1());
        c.ustalKomUszkWej2(k.podajKomUszkWej2());
        c.ustalKomAlmWej1(k.podajKomAlmWej1());
        c.ustalKomAlmWej2(k.podajKomAlmWej2());
        c.ustalStrefeWejscia1(k.podajStrefeWejscia1());
        c.ustalStrefeWejscia2(k.podajStrefeWejscia2());
        c.ustalOpcjePozarowa(k.czyOpcjaPozarowa());
    });
}

// Chooses between two layouts. The input modes show only if the firmware offers them and this
// element has the option unlocked. If the firmware offers them but the element is still locked,
// the question is queued; if the firmware does not, the group stays hidden and nothing is asked.
void TQelForm::ustalUklad()
{
    const Qel* q = kopieQel(numer);
    const bool opcja = czyAlarmPozarowyQel();
    const bool pelny = opcja && q->czyOpcjaPozarowa() != 0;
    GroupBox2->setVisible(pelny);
    if (opcja && !pelny && !pytanieOtwarte && !pytanieZaplanowane) {
        // Asked at every refresh until the answer is Yes, each time once the
        // refresh is over, from the event loop (never while painting).
        pytanieZaplanowane = true;
        // Passing this as the context drops the pending call if the form is destroyed first. The
        // flag set above keeps several refreshes in a row from queuing several questions.
        QTimer::singleShot(0, this, [this] { zapytajOOpcje(); });
    }
}

void TQelForm::zapytajOOpcje()
{
    // Cleared before the checks, so that an early return still lets the next refresh queue the
    // question again.
    pytanieZaplanowane = false;
    // Time has passed since the question was queued: the window may have closed, the element may
    // be gone, or the one now shown may already be unlocked.
    if (pytanieOtwarte || !isVisible() || !czyJestObiekt() || kopieQel(numer)->czyOpcjaPozarowa())
        return;
    // The box runs its own event loop, in which the form can be refreshed while the question is
    // still open. The flag stops such a refresh from queuing a second one.
    pytanieOtwarte = true;
    const QMessageBox::StandardButton odpowiedz =
        oknoKomunikatu(this, QMessageBox::Warning, windowTitle(), pytanieOOpcje(), QMessageBox::Yes | QMessageBox::No);
    pytanieOtwarte = false;
    // No (or the box closed): the compact layout stays and the next refresh
    // asks again.
    if (odpowiedz != QMessageBox::Yes || !czyJestObiekt())
        return;
    // One Yes unlocks every QEL and not just the one shown, so moving to another element does not
    // ask again. Only the copies are changed; the model gets the option in zatwierdzKopie.
    for (int n = 1; n <= liczbaQel; ++n)
        if (Qel* k = kopieQel(n))
            k->ustalOpcjePozarowa(1);
    pokazDane();
}

void TQelForm::pokazObiekt()
{
    Qel* q = kopieQel(numer);
    IlePrzypLabel->clear();
    ustalUklad();
    for (const Komunikat& k : komunikaty)
        k.pole->setText(bezKoncowychSpacji(doEkranu((q->*k.podaj)()), KoncoweZnaki::Spacje));
    std::string opis;
    const int v = q->podajOpisKryterium(&opis, 0);
    // A variant the list does not offer still shows, as typed text.
    pokazWartosc(WariantComboBox, v);
    WariantRichEdit->setPlainText(doEkranu(opis));
    ElementEdit->setText(tekstNosiciela(Qel::KOD_TYPU, Qel::KOD_TYPU, numer));
    if (q->podajRodzajZrodla() != 0) {
        StrefyButton->setEnabled(true);
        // Counted in the working table, so rows added or removed in the open editor show before
        // they are committed.
        IlePrzypLabel->setText(QString::number(stosRoboczy->podajLiczbePrzypisan(Qel::RODZAJ_WLASCICIELA, numer, 0, 0)));
    } else {
        StrefyButton->setEnabled(false);
    }
    for (int i = 1; i <= WEJSC; ++i) {
        const Wejscie& w = wejscia[size_t(i - 1)];
        const int z = strefaWejscia(q, i);
        // No separate mode is stored: the zone number decides it. Zone 5 gives index 1, shows the
        // zone field with 5 and disables the input's two messages; zone 0 gives index 0, hides the
        // zone field and enables them.
        w.tryb->setCurrentIndex(z != 0 ? 1 : 0);
        if (z != 0) {
            // A zone outside the list still shows as typed text.
            pokazWartosc(w.strefa, z);
        }
        w.etykietaStrefy->setVisible(z != 0);
        w.strefa->setVisible(z != 0);
        // A fire-alarm input has no user messages.
        for (QWidget* m : w.komunikaty)
            m->setEnabled(z == 0);
    }
}

void TQelForm::pokazBrak()
{
    // ElementEdit keeps the line position of the QEL shown last.
    IlePrzypLabel->clear();
    for (const Komunikat& k : komunikaty)
        k.pole->setText(QString(ZNAKOW_KOMUNIKATU_WEJSC, QLatin1Char(' ')));
    // The field is editable and can hold a number that no list item stands for, so the text is
    // cleared as well as the index.
    WariantComboBox->setCurrentIndex(-1);
    WariantComboBox->setEditText(QString());
    WariantRichEdit->clear();
}

void TQelForm::wariantWybrany()
{
    Qel* q = kopieQel(numer);
    // Read before the variant changes, for the comparison below.
    const int przed = q->podajRodzajZrodla();
    bool liczba = false;
    const int v = WariantComboBox->currentText().trimmed().toInt(&liczba);
    // Code 0 means accepted, anything else refused. Text such as "abc" or "-1" gives 1 without
    // calling the setter, while "7" goes to ustalWariant, which has the last word.
    przyjete(WariantComboBox, liczba && v >= 0 ? q->ustalWariant(v) : 1);
    // Another criterion kind: the rows of the old one and k go.
    if (q->podajRodzajZrodla() != przed) {
        q->ustalLiczbeStrefK(1);
        stosRoboczy->usunPrzypisania(Qel::RODZAJ_WLASCICIELA, numer, 0, 0);
    }
    // Runs after a refusal too, so the field returns to the variant the copy holds.
    pokazDane();
}

// Choosing fire alarm for an input that already has zone 7 leaves it at 7. Switching to technical
// alarm stores 0 and so loses the 7; switching back then starts from zone 1.
void TQelForm::trybWybrany(int i)
{
    Qel* q = kopieQel(numer);
    if (wejscia[size_t(i - 1)].tryb->currentIndex() == 0)
        ustalStrefeWejscia(q, i, 0);
    else if (strefaWejscia(q, i) == 0)
        ustalStrefeWejscia(q, i, 1);  // a fire-alarm input starts at zone 1
    pokazDane();
}

void TQelForm::strefaWybrana(int i)
{
    QComboBox* c = wejscia[size_t(i - 1)].strefa;
    const int z = naLiczbe(c->currentText());
    // Only a number that czyNumerStrefy accepts reaches the copy; otherwise the input keeps its
    // zone. No redraw follows, since no other field depends on which nonzero zone is set.
    if (przyjete(c, czyNumerStrefy(z) ? 0 : 1))
        ustalStrefeWejscia(kopieQel(numer), i, z);
}

// The source kind of the variant picks the list to open. All the lists edit the rows of this QEL
// in stosRoboczy and call odswiez to bring the form, with its assignment count, up to date.
void TQelForm::otworzListe()
{
    Qel* q = kopieQel(numer);
    const int nr = numer;
    auto odswiez = [this] { pokazDane(); };
    switch (q->podajRodzajZrodla()) {
    case int(RodzajWejsc::Qel):
    case int(RodzajWejsc::Qov):
        // The QEL and QOV input lists take the same arguments; the kind passed first tells them
        // apart.
        otworzListeWejsc(this, RodzajWejsc(q->podajRodzajZrodla()),
                         {Qel::RODZAJ_WLASCICIELA, nr, stosRoboczy.get(), odswiez});
        break;
    case ZRODLO_STREFY: {
        WlascicielStref w;
        w.rodzaj = Qel::RODZAJ_WLASCICIELA;
        w.nr = nr;
        w.stos = stosRoboczy.get();
        w.kzN = q->czyKryteriumKzN() != 0;
        // Both callbacks keep the plain pointer q into the working copies, so they may be called
        // only while those copies exist. k lives in the copy and not among the assignment rows,
        // which is why the list needs them.
        w.podajK = [q] { return q->podajLiczbeStrefK(); };
        w.ustalK = [q](int k) { q->ustalLiczbeStrefK(k); };
        w.odswiez = odswiez;
        otworzListeStref(this, std::move(w));
        break;
    }
    // A kind without a list opens nothing. For kind 0 pokazObiekt has already disabled the button.
    default:
        break;
    }
}
