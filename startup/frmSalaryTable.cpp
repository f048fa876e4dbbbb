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
    frmSalaryTable window(parent);
    window.exec();
}

frmSalaryTable* frmSalaryTable::ShowModeless(QWidget* parent)
{
    auto* window = new frmSalaryTable(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}
