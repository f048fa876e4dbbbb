#pragma once
// The main window's own windows, registered in the window catalogue under their names: the
// user settings.

void RegisterMainWindowWindows();
