// Small pieces every form uses: the form global created on first use, and a
// centred row of buttons.
#pragma once

#include <QBoxLayout>
#include <QPushButton>
#include <QString>

#include <initializer_list>

class QWidget;

// The form in `globalna`, created with `wlasciciel` as owner when there is none.
template <class T>
T* naZadanie(T*& globalna, QWidget* wlasciciel)
{
    if (!globalna)
        globalna = new T(wlasciciel);
    return globalna;
}

// Clears the global of a form being destroyed.
template <class T>
void zwolnij(T*& globalna, T* ten)
{
    if (globalna == ten)
        globalna = nullptr;
}

// A push button with its object name and caption.
QPushButton* przycisk(QWidget* rodzic, const char* nazwa, const QString& napis);
// Adds the buttons to `uklad` as one centred row.
void dodajPrzyciski(QBoxLayout* uklad, std::initializer_list<QPushButton*> przyciski);
