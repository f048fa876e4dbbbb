/*
 * Shows an entry window built from an EntryWindowTable: the field boxes come from RecordBoxes, the
 * saving logic from logic_, and the save, clear and close rules go to the base dialog through
 * setRules. A box edit reaches logic_ by field index and then refreshes the unsaved state, which
 * also enables or disables Save. MultipleSave runs the same entry for several picked employees
 * through a SaveCycle, with every other window disabled while the batch writes.
 */
#include "EntryWindow.h"

#include "EntryKeys.h"
#include "ProgressWait.h"
#include "SaveCycle.h"
#include "ShapeKeys.h"
#include "ShowMessage.h"
#include "database/DatabaseError.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Every window but the batch's own questions is out of reach while a batch runs.
class BatchLock {
public:
    BatchLock()
    {
        // Only windows enabled at this moment are disabled and remembered, so the destructor
        // re-enables those and never one that was disabled already; a window opened later, such as
        // a batch question, stays usable.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isEnabled()) {
                w->setEnabled(false);
                locked_ << w;
            }
    }
    ~BatchLock()
    {
        // QPointer goes null for a window deleted meanwhile, which is then skipped.
        for (const QPointer<QWidget>& w : locked_)
            if (w)
                w->setEnabled(true);
    }

private:
    QList<QPointer<QWidget>> locked_;
};

} // namespace

EntryWindow::EntryWindow(const EntryWindowTable& table, Database& db, ListOf lists, Hooks hooks, QWidget* parent)
    : EntryDialog(parent), table_(table), db_(db), logic_(table, db, lists), hooks_(std::move(hooks))
{
    setWindowTitle(table.caption);
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    layout->addLayout(fields);
    controls_ = new RecordBoxes(logic_.entry(), this, fields, lists);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdClear = addButton(buttons, table.clearButton);
    cmdSave = addButton(buttons, table.saveButton);
    if (table.batch)
        cmdMultipleSave = addButton(buttons, table.multipleSaveButton);
    cmdClose = addButton(buttons, table.closeButton);
    layout->addLayout(buttons);

    Rules rules;
    rules.messageTitle = table.messageTitle;
    rules.saveQuestion = table.saveQuestion;
    rules.savedMessage = table.savedMessage;
    rules.closeQuestion = table.closeQuestion;
    rules.check = [this] { return logic_.check(); };
    rules.boxOf = [this](const QString& field) { return controls_->box(field); };
    rules.save = [this] { logic_.save(); };
    rules.unsaved = [this] { return logic_.unsaved(); };
    rules.showUnsaved = [this](bool unsaved) { setUnsaved(unsaved); };
    rules.saved = [this] {
        if (hooks_.saved)
            hooks_.saved();
    };
    rules.closed = [this] {
        if (hooks_.closed)
            hooks_.closed(logic_.rowToShow());
    };
    rules.busy = [this] { return batchRunning_; };
    // Clearing refills the boxes and every field's description from the logic, then shows the
    // resulting unsaved state.
    rules.clear = [this] {
        logic_.clear();
        controls_->show();
        for (int i = 0; i < table_.fields.size(); ++i)
            controls_->setDescription(i, logic_.description(i));
        setUnsaved(logic_.unsaved());
    };
    setRules(std::move(rules));

    connect(cmdSave, &QPushButton::clicked, this, &EntryWindow::SaveEntry);
    if (cmdMultipleSave)
        connect(cmdMultipleSave, &QPushButton::clicked, this, &EntryWindow::MultipleSave);
    connectClear(cmdClear, controls_->box(0));
    connect(cmdClose, &QPushButton::clicked, this, &EntryWindow::CloseFileWindow);
    // The boxes report a field by name; the logic takes its index in the entry.
    connect(controls_, &RecordBoxes::edited, this, [this](const QString& field) {
        logic_.edited(logic_.entry().indexOf(field));
        setUnsaved(logic_.unsaved());
    });

    QList<QWidget*> order = controls_->focusOrder();
    // The first field's box leads the tab chain, which then runs through the unlocked boxes and
    // ends on Save.
    order.prepend(controls_->box(0));
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    setTabOrder(order.last(), cmdSave);
    // Up does nothing in the employee number's box; on Save, Enter saves and Up goes back.
    installEntryKeys(controls_->box(table.empnumField), cmdSave);
    EntryKeys::onKey(cmdSave, Qt::Key_Up, [this] { EntryKeys::previous(cmdSave); });
    QList<ShapeKey> keys;
    for (const EntryKey& k : table.keys) {
        const EntryAction action = k.action;
        // Each table key calls the same slot as its button; MultipleSave is skipped when the table
        // has no batch.
        keys.append({k.key, Qt::NoModifier, [this, action] {
                         switch (action) {
                         case EntryAction::Save: SaveEntry(); break;
                         case EntryAction::MultipleSave: if (cmdMultipleSave) MultipleSave(); break;
                         case EntryAction::Clear: ClearFields(); break;
                         case EntryAction::Close: CloseFileWindow(); break;
                         }
                     }});
    }
    ShapeKeys::install(this, keys);
}

void EntryWindow::Load(const QHash<QString, QString>& properties, const QStringList& originalKey,
                       const LoadedRow& loaded, const QHash<QString, QString>& descriptions)
{
    logic_.load(properties, originalKey, loaded, descriptions);
    controls_->show();
    for (int i = 0; i < table_.fields.size(); ++i)
        controls_->setDescription(i, logic_.description(i));
    // Loading counts as no change, so Save stays disabled until the user edits.
    setUnsaved(false);
}

void EntryWindow::setUnsaved(bool unsaved)
{
    logic_.setUnsaved(unsaved);
    // Save, and Multiple Save when present, are enabled only while something is unsaved.
    cmdSave->setEnabled(unsaved);
    if (cmdMultipleSave)
        cmdMultipleSave->setEnabled(unsaved);
}

void EntryWindow::MultipleSave()
{
    // A call while a batch runs, or for a table without a batch or an employee picker, does
    // nothing.
    if (batchRunning_ || !table_.batch || !hooks_.pickEmployees)
        return;
    const EntryBatchTable& batch = *table_.batch;
    QStringList picked;
    QStringList failed;
    SaveCycle cycle;
    cycle.title = table_.messageTitle;
    cycle.check = [this] { return checkByRules(); };
    // The employees come between the check and the question; none picked saves nothing.
    cycle.beforeQuestion = [this, &picked] {
        // The batch state is set before the picker opens, so rules.busy reports the window busy
        // from here on; show() brings the window back after the picker.
        batchRunning_ = true;
        picked = hooks_.pickEmployees(this);
        show();
        return !picked.isEmpty();
    };
    cycle.question = SaveCycle::ask(table_.saveQuestion);
    cycle.questionFlags = MessageFlags::YesNo;
    cycle.write = [this, &batch, &picked, &failed] {
        BatchLock lock;
        ShowProgress(this, batch.savingText, true);
        // RunEntryBatch fills failed, which the saved-message step lists; without an employee hook
        // an employee is named by its number.
        failed = RunEntryBatch(
            logic_, db_, picked,
            [this](const QString& empnum) { return hooks_.employee ? hooks_.employee(empnum) : BatchEmployee{empnum, empnum}; },
            [&batch](const BatchEmployee& who) {
                return ShowMessage(batch.question + who.name, MessageFlags::YesNo | MessageFlags::Information,
                                   batch.questionTitle) == MessageResult::Yes;
            },
            [&batch](const BatchEmployee& who) { SetProgressText(batch.savingEmployeeText + who.name + QStringLiteral("...")); });
        HideProgress(this, true);
    };
    cycle.failure = SaveCycle::failureSaying(QStringLiteral("Nothing of the Multiple Save was saved, for any employee."));
    // Nothing was written for anyone: the entry stays, and so does the question on closing.
    cycle.beforeFailureMessage = [this] {
        // The write may have thrown before its own HideProgress, so the progress is hidden here
        // too.
        HideProgress(this, true);
        batchRunning_ = false;
        setUnsaved(true);
    };
    cycle.beforeSavedMessage = [this, &batch, &failed] {
        batchRunning_ = false;
        setUnsaved(false);
        if (!failed.isEmpty())
            ShowMessage(batch.failedMessage.arg(failed.join(QStringLiteral("; "))), MessageFlags::Exclamation,
                        table_.messageTitle);
    };
    cycle.saved = table_.savedMessage;
    cycle.afterSave = [this] {
        if (hooks_.saved)
            hooks_.saved();
    };
    // A declined question clears the batch state set before the question.
    if (RunSaveCycle(cycle) == SaveOutcome::NotConfirmed)
        batchRunning_ = false;
}
