#include "edytorymenu.h"

#include "jav90form.h"
#include "oknobyn.h"
#include "strefy.h"

// One line per editor, in menu order: { "<menu item name>", &<opening routine> }.
const std::vector<EdytorMenu>& edytoryMenu()
{
    static const std::vector<EdytorMenu> tabela = {
        {"Strefy1", &otworzStrefy},
        {"PakietylinioweBYN1", &otworzPakietyLiniowe},
        {"JAV90001", &otworzJav90},
    };
    return tabela;
}
