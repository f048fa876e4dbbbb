// The sample data: every code its employees carry has a description in its list (so the
// program started on it shows descriptions, not blanks or "UNKNOWN"), the employees are spread
// over both companies, what it writes follows the program's own rules (rates from the salary
// table, amounts as the windows compute them), and the same seed gives the same data.
#include "SampleData.h"
#include "SampleNames.h"
#include "SamplePositions.h"
#include "appraisal/clsAppraisal.h"
#include "employee/clsEmployeeFile.h"
#include "employee/clsEmployeeProfile.h"
#include "history/HistoryTables.h"
#include "platform/lookup/clsTabulon.h"
#include "startup/clsCompanySetup.h"
#include "startup/clsPayrollSetup.h"
#include "startup/modPayTables.h"
#include "startup/modPersonnel.h"
#include "startup/modPersonnelMiscs.h"
#include "database/DatabaseError.h"
#include "positions/clsStepIncrement.h"
#include "timepay/clsAttendanceEntry.h"
#include "support/TestDatabase.h"

#include <QtTest>

#include <algorithm>
#include <set>

namespace {

// Runs sp_GetEmployeeByA2Z and returns column 0 of each row, in the order the procedure gives
// them. The tests use the result both as a count of employees and as the keys they pass to the
// profile readers.
QStringList employees(Database& db)
{
    QStringList out;
    const Recordset rs = db.run(Statement(QStringLiteral("sp_GetEmployeeByA2Z")));
    // Column 0 holds the employee number that GetEmployeeProfile, GetRateHistory and the list
    // readers take as their key.
    for (int r = 0; r < rs.rowCount(); ++r)
        out << rs.text(r, 0);
    return out;
}

// Every row of every list the sample fills, and the 201 file, as text.
QStringList snapshot(Database& db)
{
    // Cells are appended employee by employee, recordset by recordset in the order listed below,
    // then row by row and column by column. Two snapshots are equal only if the employees, their
    // rows and the order of those rows all match. A database with no employees gives an empty
    // list.
    QStringList out;
    clsEmployeeProfile p;
    for (const QString& e : employees(db)) {
        // These are the same three arguments that oneStatementFileIsTheSixSaves passes to read a
        // full file row. Of the history lists, only dependents, leave, skill, offense, provincial
        // address and service record go into the snapshot.
        for (const Recordset& rs : {db.run(Statement(QStringLiteral("sp_GetEmployeeAllFields")).text(e).text("0").text("")),
                                    p.GetDependents(e), p.GetLeave(e), p.GetSkill(e), p.GetOffense(e),
                                    p.GetProvAddress(e), p.GetServiceRecord(e)})
            for (int r = 0; r < rs.rowCount(); ++r)
                for (int c = 0; c < rs.columnCount(); ++c)
                    out << rs.text(r, c);
    }
    return out;
}

// Each call builds a fresh TestDatabase, so runs never see each other's rows. Only the employee
// count and the seed are set; every other option keeps its default. The database is local and goes
// away once the snapshot has been taken.
QStringList generated(quint32 seed)
{
    TestDatabase t;
    SampleDataOptions options;
    options.employees = 15;
    options.seed = seed;
    GenerateSampleData(t.db(), options);
    return snapshot(t.db());
}

} // namespace

// Each private slot is a test case that QTEST_MAIN runs in declaration order, with initTestCase
// first.
class tst_sampledata : public QObject {
    Q_OBJECT
private slots:
    // Logs the database backend so a failure can be matched to the backend it ran on.
    void initTestCase() { qInfo("backend: %s", qPrintable(TestDatabase::backendName())); }

    // Generates 120 employees, then checks three things: every nonblank code an employee carries
    // resolves in its list, every description column of the history lists is filled, and every
    // code list a window offers has entries. It ends by checking the company setup switches.
    void everyCodeUsedHasItsDescription()
    {
        TestDatabase t;
        SampleDataOptions options;
        options.employees = 120;
        GenerateSampleData(t.db(), options);
        WriteSampleCodeLists(t.db());   // again: nothing changes, nothing is refused

        // The test counts a code as missing when GetItem returns the text "UNKNOWN" for it.
        clsTabulon lists(t.db());
        using Field = QString (clsEmployeeProfile::*)() const;
        // Each pair joins a profile getter, called through a member-function pointer, with the
        // lookup list that getter's code must be found in.
        const QList<QPair<Field, LookupList*>> codeFields = {
            {&clsEmployeeProfile::NationalityCode, &lists.objNationality()},
            {&clsEmployeeProfile::ReligionCode, &lists.objReligion()},
            {&clsEmployeeProfile::CivilStatusCode, &lists.objCivilStatus()},
            {&clsEmployeeProfile::GenderCode, &lists.objGender()},
            {&clsEmployeeProfile::BloodTypeCode, &lists.objBloodType()},
            {&clsEmployeeProfile::IQRatingCode, &lists.objIQRating()},
            {&clsEmployeeProfile::DepartmentCode, &lists.objdepartment()},
            {&clsEmployeeProfile::SectionCode, &lists.objSectionCode()},
            {&clsEmployeeProfile::PositionCode, &lists.objPosition()},
            {&clsEmployeeProfile::EmploymentTypeCode, &lists.objEmployType()},
            {&clsEmployeeProfile::EmployeeStatusCode, &lists.objEmployeeStatus()},
            {&clsEmployeeProfile::EmploymentMode, &lists.objEmployMode()},
            {&clsEmployeeProfile::ReportGroupCode, &lists.objRepGroup()},
            {&clsEmployeeProfile::NatureCode, &lists.objSerRemarks()},
            {&clsEmployeeProfile::SalarySchemeCode, &lists.objPayCycle()},
            {&clsEmployeeProfile::TaxStatus, &lists.objTaxCode()},
            {&clsEmployeeProfile::ZIPCode, &lists.objZIPCode()}};
        // The description columns of the lists the sample fills.
        const QList<QPair<Recordset (clsEmployeeProfile::*)(const QString&), QList<int>>> listColumns = {
            {&clsEmployeeProfile::GetDependents, {3, 4}}, {&clsEmployeeProfile::GetLeave, {1}},
            {&clsEmployeeProfile::GetSkill, {0}},         {&clsEmployeeProfile::GetOffense, {0}},
            {&clsEmployeeProfile::GetServiceRecord, {3, 5, 7, 8, 9, 10}},
            {&clsEmployeeProfile::GetEducation, {0, 1}},  {&clsEmployeeProfile::GetMembership, {0}},
            {&clsEmployeeProfile::GetAccomp, {0}},        {&clsEmployeeProfile::GetMedicalRecord, {0}},
            {&clsEmployeeProfile::GetTraining, {5, 6, 11}}, {&clsEmployeeProfile::GetExamination, {1, 4}}};

        // The count must be exactly the requested 120; this also confirms that the second
        // WriteSampleCodeLists added no employees.
        const QStringList all = employees(t.db());
        QCOMPARE(all.size(), 120);
        // Collects every miss, as a list name and code or an employee and column name, so that one
        // failure reports all of them.
        QStringList missing;
        // Records the indices into listColumns of lists that had at least one row for some
        // employee. Without this check a list the sample never fills would pass the
        // empty-description check with nothing to check.
        QSet<int> listsWithRows;
        clsEmployeeProfile p;
        for (const QString& e : all) {
            // Loads employee e into p. The getters in codeFields read this loaded profile, so the
            // load must come first.
            QVERIFY(p.GetEmployeeProfile(e));
            for (const auto& [field, list] : codeFields) {
                const QString code = (p.*field)();
                // A blank code is allowed. Only a nonblank code whose description comes back as
                // "UNKNOWN" is reported.
                if (!code.isEmpty() && list->GetItem(code) == QLatin1String("UNKNOWN"))
                    missing << list->listName() + QLatin1Char(' ') + code;
            }
            // Calls each history reader through its member pointer. For every row, each listed
            // description column must be nonempty; for example, an empty column 3 in a dependents
            // row adds the employee number and that column's name.
            for (int k = 0; k < listColumns.size(); ++k) {
                const Recordset rs = (p.*listColumns[k].first)(e);
                for (int r = 0; r < rs.rowCount(); ++r) {
                    listsWithRows.insert(k);
                    for (int c : listColumns[k].second)
                        if (rs.text(r, c).isEmpty())
                            missing << e + QLatin1Char(' ') + rs.columnNames().at(c);
                }
            }
            // The provincial address is checked on its own. Only its first row is read, and its
            // ZIP code is looked up by column name rather than by position.
            const Recordset prov = p.GetProvAddress(e);
            if (prov.rowCount() > 0 && lists.objZIPCode().GetItem(prov.text(0, QStringLiteral("ZIPCode"))) == QLatin1String("UNKNOWN"))
                missing << e + QStringLiteral(" provincial ZIP code");
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
        QStringList withoutRows;   // every list was seen with rows
        // Missing lists are reported by their index into listColumns; for example, "4" means
        // GetServiceRecord never returned a row for any employee.
        for (int k = 0; k < listColumns.size(); ++k)
            if (!listsWithRows.contains(k))
                withoutRows << QString::number(k);
        QVERIFY2(withoutRows.isEmpty(), qPrintable(withoutRows.join(QLatin1Char(' '))));

        // Every code list a window offers (the employee file's code boxes, the history windows'
        // code fields) has entries to pick from.
        std::set<CodeList> offered;
        // Asks the employee file which of its text boxes are code boxes. Boxes with no list return
        // an empty optional and are skipped. The std::set keeps a list offered by several boxes to
        // a single check.
        for (int box = 0; box < clsEmployeeFile::TextBoxes; ++box)
            if (const std::optional<CodeList> list = clsEmployeeFile::CodeListOfBox(box))
                offered.insert(*list);
        // Adds the lists behind the code fields of the six history record layouts. Only fields of
        // kind Code that name a list count.
        for (const QVector<RecordField>* fields :
             {&HistoryTables::MedicalRecord().fields, &HistoryTables::TrainingEntry().fields,
              &HistoryTables::ExaminationEntry().fields, &HistoryTables::Education().fields,
              &HistoryTables::Membership().fields, &HistoryTables::Accomplishment().fields})
            for (const RecordField& f : *fields)
                if (f.kind == RecordFieldKind::Code && f.list)
                    offered.insert(*f.list);
        // lists() is indexed by the CodeList value cast to a size, so its order must follow the
        // enum's order.
        QStringList empty;
        for (CodeList list : offered)
            if (lists.lists()[std::size_t(list)]->items().isEmpty())
                empty << CodeLists::name(list);
        QVERIFY2(empty.isEmpty(), qPrintable(empty.join(QStringLiteral(", "))));

        // Seen by a user with access to every department and report group.
        t->run(Statement(QStringLiteral("sp_Personnel_SaveUserRights")).text("ADMIN").text("*").text("*").text("1"));
        // Checks both companies. The ADMIN rights row has to be saved before this loop because the
        // employee list below is read for user ADMIN.
        for (const char* company : {"1", "2"}) {
            // A company code whose description is "UNKNOWN" is not on file.
            QVERIFY(lists.objCompany().GetItem(QLatin1String(company)) != QLatin1String("UNKNOWN"));
            // A nonempty employee list for each company shows that the sample spread its employees
            // over both companies; the failure message is the company code.
            QVERIFY2(!lists.objEmployee().items(QString(), QLatin1String(company), "ADMIN").isEmpty(), company);
        }
        // With two companies on file the sample turns the company chooser on, once (the four
        // switches that show the time, pay and position windows beside it, once too).
        WriteSampleCodeLists(t.db());
        // The company setup is written a second time on purpose. The exact counts below then show
        // that it replaced the switches rather than adding more.
        WriteSampleCompanySetup(t.db());
        clsPayrollSetup switches;
        // PayrollSetup loads the switches, and the test treats a false result as a failure to
        // load.
        QVERIFY(switches.PayrollSetup());
        QCOMPARE(switches.IsMultipleCompany(), QStringLiteral("1"));
        QCOMPARE(switches.AutoNumber(), QStringLiteral("1"));
        // An exact count of six, not a lower bound, is what catches a repeated setup write that
        // appends duplicate switch rows.
        QCOMPARE(t->run(Statement(QStringLiteral("PayrollSetupSwitches"))).rowCount(), 6);
    }

    // Each company's profile window and report headers have something to show, and the pay
    // tables it names are on file; a second run changes nothing.
    void companyProfilesAndPayTablesAreFilled()
    {
        // Writes the company setup twice on a fresh database. Every check below runs on the state
        // after the second write, so duplicated rows would show up as wrong counts.
        TestDatabase t;
        WriteSampleCompanySetup(t.db());
        WriteSampleCompanySetup(t.db());
        // objPayrollSetup() is a shared object that outlives this test. It is reset before the
        // test returns so that later tests start with empty switches.
        QVERIFY(objPayrollSetup().PayrollSetup());
        QVERIFY(objPayrollSetup().MultipleCompanies());
        for (const char* company : {"1", "2"}) {
            // SelectedCompanyCode is a global that is set before RefreshCompany, so that each
            // profile is read for that company. It is cleared before the test returns.
            SelectedCompanyCode = QLatin1String(company);
            clsCompanySetup profile;
            profile.RefreshCompany();
            // Each of these fields must be nonempty. A failure names the field and the company,
            // for example "TIN 2".
            for (CompanyField f : {CompanyField::Street, CompanyField::ZIPCode, CompanyField::TIN, CompanyField::GSIS,
                                   CompanyField::PHIC, CompanyField::BankCode, CompanyField::ReportSignatory1,
                                   CompanyField::OICPersonnel, CompanyField::PayrollDate, CompanyField::PayrollDate2})
                QVERIFY2(!profile.field(f).isEmpty(), qPrintable(clsCompanySetup::nameOf(f) + QLatin1Char(' ') + company));
            // The test treats any "UNKNOWN" in the composed address as a code inside it that did
            // not resolve.
            QVERIFY2(!profile.GetCompanyAddress().contains(QLatin1String("UNKNOWN")), qPrintable(profile.GetCompanyAddress()));
            // The salary and tax tables named by the profile's dates must be on file. Their exact
            // row counts would change if the second setup write had appended a second copy.
            QCOMPARE(PayTables::LoadSchedule(QStringLiteral("sp_GetSalaryTable"), profile.GetSalaryDate()).rowCount(), 33);
            QCOMPARE(PayTables::LoadSchedule(QStringLiteral("sp_GetTaxTable"), profile.GetTaxDate()).rowCount(), 9);
        }
        // Across both companies exactly two dates are on file for schedule kind 'S', even after
        // two setup writes.
        QCOMPARE(PayTables::ScheduleDates(QLatin1Char('S')).size(), 2);
        // Restores both globals so the tests after this one start clean.
        SelectedCompanyCode.clear();
        objPayrollSetup() = clsPayrollSetup();
    }

    // Every time, pay, position and appraisal window has rows on the sample, its switches show
    // those windows, and each employee's salary history holds the rates.
    void everyWindowFindsRows()
    {
        // 120 employees with payroll off. Every table counted below must still be filled without
        // the payroll step.
        TestDatabase t;
        SampleDataOptions options;
        options.employees = 120;
        options.payroll = false;
        GenerateSampleData(t.db(), options);
        // Runs a query under the name "test" and reads row 0, column 0. Every SQL passed in
        // returns a single count, named n.
        const auto count = [&](const QString& sql) {
            return t.db().query(QStringLiteral("test"), sql).number(0, 0);
        };
        // Each table behind a time, pay, position or appraisal window must have at least one row;
        // a failure names the table.
        for (const char* table : {"tbpEmployeeRateHistory", "tbpEmployeeAllowance", "tbpEmployeeOvertime",
                                  "tbpEmployeeAttendance", "tbpDepartmentalRates", "tbpCustomCalendarStatus",
                                  "tbpEmployeeLeaveAdvance", "tbpStepIncrement", "tbpPlantillaItem", "tbpAppointment",
                                  "tbStaffAppraisal", "tbTechSkill"})
            QVERIFY2(count(QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(QLatin1String(table))) > 0, table);
        // DISTINCT Empnum equal to the full 120 means every employee has a rate history, not just
        // some.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(DISTINCT Empnum) AS n FROM tbpEmployeeRateHistory")), 120);
        // Together with the next check, this requires both occupied items and vacant ones, where a
        // vacant item has an empty Occupant.
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) AS n FROM tbpPlantillaItem WHERE Occupant <> ''")) > 0);
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) AS n FROM tbpPlantillaItem WHERE Occupant = ''")) > 0);
        // At least ten positions must carry both a level and a positive item count.
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) AS n FROM tbcPosition WHERE PositionLevel <> '' AND ItemCount > 0")) >= 10);
        // Row type 2 with a skill rating filled. The loop after this checks that the two technical
        // skill lists, "1" and "2", each have entries.
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) AS n FROM tbStaffAppraisal WHERE RowType = '2' AND SkillRating <> ''")) > 0);
        // Both appraisals rate a list of their own.
        for (const char* list : {"1", "2"})
            QVERIFY(t.db().run(Statement(QStringLiteral("sp_GetTechnicalSkills")).text(QLatin1String(list))).rowCount() > 0);
        clsTabulon lists(t.db());
        // At least one overtime code comes back on the first page read from the overtime list.
        QVERIFY(lists.objOTCode().page(QString(), QString(), QString(), 0, 10).rowCount() > 0);
        // Loads the shared switches. Each of the four window switches must read "1", and the
        // switches are reset right after.
        QVERIFY(objPayrollSetup().PayrollSetup());
        for (const QString& shown : {objPayrollSetup().ViewBatchUpdateSalary(), objPayrollSetup().ViewPositionItemManager(),
                                     objPayrollSetup().ViewDepartmentalRates(), objPayrollSetup().WithCustomCalendarStatus()})
            QCOMPARE(shown, QStringLiteral("1"));
        objPayrollSetup() = clsPayrollSetup();
        // The salary history picker reads an employee's rates, the latest the one on file.
        clsEmployeeProfile p;
        // Relies on the sample numbering its first employee 000001.
        const Recordset rates = p.GetRateHistory(QStringLiteral("000001"));
        QVERIFY(rates.rowCount() > 0);
        QVERIFY(p.GetEmployeeProfile(QStringLiteral("000001")));
        // The last rate-history row must match the monthly rate in the employee file. Both values
        // go through Currency, so the comparison is on the amount, not its formatting.
        QCOMPARE(rates.amount(rates.rowCount() - 1, QStringLiteral("Monthly Rate")).toString(),
                 Currency::parseOrZero(p.MonthRate()).toString());
    }

    // What the sample writes is what the program would have written: each rule a check over a
    // sample, naming the rows that break it.
    void sampleFollowsTheProgramsRules()
    {
        // 200 employees with payroll off, checked against the rules below.
        TestDatabase t;
        SampleDataOptions options;
        options.employees = 200;
        options.payroll = false;
        GenerateSampleData(t.db(), options);
        // rows runs raw SQL on the test database; amountAt reads a cell as a Currency amount.
        const auto rows = [&t](const QString& sql) { return t.db().query(QStringLiteral("test"), sql); };
        const auto amountAt = [](const Recordset& rs, int r, int c) { return rs.amount(r, c); };

        // Each company's terms as its profile gives them: the salary table in force (a row a
        // grade, column n step n), the calendar, the administrator and the attendance date.
        struct Terms {
            // Column 0 holds the grade number and column n the amount for step n.
            Recordset table;
            // Year days and hours per day are parsed as amounts and cut to whole numbers; for
            // example, "261.00" becomes 261.
            int yearDays = 0, dayHours = 0;
            // noticeSignatory is what clsStepIncrement::Signatory makes of the administrator, the
            // name the notice window signs with.
            QString administrator, attendanceDate, noticeSignatory;
        };
        // Keyed by company code. Indexing with operator[] for a company not read here would insert
        // empty Terms.
        std::map<QString, Terms> terms;
        // The switches are loaded while the profiles are read and reset afterwards, as in
        // companyProfilesAndPayTablesAreFilled.
        QVERIFY(objPayrollSetup().PayrollSetup());
        for (const char* company : {"1", "2"}) {
            SelectedCompanyCode = QLatin1String(company);
            clsCompanySetup profile;
            profile.RefreshCompany();
            // The profile is refreshed after SelectedCompanyCode is set, so each entry holds that
            // company's own table, calendar, administrator and attendance date.
            terms[SelectedCompanyCode] = {PayTables::LoadSchedule(QStringLiteral("sp_GetSalaryTable"), profile.GetSalaryDate()),
                                          int(Currency::parseOrZero(profile.YearDays()).toDouble()),
                                          int(Currency::parseOrZero(profile.DayHours()).toDouble()), profile.Administrator(),
                                          profile.AttendanceDate(), clsStepIncrement::Signatory(profile.Administrator())};
        }
        SelectedCompanyCode.clear();
        objPayrollSetup() = clsPayrollSetup();
        // Finds the table row whose grade, printed as a number, equals the trimmed grade, then
        // returns the amount in column step. For example, grade " 11" with step "3" gives row 11,
        // column 3. An unknown grade, a step below 1 or past the last column, or an unknown
        // company (whose table is empty) gives an empty optional, which the rules count as a
        // fault.
        const auto salary = [&terms](const QString& company, const QString& grade, const QString& step) {
            const Recordset& table = terms[company].table;
            for (int r = 0; r < table.rowCount(); ++r)
                if (QString::number(table.number(r, 0)) == grade.trimmed() && step.toInt() >= 1 && step.toInt() < table.columnCount())
                    return std::optional<Currency>(table.amount(r, step.toInt()));
            return std::optional<Currency>();
        };

        // Read after generation so the lists include every code the sample wrote.
        clsTabulon lists(t.db());
        // Every code column the sample fills, with the list its window picks it from.
        const QList<std::tuple<const char*, const char*, CodeList>> codeColumns = {
            {"tbpMaster", "DepartmentCode", CodeList::objdepartment}, {"tbpMaster", "CompanyCode", CodeList::objCompany},
            {"tbpMaster", "ZIPCode", CodeList::objZIPCode}, {"tbpMaster", "GenderCode", CodeList::objGender},
            {"tbpMaster", "PositionCode", CodeList::objPosition}, {"tbpMaster", "CivilStatusCode", CodeList::objCivilStatus},
            {"tbpMaster", "NationalityCode", CodeList::objNationality}, {"tbpMaster", "ReligionCode", CodeList::objReligion},
            {"tbpMaster", "TaxStatus", CodeList::objTaxCode}, {"tbpMaster", "EmploymentTypeCode", CodeList::objEmployType},
            {"tbpMaster", "EmploymentMode", CodeList::objEmployMode}, {"tbpMaster", "BloodTypeCode", CodeList::objBloodType},
            {"tbpMaster", "EmployeeStatusCode", CodeList::objEmployeeStatus}, {"tbpMaster", "ReportGroupCode", CodeList::objRepGroup},
            {"tbpMaster", "SalarySchemeCode", CodeList::objPayCycle}, {"tbpMaster", "NatureCode", CodeList::objSerRemarks},
            {"tbpEmployeeServiceRecord", "PositionCode", CodeList::objPosition},
            {"tbpEmployeeServiceRecord", "SalCycleCode", CodeList::objPayCycle},
            {"tbpEmployeeServiceRecord", "AllowCycleCode", CodeList::objPayCycle},
            {"tbpEmployeeServiceRecord", "EmpTypeCode", CodeList::objEmployType},
            {"tbpEmployeeServiceRecord", "CompanyCode", CodeList::objCompany},
            {"tbpEmployeeServiceRecord", "RemarksCode", CodeList::objSerRemarks},
            {"tbpEmployeeServiceRecord", "Department", CodeList::objdepartment},
            {"tbpPlantillaItem", "PositionCode", CodeList::objPosition}, {"tbpPlantillaItem", "DepartmentCode", CodeList::objdepartment},
            {"tbpPlantillaItem", "ItemType", CodeList::objEmployType}, {"tbpPlantillaItem", "NatureCode", CodeList::objSerRemarks},
            {"tbpStepIncrement", "NatureCode", CodeList::objSerRemarks},
            {"tbpAppointment", "DepartmentCode", CodeList::objdepartment}, {"tbpAppointment", "PositionCode", CodeList::objPosition},
            {"tbpEmployeeAllowance", "AllowanceCode", CodeList::objAllowCode},
            {"tbpEmployeeOvertime", "OvertimeCode", CodeList::objOTCode},
            {"tbpDepartmentalRates", "DepartmentCode", CodeList::objdepartment},
            {"tbpEmployeeLeave", "LeaveCode", CodeList::objLeaveCode}, {"tbpEmployeeLeaveAdvance", "LeaveCode", CodeList::objLeaveCode},
            {"tbpEmployeeDependent", "CivilStatusCode", CodeList::objCivilStatus},
            {"tbpEmployeeDependent", "RelationshipCode", CodeList::objRelationship},
            {"tbpEmployeeSkill", "SkillCode", CodeList::objSkill}, {"tbpEmployeeOffense", "OffenseCode", CodeList::objOffense},
            {"tbpEmployeeProvAddress", "ZIPCode", CodeList::objZIPCode},
            {"tbpEmployeeEducation", "LevelCode", CodeList::objEducCode}, {"tbpEmployeeEducation", "SchoolCode", CodeList::objSchool},
            {"tbpEmployeeEducation", "CourseCode", CodeList::objCourse},
            {"tbpEmployeeExamination", "ExamTitleCode", CodeList::objExamTitle},
            {"tbpEmployeeExamination", "VenueCode", CodeList::objExamVenue},
            {"tbpEmployeeMembership", "AssociationCode", CodeList::objClubs}, {"tbpEmployeeAccomp", "AccompCode", CodeList::objAccomp},
            {"tbpEmployeeMedicalRecord", "MedicalCode", CodeList::objMedType},
            {"tbpEmployeeTraining", "TrainingTitleCode", CodeList::objTrainingTitle},
            {"tbpEmployeeTraining", "VenueCode", CodeList::objTrainingVenue},
            {"tbpEmployeeTraining", "ConductorCode", CodeList::objTrainingCon}};

        // The rules read columns by position: 0 Empnum, 1 company, 2 grade, 3 step, 4 to 7 the
        // monthly, daily, hourly and minutely rates, 8 first name, 9 gender, 10 status.
        const Recordset staff = rows(QStringLiteral(
            "SELECT Empnum, CompanyCode, SalaryGrade, SalGradeStep, MonthRate, DayRate, HourRate, MinuteRate, Firstname, "
            "GenderCode, EmployeeStatusCode FROM tbpMaster ORDER BY Empnum"));
        // Every requested employee has a master row, no more and no fewer.
        QCOMPARE(staff.rowCount(), options.employees);

        // Each rule pairs a description with a lambda that returns its faults. The lambdas capture
        // by reference and run in the loop further down, so staff, terms and lists must stay alive
        // until then.
        const QList<std::pair<const char*, std::function<QStringList()>>> rules = {
            {"an active employee's monthly rate is the salary table's amount for the grade and step, and the other "
             "rates the employee file's conversion of it", [&] {
                 QStringList faults;
                 for (int r = 0; r < staff.rowCount(); ++r) {
                     // Rows whose status is not "1" are skipped, so the rule as written covers
                     // active employees only.
                     if (staff.text(r, 10) != QLatin1String("1"))
                         continue;
                     const QString company = staff.text(r, 1);
                     const std::optional<Currency> table = salary(company, staff.text(r, 2), staff.text(r, 3));
                     const Currency month = amountAt(staff, r, 4);
                     const Terms& c = terms[company];
                     QStringList derived;
                     // Derives the daily, hourly and minutely rates from the monthly rate with the
                     // employee file's own ComputeRate and the company's calendar. These are
                     // compared as two-decimal text with the stored rates.
                     for (int kind : {clsEmployeeFile::Daily, clsEmployeeFile::Hourly, clsEmployeeFile::Minutely})
                         derived << clsEmployeeFile::ComputeRate(kind, month.toFixed2(), clsEmployeeFile::Monthly, c.yearDays, c.dayHours);
                     const QStringList onFile = {amountAt(staff, r, 5).toFixed2(), amountAt(staff, r, 6).toFixed2(),
                                                 amountAt(staff, r, 7).toFixed2()};
                     // A fault if the grade or step has no table amount, if the monthly rate
                     // differs from the table, or if any derived rate differs from the one on
                     // file.
                     if (!table || *table != month || derived != onFile)
                         faults << QStringLiteral("%1 grade %2 step %3: %4 (%5) where the table has %6 (%7)")
                                       .arg(staff.text(r, 0), staff.text(r, 2), staff.text(r, 3), month.toFixed2(),
                                            onFile.join(QLatin1Char('/')), table ? table->toFixed2() : QStringLiteral("none"),
                                            derived.join(QLatin1Char('/')));
                 }
                 return faults;
             }},
            {"a notice of step increment goes from the table's amount to the table's amount, signed by the company's "
             "administrator as the notice window signs it", [&] {
                 QStringList faults;
                 // The join to tbpMaster supplies each notice's company, which picks both the
                 // salary table and the expected signatory.
                 const Recordset notices = rows(QStringLiteral(
                     "SELECT n.Empnum, m.CompanyCode, n.SalaryGrade, n.SalaryStep, n.SalaryGrade_New, n.SalaryStep_New, "
                     "n.CurrentRate, n.NewRate, n.ServiceAmount, n.Director FROM tbpStepIncrement n "
                     "JOIN tbpMaster m ON m.Empnum = n.Empnum"));
                 for (int r = 0; r < notices.rowCount(); ++r) {
                     const Terms& c = terms[notices.text(r, 1)];
                     const std::optional<Currency> from = salary(notices.text(r, 1), notices.text(r, 2), notices.text(r, 3));
                     const std::optional<Currency> to = salary(notices.text(r, 1), notices.text(r, 4), notices.text(r, 5));
                     // The current and new rates must be the table's amounts for the old and new
                     // grade and step, and the service amount their difference. For example, from
                     // 20000.00 to 20500.00 the service amount must be 500.00. The Director column
                     // must be the company's notice signatory.
                     if (!from || !to || *from != amountAt(notices, r, 6) || *to != amountAt(notices, r, 7)
                         || amountAt(notices, r, 8) != *to - *from || notices.text(r, 9) != c.noticeSignatory)
                         faults << QStringLiteral("%1: %2 to %3 (%4), signed %5").arg(notices.text(r, 0), amountAt(notices, r, 6).toFixed2(),
                                                                             amountAt(notices, r, 7).toFixed2(),
                                                                             amountAt(notices, r, 8).toFixed2(), notices.text(r, 9));
                 }
                 // Per company, the notice signatory must be the administrator with commas
                 // removed; for example, "CRUZ, ANA" becomes "CRUZ ANA".
                 for (const auto& [company, c] : terms)
                     if (c.noticeSignatory != QString(c.administrator).remove(QLatin1Char(',')))
                         faults << QStringLiteral("company %1's notices are signed by %2, its reports by %3")
                                       .arg(company, c.noticeSignatory, c.administrator);
                 // With no notices the loop above would pass on nothing, so an empty table is
                 // itself a fault.
                 if (notices.isEmpty())
                     faults << QStringLiteral("no notice");
                 return faults;
             }},
            {"every code in a code column is on its list", [&] {
                 QStringList faults;
                 for (const auto& [table, column, list] : codeColumns) {
                     // Blank values are left out, since only a nonblank code has to resolve. Table
                     // and column names come from the fixed list above.
                     const Recordset codes = rows(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 <> ''")
                                                      .arg(QLatin1String(column), QLatin1String(table)));
                     for (int r = 0; r < codes.rowCount(); ++r)
                         if (lists.lists()[std::size_t(list)]->GetItem(codes.text(r, 0)) == QLatin1String("UNKNOWN"))
                             faults << QStringLiteral("%1.%2 %3 (%4)").arg(QLatin1String(table), QLatin1String(column),
                                                                         codes.text(r, 0), CodeLists::name(list));
                 }
                 return faults;
             }},
            {"an appraisal stores what the appraisal window writes: each rating's level, one of its raters, a "
             "potential, movement and readiness of its options", [&] {
                 QStringList faults;
                 const Recordset stored = rows(QStringLiteral(
                     "SELECT Empnum, RowType, Rater, JobRating, JobLevel, SkillRating, SkillLevel, Rate3, Level3, Definition3, "
                     "MovementType, Readiness FROM tbStaffAppraisal ORDER BY Empnum, RowID"));
                 QSet<QString> appraised;
                 // A blank rating is skipped. A nonblank one must be stored with the level
                 // clsAppraisal::RatingLevel gives for it.
                 const auto rated = [&](int r, int rate, int level) {
                     const QString rating = stored.text(r, rate).trimmed();
                     if (!rating.isEmpty() && stored.text(r, level) != clsAppraisal::RatingLevel(rating))
                         faults << QStringLiteral("%1: rating %2 stored as \"%3\"").arg(stored.text(r, 0), rating, stored.text(r, level));
                 };
                 for (int r = 0; r < stored.rowCount(); ++r) {
                     const QString empnum = stored.text(r, 0);
                     appraised.insert(empnum);
                     // "Others" stores the rater the clerk typed: any text but the other three options.
                     if (!clsAppraisal::Raters().mid(0, 3).contains(stored.text(r, 2)))
                         faults << QStringLiteral("%1: rater \"%2\"").arg(empnum, stored.text(r, 2));
                     const QString type = stored.text(r, 1);
                     // Job description rows check the job rating and level, and technical skill
                     // rows the skill rating and level. Row types not handled here are checked
                     // only for their rater.
                     if (type == AppraisalRowType::JobDescriptionRow)
                         rated(r, 3, 4);
                     else if (type == AppraisalRowType::TechnicalSkillRow)
                         rated(r, 5, 6);
                     else if (type == AppraisalRowType::PromotionPotential) {
                         const auto& options = clsAppraisal::Potentials();
                         // A potential row must match one of the Potentials options on all three
                         // of its rate, level and definition, not just on one of them.
                         if (std::none_of(options.cbegin(), options.cend(), [&](const clsAppraisal::Potential& p) {
                                 return p.rate == stored.text(r, 7) && p.level == stored.text(r, 8) && p.definition == stored.text(r, 9);
                             }))
                             faults << QStringLiteral("%1: potential %2 \"%3\"").arg(empnum, stored.text(r, 7), stored.text(r, 8));
                     } else if (type == AppraisalRowType::PlacementRow
                                && (!clsAppraisal::MovementTypes().contains(stored.text(r, 10))
                                    || !clsAppraisal::ReadinessTexts().contains(stored.text(r, 11))))
                         faults << QStringLiteral("%1: placement \"%2\", \"%3\"").arg(empnum, stored.text(r, 10), stored.text(r, 11));
                 }
                 // An empty appraisal table is a fault, not a pass.
                 if (appraised.isEmpty())
                     faults << QStringLiteral("no appraisal");
                 return faults;
             }},
            {"the plantilla's items are filed under the sample's positions, as many as each position counts, and an "
             "item's holder holds its position and item; no position is added beside them", [&] {
                 QStringList faults;
                 // Reads each position together with a subquery count of the items filed under its
                 // code.
                 const Recordset positions = rows(QStringLiteral(
                     "SELECT p.Code, p.PositionLevel, p.ItemCount, (SELECT COUNT(*) FROM tbpPlantillaItem i "
                     "WHERE i.PositionCode = p.Code) AS Items FROM tbcPosition p ORDER BY p.Code"));
                 // The position count must equal SamplePositions, so no position was added beside
                 // the sample's own.
                 if (positions.rowCount() != SamplePositions.size())
                     faults << QStringLiteral("%1 positions where the sample has %2").arg(positions.rowCount()).arg(SamplePositions.size());
                 // Each position needs a level, and its ItemCount must equal the items filed; for
                 // example, a count of 3 with 2 items filed is a fault.
                 for (int r = 0; r < positions.rowCount(); ++r)
                     if (positions.text(r, 1).isEmpty() || positions.number(r, 2) != positions.number(r, 3))
                         faults << QStringLiteral("position %1: level \"%2\", %3 items counted, %4 filed")
                                       .arg(positions.text(r, 0), positions.text(r, 1), positions.text(r, 2), positions.text(r, 3));
                 // Finds items filed under a position not on file, and occupied items whose
                 // occupant has no master row or holds a different position or item. A '?' marks a
                 // holder with no master row.
                 const Recordset astray = rows(QStringLiteral(
                     "SELECT i.Item, i.PositionCode, COALESCE(m.PositionCode, '?'), COALESCE(m.Item, '?') FROM tbpPlantillaItem i "
                     "LEFT JOIN tbpMaster m ON m.Empnum = i.Occupant "
                     "WHERE NOT EXISTS (SELECT 1 FROM tbcPosition p WHERE p.Code = i.PositionCode) "
                     "OR (i.Occupant <> '' AND (m.Empnum IS NULL OR m.PositionCode <> i.PositionCode OR m.Item <> i.Item))"));
                 for (int r = 0; r < astray.rowCount(); ++r)
                     faults << QStringLiteral("item %1 under %2, its holder's position %3 and item %4")
                                   .arg(astray.text(r, 0), astray.text(r, 1), astray.text(r, 2), astray.text(r, 3));
                 return faults;
             }},
            {"the regularization due list has employees", [&] {
                 // The regularization due list comes from its stored procedure. An empty list is
                 // the only fault this rule reports.
                 const Recordset due = t.db().run(Statement(QStringLiteral("sp_GetEmployeeForEvaluatonList")));
                 return due.isEmpty() ? QStringList{QStringLiteral("the list is empty")} : QStringList{};
             }},
            {"a first name is one of its gender's", [&] {
                 QStringList faults;
                 // The first name must be in SampleNames' list for the employee's gender code,
                 // ignoring case.
                 for (int r = 0; r < staff.rowCount(); ++r)
                     if (!SampleNames::FirstNamesOf(staff.text(r, 9)).contains(staff.text(r, 8), Qt::CaseInsensitive))
                         faults << QStringLiteral("%1 %2 %3").arg(staff.text(r, 0), staff.text(r, 8), staff.text(r, 9));
                 return faults;
             }},
            {"an absence's amounts are the attendance window's for its days and rates", [&] {
                 QStringList faults;
                 // One row per employee with attendance entries, with the company that chooses the
                 // attendance date.
                 const Recordset absent = rows(QStringLiteral(
                     "SELECT DISTINCT a.Empnum, m.CompanyCode FROM tbpEmployeeAttendance a JOIN tbpMaster m ON m.Empnum = a.Empnum"));
                 for (int e = 0; e < absent.rowCount(); ++e) {
                     // Reads each employee's entries through the attendance window's own list
                     // procedure, with a null second argument.
                     const Recordset entries = t.db().run(Statement(clsAttendanceEntry::ListProcedure).text(absent.text(e, 0)).null());
                     for (int r = 0; r < entries.rowCount(); ++r) {
                         QStringList cells;
                         // The first 21 cells go to ShowRow as the window's row. Cells 0 and 1 are
                         // the month and day; cells 9 and 10 are the stored basic and allowance
                         // amounts.
                         for (int c = 0; c < 21; ++c)
                             cells << entries.text(r, c);
                         clsAttendanceEntry window;
                         // The window gets the company's attendance date before it is shown the
                         // row.
                         window.setAttendanceDate(terms[absent.text(e, 1)].attendanceDate);
                         window.ShowRow(cells);
                         // Stored amounts are formatted to two decimals, so they compare as text
                         // with what the window shows.
                         const QString stored = FormatAmountText(cells.at(9), 2) + QLatin1Char('/') + FormatAmountText(cells.at(10), 2);
                         const QString computed = window.text(AttendanceBox::BasicAmount) + QLatin1Char('/')
                                                + window.text(AttendanceBox::AllowanceAmount);
                         if (stored != computed)
                             faults << QStringLiteral("%1 month %2 day %3: %4 stored, %5 computed")
                                           .arg(absent.text(e, 0), cells.at(0), cells.at(1), stored, computed);
                     }
                 }
                 // With no attendance the loop would pass on nothing, so that case is a fault.
                 if (absent.isEmpty())
                     faults << QStringLiteral("no absence");
                 return faults;
             }},
        };
        // Every rule is checked, each broken one told with a few of its rows, before the verdict.
        QStringList broken;
        // Every rule runs even after one has failed, so a single run logs each broken rule with
        // its fault count and up to three examples.
        for (const auto& [rule, faults] : rules) {
            const QStringList found = faults();
            if (found.isEmpty())
                continue;
            broken << QLatin1String(rule);
            qWarning("%s: %d rows, e.g. %s", rule, int(found.size()), qPrintable(found.mid(0, 3).join(QStringLiteral("; "))));
        }
        // One verdict at the end reports how many rules broke; the details are in the warnings
        // above it.
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("%1 rules broken").arg(broken.size())));
    }

    // The administrator README suggests for a first look must not take a sample employee's
    // number: the user would sign on as that employee.
    void readmeAdministratorIsNoSampleEmployee()
    {
        // QFINDTESTDATA looks for the README relative to the test's source or binary. If it cannot
        // be opened, the test fails.
        QFile readme(QFINDTESTDATA("../../README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(readme.readAll());
        // Captures the word after "--create-user" or "such as", with an optional backtick, up to
        // whitespace or a backtick; "--create-user `admin`" would give "admin".
        static const QRegularExpression suggested(QStringLiteral("(?:--create-user|such as) `?([^\\s`]+)"));
        QStringList codes;
        for (auto it = suggested.globalMatch(text); it.hasNext();)
            codes << it.next().captured(1);
        // Requires at least one suggestion, so README wording the pattern no longer matches fails
        // the test instead of passing it on nothing.
        QVERIFY(!codes.isEmpty());

        TestDatabase t;
        SampleDataOptions options;
        // Histories are off because only the employee numbers are needed. The count below is
        // checked against the default number of employees.
        options.histories = false;
        GenerateSampleData(t.db(), options);
        const QStringList numbers = employees(t.db());
        QCOMPARE(numbers.size(), options.employees);
        // Compared ignoring case, so a suggestion that differs from an employee number only in
        // case still fails.
        for (const QString& code : codes)
            QVERIFY2(!numbers.contains(code, Qt::CaseInsensitive), qPrintable(code));
    }

    // The sample sends a new employee's six saves as one statement: the row it writes must be
    // the one the six saves write.
    void oneStatementFileIsTheSixSaves()
    {
        TestDatabase t;
        // The six saves in their fixed order, with fixed values, for the given employee number.
        const auto saveAll = [](clsEmployeeProfile& p, const QString& e) {
            p.SaveIdentification(e, "O'NEIL", "ANA", "CRUZ", "BAGUIO", "03/07/1990", "1", "1", "M", "F", "O", "", "REYES",
                                 "MOLE", "5.2", "120", "L-77", "C", "0042", "1", "DR.", "CHIEF NURSE", "2");
            p.SaveOtherDetails(e, "JUAN REYES", "2", "TEACHER", "JOSE CRUZ", "FARMER", "NAGA", "1 LUNA ST.", "MARIA CRUZ",
                               "HOUSEWIFE", "NAGA", "1 LUNA ST.", "1");
            p.SaveEmployment(e, "ER", "", "NURSE2", "V", "1", "P", "R", "06/01/2015", "", "", "", "OR", "06/01/2015", "",
                             "06/01/2015", "", "", "1", "12/31/2026", "", "06/01/2015", "12/01/2015");
            p.SaveWageTax(e, "2.1073", "126.4368", "1011.4943", "22000.0000", "11", "3", "M", "ME2", "1234567890",
                          "123456789", "123456789012", "0012345", "123456789012", "1234567890", "7", "06/01/2015", "42",
                          "", "21000", "0", "0", "0", "0", "0", "0", "0", "0", 1, "", "1");
            p.SaveContacts(e, "12 RIZAL ST.", "POBLACION", "1100", "0281234567", "", "09171234567", "", "ana@mail.example",
                           "", "", "JUAN REYES", "09181234567", "1");
            p.SaveLeave(e, 15, 7.5, "1");
        };
        clsEmployeeProfile p;
        // Employee 000001 is saved the ordinary way, one statement per save.
        saveAll(p, QStringLiteral("000001"));
        Statement file(QStringLiteral("EmployeeFileAdd"));
        // While the sink is set, each save hands its statement to the sink instead of running it.
        // Its values are appended to file in call order, so file carries the six saves' values one
        // after another.
        p.setSaveSink([&file](const Statement& save) {
            for (const SqlValue& v : save.values())
                file.value(v);
        });
        saveAll(p, QStringLiteral("000002"));
        // Clears the sink so later saves run normally again.
        p.setSaveSink({});
        // No row for 000002 yet, which shows that the sink held every save back.
        QCOMPARE(t->run(Statement(QStringLiteral("sp_GetEmployeeAllFields")).text("000002").text("0").text("")).rowCount(), 0);
        // The one collected statement writes 000002.
        t->run(file);

        const auto row = [&t](const char* e) {
            return t->run(Statement(QStringLiteral("sp_GetEmployeeAllFields")).text(QLatin1String(e)).text("0").text(""));
        };
        const Recordset six = row("000001"), one = row("000002");
        QCOMPARE(one.rowCount(), 1);
        // Column 0 is left out, and every other column must match between the two rows.
        for (int c = 1; c < six.columnCount(); ++c)
            // The row's version counts its writes: six here, one there.
            if (six.columnNames().at(c) != QLatin1String("RowVersion"))
                QVERIFY2(six.text(0, c) == one.text(0, c),
                     qPrintable(six.columnNames().at(c) + ": " + six.text(0, c) + " / " + one.text(0, c)));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, t->run(file));   // a number on file is refused, not overwritten
    }

    void sameSeedSameData()
    {
        // Seed 7 with 15 employees. Requiring more than 1500 cells keeps a near-empty snapshot
        // from making the equalities below trivial.
        const QStringList first = generated(7);
        QVERIFY(first.size() > 15 * 100);
        // The same seed must rebuild identical data in a fresh database, and a different seed must
        // change it.
        QCOMPARE(generated(7), first);
        QVERIFY(generated(8) != first);

        // A company chosen before (a report shown first, in a bench) neither changes the sample
        // nor stops it at the other company's first absence; the choice is kept.
        SelectedCompanyCode = QStringLiteral("1");
        QCOMPARE(generated(7), first);
        QCOMPARE(SelectedCompanyCode, QStringLiteral("1"));
        SelectedCompanyCode.clear();
    }
};

// QTEST_MAIN supplies main() and runs the slots. The moc include is needed because this Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(tst_sampledata)
#include "tst_sampledata.moc"
