/*
 * Keeps one replaceable function that yields the menu's payroll switches. By default it reloads
 * the shared payroll setup and picks four values from it.
 */
#include "MenuSwitchSource.h"

#include "startup/clsPayrollSetup.h"
#include "startup/modPersonnel.h"

namespace {

MenuSwitchValues programSwitches()
{
    clsPayrollSetup& switches = objPayrollSetup();
    switches.PayrollSetup();
    return {switches.ViewBatchUpdateSalary(), switches.IsMultipleCompany(), switches.ViewPositionItemManager(),
            switches.VWTaxTableOnPersonnel()};
}

MenuSwitchSource& currentSource()
{
    static MenuSwitchSource source = programSwitches;
    return source;
}

} // namespace

MenuSwitchValues ReloadMenuSwitches()
{
    return currentSource()();
}

MenuSwitchSource SetMenuSwitchSource(MenuSwitchSource source)
{
    MenuSwitchSource previous = currentSource();
    // Calling an empty std::function throws, so an empty one is turned back into the program's own
    // source.
    currentSource() = source ? std::move(source) : MenuSwitchSource(programSwitches);
    return previous;
}
