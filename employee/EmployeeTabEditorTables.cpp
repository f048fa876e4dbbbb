/*
 * Describes the employee file's four inline list editors as TabEditorTable data: dependents,
 * leaves, skills and offenses. Each table says which boxes make up an entry, which procedures
 * list, save and remove rows, and which box values those procedures take, in order.
 * EmployeeTabEditorTable picks the table for an editor. Each builder starts from common's shared
 * texts and adds its own fields and checks. The leave table's check keeps a reference to the file
 * so that it can read the ledger boxes, so that table must not outlive the file.
 */
#include "EmployeeTabEditorTables.h"

#include "LeaveChecks.h"
#include "clsEmployeeFile.h"
#include "database/DateText.h"
#include "database/LeaveDays.h"
#include "platform/ui/EntryFields.h"

namespace {

using namespace EntryFields;
namespace T = EmployeeTabEditorText;

// Converts from Latin-1. Every literal passed here is plain ASCII.
QString S(const char* text) { return QString::fromLatin1(text); }

// The title and texts every editor shares, with its own noun and question.
InlineListTable common(const char* noun, const char* question)
{
    InlineListTable t;
    t.messageTitle = QStringLiteral("Employee Profile");
    t.savedMessage = S(noun) + QStringLiteral(" has been successfully saved.");
    t.removeQuestion = S(question);
    t.removedMessage = S(noun) + QStringLiteral(" has been successfully removed.");
    // For the noun "Leave" this gives "The leave was no longer on file; nothing was removed.",
    // with the noun lowercased mid-sentence.
    t.notRemovedMessage = QStringLiteral("The ") + S(noun).toLower()
                          + QStringLiteral(" was no longer on file; nothing was removed.");
    return t;
}

LeaveChecks::Leave leaveOf(const FormRecord& entry, const QStringList& values)
{
    // values.value returns an empty text for an index out of range. A box the entry does not have
    // therefore reads as empty.
    const auto v = [&](const char* name) { return values.value(entry.indexOf(S(name))); };
    // Fields are built in Leave's order: code, start, end, half day, without pay. A flag counts as
    // ticked only when its text is exactly "1".
    return {v("txtFileValue(87)"), DateText::toDate(v("dtpFileValue(12)")), DateText::toDate(v("dtpFileValue(13)")),
            v("chkFileValue(2)") == QLatin1String("1"), v("chkFileValue(3)") == QLatin1String("1")};
}

TabEditorTable dependents()
{
    TabEditorTable t;
    t.list = common("Dependent", "Are you sure you want to remove this dependent?");
    t.list.listProcedure = S("sp_GetEmployeeDependents");
    RecordField check0 = flag("chkFileValue(0)", "", "", "Qualified");
    RecordField check5 = flag("chkFileValue(5)", "", "", "Tax Dependent");
    // Emptying the entry leaves the two flags as they are.
    check0.keptOnClear = check5.keptOnClear = true;
    RecordField name = required(text("txtFileValue(36)", "", "Name"), T::DependentEntry);
    name.onlyEmptyIsMissing = true;
    RecordField civilStatus = code("txtFileValue(62)", "", CodeList::objCivilStatus, "", "Civil Status");
    civilStatus.codeColumn = S("Civil Status Code");
    RecordField relationship = code("txtFileValue(37)", "", CodeList::objRelationship, "", "Relationship");
    relationship.codeColumn = S("Relationship Code");
    t.list.fields = {name,
                     invalidWith(date("dtpFileValue(4)", "", "Birth Date"), T::DependentEntry),
                     civilStatus,
                     relationship,
                     text("txtFileValue(64)", "", "Age"),
                     check0,
                     check5};
    // The save values are listed in the procedure's parameter order, with the employee number
    // first, so a box moved in this list moves its parameter.
    t.list.save = {S("sp_SaveEmployeeDependent"),
                   {EmpnumValue, S("txtFileValue(36)"), S("dtpFileValue(4)"), S("txtFileValue(62)"),
                    S("txtFileValue(37)"), S("txtFileValue(64)"), S("chkFileValue(0)"), S("chkFileValue(5)")}};
    // A dependent is removed by employee number and name alone.
    t.list.remove = {S("sp_DeleteEmployeeDependent"), {EmpnumValue, S("txtFileValue(36)")}};
    // QString::arg replaces both occurrences of %1 with the same argument.
    t.list.onFileMessage = QStringLiteral("Nothing was saved: %1 is already on file as a dependent of this employee."
                                          "\n\nSelect %1 in the list to change that dependent.");
    t.list.saveNeedsField = S("txtFileValue(36)");
    t.datesTodayOnAdd = false;
    t.flagsNeedOneTicked = true;
    return t;
}

TabEditorTable leaves(const clsEmployeeFile& file)
{
    TabEditorTable t;
    t.list = common("Leave", "Are you sure you want to remove this leave?");
    t.list.listProcedure = S("sp_GetEmployeeLeave");
    RecordField remarks = text("txtFileValue(88)", "", "Remarks");
    remarks.multiLine = true;
    t.list.fields = {required(text("txtFileValue(87)", "", "Leave"), T::LeaveEntry),
                     invalidWith(required(date("dtpFileValue(12)", "", "Start"), T::LeaveEntry), T::LeaveEntry),
                     invalidWith(required(date("dtpFileValue(13)", "", "End"), T::LeaveEntry), T::LeaveEntry),
                     remarks,
                     flag("chkFileValue(2)", "", "", "Half Day"),
                     flag("chkFileValue(3)", "", "", "Without Pay")};
    // The fifth value is always "1" from the employee file.
    t.list.save = {S("sp_SaveEmployeeLeave"),
                   {EmpnumValue, S("txtFileValue(87)"), S("dtpFileValue(12)"), S("dtpFileValue(13)"), FixedValue(S("1")),
                    S("txtFileValue(88)"), S("chkFileValue(2)"), S("chkFileValue(3)")}};
    // A leave row is identified by its code, start date and end date, the same three values the
    // on-file message shows as %1, %2 and %3.
    t.list.remove = {S("sp_DeleteEmployeeLeave"),
                     {EmpnumValue, S("txtFileValue(87)"), S("dtpFileValue(12)"), S("dtpFileValue(13)")}};
    t.list.onFileMessage = QStringLiteral("Nothing was saved: leave %1 from %2 to %3 is already on file for this employee.\n\nSelect it in the list to change it.");
    t.list.saveNeedsField = S("txtFileValue(87)");
    t.saveEnabledAfterPick = true;
    // The file is captured by reference, so the ledger boxes are read at check time, not when the
    // table is built.
    t.furtherChecks = [&file](const TabEditorLogic& editor) -> std::optional<TabEditorRefusal> {
        const FormRecord& entry = editor.entry();
        const LeaveChecks::Leave leave = leaveOf(entry, entry.values());
        // Only a new leave is held against the ledger; a loaded one is saved over its own row.
        if (editor.adding())
            if (auto clash = LeaveChecks::Clash(editor.rows(), leave))
                return clash;
        // Any code other than the vacation code is checked against the sick leave boxes. Vacation
        // reads Text[85] and Text[90]; any other code reads Text[86] and Text[89].
        const bool vacation = leave.code == QLatin1String(LeaveCodes::Vacation);
        // This is built even when nothing was loaded, but it is passed on only when loaded values
        // exist. A new leave gets nullptr.
        const LeaveChecks::Leave replaced = leaveOf(entry, editor.loadedValues());
        return LeaveChecks::Balance(leave, file.Text[vacation ? 85 : 86], file.Text[vacation ? 90 : 89],
                                    editor.loadedValues().isEmpty() ? nullptr : &replaced);
    };
    return t;
}

TabEditorTable skills()
{
    TabEditorTable t;
    t.list = common("Skill", "Are you sure you want to remove this Skill?");
    t.list.listProcedure = S("sp_GetEmployeeSkill");
    RecordField skill = required(code("txtFileValue(66)", "", CodeList::objSkill, "", "Skill"), T::SkillEntry);
    skill.onlyEmptyIsMissing = true;
    skill.codeColumn = S("Code");
    t.list.fields = {skill};
    t.list.save = {S("sp_SaveEmployeeSkill"), {EmpnumValue, S("txtFileValue(66)")}};
    t.list.remove = {S("sp_DeleteEmployeeSkill"), {EmpnumValue, S("txtFileValue(66)")}};
    t.list.onFileMessage = QStringLiteral("Nothing was saved: the skill %1 is already on file for this employee.\n\nSelect it in the list to change it.");
    t.list.saveNeedsField = S("txtFileValue(66)");
    return t;
}

TabEditorTable offenses()
{
    TabEditorTable t;
    t.list = common("Offense", "Are you sure you want to remove this offense?");
    t.list.listProcedure = S("sp_GetEmployeeOffense");
    RecordField offense = required(code("txtFileValue(65)", "", CodeList::objOffense, "", "Offense"), T::OffenseEntry);
    offense.codeColumn = S("Code");
    t.list.fields = {offense, text("txtFileValue(67)", "", "Penalty"),
                     invalidWith(required(date("dtpFileValue(5)", "", "Start"), T::OffenseEntry), T::OffenseEntry),
                     invalidWith(required(date("dtpFileValue(6)", "", "End"), T::OffenseEntry), T::OffenseEntry)};
    t.list.save = {S("sp_SaveEmployeeOffense"),
                   {EmpnumValue, S("txtFileValue(65)"), S("txtFileValue(67)"), S("dtpFileValue(5)"), S("dtpFileValue(6)")}};
    t.list.remove = {S("sp_DeleteEmployeeOffense"),
                     {EmpnumValue, S("txtFileValue(65)"), S("dtpFileValue(5)"), S("dtpFileValue(6)")}};
    t.list.onFileMessage =
        QStringLiteral("Nothing was saved: the offense %1 from %2 to %3 is already on file for this employee.\n\nSelect it in the list to change it.");
    t.list.saveNeedsField = S("txtFileValue(65)");
    t.furtherChecks = [](const TabEditorLogic& editor) -> std::optional<TabEditorRefusal> {
        // The start date is checked before the end date. A year of 1900 or earlier in either date
        // refuses the save with the OffenseYears text.
        for (const char* box : {"dtpFileValue(5)", "dtpFileValue(6)"})
            if (DateText::toDate(editor.entry().value(S(box))).year() <= 1900)
                return TabEditorRefusal{T::OffenseYears, editor.table().list.messageTitle, MessageFlags::OKOnly};
        return std::nullopt;
    };
    return t;
}

} // namespace

TabEditorTable EmployeeTabEditorTable(EmployeeTabEditor editor, const clsEmployeeFile& file)
{
    switch (editor) {
    case EmployeeTabEditor::Dependents:
        return dependents();
    case EmployeeTabEditor::Leaves:
        return leaves(file);
    case EmployeeTabEditor::Skills:
        return skills();
    case EmployeeTabEditor::Offenses:
        // Offenses breaks out to the shared return after the switch, so any editor value not
        // listed also gets the offense table.
        break;
    }
    return offenses();
}
