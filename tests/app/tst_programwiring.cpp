// Once the program has wired its parts, they read the shared records: the pay tables' date
// in force is the company profile's, the employee picker lists the selected company's
// employees, and the employee record takes the payroll date of the half in force.
#include "database/Database.h"
#include "employee/clsEmployeeProfile.h"
#include "startup/clsCompanySetup.h"
#include "startup/clsPayrollSetup.h"
#include "startup/modEmployeeSelection.h"
#include "startup/modPayTables.h"
#include "startup/modPersonnel.h"
#include "app/ProgramWiring.h"
#include "support/TestDatabase.h"

#include <QtTest>

class tst_programwiring : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { WireProgramParts(); }
    void cleanup()
    {
        ReleaseCompanySetup();
        objPayrollSetup() = clsPayrollSetup();
        SelectedCompanyCode.clear();
    }

    void tableDatesInForceAreTheCompanyProfiles()
    {
        TestDatabase t;
        clsCompanySetup profile;
        profile.setCompanyName(QStringLiteral("ORVANE GENERAL"));
        profile.setSalTableDate(QStringLiteral("01/01/2024"));
        profile.setTaxTableDate(QStringLiteral("07/01/2023"));
        profile.SaveCompanyProfile();

        QCOMPARE(PayTables::CurrentTableDate(PayTables::Salary), QStringLiteral("01/01/2024"));
        QCOMPARE(objCompanySetup().LastStatement(), QStringLiteral("sp_GetTableCurrentDate 'S'"));
        QCOMPARE(PayTables::CurrentTableDate(PayTables::Tax), QStringLiteral("07/01/2023"));
        QCOMPARE(objCompanySetup().LastStatement(), QStringLiteral("sp_GetTableCurrentDate 'T'"));
    }

    void pickerListsTheSelectedCompany_data()
    {
        QTest::addColumn<QString>("isMultipleCompany");
        QTest::addColumn<QString>("statement");
        QTest::newRow("one company") << "" << "sp_GetEmployeeSelectionList";
        QTest::newRow("several companies") << "1" << "sp_GetEmployeeSelectionList 'B'";
    }

    void pickerListsTheSelectedCompany()
    {
        QFETCH(QString, isMultipleCompany);
        objPayrollSetup().setIsMultipleCompany(isMultipleCompany);
        SelectedCompanyCode = QStringLiteral("B");
        QTEST(EmployeeSelection::ListStatement(EmployeeSelection::CurrentCompanyScope()).text(), "statement");
    }

    void employeeRecordTakesTheCurrentHalfsPayrollDate_data()
    {
        QTest::addColumn<QString>("isFirstHalf");
        QTest::addColumn<QString>("isSameHalf");
        QTest::addColumn<QString>("payDate");
        QTest::newRow("first half") << "True" << "False" << "01/15/2024";
        QTest::newRow("second half") << "False" << "False" << "01/31/2024";
        // The negative net pays are those of the half in force, whatever the same-half rule.
        QTest::newRow("second half, same-half rule on") << "False" << "True" << "01/31/2024";
    }

    void employeeRecordTakesTheCurrentHalfsPayrollDate()
    {
        QFETCH(QString, isFirstHalf);
        QFETCH(QString, isSameHalf);
        QFETCH(QString, payDate);
        TestDatabase t;
        clsCompanySetup& company = objCompanySetup();
        company.setPayrollDate(QStringLiteral("01/15/2024"));
        company.setPayrollDate2(QStringLiteral("01/31/2024"));
        company.setIsFirstHalf(isFirstHalf);
        company.setIsSameHalf(isSameHalf);

        clsEmployeeProfile employee;
        QString group;
        employee.GetNegativeEmployees(group);
        QVERIFY2(employee.StatementText().contains(QLatin1Char('\'') + payDate + QLatin1Char('\'')),
                 qPrintable(employee.StatementText()));
    }
};

QTEST_MAIN(tst_programwiring)
#include "tst_programwiring.moc"
