#pragma once
// The whole program over a temporary program folder prepared as at first
// start, for the roads through the real 1099 screens: the payer counter at
// 40, the payee counter at 500, every box answered leniently. The screens
// are unloaded and the dialog service given back when it goes.
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "f1099/records/PayerScreen.h"
#include "platform/db/Database.h"
#include "shell/Menus.h"
#include "support/LenientDialogs.h"
#include "support/TempFolder.h"

#include <memory>

namespace tw::test {

class Program1099 {
public:
    Program1099() {
        app::prepareProgramFolder(folder.path());
        {
            auto counters = db::DBEngine::OpenDatabase(folder.file("db1099_ID.mdb"));
            counters->Execute("UPDATE Pyr_ID SET NextCounter = 40");
            counters->Execute("UPDATE Pye_ID SET NextCounter = 500");
        }
        answers = new LenientDialogs;
        previous = ui::installDialogService(std::unique_ptr<ui::DialogService>(answers));
        app::registerScreens();
    }
    ~Program1099() {
        ui::Forms::unloadAll();
        settleEvents();
        ui::installDialogService(std::move(previous));
    }
    Program1099(const Program1099&) = delete;
    Program1099& operator=(const Program1099&) = delete;

    // The payer screen, opened from the start screen's 1099 menu and the
    // main screen's first button; nullptr when it did not open.
    static f1099::frm1099PayersDE* openPayerScreen() {
        auto& start = ui::Forms::get<shell::frmStartup>();
        start.Show();
        start.mnuForm1099->trigger();
        ui::Forms::find<shell::frm1099MainScreen>()->button("Command1")->Press();
        settleEvents();
        return ui::Forms::find<f1099::frm1099PayersDE>();
    }

    // Adds and saves the payer ACME SUPPLY, EIN 123456789, with the state
    // ID when one is given.
    static void addAcmeSupply(f1099::frm1099PayersDE& pr, const char* stateId = nullptr) {
        pr.cmdAddRecord.Press();
        pr.mskPayername1.setText("ACME SUPPLY");
        pr.CSComboBox1.setCurrentIndex(0);
        pr.txtTaxId.setText("123456789");
        if (stateId) pr.mskStateID.setText(QString::fromLatin1(stateId));
        pr.cmdSaveRecord.Press();
    }

    TempProgramFolder folder;
    TempCurrentFolder cwd;
    LenientDialogs* answers = nullptr;  // owned by the dialog service

private:
    std::unique_ptr<ui::DialogService> previous;
};

}  // namespace tw::test
