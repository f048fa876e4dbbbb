// The reminder counts, their lists, the department list, the expiring-dates report and the
// employee file's number checks read the employee table through an index, never by scanning
// it: SQLite's query plan for each must search tbpMaster, not scan it.
#include "database/DatabaseError.h"
#include "database/ProcedureCatalogue.h"
#include "database/procedures/EmployeeDueSql.h"
#include "database/procedures/EmployeeNumberSql.h"
#include "platform/report/ReportDefinition.h"
#include "database/procedures/EmployeeWalkSql.h"
#include "support/TestDatabase.h"

#include <QtTest>

class tst_queryplans : public QObject {
    Q_OBJECT

    // SQLite's plan of the statement, its steps joined by " | " ("failed: ..." when it cannot run).
    static QString planOf(TestDatabase& t, const QString& sql, const QVariantMap& params)
    {
        try {
            const Recordset plan = t->query(QStringLiteral("plan"), QStringLiteral("EXPLAIN QUERY PLAN ") + sql, params);
            QStringList steps;
            for (int r = 0; r < plan.rowCount(); ++r)
                steps << plan.text(r, plan.columnCount() - 1);
            return steps.join(QStringLiteral(" | "));
        } catch (const DatabaseError& e) {
            return QStringLiteral("failed: ") + e.message();
        }
    }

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
        QTest::addRow("expiring-dates report") << QStringLiteral("REPORTS/ListOfEmpWithExpiringDate.rpt") << false;
        for (const QString& field : EmployeeNumberFields())
            QTest::addRow("number check %s", qPrintable(field)) << field << false;
    }
    void employeeTableIsSearchedNotScanned()
    {
        if (TestDatabase::onPostgres())
            QSKIP("reads SQLite's query plan");
        QFETCH(QString, procedure);
        QFETCH(bool, oneCompany);
        QString sql = EmployeeDueSql(procedure, oneCompany);
        QStringList statements;
        if (procedure.endsWith(QLatin1String(".rpt")))
            statements = ReportDefinition::load(procedure).statements();   // beside the program, the tests' folder
        else if (EmployeeNumberFields().contains(procedure))
            sql = EmployeeNumberHeldSql(procedure);
        if (statements.isEmpty()) {
            if (sql.isEmpty())
                sql = EmployeeWalkSql(procedure, oneCompany);
            if (sql.isEmpty())
                sql = ProcedureCatalogue::instance().sqlProcedure(procedure)->sql.first();
            statements << sql;
        }
        TestDatabase t;
        const QVariantMap params{{QStringLiteral("Today"), QStringLiteral("2024-06-01")},
                                 {QStringLiteral("DueBy"), QStringLiteral("2024-07-01")},
                                 {QStringLiteral("ProbationStartedBy"), QStringLiteral("2024-01-01")},
                                 {QStringLiteral("CompanyCode"), QStringLiteral("C01")},
                                 {QStringLiteral("DepartmentCode"), QStringLiteral("ER")},
                                 {QStringLiteral("Empnum"), QStringLiteral("000001")},
                                 {QStringLiteral("Number"), QStringLiteral("123-456")},
                                 {QStringLiteral("ListKind"), QStringLiteral("4")},
                                 {QStringLiteral("EvaluatedFrom"), QStringLiteral("2024-05-01")}};
        for (const QString& statement : std::as_const(statements)) {
            const QString shown = planOf(t, statement, params);
            QVERIFY2(!shown.startsWith(QLatin1String("failed: ")), qPrintable(shown));
            static const QRegularExpression searched(QStringLiteral("SEARCH (tbpMaster|m) USING"));
            static const QRegularExpression scanned(QStringLiteral("SCAN (tbpMaster|m)( |$)"));
            QVERIFY2(shown.contains(searched), qPrintable(shown));
            QVERIFY2(!shown.contains(scanned), qPrintable(shown));
            // Each of the report's lists is read in its own order from its index: nothing is sorted.
            if (procedure.endsWith(QLatin1String(".rpt")))
                QVERIFY2(!shown.contains(QStringLiteral("TEMP B-TREE")), qPrintable(shown));
        }
    }

    // A report filter that names an employee, a department or a position reads the table
    // through that filter's index: the definition's query for that filter searches, never scans.
    void reportFiltersReadThroughTheirIndex_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("table");
        for (const char* file : {"EmployeeMasterList.rpt", "EmployeeMasterListA2Z.rpt", "EmployeeListMasterListSG.rpt",
                                 "MasterReportA2Z.rpt", "EmployeeSheet.rpt", "NOSA.rpt"}) {
            QTest::addRow("%s by department", file) << QString::fromLatin1(file) << "Department" << "ER" << "m";
            QTest::addRow("%s by employee", file) << QString::fromLatin1(file) << "Employee" << "000001" << "m";
        }
        for (const char* file : {"SERVICERECORD.RPT", "ServiceRecord_WithDTR.rpt", "TRAININGSINDIVIDUAL.RPT", "DEPENDENTS.RPT",
                                 "EmployeeLeaveLedgerAll.rpt", "OFFENSES.RPT"})
            QTest::addRow("%s by employee", file) << QString::fromLatin1(file) << "Employee" << "000001" << "m";
        QTest::addRow("plantilla by position") << "Plantilla.rpt" << "Position" << "NURSE" << "p";
        QTest::addRow("employees by position") << "POSITION.RPT" << "Position" << "NURSE" << "m";
    }

    void reportFiltersReadThroughTheirIndex()
    {
        if (TestDatabase::onPostgres())
            QSKIP("reads SQLite's query plan");
        QFETCH(QString, file);
        QFETCH(QString, filter);
        QFETCH(QString, value);
        QFETCH(QString, table);
        const ReportDefinition source = ReportDefinition::load(QStringLiteral("REPORTS/") + file);
        const ReportDefinition def = source.chosen([&](const QString& name) -> std::optional<QVariant> {
            return QVariant(name.compare(filter, Qt::CaseInsensitive) == 0 ? value : QString());
        });
        QVERIFY2(def.query != source.query, "no query of its own for the filter");
        QVariantMap params{{QStringLiteral("Today"), QStringLiteral("2024-06-01")}};
        for (const ReportParameterField& p : def.parameters)
            params.insert(p.name, p.name.compare(filter, Qt::CaseInsensitive) == 0 ? QVariant(value)
                                  : p.type == ReportParameterField::Type::Date ? QVariant() : QVariant(QString()));
        TestDatabase t;
        const QString shown = planOf(t, def.query, params);
        QVERIFY2(!shown.startsWith(QLatin1String("failed: ")), qPrintable(shown));
        QVERIFY2(shown.contains(QRegularExpression(QStringLiteral("SEARCH %1 USING").arg(table))), qPrintable(shown));
        QVERIFY2(!shown.contains(QRegularExpression(QStringLiteral("SCAN %1( |$)").arg(table))), qPrintable(shown));
    }
};

QTEST_GUILESS_MAIN(tst_queryplans)
#include "tst_queryplans.moc"
