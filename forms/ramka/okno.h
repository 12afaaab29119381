// Small pieces every form uses: push buttons and their rows, and the placing
// of a window as it opens (size, place, Tab order). The window frame itself
// is TDialogForm (edytor.h).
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

// A push button with its object name and caption.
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
// ulozOkno.
void przygotujOkno(QWidget* okno);
// The Tab chain in reading order: the controls of each container top to
// bottom and, within a row, left to right, a container's controls kept
// together (so a number frame comes first and the buttons at the foot last).
// Read-only text boxes take no focus.
void ustalKolejnoscTab(QWidget* okno);
// A text box the user cannot edit: it takes no Tab stop.
bool czyTylkoDoOdczytu(const QWidget* w);
// Sizes the window for its title and the screen it opens on (never taller or
// wider than the screen's free area, frame included) and, with `wysrodkuj`,
// centres it on its opener (the screen when it has none); the window is kept
// inside the screen either way. Where the screen cannot hold the contents of
// a window's scrolling area (przewijanaZawartosc), the window leaves room
// for its scroll bar.
void ulozOkno(QWidget* okno, bool wysrodkuj = true);
// The largest size a window may take on the screen it opens on (the
// screen's free area less the window frame).
QSize najwiekszyRozmiar(const QWidget* okno);
// The height a window's contents may take on the screen it opens on.
int wysokoscNaEkranie(const QWidget* okno);
// Puts what a window shows above its foot into a scrolling area that asks for
// the contents' whole size, so that on a screen too small for them they
// scroll while the foot stays in view. The foot is the run of items at the end
// of the window's box layout that are button boxes, rows of buttons, status
// bars or hold one of `przyciski` (the window's OK and cancel buttons, null
// allowed). Call it once, before the window first shows; a window without a
// foot, or whose layout fixes its size, is left as it is.
void przewijanaZawartosc(QWidget* okno, std::initializer_list<const QWidget*> przyciski);
// A holder of panels shown one at a time: it asks for the room of the
// largest (hidden ones included), so that the window keeps its size whichever
// is shown, and needs only the room of those it shows. Panels go into
// `uklad`.
QWidget* polePaneli(QWidget* rodzic, QVBoxLayout*& uklad);
// `zawartosc` in a frameless vertical scroll area that asks for the
// contents' whole size: it scrolls only where the screen cannot hold the
// window (ulozOkno caps the window's height).
QScrollArea* obszarPrzewijany(QWidget* rodzic, QWidget* zawartosc);
