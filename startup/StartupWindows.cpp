#include "StartupWindows.h"

#include "frmCompanySetup.h"
#include "frmSalaryTable.h"
#include "frmSelectCompany.h"
#include "frmTaxTable.h"
#include "platform/ui/WindowCatalogue.h"

namespace {

using WindowCatalogue::Opening;

// Mode, the one property the menu sets on the tax and salary tables.
template <class W>
void registerPayTable(const QString& name)
{
    WindowCatalogue::RegisterWindow<W>(name, Opening::Modeless)
        .property(QStringLiteral("Mode"), [] { return W::Mode(); }, [](const QVariant& v) { W::setMode(v); });
}

} // namespace

void RegisterStartupWindows()
{
    registerPayTable<frmTaxTable>(QStringLiteral("frmTaxTable"));
    registerPayTable<frmSalaryTable>(QStringLiteral("frmSalaryTable"));
    // The company profile inside the main window; it says itself when the profile cannot be read.
    WindowCatalogue::RegisterWindow<frmCompanySetup>(QStringLiteral("frmCompanySetup"), Opening::Modeless);
    // Start-up shows the chooser modally itself; the menu opens it modeless.
    WindowCatalogue::RegisterWindow<frmSelectCompany>(QStringLiteral("frmSelectCompany"), Opening::Modeless);
}
