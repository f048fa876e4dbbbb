// The employee file's four tab editors on screen: each tab's GridPanel runs Add, Save, Remove
// and the row pick over the editor's logic (EmployeeTabEditors); what is the file's own is
// here: the boxes are the file's, the dependents' grid gives up an Add on a press, the leave
// ledger's two flags and its code box follow their own rules.

#include "EmployeeTabEditors.h"
#include "frmEmployeeFile.h"

#include "database/DatabaseError.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridPanel.h"
#include "platform/ui/SaveCycle.h"
#include "platform/ui/ShowMessage.h"
#include "startup/modPersonnel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using Editor = EmployeeTabEditor;

void frmEmployeeFile::runTabEditor(const std::function<void()>& action)
{
    try {
        action();
    } catch (const DatabaseError& e) {
        // What the user typed stays in the entry; the rows shown are as they were.
        ShowMessage(DatabaseFailureText(e), MessageFlags::Critical, EmployeeFileText::Title);
    }
    refresh();
}

void frmEmployeeFile::bindTabEditors()
{
    EmployeeTabEditors& editors = logic_->TabEditors();
    for (int e = 0; e < EmployeeTabEditorCount; ++e) {
        GridPanel* panel = tabPanels_[std::size_t(e)];
        const Editor which = Editor(e);
        GridPanelActions actions;
        actions.run = [this](const std::function<void()>& action) { runTabEditor(action); };
        actions.add = [&editors, which] { editors.add(which); };
        actions.pick = [&editors, which](int row) { editors.pick(which, row); };
        // Add and a row pick replace what was typed into the entry: asked first (a pick during
        // an Add loads nothing).
        actions.mayDropEntry = [&editors, which](bool byPick) {
            const TabEditorLogic& editor = editors.editor(which);
            return MayIgnoreEdits(editor.holdsEdits() && !(byPick && editor.adding()), EmployeeFileText::Title);
        };
        actions.save = [&editors, which] { return editors.save(which); };
        actions.remove = [&editors, which](int selected) { return editors.remove(which, selected); };
        actions.refill = [this, e, &editors, which] { fillTabGrid(e, editors.editor(which).rows()); };
        actions.savedRow = [&editors, which] { return editors.editor(which).rowOfEntry(); };
        actions.firstBox = [this, &editors, which]() -> QWidget* {
            const auto box = EmployeeTabEditors::BoxOf(editors.editor(which).entry().fields().first().name);
            return box ? textControl(box->index) : nullptr;
        };
        // The entry's boxes are the file's own, with the list buttons beside them.
        for (const RecordField& field : editors.editor(which).entry().fields()) {
            const auto box = EmployeeTabEditors::BoxOf(field.name);
            if (!box)
                continue;
            QWidget* control = box->kind == EmployeeTabEditors::FileBox::Text   ? textControl(box->index)
                               : box->kind == EmployeeTabEditors::FileBox::Date ? static_cast<QWidget*>(dtpFileValue[box->index])
                                                                                : static_cast<QWidget*>(chkFileValue[box->index]);
            // The leave ledger's two flags follow their own rule (refreshTabEditors): setting
            // them by the editor first would turn them on and off again on every refresh.
            if (control == chkFileValue[2] || control == chkFileValue[3])
                continue;
            actions.boxes << control;
            if (QPushButton* list = cmdShowList.value(box->index))
                actions.boxes << list;
        }
        panel->bind(std::move(actions));
    }
    // A mouse press on the dependents' grid gives up an Add there, so the click loads its row.
    connect(mshDependents, &QAbstractItemView::pressed, this,
            [this] { logic_->TabEditors().editor(Editor::Dependents).stopAdding(); });
    // The check boxes of the dependents and the leave ledger follow their editors' rules.
    for (int n : {0, 5, 2, 3})
        connect(chkFileValue[n], &QCheckBox::clicked, this, [this, n] {
            logic_->TabEditors().boxChanged(QStringLiteral("chkFileValue(%1)").arg(n));
            refresh();
        });
    // Enter in the dependent's years, the skill code, the penalty and the leave remarks goes
    // to the tab's Save when it can save.
    const std::pair<int, Editor> toSave[] = {
        {64, Editor::Dependents}, {66, Editor::Skills}, {67, Editor::Offenses}, {88, Editor::Leaves}};
    for (const auto& [box, which] : toSave)
        tabPanels_[std::size_t(which)]->enterGoesToSave(textControl(box));
    // Enter in the leave code box looks the typed code up in the leave list (an empty box opens
    // the list as its button does); a cancelled list leaves the code unknown.
    QLineEdit* leaveCode = txtFileValue[87];
    EntryKeys::onKey(leaveCode, Qt::Key_Return, [this, leaveCode] {
        if (leaveCode->text().isEmpty() || !objTabulon) {
            ShowList(87);
        } else {
            runTabEditor([&] {
                LookupList& codes = objTabulon->objLeaveCode();
                if (codes.ShowList(leaveCode->text(), true)) {
                    logic_->CodePicked(87, codes.Code());
                } else {
                    logic_->Description[87] = QStringLiteral("UNKNOWN");
                    logic_->LeaveCodeTyped = false;   // looked up: leaving the box keeps the answer
                }
            });
        }
        EntryKeys::next(leaveCode);
    });
}

void frmEmployeeFile::refreshTabEditors()
{
    EmployeeTabEditors& editors = logic_->TabEditors();
    for (int e = 0; e < EmployeeTabEditorCount; ++e) {
        const TabEditorLogic& editor = editors.editor(Editor(e));
        // Closed until the employee is on file: rows written before would have nobody to belong to.
        tabPanels_[std::size_t(e)]->setStates(editor.isOpen(), editor.saveEnabled(), editor.removeEnabled());
    }
    const bool leaveFlags = editors.editor(Editor::Leaves).isOpen() && editors.leaveFlagsEnabled();
    chkFileValue[2]->setEnabled(leaveFlags);
    chkFileValue[3]->setEnabled(leaveFlags);
}
