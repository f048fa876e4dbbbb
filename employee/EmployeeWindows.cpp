#include "EmployeeWindows.h"

#include "platform/ui/WindowCatalogue.h"

void RegisterEmployeeWindows()
{
    // No employee window is part of the program yet.
}
