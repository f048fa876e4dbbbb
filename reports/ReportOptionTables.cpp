/*
 * Lays out the report parameters window as constant data: the tab strips, the FormBuilder rows of
 * each filter, the code boxes and what each filter does, all gathered by Table into one
 * ReportParameterTable built on first use. Controls writes each code filter as an option pair plus
 * a text box through CODE_FILTER, and Filters says which list that box picks from or describes.
 * Both use the index scheme of the header, where the pair of box i is 2i and 2i + 1, so a code box
 * number must agree across Controls, CodeBoxes and Filters.
 */
#include "ReportOptionTables.h"

namespace ReportOptionTables {
namespace {

// Pages, numbered across the strips: 0 General Options, 1 Employee Filters, 2 Miscellaneous,
// 3 Others; 4 Personal and 5 Employment (on page 1); 6 Education and 7 Training (on page 2).
enum Page { General = 0, Others = 3, Personal = 4, Employment = 5, Education = 6, Training = 7 };

// The third field is OnWindow for the strip on the window itself, otherwise the page (numbered
// across strips) that holds the strip: Personal and Employment sit on page 1, Education and
// Training on page 2, matching Page.
const ReportTabStrip Strips[] = {
    {"sstOptions", {QStringLiteral("General Options"), QStringLiteral("Employee Filters"), QStringLiteral("Miscellaneous"),
                    QStringLiteral("Others")}, ReportTabStrip::OnWindow},
    {"sstEmployee", {QStringLiteral("Personal"), QStringLiteral("Employment")}, 1},
    {"sstMiscs", {QStringLiteral("Education"), QStringLiteral("Training")}, 2},
};

// A code filter: its option pair, then its box (with list button and description).
#define CODE_FILTER(box, page, frame, all, choose, caption)                                     \
    {FormKind::Options, optionOf(box), page, frame, all, box, optionOf(box) + 1, choose}, \
        {FormKind::Text, box, page, frame, caption, box}

// Each CODE_FILTER yields two rows: an Options row (its first option optionOf(box) captioned with
// "all", its second optionOf(box) + 1 with "choose"), then the Text box. Box 2 gives options 4 and
// 5 and text box 2. Code boxes stop at 23, whose pair 46 and 47 lies below the range options from
// 50, so no indexes clash. Range rows pass -1 where a code box would go; frame captions keep their
// blanks.
const FormControl Controls[] = {
    CODE_FILTER(0, General, " Employee Scope ", "All Employees", "Choose a particular employee", "Employee"),
    CODE_FILTER(1, General, " Employee Status ", "Any", "Choose a status ", "Status"),
    CODE_FILTER(2, General, " Department Scope ", "All departments", "Choose a department", "Department"),
    CODE_FILTER(3, General, " Report Group ", "All Groups", "Choose a particular group", "Group"),
    {FormKind::Options, DateOption, General, " Date Range ", "All days", -1, DateOption + 1, "Select date range"},
    {FormKind::Date, RangeFrom, General, " Date Range ", "From", -1},
    {FormKind::Date, RangeFrom + 1, General, " Date Range ", "To", -1},

    CODE_FILTER(5, Personal, " Civil Status Filter ", "Any Status", "Choose a Particular Civil Status", "Civil Status"),
    CODE_FILTER(6, Personal, " Gender Filter ", "Any Gender", "Choose a Particular Gender", "Gender"),
    CODE_FILTER(7, Personal, " Nationality Filter ", "Any Nationality", "Choose a Particular Nationality", "Nationality"),
    CODE_FILTER(8, Personal, " Religion Filter  ", "Any Religion", "Choose a Particular Religion", "Religion"),
    {FormKind::Options, AgeOption, Personal, " Age Range ", "All Ages", -1, AgeOption + 1, "Select Age Range"},
    {FormKind::Text, AgeFrom, Personal, " Age Range ", "From", -1},
    {FormKind::Text, AgeFrom + 1, Personal, " Age Range ", "To", -1},

    CODE_FILTER(19, Employment, " Position Filter ", "Any Position", "Choose a Particular Position", "Position"),
    CODE_FILTER(20, Employment, " Employment Type  / Employment Status", "Any Type", "Choose a Particular Employment Type",
                "Employment Type"),
    CODE_FILTER(21, Employment, " Salary Scheme ", "Any Scheme", "Choose a Particular Salary Scheme", "Salary Scheme"),
    CODE_FILTER(22, Employment, " Nature of Employment / Appointment ", "All", "Choose a Appointment", "Nature"),
    CODE_FILTER(23, Employment, " Section Code ", "Any Section", "Choose a Particular Section Code", "Section"),

    CODE_FILTER(9, Education, " Educational Attainment ", "Any ", "Choose a particular Educational Attainment",
                "Attainment"),
    CODE_FILTER(10, Education, " School Graduated ", "All School", "Choose a particular School", "School"),
    CODE_FILTER(4, Education, " Course Filter ", "All Courses", "Choose a particular course", "Course"),
    {FormKind::Options, SchoolYearOption, Education, " School Year ", "Any Year", -1, SchoolYearOption + 1,
     "Select Year Range"},
    {FormKind::Date, SchoolYearFrom, Education, " School Year ", "From", -1},
    {FormKind::Date, SchoolYearFrom + 1, Education, " School Year ", "To", -1},

    CODE_FILTER(11, Training, " Training Title ", "All Titles", "Choose a particular Training Title", "Title"),
    CODE_FILTER(12, Training, " Training Venue ", "All Venues", "Choose a particular Training Venue", "Venue"),
    CODE_FILTER(13, Training, " Training Conductor ", "All Conductors", "Choose a particular Training Conductor ",
                "Conductor"),
    {FormKind::Options, SONumberOption, Training, " S.O. Number ", "All S.O. Numbers", -1, SONumberOption + 1,
     "Select S.O. Number Range"},
    {FormKind::Text, SONumberFrom, Training, " S.O. Number ", "From", -1},
    {FormKind::Text, SONumberFrom + 1, Training, " S.O. Number ", "To", -1},
    {FormKind::Options, InternalCategory, Training, "Category", "Internal", -1, InternalCategory + 1, "External"},

    {FormKind::MultiLine, Remarks, Others, " Authorization Remarks ", "Remarks", -1},
};
#undef CODE_FILTER

// Fills all three fields of FormCodeBox with the same box number.
constexpr FormCodeBox codeBox(int box) { return {box, box, box}; }

// One entry for each code box in Controls, 0 to 13 then 19 to 23; 14 to 18 have no box.
const FormCodeBox CodeBoxes[] = {codeBox(0),  codeBox(1),  codeBox(2),  codeBox(3),  codeBox(4),
                                 codeBox(5),  codeBox(6),  codeBox(7),  codeBox(8),  codeBox(9),
                                 codeBox(10), codeBox(11), codeBox(12), codeBox(13), codeBox(19),
                                 codeBox(20), codeBox(21), codeBox(22), codeBox(23)};

using K = ReportFilter::Kind;

// A code filter whose list only picks.
constexpr ReportFilter picks(int box, CodeList list)
{
    // Fields not named keep ReportFilter's defaults, so a picking filter neither describes a typed
    // code nor answers F3 unless those defaults do.
    return {.kind = K::Code, .option = optionOf(box), .box = box, .pickList = list};
}
// One that also describes a code typed and left, and whose list F3 opens.
constexpr ReportFilter describes(int box, CodeList list, CodeList describeList, bool f3)
{
    // describeList can differ from pickList: box 4 picks from objCourse but describes a typed code
    // from objBuildPayroll, with F3 off.
    return {.kind = K::Code, .option = optionOf(box), .box = box, .pickList = list, .describesOnLeave = true,
            .describeList = describeList, .f3 = f3};
}

// One filter per code box, then the date, age, school year and S.O. ranges and the category
// choice. The order here need not follow Controls (box 4 comes after box 3 here but sits under
// Education there). The S.O. range is not paired, unlike the others.
const ReportFilter Filters[] = {
    describes(0, CodeList::objEmployee, CodeList::objEmployee, true),
    describes(1, CodeList::objEmployeeStatus, CodeList::objEmployeeStatus, true),
    describes(2, CodeList::objdepartment, CodeList::objdepartment, true),
    describes(3, CodeList::objRepGroup, CodeList::objRepGroup, true),
    // The course box names a payroll file when it is typed (the payroll reports print its name).
    describes(4, CodeList::objCourse, CodeList::objBuildPayroll, false),
    picks(5, CodeList::objCivilStatus),
    picks(6, CodeList::objGender),
    picks(7, CodeList::objNationality),
    picks(8, CodeList::objReligion),
    picks(9, CodeList::objEducCode),
    picks(10, CodeList::objSchool),
    picks(11, CodeList::objTrainingTitle),
    picks(12, CodeList::objTrainingVenue),
    picks(13, CodeList::objTrainingCon),
    picks(19, CodeList::objPosition),
    picks(20, CodeList::objEmployType),
    picks(21, CodeList::objPayCycle),
    picks(22, CodeList::objSerRemarks),
    picks(23, CodeList::objSectionCode),
    {.kind = K::DateRange, .option = DateOption, .box = RangeFrom, .paired = true},
    {.kind = K::TextRange, .option = AgeOption, .box = AgeFrom, .paired = true, .digitsOnly = true},
    // "Any Year" locks the school years and keeps their dates.
    {.kind = K::DateRange, .option = SchoolYearOption, .box = SchoolYearFrom, .keepsValues = true, .paired = true},
    {.kind = K::TextRange, .option = SONumberOption, .box = SONumberFrom},
    {.kind = K::Choice, .option = InternalCategory},
};

} // namespace

// The lambda runs once, on the first call, and C++ makes that first initialization of a
// function-local static happen only once even across threads; later calls return the same table.
const ReportParameterTable& Table()
{
    static const ReportParameterTable table = [] {
        ReportParameterTable t;
        t.caption = QStringLiteral(" Report Parameters ");
        // The arrays have static storage, so the table can refer to them for the whole run.
        t.strips = Strips;
        t.controls = Controls;
        t.codeBoxes = CodeBoxes;
        t.filters = Filters;
        t.names.text = QStringLiteral("txtReport");
        t.names.date = QStringLiteral("dtpRange");
        t.names.option = QStringLiteral("optReport");
        t.names.bracketed = true;
        return t;
    }();
    return table;
}

} // namespace ReportOptionTables
