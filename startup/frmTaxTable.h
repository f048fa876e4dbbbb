#pragma once
// The tax table ("TAX TABLE"): views a dated withholding tax schedule inside the main
// window. In mode 1 both a pick and Close hand back the current cell (Value, Grade, Step,
// SalStepDate), as the salary window's pick does.

#include "PayTableWindow.h"
#include "platform/ui/MainWindowArea.h"

class QMdiArea;

class frmTaxTable : public PayTableWindow, public PayTableProperties<frmTaxTable> {
    Q_OBJECT
public:
    explicit frmTaxTable(QWidget* parent = nullptr);

    // Shows the window without waiting, as a child of the main window's area (on its own
    // without one), or brings the open one forward; it is unloaded when closed.
    static frmTaxTable* Open(QMdiArea* area = MainWindowArea::Area());
};
