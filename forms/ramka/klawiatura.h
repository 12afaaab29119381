// The keyboard and the wheel in a window: Tab and Shift+Tab walk one chain
// in reading order, and the wheel over a value box in a scrolling area
// scrolls the area unless the box has the focus.
#pragma once

class QWidget;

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
// Value boxes (lists, spin boxes, sliders) inside a scrolling area take the
// mouse wheel only while they have the focus; otherwise the wheel scrolls
// the area, so a user who scrolls never changes a value by the way.
void kolkoTylkoZFokusem(QWidget* okno);
