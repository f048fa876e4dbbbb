/*
 * Keeps one constant row per code list and answers lookups against it. A list is found by its
 * enumerator through direct indexing, by stored name through a hash built on first use with a
 * case-blind scan behind it, and by query placeholder by stripping the prefix and handing the rest
 * to the name lookup. Two static assertions tie the table to the enumeration at compile time, so a
 * list added to CodeList without a row in the matching position stops the build. placeholder() and
 * byPlaceholder() use the same prefix, so one reads back what the other makes.
 */
#include "CodeLists.h"

#include <QHash>

#include <array>

namespace {

using S = CodeListSource;
using L = CodeList;

// The fixed size 41 leaves any missing row value-initialised with enumerator 0, which the order
// check below then rejects.
constexpr std::array<CodeListInfo, 41> lists = {{
    {L::objEmployee, "objEmployee", "Employees", S::Employees},
    {L::objdepartment, "objdepartment", "Departments", S::Codes},
    {L::objSectionCode, "objSectionCode", "Sections", S::Codes},
    {L::objPosition, "objPosition", "Positions", S::Positions},
    {L::objCompany, "objCompany", "Companies", S::Companies},
    {L::objRepGroup, "objRepGroup", "Employee Classes", S::Codes},
    {L::objBuildPayroll, "objBuildPayroll", "Payroll Files", S::Codes},
    {L::objEmployeeStatus, "objEmployeeStatus", "Employee Status", S::Codes},
    {L::objEmployType, "objEmployType", "Employment Types", S::Codes},
    {L::objEmployMode, "objEmployMode", "Employment Modes", S::Codes},
    {L::objPayCycle, "objPayCycle", "Pay Cycles", S::Codes},
    {L::objTaxCode, "objTaxCode", "Tax Codes", S::Codes},
    {L::objbank, "objbank", "Banks", S::Codes},
    {L::objSerRemarks, "objSerRemarks", "Service Record Remarks", S::Codes},
    {L::objGender, "objGender", "Gender", S::Codes},
    {L::objCivilStatus, "objCivilStatus", "Civil Status", S::Codes},
    {L::objNationality, "objNationality", "Nationalities", S::Codes},
    {L::objReligion, "objReligion", "Religions", S::Codes},
    {L::objBloodType, "objBloodType", "Blood Types", S::Codes},
    {L::objIQRating, "objIQRating", "IQ Ratings", S::Codes},
    {L::objRelationship, "objRelationship", "Relationships", S::Codes},
    {L::objZIPCode, "objZIPCode", "ZIP Codes", S::ZipCodes},
    {L::objContactType, "objContactType", "Contact Types", S::Codes},
    {L::objLeaveCode, "objLeaveCode", "Leave Codes", S::Codes},
    {L::objOTCode, "objOTCode", "Overtime Codes", S::Codes},
    {L::objAllowCode, "objAllowCode", "Allowance Codes", S::Codes},
    {L::objAttendCode, "objAttendCode", "Attendance Codes", S::Codes},
    {L::objHoliday, "objHoliday", "Holidays", S::Codes},
    {L::objMedType, "objMedType", "Medical Record Types", S::Codes},
    {L::objTrainingTitle, "objTrainingTitle", "Training Titles", S::Codes},
    {L::objTrainingVenue, "objTrainingVenue", "Training Venues", S::Codes},
    {L::objTrainingCon, "objTrainingCon", "Training Conductors", S::Codes},
    {L::objExamTitle, "objExamTitle", "Examination Titles", S::Codes},
    {L::objExamVenue, "objExamVenue", "Examination Venues", S::Codes},
    {L::objEducCode, "objEducCode", "Education Levels", S::Codes},
    {L::objSchool, "objSchool", "Schools", S::Codes},
    {L::objCourse, "objCourse", "Courses", S::Codes},
    {L::objClubs, "objClubs", "Clubs and Organizations", S::Codes},
    {L::objAccomp, "objAccomp", "Accomplishments", S::Codes},
    {L::objSkill, "objSkill", "Skills", S::Codes},
    {L::objOffense, "objOffense", "Offenses", S::Codes},
}};

// The table is indexed by the enumeration: each row must sit at its own value.
constexpr bool inEnumOrder()
{
    for (std::size_t i = 0; i < lists.size(); ++i)
        if (std::size_t(lists[i].list) != i)
            return false;
    return true;
}
// Evaluated at compile time. Swapping objGender and objCivilStatus would put value 15 in row 14,
// and the build stops.
static_assert(inEnumOrder(), "the code list table must follow the order of CodeList");
// Together with the order check, every enumerator up to objOffense, the last one, has exactly one
// row.
static_assert(std::size_t(CodeList::objOffense) + 1 == lists.size(), "every code list has a row");

// byPlaceholder compares this prefix ignoring letter case, so a query may spell it in any case.
const QString placeholderPrefix = QStringLiteral("CodeList_");

} // namespace

namespace CodeLists {

std::span<const CodeListInfo> all()
{
    return lists;
}

const CodeListInfo& info(CodeList list)
{
    // No bounds check: this relies on the assertions above, which make each enumerator's value
    // equal to its row's index.
    return lists[std::size_t(list)];
}

QString name(CodeList list)
{
    return QString::fromLatin1(info(list).name);
}

std::optional<CodeList> byName(const QString& name)
{
    // Names mostly come spelled as the table spells them: found by hash, the rest by a
    // case-blind pass.
    static const QHash<QString, CodeList> exact = [] {
        // Built once, on the first call, and reused by every later lookup.
        QHash<QString, CodeList> byExactName;
        for (const CodeListInfo& l : lists)
            byExactName.insert(QString::fromLatin1(l.name), l.list);
        return byExactName;
    }();
    // An exact spelling such as "objGender" is found here. "OBJGENDER" misses the hash and is
    // matched by the scan below.
    if (const auto it = exact.constFind(name); it != exact.constEnd())
        return it.value();
    for (const CodeListInfo& l : lists)
        if (name.compare(QLatin1String(l.name), Qt::CaseInsensitive) == 0)
            return l.list;
    // An empty or unknown name gives nothing.
    return std::nullopt;
}

QString placeholder(CodeList list)
{
    // objPosition gives "CodeList_objPosition"; the colon a query writes is not part of it.
    return placeholderPrefix + name(list);
}

std::optional<CodeList> byPlaceholder(const QString& placeholder)
{
    // "codelist_OBJPOSITION" passes this check. The 9 prefix characters are cut off, and the
    // case-blind byName finds objPosition. A bare "CodeList_" leaves an empty name and gives
    // nothing.
    if (!placeholder.startsWith(placeholderPrefix, Qt::CaseInsensitive))
        return std::nullopt;
    return byName(placeholder.mid(placeholderPrefix.size()));
}

} // namespace CodeLists
