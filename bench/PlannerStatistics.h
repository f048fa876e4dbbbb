#pragma once
// After a bench loads its rows in one go, the PostgreSQL planner would still see the empty
// tables' statistics until autovacuum comes round (about a minute later), and would plan the
// timed queries for tables that no longer exist. A site's server has long had them analysed;
// the bench analyses them at once so that both sides are timed as a site would run them.
// SQLite keeps no statistics unless asked and is left as it is.

#include "database/Database.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>

inline void RefreshPlannerStatistics(Database& db)
{
    QSqlDatabase conn = QSqlDatabase::database(db.connectionName());
    if (conn.driver()->dbmsType() != QSqlDriver::PostgreSQL)
        return;
    QSqlQuery analyse(conn);
    analyse.exec(QStringLiteral("ANALYZE"));
}
