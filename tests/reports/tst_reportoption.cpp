// The report catalogue and the report parameters record: every code's entry, the values of a
// print for codes that cover each rule (each under the one name the reports read it by), the
// period texts, and the remarks split.
#include "database/Statement.h"
#include "platform/report/ReportDefinition.h"
#include "reports/ReportCatalogue.h"
#include "reports/clsAuthorizationRemarks.h"
#include "reports/clsReportOption.h"
#include "startup/modPersonnel.h"
#include "startup/modReports.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One expected catalogue row: the code, the report title, the report file name and the list
// keyword. An empty keyword means the catalogue gives that code no keyword, as with most codes
// outside the EMPLOYEEMISCS lists.
struct Expected {
    int code;
    const char* title;
    const char* file;
    const char* keyword;
};

// The catalogue as the personnel office knows it, code by code.
const Expected Catalogue[] = {
        {1, "REPORT OF EMPLOYEE TRAININGS", "TRAININGS.RPT", ""},
        {2, "REPORT OF EMPLOYEE ACCOMPLISHMENTS", "ACCOMPLISHMENTS.RPT", ""},
        {3, "REPORT OF EMPLOYEE DEPENDENTS", "DEPENDENTS.RPT", ""},
        {4, "REPORT OF EMPLOYEE EXAMINATIONS", "EXAMINATIONS.RPT", ""},
        {5, "SERVICE RECORDS", "SERVICERECORD.RPT", ""},
        {6, "LIST OF EMPLOYMENT DATE ", "EMPLOYEEMISCSA2Z.RPT", "DATEHIRED"},
        {7, "EMPLOYEE BIRTHDAY LIST ORDER BY MONTH", "EMPLOYEEMISCSA2Z.RPT", "BIRTHDATE"},
        {8, "EMPLOYEE TIN LIST", "EMPLOYEEMISCSA2Z.RPT", "TIN"},
        {9, "PHIC NUMBER LIST", "EMPLOYEEMISCSA2Z.RPT", "PHIC"},
        {10, "SSS NUMBER LIST", "EMPLOYEEMISCSA2Z.RPT", "SSS"},
        {11, "PRC NUMBER LIST", "EMPLOYEEMISCSA2Z.RPT", "PRC"},
        {12, "PAG-IBIG NUMBER LIST", "EMPLOYEEMISCSA2Z.RPT", "PAGIBIG"},
        {13, "REPORT OF EMPLOYEE OFFENSES", "OFFENSES.RPT", ""},
        {14, "LIST OF EDUCATIONAL ATTAINMENT", "EDUCATION.RPT", ""},
        {15, "PERSONNEL DIRECTORY", "EmployeeMasterList.rpt", ""},
        {16, "REPORT OF EMPLOYEE TRAININGS", "TRAININGSINDIVIDUAL.RPT", ""},
        {17, "PAYROLL JOURNAL", "PAYROLLJOURNAL.RPT", ""},
        {18, "PAYROLL JOURNAL SUMMARY", "PAYROLLJOURNALSUMMARY.RPT", ""},
        {20, "SSS MONTHLY REPORT", "SSSMONTHLYREPORT.RPT", ""},
        {21, "SSS QUARTERLY REPORT", "SSSQUARTERLYREPORT.RPT", ""},
        {22, "SSS QUARTERLY REPORT", "SSSQUARTERLYREPORT.RPT", ""},
        {23, "SSS QUARTERLY REPORT", "SSSQUARTERLYREPORT.RPT", ""},
        {24, "SSS QUARTERLY REPORT", "SSSQUARTERLYREPORT.RPT", ""},
        {25, "PHIC MONTHLY REPORT", "MEDICAREMONTHLYREPORT.RPT", ""},
        {26, "PHIC QUARTERLY REPORT", "MEDICAREQUARTERLYREPORT.RPT", ""},
        {27, "PHIC QUARTERLY REPORT", "MEDICAREQUARTERLYREPORT.RPT", ""},
        {28, "PHIC QUARTERLY REPORT", "MEDICAREQUARTERLYREPORT.RPT", ""},
        {29, "PHIC QUARTERLY REPORT", "MEDICAREQUARTERLYREPORT.RPT", ""},
        {30, "MEMBERSHIP REGISTRATION / REMITTANCE FORM M1-1", "PAGIBIGMONTHLYREPORT.RPT", ""},
        {31, "MONTHLY TAX REPORT", "TAXMONTHLYREPORT.RPT", ""},
        {32, "BANK REMITTANCE REPORT", "BANKREMITTANCEREPORTSA2Z.RPT", ""},
        {33, "CASH REPORT", "CASHREPORTSA2Z.RPT", ""},
        {34, "TIME FORM", "TIMEFORM.RPT", ""},
        {35, "Pay Slip", "PAYSLIP.RPT", ""},
        {36, "NEW PAG-IBIG REPORT", "PAGIBIGNEWFORMAT.RPT", ""},
        {37, "EMPLOYEE JOURNAL REPORT", "EMPLOYEEJOURNAL.RPT", ""},
        {38, "PAYROLL BREAKDOWN", "PAYROLLBREAKDOWN.RPT", ""},
        {39, "MONTHLY REPORT (Departmental)", "MONTHLYREPORTS.RPT", ""},
        {40, "ADJUSTMENT REPORT", "ADJUSTMENTREPORTS.RPT", ""},
        {41, "PHIC DISKETTE REMITTANCE", "DISKSTRINGREPORT.RPT", ""},
        {42, "PHIC DISKETTE REMITTANCE", "DISKSTRINGREPORT.RPT", ""},
        {43, "PHIC DISKETTE REMITTANCE", "DISKSTRINGREPORT.RPT", ""},
        {44, "PHIC DISKETTE REMITTANCE", "DISKSTRINGREPORT.RPT", ""},
        {45, "R3 DISKETTE REMITTANCE", "DISKSTRINGREPORT.RPT", ""},
        {46, "PAG-IBIG DISKETTE REMITTANCE", "DISKSTRINGREPORT.RPT", ""},
        {47, "PROJECTED 13th MONTH REPORT", "PROJECTED13THMONTH.RPT", ""},
        {48, "MONTHLY REPORT (Alphabetical)", "MONTHLYREPORTSA2Z.RPT", ""},
        {49, "SEMI-MONTHLY REPORT (Departmental)", "SEMI-MONTHLYREPORTS.RPT", ""},
        {50, "SEMI-MONTHLY REPORT (Alphabetical)", "SEMI-MONTHLYREPORTSA2Z.RPT", ""},
        {51, "ALPHALIST OF EMPLOYEES", "ALPHALIST.RPT", ""},
        {52, "JOINT CERTIFICATE", "JOINTCERTIFICATE.RPT", ""},
        {53, "BIR W-2 FORM", "W2FORM.RPT", ""},
        {55, "PAYROLL SCHEDULE", "PAYROLLSCHEDULE.RPT", ""},
        {56, "HDMF AND MPL DISKETTE REMITTANCE", "DISKSTRINGREPORT.RPT", ""},
        {57, "PAG-IBIG TIN AND BIRTHDATE DISKETTE REMITTANCE", "DISKSTRINGREPORT.RPT", ""},
        {58, "BANK REMITTANCE REPORT (Departmental)", "BANKREMITTANCEREPORTS.RPT", ""},
        {59, "CASH REPORT (Departmental)", "CASHREPORTS.RPT", ""},
        {60, "R3 DISKETTE REMITTANCE", "DISKSTRINGREPORT.RPT", ""},
        {61, "R3 DISKETTE REMITTANCE", "DISKSTRINGREPORT.RPT", ""},
        {62, "R3 DISKETTE REMITTANCE", "DISKSTRINGREPORT.RPT", ""},
        {63, "PAG-IBIG LOAN REPORT", "PagibigMonthlyLoanReport.rpt", ""},
        {64, "SSS LOAN REPORT", "SSSMonthlyLoanReport.rpt", ""},
        {65, "BANK ACCOUNT NUMBER LIST", "EMPLOYEEMISCSA2Z.RPT", "BANKACCOUNT"},
        {66, "EMPLOYEE BIRTHDAY LIST", "EMPLOYEEMISCSA2Z.RPT", "BIRTHDATEMASTER"},
        {68, "EMPLOYEE MASTERLIST (Alphabetical)", "EmployeeMasterListA2Z.rpt", ""},
        {69, "EMPLOYEE MASTERLIST (Departmental)", "EmployeeMasterList.rpt", ""},
        {70, "NOTICE OF SALARY ADJUSTMENT", "NOSA.rpt", ""},
        {71, "EMPLOYEE SALARY GRADE MASTERLIST (Alphabetical)", "EmployeeListMasterListSGA2Z.rpt", ""},
        {72, "EMPLOYEE SALARY GRADE MASTERLIST (Departmental)", "EmployeeListMasterListSG.rpt", ""},
        {73, "EMPLOYEE MASTERLIST - Employee Number and Name (Alphabetical)", "EmployeeListMasterListNumNameA2Z.rpt", ""},
        {74, "EMPLOYEE MASTERLIST - Employee Number, Name (Departmental)", "EmployeeListMasterListNumName.rpt", ""},
        {75, "EMPLOYEE MASTERLIST - Lastname, Firstname, Middlename (Alphabetical)", "EmployeeListMasterListNumNameBrokenA2Z.rpt", ""},
        {76, "EMPLOYEE MASTERLIST - Lastname, Firstname, Middlename (Departmental)", "EmployeeListMasterListNumNameBroken.rpt", ""},
        {77, "EMPLOYEE MASTERLIST - Employment Numbers (Departmental)", "EmployeeListMasterListEmployNumbers.rpt", ""},
        {78, "EMPLOYEE MASTERLIST - Employment Numbers (Alphabetical)", "EmployeeListMasterListEmployNumbersA2Z.rpt", ""},
        {79, "EMPLOYEE MASTERLIST - Appointment and ETD (Departmental)", "EmployeeListMasterListETD.rpt", ""},
        {80, "EMPLOYEE MASTERLIST - Appointment and ETD (Alphabtical)", "EmployeeListMasterListETDA2Z.rpt", ""},
        {81, "EMPLOYEE MASTERLIST - Employment Status (Departmental)", "EmployeeListMasterListEmployeeStatus.rpt", ""},
        {82, "EMPLOYEE MASTERLIST - Employment Status (Alphabetical)", "EmployeeListMasterListEmployeeStatusA2Z.rpt", ""},
        {83, "EMPLOYEE MASTERLIST - Directory (Alphabetical)", "EmployeeListMasterDirectorySmallA2Z.rpt", ""},
        {84, "EMPLOYEE MASTERLIST - Directory (Departmental)", "EmployeeListMasterDirectorySmall.rpt", ""},
        {85, "LIST OF HOSPITAL PERSONNEL (Departmental)", "EmployeeListHospitalPersonnel.rpt", ""},
        {86, "LIST OF HOSPITAL PERSONNEL (Alphabetical)", "EmployeeListHospitalPersonnelA2Z.rpt", ""},
        {87, "LIST OF NEW HOSPITAL PERSONNEL (Departmental)", "EmployeeListNewPersonnel.rpt", ""},
        {88, "LIST OF NEW HOSPITAL PERSONNEL (Alphabetical)", "EmployeeListNewPersonnelA2Z.rpt", ""},
        {89, "CURRENT 201 FILE (Alphabetical)", "EmployeeListCurrent201A2Z.rpt", ""},
        {90, "CURRENT 201 FILE (Departmental)", "EmployeeListCurrent201.rpt", ""},
        {91, "MEDICAL SPECIALISTS (Alphabetical)", "EmployeeListCurrent201A2Z.rpt", ""},
        {92, "MEDICAL SPECIALISTS  (Departmental)", "EmployeeListCurrent201.rpt", ""},
        {93, "PLANTILLA  (Alphabetical)", "PlantillaA2Z.rpt", ""},
        {94, "PLANTILLA  (Departmental)", "Plantilla.rpt", ""},
        {95, "EXPIRED CONTRACTS (Departmental)", "EmployeeContracts.rpt", ""},
        {96, "EXPIRED CONTRACTS (Alphabetical)", "EmployeeContractsA2Z.rpt", ""},
        {97, "Plantilla Masterlist (By Position)", "PlantillaCheckList.rpt", ""},
        {98, "Plantilla Masterlist", "PlantillaCheckListA2Z.rpt", ""},
        {100, "Plantilla Masterlist - Vacant Positions", "PlantillaChecklist_Vacancies.rpt", ""},
        {101, "EMPLOYMENT AUTHORIZATION", "EmployementAuthorization.RPT", ""},
        {102, "PERAA NUMBER LIST", "EMPLOYEEMISCSA2Z.RPT", "PERAA"},
        {103, "EMPLOYEE MASTERLIST - Item Number and Page (Alphabetical)", "EmployeeListMasterListItemPageA2Z.rpt", ""},
        {104, "EMPLOYEE MASTERLIST - Item Number and Page (Departmental)", "EmployeeListMasterListItemPage.rpt", ""},
        {105, "EMPLOYEE BIRTHDAY LIST ORDER BY YEAR", "EMPLOYEEMISCSA2Z.RPT", "BIRTHDATEYEAR"},
        {106, "LIST OF EMPLOYEES (BY DEPARTMENT)", "EMPLOYEEMISCS.RPT", ""},
        {107, "LIST OF EMPLOYEES", "EMPLOYEEMISCSA2Z.RPT", ""},
        {108, "Employee Leave Ledger", "EmployeeLeaveLedger.rpt", ""},
        {109, "LIST OF EMPLOYMENT DATE ORDER BY MONTH", "EMPLOYEEMISCSA2Z.RPT", "DATEHIRED"},
        {110, "LIST OF EMPLOYMENT DATE ORDER BY MONTH", "EMPLOYEEMISCS.RPT", "DATEHIRED"},
        {111, "LIST OF EMPLOYMENT DATE BY ORDER YEARS OF SERVICE", "EMPLOYEEMISCSA2Z.RPT", "DATEHIREDYEAR"},
        {112, "LIST OF EMPLOYMENT DATE BY ORDER YEARS OF SERVICE", "EMPLOYEEMISCS.RPT", "DATEHIREDYEAR"},
        {113, "LIST OF EMPLOYEES PER PROFESSION/POSITION", "POSITION.RPT", ""},
        {114, "SALARIES AND WAGES", "EMPLOYEEMISCSA2Z.RPT", "SALARIESANDWAGES"},
        {115, "SALARIES AND WAGES BY DEPARTMENT", "EMPLOYEEMISCS.RPT", "SALARIESANDWAGESDEPARTMENT"},
        {116, "SALARIES AND WAGES BY SALARY", "EMPLOYEEMISCSA2Z.RPT", "SALARIESANDWAGESBYSALARY"},
        {117, "NUMBER OF EMPLOYEES PER DEPARTMENT", "NUMBEROFEMPLOYEE.RPT", ""},
        {118, "LIST OF RANK-AND-FILE EMPLOYEES", "EMPLOYEEMISCSA2Z.RPT", "LISTOFRANKANDFILE"},
        {119, "LIST OF RANK-AND-FILE EMPLOYEES", "EMPLOYEEMISCS.RPT", "LISTOFRANKANDFILE"},
        {120, "LIST OF EMPLOYEES (BY JOB LEVEL)", "EMPLOYEEMISCSA2Z.RPT", "JOBLEVEL"},
        {121, "LIST OF EMPLOYEE NUMBERS SUMMARY", "EMPLOYEELISTMASTERLISTTABULATEDNUMBERS.RPT", ""},
        {122, "LIST OF EMPLOYEES (CASUAL DATE)", "EMPLOYEEMISCSA2Z.RPT", "CASUALDATE"},
        {123, "LIST OF EMPLOYEES (CASUAL DATE)", "EMPLOYEEMISCS.RPT", "CASUALDATE"},
        {124, "LIST OF EMPLOYEES (PROBATIONARY DATE)", "EMPLOYEEMISCSA2Z.RPT", "PROBATIONARYDATE"},
        {125, "LIST OF EMPLOYEES (PROBATIONARY DATE)", "EMPLOYEEMISCS.RPT", "PROBATIONARYDATE"},
        {126, "LIST OF EMPLOYEES (REGULARIZATION DATE)", "EMPLOYEEMISCSA2Z.RPT", "REGULARIZATIONDATE"},
        {127, "LIST OF EMPLOYEES (REGULARIZATION DATE)", "EMPLOYEEMISCS.RPT", "REGULARIZATIONDATE"},
        {128, "LIST OF EMPLOYEES (CASUAL DATE)", "EMPLOYEEMISCSA2Z.RPT", "CASUALDATEBYMONTH"},
        {129, "LIST OF EMPLOYEES (CASUAL DATE)", "EMPLOYEEMISCSA2Z.RPT", "CASUALDATEBYYEAR"},
        {130, "LIST OF EMPLOYEES (CASUAL DATE)", "EMPLOYEEMISCS.RPT", "CASUALDATEBYMONTH"},
        {131, "LIST OF EMPLOYEES (CASUAL DATE)", "EMPLOYEEMISCS.RPT", "CASUALDATEBYYEAR"},
        {132, "LIST OF EMPLOYEES (PROBATIONARY DATE)", "EMPLOYEEMISCSA2Z.RPT", "PROBATIONARYDATEBYMONTH"},
        {133, "LIST OF EMPLOYEES (PROBATIONARY DATE)", "EMPLOYEEMISCSA2Z.RPT", "PROBATIONARYDATEBYYEAR"},
        {134, "LIST OF EMPLOYEES (PROBATIONARY DATE)", "EMPLOYEEMISCS.RPT", "PROBATIONARYDATEBYMONTH"},
        {135, "LIST OF EMPLOYEES (PROBATIONARY DATE)", "EMPLOYEEMISCS.RPT", "PROBATIONARYDATEBYYEAR"},
        {136, "LIST OF EMPLOYEES (REGULARIZATION DATE)", "EMPLOYEEMISCSA2Z.RPT", "REGULARIZATIONDATEBYMONTH"},
        {137, "LIST OF EMPLOYEES (REGULARIZATION DATE)", "EMPLOYEEMISCSA2Z.RPT", "REGULARIZATIONDATEBYYEAR"},
        {138, "LIST OF EMPLOYEES (REGULARIZATION DATE)", "EMPLOYEEMISCS.RPT", "REGULARIZATIONDATEBYMONTH"},
        {139, "LIST OF EMPLOYEES (REGULARIZATION DATE)", "EMPLOYEEMISCS.RPT", "REGULARIZATIONDATEBYYEAR"},
        {140, "Employee Leave Ledger", "EmployeeLeaveLedgerAll.rpt", ""},
        {141, "Employee Checklist", "Checklist.rpt", ""},
        {142, "RETIREMENT PLAN MASTER LIST", "RetirementPlanMasterlist.rpt", ""},
        {143, "EMPLOYMENT CERTIFICATE", "CertificatesEmployment.rpt", ""},
        {144, "EMPLOYEE BIRTHDAY LIST", "EMPLOYEEMISCS.RPT", "BIRTHDATEMASTERDEPARTMENTAL"},
        {145, "LIST OF EMPLOYEE", "MasterReportA2Z.rpt", ""},
        {146, "LIST OF EMPLOYEE BY DEPARTMENT", "MasterReportByDept.rpt", ""},
        {147, "PERSONNEL PROFILE", "EmployeeSheet.rpt", ""},
        {148, "EMPLOYEE SERVICE RECORD", "ServiceRecord_WithDTR.rpt", ""},
};

// Filters with a distinct text in every box, so a value in the wrong place shows.
ReportFilterValues filters()
{
    // Each box k gets the text "B<k>", so box 3 holds "B3" and box 11 holds "B11". A value that
    // lands under the wrong name then shows up in a comparison instead of matching by accident.
    ReportFilterValues f;
    // Fills all ReportBoxCount boxes, including the ones no expectation reads, so a rule that
    // reads an unexpected box still hands a recognisable text.
    for (int k = 0; k < ReportBoxCount; ++k)
        f.box[std::size_t(k)] = QStringLiteral("B%1").arg(k);
    f.statusDescription = QStringLiteral("ACTIVE");
    f.courseDescription = QStringLiteral("JANUARY PAYROLL");
    // This March 2024 range is what generalValues expects as "FROM 03/01/2024 TO 03/31/2024" and
    // as DateFrom/DateTo. periodTexts clears both dates to test the no-range texts.
    f.rangeFrom = QDate(2024, 3, 1);
    f.rangeTo = QDate(2024, 3, 31);
    f.ageFrom = QStringLiteral("20");
    f.ageTo = QStringLiteral("40");
    // With anySchoolYear false the school-year dates are handed on. Code 14 then expects them as
    // "06/04/2001" and "03/30/2005".
    f.anySchoolYear = false;
    f.schoolYearFrom = QDate(2001, 6, 4);
    f.schoolYearTo = QDate(2005, 3, 30);
    f.soNumberFrom = QStringLiteral("SO-1");
    f.soNumberTo = QStringLiteral("SO-9");
    // internalCategory false is why the code 1 expectation has TrainingCategory "1", marked
    // External there.
    f.internalCategory = false;
    // The surrounding spaces check trimming: the authorization expects Remarks1 as "Cleared for
    // duty", and the master report expects the trimmed text as PickedField.
    f.remarks = QStringLiteral("  Cleared for duty  ");
    return f;
}

// Each company field holds a distinct text, so eachNameHoldsItsOneSource can tell which field fed
// a name.
ReportCompanyValues company()
{
    ReportCompanyValues c;
    c.CompanyName = QStringLiteral("ST. LUKE HOSPITAL");
    c.CompanyAddress = QStringLiteral("1 Main St, Poblacion");
    c.Administrator = QStringLiteral("ADMIN NAME");
    c.OICPersonnel = QStringLiteral("OIC NAME");
    c.PayrollMaster = QStringLiteral("PAYMASTER NAME");
    // The payroll date drives the half-month and month texts. February 2024 with IsFirstHalf true
    // gives "First Half of February, 2024" for codes 32 and 55.
    c.CurrentPayrollDate = QStringLiteral("02/15/2024");
    // periodTexts overrides this on the print's own copy. Code 18 with false gives "Second Half of
    // February, 2024".
    c.IsFirstHalf = true;
    c.ContactNumber1 = QStringLiteral("555-0100");
    c.GSIS = QStringLiteral("GSIS-1");
    c.TIN = QStringLiteral("TIN-1");
    c.PHIC = QStringLiteral("PHIC-1");
    // Codes 51 and 53 read this year-end date as "as of December, 2023", whether or not a range is
    // set.
    c.AnnualYear = QStringLiteral("12/31/2023");
    return c;
}

// Today is fixed so that a print without a range gives the stable text "Print Date: 05/06/2024".
const QDate Today(2024, 5, 6);

// Builds the print request for one code. The filters default to a fresh filters() on each call,
// the leave code defaults to 0, and the company code is "B", the value generalValues expects as
// CompanyCode.
clsReportOption::Print printOf(int code, const ReportFilterValues& f = filters(), int leaveCode = 0)
{
    clsReportOption::Print p;
    p.code = code;
    p.leaveCode = leaveCode;
    p.filters = f;
    p.company = company();
    p.companyCode = QStringLiteral("B");
    p.today = Today;
    return p;
}

using Values = QMap<QString, QString>;

// The general values every print hands on, by name.
Values generalValues(int code, const QString& title, const QString& keyword, const ReportFilterValues& f)
{
    // The names and values every code is expected to hand, before per-code overrides. Period and
    // DateFrom/DateTo come from the March range, and boxes 0–3, 5–8 and 19–23 map one-to-one to
    // fixed names. Box 4 and boxes 9–13 are added only by the code rules that use them.
    const ReportCompanyValues c = company();
    return {{"CompanyName", c.CompanyName},
            {"CompanyAddress", c.CompanyAddress},
            {"ReportTitle", title},
            {"Period", "FROM 03/01/2024 TO 03/31/2024"},
            {"Keyword", keyword},
            {"ReportCode", QString::number(code)},
            {"Employee", f.box[0]},
            {"Status", f.box[1]},
            {"Department", f.box[2]},
            {"ReportGroup", f.box[3]},
            {"DateFrom", "03/01/2024"},
            {"DateTo", "03/31/2024"},
            {"CivilStatus", f.box[5]},
            {"Gender", f.box[6]},
            {"Nationality", f.box[7]},
            {"Religion", f.box[8]},
            {"AgeFrom", f.ageFrom},
            {"AgeTo", f.ageTo},
            {"Position", f.box[19]},
            {"EmploymentType", f.box[20]},
            {"SalaryScheme", f.box[21]},
            {"Nature", f.box[22]},
            {"Section", f.box[23]},
            {"Administrator", c.Administrator},
            {"OfficerInCharge", c.OICPersonnel},
            {"PayrollMaster", c.PayrollMaster},
            {"CompanyCode", "B"}};
}

Values valuesOf(const clsReportOption& r)
{
    // Turns the handed variant values into strings, so they compare directly with the
    // QMap<QString, QString> expectations and print readably when a comparison fails.
    Values out;
    for (auto v = r.Values().cbegin(); v != r.Values().cend(); ++v)
        out.insert(v.key(), v.value().toString());
    return out;
}

// The shared file's fields: the names a report is handed its values by.
const ReportDefinition& sharedFile()
{
    // The shared definition is read and parsed once, then reused by every test that checks names.
    // If the file cannot be opened, the fallback is a default ReportDefinition, which the size
    // check in everyCodeHandsWhatItsReportReads then rejects.
    static const ReportDefinition shared = [] {
        // The file is looked up under REPORTS through ResolveReportFile, the same resolver the
        // per-code definitions use at the check of each report file.
        const QString path = ResolveReportFile(QStringLiteral("REPORTS/") + ReportDefinition::sharedFileName());
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? ReportDefinition::parseShared(QString::fromUtf8(f.readAll()), path) : ReportDefinition();
    }();
    return shared;
}

} // namespace

// A QtTest class: each private slot runs as one test, and each slot named with _data supplies the
// rows for the slot of the same name without the suffix.
class tst_ReportOption : public QObject {
    Q_OBJECT

private slots:
    void catalogueGivesEveryCodeItsEntry()
    {
        // Maps each code to its expected row. Because insert overwrites, a code listed twice in
        // Catalogue would shrink the count checked next.
        QHash<int, const Expected*> byCode;
        for (const Expected& e : Catalogue)
            byCode.insert(e.code, &e);
        // 144 distinct codes; the gaps in the table (19, 54, 67, 99) and the ends are what the
        // scan below probes.
        QCOMPARE(byCode.size(), 144);
        // Scans from -1 to 150 so that codes below the first, above the last and in the gaps must
        // all have no entry. Every listed code must have one.
        for (int code = -1; code <= 150; ++code) {
            const std::optional<ReportEntry> entry = ReportCatalogue::entry(code);
            const Expected* e = byCode.value(code);
            // The failure message names the code, so a missing or extra entry can be found
            // directly.
            QVERIFY2(entry.has_value() == (e != nullptr), qPrintable(QString::number(code)));
            if (!e)
                continue;
            QCOMPARE(entry->title, QString::fromLatin1(e->title));
            QCOMPARE(entry->file, QString::fromLatin1(e->file));
            QCOMPARE(entry->keyword, QString::fromLatin1(e->keyword));
        }
        // files() is expected to list 85 names, fewer than the 144 codes, because many codes share
        // a file, such as EMPLOYEEMISCSA2Z.RPT or DISKSTRINGREPORT.RPT.
        QCOMPARE(ReportCatalogue::files().size(), 85);
    }

    // A code without an entry keeps what was applied before (nothing at first), and a print
    // of it is refused instead of printing that other report under its title.
    void codeWithoutEntryKeepsPreviousAndIsRefused()
    {
        clsReportOption r;
        // Code 67 is applied before anything else, so title and file stay empty and a print of 67
        // is refused.
        r.ApplyEntry(67);
        QCOMPARE(r.ReportTitle(), QString());
        QCOMPARE(r.ReportFile(), QString());
        QVERIFY(!r.Refusal(67).isEmpty());
        // Code 7 sets keyword BIRTHDATE. Applying code 5 afterwards must clear it, so an empty
        // catalogue keyword replaces the previous one rather than being skipped.
        r.ApplyEntry(7);
        QCOMPARE(r.ListKeyword(), QStringLiteral("BIRTHDATE"));
        r.ApplyEntry(5);
        QCOMPARE(r.ListKeyword(), QString());
        // Gap codes 19, 54, 67 and 99 and out-of-range codes 0 and 149 each leave code 5's title
        // and file in place. The refusal text must mention "no report" rather than printing the
        // service record under the wrong code.
        for (const int code : {19, 54, 67, 99, 0, 149}) {
            r.ApplyEntry(code);
            QCOMPARE(r.ReportTitle(), QStringLiteral("SERVICE RECORDS"));
            QCOMPARE(r.ReportFile(), QStringLiteral("SERVICERECORD.RPT"));
            QVERIFY(r.Refusal(code).contains(QStringLiteral("no report")));
        }
    }

    // A report whose file is not in REPORTS is refused by its title and file name.
    void missingReportFileIsRefusedByName()
    {
        // A temporary application folder whose REPORTS holds only an empty Trainings.rpt, in
        // different letter case from the catalogue's TRAININGS.RPT.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("REPORTS")));
        QFile file(dir.filePath(QStringLiteral("REPORTS/Trainings.rpt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Points report lookups at the temporary folder. The reset below restores the empty path
        // so later tests resolve reports as before.
        SetAppPath(dir.path());
        clsReportOption r;
        r.ApplyEntry(1);   // TRAININGS.RPT, found whatever its letter case
        // An empty refusal means the report may be printed; here the file was found despite the
        // case difference.
        QCOMPARE(r.Refusal(1), QString());
        r.ApplyEntry(2);
        // ACCOMPLISHMENTS.RPT is absent from the temporary REPORTS, so the refusal must name both
        // the title and the file.
        const QString refusal = r.Refusal(2);
        QVERIFY(refusal.contains(QStringLiteral("REPORT OF EMPLOYEE ACCOMPLISHMENTS")));
        QVERIFY(refusal.contains(QStringLiteral("ACCOMPLISHMENTS.RPT")));
        SetAppPath(QString());
    }

    void parametersFollowEachCodeRule_data()
    {
        // Rows give the code, the leave code, an optional report group written into box 3, and the
        // expected ShowGroupTree. Only the authorization row expects no group tree.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("leaveCode");
        QTest::addColumn<QString>("group");   // box 3
        QTest::addColumn<bool>("groupTree");
        QTest::newRow("trainings") << 1 << 0 << QString() << true;
        QTest::newRow("education") << 14 << 0 << QString() << true;
        QTest::newRow("first quarter") << 21 << 0 << QString() << true;
        QTest::newRow("bank remittance") << 32 << 0 << QString() << true;
        QTest::newRow("monthly report") << 39 << 0 << QString() << true;
        QTest::newRow("alphalist") << 51 << 0 << QString() << true;
        QTest::newRow("authorization") << 101 << 0 << QString() << false;
        // Group "R" with the ACTIVE status makes code 106's title "LIST OF ACTIVE REGULAR
        // EMPLOYEES (BY DEPARTMENT)".
        QTest::newRow("employees by department") << 106 << 0 << QStringLiteral("R") << true;
        // Leave code 4 turns the ledger title into "VACATION LEAVE LEDGER" and is handed as
        // LeaveCode "4".
        QTest::newRow("vacation leave ledger") << 108 << 4 << QString() << true;
        // Code 120 with group "O" has no value overrides, but it switches the printed file to the
        // job level report, checked after the build.
        QTest::newRow("job level, confidential") << 120 << 0 << QStringLiteral("O") << true;
    }

    void parametersFollowEachCodeRule()
    {
        QFETCH(int, code);
        QFETCH(int, leaveCode);
        QFETCH(QString, group);
        QFETCH(bool, groupTree);
        // The group is written into box 3 only when the row gives one; otherwise box 3 keeps its
        // "B3" text.
        ReportFilterValues f = filters();
        if (!group.isEmpty())
            f.box[3] = group;
        const ReportCompanyValues c = company();
        // Dereferenced without a check because every row's code is in the catalogue.
        const ReportEntry entry = *ReportCatalogue::entry(code);
        // Per-code values are inserted on top of the general ones below; QMap::insert overwrites,
        // so a case can replace Period or ReportTitle as well as add names.
        Values expected = generalValues(code, entry.title, entry.keyword, f);
        switch (code) {
        case 1:
            // Trainings hand boxes 11–13 as title, venue and conductor, the SO number range, and
            // category "1" because internalCategory is false.
            expected.insert({{"TrainingTitle", f.box[11]}, {"TrainingVenue", f.box[12]}, {"TrainingConductor", f.box[13]},
                             {"SONumberFrom", "SO-1"}, {"SONumberTo", "SO-9"}, {"TrainingCategory", "1"}});   // External
            break;
        case 14:
            // Education hands box 9 as the level, box 10 as the school, box 4 as the course, and
            // the school-year dates in MM/dd/yyyy.
            expected.insert({{"EducationLevel", f.box[9]}, {"School", f.box[10]}, {"Course", f.box[4]}, {"SchoolYearFrom", "06/04/2001"},
                             {"SchoolYearTo", "03/30/2005"}});
            break;
        case 21:
            // Code 21, the first quarterly SSS code, hands Period empty and Quarter "1", plus the
            // payroll date and employer numbers from the company profile.
            expected.insert({{"Period", ""}, {"Quarter", "1"}, {"PayrollDate", c.CurrentPayrollDate}, {"EmployerContact", c.ContactNumber1},
                             {"EmployerGSIS", c.GSIS}, {"EmployerTIN", c.TIN}, {"EmployerPHIC", c.PHIC}});
            break;
        case 32:
            // The half-month text comes from payroll date 02/15/2024 with IsFirstHalf true: "First
            // Half of February, 2024".
            expected.insert({{"Period", "First Half of February, 2024"}, {"PayrollDate", c.CurrentPayrollDate}});
            break;
        case 39:
            // The title is the course description plus " REPORT" ("JANUARY PAYROLL REPORT"), and
            // the Period uses mixed case "From … to …" instead of the upper-case general text.
            expected.insert({{"ReportTitle", "JANUARY PAYROLL REPORT"}, {"Period", "From 03/01/2024 to 03/31/2024"}});
            break;
        case 51:
            // The alphalist's period comes from AnnualYear 12/31/2023: "as of December, 2023".
            expected.insert({{"Period", "as of December, 2023"}, {"AnnualYear", c.AnnualYear}, {"EmployerContact", c.ContactNumber1},
                             {"EmployerGSIS", c.GSIS}, {"EmployerTIN", c.TIN}, {"EmployerPHIC", c.PHIC}});
            break;
        case 101:
            // The padded remarks are trimmed and fit on the first of five 50-character lines; the
            // other four are empty.
            expected.insert({{"Remarks1", "Cleared for duty"}, {"Remarks2", ""}, {"Remarks3", ""}, {"Remarks4", ""}, {"Remarks5", ""}});
            break;
        case 106:
            // Status ACTIVE plus group R gives the regular-employee title and keyword
            // LISTOFREGULAREMPLOYEE.
            expected.insert({{"ReportTitle", "LIST OF ACTIVE REGULAR EMPLOYEES (BY DEPARTMENT)"}, {"Keyword", "LISTOFREGULAREMPLOYEE"}});
            break;
        case 108:
            expected.insert({{"ReportTitle", "VACATION LEAVE LEDGER"}, {"LeaveCode", "4"}});
            break;
        }
        clsReportOption r;
        r.ApplyEntry(code);
        // The callback records whether the build asked for confirmation. It assigns and returns
        // true, so a build that asked would still print, but the check after the build requires
        // that it never asked.
        bool asked = false;
        QVERIFY(r.BuildParameters(printOf(code, f, leaveCode), [&] { return asked = true; }));
        QVERIFY(!asked);
        // Compares the whole map, so an extra name handed by a code fails as surely as a missing
        // or wrong one.
        QCOMPARE(valuesOf(r), expected);
        QCOMPARE(r.ShowGroupTree(), groupTree);
        // The viewer's caption stays the catalogue's title; code 120 with group "O" prints
        // the job level file until the entry is applied again.
        QCOMPARE(r.ReportTitle(), entry.title);
        // Only code 120 with group "O" prints EMPLOYEELISTJOBLEVEL.RPT. Applying the entry again
        // restores the catalogue file, as the next two lines check.
        QCOMPARE(r.ReportFile(), code == 120 ? QStringLiteral("EMPLOYEELISTJOBLEVEL.RPT") : entry.file);
        r.ApplyEntry(code);
        QCOMPARE(r.ReportFile(), entry.file);
    }

    // Every catalogue code hands its report each value the report reads, under a name the
    // shared file declares: no definition reads a name the window leaves unfilled, and the
    // window fills no name that no report knows.
    void everyCodeHandsWhatItsReportReads()
    {
        // Confirms the shared definition really loaded with its parameters before any handed name
        // is checked against it.
        QVERIFY(sharedFile().parameters.size() > 30);
        QStringList faults;
        // Walks every code from FirstCode to LastCode, skipping those without an entry, since they
        // have no file to load.
        for (int code = ReportCatalogue::FirstCode; code <= ReportCatalogue::LastCode; ++code) {
            if (!ReportCatalogue::entry(code))
                continue;
            // Code 120 prints the job level list with the report group "O".
            for (const QString& group : code == 120 ? QStringList{QString(), QStringLiteral("O")} : QStringList{QString()}) {
                // Code 120 runs once with an empty group and once with "O", so both the general
                // file and the job level file are checked.
                ReportFilterValues f = filters();
                f.box[3] = group;
                clsReportOption r;
                r.ApplyEntry(code);
                // Leave code 4 and a callback that answers yes make every code build, including
                // the authorization.
                QVERIFY(r.BuildParameters(printOf(code, f, 4), [] { return true; }));
                QSet<QString> handed;
                for (auto v = r.Values().cbegin(); v != r.Values().cend(); ++v) {
                    // Keys are collected in upper case so the report's field names match
                    // regardless of case.
                    handed << v.key().toUpper();
                    // A negative index means the shared file does not declare the name.
                    if (sharedFile().parameterIndex(v.key()) < 0)
                        faults << QStringLiteral("%1 hands %2, which %3 does not declare").arg(code).arg(v.key(), ReportDefinition::sharedFileName());
                }
                // Loads the definition of the file the option holds after the build, so for code
                // 120 with "O" this is the job level report, not the catalogue file.
                const ReportDefinition def = ReportDefinition::load(ResolveReportFile(QStringLiteral("REPORTS/") + r.ReportFile()));
                for (const ReportParameterField& p : def.parameters) {
                    if (!handed.contains(p.name.toUpper()))
                        faults << QStringLiteral("%1 (%2) reads %3, which the window does not hand it").arg(code).arg(r.ReportFile(), p.name);
                }
            }
        }
        // Code 120 runs twice and can repeat the same fault line; removing duplicates keeps the
        // message readable.
        faults.removeDuplicates();
        // All faults are gathered before failing, so one run lists every mismatch rather than
        // stopping at the first.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // One name, one meaning: whatever the code, a value handed under a name that one box or one
    // profile field feeds holds that text (every box and field distinct here), so no report code
    // puts another value under a name other reports print (the bonus settings under the
    // signatories' names, the administrator under the date range's).
    void eachNameHoldsItsOneSource()
    {
        const ReportFilterValues f = filters();
        const ReportCompanyValues c = company();
        // Starts from the general names and drops the four whose value each code computes (title,
        // period, keyword and code). What remains is fed by exactly one box or profile field.
        Values sources = generalValues(0, QString(), QString(), f);
        for (const char* computed : {"ReportTitle", "Period", "Keyword", "ReportCode"})
            sources.remove(QLatin1String(computed));
        // Adds the names fed by a single company field, box, SO number or the trimmed remarks. Any
        // code that hands one of these names must hand that source's text.
        sources.insert({{"PayrollDate", c.CurrentPayrollDate}, {"AnnualYear", c.AnnualYear}, {"EmployerContact", c.ContactNumber1},
                        {"EmployerGSIS", c.GSIS}, {"EmployerTIN", c.TIN}, {"EmployerPHIC", c.PHIC}, {"EducationLevel", f.box[9]},
                        {"School", f.box[10]}, {"Course", f.box[4]}, {"TrainingTitle", f.box[11]}, {"TrainingVenue", f.box[12]},
                        {"TrainingConductor", f.box[13]}, {"SONumberFrom", f.soNumberFrom}, {"SONumberTo", f.soNumberTo},
                        {"PickedField", f.remarks.trimmed()}});
        QStringList faults;
        // Includes the codes without an entry, whose build must still succeed.
        for (int code = ReportCatalogue::FirstCode; code <= ReportCatalogue::LastCode; ++code) {
            clsReportOption r;
            r.ApplyEntry(code);
            QVERIFY(r.BuildParameters(printOf(code, f, 4), [] { return true; }));
            for (auto s = sources.cbegin(); s != sources.cend(); ++s) {
                // Names a code does not hand are skipped; only a handed value that differs from
                // its one source counts as a fault.
                if (r.Values().contains(s.key()) && r.Value(s.key()) != s.value())
                    faults << QStringLiteral("%1: %2 holds \"%3\", not \"%4\"").arg(code).arg(s.key(), r.Value(s.key()), s.value());
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Activation empties the values but the trainings' and the authorization remarks', which
    // a later print hands on until their rule writes them again.
    void laterPrintsKeepTheTrainingsAndRemarks()
    {
        clsReportOption r;
        // Prints code 1, then 101, so the training values and the authorization remarks are filled
        // before the next activation.
        r.ApplyEntry(1);
        QVERIFY(r.BuildParameters(printOf(1), [] { return true; }));
        r.ApplyEntry(101);
        QVERIFY(r.BuildParameters(printOf(101), [] { return true; }));
        // Activating code 5 clears Employee, but Remarks1 and TrainingTitle survive from the
        // earlier prints.
        r.ApplyEntry(5);
        QCOMPARE(r.Value(QStringLiteral("Employee")), QString());
        QCOMPARE(r.Value(QStringLiteral("Remarks1")), QStringLiteral("Cleared for duty"));
        QCOMPARE(r.Value(QStringLiteral("TrainingTitle")), QStringLiteral("B11"));
        ReportFilterValues f = filters();
        // Code 5's rule does not write TrainingTitle, so the changed box 11 ("OTHER") is not
        // handed and the value stays "B11".
        f.box[11] = QStringLiteral("OTHER");
        QVERIFY(r.BuildParameters(printOf(5, f), [] { return true; }));
        QCOMPARE(r.Value(QStringLiteral("TrainingTitle")), QStringLiteral("B11"));
        QCOMPARE(r.Value(QStringLiteral("Remarks1")), QStringLiteral("Cleared for duty"));
    }

    void listTitles_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("gender");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("keyword");
        // Status, group and gender go into the status description, box 3 and box 6. With all three
        // empty, code 107 lists all employees.
        QTest::newRow("all") << 107 << QString() << QString() << QString() << "LIST OF ALL EMPLOYEES"
                             << "LISTOFALLEMPLOYEE";
        // A status other than ACTIVE is left out of the title, group "C" gives CASUAL, and an
        // empty gender leaves the status-and-group title in place.
        QTest::newRow("unknown status left out") << 107 << "UNKNOWN" << "C" << "" << "LIST OF CASUAL EMPLOYEES"
                                                 << "LISTOFCASUALEMPLOYEE";
        // The padded status still counts as ACTIVE, so it is compared trimmed. Group "P" gives
        // PROBATIONARY, and gender "X" does not replace the title.
        QTest::newRow("active, probationary") << 107 << " ACTIVE " << "P" << "X"
                                              << "LIST OF ACTIVE PROBATIONARY EMPLOYEES"
                                              << "LISTOFPROBATIONARYEMPLOYEE";
        // Gender "F" overrides status and group: the title names female employees, keeps code
        // 106's "(BY DEPARTMENT)" suffix, and the keyword becomes GENDER.
        QTest::newRow("gender wins") << 106 << "ACTIVE" << "O" << "F" << "LIST OF FEMALE EMPLOYEES (BY DEPARTMENT)"
                                     << "GENDER";
        // With group "r" in lower case and gender "M", the title is the male list and the keyword
        // is GENDER.
        QTest::newRow("group compared exactly") << 107 << "ACTIVE" << "r" << "M" << "LIST OF MALE EMPLOYEES"
                                                << "GENDER";
    }

    void listTitles()
    {
        QFETCH(int, code);
        QFETCH(QString, status);
        QFETCH(QString, group);
        QFETCH(QString, gender);
        ReportFilterValues f = filters();
        f.statusDescription = status;
        f.box[3] = group;
        f.box[6] = gender;
        clsReportOption r;
        r.ApplyEntry(code);
        QVERIFY(r.BuildParameters(printOf(code, f), [] { return true; }));
        // QTEST compares the handed value with the row's "title" column by name.
        QTEST(r.Value(QStringLiteral("ReportTitle")), "title");
        QTEST(r.Value(QStringLiteral("Keyword")), "keyword");
    }

    void periodTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("withRange");
        QTest::addColumn<bool>("firstHalf");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("period");
        // The same code gives the range text when both dates are set, and the print date from
        // Today when they are cleared.
        QTest::newRow("range") << 1 << true << true << "" << "FROM 03/01/2024 TO 03/31/2024";
        QTest::newRow("all days") << 1 << false << true << "" << "Print Date: 05/06/2024";
        // Journal code 17 with group "R" gives the month text even though IsFirstHalf is true.
        // Code 18 with no group and IsFirstHalf false gives the half-month text.
        QTest::newRow("journal, regular") << 17 << true << true << "R" << "For the Month of February, 2024";
        QTest::newRow("journal, others") << 18 << true << false << "" << "Second Half of February, 2024";
        QTest::newRow("payroll schedule") << 55 << true << true << "" << "First Half of February, 2024";
        QTest::newRow("SSS monthly") << 20 << true << true << "" << "For the Month of February, 2024";
        // The loan report gives the month text even without a range.
        QTest::newRow("loan report") << 64 << false << true << "" << "For the Month of February, 2024";
        // The quarterly reports print their quarter (Quarter) instead.
        QTest::newRow("SSS quarter") << 22 << true << true << "" << "";
        // The breakdown uses the mixed-case range text. Code 50 without a range prints for the
        // whole year, and the W-2 prints the AnnualYear text although a range is set.
        QTest::newRow("breakdown, range") << 38 << true << true << "" << "From 03/01/2024 to 03/31/2024";
        QTest::newRow("semi-monthly, whole year") << 50 << false << true << "" << "For The Whole Year";
        QTest::newRow("W-2") << 53 << true << true << "" << "as of December, 2023";
    }

    void periodTexts()
    {
        QFETCH(int, code);
        QFETCH(bool, withRange);
        QFETCH(bool, firstHalf);
        QFETCH(QString, group);
        ReportFilterValues f = filters();
        // Both dates are set to a null QDate, which stands for no range.
        if (!withRange)
            f.rangeFrom = f.rangeTo = QDate();
        f.box[3] = group;
        clsReportOption::Print print = printOf(code, f);
        // Changes only this print's copy of the company values; company() itself stays first-half
        // for other tests.
        print.company.IsFirstHalf = firstHalf;
        clsReportOption r;
        r.ApplyEntry(code);
        QVERIFY(r.BuildParameters(print, [] { return true; }));
        QTEST(r.Value(QStringLiteral("Period")), "period");
    }

    // Code 101 without remarks asks; No prints nothing, Yes prints with empty remark lines
    // even after a print that had remarks.
    void authorizationWithoutRemarksAsks()
    {
        clsReportOption r;
        r.ApplyEntry(101);
        // A first print with remarks fills Remarks1, so the later empty lines show the remarks
        // were overwritten rather than never set.
        QVERIFY(r.BuildParameters(printOf(101), [] { return true; }));
        QCOMPARE(r.Value(QStringLiteral("Remarks1")), QStringLiteral("Cleared for duty"));
        ReportFilterValues f = filters();
        // Whitespace-only remarks count as none and trigger the question.
        f.remarks = QStringLiteral("   ");
        int asked = 0;
        // Answering no makes the build return false, and the question is asked exactly once.
        QVERIFY(!r.BuildParameters(printOf(101, f), [&] { ++asked; return false; }));
        QCOMPARE(asked, 1);
        // Answering yes prints. All five remark lines must be empty even though the previous print
        // had "Cleared for duty".
        QVERIFY(r.BuildParameters(printOf(101, f), [&] { ++asked; return true; }));
        QCOMPARE(asked, 2);
        for (const char* line : {"Remarks1", "Remarks2", "Remarks3", "Remarks4", "Remarks5"})
            QCOMPARE(r.Value(QLatin1String(line)), QString(""));
        // Other codes never ask.
        r.ApplyEntry(5);
        // For code 5 the callback answers no, yet the build succeeds and the count stays at 2, so
        // the callback was never called.
        QVERIFY(r.BuildParameters(printOf(5, f), [&] { ++asked; return false; }));
        QCOMPARE(asked, 2);
    }

    void remarksSplitIntoFiftyCharacterLines()
    {
        // 49 'a', a space, 50 'b' and 20 'c': 120 characters with one space. The first line breaks
        // at the space and drops it; the 70-character run without spaces is cut at 50, leaving the
        // 20 'c' for the third line.
        const QString text = QString(49, QLatin1Char('a')) + QLatin1Char(' ') + QString(50, QLatin1Char('b'))
            + QString(20, QLatin1Char('c'));
        // The two leading spaces are not kept, since the first line is exactly the 49 'a'.
        std::array<QString, 5> lines = clsReportOption::SplitAuthorizationRemarks(QStringLiteral("  ") + text);
        QCOMPARE(lines[0], QString(49, QLatin1Char('a')));
        QCOMPARE(lines[1], QString(50, QLatin1Char('b')));
        QCOMPARE(lines[2], QString(20, QLatin1Char('c')));
        QCOMPARE(lines[3], QString());
        // 260 characters without spaces fill five 50-character lines (250). The fifth line holds
        // 50 'x', and the other 10 are not in the result.
        lines = clsReportOption::SplitAuthorizationRemarks(QString(260, QLatin1Char('x')));
        QCOMPARE(lines[4], QString(50, QLatin1Char('x')));
    }

    // The remarks are kept only under the authorization, only when changed, and for the
    // picked employee's trimmed number, the one they were read with.
    void remarksAreKeptForThePickedEmployee()
    {
        // A test database with one employee, 000123, that records the text of each statement it
        // runs.
        TestDatabase t;
        t.fileEmployees({QStringLiteral("000123")});
        QStringList& statements = t.recordStatements();
        // Selects the recorded statements that call the save procedure, so only saves are counted.
        const auto saves = [&] {
            return statements.filter(QStringLiteral("sp_SaveEmployeeAuthorization"));
        };
        // Stores "Old" for the employee directly, then clears the record so only the class's own
        // saves are seen.
        t->run(Statement(QStringLiteral("sp_SaveEmployeeAuthorization")).text(QStringLiteral("000123")).text(QStringLiteral("Old")));
        statements.clear();
        clsAuthorizationRemarks remarks;
        // Before any Load no employee is picked, so even new text under code 101 is not saved.
        QVERIFY(!remarks.SaveIfChanged(t.db(), 101, QStringLiteral("Nobody picked")));
        // Load is given the number with spaces and still finds 000123's stored "Old".
        QCOMPARE(remarks.Load(t.db(), QStringLiteral(" 000123  ")), QStringLiteral("Old"));
        // Trimmed text equal to what was loaded counts as unchanged, so nothing is saved.
        QVERIFY(!remarks.SaveIfChanged(t.db(), 101, QStringLiteral("  Old ")));
        // Changed text under a code other than 101 is not saved.
        QVERIFY(!remarks.SaveIfChanged(t.db(), 5, QStringLiteral("Changed under another report")));
        QVERIFY(saves().isEmpty());
        // Changed text under 101 saves once, and the statement carries the trimmed number '000123'
        // in quotes.
        QVERIFY(remarks.SaveIfChanged(t.db(), 101, QStringLiteral(" It's new ")));
        QCOMPARE(saves().size(), 1);
        QVERIFY2(saves().first().contains(QStringLiteral("'000123'")), qPrintable(saves().first()));
        // After the save, the saved text is the new baseline, so the same trimmed text is not
        // saved again.
        QVERIFY(!remarks.SaveIfChanged(t.db(), 101, QStringLiteral("It's new")));
        clsAuthorizationRemarks reread;
        // A fresh object reads back the new remarks with the apostrophe intact; an employee with
        // no stored remarks gives an empty string.
        QCOMPARE(reread.Load(t.db(), QStringLiteral("000123")), QStringLiteral("It's new"));
        QCOMPARE(reread.Load(t.db(), QStringLiteral("000999")), QString());
    }

    void masterReportHandsOnTheTrimmedValue()
    {
        ReportFilterValues f = filters();
        // The padded field name "  TIN  " must be handed as the trimmed "TIN".
        f.remarks = QStringLiteral("  TIN  ");
        clsReportOption r;
        r.ApplyEntry(146);
        // The callback answers no, but code 146 does not ask, so the build still succeeds.
        QVERIFY(r.BuildParameters(printOf(146, f), [] { return false; }));
        QCOMPARE(r.Value(QStringLiteral("PickedField")), QStringLiteral("TIN"));
        QCOMPARE(r.Value(QStringLiteral("ReportTitle")), QStringLiteral("LIST OF EMPLOYEE BY DEPARTMENT"));
        // The payroll master is handed under its own name, as for every other code.
        QCOMPARE(r.Value(QStringLiteral("PayrollMaster")), company().PayrollMaster);
    }
};

// QTEST_MAIN supplies main() for this test class. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(tst_ReportOption)
#include "tst_reportoption.moc"
