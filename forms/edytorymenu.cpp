#include "edytorymenu.h"

#include "elementyliniowe.h"
#include "jav90form.h"
#include "lkform.h"
#include "oknobyn.h"
#include "strefy.h"
#include "wyjscieform.h"

// One line per editor, in menu order: { "<menu item name>", &<opening routine> }.
const std::vector<EdytorMenu>& edytoryMenu()
{
    static const std::vector<EdytorMenu> tabela = {
        {"PakietylinioweBYN1", &otworzPakietyLiniowe},
        {"Elementyliniowe1", &otworzElementyLiniowe},
        {"Strefy1", &otworzStrefy},
        {"JAV90001", &otworzJav90},
        {"PrzekanikiPK1", &otworzPk},
        {"LiniesygnaoweLS1", &otworzLs},
        {"LiniekontrolneLK1", &otworzLk},
    };
    return tabela;
}
