#include "clsTabulon.h"

namespace {

struct ListDefinition {
    const char* name;
    const char* caption;
    LookupList::Source source;
};

using S = LookupList::Source;
// The order of the lists is the order of the properties in clsTabulon.h.
constexpr ListDefinition definitions[] = {
    {"objEmployee", "Employees", S::Employees},
    {"objdepartment", "Departments", S::Codes},
    {"objSectionCode", "Sections", S::Codes},
    {"objPosition", "Positions", S::Codes},
    {"objCompany", "Companies", S::Companies},
    {"objRepGroup", "Employee Classes", S::Codes},
    {"objBuildPayroll", "Payroll Files", S::Codes},
    {"objEmployeeStatus", "Employee Status", S::Codes},
    {"objEmployType", "Employment Types", S::Codes},
    {"objEmployMode", "Employment Modes", S::Codes},
    {"objPayCycle", "Pay Cycles", S::Codes},
    {"objTaxCode", "Tax Codes", S::Codes},
    {"objbank", "Banks", S::Codes},
    {"objSerRemarks", "Service Record Remarks", S::Codes},
    {"objGender", "Gender", S::Codes},
    {"objCivilStatus", "Civil Status", S::Codes},
    {"objNationality", "Nationalities", S::Codes},
    {"objReligion", "Religions", S::Codes},
    {"objBloodType", "Blood Types", S::Codes},
    {"objIQRating", "IQ Ratings", S::Codes},
    {"objRelationship", "Relationships", S::Codes},
    {"objZIPCode", "ZIP Codes", S::ZipCodes},
    {"objContactType", "Contact Types", S::Codes},
    {"objLeaveCode", "Leave Codes", S::Codes},
    {"objOTCode", "Overtime Codes", S::Codes},
    {"objAllowCode", "Allowance Codes", S::Codes},
    {"objAttendCode", "Attendance Codes", S::Codes},
    {"objHoliday", "Holidays", S::Codes},
    {"objMedType", "Medical Record Types", S::Codes},
    {"objTrainingTitle", "Training Titles", S::Codes},
    {"objTrainingVenue", "Training Venues", S::Codes},
    {"objTrainingCon", "Training Conductors", S::Codes},
    {"objExamTitle", "Examination Titles", S::Codes},
    {"objExamVenue", "Examination Venues", S::Codes},
    {"objEducCode", "Education Levels", S::Codes},
    {"objSchool", "Schools", S::Codes},
    {"objCourse", "Courses", S::Codes},
    {"objClubs", "Clubs and Organizations", S::Codes},
    {"objAccomp", "Accomplishments", S::Codes},
    {"objSkill", "Skills", S::Codes},
    {"objOffense", "Offenses", S::Codes},
};

} // namespace

clsTabulon::clsTabulon(Database& connection)
{
    for (const ListDefinition& d : definitions)
        lists_.push_back(std::make_unique<LookupList>(connection, QString::fromLatin1(d.name),
                                                      QString::fromLatin1(d.caption), d.source));
}

clsTabulon::~clsTabulon() = default;

void clsTabulon::InitConnection(QString& connectionText)
{
    connectionText_ = connectionText;
}

void clsTabulon::SetOptions(qint16 first, qint16 second, qint16 third)
{
    options_ = {first, second, third};
}

LookupList* clsTabulon::list(const QString& listName) const
{
    for (const auto& l : lists_)
        if (l->listName().compare(listName, Qt::CaseInsensitive) == 0)
            return l.get();
    return nullptr;
}

QStringList clsTabulon::codeListNames()
{
    QStringList out;
    for (const ListDefinition& d : definitions)
        if (d.source == S::Codes)
            out << QString::fromLatin1(d.name);
    return out;
}
