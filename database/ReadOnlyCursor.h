#pragma once
// A report's query, run on a connection of its own that can only read, and read lazily:
//   - SQLite: the file opened read-only; the statement steps on as rows are read.
//   - PostgreSQL: a session whose every transaction is read-only by setting
//     (default_transaction_read_only), inside BEGIN READ ONLY; the query is declared as a
//     server-side cursor through the extended protocol, which takes exactly one statement, and
//     read in batches: FirstBatchRows, then BatchRows, so neither the first page nor the memory
//     held depends on the length of the result.
// The shared connection is never held or touched: the program goes on reading and saving
// while a report is open. Closing the cursor ends its transaction (a lock goes with it) and
// keeps its connection for the next report of the same database, one at the most: a report's
// query is one read statement, so nothing it did in the session outlives it, and the next one
// does not start a server session again (on PostgreSQL that costs more than the plan).

#include "DatabaseUrl.h"
#include "ReadOnlySql.h"

#include <QVariant>
#include <QVector>
#include <memory>

class ResultCursor;
struct CursorConnection;

namespace ReadOnlyCursor {

// What the reader of a result waits for before it shows anything, which the database plans for
// (PostgreSQL: the cursor's cursor_tuple_fraction): the first rows (a list, or a summary
// whose groups come in an index's order, shows its first page once a page of rows is read), or
// every row (a summary whose first group sums lines from the whole result, as a total by
// department does: a plan that starts fast and finishes late only delays it).
enum class RowsWanted { First, All };

constexpr int BatchRows = 500;
// The first batch: a first page's rows and the one that begins the next page, with room to
// spare (a page holds some 50 rows at most). The first page waits for its batch whole, so a
// first batch of BatchRows would keep it waiting for ten pages' rows: a list
// that skips many rows to find its own (a filter on a column outside its index) took three
// times as long at 100,000 employees as at 1,000.
constexpr int FirstBatchRows = 100;

// `values` holds one value per name of `sql`, as Database::bindable makes them. Raises
// DatabaseError naming `source`: a refused text or a write says so ("the report's query was
// refused: ..."), anything else with the driver's words.
// With `beside`, the connection of a reading still open (ResultCursor::connection), the rows are
// read on that connection, in its transaction, when it reads the same database and is sound: a
// second reading of one report (its workbook while its pages are laid out) starts no session of
// its own. The first reading must have set its batch aside (ResultCursor::setBatchAside) and
// reads no row until the second is let go or read to its end; a failure or a cancel of the
// second leaves the first reading on. Otherwise, or without `beside`, a connection as ever.
std::unique_ptr<ResultCursor> open(const DatabaseUrl& url, const QString& source, const ReadOnlySql& sql,
                                   const QVector<QVariant>& values, RowsWanted wanted = RowsWanted::First,
                                   const std::shared_ptr<CursorConnection>& beside = {});

// Makes ready the connection the next report of this database will read on, while the user is
// still choosing what to print, so that its opening does not fall in the wait for the first
// page. On PostgreSQL, in a thread of its own: a server session is started, the first statement
// read there once as a report reads it (its first batch, then let go: the session's catalogue,
// the server's buffers and the disk pages under the first page made warm; at most a second) and
// the others planned (EXPLAIN: nothing runs); the next open() of the same database takes that
// connection, waiting for it when it is not ready yet (under the current ReadWait, whose cancel
// stops it), and reads with its own values. On SQLite, whose opening costs little, at once: the
// file opened and each statement prepared (which reads the schema). When the last report's
// connection to that database is kept, it is the one made ready, alike (on PostgreSQL its
// session knows only the tables the earlier reports read, and the server may hold none of this
// one's pages); nothing is done when it, or the connection being made ready, already reads the
// same statements with the same values. A preparation for another report is stopped. A failure
// here is left for the report's own reading to meet and say. Each statement has its values as
// for open().
void prepare(const DatabaseUrl& url, const QVector<ReadOnlySql>& statements, const QVector<QVector<QVariant>>& values,
             RowsWanted wanted = RowsWanted::First);

// The message of a refusal, for every reader of a report's query alike.
QString refusedMessage(const QString& why);

} // namespace ReadOnlyCursor
