/*
 * Ties each editor's menu item name to the function that opens its window, as one constant table
 * shared by all callers. A new editor needs a row here and the header declaring its opening
 * function.
 */
#include "forms/edytory/menu.h"

#include "forms/edytory/biw/biwform.h"
#include "forms/edytory/bynform.h"
#include "forms/edytory/elementyliniowe/elementylinioweform.h"
#include "forms/edytory/jav90/jav90form.h"
#include "forms/edytory/javform.h"
#include "forms/edytory/lkform.h"
#include "forms/edytory/qamform.h"
#include "forms/edytory/qelform.h"
#include "forms/edytory/qovform.h"
#include "forms/edytory/strefyform.h"
#include "forms/edytory/sygnalizatorform.h"
#include "forms/edytory/wud/wudform.h"
#include "forms/edytory/wyjscieform.h"

// One line per editor, in menu order: { "<menu item name>", &<opening routine> }.
const std::vector<EdytorMenu>& edytoryMenu()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls give the same table. Rows hold function addresses, so building it
    // opens no window.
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
