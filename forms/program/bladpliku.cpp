/*
 * Shows a modal box with an error icon, a fixed message and an OK button, kept as one global form
 * that podajBladPlikuForm() hands out.
 */
#include "forms/program/bladpliku.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "forms/ramka/napisy.h"
#include "forms/ramka/przyciski.h"

TBladPlikuForm* BladPlikuForm = nullptr;

TBladPlikuForm::TBladPlikuForm(QWidget* wlasciciel) : TDialogForm(wlasciciel, Rodzaj::Okno)
{
    setObjectName(QStringLiteral("BladPlikuForm"));
    setWindowTitle(QStringLiteral("Błąd pliku"));
    auto* uklad = new QVBoxLayout(this);
    dodajKomunikat(this, uklad, QStyle::SP_MessageBoxCritical, "Label1",
                   QStringLiteral("Nieprawidłowy format lub uszkodzony plik !"));
    dodajOk(this, uklad);
}


// The leading :: reaches the free function, which this method's own name would otherwise hide.
void TBladPlikuForm::ustalNapisy()
{
    ::ustalNapisy(this, {{nullptr, 12001}, {"Label1", 12002}, {"OkButton", 12003}});
}

TBladPlikuForm* podajBladPlikuForm(QWidget* wlasciciel)
{
    return utworzForme(BladPlikuForm, wlasciciel);
}
