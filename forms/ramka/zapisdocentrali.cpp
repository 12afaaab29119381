/*
 * Shows the model's mismatch lists in message boxes. Refusals of a write and questions before a
 * save both go through pokazNiezgodnosci, which turns the model's text into screen text.
 * PotwierdzenieZapisu keeps the list it last asked about in potwierdzona, and nadal compares a
 * fresh one with it.
 */
#include "forms/ramka/zapisdocentrali.h"

#include <QApplication>

#include <string>
#include <vector>

#include "forms/ramka/napisy.h"
#include "forms/ramka/teksty.h"

QMessageBox::StandardButton pokazNiezgodnosci(QWidget* rodzic, QMessageBox::Icon ikona, const TekstListy& tekst,
                                              QMessageBox::StandardButtons przyciski,
                                              QMessageBox::StandardButton domyslny)
{
    ListaKomunikatu lista{{}, doEkranu(tekst.zakonczenie)};
    for (const std::string& w : tekst.wpisy)
        lista.wpisy << doEkranu(w);
    return oknoKomunikatu(rodzic, ikona, QApplication::applicationName(), doEkranu(tekst.naglowek), przyciski,
                          domyslny, lista);
}

void pokazOdmoweZapisu(QWidget* rodzic, const OdmowaZapisu& odmowa)
{
    // Marked before the box opens, since the box runs its own event loop and other code may run
    // meanwhile.
    if (odmowa.rodzaj == OdmowaZapisu::NIEZGODNOSCI)
        niezgodnosciPokazane();
    pokazNiezgodnosci(rodzic, QMessageBox::Critical, tekstOdmowyZapisu(odmowa));
}

bool zapisDoCentraliWstrzymany(QWidget* rodzic)
{
    const OdmowaZapisu o = ocenBramkeZapisu();
    if (o.rodzaj == OdmowaZapisu::BRAK)
        return false;
    pokazOdmoweZapisu(rodzic, o);
    return true;
}

PotwierdzenieZapisu::PotwierdzenieZapisu(QWidget* rodzic_, std::function<std::vector<Niezgodnosc>()> straty_)
    : rodzic(rodzic_), straty(std::move(straty_))
{
}

bool PotwierdzenieZapisu::zapytaj() { return zapytajO(straty()); }

bool PotwierdzenieZapisu::nadal()
{
    std::vector<Niezgodnosc> teraz = straty();
    // Two equal lists, empty ones included, pass without a box; the move happens only when they
    // differ.
    return teraz == potwierdzona || zapytajO(std::move(teraz));
}

bool PotwierdzenieZapisu::zapytajO(std::vector<Niezgodnosc> lista)
{
    // Stored before the answer is known, so nadal is meaningful only after zapytaj returned true.
    potwierdzona = std::move(lista);
    if (potwierdzona.empty())
        return true;
    // The heading names the firmware, which the list alone may not show.
    return pokazNiezgodnosci(rodzic, QMessageBox::Warning, tekstNiezgodnosci(potwierdzona, RodzajListy::ZapisDoPliku),
                             QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Save;
}
