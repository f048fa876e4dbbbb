#pragma once
// The employee's educational background: the inline history list over its table.

#include "platform/ui/InlineListWindow.h"

class frmEducation : public InlineListWindow {
    Q_OBJECT
public:
    using Properties = EmployeeListProperties;
    frmEducation();

    // The default window, shown in the main window's area (unloaded at once after an empty walk).
    static void Open();
};
