/*
 * Searches for the panel with a small state machine driven by LaczTimer. nowaProba opens the next
 * port, and the following ticks of tikLaczenia read the error state and counters that transmisja
 * keeps: good ticks add up in dobreTiki, while a verdict from the counters adds to porazki and
 * asks for another port. Too many failures bring up the failure dialog, which either resumes the
 * search through wznow or ends it. On closing, przyZamknieciu looks at dobreTiki to choose between
 * the detected model and work without a panel. The timers are stopped before any nested dialog
 * opens, so no tick changes the port behind it.
 */
#include "forms/lacze/laczenie.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPortInfo>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <span>
#include <vector>

#include "centrala.h"
#include "interfejs.h"
#include "kodowanie.h"
#include "forms/lacze/ustawieniaportu.h"
#include "forms/lacze/otwieranieokien.h"
#include "forms/lacze/wspolnelacza.h"
#include "forms/ramka/napisy.h"
#include "forms/ramka/teksty.h"
#include "portrs.h"
#include "transmisjaRS.h"

TLaczenieForm* LaczenieForm = nullptr;
TBladLaczeniaForm* BladLaczeniaForm = nullptr;
TWyborCentraliForm* WyborCentraliForm = nullptr;

namespace {

std::function<QStringList()> zrodloPortow;

// Frame n of the connect animation (151 x 92): the computer on the left, the
// panel on the right, and for n = 1 to 10 a pulse on its way along the cable.
QPixmap klatkaAnimacji(int n)
{
    QPixmap p(151, 92);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 2));
    g.setBrush(QColor(200, 220, 255));
    g.drawRect(6, 18, 40, 30);  // screen
    g.drawRect(16, 50, 20, 6);  // stand
    g.drawRect(6, 58, 40, 8);   // keyboard
    g.setBrush(QColor(200, 30, 30));
    g.drawRect(108, 14, 36, 56);  // panel housing
    g.setBrush(Qt::yellow);
    g.drawEllipse(QPoint(126, 30), 5, 5);  // its lamp
    g.setPen(QPen(Qt::darkGray, 3));
    g.drawLine(46, 62, 108, 62);  // cable
    // Frame 0 has no pulse and serves as the resting picture.
    if (n >= 1 && n <= 10) {
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0, 160, 0));
        // Multiplying before dividing makes the pulse reach both cable ends: n = 1 gives x = 46, n
        // = 5 gives 46 + 248 / 9 = 73, n = 10 gives 108. Dividing 62 by 9 first would stop it at
        // 100.
        g.drawEllipse(QPoint(46 + (n - 1) * 62 / 9, 62), 5, 5);
    }
    return p;
}

// USB and ACM adapters first; within a group by name.
int grupaPortu(const QString& n) { return n.contains(QStringLiteral("USB")) || n.contains(QStringLiteral("ACM")) ? 0 : 1; }

}  // namespace

QStringList portySystemu()
{
    if (zrodloPortow)
        return zrodloPortow();
    QStringList porty;
    for (const QSerialPortInfo& p : QSerialPortInfo::availablePorts())
        porty << p.portName();
    // For example ttyS0, ttyUSB1, ttyACM0 become ttyACM0, ttyUSB1, ttyS0. Names compare as text,
    // so ttyS10 comes before ttyS2.
    std::stable_sort(porty.begin(), porty.end(), [](const QString& a, const QString& b) {
        const int ga = grupaPortu(a), gb = grupaPortu(b);
        return ga != gb ? ga < gb : a < b;
    });
    return porty;
}

void ustalZrodloPortow(std::function<QStringList()> zrodlo) { zrodloPortow = std::move(zrodlo); }

TLaczenieForm::TLaczenieForm(QWidget* rodzic)
    : TDialogForm(rodzic, Rodzaj::OknoWlasne),
      PortyMemo(new QPlainTextEdit(this)),
      Label1(new QLabel(QString::fromUtf8("Łączenie z centralą..."), this)),
      OffLineButton(przycisk(this, "OffLineButton", "Praca bez centrali")),
      UstawieniaButton(przycisk(this, "UstawieniaButton", "Ustawienia")),
      LaczTimer(new QTimer(this)),
      RysujTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("LaczenieForm"));
    setWindowTitle(QString::fromUtf8("Łączenie z centralą"));
    setModal(true);
    Label1->setObjectName(QStringLiteral("Label1"));
    PortyMemo->setObjectName(QStringLiteral("PortyMemo"));
    // The memo is also the search's data: podajPorty reads the port list back from its text.
    PortyMemo->setReadOnly(true);
    auto* grupa = new QGroupBox(QString::fromUtf8("Monitorowane porty szeregowe"), this);
    grupa->setObjectName(QStringLiteral("MonitorowaneGroupBox"));
    (new QVBoxLayout(grupa))->addWidget(PortyMemo);
    auto* scena = new QWidget(this);
    scena->setFixedSize(151, 92);
    // All eleven frames lie on top of each other at the same place; tikRysowania animates by
    // showing one and hiding the rest.
    for (int i = 0; i < 11; ++i) {
        Image[i] = new QLabel(scena);
        Image[i]->setObjectName(QStringLiteral("Image%1").arg(i));
        Image[i]->setPixmap(klatkaAnimacji(i));
        Image[i]->setGeometry(0, 0, 151, 92);
        Image[i]->hide();
    }
    auto* lewa = new QVBoxLayout();
    lewa->addWidget(scena);
    lewa->addWidget(Label1);
    lewa->addStretch();
    auto* gora = new QHBoxLayout();
    gora->addLayout(lewa);
    gora->addWidget(grupa);
    auto* dol = new QHBoxLayout();
    dol->addWidget(UstawieniaButton);
    dol->addStretch();
    dol->addWidget(OffLineButton);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addLayout(dol);
    LaczTimer->setObjectName(QStringLiteral("LaczTimer"));
    RysujTimer->setObjectName(QStringLiteral("RysujTimer"));
    LaczTimer->setInterval(1000);
    RysujTimer->setInterval(200);
    connect(LaczTimer, &QTimer::timeout, this, &TLaczenieForm::tikLaczenia);
    connect(RysujTimer, &QTimer::timeout, this, &TLaczenieForm::tikRysowania);
    connect(OffLineButton, &QPushButton::clicked, this, [this] { done(Rejected); });
    connect(UstawieniaButton, &QPushButton::clicked, this, [this] {
        // No tick may move on to another port while the settings are open. Nothing in this handler
        // starts the timers again; that is left to wznow.
        zatrzymajTimery();
        (void)utworzForme(KonfRsForm, this);
        KonfRsForm->exec();
    });
}

void TLaczenieForm::ustalInterwaly(int laczMs, int rysujMs)
{
    LaczTimer->setInterval(laczMs);
    RysujTimer->setInterval(rysujMs);
}

QStringList TLaczenieForm::podajPorty() const
{
    const QString t = PortyMemo->toPlainText();
    // Splitting an empty text would yield one empty name; the check makes the count 0, on which
    // the wrap in nowaProba and the failure limit rely.
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

void TLaczenieForm::showEvent(QShowEvent* e)
{
    TDialogForm::showEvent(e);
    // Left set by the previous closing; without the reset both tikLaczenia and done would return
    // at once in a second showing.
    zamykanie = false;
    wymuszonyPort.clear();
    wymuszonaPredkosc.clear();
    if (transmisja) {
        transmisja->zerujLicznikiBledow();
        // Starts from "error", so that a good state left from before the dialog is not counted as
        // an answer.
        transmisja->ustalBlad(1);
    }
    // Counterpart of wznowOdswiezanie at the end of przyZamknieciu.
    ui().zatrzymajOdswiezanie();
    PortyMemo->setPlainText(portySystemu().join(QLatin1Char('\n')));
    // dobreTiki in particular must start at 0, since przyZamknieciu takes it as the result of the
    // search.
    dobreTiki = porazki = indeksPortu = 0;
    for (QLabel* i : Image)
        i->hide();
    klatka = 0;
    LaczTimer->start();
    RysujTimer->start();
    ustalDomyslny(OffLineButton);
    ::ustalNapisy(this, {{nullptr, 23001, "Łączenie z centralą"},
                         {"MonitorowaneGroupBox", 23003, "Monitorowane porty szeregowe"},
                         {"Label1", 23004, "Łączenie z centralą..."},
                         {"OffLineButton", 23005, "Praca bez centrali"},
                         {"UstawieniaButton", 43005, "Ustawienia"}});
}

void TLaczenieForm::ustalPort(const QString& port)
{
    wymuszonyPort = port;
    porazki = 0;
    // Only requests the attempt; the port is opened by the next tick that finds dobreTiki at 0,
    // which wznow ensures.
    nowaProbaFlaga = true;
    indeksPortu = 0;
}

// Kept as text and converted in nowaProba, where it has effect only while a port is forced too.
void TLaczenieForm::ustalPredkosc(const QString& predkosc) { wymuszonaPredkosc = predkosc; }

// Narrows the search to the forced port, which also lowers the failure limit in tikLaczenia to
// six.
void TLaczenieForm::ustawListePortow() { PortyMemo->setPlainText(wymuszonyPort); }

void TLaczenieForm::wznow()
{
    // Clearing both counts gives the resumed search its full allowance of failures. nowaProbaFlaga
    // is left alone, so resuming does not by itself move on to another port.
    dobreTiki = 0;
    porazki = 0;
    LaczTimer->start();
    RysujTimer->start();
}

void TLaczenieForm::zatrzymajTimery()
{
    LaczTimer->stop();
    RysujTimer->stop();
}

void TLaczenieForm::nowaProba()
{
    // The retry timer stays off while the port is closed, renamed and reopened, and is switched on
    // again at the end.
    transmisja->timerPonowieniaOff();
    portRS->zamknij();
    const QStringList porty = podajPorty();
    // Past the last port the search starts over at the other speed: with ports A and B it tries A
    // and B at 9600, then both at 19200, then 9600 again. Any speed other than 9600 turns into
    // 9600.
    if (indeksPortu >= porty.size()) {
        portRS->ustalPredkosc(portRS->podajPredkosc() == "9600" ? 19200 : 9600);
        indeksPortu = 0;
    }
    // The index is tested again because an empty list is still out of range after the wrap; the
    // name is then empty.
    portRS->ustalNazwePortu(indeksPortu < porty.size() ? porty[indeksPortu].toLocal8Bit().constData() : "");
    // Comes after the wrap so that a forced speed overrides the alternation. Text that is not a
    // number converts to 0.
    if (!wymuszonyPort.isEmpty())
        portRS->ustalPredkosc(wymuszonaPredkosc.toULong());
    powodBledu.clear();
    // otworz returns 0 on success. The reason is kept for the failure dialog, which shows it under
    // the message about the port.
    if (portRS->otworz() != 0) {
        powodBledu = QString::fromStdString(doUtf8(portRS->podajOpisBledu()));
        transmisja->zwiekszLicznikBrakuPortu();
    } else if (portRS->ustalKonfiguracje() && !portRS->ustalTimeouty())
        transmisja->zwiekszLicznikBrakuPortu();
    nowaProbaFlaga = false;
    // Advanced already now, so the next request takes the following port whatever becomes of this
    // one.
    ++indeksPortu;
    transmisja->zerujLicznikiBledow();
    transmisja->ustalBlad(1);
    transmisja->timerPonowieniaOn();
}

void TLaczenieForm::tikLaczenia()
{
    if (!transmisja || !portRS || zamykanie)
        return;
    // A port that has given a good tick is not abandoned for the next one.
    if (dobreTiki == 0 && nowaProbaFlaga)
        nowaProba();
    if (!transmisja->czyBlad()) {
        // The third good tick accepts the connection; a single one is not enough.
        if (++dobreTiki >= 3) {
            transmisja->zerujLicznikiBledow();
            done(Accepted);
        }
        return;
    }
    const int k = transmisja->sprawdzLicznikiBledowMin();
    // No counter has reached a verdict yet, so the current port gets more time. A port that is not
    // open is counted as missing here on each such tick, which lets a later tick report
    // BRAK_PORTU.
    if (k == 0) {
        if (!portRS->czyOtwarty())
            transmisja->zwiekszLicznikBrakuPortu();
        return;
    }
    const int linie = int(podajPorty().size());
    ++porazki;
    transmisja->timerPonowieniaOff();
    // Stopped before the failure dialog can open its own event loop; the end of this method
    // restarts them when the search goes on.
    zatrzymajTimery();
    // Stays in force for a verdict not listed below; ustalKomunikat then falls back to its last
    // text.
    int id = 103;
    switch (k) {
    case Transmisja::BRAK_ODPOWIEDZI: id = 16002; break;
    case Transmisja::BLAD_DANYCH:
    case Transmisja::BLAD_TRANSMISJI: id = 14002; break;
    case Transmisja::BLAD_TYPU_CENTRALI:
        id = 385;
        // Puts the count over the limit at once, so the search ends instead of trying further
        // ports: with 2 ports, 1 + 12 = 13 exceeds 12.
        porazki += linie * 6;
        break;
    case Transmisja::BLAD_ZAKRESU: id = 11002; break;
    case Transmisja::BRAK_PORTU: id = 404; break;
    default: break;
    }
    transmisja->zerujLicznikiBledow();
    transmisja->ustalBlad(1);
    // Allows six failures per listed port, three at each of the two speeds: with 2 ports the
    // dialog comes on the 13th failure. With an empty list the first failure is enough.
    if (porazki > linie * 6) {
        (void)utworzForme(BladLaczeniaForm, this);
        BladLaczeniaForm->ustalKomunikat(id, id == 404 ? powodBledu : QString());
        // On acceptance the dialog has already restarted the timers through wznow, so there is
        // nothing left to do here.
        if (BladLaczeniaForm->exec() != Accepted)
            done(Rejected);
        return;
    }
    nowaProbaFlaga = true;
    LaczTimer->start();
    RysujTimer->start();
}

// Plays the frames backwards past 10: 11 shows frame 9 and 18 shows frame 2. The argument must lie
// between 0 and 20 to stay inside the array.
QLabel* TLaczenieForm::obraz(int f) const { return Image[f <= 10 ? f : 20 - f]; }

void TLaczenieForm::tikRysowania()
{
    QLabel* widoczny = obraz(klatka);
    for (QLabel* i : Image)
        i->setVisible(i == widoczny);
    // Runs 1 to 18 and back to 1, so the end frames 1 and 10 are not shown twice in a row. Frame 0
    // appears only at the start of a showing.
    if (++klatka >= 19)
        klatka = 1;
}

void TLaczenieForm::done(int r)
{
    // przyZamknieciu can open the panel choice with its own event loop; a second call during that
    // time must not close the dialog twice.
    if (zamykanie)
        return;
    zamykanie = true;
    zatrzymajTimery();
    TDialogForm::done(r);  // przyZamknieciu, then the dialog closes
}

void TLaczenieForm::przyZamknieciu()
{
    if (!centrala || !transmisja)
        return;
    // Decides by the good ticks, not by the dialog's result code.
    if (dobreTiki >= 3) {
        zmienCentraleBezczynnie(centrala->podajTypWykryty());
        transmisja->timerPonowieniaOn();
    } else {
        // Without a connection a model chosen earlier is kept. Otherwise the default type is used,
        // with 0 meaning none is set; failing that the user is asked, and closing the choice
        // without Ok selects the default model.
        if (!centrala->czyModelWybrany()) {
            if (centrala->podajTypDomyslny() != 0) {
                zmienCentraleBezczynnie(centrala->podajTypDomyslny());
            } else {
                pokazWyborCentrali(this);
                if (!centrala->czyModelWybrany())
                    zmienCentraleBezczynnie(opisModeluDomyslnego().typ);
            }
        }
        // Switched off before the port is closed, so the retry timer does not fire on a closed
        // port.
        transmisja->timerPonowieniaOff();
        if (portRS)
            portRS->zamknij();
    }
    ui().wznowOdswiezanie();
}

// --- failure dialog ------------------------------------------------------------

TBladLaczeniaForm::TBladLaczeniaForm(QWidget* rodzic)
    : TDialogForm(rodzic, Rodzaj::OknoWlasne), Label1(new QLabel(this)), Label2(new QLabel(this))
{
    setObjectName(QStringLiteral("BladLaczeniaForm"));
    setWindowTitle(tekst(14001, "Błąd komunikacji"));
    setModal(true);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QPushButton* ponow = przycisk(this, "PonowButton", "&Połącz z centralą");
    QPushButton* zakoncz = przycisk(this, "ZakonczButton", "Praca bez centrali");
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Label1);
    uklad->addWidget(Label2);
    auto* dol = new QHBoxLayout();
    dol->addWidget(ponow);
    dol->addWidget(zakoncz);
    uklad->addLayout(dol);
    setMinimumWidth(360);
    // Clears the old errors before the search resumes, or its first tick could report the same
    // failure again. tikLaczenia switched the retry timer off before opening this dialog, hence
    // the restart at the end.
    connect(ponow, &QPushButton::clicked, this, [this] {
        transmisja->zerujLicznikiBledow();
        transmisja->ustalBlad(1);
        if (LaczenieForm)
            LaczenieForm->wznow();
        accept();
        transmisja->timerPonowieniaOn();
    });
    connect(zakoncz, &QPushButton::clicked, this, &QDialog::reject);
}

void TBladLaczeniaForm::ustalKomunikat(int id, const QString& powod)
{
    Label2->setText(powod);
    // Hidden when there is no reason, which is the case for every message but 404.
    Label2->setVisible(!powod.isEmpty());
    komunikat = id;
    // The Polish text goes to tekst together with the id; the last branch serves 103 and any other
    // id.
    const char* polski = id == 16002   ? "Brak komunikacji z centralą!"
                         : id == 14002 ? "Wystąpił błąd w tranmisjii danych !"
                         : id == 385   ? " Nieprawidłowy typ centrali !"
                         : id == 11002 ? "Nieprawidłowy zakres danych !"
                         : id == 404   ? " Błąd komunikacji z portem szeregowym!"
                                       : " Brak odpowiedzi (0 bajtów) !";
    Label1->setText(tekst(id, polski));
    ::ustalNapisy(this, {{nullptr, 14001, "Błąd komunikacji"},
                         {"PonowButton", 1028, "&Połącz z centralą"},
                         {"ZakonczButton", 23005, "Praca bez centrali"}});
    // Looked up by name because the constructor keeps no member for this button.
    ustalDomyslny(findChild<QPushButton*>(QStringLiteral("PonowButton")));
}

// --- panel choice ----------------------------------------------------------------

namespace {
// The object name of the choice's button i (0: the default model).
QString nazwaModelu(size_t i)
{
    return QStringLiteral("Centrala%1").arg(i);
}
}  // namespace

TWyborCentraliForm::TWyborCentraliForm(QWidget* rodzic) : TDialogForm(rodzic, Rodzaj::OknoWlasne)
{
    setObjectName(QStringLiteral("WyborCentraliForm"));
    setModal(true);
    auto* grupa = new QGroupBox(QString::fromUtf8("Wybór centrali"), this);
    grupa->setObjectName(QStringLiteral("CentralaRadioGroup"));
    auto* przyciski = new QButtonGroup(this);
    auto* g = new QVBoxLayout(grupa);
    const std::span<const OpisModelu> modele = modeleDoWyboru();
    for (size_t i = 0; i < modele.size(); ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(modele[i].nazwa), grupa);
        r->setObjectName(nazwaModelu(i));
        // The button's id is its index in modeleDoWyboru, which the Ok handler uses to get from
        // the checked button back to the model.
        przyciski->addButton(r, int(i));
        g->addWidget(r);
    }
    QPushButton* ok = przycisk(this, "Button1", "Ok");
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addWidget(ok, 0, Qt::AlignHCenter);
    ustalDomyslny(ok, false);
    connect(ok, &QPushButton::clicked, this, [this, przyciski] {
        // checkedId is -1 when nothing is checked; that counts as the first entry.
        const int i = std::max(0, przyciski->checkedId());
        zmienCentraleBezczynnie(modeleDoWyboru()[size_t(i)].typ);
        accept();
    });
}

void TWyborCentraliForm::showEvent(QShowEvent* e)
{
    TDialogForm::showEvent(e);
    // Each showing starts from the default model, whatever was checked last time. The list must
    // hold at least one model, as the button is used without a check.
    findChild<QRadioButton*>(nazwaModelu(0))->setChecked(true);
    std::vector<Napis> napisy = {{nullptr, 38001, "Wybór centrali"},
                                 {"CentralaRadioGroup", 38001, "Wybór centrali"},
                                 {"Button1", 38006, "Ok"}};
    const std::span<const OpisModelu> modele = modeleDoWyboru();
    // Walks the same list in the same order as the constructor, so Centrala0, Centrala1 and so on
    // match the buttons made there.
    for (size_t i = 0; i < modele.size(); ++i)
        napisy.push_back({stalaNazwa(nazwaModelu(i)), modele[i].idWyboru, modele[i].nazwa});
    ::ustalNapisy(this, std::span<const Napis>(napisy));
}

void pokazLaczenie(QWidget* wlasciciel)
{
    (void)utworzForme(LaczenieForm, wlasciciel);
    // Returns only after przyZamknieciu has settled the model and the state of the port.
    LaczenieForm->exec();
}

void pokazWyborCentrali(QWidget* wlasciciel)
{
    (void)utworzForme(WyborCentraliForm, wlasciciel);
    // The result is not passed on: a caller learns from centrala whether a model was chosen, as
    // przyZamknieciu does.
    WyborCentraliForm->exec();
}
