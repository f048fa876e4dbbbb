#include "PositionWindows.h"

#include "PositionGridWindow.h"
#include "frmAppointment.h"
#include "frmBuildPosition.h"
#include "frmNOSI_Selection.h"
#include "frmPositionItemManager.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/WindowCatalogue.h"

namespace {

// The level and item count grids are windows of their own, over the main window.
template <class W>
void showGrid()
{
    bool fresh = false;
    W& window = Windows::ShownOrFresh<W>(&fresh);
    if (fresh && MainWindowArea::Window())
        window.setParent(MainWindowArea::Window(), window.windowFlags());
    window.show();
    Windows::bringForward(&window);
}

} // namespace

void RegisterPositionWindows()
{
    WindowCatalogue::RegisterRegistryWindow<frmNOSI_Selection>(QStringLiteral("frmNOSI_Selection"),
                                                               [](bool) { frmNOSI_Selection::Open(); });
    WindowCatalogue::RegisterRegistryWindow<frmAppointment>(QStringLiteral("frmAppointment"), [](bool) { frmAppointment::Open(); });
    WindowCatalogue::RegisterRegistryWindow<frmBuildPosition>(QStringLiteral("frmBuildPosition"),
                                                              [](bool) { frmBuildPosition::Open(); });
    WindowCatalogue::RegisterRegistryWindow<frmPositionLevel>(QStringLiteral("frmPositionLevel"),
                                                              [](bool) { showGrid<frmPositionLevel>(); });
    WindowCatalogue::RegisterRegistryWindow<frmPositionItemMngr>(QStringLiteral("frmPositionItemMngr"),
                                                                 [](bool) { showGrid<frmPositionItemMngr>(); });
    WindowCatalogue::RegisterRegistryWindow<frmPositionItemManager>(QStringLiteral("frmPositionItemManager"),
                                                                    [](bool) { frmPositionItemManager::Open(); });
}
