#pragma once
// The windows of start-up's shared services, registered in the window catalogue under their
// names: the company profile, the company chooser, and the tax and salary tables.

void RegisterStartupWindows();
