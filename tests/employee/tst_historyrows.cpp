// The personal history rows the history windows write: the service record row's statements as
// both writers send them, and the saves and deletes of service record, education, membership
// and accomplishment rows, which name a listed row by its id so that editing the fields that
// name a row replaces it.
#include "database/DatabaseError.h"
#include "employee/ServiceRecordRow.h"
#include "employee/clsEmployeeProfile.h"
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
        QCOMPARE(ServiceRecordSaveStatement(entryRow(), 7).values().size(), 25);
        QCOMPARE(ServiceRecordSaveStatement(entryRow(), 7).values().last().asText(), QStringLiteral("7"));

        ServiceRecordRow file = entryRow();
        file.Source = "S";
        QCOMPARE(ServiceRecordFileSaveStatement(file).text(),
                 QStringLiteral("sp_SaveEmployeeServiceRecord '000123','07/01/2024','','P01',12345.50,'A',0,'M','V','1',"
                                "'OR',0,0,0,0,0,0,0,0,'S','ADMIN','ER'"));
        QCOMPARE(ServiceRecordDeleteStatement("000123", "07/01/2024", "12,345.50", 9).text(),
                 QStringLiteral("sp_DeleteEmployeeServiceRecord '000123','07/01/2024',12345.50,9"));
    }

    // An edit that changes the start date and the salary replaces the listed row; an edit onto the
    // name of another row takes that row's place; amounts come back exact; the delete removes the
    // listed row once and says so.
    void serviceRecordRowsAreNamedByTheirId()
    {
        TestDatabase t;
        clsEmployeeProfile p;
        run(ServiceRecordSaveStatement(entryRow()));
        ServiceRecordRow second = entryRow();
        second.DateStart = "01/01/2025";
        run(ServiceRecordSaveStatement(second));
        Recordset rs = p.GetServiceRecord("000123");
        QCOMPARE(rs.rowCount(), 2);
        QCOMPARE(rs.amount(0, 4), Currency::parseOrZero("12345.50"));
        const qint64 first = rs.number(0, 24);
        const qint64 other = rs.number(1, 24);

        ServiceRecordRow edited = entryRow();
        edited.DateStart = "";
        edited.Salary = "20000.10";
        run(ServiceRecordSaveStatement(edited, first));
        rs = p.GetServiceRecord("000123");
        QCOMPARE(rs.rowCount(), 2);
        QCOMPARE(rs.text(0, 1), QString());
        QCOMPARE(rs.text(0, 4), QStringLiteral("20000.1"));
        QCOMPARE(rs.number(0, 24), first);

        run(ServiceRecordSaveStatement(second, first));   // onto the other row's name
        rs = p.GetServiceRecord("000123");
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.number(0, 24), first);
        QVERIFY(rs.number(0, 24) != other);

        QCOMPARE(run(ServiceRecordDeleteStatement("000123", "01/01/2025", "12,345.50", first)).affectedRows(), 1);
        QCOMPARE(run(ServiceRecordDeleteStatement("000123", "01/01/2025", "12,345.50", first)).affectedRows(), 0);
        QCOMPARE(p.GetServiceRecord("000123").rowCount(), 0);
    }

    // The id of a row that is gone (removed meanwhile) saves the row anew.
    void editOfARowThatIsGoneAddsIt()
    {
        TestDatabase t;
        clsEmployeeProfile p;
        run(ServiceRecordSaveStatement(entryRow(), 4711));
        QCOMPARE(p.GetServiceRecord("000123").rowCount(), 1);
    }

    // Each inline history row: saved, listed with its name and id, edited with a changed name
    // (one row left), refused with a date that names no day, deleted by id.
    void inlineRows_data()
    {
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("remove");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("editedValues");
        QTest::addColumn<int>("badDateAt");
        QTest::addColumn<int>("codeColumn");
        QTest::addColumn<int>("idColumn");
        QTest::newRow("education") << "sp_SaveEmployeeEducation" << "sp_DeleteEmployeeEducation"
                                   << QStringList{"000123", "02", "S1", "C1", "1990", "1994", "it's"}
                                   << QStringList{"000123", "03", "S1", "C1", "1995", "1999", ""} << -1 << 6 << 7;
        QTest::newRow("membership") << "sp_SaveEmployeeMembership" << "sp_DeleteEmployeeMembership"
                                    << QStringList{"000123", "PNA", "MEMBER", "01/15/2020", "", ""}
                                    << QStringList{"000123", "PNA", "PRESIDENT", "03/01/2021", "12/31/2022", "x"} << 3
                                    << 5 << 6;
        QTest::newRow("accomplishment") << "sp_SaveEmployeeAccomp" << "sp_DeleteEmployeeAccomp"
                                        << QStringList{"000123", "A1", ""} << QStringList{"000123", "A2", "05/05/2023"}
                                        << 2 << 2 << 3;
    }
    void inlineRows()
    {
        QFETCH(QString, save);
        QFETCH(QString, remove);
        QFETCH(QStringList, values);
        QFETCH(QStringList, editedValues);
        QFETCH(int, badDateAt);
        QFETCH(int, codeColumn);
        QFETCH(int, idColumn);
        TestDatabase t;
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
        run(statement(save, values));   // the same name again: replaced
        Recordset rs = list();
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text(0, codeColumn), values[1]);
        const qint64 id = rs.number(0, idColumn);

        run(statement(save, editedValues).number(id));
        rs = list();
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text(0, codeColumn), editedValues[1]);
        QCOMPARE(rs.number(0, idColumn), id);

        if (badDateAt >= 0) {
            QStringList bad = editedValues;
            bad[badDateAt] = "13/45/2020";
            QVERIFY_THROWS_EXCEPTION(DatabaseError, run(statement(save, bad).number(id)));
            QCOMPARE(list().text(0, codeColumn), editedValues[1]);
        }

        const Statement byId = statement(remove, editedValues.mid(0, 1) + QStringList{"", ""}).number(id);
        QCOMPARE(run(byId).affectedRows(), 1);
        QCOMPARE(run(byId).affectedRows(), 0);
        QCOMPARE(list().rowCount(), 0);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, run(statement(save, values.mid(0, 2))));
    }
};

QTEST_GUILESS_MAIN(tst_historyrows)
#include "tst_historyrows.moc"
