/*
 * Checks and saves the custom calendar status grid as a whole table. CheckRows reports incomplete
 * rows, cells that are no whole number and repeated employee numbers. SaveAll runs those checks
 * first. Then, in one transaction, it reads the table back and compares it through RowsOnFile with
 * the list taken at load, clears the table and writes every non-blank row. The caller must keep
 * RowsOnFile of the Recordset that Load returned.
 */
#include "clsCustomCalendarStatus.h"

#include "database/Database.h"
#include "database/DatabaseError.h"
#include "database/Statement.h"
#include "database/Transaction.h"
#include "startup/modPersonnel.h"

#include <QSet>

namespace clsCustomCalendarStatus {

namespace {

bool blank(const Row& r)
{
    return r.empnum.trimmed().isEmpty() && r.value1.trimmed().isEmpty() && r.value2.trimmed().isEmpty()
        && r.value3.trimmed().isEmpty();
}

bool complete(const Row& r)
{
    return !r.empnum.trimmed().isEmpty() && !r.value1.trimmed().isEmpty() && !r.value2.trimmed().isEmpty()
        && !r.value3.trimmed().isEmpty();
}

bool wholeNumber(const QString& text)
{
    const QString t = text.trimmed();
    // At most nine ASCII digits and nothing else: no sign, point or inner space, so a value lies
    // between 0 and 999,999,999.
    if (t.isEmpty() || t.size() > 9)
        return false;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

const QStringList& Headings()
{
    static const QStringList h = {QString(),          QStringLiteral("Department"), QStringLiteral("Employee #"),
                                  QStringLiteral("Name"), QStringLiteral("Days per Year"), QStringLiteral("Hours per Day"),
                                  QStringLiteral("Days per Month")};
    return h;
}

Recordset Load()
{
    return PayrollConnection().run(Statement(QStringLiteral("sp_GetEmployeeCustomCalendarStatus")));
}

QString CheckRows(const QVector<Row>& rows)
{
    // Every incomplete row is gathered before any other check, numbered from 1 as the grid shows
    // them; rows 2 and 5 give "row 2, 5".
    QStringList incomplete;
    for (int i = 0; i < rows.size(); ++i)
        if (!blank(rows[i]) && !complete(rows[i]))
            incomplete << QString::number(i + 1);
    if (!incomplete.isEmpty())
        return QStringLiteral("Nothing was saved: row %1 lacks the employee number or one of the three numbers. "
                              "Complete or delete it, then save again.")
            .arg(incomplete.join(QStringLiteral(", ")));
    QSet<QString> seen;
    // Only the first cell that is no whole number, or the first repeated employee number, is
    // reported; blank rows are skipped.
    for (int i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        if (blank(r))
            continue;
        for (const QString* v : {&r.value1, &r.value2, &r.value3})
            if (!wholeNumber(*v))
                return QStringLiteral("Nothing was saved: %1 in row %2 is no whole number.").arg(DatabaseError::quoted(v->trimmed())).arg(i + 1);
        // Numbers are compared trimmed and uppercased, so "e01" and " E01" are the same employee.
        const QString key = r.empnum.trimmed().toUpper();
        if (seen.contains(key))
            return QStringLiteral("Nothing was saved: employee %1 is listed twice. Delete one of the rows, then save again.")
                .arg(r.empnum.trimmed());
        seen.insert(key);
    }
    return {};
}

QStringList RowsOnFile(const Recordset& table)
{
    QStringList out;
    for (int r = 0; r < table.rowCount(); ++r)
        out << QStringList{table.text(r, 1), table.text(r, 3), table.text(r, 4), table.text(r, 5)}.join(QLatin1Char('|'));
    return out;
}

void SaveAll(const QVector<Row>& rows, const QStringList& loaded)
{
    const QString refusal = CheckRows(rows);
    // Refused before the transaction starts, so nothing reaches the database.
    if (!refusal.isEmpty())
        throw DatabaseError::refusal(refusal);
    Database& db = PayrollConnection();
    Transaction tx(db);
    db.run(Statement(QStringLiteral("CustomCalendarStatusTurn")));
    // The table is read after the turn statement and compared as a whole list, in row order. Any
    // difference throws before the clear, so commit is never reached.
    if (RowsOnFile(db.run(Statement(QStringLiteral("sp_GetEmployeeCustomCalendarStatus")))) != loaded)
        throw DatabaseError::refusal(
            QStringLiteral("Nothing was saved: another user changed the custom calendar status after it was loaded here, "
                           "and saving would overwrite it.\n\nClose and open the table again to see it as it is now, "
                           "then make your changes again."));
    db.run(Statement(QStringLiteral("sp_ClearCustomCalendarStatus")));
    for (const Row& r : rows) {
        if (blank(r))
            continue;
        // After CheckRows every cell is one to nine digits, so toLongLong reads each one exactly.
        db.run(Statement(QStringLiteral("sp_SaveEmployeeCustomCalendarStatus"))
                   .text(r.empnum.trimmed())
                   .number(r.value1.trimmed().toLongLong())
                   .number(r.value2.trimmed().toLongLong())
                   .number(r.value3.trimmed().toLongLong()));
    }
    tx.commit();
}

} // namespace clsCustomCalendarStatus
