// The employees due for PRC renewal, contract renewal or evaluation for regular status:
// the lists and their counts. "Due" is measured from today's date, which the program
// passes in (never the server's clock), so both backends and the tests agree on it.

#include "../DatabaseError.h"
#include "../ProcedureCatalogue.h"
#include "EmployeeDueSql.h"
#include "ProcedureAreas.h"

#include <QDate>

namespace {

// A licence or contract that ends within this many days is due for renewal now.
constexpr int DueWindowDays = 30;
// Probation lasts six months; an employee is due for evaluation when it ends within the window.
constexpr int ProbationMonths = 6;

struct DueList {
    const char* listName;
    const char* countName;
    const char* columns;      // the list's columns, in the order the due-lists window shows them
    const char* condition;    // which employees are due, with :DueBy, :ProbationStartedBy, :Today
    const char* headings;     // the columns as the window heads them, "|" between
};

constexpr DueList dueLists[] = {
    {"sp_GetEmployeeExpiringPRCList", "EmployeeExpiringPRCCount",
     "Empnum, Lastname, Firstname, DepartmentCode, PRCExpiryDate",
     "PRCExpiryDate IS NOT NULL AND PRCExpiryDate <= :DueBy",
     "Employee No.|Last Name|First Name|Department|PRC Expires"},
    {"sp_GetEmployeeExpiringContractList", "EmployeeExpiringContractCount",
     "Empnum, Lastname, Firstname, Middlename, DepartmentCode, ContractEnd",
     "ContractEnd IS NOT NULL AND ContractEnd <= :DueBy",
     "Employee No.|Last Name|First Name|Middle Name|Department|Contract Ends"},
    {"sp_GetEmployeeForEvaluatonList", "EmployeeForEvaluationCount",
     "Empnum, Lastname, Firstname, Middlename, DepartmentCode, ProbationaryDate",
     "ProbationaryDate IS NOT NULL AND RegularizationDate IS NULL AND ProbationaryDate <= :ProbationStartedBy",
     "Employee No.|Last Name|First Name|Middle Name|Department|Probationary Since"},
};

// Resigned employees are due for nothing.
const QString notResigned = QStringLiteral(" AND (DateResigned IS NULL OR DateResigned > :Today)");
// With a company code only that company's employees count. The two cases are two statements,
// so that each is a range read of its own index (one "all or this company" test would keep
// the company's index unused).
const QString ofCompany = QStringLiteral(" AND CompanyCode = :CompanyCode");

QVariantMap dueParameters(Database& db, const QString& name, const Statement& s)
{
    if (s.values().size() > 1)
        throw DatabaseError(name, QStringLiteral("expects at most 1 value, was given %1").arg(s.values().size()));
    const QDate today = QDate::currentDate();
    const QDate dueBy = today.addDays(DueWindowDays);
    QVariantMap params{{QStringLiteral("Today"), db.bindable(SqlValue::date(today))},
                       {QStringLiteral("DueBy"), db.bindable(SqlValue::date(dueBy))},
                       {QStringLiteral("ProbationStartedBy"), db.bindable(SqlValue::date(dueBy.addMonths(-ProbationMonths)))}};
    if (!s.values().isEmpty())
        params.insert(QStringLiteral("CompanyCode"), db.bindable(SqlValue::text(s.values().first().asText())));
    return params;
}

const DueList* dueListNamed(const QString& procedure)
{
    for (const DueList& list : dueLists) {
        if (procedure.compare(QLatin1String(list.listName), Qt::CaseInsensitive) == 0
            || procedure.compare(QLatin1String(list.countName), Qt::CaseInsensitive) == 0)
            return &list;
    }
    return nullptr;
}

} // namespace

QString EmployeeDueSql(const QString& procedure, bool oneCompany)
{
    const DueList* list = dueListNamed(procedure);
    if (!list)
        return {};
    const QString where = QStringLiteral(" FROM tbpMaster WHERE ") + QLatin1String(list->condition) + notResigned
        + (oneCompany ? ofCompany : QString());
    if (procedure.compare(QLatin1String(list->countName), Qt::CaseInsensitive) == 0)
        return QStringLiteral("SELECT COUNT(*) AS ctr") + where;
    return QStringLiteral("SELECT ") + QLatin1String(list->columns) + where + QStringLiteral(" ORDER BY Lastname, Firstname, Empnum");
}

void registerEmployeeDueProcedures(ProcedureCatalogue& c)
{
    for (const DueList& list : dueLists) {
        // The list: with a company code, that company's employees; without, everybody's.
        const QString listName = QLatin1String(list.listName);
        const QStringList listSql = {EmployeeDueSql(listName, false), EmployeeDueSql(listName, true)};
        // Headed in a clerk's words; each renamed column keeps its kind (the dates stay dates).
        const ResultShape shape{QString::fromLatin1(list.headings).split(QLatin1Char('|')), {}};
        c.add(listName, [listName, listSql, shape](Database& db, const Statement& s) {
            return db.query(listName, listSql.at(s.values().isEmpty() ? 0 : 1), dueParameters(db, listName, s), shape);
        });
        // The same employees counted by the database.
        const QString countName = QLatin1String(list.countName);
        const QStringList countSql = {EmployeeDueSql(countName, false), EmployeeDueSql(countName, true)};
        c.add(countName, [countName, countSql](Database& db, const Statement& s) {
            return db.query(countName, countSql.at(s.values().isEmpty() ? 0 : 1), dueParameters(db, countName, s),
                            {{QStringLiteral("ctr")}, {{QStringLiteral("CTR"), ColumnKind::Number}}});
        });
    }
}
