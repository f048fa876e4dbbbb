#pragma once
// What the database benchmarks share: the sizes from the command line (a quick default), and a
// sample database of each size on SQLite in a temporary folder and, when PERSONNEL_BENCH_PG
// names a server, on PostgreSQL in a schema of its own, removed afterwards.

#include "SampleData.h"
#include "database/Database.h"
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
        out << a.toInt();
    return out.isEmpty() ? quick : out;
}

// Runs body once per backend for a fresh sample of `size` employees, the program's connection set to it.
inline void forEachBackend(int size, const std::function<void(Database&, const QString& backend)>& body)
{
    const auto one = [&](const QString& url, const QString& backend) {
        std::unique_ptr<Database> db = Database::open(url);
        SetPayrollConnection(db.get());
        QElapsedTimer made;
        made.start();
        SampleDataOptions options;
        options.employees = size;
        options.seed = 7;
        GenerateSampleData(*db, options);
        std::printf("%-10s %7d employees (made in %.1f s)\n", qPrintable(backend), size, made.elapsed() / 1000.0);
        body(*db, backend);
        std::fflush(stdout);
        SetPayrollConnection(nullptr);
        db->dropOwnSchema();
    };
    QTemporaryDir dir;
    one(QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("bench.sqlite")), QStringLiteral("SQLite"));
    const QString pg = qEnvironmentVariable("PERSONNEL_BENCH_PG");
    if (!pg.isEmpty())
        one(pg + (pg.contains(QLatin1Char('?')) ? QStringLiteral("&") : QStringLiteral("?")) + QStringLiteral("schema=bench_%1").arg(size),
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
