// Renders and exports a report of 10,000 detail rows -- query, rows with groups and totals,
// page layout, PDF, .xlsx -- and prints each step's time and the whole as a ratio against
// reading the same rows with a bare SQL query in the same run.
//
//   bench_report [database-url]      (default: a fresh SQLite file in a temporary folder)

#include "database/Database.h"
#include "database/Transaction.h"
#include "platform/report/ReportDocument.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

constexpr int Rows = 10000;
constexpr int Departments = 25;
constexpr int Rounds = 3;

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

// The best of a few rounds, in milliseconds.
double best(const std::function<void()>& work)
{
    double fastest = 1e300;
    for (int i = 0; i < Rounds; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        fastest = qMin(fastest, t.nsecsElapsed() / 1e6);
    }
    return fastest;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QString url = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("bench.sqlite"));
    std::unique_ptr<Database> db = Database::open(url);
    {
        Transaction tx(*db);
        for (int i = 0; i < Rows; ++i) {
            db->run(Statement(QStringLiteral("EmployeeNameSave"))
                        .text(QStringLiteral("B%1").arg(i, 6, 10, QLatin1Char('0')))
                        .text(QStringLiteral("LASTNAME%1").arg((i * 7919) % Rows))
                        .text(QStringLiteral("FIRST%1").arg(i % 97))
                        .text(QStringLiteral("MIDDLE%1").arg(i % 13))
                        .text(QStringLiteral("D%1").arg(i % Departments, 2, 10, QLatin1Char('0'))));
        }
        tx.commit();
    }
    const QString path = dir.filePath(QStringLiteral("BENCH.RPT"));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(Definition);
    }

    int read = 0;
    const double baseline = best([&] {
        QSqlQuery q(QSqlDatabase::database(db->connectionName()));
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT Empnum, Lastname, Firstname, Middlename, DepartmentCode FROM tbpMaster "
                              "ORDER BY DepartmentCode, Lastname, Firstname, Empnum"));
        read = 0;
        while (q.next()) {
            for (int c = 0; c < 5; ++c)
                q.value(c);
            ++read;
        }
    });

    std::shared_ptr<ReportDocument> report;
    const double run = best([&] {
        report = ReportDocument::open(path);
        report->run(*db);
    });
    int pages = 0;
    const double layout = best([&] {
        pages = LayoutReport(report->definition(), report->rows(), report->fieldValues()).pageCount();
    });
    const double pdf = best([&] { report->saveAsPdf(dir.filePath(QStringLiteral("bench.pdf"))); });
    const double xlsx = best([&] { report->exportToXlsx(dir.filePath(QStringLiteral("bench.xlsx"))); });
    const double total = run + layout + pdf + xlsx;

    std::printf("detail rows: %d (read by the baseline: %d), pages: %d, backend: %s\n", report->rows().detailCount, read, pages,
                db->backend() == Backend::SQLite ? "SQLite" : "PostgreSQL");
    std::printf("baseline, bare SQL read:      %9.1f ms\n", baseline);
    std::printf("open + query + rows:          %9.1f ms  (%.1fx)\n", run, run / baseline);
    std::printf("page layout:                  %9.1f ms  (%.1fx)\n", layout, layout / baseline);
    std::printf("PDF, every page painted:      %9.1f ms  (%.1fx)\n", pdf, pdf / baseline);
    std::printf(".xlsx export:                 %9.1f ms  (%.1fx)\n", xlsx, xlsx / baseline);
    std::printf("render and export, in all:    %9.1f ms  ratio %.1f\n", total, total / baseline);
    return 0;
}
