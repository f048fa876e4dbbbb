// The start-up reminder: who counts as due, counted per company, and the reminder's text.
#include "database/Database.h"
#include "startup/clsPayrollSetup.h"
#include "startup/modPersonnel.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QtTest>

namespace {

// Every due date below is an offset from this one reading of the current date, so the expected
// counts hold whichever day the test runs.
const QDate today = QDate::currentDate();

void addEmployee(Database& db, const QString& empnum, const QString& company, const QDate& prcExpiry,
                 const QDate& contractEnd, const QDate& probation, const QDate& regularized = {},
                 const QDate& resigned = {})
{
    // Each employee takes two statements: the name row, then the due dates and company for the
    // same number; an empty QDate argument stands for no date on file.
    db.run(Statement("EmployeeNameSave").text(empnum).text("LAST" + empnum).text("FIRST").text("").text("ER"));
    db.run(Statement("EmployeeDueDatesSave").text(empnum).date(prcExpiry).date(contractEnd).date(probation)
               .date(regularized).date(resigned).text(company));
}

} // namespace

class tst_duecounts : public QObject {
    Q_OBJECT

private slots:
    void countsPerCompany()
    {
        TestDatabase t;
        Database& db = t.db();
        // Company A: PRC expired last year, PRC within the month, contract ending in a week,
        // probation started seven months ago (due), probation started a month ago (not yet).
        addEmployee(db, "000001", "A", today.addYears(-1), {}, {});
        // Due on all three counts: PRC 30 days ahead is inside the window, while 000003's PRC 31
        // days ahead is not, and neither is its contract 45 days ahead.
        addEmployee(db, "000002", "A", today.addDays(30), today.addDays(7), today.addMonths(-7));
        addEmployee(db, "000003", "A", today.addDays(31), today.addDays(45), today.addMonths(-1));
        // Already regular, and resigned: due for nothing.
        addEmployee(db, "000004", "A", {}, {}, today.addMonths(-8), today.addMonths(-2));
        // Resigned yesterday, so its expired PRC and contract and its old probation are counted
        // nowhere.
        addEmployee(db, "000005", "A", today.addDays(-3), today.addDays(-3), today.addMonths(-9), {}, today.addDays(-1));
        // Company B: one contract due.
        addEmployee(db, "000006", "B", {}, today, {});

        objPayrollSetup().setIsMultipleCompany(QString());
        // The recorded list keeps growing as statements run, so later checks read what each count
        // ran; with the switch empty, each count runs one statement and passes no company.
        const QStringList& ran = t.recordStatements();
        QCOMPARE(CountEmployeesExpiringPRC(), 2);
        QCOMPARE(CountEmployeesExpiringContract(), 2);
        QCOMPARE(CountEmployeesForEvaluation(), 1);
        QCOMPARE(ran, QStringList({"EmployeeExpiringPRCCount", "EmployeeExpiringContractCount", "EmployeeForEvaluationCount"}));

        objPayrollSetup().setIsMultipleCompany(QStringLiteral("1"));
        SelectedCompanyCode = QStringLiteral("B");
        QCOMPARE(CountEmployeesExpiringPRC(), 0);
        QCOMPARE(CountEmployeesExpiringContract(), 1);
        // With several companies on, the selected code goes to the statement as a quoted argument.
        QCOMPARE(ran.last(), QStringLiteral("EmployeeExpiringContractCount 'B'"));
        // A code holding quotes matches no company, so the count is 0 rather than company A's two
        // contracts.
        SelectedCompanyCode = QStringLiteral("A' OR ''='");
        QCOMPARE(CountEmployeesExpiringContract(), 0);

        // The lists behind the counts hold the same employees.
        objPayrollSetup().setIsMultipleCompany(QString());
        const Recordset prc = db.run(Statement("sp_GetEmployeeExpiringPRCList"));
        QCOMPARE(prc.rowCount(), 2);
        QCOMPARE(prc.columnCount(), 5);
        // Only 000002 is listed: company B's contract ending today is outside company A.
        QCOMPARE(db.run(Statement("sp_GetEmployeeExpiringContractList").text("A")).rowCount(), 1);
        QCOMPARE(db.run(Statement("sp_GetEmployeeForEvaluatonList")).text(0, "Employee No."), QStringLiteral("000002"));
    }

    void reminderText_data()
    {
        QTest::addColumn<int>("prc");
        QTest::addColumn<int>("contract");
        QTest::addColumn<int>("evaluation");
        QTest::addColumn<QString>("text");
        QTest::newRow("all zero: no reminder") << 0 << 0 << 0 << "";
        QTest::newRow("only contract") << 0 << 3 << 0 << "Employees for renewal of contract : 3\r\n";
        // Each nonzero count adds one line ending in CRLF, always PRC, contract, evaluation; zero
        // counts add no line, and 40000 has no thousands separator.
        QTest::newRow("all, always in this order")
            << 1 << 40000 << 2
            << "Employees for renewal of PRC # : 1\r\nEmployees for renewal of contract : 40000\r\n"
               "Employees for evaluation for regular : 2\r\n";
    }

    void reminderText()
    {
        QFETCH(int, prc);
        QFETCH(int, contract);
        QFETCH(int, evaluation);
        QTEST(DueReminderText(prc, contract, evaluation), "text");
    }
};

QTEST_GUILESS_MAIN(tst_duecounts)
#include "tst_duecounts.moc"
