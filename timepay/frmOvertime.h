#pragma once
// The employee's overtime entries: the list window with its popup, walking a department, with
// a payroll date box whose button lists the entries of that date. Add and View/Edit open the
// overtime entry window (frmOvertimeFile) modally, this window hidden meanwhile; Delete asks
// and removes the picked row, named by its own values.

#include "clsOvertimeEntry.h"
#include "platform/ui/PopupListWindow.h"

class frmOvertime : public PopupListWindow {
    Q_OBJECT
public:
    using Properties = EmployeeListProperties;
    frmOvertime();

    static void Open();
    static const PopupListTable& Table();

    // What the entry window opens on: the row's values, or a new entry proposing today, the
    // current time for start and stop, type "S", status "1", no hours and the company's payroll date.
    static OvertimeOpening OpeningOf(const EntryOpening& opening, const QString& companyPayrollDate);
    void ShowFileWindow(const OvertimeOpening& opening);
};
