// The payroll setup switches: rows of a property key and a text value.

#include "../ProcedureCatalogue.h"
#include "ProcedureAreas.h"

void registerPayrollSetupProcedures(ProcedureCatalogue& c)
{
    // Every switch row in the order the rows were written; a missing key or value reads as ''.
    c.add({QStringLiteral("PayrollSetupSwitches"), {},
           {QStringLiteral("SELECT COALESCE(Property, '') AS \"Property\", COALESCE(Value, '') AS \"Value\" "
                           "FROM tbcPayrollSetup ORDER BY SetupID")}});

    // The site's upkeep of its switches (sample data and tests; the program never writes them).
    c.add({QStringLiteral("PayrollSetupSwitchAdd"), {QStringLiteral("Property"), QStringLiteral("Value")},
           {QStringLiteral("INSERT INTO tbcPayrollSetup (Property, Value) VALUES (:Property, :Value)")}});
    c.add({QStringLiteral("PayrollSetupSwitchDelete"), {QStringLiteral("Property")},
           {QStringLiteral("DELETE FROM tbcPayrollSetup WHERE Property = :Property")}});
}
