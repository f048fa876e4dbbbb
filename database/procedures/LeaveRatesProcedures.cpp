// Advance leaves, the custom calendar status, the departmental rates and the batch salary
// update. Every value is bound; a window that replaces a set of rows runs the clearing
// procedure and the saves inside one transaction of its own.

#include "../Database.h"
#include "../DatabaseError.h"
#include "../ProcedureCatalogue.h"
#include "../RateConversion.h"
#include "../ResultShape.h"
#include "../Transaction.h"
#include "KeyedRows.h"
#include "ProcedureAreas.h"
#include "ProcedureSql.h"

#include <limits>

namespace {

using KeyedRows::Column;
using ProcedureSql::describe;

QString S(const char* text) { return QString::fromLatin1(text); }

// The employees a batch salary update takes: those who have not resigned, of one department
// and one report group when their codes are given ('' takes all), and of one company when its
// code is given. `first` is the place of the department code among the statement's values;
// the company code, when there is one, is the value at `company`.
struct BatchScope {
    QVariantMap values;
    QVector<std::pair<QString, QString>> narrowing;   // column, parameter
    // The condition on the master row, each column written after `prefix` (the row's alias).
    QString where(const QString& prefix = QString()) const
    {
        QString condition = prefix + S("DateResigned IS NULL");
        for (const auto& [column, parameter] : narrowing)
            condition += S(" AND ") + prefix + column + S(" = :") + parameter;
        return condition;
    }
};

BatchScope batchScopeOf(const Statement& s, int first, int company)
{
    const auto& v = s.values();
    BatchScope scope;
    const auto narrow = [&](const SqlValue& value, const char* column, const char* name) {
        const QString code = value.asText().trimmed();
        if (code.isEmpty())
            return;
        scope.narrowing.push_back({S(column), S(name)});
        scope.values.insert(S(name), code);
    };
    narrow(v[first], "DepartmentCode", "Department");
    narrow(v[first + 1], "ReportGroupCode", "ReportGroup");
    if (company < v.size())
        narrow(v[company], "CompanyCode", "Company");
    return scope;
}

// How many employees a batch salary update of the same scope changes: department code, report
// group code and, optionally, the company code (column Employees).
Recordset countBatchUpdateSalary(Database& db, const Statement& s)
{
    const auto n = s.values().size();
    if (n != 2 && n != 3)
        throw DatabaseError(s.procedure(), QStringLiteral("was given %1 values").arg(n));
    const BatchScope scope = batchScopeOf(s, 0, 2);
    static const ResultShape shape{{}, {{S("Employees"), ColumnKind::Number}}};
    return db.query(s.procedure(), S("SELECT COUNT(*) AS \"Employees\" FROM tbpMaster WHERE ") + scope.where(),
                    scope.values, shape);
}

// The batch salary update: values department code ('' every department), report group code
// ('' every group), the daily amount, the monthly amount and, optionally, the company code
// ('' or left out: every company). Each employee in scope who has not resigned gets the daily
// amount added to the daily rate and the monthly amount to the monthly rate, the hourly and
// minute rates derived again from the new monthly rate as the employee file converts it (by
// the employee's calendar, else the company's; left as they were when neither has one), one
// salary history row with the new monthly rate (the allowance figures carried over from the
// employee's latest history row), and a new row version, so that an employee file loaded
// before cannot write the old rates back. The result's affected rows count the employees.
//
// Two batches at once take turns on their rows: on PostgreSQL the rows in scope are locked
// before anything reads them (SQLite's transaction holds the whole file already), so the
// second batch waits and then adds to what the first wrote, or gives up after the lock wait
// with its clear message. The history row is read from the master row after the update, so it
// holds the rate written.
Recordset batchUpdateSalary(Database& db, const Statement& s)
{
    const auto& v = s.values();
    if (v.size() != 4 && v.size() != 5)
        throw DatabaseError(s.procedure(), QStringLiteral("was given %1 values").arg(v.size()));
    const Currency daily = ProcedureSql::amountOf(v[2], s.procedure(), S("DayRate"));
    const Currency monthly = ProcedureSql::amountOf(v[3], s.procedure(), S("MonthRate"));
    if (daily.raw() <= 0 || monthly.raw() <= 0)
        throw DatabaseError::refusal(QStringLiteral("The amounts of a salary update must be above 0."));

    const BatchScope scope = batchScopeOf(s, 0, 4);
    QVariantMap values = scope.values;
    values.insert(S("Daily"), qlonglong(daily.raw()));
    values.insert(S("Monthly"), qlonglong(monthly.raw()));

    Transaction tx(db);
    if (db.backend() == Backend::PostgreSQL)
        db.query(s.procedure(),
                 S("SELECT COUNT(*) FROM (SELECT Empnum FROM tbpMaster WHERE ") + scope.where() + S(" FOR UPDATE) locked"),
                 scope.values);

    // A rate that the amount would carry beyond what an amount holds is refused before
    // anything changes (SQLite would store such a sum as an inexact number); the monthly rate
    // also stays within what its conversion to an hourly rate can multiply.
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    QVariantMap limits = scope.values;
    limits.insert(S("DayLimit"), qlonglong(most - daily.raw()));
    limits.insert(S("MonthLimit"), qlonglong(most / 24 - monthly.raw()));
    const Recordset beyond = db.query(
        s.procedure(),
        S("SELECT Empnum FROM tbpMaster WHERE ") + scope.where() + S(" AND (DayRate > :DayLimit OR MonthRate > :MonthLimit)"),
        limits);
    if (!beyond.isEmpty())
        throw DatabaseError::refusal(
            QStringLiteral("The rates of employee %1 would go beyond what an amount holds; nothing was updated.")
                .arg(beyond.text(0, 0)));

    // The company's calendar, for the employees without one of their own: the company given,
    // else the installation's first, as the employee file reads it. Whole figures, a half up.
    const QString company = v.size() == 5 ? v[4].asText().trimmed() : QString();
    const Recordset calendar = db.query(
        s.procedure(),
        S("SELECT (CalendarYearDays + 5000) / 10000, (CalendarDayHours + 5000) / 10000 FROM TBCCOMPANYSETUP ")
            + (company.isEmpty() ? S("") : S("WHERE Code = :Code ")) + S("ORDER BY Code LIMIT 1"),
        company.isEmpty() ? QVariantMap{} : QVariantMap{{S("Code"), company}});
    values.insert(S("CompanyYearDays"), calendar.isEmpty() ? qlonglong(0) : qlonglong(calendar.number(0, 0)));
    values.insert(S("CompanyDayHours"), calendar.isEmpty() ? qlonglong(0) : qlonglong(calendar.number(0, 1)));
    const QString yearDays = S("CASE WHEN (YearDays + 5000) / 10000 > 0 THEN (YearDays + 5000) / 10000 ELSE :CompanyYearDays END");
    const QString dayHours = S("CASE WHEN (DayHours + 5000) / 10000 > 0 THEN (DayHours + 5000) / 10000 ELSE :CompanyDayHours END");
    const QString hasCalendar = QStringLiteral("(%1) > 0 AND (%2) > 0").arg(yearDays, dayHours);
    const QString newMonthly = S("MonthRate + :Monthly");
    const auto derived = [&](const char* column, int kind) {
        return QStringLiteral("%1 = CASE WHEN %2 THEN %3 ELSE %1 END")
            .arg(S(column), hasCalendar,
                 RateConversion::sqlConvert(newMonthly, RateConversion::Monthly, kind, yearDays, dayHours));
    };
    Recordset updated = db.query(s.procedure(),
                                 S("UPDATE tbpMaster SET DayRate = DayRate + :Daily, MonthRate = ") + newMonthly + S(", ")
                                     + derived("HourRate", RateConversion::Hourly) + S(", ")
                                     + derived("MinuteRate", RateConversion::Minutely)
                                     + S(", RowVersion = RowVersion + 1 WHERE ") + scope.where(),
                                 values);

    QVariantMap history = scope.values;
    history.insert(S("DateFrom"), db.bindable(SqlValue::date(QDate::currentDate())));
    history.insert(S("DateCovered"), QStringLiteral("Batch update ") + QDate::currentDate().toString(S("MM/dd/yyyy")));
    db.query(s.procedure(),
             S("INSERT INTO tbpEmployeeRateHistory (Empnum, DateCovered, DateFrom, MonthRate, Longevity, "
               "HazardPay, PERA, AddCom, Laundry, Subsistence) "
               "SELECT m.Empnum, :DateCovered, :DateFrom, m.MonthRate, "
               "COALESCE(h.Longevity, 0), COALESCE(h.HazardPay, 0), COALESCE(h.PERA, 0), "
               "COALESCE(h.AddCom, 0), COALESCE(h.Laundry, 0), COALESCE(h.Subsistence, 0) "
               "FROM tbpMaster m LEFT JOIN (SELECT Empnum, MAX(RecordId) AS LastId "
               "FROM tbpEmployeeRateHistory GROUP BY Empnum) last ON last.Empnum = m.Empnum "
               "LEFT JOIN tbpEmployeeRateHistory h ON h.RecordId = last.LastId WHERE ")
                 + scope.where(S("m.")),
             history);
    tx.commit();
    return updated;
}

} // namespace

void registerLeaveRatesProcedures(ProcedureCatalogue& c)
{
    // Advance leaves: the ledger's eight columns in the ledger's order (0 leave code, 1 its
    // description, 2 start, 3 end, 4 fifth value, 5 remarks, 6 half day, 7 without pay),
    // saved and deleted as ledger leaves are, by employee, code, start and end.
    c.add({S("sp_GetLeavesAdvance"),
           {S("Empnum")},
           {S("SELECT LeaveCode, ") + describe(CodeList::objLeaveCode, S("LeaveCode"))
            + S(" AS \"LeaveDescription\", DateStart, DateEnd, LeaveValue, Remarks, HalfDay, WithoutPay "
                "FROM tbpEmployeeLeaveAdvance WHERE Empnum = :Empnum ORDER BY DateStart, LeaveCode")},
           ResultShape{{S("Leave"), S("Description"), S("Start"), S("End"), S("Days"), S("Remarks"), S("Half Day"),
                        S("Without Pay")},
                       {}}});
    const auto advance = std::make_shared<const KeyedRows::Table>(
        S("tbpEmployeeLeaveAdvance"),
        QVector<Column>{{S("Empnum")}, {S("LeaveCode")}, {S("DateStart"), true}, {S("DateEnd"), true}, {S("LeaveValue")},
                        {S("Remarks")}, {S("HalfDay")}, {S("WithoutPay")}},
        QVector<Column>{{S("Empnum")}, {S("LeaveCode")}, {S("DateStart"), true}, {S("DateEnd"), true}});
    c.add(S("sp_SaveEmployeeLeaveAdvance"), [advance](Database& db, const Statement& s) { return advance->save(db, s); });
    c.add(S("sp_DeleteEmployeeLeaveAdvance"), [advance](Database& db, const Statement& s) { return advance->remove(db, s); });

    // The custom calendar status, the whole table: 0 department, 1 employee number, 2 name,
    // 3 to 5 the three numbers. Saved row by row after the clearing, in the caller's transaction.
    c.add({S("sp_GetEmployeeCustomCalendarStatus"),
           {},
           {S("SELECT ") + describe(CodeList::objdepartment, S("m.DepartmentCode"))
            + S(" AS \"Department\", c.Empnum, "
                "COALESCE(m.Lastname, '') || CASE WHEN m.Firstname IS NULL OR m.Firstname = '' THEN '' "
                "ELSE ', ' || m.Firstname END AS \"EmployeeName\", "
                "c.CalendarValue1, c.CalendarValue2, c.CalendarValue3 "
                "FROM tbpCustomCalendarStatus c LEFT JOIN tbpMaster m ON m.Empnum = c.Empnum ORDER BY c.Empnum")},
           // The three numbers are the employee's own calendar, headed as the company profile heads
           // the company's ("Calendar Status": days per year, hours per day, days per month).
           ResultShape{{S("Department"), S("Employee #"), S("Name"), S("Days per Year"), S("Hours per Day"),
                        S("Days per Month")},
                       {}}});
    // Two clerks replacing the table at once take turns (SQLite's transaction holds the file
    // already; on PostgreSQL the table is locked for writers first): the second clears what the
    // first saved instead of adding its rows to them.
    c.add(S("sp_ClearCustomCalendarStatus"), [](Database& db, const Statement& s) {
        Transaction tx(db);
        if (db.backend() == Backend::PostgreSQL)
            db.command(s.procedure(), S("LOCK TABLE tbpCustomCalendarStatus IN EXCLUSIVE MODE"));
        Recordset cleared = db.query(s.procedure(), S("DELETE FROM tbpCustomCalendarStatus"));
        tx.commit();
        return cleared;
    });
    c.add({S("sp_SaveEmployeeCustomCalendarStatus"),
           {S("Empnum"), S("CalendarValue1"), S("CalendarValue2"), S("CalendarValue3")},
           {S("INSERT INTO tbpCustomCalendarStatus (Empnum, CalendarValue1, CalendarValue2, CalendarValue3) "
              "VALUES (:Empnum, :CalendarValue1, :CalendarValue2, :CalendarValue3)")}});

    // Departmental rates of one employee, by department name: 0 code, 1 name, 2 to 5 the
    // monthly, daily, hourly and minute rates. Replaced whole: the delete, then a save per row,
    // in the caller's transaction.
    c.add({S("sp_GetDepartmentalRates"),
           {S("Empnum")},
           {S("SELECT DepartmentCode, ") + describe(CodeList::objdepartment, S("DepartmentCode"))
            + S(" AS \"DepartmentName\", MonthlyRate, DailyRate, HourlyRate, MinutelyRate "
                "FROM tbpDepartmentalRates WHERE Empnum = :Empnum ORDER BY 2, DepartmentCode")},
           ResultShape{{S("DEPT. CODE"), S("DEPARTMENT NAME"), S("MONTHLY RATE"), S("DAILY RATE"), S("HOURLY RATE"),
                        S("MINUTELY RATE")},
                       {}}});
    // Two clerks replacing one employee's rates at once take turns the same way, on a lock of
    // that employee's rates (whether the employee's row exists or not).
    c.add(S("sp_DeleteDepartmentalRates"), [](Database& db, const Statement& s) {
        if (s.values().size() != 1)
            throw DatabaseError(s.procedure(), QStringLiteral("was given %1 values").arg(s.values().size()));
        const QVariantMap employee{{S("Empnum"), db.bindable(s.values().first())}};
        Transaction tx(db);
        if (db.backend() == Backend::PostgreSQL)
            db.query(s.procedure(), S("SELECT pg_advisory_xact_lock(727275, hashtext(:Empnum))"), employee);
        Recordset removed = db.query(s.procedure(), S("DELETE FROM tbpDepartmentalRates WHERE Empnum = :Empnum"), employee);
        tx.commit();
        return removed;
    });
    c.add({S("sp_SaveDepartmentalRate"),
           {S("Empnum"), S("DepartmentCode"), S("MonthlyRate"), S("DailyRate"), S("HourlyRate"), S("MinutelyRate")},
           {S("INSERT INTO tbpDepartmentalRates (Empnum, DepartmentCode, MonthlyRate, DailyRate, HourlyRate, MinutelyRate) "
              "VALUES (:Empnum, :DepartmentCode, :MonthlyRate, :DailyRate, :HourlyRate, :MinutelyRate)")}});

    c.add(S("sp_Save_BatchUpdateSalary"), batchUpdateSalary);
    // 'department','report group'[,'company']: how many employees the update would change.
    c.add(S("BatchUpdateSalaryCount"), countBatchUpdateSalary);
}
