#include "edytorymenu.h"

#include "elementyliniowe.h"
#include "oknobyn.h"
#include "strefy.h"

// One line per editor, in menu order: { "<menu item name>", &<opening routine> }.
const std::vector<EdytorMenu>& edytoryMenu()
{
    static const std::vector<EdytorMenu> tabela = {
        {"Strefy1", &otworzStrefy},
        {"Elementyliniowe1", &otworzElementyLiniowe},
        {"PakietylinioweBYN1", &otworzPakietyLiniowe},
    };
    return tabela;
}
