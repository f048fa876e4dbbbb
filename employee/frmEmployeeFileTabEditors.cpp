// The employee file's four tab editors on screen: each editor's grid, its Add, Remove and
// Save buttons and its boxes, bound to the editor's logic (EmployeeTabEditors); the keys of
// the entries through EntryKeys.

#include "EmployeeTabEditors.h"
#include "frmEmployeeFile.h"

#include "database/DatabaseError.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ShowMessage.h"
#include "startup/modPersonnel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Editor = EmployeeTabEditor;

const char* const EditorNames[EmployeeTabEditorCount] = {"Dependent", "Leave", "Skill", "Offense"};

QPushButton* button(QWidget* window, const char* caption, int editor)
{
    return window->findChild<QPushButton*>(QLatin1String("cmd") + QLatin1String(caption)
                                           + QLatin1String(EditorNames[editor]));
}

} // namespace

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
    const std::array<FlexGrid*, EmployeeTabEditorCount> grids = {mshDependents, mshLeaves, mshSkills, mshOffenses};
    for (int e = 0; e < EmployeeTabEditorCount; ++e) {
        FlexGrid* grid = grids[e];
        const Editor which = Editor(e);
        // The box that takes the focus after Add and after a refusal.
        const auto firstBox = [this, which]() -> QWidget* {
            const auto box = EmployeeTabEditors::BoxOf(logic_->TabEditors().editor(which).entry().fields().first().name);
            return box ? textControl(box->index) : nullptr;
        };
        const auto refill = [this, e, which] { fillTabGrid(e, logic_->TabEditors().editor(which).rows()); };
        const auto pickCurrent = [this, grid, which] {
            if (!grid->isEnabled() || grid->Row() < 1)
                return;
            runTabEditor([&] { logic_->TabEditors().pick(which, grid->Row() - 1); });
        };
        connect(button(this, "Add", e), &QPushButton::clicked, this, [this, which, firstBox] {
            runTabEditor([&] { logic_->TabEditors().add(which); });
            if (QWidget* box = firstBox())
                box->setFocus();
        });
        connect(button(this, "Save", e), &QPushButton::clicked, this, [this, which, grid, firstBox, refill] {
            EmployeeTabEditors::Outcome done = EmployeeTabEditors::Outcome::Nothing;
            runTabEditor([&] { done = logic_->TabEditors().save(which); });
            if (done == EmployeeTabEditors::Outcome::Done) {
                refill();
                // The row just written is the one selected, so Remove means the row the entry shows.
                if (const int row = logic_->TabEditors().editor(which).rowOfEntry(); row >= 0)
                    grid->setRow(row + 1);
                grid->setFocus();
            } else if (done == EmployeeTabEditors::Outcome::Refused) {
                if (QWidget* box = firstBox())
                    box->setFocus();
            }
        });
        connect(button(this, "Remove", e), &QPushButton::clicked, this, [this, which, grid, refill] {
            // The row the grid has selected; none in an empty grid.
            const int selected = grid->isEnabled() ? grid->Row() - 1 : -1;
            EmployeeTabEditors::Outcome done = EmployeeTabEditors::Outcome::Nothing;
            runTabEditor([&] { done = logic_->TabEditors().remove(which, selected); });
            if (done == EmployeeTabEditors::Outcome::Done)
                refill();
        });
        connect(grid, &QAbstractItemView::clicked, this, pickCurrent);
        // Enter on the grid loads its selected row, as a click does.
        EntryKeys::onKey(grid, Qt::Key_Return, pickCurrent);
        EntryKeys::onKey(grid, Qt::Key_Enter, pickCurrent);
        // Enter on Save saves.
        QPushButton* save = button(this, "Save", e);
        EntryKeys::onKey(save, Qt::Key_Return, [save] { save->click(); });
        EntryKeys::onKey(save, Qt::Key_Enter, [save] { save->click(); });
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
    for (const auto& [box, which] : toSave) {
        QWidget* from = textControl(box);
        QPushButton* save = button(this, "Save", int(which));
        EntryKeys::onKey(from, Qt::Key_Return, [from, save] {
            if (save->isEnabled())
                save->setFocus();
            else
                EntryKeys::next(from);
        });
    }
    // Enter in the leave code box looks the typed code up in the leave list (an empty box opens
    // the list as its button does); a cancelled list leaves the code unknown.
    QLineEdit* leaveCode = txtFileValue[87];
    EntryKeys::onKey(leaveCode, Qt::Key_Return, [this, leaveCode] {
        if (leaveCode->text().isEmpty() || !objTabulon) {
            ShowList(87);
        } else {
            runTabEditor([&] {
                LookupList& codes = objTabulon->objLeaveCode();
                if (codes.ShowList(leaveCode->text(), true))
                    logic_->CodePicked(87, codes.Code());
                else
                    logic_->Description[87] = QStringLiteral("UNKNOWN");
            });
        }
        EntryKeys::next(leaveCode);
    });
}

const std::array<frmEmployeeFile::TabEditorControls, EmployeeTabEditorCount>& frmEmployeeFile::tabEditorControls()
{
    if (tabEditorControls_[0].add)
        return tabEditorControls_;
    EmployeeTabEditors& editors = logic_->TabEditors();
    for (int e = 0; e < EmployeeTabEditorCount; ++e) {
        TabEditorControls& controls = tabEditorControls_[std::size_t(e)];
        controls.add = button(this, "Add", e);
        controls.remove = button(this, "Remove", e);
        controls.save = button(this, "Save", e);
        for (const RecordField& field : editors.editor(Editor(e)).entry().fields()) {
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
            controls.boxes << control;
            if (QPushButton* list = cmdShowList.value(box->index))
                controls.boxes << list;
        }
    }
    return tabEditorControls_;
}

void frmEmployeeFile::refreshTabEditors()
{
    EmployeeTabEditors& editors = logic_->TabEditors();
    const auto& controls = tabEditorControls();
    for (int e = 0; e < EmployeeTabEditorCount; ++e) {
        const TabEditorLogic& editor = editors.editor(Editor(e));
        const TabEditorControls& c = controls[std::size_t(e)];
        // Closed until the employee is on file: rows written before would have nobody to belong to.
        const bool open = editor.isOpen();
        c.add->setEnabled(open);
        c.remove->setEnabled(editor.removeEnabled());
        c.save->setEnabled(editor.saveEnabled());
        for (QWidget* control : c.boxes)
            control->setEnabled(open);
    }
    const bool leaveFlags = editors.editor(Editor::Leaves).isOpen() && editors.leaveFlagsEnabled();
    chkFileValue[2]->setEnabled(leaveFlags);
    chkFileValue[3]->setEnabled(leaveFlags);
}
