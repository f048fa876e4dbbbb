#pragma once
// Where the menu build gets the payroll switches that shape the menu: every build reloads
// them first (the program's shared clsPayrollSetup). Tests set their own source.

#include "modMenuCatalogue.h"

#include <functional>

using MenuSwitchSource = std::function<MenuSwitchValues()>;

// Reloads the switches and returns the four the menu reads.
MenuSwitchValues ReloadMenuSwitches();
// Replaces the source (an empty function restores the program's own); returns the previous one.
MenuSwitchSource SetMenuSwitchSource(MenuSwitchSource source);
