#pragma once
namespace tw::app {
// Makes every screen of the program known by name.
void registerScreens();
// Has the program tell, once a run, that a database it opens lies in a
// folder whose locks stay on this machine (a FUSE mount such as sshfs), so
// that several workstations must not share it.
void useSharedFolderNotice();
// Shows the program's first screen; false (after a message that says why
// and how to mend it) when the program folder lacks its databases.
bool startProgram();
}  // namespace tw::app
