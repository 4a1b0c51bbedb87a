#pragma once
// The record screens as a user reaches them through the whole program: the
// start screen's menu, the side's main screen's first button, then each
// Zoom from the screen above with its current record. Each road gives
// nullptr when its screen did not open. RoadProgram is the program they run
// in.
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "f1099/entry/AmountScreen.h"
#include "f1099/forms/1099-misc/Form1099Misc.h"
#include "f1099/records/PayeeScreen.h"
#include "f1099/records/PayerScreen.h"
#include "platform/db/Database.h"
#include "shell/Menus.h"
#include "support/LenientDialogs.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "w2/entry/EmployeeScreen.h"
#include "w2/entry/EmployerScreen.h"
#include "w2/entry/W2DollarsScreen.h"
#include "support/FormTypeConfigs.h"

#include <QAction>
#include <memory>
#include <optional>

namespace tw::test {

// The whole program over a temporary program folder prepared as at first
// start, its screens registered and every box on the roads answered
// leniently. A test scripts the boxes of what it checks in `dlg`, made once
// its screen is open; the screens are unloaded when it goes.
class RoadProgram {
public:
    RoadProgram() {
        app::prepareProgramFolder(folder.path());
        previous = ui::installDialogService(std::unique_ptr<ui::DialogService>(new LenientDialogs));
        app::registerScreens();
    }
    ~RoadProgram() {
        dlg.reset();
        ui::Forms::unloadAll();
        settleEvents();
        ui::installDialogService(std::move(previous));
    }
    RoadProgram(const RoadProgram&) = delete;
    RoadProgram& operator=(const RoadProgram&) = delete;

    // Runs `sql` on the database file `database` of the program folder.
    void exec(const QString& database, const QString& sql) {
        db::DBEngine::OpenDatabase(folder.file(database))->Execute(sql);
    }

    TempProgramFolder folder;
    TempCurrentFolder cwd;
    std::optional<ScriptedDialogs> dlg;

private:
    std::unique_ptr<ui::DialogService> previous;
};

}  // namespace tw::test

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

// The screen `from`'s Zoom opens, or nullptr where `from` did not open.
template <class To, class From>
To* zoomedFrom(From* from) {
    if (!from) return nullptr;
    from->cmdZoom.Press();
    settleEvents();
    return ui::Forms::find<To>();
}

inline w2::frmEmployeesDE* employees() { return zoomedFrom<w2::frmEmployeesDE>(employers()); }

inline w2::frmW2DollarsDE* w2Dollars() { return zoomedFrom<w2::frmW2DollarsDE>(employees()); }

inline f1099::frm1099PayersDE* payers() {
    openMenu(ui::Forms::get<shell::frmStartup>().mnuForm1099);
    ui::Forms::find<shell::frm1099MainScreen>()->button("Command1")->Press();
    settleEvents();
    return ui::Forms::find<f1099::frm1099PayersDE>();
}

inline f1099::frm1099PayeesDE* payees() { return zoomedFrom<f1099::frm1099PayeesDE>(payers()); }

// The 1099-MISC amounts of the current payee.
inline f1099::AmountScreen* miscAmounts() {
    auto* pe = payees();
    if (!pe) return nullptr;
    pe->Option1.setValue(true);
    pe->cmdZoom.Press();
    settleEvents();
    return dynamic_cast<f1099::AmountScreen*>(ui::Forms::findByName(entryConfig<f1099::form1099misc::place>().formName));
}

}  // namespace tw::test::roads
