// The payroll setup switches: rows of a property key and a text value.

#include "../ProcedureCatalogue.h"
#include "ProcedureAreas.h"

void registerPayrollSetupProcedures(ProcedureCatalogue& c)
{
    // Every switch row in the order the rows were written; a missing key or value reads as ''.
    c.add({QStringLiteral("PayrollSetupSwitches"), {},
           {QStringLiteral("SELECT COALESCE(Property, '') AS \"Property\", COALESCE(Value, '') AS \"Value\" "
                           "FROM tbcPayrollSetup ORDER BY SetupID")}});
}
