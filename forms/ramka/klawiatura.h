// The keyboard and the wheel: Tab and Shift+Tab walk one chain of a window
// in reading order, and the wheel over a value box of any window changes it
// only while the box has the focus.
#pragma once

#include <QPointer>
#include <QWidget>

#include <initializer_list>

// The Tab chain in reading order: the controls of each container top to
// bottom and, within a row, left to right, a container's controls kept
// together (so a number frame comes first and the buttons at the foot last).
// Read-only text boxes take no focus.
void ustalKolejnoscTab(QWidget* okno);
// A text box the user cannot edit: it takes no Tab stop.
bool czyTylkoDoOdczytu(const QWidget* w);
// A control whose child widgets are its own parts (an editable combo's line
// edit, a text box's viewport): its children are neither stops nor rows of
// their own.
bool czyZlozona(const QWidget* w);
// Where Tab (naprzod) or Shift+Tab takes the focus from the window's focus
// widget: the next stop of the chain ustalKolejnoscTab sets that is shown and
// enabled, round the window, so both keys walk one chain both ways; null
// when there is no other. A read-only grid is one stop: Tab leaves it.
QWidget* przystanekTab(QWidget* okno, bool naprzod);
// The wheel rule of the whole program: a notch over a value box (a list, a
// number or spin box, a slider) that does not have the focus changes nothing
// in it and gives it no focus; it scrolls the area under the pointer where
// there is one. A box with the focus takes the wheel. One filter on the
// application covers every window and every box, whenever it was made; the
// window bases install it (once, later calls do nothing).
void kolkoTylkoZFokusem();

// The focus through a change the user makes: a handler that shows the
// object again may hide or disable the control the user is on (a panel of
// settings redrawn), and Qt then hands the focus on down the chain, as far
// as OK, where the next Space would commit. zapamietajFokus notes the
// control before the change; przywrocFokus puts the focus back after it: on
// the same control when it shows and is enabled, else on the nearest such
// control (in the chain's order) of the innermost panel around it that still
// has one (with `wPanelu`: a change of the object shown; a move to another
// object shows other panels, none of them the user's), else on `zapasowy`
// (an editor's number list), else on the nearest control of the window. Never on one of `nigdy` (the window's OK
// and Anuluj); the control reached is scrolled into view.
struct FokusUzytkownika {
    QPointer<QWidget> kontrolka;
};
FokusUzytkownika zapamietajFokus(const QWidget* okno);
void przywrocFokus(QWidget* okno, const FokusUzytkownika& f, bool wPanelu, QWidget* zapasowy,
                   std::initializer_list<const QWidget*> nigdy);
