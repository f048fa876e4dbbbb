// Advance leaves, the custom calendar status, the departmental rates and the batch salary
// update. Every value is bound; a window that replaces a set of rows runs the clearing
// procedure and the saves inside one transaction of its own.

#include "../Database.h"
#include "../DatabaseError.h"
#include "../ProcedureCatalogue.h"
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

// The batch salary update: values department code ('' every department), report group code
// ('' every group), the daily amount, the monthly amount and, optionally, the company code
// ('' or left out: every company). Each employee in scope who has not resigned gets the daily
// amount added to the daily rate and the monthly amount to the monthly rate, one salary
// history row with the new monthly rate (the allowance figures carried over from the
// employee's latest history row), and a new row version, so that an employee file loaded
// before cannot write the old rates back. The result's affected rows count the employees.
Recordset batchUpdateSalary(Database& db, const Statement& s)
{
    const auto& v = s.values();
    if (v.size() != 4 && v.size() != 5)
        throw DatabaseError(s.procedure(), QStringLiteral("was given %1 values").arg(v.size()));
    const Currency daily = ProcedureSql::amountOf(v[2], s.procedure(), S("DayRate"));
    const Currency monthly = ProcedureSql::amountOf(v[3], s.procedure(), S("MonthRate"));
    if (daily.raw() <= 0 || monthly.raw() <= 0)
        throw DatabaseError::refusal(QStringLiteral("The amounts of a salary update must be above 0."));

    QVariantMap values{{S("Daily"), qlonglong(daily.raw())}, {S("Monthly"), qlonglong(monthly.raw())}};
    // The conditions on the master row, each column written after `prefix` (the row's alias).
    QVector<std::pair<QString, QString>> narrowing;   // column, parameter
    const auto narrow = [&](const SqlValue& value, const char* column, const char* name) {
        const QString code = value.asText().trimmed();
        if (code.isEmpty())
            return;
        narrowing.push_back({S(column), S(name)});
        values.insert(S(name), code);
    };
    narrow(v[0], "DepartmentCode", "Department");
    narrow(v[1], "ReportGroupCode", "ReportGroup");
    if (v.size() == 5)
        narrow(v[4], "CompanyCode", "Company");
    const auto scopeOf = [&](const QString& prefix) {
        QString where = prefix + S("DateResigned IS NULL");
        for (const auto& [column, parameter] : narrowing)
            where += S(" AND ") + prefix + column + S(" = :") + parameter;
        return where;
    };
    const QString scope = scopeOf(QString());

    Transaction tx(db);
    // A rate that the amount would carry beyond what an amount holds is refused before
    // anything changes (SQLite would store such a sum as an inexact number).
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    QVariantMap limits = values;
    limits.insert(S("DayLimit"), qlonglong(most - daily.raw()));
    limits.insert(S("MonthLimit"), qlonglong(most - monthly.raw()));
    const Recordset beyond = db.query(
        s.procedure(),
        QStringLiteral("SELECT Empnum FROM tbpMaster WHERE %1 AND (DayRate > :DayLimit OR MonthRate > :MonthLimit)")
            .arg(scope),
        limits);
    if (!beyond.isEmpty())
        throw DatabaseError::refusal(
            QStringLiteral("The rates of employee %1 would go beyond what an amount holds; nothing was updated.")
                .arg(beyond.text(0, 0)));

    QVariantMap history = values;
    history.insert(S("DateFrom"), db.bindable(SqlValue::date(QDate::currentDate())));
    history.insert(S("DateCovered"), QStringLiteral("Batch update ") + QDate::currentDate().toString(S("MM/dd/yyyy")));
    db.query(s.procedure(),
             QStringLiteral("INSERT INTO tbpEmployeeRateHistory (Empnum, DateCovered, DateFrom, MonthRate, Longevity, "
                            "HazardPay, PERA, AddCom, Laundry, Subsistence) "
                            "SELECT m.Empnum, :DateCovered, :DateFrom, m.MonthRate + :Monthly, "
                            "COALESCE(h.Longevity, 0), COALESCE(h.HazardPay, 0), COALESCE(h.PERA, 0), "
                            "COALESCE(h.AddCom, 0), COALESCE(h.Laundry, 0), COALESCE(h.Subsistence, 0) "
                            "FROM tbpMaster m LEFT JOIN (SELECT Empnum, MAX(RecordId) AS LastId "
                            "FROM tbpEmployeeRateHistory GROUP BY Empnum) last ON last.Empnum = m.Empnum "
                            "LEFT JOIN tbpEmployeeRateHistory h ON h.RecordId = last.LastId WHERE %1")
                 .arg(scopeOf(S("m."))),
             history);
    Recordset updated = db.query(s.procedure(),
                                 QStringLiteral("UPDATE tbpMaster SET DayRate = DayRate + :Daily, "
                                                "MonthRate = MonthRate + :Monthly, RowVersion = RowVersion + 1 WHERE %1")
                                     .arg(scope),
                                 values);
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
    c.add({S("sp_ClearCustomCalendarStatus"), {}, {S("DELETE FROM tbpCustomCalendarStatus")}});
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
    c.add({S("sp_DeleteDepartmentalRates"),
           {S("Empnum")},
           {S("DELETE FROM tbpDepartmentalRates WHERE Empnum = :Empnum")}});
    c.add({S("sp_SaveDepartmentalRate"),
           {S("Empnum"), S("DepartmentCode"), S("MonthlyRate"), S("DailyRate"), S("HourlyRate"), S("MinutelyRate")},
           {S("INSERT INTO tbpDepartmentalRates (Empnum, DepartmentCode, MonthlyRate, DailyRate, HourlyRate, MinutelyRate) "
              "VALUES (:Empnum, :DepartmentCode, :MonthlyRate, :DailyRate, :HourlyRate, :MinutelyRate)")}});

    c.add(S("sp_Save_BatchUpdateSalary"), batchUpdateSalary);
}
