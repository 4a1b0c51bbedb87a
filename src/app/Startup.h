#pragma once
namespace tw::app {
// Makes every screen of the program known by name.
void registerScreens();
// Shows the program's first screen; false (after a message that says why
// and how to mend it) when the program folder lacks its databases.
bool startProgram();
}  // namespace tw::app
