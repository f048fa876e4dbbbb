#pragma once
// The employee's trainings: the list window with its popup over the training table. Add and
// View/Edit hide it and open the training entry window (frmTrainingFile) modeless; the entry
// window shows it again when it unloads.

#include "platform/ui/PopupListWindow.h"

class frmTraining : public PopupListWindow {
    Q_OBJECT
public:
    using Properties = EmployeeListProperties;
    frmTraining();

    static void Open();
    // Hides this window and shows the entry window loaded afresh from its properties.
    void ShowFileWindow();
};
