// The reminder counts, their lists and the department list read the employee table through an
// index, never by scanning it: SQLite's query plan for each must search tbpMaster, not scan it.
#include "database/DatabaseError.h"
#include "database/ProcedureCatalogue.h"
#include "database/procedures/EmployeeDueSql.h"
#include "database/procedures/EmployeeWalkSql.h"
#include "support/TestDatabase.h"

#include <QtTest>

class tst_queryplans : public QObject {
    Q_OBJECT
private slots:
    void employeeTableIsSearchedNotScanned_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<bool>("oneCompany");
        for (const char* name : {"EmployeeExpiringPRCCount", "EmployeeExpiringContractCount", "EmployeeForEvaluationCount",
                                 "sp_GetEmployeeExpiringPRCList", "sp_GetEmployeeExpiringContractList",
                                 "sp_GetEmployeeForEvaluatonList"}) {
            QTest::addRow("%s, all companies", name) << QString::fromLatin1(name) << false;
            QTest::addRow("%s, one company", name) << QString::fromLatin1(name) << true;
        }
        QTest::addRow("sp_GetEmployeeByDepartment, all companies") << QStringLiteral("sp_GetEmployeeByDepartment") << false;
        QTest::addRow("sp_GetEmployeeByDepartment, one company") << QStringLiteral("sp_GetEmployeeByDepartment") << true;
        QTest::addRow("sp_GetEmployeeByA2Z, one company") << QStringLiteral("sp_GetEmployeeByA2Z") << true;
    }
    void employeeTableIsSearchedNotScanned()
    {
        if (TestDatabase::onPostgres())
            QSKIP("reads SQLite's query plan");
        QFETCH(QString, procedure);
        QFETCH(bool, oneCompany);
        QString sql = EmployeeDueSql(procedure, oneCompany);
        if (sql.isEmpty())
            sql = EmployeeWalkSql(procedure, oneCompany);
        TestDatabase t;
        const QVariantMap params{{QStringLiteral("Today"), QStringLiteral("2024-06-01")},
                                 {QStringLiteral("DueBy"), QStringLiteral("2024-07-01")},
                                 {QStringLiteral("ProbationStartedBy"), QStringLiteral("2024-01-01")},
                                 {QStringLiteral("CompanyCode"), QStringLiteral("C01")},
                                 {QStringLiteral("DepartmentCode"), QStringLiteral("ER")}};
        Recordset plan;
        try {
            plan = t->query(QStringLiteral("plan"), QStringLiteral("EXPLAIN QUERY PLAN ") + sql, params);
        } catch (const DatabaseError& e) {
            QFAIL(qPrintable(e.message()));
        }
        QStringList steps;
        for (int r = 0; r < plan.rowCount(); ++r)
            steps << plan.text(r, plan.columnCount() - 1);
        const QString shown = steps.join(QStringLiteral(" | "));
        QVERIFY2(shown.contains(QStringLiteral("SEARCH tbpMaster USING")), qPrintable(shown));
        QVERIFY2(!shown.contains(QStringLiteral("SCAN tbpMaster")), qPrintable(shown));
    }
};

QTEST_GUILESS_MAIN(tst_queryplans)
#include "tst_queryplans.moc"
