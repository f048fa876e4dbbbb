// The employee picker's list and the one way an employee leaves the database for good.

#include "../DatabaseError.h"
#include "../ProcedureCatalogue.h"
#include "../Transaction.h"
#include "EmployeeRowTables.h"
#include "ProcedureAreas.h"

const QStringList& employeeRowTables()
{
    static const QStringList tables = {
        QStringLiteral("tbpEmployeeDependent"),
        QStringLiteral("tbpEmployeeLeave"),
        QStringLiteral("tbpEmployeeSkill"),
        QStringLiteral("tbpEmployeeOffense"),
        QStringLiteral("tbpEmployeeProvAddress"),
        QStringLiteral("tbpEmployeeMedicalRecord"),
        QStringLiteral("tbpEmployeeTraining"),
        QStringLiteral("tbpEmployeeExamination"),
        QStringLiteral("tbpEmployeeServiceRecord"),
        QStringLiteral("tbpEmployeeEducation"),
        QStringLiteral("tbpEmployeeMembership"),
        QStringLiteral("tbpEmployeeAccomp"),
        QStringLiteral("tbpEmployeeAllowance"),
        QStringLiteral("tbpEmployeeAttendance"),
        QStringLiteral("tbpEmployeeOvertime"),
        QStringLiteral("tbpEmployeeRateHistory"),
        QStringLiteral("tbpEmployeeStore"),
        QStringLiteral("tbhEmployeeHistory"),
    };
    return tables;
}

namespace {

const QString kSelectionColumns = QStringLiteral(
    "SELECT Empnum, Lastname, Firstname, Middlename, DepartmentCode FROM tbpMaster");
const QString kSelectionOrder = QStringLiteral(" ORDER BY Lastname, Firstname, Middlename, Empnum");

const ResultShape& selectionShape()
{
    static const ResultShape shape{{QStringLiteral("Employee No."), QStringLiteral("Last Name"), QStringLiteral("First Name"),
                                    QStringLiteral("Middle Name"), QStringLiteral("Department")},
                                   {}};
    return shape;
}

// Every employee, or with a company code only that company's.
Recordset selectionList(Database& db, const Statement& s)
{
    const auto& values = s.values();
    if (values.isEmpty())
        return db.query(s.procedure(), kSelectionColumns + kSelectionOrder, {}, selectionShape());
    if (values.size() != 1)
        throw DatabaseError(s.procedure(), QStringLiteral("expects 0 or 1 values, was given %1").arg(values.size()));
    return db.query(s.procedure(), kSelectionColumns + QStringLiteral(" WHERE CompanyCode = :CompanyCode") + kSelectionOrder,
                    {{QStringLiteral("CompanyCode"), db.bindable(values.first())}}, selectionShape());
}

// 'Empnum','1': the employee and every row of theirs ('1' asks for the rows too; any
// other value removes the master row only). The result's affected rows count the
// employees removed: 0 when nobody had the number.
Recordset deleteEmployee(Database& db, const Statement& s)
{
    const auto& values = s.values();
    if (values.size() != 2)
        throw DatabaseError(s.procedure(), QStringLiteral("expects 2 values, was given %1").arg(values.size()));
    const QVariantMap key{{QStringLiteral("Empnum"), db.bindable(values.at(0))}};
    const bool withRows = values.at(1).asText().trimmed() == QLatin1String("1");
    Transaction tx(db);
    if (withRows) {
        for (const QString& table : employeeRowTables())
            db.query(s.procedure(), QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE Empnum = :Empnum"), key);
    }
    const Recordset master = db.query(s.procedure(), QStringLiteral("DELETE FROM tbpMaster WHERE Empnum = :Empnum"), key);
    tx.commit();
    Recordset result(s.procedure(), {}, {});
    result.setAffectedRows(master.affectedRows());
    return result;
}

} // namespace

void registerEmployeeSelectionProcedures(ProcedureCatalogue& c)
{
    c.add(QStringLiteral("sp_GetEmployeeSelectionList"), selectionList);
    c.add(QStringLiteral("sp_DeleteEmployee"), deleteEmployee);

    // Moves an employee to a company (sample data and tests; the employee file has its own save).
    c.add({QStringLiteral("EmployeeCompanySave"), {QStringLiteral("Empnum"), QStringLiteral("CompanyCode")},
           {QStringLiteral("UPDATE tbpMaster SET CompanyCode = :CompanyCode WHERE Empnum = :Empnum")}});
}
