// Windows whose title bar carries no buttons: the answer is given with the
// window's own buttons, never by closing, minimising or maximising it.
#pragma once

class QWidget;

// Gives `okno` a title and a dialog border but no title-bar buttons.
// Qt's window flags ask for that; on X11 the window manager is also told
// through the Motif hints that the window may be moved and nothing else
// (Qt leaves the resize function in them, which draws a maximise button on
// many window managers). Nothing further on other platforms.
void bezPrzyciskowNaPasku(QWidget* okno);
