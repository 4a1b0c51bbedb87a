#pragma once
namespace tw::app {
// Makes every screen of the program known by name.
void registerScreens();
// Shows the program's first screen.
void startProgram();
}  // namespace tw::app
