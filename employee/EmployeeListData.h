#pragma once
// The employee record list form reads its walks and its header through the employee
// record: UseEmployeeRecordForListForms() puts this source in (the program at start,
// tests that open record windows).

#include "platform/ui/EmployeeListForm.h"

#include "database/CodeLists.h"

class EmployeeRecordListData final : public EmployeeListData {
public:
    QStringList DepartmentEmployees(const QString& departmentCode) override;
    QStringList AllEmployees() override;
    // Loads the shared employee record (objEmployeeProfile); an employee the database does
    // not know shows as blank boxes and the descriptions of empty codes.
    EmployeeProfileInfo LoadProfile(const QString& empnum) override;
};

void UseEmployeeRecordForListForms();

// The description of a code in one of the lookup component's lists ("UNKNOWN" for a code
// the list lacks, and while the component is not there).
QString ListDescription(CodeList list, const QString& code);
// The same for several codes, each of its own list, read together.
QStringList ListDescriptions(const QVector<std::pair<CodeList, QString>>& codes);
