/*
 * Registers the user settings window in the window catalogue under its name, to open modal.
 */
#include "MainWindowWindows.h"

#include "frmMenuSettings.h"
#include "platform/ui/WindowCatalogue.h"

void RegisterMainWindowWindows()
{
    WindowCatalogue::RegisterWindow<frmMenuSettings>(QStringLiteral("frmMenuSettings"), WindowCatalogue::Opening::Modal);
}
