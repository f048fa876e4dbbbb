#include "PlannerStatistics.h"

#include "Database.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// A name from the database's own catalogue, quoted as an identifier.
QString quoted(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QStringList column(QSqlQuery& q)
{
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// The rows each table held when its statistics were gathered: the first number of each of its
// rows in sqlite_stat1 (an index's entries, or the table's own row count), the largest of them
// (a partial index holds fewer). A table without a row there has none.
QHash<QString, qint64> sqliteCountedRows(QSqlDatabase& conn)
{
    QHash<QString, qint64> counted;
    QSqlQuery q(conn);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT tbl, stat FROM sqlite_stat1")))
        return counted;   // never analysed: no table has statistics
    while (q.next()) {
        const qint64 rows = q.value(1).toString().section(QLatin1Char(' '), 0, 0).toLongLong();
        qint64& known = counted[q.value(0).toString()];
        known = std::max(known, rows);
    }
    return counted;
}

QStringList sqliteTables(QSqlDatabase& conn, PlannerStatistics::Scope scope)
{
    QSqlQuery q(conn);
    q.setForwardOnly(true);
    // The ordinary tables (not the text index's own, nor the statistics); whether each has a row
    // id, the step into a table that tells its size without reading it.
    if (!q.exec(QStringLiteral("SELECT name, wr FROM pragma_table_list WHERE schema = 'main' AND type = 'table' "
                               "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name")))
        return {};
    QStringList withRowIds, withoutRowIds;
    while (q.next())
        (q.value(1).toInt() == 0 ? withRowIds : withoutRowIds) << q.value(0).toString();
    if (scope == PlannerStatistics::Scope::Every)
        return withRowIds + withoutRowIds;

    const QHash<QString, qint64> counted = sqliteCountedRows(conn);
    QStringList changed;
    // A table without row ids is gathered when it has rows and no statistics at all.
    for (const QString& table : std::as_const(withoutRowIds)) {
        QSqlQuery any(conn);
        if (!counted.contains(table) && any.exec(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(quoted(table))) && any.next())
            changed << table;
    }
    if (withRowIds.isEmpty())
        return changed;
    QStringList sizes;
    for (const QString& t : std::as_const(withRowIds))
        sizes << QStringLiteral("SELECT '%1', MAX(rowid) FROM %2").arg(QString(t).replace(QLatin1Char('\''), QStringLiteral("''")), quoted(t));
    if (!q.exec(sizes.join(QStringLiteral(" UNION ALL "))))
        return changed;
    QStringList grown;
    while (q.next()) {
        const QString table = q.value(0).toString();
        if (q.value(1).toLongLong() > 2 * counted.value(table))
            grown << table;
    }
    // Row ids only grow: a table whose rows are deleted and written again (a clerk's rates
    // replaced on each save) has high ones and few rows. Counted before it is analysed again.
    for (const QString& table : std::as_const(grown)) {
        QSqlQuery count(conn);
        if (count.exec(QStringLiteral("SELECT COUNT(*) FROM ") + quoted(table)) && count.next()
            && count.value(0).toLongLong() > 2 * counted.value(table))
            changed << table;
    }
    return changed;
}

QStringList sqliteGather(QSqlDatabase& conn, PlannerStatistics::Scope scope)
{
    const QStringList tables = sqliteTables(conn, scope);
    if (tables.isEmpty())
        return {};
    QStringList analysed;
    QSqlQuery q(conn);
    // ANALYZE writes, so it takes the write lock: taken only when no other program holds it.
    if (!q.exec(QStringLiteral("PRAGMA busy_timeout = 0")))
        return {};
    for (const QString& table : tables) {
        // In full, not sampled (analysis_limit): a sample reads the first entries of each index,
        // which for one that leads with the company are all of one company.
        if (q.exec(QStringLiteral("ANALYZE ") + quoted(table)))
            analysed << table;
    }
    q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(Database::LockWaitSeconds * 1000));
    return analysed;
}

QStringList postgresTables(QSqlDatabase& conn, PlannerStatistics::Scope scope)
{
    QSqlQuery q(conn);
    q.setForwardOnly(true);
    // reltuples and relpages are what the last analysis (or vacuum) found; a negative count,
    // none was ever made. The changes since are the server's count of rows written.
    const QString changed = scope == PlannerStatistics::Scope::Every
        ? QStringLiteral("true")
        : QStringLiteral("(c.reltuples < 0"
                         " OR COALESCE(s.n_mod_since_analyze, 0) > 0.1 * c.reltuples"
                         " OR pg_relation_size(c.oid) / current_setting('block_size')::integer > 8 + 2 * c.relpages)");
    if (!q.exec(QStringLiteral("SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
                               " LEFT JOIN pg_stat_user_tables s ON s.relid = c.oid"
                               " WHERE c.relkind IN ('r', 'p') AND n.nspname = current_schema() AND %1 ORDER BY c.relname")
                    .arg(changed)))
        return {};
    return column(q);
}

QStringList postgresGather(QSqlDatabase& conn, PlannerStatistics::Scope scope)
{
    QStringList tables = postgresTables(conn, scope);
    if (tables.isEmpty())
        return {};
    QStringList names;
    for (const QString& t : std::as_const(tables))
        names << quoted(t);
    // A table another session is analysing (autovacuum, a second program starting) is passed
    // over rather than waited for; one the program's user does not own is passed over with a
    // warning by the server.
    QSqlQuery q(conn);
    if (!q.exec(QStringLiteral("ANALYZE (SKIP_LOCKED) ") + names.join(QStringLiteral(", "))))
        return {};
    return tables;
}

} // namespace

QStringList PlannerStatistics::gather(Database& db, Scope scope)
{
    QSqlDatabase conn = QSqlDatabase::database(db.connectionName(), false);
    if (!conn.isOpen() || db.transactionDepth() > 0)
        return {};
    return db.backend() == Backend::SQLite ? sqliteGather(conn, scope) : postgresGather(conn, scope);
}
