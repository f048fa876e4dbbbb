/*
 * Holds the employee file's layout as one constant table and hands it out as a read-only span.
 * Each entry gives a kind, the number of its box, a page from EmployeeFilePage, a row, a column, a
 * caption and optional flags. The entries for each tab come first, then the entries for that tab's
 * inner strips and frames. The tab pages Contacts, Dependents, Leaves, SpecialSkills, Offenses and
 * Photo have no entries of their own: all their boxes sit on inner frames. Photo has none at all.
 */
#include "EmployeeFileControls.h"

#include <array>

namespace {

using K = FileControlKind;
using namespace EmployeeFilePage;
using namespace FileControlFlag;

// Box numbers count separately for each family of boxes, so Date 12 and Text 12 are different
// boxes. Rows count separately within each page and column, and they need not be contiguous.
// Identification's left column skips row 2, and OtherDetails' right column starts at row 3, under
// the spouse rows. A PairRight entry reuses the row of the entry before it. Salary Grade and Step
// share row 4, and Years, Months and Days all share row 4 of DependentInfo. Every entry has a
// caption; "-" and "-->" are literal label texts. Flags default to 0 when they are left out.
const FileControl Controls[] = {
    // Identification
    {K::Text, 4, Identification, 0, 0, "Birthplace"},
    {K::Date, 0, Identification, 1, 0, "Birthdate"},
    {K::Text, 43, Identification, 3, 0, "Height (ft)", Narrow},
    {K::Text, 44, Identification, 4, 0, "Weight (lbs)", Narrow},
    {K::Text, 12, Identification, 5, 0, "Maiden Name"},
    {K::Text, 13, Identification, 6, 0, "Distinguishing Mark"},
    {K::Code, 6, Identification, 0, 1, "Nationality"},
    {K::Code, 7, Identification, 1, 1, "Religion"},
    {K::Code, 8, Identification, 2, 1, "Civil Status"},
    {K::Code, 9, Identification, 3, 1, "Gender"},
    {K::Code, 10, Identification, 4, 1, "Blood Type"},
    {K::Code, 11, Identification, 5, 1, "IQ Rating"},
    // Other details
    {K::Text, 14, OtherDetails, 0, 0, "Spouse's Name"},
    {K::Text, 15, OtherDetails, 1, 0, "Occupation"},
    {K::Text, 71, OtherDetails, 2, 0, "No. of Children", Narrow},
    {K::Text, 16, OtherDetails, 3, 0, "Father's Name"},
    {K::Text, 17, OtherDetails, 4, 0, "Occupation"},
    {K::Text, 18, OtherDetails, 5, 0, "Birth Place"},
    {K::Text, 19, OtherDetails, 6, 0, "Address"},
    {K::Text, 20, OtherDetails, 3, 1, "Mother's Name"},
    {K::Text, 21, OtherDetails, 4, 1, "Occupation"},
    {K::Text, 22, OtherDetails, 5, 1, "Birthplace"},
    {K::Text, 23, OtherDetails, 6, 1, "Address"},
    // Employment (the dates are on the strip in the right column)
    {K::Code, 24, Employment, 0, 0, "Department"},
    {K::Code, 74, Employment, 1, 0, "Section"},
    {K::Code, 25, Employment, 2, 0, "Position"},
    {K::Code, 26, Employment, 3, 0, "Employment Type"},
    {K::Code, 27, Employment, 4, 0, "Employee Status"},
    {K::Code, 28, Employment, 5, 0, "Employment Mode"},
    {K::Code, 29, Employment, 6, 0, "Report Group"},
    {K::Code, 50, Employment, 7, 0, "Nature"},
    {K::Text, 30, Employment, 8, 0, "Resign Reason"},
    {K::Text, 31, Employment, 9, 0, "Commendation"},
    {K::Date, 1, Dates1, 0, 0, "Date Hired"},
    {K::Date, 2, Dates1, 1, 0, "Date Resigned"},
    {K::Date, 7, Dates1, 2, 0, "Longevity Start"},
    {K::Date, 8, Dates1, 3, 0, "Masteral Start"},
    {K::Date, 10, Dates1, 4, 0, "Contract Start"},
    {K::Date, 11, Dates1, 5, 0, "Contract End"},
    {K::Date, 14, Dates2, 0, 0, "PRC Expiration"},
    {K::Date, 15, Dates2, 1, 0, "Casual Date"},
    {K::Date, 16, Dates2, 2, 0, "Probationary"},
    {K::Date, 17, Dates2, 3, 0, "Regularization"},
    {K::Date, 3, Dates2, 4, 0, "Salary Table Date"},
    // Wage and tax
    {K::Date, 9, WageAndTax, 0, 0, "Effectivity Date"},
    {K::Text, 72, WageAndTax, 1, 0, "Next Rate", Lookup | Narrow},
    {K::Text, 73, WageAndTax, 2, 0, "Previous Rate", Narrow},
    {K::Code, 38, WageAndTax, 3, 0, "Salary Scheme"},
    {K::Text, 52, WageAndTax, 4, 0, "Salary Grade", Narrow},
    {K::Text, 51, WageAndTax, 4, 0, "Step", Narrow | PairRight},
    {K::Text, 68, WageAndTax, 5, 0, "Item", Narrow},
    {K::Text, 63, WageAndTax, 5, 0, "-", Narrow | PairRight},
    {K::Code, 39, WageAndTax, 6, 0, "Tax Code"},
    {K::Check, 1, WageAndTax, 7, 0, "Additional Rate for Masteral"},
    {K::Rate, 35, BasicRate, 0, 0, "Monthly", Lookup},
    {K::Rate, 34, BasicRate, 1, 0, "Daily"},
    {K::Rate, 33, BasicRate, 2, 0, "Hourly"},
    {K::Rate, 32, BasicRate, 3, 0, "Minutely"},
    {K::Rate, 75, Lecture, 0, 0, "Monthly", Lookup},
    {K::Rate, 76, Lecture, 1, 0, "Daily"},
    {K::Rate, 77, Lecture, 2, 0, "Hourly"},
    {K::Rate, 78, Lecture, 3, 0, "Minutely"},
    {K::Rate, 79, Laboratory, 0, 0, "Monthly", Lookup},
    {K::Rate, 80, Laboratory, 1, 0, "Daily"},
    {K::Rate, 81, Laboratory, 2, 0, "Hourly"},
    {K::Rate, 82, Laboratory, 3, 0, "Minutely"},
    {K::Text, 5, Numbers, 0, 0, "TIN"},
    {K::Text, 45, Numbers, 1, 0, "SSS #"},
    {K::Text, 46, Numbers, 2, 0, "PHIC #"},
    {K::Text, 47, Numbers, 3, 0, "Pag-ibig #"},
    {K::Text, 48, Numbers, 0, 1, "PRC #"},
    {K::Text, 49, Numbers, 1, 1, "Bank Accnt #"},
    {K::Text, 92, Numbers, 2, 1, "PERAA #"},
    // Contacts
    {K::Text, 40, Address, 0, 0, "Street"},
    {K::Text, 41, Address, 1, 0, "Barangay"},
    {K::Code, 42, Address, 2, 0, "ZIP Code", MultiLine},
    {K::Text, 53, ContactNumbers, 0, 0, "Home #"},
    {K::Text, 54, ContactNumbers, 1, 0, "Business #"},
    {K::Text, 55, ContactNumbers, 2, 0, "Mobile #"},
    {K::Text, 56, ContactNumbers, 3, 0, "Fax #"},
    {K::Text, 57, ContactNumbers, 4, 0, "Email Address"},
    {K::Text, 58, ContactNumbers, 0, 1, "Web Site"},
    {K::Text, 59, ContactNumbers, 1, 1, "Others"},
    {K::Text, 60, ContactNumbers, 2, 1, "Contact Person"},
    {K::Text, 61, ContactNumbers, 3, 1, "Number / Info"},
    // Dependents
    {K::Text, 36, DependentInfo, 0, 0, "Name"},
    {K::Date, 4, DependentInfo, 1, 0, "Birthdate"},
    {K::Code, 62, DependentInfo, 2, 0, "Civil Status"},
    {K::Code, 37, DependentInfo, 3, 0, "Relationship"},
    {K::Text, 64, DependentInfo, 4, 0, "Years", Narrow},
    {K::Text, 70, DependentInfo, 4, 0, "Months", Narrow | PairRight},
    {K::Text, 69, DependentInfo, 4, 0, "Days", Narrow | PairRight},
    {K::Check, 0, DependentInfo, 5, 0, "Qualified Dependent"},
    {K::Check, 5, DependentInfo, 6, 0, "Tax Dependent"},
    // Leaves
    {K::Text, 85, LeaveLedger, 0, 0, "Vacation Leave", Narrow},
    {K::Used, 90, LeaveLedger, 0, 1, "-->", Narrow | Locked},
    {K::Text, 86, LeaveLedger, 1, 0, "Sick Leave", Narrow},
    {K::Used, 89, LeaveLedger, 1, 1, "-->", Narrow | Locked},
    {K::Code, 87, LeaveLedger, 2, 0, "Leave Code"},
    {K::Date, 12, LeaveLedger, 3, 0, "Start Date"},
    {K::Date, 13, LeaveLedger, 4, 0, "End Date"},
    {K::Check, 2, LeaveLedger, 3, 1, "Half day"},
    {K::Check, 3, LeaveLedger, 4, 1, "Without  Pay"},
    {K::Text, 88, LeaveLedger, 5, 0, "Remarks", MultiLine},
    // Special skills and offenses
    {K::Code, 66, SkillInfo, 0, 0, "Skill Code"},
    {K::Code, 65, OffenseInfo, 0, 0, "Offense Code", MultiLine},
    {K::Date, 5, OffenseInfo, 1, 0, "Start Date"},
    {K::Date, 6, OffenseInfo, 2, 0, "End Date"},
    {K::Text, 67, OffenseInfo, 3, 0, "Penalty"},
};

} // namespace

// The span covers the whole array, with its length taken from the array itself. An entry added to
// Controls therefore appears here with no count to update.
std::span<const FileControl> EmployeeFileControls()
{
    // The array has static storage, so the span stays valid for the life of the program.
    return Controls;
}
