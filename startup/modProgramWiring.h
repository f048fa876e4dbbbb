#pragma once
// Where parts that were built to stand alone learn to read the program's shared records.
// Each of them offers a seam (a source function) so that it can be tested on its own; the
// program points every seam at the shared records here, in one place, when it starts.

// Points the seams at the program's shared records:
// - the salary and tax table windows' date in force: the company profile's GetSalaryDate
//   and GetTaxDate;
// - the employee picker's company scope: the IsMultipleCompany switch and SelectedCompanyCode;
// - the employee record's current payroll date: the company profile's current half.
// Each source reads the shared record when it is asked, so a company switch or a profile
// reload shows at the next use. Calling it again changes nothing.
void WireProgramParts();
