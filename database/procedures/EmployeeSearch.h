#pragma once
// What keeps the employee pickers' search as you type flat however many employees there are:
//   - a text inside a number or name: SQLite's FTS5 with trigrams (a table of every employee's
//     number and name as the lookup list shows it, kept by triggers), PostgreSQL's pg_trgm
//     (trigram indexes on the number and on that name);
//   - a text of one or two characters inside a number or name, which trigrams cannot serve:
//     a table of the one- and two-character pieces of every employee's number and name
//     (tbpMasterNamePieces, kept by triggers), read when few employees hold the piece; where
//     many do, walking the list in its order finds a block of them at once;
//   - a number, a last name or a first name that begins with a text: the number's key (on
//     PostgreSQL an index with the pattern operators LIKE needs) and indexes on the
//     upper-cased last and first names (on PostgreSQL with those operators), each read in
//     its order.
// They are made when missing, at open; every later open only looks. Where the database cannot
// make them (an SQLite without FTS5, a PostgreSQL user who may not create the extension) the
// search reads without them, slower, and the log says why.

#include <QString>

class Database;

namespace EmployeeSearch {

// True when the text index is there to search through.
bool prepare(Database& db);
// True when the table of short pieces is there to search through.
bool preparePieces(Database& db);

// An employee as the lists show one: "LASTNAME, FIRSTNAME MIDDLENAME" (the columns of the
// table named `row`, or unqualified).
QString listName(const QString& row = QString());

// SQLite's text index as the first table of a lookup list's block read, each employee
// joined by row from it ("FROM " + textIndexJoin()), and the condition that keeps the
// employees whose words hold :Words (textPhrase). A text nobody has then reads nothing.
QString textIndexJoin();
QString textIndexMatch();
// The text a "holds the text" LIKE pattern of the lookup lists ("%TEXT%", "!" escaping) asks
// for; empty for any other pattern.
QString heldText(const QString& pattern);

// The longest text the table of short pieces answers.
constexpr int PieceLength = 2;
// Whether few enough employees hold `text` (of 1 to PieceLength characters, in capitals) that
// reading them through the table of pieces beats walking the list in its order.
bool fewHoldPiece(Database& db, const QString& text);
// The table of pieces as the first table of a lookup list's block read, each employee joined
// by number from it, and the condition that keeps the employees holding the piece :Piece.
// Every employee holding the piece is in it, so the exact test that follows hides nobody.
QString pieceJoin(Database& db);
QString pieceMatch();

// The FTS query for a LIKE pattern of the lookup lists ("%TEXT%", "!" escaping): the text as
// one phrase, or empty when the text is shorter than a trigram (the index cannot help).
QString textPhrase(const QString& pattern);

} // namespace EmployeeSearch
