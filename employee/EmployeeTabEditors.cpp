/*
 * Binds the four tab editors to the employee file's boxes. Each editor's entry fields carry file
 * control names, and BoxOf turns such a name into a box kind and index. Before an editor checks or
 * saves, toEntry copies the named boxes into its entry. After a row is added, picked or removed,
 * fromEntry writes the entry back into the boxes. After a save or removal that changes rows,
 * rowsChanged copies the editor's rows into the file's grid, and for the leave ledger it also
 * reloads the used-leave boxes.
 */
#include "EmployeeTabEditors.h"

#include "EmployeeListData.h"
#include "clsEmployeeFile.h"
#include "database/DisplayFormat.h"

#include <QRegularExpression>

namespace {

using Box = EmployeeTabEditors::FileBox;
using BoxKind = EmployeeTabEditors::FileBox::Kind;

bool isEmptyDate(const QString& shown)
{
    // The placeholder "--/--/----" counts as no date, the same as an empty text.
    return shown.isEmpty() || shown == QLatin1String("--/--/----");
}

// Date box 4 is the dependent's birth date, and text box 64 is the years that showAge(4) computes
// from it.
constexpr int DependentBirthDate = 4;
constexpr int DependentYears = 64;

} // namespace

std::optional<EmployeeTabEditors::FileBox> EmployeeTabEditors::BoxOf(const QString& controlName)
{
    // The pattern is static, so it is compiled once. It is anchored, so "txtFileValue(36)x"
    // matches nothing and gives nullopt.
    static const QRegularExpression name(QStringLiteral("^(txt|dtp|chk)FileValue\\((\\d+)\\)$"));
    const QRegularExpressionMatch m = name.match(controlName);
    if (!m.hasMatch())
        return std::nullopt;
    const QString kind = m.captured(1);
    return FileBox{kind == QLatin1String("txt")   ? FileBox::Text
                   : kind == QLatin1String("dtp") ? FileBox::Date
                                                  : FileBox::Check,
                   m.captured(2).toInt()};
}

EmployeeTabEditors::EmployeeTabEditors(clsEmployeeFile& file, Database& db, ListOf lists) : file_(file)
{
    for (int e = 0; e < EmployeeTabEditorCount; ++e) {
        tables_[e] = EmployeeTabEditorTable(Editor(e), file);
        editors_[e] = std::make_unique<TabEditorLogic>(tables_[e], db, lists);
    }
    // An empty number keeps every editor closed until an employee on file is shown.
    employeeShown(file.DisplayedEmpnum);
}

EmployeeTabEditors::~EmployeeTabEditors() = default;

void EmployeeTabEditors::employeeShown(const QString& empnum)
{
    const std::array<const Recordset*, EmployeeTabEditorCount> rows = {&file_.Dependents, &file_.Leaves, &file_.Skills,
                                                                      &file_.Offenses};
    for (int e = 0; e < EmployeeTabEditorCount; ++e)
        editors_[e]->showEmployee(empnum, *rows[e]);
}

void EmployeeTabEditors::add(Editor e)
{
    // fromEntry then shows the fresh entry in the boxes, so the user starts from what the editor
    // holds.
    editor(e).add(QDate::currentDate());
    fromEntry(e);
}

bool EmployeeTabEditors::pick(Editor e, int row)
{
    if (!editor(e).pick(row))
        return false;
    fromEntry(e);
    return true;
}

EmployeeTabEditors::Outcome EmployeeTabEditors::save(Editor e)
{
    // The boxes are copied in first, so the editor checks and saves what the user sees.
    toEntry(e);
    const Outcome done = editor(e).save();
    // A row refused for one on file read the rows again too: the file shows them as stored.
    if (done == Outcome::Done || done == Outcome::OnFile)
        rowsChanged(e);
    return done;
}

EmployeeTabEditors::Outcome EmployeeTabEditors::remove(Editor e, int selectedRow)
{
    // Only a removal that went through changes the grid and shows the editor's entry again.
    const Outcome done = editor(e).remove(selectedRow, QDate::currentDate());
    if (done == Outcome::Done) {
        rowsChanged(e);
        fromEntry(e);
    }
    return done;
}

std::optional<EmployeeTabEditor> EmployeeTabEditors::editorOfBox(const QString& controlName) const
{
    for (int e = 0; e < EmployeeTabEditorCount; ++e)
        if (editors_[e]->entry().indexOf(controlName) >= 0)
            return Editor(e);
    return std::nullopt;
}

void EmployeeTabEditors::boxChanged(const QString& controlName)
{
    const std::optional<Editor> e = editorOfBox(controlName);
    if (!e)
        return;
    // The entry is refreshed before the changed field is reported, so the editor's Save rule sees
    // the new value.
    toEntry(*e);
    editor(*e).edited(editor(*e).entry().indexOf(controlName));
}

bool EmployeeTabEditors::holdEdits() const
{
    for (const auto& editor : editors_)
        if (editor->holdsEdits())
            return true;
    return false;
}

bool EmployeeTabEditors::leaveFlagsEnabled() const
{
    // Box 87 is the leave code box, and its description comes from the leave code list. "UNKNOWN"
    // counts as not known.
    const QString& description = file_.Description[87];
    return !description.isEmpty() && description != QLatin1String("UNKNOWN");
}

void EmployeeTabEditors::toEntry(Editor e)
{
    FormRecord& entry = editor(e).entry();
    for (int i = 0; i < entry.fields().size(); ++i) {
        const std::optional<Box> box = BoxOf(entry.fields()[i].name);
        // A field that names no file box keeps its entry value untouched.
        if (!box)
            continue;
        QString value;
        switch (box->kind) {
        case BoxKind::Text:
            value = file_.Text[box->index];
            // The age shows "NA" when the birth date gives none: no age is stored then.
            if (box->index == DependentYears && !DisplayFormat::isNumeric(value))
                value.clear();
            break;
        case BoxKind::Date:
            // A placeholder date becomes an empty entry value, so the editor's checks see no date.
            value = isEmptyDate(file_.Date[box->index]) ? QString() : file_.Date[box->index];
            break;
        case BoxKind::Check:
            // fromEntry reads a check back as true only for exactly "1".
            value = file_.Checked[box->index] ? QStringLiteral("1") : QStringLiteral("0");
            break;
        }
        entry.setValue(i, value);
    }
}

void EmployeeTabEditors::fromEntry(Editor e)
{
    const FormRecord& entry = editor(e).entry();
    // Dates first: the dependent's birth date fills the three age boxes from one computation;
    // only without a birth date do the entry's own years (the stored age of a loaded row)
    // fill the years box.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < entry.fields().size(); ++i) {
            const std::optional<Box> box = BoxOf(entry.fields()[i].name);
            // Pass 0 takes only date boxes and pass 1 the rest. For a dependent born "03/15/2010",
            // pass 0 sets Date[4] and showAge(4) fills boxes 64, 70 and 69. Pass 1 then skips box
            // 64 because Date[4] holds a date.
            if (!box || (box->kind == BoxKind::Date) != (pass == 0))
                continue;
            const QString& value = entry.value(i);
            const int n = box->index;
            if (box->kind == BoxKind::Date) {
                file_.Date[n] = value;
            } else if (box->kind == BoxKind::Check) {
                file_.Checked[n] = value == QLatin1String("1");
            } else {
                if (e == Editor::Dependents && n == DependentYears && !isEmptyDate(file_.Date[DependentBirthDate]))
                    continue;
                file_.Text[n] = value;
                // A code box also gets its description, which is cleared when the code is empty.
                if (const std::optional<CodeList> list = clsEmployeeFile::CodeListOfBox(n))
                    file_.Description[n] = value.isEmpty() ? QString() : ListDescription(*list, value);
            }
        }
        if (pass == 0 && e == Editor::Dependents)
            file_.showAge(DependentBirthDate);
    }
}

void EmployeeTabEditors::rowsChanged(Editor e)
{
    const Recordset& rows = editor(e).rows();
    switch (e) {
    case Editor::Dependents:
        file_.Dependents = rows;
        break;
    case Editor::Leaves: {
        file_.Leaves = rows;
        // Used leave is loaded again for the editor's employee: vacation days go to box 90 and
        // sick days to box 89.
        const clsEmployeeProfile::LeaveUsage usage = file_.record_.LoadLeaveUsage(editor(e).empnum());
        file_.Text[90] = usage.VLDays;
        file_.Text[89] = usage.SLDays;
        break;
    }
    case Editor::Skills:
        file_.Skills = rows;
        break;
    case Editor::Offenses:
        file_.Offenses = rows;
        break;
    }
}
