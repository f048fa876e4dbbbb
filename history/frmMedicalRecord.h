#pragma once
// The employee's medical records: the inline history list over the medical record table.

#include "platform/ui/InlineListWindow.h"

class frmMedicalRecord : public InlineListWindow {
    Q_OBJECT
public:
    using Properties = EmployeeListProperties;
    frmMedicalRecord();

    // The default window, shown in the main window's area (unloaded at once after an empty walk).
    static void Open();
};
