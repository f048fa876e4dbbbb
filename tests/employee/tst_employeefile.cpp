// The employee file's logic without its window: the display of a stored employee and of
// an unknown one, the rate privacy rule, the modes and record-button rights, the rate
// conversions and the masteral share, and the checks made when a box is left.

#include "employee/EmployeeListData.h"
#include "employee/clsEmployeeFile.h"
#include "platform/lookup/clsTabulon.h"
#include "startup/modPersonnel.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QtTest>

namespace {

// Caption every scripted employee-profile question and notice in this file must carry; the
// duplicate-number warnings and the invalid-date and number-in-use notices use their own captions
// instead.
const QString Title = QStringLiteral("Employee Profile");

// One employee with every group saved: codes that the lists know (and one they lack),
// dates, rates, numbers.
void saveEmployee(const QString& empnum, const QString& last, const QString& first, const QString& reportGroup,
                  const QString& tin = QString())
{
    // Each call stores one group of the profile under the same number through a fresh
    // clsEmployeeProfile; the lookup codes given here are matched against the list items added in
    // init, so some resolve to descriptions and others do not.
    clsEmployeeProfile p;
    // The birth date 03/15/1990 comes back as Date[0] and drives Age[0]; "M-7", "DR." and "HEAD
    // NURSE" come back in boxes 91, 93 and 94.
    p.SaveIdentification(empnum, last, first, "LOPEZ", "MANILA", "03/15/1990", "PH", "RC", "S", "F", "O+", "X9",
                         "MAIDEN", "MOLE", "5.4", "120", "", "L", "M-7", "1", "DR.", "HEAD NURSE", SelectedCompanyCode);
    p.SaveOtherDetails(empnum, "SPOUSE", "2", "SPOUSEJOB", "FATHER", "FJOB", "FBP", "FADDR", "MOTHER", "MJOB", "MBP",
                       "MADDR", "1");
    // reportGroup is what ratePrivacy turns on: 000123 is saved with "R" and 000200 with "O"; the
    // hire date 01/15/2020 returns as Date[1] and 12/31/2026 as Date[14].
    p.SaveEmployment(empnum, "ER", "S1", "RN", "V", "A", "P", reportGroup, "01/15/2020", "", "", "GOOD", "OR",
                     "01/15/2021", "", "01/01/2024", "", "", "1", "12/31/2026", "", "", "");
    // Rates are stored as plain numbers: 2.5 per minute, 150 hourly, 1200 daily and 26100 monthly
    // come back as 2.50 in box 32 and grouped as 1,200.00 and 26,100.00 in boxes 34 and 35; 10000
    // and 9000 are the next and previous rates (boxes 72, 73) and 1500 the lecture monthly (box
    // 75).
    p.SaveWageTax(empnum, "2.5", "150", "1200", "26100", "11", "2", "M", "S", "GS-1", tin, "PH-1", "PRC-1", "PAG-1",
                  "BANK-77", "4", "01/01/2024", "9", "10000", "9000", "1", "2", "3", "1500", "", "", "", "", 0, "PERAA-1",
                  "1");
    p.SaveContacts(empnum, "12 RIZAL", "SAN ROQUE", "1200", "H", "B", "M", "FX", "E@X", "W", "O", "PERSON", "NUM", "1");
    // 15 vacation and 7 sick days, shown in boxes 85 and 86.
    p.SaveLeave(empnum, 15, 7, "1");
}

// Values that the file's service callbacks return; because the callbacks capture this rather than
// copies, a field changed after the file is built is seen on the next call, which
// zeroCalendarRefused relies on.
struct Fixture {
    EmployeeFileSwitches switches;
    // Rights by name; a name not in the hash yields an empty string from value(); the tests expect
    // only "0" to switch a tab off, and only "1" to switch a record button on.
    QHash<QString, QString> rights;
    // The first value serves as the company's year days: with 360, a monthly 3000 converts to 3000
    // x 12 / 360 = 100 daily, and 0 means no calendar.
    std::pair<int, int> company{261, 8};
    // Masteral share as a fraction of the monthly rate: 0.1 turns 10,000.00 into 11,000.00.
    double masteral = 0.1;

    // Builds the four callbacks in the order clsEmployeeFile::Services takes them: switches, right
    // lookup, company calendar, masteral rate.
    clsEmployeeFile::Services services()
    {
        return {[this] { return switches; }, [this](const QString& n) { return rights.value(n); },
                [this] { return company; }, [this] { return masteral; }};
    }
};

} // namespace

// init gives every test a fresh database, filled lookup lists and two saved employees; cleanup
// takes them down again, so no test sees another's data.
class tst_employeefile : public QObject {
    Q_OBJECT

private slots:
    // Logs the database backend, so a failure report shows which one ran.
    void initTestCase() { qInfo("backend: %s", qPrintable(TestDatabase::backendName())); }

    // The database comes first because clsTabulon is built on its connection; the fixture is reset
    // last so switches, rights, calendar or masteral changed by the previous test do not carry
    // over.
    void init()
    {
        db_ = std::make_unique<TestDatabase>();
        objTabulon = std::make_unique<clsTabulon>(db_->db());
        // Only these codes get descriptions; any other code a saved employee uses, such as the one
        // behind box 10, displays as "UNKNOWN".
        objTabulon->objGender().addItem("F", "Female");
        objTabulon->objCivilStatus().addItem("S", "Single");
        objTabulon->objdepartment().addItem("ER", "Emergency Room");
        objTabulon->objPosition().addItem("RN", "Registered Nurse");
        objTabulon->objZIPCode().addItem("1200", "Makati");
        objTabulon->objRepGroup().addItem("R", "Rank and File");
        // Both employees are saved in department ER, which DepartmentEmployees("ER") later lists;
        // their TINs differ, 123-45 and 999.
        saveEmployee("000123", "CRUZ", "ANA", "R", "123-45");
        saveEmployee("000200", "REYES", "BEN", "O", "999");
        fixture_ = Fixture();
    }

    // objTabulon was built on db_'s connection, so it is reset before db_; ReleaseEmployeeProfile
    // drops the shared profile behind objEmployeeProfile().
    void cleanup()
    {
        objTabulon.reset();
        ReleaseEmployeeProfile();
        db_.reset();
    }

    // Every box the display fills, as the window shows it.
    void displaysStoredEmployee_data()
    {
        // box indexes the file's Text array; text is the string expected there after displaying
        // 000123.
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("number") << 0 << "000123";
        QTest::newRow("last name") << 1 << "CRUZ";
        QTest::newRow("name title") << 93 << "DR.";
        QTest::newRow("position title") << 94 << "HEAD NURSE";
        QTest::newRow("machine number") << 91 << "M-7";
        QTest::newRow("gender code") << 9 << "F";
        QTest::newRow("children") << 71 << "2";
        // The monthly rate is grouped with thousands separators, while the next and previous rates
        // in boxes 72 and 73 stay ungrouped.
        QTest::newRow("monthly, grouped") << 35 << "26,100.00";
        QTest::newRow("daily") << 34 << "1,200.00";
        QTest::newRow("per minute") << 32 << "2.50";
        QTest::newRow("next rate, plain") << 72 << "10000.00";
        QTest::newRow("previous rate") << 73 << "9000.00";
        QTest::newRow("lecture monthly") << 75 << "1,500.00";
        // Box 79 was saved empty and still shows 0.00.
        QTest::newRow("laboratory, empty") << 79 << "0.00";
        QTest::newRow("TIN") << 5 << "123-45";
        QTest::newRow("bank account") << 49 << "BANK-77";
        QTest::newRow("PERAA") << 92 << "PERAA-1";
        QTest::newRow("ZIP code") << 42 << "1200";
        QTest::newRow("vacation leave") << 85 << "15";
        QTest::newRow("sick leave") << 86 << "7";
        // Nothing was saved for vacation used, yet the box shows 0.
        QTest::newRow("vacation used") << 90 << "0";
    }

    // Each row builds a new file; displaying an employee counts as no change and leaves the file
    // in view mode.
    void displaysStoredEmployee()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.DisplayEmployee("000123");
        QCOMPARE(file.Text[box], text);
        QVERIFY(!file.DataChanged);
        QCOMPARE(file.EntryMode, int(clsEmployeeFile::View));
    }

    void displaysDescriptionsDatesAndAge()
    {
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.DisplayEmployee("000123");
        QCOMPARE(file.Description[9], QStringLiteral("Female"));
        QCOMPARE(file.Description[24], QStringLiteral("Emergency Room"));
        QCOMPARE(file.Description[42], QStringLiteral("Makati"));
        QCOMPARE(file.Description[10], QStringLiteral("UNKNOWN"));   // a code the list lacks
        QCOMPARE(file.Date[0], QStringLiteral("03/15/1990"));
        QCOMPARE(file.Date[1], QStringLiteral("01/15/2020"));
        // An empty stored date shows as an empty string.
        QCOMPARE(file.Date[2], QString());
        QCOMPARE(file.Date[14], QStringLiteral("12/31/2026"));
        // Tag keeps each rate as displayed: grouped for the monthly, plain for the next rate.
        QCOMPARE(file.Tag[35], QStringLiteral("26,100.00"));
        QCOMPARE(file.Tag[72], QStringLiteral("10000.00"));
        // The age depends on the current date, so only a lower bound is checked.
        QVERIFY(file.Age[0].toInt() >= 34);
        QVERIFY(file.Age[1] != QLatin1String("NA"));
        QVERIFY(file.WindowReady);
        QCOMPARE(file.DisplayedEmpnum, QStringLiteral("000123"));
    }

    // Showing 000123 first proves that an unknown number clears every box instead of leaving the
    // previous employee's values.
    void displaysUnknownEmployeeEmpty()
    {
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.DisplayEmployee("000123");
        file.DisplayEmployee("NOBODY");
        for (int box : {0, 1, 5, 49, 93})
            QCOMPARE(file.Text[box], QString());
        // Rate boxes fall back to 0.00 and vacation leave to 0, while the next and previous rates
        // stay empty.
        for (int box : {32, 33, 34, 35, 75, 82})
            QCOMPARE(file.Text[box], QStringLiteral("0.00"));
        QCOMPARE(file.Text[72], QString());
        QCOMPARE(file.Text[73], QString());
        QCOMPARE(file.Text[85], QStringLiteral("0"));
        QCOMPARE(file.Date[0], QString());
        QCOMPARE(file.Age, (std::array<QString, 3>{"NA", "NA", "NA"}));
        QCOMPARE(file.Description[9], QStringLiteral("UNKNOWN"));
        // The dependents and leaves models hold no rows for an unknown employee.
        QCOMPARE(file.Dependents.rowCount(), 0);
        QCOMPARE(file.Leaves.rowCount(), 0);
    }

    // The basic rates and the bank account are masked for report group "O" while the
    // switch hides rates; once masked they stay masked for the window's later employees.
    void ratePrivacy_data()
    {
        QTest::addColumn<QString>("rateSwitch");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("masked");
        // Only rateSwitch "0" with report group O masks; "1" and an empty switch show the rates.
        QTest::newRow("hidden, group O") << "0" << "000200" << true;
        QTest::newRow("hidden, group R") << "0" << "000123" << false;
        QTest::newRow("shown, group O") << "1" << "000200" << false;
        QTest::newRow("unset, group O") << "" << "000200" << false;
    }

    void ratePrivacy()
    {
        QFETCH(QString, rateSwitch);
        QFETCH(QString, first);
        QFETCH(bool, masked);
        fixture_.switches.ViewEmployeeRatesPersonnel = rateSwitch;
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.DisplayEmployee(first);
        // Box 49 is the bank account; box 35, the monthly rate, must be masked together with
        // RatesMasked.
        QCOMPARE(file.IsMasked(49), masked);
        QCOMPARE(file.IsMasked(35) && file.RatesMasked, masked);
        // The lecture monthly rate in box 75 is never masked, whatever the switch.
        QVERIFY(!file.IsMasked(75));
        file.DisplayEmployee("000123");
        QCOMPARE(file.IsMasked(49), masked);
    }

    void addThenCancelShowsThePreviousEmployee()
    {
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        // ShownEmpnum is set directly rather than by a display, so Cancel has an employee to bring
        // back.
        file.ShownEmpnum = "000123";
        file.SetEntryMode(clsEmployeeFile::View);
        file.Activated();   // the first activation: edit mode
        QCOMPARE(file.EntryMode, int(clsEmployeeFile::Edit));
        file.AddOrCancel();   // Cancel, nothing typed: no question
        QCOMPARE(file.EntryMode, int(clsEmployeeFile::View));
        // After Cancel the button's caption is Add again.
        QCOMPARE(file.AddCancelCaption, EmployeeFileText::AddCaption);
        file.AddOrCancel();   // Add
        QCOMPARE(file.EntryMode, int(clsEmployeeFile::Add));
        QCOMPARE(file.Text[1], QString());
        QCOMPARE(file.Age[0], QStringLiteral("0"));   // a new employee is born today until told otherwise
        // In add mode saving is allowed while every record button is off.
        QVERIFY(file.SaveAllEnabled);
        QCOMPARE(file.RecordButtonEnabled, (std::array<bool, 10>{}));
        file.TextEdited(1, "NEW");
        file.DateEdited(0, "01/02/2000");
        file.DateKeyReleased(0);   // a date key keeps add mode
        QCOMPARE(file.EntryMode, int(clsEmployeeFile::Add));
        {
            // Scoped so the scripted answer, Yes to discarding the typed values, is checked before
            // the restored employee is.
            ScriptedMessages messages;
            messages.expect(EmployeeFileText::IgnoreQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, Title, MessageResult::Yes);
            file.AddOrCancel();
            QVERIFY(messages.done());
        }
        QCOMPARE(file.EntryMode, int(clsEmployeeFile::View));
        // Cancel with Yes redisplays the employee in ShownEmpnum, here 000123.
        QCOMPARE(file.Text[0], QStringLiteral("000123"));
        QCOMPARE(file.Text[1], QStringLiteral("CRUZ"));
        QCOMPARE(file.CurrentTab, 0);
    }

    void editKeepsTypedValuesAndAsksBeforeLeaving()
    {
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.ShownEmpnum = "000123";
        file.SetEntryMode(clsEmployeeFile::View);
        // A typed change while viewing switches the file to edit mode.
        file.TextEdited(13, "SCAR");
        QCOMPARE(file.EntryMode, int(clsEmployeeFile::Edit));
        file.TextEdited(14, "NEW SPOUSE");
        QCOMPARE(file.Text[13], QStringLiteral("SCAR"));
        QVERIFY(file.DataChanged);   // still counted after the second change
        // Two answers in order: No to discarding keeps the typed spouse name, then No to leaving
        // makes ExitEmployeeFile return false.
        ScriptedMessages messages;
        messages.expect(EmployeeFileText::IgnoreQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, Title, MessageResult::No)
            .expect(EmployeeFileText::ExitQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, Title, MessageResult::No);
        file.AddOrCancel();
        QCOMPARE(file.Text[14], QStringLiteral("NEW SPOUSE"));
        QVERIFY(!file.ExitEmployeeFile());
        QVERIFY(messages.done());
    }

    // Which boxes enter edit mode and mark the service record.
    void changeHandling_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("edits");
        QTest::addColumn<bool>("serviceRecord");
        QTest::newRow("middle name") << 3 << true << true;
        QTest::newRow("salary grade") << 52 << true << true;
        QTest::newRow("phone") << 53 << true << false;
        // The dependent civil status box neither enters edit mode nor marks the service record.
        QTest::newRow("dependent civil status") << 62 << false << false;
        QTest::newRow("leave remarks") << 88 << true << false;
    }

    void changeHandling()
    {
        QFETCH(int, box);
        QFETCH(bool, edits);
        QFETCH(bool, serviceRecord);
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.ShownEmpnum = "000123";
        file.SetEntryMode(clsEmployeeFile::View);
        file.TextEdited(box, "X");
        QCOMPARE(file.EntryMode == clsEmployeeFile::Edit, edits);
        QCOMPARE(file.ServiceRecordChanged, serviceRecord);
    }

    // In view mode the nine buttons with a right need "1"; allowance has none; add and
    // edit mode disable all.
    void recordButtonsFollowRights()
    {
        // Training is "1" and medical record "0"; every other right is missing.
        fixture_.rights = {{"FileEmployeesTrainingIndividual", "1"}, {"FileEmployeesMedicalRecordIndividual", "0"}};
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.EnableRecordButtons(true);
        // Two buttons are on: the one whose training right is "1" and the allowance button, which
        // needs no right.
        const std::array<bool, 10> view = {false, false, true, false, false, true, false, false, false, false};
        QCOMPARE(file.RecordButtonEnabled, view);
        // EnableRecordButtons reads the rights when it is called, so it is called again after
        // attendance and overtime are granted.
        fixture_.rights["FileEmployeesAttendanceIndividual"] = "1";
        fixture_.rights["FileEmployeesOvertimeIndividual"] = "1";
        file.EnableRecordButtons(true);
        QVERIFY(file.RecordButtonEnabled[8]);
        QVERIFY(file.RecordButtonEnabled[9]);
        // false, as for add and edit mode, switches all ten off.
        file.EnableRecordButtons(false);
        QCOMPARE(file.RecordButtonEnabled, (std::array<bool, 10>{}));
    }

    void tabRights()
    {
        // Wage and tax at "0" switches tab 3 off, while an empty photo right still leaves tab 9
        // on.
        fixture_.rights = {{"EmployeeFileWageAndTax", "0"}, {"EmployeeFilePhoto", ""}};
        clsEmployeeFile some(objEmployeeProfile(), fixture_.services());
        some.Activated();
        QVERIFY(!some.TabEnabled[3]);
        QVERIFY(some.TabEnabled[9]);
        QVERIFY(some.TabStripEnabled);
        // With all nine tab rights at "0" the whole tab strip is disabled for a file built
        // afterwards.
        for (const char* r : {"EmployeeFileIdentification", "EmployeeFileOtherDetails", "EmployeeFileEmployment",
                              "EmployeeFileContacts", "EmployeeFileDependents", "EmployeeFileLeaves",
                              "EmployeeFileSpecialSkills", "EmployeeFileOffenses", "EmployeeFilePhoto"})
            fixture_.rights[r] = "0";
        clsEmployeeFile none(objEmployeeProfile(), fixture_.services());
        none.Activated();
        QVERIFY(!none.TabStripEnabled);
    }

    void conversions_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("rates");   // monthly, daily, hourly, per minute
        QTest::addColumn<int>("yearDays");
        // kind 1 is monthly, 2 daily, 3 hourly and 4 per minute; 26100 x 12 / 261 = 1200 daily, /
        // 8 = 150 hourly, / 60 = 2.50 per minute, returned ungrouped even from a grouped input.
        QTest::newRow("from monthly") << "26,100.00" << 1 << QStringList{"26100.00", "1200.00", "150.00", "2.50"} << 261;
        QTest::newRow("from per minute") << "2.50" << 4 << QStringList{"26100.00", "1200.00", "150.00", "2.50"} << 261;
        QTest::newRow("from daily") << "1200" << 2 << QStringList{"26100.00", "1200.00", "150.00", "2.50"} << 261;
        QTest::newRow("from hourly") << "150" << 3 << QStringList{"26100.00", "1200.00", "150.00", "2.50"} << 261;
        // The amount is first written with two decimals (a half away from zero): 0.13.
        QTest::newRow("source rounded first") << "0.125" << 4 << QStringList{"1357.20", "62.40", "7.80", "0.13"} << 261;
        // Zero, negative, non-numeric input and a kind outside 1 to 4 all give four empty strings.
        QTest::newRow("zero") << "0" << 1 << QStringList{"", "", "", ""} << 261;
        QTest::newRow("negative") << "-5" << 2 << QStringList{"", "", "", ""} << 261;
        QTest::newRow("no number") << "abc" << 1 << QStringList{"", "", "", ""} << 261;
        QTest::newRow("kind outside") << "100" << 5 << QStringList{"", "", "", ""} << 261;
        // 71.88498...: rounded once from the exact value, not to 71.8850 first and then up.
        QTest::newRow("rounded once, 313 days") << "15,000.00" << 1 << QStringList{"15000.00", "575.08", "71.88", "1.20"} << 313;
    }

    // The employee's own calendar is set on the file; daily 15000 x 12 / 313 = 575.0799 gives
    // 575.08 and per minute 71.88498 / 60 = 1.198 gives 1.20.
    void conversions()
    {
        QFETCH(QString, amount);
        QFETCH(int, kind);
        QFETCH(QStringList, rates);
        QFETCH(int, yearDays);
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.EmployeeYearDays = yearDays;
        file.EmployeeDayHours = 8;
        QCOMPARE(file.ComputeMonthly(amount, kind), rates[0]);
        QCOMPARE(file.ComputeDaily(amount, kind), rates[1]);
        QCOMPARE(file.ComputeHour(amount, kind), rates[2]);
        QCOMPARE(file.ComputeMinute(amount, kind), rates[3]);
    }

    // Convert fills the four boxes of the group the box belongs to: the basic rates run downward
    // from 35 and are grouped, while the lecture group runs upward from 75 and stays plain.
    void convertButtonsFormatTheBasicRatesOnly()
    {
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.EmployeeYearDays = 261;
        file.EmployeeDayHours = 8;
        file.Text[35] = "26,100.00";
        QVERIFY(file.Convert(35));
        QCOMPARE((QStringList{file.Text[35], file.Text[34], file.Text[33], file.Text[32]}),
                 (QStringList{"26,100.00", "1,200.00", "150.00", "2.50"}));
        file.Text[75] = "26100";
        QVERIFY(file.Convert(75));
        QCOMPARE((QStringList{file.Text[75], file.Text[76], file.Text[77], file.Text[78]}),
                 (QStringList{"26100.00", "1200.00", "150.00", "2.50"}));
        file.Text[80] = "-5";
        // A negative amount empties the whole group, boxes 79 to 82, yet Convert still returns
        // true.
        QVERIFY(file.Convert(80));
        QCOMPARE((QStringList{file.Text[79], file.Text[80], file.Text[81], file.Text[82]}),
                 (QStringList{"", "", "", ""}));
    }

    // No calendar anywhere: the convert is refused with a message and nothing changes; an
    // employee without a calendar of its own converts with the company's.
    void zeroCalendarRefused()
    {
        // A company calendar of 0 and no year days set on the file means there is no calendar.
        fixture_.company = {0, 8};
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.Text[35] = "26,100.00";
        // A sentinel that shows the refused convert changed nothing.
        file.Text[34] = "1.00";
        {
            ScriptedMessages messages;
            messages.expect(EmployeeFileText::NoCalendar, MessageFlags::Exclamation, Title);
            QVERIFY(!file.Convert(35));
            QVERIFY(messages.done());
        }
        QCOMPARE(file.Text[34], QStringLiteral("1.00"));
        // Changed after the file was built; the callback returns the new calendar: 26100 x 12 /
        // 261 = 1,200.00.
        fixture_.company = {261, 8};
        QVERIFY(file.Convert(35));
        QCOMPARE(file.Text[34], QStringLiteral("1,200.00"));
    }

    // In add mode the company calendar wins over the file's own 261 days: 3000 x 12 / 360 =
    // 100.00, where 261 would give 137.93.
    void newEmployeeConvertsWithCompanyCalendar()
    {
        fixture_.company = {360, 10};
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.EmployeeYearDays = 261;
        file.EmployeeDayHours = 8;
        file.SetEntryMode(clsEmployeeFile::Add);
        QCOMPARE(file.ComputeDaily("3000", 1), QStringLiteral("100.00"));
    }

    void masteral_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("monthly");
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QString>("cleared");
        // Ticking adds ten per cent; clearing takes the same share back off.
        QTest::newRow("ten per cent") << 0.1 << "10,000.00" << "11,000.00" << "10,000.00";
        QTest::newRow("none") << 0.0 << "10,000.00" << "10,000.00" << "10,000.00";
        // 0.1 x 10.25 = 1.025 -> 1.02 (even); back: 11.27 / 110 = 0.1025 -> 0.10, share 1.00.
        QTest::newRow("halves to even") << 0.1 << "10.25" << "11.27" << "10.27";
    }

    // ComputeMasteral(1) adds the share to the monthly rate and copies the result into the
    // next-rate box; ComputeMasteral(0) removes it.
    void masteral()
    {
        QFETCH(double, rate);
        QFETCH(QString, monthly);
        QFETCH(QString, ticked);
        QFETCH(QString, cleared);
        fixture_.masteral = rate;
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.EmployeeYearDays = 261;
        file.EmployeeDayHours = 8;
        file.Text[35] = monthly;
        file.ComputeMasteral(1);
        QCOMPARE(file.Text[35], ticked);
        QCOMPARE(file.Text[72], ticked);
        // Ticking also reconverts the daily rate from the new monthly amount.
        QCOMPARE(file.Text[34], file.ComputeDaily(ticked, 1));
        file.ComputeMasteral(0);
        QCOMPARE(file.Text[35], cleared);
        QCOMPARE(file.Text[72], cleared);
    }

    void salaryPicks()
    {
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.DisplayEmployee("000123");   // next 10,000, previous 9,000 loaded
        // Box 28 holds the pay code checked by the pick; lower-case p keeps the picked amount
        // whole.
        file.Text[28] = "p";
        QVERIFY(file.SalaryPickIntoMonthly({"12,000.00", "11", "3", "01/01/2025"}));
        QCOMPARE(file.Text[35], QStringLiteral("12,000.00"));   // lower-case p: not halved
        QCOMPARE(file.Text[72], QStringLiteral("12,000.00"));
        // The previous-rate box takes the loaded next rate as it was shown, ungrouped.
        QCOMPARE(file.Text[73], QStringLiteral("10000.00"));
        // 12000 x 12 / 261 = 551.724, shown as 551.72.
        QCOMPARE(file.Text[34], QStringLiteral("551.72"));
        QCOMPARE((QStringList{file.Text[52], file.Text[51], file.Date[3]}), (QStringList{"11", "3", "01/01/2025"}));
        // Picking the loaded next rate again groups it and brings back the loaded previous rate,
        // 9,000.00.
        QVERIFY(file.SalaryPickIntoMonthly({"10000", "11", "2", "01/01/2025"}));
        QCOMPARE(file.Text[72], QStringLiteral("10,000.00"));
        QCOMPARE(file.Text[73], QStringLiteral("9,000.00"));   // the loaded previous rate again
        // Upper-case P halves the pick: 12,000.00 becomes 6,000.00.
        file.Text[28] = "P";
        QVERIFY(file.SalaryPickIntoMonthly({"12,000.00", "11", "3", "01/01/2025"}));
        QCOMPARE(file.Text[35], QStringLiteral("6,000.00"));
        const auto before = file.Text;
        // An empty pick is refused by both pick methods and leaves every box unchanged.
        QVERIFY(!file.SalaryPickIntoMonthly({}));
        QVERIFY(!file.SalaryPickIntoNextRate({}));
        QCOMPARE(file.Text, before);
    }

    // Another employee's number (blanks and hyphens aside) is warned about and kept; the
    // shown employee's own number and an empty box run no warning.
    void duplicateNumbers_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("warning");
        QTest::newRow("TIN with hyphen") << "000200" << 5 << "12345"
                                         << "TIN entered is already in used by (000123) CRUZ ANA.";
        QTest::newRow("TIN with blank") << "000200" << 5 << "123 45"
                                        << "TIN entered is already in used by (000123) CRUZ ANA.";
        // Showing 000123 itself, its own TIN raises no warning.
        QTest::newRow("own number") << "000123" << 5 << "12345" << "";
        QTest::newRow("bank account") << "000200" << 49 << "BANK77"
                                      << "Bank Account entered is already in used by (000123) CRUZ ANA.";
        QTest::newRow("empty") << "000200" << 45 << "  " << "";
        // A typed value containing quotes matches no stored number, so no warning is raised and
        // the box is accepted.
        QTest::newRow("quote in the number") << "000200" << 46 << "1' OR '1'='1" << "";
    }

    // TextLostFocus returns true and keeps the typed value even when it warns; on failure the
    // unmet expectations are printed.
    void duplicateNumbers()
    {
        QFETCH(QString, shown);
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, warning);
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.DisplayEmployee(shown);
        ScriptedMessages messages;
        if (!warning.isEmpty())
            messages.expect(warning, MessageFlags::Exclamation, QStringLiteral("Warning!"));
        file.Text[box] = typed;
        QVERIFY(file.TextLostFocus(box));
        QCOMPARE(file.Text[box], typed);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
    }

    void takenEmployeeNumber()
    {
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.ShownEmpnum = "000123";
        file.SetEntryMode(clsEmployeeFile::View);
        // Moves from view to edit mode on the shown employee.
        file.SetEntryMode(clsEmployeeFile::Edit);
        QVERIFY(file.TextLostFocus(0));   // its own number
        // 000200 belongs to REYES BEN, so leaving the box shows NumberInUse with that name,
        // returns false and empties the box.
        file.TextEdited(0, "000200");
        ScriptedMessages messages;
        messages.expect(EmployeeFileText::NumberInUse + "REYES, BEN.", MessageFlags::Exclamation, "Message");
        QVERIFY(!file.TextLostFocus(0));
        QCOMPARE(file.Text[0], QString());
        QVERIFY(messages.done());
    }

    void datesAndMiddleInitial()
    {
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.DisplayEmployee("000123");
        // Leaving the middle name box writes its first letter, upper-cased, into box 84.
        file.Text[3] = "santos";
        QVERIFY(file.TextLostFocus(3));
        QCOMPARE(file.Text[84], QStringLiteral("S"));
        // The empty date mask gives all three ages as NA, and leaving it is accepted.
        file.DateEdited(0, "--/--/----");
        QCOMPARE(file.Age, (std::array<QString, 3>{"NA", "NA", "NA"}));
        QVERIFY(file.DateLostFocus(0));
        // February 30 is refused with a message and keeps the masteral check disabled until a
        // valid date is left.
        file.DateEdited(8, "02/30/2001");
        ScriptedMessages messages;
        messages.expect(EmployeeFileText::InvalidDate, MessageFlags::Exclamation, "Message");
        QVERIFY(!file.DateLostFocus(8));
        QVERIFY(!file.MasteralCheckEnabled);
        QVERIFY(messages.done());
        file.DateEdited(8, "02/28/2001");
        QVERIFY(file.DateLostFocus(8));
        QVERIFY(file.MasteralCheckEnabled);
    }

    // The list form reads the stored record directly: the name is "LAST, FIRST M." and the codes
    // are resolved through the lookup lists filled in init.
    void listFormHeaderFromTheRecord()
    {
        EmployeeRecordListData source;
        const EmployeeProfileInfo info = source.LoadProfile("000123");
        QCOMPARE(info.Name, QStringLiteral("CRUZ, ANA L."));
        QCOMPARE(info.CivilStatus, QStringLiteral("Single"));
        QCOMPARE(info.Department, QStringLiteral("Emergency Room"));
        QCOMPARE(info.Position, QStringLiteral("Registered Nurse"));
        QCOMPARE(info.DateHired, QStringLiteral("01/15/2020"));
        // Both employees are in ER, listed as 000123 then 000200; a department with no employees
        // gives an empty list.
        QCOMPARE(source.DepartmentEmployees("ER"), (QStringList{"000123", "000200"}));
        QCOMPARE(source.DepartmentEmployees("NONE"), QStringList());
    }

private:
    // Recreated in init for each test and reset in cleanup.
    std::unique_ptr<TestDatabase> db_;
    Fixture fixture_;
};

// Runs without a GUI application, since only the file's logic is exercised.
QTEST_GUILESS_MAIN(tst_employeefile)
#include "tst_employeefile.moc"
