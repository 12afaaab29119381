/*
 * Builds a single shared box with a critical-error icon, one sentence and an OK button.
 * podajBladPlikuForm goes through the BladPlikuForm pointer, and the destructor passes that same
 * pointer to zwolnij, so both must use the same variable. The Polish literals are starting texts,
 * and ustalNapisy supplies text numbers for the same widgets by object name.
 */
#include "dialogbladpliku.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "napisy.h"
#include "oknapomoc.h"

TBladPlikuForm* BladPlikuForm = nullptr;

TBladPlikuForm::TBladPlikuForm(QWidget* wlasciciel) : QDialog(wlasciciel)
{
    setObjectName(QStringLiteral("BladPlikuForm"));
    setWindowTitle(QStringLiteral("Błąd pliku"));
    auto* uklad = new QVBoxLayout(this);
    auto* wiersz = new QHBoxLayout;
    auto* obraz = new QLabel(this);
    obraz->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    auto* opis = new QLabel(QStringLiteral("Nieprawidłowy format lub uszkodzony plik !"), this);
    opis->setObjectName(QStringLiteral("Label1"));
    wiersz->addWidget(obraz);
    wiersz->addWidget(opis, 1);
    uklad->addLayout(wiersz);
    auto* ok = przycisk(this, "OkButton", QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    dodajPrzyciski(uklad, {ok});
    zarejestrujNapisy(this, [this] { ustalNapisy(); });
}

TBladPlikuForm::~TBladPlikuForm()
{ zwolnij(BladPlikuForm, this); }

// Each name listed here must equal an object name given in the constructor, because it is the only
// link between a widget and its text number.
void TBladPlikuForm::ustalNapisy()
{
    ::ustalNapisy(this, {{nullptr, 12001}, {"Label1", 12002}, {"OkButton", 12003}});
}

void TBladPlikuForm::showEvent(QShowEvent* e)
{
    ustalNapisy();
    QDialog::showEvent(e);
}

TBladPlikuForm* podajBladPlikuForm(QWidget* wlasciciel)
{ return naZadanie(BladPlikuForm, wlasciciel); }
