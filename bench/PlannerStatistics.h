#pragma once
// After a bench loads its rows in one go, a PostgreSQL server would still hold the empty
// tables' statistics, and no page of the new rows marked all-visible, until autovacuum comes
// round (about a minute later, for the rows inserted as for the rows changed). A site's server
// has long had its tables vacuumed and analysed: the planner plans for the tables as they are,
// and an index-only read (a count of the names before one, a block of the list) reads the index
// without visiting each row in the table to learn whether it is visible. The bench vacuums and
// analyses at once so that both sides are timed as a site would run them. SQLite keeps no
// statistics unless asked and is left as it is.

#include "database/Database.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlDriver>
#include <QSqlQuery>

#include <cstdio>

inline void RefreshPlannerStatistics(Database& db)
{
    QSqlDatabase conn = QSqlDatabase::database(db.connectionName());
    if (conn.driver()->dbmsType() != QSqlDriver::PostgreSQL)
        return;
    QSqlQuery vacuum(conn);
    if (!vacuum.exec(QStringLiteral("VACUUM ANALYZE")))
        std::fprintf(stderr, "VACUUM ANALYZE failed: %s\n", qPrintable(vacuum.lastError().text()));
}
