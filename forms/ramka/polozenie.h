// A window's size and place as it opens: within the screen it opens on,
// centred on its opener, scrolled to its start.
#pragma once

#include <QSize>

class QScrollArea;
class QWidget;

// What every dialog does as it is about to show: ustalKolejnoscTab
// (klawiatura.h), then ulozOkno and naPoczatekPrzewijania.
void przygotujOkno(QWidget* okno);
// Every scrolling area of the window back at its start (the top, and the
// left edge): a window opens showing its first controls, whatever the user
// scrolled to the last time it was open.
void naPoczatekPrzewijania(QWidget* okno);
// Sizes the window for its title and the screen it opens on (never taller or
// wider than the screen's free area, frame included; labels give way where
// the window would be wider, see zawinEtykiety) and, with `wysrodkuj`,
// centres it on its opener (the screen when it has none); the window is kept
// inside the screen either way. Where the screen cannot hold the contents of
// a window's scrolling area (przewijanaZawartosc, zawartosc.h), the window
// leaves room for its scroll bar. At an opening (`wysrodkuj`), rows outside
// the scrolling contents that would make the window wider than the screen
// become columns, the widest first, until it fits. From then on the window
// stays inside the screen as it changes (trzymajNaEkranie).
void ulozOkno(QWidget* okno, bool wysrodkuj = true);
// Labels that would make the window wider than `szerokosc` wrap their text
// at word boundaries, the widest first, until the window fits; labels inside
// an area of controls (the window's contents, obszarPrzewijany) wrap until
// what it scrolls fits its width. Where that is not enough, every caption
// (label, check box, radio button) outside those areas wider than a common
// limit takes that limit, the largest at which the window fits (the rest of
// its text is cut at its edge) rather than widen the window past the
// screen; what an area still cannot hold scrolls sideways. What gave way is
// put back at the window's next opening.
void zawinEtykiety(QWidget* okno, int szerokosc);
// Keeps a shown window inside the screen's free area while its contents
// change: each time its layout asks for a new size (a section shown, a text
// made longer) rows become columns and captions give way as ulozOkno and
// zawinEtykiety say, and the window is bounded by the screen and moved back
// inside it. Once per window; ulozOkno
// sets it.
void trzymajNaEkranie(QWidget* okno);
// The largest size a window may take on the screen it opens on (the
// screen's free area less the window frame).
QSize najwiekszyRozmiar(const QWidget* okno);
// The height a window's contents may take on the screen it opens on.
int wysokoscNaEkranie(const QWidget* okno);
// `zawartosc` in a frameless scroll area that asks for the contents' whole
// size: it scrolls only where the screen cannot hold the window (ulozOkno
// caps the window's size), up and down and, on a narrow screen, sideways.
QScrollArea* obszarPrzewijany(QWidget* rodzic, QWidget* zawartosc);
// The least size of an area of controls (obszarPrzewijany, the window's
// contents): `zwykla`, what it needs to scroll; while ulozOkno measures its
// window for the screen, as wide as what it scrolls and a vertical scroll
// bar, so that rows and labels inside it give way as those outside do.
QSize najmniejszyObszar(const QScrollArea* obszar, QSize zwykla);
