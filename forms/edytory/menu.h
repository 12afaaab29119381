// Which main-window menu item opens which object editor.
#pragma once

#include <vector>

class QWidget;

// One editor reached from the main menu: the menu item's object name and the
// routine that creates the editor on first use (owned by `wlasciciel`), shows
// object number 1 and runs it modally.
struct EdytorMenu {
    const char* pozycja;
    void (*otworz)(QWidget* wlasciciel);
};

// Every editor the menu can open. A menu item with no entry here stays disabled.
const std::vector<EdytorMenu>& edytoryMenu();
