/*
 * Builds the about box and fills in its texts. The constructor frames three centred labels with
 * Polish layout texts and gives them object names; ustalNapisy and przyOtwarciu later find the
 * widgets by those names, so the strings must agree. podajAboutForm hands out the one box kept in
 * AboutForm.
 */
#include "forms/program/oprogramie.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "centrala.h"
#include "forms/ramka/napisy.h"
#include "forms/ramka/przyciski.h"

TAboutForm* AboutForm = nullptr;

TAboutForm::TAboutForm(QWidget* wlasciciel) : TDialogForm(wlasciciel, Rodzaj::Okno)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("Informacje o programie"));
    auto* uklad = new QVBoxLayout(this);
    auto* ramka = new QFrame(this);
    ramka->setFrameShape(QFrame::StyledPanel);
    auto* wRamce = new QVBoxLayout(ramka);
    auto* nazwa = new QLabel(QStringLiteral("Program do konfiguracji central systemu VARDO 7000"), ramka);
    nazwa->setObjectName(QStringLiteral("NazwaLabel"));
    QFont f = nazwa->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    nazwa->setFont(f);
    auto* wersja = new QLabel(QStringLiteral("Wersja %s"), ramka);
    wersja->setObjectName(QStringLiteral("WersjaLabel"));
    auto* opis = new QLabel(QStringLiteral("vardocfg\nKonfiguracja central sygnalizacji pożarowej przez łącze RS-232"), ramka);
    opis->setObjectName(QStringLiteral("OpisLabel"));
    for (QLabel* l : {nazwa, wersja, opis}) {
        l->setAlignment(Qt::AlignCenter);
        wRamce->addWidget(l);
    }
    uklad->addWidget(ramka);
    dodajOk(this, uklad);
}


void TAboutForm::ustalNapisy()
{
    ::ustalNapisy(this, {{nullptr, 10001}, {"OkButton", 10002}, {"NazwaLabel", 10003}});
    auto* wersja = findChild<QLabel*>(QStringLiteral("WersjaLabel"));
    // At most six characters are shown: "1.2.3456" would give "1.2.34", and a shorter version is
    // kept whole.
    const QString numer = QString::fromStdString(Centrala::podajWersjeProgramu().substr(0, 6));
    // The pattern is taken from napisUkladu, not from the label's current text, where the number
    // has replaced %s after the first call.
    wersja->setText(tekstFormatu(10004, napisUkladu(wersja), {numer}));
}

void TAboutForm::przyOtwarciu() { findChild<QPushButton*>(QStringLiteral("OkButton"))->setFocus(); }

TAboutForm* podajAboutForm(QWidget* wlasciciel)
{
    return utworzForme(AboutForm, wlasciciel);
}
