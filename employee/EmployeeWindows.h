#pragma once
// The employee record's windows, registered in the window catalogue under their names.

void RegisterEmployeeWindows();
