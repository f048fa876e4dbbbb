/*
 * Holds the personnel main menu as one ordered table of entries (parent key, key, style, caption,
 * picture, shortcut, guarding right, disabled and hidden flags, the switch that shows it and a
 * tax-table mark) and derives two things from it: the item values the menu is built from, and
 * whether a dispatched key may run. PersonnelMenuCatalogue exposes the table in order, and
 * indexByKey maps each key to its position in it. PersonnelMenuItems turns every entry into
 * enabled and visible values from one user's rights and the company switches. MenuKeyPermitted
 * finds the entry that speaks for a key, through judgedBy or guardsOfKeysWithoutEntry when the key
 * has no entry of its own, and climbs from it to the top-level menu, refusing on any disabled
 * entry or any right not reading exactly "1". Every table is a function-local static, built on
 * first use and never changed afterwards, so positions taken from it stay valid.
 */
#include "modMenuCatalogue.h"

#include <QHash>

namespace {

using R = UserRight;
using S = MenuSwitch;

// parent, key, style, caption, picture, shift, key code, right, disabled, hidden, shown when, tax table entry.
// The order is the order of addition; the two children of "Directory - Active Employees"
// come after "Master List (Retirement Plan)", so they are listed there.
const MenuCatalogueEntry rows[] = {
    {"", "keyFile", MenuStyle::Marked, "&File", "", 0, 0, R::File, false, false, S::None, false},
    {"keyFile", "keyEmployeesIndividual", MenuStyle::Marked, "Employees File...", "keyEmployees", 0, 0, R::FileEmployeesIndividual, false, false, S::None, false},
    {"keyFile", "keyEmployeesDepartment", MenuStyle::Marked, "Employees File (Department)...", "", 0, 0, std::nullopt, true, true, S::None, false},
    {"keyFile", "keyEmployeesA2Z", MenuStyle::Marked, "Employees File (A-Z)...", "", 0, 0, std::nullopt, true, true, S::None, false},
    {"keyFile", "", MenuStyle::Separator, "", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyFile", "keyEmployeesServiceRecordIndividual", MenuStyle::Marked, "Service Record", "keyEmployeesServiceRecordIndividual", 0, 0, R::FileEmployeesServiceRecordIndividual, false, false, S::None, false},
    {"keyFile", "keyEmployeesMedicalRecordIndividual", MenuStyle::Marked, "Medical Record", "", 0, 0, R::FileEmployeesMedicalRecordIndividual, false, false, S::None, false},
    {"keyFile", "keyEmployeesServiceRecordDepartment", MenuStyle::Marked, "Service Record", "", 0, 0, R::FileEmployeesServiceRecordIndividual, false, true, S::None, false},
    {"keyFile", "keyEmployeesMedicalRecordDepartment", MenuStyle::Marked, "Medical Record", "", 0, 0, std::nullopt, false, true, S::None, false},
    {"keyFile", "", MenuStyle::Separator, "", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyFile", "keyEmployeesTrainingIndividual", MenuStyle::Marked, "Trainings", "", 0, 0, R::FileEmployeesTrainingIndividual, false, false, S::None, false},
    {"keyFile", "keyEmployeesEducationIndividual", MenuStyle::Marked, "Education", "", 0, 0, R::FileEmployeesEducationIndividual, false, false, S::None, false},
    {"keyFile", "keyEmployeesAccomplishmentIndividual", MenuStyle::Marked, "Accomplishments", "", 0, 0, R::FileEmployeesAccomplishmentIndividual, false, false, S::None, false},
    {"keyFile", "keyEmployeesAccomplishmentDepartment", MenuStyle::Marked, "Accomplishments", "", 0, 0, std::nullopt, false, true, S::None, false},
    {"keyFile", "keyEmployeesTrainingDepartment", MenuStyle::Marked, "Trainings", "", 0, 0, std::nullopt, false, true, S::None, false},
    {"keyFile", "keyEmployeesEducationDepartment", MenuStyle::Marked, "Education", "", 0, 0, std::nullopt, false, true, S::None, false},
    {"keyFile", "keyEmployeesMembershipDepartment", MenuStyle::Marked, "Memberships", "", 0, 0, std::nullopt, false, true, S::None, false},
    {"keyFile", "keyEmployeesMembershipIndividual", MenuStyle::Marked, "Memberships", "", 0, 0, R::FileEmployeesMembershipIndividual, false, false, S::None, false},
    {"keyFile", "keyEmployeesExaminationIndividual", MenuStyle::Marked, "Examination", "", 0, 0, R::FileEmployeesExaminationIndividual, false, false, S::None, false},
    {"keyFile", "keyEmployeesExaminationDepartment", MenuStyle::Marked, "Examination", "", 0, 0, std::nullopt, false, true, S::None, false},
    {"keyFile", "keyEmployeesAllowanceIndividual", MenuStyle::Marked, "Allowance", "", 0, 0, R::FileEmployeesAllowanceIndividual, false, false, S::None, false},
    {"keyFile", "keyEmployeesAllowanceDepartment", MenuStyle::Marked, "Allowance", "", 0, 0, std::nullopt, false, true, S::None, false},
    {"keyFile", "keyEmployeesAttendanceIndividual", MenuStyle::Marked, "Attendance", "", 0, 0, R::FileEmployeesAttendanceIndividual, false, false, S::None, false},
    {"keyFile", "keyEmployeesAttendanceDepartment", MenuStyle::Marked, "Attendance", "", 0, 0, std::nullopt, false, true, S::None, false},
    {"keyFile", "keyEmployeesOvertimeIndividual", MenuStyle::Marked, "Overtime", "", 0, 0, R::FileEmployeesOvertimeIndividual, false, false, S::None, false},
    {"keyFile", "keyEmployeesOvertimeDepartment", MenuStyle::Marked, "Overtime", "", 0, 0, std::nullopt, false, true, S::None, false},
    {"keyFile", "", MenuStyle::Separator, "", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyFile", "keyAppraisal", MenuStyle::Marked, "Appraisal", "", 0, 0, R::FileAppraisal, false, false, S::None, false},
    {"keyAppraisal", "keyWorkstaff", MenuStyle::Marked, "Workforce / Staff Appraisal", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyAppraisal", "keyManager", MenuStyle::Marked, "Manager Appraisal", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyFile", "", MenuStyle::Separator, "", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyFile", "keyFileBatchUpdateSalary", MenuStyle::Marked, "Batch Update Salary", "", 0, 0, R::FileBatchUpdateSalary, false, false, S::ViewBatchUpdateSalary, false},
    {"keyFile", "", MenuStyle::Separator, "", "", 0, 0, std::nullopt, false, false, S::ViewBatchUpdateSalary, false},
    {"keyFile", "keyExit", MenuStyle::Plain, "E&xit", "", 4, 81, std::nullopt, false, false, S::None, false},
    {"", "keySetup", MenuStyle::Plain, "&Setup", "", 0, 0, R::Setup, false, false, S::None, false},
    {"keySetup", "keyCompanyProfile", MenuStyle::Plain, "&Company Profile...", "", 0, 0, R::SetupCompanyProfile, false, false, S::None, false},
    {"keySetup", "", MenuStyle::Separator, "", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keySetup", "keySwitchCompany", MenuStyle::Plain, "Switch Company", "", 0, 0, R::SetupSwitchCompany, false, false, S::IsMultipleCompany, false},
    {"keySetup", "", MenuStyle::Separator, "", "", 0, 0, std::nullopt, false, false, S::IsMultipleCompany, false},
    {"keySetup", "keyMainBuildFile", MenuStyle::Plain, "&Main Build Files", "", 0, 0, R::SetupMainBuildFile, false, false, S::None, false},
    {"keyMainBuildFile", "keyDepartmentFile", MenuStyle::Plain, "&Departments List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMainBuildFile", "keyPositionFileList", MenuStyle::Plain, "Position List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMainBuildFile", "keyPositionFileLevel", MenuStyle::Plain, "Position Level", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMainBuildFile", "keySectionList", MenuStyle::Plain, "Section List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMainBuildFile", "", MenuStyle::Separator, "", "", 0, 0, std::nullopt, false, false, S::ViewPositionItemManager, false},
    {"keyMainBuildFile", "keyPositionFileItem", MenuStyle::Plain, "&Positions Item Manager", "", 0, 0, std::nullopt, false, false, S::ViewPositionItemManager, false},
    {"keyMainBuildFile", "keyPlantillaItemManager", MenuStyle::Plain, "Plantilla Item Manager", "", 0, 0, R::SetupPlantillaItemManager, false, false, S::ViewPositionItemManager, false},
    {"keyMainBuildFile", "keyPositionFile", MenuStyle::Plain, "&Employee List per Positions", "", 0, 0, std::nullopt, false, false, S::ViewPositionItemManager, false},
    {"keySetup", "", MenuStyle::Separator, "", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keySetup", "keyEmployeeSelection", MenuStyle::Plain, "Employee Selection...", "", 0, 0, R::SetupEmployeeSelection, false, false, S::None, false},
    {"keySetup", "", MenuStyle::Separator, "", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keySetup", "keyPersonnelBuildFile", MenuStyle::Plain, "&Personnel Build Files", "", 0, 0, R::SetupPersonnelBuildFile, false, false, S::None, false},
    {"keyPersonnelBuildFile", "keyAccomplishmentFile", MenuStyle::Plain, "&Accomplishment File", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyPersonnelBuildFile", "keySkillsFile", MenuStyle::Plain, "&Skills List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyPersonnelBuildFile", "keyOffenseFile", MenuStyle::Plain, "&Offense List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyPersonnelBuildFile", "keyTrainingFile", MenuStyle::Plain, "&Training List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyPersonnelBuildFile", "keyEducationFile", MenuStyle::Plain, "&Education List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyPersonnelBuildFile", "keyCourseFile", MenuStyle::Plain, "Co&urses List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyPersonnelBuildFile", "keyClubsFile", MenuStyle::Plain, "&Clubs List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyPersonnelBuildFile", "keyExaminationFile", MenuStyle::Plain, "E&xaminations List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyPersonnelBuildFile", "keyTrainingConductorFile", MenuStyle::Plain, "Training Con&ductors List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyPersonnelBuildFile", "keyTrainingVenueFile", MenuStyle::Plain, "Training &Venues List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyPersonnelBuildFile", "keyExaminationVenueFile", MenuStyle::Plain, "Examination Ve&nues List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyPersonnelBuildFile", "keyMedicalRecordTypeFile", MenuStyle::Plain, "&Medical Record Types List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keySetup", "", MenuStyle::Separator, "", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keySetup", "keyMiscBuildFile", MenuStyle::Plain, "M&iscellaneous Build Files", "", 0, 0, R::SetupMiscBuildFile, false, false, S::None, false},
    {"keyMiscBuildFile", "keyEmployeeClassFile", MenuStyle::Plain, "&Employee Class List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMiscBuildFile", "keyEmploymentStatusFile", MenuStyle::Plain, "Emp&loyment Class List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMiscBuildFile", "keyCivilStatusFile", MenuStyle::Plain, "Civil Stat&us List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMiscBuildFile", "keyHolidayFile", MenuStyle::Plain, "&Holidays List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMiscBuildFile", "keyContactTypeFile", MenuStyle::Plain, "&Contact Types List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMiscBuildFile", "keySchoolFile", MenuStyle::Plain, "&Schools List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMiscBuildFile", "keyTabulonGroupFile", MenuStyle::Plain, "&Payroll Groups List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMiscBuildFile", "keyBloodTypeFile", MenuStyle::Plain, "&Blood Types List ", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMiscBuildFile", "keyAddressFile", MenuStyle::Plain, "&Address List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMiscBuildFile", "keyReligionFile", MenuStyle::Plain, "Rel&igions List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMiscBuildFile", "keyGenderFile", MenuStyle::Plain, "&Genders List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMiscBuildFile", "keyIQRateFile", MenuStyle::Plain, "I&Q Rates List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMiscBuildFile", "keyNationalityFile", MenuStyle::Plain, "&Nationality List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMiscBuildFile", "keyRelationshipFile", MenuStyle::Plain, "&Relationships List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMiscBuildFile", "keyEmploymentTypeFile", MenuStyle::Plain, "Employment &Types List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMiscBuildFile", "keyEmploymentModeFile", MenuStyle::Plain, "Employment &Modes List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMiscBuildFile", "keyServiceRemarksFile", MenuStyle::Plain, "Service Recor&d Remarks List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMiscBuildFile", "keyPayCycleFile", MenuStyle::Plain, "Pay C&ycles List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMiscBuildFile", "keyTaxCodeFile", MenuStyle::Plain, "Ta&x Codes List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMiscBuildFile", "keyBankFile", MenuStyle::Plain, "Ban&ks List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMiscBuildFile", "keyAllowanceCodeFile", MenuStyle::Plain, "Allo&wance Codes List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMiscBuildFile", "keyOvertimeCodeFile", MenuStyle::Plain, "&Overtime Codes List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyMiscBuildFile", "keyLeaveCodeFile", MenuStyle::Plain, "Lea&ve Types List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keySetup", "", MenuStyle::Separator, "", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keySetup", "keyTaxTable", MenuStyle::Plain, "&Tax Table", "", 0, 0, R::SetupTaxTable, false, false, S::None, true},
    {"keySetup", "keySalaryTable", MenuStyle::Plain, "&Salary Table", "", 0, 0, R::SetupSalaryTable, false, false, S::None, true},
    {"", "keyReport", MenuStyle::Plain, "&Reports", "", 0, 0, R::Reports, false, false, S::None, false},
    {"keyReport", "keyPIS", MenuStyle::Marked, "Personal Information Sheet", "", 0, 0, R::ReportsServiceRecordsReport, false, false, S::None, false},
    {"keyReport", "keyServiceRecordsReport", MenuStyle::Marked, "Service Records", "", 0, 0, R::ReportsServiceRecordsReport, false, false, S::None, false},
    {"keyServiceRecordsReport", "keyServiceRecords", MenuStyle::Marked, "Standard", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyServiceRecordsReport", "keyServiceRecordsWithoutSignatory", MenuStyle::Marked, "Without Signatory", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyServiceRecordsReport", "keyServiceRecordswithDTR", MenuStyle::Marked, "Service Record WITH DTR - Individual", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyReport", "keyTrainingHead", MenuStyle::Marked, "Trainings", "", 0, 0, R::ReportsTrainingHead, false, false, S::None, false},
    {"keyTrainingHead", "keyTrainings", MenuStyle::Marked, "Master List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyTrainingHead", "keyTrainingsIndividual", MenuStyle::Marked, "Per Individual", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyReport", "keyCertificates", MenuStyle::Marked, "Certificates / Letter", "", 0, 0, R::ReportsCertificates, false, false, S::None, false},
    {"keyCertificates", "keyCertificatesEmployment", MenuStyle::Marked, "Employment Certificate", "", 0, 0, R::ReportsCertificates, false, false, S::None, false},
    {"keyCertificates", "keyCertificatesAppointment", MenuStyle::Marked, "Letter of Appointment", "", 0, 0, R::ReportsCertificates, false, false, S::None, false},
    {"keyReport", "keyAccomplishments", MenuStyle::Marked, "Accomplishments", "", 0, 0, R::ReportsAccomplishments, false, false, S::None, false},
    {"keyReport", "keyOffenses", MenuStyle::Marked, "Offenses", "", 0, 0, R::ReportsOffenses, false, false, S::None, false},
    {"keyReport", "keyDependents", MenuStyle::Marked, "Dependents", "", 0, 0, R::ReportsDependents, false, false, S::None, false},
    {"keyReport", "keyEducations", MenuStyle::Marked, "Education", "", 0, 0, R::ReportsEducations, false, false, S::None, false},
    {"keyReport", "keyExaminations", MenuStyle::Marked, "Examinations", "", 0, 0, R::ReportsExaminations, false, false, S::None, false},
    {"keyReport", "keyLeaves", MenuStyle::Marked, "Leaves Ledger", "", 0, 0, R::ReportsLeaves, false, false, S::None, false},
    {"keyLeaves", "keyLeavesPL", MenuStyle::Marked, "Paternity Leave", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyLeaves", "keyLeavesML", MenuStyle::Marked, "Maternity Leave", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyLeaves", "keyLeavesSL", MenuStyle::Marked, "Sick Leave", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyLeaves", "keyLeavesVL", MenuStyle::Marked, "Vacation Leave", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyLeaves", "keyLeavesStudL", MenuStyle::Marked, "Study Leave", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyLeaves", "keyLeavesSusL", MenuStyle::Marked, "Suspension", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyLeaves", "keyLeavesEL", MenuStyle::Marked, "Emergency Leave", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyLeaves", "keyLeavesOB", MenuStyle::Marked, "Official Business", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyReport", "keyPosition", MenuStyle::Marked, "Position", "", 0, 0, R::ReportsPosition, false, false, S::None, false},
    {"keyReport", "keySalariesAndWages", MenuStyle::Marked, "Salaries and Wages", "", 0, 0, R::ReportsSalariesAndWages, false, false, S::None, false},
    {"keySalariesAndWages", "keySalariesAndWagesA2Z", MenuStyle::Marked, "Alphabetical", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keySalariesAndWages", "keySalariesAndWagesDepartment", MenuStyle::Marked, "Departmental", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keySalariesAndWages", "keySalariesAndWagesBySalary", MenuStyle::Marked, "By Salary", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyReport", "", MenuStyle::Separator, "", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyReport", "keyEmployeeListings", MenuStyle::Marked, "Employee Listings", "", 0, 0, R::ReportsEmployeeListings, false, false, S::None, false},
    {"keyEmployeeListings", "keyEmployeeListingsMasterList", MenuStyle::Marked, "Master List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsMasterList", "keyEmployeeListingsMasterListA2Z", MenuStyle::Marked, "Alphabetical", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsMasterList", "keyEmployeeListingsMasterListDepartment", MenuStyle::Marked, "Departmental", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListings", "keyEmployeeListingsEmployeeList", MenuStyle::Marked, "List of Employees", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsEmployeeList", "keyEmployeeListingsEmployeeListA2Z", MenuStyle::Marked, "Alphabetical", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsEmployeeList", "keyEmployeeListingsEmployeeListDepartment", MenuStyle::Marked, "Departmental", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsEmployeeList", "keyEmployeeListingsEmployeeListJobLevel", MenuStyle::Marked, "By Job Level", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListings", "keyEmployeeListingsCurrent201Print", MenuStyle::Marked, "Current 201", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsCurrent201Print", "keyEmployeeListingsCurrent201A2Z", MenuStyle::Marked, "Alphabetical", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsCurrent201Print", "keyEmployeeListingsCurrent201", MenuStyle::Marked, "Departmental", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListings", "keyEmployeeListingsMasterListSGReport", MenuStyle::Marked, "Master List with SG", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsMasterListSGReport", "keyEmployeeListingsMasterListSGA2Z", MenuStyle::Marked, "Alphabetical", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsMasterListSGReport", "keyEmployeeListingsMasterListSGDepartment", MenuStyle::Marked, "Departmental", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListings", "keyEmployeeListingsMasterListItemPage", MenuStyle::Marked, "Master List (Item Number && Page)", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsMasterListItemPage", "keyEmployeeListingsMasterListItemPageA2Z", MenuStyle::Marked, "Alphabetical", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsMasterListItemPage", "keyEmployeeListingsMasterListItemPageDepartment", MenuStyle::Marked, "Departmental", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListings", "keyEmployeeListingsMasterListNumberName", MenuStyle::Marked, "Master List (Employee Number && Name)", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsMasterListNumberName", "keyEmployeeListingsMasterListNumberNameA2Z", MenuStyle::Marked, "Alphabetical", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsMasterListNumberName", "keyEmployeeListingsMasterListNumberNameDepartment", MenuStyle::Marked, "Departmental", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListings", "keyEmployeeListingsMasterListNumberNameBroken", MenuStyle::Marked, "Master List (Employee Number && Name Broken)", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsMasterListNumberNameBroken", "keyEmployeeListingsMasterListNumberNameBrokenA2Z", MenuStyle::Marked, "Alphabetical", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsMasterListNumberNameBroken", "keyEmployeeListingsMasterListNumberNameBrokenDepartment", MenuStyle::Marked, "Departmental", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListings", "keyEmployeeListingsMasterWithNumbersPrint", MenuStyle::Marked, "Master List (w/ Numbers)", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsMasterWithNumbersPrint", "keyEmployeeListingsMasterWithNumbersA2Z", MenuStyle::Marked, "Alphabetical", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsMasterWithNumbersPrint", "keyEmployeeListingsMasterWithNumbers", MenuStyle::Marked, "Departmental", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListings", "keyEmployeeListingsEmployeeStatusPrint", MenuStyle::Marked, "Employee Status", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsEmployeeStatusPrint", "keyEmployeeListingsEmployeeStatusA2Z", MenuStyle::Marked, "Alphabetical", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsEmployeeStatusPrint", "keyEmployeeListingsEmployeeStatus", MenuStyle::Marked, "Departmental", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListings", "keyEmployeeListingsETDByDatePrint", MenuStyle::Marked, "Employees' ETD (By Date)", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsETDByDatePrint", "keyEmployeeListingsETDByDateA2Z", MenuStyle::Marked, "Alphabetical", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsETDByDatePrint", "keyEmployeeListingsETDByDate", MenuStyle::Marked, "Departmental", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListings", "keyEmployeeListingsDateHired", MenuStyle::Marked, "Employees' Date Hired", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsDateHired", "keyEmployeeListingsDateHiredByMonth", MenuStyle::Marked, " By Month ", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsDateHiredByMonth", "keyEmployeeListingsDateHiredByMonthA2Z", MenuStyle::Marked, "Alphabetical", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsDateHiredByMonth", "keyEmployeeListingsDateHiredByMonthDepartment", MenuStyle::Marked, "Departmental", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsDateHired", "keyEmployeeListingsDateHiredByYearsOfService", MenuStyle::Marked, " By Years of Service ", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsDateHiredByYearsOfService", "keyEmployeeListingsDateHiredByYearsOfServiceA2Z", MenuStyle::Marked, "Alphabetical", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsDateHiredByYearsOfService", "keyEmployeeListingsDateHiredByYearsOfServiceDepartment", MenuStyle::Marked, "Departmental", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListings", "keyEmployeeListingsNumberOfEmployee", MenuStyle::Marked, "Number of Employees Per Department", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListings", "keyEmployeeListingsRankAndFileEmployeeList", MenuStyle::Marked, "Rank-and-File Employee List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsRankAndFileEmployeeList", "keyEmployeeListingsRankAndFileEmployeeListA2Z", MenuStyle::Marked, "Alphabetical", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsRankAndFileEmployeeList", "keyEmployeeListingsRankAndFileEmployeeListDepartment", MenuStyle::Marked, "Departmental", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListings", "keyEmployeeListingsDateEmploymentEmployeeList", MenuStyle::Marked, "Master List (w/ Date Employment)", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsDateEmploymentEmployeeList", "keyEmployeeListingsEmployeeListCasualDate", MenuStyle::Marked, "Casual Date", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsEmployeeListCasualDate", "keyEmployeeListingsEmployeeListCasualDateA2Z", MenuStyle::Marked, "Alphabetical", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsEmployeeListCasualDate", "keyEmployeeListingsEmployeeListCasualDateA2ZByMonth", MenuStyle::Marked, "Alphabetical Order By Month", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsEmployeeListCasualDate", "keyEmployeeListingsEmployeeListCasualDateA2ZByYear", MenuStyle::Marked, "Alphabetical Order By Year", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsEmployeeListCasualDate", "keyEmployeeListingsEmployeeListCasualDateDepartment", MenuStyle::Marked, "Departmental", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsEmployeeListCasualDate", "keyEmployeeListingsEmployeeListCasualDateDepartmentByMonth", MenuStyle::Marked, "Departmental Order By Month", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsEmployeeListCasualDate", "keyEmployeeListingsEmployeeListCasualDateDepartmentByYear", MenuStyle::Marked, "Departmental Order By Year", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsDateEmploymentEmployeeList", "keyEmployeeListingsEmployeeListProbationaryDate", MenuStyle::Marked, "Probationary Date", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsEmployeeListProbationaryDate", "keyEmployeeListingsEmployeeListProbationaryDateA2Z", MenuStyle::Marked, "Alphabetical", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsEmployeeListProbationaryDate", "keyEmployeeListingsEmployeeListProbationaryDateA2ZByMonth", MenuStyle::Marked, "Alphabetical Order By Month", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsEmployeeListProbationaryDate", "keyEmployeeListingsEmployeeListProbationaryDateA2ZByYear", MenuStyle::Marked, "Alphabetical Order By Year", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsEmployeeListProbationaryDate", "keyEmployeeListingsEmployeeListProbationaryDateDepartment", MenuStyle::Marked, "Departmental", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsEmployeeListProbationaryDate", "keyEmployeeListingsEmployeeListProbationaryDateDepartmentByMonth", MenuStyle::Marked, "Departmental Order By Month", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsEmployeeListProbationaryDate", "keyEmployeeListingsEmployeeListProbationaryDateDepartmentByYear", MenuStyle::Marked, "Departmental Order By Year", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsDateEmploymentEmployeeList", "keyEmployeeListingsEmployeeListRegularizationDate", MenuStyle::Marked, "Regularization Date", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsEmployeeListRegularizationDate", "keyEmployeeListingsEmployeeListRegularizationDateA2Z", MenuStyle::Marked, "Alphabetical", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsEmployeeListRegularizationDate", "keyEmployeeListingsEmployeeListRegularizationDateA2ZByMonth", MenuStyle::Marked, "Alphabetical Order By Month", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsEmployeeListRegularizationDate", "keyEmployeeListingsEmployeeListRegularizationDateA2ZByYear", MenuStyle::Marked, "Alphabetical Order By Year", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsEmployeeListRegularizationDate", "keyEmployeeListingsEmployeeListRegularizationDateDepartment", MenuStyle::Marked, "Departmental", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsEmployeeListRegularizationDate", "keyEmployeeListingsEmployeeListRegularizationDateDepartmentByMonth", MenuStyle::Marked, "Departmental Order By Month", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsEmployeeListRegularizationDate", "keyEmployeeListingsEmployeeListRegularizationDateDepartmentByYear", MenuStyle::Marked, "Departmental Order By Year", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListings", "keyEmployeeListingsDirectoryActive", MenuStyle::Marked, "Directory - Active Employees", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListings", "", MenuStyle::Separator, "", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListings", "keyEmployeeListingsRetirementPlanMasterList", MenuStyle::Marked, "Master List (Retirement Plan)", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsDirectoryActive", "keyEmployeeListingsDirectoryActiveA2Z", MenuStyle::Marked, "Alphabetical", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsDirectoryActive", "keyEmployeeListingsDirectoryActiveDepartment", MenuStyle::Marked, "Departmental", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListings", "", MenuStyle::Separator, "", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListings", "keyEmployeeChecklist", MenuStyle::Marked, "Checklist", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyReport", "keyAlphaList", MenuStyle::Marked, "AlphaList", "", 0, 0, R::ReportsAlphaList, false, false, S::None, false},
    {"keyAlphaList", "keyAlphaListMasterTINNumber", MenuStyle::Marked, "TIN Numbers", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyAlphaList", "keyAlphaListMasterPhilHealthNumber", MenuStyle::Marked, "Philhealth Numbers", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyAlphaList", "keyAlphaListMasterPag-ibigNumber", MenuStyle::Marked, "Pagibig Numbers", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyAlphaList", "keyAlphaListMasterSSSGSISNumber", MenuStyle::Marked, "SSS/GSIS Numbers", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyAlphaList", "keyAlphaListMasterPRCNumber", MenuStyle::Marked, "PRC Numbers", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyAlphaList", "keyAlphaListMasterPERAANumber", MenuStyle::Marked, "PERAA Numbers", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyAlphaList", "keyAlphaListMasterBankAccountNumber", MenuStyle::Marked, "Bank Account Numbers", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyReport", "keyEmployeeListingsMedicalSpecsPrint", MenuStyle::Marked, "Medical Specialists", "", 0, 0, R::ReportsEmployeeListingsMedicalSpecsPrint, false, false, S::None, false},
    {"keyEmployeeListingsMedicalSpecsPrint", "keyEmployeeListingsMedicalSpecsA2Z", MenuStyle::Marked, "Alphabetical", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeListingsMedicalSpecsPrint", "keyEmployeeListingsMedicalSpecs", MenuStyle::Marked, "Departmental", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyReport", "keyEmployeeExpiringDates", MenuStyle::Marked, "Expiring Dates", "", 0, 0, R::ReportsExpiringContracts, false, false, S::None, false},
    {"keyEmployeeExpiringDates", "keyEmployeeExpiringPRC", MenuStyle::Marked, "Expiring PRC", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeExpiringDates", "keyEmployeeForEvaluation", MenuStyle::Marked, "For Regularization", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeExpiringDates", "keyEmployeeExpiringContract", MenuStyle::Marked, "Expiring Contract", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeExpiringDates", "keyEmployeeExpiring_All", MenuStyle::Marked, "ALL", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyReport", "keyDueLists", MenuStyle::Marked, "Due Lists", "", 0, 0, R::ReportsExpiringContracts, false, false, S::None, false},
    {"keyDueLists", "keyDueRegularization", MenuStyle::Marked, "For Regularization", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyDueLists", "keyDueContractRenewal", MenuStyle::Marked, "For Renewal of Contract", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyDueLists", "keyDuePRCRenewal", MenuStyle::Marked, "For Renewal of PRC", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyReport", "keyEmployeeExpiredContract", MenuStyle::Marked, "Contract Expiration", "", 0, 0, R::ReportsEmployeeExpiredContract, false, false, S::None, false},
    {"keyEmployeeExpiredContract", "keyEmployeeExpiredContractPrintA2Z", MenuStyle::Marked, "Alphabetical", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyEmployeeExpiredContract", "keyEmployeeExpiredContractPrint", MenuStyle::Marked, "Departmental", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyReport", "", MenuStyle::Separator, "", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyReport", "keyBirthDatesReport", MenuStyle::Marked, "Birthdates", "", 0, 0, R::ReportsBirthDatesReport, false, false, S::None, false},
    {"keyBirthDatesReport", "keyBirthDates", MenuStyle::Marked, "Order by Month", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyBirthDatesReport", "keyBirthDatesYear", MenuStyle::Marked, "Order by Year", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyBirthDatesReport", "keyBirthDatesMaster", MenuStyle::Marked, "Master List", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyBirthDatesReport", "keyBirthDatesMasterDepartmental", MenuStyle::Marked, "Master List (Departmental)", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyReport", "", MenuStyle::Separator, "", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyReport", "keyPlantillaPrint", MenuStyle::Marked, "Plantilla", "", 0, 0, R::ReportsPlantillaPrint, false, false, S::None, false},
    {"keyPlantillaPrint", "keyPlantillaA2Z", MenuStyle::Marked, "By Item Number", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyPlantillaPrint", "keyPlantilla", MenuStyle::Marked, "Departmental", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyReport", "keyPlantillaListPrint", MenuStyle::Marked, "Plantilla Checklist", "", 0, 0, R::ReportsPlantillaListPrint, false, false, S::None, false},
    {"keyPlantillaListPrint", "keyPlantillaListA2Z", MenuStyle::Marked, "By Position", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyPlantillaListPrint", "keyPlantillaList", MenuStyle::Marked, "Departmental", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyPlantillaListPrint", "", MenuStyle::Separator, "", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyPlantillaListPrint", "keyPlantillaListVacants", MenuStyle::Marked, "Vacant Positions", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyReport", "", MenuStyle::Separator, "", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"keyReport", "keyNOSIPrintout", MenuStyle::Marked, "NOSI Printout", "", 0, 0, R::ReportsNOSIPrintout, false, false, S::None, false},
    {"keyReport", "keyNOSAPrintout", MenuStyle::Marked, "NOSA Printout", "", 0, 0, R::ReportsNOSAPrintout, false, false, S::None, false},
    {"keyReport", "keyAuthorization", MenuStyle::Marked, "Authorization", "", 0, 0, R::ReportsAuthorization, false, false, S::None, false},
    {"keyReport", "keyW2Form", MenuStyle::Marked, "W-2 Form", "", 0, 0, R::ReportsW2Form, false, false, S::None, false},
    {"keyReport", "keyMainReport", MenuStyle::Plain, "Main Report", "", 0, 0, std::nullopt, false, false, S::None, false},
    {"", "keyMaintenance", MenuStyle::Plain, "&Maintenance", "", 0, 0, R::Maintenance, false, false, S::None, false},
    {"keyMaintenance", "keyUserSettings", MenuStyle::Plain, "User Settings", "", 0, 0, std::nullopt, false, false, S::None, false},
};

// Gives the text of the company switch that a MenuSwitch names; callers compare it with "1". The
// result is a reference, so it must outlive the call: the three named switches are members of the
// caller's MenuSwitchValues, and None falls through to a function-local static.
const QString& switchValue(const MenuSwitchValues& s, MenuSwitch which)
{
    // Only the three switches that the table uses have a field here. None breaks out of the
    // switch, so control still reaches a return statement instead of running off the end of a
    // function that returns a value.
    switch (which) {
    // Each case returns the member of the same name, so adding a MenuSwitch means adding both a
    // case here and a field to MenuSwitchValues.
    case MenuSwitch::ViewBatchUpdateSalary:
        return s.ViewBatchUpdateSalary;
    case MenuSwitch::IsMultipleCompany:
        return s.IsMultipleCompany;
    case MenuSwitch::ViewPositionItemManager:
        return s.ViewPositionItemManager;
    // PersonnelMenuItems tests shownWhen against None before calling, so this case is not reached
    // from there; it keeps the switch covering every enumerator.
    case MenuSwitch::None:
        break;
    }
    // The value is static so that the reference handed back still refers to a live object after
    // the function returns; a local would dangle.
    static const QString none;
    return none;
}

// Maps the key of each keyed entry to its position in the catalogue. MenuKeyPermitted uses it both
// to find the entry for a key and to climb from an entry to its parent.
const QHash<QString, int>& indexByKey()
{
    // The lambda runs once, on the first call. The language guarantees that a function-local
    // static is initialised only once, even when several threads reach it together. The positions
    // stay valid because the catalogue is itself a static that is never modified.
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        // Going through PersonnelMenuCatalogue makes the catalogue exist before it is indexed,
        // whichever of the two functions happens to be called first.
        const auto& catalogue = PersonnelMenuCatalogue();
        // Separators are skipped because they carry no key that anything looks up. QHash::insert
        // replaces an existing value, so a key that appeared on two rows would keep the position
        // of the later row.
        for (int i = 0; i < catalogue.size(); ++i)
            if (!catalogue[i].isSeparator())
                h.insert(catalogue[i].key, i);
        return h;
    }();
    // The reference remains valid for the life of the program, so callers may hold on to it.
    return index;
}

} // namespace

// The whole table in the order of its rows, which is the order the entries are added to the menu.
// Callers that build the menu depend on that order.
const QVector<MenuCatalogueEntry>& PersonnelMenuCatalogue()
{
    // The vector is copied once from the constant array by the range constructor, and every later
    // call returns that same vector. A position into it, such as those kept by indexByKey, is
    // therefore also a row number of the array.
    static const QVector<MenuCatalogueEntry> catalogue(std::begin(rows), std::end(rows));
    return catalogue;
}

// Produces one MenuItemValues per catalogue entry, in catalogue order, with enabled and visible
// worked out for one user and one company. The tax-table entries are the only ones that can be
// left out of the result.
QVector<MenuItemValues> PersonnelMenuItems(const clsUserSettings& rights, const MenuSwitchValues& switches)
{
    // The tax and salary tables are offered unless the switch reads exactly "0"; "1" or any other
    // text keeps them. For example, with VWTaxTableOnPersonnel "0", withTaxTables is false, so
    // keyTaxTable and keySalaryTable are skipped.
    const bool withTaxTables = switches.VWTaxTableOnPersonnel != QLatin1String("0");
    QVector<MenuItemValues> items;
    for (const MenuCatalogueEntry& e : PersonnelMenuCatalogue()) {
        // These entries are dropped, not just hidden, so the result is then two items shorter than
        // the catalogue. From that point on, a position in the result is no longer the same as a
        // position in the catalogue.
        if (e.taxTableEntry && !withTaxTables)
            continue;
        // The layout fields are copied from the entry unchanged; only enabled and visible depend
        // on the arguments.
        MenuItemValues v;
        v.parent = e.parent;
        v.key = e.key;
        v.style = e.style;
        v.caption = e.caption;
        v.picture = e.picture;
        // Shift and key code together form the entry's shortcut. Exit is the only row with values
        // other than 0 (4 and 81).
        v.shift = e.shift;
        v.keyCode = e.keyCode;
        // Only the exact text "1" grants: "0", the empty text and anything else withhold.
        v.enabled = !e.disabled && (!e.right || rights.right(*e.right) == QLatin1String("1"));
        // An item is visible when its entry is not hidden and either has no switch or has a switch
        // that reads exactly "1". For example, Batch Update Salary with its right "1" and
        // ViewBatchUpdateSalary "0" ends up enabled but not visible. The separator below it is
        // tied to the same switch and hides with it.
        v.visible = !e.hidden
            && (e.shownWhen == MenuSwitch::None || switchValue(switches, e.shownWhen) == QLatin1String("1"));
        // Enabled looks only at the entry's own flag and right, never at its parents'. A child
        // under a withheld parent keeps enabled true here; MenuKeyPermitted is where the parents
        // are taken into account.
        items.push_back(v);
    }
    return items;
}

// Keys that the dispatch runs although no catalogue entry carries them, and that are judged as
// part of the File menu; judgedBy in MenuKeyPermitted maps each of them to keyFile.
const QStringList& MenuKeysWithoutEntry()
{
    // Built once on first call; there is a single key in the list.
    static const QStringList keys = {
        QStringLiteral("keyEmployeesAttendanceA2Z"),
    };
    return keys;
}

namespace {

// Keys that the dispatch runs although no entry carries them, and what guards each: the entry
// of the same kind whose way through the menu stands for the key, and a right of the key's own
// where one is defined for it. Keys of this kind that are not listed here (the leave type
// list, the payroll file) have no right to guard them and are refused.
struct GuardOfKey {
    // The key of the catalogue entry whose path up to the top-level menu decides this key. It is
    // stored as a Latin-1 C string and turned into a QString when used.
    const char* entry;
    // An extra right that must read "1" before the entry's path is even looked at; nullopt when
    // the key has no right of its own.
    std::optional<UserRight> right;
};

// Looked up by the dispatched key; a key found here is judged through its guard instead of through
// judgedBy.
const QHash<QString, GuardOfKey>& guardsOfKeysWithoutEntry()
{
    // Built once on first call, like the other tables, and never changed afterwards.
    static const QHash<QString, GuardOfKey> guards = [] {
        QHash<QString, GuardOfKey> h;
        // keyLeavesAll is judged as the Leaves Ledger entry, so ReportsLeaves and then Reports
        // must both read "1".
        h.insert(QStringLiteral("keyLeavesAll"), {"keyLeaves", std::nullopt});
        // Directory - Active Employees has no right of its own, so keyDirectory ends up needing
        // ReportsEmployeeListings (on its parent) and Reports.
        h.insert(QStringLiteral("keyDirectory"), {"keyEmployeeListingsDirectoryActive", std::nullopt});
        // These nine AlphaList report keys all share the AlphaList entry, so ReportsAlphaList and
        // Reports decide every one of them.
        for (const char* key : {"keyAlphaListMaster", "keyAlphaListMasterNumber", "keyAlphaListMasterDateHired",
                                "keyAlphaListMasterSummary", "keyAlphaListMarriedFemale", "keyAlphaListMarriedMale",
                                "keyAlphaListMedicalSpecialist", "keyAlphaListNewEmployees", "keyAlphaListNewPersonnel"})
            h.insert(QString::fromLatin1(key), {"keyAlphaList", std::nullopt});
        // Both keys of the hospital personnel list first need their own print right. They are then
        // judged by the Reports entry: ReportsListofHospitalPersonnelPrint "1" and Reports "1"
        // permit; any other text in either one refuses.
        for (const char* key : {"keyListofHospitalPersonnel", "keyListofHospitalPersonnelA2Z"})
            h.insert(QString::fromLatin1(key), {"keyReport", UserRight::ReportsListofHospitalPersonnelPrint});
        // The same pattern as above: ReportsListofNewEmployeesPrint first, then the Reports entry.
        for (const char* key : {"keyListofNewEmployees", "keyListofNewEmployeesA2Z"})
            h.insert(QString::fromLatin1(key), {"keyReport", UserRight::ReportsListofNewEmployeesPrint});
        // A key inserted twice would keep its later guard, since insert replaces.
        return h;
    }();
    // The reference remains valid for the life of the program.
    return guards;
}

} // namespace

// Returns true only when a path of enabled entries, each with its right reading exactly "1", leads
// from the entry that speaks for the key up to a top-level menu; it also first checks the key's
// own right when a guard defines one. A key with no entry, no judgedBy mapping and no guard is
// refused.
bool MenuKeyPermitted(const QString& key, const clsUserSettings& rights)
{
    // The entry whose rights stand for the key's: department entries are hidden (and the
    // employee file's also disabled) only because the record windows' own buttons reach
    // them, so they count as the individual entry of the same window.
    static const QHash<QString, QString> judgedBy = [] {
        // Holds the mapping from a key to the catalogue entry judged in its place; keys absent
        // from it are judged by their own entry.
        QHash<QString, QString> h;
        // Each key without an entry is judged by the File root entry, so the File right alone
        // decides it. For example, keyEmployeesAttendanceA2Z is permitted exactly when File reads
        // "1".
        for (const QString& k : MenuKeysWithoutEntry())
            h.insert(k, QStringLiteral("keyFile"));
        // Each hidden entry whose key ends in "Department" maps to its stem plus "Individual":
        // keyEmployeesTrainingDepartment becomes keyEmployeesTrainingIndividual.
        // keyEmployeesDepartment becomes keyEmployeesIndividual, so its own disabled flag never
        // counts. Department entries that are not hidden, such as keySalariesAndWagesDepartment,
        // keep being judged by themselves.
        for (const MenuCatalogueEntry& e : PersonnelMenuCatalogue())
            if (e.hidden && e.key.endsWith(QLatin1String("Department")))
                h.insert(e.key, e.key.left(e.key.size() - int(qstrlen("Department"))) + QStringLiteral("Individual"));
        // Built once on first call, after the catalogue, since building it reads the catalogue and
        // MenuKeysWithoutEntry.
        return h;
    }();
    // Both tables are statics, so binding references to them copies nothing.
    const auto& catalogue = PersonnelMenuCatalogue();
    const auto& index = indexByKey();
    // value() falls back to the key itself when judgedBy has no mapping for it.
    QString entry = judgedBy.value(key, key);
    // The if statement's initialiser performs a single lookup, which the body then uses both for
    // the right and for the entry.
    if (const auto guard = guardsOfKeysWithoutEntry().constFind(key); guard != guardsOfKeysWithoutEntry().constEnd()) {
        // The key's own right is checked before any entry, so a withheld print right refuses the
        // key even when the whole Reports path is granted.
        if (guard->right && rights.right(*guard->right) != QLatin1String("1"))
            return false;
        // The guard's entry replaces whatever judgedBy gave, so each guarded key is judged through
        // its guard.
        entry = QString::fromLatin1(guard->entry);
    }
    // The entry must be a keyed row of the catalogue; otherwise nothing in the table guards the
    // key.
    auto it = index.constFind(entry);
    // A key that no right guards is refused.
    if (it == index.constEnd())
        return false;
    // Climbs from the found entry toward the top-level menu. The loop ends only through one of its
    // returns: a failed check, or an entry with no parent.
    for (int i = it.value();;) {
        const MenuCatalogueEntry& e = catalogue[i];
        // Each entry on the path must not be disabled and, if it carries a right, that right must
        // read exactly "1". For example, keyExit has no right, so only its parent keyFile and the
        // File right decide it.
        if (e.disabled || (e.right && rights.right(*e.right) != QLatin1String("1")))
            return false;
        // Only the four top-level entries (File, Setup, Reports, Maintenance) have no parent.
        // Reaching one after every check has passed grants the key.
        if (e.parent.isEmpty())
            return true;
        // Moves to the parent's position. Tracing keyEmployeesTrainingDepartment: it maps to
        // keyEmployeesTrainingIndividual, whose right FileEmployeesTrainingIndividual must be "1";
        // the walk then moves to keyFile, whose File right must be "1", and that entry has no
        // parent, so the key is permitted.
        i = index.value(e.parent);
    }
}
