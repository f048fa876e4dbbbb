/*
 * Shapes the statements an entry sends and runs them inside transactions. TextStatement and
 * AddingStatement build statements; RowWithKey and LoadedRow::located find a list row by its key
 * texts, comparing dates and amounts by value. RequireLoadedRow and RunGuardedSave run the check
 * of a loaded row, the writes and a reread of the list in one Transaction, which commits only
 * after all of them succeed.
 */
#include "EntryStatement.h"

#include "database/Database.h"
#include "database/Currency.h"
#include "database/DatabaseError.h"
#include "database/DateText.h"
#include "database/ProcedureCatalogue.h"
#include "database/Transaction.h"

Statement TextStatement(const QString& procedure, const QStringList& values)
{
    Statement s(procedure);
    for (const QString& v : values)
        s.text(v);
    return s;
}

namespace {
const QString AddingProcedure = QStringLiteral("HistoryRowAdd");
} // namespace

Statement AddingStatement(const Statement& save)
{
    Statement s(AddingProcedure);
    // The wrapped save's procedure name goes first, then its values unchanged.
    s.text(save.procedure());
    for (const SqlValue& v : save.values())
        s.value(v);
    return s;
}

bool IsAddingStatement(const Statement& s)
{
    return s.procedure() == AddingProcedure;
}

Recordset RunInOneTransaction(Database& db, const QVector<Statement>& statements)
{
    // If any statement throws, commit is never reached and nothing written is kept; an empty list
    // commits and returns an empty Recordset.
    Transaction t(db);
    Recordset last;
    for (const Statement& s : statements)
        last = db.run(s);
    t.commit();
    return last;
}

LoadedRow LoadedRow::of(const QString& listProcedure, const QString& empnum, const Recordset& rows, int row)
{
    LoadedRow out{listProcedure, empnum, {}, {}};
    // A row out of range leaves texts empty, which isEmpty() reads as no row loaded.
    if (row < 0 || row >= rows.rowCount())
        return out;
    for (int c = 0; c < rows.columnCount(); ++c)
        out.texts << rows.text(row, c);
    return out;
}

namespace {
// Two texts of a key name the same value: the same text, the same amount or the same day.
bool sameKeyValue(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    // A text that reads as a date is compared only as a date; otherwise both texts must parse as
    // the same amount.
    const QDate da = DateText::toDate(a);
    if (da.isValid())
        return da == DateText::toDate(b);
    const std::optional<Currency> ca = Currency::parse(a);
    return ca && ca == Currency::parse(b);
}
} // namespace

int RowWithKey(const Recordset& rows, const QStringList& keyColumns, const QStringList& key)
{
    // An empty key, or one whose length differs from the column list, finds no row.
    if (key.isEmpty() || keyColumns.size() != key.size())
        return -1;
    QVector<int> columns;
    for (const QString& name : keyColumns)
        columns << rows.columnIndex(name);
    for (int r = 0; r < rows.rowCount(); ++r) {
        bool same = true;
        // A key column the list lacks has index -1, so no row can match.
        for (int i = 0; same && i < columns.size(); ++i)
            same = columns[i] >= 0 && sameKeyValue(rows.text(r, columns[i]), key[i]);
        if (same)
            return r;
    }
    return -1;
}

LoadedRow LoadedRow::located(const Recordset& rows, const QStringList& key) const
{
    const int r = RowWithKey(rows, keyColumns, key);
    if (r < 0)
        return {listProcedure, empnum, {}, keyColumns};
    LoadedRow out = of(listProcedure, empnum, rows, r);
    out.keyColumns = keyColumns;
    return out;
}

void RequireLoadedRow(Database& db, const LoadedRow& loaded)
{
    // The check takes the list procedure, the employee number and then every loaded text, in
    // column order.
    if (!loaded.isEmpty())
        db.run(TextStatement(QStringLiteral("HistoryRowUnchanged"), QStringList{loaded.listProcedure, loaded.empnum} + loaded.texts));
}

Recordset RunGuardedSave(Database& db, const LoadedRow& loaded, const QVector<Statement>& statements, int* changed,
                         const std::function<QString()>& onFile)
{
    int written = 0;
    Transaction t(db);
    RequireLoadedRow(db, loaded);
    for (const Statement& s : statements) {
        // An adding statement that changed no row has met a row already on file.
        const int rows = db.run(s).affectedRows();
        // Leaving the scope unsaved undoes what the statements before it wrote.
        if (rows == 0 && IsAddingStatement(s))
            throw RowOnFileError(onFile ? onFile() : RowOnFileText);
        written += rows;
    }
    if (changed)
        *changed = written;
    // Rereading inside the transaction makes the returned rows show this save's writes.
    Recordset rows = loaded.isEmpty() ? Recordset() : db.run(EveryRowStatement(loaded.listProcedure, loaded.empnum));
    t.commit();
    return rows;
}
