// The employee walk lists and the employee-number test.
#include "database/Database.h"
#include "startup/modPersonnel.h"
#include "startup/modPersonnelMiscs.h"
#include "support/TestDatabase.h"

#include <QtTest>

class tst_employeenumbers : public QObject {
    Q_OBJECT

    static void addEmployee(Database& db, const QString& empnum, const QString& last, const QString& dept)
    {
        // Fields go in positional order: the number, the last name, a fixed "X", an empty string
        // and the department code.
        db.run(Statement(QStringLiteral("EmployeeNameSave")).text(empnum).text(last).text(QStringLiteral("X"))
                   .text(QString()).text(dept));
    }

private slots:
    // The employees are added out of number order, so the sorted results below show that each walk
    // orders by employee number.
    void walkLists()
    {
        TestDatabase t;
        addEmployee(t.db(), "000003", "CRUZ", "ER");
        addEmployee(t.db(), "000001", "ABAD", "ER");
        addEmployee(t.db(), "000002", "BAUTISTA", "OR");

        QStringList numbers;
        QString counter;
        // The reference follows the statement log from this point on, so it holds only the
        // statements run after it, and the setup inserts are left out.
        const QStringList& ran = t.recordStatements();
        QCOMPARE(LoadEmployeeNumbersByDepartment(QStringLiteral("ER"), numbers, counter), 2);
        // With no company chosen, the procedure gets the department alone, as one quoted argument.
        QCOMPARE(ran, QStringList({"sp_GetEmployeeByDepartment 'ER'"}));
        QCOMPARE(numbers, QStringList({"000001", "000003"}));
        // The counter starts at the first place of the loaded list: place 1 of the 2 ER employees.
        QCOMPARE(counter, QStringLiteral("1 of 2"));

        // The same list and counter are overwritten, and this walk ignores departments.
        QCOMPARE(LoadAllEmployeeNumbers(numbers, counter), 3);
        QCOMPARE(numbers, QStringList({"000001", "000002", "000003"}));
        QCOMPARE(counter, QStringLiteral("1 of 3"));

        // A department without employees changes neither the list nor the counter.
        QCOMPARE(LoadEmployeeNumbersByDepartment(QStringLiteral("ICU"), numbers, counter), 0);
        // These are still the three numbers from the previous walk.
        QCOMPARE(numbers.size(), 3);
        QCOMPARE(counter, QStringLiteral("1 of 3"));
        // A code that would break spliced SQL is just a code nobody has.
        QCOMPARE(LoadEmployeeNumbersByDepartment(QStringLiteral("ER' OR '1'='1"), numbers, counter), 0);
    }

    // With a company chosen, a walk holds the employees the display shows for it: that
    // company's and those filed under none, never another company's.
    void walksKeepToTheSelectedCompany()
    {
        TestDatabase t;
        addEmployee(t.db(), "000001", "ABAD", "ER");
        addEmployee(t.db(), "000002", "BAUTISTA", "ER");
        addEmployee(t.db(), "000003", "CRUZ", "ER");
        addEmployee(t.db(), "000004", "DIAZ", "OR");
        // After this loop, 000001 and 000004 belong to company 1, 000002 to company 2, and 000003
        // to none.
        for (const auto& [empnum, company] : {std::pair{"000001", "1"}, std::pair{"000002", "2"}, std::pair{"000004", "1"}})
            t->run(Statement(QStringLiteral("EmployeeCompanySave")).text(QLatin1String(empnum)).text(QLatin1String(company)));
        // The chosen company is a global, so its old value is put back at the end for the tests
        // that follow.
        const QString before = SelectedCompanyCode;
        SelectedCompanyCode = QStringLiteral("1");
        QStringList numbers;
        QString counter;
        const QStringList& ran = t.recordStatements();
        // ER holds 000001, 000002 and 000003, and 000002 drops out because it belongs to company
        // 2.
        QCOMPARE(LoadEmployeeNumbersByDepartment(QStringLiteral("ER"), numbers, counter), 2);
        // The chosen company goes in as a second quoted argument after the department.
        QCOMPARE(ran, QStringList({"sp_GetEmployeeByDepartment 'ER','1'"}));
        QCOMPARE(numbers, QStringList({"000001", "000003"}));
        QCOMPARE(counter, QStringLiteral("1 of 2"));
        QCOMPARE(LoadAllEmployeeNumbers(numbers, counter), 3);
        // Company 1's employees plus 000003, which belongs to none.
        QCOMPARE(numbers, QStringList({"000001", "000003", "000004"}));
        SelectedCompanyCode = QStringLiteral("2");
        QCOMPARE(LoadAllEmployeeNumbers(numbers, counter), 2);
        QCOMPARE(numbers, QStringList({"000002", "000003"}));
        SelectedCompanyCode = before;
    }

    // Only an exact stored number counts: a string containing quotes and the empty string both
    // report no match.
    void employeeNumberExists()
    {
        TestDatabase t;
        addEmployee(t.db(), "000001", "ABAD", "ER");
        QVERIFY(EmployeeNumberExists(QStringLiteral("000001")));
        QVERIFY(!EmployeeNumberExists(QStringLiteral("000002")));
        QVERIFY(!EmployeeNumberExists(QStringLiteral("000001' OR ''='")));
        QVERIFY(!EmployeeNumberExists(QString()));
    }
};

// The test needs no widgets, so it runs under a core application without a GUI.
QTEST_GUILESS_MAIN(tst_employeenumbers)
#include "tst_employeenumbers.moc"
