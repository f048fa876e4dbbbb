#pragma once
// The salary grade table ("SALARY GRADE TABLE"): views a dated salary schedule (mode 2)
// and is the program's grade and step picker (mode 1):
//
//     frmSalaryTable::setMode(1);
//     frmSalaryTable::ShowModal(this);
//     if (!frmSalaryTable::Value().toString().isEmpty()) { ... Grade(), Step(), SalStepDate() ... }

#include "PayTableWindow.h"
#include "platform/ui/MainWindowArea.h"

class frmSalaryTable : public PayTableWindow, public PayTableProperties<frmSalaryTable> {
    Q_OBJECT
public:
    explicit frmSalaryTable(QWidget* parent = nullptr);

    // Shows the window, freshly loaded, and returns when it is gone (a pick in mode 1). A
    // salary window open for viewing is unloaded first: there is one salary window.
    static void ShowModal(QWidget* parent = nullptr);
    // Shows the window without waiting, over the main window (on its own without one), or
    // brings the open one forward; it is unloaded when closed.
    static frmSalaryTable* Open(QWidget* parent = MainWindowArea::Window());
};
