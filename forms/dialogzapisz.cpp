/*
 * Asks what to do with unsaved data and answers through the result of exec(). The owner gets the
 * shared box from podajZapiszForm, sets zapisz and then runs it. Without a zapisz function the
 * save button counts as a failed save and gives Zostan. The window only calls that function and
 * knows nothing of files or configuration.
 */
#include "dialogzapisz.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "napisy.h"
#include "oknapomoc.h"

TZapiszForm* ZapiszForm = nullptr;

TZapiszForm::TZapiszForm(QWidget* wlasciciel) : QDialog(wlasciciel)
{
    setObjectName(QStringLiteral("ZapiszForm"));
    setWindowTitle(QStringLiteral("Zapisz"));
    auto* uklad = new QVBoxLayout(this);
    auto* wiersz = new QHBoxLayout;
    auto* obraz = new QLabel(this);
    obraz->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    auto* opis = new QLabel(QStringLiteral("Uwaga! Dane niezapisane!"), this);
    opis->setObjectName(QStringLiteral("Label1"));
    wiersz->addWidget(obraz);
    wiersz->addWidget(opis, 1);
    uklad->addLayout(wiersz);
    auto* zapiszP = przycisk(this, "ZapiszButton", QStringLiteral("Zapisz"));
    auto* bezZapisu = przycisk(this, "BezZapisuButton", QStringLiteral("Bez zapisu"));
    auto* anuluj = przycisk(this, "AnulujButton", QStringLiteral("Anuluj"));
    zapiszP->setDefault(true);
    dodajPrzyciski(uklad, {zapiszP, bezZapisu, anuluj});
    // The program ends after "Zapisz" only when the save succeeded; a
    // cancelled or failed save keeps it open with its changes.
    connect(zapiszP, &QPushButton::clicked, this, [this] { done(zapisz && zapisz() ? Zakoncz : Zostan); });
    // Ends with Zakoncz without calling zapisz, so the changes are not saved.
    connect(bezZapisu, &QPushButton::clicked, this, [this] { done(Zakoncz); });
    // Zostan equals QDialog::Rejected, so closing the box with Escape gives the same answer as
    // this button.
    connect(anuluj, &QPushButton::clicked, this, [this] { done(Zostan); });
    zarejestrujNapisy(this, [this] { ustalNapisy(); });
}

TZapiszForm::~TZapiszForm() { zwolnij(ZapiszForm, this); }

void TZapiszForm::ustalNapisy()
{
    ::ustalNapisy(this, {{nullptr, 50001}, {"Label1", 50002}, {"ZapiszButton", 50003},
                         {"BezZapisuButton", 50004}, {"AnulujButton", 50005}});
}

void TZapiszForm::showEvent(QShowEvent* e)
{
    ustalNapisy();
    QDialog::showEvent(e);
}

TZapiszForm* podajZapiszForm(QWidget* wlasciciel) { return naZadanie(ZapiszForm, wlasciciel); }
