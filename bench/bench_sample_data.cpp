// Writing the sample database through the generator, against writing the very same rows with
// a bare prepared INSERT per row in one transaction, on the same backend, in the same run.
//   bench_sample_data [employees...]      (default 1000; e.g. 10000 100000)
// With PERSONNEL_BENCH_PG=postgresql://... it runs on that server (in schemas of its own) too.

#include "SampleData.h"
#include "database/Database.h"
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

#include <cstdio>

namespace {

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
    for (const QString& listed : filled.tables()) {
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

// One prepared INSERT per table, values bound by position, one transaction.
qint64 insertBare(QSqlDatabase conn, const QList<TableRows>& tables)
{
    QElapsedTimer timer;
    timer.start();
    conn.transaction();
    for (const TableRows& t : tables) {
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

void benchOne(const QString& generatorUrl, const QString& bareUrl, const QString& backend, int size)
{
    std::unique_ptr<Database> generated = Database::open(generatorUrl);
    std::unique_ptr<Database> bare = Database::open(bareUrl);
    SampleDataOptions options;
    options.employees = size;
    options.seed = 7;
    QElapsedTimer timer;
    timer.start();
    GenerateSampleData(*generated, options);
    const qint64 generator = timer.nsecsElapsed();

    const QList<TableRows> tables = writtenRows(QSqlDatabase::database(generated->connectionName()),
                                                QSqlDatabase::database(bare->connectionName()));
    qint64 rows = 0;
    for (const TableRows& t : tables)
        rows += t.rows.size();
    const qint64 bareNs = insertBare(QSqlDatabase::database(bare->connectionName()), tables);
    std::printf("%-10s %7d employees, %8lld rows in %2lld tables: generator %8.1f ms, bare inserts %8.1f ms; ratio %.2f\n",
                qPrintable(backend), size, rows, qint64(tables.size()), generator / 1e6, bareNs / 1e6,
                double(generator) / double(bareNs));
    std::fflush(stdout);
    generated->dropOwnSchema();
    bare->dropOwnSchema();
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
    std::printf("Writing the sample database (employees with their histories, code lists, companies, pay tables)\n");
    for (int size : sizes) {
        QTemporaryDir dir;
        benchOne(QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("generated.sqlite")),
                 QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("bare.sqlite")), QStringLiteral("SQLite"), size);
        const QString pg = qEnvironmentVariable("PERSONNEL_BENCH_PG");
        if (!pg.isEmpty())
            benchOne(withSchema(pg, QStringLiteral("bench_sample_%1").arg(size)),
                     withSchema(pg, QStringLiteral("bench_bare_%1").arg(size)), QStringLiteral("PostgreSQL"), size);
    }
    return 0;
}
