#pragma once
// The menu dispatch: turns a menu key into the window, code list, report or action it
// names. The main window's click handler finds the key of the clicked item ID and calls
// RunMenuKey; so does a click by key from a record window.

#include <QString>
#include <QStringList>

class MenuActions;
class clsUserSettings;

// Runs the function of the key (compared exactly, letter case included). A key without a
// function does nothing. A key outside the user's rights (see MenuKeyPermitted) reaches
// nothing either: the company profile and the user settings say why, others stay silent.
void RunMenuKey(const QString& key, MenuActions& actions, const clsUserSettings& rights);

// Opens the due list window on one of its lists ("EVALUATION", "CONTRACT", "PRC") under
// its caption: the menu's due list entries and the main window's openers.
void ShowDueList(MenuActions& actions, const QString& category, const QString& caption);

// Every key that has a function, for tests and for the main window's key lookups.
QStringList DispatchedMenuKeys();

namespace MenuMessages {
inline const QString NotYetAvailable = QStringLiteral("Not yet available.");
inline const QString NotYetAvailableTitle = QStringLiteral("Kestrin");
inline const QString NotEnoughRights =
    QStringLiteral("Sorry, you don't have enough rights to access this option. Please contact EDP for assistance.");
}
