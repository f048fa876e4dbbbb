// Writing the sample database through the generator, against writing the very same rows with
// a bare prepared INSERT per row in one transaction, on the same backend, in the same run.
//   bench_sample_data [employees...]      (default 1000; e.g. 10000 100000)
// With PERSONNEL_BENCH_PG=postgresql://... it runs on that server (in schemas of its own) too.

#include "Median.h"
#include "SampleData.h"
#include "database/Database.h"
#include "database/fixtures/OwnSchema.h"
#include "startup/modPersonnel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int Rounds = 3;

struct TableRows {
    QString table;
    QStringList columns;
    QList<QVariantList> rows;
};

QString withSchema(const QString& url, const QString& schema)
{
    return url + (url.contains(QLatin1Char('?')) ? QStringLiteral("&") : QStringLiteral("?")) + QStringLiteral("schema=") + schema;
}

qint64 count(QSqlDatabase conn, const QString& table)
{
    QSqlQuery q(conn);
    q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    return q.next() ? q.value(0).toLongLong() : 0;
}

// Every row the generator wrote: the tables that a freshly migrated database (`empty`) has
// no rows in, read whole from `filled`.
QList<TableRows> writtenRows(QSqlDatabase filled, QSqlDatabase empty)
{
    QList<TableRows> out;
    QSet<QString> seen;
    // By name, so that a table comes before those named after it that its triggers fill.
    QStringList listedTables = filled.tables();
    std::sort(listedTables.begin(), listedTables.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString& listed : listedTables) {
        // PostgreSQL lists a table outside the public schema with its schema's name before it
        // (the other bench schema's tables too); each connection's search path finds its own
        // table by the bare name.
        const QString table = listed.section(QLatin1Char('.'), -1);
        if (seen.contains(table.toLower()))
            continue;
        seen.insert(table.toLower());
        if (table.compare(QLatin1String("schema_migrations"), Qt::CaseInsensitive) == 0 || count(empty, table) > 0)
            continue;
        QSqlQuery q(filled);
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT * FROM ") + table);
        TableRows t{table, {}, {}};
        const QSqlRecord record = q.record();
        for (int c = 0; c < record.count(); ++c)
            t.columns << record.fieldName(c);
        while (q.next()) {
            QVariantList row;
            for (int c = 0; c < record.count(); ++c)
                row << q.value(c);
            t.rows << row;
        }
        if (!t.rows.isEmpty())
            out << t;
    }
    return out;
}

// One prepared INSERT per table, values bound by position, one transaction. A table that holds
// rows already when its turn comes was filled by the database itself (the triggers that keep the
// name search of the employees written before it): the bare side, like the generator, leaves it
// to them rather than write its rows twice.
qint64 insertBare(QSqlDatabase conn, const QList<TableRows>& tables)
{
    QElapsedTimer timer;
    timer.start();
    conn.transaction();
    for (const TableRows& t : tables) {
        if (count(conn, t.table) > 0)
            continue;
        QStringList marks;
        for (int c = 0; c < t.columns.size(); ++c)
            marks << QStringLiteral("?");
        QSqlQuery q(conn);
        q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t.table, t.columns.join(QStringLiteral(", ")),
                                                                     marks.join(QStringLiteral(", "))));
        for (const QVariantList& row : t.rows) {
            for (int c = 0; c < row.size(); ++c)
                q.bindValue(c, row.at(c));
            if (!q.exec())
                std::printf("bare insert into %s failed: %s\n", qPrintable(t.table), qPrintable(q.lastError().text()));
        }
    }
    conn.commit();
    return timer.nsecsElapsed();
}

struct Round {
    qint64 generator = 0;
    qint64 bare = 0;
    qint64 rows = 0;
    qint64 tables = 0;
};

// One round: the generator writes a fresh database, then the same rows go bare into another.
Round runRound(const QString& generatorUrl, const QString& bareUrl, int size)
{
    std::unique_ptr<Database> generated = Database::open(generatorUrl);
    std::unique_ptr<Database> bare = Database::open(bareUrl);
    SampleDataOptions options;
    options.employees = size;
    options.seed = 7;
    Round r;
    QElapsedTimer timer;
    timer.start();
    GenerateSampleData(*generated, options);
    r.generator = timer.nsecsElapsed();

    const QList<TableRows> tables = writtenRows(QSqlDatabase::database(generated->connectionName()),
                                                QSqlDatabase::database(bare->connectionName()));
    for (const TableRows& t : tables)
        r.rows += t.rows.size();
    r.tables = tables.size();
    r.bare = insertBare(QSqlDatabase::database(bare->connectionName()), tables);
    DropOwnSchema(*generated);
    DropOwnSchema(*bare);
    return r;
}

// Three rounds, the generator and the bare inserts of a round one after the other, so that the
// machine's drift from one moment to the next falls on both alike; the medians are printed.
// `urlOf(kind, round)` names a fresh database for each.
void benchOne(const std::function<QString(const QString&, int)>& urlOf, const QString& backend, int size)
{
    QList<qint64> generator, bare;
    QList<double> ratios;
    Round last;
    for (int i = 0; i < Rounds; ++i) {
        last = runRound(urlOf(QStringLiteral("generated"), i), urlOf(QStringLiteral("bare"), i), size);
        generator << last.generator;
        bare << last.bare;
        ratios << double(last.generator) / double(last.bare);
    }
    const double g = Median(generator), b = Median(bare);
    std::printf("%-10s %7d employees, %8lld rows in %2lld tables: generator %8.1f ms, bare inserts %8.1f ms; ratio %.2f "
                "(of the rounds: median %.2f)\n",
                qPrintable(backend), size, last.rows, last.tables, g / 1e6, b / 1e6, g / b, Median(ratios));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QList<int> sizes;
    for (const QString& a : app.arguments().mid(1))
        sizes << a.toInt();
    if (sizes.isEmpty())
        sizes = {1000};
    std::printf("Writing the sample database (employees with their histories, code lists, companies, pay tables), "
                "medians of %d rounds\n", Rounds);
    for (int size : sizes) {
        QTemporaryDir dir;
        benchOne([&dir](const QString& kind, int round) {
            return QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("%1-%2.sqlite").arg(kind).arg(round));
        }, QStringLiteral("SQLite"), size);
        const QString pg = qEnvironmentVariable("PERSONNEL_BENCH_PG");
        if (!pg.isEmpty())
            benchOne([&pg, size](const QString& kind, int round) {
                return withSchema(pg, QStringLiteral("bench_%1_%2_%3").arg(kind).arg(size).arg(round));
            }, QStringLiteral("PostgreSQL"), size);
    }
    return 0;
}
