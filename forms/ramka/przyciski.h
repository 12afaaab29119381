// Push buttons and their rows, and the small message and text views the
// plain windows are made of.
#pragma once

#include <QBoxLayout>
#include <QPushButton>
#include <QString>
#include <QStyle>

#include <initializer_list>

class QDialog;
class QLabel;
class QPlainTextEdit;
class QWidget;

// A push button with its object name and caption; Enter presses it while it
// has the focus.
QPushButton* przycisk(QWidget* rodzic, const char* nazwa, const QString& napis);
// Adds the buttons to `uklad` as one row: centred, or at its right end.
enum class Wyrownanie {
    Srodek,
    Prawo
};
void dodajWierszPrzyciskow(QBoxLayout* uklad, std::initializer_list<QPushButton*> przyciski,
                           Wyrownanie wyrownanie = Wyrownanie::Srodek);
// The dialog's default "OK" button (OkButton), centred under the rest; it
// accepts the dialog.
QPushButton* dodajOk(QDialog* okno, QBoxLayout* uklad);
// A message row: a standard icon beside a label of this object name.
QLabel* dodajKomunikat(QWidget* okno, QBoxLayout* uklad, QStyle::StandardPixmap ikona,
                       const char* nazwa, const QString& tekst);
// A read-only text view of this name: no wrapping, both scroll bars.
QPlainTextEdit* poleTekstu(QWidget* okno, const char* nazwa);
