// The link's windows as the main window opens them. Every function creates
// its form on first use (owned by `wlasciciel`), shows it modally and returns
// when it and everything it leads to (error dialogs, end dialog, file save,
// event listing) have closed.
#pragma once

#include <functional>
#include <string>

class QWidget;

// Connect dialog: searches the serial ports for a panel; on closing switches
// the configuration to the model found, or off-line to the remembered model or
// the one chosen in the panel choice. After the about box at start-up and from
// the connect menu item.
void pokazLaczenie(QWidget* wlasciciel);
// Panel choice (the model-change menu item).
void pokazWyborCentrali(QWidget* wlasciciel);
// The main window's commands open these windows (connect, panel choice, read,
// send, memory and the file reader's data-error dialog).
void podlaczOknaLacza();
// The set-up of a panel read: every class flag, the assignment table emptied,
// the classes the panel's firmware lacks cleared, the JAV 9000 read cursors
// reset, transfer type read over every object.
void przygotujOdczyt();
// Reads the configuration from the panel: every class the panel's firmware
// has, the assignment table emptied, the transfer window. A read that did not
// complete leaves the configuration as it was unless the user keeps it with
// "Zakończ z zapisem" (and confirms).
void odczytajKonfiguracje(QWidget* wlasciciel);
// The transfer window for a transfer the caller has set up (type, range),
// with caption text `idTytulu` (2001 read, 2002 send). Ends with the end
// dialog; returns true when the transfer reached its end.
bool pokazTransmisje(QWidget* wlasciciel, int idTytulu);
// Send dialog: which classes go to the panel; starts the write.
void pokazWyslanie(QWidget* wlasciciel);
// Event-read dialog: tryb 0 event memory, 2 alarm memory.
void pokazIleZdarzen(QWidget* wlasciciel, int tryb);
// The event listing of the last event-memory read.
void pokazWydrukPamieci(QWidget* wlasciciel);
// The configuration file reader's data-error dialog naming object `indeks`
// of the object table: 2 skip the record, 3 stop reading.
int pokazBladDanychPliku(QWidget* wlasciciel, int indeks);

// How a configuration read ended by "Zakończ z zapisem" is saved: the main
// window installs its own save (file dialog and save); returns true when
// saved. Without one, a file dialog of these windows and the model's save.
void ustalZapisKonfiguracji(std::function<bool(QWidget*)> zapis);
// The default save: a file dialog, then the configuration file.
bool zapiszKonfiguracjeZDialogiem(QWidget* wlasciciel);
