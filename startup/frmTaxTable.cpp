#include "frmTaxTable.h"

#include "modPayTables.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

PayTableKind taxKind()
{
    PayTableKind k;
    k.title = QStringLiteral("TAX TABLE");
    k.gridName = QStringLiteral("grdTaxTable");
    k.datesKind = PayTables::Tax;
    k.tableProcedure = QStringLiteral("sp_GetTaxTable");
    k.closeHandsBackCell = true;
    k.pickAmountCellsOnly = false;
    return k;
}

} // namespace

frmTaxTable::frmTaxTable(QWidget* parent) : PayTableWindow(taxKind(), state(), parent) {}

frmTaxTable* frmTaxTable::ShowModeless(QMdiArea* area)
{
    auto* window = new frmTaxTable;
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (area) {
        QMdiSubWindow* sub = area->addSubWindow(window, Qt::SubWindow | Qt::FramelessWindowHint);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
    }
    window->show();
    return window;
}
