/*
 * Sets up the salary grade window as a pay table window of the salary kind and gives it a modal
 * opening for a pick and a modeless one for viewing.
 */
#include "frmSalaryTable.h"

#include "modPayTables.h"

namespace {

const PayTableKind kSalary{.windowName = QStringLiteral("frmSalaryTable"),
                           .title = QStringLiteral("SALARY GRADE TABLE"),
                           .gridName = QStringLiteral("grdSalaryTable"),
                           .datesKind = PayTables::Salary,
                           .tableProcedure = QStringLiteral("sp_GetSalaryTable"),
                           .closeHandsBackCell = false,
                           .pickAmountCellsOnly = true};

} // namespace

frmSalaryTable::frmSalaryTable(QWidget* parent) : PayTableWindow(kSalary, state(), parent) {}

void frmSalaryTable::ShowModal(QWidget* parent)
{
    // One salary window: a pick asked for while it is open for viewing takes its place.
    Windows::Unload<frmSalaryTable>();
    frmSalaryTable& window = Windows::ShownOrFresh<frmSalaryTable>();
    // Passing the window's own flags keeps it a top-level dialog; setParent with a parent alone
    // would reset the flags and make it a child widget.
    if (parent)
        window.setParent(parent, window.windowFlags());
    window.exec();
}

frmSalaryTable* frmSalaryTable::Open(QWidget* parent)
{
    bool fresh = false;
    frmSalaryTable& window = Windows::ShownOrFresh<frmSalaryTable>(&fresh);
    // Only a fresh window is reparented; an open one keeps its parent.
    if (fresh && parent)
        window.setParent(parent, window.windowFlags());
    Windows::bringForward(&window);
    return &window;
}
