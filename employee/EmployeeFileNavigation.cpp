// The employee file's ways around: the department walk and the record buttons.

#include "clsEmployeeFile.h"

#include "platform/ui/ShowMessage.h"

void clsEmployeeFile::WalkShown(const QString& empnum)
{
    ShownEmpnum = empnum;
    // The display has just read the employee: view mode need not read it again. The user
    // walks on the tab they are reading.
    const int tab = CurrentTab;
    SetEntryMode(View, false);
    CurrentTab = tab;
    DataChanged = false;
}

bool clsEmployeeFile::HoldsUnsavedWork() const
{
    return (EntryMode != View && DataChanged) || !PendingPhoto.isEmpty();
}

bool clsEmployeeFile::MayLeaveEmployee()
{
    // A tab editor's typed entry (a dependent's tick) counts as the boxes do.
    return !HoldsUnsavedEdits()
        || AskBeforeLosingWork(EmployeeFileText::IgnoreQuestion, MessageFlags::YesNo, EmployeeFileText::Title);
}

const char* clsEmployeeFile::RecordWindowToOpen(int button) const
{
    // A button the rights or the mode disable opens nothing, however it is reached.
    if (button < 0 || button >= RecordButtons || !RecordButtonEnabled[std::size_t(button)])
        return nullptr;
    return RecordWindow(button);
}
