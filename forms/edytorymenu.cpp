/*
 * Pairs the object name of each editor's menu item with the routine that opens that editor, in one
 * constant table.
 */
#include "edytorymenu.h"

#include "biwpakiety.h"
#include "elementyliniowe.h"
#include "jav7000.h"
#include "jav90form.h"
#include "lkform.h"
#include "oknobyn.h"
#include "qamform.h"
#include "qeledytor.h"
#include "qovform.h"
#include "strefy.h"
#include "sygnalizatorform.h"
#include "wudform.h"
#include "wyjscieform.h"

// One line per editor, in menu order: { "<menu item name>", &<opening routine> }.
const std::vector<EdytorMenu>& edytoryMenu()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The names are plain strings that the compiler cannot check: renaming a menu item
    // means changing its entry here too.
    static const std::vector<EdytorMenu> tabela = {
        {"PakietylinioweBYN1", &otworzPakietyLiniowe},
        {"PakietyBIW1", &otworzBiw},
        {"Elementyliniowe1", &otworzElementyLiniowe},
        {"Strefy1", &otworzStrefy},
        {"ElementyQEL1", &otworzQel},
        {"ElementyQAM1", &otworzQam},
        {"ElementyQOV1", &otworzQov},
        {"ElementyHUP1", &otworzHup},
        {"ElementyHIB1", &otworzHib},
        {"JAV70001", &otworzJav},
        {"JAV90001", &otworzJav90},
        {"PrzekanikiPK1", &otworzPk},
        {"LiniesygnaoweLS1", &otworzLs},
        {"LiniekontrolneLK1", &otworzLk},
        {"CentraleWUD1", &otworzWud},
    };
    return tabela;
}
