#pragma once
// The employee's allowances: the list window with its popup. New first picks the allowance
// from its code list; New and View/Edit open the allowance entry window (frmAllowanceFile)
// and Delete the delete allowance window (frmDeleteAllowance), modally, this window hidden
// meanwhile and its list read again after.

#include "clsAllowanceEntry.h"
#include "platform/ui/PopupListWindow.h"

class frmAllowance : public PopupListWindow {
    Q_OBJECT
public:
    using Properties = EmployeeListProperties;
    frmAllowance();

    static void Open();
    static const PopupListTable& Table();

    // The grant of an opening of the list (the row's, or a new one with its picked code).
    AllowanceGrant GrantOf(const EntryOpening& opening) const;

private:
    // Runs a dialog over the main window with the list hidden, then reads the list again, on
    // the row whose key the dialog gives (none: the row that was current).
    void ShowDialog(const std::function<QStringList(QWidget* over)>& show);
};
