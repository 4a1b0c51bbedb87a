#pragma once
namespace tw::utilities {
// Makes the backup, restore, import and state id repair screens known by name.
void registerUtilityScreens();
}  // namespace tw::utilities
