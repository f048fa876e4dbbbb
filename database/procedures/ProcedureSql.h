#pragma once
// Small builders for the SQL texts of the employee procedures. Every text they make is
// put together from fixed column names written in the procedure files, never from a value:
// values always travel as bound parameters.

#include "../CodeLists.h"
#include "../Currency.h"
#include "../Statement.h"

#include <QString>
#include <QStringList>

class Database;

namespace ProcedureSql {

// "INSERT INTO tbpMaster (Empnum, a, b) VALUES (:Empnum, :a, :b) ON CONFLICT (Empnum) DO UPDATE
// SET a = excluded.a, b = excluded.b" + extraSet, moving the row's version (VersionedRows). The
// parameters are named as the columns; extraInsert names columns that are inserted but updated
// only through extraSet.
QString upsertMaster(const QStringList& columns, const QString& extraSet = QString(),
                     const QStringList& extraInsert = QStringList());

// The same for any table with a natural key but a versioned one (VersionedRows::upsert).
QString upsert(const QString& table, const QStringList& key, const QStringList& columns);
// The insert of a new row only while its key is free: "... ON CONFLICT (key) DO NOTHING", so
// the statement's affected rows are 0 when a row of that key is on file.
QString insertIfFree(const QString& table, const QStringList& key, const QStringList& columns);

// Where the rows of a kind of code list are kept: the table, its code and description columns,
// and whether the table holds many lists told apart by ListName. The employee list has no
// such table (its description is made from the names) and raises DatabaseError.
struct CodeListStorage {
    QString table;
    QString code;
    QString description;
    bool sharedByLists = false;
    // A unique index holds each code once, letter case aside (within its list), so a join on
    // the code finds at most one row.
    bool codeUniqueCaseBlind = true;
};
const CodeListStorage& storageOf(CodeListSource source);

// A select-list expression giving the list's description of the code that codeExpression
// (a column of the query's own table) holds, matched as the lookup component matches codes
// (letter case aside); '' when the list lacks the code. The list's name is bound, never
// written into the text.
QString describe(CodeList list, const QString& codeExpression);

// The same descriptions for a list query over one table, read by joins: each code's list is
// joined once, so the database may read a list in one pass beside the rows (a hash join)
// rather than look each row's code up apart; the texts are describe()'s. The joined lists'
// columns are renamed, so the query's own unqualified columns stay unambiguous.
class DescribedCodes {
public:
    explicit DescribedCodes(QString table) : table_(std::move(table)) {}
    // A select-list expression: the list's description of the code in codeColumn (a column
    // of the table), '' when the list lacks the code.
    QString describe(CodeList list, const QString& codeColumn);
    // The FROM clause: the table and the joins of the lists described.
    QString from() const;
    // The same over some of the table's rows: `rows` (a SELECT of the table's columns) in the
    // table's place, under its name, so the expressions read them as they read the table.
    QString fromRows(const QString& rows) const;
    // The table's columns whose codes are described, in the order described (a code described
    // twice comes twice).
    const QStringList& codeColumns() const { return codeColumns_; }
    const QString& table() const { return table_; }

private:
    QString table_;
    QStringList joins_;
    QStringList codeColumns_;
};

// "ORDER BY" terms that put NULL dates first on both backends (they differ by default).
QString nullsFirst(const QString& column);

// The lists that fetch as they scroll. A search arrives as a LIKE pattern in capitals with
// "!" as its escape character (searchPattern makes one from the typed text): the condition
// holds when any of the expressions matches it, or when the pattern is ''.
QString matchesPattern(const QStringList& expressions);
// " LIMIT :Limit OFFSET :Offset": one block of a sorted list.
QString page();
// The pattern for "holds the text" (contains) or "begins with the text" (!contains), in capitals.
QString searchPattern(const QString& typed, bool contains);

// An amount value of a statement: an amount, a bare number of units (0, 7.5) or a text that
// reads as an amount ("1,500.50"). A text that reads as no amount ("", "1,2,3", "12,34",
// "9e14", "NaN") or no value at all raises DatabaseError naming `field` (the statement's
// `source`), never reads as zero; a number beyond what an amount holds raises it too, never wraps.
Currency amountOf(const SqlValue& value, const QString& source = QString(), const QString& field = QString());

// A date value of a statement: a date, or a text that names one as the windows write it
// ("MM/dd/yyyy", one-digit month and day as typed). No value, an empty text and an empty date
// box's "--/--/----" give a null date (stored as NULL); a text that names no real day
// ("02/31/2024", "25:99", "2024-01-31") raises DatabaseError naming `field`, never reads as NULL.
QDate dateOf(const SqlValue& value, const QString& source = QString(), const QString& field = QString());
// A time of day as the windows write it ("HH:mm", "08:30"); anything else, an empty text or an
// impossible time ("25:99") included, raises DatabaseError naming `field`. Gives the text as given.
QString timeOf(const SqlValue& value, const QString& source = QString(), const QString& field = QString());

// Refuses, in the clerk's words ("Employee #000123 has no 201 file; the <what> was not saved."),
// a save for an employee number with no 201 file. Run inside the save's transaction: on
// PostgreSQL the 201 row is then held against its deletion until the save commits (a key share,
// as a foreign key holds it: a change of the 201 file itself does not wait); on SQLite the
// transaction holds the write lock.
void requireEmployeeFile(Database& db, const QString& source, const SqlValue& empnum, const QString& what);

// Refuses with `refusal` (the clerk's words) a code its list does not hold, matched as the
// lookup component matches codes (letter case aside).
void requireCodeOnFile(Database& db, const QString& source, CodeList list, const SqlValue& code, const QString& refusal);

} // namespace ProcedureSql
