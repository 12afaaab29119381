// The link windows the main window and the file commands open: connect,
// panel model choice, transfer, send confirmation, event count and the data
// error dialog. They live in their own units; each sets its entry here once
// (e.g. `oknaLacza().polacz = [](QWidget* w) { ... };`). An entry left empty
// means the window does not exist: its menu items stay disabled and the call
// does nothing.
#pragma once

#include <functional>

class QWidget;

struct OknaLacza {
    // TLaczenieForm: created on first use with `wlasciciel` as owner, modal.
    std::function<void(QWidget* wlasciciel)> polacz;
    // TWyborCentraliForm: created on first use, modal.
    std::function<void(QWidget* wlasciciel)> zmienCentrale;
    // A panel read: keeps what is needed to put the configuration back, sets
    // the read up (class flags by firmware, empty assignment table, cursors,
    // transfer type and range) and shows TTransmisjaForm (caption 2001).
    std::function<void(QWidget* wlasciciel)> odczyt;
    // TWyslKonfForm: created on first use, modal; it selects the classes and
    // starts the write. The main window has already checked the row limits.
    std::function<void(QWidget* wlasciciel)> wyslij;
    // TIleZdarzenForm: created on first use, ustalTryb(tryb) (0 events,
    // 2 alarms), modal.
    std::function<void(QWidget* wlasciciel, int tryb)> pamiec;
    // TBladDanychForm told object `indeks` of the object table, modal; returns
    // its result (3: "Zakończ", stop reading). Empty: reading stops.
    std::function<int(QWidget* wlasciciel, int indeks)> bladDanych;
};

OknaLacza& oknaLacza();
