// The employee file's new employee and Save All, without the window: the new employee's
// defaults, the checks before a save, what a save writes (statement by statement), that it
// writes all or nothing, that two programs saving the same employee never overwrite each
// other, and that a save of an untouched employee changes no stored value.

#include "employee/EmployeeFileSave.h"
#include "employee/clsEmployeeFile.h"
#include "platform/lookup/clsTabulon.h"
#include "startup/clsCompanySetup.h"
#include "startup/clsPayrollSetup.h"
#include "startup/modPersonnel.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

namespace {

using namespace EmployeeFileText;

// A stored employee whose amounts carry more than the two decimals a box shows.
void storeEmployee(const QString& empnum, const QString& last, const QString& first)
{
    clsEmployeeProfile p;
    p.SaveIdentification(empnum, last, first, "LOPEZ", "MANILA", "03/15/1990", "1", "1", "S", "F", "", "", "", "",
                         "", "", "", "L", "", "1");
    p.SaveEmployment(empnum, "ER", "", "RN", "V", "A", "P", "R", "01/15/2020", "", "", "", "OR", "", "", "", "", "",
                     "1", "", "", "", "");
    // The wage and tax save writes two decimals; the stored rates here have four.
    std::vector<Statement> saves;
    p.setSaveSink([&saves](const Statement& s) { saves.push_back(s); });
    p.SaveWageTax(empnum, "0", "0", "0", "26100", "", "", "M", "S", "", "", "", "", "", "", "", "", "", "10000",
                  "9000", "0", "0", "0", "0", "0", "0", "0", "0", 0, "", "1");
    p.setSaveSink({});
    saves.front().replaceValue(4, SqlValue::amount(*Currency::parse("26100.1234")));
    saves.front().replaceValue(18, SqlValue::amount(*Currency::parse("10000.5678")));
    PayrollConnection().run(saves.front());
    p.SaveLeave(empnum, 7.5, 15, "1");
}

// Every stored column of an employee but the row's version, as text.
QStringList storedProfile(Database& db, const QString& empnum)
{
    const Recordset rs = db.run(Statement(QStringLiteral("sp_GetEmployeeAllFields")).text(empnum).text("0").text(""));
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r)
        for (int c = 0; c < rs.columnCount(); ++c)
            if (rs.columnName(c) != QLatin1String("RowVersion"))
                out << rs.columnName(c) + "=" + rs.text(r, c);
    return out;
}

// Whether the employee is on file under the company (one without a company is under every company).
bool onFileUnder(const QString& empnum, const QString& company)
{
    return !PayrollConnection()
                .run(Statement(QStringLiteral("sp_GetEmployeeAllFields")).text(empnum).text("0").text(company))
                .isEmpty();
}

QString storedText(const QString& empnum, const QString& column)
{
    const Recordset rs = PayrollConnection().run(
        Statement(QStringLiteral("sp_GetEmployeeAllFields")).text(empnum).text("0").text(""));
    return rs.isEmpty() ? QStringLiteral("(none)") : rs.text(0, column);
}

// "Are you sure you want to save the changes?" answered Yes.
ScriptedMessages& confirmSave(ScriptedMessages& messages)
{
    return messages.expect(SaveQuestion, MessageFlags::YesNo, SaveQuestionTitle, MessageResult::Yes);
}

struct Fixture {
    EmployeeFileSwitches switches;
    clsPayrollSetup setup;

    clsEmployeeFile::Services services()
    {
        return {[this] { return switches; }, [](const QString&) { return QStringLiteral("1"); },
                [] { return std::pair<int, int>{261, 8}; }, [] { return 0.1; }};
    }
    // The payroll setup switches of this fixture, for a file to read.
    clsEmployeeFile::PayrollSetupSource setupSource()
    {
        return [this](bool) -> const clsPayrollSetup& { return setup; };
    }
};

} // namespace

class tst_employeefilesave : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qInfo("backend: %s", qPrintable(TestDatabase::backendName())); }

    void init()
    {
        db_ = std::make_unique<TestDatabase>();
        objTabulon = std::make_unique<clsTabulon>(db_->db());
        objTabulon->objEmployeeStatus().addItem("A", "Active");
        LoggedEmployeeCode = QStringLiteral("HR0001");
        SelectedCompanyCode.clear();
        objCompanySetup().setPayrollDate(QStringLiteral("06/15/2024"));
        objCompanySetup().setIsSameHalf(QStringLiteral("True"));
        objCompanySetup().setSalTableDate(QStringLiteral("01/01/2024"));
        storeEmployee("000123", "CRUZ", "ANA");
        fixture_ = Fixture();
    }

    void cleanup()
    {
        objTabulon.reset();
        ReleaseEmployeeProfile();
        db_.reset();
    }

    void newEmployeeDefaults_data()
    {
        QTest::addColumn<QString>("autoNumber");
        QTest::addColumn<QString>("number");
        QTest::newRow("automatic numbers on") << "1" << "000124";
        QTest::newRow("off") << "0" << "";
        QTest::newRow("no number") << "x" << "";
    }

    void newEmployeeDefaults()
    {
        QFETCH(QString, autoNumber);
        QFETCH(QString, number);
        fixture_.setup.setAutoNumber(autoNumber);
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.SetPayrollSetupSource(fixture_.setupSource());
        file.DisplayEmployee("000123");
        file.AddOrCancel();
        QCOMPARE(file.EntryMode, int(clsEmployeeFile::Add));
        QVERIFY(file.IsNewEmployee);
        QVERIFY(!file.DataChanged);   // defaults are no typing of the user's
        QCOMPARE(file.Text[0], number);
        QCOMPARE(file.Text[83], number);
        QCOMPARE(file.Date[0], QDate::currentDate().toString("MM/dd/yyyy"));
        for (int d : {1, 7, 8, 9})
            QCOMPARE(file.Date[d], QStringLiteral("06/15/2024"));
        QCOMPARE(file.Date[2], QString());
        QCOMPARE(file.Date[3], QStringLiteral("01/01/2024"));
        const QStringList texts = {file.Text[9],  file.Text[8],  file.Text[6],  file.Text[7],  file.Text[39],
                                   file.Text[26], file.Text[28], file.Text[27], file.Text[29], file.Text[38],
                                   file.Text[50], file.Text[35], file.Text[72], file.Text[79]};
        QCOMPARE(texts, (QStringList{"M", "S", "1", "1", "S", "V", "P", "A", "R", "M", "OR", "0", "0", "0"}));
        QCOMPARE(file.FocusBox, 0);
    }

    void casualNumberGoesIntoTheNumberBox()
    {
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.SetPayrollSetupSource(fixture_.setupSource());
        file.ShowCasualEmployeeNumber();
        QCOMPARE(file.Text[0], QStringLiteral("C000001"));
        QCOMPARE(file.FocusBox, 0);
    }

    // A new employee with every required box empty: each check in turn gives its message,
    // in order, names the box to take the focus, and nothing is written while any fails.
    void checksComeInOrder()
    {
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.SetPayrollSetupSource(fixture_.setupSource());
        file.AddOrCancel();
        const int boxes[] = {0, 1, 2, 3, 8, 9, 24, 25, 26, 27, 28, 29, 50, 38, 35, 39};
        for (int box : boxes)
            file.Text[box].clear();
        file.Text[1] = QStringLiteral("  ");   // blanks are empty too
        file.Date[0] = QStringLiteral("--/--/----");
        const struct { int box; bool date; const char* message; int focus; } steps[] = {
            {0, false, "Employee # is empty. Please check", 0},
            {1, false, "Lastname is empty. Please check", 1},
            {2, false, "Firstname is empty. Please check", 2},
            {3, false, "Middlename is empty. Please check", 3},
            {0, true, "Birthdate is empty. Please check", -1},
            {8, false, "Civil Status is empty. Please check", 8},
            {9, false, "Gender is empty. Please check", 9},
            {24, false, "Department is empty. Please check", 24},
            {25, false, "Position is empty. Please check", 25},
            {26, false, "Employement Type is empty. Please check", 26},
            {27, false, "Employee Status is empty. Please check", 27},
            {28, false, "Employement Mode is empty. Please check", 28},
            {29, false, "Report Group is empty. Please check", 29},
            {50, false, "Nature is empty. Please check", 50},
            {38, false, "Salary Scheme is empty. Please check", 38},
            {35, false, "Monthrate is empty. Please check", 35},
            {39, false, "Tax Code is empty. Please check", 39},
        };
        for (const auto& step : steps) {
            ScriptedMessages messages;
            messages.expect(QString::fromLatin1(step.message), MessageFlags::OKOnly, Title);
            QCOMPARE(file.SaveAll(), clsEmployeeFile::SaveAllResult::NotSaved);
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
            QCOMPARE(file.FocusBox, step.date ? -1 : step.focus);
            QCOMPARE(file.FocusDate, step.date ? step.box : -1);
            if (step.date)
                file.Date[0] = QStringLiteral("02/03/1995");
            else
                file.Text[step.box] = step.box == 0 ? QStringLiteral("000500")
                                      : step.box == 35 ? QStringLiteral("100") : QStringLiteral("X");
        }
        QCOMPARE(storedText("000500", "Empnum"), QStringLiteral("(none)"));
        // With client type "7" the middle name may stay empty.
        fixture_.switches.ClientType = QStringLiteral("7");
        file.Text[3].clear();
        QVERIFY(file.ValidateEmployeeFile());
    }

    // Saves the checks refuse before the question, and the question declined: nothing is
    // written and Save stays enabled.
    void refusedSavesWriteNothing_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("title");
        QTest::newRow("declined") << "000500" << 1 << "SANTOS" << SaveQuestion << int(MessageFlags::YesNo)
                                  << SaveQuestionTitle;
        QTest::newRow("number on file") << "000123" << 1 << "SANTOS"
                                        << "WARNING! The employee number number you entered is already in use by "
                                           "CRUZ, ANA."
                                        << int(MessageFlags::Exclamation) << "Message";
        QTest::newRow("rate that is no number") << "000500" << 34 << "1,2O0.00"
                                                << "Daily rate is not a number. Please check" << 0 << Title;
        QTest::newRow("leave that is no number") << "000500" << 85 << "15 days"
                                                 << "Vacation Leave is not a number. Please check" << 0 << Title;
        // Numbers beyond what their column keeps are refused, never stored as something else.
        QTest::newRow("leave beyond any amount") << "000500" << 86 << "1000000000000000"
                                                 << "Sick Leave: Out of range. Please check" << 0 << Title;
        QTest::newRow("leave beyond the days a record reads") << "000500" << 85 << "40000"
                                                             << "Vacation Leave: Out of range. Please check" << 0 << Title;
        QTest::newRow("rate beyond any amount") << "000500" << 35 << "99999999999999999"
                                                << "Monthly rate: Out of range. Please check" << 0 << Title;
        QTest::newRow("rate shown as out of range") << "000500" << 72 << "Out of range"
                                                    << "Next Rate: Out of range. Please check" << 0 << Title;
    }

    void refusedSavesWriteNothing()
    {
        QFETCH(QString, number);
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, flags);
        QFETCH(QString, title);
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.SetPayrollSetupSource(fixture_.setupSource());
        file.AddOrCancel();
        fillNewEmployee(file, number);
        file.TextEdited(box, text);
        const QStringList& statements = db_->recordStatements();
        ScriptedMessages messages;
        messages.expect(message, flags, title, MessageResult::No);
        QCOMPARE(file.SaveAll(), clsEmployeeFile::SaveAllResult::NotSaved);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        for (const QString& s : statements)
            QVERIFY2(!s.startsWith(QLatin1String("sp_Save")) && !s.contains(QLatin1String("Claim"))
                         && !s.contains(QLatin1String("RowVersion")),
                     qPrintable(s));
        QVERIFY(file.SaveAllEnabled);
        QCOMPARE(storedText("000123", "Lastname"), QStringLiteral("CRUZ"));
        QCOMPARE(storedText("000500", "Empnum"), QStringLiteral("(none)"));
    }

    // An employee on file is never renumbered: a free number still has to pass the checks,
    // then the save is refused; a number in use names its holder and empties the box.
    void editNeverRenumbers()
    {
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.SetPayrollSetupSource(fixture_.setupSource());
        storeEmployee("000200", "REYES", "BEN");
        file.ShownEmpnum = QStringLiteral("000123");
        file.SetEntryMode(clsEmployeeFile::View);
        file.TextEdited(0, QStringLiteral("000999"));
        file.TextEdited(1, QString());
        {
            ScriptedMessages messages;
            messages.expect("Lastname is empty. Please check", MessageFlags::OKOnly, Title);
            QVERIFY(!file.ValidateEmployeeFile());
            QVERIFY(messages.done());
        }
        file.TextEdited(1, QStringLiteral("CRUZ"));
        {
            ScriptedMessages messages;
            messages.expect(NoRenumbering.arg("000123", "000999"), MessageFlags::OKOnly, Title);
            QCOMPARE(file.SaveAll(), clsEmployeeFile::SaveAllResult::NotSaved);
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
            QCOMPARE(file.FocusBox, 0);
        }
        file.TextEdited(0, QStringLiteral("000200"));
        {
            ScriptedMessages messages;
            messages.expect("WARNING! The employee number number you entered is already in use by REYES, BEN.",
                            MessageFlags::Exclamation, "Message");
            QVERIFY(!file.ValidateEmployeeFile());
            QVERIFY(messages.done());
            QCOMPARE(file.Text[0], QString());
        }
        QCOMPARE(storedText("000999", "Empnum"), QStringLiteral("(none)"));
        QCOMPARE(storedText("000200", "Lastname"), QStringLiteral("REYES"));
    }

    // A failure in the fourth group (a text the database refuses) takes back everything of
    // the save: the history row, the three groups before it; the typed input and Save stay.
    void failureLeavesNothingWritten_data()
    {
        QTest::addColumn<bool>("newEmployee");
        QTest::newRow("new employee") << true;
        QTest::newRow("employee on file") << false;
    }

    void failureLeavesNothingWritten()
    {
        QFETCH(bool, newEmployee);
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.SetPayrollSetupSource(fixture_.setupSource());
        QString empnum = QStringLiteral("000123");
        if (newEmployee) {
            file.AddOrCancel();
            empnum = QStringLiteral("000500");
            fillNewEmployee(file, empnum);
        } else {
            file.ShownEmpnum = empnum;
            file.SetEntryMode(clsEmployeeFile::View);
        }
        file.TextEdited(1, QStringLiteral("CHANGED"));
        file.TextEdited(45, QStringLiteral("GS\x01") + "1");   // the wage and tax group's SSS number
        file.PendingPhoto = QByteArray("not stored");
        QStringList& statements = db_->recordStatements();
        ScriptedMessages messages;
        confirmSave(messages)
            .expectStartingWith(SaveFailed, MessageFlags::Critical, Title);
        QCOMPARE(file.SaveAll(), clsEmployeeFile::SaveAllResult::NotSaved);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        // The user reads what failed, in the window's words, without the program's step names.
        QCOMPARE(messages.shown().last().section(QLatin1Char('|'), 2),
                 SaveFailed + QStringLiteral("GSNumber holds a control character; only tabs and line breaks can be stored."));
        // The failing statement ran after the first three groups had.
        QVERIFY(statements.filter(QStringLiteral("sp_SaveEmployeeEmployment")).size() == 1);
        QVERIFY(file.SaveAllEnabled);
        QCOMPARE(file.Text[1], QStringLiteral("CHANGED"));
        QCOMPARE(file.PendingPhoto, QByteArray("not stored"));
        QCOMPARE(storedText(empnum, "Lastname"), newEmployee ? QStringLiteral("(none)") : QStringLiteral("CRUZ"));
        statements.clear();
        file.PendingPhoto.clear();
        // The history rows went with the rest: a later save writes its own and nothing more.
        file.TextEdited(45, QStringLiteral("GS-1"));
        confirmSave(messages)
            .expect(Saved, MessageFlags::OKOnly, Title);
        if (newEmployee)
            messages.expect(ServiceRecordQuestion, MessageFlags::YesNo, ServiceRecordTitle, MessageResult::No);
        QCOMPARE(file.SaveAll(), clsEmployeeFile::SaveAllResult::Saved);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QCOMPARE(storedText(empnum, "Lastname"), QStringLiteral("CHANGED"));
    }

    // Every statement of a new employee's Save All, in order, as the traditional texts write
    // them; the communication switch "0" adds the second history row after the photograph.
    void newEmployeeStatements_data()
    {
        QTest::addColumn<QString>("communication");
        QTest::newRow("communication 0") << "0";
        QTest::newRow("communication 1") << "1";
        QTest::newRow("communication unset") << "";
    }

    void newEmployeeStatements()
    {
        QFETCH(QString, communication);
        fixture_.setup.setEnableCommunicationFeature(communication);
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.SetPayrollSetupSource(fixture_.setupSource());
        file.AddOrCancel();
        fillNewEmployee(file, "000500");
        file.Text[72].clear();   // an empty next rate is a bare 0
        file.Text[33] = QStringLiteral("12.345");
        file.Text[91] = QStringLiteral("M-7");
        file.Text[92] = QStringLiteral("PERAA-1");
        file.Text[85] = QStringLiteral("7.5");
        file.Date[2] = QStringLiteral("--/--/----");
        file.Checked[1] = true;
        file.PendingPhoto = QByteArray("\x89PNG", 4);
        // The service record row is filed under the employee's own company, the one it is saved in.
        SelectedCompanyCode = QStringLiteral("3");
        QStringList& statements = db_->recordStatements();
        ScriptedMessages messages;
        confirmSave(messages)
            .expect(Saved, MessageFlags::OKOnly, Title)
            .expect(ServiceRecordQuestion, MessageFlags::YesNo, ServiceRecordTitle, MessageResult::Yes)
            .expect(ServiceRecordWritten, MessageFlags::Information, Title);
        QCOMPARE(file.SaveAll(), clsEmployeeFile::SaveAllResult::SavedWithServiceRecord);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));

        const QString today = QDate::currentDate().toString("MM/dd/yyyy");
        QStringList expected = {
            "EmployeeNumberClaim '000500'",
            "sp_SaveEmployeeHistory '000500','HR0001','','1'",
            "sp_SaveEmployeeIdentification '000500','SANTOS','MARIA','DIAZ','','02/03/1995','1','1','S','M','','','',"
            "'','','','','','HR0001','M-7', '1','','','3'",
            "sp_SaveEmployeeOtherDetails '000500','','','','','','','','','','','','1'",
            "sp_SaveEmployeeEmployment '000500','ER','','RN','V','A','P','R','06/15/2024','','','','OR','06/15/2024',"
            "'06/15/2024','01/01/2024','','','1','','','',''",
            "sp_SaveEmployeeWageTax '000500',0.00,12.35,0.00,26100.00,'','','M','S','','','','','','','',"
            "'06/15/2024','',0,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,1,'PERAA-1',1",
            "sp_SaveEmployeeContacts '000500','','','','','','','','','','','','','1'",
            "sp_SaveEmployeeAllotedLeave '000500',7.5,0,1",
            "sp_SaveEmployeePhoto '000500',<4 bytes>",
        };
        if (communication == QLatin1String("0"))
            expected << "sp_SaveEmployeeHistory '000500','HR0001','X','0'";
        // The version the save left, in its transaction: a further save checks against it.
        expected << "EmployeeRowVersion '000500'";
        expected << "sp_SaveEmployeeServiceRecord '000500','" + today + "','','RN',26100.00,'A',0,'M','V','3','OR',"
                        "0,0,0,0,0,0,0,0,'S','HR0001','ER'";
        QStringList writes;   // the reads of the checks and of the saved employee shown again aside
        for (const QString& s : statements)
            if (!s.trimmed().startsWith(QLatin1String("sp_Get")) && !s.startsWith(QLatin1String("EmployeeNumberCount"))
                && !s.startsWith(QLatin1String("Lookup")))
                writes << s;
        QCOMPARE(writes, expected);
        // The window is back in view mode on the saved employee, ready to add the next one.
        QCOMPARE(file.EntryMode, int(clsEmployeeFile::View));
        QCOMPARE(file.AddCancelCaption, EmployeeFileText::AddCaption);
        QCOMPARE(file.DisplayedEmpnum, QStringLiteral("000500"));
        QVERIFY(!file.SaveAllEnabled && !file.IsNewEmployee);
        QCOMPARE(file.ShownEmpnum, QStringLiteral("000500"));
        QVERIFY(file.PendingPhoto.isEmpty());
        QCOMPARE(storedText("000500", "Lastname"), QStringLiteral("SANTOS"));
        QCOMPARE(objEmployeeProfile().GetServiceRecord("000500").rowCount(), 1);
    }

    // Cancel brings back the employee as stored, never a new employee: after an Add given up,
    // a change of no service record box saves without the service record question; a salary
    // change still asks.
    void cancelledAddIsNoNewEmployee()
    {
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.SetPayrollSetupSource(fixture_.setupSource());
        file.ShownEmpnum = QStringLiteral("000123");
        file.SetEntryMode(clsEmployeeFile::View);
        file.AddOrCancel();   // Add
        QVERIFY(file.IsNewEmployee);
        file.AddOrCancel();   // Cancel: nothing typed, no question
        QVERIFY(!file.IsNewEmployee);
        QCOMPARE(file.Text[1], QStringLiteral("CRUZ"));
        file.TextEdited(13, QStringLiteral("SCAR"));
        ScriptedMessages messages;
        confirmSave(messages).expect(Saved, MessageFlags::OKOnly, Title);
        QCOMPARE(file.SaveAll(), clsEmployeeFile::SaveAllResult::Saved);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QCOMPARE(file.EntryMode, int(clsEmployeeFile::View));
        QCOMPARE(storedText("000123", "DMark"), QStringLiteral("SCAR"));
        QCOMPARE(objEmployeeProfile().GetServiceRecord("000123").rowCount(), 0);

        file.TextEdited(35, QStringLiteral("27,000.00"));
        confirmSave(messages)
            .expect(Saved, MessageFlags::OKOnly, Title)
            .expect(ServiceRecordQuestion, MessageFlags::YesNo, ServiceRecordTitle, MessageResult::No);
        QCOMPARE(file.SaveAll(), clsEmployeeFile::SaveAllResult::Saved);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
    }

    // Two programs on one database show the same employee and both save: the later save is
    // refused and the earlier one's change stays; Cancel then shows the employee as stored,
    // and the change made again saves over it.
    void laterOfTwoSavesIsRefused()
    {
        auto other = Database::open(db_->url());
        clsEmployeeProfile otherRecord;
        clsEmployeeFile mine(objEmployeeProfile(), fixture_.services());
        mine.SetPayrollSetupSource(fixture_.setupSource());
        clsEmployeeFile theirs(otherRecord, fixture_.services());
        theirs.SetPayrollSetupSource(fixture_.setupSource());
        mine.ShownEmpnum = theirs.ShownEmpnum = QStringLiteral("000123");
        mine.SetEntryMode(clsEmployeeFile::View);
        SetPayrollConnection(other.get());
        theirs.SetEntryMode(clsEmployeeFile::View);

        theirs.TextEdited(13, QStringLiteral("SCAR"));
        {
            ScriptedMessages messages;
            confirmSave(messages)
                .expect(Saved, MessageFlags::OKOnly, Title);
            QCOMPARE(theirs.SaveAll(), clsEmployeeFile::SaveAllResult::Saved);
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        }
        SetPayrollConnection(&db_->db());
        mine.TextEdited(14, QStringLiteral("MY SPOUSE"));
        {
            ScriptedMessages messages;
            confirmSave(messages)
                .expect(ChangedByOther.arg("000123"), MessageFlags::Exclamation, Title);
            QCOMPARE(mine.SaveAll(), clsEmployeeFile::SaveAllResult::NotSaved);
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        }
        QVERIFY(mine.SaveAllEnabled);
        QCOMPARE(mine.Text[14], QStringLiteral("MY SPOUSE"));
        QCOMPARE(storedText("000123", "DMark"), QStringLiteral("SCAR"));
        QCOMPARE(storedText("000123", "SpouseName"), QString());
        // Cancel, as the refusal says, shows the employee as stored, not a new employee: the
        // change made again saves without the service record question, whose Yes would add a
        // second open service record row.
        ScriptedMessages messages;
        messages.expect(IgnoreQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, Title, MessageResult::Yes);
        mine.AddOrCancel();
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QCOMPARE(mine.EntryMode, int(clsEmployeeFile::View));
        QVERIFY(!mine.IsNewEmployee);
        QCOMPARE(mine.Text[13], QStringLiteral("SCAR"));
        mine.TextEdited(14, QStringLiteral("MY SPOUSE"));
        confirmSave(messages)
            .expect(Saved, MessageFlags::OKOnly, Title);
        QCOMPARE(mine.SaveAll(), clsEmployeeFile::SaveAllResult::Saved);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QCOMPARE(storedText("000123", "DMark"), QStringLiteral("SCAR"));
        QCOMPARE(storedText("000123", "SpouseName"), QStringLiteral("MY SPOUSE"));
        QCOMPARE(objEmployeeProfile().GetServiceRecord("000123").rowCount(), 0);
    }

    // A photograph stored by another program through the record's photo save moves the
    // employee on: a file shown before and saved after, with a picture of its own picked, is
    // refused, and the other's photograph stays. Shown again, the file saves twice in a row:
    // its own writes, the photograph's among them, never make it stale.
    void photoChangedMeanwhileIsRefused()
    {
        const auto picture = [](Qt::GlobalColor colour) {
            QImage image(8, 6, QImage::Format_RGB32);
            image.fill(colour);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            return bytes;
        };
        const auto storedPhoto = [] {
            return PayrollConnection().run(Statement(QStringLiteral("sp_GetEmployeePhoto")).text("000123").text("1"))
                .value(0, "Photo")
                .toByteArray();
        };
        const QByteArray theirs = picture(Qt::red);
        const QByteArray own = picture(Qt::blue);
        clsEmployeeFile mine(objEmployeeProfile(), fixture_.services());
        mine.SetPayrollSetupSource(fixture_.setupSource());
        mine.ShownEmpnum = QStringLiteral("000123");
        mine.SetEntryMode(clsEmployeeFile::View);

        auto other = Database::open(db_->url());
        SetPayrollConnection(other.get());
        clsEmployeeProfile().SavePhoto(QStringLiteral("000123"), theirs);
        SetPayrollConnection(&db_->db());

        mine.PendingPhoto = own;
        mine.TextEdited(14, QStringLiteral("MY SPOUSE"));
        ScriptedMessages messages;
        confirmSave(messages).expect(ChangedByOther.arg("000123"), MessageFlags::Exclamation, Title);
        QCOMPARE(mine.SaveAll(), clsEmployeeFile::SaveAllResult::NotSaved);
        QCOMPARE(storedPhoto(), theirs);
        QCOMPARE(storedText("000123", "SpouseName"), QString());

        messages.expect(IgnoreQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, Title, MessageResult::Yes);
        mine.AddOrCancel();
        mine.PendingPhoto = own;
        mine.TextEdited(14, QStringLiteral("MY SPOUSE"));
        confirmSave(messages).expect(Saved, MessageFlags::OKOnly, Title);
        QCOMPARE(mine.SaveAll(), clsEmployeeFile::SaveAllResult::Saved);
        mine.TextEdited(13, QStringLiteral("SCAR"));
        confirmSave(messages).expect(Saved, MessageFlags::OKOnly, Title);
        QCOMPARE(mine.SaveAll(), clsEmployeeFile::SaveAllResult::Saved);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QCOMPARE(storedPhoto(), own);
        QCOMPARE(storedText("000123", "SpouseName"), QStringLiteral("MY SPOUSE"));
        QCOMPARE(storedText("000123", "DMark"), QStringLiteral("SCAR"));
    }

    // A stored leave count the record cannot hold (here beyond 16 bits) does not refuse the
    // employee: the box shows it out of range, and Save All refuses it, naming the box, until
    // it is mended; mended, the save goes through.
    void leaveBeyondTheRecordShowsMarked()
    {
        PayrollConnection().run(Statement(QStringLiteral("sp_SaveEmployeeAllotedLeave")).text("000123")
                                    .amount(Currency::fromUnits(1000000000)).amount(Currency::fromUnits(15)).number(1));
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.SetPayrollSetupSource(fixture_.setupSource());
        file.ShownEmpnum = QStringLiteral("000123");
        file.SetEntryMode(clsEmployeeFile::View);
        QCOMPARE(file.Text[1], QStringLiteral("CRUZ"));
        QCOMPARE(file.Text[85], QStringLiteral("Out of range"));
        QCOMPARE(file.Text[86], QStringLiteral("15"));
        {
            ScriptedMessages messages;
            messages.expect("Vacation Leave: Out of range. Please check", MessageFlags::OKOnly, Title);
            QCOMPARE(file.SaveAll(), clsEmployeeFile::SaveAllResult::NotSaved);
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        }
        file.TextEdited(85, QStringLiteral("10"));
        ScriptedMessages messages;
        confirmSave(messages).expect(Saved, MessageFlags::OKOnly, Title);
        QCOMPARE(file.SaveAll(), clsEmployeeFile::SaveAllResult::Saved);
        QCOMPARE(storedText("000123", "VacationLeave"), QStringLiteral("10"));
    }

    // A company switch between the display and the save never moves the employee: one on
    // file keeps his company; a new employee is filed under the company selected.
    void saveKeepsTheEmployeesCompany()
    {
        clsEmployeeProfile().SaveIdentification("000123", "CRUZ", "ANA", "LOPEZ", "MANILA", "03/15/1990", "1", "1", "S",
                                                "F", "", "", "", "", "", "", "", "L", "", "1", "", "", "A");
        SelectedCompanyCode = QStringLiteral("A");
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.SetPayrollSetupSource(fixture_.setupSource());
        file.ShownEmpnum = QStringLiteral("000123");
        file.SetEntryMode(clsEmployeeFile::View);
        QCOMPARE(file.Text[1], QStringLiteral("CRUZ"));
        SelectedCompanyCode = QStringLiteral("B");
        file.TextEdited(13, QStringLiteral("SCAR"));
        ScriptedMessages messages;
        confirmSave(messages).expect(Saved, MessageFlags::OKOnly, Title);
        QCOMPARE(file.SaveAll(), clsEmployeeFile::SaveAllResult::Saved);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QCOMPARE(storedText("000123", "DMark"), QStringLiteral("SCAR"));
        QVERIFY(onFileUnder("000123", "A"));
        QVERIFY(!onFileUnder("000123", "B"));

        file.AddOrCancel();
        fillNewEmployee(file, QStringLiteral("000300"));
        confirmSave(messages).expect(Saved, MessageFlags::OKOnly, Title)
            .expect(ServiceRecordQuestion, MessageFlags::YesNo, ServiceRecordTitle, MessageResult::No);
        QCOMPARE(file.SaveAll(), clsEmployeeFile::SaveAllResult::Saved);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QVERIFY(onFileUnder("000300", "B"));
        QVERIFY(!onFileUnder("000300", "A"));
        SelectedCompanyCode.clear();
    }

    // Saving an employee nobody changed leaves every stored value as it was: the rates with
    // four decimals and the half day of leave included, twice in a row from the same window.
    void untouchedSaveChangesNothing()
    {
        const QStringList before = storedProfile(db_->db(), "000123");
        QVERIFY(before.contains("MonthRate=26100.1234"));
        QVERIFY(before.contains("VacationLeave=7.5"));
        clsEmployeeFile file(objEmployeeProfile(), fixture_.services());
        file.SetPayrollSetupSource(fixture_.setupSource());
        file.ShownEmpnum = QStringLiteral("000123");
        file.SetEntryMode(clsEmployeeFile::View);
        QCOMPARE(file.Text[85], QStringLiteral("8"));
        file.FormatNumerics();   // leaving a box regroups the rates: no change, nothing to ask about
        QCOMPARE(file.Text[72], QStringLiteral("10,000.57"));
        QVERIFY(!file.DataChanged);
        QCOMPARE(file.EntryMode, int(clsEmployeeFile::View));
        ScriptedMessages messages;
        for (int i = 0; i < 2; ++i)
            confirmSave(messages)
                .expect(Saved, MessageFlags::OKOnly, Title);
        QCOMPARE(file.SaveAll(), clsEmployeeFile::SaveAllResult::Saved);
        QCOMPARE(file.SaveAll(), clsEmployeeFile::SaveAllResult::Saved);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QCOMPARE(storedProfile(db_->db(), "000123"), before);
        // A rate the user changed is written as typed.
        file.TextEdited(35, QStringLiteral("27,000.00"));
        confirmSave(messages)
            .expect(Saved, MessageFlags::OKOnly, Title)
            .expect(ServiceRecordQuestion, MessageFlags::YesNo, ServiceRecordTitle, MessageResult::No);
        QCOMPARE(file.SaveAll(), clsEmployeeFile::SaveAllResult::Saved);
        QCOMPARE(storedText("000123", "MonthRate"), QStringLiteral("27000"));
        QCOMPARE(storedText("000123", "NextRate"), QStringLiteral("10000.5678"));
    }

private:
    static void fillNewEmployee(clsEmployeeFile& file, const QString& empnum)
    {
        file.TextEdited(0, empnum);
        file.TextEdited(1, QStringLiteral("SANTOS"));
        file.TextEdited(2, QStringLiteral("MARIA"));
        file.TextEdited(3, QStringLiteral("DIAZ"));
        file.DateEdited(0, QStringLiteral("02/03/1995"));
        file.TextEdited(24, QStringLiteral("ER"));
        file.TextEdited(25, QStringLiteral("RN"));
        file.TextEdited(35, QStringLiteral("26,100.00"));
    }

    std::unique_ptr<TestDatabase> db_;
    Fixture fixture_;
};

QTEST_GUILESS_MAIN(tst_employeefilesave)
#include "tst_employeefilesave.moc"
