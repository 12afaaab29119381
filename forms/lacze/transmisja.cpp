/*
 * Runs a transfer's modal window by polling the engine: uruchom enters exec, the show event starts
 * the timer, and a tick finishes the transfer, opens an error dialog or refreshes the gauge. The
 * windows share the globals transmisja, portRS and pamiecZdarzen with the engine and steer it
 * through its stop flag and counters. An error and the stop button both halt the exchange first,
 * then the dialog's answer leads to wznow, pomin or zakoncz. The end dialog at the bottom tells
 * the engine whether to save what was read.
 */
#include "forms/lacze/transmisja.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "forms/lacze/bledytransmisji.h"
#include "centrala.h"
#include "kodowanie.h"
#include "forms/lacze/wspolnelacza.h"
#include "forms/ramka/napisy.h"
#include "forms/ramka/pasektytulu.h"
#include "forms/ramka/teksty.h"
#include "forms/ramka/zapisdocentrali.h"
#include "forms/lacze/oprawa.h"
#include "pamieczdarzen.h"
#include "portrs.h"
#include "transmisjaRS.h"

TTransmisjaForm* TransmisjaForm = nullptr;
TTransKoniecForm* TransKoniecForm = nullptr;

namespace {

template <class Forma, class... Arg>
Forma* utworz(Forma*& global, QWidget* rodzic, Arg... arg)
{
    return utworzForme(global, rodzic, arg...);
}

// The record an event-memory read stopped at, numbered as the user numbers
// them: events count back from the newest, alarms from 1.
int numerBiezacegoRekordu()
{
    // Without a memory object the number is 0.
    if (!pamiecZdarzen)
        return 0;
    // The start plus the count already read is the zero-based index of the record in hand. With
    // start 0 and 3 read, nr is 3: an alarm is shown as 4, while an event number comes from
    // podajNumerUzytkownika.
    const int nr = pamiecZdarzen->podajPierwsze() + pamiecZdarzen->podajLiczbeOdczytanych();
    return pamiecZdarzen->podajTypPamieci() == 2 ? nr + 1 : pamiecZdarzen->podajNumerUzytkownika(nr);
}

// Skips the record an event-memory read stopped at: the next request asks for
// the record after it. Runs while the transfer is stopped and the worker idle.
void pominRekordPamieci()
{
    // Only the start moves and the count read stays: with start 0 and 4 read, the index in hand
    // goes from 4 to 5.
    if (pamiecZdarzen)
        pamiecZdarzen->ustalPierwsze(pamiecZdarzen->podajPierwsze() + 1);
}

}  // namespace

TTransmisjaForm::TTransmisjaForm(QWidget* rodzic)
    : TDialogForm(rodzic, Rodzaj::OknoWlasne, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      TransmisjaCGauge(new QProgressBar(this)),
      PostepEdit(new QLineEdit(this)),
      ZakonczButton(przycisk(this, "ZakonczButton", " &Zakończ")),
      Timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("TransmisjaForm"));
    bezPrzyciskowNaPasku(this);
    setWindowTitle(QString::fromUtf8("Wysyłanie danych do centrali"));
    setModal(true);
    TransmisjaCGauge->setObjectName(QStringLiteral("TransmisjaCGauge"));
    TransmisjaCGauge->setRange(0, 100);
    PostepEdit->setObjectName(QStringLiteral("PostepEdit"));
    PostepEdit->setReadOnly(true);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(TransmisjaCGauge);
    uklad->addWidget(PostepEdit);
    dodajWierszPrzyciskow(uklad, {ZakonczButton});
    setFixedSize(440, 190);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Only the interval is set here; the timer starts in rozpocznijTransmisje, so a form that is
    // built but not shown polls nothing.
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TTransmisjaForm::tik);
    connect(ZakonczButton, &QPushButton::clicked, this, &TTransmisjaForm::zatrzymaj);
}

bool TTransmisjaForm::uruchom()
{
    // The form is reused for later transfers, so both flags are cleared before exec, whose show
    // event already starts the next transfer.
    ukonczona = false;
    zamykanie = false;
    exec();
    Timer1->stop();
    return ukonczona;
}

void TTransmisjaForm::showEvent(QShowEvent* e)
{
    TDialogForm::showEvent(e);
    ::ustalNapisy(this, {{"ZakonczButton", 41004, " &Zakończ"}});
    // exec shows the window and so brings control here: the transfer starts with its window
    // already coming up.
    rozpocznijTransmisje();
}

void TTransmisjaForm::rozpocznijTransmisje()
{
    PostepEdit->clear();
    pokazPostep(0);
    ZakonczButton->setEnabled(true);
    ustalDomyslny(ZakonczButton);
    const bool port = portRS && portRS->czyOtwarty();
    if (port) {
        // A write uses 30 and any other transfer 35; ustalTimeouty is called after the new value
        // is stored.
        portRS->ustalReadIntervalTimeout(transmisja && transmisja->podajTypTransmisji() == Transmisja::ZAPIS ? 30
                                                                                                             : 35);
        portRS->ustalTimeouty();
    } else if (transmisja) {
        // The port closed before the transfer began (the link dropped while
        // the opening dialog was up): nothing could be sent, so the first
        // tick shows the missing-port dialog, which ends the transfer.
        transmisja->zwiekszLicznikBrakuPortu();
    }
    Timer1->start();
    // The first request goes out at once.
    if (port)
        portRS->ustalZdarzenie(3);
}

void TTransmisjaForm::tik()
{
    // Once zakoncz has run, a late tick does nothing, so an ended transfer cannot open another
    // dialog.
    if (!transmisja || zamykanie)
        return;
    // The end flag is tested before the error counters, so a finished transfer is not reported as
    // failed because of an earlier count.
    if (transmisja->czyKoniec()) {
        Timer1->stop();
        // Set before the next calls: pokazPostep needs it to show the full gauge and closing text,
        // and zakoncz takes the dialog result from it.
        ukonczona = true;
        pokazPostep(100);
        transmisja->ustalStop(1);
        zakoncz();
        return;
    }
    // Any nonzero value is an error kind for pokazBlad. The timer stops first, because a modal
    // dialog runs its own event loop and ticks would go on arriving beneath it.
    if (const int k = transmisja->sprawdzLicznikiBledow()) {
        Timer1->stop();
        transmisja->ustalStop(1);
        // A refusal is no fault of the link: the panel answered.
        transmisja->ustalBlad(k != Transmisja::ODMOWA_ZAPISU);
        zatrzymajWymiane();
        pokazBlad(k);
    }
    // By now pokazBlad may have closed the transfer or resumed it; the gauge is refreshed only in
    // the second case.
    if (!zamykanie)
        pokazPostep(transmisja->podajPostep());
}

void TTransmisjaForm::pokazPostep(int procent)
{
    if (ukonczona) {
        TransmisjaCGauge->setValue(100);
        PostepEdit->setText(tekst(17001, "Transmisja zakończona"));
        return;
    }
    // Until the end flag the gauge stops short of full, whatever the count says.
    TransmisjaCGauge->setValue(std::clamp(procent, 0, 99));
    if (!transmisja)
        return;
    // An event-memory read leaves the text field as it is until the first record has arrived.
    if (transmisja->podajTypTransmisji() == Transmisja::PAMIEC &&
        (!pamiecZdarzen || pamiecZdarzen->podajLiczbeOdczytanych() == 0))
        return;
    PostepEdit->setText(QString::fromStdString(doUtf8(transmisja->podajStanPostepu().opis)));
}

void TTransmisjaForm::pokazBlad(int rodzaj)
{
    zagraj(Dzwiek::Blad);
    QWidget* r = this;
    // Every branch that reaches the choice at the bottom replaces this value; the refusal and
    // missing-port branches close the window and return before it.
    int d = ZAKONCZ;
    switch (rodzaj) {
    case Transmisja::BRAK_ODPOWIEDZI: d = utworz(BrakKomForm, r)->pokaz(); break;
    case Transmisja::BRAK_DOSTEPU: d = utworz(BrakDostForm, r)->pokaz(); break;
    case Transmisja::BLAD_DANYCH:
    case Transmisja::BLAD_TRANSMISJI: d = utworz(BladTransForm, r)->pokaz(); break;
    case Transmisja::BLAD_TYPU_CENTRALI:
    case Transmisja::BLAD_ZAKRESU: {
        TBladDanychForm* f = utworz(BladDanychForm, r, false);
        // A memory read names the record as the user numbers it, any other transfer the object the
        // engine is at.
        if (transmisja->podajTypTransmisji() == Transmisja::PAMIEC)
            f->ustalZdarzenie(numerBiezacegoRekordu());
        else
            f->ustalElement(transmisja->podajElement());
        d = f->pokaz();
        break;
    }
    case Transmisja::ODMOWA_ZAPISU:
        // The panel that identified itself takes none of it: nothing was
        // sent, and there is nothing to resume.
        pokazOdmoweZapisu(this, transmisja->podajOdmoweZapisu());
        zakoncz();
        return;
    case Transmisja::BRAK_PORTU:
        utworz(BrakPortuForm, r)->pokaz();
        transmisja->zerujLicznikiBledow();
        // Stopping the retry timer returns only when the worker is idle, so the port is closed
        // after its last use.
        transmisja->timerPonowieniaOff();
        if (portRS)
            portRS->zamknij();
        zakoncz();
        return;
    // An unlisted kind opens no dialog and simply resumes.
    default: d = WZNOW; break;
    }
    // Any answer other than resume or skip ends the transfer.
    if (d == WZNOW)
        wznow();
    else if (d == POMIN)
        pomin();
    else
        zakoncz();
}

void TTransmisjaForm::wznow()
{
    // Counters first, the stop flag last but one: the next retry tick sends at once.
    transmisja->dopalLicznikPonowienia();
    // Must come before the timer starts: with the old counts, the next tick would find the same
    // error and open its dialog again.
    transmisja->zerujLicznikiBledow();
    transmisja->ustalStop(0);
    Timer1->start();
}

void TTransmisjaForm::pomin()
{
    transmisja->zerujLicznikiBledow();
    // The record start moves while the stop flag is still set, so the engine is released only when
    // the skip is complete.
    if (transmisja->podajTypTransmisji() == Transmisja::PAMIEC)
        pominRekordPamieci();
    transmisja->pominBlok();
    transmisja->ustalStop(0);
    Timer1->start();
}

void TTransmisjaForm::zatrzymaj()
{
    if (zamykanie || !transmisja)
        return;
    Timer1->stop();
    // Everything is halted before the question is asked; wznow clears the stop flag and restarts
    // the timer if the user goes on.
    transmisja->ustalStop(1);
    zatrzymajWymiane();
    if (utworz(TransZakonczForm, static_cast<QWidget*>(this))->pokaz() == WZNOW)
        wznow();
    else
        zakoncz();
}

// Replaces QDialog's own closing, which would end the modal loop with the exchange still running.
void TTransmisjaForm::reject() { zatrzymaj(); }

void TTransmisjaForm::zakoncz()
{
    // Set before done, which ends the exec in uruchom; from here tik and zatrzymaj return at once.
    zamykanie = true;
    Timer1->stop();
    done(ukonczona ? Accepted : Rejected);
}

// --- end dialog ----------------------------------------------------------------

TTransKoniecForm::TTransKoniecForm(QWidget* rodzic)
    : TDialogForm(rodzic, Rodzaj::OknoWlasne),
      Label1(new QLabel(this)),
      Label2(new QLabel(this)),
      OkButton(przycisk(this, "OkButton", "OK")),
      ZakonczButton(przycisk(this, "ZakonczButton", "Zakończ")),
      ZapisButton(przycisk(this, "ZapisButton", "Zakończ z zapisem"))
{
    setObjectName(QStringLiteral("TransKoniecForm"));
    setModal(true);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    for (QLabel* l : {Label1, Label2}) {
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
    }
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Label1);
    uklad->addWidget(Label2);
    for (QPushButton* b : {ZakonczButton, OkButton, ZapisButton}) {
        b->setMinimumWidth(140);
        dodajWierszPrzyciskow(uklad, {b});
    }
    setMinimumSize(331, 191);
    // The save flag is written before accept, so it is already in place when the code that opened
    // the dialog continues.
    auto zamknij = [this](uint8_t zapis) {
        if (transmisja)
            transmisja->ustalZapis(zapis);
        accept();
    };
    connect(OkButton, &QPushButton::clicked, this, [zamknij] { zamknij(0); });
    connect(ZakonczButton, &QPushButton::clicked, this, [zamknij] { zamknij(0); });
    // Answering No returns without closing, so the user can still choose to finish without saving.
    connect(ZapisButton, &QPushButton::clicked, this, [this, zamknij] {
        // A partial configuration is saved only when the user confirms it.
        if (niepelnyOdczyt &&
            oknoKomunikatu(this, QMessageBox::Question, windowTitle(),
                           tekst(62006, QString::fromUtf8("Odczyt konfiguracji nie został zakończony.\nZapisać niekompletną konfigurację do pliku?")),
                           QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
        zamknij(1);
    });
}

void TTransKoniecForm::pokaz(int typ, bool ukonczona)
{
    if (ukonczona)
        ::ustalNapisy(this, {{nullptr, 17001, "Transmisja zakończona"}, {"Label1", 17002, "Transmisja zakończona!"}});
    else
        ::ustalNapisy(this, {{nullptr, 18001, "Transmisja przerwana"},
                             {"Label1", 18002, "Uwaga! Operacja przesłania danych nie została zakończona!"}});
    ::ustalNapisy(this, {{"OkButton", 17003, "OK"},
                         {"ZakonczButton", 17004, "Zakończ"},
                         {"ZapisButton", 17005, "Zakończ z zapisem"}});
    // Only an interrupted read counts as incomplete; an interrupted write or memory read gets the
    // warning title and a plain OK.
    niepelnyOdczyt = typ == Transmisja::ODCZYT && !ukonczona;
    Label2->setText(tekst(62007, QString::fromUtf8("Odczytana konfiguracja jest niekompletna.")));
    Label2->setVisible(niepelnyOdczyt);
    // Depends on the type alone: an interrupted memory read also sets it.
    wydruk = typ == Transmisja::PAMIEC;
    const bool odczyt = typ == Transmisja::ODCZYT;
    ZakonczButton->setVisible(odczyt);
    ZapisButton->setVisible(odczyt);
    OkButton->setVisible(!odczyt);
    // Cleared before the window opens, so closing it without pressing a button means no save.
    if (transmisja)
        transmisja->ustalZapis(0);
    // A complete read offers saving first, an incomplete one offers leaving without it, so a quick
    // Enter does not save partial data.
    QPushButton* fokus = !odczyt ? OkButton : (niepelnyOdczyt ? ZakonczButton : ZapisButton);
    ustalDomyslny(fokus, false);
    // The zero timer fires once exec's event loop runs and the window is up, when the focus can
    // take hold.
    QTimer::singleShot(0, fokus, [fokus] { fokus->setFocus(); });
    adjustSize();
    exec();
}
