#include "MainWindowWindows.h"

#include "frmMenuSettings.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/WindowCatalogue.h"

void RegisterMainWindowWindows()
{
    // A modal dialog over the main window, made afresh at every opening.
    auto settings = std::make_unique<CatalogueWindow>();
    settings->show = [](bool) {
        frmMenuSettings dialog(MainWindowArea::Window());
        dialog.exec();
    };
    WindowCatalogue::Register(QStringLiteral("frmMenuSettings"), std::move(settings));
}
