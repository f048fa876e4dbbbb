#pragma once
// What the database benchmarks share: the sizes from the command line (a quick default), and a
// sample database of each size on SQLite in a temporary folder and, when PERSONNEL_BENCH_PG
// names a server, on PostgreSQL in a schema of its own, removed afterwards. Making 100,000
// employees takes minutes: with PERSONNEL_BENCH_KEEP naming a folder, each size's SQLite file
// is kept there and its PostgreSQL schema is kept, and a later bench reuses them.
// Most benches read no pay results and take a sample without them; the report benches take the
// sample the program's own tool writes (personnel-sample-data --seed 7), payroll results included,
// kept under names of its own.

#include "SampleData.h"
#include "database/Database.h"
#include "database/fixtures/FixtureProcedures.h"
#include "database/fixtures/OwnSchema.h"
#include "startup/modPersonnel.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace BenchSample {

inline QList<int> sizes(const QCoreApplication& app, QList<int> quick = {1000})
{
    QList<int> out;
    for (const QString& a : app.arguments().mid(1))
        if (!a.startsWith(QLatin1String("--")))   // a bench's own options
            out << a.toInt();
    return out.isEmpty() ? quick : out;
}

// The address of the sample the running body works on (for benches that time child processes).
inline QString& currentUrl()
{
    static QString url;
    return url;
}

enum class Kind {
    WithoutPayroll,   // kept as sample-<size>.sqlite, schema bench_<size>
    AsTheTool,        // kept as seed7-<size>.sqlite, schema seed7_<size>
};

// Runs body once per backend for a fresh sample of `size` employees, the program's connection set to it.
inline void forEachBackend(int size, const std::function<void(Database&, const QString& backend)>& body,
                           Kind kind = Kind::WithoutPayroll)
{
    const QString name = kind == Kind::AsTheTool ? QStringLiteral("seed7") : QStringLiteral("sample");
    const QString schema = kind == Kind::AsTheTool ? QStringLiteral("seed7") : QStringLiteral("bench");
    const QString keep = qEnvironmentVariable("PERSONNEL_BENCH_KEEP");
    // A kept sample is not written again, and a bench may add rows of its own with the fixtures.
    FixtureProcedures::install();
    const auto one = [&](const QString& url, const QString& backend) {
        std::unique_ptr<Database> db = Database::open(url);
        SetPayrollConnection(db.get());
        currentUrl() = url;
        QElapsedTimer made;
        made.start();
        const bool reused = !keep.isEmpty()
            && db->query(QStringLiteral("bench"), QStringLiteral("SELECT COUNT(*) AS n FROM tbpMaster")).number(0, 0) == size;
        if (!reused) {
            SampleDataOptions options;
            options.employees = size;
            options.seed = 7;
            // Pay results are millions of rows at 100,000 employees: only the report benches read them.
            options.payroll = kind == Kind::AsTheTool;
            GenerateSampleData(*db, options);
        }
        std::printf("%-10s %7d employees (%s in %.1f s)\n", qPrintable(backend), size, reused ? "reused" : "made",
                    made.elapsed() / 1000.0);
        body(*db, backend);
        std::fflush(stdout);
        SetPayrollConnection(nullptr);
        if (keep.isEmpty())
            DropOwnSchema(*db);
    };
    QTemporaryDir dir;
    one(QStringLiteral("sqlite:") + (keep.isEmpty() ? dir.filePath(QStringLiteral("bench.sqlite"))
                                                    : keep + QStringLiteral("/%1-%2.sqlite").arg(name).arg(size)),
        QStringLiteral("SQLite"));
    const QString pg = qEnvironmentVariable("PERSONNEL_BENCH_PG");
    if (!pg.isEmpty())
        one(pg + (pg.contains(QLatin1Char('?')) ? QStringLiteral("&") : QStringLiteral("?")) + QStringLiteral("schema=%1_%2").arg(schema).arg(size),
            QStringLiteral("PostgreSQL"));
}

// The bare baseline's statements, prepared once on the program's connection, forward only.
template <size_t N>
std::vector<std::unique_ptr<QSqlQuery>> prepareBare(Database& db, const char* const (&sqls)[N])
{
    QSqlDatabase conn = QSqlDatabase::database(db.connectionName());
    std::vector<std::unique_ptr<QSqlQuery>> queries;
    for (const char* sql : sqls) {
        auto q = std::make_unique<QSqlQuery>(conn);
        q->setForwardOnly(true);
        q->prepare(QLatin1String(sql));
        queries.push_back(std::move(q));
    }
    return queries;
}

} // namespace BenchSample
