// The personal history rows the history windows write: the service record row's statements as
// both writers send them, and the saves and deletes of service record, education, membership
// and accomplishment rows on their names.
#include "database/DatabaseError.h"
#include "employee/EmployeeTabEditorTables.h"
#include "employee/ServiceRecordRow.h"
#include "employee/clsEmployeeFile.h"
#include "employee/clsEmployeeProfile.h"
#include "history/HistoryTables.h"
#include "startup/modPersonnel.h"
#include "support/TestDatabase.h"

#include <QtTest>

namespace {

Recordset run(const Statement& s) { return PayrollConnection().run(s); }

ServiceRecordRow entryRow()
{
    ServiceRecordRow r;
    r.Empnum = "000123";
    r.DateStart = "07/01/2024";
    r.PositionCode = "P01";
    r.Salary = "12,345.5";
    r.SalCycleCode = "A";
    r.Allowance = "";
    r.AllowCycleCode = "M";
    r.EmpTypeCode = "V";
    r.CompanyCode = "1";
    r.RemarksCode = "OR";
    r.MonthRate = "abc";
    r.Longevity = "500";
    r.Source = "E";
    r.UserCode = "ADMIN";
    r.Department = "ER";
    r.Remarks = "first day";
    r.EndStatus = "ACTIVE";
    return r;
}

} // namespace

class tst_historyrows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qInfo("backend: %s", qPrintable(TestDatabase::backendName())); }

    // Empty dates go as '', amounts with two decimals whatever the box held, 23 commas; the
    // employee file's form stops after the department; the delete takes the listed salary.
    void serviceRecordStatementTexts()
    {
        QCOMPARE(ServiceRecordSaveStatement(entryRow()).text(),
                 QStringLiteral("sp_SaveEmployeeServiceRecord '000123','07/01/2024','','P01',12345.50,'A',0.00,'M','V','1',"
                                "'OR',0.00,500.00,0.00,0.00,0.00,0.00,0.00,0.00,'E','ADMIN','ER','first day','ACTIVE'"));
        ServiceRecordRow file = entryRow();
        file.Source = "S";
        QCOMPARE(ServiceRecordFileSaveStatement(file).text(),
                 QStringLiteral("sp_SaveEmployeeServiceRecord '000123','07/01/2024','','P01',12345.50,'A',0,'M','V','1',"
                                "'OR',0,0,0,0,0,0,0,0,'S','ADMIN','ER'"));
        QCOMPARE(ServiceRecordDeleteStatement("000123", "07/01/2024", "12,345.50").text(),
                 QStringLiteral("sp_DeleteEmployeeServiceRecord '000123','07/01/2024',12345.50"));
    }

    // A row saved again under its name (an empty start date included) is replaced; the employee
    // file's row keeps the remarks and end status; amounts come back exact; the delete by the
    // listed salary text removes the row once and says so.
    void serviceRecordRowsOnTheirName()
    {
        TestDatabase t;
        t.fileEmployees({QStringLiteral("000123")});
        clsEmployeeProfile p;
        ServiceRecordRow undated = entryRow();
        undated.DateStart = "";
        run(ServiceRecordSaveStatement(undated));
        undated.PositionCode = "P02";
        run(ServiceRecordSaveStatement(undated));
        undated.Source = "S";
        undated.PositionCode = "P03";
        run(ServiceRecordFileSaveStatement(undated));
        const Recordset rs = p.GetServiceRecord("000123");
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.amount(0, 4), *Currency::parse("12345.50"));
        QCOMPARE(rs.text(0, 19), QStringLiteral("ACTIVE"));
        QCOMPARE(rs.text(0, 23), QStringLiteral("first day"));

        const Statement remove = ServiceRecordDeleteStatement("000123", "", "12,345.50");
        QCOMPARE(run(remove).affectedRows(), 1);
        QCOMPARE(run(remove).affectedRows(), 0);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, run(Statement("sp_SaveEmployeeServiceRecord").text("000123")));
    }

    // Each inline history row: saved, listed with its name and id, edited with a changed name
    // (one row left), refused with a date that names no day, deleted by id.
    void inlineRows_data()
    {
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("remove");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("key");
        QTest::addColumn<int>("badDateAt");
        QTest::addColumn<QString>("codeColumn");
        QTest::newRow("education") << "sp_SaveEmployeeEducation" << "sp_DeleteEmployeeEducation"
                                   << QStringList{"000123", "02", "S1", "C1", "1990", "1994", "it's"}
                                   << QStringList{"000123", "02", "1990"} << -1 << "Level Code";
        QTest::newRow("membership") << "sp_SaveEmployeeMembership" << "sp_DeleteEmployeeMembership"
                                    << QStringList{"000123", "PNA", "MEMBER", "", "", ""}
                                    << QStringList{"000123", "PNA", ""} << 4 << "Association Code";
        QTest::newRow("accomplishment") << "sp_SaveEmployeeAccomp" << "sp_DeleteEmployeeAccomp"
                                        << QStringList{"000123", "A1", ""} << QStringList{"000123", "A1", ""} << 2 << "Code";
    }
    // Each inline history row: saved twice under its name (an empty date included) is one row,
    // listed with its code; a date that names no day is refused; the delete by its name removes
    // it once.
    void inlineRows()
    {
        QFETCH(QString, save);
        QFETCH(QString, remove);
        QFETCH(QStringList, values);
        QFETCH(QStringList, key);
        QFETCH(int, badDateAt);
        QFETCH(QString, codeColumn);
        TestDatabase t;
        t.fileEmployees({QStringLiteral("000123")});
        clsEmployeeProfile p;
        const auto list = [&] {
            return save.contains("Education") ? p.GetEducation("000123")
                 : save.contains("Membership") ? p.GetMembership("000123") : p.GetAccomp("000123");
        };
        const auto statement = [](const QString& name, const QStringList& texts) {
            Statement s(name);
            for (const QString& v : texts)
                s.text(v);
            return s;
        };
        run(statement(save, values));
        run(statement(save, values));
        Recordset rs = list();
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text(0, codeColumn), values[1]);
        if (badDateAt >= 0) {
            QStringList bad = values;
            bad[badDateAt] = "13/45/2020";
            QVERIFY_THROWS_EXCEPTION(DatabaseError, run(statement(save, bad)));
        }
        QCOMPARE(run(statement(remove, key)).affectedRows(), 1);
        QCOMPARE(run(statement(remove, key)).affectedRows(), 0);
        QCOMPARE(list().rowCount(), 0);
    }

    // Every inline list and tab editor names its fields' columns as its list gives them back
    // (the server's spelling, whatever the case); a name the list lacks is refused when the
    // rows are read, never passed over as an empty field.
    void listColumnsByName()
    {
        TestDatabase t;
        t.fileEmployees({QStringLiteral("000123")});
        clsEmployeeProfile p;
        clsEmployeeFile file(p);
        QVector<InlineListTable> tables{HistoryTables::MedicalRecord(), HistoryTables::Education(),
                                        HistoryTables::Membership(), HistoryTables::Accomplishment()};
        for (int e = 0; e < EmployeeTabEditorCount; ++e)
            tables << EmployeeTabEditorTable(EmployeeTabEditor(e), file).list;
        for (const InlineListTable& table : tables) {
            const Recordset rows = run(Statement(table.listProcedure).text("000123"));
            int named = 0;
            for (const RecordField& f : table.fields)
                for (const QString& column : {f.column, f.codeColumn})
                    if (!column.isEmpty()) {
                        ++named;
                        QVERIFY2(rows.hasColumn(column), qPrintable(table.listProcedure + ": " + column));
                    }
            QVERIFY2(named > 0, qPrintable(table.listProcedure));
        }

        InlineListTable misnamed = HistoryTables::Education();
        misnamed.fields[1].codeColumn = "Course Kode";
        InlineListLogic logic(misnamed, t.db(), {});
        try {
            logic.readRows("000123");
            QFAIL("a column the list lacks was passed over");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.message().contains("Course Kode"), qPrintable(e.message()));
        }
    }
};

QTEST_GUILESS_MAIN(tst_historyrows)
#include "tst_historyrows.moc"
