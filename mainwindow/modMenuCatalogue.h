#pragma once
// The main menu as data: the fixed catalogue of 242 entries (4 top menus, 219 entries,
// 19 separators) and the rules that turn the user's rights and the payroll switches into
// each entry's enabled and visible state. The main window hands the result to its menu
// control; the menu dispatch asks the same catalogue whether a key is within the user's
// rights.

#include "clsUserSettings.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// The payroll switches that shape the menu. Each is shown exactly when its text is "1";
// the tax and salary tables are left out only when VWTaxTableOnPersonnel is "0".
enum class MenuSwitch { None, ViewBatchUpdateSalary, IsMultipleCompany, ViewPositionItemManager };

struct MenuSwitchValues {
    QString ViewBatchUpdateSalary;
    QString IsMultipleCompany;
    QString ViewPositionItemManager;
    QString VWTaxTableOnPersonnel;
};

namespace MenuStyle {
constexpr int Plain = 0;
constexpr int Marked = 1;
constexpr int Separator = 3;
}

struct MenuCatalogueEntry {
    QString parent;                  // empty for a top menu
    QString key;                     // empty for a separator
    int style = MenuStyle::Plain;
    QString caption;                 // "&" marks the access letter
    QString picture;                 // key in the icon store, or empty
    int shift = 0;                   // 4 = Alt
    int keyCode = 0;                 // virtual-key code of the shortcut
    std::optional<UserRight> right;  // enabled only when this right is "1"
    bool disabled = false;
    bool hidden = false;
    MenuSwitch shownWhen = MenuSwitch::None;
    bool taxTableEntry = false;      // added only when VWTaxTableOnPersonnel is not "0"

    bool isSeparator() const { return key.isEmpty(); }
};

// The ten values of one entry as the menu control takes them.
struct MenuItemValues {
    QString parent;
    QString key;
    int style = 0;
    QString caption;
    QString picture;
    int shift = 0;
    int keyCode = 0;
    int further = 0;
    bool enabled = true;
    bool visible = true;
};

// Every entry, in the order of addition (a parent before its children).
const QVector<MenuCatalogueEntry>& PersonnelMenuCatalogue();

// The entries to add for these rights and switches, in order.
QVector<MenuItemValues> PersonnelMenuItems(const clsUserSettings& rights, const MenuSwitchValues& switches);

// Keys that record windows click although no entry carries them (attendance and overtime).
// The menu control gives them item IDs all the same so the click by key reaches the dispatch.
const QStringList& MenuKeysWithoutEntry();

// True when the user's rights open the way to this key as the menu would: every entry from
// the key's own up to its top menu is enabled. A hidden department entry is judged by its
// individual entry (the same window), the attendance and overtime keys by the File menu, the
// other keys that no entry carries by the entry of their kind (the whole leave ledger by the
// leave ledger menu, ...) and the right defined for them, where there is one. A key that no
// right guards, or that the catalogue does not know, is refused.
bool MenuKeyPermitted(const QString& key, const clsUserSettings& rights);
