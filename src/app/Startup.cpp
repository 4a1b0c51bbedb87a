#include "Startup.h"
#include "shell/CounterReset.h"
#include "shell/Menus.h"

namespace tw::app {

void registerScreens() {
    shell::registerShellScreens();
    shell::registerColorAndCounterScreens();
}

void startProgram() {
    registerScreens();
    ui::Forms::get<shell::frmStartup>().Show();
}

}  // namespace tw::app
