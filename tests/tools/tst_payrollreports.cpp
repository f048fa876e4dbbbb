// The payroll reports: every payroll file of the report catalogue prints from the report
// parameters window's values on the sample database, the journal and the SSS report add up
// to the payroll results they read, the filters narrow them, and their queries reach the
// results through the period's key.
#include "SampleData.h"
#include "database/DatabaseError.h"
#include "database/Transaction.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportDocument.h"
#include "reports/clsReportOption.h"
#include "startup/modReports.h"
#include "support/TestDatabase.h"
#include "support/TwoClerks.h"

#include <QtTest>
#include <atomic>

namespace {

// The payroll codes of the catalogue (54 has no report of its own).
QList<int> payrollCodes()
{
    QList<int> codes;
    for (int code = 17; code <= 64; ++code)
        if (code != 19 && code != 54)
            codes << code;
    return codes;
}

// The values the report parameters window hands the runner for `code`, and the file it opens.
struct WindowPrint {
    QString file;
    ReportValues values;
};

WindowPrint windowPrint(int code, const ReportFilterValues& filters)
{
    clsReportOption option;
    option.ApplyEntry(code);
    clsReportOption::Print print;
    print.code = code;
    print.filters = filters;
    print.company = ReportCompanyValues::ReadCurrent();
    print.today = QDate(2024, 6, 20);
    option.BuildParameters(print, [] { return true; });
    return {QStringLiteral("REPORTS/") + option.ReportFile(), option.Values()};
}

// A pay of the fixture: the figures the reports below add up.
struct Pay {
    const char* empnum;
    const char* department;
    QDate paid;
    std::int64_t gross, sssEmployee, sssEmployer, sssEC, tax, net;
};

const QDate May31(2024, 5, 31), June15(2024, 6, 15), June30(2024, 6, 30);

// Four employees in two departments; 000004 is not paid on June 15 and 000001 moved from
// department B to A at the end of May (each pay keeps the department it was paid in).
const QList<Pay> Pays = {
    {"000001", "B", May31, 20000, 900, 1900, 10, 1200, 16990},
    {"000001", "A", June15, 20500, 900, 1900, 10, 1300, 17300},
    {"000001", "A", June30, 20500, 900, 1900, 10, 1300, 17300},
    {"000002", "A", June15, 15250, 675, 1425, 10, 500, 13875},
    {"000002", "A", June30, 15300, 675, 1425, 10, 510, 13915},
    {"000003", "B", June15, 40000, 1350, 2850, 30, 5200, 32450},
    {"000003", "B", June30, 40000, 1350, 2850, 30, 5200, 32450},
    {"000004", "B", June30, 12000, 540, 1140, 10, 0, 11360},
};

// The 201 file's names of an employee (added, or changed when the number is on file).
void saveName(Database& db, const QString& empnum, const QString& lastname, const QString& firstname = QStringLiteral("ANA"))
{
    db.run(Statement(QStringLiteral("EmployeeNameSave")).text(empnum).text(lastname).text(firstname).text(QString())
               .text(QStringLiteral("A")));
}

// The pay written as the payroll module writes it.
void writePay(Database& db, const Pay& p)
{
    const auto peso = [](std::int64_t units) { return Currency::fromUnits(units); };
    Statement s(QStringLiteral("PayrollResultAdd"));
    s.date(p.paid).text(QLatin1String(p.empnum)).text(QStringLiteral("1")).text(QLatin1String(p.department)).text("B").text("123");
    for (int k = 0; k < 10; ++k)   // the time, and the earnings gross pay adds up: not read here
        s.amount(Currency());
    s.amount(peso(p.gross)).amount(Currency())
        .amount(peso(p.sssEmployee)).amount(peso(p.sssEmployer)).amount(peso(p.sssEC))
        .amount(peso(p.sssEmployee + p.sssEmployer + p.sssEC))
        .amount(Currency()).amount(Currency()).amount(Currency()).amount(Currency()).amount(Currency()).amount(Currency())
        .amount(Currency()).amount(peso(p.tax)).amount(Currency()).amount(Currency())
        .amount(peso(p.gross - p.net)).amount(peso(p.net));
    db.run(s);
}

void writeFixture(Database& db)
{
    Transaction tx(db);
    for (const char* e : {"000001", "000002", "000003", "000004"})
        saveName(db, QLatin1String(e), QStringLiteral("LAST") + QLatin1String(e));
    for (const QDate& paid : {May31, June15, June30})
        db.run(Statement(QStringLiteral("PayrollPeriodAdd")).date(paid).date(QDate(paid.year(), paid.month(), paid.day() > 15 ? 16 : 1))
                   .date(paid).number(paid.year()).number(paid.month()).text(paid.day() > 15 ? "2" : "1").text("2"));
    for (const Pay& p : Pays)
        writePay(db, p);
    tx.commit();
}

// The report's values: the payroll date and the given ones.
ReportValues payrollValues(const ReportValues& given)
{
    ReportValues values = given;
    values.insert(QStringLiteral("PayrollDate"), QStringLiteral("06/15/2024"));
    return values;
}

Currency pesos(std::int64_t units) { return Currency::fromUnits(units); }

// The report's rows as the engine works them out, run with `values`.
const ReportRows& runReport(Database& db, std::shared_ptr<ReportDocument>& report, const QString& file, const ReportValues& values)
{
    report = ReportDocument::open(ResolveReportFile(file));
    report->fillParameters(values);
    report->run(db);
    return report->rows();
}

int columnOf(const ReportDocument& report, const QString& field)
{
    const auto& columns = report.definition().columns;
    for (int c = 0; c < columns.size(); ++c)
        if (columns[c].field.compare(field, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

// Per kind of row, in order: the `key` of the detail rows, or the total of `amount` with the
// label of a total row.
QStringList summary(const ReportDocument& report, const ReportRows& rows, const QString& key, const QString& amount)
{
    const int keyColumn = columnOf(report, key);
    const int sum = columnOf(report, amount);
    QStringList out;
    for (const ReportRow& row : rows.rows) {
        switch (row.kind) {
        case ReportRow::Kind::GroupHeader: out << QStringLiteral("group ") + row.label; break;
        case ReportRow::Kind::Detail: out << row.cells.value(keyColumn).toString() + QLatin1Char(' ') + row.cells.value(sum).value<Currency>().toFixed2(); break;
        case ReportRow::Kind::Subtotal:
        case ReportRow::Kind::GrandTotal: out << row.label + QLatin1Char(' ') + row.cells.value(sum).value<Currency>().toFixed2(); break;
        }
    }
    return out;
}

// An adjustment line of the pay of `empnum` on `paid`, as the payroll module writes it.
void writeAdjustment(Database& db, const char* empnum, const QDate& paid)
{
    db.run(Statement(QStringLiteral("PayrollResultItemAdd")).date(paid).text(QLatin1String(empnum)).number(9).text("A")
               .text("SALADJ").text("SALARY ADJUSTMENT").amount(Currency::fromUnits(500)).amount(Currency()));
}

// The results whose mark says otherwise than their lines: having adjustment lines or not.
int resultsMarkedWrongly(Database& db)
{
    return int(db.query(QStringLiteral("marks"),
                        QStringLiteral("SELECT COUNT(*) AS n FROM tbpPayrollResult r WHERE r.HasAdjustments <> "
                                       "CASE WHEN EXISTS (SELECT 1 FROM tbpPayrollResultItem i WHERE i.PayrollDate = r.PayrollDate "
                                       "AND i.Empnum = r.Empnum AND i.ItemKind = 'A') THEN 1 ELSE 0 END"))
                   .number(0, 0));
}

} // namespace

class tst_payrollreports : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qInfo("backend: %s", qPrintable(TestDatabase::backendName())); }

    // From the window's values, with no filter and with a filter in every box the payroll
    // reports read: each file opens, runs and lays out its pages; with the sample's periods
    // in the date range (and report group "R") every file has rows to print.
    void everyPayrollFilePrintsOnTheSample()
    {
        TestDatabase t;
        SampleDataOptions options;
        options.employees = 60;
        GenerateSampleData(t.db(), options);

        ReportFilterValues none;
        none.box[1] = QStringLiteral("1");   // the window's own default: active employees
        ReportFilterValues range = none;
        range.rangeFrom = QDate(2024, 1, 1);
        range.rangeTo = QDate(2024, 12, 31);
        range.box[3] = QStringLiteral("R");   // every sample employee's group; the journals and slips take the month
        ReportFilterValues full = range;
        full.box[0] = QStringLiteral("000001");
        full.box[2] = QStringLiteral("ER");
        full.box[3] = QStringLiteral("R");
        full.box[19] = QStringLiteral("NURSE1");
        full.box[20] = QStringLiteral("V");
        full.box[21] = QStringLiteral("M");
        full.box[22] = QStringLiteral("OR");
        full.box[23] = QStringLiteral("X");

        QStringList failures;
        for (int code : payrollCodes()) {
            for (const auto& [name, filters] : {std::pair{"no filter", none}, std::pair{"date range", range},
                                                std::pair{"every filter", full}}) {
                const WindowPrint print = windowPrint(code, filters);
                const QString what = QStringLiteral("%1 (code %2, %3)").arg(print.file).arg(code).arg(QLatin1String(name));
                try {
                    std::shared_ptr<ReportDocument> report = ReportDocument::open(ResolveReportFile(print.file));
                    report->fillParameters(print.values);
                    report->run(t.db());
                    report->layOutUntil(0);
                    if (report->pagesSoFar().pageCount() < 1)
                        failures << what + QStringLiteral(": no page");
                    // The sample pays no third or fourth quarter.
                    const bool paid = !QList<int>{23, 24, 28, 29}.contains(code);
                    if (paid && filters.rangeFrom.isValid() && filters.box[0].isEmpty() && report->rows().detailCount == 0)
                        failures << what + QStringLiteral(": no rows");
                } catch (const ReportError& e) {
                    failures << what + QStringLiteral(": ") + e.message();
                } catch (const DatabaseError& e) {
                    failures << what + QStringLiteral(": ") + e.message();
                }
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // The journal of June 15: one line per employee paid that day, under the department the
    // pay was made in, each department closed by its total and the payroll by the grand
    // total, every figure as the fixture adds it up; a department or an employee narrows it.
    void journalAddsUpTheResultsOfThePeriod_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("value");
        QTest::newRow("no filter") << QString() << QString();
        QTest::newRow("department B") << QStringLiteral("Department") << QStringLiteral("B");
        QTest::newRow("employee 000002, untrimmed") << QStringLiteral("Employee") << QStringLiteral("000002 ");
        QTest::newRow("nobody") << QStringLiteral("Department") << QStringLiteral("Z");
    }
    void journalAddsUpTheResultsOfThePeriod()
    {
        QFETCH(QString, filter);
        QFETCH(QString, value);
        TestDatabase t;
        writeFixture(t.db());
        std::shared_ptr<ReportDocument> report;
        const ReportRows& rows = runReport(t.db(), report, QStringLiteral("REPORTS/PAYROLLJOURNAL.RPT"), payrollValues({{filter, value}}));

        // The same from the fixture: June 15's pays, by department, then by name (= number here).
        QStringList expected;
        QMap<QString, QList<Pay>> byDepartment;
        for (const Pay& p : Pays) {
            const bool kept = filter == QLatin1String("Department") ? p.department == value
                             : filter == QLatin1String("Employee")     ? QLatin1String(p.empnum) == value.trimmed()
                                                                         : true;
            if (p.paid == June15 && kept)
                byDepartment[QLatin1String(p.department)] << p;
        }
        std::int64_t all = 0;
        int count = 0;
        for (auto d = byDepartment.cbegin(); d != byDepartment.cend(); ++d) {
            expected << QStringLiteral("group ") + d.key();
            std::int64_t gross = 0;
            for (const Pay& p : d.value()) {
                expected << QStringLiteral("LAST%1, ANA  %2").arg(QLatin1String(p.empnum), pesos(p.gross).toFixed2());
                gross += p.gross;
            }
            expected << QStringLiteral("Total, %1 (%2) %3").arg(d.key()).arg(d.value().size()).arg(pesos(gross).toFixed2());
            all += gross;
            count += int(d.value().size());
        }
        if (count > 0)   // a report without rows totals nothing
            expected << QStringLiteral("Grand Total (%1) %2").arg(count).arg(pesos(all).toFixed2());
        QCOMPARE(summary(*report, rows, QStringLiteral("EmployeeName"), QStringLiteral("GrossPay")), expected);
        QCOMPARE(rows.detailCount, count);
        if (count == 0) {
            report->layOutUntil(0);
            QCOMPARE(report->pagesSoFar().pageCount(), 1);   // "No records."
        }
    }

    // Each department of the journal lists its pays in the order of the employees' names as the
    // 201 file has them now, on every period: a name changed after the pays were written, and a
    // 201 file added after its number was paid, move the pays with them. (The results keep the
    // name beside them for the journal's index; the database keeps that copy right.)
    void journalFollowsTheEmployeesNames_data()
    {
        QTest::addColumn<QString>("empnum");
        QTest::addColumn<QString>("lastname");
        QTest::addColumn<QString>("firstname");
        QTest::addColumn<QStringList>("departmentA");
        QTest::newRow("as written") << QString() << QString() << QString()
                                    << QStringList{"LAST000001, ANA ", "LAST000002, ANA "};
        QTest::newRow("last name changed") << "000002" << "AAA" << "ANA" << QStringList{"AAA, ANA ", "LAST000001, ANA "};
        QTest::newRow("first name alone changed, same last name")
            << "000001" << "LAST000002" << "ZOE" << QStringList{"LAST000002, ANA ", "LAST000002, ZOE "};
        QTest::newRow("201 file added after the pay")
            << "000009" << "BBB" << "ANA" << QStringList{"BBB, ANA ", "LAST000001, ANA ", "LAST000002, ANA "};
    }
    void journalFollowsTheEmployeesNames()
    {
        QFETCH(QString, empnum);
        QFETCH(QString, lastname);
        QFETCH(QString, firstname);
        QFETCH(QStringList, departmentA);
        TestDatabase t;
        writeFixture(t.db());
        // 000009 is paid on both halves of June before anyone saved a 201 file for the number.
        writePay(t.db(), {"000009", "A", June15, 100, 0, 0, 0, 0, 100});
        writePay(t.db(), {"000009", "A", June30, 100, 0, 0, 0, 0, 100});
        if (!empnum.isEmpty())
            saveName(t.db(), empnum, lastname, firstname);

        for (const QString& paid : {QStringLiteral("06/15/2024"), QStringLiteral("06/30/2024")}) {
            const ReportValues values{{QStringLiteral("PayrollDate"), paid}};
            std::shared_ptr<ReportDocument> report;
            const ReportRows& rows = runReport(t.db(), report, QStringLiteral("REPORTS/PAYROLLJOURNAL.RPT"), values);
            QStringList inA;
            QString group;
            for (const ReportRow& row : rows.rows) {
                if (row.kind == ReportRow::Kind::GroupHeader)
                    group = row.label;
                else if (row.kind == ReportRow::Kind::Detail && group == QLatin1String("A"))
                    inA << row.cells.value(columnOf(*report, QStringLiteral("EmployeeName"))).toString();
            }
            QVERIFY2(inA == departmentA, qPrintable(paid + QStringLiteral(": ") + inA.join(QStringLiteral(" | "))));
        }
    }

    // A clerk renames an employee while the payroll writes the employee's pay: the pay takes the
    // name the 201 file has once both are saved, never the one from before the rename.
    void payWrittenDuringARenameTakesTheNewName()
    {
        TestDatabase t;
        writeFixture(t.db());
        TwoClerks clerks(t.url());
        QStringList stale;
        const auto rounds = clerks.run(
            20,
            [&](Database& db, int clerk, int round) {
                if (clerk == 0) {
                    Transaction tx(db);
                    saveName(db, QStringLiteral("000002"), QStringLiteral("NAME%1").arg(round));
                    QThread::msleep(30);   // the rename stays open while the pay is written
                    tx.commit();
                } else {
                    writePay(db, {"000002", "A", June30.addDays(round + 1), 100, 0, 0, 0, 0, 100});
                }
            },
            {},
            [&](int round, const TwoClerks::Round&) {
                const Recordset behind = t->query(
                    QStringLiteral("names"),
                    QStringLiteral("SELECT COUNT(*) AS n FROM tbpPayrollResult r JOIN tbpMaster m ON m.Empnum = r.Empnum "
                                   "WHERE r.EmployeeLastname <> m.Lastname"));
                if (behind.number(0, 0) != 0)
                    stale << QStringLiteral("round %1").arg(round);
            });
        for (const TwoClerks::Round& r : rounds)
            QVERIFY2(r.savedCount() == 2, qPrintable(TwoClerks::describe(rounds)));
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("a pay kept the name from before the rename: ") + stale.join(", ")));
    }

    // The payroll writes pay for every employee and keeps its transaction open while a clerk
    // runs a batch salary update: the raise goes through at once (a pay holds its employee's 201
    // file against deletion only), and the pay commits after it.
    void batchRaiseIsNotHeldByAnOpenPayWrite()
    {
        if (!TestDatabase::onPostgres())
            QSKIP("SQLite takes one writer at a time");
        TestDatabase t;
        writeFixture(t.db());
        std::atomic<int> written{-1}, raised{-1};
        TwoClerks clerks(t.url());
        const auto rounds = clerks.run(1, [&](Database& db, int clerk, int round) {
            if (clerk == 0) {
                TwoClerks::awaitRound(written, round);
                const auto done = qScopeGuard([&] { raised = round; });
                db.run(Statement(QStringLiteral("sp_Save_BatchUpdateSalary")).text(QString()).text(QString())
                           .amount(Currency::fromUnits(50)).amount(Currency::fromUnits(1000)));
                return;
            }
            Transaction tx(db);
            for (const char* e : {"000001", "000002", "000003", "000004"})
                writePay(db, {e, "A", June30.addDays(1), 100, 0, 0, 0, 0, 100});
            written = round;
            TwoClerks::awaitRound(raised, round);
            tx.commit();
        });
        QVERIFY2(rounds[0].savedCount() == 2, qPrintable(TwoClerks::describe(rounds)));
        QCOMPARE(t->query(QStringLiteral("raised"), QStringLiteral("SELECT COUNT(*) FROM tbpMaster WHERE MonthRate = 10000000"))
                     .number(0, 0),
                 4);
    }

    // The payroll writes a pay of an employee (a new result, or an update of one on file) at any
    // isolation level and keeps its transaction open while a clerk renames the employee: the
    // clerk's 201 save goes through at once instead of waiting for the payroll to commit, and
    // once the payroll has committed (retrying a commit that PostgreSQL refuses as a
    // serialization failure, as a program at REPEATABLE READ or SERIALIZABLE does) every result of
    // the employee carries the new name. (SQLite takes one writer at a time: there the clerk waits
    // as for any other program's write.)
    void namesStayRightWhateverThePayrollsIsolation_data()
    {
        QTest::addColumn<QString>("isolation");
        QTest::addColumn<bool>("update");
        for (const char* level : {"READ COMMITTED", "REPEATABLE READ", "SERIALIZABLE"}) {
            QTest::addRow("new result, %s", level) << QString::fromLatin1(level) << false;
            QTest::addRow("result updated, %s", level) << QString::fromLatin1(level) << true;
        }
    }
    void namesStayRightWhateverThePayrollsIsolation()
    {
        if (!TestDatabase::onPostgres())
            QSKIP("SQLite takes one writer at a time");
        QFETCH(QString, isolation);
        QFETCH(bool, update);
        TestDatabase t;
        writeFixture(t.db());
        constexpr int Rounds = 4;
        std::atomic<int> written{-1}, renamed{-1};
        QStringList stale;
        TwoClerks clerks(t.url());
        const auto rounds = clerks.run(
            Rounds,
            [&](Database& db, int clerk, int round) {
                if (clerk == 0) {
                    TwoClerks::awaitRound(written, round);
                    const auto done = qScopeGuard([&] { renamed = round; });
                    saveName(db, QStringLiteral("000002"), QStringLiteral("NAME%1").arg(round));
                    return;
                }
                db.command(QStringLiteral("isolation"),
                           QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL ") + isolation);
                for (int attempt = 0;; ++attempt) {
                    try {
                        Transaction tx(db);
                        if (update)
                            db.query(QStringLiteral("pay"),
                                     QStringLiteral("UPDATE tbpPayrollResult SET NetPay = NetPay + 1 "
                                                    "WHERE Empnum = '000002' AND PayrollDate = :June15"),
                                     {{QStringLiteral("June15"), db.bindable(SqlValue::date(June15))}});
                        else
                            writePay(db, {"000002", "A", June30.addDays(round + 1), 100, 0, 0, 0, 0, 100});
                        written = round;
                        TwoClerks::awaitRound(renamed, round);
                        tx.commit();
                        return;
                    } catch (const DatabaseError&) {
                        if (attempt == 2)
                            throw;
                    }
                }
            },
            {},
            [&](int round, const TwoClerks::Round&) {
                const Recordset names = t->query(QStringLiteral("names"),
                                                 QStringLiteral("SELECT EmployeeLastname FROM tbpPayrollResult "
                                                                "WHERE Empnum = '000002'"));
                for (int r = 0; r < names.rowCount(); ++r)
                    if (names.text(r, 0) != QStringLiteral("NAME%1").arg(round))
                        stale << QStringLiteral("round %1: %2").arg(round).arg(names.text(r, 0));
            });
        for (const TwoClerks::Round& r : rounds)
            QVERIFY2(r.savedCount() == 2, qPrintable(TwoClerks::describe(rounds)));
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("a pay kept the name from before the rename: ") + stale.join(", ")));
    }

    // The adjustment report reads only the results the database marks as having adjustment
    // lines: the mark follows the lines however the payroll writes them (a line after its result
    // or before it, moved to another employee, removed), and the report lists the latest
    // period's adjustments of the employees that have them now.
    void adjustmentReportFollowsTheLinesWritten_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("line after its result") << "after" << QStringList{"000002"};
        QTest::newRow("line before its result") << "before" << QStringList{"000005"};
        QTest::newRow("line moved to another employee") << "moved" << QStringList{"000003"};
        QTest::newRow("line removed") << "removed" << QStringList{};
    }
    void adjustmentReportFollowsTheLinesWritten()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, listed);
        TestDatabase t;
        writeFixture(t.db());
        if (change == QLatin1String("before")) {
            saveName(t.db(), QStringLiteral("000005"), QStringLiteral("LAST000005"));
            writeAdjustment(t.db(), "000005", June30);
            writePay(t.db(), {"000005", "A", June30, 100, 0, 0, 0, 0, 100});
        } else {
            writeAdjustment(t.db(), "000002", June30);
        }
        if (change == QLatin1String("moved"))
            t->command(QStringLiteral("move"), QStringLiteral("UPDATE tbpPayrollResultItem SET Empnum = '000003' WHERE Empnum = '000002'"));
        if (change == QLatin1String("removed"))
            t->command(QStringLiteral("remove"), QStringLiteral("DELETE FROM tbpPayrollResultItem WHERE Empnum = '000002'"));
        QCOMPARE(resultsMarkedWrongly(t.db()), 0);

        std::shared_ptr<ReportDocument> report;
        const ReportRows& rows = runReport(t.db(), report, QStringLiteral("REPORTS/ADJUSTMENTREPORTS.RPT"), payrollValues({}));
        QStringList printed;
        for (const ReportRow& row : rows.rows)
            if (row.kind == ReportRow::Kind::Detail)
                printed << row.cells.value(columnOf(*report, QStringLiteral("Empnum"))).toString();
        QCOMPARE(printed, listed);
    }

    // The payroll writes a pay and, in another transaction open at the same time, its adjustment
    // line: neither sees the other's row until it commits. One of the two has its commit's checks
    // run early (SET CONSTRAINTS ALL IMMEDIATE: they find no partner yet) and commits a moment
    // later, while the other commits at once: once both have, the pay is marked as having
    // adjustments (the report would pass it over otherwise). Each side checks early in turn.
    // SQLite takes one writer at a time.
    void adjustmentWrittenBesideItsOpenPayIsMarked()
    {
        if (!TestDatabase::onPostgres())
            QSKIP("SQLite takes one writer at a time");
        TestDatabase t;
        writeFixture(t.db());
        constexpr int Rounds = 6;
        std::atomic<int> written[2] = {-1, -1};
        std::atomic<int> checked{-1};
        QStringList unmarked;
        TwoClerks clerks(t.url());
        const auto rounds = clerks.run(
            Rounds,
            [&](Database& db, int clerk, int round) {
                const QDate paid = June30.addDays(round + 1);
                Transaction tx(db);
                if (clerk == 0)
                    writePay(db, {"000002", "A", paid, 100, 0, 0, 0, 0, 100});
                else
                    writeAdjustment(db, "000002", paid);
                written[clerk] = round;
                TwoClerks::awaitRound(written[1 - clerk], round);   // both open before either checks
                if (clerk == round % 2) {
                    db.command(QStringLiteral("checks now"), QStringLiteral("SET CONSTRAINTS ALL IMMEDIATE"));
                    checked = round;
                    QThread::msleep(100);   // the other commits meanwhile, or waits for this one
                } else {
                    TwoClerks::awaitRound(checked, round);
                }
                tx.commit();
            },
            {},
            [&](int round, const TwoClerks::Round&) {
                if (resultsMarkedWrongly(t.db()) != 0)
                    unmarked << QStringLiteral("round %1").arg(round);
            });
        for (const TwoClerks::Round& r : rounds)
            QVERIFY2(r.savedCount() == 2, qPrintable(TwoClerks::describe(rounds)));
        QVERIFY2(unmarked.isEmpty(), qPrintable(QStringLiteral("a pay with adjustment lines left unmarked: ") + unmarked.join(", ")));
    }

    // The SSS report of the month of June 15: both halves of June added up per employee (May's
    // pay left out, whatever department it was made in), each share and the total remitted,
    // with the month's totals; the department filter narrows it to the pays made there.
    void sssMonthlyAddsUpBothHalvesOfTheMonth_data()
    {
        QTest::addColumn<QString>("department");
        QTest::newRow("all departments") << QString();
        QTest::newRow("department A") << QStringLiteral("A");
    }
    void sssMonthlyAddsUpBothHalvesOfTheMonth()
    {
        QFETCH(QString, department);
        TestDatabase t;
        writeFixture(t.db());
        std::shared_ptr<ReportDocument> report;
        const ReportRows& rows = runReport(t.db(), report, QStringLiteral("REPORTS/SSSMONTHLYREPORT.RPT"), payrollValues({{QStringLiteral("Department"), department}}));

        QMap<QString, std::array<std::int64_t, 4>> byEmployee;
        std::array<std::int64_t, 4> all{};
        for (const Pay& p : Pays) {
            if (p.paid.month() != 6 || (!department.isEmpty() && department != QLatin1String(p.department)))
                continue;
            const std::array<std::int64_t, 4> shares{p.sssEmployee, p.sssEmployer, p.sssEC, p.sssEmployee + p.sssEmployer + p.sssEC};
            for (int k = 0; k < 4; ++k) {
                byEmployee[QLatin1String(p.empnum)][std::size_t(k)] += shares[std::size_t(k)];
                all[std::size_t(k)] += shares[std::size_t(k)];
            }
        }
        const QStringList fields = {QStringLiteral("SSSEmployee"), QStringLiteral("SSSEmployer"), QStringLiteral("SSSEC"),
                                    QStringLiteral("SSSTotal")};
        const auto figures = [&](const ReportRow& row) {
            QStringList out;
            for (const QString& f : fields)
                out << row.cells.value(columnOf(*report, f)).value<Currency>().toFixed2();
            return out.join(QLatin1Char(' '));
        };
        QStringList got, expected;
        for (const ReportRow& row : rows.rows)
            got << (row.kind == ReportRow::Kind::Detail ? row.cells.value(0).toString() + QLatin1Char(' ') : row.label + QLatin1Char(' '))
                       + figures(row);
        for (auto e = byEmployee.cbegin(); e != byEmployee.cend(); ++e) {
            QStringList shares;
            for (std::int64_t v : e.value())
                shares << pesos(v).toFixed2();
            expected << e.key() + QLatin1Char(' ') + shares.join(QLatin1Char(' '));
        }
        QStringList totals;
        for (std::int64_t v : all)
            totals << pesos(v).toFixed2();
        expected << QStringLiteral("Total (%1 employees) ").arg(byEmployee.size()) + totals.join(QLatin1Char(' '));
        QCOMPARE(got, expected);
    }

    // Every payroll file reads the payroll results through the key of the periods it reports
    // (a search of the results, never a scan of them), whatever its filters.
    void payrollResultsAreSearchedNotScanned()
    {
        if (TestDatabase::onPostgres())
            QSKIP("reads SQLite's query plan");
        TestDatabase t;
        QSet<QString> files;
        for (int code : payrollCodes())
            files << windowPrint(code, {}).file;
        static const QRegularExpression scanned(QStringLiteral("SCAN (tbpPayrollResult|r)( |$)"));
        static const QRegularExpression searched(QStringLiteral("SEARCH (tbpPayrollResult|r) USING"));
        for (const QString& file : files) {
            // As the report runs with no filter given: each of its statements (the quarterly
            // reports read one per month).
            const ReportDefinition def = ReportDefinition::load(ResolveReportFile(file));
            const QStringList statements =
                def.chosen([](const QString&) -> std::optional<QVariant> { return QVariant(QString()); }).statements(Backend::SQLite);
            // Each field a text, its dates a day of the payroll.
            // A statement read a turn of employees at a time: a turn of them.
            QVariantMap values{{QStringLiteral("Today"), QStringLiteral("2024-06-15")},
                               {QStringLiteral("TurnFirst"), QStringLiteral("000100")},
                               {QStringLiteral("TurnLast"), QStringLiteral("000299")}};
            for (const ReportParameterField& field : def.parameters)
                values.insert(field.name, field.type == ReportParameterField::Type::Date ? QStringLiteral("2024-06-15") : QString());
            for (const QString& sql : statements) {
                Recordset plan;
                try {
                    plan = t->query(QStringLiteral("plan"), QStringLiteral("EXPLAIN QUERY PLAN ") + sql, values);
                } catch (const DatabaseError& e) {
                    QFAIL(qPrintable(file + QStringLiteral(": ") + e.message()));
                }
                QStringList steps;
                for (int r = 0; r < plan.rowCount(); ++r)
                    steps << plan.text(r, plan.columnCount() - 1);
                const QString shown = steps.join(QStringLiteral(" | "));
                QVERIFY2(shown.contains(searched) && !shown.contains(scanned), qPrintable(file + QStringLiteral(": ") + shown));
                // The journal of a period reads its rows in the order it prints them, from the index
                // of the period's results: its first page waits for no sort.
                if (file.endsWith(QLatin1String("PAYROLLJOURNAL.RPT")))
                    QVERIFY2(!shown.contains(QLatin1String("TEMP B-TREE")), qPrintable(file + QStringLiteral(": ") + shown));
            }
        }
    }
};

QTEST_MAIN(tst_payrollreports)
#include "tst_payrollreports.moc"
