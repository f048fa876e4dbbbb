#include "frmTaxTable.h"

#include "modPayTables.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

const PayTableKind kTax{.windowName = QStringLiteral("frmTaxTable"),
                        .title = QStringLiteral("TAX TABLE"),
                        .gridName = QStringLiteral("grdTaxTable"),
                        .datesKind = PayTables::Tax,
                        .tableProcedure = QStringLiteral("sp_GetTaxTable"),
                        .closeHandsBackCell = true,
                        .pickAmountCellsOnly = false};

} // namespace

frmTaxTable::frmTaxTable(QWidget* parent) : PayTableWindow(kTax, state(), parent) {}

frmTaxTable* frmTaxTable::ShowModeless(QMdiArea* area)
{
    bool fresh = false;
    frmTaxTable& window = Windows::ShownOrFresh<frmTaxTable>(&fresh);
    if (fresh && area) {
        QMdiSubWindow* sub = area->addSubWindow(&window, Qt::SubWindow | Qt::FramelessWindowHint);
        sub->setAttribute(Qt::WA_DeleteOnClose);
    }
    Windows::bringForward(&window);
    return &window;
}
