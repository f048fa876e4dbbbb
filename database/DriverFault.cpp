/*
 * Turns a database driver's failure into a DatabaseError whose reason is one of the program's
 * fixed phrases and whose details are the driver's trimmed text. DriverFault takes the code and
 * text from the QSqlError, and DriverFaultWords trims the code and passes both to the map for the
 * backend. The chosen phrase alone decides whether the fault is marked as a lost connection. The
 * PostgreSQL map tests SQLSTATE codes in order, with exact codes ahead of their classes, and the
 * SQLite map switches on the primary code.
 */
#include "DriverFault.h"

#include <QSqlError>

namespace {

// What both databases' faults have in common is said in one phrase each, so the two maps
// below cannot come to say one fault two ways.
constexpr char sameKey[] = "a row with the same key is already on file";
constexpr char missingReference[] = "a row it refers to is not on file, or rows on file still refer to it";
constexpr char missingValue[] = "a value the database needs is missing";
constexpr char outsideRules[] = "a value is outside what the database allows";
constexpr char wrongKind[] = "a value is not of the kind the database keeps there";
constexpr char otherVersion[] =
    "the database lacks a part this work needs (a table or column of another version of the program)";
constexpr char unreadable[] =
    "the database could not read the statement it was given (a mistake of the program's or of a report's)";
constexpr char notDone[] = "the database did not do what was asked";
// DriverFault recognises a lost connection only by the start of this phrase. The SQLite map never
// returns it, so only PostgreSQL faults are ever marked ConnectionLost.
constexpr char connectionLost[] = "the connection to the database server was lost";

QString phrase(const char* words)
{
    return QString::fromLatin1(words);
}

// Matches a substring, ignoring case. It is used only where the code alone does not settle the
// reason.
bool says(const QString& text, const char* words)
{
    return text.contains(QLatin1String(words), Qt::CaseInsensitive);
}

// A session the server ended or a connection that broke, told by libpq without a code.
bool connectionGone(const QString& text)
{
    // Any one of these pieces of libpq's text is enough. It is consulted only when the SQLSTATE is
    // empty.
    return says(text, "server closed the connection") || says(text, "terminating connection")
        || says(text, "no connection to the server") || says(text, "connection not open") || says(text, "could not receive data")
        || says(text, "could not send data") || says(text, "connection to server") || says(text, "SSL SYSCALL");
}

QString postgresWords(const QString& code, const QString& text)
{
    // Order matters: each exact code comes before the class prefix that would also take it. For
    // example, "23505" gives sameKey, while "23514" misses the three exact tests and falls to the
    // "23" prefix.
    if (code == QLatin1String("23505"))
        return phrase(sameKey);
    if (code == QLatin1String("23503"))
        return phrase(missingReference);
    if (code == QLatin1String("23502"))
        return phrase(missingValue);
    if (code.startsWith(QLatin1String("23")))
        return phrase(outsideRules);
    if (code == QLatin1String("22001"))
        return QStringLiteral("a text is longer than the database keeps");
    if (code == QLatin1String("22003"))
        return QStringLiteral("a number is too large to be stored");
    if (code == QLatin1String("22012"))
        return QStringLiteral("a figure would be divided by zero");
    if (code.startsWith(QLatin1String("22")))
        return phrase(wrongKind);
    if (code == QLatin1String("25006"))
        return QStringLiteral("the database takes no changes on this connection");
    if (code == QLatin1String("40001") || code == QLatin1String("40P01"))
        return QStringLiteral("another user's work crossed this one; nothing of this change was saved, try again");
    if (code == QLatin1String("57014"))
        return QStringLiteral("the database server stopped the work (it ran too long or was cancelled)");
    if (code == QLatin1String("57P03"))
        return QStringLiteral("the database server is starting up or stopping; try again in a moment");
    // "57P03" was tested above and keeps its own wording. Any other "57P" code, any "08" code, or
    // an empty code with libpq's broken-session text counts as a lost connection.
    if (code.startsWith(QLatin1String("57P")) || code.startsWith(QLatin1String("08")) || (code.isEmpty() && connectionGone(text)))
        return phrase(connectionLost);
    if (code.startsWith(QLatin1String("53")))
        return QStringLiteral("the database server ran out of room (disk or memory); ask its administrator");
    if (code == QLatin1String("42501"))
        return QStringLiteral("the database server does not allow this user the work asked; ask its administrator");
    if (code == QLatin1String("42601"))
        return phrase(unreadable);
    // Only "42" codes other than "42501" and "42601", and "3F" codes, reach this test.
    if (code.startsWith(QLatin1String("42")) || code.startsWith(QLatin1String("3F")))
        return phrase(otherVersion);
    if (code.startsWith(QLatin1String("XX")) || code.startsWith(QLatin1String("58")))
        return QStringLiteral("the database server failed inside; ask its administrator");
    // Anything unmatched gets the general phrase, including an empty code with ordinary text.
    return phrase(notDone);
}

// SQLite's result codes: the primary code is the low byte of the extended one.
QString sqliteWords(const QString& code, const QString& text)
{
    bool numeric = false;
    const int extended = code.toInt(&numeric);
    // A code that is not a whole number gives -1, which matches no case and ends at notDone.
    // Otherwise the low byte picks the case: 1555 & 0xff is 19 (6*256 + 19), so it enters the
    // constraint case.
    switch (numeric ? extended & 0xff : -1) {
    case 19:   // SQLITE_CONSTRAINT
        // Matched on the whole extended code. A plain 19, or any extended code not listed here,
        // falls to outsideRules.
        switch (extended) {
        case 1555:   // ..._PRIMARYKEY
        case 2067:   // ..._UNIQUE
            return phrase(sameKey);
        case 787:   // ..._FOREIGNKEY
            return phrase(missingReference);
        case 1299:   // ..._NOTNULL
            return phrase(missingValue);
        default:
            return phrase(outsideRules);
        }
    case 5:   // SQLITE_BUSY
    case 6:   // SQLITE_LOCKED
        return QStringLiteral("another user's work holds the database file; try again");
    case 8:   // SQLITE_READONLY
        return QStringLiteral("the database file takes no changes (it or its folder is read-only)");
    case 3:    // SQLITE_PERM
    case 23:   // SQLITE_AUTH
        return QStringLiteral("the database file may not be read or written by this user");
    case 9:   // SQLITE_INTERRUPT
        return QStringLiteral("the work was stopped before it ended");
    case 10:   // SQLITE_IOERR
        return QStringLiteral("the database file could not be read or written (its disk or share failed)");
    case 11:   // SQLITE_CORRUPT
    case 26:   // SQLITE_NOTADB
        return QStringLiteral("the database file is damaged, or is no database of this program");
    case 13:   // SQLITE_FULL
        return QStringLiteral("the disk holding the database file is full");
    case 14:   // SQLITE_CANTOPEN
        return QStringLiteral("the database file cannot be opened");
    case 18:   // SQLITE_TOOBIG
        return QStringLiteral("a value is too large to be stored");
    case 20:   // SQLITE_MISMATCH
        return phrase(wrongKind);
    case 1:   // SQLITE_ERROR: a statement the database cannot run
        // SQLITE_ERROR covers many failures, so the driver text decides; text naming none of these
        // ends at notDone.
        if (says(text, "no such table") || says(text, "no such column") || says(text, "no such function"))
            return phrase(otherVersion);
        if (says(text, "syntax error"))
            return phrase(unreadable);
        break;
    default:
        break;
    }
    return phrase(notDone);
}

} // namespace

QString DriverText(const QSqlError& error)
{
    const QString database = error.databaseText().trimmed();
    // Database text that is blank after trimming falls back to the driver's text, which may itself
    // be empty.
    return database.isEmpty() ? error.driverText().trimmed() : database;
}

QString DriverFaultWords(Backend backend, const QString& code, const QString& driverText)
{
    // The code is trimmed before either map compares it; the driver text is passed as it came.
    return backend == Backend::PostgreSQL ? postgresWords(code.trimmed(), driverText)
                                          : sqliteWords(code.trimmed(), driverText);
}

DatabaseError DriverFault(const QString& source, const QSqlError& error, Backend backend)
{
    return DriverFault(source, backend, error.nativeErrorCode(), DriverText(error));
}

DatabaseError DriverFault(const QString& source, Backend backend, const QString& code, const QString& driverText)
{
    const QString words = DriverFaultWords(backend, code, driverText);
    // This is the only link from the wording to the fault kind. Any change to connectionLost's
    // text must keep this prefix test true.
    const bool lost = words.startsWith(QLatin1String(connectionLost));
    return DatabaseError(source, words, driverText, lost ? DatabaseError::Fault::ConnectionLost : DatabaseError::Fault::Other);
}
