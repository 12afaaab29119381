// Small pieces every form uses: push buttons and their rows, and the placing
// of a window as it opens (size, place, Tab order). The window frame itself
// is TDialogForm (dialogform.h).
#pragma once

#include <QBoxLayout>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QStyle>

#include <initializer_list>

class QDialog;
class QLabel;
class QScrollArea;
class QPlainTextEdit;
class QWidget;

// A push button with its object name and caption; Enter presses it while it
// has the focus.
QPushButton* przycisk(QWidget* rodzic, const char* nazwa, const QString& napis);
// Adds the buttons to `uklad` as one row: centred, or at its right end.
enum class Wyrownanie { Srodek, Prawo };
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

// What every dialog does as it is about to show: ustalKolejnoscTab, then
// ulozOkno and naPoczatekPrzewijania.
void przygotujOkno(QWidget* okno);
// Every scrolling area of the window back at its start (the top, and the
// left edge): a window opens showing its first controls, whatever the user
// scrolled to the last time it was open.
void naPoczatekPrzewijania(QWidget* okno);
// The Tab chain in reading order: the controls of each container top to
// bottom and, within a row, left to right, a container's controls kept
// together (so a number frame comes first and the buttons at the foot last).
// Read-only text boxes take no focus.
void ustalKolejnoscTab(QWidget* okno);
// A text box the user cannot edit: it takes no Tab stop.
bool czyTylkoDoOdczytu(const QWidget* w);
// Where Tab (naprzod) or Shift+Tab takes the focus from the window's focus
// widget: the next stop of the chain ustalKolejnoscTab sets that is shown and
// enabled, round the window, so both keys walk one chain both ways; null
// when there is no other. A read-only grid is one stop: Tab leaves it.
QWidget* przystanekTab(QWidget* okno, bool naprzod);
// Value boxes (lists, spin boxes, sliders) inside a scrolling area take the
// mouse wheel only while they have the focus; otherwise the wheel scrolls
// the area, so a user who scrolls never changes a value by the way.
void kolkoTylkoZFokusem(QWidget* okno);
// Sizes the window for its title and the screen it opens on (never taller or
// wider than the screen's free area, frame included) and, with `wysrodkuj`,
// centres it on its opener (the screen when it has none); the window is kept
// inside the screen either way. Where the screen cannot hold the contents of
// a window's scrolling area (przewijanaZawartosc, zawartosc.h), the window
// leaves room for its scroll bar.
void ulozOkno(QWidget* okno, bool wysrodkuj = true);
// The largest size a window may take on the screen it opens on (the
// screen's free area less the window frame).
QSize najwiekszyRozmiar(const QWidget* okno);
// The height a window's contents may take on the screen it opens on.
int wysokoscNaEkranie(const QWidget* okno);
// `zawartosc` in a frameless scroll area that asks for the contents' whole
// size: it scrolls only where the screen cannot hold the window (ulozOkno
// caps the window's size), up and down and, on a narrow screen, sideways.
QScrollArea* obszarPrzewijany(QWidget* rodzic, QWidget* zawartosc);
