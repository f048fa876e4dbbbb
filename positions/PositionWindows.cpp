/*
 * Registers six window classes with the window catalogue, each under its class name and each
 * opened modeless. Two names differ only by spelling, frmPositionItemMngr and
 * frmPositionItemManager, and they are separate entries for separate classes.
 */
#include "PositionWindows.h"

#include "PositionGridWindow.h"
#include "frmAppointment.h"
#include "frmBuildPosition.h"
#include "frmNOSI_Selection.h"
#include "frmPositionItemManager.h"
#include "platform/ui/WindowCatalogue.h"

void RegisterPositionWindows()
{
    using WindowCatalogue::Opening;
    using WindowCatalogue::RegisterWindow;
    RegisterWindow<frmNOSI_Selection>(QStringLiteral("frmNOSI_Selection"), Opening::Modeless);
    RegisterWindow<frmAppointment>(QStringLiteral("frmAppointment"), Opening::Modeless);
    RegisterWindow<frmBuildPosition>(QStringLiteral("frmBuildPosition"), Opening::Modeless);
    RegisterWindow<frmPositionLevel>(QStringLiteral("frmPositionLevel"), Opening::Modeless);
    RegisterWindow<frmPositionItemMngr>(QStringLiteral("frmPositionItemMngr"), Opening::Modeless);
    RegisterWindow<frmPositionItemManager>(QStringLiteral("frmPositionItemManager"), Opening::Modeless);
}
