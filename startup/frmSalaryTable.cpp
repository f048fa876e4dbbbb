#include "frmSalaryTable.h"

#include "modPayTables.h"

namespace {

PayTableKind salaryKind()
{
    PayTableKind k;
    k.title = QStringLiteral("SALARY GRADE TABLE");
    k.gridName = QStringLiteral("grdSalaryTable");
    k.datesKind = PayTables::Salary;
    k.tableProcedure = QStringLiteral("sp_GetSalaryTable");
    k.closeHandsBackCell = false;
    k.pickAmountCellsOnly = true;
    return k;
}

} // namespace

frmSalaryTable::frmSalaryTable(QWidget* parent) : PayTableWindow(salaryKind(), state(), parent) {}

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
