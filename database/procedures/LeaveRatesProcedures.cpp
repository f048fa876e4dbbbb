// Advance leaves, the custom calendar status and the departmental rates (the batch salary
// update has BatchSalaryProcedures.cpp). Every value is bound; a window that replaces a set of
// rows runs the clearing procedure and the saves inside one transaction of its own.

#include "../Database.h"
#include "../DatabaseError.h"
#include "../LeaveDays.h"
#include "../ProcedureCatalogue.h"
#include "../ResultShape.h"
#include "../Transaction.h"
#include "KeyedRows.h"
#include "ProcedureAreas.h"
#include "ProcedureSql.h"

namespace {

using KeyedRows::Column;
using ProcedureSql::describe;

QString S(const char* text) { return QString::fromLatin1(text); }

} // namespace

void registerLeaveRatesProcedures(ProcedureCatalogue& c)
{
    // Advance leaves: the ledger's eight columns in the ledger's order (0 leave code, 1 its
    // description, 2 start, 3 end, 4 the days the leave takes, 5 remarks, 6 half day, 7 without
    // pay), saved and deleted as ledger leaves are, by employee, code, start and end.
    c.add({S("sp_GetLeavesAdvance"),
           {S("Empnum")},
           {S("SELECT LeaveCode, ") + describe(CodeList::objLeaveCode, S("LeaveCode"))
            + S(" AS \"LeaveDescription\", DateStart, DateEnd, LeaveValue, Remarks, HalfDay, WithoutPay "
                "FROM tbpEmployeeLeaveAdvance WHERE Empnum = :Empnum ORDER BY DateStart, LeaveCode")},
           ResultShape{{S("Leave"), S("Description"), S("Start"), S("End"), S("Days"), S("Remarks"), S("Half Day"),
                        S("Without Pay")},
                       {}},
           {}, {}, {}, {}, WithDaysTaken});
    const auto advance = std::make_shared<const KeyedRows::Table>(
        S("tbpEmployeeLeaveAdvance"),
        QVector<Column>{{S("Empnum")}, {S("LeaveCode")}, {S("DateStart"), true}, {S("DateEnd"), true}, {S("LeaveValue")},
                        {S("Remarks")}, {S("HalfDay")}, {S("WithoutPay")}},
        QVector<Column>{{S("Empnum")}, {S("LeaveCode")}, {S("DateStart"), true}, {S("DateEnd"), true}});
    c.add(S("sp_SaveEmployeeLeaveAdvance"), [advance](Database& db, const Statement& s) { return advance->save(db, s); },
          advance->saveValues(S("advance leave")));
    c.add(S("sp_DeleteEmployeeLeaveAdvance"), [advance](Database& db, const Statement& s) { return advance->remove(db, s); },
          advance->removeValues());
    // A new advance leave (a leave filed, or one moved in from the ledger): never written over
    // one of the same code and dates. Its dates are always given, so the key's unique index
    // turns a second one away.
    c.addAdding(S("sp_SaveEmployeeLeaveAdvance"), [advance](Database& db, const Statement& s) { return advance->add(db, s); });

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
    // The table's turn, inside the caller's transaction before it reads the rows it replaces:
    // on PostgreSQL the lock the clearing takes, so a save compares the rows its window loaded
    // with the ones another clerk's save left (SQLite's transaction holds the file already).
    c.add(S("CustomCalendarStatusTurn"), [](Database& db, const Statement& s) {
        if (db.backend() == Backend::PostgreSQL)
            db.command(s.procedure(), S("LOCK TABLE tbpCustomCalendarStatus IN EXCLUSIVE MODE"));
        return Recordset();
    });
    c.add({S("sp_SaveEmployeeCustomCalendarStatus"),
           {S("Empnum"), S("CalendarValue1"), S("CalendarValue2"), S("CalendarValue3")},
           {S("INSERT INTO tbpCustomCalendarStatus (Empnum, CalendarValue1, CalendarValue2, CalendarValue3) "
              "VALUES (:Empnum, :CalendarValue1, :CalendarValue2, :CalendarValue3)")},
           {},
           ProcedureValues().ownedByEmployee(0, S("custom calendar status"))});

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
    // 'employee': that turn alone, inside the caller's transaction before it reads the rows it
    // replaces.
    c.add(S("DepartmentalRatesTurn"), [](Database& db, const Statement& s) {
        if (s.values().size() != 1)
            throw DatabaseError(s.procedure(), QStringLiteral("was given %1 values").arg(s.values().size()));
        if (db.backend() == Backend::PostgreSQL)
            db.query(s.procedure(), S("SELECT pg_advisory_xact_lock(727275, hashtext(:Empnum))"),
                     {{S("Empnum"), db.bindable(s.values().first())}});
        return Recordset();
    });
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
              "VALUES (:Empnum, :DepartmentCode, :MonthlyRate, :DailyRate, :HourlyRate, :MinutelyRate)")},
           {},
           ProcedureValues().ownedByEmployee(0, S("departmental rate"))});

}
