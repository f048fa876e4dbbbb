/*
 * Declares one entry point per area's file, each of which puts that area's named statements into
 * the shared ProcedureCatalogue passed by reference. The catalogue is only forward-declared, so
 * this header pulls in no catalogue definition. Each definition adds its entries by calling the
 * catalogue's add with a name, the parameter names and the SQL texts.
 */
#pragma once
// One registration function per area of the database; ProcedureCatalogue::instance() calls each.

class ProcedureCatalogue;

void registerEmployeeListProcedures(ProcedureCatalogue& catalogue);
void registerCompanyProcedures(ProcedureCatalogue& catalogue);
void registerPayrollSetupProcedures(ProcedureCatalogue& catalogue);
void registerEmployeeDueProcedures(ProcedureCatalogue& catalogue);
void registerContributionEntryProcedures(ProcedureCatalogue& catalogue);
// Adds the user statements, among them the count whose zero calls for a first administrator.
void registerSignOnProcedures(ProcedureCatalogue& catalogue);
void registerLookupProcedures(ProcedureCatalogue& catalogue);
void registerEmployeeRecordProcedures(ProcedureCatalogue& catalogue);
void registerEmployeeHistoryProcedures(ProcedureCatalogue& catalogue);
void registerEmployeeHistoryEntryProcedures(ProcedureCatalogue& catalogue);
void registerPayTableProcedures(ProcedureCatalogue& catalogue);
void registerEmployeeSelectionProcedures(ProcedureCatalogue& catalogue);
void registerUserSettingsProcedures(ProcedureCatalogue& catalogue);
// Adds the authorization remarks' save and read, and the master report's fields by category.
void registerReportProcedures(ProcedureCatalogue& catalogue);
void registerAttendanceProcedures(ProcedureCatalogue& catalogue);
void registerPositionProcedures(ProcedureCatalogue& catalogue);
void registerAllowanceOvertimeProcedures(ProcedureCatalogue& catalogue);
void registerLeaveRatesProcedures(ProcedureCatalogue& catalogue);
void registerBatchSalaryProcedures(ProcedureCatalogue& catalogue);
void registerAppraisalProcedures(ProcedureCatalogue& catalogue);
