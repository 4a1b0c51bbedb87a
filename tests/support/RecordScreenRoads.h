#pragma once
// The record screens as a user reaches them through the whole program: the
// start screen's menu, the side's main screen's first button, then each
// Zoom from the screen above with its current record. Each road gives
// nullptr when its screen did not open. The program's screens must be
// registered (app::registerScreens) and every box on the way answered.
#include "f1099/entry/AmountScreen.h"
#include "f1099/forms/1099-misc/Form1099Misc.h"
#include "f1099/records/PayeeScreen.h"
#include "f1099/records/PayerScreen.h"
#include "shell/Menus.h"
#include "support/TempFolder.h"
#include "w2/entry/EmployeeScreen.h"
#include "w2/entry/EmployerScreen.h"
#include "w2/entry/W2DollarsScreen.h"

#include <QAction>

namespace tw::test::roads {

inline void openMenu(QAction* menu) {
    auto& start = ui::Forms::get<shell::frmStartup>();
    start.Show();
    menu->trigger();
    settleEvents();
}

inline w2::frmEmployersDE* employers() {
    openMenu(ui::Forms::get<shell::frmStartup>().mnuFormW2);
    ui::Forms::find<shell::frmW2MainScreen>()->button("Command1")->Press();
    settleEvents();
    return ui::Forms::find<w2::frmEmployersDE>();
}

inline w2::frmEmployeesDE* employees() {
    auto* er = employers();
    if (!er) return nullptr;
    er->cmdZoom.Press();
    settleEvents();
    return ui::Forms::find<w2::frmEmployeesDE>();
}

inline w2::frmW2DollarsDE* w2Dollars() {
    auto* ee = employees();
    if (!ee) return nullptr;
    ee->cmdZoom.Press();
    settleEvents();
    return ui::Forms::find<w2::frmW2DollarsDE>();
}

inline f1099::frm1099PayersDE* payers() {
    openMenu(ui::Forms::get<shell::frmStartup>().mnuForm1099);
    ui::Forms::find<shell::frm1099MainScreen>()->button("Command1")->Press();
    settleEvents();
    return ui::Forms::find<f1099::frm1099PayersDE>();
}

inline f1099::frm1099PayeesDE* payees() {
    auto* pr = payers();
    if (!pr) return nullptr;
    pr->cmdZoom.Press();
    settleEvents();
    return ui::Forms::find<f1099::frm1099PayeesDE>();
}

// The 1099-MISC amounts of the current payee.
inline f1099::AmountScreen* miscAmounts() {
    auto* pe = payees();
    if (!pe) return nullptr;
    pe->Option1.setValue(true);
    pe->cmdZoom.Press();
    settleEvents();
    return dynamic_cast<f1099::AmountScreen*>(ui::Forms::findByName(f1099::form1099MiscConfig().formName));
}

}  // namespace tw::test::roads
