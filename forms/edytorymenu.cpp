#include "edytorymenu.h"

#include "jav7000.h"
#include "oknobyn.h"
#include "qamform.h"
#include "qovform.h"
#include "strefy.h"
#include "sygnalizatorform.h"

// One line per editor, in menu order: { "<menu item name>", &<opening routine> }.
const std::vector<EdytorMenu>& edytoryMenu()
{
    static const std::vector<EdytorMenu> tabela = {
        {"Strefy1", &otworzStrefy},
        {"PakietylinioweBYN1", &otworzPakietyLiniowe},
        {"ElementyQAM1", &otworzQam},
        {"ElementyQOV1", &otworzQov},
        {"ElementyHUP1", &otworzHup},
        {"ElementyHIB1", &otworzHib},
        {"JAV70001", &otworzJav},
    };
    return tabela;
}
