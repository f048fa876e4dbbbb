#pragma once
// The statistics each database plans its statements with (SQLite's sqlite_stat1, PostgreSQL's
// pg_statistic and the row counts in pg_class), kept right by the program itself: a site's
// database is loaded in bulk, filled by the sample tool or by the payroll module, and nobody
// there gathers statistics by hand. Without them, or with those of the empty tables the
// migrations made, both planners misjudge how many rows a table holds and choose plans that
// read every row before the first one a report shows (docs/database.md, "Planner statistics").
//
// The report connections only read and gather nothing; the program's own connection gathers
// for them as it opens (Database::open) and after a large write.

#include <QStringList>

class Database;

namespace PlannerStatistics {

enum class Scope {
    Changed,   // the tables that hold rows and have no statistics, or changed much since theirs
    Every,     // every table (after migrations that may have added indexes on expressions)
};

// Gathers the statistics of the tables of `scope` (ANALYZE) and returns their names.
// SQLite: a table is changed when it holds more than twice the rows its statistics counted
// (a table without statistics counts none); told from its highest row id first, which costs
// one step into the table, and only then counted. PostgreSQL: never analysed, or changed since
// its last analysis (inserted, updated or deleted rows, as the server counts them) by more than
// a tenth of its rows, or grown to more than twice the pages it had then (the server's counts
// may be lost in a crash): autovacuum leaves a table alone until fifty rows changed, so a small
// table (the pay periods) would keep the planner's guess of hundreds of rows.
// Never waits for another program: a table another connection is writing (SQLite) or
// analysing (PostgreSQL) is left for the next time; nothing here fails the opening.
QStringList gather(Database& db, Scope scope = Scope::Changed);

} // namespace PlannerStatistics
