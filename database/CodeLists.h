#pragma once
// The named code lists of the lookup component (objGender, objdepartment, ...), once for the
// whole program. The lookup component builds its list properties from this table, and the
// procedures and report queries that show a code's description name the list through it, so
// the name a list is stored under is written in one place only.

#include <QString>
#include <optional>
#include <span>

// What backs a list: the shared code table, or a table of its own.
enum class CodeListSource { Codes, Employees, Companies, ZipCodes, Positions };

// In the order of the lookup component's properties.
enum class CodeList {
    objEmployee, objdepartment, objSectionCode, objPosition, objCompany, objRepGroup, objBuildPayroll,
    objEmployeeStatus, objEmployType, objEmployMode, objPayCycle, objTaxCode, objbank, objSerRemarks, objGender,
    objCivilStatus, objNationality, objReligion, objBloodType, objIQRating, objRelationship, objZIPCode,
    objContactType, objLeaveCode, objOTCode, objAllowCode, objAttendCode, objHoliday, objMedType, objTrainingTitle,
    objTrainingVenue, objTrainingCon, objExamTitle, objExamVenue, objEducCode, objSchool, objCourse, objClubs,
    objAccomp, objSkill, objOffense
};

struct CodeListInfo {
    CodeList list;
    const char* name;      // "objGender": the property's name and the name the list is stored under
    const char* caption;   // "Gender": the dialogs' title
    CodeListSource source;
};

namespace CodeLists {

// Every list, in the order of CodeList.
std::span<const CodeListInfo> all();
const CodeListInfo& info(CodeList list);
QString name(CodeList list);
// A list by its name, letter case aside.
std::optional<CodeList> byName(const QString& name);

// A query names a list through the placeholder ":CodeList_objPosition"; the database binds
// the list's stored name to it, so a misspelt list is an error instead of an empty column.
QString placeholder(CodeList list);   // "CodeList_objPosition", without the colon
std::optional<CodeList> byPlaceholder(const QString& placeholder);

} // namespace CodeLists
