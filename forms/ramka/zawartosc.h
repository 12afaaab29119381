// A window's contents in a scrolling area: on a screen too small for them
// they scroll while the window's header and foot stay in view, and where the
// screen holds them the window looks as it would without the area. The
// frame (TDialogForm) puts every window it sizes in one before its first
// showing; ulozOkno (polozenie.h) sizes the window for it.
#pragma once

#include <QSize>

#include <initializer_list>

class QScrollArea;
class QVBoxLayout;
class QWidget;

// Puts what a window shows between its header and its foot into a scrolling
// area that asks for the contents' whole size and needs little. The foot is
// the run of items at the end of the window's box layout that are button
// boxes, rows of buttons, status bars or hold one of `przyciski` (the
// window's OK and cancel buttons, null allowed); the header is the run at its
// start that holds `naglowek` (an editor's number list, or null). Call it
// once, before the window first shows; a window without a foot, or whose
// layout fixes its size, is left as it is.
void przewijanaZawartosc(QWidget* okno, std::initializer_list<const QWidget*> przyciski, const QWidget* naglowek);
// The window's area of contents; null when it has none.
QScrollArea* obszarZawartosci(const QWidget* okno);
// Measures the window's contents afresh, for what their controls show now
// rather than what the layouts took from them before the window was filled.
void zmierzZawartosc(QWidget* okno);
// What the window, sized as it is, lacks for the scroll bars of its
// contents: a vertical bar takes room beside contents the area cannot hold
// whole, a horizontal one below them.
QSize miejsceNaPaski(QWidget* okno);
// A holder of panels shown one at a time: it asks for the room of the
// largest (hidden ones included), so that the window keeps its size whichever
// is shown, and needs only the room of those it shows. Panels go into
// `uklad`.
QWidget* polePaneli(QWidget* rodzic, QVBoxLayout*& uklad);
