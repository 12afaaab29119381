#include "edytorymenu.h"

#include "lkform.h"
#include "oknobyn.h"
#include "qeledytor.h"
#include "strefy.h"
#include "wyjscieform.h"

// One line per editor, in menu order: { "<menu item name>", &<opening routine> }.
const std::vector<EdytorMenu>& edytoryMenu()
{
    static const std::vector<EdytorMenu> tabela = {
        {"Strefy1", &otworzStrefy},
        {"PakietylinioweBYN1", &otworzPakietyLiniowe},
        {"ElementyQEL1", &otworzQel},
        {"PrzekanikiPK1", &otworzPk},
        {"LiniesygnaoweLS1", &otworzLs},
        {"LiniekontrolneLK1", &otworzLk},
    };
    return tabela;
}
