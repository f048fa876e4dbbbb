// The employee picker's list and the one way an employee leaves the database for good.

#include "../DatabaseError.h"
#include "../ProcedureCatalogue.h"
#include "../Transaction.h"
#include "EmployeeRowTables.h"
#include "ProcedureAreas.h"
#include "VersionedRows.h"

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
        QStringLiteral("tbpEmployeeOvertimeSetAside"),
        QStringLiteral("tbpEmployeeRateHistory"),
        QStringLiteral("tbpEmployeeStore"),
        QStringLiteral("tbhEmployeeHistory"),
        QStringLiteral("tbhAuthorization"),
        QStringLiteral("tbpStepIncrement"),
        QStringLiteral("tbpAppointment"),
        QStringLiteral("tbpEmployeeLeaveAdvance"),
        QStringLiteral("tbpCustomCalendarStatus"),
        QStringLiteral("tbpDepartmentalRates"),
        QStringLiteral("tbStaffAppraisal"),
        QStringLiteral("tbStaffAppraisalSave"),
    };
    return tables;
}

const QStringList& employeePayTables()
{
    static const QStringList tables = {QStringLiteral("tbpPayrollResult"), QStringLiteral("tbpPayrollResultItem"),
                                       QStringLiteral("tbpPayrollLoanPayment")};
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

// The list as the picker fetches it while it scrolls. The values end with the company code
// when the list keeps to one company; without it every employee counts. Each kind of list
// has its own text, so the company index serves the one and nothing hinders the other.
// `condition` (when given) narrows the rows further.
QString scoped(const QString& select, const Statement& s, int fixedValues, QVariantMap& params, Database& db,
               const QString& condition = QString())
{
    const auto& values = s.values();
    if (values.size() != fixedValues && values.size() != fixedValues + 1)
        throw DatabaseError(s.procedure(), QStringLiteral("expects %1 or %2 values, was given %3")
                                               .arg(fixedValues).arg(fixedValues + 1).arg(values.size()));
    QStringList conditions;
    if (values.size() > fixedValues) {
        params.insert(QStringLiteral("CompanyCode"), db.bindable(values.last()));
        conditions << QStringLiteral("CompanyCode = :CompanyCode");
    }
    if (!condition.isEmpty())
        conditions << condition;
    return conditions.isEmpty() ? select : select + QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

// Offset, limit [, company]: one block of the list in its order.
Recordset selectionPage(Database& db, const Statement& s)
{
    QVariantMap params;
    const QString sql = scoped(kSelectionColumns, s, 2, params, db) + kSelectionOrder + QStringLiteral(" LIMIT :Limit OFFSET :Offset");
    params.insert(QStringLiteral("Offset"), db.bindable(s.values().at(0)));
    params.insert(QStringLiteral("Limit"), db.bindable(s.values().at(1)));
    return db.query(s.procedure(), sql, params, selectionShape());
}

// Last name, first name, middle name, employee number, limit [, company]: the rows of the list
// on one side of that employee, as the name index walks from it (`after`: in the list's order;
// otherwise backwards). Seeking in the index where an offset would step past every row before
// costs reading near the end of a long list what reading its start does.
Recordset seekFromEmployee(Database& db, const Statement& s, bool after)
{
    QVariantMap params;
    const QString sql = scoped(kSelectionColumns, s, 5, params, db,
                               after ? QStringLiteral("(Lastname, Firstname, Middlename, Empnum) > (:L, :F, :M, :E)")
                                     : QStringLiteral("(Lastname, Firstname, Middlename, Empnum) < (:L, :F, :M, :E)"))
        + (after ? kSelectionOrder
                 : QStringLiteral(" ORDER BY Lastname DESC, Firstname DESC, Middlename DESC, Empnum DESC"))
        + QStringLiteral(" LIMIT :Limit");
    const auto& values = s.values();
    params.insert(QStringLiteral("L"), db.bindable(values.at(0)));
    params.insert(QStringLiteral("F"), db.bindable(values.at(1)));
    params.insert(QStringLiteral("M"), db.bindable(values.at(2)));
    params.insert(QStringLiteral("E"), db.bindable(values.at(3)));
    params.insert(QStringLiteral("Limit"), db.bindable(values.at(4)));
    return db.query(s.procedure(), sql, params, selectionShape());
}

// The block of the list after that employee (the values as seekFromEmployee takes them).
Recordset selectionPageAfter(Database& db, const Statement& s)
{
    return seekFromEmployee(db, s, true);
}

// The block of the list before that employee, in the list's order. With the row a search
// found, the rows around it are read by seeking from it.
Recordset selectionPageBefore(Database& db, const Statement& s)
{
    const Recordset backwards = seekFromEmployee(db, s, false);
    QVector<ColumnKind> kinds;
    for (int c = 0; c < backwards.columnCount(); ++c)
        kinds << backwards.columnKind(c);
    Recordset rows(s.procedure(), backwards.columnNames(), kinds);
    for (int r = backwards.rowCount() - 1; r >= 0; --r) {
        QVector<QVariant> row;
        for (int c = 0; c < backwards.columnCount(); ++c)
            row << backwards.value(r, c);
        rows.appendRow(std::move(row));
    }
    return rows;
}

// [company]: how many rows the list has.
Recordset selectionCount(Database& db, const Statement& s)
{
    QVariantMap params;
    const QString sql = scoped(QStringLiteral("SELECT COUNT(*) AS ctr FROM tbpMaster"), s, 0, params, db);
    return db.query(s.procedure(), sql, params, {{QStringLiteral("ctr")}, {{QStringLiteral("CTR"), ColumnKind::Number}}});
}

// The text a "begins with" LIKE pattern ("TEXT%", "!" escaping) asks for; empty when the
// pattern is anything else.
QString likePrefix(const QString& pattern)
{
    if (!pattern.endsWith(QLatin1Char('%')))
        return QString();
    QString text;
    for (qsizetype i = 0; i + 1 < pattern.size(); ++i) {
        QChar c = pattern.at(i);
        if (c == QLatin1Char('!')) {
            if (i + 2 >= pattern.size())
                return QString();
            c = pattern.at(++i);
        } else if (c == QLatin1Char('%') || c == QLatin1Char('_')) {
            return QString();
        }
        text += c;
    }
    // A last character the index cannot step past is left to the LIKE alone.
    return text.isEmpty() || text.back().unicode() == 0xffff ? QString() : text;
}

// Pattern [, company]: the place in the list (0-based) of the first employee whose last name
// matches the pattern (ProcedureSql::searchPattern), and that employee's row as the list holds
// it; no row when nobody's does.
Recordset selectionPosition(Database& db, const Statement& s)
{
    QVariantMap params;
    const QString key = QStringLiteral("SELECT Lastname, Firstname, Middlename, Empnum FROM tbpMaster");
    QString sql = scoped(key, s, 1, params, db, QStringLiteral("UPPER(Lastname) LIKE :Pattern ESCAPE '!'"));
    params.insert(QStringLiteral("Pattern"), db.bindable(s.values().at(0)));
    // The names that begin with the text are one range of the index on the upper-cased last
    // name, which holds the list's order after it. SQLite is given the range; PostgreSQL finds
    // it from the LIKE, but left to itself would rather walk the list's order until a name
    // matches (a whole scan for a letter late in the alphabet): the matches are read first,
    // in a subquery it cannot merge away, and the first of them in the list's order kept.
    const QString prefix = likePrefix(s.values().at(0).asText());
    if (db.backend() == Backend::SQLite && !prefix.isEmpty()) {
        QString below = prefix;
        below[below.size() - 1] = QChar(below.at(below.size() - 1).unicode() + 1);
        params.insert(QStringLiteral("From"), prefix);
        params.insert(QStringLiteral("Below"), below);
        sql += QStringLiteral(" AND UPPER(Lastname) >= :From AND UPPER(Lastname) < :Below");
    } else if (db.backend() == Backend::PostgreSQL) {
        sql = QStringLiteral("SELECT Lastname, Firstname, Middlename, Empnum FROM (") + sql + QStringLiteral(" OFFSET 0) AS matches");
    }
    sql += kSelectionOrder + QStringLiteral(" LIMIT 1");
    const Recordset first = db.query(s.procedure(), sql, params);
    Recordset result(s.procedure(), QStringList{QStringLiteral("Position")} + selectionShape().columns,
                     {ColumnKind::Number, ColumnKind::Text, ColumnKind::Text, ColumnKind::Text, ColumnKind::Text, ColumnKind::Text});
    if (first.isEmpty())
        return result;
    // The rest of the row as the list shows it, by its key.
    const Recordset department = db.query(s.procedure(), QStringLiteral("SELECT DepartmentCode FROM tbpMaster WHERE Empnum = :E"),
                                          {{QStringLiteral("E"), first.value(0, 3)}});
    // The rows before it in the list's order.
    QVariantMap before{{QStringLiteral("L"), first.value(0, 0)}, {QStringLiteral("F"), first.value(0, 1)},
                       {QStringLiteral("M"), first.value(0, 2)}, {QStringLiteral("E"), first.value(0, 3)}};
    const QString count = scoped(QStringLiteral("SELECT COUNT(*) AS ctr FROM tbpMaster"), s, 1, before, db,
                                 QStringLiteral("(Lastname, Firstname, Middlename, Empnum) < (:L, :F, :M, :E)"));
    const Recordset n = db.query(s.procedure(), count, before, {{QStringLiteral("ctr")}, {{QStringLiteral("CTR"), ColumnKind::Number}}});
    result.appendRow({n.value(0, 0), first.value(0, 3), first.value(0, 0), first.value(0, 1), first.value(0, 2),
                      department.isEmpty() ? QVariant(QString()) : department.value(0, 0)});
    return result;
}

// 'Empnum','1': the employee and every row of theirs ('1' asks for the rows too; any
// other value removes the master row only). The result's affected rows count the
// employees removed: 0 when nobody had the number. An employee the payroll has paid is
// refused with the rows: the payroll reports print the pay history from the results and the
// 201 file together, and the results are the payroll module's, never removed here.
//
// On PostgreSQL the employee's row is taken for update before anything is read: a pay being
// written for the employee holds it (migration 2880), as the employee's own saves do, so the
// deletion waits for them and then finds what they wrote. It is taken in two steps, so that a
// wait that runs out can say whose work held it: first the lock the 201 file's own saves take
// (their wait is another clerk's), then the one a pay's key share keeps off, which only a
// pay being written holds for longer than a moment. SQLite's transaction holds the file.
Recordset deleteEmployee(Database& db, const Statement& s)
{
    const auto& values = s.values();
    if (values.size() != 2)
        throw DatabaseError(s.procedure(), QStringLiteral("expects 2 values, was given %1").arg(values.size()));
    const QVariantMap key{{QStringLiteral("Empnum"), db.bindable(values.at(0))}};
    const bool withRows = values.at(1).asText().trimmed() == QLatin1String("1");
    Transaction tx(db);
    if (db.backend() == Backend::PostgreSQL) {
        db.query(s.procedure(), QStringLiteral("SELECT Empnum FROM tbpMaster WHERE Empnum = :Empnum FOR NO KEY UPDATE"),
                 key);
        try {
            db.query(s.procedure(), QStringLiteral("SELECT Empnum FROM tbpMaster WHERE Empnum = :Empnum FOR UPDATE"), key);
        } catch (const DatabaseError& e) {
            if (e.fault() != DatabaseError::Fault::LockWait)
                throw;
            throw DatabaseError::refusal(
                QStringLiteral("Employee #%1 cannot be deleted: the payroll is writing this employee's pay, and the pay "
                               "history the payroll reports print needs the 201 file. Nothing was deleted.")
                    .arg(values.at(0).asText()));
        }
    }
    for (const QString& table : employeePayTables()) {
        if (!db.query(s.procedure(), QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" WHERE Empnum = :Empnum LIMIT 1"),
                      key)
                 .isEmpty())
            throw DatabaseError::refusal(
                QStringLiteral("Employee #%1 cannot be deleted: the payroll has paid this employee, and the pay "
                               "history the payroll reports print needs the 201 file. Nothing was deleted.")
                    .arg(values.at(0).asText()));
    }
    if (withRows) {
        for (const QString& table : employeeRowTables())
            db.query(s.procedure(), QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE Empnum = :Empnum"), key);
        // A plantilla item the employee held stays, vacant.
        db.query(s.procedure(),
                 VersionedRows::update(QStringLiteral("tbpPlantillaItem"), QStringLiteral("Occupant = ''"),
                                       QStringLiteral("Occupant = :Empnum")),
                 key);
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
    c.add(QStringLiteral("EmployeeSelectionPage"), selectionPage);
    c.add(QStringLiteral("EmployeeSelectionPageAfter"), selectionPageAfter);
    c.add(QStringLiteral("EmployeeSelectionPageBefore"), selectionPageBefore);
    c.add(QStringLiteral("EmployeeSelectionCount"), selectionCount);
    c.add(QStringLiteral("EmployeeSelectionPosition"), selectionPosition);
    c.add(QStringLiteral("sp_DeleteEmployee"), deleteEmployee);
}
