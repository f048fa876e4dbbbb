#include "MenuSwitchSource.h"

namespace {

MenuSwitchValues programSwitches()
{
    return {};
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
    currentSource() = source ? std::move(source) : MenuSwitchSource(programSwitches);
    return previous;
}
