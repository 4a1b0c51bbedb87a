#pragma once
namespace tw::app {
// Shows the program's first screen.
void startProgram();
}  // namespace tw::app
