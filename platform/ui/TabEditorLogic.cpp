/*
 * Keeps the editing state of one employee's tab of records. list_ holds the rows and the entry,
 * while this class tracks the shown employee, the entry's values as a pick loaded them, and
 * whether the user has edited since. showEmployee sets the employee and rows. add, pick and edited
 * move the entry between new, loaded and changed. save runs the shared save cycle and rereads the
 * rows. remove asks, deletes the selected row by its key, and reloads. Table options decide
 * whether an added entry's dates start as today, whether Save is enabled after a pick, and how
 * ticking a flag enables Save.
 */
#include "TabEditorLogic.h"

#include "SaveCycle.h"

#include "database/Database.h"

TabEditorLogic::TabEditorLogic(const TabEditorTable& table, Database& db, ListOf lists)
    : table_(table), db_(db), lists_(lists), list_(table.list, db, std::move(lists))
{
}

void TabEditorLogic::showEmployee(const QString& empnum, const Recordset& rows)
{
    // The entry of the employee shown before must never be saved for this one.
    if (empnum != empnum_) {
        list_.employeeChanged();
        loadedValues_.clear();
        edited_ = false;
    }
    empnum_ = empnum;
    list_.setRows(rows);
}

void TabEditorLogic::add(const QDate& today)
{
    // Does nothing while isOpen() is false.
    if (!isOpen())
        return;
    list_.add(table_.datesTodayOnAdd ? today : QDate());
    loadedValues_.clear();
    edited_ = false;
    // Setting or emptying the date boxes is a change of them, which enables Save.
    const QVector<RecordField>& fields = entry().fields();
    // With fields Name, Start (Date) and End (Date), list_.edited(1) and list_.edited(2) are
    // called. These calls go to list_ directly, so edited_ stays false.
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].kind == RecordFieldKind::Date)
            list_.edited(i);
}

bool TabEditorLogic::pick(int row)
{
    if (!isOpen() || !list_.pickRow(row, empnum_))
        return false;
    // This snapshot is what the entry is measured against until the next pick, save or reset.
    loadedValues_ = entry().values();
    list_.setSaveEnabled(table_.saveEnabledAfterPick);
    edited_ = false;
    return true;
}

void TabEditorLogic::edited(int field)
{
    const QVector<RecordField>& fields = entry().fields();
    if (field < 0 || field >= fields.size())
        return;
    edited_ = true;
    // When flagsNeedOneTicked is set, editing a flag skips list_.edited. Instead, Save is enabled
    // when any flag field reads "1", and otherwise left as it was.
    if (fields[field].kind == RecordFieldKind::Flag && table_.flagsNeedOneTicked) {
        for (int i = 0; i < fields.size(); ++i)
            if (fields[i].kind == RecordFieldKind::Flag && entry().value(i) == QLatin1String("1"))
                list_.setSaveEnabled(true);
        return;
    }
    list_.edited(field);
}

TabEditorLogic::Outcome TabEditorLogic::save()
{
    if (!isOpen())
        return Outcome::Nothing;
    SaveCycle cycle;
    cycle.title = table_.list.messageTitle;
    // The list's own checks run first, and their refusal is always OK-only. The table's further
    // checks run only if those pass.
    cycle.check = [this]() -> std::optional<SaveRefusal> {
        if (const std::optional<RecordRefusal> refusal = list_.check())
            return SaveRefusal{refusal->message, MessageFlags::OKOnly};
        if (table_.furtherChecks)
            if (const std::optional<TabEditorRefusal> refusal = table_.furtherChecks(*this))
                return SaveRefusal{refusal->message, refusal->flags, refusal->title};
        return std::nullopt;
    };
    bool onFile = false;
    // onFile is captured by reference; this is valid because RunSaveCycle finishes inside save().
    // It records that the refusal came from RowOnFileError, so the Refused outcome can be reported
    // as OnFile.
    cycle.write = [this, &onFile] {
        try {
            list_.save(empnum_);
        } catch (const RowOnFileError& e) {
            onFile = true;
            throw SaveRefusal{e.reason() + QStringLiteral("\n\n") + RowOnFileShownText, MessageFlags::Critical};
        }
        // The loaded row is now the row as written.
        if (list_.hasPicked())
            loadedValues_ = entry().values();
        edited_ = false;
    };
    cycle.saved = table_.list.savedMessage;
    cycle.savedFlags = MessageFlags::OKOnly;
    // Rows are reread only after a successful write.
    cycle.afterSave = [this] { list_.readRows(empnum_); };
    switch (RunSaveCycle(cycle)) {
    case SaveOutcome::Saved: return Outcome::Done;
    case SaveOutcome::Refused: return onFile ? Outcome::OnFile : Outcome::Refused;
    // A declined confirmation and a failed write both report Nothing.
    case SaveOutcome::NotConfirmed:
    case SaveOutcome::Failed: break;
    }
    return Outcome::Nothing;
}

int TabEditorLogic::rowOfEntry() const
{
    return list_.rowOfEntry(empnum_);
}

TabEditorLogic::Outcome TabEditorLogic::remove(int selectedRow, const QDate& today)
{
    // A selected row outside the rows, or -1, removes nothing.
    if (!removeEnabled() || selectedRow < 0 || selectedRow >= rows().rowCount())
        return Outcome::Nothing;
    const QString& title = table_.list.messageTitle;
    if (!AskBeforeLosingWork(table_.list.removeQuestion, MessageFlags::YesNo, title))
        return Outcome::Nothing;
    const EntryStatement& remove = table_.list.remove;
    // The key is taken from the selected row's values, not from the entry's.
    const QStringList key = entry().rowKey(rows(), selectedRow, remove.values, empnum_);
    const int removed = db_.run(TextStatement(remove.procedure, key)).affectedRows();
    // Zero affected rows shows the not-removed message. The rows are reread in either case.
    ShowMessage(removed > 0 ? table_.list.removedMessage : table_.list.notRemovedMessage, MessageFlags::OKOnly, title);
    list_.readRows(empnum_);
    list_.employeeChanged();
    loadedValues_.clear();
    edited_ = false;
    // After removal the first remaining row is loaded. With no rows left, the entry is cleared,
    // with today's date when datesTodayOnAdd is set.
    if (rows().rowCount() > 0)
        pick(0);
    else
        entry().clear(table_.datesTodayOnAdd ? today : QDate());
    return Outcome::Done;
}
