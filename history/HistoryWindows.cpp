#include "HistoryWindows.h"

#include "platform/ui/WindowCatalogue.h"

void RegisterHistoryWindows()
{
    // No history window is part of the program yet.
}
