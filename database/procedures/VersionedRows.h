#pragma once
// The rows that carry a version, and the one place their writes are made.
//
// A window that edits such a row keeps the version it loaded; its save claims the row only at
// that version (0 rows written: another user saved or removed it meanwhile, and the save is
// refused instead of writing over it). For that to hold, every write of the row moves the
// version, whoever makes it: a save, a batch, a photograph, a position's occupant. So every
// UPDATE of these tables, and every upsert that may update one, is made here, and the version
// moves in the same statement; tests/database/tst_versionedrows finds any written by hand. A
// save that writes its row more than once (a claim, then its parts) moves the version each time
// and reads the version it left before it tells the window.
//
// The texts are made from the table and column names the procedures write; values are bound.
// Each function raises DatabaseError for a table that carries no version.

#include <QString>
#include <QStringList>

namespace VersionedRows {

// The editable tables whose rows carry a version (a BIGINT RowVersion, 0 when added).
const QStringList& tables();
// Whether `table` is one of them, letter case aside.
bool isVersioned(const QString& table);

// "UPDATE table SET sets, RowVersion = RowVersion + 1 WHERE where": every row written moves on.
QString update(const QString& table, const QString& sets, const QString& where);

// A save's claim of the row it loaded: the same, written only while the row is still at the
// version the parameter `loadedVersion` (a name, without the colon) holds. `sets` may be empty:
// the claim alone, first in the save's transaction, locks the row until the save ends.
QString claim(const QString& table, const QString& where, const QString& loadedVersion, const QString& sets = QString());

// "INSERT INTO table (key..., columns...) VALUES (:key..., :columns...) ON CONFLICT (key) DO
// UPDATE SET sets, RowVersion = table.RowVersion + 1": a row added, or one on file written and
// moved on. `sets` is the DO UPDATE's list ("a = excluded.a, b = ...").
QString upsert(const QString& table, const QStringList& key, const QStringList& columns, const QString& sets);

// Columns of a versioned table that the database keeps itself, by its triggers (copies for the
// lists' orders): no save writes them and no window saves what it loaded of them, so a trigger
// that writes only these leaves the version as it is.
QStringList keptByTheDatabase(const QString& table);

} // namespace VersionedRows
