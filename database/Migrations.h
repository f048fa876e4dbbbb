#pragma once
// Schema migrations: numbered files (database/migrations/NNNN_name.sql, built into
// the program) applied in order when the database opens and recorded in the table
// schema_migrations, so applying them again changes nothing.
//
// One file serves both backends through a few type placeholders:
//   {{IDENTITY}}   an auto-numbered primary key column
//   {{DATE}}       a calendar date            (PostgreSQL DATE, SQLite ISO text)
//   {{TIMESTAMP}}  a date and time            (PostgreSQL TIMESTAMP, SQLite ISO text)
//   {{MONEY}}      an exact amount, in ten-thousandths (BIGINT on both)
//   {{BLOB}}       raw bytes                  (PostgreSQL BYTEA, SQLite BLOB)
// Statements end with ";" (read as the backends read SQL: database/SqlTokens.h, so a ";" in a
// comment or a quoted text ends nothing). A statement that starts with {{SQLITE}} or
// {{POSTGRESQL}} runs on that backend alone (triggers: each backend writes them its own way); a
// PostgreSQL function's dollar-quoted body and a SQLite trigger's body (BEGIN ... END) hold
// statements of their own.

#include "DatabaseUrl.h"
#include "Recordset.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstddef>
#include <optional>
#include <utility>

struct Migration {
    int version = 0;
    QString name;
    QString text;   // as written, placeholders included
};

namespace Migrations {

// Every migration built into the program, in version order.
const QVector<Migration>& all();
// The migrations in the files named, in version order; a name of another form is passed over
// and a file that cannot be read raises DatabaseError.
QVector<Migration> fromFiles(const QStringList& paths);
// Their versions alone, in order, from the files' names: what an open checks at every start.
const QVector<int>& versions();
// The version and the name in a migration file's name ("0100_employee_master.sql"); nothing
// for a name of another form.
std::optional<std::pair<int, QString>> versionAndName(const QString& fileName);
// The migration's statements for a backend, placeholders replaced.
QStringList statements(const Migration& m, Backend backend);
// A script's statements, each up to its ";" (left off; a function's or trigger's body, as above,
// runs to its end), from its first token: comments before it are left out. Migrations and
// report queries written as several statements are read by it.
struct ScriptStatement {
    QString text;
    int line = 0;   // the script's line the statement begins on
};
QVector<ScriptStatement> scriptStatements(const QString& text);
QStringList splitStatements(const QString& text);

} // namespace Migrations

// What the migrations say about every column: its spelling and its kind. Results use it
// to give columns the same names and value types on both backends (PostgreSQL folds
// unquoted names to lower case and has real dates; SQLite keeps dates as text).
class SchemaColumns {
public:
    // The program's own: read from its migrations when it is built (tools/schema_columns_table
    // writes them as a table that the core library compiles), not at every start.
    static const SchemaColumns& instance();
    // Builds the registry from migration texts; raises DatabaseError when one column name
    // is declared with two different kinds.
    static SchemaColumns fromMigrations(const QVector<Migration>& migrations);

    // One column of the written table: its upper-cased key, its spelling, and its kind when
    // it is an amount, a date or bytes (plain: a text or a number).
    struct Row {
        const char* key;
        const char* name;
        ColumnKind kind;
        bool plain;
    };
    static SchemaColumns fromRows(const Row* rows, std::size_t rowCount, const char* const* indexed,
                                  std::size_t indexedCount);
    // The registry as C++ source of such a table, for the build.
    QByteArray tableSource() const;
    bool operator==(const SchemaColumns& other) const = default;

    QString canonicalName(const QString& name) const { return names_.value(name.toUpper(), name); }
    bool knows(const QString& name) const { return names_.contains(name.toUpper()); }
    // Amount, Date or Blob for such columns; the fallback for every other column.
    ColumnKind kind(const QString& name, ColumnKind fallback) const { return kinds_.value(name.toUpper(), fallback); }
    // True for a column that a primary key, a unique constraint or an index covers.
    bool indexed(const QString& name) const { return indexed_.contains(name.toUpper()); }

private:
    QHash<QString, QString> names_;
    QHash<QString, ColumnKind> kinds_;   // amounts, dates and bytes
    QSet<QString> plain_;                // texts and numbers
    QSet<QString> indexed_;
};
