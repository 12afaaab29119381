// Opening a main-menu editor for a check.
#pragma once

#include <QMessageBox>
#include <QtTest>
#include <functional>
#include <memory>

#include "forms/edytory/menu.h"
#include "forms/ramka/dialogform.h"
#include "pomoc_edytorow.h"

// Opens the menu editor `e` from `otwierajacy`, runs `sprawdz` on it once it
// is exposed, then closes it (answering the drop-changes question). False
// when nothing opened (no such objects in the configuration). The watch
// outlives this call when nothing opens: it then does nothing, so it cannot
// catch the next editor a test opens.
inline bool wEdytorzeMenu(const EdytorMenu& e, QWidget* otwierajacy, const std::function<void(TDialogForm*)>& sprawdz)
{
    auto sprawdzone = std::make_shared<bool>(false);
    auto czynne = std::make_shared<bool>(true);
    pomoc_gui::gdyModalne(
        [czynne](QWidget* m) { return *czynne && qobject_cast<TDialogForm*>(m) != nullptr; },
        [&, sprawdzone](QWidget* m) {
            if (QTest::qWaitForWindowExposed(m))
                sprawdz(static_cast<TDialogForm*>(m));
            else
                QTest::qFail("window not exposed", __FILE__, __LINE__);
            *sprawdzone = true;
            odpowiedz(QMessageBox::Ok);
            m->close();
        });
    e.otworz(otwierajacy);
    *czynne = false;
    return *sprawdzone;
}
