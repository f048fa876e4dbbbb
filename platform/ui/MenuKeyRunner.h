#pragma once
// The menu's click by key, for windows below the main window (the F9 and F10 buttons of the
// record windows run a menu entry by its key). The program points it at the main window's
// menu when it starts; until then a key runs nothing.

#include <QString>

#include <functional>

void SetMenuKeyRunner(std::function<void(const QString& key)> runner);
// Runs the menu function of the key as a click on its entry would, rights check included.
void RunMenuKeyByKey(const QString& key);
