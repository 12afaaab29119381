// What the link's windows share: the one place where the GUI waits for the
// worker thread to be idle, and the changes of the root made there.
#pragma once

#include <functional>
#include <initializer_list>

#include <QString>

#include "forms/ramka/przyciski.h"
#include "zgodnosczapisu.h"  // zastosujBramkiOprogramowania

class QWidget;
class QPushButton;

// Runs `praca` while the worker thread is idle and polling is stopped, then
// restarts polling when it was on. Every root swap, configuration rebuild and
// event-memory reset of the link's windows passes through here.
void przyBezczynnymWatku(const std::function<void()>& praca);
// Waits until the exchange in flight (if any) is abandoned and the worker is
// idle, polling left as it is. Used when a transfer stops for an error dialog,
// so that no answer advances it while the user decides.
void zatrzymajWymiane();

// The button a link window opens with: Enter presses it while the focus is
// on a control other than a button (a field, a list; a focused button takes
// Enter itself). With `fokus` it takes the focus too. Called as the window
// is about to show, once its buttons are shown or hidden.
void ustalDomyslny(QPushButton* domyslny, bool fokus = true);

// Switches the root to the model of type code `typ` with polling stopped and
// the worker idle; polling stays off (the caller restarts it when connected).
void zmienCentraleBezczynnie(int typ);
