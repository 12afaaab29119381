// The zone device panel of the line element editor: zone, zone message,
// group, and one of three mode panels: the general mode list, the
// multi-sensor panel and the heat-class panel.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include "centrala.h"
#include "forms/edytory/elementyliniowe/elementylinioweform.h"
#include "forms/edytory/elementyliniowe/panele.h"
#include "forms/ramka/komunikatform.h"
#include "forms/ramka/teksty.h"
#include "forms/ramka/strefy.h"
#include "forms/ramka/zawartosc.h"
#include "typelementu.h"

using namespace panele;

namespace {

// The item index is the value stored in mode bits 4-5, so the order of the texts must not change:
// " -20% " is index 2 and is stored as 0x20.
const QStringList CZULOSC_KAG{QStringLiteral("Normal"), QStringLiteral(" +20% "), QStringLiteral(" -20% "),
                              QStringLiteral(" -40% ")};
// Here sensitivity is the single bit 5, because bit 4 belongs to the heat class on this panel.
const QStringList CZULOSC_KYL{QStringLiteral("Normal"), QStringLiteral(" -20% ")};
const QString BEZ_CZULOSCI = QStringLiteral("  -  ");
// The index is the value of mode bits 2-4, with 0 for a heat sensor that is off: " BR " is index 3
// and is stored as 0x0C.
const QStringList KLASA_CIEPLA{QStringLiteral(" Off"), QStringLiteral(" A1R"), QStringLiteral(" A2R"),
                               QStringLiteral(" BR "), QStringLiteral(" A2S"), QStringLiteral(" BS ")};

// A sensor box: its mode bit, names on both sensor panels (null: the
// heat-class panel has none), text and caption id.
struct Sensor {
    // Serves three purposes: the position in the mode value, the index into the box arrays and the
    // cell in the grid.
    int bit;
    const char* nazwa;
    const char* nazwaKyl;
    const char* tekst;
    int id;
};
// Only bits 0 and 1 may have a heat-class panel name, since sensoryKyl has room for two boxes.
const Sensor SENSORY[4] = {
    {0, "SensorUvCheckBox", "KylSensorUvCheckBox", "Sensor dymu UV", 42080},
    {1, "SensorIrCheckBox", "KylSensorIrCheckBox", "Sensor dymu IR", 42079},
    {2, "SensorCieplaCheckBox", nullptr, "Sensor ciepła", 42081},
    {3, "SensorCoCheckBox", nullptr, "Sensor CO", 42082},
};

// The mask applies after the shift, unlike the in-place masks of ustalBityTrybu. For mode 0x94,
// bity(0x94, 6, 3) gives 2.
int bity(int tryb, int od, int maska) { return (tryb >> od) & maska; }

}  // namespace

// Creates the widgets once and connects them; values come later from pokazCzujke. The handlers
// fetch typ() when they run instead of capturing it, because the panel stays while the current
// element changes.
std::vector<Napis> TElementyLinioweForm::zbudujCzujke(QVBoxLayout* uklad)
{
    TypCzujkaPanel = nazwany(new QWidget(this), QStringLiteral("TypCzujkaPanel"));
    auto* StrefaGroupBox = ramka(TypCzujkaPanel, "StrefaGroupBox", QStringLiteral("Strefa"));
    StrefaComboBox = lista(StrefaGroupBox, "StrefaComboBox", {});
    ustalPoleLiczbowe(StrefaComboBox);
    KomunikatMemo = utworzPodgladKomunikatu(StrefaGroupBox, "KomunikatMemo");
    auto* strefaUklad = new QHBoxLayout(StrefaGroupBox);
    strefaUklad->addWidget(StrefaComboBox, 0, Qt::AlignTop);
    strefaUklad->addWidget(KomunikatMemo, 1);
    GrupaRG = utworzGrupeRadiowa(TypCzujkaPanel, QStringLiteral("GrupaRG"), QStringLiteral("Grupa"),
                                 {QStringLiteral("grupa A"), QStringLiteral("grupa B")});

    // General mode: the type's own modes and the description of the chosen one.
    TrybOgolnyPanel = nazwany(new QWidget(TypCzujkaPanel), QStringLiteral("TrybOgolnyPanel"));
    auto* TrybGroupBox = ramka(TrybOgolnyPanel, "TrybGroupBox", QStringLiteral("Tryb pracy"));
    TrybComboBox = lista(TrybGroupBox, "TrybComboBox", {});
    ustalPoleLiczbowe(TrybComboBox);
    TrybRichEdit = nazwany(new QTextEdit(TrybGroupBox), QStringLiteral("TrybRichEdit"));
    TrybRichEdit->setReadOnly(true);
    TrybRichEdit->setFixedHeight(TrybRichEdit->fontMetrics().lineSpacing() * 4 + 12);
    TrybRichEdit->setMinimumWidth(TrybRichEdit->fontMetrics().averageCharWidth() * 40);
    auto* trybUklad = new QHBoxLayout(TrybGroupBox);
    trybUklad->addWidget(TrybComboBox, 0, Qt::AlignTop);
    trybUklad->addWidget(TrybRichEdit, 1);
    (new QVBoxLayout(TrybOgolnyPanel))->addWidget(TrybGroupBox);

    // The two sensor panels: boxes of the sensors, interaction, sensitivity
    // and (heat-class panel) the heat class.
    TrybKagPanel = nazwany(new QWidget(TypCzujkaPanel), QStringLiteral("TrybKagPanel"));
    TrybKyl90Panel = nazwany(new QWidget(TypCzujkaPanel), QStringLiteral("TrybKyl90Panel"));
    auto* kag = ramka(TrybKagPanel, "TrybKagGroupBox", QStringLiteral("Tryb pracy"));
    auto* kyl = ramka(TrybKyl90Panel, "TrybKylGroupBox", QStringLiteral("Tryb pracy"));
    auto* kagUklad = new QGridLayout(kag);
    auto* kylUklad = new QGridLayout(kyl);
    for (const Sensor& s : SENSORY) {
        auto* b = nazwany(new QCheckBox(QString::fromUtf8(s.tekst), kag), QString::fromLatin1(s.nazwa));
        sensoryKag[size_t(s.bit)] = b;
        kagUklad->addWidget(b, s.bit / 2, s.bit % 2);
        // clicked comes only from the user, so the setChecked calls made while showing an element
        // do not write back. The last argument asks for a redraw, since the number of sensors on
        // decides which boxes stay enabled.
        naEdycje(b, &QCheckBox::clicked, [this, b, s] { ustalBityTrybu(1 << s.bit, b->isChecked() ? 1 << s.bit : 0, true); });
        if (!s.nazwaKyl)
            continue;
        auto* k = nazwany(new QCheckBox(QString::fromUtf8(s.tekst), kyl), QString::fromLatin1(s.nazwaKyl));
        sensoryKyl[size_t(s.bit)] = k;
        kylUklad->addWidget(k, 0, s.bit);
        naEdycje(k, &QCheckBox::clicked, [this, k, s] { ustalBityTrybu(1 << s.bit, k->isChecked() ? 1 << s.bit : 0, true); });
    }
    KylSensorCieplaComboBox = lista(kyl, "KylSensorCieplaComboBox", KLASA_CIEPLA);
    kylUklad->addWidget(nazwany(new QLabel(QStringLiteral("Sensor ciepła"), kyl), QStringLiteral("KylSensorCieplaLabel")), 1, 0);
    kylUklad->addWidget(KylSensorCieplaComboBox, 1, 1);
    naEdycje(KylSensorCieplaComboBox, &QComboBox::activated, [this] { klasaCieplaWybrana(); });
    // Interaction (bits 6-7) and sensitivity rows of both panels.
    struct Wiersz {
        QWidget* ramka;
        QGridLayout* uklad;
        // Grid row of the interaction; sensitivity takes the row below.
        int od;
        // Address of the form's member, because the box itself is created only in the loop below.
        QComboBox** interakcja;
        QComboBox** czulosc;
        const char* nazwy[4];
        QStringList czuloscPozycje;
        // Must agree with bitCzulosci: 0x30 goes with a shift of 4, 0x20 with a shift of 5.
        int maskaCzulosci;
        int bitCzulosci;
        // How many of the interaction texts this panel offers: the multi-sensor panel takes the
        // first three, the heat-class panel four.
        qsizetype interakcji;
    };
    // clang-format off
    const Wiersz wiersze[2] = {
        {kag, kagUklad, 2, &InterakcjaComboBox, &CzuloscComboBox,
         {"InterakcjaLabel", "InterakcjaComboBox", "CzuloscLabel", "CzuloscComboBox"}, CZULOSC_KAG, 0x30, 4, 3},
        {kyl, kylUklad, 2, &KylInterakcjaComboBox, &KylCzuloscComboBox,
         {"KylInterakcjaLabel", "KylInterakcjaComboBox", "KylCzuloscLabel", "KylCzuloscComboBox"}, CZULOSC_KYL, 0x20, 5, 4},
    };
    // clang-format on
    for (const Wiersz& w : wiersze) {
        QComboBox* i = lista(w.ramka, w.nazwy[1], interakcje().polskie.mid(0, w.interakcji));
        QComboBox* c = lista(w.ramka, w.nazwy[3], w.czuloscPozycje);
        // The longest interaction text would widen the whole form.
        i->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        i->setMinimumContentsLength(24);
        *w.interakcja = i;
        *w.czulosc = c;
        w.uklad->addWidget(nazwany(new QLabel(QStringLiteral("Interakcja:"), w.ramka), QString::fromLatin1(w.nazwy[0])), w.od, 0);
        w.uklad->addWidget(i, w.od, 1);
        w.uklad->addWidget(nazwany(new QLabel(QStringLiteral("Czułość sensorów:"), w.ramka), QString::fromLatin1(w.nazwy[2])), w.od + 1, 0);
        w.uklad->addWidget(c, w.od + 1, 1);
        // The index goes into bits 6-7, so item 2 is stored as 0x80. No redraw is asked for, as no
        // other control depends on the interaction.
        naEdycje(i, &QComboBox::activated, [this, i] { ustalBityTrybu(0xC0, i->currentIndex() << 6, false); });
        // Copied out of w because the handler runs long after the local table is gone; capturing w
        // by reference would leave it dangling.
        const int maska = w.maskaCzulosci, bit = w.bitCzulosci;
        // The enabled test keeps the index of the "  -  " placeholder from being stored as a
        // sensitivity.
        naEdycje(c, &QComboBox::activated, [this, c, maska, bit] {
            if (c->isEnabled())
                ustalBityTrybu(maska, c->currentIndex() << bit, false);
        });
    }
    (new QVBoxLayout(TrybKagPanel))->addWidget(kag);
    (new QVBoxLayout(TrybKyl90Panel))->addWidget(kyl);

    auto* lewa = new QVBoxLayout;
    lewa->addWidget(StrefaGroupBox);
    lewa->addWidget(GrupaRG.ramka);
    // The mode panels are shown one at a time: their holder asks for the
    // room of the largest, so the window has room for every type's panel.
    QVBoxLayout* tryby = nullptr;
    QWidget* polePrawe = polePaneli(TypCzujkaPanel, tryby);
    for (QWidget* p : {TrybOgolnyPanel, TrybKagPanel, TrybKyl90Panel}) {
        p->layout()->setContentsMargins(0, 0, 0, 0);
        tryby->addWidget(p);
    }
    tryby->addStretch(1);
    auto* prawa = new QVBoxLayout;
    prawa->addWidget(polePrawe, 1);
    auto* czujka = new QHBoxLayout(TypCzujkaPanel);
    czujka->setContentsMargins(0, 0, 0, 0);
    czujka->addLayout(lewa);
    czujka->addLayout(prawa, 1);
    uklad->addWidget(TypCzujkaPanel);

    naEdycje(StrefaComboBox, &QComboBox::activated, [this] { strefaWybrana(); });
    // lineEdit() is null for a box that is not editable, so both number boxes must be editable
    // before these connections are made. Typed text and picked items end in the same handler.
    naEdycje(StrefaComboBox->lineEdit(), &QLineEdit::editingFinished, [this] { strefaWybrana(); });
    naEdycje(GrupaRG.przyciski, &QButtonGroup::idClicked, [this] { typ()->ustalGrupe(GrupaRG.indeks()); });
    naEdycje(TrybComboBox, &QComboBox::activated, [this] { trybWybrany(); });
    naEdycje(TrybComboBox->lineEdit(), &QLineEdit::editingFinished, [this] { trybWybrany(); });

    // clang-format off
    std::vector<Napis> n = {{"StrefaGroupBox", 42043}, {"GrupaRG", 42044}, {"GrupaRG_0", 42045},
                            {"GrupaRG_1", 42046}, {"TrybGroupBox", 42047}, {"TrybKagGroupBox", 42047},
                            {"TrybKylGroupBox", 42047}, {"KylSensorCieplaLabel", 42081},
                            {"InterakcjaLabel", 42083}, {"KylInterakcjaLabel", 42083},
                            {"CzuloscLabel", 42084}, {"KylCzuloscLabel", 42084}};
    // clang-format on
    for (const Sensor& s : SENSORY) {
        // The boxes of one sensor on the two panels share a caption id, so they read the same in
        // every language.
        n.push_back({s.nazwa, s.id});
        if (s.nazwaKyl)
            n.push_back({s.nazwaKyl, s.id});
    }
    return n;
}

// Covers the item texts of the interaction lists, which the caption table returned by zbudujCzujke
// does not hold.
void TElementyLinioweForm::ustalNapisyCzujki()
{
    ustalPozycje(InterakcjaComboBox, interakcje());
    ustalPozycje(KylInterakcjaComboBox, interakcje());
}

// Hides all three mode panels first, then shows exactly one. The heat-class test comes first, so
// such a type gets that panel whatever podajSensory returns; a type with neither heat class nor
// sensors falls back to the general list.
void TElementyLinioweForm::pokazCzujke(const TypElementu* t)
{
    for (QWidget* p : {TrybOgolnyPanel, TrybKagPanel, TrybKyl90Panel}) {
        p->hide();
        p->setEnabled(false);
    }
    sensoryKag[2]->setEnabled(false);
    sensoryKag[3]->setEnabled(false);
    TypCzujkaPanel->show();
    TypCzujkaPanel->setEnabled(true);
    // A zone outside the model's zones (a damaged file) shows as blank.
    const int z = t->podajPrzypisanie();
    // Zones count from 1 and items from 0, so zone 5 selects item 4.
    wybierz(StrefaComboBox, czyNumerStrefy(z) ? z - 1 : -1);
    pokazKomunikatStrefy(KomunikatMemo, z);
    GrupaRG.wybierz(t->podajGrupe());
    if (t->czyKlasaCiepla())
        pokazTrybKyl90(t);
    else if (t->podajSensory() != 0)
        pokazTrybKag(t);
    else
        pokazTrybOgolny(t);
}

// Rebuilds the list for each element shown, because the modes depend on the type. Each character
// of opcje stands for one mode, with 'A' for the two-digit 10: "12A" becomes the items 1, 2 and
// 10.
void TElementyLinioweForm::pokazTrybOgolny(const TypElementu* t)
{
    TrybOgolnyPanel->show();
    TrybOgolnyPanel->setEnabled(true);
    std::string opcje;
    const int n = t->podajListeTrybow(&opcje);
    QStringList pozycje;
    for (int i = 0; i < n && i < int(opcje.size()); ++i)
        pozycje << (opcje[size_t(i)] == 'A' ? QStringLiteral("10") : QString(QLatin1Char(opcje[size_t(i)])));
    TrybComboBox->clear();
    TrybComboBox->addItems(pozycje);
    std::string opis;
    // With 0 as the argument the returned number is taken as the current mode; trybWybrany passes
    // the mode it wants described instead.
    const int tryb = t->podajOpisTrybu(&opis, 0);
    // A list may skip a mode (RYF has no 4): the item that shows the mode.
    wybierz(TrybComboBox, int(pozycje.indexOf(QString::number(tryb))));
    TrybRichEdit->setPlainText(doEkranu(opis));
}

// Reads the mode value as sensors in bits 0-3, sensitivity in bits 4-5 and interaction in bits
// 6-7. Mode 0x85 on a type with all four sensors ticks UV and heat, shows interaction item 2 and
// normal sensitivity, and leaves all four boxes enabled.
void TElementyLinioweForm::pokazTrybKag(const TypElementu* t)
{
    TrybKagPanel->show();
    TrybKagPanel->setEnabled(true);
    const int tryb = t->podajTryb();
    const int ma = t->podajSensory();
    int wlaczone = 0;
    for (int b = 0; b < 4; ++b) {
        const bool jest = (ma >> b) & 1;
        // A mode bit for a sensor the type does not have is shown as off and is not counted.
        const bool wl = jest && ((tryb >> b) & 1);
        sensoryKag[size_t(b)]->setChecked(wl);
        // The last sensor on cannot be switched off; one that is off can
        // always be switched on.
        sensoryKag[size_t(b)]->setEnabled(jest && !wl);
        wlaczone += wl;
    }
    // Interaction needs at least two sensors. Only the display goes to item 0 here; bits 6-7 of
    // the mode are not written.
    if (wlaczone <= 1) {
        InterakcjaComboBox->setCurrentIndex(0);
        InterakcjaComboBox->setEnabled(false);
    } else {
        wybierz(InterakcjaComboBox, bity(tryb, 6, 3));
        InterakcjaComboBox->setEnabled(true);
        // With two or more sensors on, any of them may go off, so the lock set in the first loop
        // is lifted for every sensor the type has.
        for (int b = 0; b < 4; ++b)
            sensoryKag[size_t(b)]->setEnabled((ma >> b) & 1);
    }
    wybierz(CzuloscComboBox, bity(tryb, 4, 3));
}

// Reads the mode value as smoke sensors in bits 0-1, heat class in bits 2-4, sensitivity in bit 5
// and interaction in bits 6-7. Mode 0x05 means UV on with class A1R: two sensors, so interaction
// is enabled and the UV box can be cleared.
void TElementyLinioweForm::pokazTrybKyl90(const TypElementu* t)
{
    TrybKyl90Panel->show();
    TrybKyl90Panel->setEnabled(true);
    const int tryb = t->podajTryb();
    int dymu = 0;
    for (int b = 0; b < 2; ++b) {
        const bool wl = (tryb >> b) & 1;
        sensoryKyl[size_t(b)]->setChecked(wl);
        // Locks the boxes that are on until the count below shows that another sensor would
        // remain.
        sensoryKyl[size_t(b)]->setEnabled(!wl);
        dymu += wl;
    }
    const int klasa = bity(tryb, 2, 7);
    wybierz(KylSensorCieplaComboBox, klasa);
    KylSensorCieplaComboBox->setEnabled(true);
    // Emptied each time because the items change between the real sensitivities and the
    // placeholder.
    KylCzuloscComboBox->clear();
    if (dymu >= 1) {
        KylCzuloscComboBox->setEnabled(true);
        KylCzuloscComboBox->addItems(CZULOSC_KYL);
        wybierz(KylCzuloscComboBox, bity(tryb, 5, 1));
        // A heat class other than 0 counts as one more sensor. A sum of 1 here means a single
        // smoke sensor and no heat, so its box stays locked.
        if (dymu + (klasa != 0) == 1) {
            KylInterakcjaComboBox->setCurrentIndex(0);
            KylInterakcjaComboBox->setEnabled(false);
        } else {
            wybierz(KylInterakcjaComboBox, bity(tryb, 6, 3));
            KylInterakcjaComboBox->setEnabled(true);
            for (QCheckBox* b : sensoryKyl)
                b->setEnabled(true);
        }
    } else {
        KylCzuloscComboBox->setEnabled(false);
        KylCzuloscComboBox->addItem(BEZ_CZULOSCI);
        KylCzuloscComboBox->setCurrentIndex(0);
    }
}

// Replaces only the bits in maska and keeps the rest of the mode. Storing heat class 3 in mode
// 0x05 uses mask 0x1C and value 0x0C: 0x05 without the mask is 0x01, and the result is 0x0D. Both
// arguments are already shifted into place.
void TElementyLinioweForm::ustalBityTrybu(int maska, int wartosc, bool pokaz)
{
    TypElementu* t = typ();
    t->ustalTryb((t->podajTryb() & ~maska) | (wartosc & maska));
    if (pokaz)
        pokazDane();
}

void TElementyLinioweForm::klasaCieplaWybrana()
{
    const int klasa = KylSensorCieplaComboBox->currentIndex();
    // With no smoke sensor on, the heat sensor cannot be switched off.
    const bool bezDymu = (typ()->podajTryb() & 3) == 0;
    // Switching the heat sensor off in mode 0x04 is refused: no smoke bit is set and the class is
    // 0, so nothing is written.
    if (klasa >= 0 && !(bezDymu && klasa == 0))
        ustalBityTrybu(0x1C, klasa << 2, false);
    // Runs after a refusal too, putting the list back to the stored class. That is why the write
    // above asks for no redraw of its own.
    pokazDane();
}

// Handles both a picked item and typed text, so the same mode may be stored twice in a row.
void TElementyLinioweForm::trybWybrany()
{
    const int v = naLiczbe(TrybComboBox->currentText());
    // Zero stops before ustalTryb is called, and a nonzero result from ustalTryb counts as a
    // refusal. Either way the selection is cleared and the description keeps its earlier text.
    if (v == 0 || typ()->ustalTryb(v) != 0) {
        wybierz(TrybComboBox, -1);
        return;
    }
    std::string opis;
    typ()->podajOpisTrybu(&opis, v);
    TrybRichEdit->setPlainText(doEkranu(opis));
}
