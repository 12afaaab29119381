// The link windows the main window and the configuration file reader open:
// connect, panel model choice, transfer, send confirmation, event count and
// the data error dialog. They live in their own units; `podlaczOknaLacza`
// (otwieranieokien.h) sets every entry at start-up, tests set their own. An
// entry left empty keeps the main window's menu items for it disabled and the
// call is not made; for `bladDanych` see there.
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
    // The file reader's TBladDanychForm (no retry) naming object `indeks` of
    // the object table, modal: 2 "Pomiń element" goes on with the next
    // object, 3 "Zakończ" or the window closed stops reading. Empty: a message
    // box names the object and reading stops.
    std::function<int(QWidget* wlasciciel, int indeks)> bladDanych;
};

OknaLacza& oknaLacza();
