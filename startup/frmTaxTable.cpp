/*
 * Sets up the tax table window as a pay table window of the tax kind and opens it modeless inside
 * the main window's area.
 */
#include "frmTaxTable.h"

#include "modPayTables.h"
#include "platform/ui/MainWindowArea.h"

#include <QMdiArea>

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

frmTaxTable* frmTaxTable::Open(QMdiArea* area)
{
    bool fresh = false;
    frmTaxTable& window = Windows::ShownOrFresh<frmTaxTable>(&fresh);
    // Only a fresh window is framed into the area; an open one keeps its frame and is just brought
    // forward.
    if (fresh)
        MainWindowArea::Frame(&window, {MainWindowArea::FrameKind::Borderless}, area);
    Windows::bringForward(&window);
    return &window;
}
