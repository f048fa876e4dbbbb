/*
 * Maps a report code to its title, definition file and list keyword by scanning one constant table
 * of code ranges, and lists the distinct files that table names. entry walks the rows in code
 * order and returns the first row whose inclusive range holds the code, turning the Latin-1
 * literals into QStrings. files walks the same rows and keeps each file name the first time it
 * appears. The table is the only state and neither function changes it, so a new report needs only
 * a new row, placed in code order without overlapping its neighbours.
 */
#include "ReportCatalogue.h"

#include <QSet>

namespace {

// Consecutive codes that share title, file and keyword are one row: the quarterly and
// diskette reports are told apart only by what Print/View passes with them.
struct CatalogueRow {
    // Lowest code the row covers; a row for a single report has first equal to last.
    int first;
    // Highest code the row covers, inclusive: rows 21 to 24, 26 to 29, 41 to 44 and 60 to 62 give
    // several codes one title and file, so entry(22) and entry(24) return the same entry.
    int last;
    // Passed through exactly as written, blanks included: code 6 ends in a trailing blank and
    // codes 93 and 94 carry a doubled blank, and a caller comparing titles sees those blanks.
    const char* title;
    // Written in whatever case the row uses; files compares names exactly, so
    // "EmployeeMasterList.rpt" under codes 15 and 69 is listed once, while the same name in
    // another case would be listed twice.
    const char* file;
    // The empty string where the file alone tells the report apart or where nothing here does, as
    // with the rows sharing DISKSTRINGREPORT.RPT; a keyword is set only on rows naming
    // EMPLOYEEMISCSA2Z.RPT or EMPLOYEEMISCS.RPT, and a few of those, such as 106 and 107, still
    // have none.
    const char* keyword;
};

// Rows rise by code and never overlap, so the first match entry finds is the only one and files
// keeps code order. Codes 19, 54, 67 and 99 fall between rows (18 then 20, 53 then 55, 66 then 68,
// 98 then 100) and have no entry. One file and keyword can serve rows of different titles: 6 and
// 109 both give EMPLOYEEMISCSA2Z.RPT with DATEHIRED.
constexpr CatalogueRow Rows[] = {
    {1, 1, "REPORT OF EMPLOYEE TRAININGS", "TRAININGS.RPT", ""},
    {2, 2, "REPORT OF EMPLOYEE ACCOMPLISHMENTS", "ACCOMPLISHMENTS.RPT", ""},
    {3, 3, "REPORT OF EMPLOYEE DEPENDENTS", "DEPENDENTS.RPT", ""},
    {4, 4, "REPORT OF EMPLOYEE EXAMINATIONS", "EXAMINATIONS.RPT", ""},
    {5, 5, "SERVICE RECORDS", "SERVICERECORD.RPT", ""},
    {6, 6, "LIST OF EMPLOYMENT DATE ", "EMPLOYEEMISCSA2Z.RPT", "DATEHIRED"},
    {7, 7, "EMPLOYEE BIRTHDAY LIST ORDER BY MONTH", "EMPLOYEEMISCSA2Z.RPT", "BIRTHDATE"},
    {8, 8, "EMPLOYEE TIN LIST", "EMPLOYEEMISCSA2Z.RPT", "TIN"},
    {9, 9, "PHIC NUMBER LIST", "EMPLOYEEMISCSA2Z.RPT", "PHIC"},
    {10, 10, "SSS NUMBER LIST", "EMPLOYEEMISCSA2Z.RPT", "SSS"},
    {11, 11, "PRC NUMBER LIST", "EMPLOYEEMISCSA2Z.RPT", "PRC"},
    {12, 12, "PAG-IBIG NUMBER LIST", "EMPLOYEEMISCSA2Z.RPT", "PAGIBIG"},
    {13, 13, "REPORT OF EMPLOYEE OFFENSES", "OFFENSES.RPT", ""},
    {14, 14, "LIST OF EDUCATIONAL ATTAINMENT", "EDUCATION.RPT", ""},
    {15, 15, "PERSONNEL DIRECTORY", "EmployeeMasterList.rpt", ""},
    {16, 16, "REPORT OF EMPLOYEE TRAININGS", "TRAININGSINDIVIDUAL.RPT", ""},
    {17, 17, "PAYROLL JOURNAL", "PAYROLLJOURNAL.RPT", ""},
    {18, 18, "PAYROLL JOURNAL SUMMARY", "PAYROLLJOURNALSUMMARY.RPT", ""},
    {20, 20, "SSS MONTHLY REPORT", "SSSMONTHLYREPORT.RPT", ""},
    {21, 24, "SSS QUARTERLY REPORT", "SSSQUARTERLYREPORT.RPT", ""},
    {25, 25, "PHIC MONTHLY REPORT", "MEDICAREMONTHLYREPORT.RPT", ""},
    {26, 29, "PHIC QUARTERLY REPORT", "MEDICAREQUARTERLYREPORT.RPT", ""},
    {30, 30, "MEMBERSHIP REGISTRATION / REMITTANCE FORM M1-1", "PAGIBIGMONTHLYREPORT.RPT", ""},
    {31, 31, "MONTHLY TAX REPORT", "TAXMONTHLYREPORT.RPT", ""},
    {32, 32, "BANK REMITTANCE REPORT", "BANKREMITTANCEREPORTSA2Z.RPT", ""},
    {33, 33, "CASH REPORT", "CASHREPORTSA2Z.RPT", ""},
    {34, 34, "TIME FORM", "TIMEFORM.RPT", ""},
    {35, 35, "Pay Slip", "PAYSLIP.RPT", ""},
    {36, 36, "NEW PAG-IBIG REPORT", "PAGIBIGNEWFORMAT.RPT", ""},
    {37, 37, "EMPLOYEE JOURNAL REPORT", "EMPLOYEEJOURNAL.RPT", ""},
    {38, 38, "PAYROLL BREAKDOWN", "PAYROLLBREAKDOWN.RPT", ""},
    {39, 39, "MONTHLY REPORT (Departmental)", "MONTHLYREPORTS.RPT", ""},
    {40, 40, "ADJUSTMENT REPORT", "ADJUSTMENTREPORTS.RPT", ""},
    {41, 44, "PHIC DISKETTE REMITTANCE", "DISKSTRINGREPORT.RPT", ""},
    {45, 45, "R3 DISKETTE REMITTANCE", "DISKSTRINGREPORT.RPT", ""},
    {46, 46, "PAG-IBIG DISKETTE REMITTANCE", "DISKSTRINGREPORT.RPT", ""},
    {47, 47, "PROJECTED 13th MONTH REPORT", "PROJECTED13THMONTH.RPT", ""},
    {48, 48, "MONTHLY REPORT (Alphabetical)", "MONTHLYREPORTSA2Z.RPT", ""},
    {49, 49, "SEMI-MONTHLY REPORT (Departmental)", "SEMI-MONTHLYREPORTS.RPT", ""},
    {50, 50, "SEMI-MONTHLY REPORT (Alphabetical)", "SEMI-MONTHLYREPORTSA2Z.RPT", ""},
    {51, 51, "ALPHALIST OF EMPLOYEES", "ALPHALIST.RPT", ""},
    {52, 52, "JOINT CERTIFICATE", "JOINTCERTIFICATE.RPT", ""},
    {53, 53, "BIR W-2 FORM", "W2FORM.RPT", ""},
    {55, 55, "PAYROLL SCHEDULE", "PAYROLLSCHEDULE.RPT", ""},
    {56, 56, "HDMF AND MPL DISKETTE REMITTANCE", "DISKSTRINGREPORT.RPT", ""},
    {57, 57, "PAG-IBIG TIN AND BIRTHDATE DISKETTE REMITTANCE", "DISKSTRINGREPORT.RPT", ""},
    {58, 58, "BANK REMITTANCE REPORT (Departmental)", "BANKREMITTANCEREPORTS.RPT", ""},
    {59, 59, "CASH REPORT (Departmental)", "CASHREPORTS.RPT", ""},
    {60, 62, "R3 DISKETTE REMITTANCE", "DISKSTRINGREPORT.RPT", ""},
    {63, 63, "PAG-IBIG LOAN REPORT", "PagibigMonthlyLoanReport.rpt", ""},
    {64, 64, "SSS LOAN REPORT", "SSSMonthlyLoanReport.rpt", ""},
    {65, 65, "BANK ACCOUNT NUMBER LIST", "EMPLOYEEMISCSA2Z.RPT", "BANKACCOUNT"},
    {66, 66, "EMPLOYEE BIRTHDAY LIST", "EMPLOYEEMISCSA2Z.RPT", "BIRTHDATEMASTER"},
    {68, 68, "EMPLOYEE MASTERLIST (Alphabetical)", "EmployeeMasterListA2Z.rpt", ""},
    {69, 69, "EMPLOYEE MASTERLIST (Departmental)", "EmployeeMasterList.rpt", ""},
    {70, 70, "NOTICE OF SALARY ADJUSTMENT", "NOSA.rpt", ""},
    {71, 71, "EMPLOYEE SALARY GRADE MASTERLIST (Alphabetical)", "EmployeeListMasterListSGA2Z.rpt", ""},
    {72, 72, "EMPLOYEE SALARY GRADE MASTERLIST (Departmental)", "EmployeeListMasterListSG.rpt", ""},
    {73, 73, "EMPLOYEE MASTERLIST - Employee Number and Name (Alphabetical)", "EmployeeListMasterListNumNameA2Z.rpt", ""},
    {74, 74, "EMPLOYEE MASTERLIST - Employee Number, Name (Departmental)", "EmployeeListMasterListNumName.rpt", ""},
    {75, 75, "EMPLOYEE MASTERLIST - Lastname, Firstname, Middlename (Alphabetical)", "EmployeeListMasterListNumNameBrokenA2Z.rpt", ""},
    {76, 76, "EMPLOYEE MASTERLIST - Lastname, Firstname, Middlename (Departmental)", "EmployeeListMasterListNumNameBroken.rpt", ""},
    {77, 77, "EMPLOYEE MASTERLIST - Employment Numbers (Departmental)", "EmployeeListMasterListEmployNumbers.rpt", ""},
    {78, 78, "EMPLOYEE MASTERLIST - Employment Numbers (Alphabetical)", "EmployeeListMasterListEmployNumbersA2Z.rpt", ""},
    {79, 79, "EMPLOYEE MASTERLIST - Appointment and ETD (Departmental)", "EmployeeListMasterListETD.rpt", ""},
    {80, 80, "EMPLOYEE MASTERLIST - Appointment and ETD (Alphabtical)", "EmployeeListMasterListETDA2Z.rpt", ""},
    {81, 81, "EMPLOYEE MASTERLIST - Employment Status (Departmental)", "EmployeeListMasterListEmployeeStatus.rpt", ""},
    {82, 82, "EMPLOYEE MASTERLIST - Employment Status (Alphabetical)", "EmployeeListMasterListEmployeeStatusA2Z.rpt", ""},
    {83, 83, "EMPLOYEE MASTERLIST - Directory (Alphabetical)", "EmployeeListMasterDirectorySmallA2Z.rpt", ""},
    {84, 84, "EMPLOYEE MASTERLIST - Directory (Departmental)", "EmployeeListMasterDirectorySmall.rpt", ""},
    {85, 85, "LIST OF HOSPITAL PERSONNEL (Departmental)", "EmployeeListHospitalPersonnel.rpt", ""},
    {86, 86, "LIST OF HOSPITAL PERSONNEL (Alphabetical)", "EmployeeListHospitalPersonnelA2Z.rpt", ""},
    {87, 87, "LIST OF NEW HOSPITAL PERSONNEL (Departmental)", "EmployeeListNewPersonnel.rpt", ""},
    {88, 88, "LIST OF NEW HOSPITAL PERSONNEL (Alphabetical)", "EmployeeListNewPersonnelA2Z.rpt", ""},
    {89, 89, "CURRENT 201 FILE (Alphabetical)", "EmployeeListCurrent201A2Z.rpt", ""},
    {90, 90, "CURRENT 201 FILE (Departmental)", "EmployeeListCurrent201.rpt", ""},
    {91, 91, "MEDICAL SPECIALISTS (Alphabetical)", "EmployeeListCurrent201A2Z.rpt", ""},
    {92, 92, "MEDICAL SPECIALISTS  (Departmental)", "EmployeeListCurrent201.rpt", ""},
    {93, 93, "PLANTILLA  (Alphabetical)", "PlantillaA2Z.rpt", ""},
    {94, 94, "PLANTILLA  (Departmental)", "Plantilla.rpt", ""},
    {95, 95, "EXPIRED CONTRACTS (Departmental)", "EmployeeContracts.rpt", ""},
    {96, 96, "EXPIRED CONTRACTS (Alphabetical)", "EmployeeContractsA2Z.rpt", ""},
    {97, 97, "Plantilla Masterlist (By Position)", "PlantillaCheckList.rpt", ""},
    {98, 98, "Plantilla Masterlist", "PlantillaCheckListA2Z.rpt", ""},
    {100, 100, "Plantilla Masterlist - Vacant Positions", "PlantillaChecklist_Vacancies.rpt", ""},
    {101, 101, "EMPLOYMENT AUTHORIZATION", "EmployementAuthorization.RPT", ""},
    {102, 102, "PERAA NUMBER LIST", "EMPLOYEEMISCSA2Z.RPT", "PERAA"},
    {103, 103, "EMPLOYEE MASTERLIST - Item Number and Page (Alphabetical)", "EmployeeListMasterListItemPageA2Z.rpt", ""},
    {104, 104, "EMPLOYEE MASTERLIST - Item Number and Page (Departmental)", "EmployeeListMasterListItemPage.rpt", ""},
    {105, 105, "EMPLOYEE BIRTHDAY LIST ORDER BY YEAR", "EMPLOYEEMISCSA2Z.RPT", "BIRTHDATEYEAR"},
    {106, 106, "LIST OF EMPLOYEES (BY DEPARTMENT)", "EMPLOYEEMISCS.RPT", ""},
    {107, 107, "LIST OF EMPLOYEES", "EMPLOYEEMISCSA2Z.RPT", ""},
    {108, 108, "Employee Leave Ledger", "EmployeeLeaveLedger.rpt", ""},
    {109, 109, "LIST OF EMPLOYMENT DATE ORDER BY MONTH", "EMPLOYEEMISCSA2Z.RPT", "DATEHIRED"},
    {110, 110, "LIST OF EMPLOYMENT DATE ORDER BY MONTH", "EMPLOYEEMISCS.RPT", "DATEHIRED"},
    {111, 111, "LIST OF EMPLOYMENT DATE BY ORDER YEARS OF SERVICE", "EMPLOYEEMISCSA2Z.RPT", "DATEHIREDYEAR"},
    {112, 112, "LIST OF EMPLOYMENT DATE BY ORDER YEARS OF SERVICE", "EMPLOYEEMISCS.RPT", "DATEHIREDYEAR"},
    {113, 113, "LIST OF EMPLOYEES PER PROFESSION/POSITION", "POSITION.RPT", ""},
    {114, 114, "SALARIES AND WAGES", "EMPLOYEEMISCSA2Z.RPT", "SALARIESANDWAGES"},
    {115, 115, "SALARIES AND WAGES BY DEPARTMENT", "EMPLOYEEMISCS.RPT", "SALARIESANDWAGESDEPARTMENT"},
    {116, 116, "SALARIES AND WAGES BY SALARY", "EMPLOYEEMISCSA2Z.RPT", "SALARIESANDWAGESBYSALARY"},
    {117, 117, "NUMBER OF EMPLOYEES PER DEPARTMENT", "NUMBEROFEMPLOYEE.RPT", ""},
    {118, 118, "LIST OF RANK-AND-FILE EMPLOYEES", "EMPLOYEEMISCSA2Z.RPT", "LISTOFRANKANDFILE"},
    {119, 119, "LIST OF RANK-AND-FILE EMPLOYEES", "EMPLOYEEMISCS.RPT", "LISTOFRANKANDFILE"},
    {120, 120, "LIST OF EMPLOYEES (BY JOB LEVEL)", "EMPLOYEEMISCSA2Z.RPT", "JOBLEVEL"},
    {121, 121, "LIST OF EMPLOYEE NUMBERS SUMMARY", "EMPLOYEELISTMASTERLISTTABULATEDNUMBERS.RPT", ""},
    {122, 122, "LIST OF EMPLOYEES (CASUAL DATE)", "EMPLOYEEMISCSA2Z.RPT", "CASUALDATE"},
    {123, 123, "LIST OF EMPLOYEES (CASUAL DATE)", "EMPLOYEEMISCS.RPT", "CASUALDATE"},
    {124, 124, "LIST OF EMPLOYEES (PROBATIONARY DATE)", "EMPLOYEEMISCSA2Z.RPT", "PROBATIONARYDATE"},
    {125, 125, "LIST OF EMPLOYEES (PROBATIONARY DATE)", "EMPLOYEEMISCS.RPT", "PROBATIONARYDATE"},
    {126, 126, "LIST OF EMPLOYEES (REGULARIZATION DATE)", "EMPLOYEEMISCSA2Z.RPT", "REGULARIZATIONDATE"},
    {127, 127, "LIST OF EMPLOYEES (REGULARIZATION DATE)", "EMPLOYEEMISCS.RPT", "REGULARIZATIONDATE"},
    {128, 128, "LIST OF EMPLOYEES (CASUAL DATE)", "EMPLOYEEMISCSA2Z.RPT", "CASUALDATEBYMONTH"},
    {129, 129, "LIST OF EMPLOYEES (CASUAL DATE)", "EMPLOYEEMISCSA2Z.RPT", "CASUALDATEBYYEAR"},
    {130, 130, "LIST OF EMPLOYEES (CASUAL DATE)", "EMPLOYEEMISCS.RPT", "CASUALDATEBYMONTH"},
    {131, 131, "LIST OF EMPLOYEES (CASUAL DATE)", "EMPLOYEEMISCS.RPT", "CASUALDATEBYYEAR"},
    {132, 132, "LIST OF EMPLOYEES (PROBATIONARY DATE)", "EMPLOYEEMISCSA2Z.RPT", "PROBATIONARYDATEBYMONTH"},
    {133, 133, "LIST OF EMPLOYEES (PROBATIONARY DATE)", "EMPLOYEEMISCSA2Z.RPT", "PROBATIONARYDATEBYYEAR"},
    {134, 134, "LIST OF EMPLOYEES (PROBATIONARY DATE)", "EMPLOYEEMISCS.RPT", "PROBATIONARYDATEBYMONTH"},
    {135, 135, "LIST OF EMPLOYEES (PROBATIONARY DATE)", "EMPLOYEEMISCS.RPT", "PROBATIONARYDATEBYYEAR"},
    {136, 136, "LIST OF EMPLOYEES (REGULARIZATION DATE)", "EMPLOYEEMISCSA2Z.RPT", "REGULARIZATIONDATEBYMONTH"},
    {137, 137, "LIST OF EMPLOYEES (REGULARIZATION DATE)", "EMPLOYEEMISCSA2Z.RPT", "REGULARIZATIONDATEBYYEAR"},
    {138, 138, "LIST OF EMPLOYEES (REGULARIZATION DATE)", "EMPLOYEEMISCS.RPT", "REGULARIZATIONDATEBYMONTH"},
    {139, 139, "LIST OF EMPLOYEES (REGULARIZATION DATE)", "EMPLOYEEMISCS.RPT", "REGULARIZATIONDATEBYYEAR"},
    {140, 140, "Employee Leave Ledger", "EmployeeLeaveLedgerAll.rpt", ""},
    {141, 141, "Employee Checklist", "Checklist.rpt", ""},
    {142, 142, "RETIREMENT PLAN MASTER LIST", "RetirementPlanMasterlist.rpt", ""},
    {143, 143, "EMPLOYMENT CERTIFICATE", "CertificatesEmployment.rpt", ""},
    {144, 144, "EMPLOYEE BIRTHDAY LIST", "EMPLOYEEMISCS.RPT", "BIRTHDATEMASTERDEPARTMENTAL"},
    {145, 145, "LIST OF EMPLOYEE", "MasterReportA2Z.rpt", ""},
    {146, 146, "LIST OF EMPLOYEE BY DEPARTMENT", "MasterReportByDept.rpt", ""},
    {147, 147, "PERSONNEL PROFILE", "EmployeeSheet.rpt", ""},
    {148, 148, "EMPLOYEE SERVICE RECORD", "ServiceRecord_WithDTR.rpt", ""},
};

} // namespace

namespace ReportCatalogue {

// Linear scan of every row until one covers the code; each call builds a new ReportEntry from the
// literals. Example: code 23 fails every row up to 20, then matches {21, 24}, giving "SSS
// QUARTERLY REPORT" and SSSQUARTERLYREPORT.RPT with an empty keyword.
std::optional<ReportEntry> entry(int code)
{
    for (const CatalogueRow& row : Rows) {
        // Both ends are inclusive; a code below a row's first is still tested against later rows,
        // which only matters if the table falls out of order.
        if (code >= row.first && code <= row.last)
            return ReportEntry{QString::fromLatin1(row.title), QString::fromLatin1(row.file),
                               QString::fromLatin1(row.keyword)};
    }
    // Reached for the four gap codes and for any code below 1 or above 148 (0, a negative number
    // or 149), since no row's range holds them.
    return std::nullopt;
}

// Each distinct file name in the order its first row appears, so a name shared by many codes sits
// where its lowest code is.
QStringList files()
{
    QStringList names;
    // The set answers "already listed?" without searching the list; the list keeps the order,
    // which a QSet does not.
    QSet<QString> seen;
    for (const CatalogueRow& row : Rows) {
        const QString file = QString::fromLatin1(row.file);
        // DISKSTRINGREPORT.RPT is added at row 41 to 44 and skipped at 45, 46, 56, 57 and 60 to
        // 62; EMPLOYEEMISCSA2Z.RPT is added at 6 and skipped at every later row naming it.
        if (!seen.contains(file)) {
            seen.insert(file);
            names << file;
        }
    }
    // Never empty while Rows has rows; names appear once each, with the exact spelling of their
    // first row.
    return names;
}

} // namespace ReportCatalogue
