/*
 * Builds the main window, with its menus, name panel and two status bars, and keeps it in step
 * with the configuration model and the serial link. Menu items are found by object name through
 * pozycja(), so captions, editor hookup and enabling all rest on the names given in zbudujMenu().
 * A one-second timer runs odswiezStatus(), which reads the globals centrala, portRS and transmisja
 * to set panel texts and item states. Link dialogs are reached through the callbacks in
 * oknaLacza(). A close request that goes through ends the application by way of zakoncz().
 */
#include "forms/program/oknoglowne.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include "bramki.h"
#include "centrala.h"
#include "forms/edytory/menu.h"
#include "forms/lacze/rejestrokien.h"
#include "forms/program/oprogramie.h"
#include "forms/program/postepxml.h"
#include "forms/program/wyborjezyka.h"
#include "forms/program/zapiszzmiany.h"
#include "forms/ramka/klawiatura.h"
#include "forms/ramka/napisy.h"
#include "forms/ramka/polozenie.h"
#include "language.h"
#include "plik.h"
#include "plikkonfiguracji.h"
#include "portrs.h"
#include "transmisjaRS.h"

TMainForm* MainForm = nullptr;

namespace {

// Menu items with a caption text: object name, caption id.
// clang-format off
constexpr Napis NAPISY_MENU[] = {
    {"Plik1", 1004}, {"Otwrzzpliku1", 1005}, {"Zapisdopliku2", 1006}, {"Zakoncz1", 1007},
    {"KonfiguracjaCentrali", 1008}, {"PakietyBIW1", 1010}, {"Elementyliniowe1", 1011},
    {"Strefy1", 1012}, {"ElementyQEL1", 1013}, {"ElementyQAM1", 1014}, {"ElementyQOV1", 1015},
    {"ElementyHUP1", 1016}, {"ElementyHIB1", 1017}, {"ElementyJAV1", 1046},
    {"PrzekanikiPK1", 1018}, {"LiniesygnaoweLS1", 1019}, {"LiniekontrolneLK1", 1020},
    {"CentraleWUD1", 1058}, {"OdczytzCentrali1", 1021}, {"ZapisDoCentrali1", 1022},
    {"Wydrukkonfiguracji2", 1023}, {"Pamizdarze1", 1024}, {"OdczytPamieciZdarzen", 1025},
    {"OdczytPamieciAlarmow", 1026}, {"Ustawienia", 1027}, {"PolaczZCentrala", 1028},
    {"OffLine", 1029}, {"ZmienCentrale", 1030}, {"Jzyk1", 1031}, {"Oprogramie1", 1032},
    {"Informacje", 1033}, {"Wersja1", 1034},
};

// The editor items, in menu order.
const char* const EDYTORY[] = {
    "PakietylinioweBYN1", "PakietyBIW1", "Elementyliniowe1", "Strefy1", "ElementyQEL1",
    "ElementyQAM1", "ElementyQOV1", "ElementyHUP1", "ElementyHIB1", "JAV70001", "JAV90001",
    "PrzekanikiPK1", "LiniesygnaoweLS1", "LiniekontrolneLK1", "CentraleWUD1",
};
// clang-format on

constexpr QRgb NIEBIESKI = 0x0000FF;

// The object name is the key pozycja() looks up later, so renaming an item means changing it in
// the caption and editor tables too.
QAction* dodaj(QMenu* menu, const char* nazwa, const char* napis)
{
    QAction* a = menu->addAction(QString::fromUtf8(napis));
    a->setObjectName(QString::fromLatin1(nazwa));
    return a;
}

// A status panel: its own width where the window has room for it, and no
// less than its text where the window is narrower.
class PanelStatusu : public QLabel {
public:
    PanelStatusu(int szerokosc, QWidget* rodzic) : QLabel(rodzic), szerokosc(szerokosc) {}
    // Only the width is raised: a 60 pixel text in a 200 pixel panel asks for 200, a 260 pixel
    // text for 260. The height stays the label's own, as its floor is 0.
    QSize sizeHint() const override { return QLabel::sizeHint().expandedTo(QSize(szerokosc, 0)); }

private:
    int szerokosc;
};

QMenu* podmenu(QWidget* rodzic, const char* nazwa, const char* napis)
{
    auto* m = new QMenu(QString::fromUtf8(napis), rodzic);
    // The action takes the plain name, so pozycja("Plik1") finds a submenu's entry like any other
    // item, while the menu object becomes "Plik1Menu".
    m->menuAction()->setObjectName(QString::fromLatin1(nazwa));
    m->setObjectName(QString::fromLatin1(nazwa) + QStringLiteral("Menu"));
    return m;
}

}  // namespace

TMainForm::TMainForm(QWidget* rodzic) : QMainWindow(rodzic), OdswiezTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Konfiguracja central systemu Vardo 7000"));
    resize(800, 560);
    // zakoncz() ends the program through this callable, which here asks Qt to leave the event
    // loop.
    zakonczAplikacje = [] { QCoreApplication::quit(); };
    // The order matters: podlaczEdytory() looks up the actions zbudujMenu() made,
    // ustalNazwePanelu() writes to the label from zbudujOkno(), and odswiezStatus() fills the
    // panels made there.
    zbudujMenu();
    zbudujOkno();
    podlaczEdytory();
    OdswiezTimer->setObjectName(QStringLiteral("OdswiezTimer"));
    OdswiezTimer->setInterval(1000);
    connect(OdswiezTimer, &QTimer::timeout, this, &TMainForm::odswiezStatus);
    OdswiezTimer->start();
    ustalNazwePanelu();
    // The first timer tick is a second away, so the status is filled once directly.
    odswiezStatus();
    zarejestrujNapisy(this, [this] { ustalNapisy(); });
}

TMainForm::~TMainForm()
{
    // Clears the global only when it points at this window, so destroying another instance leaves
    // it alone.
    if (MainForm == this)
        MainForm = nullptr;
}

// Creates the menu items with their object names and Polish captions. The editor items get no
// handler here; podlaczEdytory() adds it from the editor registry. The transfer and memory items
// start disabled, and ustalStatus() enables them once the port is open without an error.
void TMainForm::zbudujMenu()
{
    QMenuBar* pasek = menuBar();
    pasek->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* plikM = podmenu(this, "Plik1", "&Plik");
    connect(dodaj(plikM, "Otwrzzpliku1", "Odczyt konfiguracji z pliku"), &QAction::triggered, this,
            &TMainForm::Otwrzzpliku1Click);
    connect(dodaj(plikM, "Zapisdopliku2", "Zapis konfiguracji do pliku"), &QAction::triggered, this,
            [this] { Zapisdopliku2Click(); });
    QAction* qel = dodaj(plikM, "ZapiskonfigurQEL", "Zapis konfiguracji (QEL bez alm.pożar.)");
    qel->setVisible(false);
    connect(qel, &QAction::triggered, this, [this] { ZapiskonfigurQELClick(); });
    connect(dodaj(plikM, "ZapiskonfiguracjidoplikuXML1", "Zapis konfiguracji do pliku XML"),
            &QAction::triggered, this, &TMainForm::ZapiskonfiguracjidoplikuXML1Click);
    plikM->addSeparator();
    connect(dodaj(plikM, "Zakoncz1", "&Zakończ"), &QAction::triggered, this, &TMainForm::Zakoncz1Click);
    pasek->addMenu(plikM);

    QMenu* konf = podmenu(this, "KonfiguracjaCentrali", "Konfiguracja &centrali");
    // The captions are set again each time this menu opens, since the line-pack item depends on
    // what the current model answers to czyDeklaracjaLinii().
    connect(konf, &QMenu::aboutToShow, this, &TMainForm::ustalNapisy);
    dodaj(konf, "PakietylinioweBYN1", "Pakiety liniowe BYN");
    dodaj(konf, "PakietyBIW1", "Pakiety BIW");
    dodaj(konf, "Elementyliniowe1", "Elementy liniowe");
    dodaj(konf, "Strefy1", "Strefy");
    dodaj(konf, "ElementyQEL1", "Elementy QEL");
    dodaj(konf, "ElementyQAM1", "Elementy QAM");
    dodaj(konf, "ElementyQOV1", "Elementy QOV");
    dodaj(konf, "ElementyHUP1", "Elementy HUP");
    dodaj(konf, "ElementyHIB1", "Elementy HIB");
    QMenu* jav = podmenu(konf, "ElementyJAV1", "Elementy JAV");
    dodaj(jav, "JAV70001", "JAV 7000");
    dodaj(jav, "JAV90001", "JAV 9000");
    konf->addMenu(jav);
    dodaj(konf, "PrzekanikiPK1", "Przekaźniki PK");
    dodaj(konf, "LiniesygnaoweLS1", "Linie sygnałowe LS");
    dodaj(konf, "LiniekontrolneLK1", "Linie kontrolne LK");
    dodaj(konf, "CentraleWUD1", "Centrale WUD");
    konf->addSeparator();
    QAction* odczyt = dodaj(konf, "OdczytzCentrali1", "Odczyt z centrali");
    QAction* zapis = dodaj(konf, "ZapisDoCentrali1", "Zapis do centrali");
    odczyt->setEnabled(false);
    zapis->setEnabled(false);
    connect(odczyt, &QAction::triggered, this, [this] { TransmisjaClick(true); });
    connect(zapis, &QAction::triggered, this, [this] { TransmisjaClick(false); });
    konf->addSeparator();
    connect(dodaj(konf, "Wydrukkonfiguracji2", "Wydruk konfiguracji"), &QAction::triggered, this,
            &TMainForm::Wydrukkonfiguracji2Click);
    pasek->addMenu(konf);

    QMenu* pamiec = podmenu(this, "Pamizdarze1", "Odczyt pamięci");
    QAction* zdarzenia = dodaj(pamiec, "OdczytPamieciZdarzen", "Odczyt pamięci zdarzeń");
    QAction* alarmy = dodaj(pamiec, "OdczytPamieciAlarmow", "Odczyt pamięci alarmów");
    zdarzenia->setEnabled(false);
    alarmy->setEnabled(false);
    connect(zdarzenia, &QAction::triggered, this, [this] {
        // Looked up at click time, so a window registered after the menu was built still opens,
        // and an empty entry makes the click do nothing. This item passes 0, the alarm item 2.
        if (oknaLacza().pamiec) oknaLacza().pamiec(this, 0);
    });
    connect(alarmy, &QAction::triggered, this, [this] {
        if (oknaLacza().pamiec) oknaLacza().pamiec(this, 2);
    });
    pasek->addMenu(pamiec);

    QMenu* ustawienia = podmenu(this, "Ustawienia", "&Ustawienia");
    QAction* polacz = dodaj(ustawienia, "PolaczZCentrala", "&Połącz z centralą");
    connect(polacz, &QAction::triggered, this, [this] {
        if (oknaLacza().polacz) oknaLacza().polacz(this);
    });
    connect(dodaj(ustawienia, "OffLine", "Odłącz od centrali"), &QAction::triggered, this,
            &TMainForm::OffLineClick);
    QAction* zmien = dodaj(ustawienia, "ZmienCentrale", "Zmień centralę");
    connect(zmien, &QAction::triggered, this, [this] {
        if (oknaLacza().zmienCentrale) oknaLacza().zmienCentrale(this);
    });
    jezyki = podmenu(ustawienia, "Jzyk1", "Język");
    ustawienia->addMenu(jezyki);
    jezyki->menuAction()->setVisible(false);
    pasek->addMenu(ustawienia);

    QMenu* pomoc = podmenu(this, "Oprogramie1", "&Pomoc");
    connect(dodaj(pomoc, "Informacje", "O &Programie"), &QAction::triggered, this, &TMainForm::InformacjeClick);
    connect(dodaj(pomoc, "Wersja1", "O &Wersji"), &QAction::triggered, this, &TMainForm::Wersja1Click);
    pasek->addMenu(pomoc);
}

void TMainForm::zbudujOkno()
{
    auto* srodek = new QWidget(this);
    auto* uklad = new QVBoxLayout(srodek);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    NazwaPanel = new QLabel(QStringLiteral(" "), srodek);
    NazwaPanel->setObjectName(QStringLiteral("NazwaPanel"));
    NazwaPanel->setAlignment(Qt::AlignCenter);
    NazwaPanel->setAutoFillBackground(true);
    NazwaPanel->setFrameShape(QFrame::Panel);
    NazwaPanel->setFrameShadow(QFrame::Raised);
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(32);
    f.setBold(true);
    NazwaPanel->setFont(f);
    QPalette p = NazwaPanel->palette();
    p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    p.setColor(QPalette::WindowText, QColor(NIEBIESKI));
    NazwaPanel->setPalette(p);
    SerwisLabel = new QLabel(NazwaPanel);
    SerwisLabel->setObjectName(QStringLiteral("SerwisLabel"));
    // The label is a child of the name panel outside any layout, so it lies over the name at this
    // fixed offset.
    SerwisLabel->move(8, 8);
    uklad->addWidget(NazwaPanel, 1);
    StatusBar2 = new QStatusBar(srodek);
    StatusBar2->setObjectName(QStringLiteral("StatusBar2"));
    StatusBar2->setSizeGripEnabled(false);
    plikPanel = new QLabel(StatusBar2);
    plikPanel->setObjectName(QStringLiteral("StatusBar2Panel0"));
    plikPanel->setMinimumWidth(50);
    StatusBar2->addWidget(plikPanel, 1);
    // Hidden until pokazBiezacyPlik() shows it; podajBiezacyPlik() reads the hidden state as
    // having no current file.
    StatusBar2->hide();
    uklad->addWidget(StatusBar2);
    setCentralWidget(srodek);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    const int szerokosci[5] = {200, 45, 50, 200, 300};
    const Qt::Alignment wyrownanie[5] = {Qt::AlignLeft, Qt::AlignCenter, Qt::AlignCenter,
                                         Qt::AlignRight, Qt::AlignRight};
    for (int i = 0; i < 5; ++i) {
        panele[i] = new PanelStatusu(szerokosci[i], StatusBar1);
        panele[i]->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i));
        panele[i]->setAlignment(wyrownanie[i] | Qt::AlignVCenter);
        // Only panel 0, the link state, stretches; the others stay at the widths they ask for.
        StatusBar1->addWidget(panele[i], i == 0 ? 1 : 0);
    }
    setStatusBar(StatusBar1);
    etykietyDoslowne(this);
}

// Matches each editor item with its registry entry by name. An item without an entry is disabled
// and gets no handler; one with an entry is enabled and opens its editor with this window as the
// argument. Each call adds connections, so a second call would open an editor twice per click.
void TMainForm::podlaczEdytory()
{
    for (const char* nazwa : EDYTORY) {
        QAction* a = pozycja(nazwa);
        const EdytorMenu* wpis = nullptr;
        for (const EdytorMenu& e : edytoryMenu())
            if (qstrcmp(e.pozycja, nazwa) == 0)
                wpis = &e;
        a->setEnabled(wpis != nullptr);
        if (wpis)
            connect(a, &QAction::triggered, this, [this, otworz = wpis->otworz] { otworz(this); });
    }
    // Runs after the loop because the loop enables the WUD item on registration alone, while this
    // adds the condition on the panel.
    ustalPozycjeWud();
}

// The WUD item needs both a registered editor and a true czyCentraleWud(). That answer can change
// while the program runs, so odswiezStatus() asks again at each tick.
void TMainForm::ustalPozycjeWud()
{
    bool jest = false;
    for (const EdytorMenu& e : edytoryMenu())
        jest = jest || qstrcmp(e.pozycja, "CentraleWUD1") == 0;
    pozycja("CentraleWUD1")->setEnabled(jest && czyCentraleWud());
}

// Searches all descendants, so items inside submenus are found too. The result is null for an
// unknown name and callers use it directly, so pass only names given in zbudujMenu().
QAction* TMainForm::pozycja(const char* nazwa) const
{
    return findChild<QAction*>(QString::fromLatin1(nazwa));
}

void TMainForm::ustalNazwePanelu()
{
    pozycja("PakietyBIW1")->setVisible(false);
    pozycja("ZmienCentrale")->setVisible(true);
    // A null centrala is looked up as type 0. When there is no description for the type, the
    // caption stays a single space and the text colour keeps its last value.
    const int typ = centrala ? centrala->podajTyp() : 0;
    QString napis = QStringLiteral(" ");
    if (const OpisModelu* m = opisModelu(typ)) {
        napis = tekst(m->idNazwy, QString::fromUtf8(m->nazwa));
        QPalette p = NazwaPanel->palette();
        p.setColor(QPalette::WindowText, QColor(QRgb(m->kolor)));
        NazwaPanel->setPalette(p);
    }
    NazwaPanel->setText(napis);
    pozycja("PakietyBIW1")->setVisible(centrala && centrala->czyEdycjaBiw());
    // Without a model the change item stays visible; with one, the model decides.
    pozycja("ZmienCentrale")->setVisible(!centrala || centrala->czyZmianaModelu());
    ustalPozycjeWud();
    // The line-pack item names the line declaration where the model has one.
    ustalNapisy();
}

void TMainForm::ustalNapisy()
{
    // The leading :: picks the free function over this method. When it returns false, the menu
    // captions are left as they are.
    if (!::ustalNapisy(this, {{nullptr, 1001}}))
        return;
    for (const Napis& n : NAPISY_MENU) {
        QAction* a = pozycja(n.kontrolka);
        ustalNapis(a, tekst(n.id, napisUkladu(a)));
    }
    QAction* xml = pozycja("ZapiskonfiguracjidoplikuXML1");
    napisUkladu(xml);
    // Built from the plain save item's caption with " XML" added, so it follows the language
    // without a text id of its own.
    ustalNapis(xml, tekst(1006, napisUkladu(pozycja("Zapisdopliku2"))) + QStringLiteral(" XML"));
    QAction* byn = pozycja("PakietylinioweBYN1");
    // The same item carries text 1047 for a model with line declaration and text 1009 for the
    // rest.
    const bool deklaracja = centrala && centrala->czyDeklaracjaLinii();
    ustalNapis(byn, deklaracja ? tekst(1047, QStringLiteral("Deklaracja linii dozorowych"))
                               : tekst(1009, napisUkladu(byn)));
}

namespace {

// The link states the first status panel names, in the order of their texts.
enum StanLacza {
    BEZ_CENTRALI,
    KOMUNIKACJA_POPRAWNA,
    BRAK_ODPOWIEDZI,
    BRAK_DOSTEPU,
    ZLA_RAMKA,
    ZLY_ZAKRES,
    ZLY_TYP_CENTRALI,
    BLAD_PORTU
};
struct TekstLacza {
    int id;
    const char* polski;
};
// Indexed by StanLacza, so the rows must keep the order of the enum: BRAK_DOSTEPU is 3 and picks
// the fourth row, id 104.
constexpr TekstLacza TEKSTY_LACZA[] = {
    {101, " Praca bez centrali "},
    {102, " Komunikacja z centralą poprawna"},
    {103, " Brak odpowiedzi (0 bajtów) !"},
    {104, " Błąd komunikacji - Brak dostępu!"},
    {105, " Błąd komunikacji - Nieprawidłowa ramka ! "},
    {106, " Błąd komunikacji - Błędny zakres danych ! "},
    {107, " Błąd komunikacji - Nieprawidłowy typ centrali !"},
    {404, " Błąd komunikacji z portem szeregowym!"},
};
// Catches a missing or extra row, 8 against 7 + 1, but not two rows swapped.
static_assert(std::size(TEKSTY_LACZA) == BLAD_PORTU + 1);

QString tekstLacza(StanLacza s) { return tekst(TEKSTY_LACZA[s].id, QString::fromUtf8(TEKSTY_LACZA[s].polski)); }

// The state an error kind of the link shows; a kind with no text of its own
// (none counted) shows no answer.
StanLacza stanPoBledzie(int rodzaj)
{
    switch (rodzaj) {
    case Transmisja::BRAK_DOSTEPU:
        return BRAK_DOSTEPU;
    // Both kinds are shown to the user as one state, a bad frame.
    case Transmisja::BLAD_DANYCH:
    case Transmisja::BLAD_TRANSMISJI:
        return ZLA_RAMKA;
    case Transmisja::BLAD_ZAKRESU:
        return ZLY_ZAKRES;
    case Transmisja::BLAD_TYPU_CENTRALI:
        return ZLY_TYP_CENTRALI;
    case Transmisja::BRAK_PORTU:
        return BLAD_PORTU;
    default:
        return BRAK_ODPOWIEDZI;
    }
}

}  // namespace

// Gives code outside this unit the text ids with their Polish wording, since the table itself has
// internal linkage. The pairs keep the order of the table.
std::vector<std::pair<int, QString>> tekstyStanowLacza()
{
    std::vector<std::pair<int, QString>> w;
    for (const TekstLacza& t : TEKSTY_LACZA)
        w.emplace_back(t.id, QString::fromUtf8(t.polski));
    return w;
}

void TMainForm::ustalSzerokoscStatusu()
{
    // The first panel holds its longest text in the current language whole
    // where the screen has room.
    const QFontMetrics m = panele[0]->fontMetrics();
    int w = 0;
    for (int i = BEZ_CENTRALI; i <= BLAD_PORTU; ++i)
        w = std::max(w, m.horizontalAdvance(tekstLacza(StanLacza(i))));
    const QMargins r = panele[0]->contentsMargins();
    // The wanted width is the longest text plus margins and 2 pixels to spare, never under 200. A
    // 290 pixel text without margins gives 292.
    const int potrzeba = std::max(200, w + r.left() + r.right() + 2 * panele[0]->margin() + 2);
    // Never so wide that the window would pass the screen: the panel takes
    // what the screen leaves beside the other panels.
    // The status bar lays its panels out for their new texts first.
    QCoreApplication::sendPostedEvents(StatusBar1, QEvent::LayoutRequest);
    // The bar's minimum includes this panel, through the width set by an earlier call or else the
    // label's own hint. Taking that share off leaves what the other panels need; using the wrong
    // one would make the result drift from tick to tick.
    const int teraz = panele[0]->minimumWidth() > 0 ? panele[0]->minimumWidth() : panele[0]->minimumSizeHint().width();
    const int inne = StatusBar1->minimumSizeHint().width() - teraz;
    // With 292 wanted and 600 used by the rest, a limit of 1000 leaves 400 and gives 292, while a
    // limit of 800 leaves 200 and gives 200. The inner floor of 200 holds even when less is left.
    panele[0]->setMinimumWidth(std::min(potrzeba, std::max(200, najwiekszyRozmiar(this).width() - inne)));
}

void TMainForm::odswiezStatus()
{
    // The firmware version changes as the panel answers the polls.
    ustalPozycjeWud();
    ustalStatus();
    // The first panel's width once every panel has its text.
    ustalSzerokoscStatusu();
    // A box about the panel's firmware comes over a status bar that already
    // says what the link is.
    sprawdzOprogramowaniePanelu();
}

// Sets the panel texts and item states for one of three cases: port closed, link working, link in
// error. The version, the model name and the two settings items are refreshed before the cases
// split, so they are current in each of them.
void TMainForm::ustalStatus()
{
    panele[3]->setText(QStringLiteral("ver. ") +
                       QString::fromStdString(Centrala::podajWersjeProgramu().substr(0, 6)));
    panele[4]->setText(centrala ? doEkranu(centrala->podajNazweWyswietlana()) : QString());
    // The connect and model dialogs are offered once they exist.
    pozycja("PolaczZCentrala")->setEnabled(bool(oknaLacza().polacz));
    pozycja("ZmienCentrale")->setEnabled(bool(oknaLacza().zmienCentrale));
    QAction* odczyt = pozycja("OdczytzCentrali1");
    QAction* zapis = pozycja("ZapisDoCentrali1");
    QAction* zdarzenia = pozycja("OdczytPamieciZdarzen");
    QAction* alarmy = pozycja("OdczytPamieciAlarmow");
    auto wylacz = [&] {
        for (QAction* a : {odczyt, zapis, zdarzenia, alarmy})
            a->setEnabled(false);
    };
    // With no open port there is nothing to transfer, so the four items go off and the port name
    // and speed are blanked.
    if (!portRS || !portRS->czyOtwarty()) {
        wylacz();
        panele[0]->setText(tekstLacza(BEZ_CENTRALI));
        panele[1]->setText(QStringLiteral(" "));
        panele[2]->setText(QStringLiteral(" "));
        return;
    }
    // A missing transmisja counts as no error, so an open port alone shows good communication.
    // Past this branch transmisja is therefore known to be set.
    if (!transmisja || !transmisja->czyBlad()) {
        panele[0]->setText(tekstLacza(KOMUNIKACJA_POPRAWNA));
        panele[1]->setText(QString::fromLocal8Bit(portRS->podajNazwePortu()));
        panele[2]->setText(QString::fromStdString(portRS->podajPredkosc()));
        const bool bezAlarmow = czyStareOprogramowanie(Brama::PamiecAlarmow);
        // A window that does not exist yet keeps its item disabled.
        odczyt->setEnabled(bool(oknaLacza().odczyt));
        zapis->setEnabled(bool(oknaLacza().wyslij));
        zdarzenia->setEnabled(bool(oknaLacza().pamiec));
        // Reading alarms needs the same window as reading events, and also panel firmware that
        // passes the PamiecAlarmow gate.
        alarmy->setEnabled(bool(oknaLacza().pamiec) && !bezAlarmow);
        return;
    }
    wylacz();
    // Panels 1 and 2 are not touched here, so they go on showing the last port name and speed
    // during an error.
    panele[0]->setText(tekstLacza(stanPoBledzie(transmisja->sprawdzLicznikiBledow())));
}

QString TMainForm::podajBiezacyPlik() const
{
    // isHidden() is true only when the bar itself was hidden, so the file is still reported while
    // the main window is not on screen.
    return StatusBar2->isHidden() ? QString() : QString::fromStdString(::podajBiezacyPlik());
}

void TMainForm::pokazBiezacyPlik()
{
    plikPanel->setText(QStringLiteral(" ") + QString::fromStdString(::podajBiezacyPlik()));
    StatusBar2->show();
}

void TMainForm::ukryjStatusBar2() { StatusBar2->hide(); }

void TMainForm::showEvent(QShowEvent* e)
{
    // Spontaneous events come from the window system, for example on restoring a minimised window.
    // The property makes the set-up below run at the first real show only.
    const bool pierwszy = !e->spontaneous() && !property("pokazane").toBool();
    if (pierwszy) {
        setProperty("pokazane", true);
        ustalNazwePanelu();
        SerwisLabel->setText(QString());
        utworzMenuJezykow();
        ustalNapisy();
        // No larger than the screen it opens on, and inside it.
        ulozOkno(this, false);
    }
    QMainWindow::showEvent(e);
    // The about box of the start-up comes once the window is up.
    if (pierwszaAktywacja)
        QTimer::singleShot(0, this, &TMainForm::pokazAboutStartowy);
}

// Several shows can each queue this call, so the flag is tested again here. It also gives way when
// the program is ending, the window is hidden or another modal dialog is open; the flag then stays
// set and a later show tries again.
void TMainForm::pokazAboutStartowy()
{
    if (!pierwszaAktywacja || konczy || !isVisible() || QApplication::activeModalWidget())
        return;
    podajAboutForm(this)->exec();
    // Closing the box leads on to the connect dialog, once.
    if (pierwszaAktywacja && !konczy) {
        // Cleared before the connect dialog opens, so a show during that dialog does not start the
        // sequence again.
        pierwszaAktywacja = false;
        if (oknaLacza().polacz)
            oknaLacza().polacz(this);
    }
}

void TMainForm::InformacjeClick()
{
    // Opening the box by hand replaces the start-up one, and the connect dialog that would have
    // followed is not offered either.
    pierwszaAktywacja = false;
    podajAboutForm(this)->exec();
}

void TMainForm::closeEvent(QCloseEvent* e)
{
    // The window itself never closes: the program ends through the
    // application's termination, which then shuts the services down.
    e->ignore();
    // A second close request while the prompt is open waits for its answer.
    if (ZapiszForm && ZapiszForm->isVisible())
        return;
    if (centrala && centrala->czyZmiany()) {
        TZapiszForm* z = podajZapiszForm(this);
        z->zapisz = [this] { return Zapisdopliku2Click(); };
        // Only the Zakoncz result goes on to end the program; any other result keeps the window
        // open with its changes.
        if (z->exec() != TZapiszForm::Zakoncz)
            return;
    }
    zakoncz();
}

void TMainForm::zakoncz()
{
    // Set before quitting, so a start-up box still queued in the event loop does not open during
    // shutdown.
    konczy = true;
    zakonczAplikacje();
}

void utworzOknaStartowe()
{
    // The wheel rule of every window, the main window's and Qt's own dialogs'
    // included.
    kolkoTylkoZFokusem();
    if (!MainForm)
        MainForm = new TMainForm();
    // Comes after the main window because it takes that window as owner.
    podajPostepXMLForm(MainForm);
}

void usunOknaStartowe()
{
    // Deleting null does nothing, so this also works when no window was made.
    delete MainForm;
    MainForm = nullptr;
    // The language form is opened without an owner, so deleting the main window does not take it
    // along.
    delete WyborLangForm;
}
