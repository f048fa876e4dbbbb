/*
 * Holds an inline list's state apart from any widget: the rows shown (rows_), the picked row's key
 * (pickedKey_) and that row as loaded (loaded_), plus flags for Add, Save, Remove and unsaved
 * input. pickRow fills the entry and records key and loaded row; save sends saveStatements through
 * RunGuardedSave with loaded_, then re-derives the key and loaded row from what was written;
 * remove deletes by pickedKey_. employeeChanged resets all of it so no entry is carried to another
 * employee.
 */
#include "InlineListLogic.h"

#include "database/Database.h"

// Field names used by the save and delete statements are checked once here, before any database
// call.
InlineListLogic::InlineListLogic(const InlineListTable& table, Database& db, ListOf lists)
    : table_(table), db_(db), lists_(std::move(lists)), entry_(table.fields)
{
    FormRecord::requireFields(table.fields, table.save, true);
    FormRecord::requireFields(table.fields, table.remove, true);
}

Recordset InlineListLogic::readRows(const QString& empnum)
{
    Recordset rows = db_.run(TextStatement(table_.listProcedure, {empnum}));
    FormRecord::requireColumns(table_.fields, rows);
    rows_.hold(rows);
    return rows;
}

void InlineListLogic::openRows(const QString& empnum)
{
    ListRows rows;
    rows.open(db_, table_.listProcedure, empnum);
    // The first block is checked before rows_ is replaced, so a failing check leaves the earlier
    // rows held.
    FormRecord::requireColumns(table_.fields, rows.firstBlock());
    rows_ = std::move(rows);
}

const Recordset& InlineListLogic::rows() const
{
    // A static empty set lets a reference be returned while rows are held in blocks.
    static const Recordset none;
    return rows_.held() ? rows_.firstBlock() : none;
}

void InlineListLogic::employeeChanged()
{
    entry_.clear();
    pickedKey_.clear();
    // removeEnabled_ is left alone: removeEnabled() also needs a picked key, which is now cleared.
    loaded_ = {};
    adding_ = false;
    saveEnabled_ = false;
    unsaved_ = false;
}

bool InlineListLogic::pickRow(int row, const QString& empnum)
{
    // During an Add no row may replace the new entry being typed.
    if (adding_ || row < 0 || row >= rows_.rowCount())
        return false;
    int at = 0;
    const Recordset& block = rows_.blockOf(row, at);
    // blockOf turns the list row into a block and an index within it.
    if (at >= block.rowCount())   // removed by another user since the list was counted
        return false;
    entry_.loadRow(block, at);
    pickedKey_ = entry_.rowKey(block, at, table_.remove.values, empnum);
    loaded_ = LoadedRow::of(table_.listProcedure, empnum, block, at);
    saveEnabled_ = false;
    unsaved_ = false;
    removeEnabled_ = true;
    return true;
}

void InlineListLogic::add(const QDate& today)
{
    adding_ = true;
    pickedKey_.clear();
    loaded_ = {};
    entry_.clear(today);
    unsaved_ = false;
}

void InlineListLogic::edited(int field)
{
    unsaved_ = true;
    // An unknown field (indexOf giving -1) yields null and falls to the saveNeedsField rule.
    const RecordField* f = field >= 0 && field < entry_.fields().size() ? &entry_.fields()[field] : nullptr;
    // Date and year edits always enable Save; other edits only when saveNeedsField is empty or
    // that field has a value. Nothing here turns Save off.
    if (f && (f->kind == RecordFieldKind::Date || f->kind == RecordFieldKind::Year)) {
        saveEnabled_ = true;
        return;
    }
    if (table_.saveNeedsField.isEmpty() || !entry_.value(table_.saveNeedsField).isEmpty())
        saveEnabled_ = true;
}

QVector<Statement> InlineListLogic::saveStatements(const QString& empnum) const
{
    return SaveReplacing(entry_, table_.save, table_.remove, pickedKey_, empnum, true);
}

void InlineListLogic::save(const QString& empnum)
{
    Recordset written;
    try {
        written = RunGuardedSave(db_, loaded_, saveStatements(empnum), nullptr, [this] {
            return RowOnFileMessage(entry_, table_.onFileMessage, table_.remove.values, lists_);
        });
    } catch (const RowOnFileError&) {
        // The row named is on file: the rows as they are now, so the list can show it. The
        // entry keeps what was typed, and the Add is over, so the row can be picked.
        try {
            // The rows are read again in the mode they were held in, whole or in blocks.
            if (rows_.held())
                readRows(empnum);
            else
                openRows(empnum);
        } catch (const DatabaseError&) {
            // The refusal stands; the rows stay as they were read before.
        }
        adding_ = false;
        // The Add is ended before rethrowing, so the row on file can be picked at once.
        throw;
    }
    // A picked row is now the row as saved; a new entry stays unpicked, as Remove was.
    if (!pickedKey_.isEmpty()) {
        // The save may have changed the key fields, so the key is taken again from the entry.
        pickedKey_ = entry_.valuesOf(table_.remove.values, empnum);
        if (!loaded_.isEmpty()) {
            rows_.hold(written);
            loaded_ = {};
            // Stops at the first written row with the new key; with none, loaded_ stays empty.
            for (int r = 0; r < written.rowCount() && loaded_.isEmpty(); ++r)
                if (entry_.rowKey(written, r, table_.remove.values, empnum) == pickedKey_)
                    loaded_ = LoadedRow::of(table_.listProcedure, empnum, written, r);
        }
    }
    adding_ = false;
    saveEnabled_ = false;
    unsaved_ = false;
}

int InlineListLogic::rowOfEntry(const QString& empnum) const
{
    const QStringList& names = table_.remove.values;
    const QStringList key = entry_.valuesOf(names, empnum);
    for (int r = 0; r < rows_.rowCount(); ++r) {
        int at = 0;
        const Recordset& block = rows_.blockOf(r, at);
        if (at < block.rowCount() && entry_.rowKey(block, at, names, empnum) == key)
            return r;
    }
    return -1;
}

std::optional<Statement> InlineListLogic::removeStatement() const
{
    if (pickedKey_.isEmpty())
        return std::nullopt;
    return TextStatement(table_.remove.procedure, pickedKey_);
}

int InlineListLogic::remove()
{
    const std::optional<Statement> s = removeStatement();
    if (!s)
        return 0;
    // affectedRows is 0 when the row had already gone; the entry forgets the row either way.
    const int removed = db_.run(*s).affectedRows();
    pickedKey_.clear();
    loaded_ = {};
    unsaved_ = false;
    return removed;
}
