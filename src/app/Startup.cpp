#include "Startup.h"
#include "shell/Menus.h"

namespace tw::shell {
void registerColorAndCounterScreens();
// TEMPORARY until the colour and counter screens land.
__attribute__((weak)) void registerColorAndCounterScreens() {}
}  // namespace tw::shell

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
