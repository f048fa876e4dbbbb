#include "EntryWindowLogic.h"

#include "database/Database.h"
#include "database/DatabaseError.h"
#include "database/Transaction.h"

EntryWindowLogic::EntryWindowLogic(const EntryWindowTable& table, Database& db, ListOf lists)
    : table_(table), db_(db), lists_(std::move(lists)), entry_(table.fields)
{
    FormRecord::requireFields(table.fields, table.save, true);
    FormRecord::requireFields(table.fields, table.remove, true);
}

void EntryWindowLogic::load(const QHash<QString, QString>& properties, const QStringList& originalKey,
                            const LoadedRow& loaded, const QHash<QString, QString>& descriptions)
{
    const QVector<RecordField>& fields = entry_.fields();
    for (int i = 0; i < fields.size(); ++i) {
        const RecordField& f = fields[i];
        if (f.property.isEmpty())
            continue;
        const QString v = properties.value(f.property);
        if (f.kind == RecordFieldKind::Code) {
            entry_.setValue(i, v);
            descriptions_[i] = descriptions.value(f.property);
        } else if (f.kind == RecordFieldKind::Flag || f.kind == RecordFieldKind::Option) {
            entry_.setValue(i, v == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"));
        } else {
            entry_.setValue(i, v);
        }
    }
    originalKey_ = rowToShow_ = originalKey;
    loaded_ = originalKey.isEmpty() ? LoadedRow() : loaded;
    unsaved_ = false;
}

void EntryWindowLogic::edited(int field)
{
    if (field >= 0 && field < entry_.fields().size() && entry_.fields()[field].kind == RecordFieldKind::Option)
        return;
    unsaved_ = true;
}

void EntryWindowLogic::clear()
{
    const QStringList before = entry_.values();
    entry_.clear();
    bool changed = before != entry_.values();
    for (auto it = descriptions_.begin(); it != descriptions_.end(); ++it) {
        changed = changed || !it.value().isEmpty();
        it.value().clear();
    }
    if (changed)
        unsaved_ = true;
}

QVector<Statement> EntryWindowLogic::saveStatements() const
{
    return SaveReplacing(entry_, table_.save, table_.remove, originalKey_, empnum(), true);
}

void EntryWindowLogic::save()
{
    const QStringList key = entry_.valuesOf(table_.remove.values, empnum());
    Recordset written;
    try {
        written = RunGuardedSave(db_, loaded_, saveStatements(), nullptr, [this] {
            return RowOnFileMessage(entry_, table_.onFileMessage, table_.remove.values, lists_);
        });
    } catch (const RowOnFileError&) {
        rowToShow_ = key;   // the row on file, which the list shows
        throw;
    }
    originalKey_ = rowToShow_ = key;
    // The row as written is the one a next save replaces.
    if (!loaded_.isEmpty())
        loaded_ = loaded_.located(written, originalKey_);
    unsaved_ = false;
}

QStringList RunEntryBatch(EntryWindowLogic& logic, Database& db, const QStringList& picked,
                          const std::function<BatchEmployee(const QString& empnum)>& employee,
                          const std::function<bool(const BatchEmployee&)>& ask,
                          const std::function<void(const BatchEmployee&)>& saving)
{
    // The questions first, then every save in one transaction: a batch stopped half way (the
    // program killed, the server lost) leaves none of its rows, never some employees with the
    // row and others without. Each employee's save is a savepoint of its own, so one the
    // database refuses is left out and named while the others are kept.
    QVector<BatchEmployee> chosen;
    for (const QString& empnum : picked) {
        const BatchEmployee who = employee(empnum);
        if (ask(who))
            chosen << who;
    }
    QStringList failed;
    Transaction batch(db);
    logic.save();
    for (const BatchEmployee& who : chosen) {
        saving(who);
        const QString name = who.name.isEmpty() ? who.empnum : who.name;
        try {
            Transaction one(db);
            const bool added = db.run(logic.statementFor(who.empnum)).affectedRows() > 0;
            one.commit();
            if (!added)   // the employee has this row already: left as it is
                failed << name;
        } catch (const DatabaseError&) {
            failed << name;
        }
    }
    batch.commit();
    return failed;
}
