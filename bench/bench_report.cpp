// A report of N employees grouped by department, against the bare libraries doing the same
// work on the same rows, in the same run:
//   - the first page on screen (open, run, lay out and paint page 1) against reading that
//     page's rows with a bare query and painting them with bare QPainter calls;
//   - the whole PDF against a bare QPdfWriter loop over the query;
//   - the whole .xlsx against a bare libxlsxwriter loop over the query.
// The bare reads are lazy on both backends (BareCursor). Each measurement runs in a process of its own, so its peak memory (VmHWM) is its own too; ours
// and the bare one take turns, round by round. A step writing a file starts without one
// (ReportStep.h says why).
//
//   bench_report [employees] [database-url]   (default 2000 employees, SQLite in a temporary folder)
//   bench_report 10000 ; bench_report 100000

#include "BareCursor.h"
#include "BareReportWriters.h"
#include "FirstPage.h"
#include "ReportStep.h"
#include "StepInChild.h"
#include "database/PlannerStatistics.h"
#include "database/Database.h"
#include "database/Transaction.h"
#include "database/fixtures/FixtureProcedures.h"
#include "platform/report/ReportDocument.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

constexpr int Departments = 25;
// Five rounds, not three: on a machine shared with other work a run now and then takes a third
// longer, and three rounds of one side all falling on such spells turned the ratio over.
constexpr int Rounds = 5;

const char* const Definition = R"([report]
title: EMPLOYEES BY DEPARTMENT
grand total: Total employees: {Count}
[parameters]
Company | text | BENCH HOSPITAL
[query]
SELECT Empnum, Lastname, Firstname, Middlename, DepartmentCode FROM tbpMaster
 ORDER BY DepartmentCode, Lastname, Firstname, Empnum
[page header]
title: {Company}
line: {Title} | | Page {PageNumber} of {PageCount}
[columns]
Empnum         | Employee No. | 25 | left |   | count
Lastname       | Last Name    | 45
Firstname      | First Name   | 45
Middlename     | Middle Name  | 35
DepartmentCode | Department   | 25
[group]
field: DepartmentCode
header: Department {DepartmentCode}
footer: Employees in {DepartmentCode}: {Count}
)";

const char* const BareSql = "SELECT Empnum, Lastname, Firstname, Middlename, DepartmentCode FROM tbpMaster "
                            "ORDER BY DepartmentCode, Lastname, Firstname, Empnum";


// The columns as the report places them, for the bare writers.
const BareReport::Columns BareColumns = {{0, 1, 2, 3, 4}, {25, 45, 45, 35, 25}};

// One step, run in a child process.
int runStep(const QString& step, const QString& url, const QString& rpt, const QString& out, int pageRows)
{
    std::unique_ptr<Database> db = Database::open(url);
    return ReportStep::run(
        step, *db, out, pageRows, QPageLayout::Portrait, BareColumns, [&] { return ReportDocument::open(rpt); },
        [&] { return std::make_unique<BareCursor>(QSqlDatabase::database(db->connectionName()), QString::fromLatin1(BareSql), QHash<QString, QVariant>{}); });
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--step"))
        return runStep(args.value(2), args.value(3), args.value(4), args.value(5), args.value(6).toInt());

    const int employees = args.size() > 1 ? qMax(1, args.value(1).toInt()) : 2000;
    QTemporaryDir dir;
    const QString url = args.size() > 2 ? args.value(2) : QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("bench.sqlite"));
    int pageRows = 0;
    {
        FixtureProcedures::install();
        std::unique_ptr<Database> db = Database::open(url);
        Transaction tx(*db);
        for (int i = 0; i < employees; ++i) {
            db->run(Statement(QStringLiteral("EmployeeNameSave"))
                        .text(QStringLiteral("B%1").arg(i, 6, 10, QLatin1Char('0')))
                        .text(QStringLiteral("LASTNAME%1").arg((i * 7919) % employees))
                        .text(QStringLiteral("FIRST%1").arg(i % 97))
                        .text(QStringLiteral("MIDDLE%1").arg(i % 13))
                        .text(QStringLiteral("D%1").arg(i % Departments, 2, 10, QLatin1Char('0'))));
        }
        tx.commit();
        PlannerStatistics::gather(*db);
    }
    const QString rpt = dir.filePath(QStringLiteral("BENCH.RPT"));
    {
        QFile f(rpt);
        f.open(QIODevice::WriteOnly);
        f.write(Definition);
    }
    {
        // The rows the first page holds: what the bare first page reads and paints.
        std::unique_ptr<Database> db = Database::open(url);
        auto report = ReportDocument::open(rpt);
        FirstPage::layOut(*report, *db);
        pageRows = FirstPage::detailRows(*report);
        report->stopLayout();
    }

    const QString self = app.applicationFilePath();
    auto stepArgs = [&](const QString& step) {
        return QStringList{QStringLiteral("--step"), step, url, rpt, dir.path(), QString::number(pageRows)};
    };
    std::printf("employees: %d, rows on the first page: %d, best of %d runs, each in a process of its own, ours and bare in turns\n", employees,
                pageRows, Rounds);
    std::printf("%-28s %10s %10s %8s %12s %12s %8s\n", "", "ours ms", "bare ms", "ratio", "ours peak", "bare peak", "ratio");
    const char* steps[][2] = {{"first", "first page shown"}, {"pdf", "whole PDF"}, {"xlsx", "whole .xlsx"}};
    for (const auto& [step, label] : steps) {
        const auto [ours, bare] = StepInChild::measureInTurns(self, stepArgs(QLatin1String(step)),
                                                             stepArgs(QLatin1String(step) + QStringLiteral("-bare")), Rounds);
        std::printf("%-28s %10.1f %10.1f %7.2fx %9ld KB %9ld KB %7.2fx\n", label, ours.ms, bare.ms, ours.ms / bare.ms, ours.kb,
                    bare.kb, double(ours.kb) / double(bare.kb));
    }
    return 0;
}
