/*
 * Serves the employee list form through the employee record: employee numbers by department or for
 * everyone, and a header read through the shared profile record. It also turns codes into
 * descriptions through the lookup component, and gives "UNKNOWN" while that component is absent.
 */
#include "EmployeeListData.h"

#include "clsEmployeeProfile.h"
#include "platform/lookup/clsTabulon.h"
#include "startup/modPersonnel.h"
#include "startup/modPersonnelMiscs.h"

QStringList EmployeeRecordListData::DepartmentEmployees(const QString& departmentCode)
{
    QStringList numbers;
    QString counter;
    LoadEmployeeNumbersByDepartment(departmentCode, numbers, counter);
    return numbers;
}

QStringList EmployeeRecordListData::AllEmployees()
{
    QStringList numbers;
    QString counter;
    LoadAllEmployeeNumbers(numbers, counter);
    return numbers;
}

EmployeeProfileInfo EmployeeRecordListData::LoadProfile(const QString& empnum)
{
    // The shared record is reloaded in place. Anyone else holding objEmployeeProfile sees this
    // employee afterwards.
    clsEmployeeProfile& record = objEmployeeProfile();
    record.GetEmployeeProfile(empnum);
    EmployeeProfileInfo info;
    info.Empnum = record.Empnum();
    info.Name = FormatEmployeeName(1, record.Firstname(), record.Middlename(), record.Lastname());
    info.CivilStatus = ListDescription(CodeList::objCivilStatus, record.CivilStatusCode());
    info.Department = ListDescription(CodeList::objdepartment, record.DepartmentCode());
    info.Position = ListDescription(CodeList::objPosition, record.PositionCode());
    info.DateHired = record.DateEmployed();
    info.Gender = ListDescription(CodeList::objGender, record.GenderCode());
    return info;
}

void UseEmployeeRecordForListForms()
{
    // The source is static, so the pointer given to SetEmployeeListData stays valid for the life
    // of the program, and repeated calls install the same object.
    static EmployeeRecordListData source;
    SetEmployeeListData(&source);
}

QString ListDescription(CodeList list, const QString& code)
{
    if (!objTabulon)
        return QStringLiteral("UNKNOWN");
    // The CodeList value is used directly as the index into the component's lists.
    return objTabulon->lists()[std::size_t(list)]->GetItem(code);
}

QStringList ListDescriptions(const QVector<std::pair<CodeList, QString>>& codes)
{
    if (!objTabulon)
        return QStringList(codes.size(), QStringLiteral("UNKNOWN"));
    return objTabulon->descriptions(codes);
}
