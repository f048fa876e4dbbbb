// Allowance grants and overtime entries: their saves and deletes.
//
// An allowance is granted to one employee or to every employee at once (every employee of
// the company given as the statement's last value, all of them without one): an INSERT ...
// SELECT for the grant and one DELETE ... WHERE for its removal, in one transaction, so a grant
// to 100,000 employees lands whole or not at all in a statement or two. The first value
// is the window's flag text of three "1"/"0" characters.
//
// An overtime entry is named by employee, overtime code, date rendered and hours (the list's
// columns 0 to 3), a key the database holds it to. The save changes the row so named, else adds
// one, in one statement, for an employee with a 201 file and an overtime code of the list only;
// the delete removes that one row. A grant is of an allowance code of the list, and a grant to
// one employee for an employee with a 201 file only.
// All of them report the rows they changed.

#include "../DatabaseError.h"
#include "../DisplayFormat.h"
#include "../ProcedureCatalogue.h"
#include "../ResultShape.h"
#include "../Transaction.h"
#include "ProcedureAreas.h"
#include "ProcedureSql.h"

#include <QRegularExpression>

namespace {

QString S(const char* text) { return QString::fromLatin1(text); }

const ResultShape& countShape()
{
    static const ResultShape shape{{}, {{S("EMPLOYEES"), ColumnKind::Number}}};
    return shape;
}

void requireValues(const Statement& s, int least, int most)
{
    const auto n = s.values().size();
    if (n < least || n > most)
        throw DatabaseError(s.procedure(), QStringLiteral("was given %1 values").arg(n));
}

// A flag text of three characters, each "1" or "0".
QString flagsOf(const Statement& s)
{
    const QString flags = s.values().at(0).asText();
    static const QRegularExpression form(S("^[01]{3}$"));
    if (!form.match(flags).hasMatch())
        throw DatabaseError(s.procedure(), QStringLiteral("%1 is no flag text").arg(DatabaseError::quoted(flags)));
    return flags;
}

// A date value: a date, or a text that names one; empty gives a null date; anything else is refused.
QDate optionalDate(const Statement& s, const SqlValue& value, const char* column)
{
    return ProcedureSql::dateOf(value, s.procedure(), QString::fromLatin1(column));
}

// The company that "all employees" means, from the optional last value; empty: every employee.
QString companyOf(const Statement& s, int index)
{
    return s.values().size() > index ? s.values().at(index).asText().trimmed() : QString();
}

// Which employees a whole-company statement reaches, as a condition on an employee number column.
QString employeesOf(const QString& company, const QString& column)
{
    return company.isEmpty() ? S("1 = 1")
                             : column + S(" IN (SELECT Empnum FROM tbpMaster WHERE CompanyCode = :CompanyCode)");
}

// A grant, or with `adding` one employee's new grant: added only while the employee holds no
// grant of the code (the result's affected rows 0 when one is on file), never written over it.
Recordset saveAllowance(Database& db, const Statement& s, bool adding = false)
{
    requireValues(s, 5, 6);
    const auto& v = s.values();
    const QString flags = flagsOf(s);
    const bool oneEmployee = flags.at(0) == QLatin1Char('1');
    const QString empnum = v[1].asText();
    const QString code = v[2].asText();
    if (code.trimmed().isEmpty())
        throw DatabaseError::refusal(QStringLiteral("An allowance needs its code."));
    if (oneEmployee && empnum.trimmed().isEmpty())
        throw DatabaseError::refusal(QStringLiteral("An allowance needs the employee it is granted to."));
    if (adding && !oneEmployee)
        throw DatabaseError(s.procedure(), QStringLiteral("a grant to all employees changes the grants on file"));
    // The amount as given: one that reads as no amount is refused, never stored as 0.00.
    const Currency amount = ProcedureSql::amountOf(v[3], s.procedure(), S("Amount"));
    if (amount.raw() < 0)
        throw DatabaseError::refusal(QStringLiteral("An allowance's amount cannot be negative."));
    const QDate granted = optionalDate(s, v[4], "DateGranted");
    const QString company = companyOf(s, 5);

    QVariantMap params{{S("AllowanceCode"), db.bindable(SqlValue::text(code))},
                       {S("AllowanceAmount"), qlonglong(amount.raw())},
                       {S("IsPercentage"), flags.at(1) == QLatin1Char('1') ? 1 : 0},
                       {S("DateGranted"), db.bindable(SqlValue::date(granted))},
                       {S("Status"), db.bindable(SqlValue::text(flags.mid(2, 1)))}};
    static const QString onConflict =
        S(" ON CONFLICT (Empnum, AllowanceCode) DO UPDATE SET AllowanceAmount = excluded.AllowanceAmount, "
          "IsPercentage = excluded.IsPercentage, DateGranted = excluded.DateGranted, Status = excluded.Status");
    // The saves of one allowance code take turns on PostgreSQL (on SQLite the transaction holds
    // the write lock): the grant to all below inserts without naming the key's conflict, so a
    // grant of the code another session has not yet committed would end it with a duplicate key.
    // A later save waits for the earlier one, then reads its grants.
    Transaction transaction(db);
    if (db.backend() == Backend::PostgreSQL)
        db.query(s.procedure(), S("SELECT pg_advisory_xact_lock(727276, hashtext(:AllowanceCode))"),
                 {{S("AllowanceCode"), params.value(S("AllowanceCode"))}});
    // Only an allowance of the list is granted (a grant to one employee, only to an employee with
    // a 201 file: found first, in the transaction the catalogue runs the save in).
    ProcedureSql::requireCodeOnFile(db, s.procedure(), CodeList::objAllowCode, SqlValue::text(code),
                                    QStringLiteral("Allowance code %1 is not on file; the allowance was not saved.").arg(code));
    Recordset result;
    if (oneEmployee) {
        params.insert(S("Empnum"), db.bindable(SqlValue::text(empnum)));
        static const QString one = S("INSERT INTO tbpEmployeeAllowance (Empnum, AllowanceCode, AllowanceAmount, IsPercentage, "
                                     "DateGranted, Status) VALUES (:Empnum, :AllowanceCode, :AllowanceAmount, :IsPercentage, "
                                     ":DateGranted, :Status)");
        static const QString replacing = one + onConflict;
        static const QString ifFree = one + S(" ON CONFLICT (Empnum, AllowanceCode) DO NOTHING");
        result = db.query(s.procedure(), adding ? ifFree : replacing, params);
        transaction.commit();
        return result;
    }
    // Every employee, in one transaction. SQLite upserts them in one INSERT ... SELECT ... ON
    // CONFLICT at the cost of a plain insert; PostgreSQL takes twice that for an upsert of every
    // row, so there the grants already on file are changed first and the rest inserted, the
    // code's holders read once (on SQLite that read costs the insert a copy of its rows).
    if (!company.isEmpty())
        params.insert(S("CompanyCode"), db.bindable(SqlValue::text(company)));
    const QString ofCompany = company.isEmpty() ? QString() : S("m.CompanyCode = :CompanyCode AND ");
    const QString select = S("INSERT INTO tbpEmployeeAllowance (Empnum, AllowanceCode, AllowanceAmount, IsPercentage, "
                             "DateGranted, Status) SELECT m.Empnum, :AllowanceCode, :AllowanceAmount, :IsPercentage, "
                             ":DateGranted, :Status FROM tbpMaster m WHERE ")
                         + ofCompany;
    if (db.backend() == Backend::SQLite) {
        // The WHERE keeps SQLite from reading ON CONFLICT as a join's condition.
        result = db.query(s.procedure(), select + S("1 = 1") + onConflict, params);
    } else {
        const QString update = S("UPDATE tbpEmployeeAllowance SET AllowanceAmount = :AllowanceAmount, "
                                 "IsPercentage = :IsPercentage, DateGranted = :DateGranted, Status = :Status "
                                 "WHERE AllowanceCode = :AllowanceCode AND ")
                             + employeesOf(company, S("Empnum"));
        const int changed = db.query(s.procedure(), update, params).affectedRows();
        result = db.query(s.procedure(),
                          select + S("m.Empnum NOT IN (SELECT g.Empnum FROM tbpEmployeeAllowance g "
                                     "WHERE g.AllowanceCode = :AllowanceCode)"),
                          params);
        result.setAffectedRows(result.affectedRows() + changed);
    }
    transaction.commit();
    return result;
}

// The grants a delete statement names: its WHERE condition and parameters.
QString allowanceDeleteCondition(Database& db, const Statement& s, QVariantMap& params)
{
    requireValues(s, 5, 6);
    const auto& v = s.values();
    const QString flags = flagsOf(s);
    QString where = S("AllowanceCode = :AllowanceCode");
    params.insert(S("AllowanceCode"), db.bindable(SqlValue::text(v[2].asText())));
    if (flags.at(0) == QLatin1Char('1')) {
        where += S(" AND Empnum = :Empnum");
        params.insert(S("Empnum"), db.bindable(SqlValue::text(v[1].asText())));
    } else {
        const QString company = companyOf(s, 5);
        where += S(" AND ") + employeesOf(company, S("Empnum"));
        if (!company.isEmpty())
            params.insert(S("CompanyCode"), db.bindable(SqlValue::text(company)));
    }
    if (flags.at(1) == QLatin1Char('1')) {
        const QDate granted = optionalDate(s, v[3], "DateGranted");
        if (granted.isValid()) {
            where += S(" AND DateGranted = :DateGranted");
            params.insert(S("DateGranted"), db.bindable(SqlValue::date(granted)));
        } else {
            where += S(" AND DateGranted IS NULL");
        }
    }
    if (flags.at(2) == QLatin1Char('1')) {
        where += S(" AND Status = :Status");
        params.insert(S("Status"), db.bindable(SqlValue::text(v[4].asText().left(1))));
    }
    return where;
}

Recordset deleteAllowance(Database& db, const Statement& s)
{
    QVariantMap params;
    const QString where = allowanceDeleteCondition(db, s, params);
    return db.query(s.procedure(), S("DELETE FROM tbpEmployeeAllowance WHERE ") + where, params);
}

// How many grants the same delete statement would remove, for the question before it.
Recordset countAllowanceDelete(Database& db, const Statement& s)
{
    QVariantMap params;
    const QString where = allowanceDeleteCondition(db, s, params);
    return db.query(s.procedure(), S("SELECT COUNT(*) AS \"Employees\" FROM tbpEmployeeAllowance WHERE ") + where,
                    params, countShape());
}

// How many employees a grant to all employees reaches: 'company' or nothing.
Recordset countAllowanceEmployees(Database& db, const Statement& s)
{
    requireValues(s, 0, 1);
    const QString company = companyOf(s, 0);
    QVariantMap params;
    if (!company.isEmpty())
        params.insert(S("CompanyCode"), db.bindable(SqlValue::text(company)));
    return db.query(s.procedure(),
                    S("SELECT COUNT(*) AS \"Employees\" FROM tbpMaster WHERE ")
                        + (company.isEmpty() ? S("1 = 1") : S("CompanyCode = :CompanyCode")),
                    params, countShape());
}

// Hours as a number ("1.5", 3); text that is no number is refused, never sent as 0.
Currency hoursOf(const Statement& s, const SqlValue& value)
{
    if (value.kind() == SqlValue::Kind::Text && !DisplayFormat::isNumeric(value.asText().trimmed()))
        throw DatabaseError(s.procedure(), QStringLiteral("the hours %1 are no number").arg(DatabaseError::quoted(value.asText())));
    return ProcedureSql::amountOf(value, s.procedure(), S("Hours"));
}

// Hours a save may store: one day's at most, in hundredths as the window counts them.
Currency savedHoursOf(const Statement& s, const SqlValue& value)
{
    const Currency hours = hoursOf(s, value);
    if (hours.raw() < 0 || hours.raw() > Currency::fromUnits(24).raw())
        throw DatabaseError::refusal(QStringLiteral("The hours of an overtime entry must be from 0 to 24."));
    if (hours.raw() % (Currency::Scale / 100) != 0)
        throw DatabaseError::refusal(QStringLiteral("The hours of an overtime entry are kept to two decimals."));
    return hours;
}

// The first row named by employee, code, date rendered and hours, as a condition on RecordId.
QString overtimeRowCondition(Database& db, const Statement& s, const SqlValue& empnum, const SqlValue& code,
                             const SqlValue& rendered, const SqlValue& hours, QVariantMap& params)
{
    const QDate date = optionalDate(s, rendered, "DateRendered");
    params.insert(S("KeyEmpnum"), db.bindable(empnum));
    params.insert(S("KeyCode"), db.bindable(code));
    params.insert(S("KeyHours"), qlonglong(hoursOf(s, hours).raw()));
    QString dateMatch = S("DateRendered IS NULL");
    if (date.isValid()) {
        dateMatch = S("DateRendered = :KeyDate");
        params.insert(S("KeyDate"), db.bindable(SqlValue::date(date)));
    }
    return S("RecordId = (SELECT MIN(RecordId) FROM tbpEmployeeOvertime WHERE Empnum = :KeyEmpnum "
             "AND OvertimeCode = :KeyCode AND ")
         + dateMatch + S(" AND Hours = :KeyHours)");
}

// An overtime entry, or with `adding` a new one: added only while no entry of its key is on
// file (the result's affected rows 0 when one is), never written over it.
Recordset saveOvertime(Database& db, const Statement& s, bool adding = false)
{
    requireValues(s, 9, 9);
    const auto& v = s.values();
    if (v[0].asText().trimmed().isEmpty() || v[1].asText().trimmed().isEmpty())
        throw DatabaseError::refusal(QStringLiteral("An overtime entry needs its employee and overtime code."));
    const QDate rendered = optionalDate(s, v[2], "DateRendered");
    const QDate payDate = optionalDate(s, v[6], "PayDate");
    if (!rendered.isValid() || !payDate.isValid())
        throw DatabaseError::refusal(QStringLiteral("An overtime entry needs its date rendered and payroll date."));
    ProcedureSql::timeOf(v[3], s.procedure(), S("StartTime"));
    ProcedureSql::timeOf(v[4], s.procedure(), S("EndTime"));

    QVariantMap params{{S("Empnum"), db.bindable(v[0])},
                       {S("OvertimeCode"), db.bindable(v[1])},
                       {S("DateRendered"), db.bindable(SqlValue::date(rendered))},
                       {S("StartTime"), db.bindable(v[3])},
                       {S("EndTime"), db.bindable(v[4])},
                       {S("OvertimeType"), db.bindable(v[5])},
                       {S("PayDate"), db.bindable(SqlValue::date(payDate))},
                       {S("Hours"), qlonglong(savedHoursOf(s, v[7]).raw())},
                       {S("Status"), db.bindable(v[8])}};
    // One statement under the entry's unique key: two clerks saving the same entry at once
    // leave one row, the later save's values in it.
    static const QStringList key{S("Empnum"), S("OvertimeCode"), S("DateRendered"), S("Hours")};
    static const QStringList columns{S("StartTime"), S("EndTime"), S("OvertimeType"), S("PayDate"), S("Status")};
    static const QString upsert = ProcedureSql::upsert(S("tbpEmployeeOvertime"), key, columns);
    static const QString ifFree = ProcedureSql::insertIfFree(S("tbpEmployeeOvertime"), key, columns);
    // Only an employee with a 201 file is paid overtime (found first, in the transaction the
    // catalogue runs the save in), and only for an overtime code of the list.
    Transaction transaction(db);
    ProcedureSql::requireCodeOnFile(
        db, s.procedure(), CodeList::objOTCode, v[1],
        QStringLiteral("Overtime code %1 is not on file; the overtime entry was not saved.").arg(v[1].asText()));
    Recordset result = db.query(s.procedure(), adding ? ifFree : upsert, params);
    transaction.commit();
    return result;
}

Recordset deleteOvertime(Database& db, const Statement& s)
{
    requireValues(s, 4, 4);
    const auto& v = s.values();
    QVariantMap params;
    const QString row = overtimeRowCondition(db, s, v[0], v[1], v[2], v[3], params);
    return db.query(s.procedure(), S("DELETE FROM tbpEmployeeOvertime WHERE ") + row, params);
}

} // namespace

void registerAllowanceOvertimeProcedures(ProcedureCatalogue& c)
{
    // 'flags','employee','allowance code',amount,'date granted'[,'company']: flags are this
    // employee only, salary percentage, active.
    // A grant to all employees names none, whatever its employee value holds; a grant to one
    // with no employee is refused by the save itself, in its own words.
    const auto grantsOneEmployee = [](const Statement& s) {
        return !s.values().isEmpty() && s.values().first().asText().startsWith(QLatin1Char('1'));
    };
    c.add(S("sp_SaveEmployeeAllowance"), [](Database& db, const Statement& s) { return saveAllowance(db, s); },
          ProcedureValues()
              .amount(3, S("AllowanceAmount"))
              .date(4, S("DateGranted"))
              .ownedByEmployeeOrNone(1, S("allowance"))
              .employeeNamedOnlyWhen(grantsOneEmployee));
    c.addAdding(S("sp_SaveEmployeeAllowance"), [](Database& db, const Statement& s) { return saveAllowance(db, s, true); });
    // 'flags','employee','allowance code','date granted','status digit'[,'company']: flags are
    // this employee only, match the date, match the status.
    c.add(S("sp_DeleteEmployeeAllowance"), deleteAllowance, ProcedureValues().date(3, S("DateGranted")));
    // The same values as the delete: how many grants it would remove (column Employees).
    c.add(S("AllowanceDeleteCount"), countAllowanceDelete, ProcedureValues().date(3, S("DateGranted")));
    // ['company']: how many employees a grant to all employees reaches (column Employees).
    c.add(S("AllowanceEmployeeCount"), countAllowanceEmployees);
    // 'employee','code','date rendered','start','stop','type','payroll date',hours,'status'.
    c.add(S("sp_SaveEmployeeOvertime"), [](Database& db, const Statement& s) { return saveOvertime(db, s); },
          ProcedureValues()
              .date(2, S("DateRendered"))
              .time(3, S("StartTime"))
              .time(4, S("EndTime"))
              .date(6, S("PayDate"))
              .amount(7, S("Hours"))
              .ownedByEmployee(0, S("overtime entry")));
    c.addAdding(S("sp_SaveEmployeeOvertime"), [](Database& db, const Statement& s) { return saveOvertime(db, s, true); });
    // 'employee','code','date rendered','hours': the one row so named.
    c.add(S("sp_DeleteEmployeeOvertime"), deleteOvertime, ProcedureValues().date(2, S("DateRendered")).amount(3, S("Hours")));
}
