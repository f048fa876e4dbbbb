#include "StartupWindows.h"

#include "database/DatabaseError.h"
#include "frmCompanySetup.h"
#include "frmSalaryTable.h"
#include "frmSelectCompany.h"
#include "frmTaxTable.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/WindowCatalogue.h"

namespace {

// Mode, the one property the menu sets on the tax and salary tables.
template <class W>
void registerPayTable(const QString& name, std::function<void(bool modal)> show)
{
    WindowCatalogue::RegisterRegistryWindow<W>(name, std::move(show))
        .property(QStringLiteral("Mode"), [] { return W::Mode(); }, [](const QVariant& v) { W::setMode(v); });
}

// The company chooser, modeless over the main window (start-up shows it modally itself).
void showCompanyChooser()
{
    try {
        bool fresh = false;
        frmSelectCompany& chooser = Windows::ShownOrFresh<frmSelectCompany>(&fresh);
        if (fresh && MainWindowArea::Window())
            chooser.setParent(MainWindowArea::Window(), chooser.windowFlags());
        Windows::bringForward(&chooser);
    } catch (const DatabaseError& e) {
        ShowMessage(QStringLiteral("The company list could not be read.\n\n") + DatabaseFailureText(e), MessageFlags::Critical,
                    QStringLiteral("Company List"));
    }
}

} // namespace

void RegisterStartupWindows()
{
    registerPayTable<frmTaxTable>(QStringLiteral("frmTaxTable"),
                                  [](bool) { frmTaxTable::ShowModeless(MainWindowArea::Area()); });
    registerPayTable<frmSalaryTable>(QStringLiteral("frmSalaryTable"),
                                     [](bool) { frmSalaryTable::ShowModeless(MainWindowArea::Window()); });
    // The company profile inside the main window; it says itself when the profile cannot be read.
    WindowCatalogue::RegisterRegistryWindow<frmCompanySetup>(
        QStringLiteral("frmCompanySetup"), [](bool) { frmCompanySetup::Open(MainWindowArea::Area()); });
    WindowCatalogue::RegisterRegistryWindow<frmSelectCompany>(QStringLiteral("frmSelectCompany"),
                                                              [](bool) { showCompanyChooser(); });
}
