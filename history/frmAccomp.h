#pragma once
// The employee's accomplishments: the inline history list over its table.

#include "platform/ui/InlineListWindow.h"

class frmAccomp : public InlineListWindow {
    Q_OBJECT
public:
    using Properties = EmployeeListProperties;
    frmAccomp();

    // The default window, shown in the main window's area (unloaded at once after an empty walk).
    static void Open();
};
