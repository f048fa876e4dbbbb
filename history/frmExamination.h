#pragma once
// The employee's examinations: the list window with its popup over the examination table.
// Add and View/Edit hide it, show the examination entry window (frmExaminationFile)
// modally, and show it again when that closes.

#include "platform/ui/PopupListWindow.h"

class frmExamination : public PopupListWindow {
    Q_OBJECT
public:
    using Properties = EmployeeListProperties;
    frmExamination();

    static void Open();
    void ShowFileWindow();
};
