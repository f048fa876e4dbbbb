#pragma once
// What the program says of a failure the database driver reported: why, in the program's own
// words, chosen by the failure's code (PostgreSQL's SQLSTATE, SQLite's result code), and the
// driver's own text kept apart as the failure's details, for the log and a message box's Details
// part. No driver text ever reaches the reason.

#include "DatabaseError.h"
#include "DatabaseUrl.h"

#include <QString>

class QSqlError;

// The driver's own text of a Qt SQL error: the database's message, else the driver's.
QString DriverText(const QSqlError& error);

// The reason in the program's words for a failure with this code and driver text.
QString DriverFaultWords(Backend backend, const QString& code, const QString& driverText);

// A DatabaseError for `source` with that reason, the driver's text as its details.
DatabaseError DriverFault(const QString& source, const QSqlError& error, Backend backend);
DatabaseError DriverFault(const QString& source, Backend backend, const QString& code, const QString& driverText);
