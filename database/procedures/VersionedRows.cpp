/*
 * Builds the SQL texts for every write to a table whose rows carry a version, so that RowVersion
 * moves in the same statement. Each builder first passes its table through checked, so no text is
 * ever made for an unlisted table. update adds the version step after any SET list. claim narrows
 * update's WHERE to the loaded version. upsert moves the version only on its conflict path and
 * leaves a new row's RowVersion to the insert.
 */
#include "VersionedRows.h"

#include "../DatabaseError.h"

namespace VersionedRows {

namespace {

// The table is tested through isVersioned, which ignores case and surrounding spaces, but it goes
// into the text exactly as given. The argument is returned so that callers can use it directly
// inside .arg.
const QString& checked(const QString& table)
{
    if (!isVersioned(table))
        throw DatabaseError(table, QStringLiteral("the table's rows carry no version"));
    return table;
}

} // namespace

// The list is built once, on the first call, and the same object is returned after that.
const QStringList& tables()
{
    // The employee's 201 file, a plantilla item and a notice of step increment.
    static const QStringList versioned = {QStringLiteral("tbpMaster"), QStringLiteral("tbpPlantillaItem"),
                                          QStringLiteral("tbpStepIncrement")};
    return versioned;
}

bool isVersioned(const QString& table)
{
    // For example, " TBPMASTER " matches tbpMaster.
    return tables().contains(table.trimmed(), Qt::CaseInsensitive);
}

QString update(const QString& table, const QString& sets, const QString& where)
{
    // With sets "A = :a" this gives "SET A = :a, RowVersion = RowVersion + 1". With empty sets it
    // gives "SET RowVersion = RowVersion + 1" and no stray comma.
    return QStringLiteral("UPDATE %1 SET %2%3RowVersion = RowVersion + 1 WHERE %4")
        .arg(checked(table), sets, sets.isEmpty() ? QString() : QStringLiteral(", "), where);
}

QString claim(const QString& table, const QString& where, const QString& loadedVersion, const QString& sets)
{
    // The caller's condition is wrapped in parentheses so that an OR inside it cannot get around
    // the version test. With loadedVersion "v" the text ends "AND RowVersion = :v".
    return update(table, sets, QStringLiteral("(%1) AND RowVersion = :%2").arg(where, loadedVersion));
}

QString upsert(const QString& table, const QStringList& key, const QStringList& columns, const QString& sets)
{
    const QStringList all = key + columns;
    // Key {Empnum} with columns {Photo} gives "(Empnum, Photo) VALUES (:Empnum, :Photo) ON
    // CONFLICT (Empnum)". The table prefix makes RowVersion the stored row's value.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3) ON CONFLICT (%4) DO UPDATE SET %5%6RowVersion = %1.RowVersion + 1")
        .arg(checked(table), all.join(QStringLiteral(", ")), all.join(QStringLiteral(", :")), key.join(QStringLiteral(", ")),
             sets, sets.isEmpty() ? QString() : QStringLiteral(", "));
}

// An unversioned table throws before any comparison is made.
QStringList keptByTheDatabase(const QString& table)
{
    // Migration 2702: the title and level of the position an employee holds.
    if (checked(table).compare(QLatin1String("tbpMaster"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("PositionSortName"), QStringLiteral("PositionSortLevel")};
    // Migration 2994: the title of a plantilla item's position.
    if (checked(table).compare(QLatin1String("tbpPlantillaItem"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("PositionSortName")};
    // A versioned table with no columns kept by the database, such as tbpStepIncrement, gets an
    // empty list.
    return {};
}

} // namespace VersionedRows
