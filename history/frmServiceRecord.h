#pragma once
// The employee's service record: the list window with its popup over the service record table.
// Add and View/Edit hide it and open the service record entry window (frmServiceRecordFile);
// the entry window reloads the employee and shows it again when it closes.

#include "platform/ui/PopupListWindow.h"

class frmServiceRecord : public PopupListWindow {
    Q_OBJECT
public:
    using Properties = EmployeeListProperties;
    frmServiceRecord();

    static void Open();
    // Hides this window and shows the entry window loaded afresh from its properties.
    void ShowFileWindow();
};
