#pragma once
// Where the menu build gets the payroll switches that shape the menu: every build reloads
// them first. The payroll setup record answers once it is part of the program; until then
// every switch reads as the empty text (one company, no optional entries, tax tables on).
// Tests set their own source.

#include "modMenuCatalogue.h"

#include <functional>

using MenuSwitchSource = std::function<MenuSwitchValues()>;

// Reloads the switches and returns the four the menu reads.
MenuSwitchValues ReloadMenuSwitches();
// Replaces the source (an empty function restores the program's own); returns the previous one.
MenuSwitchSource SetMenuSwitchSource(MenuSwitchSource source);
