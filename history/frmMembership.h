#pragma once
// The employee's memberships: the inline history list over its table.

#include "platform/ui/InlineListWindow.h"

class frmMembership : public InlineListWindow {
    Q_OBJECT
public:
    using Properties = EmployeeListProperties;
    frmMembership();

    // The default window, shown in the main window's area (unloaded at once after an empty walk).
    static void Open();
};
