// The employee's lists and rows: each list query's columns in the order the windows read
// them, the tab rows' saves and deletes on their keys, the leave usage, the service record
// row of Save All, and the next-number series under two users at once.
#include "database/DatabaseError.h"
#include "employee/EmployeeFileSave.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/lookup/clsTabulon.h"
#include "startup/modPersonnel.h"
#include "support/TestDatabase.h"

#include <QtTest>
#include <thread>

namespace {

// Each call builds a fresh PayrollConnection and returns the whole Recordset, so a statement run
// here sees every row the previous ones wrote to the test database.
Recordset run(const Statement& s) { return PayrollConnection().run(s); }

// The name is the stored procedure; the chained text, date, dateOrEmpty and amount calls then add
// its arguments in the order the procedure takes them.
Statement st(const char* name) { return Statement(QLatin1String(name)); }

// Every employee added here gets the same names; only the number differs, and that number alone
// drives the next-number series below.
void addEmployee(const QString& empnum)
{
    run(st("EmployeeNameSave").text(empnum).text(QStringLiteral("CRUZ")).text(QStringLiteral("ANA")).text(QString())
            .text(QStringLiteral("ER")));
}

void saveLeave(const char* code, QDate start, QDate end, const char* halfDay, const char* withoutPay)
{
    // The employee is always 000123, and the remarks are always "O'K". The apostrophe survives the
    // round trip: the ledger test reads it back unchanged in column 5. halfDay and withoutPay are
    // "1" or "0" flags.
    run(st("sp_SaveEmployeeLeave").text(QStringLiteral("000123")).text(QLatin1String(code)).date(start).date(end)
            .text(QStringLiteral("1")).text(QStringLiteral("O'K")).text(QLatin1String(halfDay)).text(QLatin1String(withoutPay)));
}

// The service record window's full row: start date, position, salary and its cycle, allowance
// and its cycle, employment type, company and remarks code; the eight details, then source,
// user, department, remarks and end status.
Statement serviceRecordRow(const QString& empnum, const QString& position, const QString& company)
{
    Statement row = st("sp_SaveEmployeeServiceRecord");
    // dateOrEmpty(QDate()) sends an empty end date; the service record then reads column 2 back as
    // an empty string.
    row.text(empnum).date(QDate::currentDate()).dateOrEmpty(QDate()).text(position).amount(Currency::fromUnits(30000))
        .text("A").amount(Currency::fromUnits(500)).text("M").text("V").text(company).text("OR");
    // Detail i carries the amount i + 1, so a reader can check detail i in column 11 + i against
    // its own value, from 1 up to 8.
    for (int i = 0; i < 8; ++i)
        row.amount(Currency::fromUnits(i + 1));
    // The window's department ICU, remarks "first day" and end status ACTIVE are sent here. Save
    // All's shorter row later keeps the last two and replaces the department.
    return row.text("E").text("ADMIN").text("ICU").text("first day").text("ACTIVE");
}

} // namespace

// Each slot builds its own TestDatabase, so no rows carry over from one test to the next.
class tst_employeelists : public QObject {
    Q_OBJECT
private slots:
    // Logs the backend name, so the output of a failing run shows which database engine it ran
    // against.
    void initTestCase() { qInfo("backend: %s", qPrintable(TestDatabase::backendName())); }

    // Every list: no rows for an unknown employee, and its fixed columns in their order; a list
    // a grid shows names them as its headings read.
    void listColumns_data()
    {
        // A row names a clsEmployeeProfile member as a string, the headings its list must begin
        // with, and its full column count; listColumns finds the member by that string.
        QTest::addColumn<QString>("member");
        QTest::addColumn<QStringList>("leadingColumns");
        QTest::addColumn<int>("columnCount");
        QTest::newRow("training") << "GetTraining" << QStringList{"Employee #", "SO Number", "SO Year", "Start", "End"} << 17;
        QTest::newRow("examination") << "GetExamination" << QStringList{"Employee #", "Title", "Exam Date", "Rating"} << 8;
        QTest::newRow("service record") << "GetServiceRecord" << QStringList{"Employee #", "Start", "End", "Position", "Salary"} << 30;
        QTest::newRow("dependents") << "GetDependents" << QStringList{"Name", "Age", "Birth Date"} << 9;
        QTest::newRow("leave") << "GetLeave" << QStringList{"Leave", "Description", "Start", "End"} << 8;
        QTest::newRow("skill") << "GetSkill" << QStringList{"Skill"} << 2;
        QTest::newRow("offense") << "GetOffense" << QStringList{"Offense", "Penalty", "Start", "End"} << 5;
        QTest::newRow("id codes") << "GetIDCode" << QStringList{"Empnum", "GSNumber", "TIN"} << 9;
        QTest::newRow("contact") << "GetContact" << QStringList{"Empnum", "Street", "Barangay", "ZIPCode"} << 13;
        QTest::newRow("education") << "GetEducation" << QStringList{"Level", "School", "Course", "From", "To", "Remarks", "Level Code"} << 9;
        QTest::newRow("medical") << "GetMedicalRecord" << QStringList{"Record Type", "Description", "From", "To", "Status"} << 6;
        QTest::newRow("membership") << "GetMembership" << QStringList{"Association", "Position", "From", "To", "Remarks", "Association Code"} << 6;
        QTest::newRow("accomplishment") << "GetAccomp" << QStringList{"Accomplishment", "Date Granted", "Code"} << 3;
        QTest::newRow("allowance") << "GetAllowance" << QStringList{"Code", "Allowance", "Amount", "Date Granted", "Status", "Percentage"} << 6;
        QTest::newRow("attendance") << "GetAttendance" << QStringList{"Month", "Day", "With Pay Days", "With Pay Hours", "With Pay Minutes", "Without Pay Days", "Without Pay Hours", "Without Pay Minutes", "Monthly Rate"} << 21;
        // Overtime is the one list that also takes a payroll date, passed as MM/dd/yyyy.
        QTest::newRow("overtime") << "GetOvertime" << QStringList{"Employee #", "Attendance Code", "Date Rendered", "Hours", "Start", "Stop", "Type", "Payroll Date", "Status"} << 9;
        QTest::newRow("provincial address") << "GetProvAddress" << QStringList{"Street", "Barangay", "ZIPCode"} << 3;
        QTest::newRow("rate history") << "GetRateHistory" << QStringList{"Date Covered", "Monthly Rate", "Longevity Pay", "Hazard Pay", "P.E.R.A.", "Additional Compensation", "Laundry Allowance", "Subsistence Allowance"} << 8;
    }
    void listColumns()
    {
        QFETCH(QString, member);
        QFETCH(QStringList, leadingColumns);
        QFETCH(int, columnCount);
        TestDatabase t;
        clsEmployeeProfile p;
        // The lambdas capture p by reference. A data row naming a member missing here makes
        // value() return an empty std::function, and calling it throws std::bad_function_call.
        const QHash<QString, std::function<Recordset()>> members = {
            {"GetTraining", [&] { return p.GetTraining("000123"); }},
            {"GetExamination", [&] { return p.GetExamination("000123"); }},
            {"GetServiceRecord", [&] { return p.GetServiceRecord("000123"); }},
            {"GetDependents", [&] { return p.GetDependents("000123"); }},
            {"GetLeave", [&] { return p.GetLeave("000123"); }},
            {"GetSkill", [&] { return p.GetSkill("000123"); }},
            {"GetOffense", [&] { return p.GetOffense("000123"); }},
            {"GetIDCode", [&] { return p.GetIDCode("000123"); }},
            {"GetContact", [&] { return p.GetContact("000123"); }},
            {"GetEducation", [&] { return p.GetEducation("000123"); }},
            {"GetMedicalRecord", [&] { return p.GetMedicalRecord("000123"); }},
            {"GetMembership", [&] { return p.GetMembership("000123"); }},
            {"GetAccomp", [&] { return p.GetAccomp("000123"); }},
            {"GetAllowance", [&] { return p.GetAllowance("000123"); }},
            {"GetAttendance", [&] { return p.GetAttendance("000123"); }},
            {"GetOvertime", [&] { return p.GetOvertime("000123", "07/15/2024"); }},
            {"GetProvAddress", [&] { return p.GetProvAddress("000123"); }},
            {"GetRateHistory", [&] { return p.GetRateHistory("000123"); }}};
        const Recordset rs = members.value(member)();
        // No employee is filed in this database, so every list must come back empty yet still
        // carry its columns.
        QCOMPARE(rs.rowCount(), 0);
        QCOMPARE(rs.columnCount(), columnCount);
        // Only the leading headings are compared by name; columns past leadingColumns.size() are
        // checked only through columnCount.
        QCOMPARE(rs.columnNames().mid(0, leadingColumns.size()), leadingColumns);
    }

    void tabRowsSaveAndDeleteOnTheirKeys()
    {
        TestDatabase t;
        t.fileEmployees({QStringLiteral("000123")});
        clsEmployeeProfile p;
        const QString e = QStringLiteral("000123");
        // The first save has no birth date. The second save, with the same employee and name, must
        // replace it rather than add a row.
        run(st("sp_SaveEmployeeDependent").text(e).text("ANA REYES").dateOrEmpty(QDate()).text("02").text("05")
                .text("13").text("1").text("0"));
        run(st("sp_SaveEmployeeDependent").text(e).text("ANA REYES").date(QDate(2010, 5, 14)).text("02").text("05")
                .text("13").text("1").text("1"));   // same name: replaced
        Recordset rs = p.GetDependents(e);
        QCOMPARE(rs.rowCount(), 1);
        // Column 2 gives the second save's birth date as MM/dd/yyyy, proving the replacement took
        // effect.
        QCOMPARE(rs.text(0, 2), QStringLiteral("05/14/2010"));
        QCOMPARE(rs.text(0, 6), QStringLiteral("1"));
        // A dependent is deleted by the employee and the name alone, the same key the save
        // replaced on.
        run(st("sp_DeleteEmployeeDependent").text(e).text("ANA REYES"));
        QCOMPARE(p.GetDependents(e).rowCount(), 0);

        run(st("sp_SaveEmployeeSkill").text(e).text("05"));
        // A second save of the same code leaves one row, so a skill is keyed by the employee and
        // its code.
        run(st("sp_SaveEmployeeSkill").text(e).text("05"));
        QCOMPARE(p.GetSkill(e).rowCount(), 1);
        run(st("sp_DeleteEmployeeSkill").text(e).text("05"));
        QCOMPARE(p.GetSkill(e).rowCount(), 0);

        run(st("sp_SaveEmployeeOffense").text(e).text("03").text("SUSPENSION 15 DAYS").date(QDate(2024, 2, 1)).date(QDate(2024, 2, 15)));
        rs = p.GetOffense(e);
        QCOMPARE(rs.text(0, 1), QStringLiteral("SUSPENSION 15 DAYS"));
        // Column 1 holds the penalty text and column 3 the end date, both as saved.
        QCOMPARE(rs.text(0, 3), QStringLiteral("02/15/2024"));
        // The end date 02/16 differs from the saved 02/15, so this delete matches nothing: an
        // offense is keyed by the employee, its code and both dates.
        run(st("sp_DeleteEmployeeOffense").text(e).text("03").date(QDate(2024, 2, 1)).date(QDate(2024, 2, 16)));
        QCOMPARE(p.GetOffense(e).rowCount(), 1);   // other dates: another offense
        run(st("sp_DeleteEmployeeOffense").text(e).text("03").date(QDate(2024, 2, 1)).date(QDate(2024, 2, 15)));
        QCOMPARE(p.GetOffense(e).rowCount(), 0);

        run(st("sp_SaveEmployeeProvAddress").text(e).text("A").text("B").text("4000"));
        // Only one provincial address is kept per employee; this save replaces the street and the
        // ZIP code, as the reads by column name show.
        run(st("sp_SaveEmployeeProvAddress").text(e).text("A2").text("B").text("4001"));
        rs = p.GetProvAddress(e);
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text(0, QStringLiteral("Street")), QStringLiteral("A2"));
        QCOMPARE(rs.text(0, QStringLiteral("ZIPCode")), QStringLiteral("4001"));
    }

    void leaveLedgerAndUsage()
    {
        TestDatabase t;
        t.fileEmployees({QStringLiteral("000123")});
        clsEmployeeProfile p;
        // A half-day leave on a single date counts as 0.5 days.
        saveLeave("801", QDate(2024, 3, 1), QDate(2024, 3, 1), "1", "0");    // half a day
        saveLeave("801", QDate(2024, 3, 4), QDate(2024, 3, 6), "0", "0");    // three days
        // April 1 to 5 shows 5 in Days, but being without pay it is left out of the usage totals.
        saveLeave("801", QDate(2024, 4, 1), QDate(2024, 4, 5), "0", "1");    // without pay: not counted
        saveLeave("800", QDate(2024, 5, 2), QDate(2024, 5, 3), "0", "0");    // two sick days
        // A start after the end is accepted for code 805 and reads 0 days.
        saveLeave("805", QDate(2024, 6, 3), QDate(2024, 6, 1), "0", "0");    // other codes may run backwards
        // Same employee, code and dates as the 800 row above, so the count stays at five rows.
        saveLeave("800", QDate(2024, 5, 2), QDate(2024, 5, 3), "0", "0");    // saved again: still one row

        const Recordset rs = p.GetLeave(QStringLiteral("000123"));
        QCOMPARE(rs.rowCount(), 5);
        QCOMPARE(rs.text(0, 0), QStringLiteral("801"));
        QCOMPARE(rs.text(0, 2), QStringLiteral("03/01/2024"));
        QCOMPARE(rs.text(0, 5), QStringLiteral("O'K"));
        QCOMPARE(rs.text(0, 6), QStringLiteral("1"));
        // "Days" holds the days each leave takes, counted as the totals below count them.
        QStringList days;
        for (int r = 0; r < rs.rowCount(); ++r)
            days << rs.text(r, QStringLiteral("Days"));
        // The days follow the saves above in order: 0.5, 3, 5, 2 and 0.
        QCOMPARE(days, (QStringList{"0.5", "3", "5", "2", "0"}));
        clsEmployeeProfile::LeaveUsage used = p.LoadLeaveUsage(QStringLiteral("000123"));
        // Vacation 3.5 = 0.5 + 3 from the two paid 801 rows; the 5 days without pay are excluded.
        QCOMPARE(used.VLDays, QStringLiteral("3.5"));
        // Sick 2 comes from the single 800 row, even though it was saved twice.
        QCOMPARE(used.SLDays, QStringLiteral("2"));
        // Counted from the ledger as read, the days are the same.
        used = clsEmployeeProfile::LeaveUsageOf(rs);
        QCOMPARE(used.VLDays, QStringLiteral("3.5"));
        QCOMPARE(used.SLDays, QStringLiteral("2"));
        // An unknown employee's empty ledger gives "0" for both totals, not an empty string.
        used = clsEmployeeProfile::LeaveUsageOf(p.GetLeave(QStringLiteral("000999")));
        QCOMPARE(used.VLDays, QStringLiteral("0"));
        QCOMPARE(used.SLDays, QStringLiteral("0"));

        // The three-day leave is deleted by employee, code, start and end; vacation usage falls
        // from 3.5 to 0.5.
        run(st("sp_DeleteEmployeeLeave").text("000123").text("801").date(QDate(2024, 3, 4)).date(QDate(2024, 3, 6)));
        QCOMPARE(p.LoadLeaveUsage(QStringLiteral("000123")).VLDays, QStringLiteral("0.5"));
        used = p.LoadLeaveUsage(QStringLiteral("000999"));
        QCOMPARE(used.VLDays, QStringLiteral("0"));
        QCOMPARE(used.SLDays, QStringLiteral("0"));
    }

    void serviceRecordRowOfSaveAll()
    {
        TestDatabase t;
        t.fileEmployees({QStringLiteral("000123")});
        clsEmployeeProfile p;
        // A reference to the database's list of statement texts. It keeps growing, so last() is
        // always the most recent statement sent.
        const QStringList& ran = t.recordStatements();
        SaveServiceRecordFromEmployeeFile(QStringLiteral("000123"), QStringLiteral("P01"), QStringLiteral("30,000"),
                                          QStringLiteral("V"), QStringLiteral("2"), QStringLiteral("OR"),
                                          QStringLiteral("ADMIN"), QStringLiteral("ER"));
        const QString today = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
        // "30,000" goes out as 30000.00. Save All's row has 22 values against the window's 24: it
        // has no remarks or end status, and sends zero for the allowance and all eight details.
        QCOMPARE(ran.last(), QStringLiteral("sp_SaveEmployeeServiceRecord '000123','%1','','P01',30000.00,'A',0,'M','V',"
                                            "'2','OR',0,0,0,0,0,0,0,0,'S','ADMIN','ER'").arg(today));
        // The service record window's full row on the same key replaces it; the file's row
        // sent again writes what the 201 file holds and keeps the figures, remarks and end
        // status the window gave.
        run(serviceRecordRow(QStringLiteral("000123"), QStringLiteral("P02"), QStringLiteral("2")));
        SaveServiceRecordFromEmployeeFile(QStringLiteral("000123"), QStringLiteral("P03"), QStringLiteral("30000"),
                                          QStringLiteral("V"), QStringLiteral("2"), QStringLiteral("OR"),
                                          QStringLiteral("ADMIN"), QStringLiteral("ER"));
        // The position's description is added only after the save, so GetServiceRecord looks up
        // descriptions when it reads, not when it writes.
        clsTabulon(t.db()).objPosition().addItem(QStringLiteral("P03"), QStringLiteral("NURSE III"));
        const Recordset rs = p.GetServiceRecord(QStringLiteral("000123"));
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text(0, 0), QStringLiteral("000123"));
        QCOMPARE(rs.text(0, 1), today);
        QCOMPARE(rs.text(0, 2), QString());
        QCOMPARE(rs.text(0, 3), QStringLiteral("NURSE III"));   // the file's position replaced the window's
        // Stored from "30000", the salary reads back without decimals.
        QCOMPARE(rs.text(0, 4), QStringLiteral("30000"));
        // Save All's later row sent an allowance of 0, yet the window's 500 remains.
        QCOMPARE(rs.text(0, 6), QStringLiteral("500"));
        for (int detail = 0; detail < 8; ++detail)
            QCOMPARE(rs.text(0, 11 + detail), QString::number(detail + 1));
        QCOMPARE(rs.text(0, 19), QStringLiteral("ACTIVE"));
        // Column 20 holds ER, the department from Save All's row, in place of the window's ICU.
        QCOMPARE(rs.text(0, 20), QStringLiteral("ER"));
        QCOMPARE(rs.text(0, 23), QStringLiteral("first day"));
        // A call carrying only the employee number, far short of the procedure's arguments, must
        // raise DatabaseError.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, run(st("sp_SaveEmployeeServiceRecord").text("000123")));
    }

    // A description column gives its own list's description of the row's code, the code matched
    // letter case aside as the lookup component matches it; a code its list lacks reads empty,
    // even when another list holds it.
    void descriptionColumns_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("expected");
        QTest::newRow("civil status") << "GetDependents" << 3 << "MARRIED";
        // The dependent's column 4 code "M" exists only in the civil status and department lists,
        // so it must read empty.
        QTest::newRow("code only other lists hold") << "GetDependents" << 4 << "";
        QTest::newRow("leave code") << "GetLeave" << 1 << "VACATION LEAVE";
        // The skill is saved as "pc" and listed as "PC"; the description must still be found.
        QTest::newRow("code saved in lower case") << "GetSkill" << 0 << "COMPUTER LITERACY";
        QTest::newRow("offense") << "GetOffense" << 0 << "TARDINESS";
        QTest::newRow("position") << "GetServiceRecord" << 3 << "NURSE II";
        QTest::newRow("salary cycle") << "GetServiceRecord" << 5 << "ANNUAL";
        QTest::newRow("allowance cycle, same list") << "GetServiceRecord" << 7 << "MONTHLY";
        QTest::newRow("employment type") << "GetServiceRecord" << 8 << "REGULAR";
        // The company code "1" is described from the rows CompanyNameSave wrote, not from a lookup
        // list.
        QTest::newRow("company, from the company table") << "GetServiceRecord" << 9 << "SAN RAFAEL GENERAL HOSPITAL";
        QTest::newRow("service remarks") << "GetServiceRecord" << 10 << "ORIGINAL APPOINTMENT";
    }
    void descriptionColumns()
    {
        QFETCH(QString, member);
        QFETCH(int, column);
        QFETCH(QString, expected);
        TestDatabase t;
        t.fileEmployees({QStringLiteral("000123")});
        clsTabulon lists(t.db());
        lists.objCivilStatus().addItem("M", "MARRIED");
        // MEDICINE and SON exist only so that codes matching other lists are present, and still
        // must not show in the wrong column.
        lists.objdepartment().addItem("M", "MEDICINE");
        lists.objRelationship().addItem("01", "SON");
        lists.objLeaveCode().addItem("801", "VACATION LEAVE");
        lists.objSkill().addItem("PC", "COMPUTER LITERACY");
        lists.objOffense().addItem("01", "TARDINESS");
        lists.objPosition().addItem("NURSE2", "NURSE II");
        lists.objPayCycle().addItem("A", "ANNUAL");
        lists.objPayCycle().addItem("M", "MONTHLY");
        lists.objEmployType().addItem("V", "REGULAR");
        lists.objSerRemarks().addItem("OR", "ORIGINAL APPOINTMENT");
        run(st("CompanyNameSave").text("1").text("SAN RAFAEL GENERAL HOSPITAL"));
        // A second company, so code "1" has to pick out its own name.
        run(st("CompanyNameSave").text("2").text("SAN RAFAEL MEDICAL ARTS"));

        const QString e = QStringLiteral("000123");
        run(st("sp_SaveEmployeeDependent").text(e).text("ANA REYES").date(QDate(2010, 5, 14)).text("M").text("M")
                .text("13").text("1").text("0"));
        saveLeave("801", QDate(2024, 3, 1), QDate(2024, 3, 1), "1", "0");
        run(st("sp_SaveEmployeeSkill").text(e).text("pc"));
        run(st("sp_SaveEmployeeOffense").text(e).text("01").text("WRITTEN REPRIMAND").date(QDate(2024, 2, 1)).date(QDate(2024, 2, 1)));
        run(serviceRecordRow(e, QStringLiteral("NURSE2"), QStringLiteral("1")));

        clsEmployeeProfile p;
        const QHash<QString, std::function<Recordset()>> members = {
            {"GetDependents", [&] { return p.GetDependents(e); }},
            {"GetLeave", [&] { return p.GetLeave(e); }},
            {"GetSkill", [&] { return p.GetSkill(e); }},
            {"GetOffense", [&] { return p.GetOffense(e); }},
            {"GetServiceRecord", [&] { return p.GetServiceRecord(e); }}};
        const Recordset rs = members.value(member)();
        // Each of these lists holds exactly the one row saved above for 000123.
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text(0, column), expected);
    }

    void deletingAnEmployeeTakesTheirRowsAlong()
    {
        TestDatabase t;
        t.fileEmployees({QStringLiteral("000123")});
        clsEmployeeProfile p;
        addEmployee(QStringLiteral("000123"));
        addEmployee(QStringLiteral("000124"));
        for (const char* e : {"000123", "000124"}) {
            run(st("sp_SaveEmployeeSkill").text(e).text("05"));
            // Both employees get a skill, a service record row and a history row, so the delete
            // below has rows on each side to tell apart.
            SaveServiceRecordFromEmployeeFile(e, "P01", "1000", "V", "1", "OR", "ADMIN", "ER");
            SaveEmployeeHistory(e, "ADMIN", "", "1");
        }
        // Only 000123 is deleted; the asserts below check that 000124's rows are untouched.
        run(st("sp_DeleteEmployee").text("000123").text("1"));
        QCOMPARE(p.GetSkill("000123").rowCount(), 0);
        QCOMPARE(p.GetServiceRecord("000123").rowCount(), 0);
        QCOMPARE(p.GetSkill("000124").rowCount(), 1);
        QCOMPARE(p.GetServiceRecord("000124").rowCount(), 1);
    }

    void nextNumbersAreHandedOutOnce()
    {
        TestDatabase t;
        // Three numbers on file: 000041, C0000007 and ABC12.
        addEmployee(QStringLiteral("000041"));
        addEmployee(QStringLiteral("C0000007"));
        addEmployee(QStringLiteral("ABC12"));
        const auto next = [](const char* series) {
            return run(st("sp_GetLastNumber").text(QLatin1String(series))).text(0, QStringLiteral("Amount"));
        };
        // A new series starts after the numbers already on file.
        QCOMPARE(next("001"), QStringLiteral("42"));
        QCOMPARE(next("001"), QStringLiteral("43"));
        // Series 002 starts at 8, one past C0000007's 7.
        QCOMPARE(next("002"), QStringLiteral("8"));
        // Series 009 starts at 1; none of the numbers on file counts for it.
        QCOMPARE(next("009"), QStringLiteral("1"));

        // Two users asking at once never get the same number.
        QStringList first, second;
        const auto take = [&](QStringList* out) {
            // Each thread opens its own Database from the test URL, so the two threads never share
            // a connection.
            std::unique_ptr<Database> db = Database::open(t.url());
            for (int i = 0; i < 25; ++i)
                *out << db->run(st("sp_GetLastNumber").text(QStringLiteral("001"))).text(0, QStringLiteral("Amount"));
        };
        std::thread a(take, &first);
        std::thread b(take, &second);
        a.join();
        b.join();
        QStringList all = first + second;
        QCOMPARE(all.size(), 50);
        all.removeDuplicates();
        // Still 50 entries after removeDuplicates means no number was handed out twice.
        QCOMPARE(all.size(), 50);
        // 43 was the last number before the threads ran, and the threads took 50 more (44 to 93),
        // so 94 comes next.
        QCOMPARE(next("001"), QStringLiteral("94"));
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication; none of them opens a window.
QTEST_GUILESS_MAIN(tst_employeelists)
#include "tst_employeelists.moc"
