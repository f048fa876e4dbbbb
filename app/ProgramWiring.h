#pragma once
// Where the program's parts learn about one another. Parts built to stand alone offer seams
// (source functions) so that they can be tested on their own, and windows are reached by
// their registered names; the program points every seam at the shared records and registers
// every folder's windows here, in one place, when it starts.

// Points the seams at the program's shared records:
// - the salary and tax table windows' date in force: the company profile's GetSalaryDate
//   and GetTaxDate;
// - the employee picker's company scope: the IsMultipleCompany switch and SelectedCompanyCode;
// - the employee record's current payroll date: the company profile's current half;
// - the menu's click by key for the windows below the main window: the main window's menu.
// Each source reads the shared record when it is asked, so a company switch or a profile
// reload shows at the next use. It also registers the program's windows (below). Calling it
// again changes nothing.
void WireProgramParts();

// Registers every folder's windows in the window catalogue, once; later calls do nothing.
void RegisterProgramWindows();
