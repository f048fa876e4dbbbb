// The batch salary update and its count. Each employee in scope is raised by the amount of
// the employee's pay basis, on the rate of that basis, and the other three rates are worked
// out again from it as the employee file converts them, so the four rates agree. The salary
// history keeps its periods: the raise closes the employee's open period the day before it
// and opens one of its own.

#include "../Database.h"
#include "../DatabaseError.h"
#include "../DateText.h"
#include "../ProcedureCatalogue.h"
#include "../RateConversion.h"
#include "../ResultShape.h"
#include "../Transaction.h"
#include "ProcedureAreas.h"
#include "ProcedureSql.h"
#include "VersionedRows.h"

#include <limits>

namespace {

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
    // The employee numbers in scope, as a subquery.
    QString employees() const { return S("(SELECT m.Empnum FROM tbpMaster m WHERE ") + where(S("m.")) + S(")"); }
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

// An employee whose salary scheme (the pay cycle the salary is given in) is "D" is paid by
// the day: a batch raises the daily rate by the daily amount. Every other scheme counts as
// paid by the month: the monthly rate is raised by the monthly amount.
const QString DailyScheme = QStringLiteral("D");
QString paidByTheDay(const QString& prefix = QString()) { return prefix + S("SalarySchemeCode = :DailyScheme"); }

// The salary history rows a batch writes read "Batch update MM/dd/yyyy - PRESENT" while their
// period is open and "Batch update MM/dd/yyyy - MM/dd/yyyy" once the next raise closed it
// (the previous release wrote "Batch update MM/dd/yyyy" and never closed it). A row written by
// a batch and starting today is what says the employee was raised today.
const QString BatchCovered = QStringLiteral("Batch update ");
QString batchRowOf(const QString& h) { return h + S(".DateCovered LIKE 'Batch update %'"); }

// The last salary history row of each employee in scope (the one written last, as the
// allowance figures are carried from): the row whose period a raise closes or, when it is a
// batch row of today, gives the new rate.
QString lastRows(const BatchScope& scope)
{
    return S("(SELECT MAX(h.RecordId) FROM tbpEmployeeRateHistory h WHERE h.Empnum IN ") + scope.employees()
         + S(" GROUP BY h.Empnum)");
}

// The employee of master row `m` has a batch row starting today (:Today), looked up in the
// history's index.
QString hasBatchRowOfToday(const QString& m)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM tbpEmployeeRateHistory r WHERE r.Empnum = %1.Empnum AND r.DateFrom = :Today AND %2)")
        .arg(m, batchRowOf(S("r")));
}

// The employee of master row `m` has a batch row starting today (:Today). PostgreSQL is given
// the employees of today's batch rows as one list, which it reads once and hashes: asked per
// employee, it priced the look-ups of a whole company so high that it compiled the count first
// (a second of a raise of 100,000, for a count that reads in half that). SQLite looks each up
// in the history's index (hasBatchRowOfToday).
QString raisedToday(Backend backend, const QString& m)
{
    if (backend == Backend::PostgreSQL)
        return QStringLiteral("%1.Empnum IN (SELECT r.Empnum FROM tbpEmployeeRateHistory r WHERE r.DateFrom = :Today AND %2)")
            .arg(m, batchRowOf(S("r")));
    return hasBatchRowOfToday(m);
}

// How many employees of the scope the update takes, how many of them are paid by the day, and
// how many were raised today by a batch already.
Recordset scopeCounts(Database& db, const QString& source, const BatchScope& scope, const QDate& today)
{
    QVariantMap values = scope.values;
    values.insert(S("DailyScheme"), DailyScheme);
    values.insert(S("Today"), db.bindable(SqlValue::date(today)));
    static const ResultShape shape{{},
                                   {{S("Employees"), ColumnKind::Number},
                                    {S("DailyBasis"), ColumnKind::Number},
                                    {S("RaisedToday"), ColumnKind::Number}}};
    return db.query(source,
                    S("SELECT COUNT(*) AS \"Employees\", COALESCE(SUM(CASE WHEN ") + paidByTheDay(S("m."))
                        + S(" THEN 1 ELSE 0 END), 0) AS \"DailyBasis\", COALESCE(SUM(CASE WHEN ") + raisedToday(db.backend(), S("m"))
                        + S(" THEN 1 ELSE 0 END), 0) AS \"RaisedToday\" FROM tbpMaster m WHERE ") + scope.where(S("m.")),
                    values, shape);
}

// How many employees of the scope a batch raised today already: the employees of today's batch
// rows, looked up in the scope, so that the first raise of a day reads no 201 file for its count.
qint64 raisedTodayCount(Database& db, const QString& source, const BatchScope& scope, const QDate& today)
{
    QVariantMap values = scope.values;
    values.insert(S("Today"), db.bindable(SqlValue::date(today)));
    return db.query(source, S("SELECT COUNT(*) FROM tbpMaster m WHERE ") + scope.where(S("m.")) + S(" AND ") + hasBatchRowOfToday(S("m")),
                    values)
        .number(0, 0);
}

// What a batch salary update of the same scope would take: department code, report group
// code and, optionally, the company code. Columns Employees, DailyBasis (those paid by the
// day) and RaisedToday (those a batch raised today already).
Recordset countBatchUpdateSalary(Database& db, const Statement& s)
{
    const auto n = s.values().size();
    if (n != 2 && n != 3)
        throw DatabaseError(s.procedure(), QStringLiteral("was given %1 values").arg(n));
    return scopeCounts(db, s.procedure(), batchScopeOf(s, 0, 2), QDate::currentDate());
}

// The rates of the update: each column `CASE` the employee's basis, the basis rate raised by
// its amount and the others converted from it by the employee's calendar (left as they are
// without one, as the employee file converts nothing then).
QString raisedRates(const QString& hasCalendar, const QString& yearDays, const QString& dayHours)
{
    struct Rate {
        const char* column;
        int kind;
    };
    static const Rate rates[] = {{"MonthRate", RateConversion::Monthly},
                                 {"DayRate", RateConversion::Daily},
                                 {"HourRate", RateConversion::Hourly},
                                 {"MinuteRate", RateConversion::Minutely}};
    QStringList sets;
    for (const Rate& r : rates) {
        const QString column = S(r.column);
        const auto from = [&](const QString& raised, int basis) {
            if (basis == r.kind)
                return raised;
            return QStringLiteral("CASE WHEN %1 THEN %2 ELSE %3 END")
                .arg(hasCalendar, RateConversion::sqlConvert(raised, basis, r.kind, yearDays, dayHours), column);
        };
        sets << QStringLiteral("%1 = CASE WHEN %2 THEN %3 ELSE %4 END")
                    .arg(column, paidByTheDay(), from(S("DayRate + :Daily"), RateConversion::Daily),
                         from(S("MonthRate + :Monthly"), RateConversion::Monthly));
    }
    return sets.join(S(", "));
}

// The salary history of a raise today: the open period of each employee in scope (the last
// row, "... - PRESENT" or a batch row the previous release left open) that began before today
// closes yesterday; an open batch row of today (a second raise the clerk agreed to) takes the
// new rate; every other employee gets a row of today's raise, the allowance figures carried
// over from the employee's last row. Each step names the last rows by their ids (one grouping
// of the history), so none leans on the planner's idea of how many rows a batch just wrote.
// PostgreSQL takes the three steps in one statement over one grouping: each step reads the
// history as it was before the statement, and they change rows apart (begun before today, begun
// today, new), so none sees another's. SQLite has no writing steps within a statement: it
// groups for each, which costs it little (bench_batch_salary). Where no employee in scope was
// raised today (`todaysRows` false: counted once the rows were held), there is no row of today
// to give the new rate, and that step is left out rather than made to find none.
QString closedPeriod()
{
    return S("CASE WHEN UPPER(DateCovered) LIKE '% - PRESENT' THEN SUBSTR(DateCovered, 1, LENGTH(DateCovered) - 10) "
             "ELSE DateCovered END || ' - ' || :Yesterday");
}
QString openBefore(const QString& h)
{
    return QStringLiteral("(%1.DateFrom IS NULL OR %1.DateFrom < :Today) AND (UPPER(%1.DateCovered) LIKE '% - PRESENT' OR (%2 "
                          "AND %1.DateCovered NOT LIKE '% - %'))")
        .arg(h, batchRowOf(h));
}
QString batchOfToday(const QString& h) { return h + S(".DateFrom = :Today AND ") + batchRowOf(h); }
const QString NewRows = QStringLiteral(
    "INSERT INTO tbpEmployeeRateHistory (Empnum, DateCovered, DateFrom, MonthRate, Longevity, HazardPay, PERA, AddCom, "
    "Laundry, Subsistence) SELECT m.Empnum, :DateCovered, :Today, m.MonthRate, COALESCE(h.Longevity, 0), "
    "COALESCE(h.HazardPay, 0), COALESCE(h.PERA, 0), COALESCE(h.AddCom, 0), COALESCE(h.Laundry, 0), COALESCE(h.Subsistence, 0) ");
QString newRowsFor(const BatchScope& scope)
{
    return scope.where(S("m.")) + S(" AND (h.RecordId IS NULL OR h.DateFrom IS NULL OR NOT (") + batchOfToday(S("h")) + S("))");
}

void writeHistory(Database& db, const QString& source, const BatchScope& scope, const QDate& today, bool todaysRows)
{
    QVariantMap values = scope.values;
    values.insert(S("Today"), db.bindable(SqlValue::date(today)));
    values.insert(S("Yesterday"), DateText::fromDate(today.addDays(-1)));
    values.insert(S("DateCovered"), BatchCovered + DateText::fromDate(today) + S(" - PRESENT"));
    const QString history = S("tbpEmployeeRateHistory");
    const QString todaysRate = S("MonthRate = (SELECT m.MonthRate FROM tbpMaster m WHERE m.Empnum = tbpEmployeeRateHistory.Empnum)");

    if (db.backend() == Backend::PostgreSQL) {
        const QString again = !todaysRows ? QString()
                                          : S(", again AS (UPDATE tbpEmployeeRateHistory SET DateCovered = :DateCovered, ") + todaysRate
                                                + S(" WHERE RecordId IN (SELECT RecordId FROM last) AND ") + batchOfToday(history) + S(")");
        db.query(source,
                 S("WITH last AS (SELECT MAX(h.RecordId) AS RecordId FROM tbpEmployeeRateHistory h WHERE h.Empnum IN ")
                     + scope.employees() + S(" GROUP BY h.Empnum), closed AS (UPDATE tbpEmployeeRateHistory SET DateCovered = ")
                     + closedPeriod() + S(" WHERE RecordId IN (SELECT RecordId FROM last) AND ") + openBefore(history) + S(")")
                     + again + S(" ") + NewRows
                     + S("FROM tbpMaster m LEFT JOIN (last JOIN tbpEmployeeRateHistory h ON h.RecordId = last.RecordId) "
                         "ON h.Empnum = m.Empnum WHERE ")
                     + newRowsFor(scope),
                 values);
        return;
    }

    const QString last = S("RecordId IN ") + lastRows(scope);
    db.query(source, S("UPDATE tbpEmployeeRateHistory SET DateCovered = ") + closedPeriod() + S(" WHERE ") + last + S(" AND ") + openBefore(history),
             values);
    if (todaysRows)
        db.query(source,
                 S("UPDATE tbpEmployeeRateHistory SET DateCovered = :DateCovered, ") + todaysRate + S(" WHERE ") + last
                     + S(" AND ") + batchOfToday(history),
                 values);
    db.query(source,
             NewRows + S("FROM tbpMaster m LEFT JOIN (SELECT Empnum, MAX(RecordId) AS LastId "
                         "FROM tbpEmployeeRateHistory GROUP BY Empnum) last ON last.Empnum = m.Empnum "
                         "LEFT JOIN tbpEmployeeRateHistory h ON h.RecordId = last.LastId WHERE ")
                 + newRowsFor(scope),
             values);
}

// The batch salary update: values department code ('' every department), report group code
// ('' every group), the daily amount, the monthly amount and, optionally, the company code
// ('' or left out: every company) and the number of these employees the clerk was told a batch
// had raised today already. Each employee in scope who has not resigned is raised as said
// above and gets a new row version, so that an employee file loaded before cannot write the
// old rates back. The result's affected rows count the employees. When more employees turn out
// raised today than the clerk was told (another user's batch came first), nothing is written.
//
// Two batches at once take turns on their rows: on PostgreSQL the update of the 201 files holds
// the rows in scope (SQLite's transaction holds the whole file already), so the second batch
// waits and then adds to what the first wrote, or gives up after the lock wait with its clear
// message; the count of those raised today, read once the rows are held, sees the first
// batch's history. The lock is the one the update takes (no key changes), which a pay being
// written for the employee does not hold (it holds the key alone, migration 2880); nothing is
// held before the update, so a 201 save waits for the update and the history alone. The rates
// are checked before, unheld: a rate a clerk carried beyond what an amount holds meanwhile
// fails the update (PostgreSQL refuses an out-of-range sum) and nothing is written. The
// history is read from the master rows after the update, so it holds the rates written.
Recordset batchUpdateSalary(Database& db, const Statement& s)
{
    const auto& v = s.values();
    if (v.size() < 4 || v.size() > 6)
        throw DatabaseError(s.procedure(), QStringLiteral("was given %1 values").arg(v.size()));
    const Currency daily = ProcedureSql::amountOf(v[2], s.procedure(), S("DayRate"));
    const Currency monthly = ProcedureSql::amountOf(v[3], s.procedure(), S("MonthRate"));
    if (daily.raw() <= 0 || monthly.raw() <= 0)
        throw DatabaseError::refusal(QStringLiteral("The amounts of a salary update must be above 0."));

    const BatchScope scope = batchScopeOf(s, 0, 4);
    const QDate today = QDate::currentDate();
    QVariantMap values = scope.values;
    values.insert(S("Daily"), qlonglong(daily.raw()));
    values.insert(S("Monthly"), qlonglong(monthly.raw()));
    values.insert(S("DailyScheme"), DailyScheme);

    Transaction tx(db);

    // The company's calendar, for the employees without one of their own: the company given,
    // else the installation's first, as the employee file reads it. Whole figures, a half up.
    const QString company = v.size() >= 5 ? v[4].asText().trimmed() : QString();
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

    // A rate that the amount would carry beyond what an amount holds, or beyond what its
    // conversions can multiply (a monthly rate by 24, a daily one by four times the year's
    // days), is refused before anything changes: SQLite would store such a sum as an inexact
    // number.
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    QVariantMap limits = values;
    limits.insert(S("Most"), qlonglong(most));
    limits.insert(S("DayLimit"), qlonglong(most - daily.raw()));
    limits.insert(S("MonthLimit"), qlonglong(most / 24 - monthly.raw()));
    const Recordset beyond = db.query(
        s.procedure(),
        S("SELECT Empnum FROM tbpMaster WHERE ") + scope.where()
            + QStringLiteral(" AND CASE WHEN %1 THEN CASE WHEN %2 THEN DayRate > :Most / (4 * (%3)) - :Daily "
                             "ELSE DayRate > :DayLimit END ELSE MonthRate > :MonthLimit END")
                  .arg(paidByTheDay(), hasCalendar, yearDays),
        limits);
    if (!beyond.isEmpty())
        throw DatabaseError::refusal(
            QStringLiteral("The rates of employee %1 would go beyond what an amount holds; nothing was updated.")
                .arg(beyond.text(0, 0)));

    Recordset updated = db.query(
        s.procedure(), VersionedRows::update(S("tbpMaster"), raisedRates(hasCalendar, yearDays, dayHours), scope.where()), values);

    // The rows raised are held now: the count reads the history as another batch that held
    // them first left it. Without a count told, rows of today may be there.
    bool todaysRows = true;
    if (v.size() == 6) {
        const qint64 told = v[5].value().toLongLong();
        const qint64 raised = raisedTodayCount(db, s.procedure(), scope, today);
        todaysRows = raised > 0;
        if (raised > told)
            throw DatabaseError::refusal(
                QStringLiteral("Nothing was updated: %1 of these employees have been raised today by a batch salary update, "
                               "not %2 as the question said; another user updated salaries meanwhile.\n\nPress Update "
                               "again to be asked with the count as it is now.")
                    .arg(raised)
                    .arg(told));
    }
    writeHistory(db, s.procedure(), scope, today, todaysRows);
    tx.commit();
    return updated;
}

} // namespace

void registerBatchSalaryProcedures(ProcedureCatalogue& c)
{
    c.add(S("sp_Save_BatchUpdateSalary"), batchUpdateSalary,
          ProcedureValues().amount(2, S("DayRate")).amount(3, S("MonthRate")));
    // 'department','report group'[,'company']: what the update of that scope would take.
    c.add(S("BatchUpdateSalaryCount"), countBatchUpdateSalary);
}
