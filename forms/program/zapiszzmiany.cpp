/*
 * Asks what to do with unsaved data and turns the three buttons into two results of exec(): end or
 * stay. The caller sets `zapisz` before showing the window, and the save button runs it while the
 * dialog is still open.
 */
#include "forms/program/zapiszzmiany.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "forms/ramka/napisy.h"
#include "forms/ramka/przyciski.h"

TZapiszForm* ZapiszForm = nullptr;

TZapiszForm::TZapiszForm(QWidget* wlasciciel) : TDialogForm(wlasciciel, Rodzaj::Okno)
{
    setObjectName(QStringLiteral("ZapiszForm"));
    setWindowTitle(QStringLiteral("Zapisz"));
    auto* uklad = new QVBoxLayout(this);
    dodajKomunikat(this, uklad, QStyle::SP_MessageBoxWarning, "Label1",
                   QStringLiteral("Uwaga! Dane niezapisane!"));
    auto* zapiszP = przycisk(this, "ZapiszButton", QStringLiteral("Zapisz"));
    auto* bezZapisu = przycisk(this, "BezZapisuButton", QStringLiteral("Bez zapisu"));
    auto* anuluj = przycisk(this, "AnulujButton", QStringLiteral("Anuluj"));
    // Enter therefore saves rather than dropping the data. An unset `zapisz` is tested before the
    // call, as calling an empty std::function throws; the result is then Zostan.
    zapiszP->setDefault(true);
    dodajWierszPrzyciskow(uklad, {zapiszP, bezZapisu, anuluj});
    // The program ends after "Zapisz" only when the save succeeded; a
    // cancelled or failed save keeps it open with its changes.
    connect(zapiszP, &QPushButton::clicked, this, [this] { done(zapisz && zapisz() ? Zakoncz : Zostan); });
    connect(bezZapisu, &QPushButton::clicked, this, [this] { done(Zakoncz); });
    // Zostan equals QDialog::Rejected, the result of reject(), so leaving the dialog that way also
    // keeps the program running.
    connect(anuluj, &QPushButton::clicked, this, [this] { done(Zostan); });
}


void TZapiszForm::ustalNapisy()
{
    // clang-format off
    ::ustalNapisy(this, {{nullptr, 50001}, {"Label1", 50002}, {"ZapiszButton", 50003},
                         {"BezZapisuButton", 50004}, {"AnulujButton", 50005}});
    // clang-format on
}

TZapiszForm* podajZapiszForm(QWidget* wlasciciel) { return utworzForme(ZapiszForm, wlasciciel); }
