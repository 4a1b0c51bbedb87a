#include "Startup.h"
#include "f1099/entry/AmountScreens.h"
#include "f1099/print/PrintSelect.h"
#include "f1099/records/PayeeScreen.h"
#include "f1099/records/PayerScreen.h"
#include "shell/CounterReset.h"
#include "shell/Menus.h"
#include "w2/entry/EmployeeScreen.h"
#include "w2/entry/EmployerScreen.h"
#include "w2/entry/W2DollarsScreen.h"
#include "w2/efile/Magnet1W2.h"
#include "w2/listings/EmployeeReports.h"
#include "w2/print/W2PrintScreens.h"

namespace tw::app {

void registerScreens() {
    shell::registerShellScreens();
    shell::registerColorAndCounterScreens();
    w2::registerEmployerScreen();
    w2::registerEmployeeScreen();
    w2::registerW2DollarsScreen();
    w2::registerW2PrintScreens();
    w2::registerMagnet1W2();
    w2::registerListingScreens();
    f1099::registerPayerScreen();
    f1099::registerPayeeScreen();
    f1099::registerAmountScreens();
    f1099::registerPrintSelectionScreens();
}

void startProgram() {
    registerScreens();
    ui::Forms::get<shell::frmStartup>().Show();
}

}  // namespace tw::app
