// Allowance grants and overtime entries without their windows: the flag texts and the
// statements, the checks before a save, a grant to and a removal from every employee of one
// company, the overtime hours and projected amount, and the overtime save and delete on the
// database naming exactly the row they were given.
#include "database/DatabaseError.h"
#include "platform/ui/EntryStatement.h"
#include "platform/lookup/clsTabulon.h"
#include "startup/ProgramLists.h"
#include "startup/modPersonnel.h"
#include "support/ProgramConnection.h"
#include "support/TestDatabase.h"
#include "timepay/clsAllowanceEntry.h"
#include "timepay/clsOvertimeEntry.h"

#include <QtTest>

namespace {

// An employee's rows of a list by pay date, every pay date.
Recordset listOf(const char* procedure, const char* empnum)
{
    return PayrollConnection().run(Statement(QString::fromLatin1(procedure)).text(QString::fromLatin1(empnum)).dateOrEmpty(QDate()));
}

void addEmployee(const QString& empnum, const QString& companyCode)
{
    run(QStringLiteral("EmployeeNumberClaim"), {empnum});
    Statement company(QStringLiteral("EmployeeDueDatesSave"));
    company.text(empnum).null().null().null().null().null().text(companyCode);
    PayrollConnection().run(company);
}

AllowanceGrant grant(const QString& code, const QString& empnum = QStringLiteral("000123"))
{
    AllowanceGrant g;
    g.code = code;
    g.description = QStringLiteral("RICE SUBSIDY");
    g.empnum = empnum;
    g.empName = QStringLiteral("Cruz, Juan D.");
    g.amount = QStringLiteral("0");
    g.dateGranted = QStringLiteral("03/15/2012");
    g.status = QStringLiteral("1 - ACTIVE");
    return g;
}

// The entry of a stored overtime row: 17:00 to 20:00 on 09/14/2012, three hours.
OvertimeOpening storedOvertime()
{
    return {QStringLiteral("000123"), QStringLiteral("OT1"), QStringLiteral("09/14/2012"), QStringLiteral("17:00"),
            QStringLiteral("20:00"), QStringLiteral("S"), QStringLiteral("09/15/2012"), QStringLiteral("1"),
            QStringLiteral("3"), {}};
}

QStringList cells(const Recordset& rs, int row, int columns)
{
    QStringList out;
    for (int c = 0; c < columns; ++c)
        out << rs.text(row, c);
    return out;
}

} // namespace

class tst_allowanceovertime : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> t_;

private slots:
    void initTestCase() { qInfo("backend: %s", qPrintable(TestDatabase::backendName())); }
    void init()
    {
        t_ = std::make_unique<TestDatabase>();
        objTabulon = std::make_unique<clsTabulon>(t_->db());
        objTabulon->objOTCode().addItem(QStringLiteral("OT1"), QStringLiteral("REGULAR OVERTIME"));
        objTabulon->objAllowCode().addItem(QStringLiteral("0045"), QStringLiteral("RICE SUBSIDY"));
        addEmployee(QStringLiteral("000123"), QStringLiteral("C1"));
        addEmployee(QStringLiteral("000124"), QStringLiteral("C1"));
        addEmployee(QStringLiteral("000900"), QStringLiteral("C2"));
    }
    void cleanup()
    {
        objTabulon.reset();
        t_.reset();
    }

    void allowanceFlagsAndStatements()
    {
        clsAllowanceEntry entry(grant(QStringLiteral("0045")));
        QCOMPARE(entry.FlagText(), QStringLiteral("101"));
        entry.percentage = true;
        QCOMPARE(entry.FlagText(), QStringLiteral("111"));
        entry.thisEmployeeOnly = false;
        entry.percentage = false;
        entry.active = false;
        QCOMPARE(entry.FlagText(), QStringLiteral("000"));
        entry.thisEmployeeOnly = true;
        entry.amountText = QStringLiteral("1,234.5");
        // The code is sent whole, whatever its length; the company only for all employees.
        QCOMPARE(entry.statement(QStringLiteral("C1")).text(),
                 QStringLiteral("sp_SaveEmployeeAllowance '100','000123','0045',1234.50,'03/15/2012'"));

        clsDeleteAllowance del(grant(QStringLiteral("003")));
        QVERIFY(del.matchStatus);
        QVERIFY(!del.matchDate);
        QCOMPARE(del.statement(QString()).text(),
                 QStringLiteral("sp_DeleteEmployeeAllowance '101','000123','003','03/15/2012','1'"));
        del.matchDate = true;
        del.matchStatus = false;
        QCOMPARE(del.FlagText(), QStringLiteral("110"));
        del.thisEmployeeOnly = false;
        del.matchDate = false;
        del.matchStatus = true;
        QCOMPARE(del.FlagText(), QStringLiteral("001"));

        AllowanceGrant inactive = grant(QStringLiteral("003"));
        inactive.status = QStringLiteral("0 - INACTIVE");
        QVERIFY(!clsDeleteAllowance(inactive).matchStatus);
        QVERIFY(!clsAllowanceEntry(inactive).active);
        QCOMPARE(Allowance::CompletionMessage(true, QStringLiteral("Cruz, Juan D.")),
                 QStringLiteral("Changes has been succesfully applied to CRUZ, JUAN D.."));
    }

    void allowanceChecks_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("refusedField");   // empty: none
        QTest::newRow("grouped amount") << "1,234.50" << "03/15/2012" << QString();
        QTest::newRow("empty amount") << "" << "03/15/2012" << Allowance::AmountField;
        QTest::newRow("blank amount") << "  " << "03/15/2012" << Allowance::AmountField;
        QTest::newRow("empty date") << "10" << "--/--/----" << Allowance::DateGrantedField;
        QTest::newRow("no date at all") << "10" << "" << Allowance::DateGrantedField;
        QTest::newRow("empty amount and date: the amount first") << "" << "" << Allowance::AmountField;
        QTest::newRow("zero amount") << "0.00" << "03/15/2012" << QString();
        QTest::newRow("amount that is no number") << "12a" << "03/15/2012" << Allowance::AmountField;
        QTest::newRow("amount beyond range") << "99999999999999999" << "03/15/2012" << Allowance::AmountField;
        QTest::newRow("negative amount") << "-0.01" << "03/15/2012" << Allowance::AmountField;
        QTest::newRow("partial date") << "10" << "03/1-/----" << Allowance::DateGrantedField;
        QTest::newRow("no such day") << "10" << "02/30/2012" << Allowance::DateGrantedField;
    }
    void allowanceChecks()
    {
        QFETCH(QString, amount);
        QFETCH(QString, date);
        QFETCH(QString, refusedField);
        clsAllowanceEntry entry(grant(QStringLiteral("0045")));
        entry.amountText = amount;
        entry.dateText = date;
        const std::optional<RecordRefusal> refusal = entry.check();
        QCOMPARE(refusal ? refusal->field : QString(), refusedField);
    }

    // A grant opened from the list is saved only while its row is on file as the list read it:
    // a row another user changed or removed meanwhile refuses the save with the message the
    // employee file's rows give and writes nothing; the row as this entry wrote it saves again.
    void editOfAGrantChangedMeanwhile_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("nobody") << "";
        QTest::newRow("changed") << "changed";
        QTest::newRow("removed") << "removed";
    }
    void editOfAGrantChangedMeanwhile()
    {
        QFETCH(QString, meanwhile);
        Database& db = t_->db();
        clsAllowanceEntry first(grant(QStringLiteral("0045")));
        first.amountText = QStringLiteral("100");
        QCOMPARE(first.save(db, QString()), 1);
        const Recordset rows = listOf("sp_GetEmployeeAllowance", "000123");
        AllowanceGrant opened = grant(QStringLiteral("0045"));
        opened.loaded = LoadedRow::of(QStringLiteral("sp_GetEmployeeAllowance"), QStringLiteral("000123"), rows, 0);
        clsAllowanceEntry edit(opened);
        edit.amountText = QStringLiteral("150");

        if (meanwhile == "changed") {
            clsAllowanceEntry other(opened);   // another clerk's edit of the same row
            other.amountText = QStringLiteral("200");
            QCOMPARE(other.save(db, QString()), 1);
        } else if (meanwhile == "removed") {
            QCOMPARE(clsDeleteAllowance(grant(QStringLiteral("0045"))).remove(db, QString()), 1);
        }
        const auto grants = [] {
            const Recordset rs = listOf("sp_GetEmployeeAllowance", "000123");
            return rs.isEmpty() ? QStringList() : cells(rs, 0, 5);
        };
        const QStringList before = grants();
        if (meanwhile.isEmpty()) {
            QCOMPARE(edit.save(db, QString()), 1);
            QCOMPARE(listOf("sp_GetEmployeeAllowance", "000123").text(0, 2), QStringLiteral("150"));
            return;
        }
        try {
            edit.save(db, QString());
            QFAIL("the save went through");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.message().startsWith("The entry was not saved: another user changed or removed this row of "
                                            "employee 000123"),
                     qPrintable(e.message()));
        }
        QCOMPARE(grants(), before);
    }

    // One employee, then every employee of company C1: the rows changed are counted by the
    // database, and the employee of C2 is left alone; a percentage grant reads back as one.
    void allowanceGrantAndRemove()
    {
        Database& db = t_->db();
        clsAllowanceEntry one(grant(QStringLiteral("0045")));
        one.amountText = QStringLiteral("12.5");
        one.percentage = true;
        QCOMPARE(one.save(db, QString()), 1);
        Recordset rows = listOf("sp_GetEmployeeAllowance", "000123");
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(rows.text(0, 0), QStringLiteral("0045"));
        QCOMPARE(rows.text(0, 1), QStringLiteral("RICE SUBSIDY"));
        QCOMPARE(rows.value(0, 5).toInt(), 1);

        QCOMPARE(clsAllowanceEntry::EmployeesInScope(db, QStringLiteral("C1")), 2);
        QCOMPARE(clsAllowanceEntry::EmployeesInScope(db, QString()), 3);
        clsAllowanceEntry all(grant(QStringLiteral("0045")));
        all.amountText = QStringLiteral("500");
        all.thisEmployeeOnly = false;
        QCOMPARE(all.save(db, QStringLiteral("C1")), 2);
        QCOMPARE(listOf("sp_GetEmployeeAllowance", "000124").rowCount(), 1);
        QCOMPARE(listOf("sp_GetEmployeeAllowance", "000900").rowCount(), 0);
        rows = listOf("sp_GetEmployeeAllowance", "000123");
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(rows.text(0, 2), QStringLiteral("500"));
        QCOMPARE(rows.value(0, 5).toInt(), 0);

        // Another company's grant of the same code stays through a removal from all of C1.
        clsAllowanceEntry other(grant(QStringLiteral("0045"), QStringLiteral("000900")));
        QCOMPARE(other.save(db, QString()), 1);
        AllowanceGrant listed = grant(QStringLiteral("0045"));
        clsDeleteAllowance fromAll(listed);
        fromAll.thisEmployeeOnly = false;
        QCOMPARE(fromAll.MatchingGrants(db, QStringLiteral("C1")), 2);
        // Status match on a status nobody has removes nothing.
        AllowanceGrant inactive = listed;
        inactive.status = QStringLiteral("0 - INACTIVE");
        clsDeleteAllowance noneInactive(inactive);
        noneInactive.thisEmployeeOnly = false;
        noneInactive.matchStatus = true;
        QCOMPARE(noneInactive.remove(db, QStringLiteral("C1")), 0);
        QCOMPARE(fromAll.remove(db, QStringLiteral("C1")), 2);
        QCOMPARE(listOf("sp_GetEmployeeAllowance", "000123").rowCount(), 0);
        QCOMPARE(listOf("sp_GetEmployeeAllowance", "000900").rowCount(), 1);

        // This employee only, matching the date: another date removes nothing, its own one row.
        clsDeleteAllowance mine(grant(QStringLiteral("0045"), QStringLiteral("000900")));
        mine.matchDate = true;
        AllowanceGrant elsewhen = grant(QStringLiteral("0045"), QStringLiteral("000900"));
        elsewhen.dateGranted = QStringLiteral("01/01/2000");
        clsDeleteAllowance wrongDate(elsewhen);
        wrongDate.matchDate = true;
        QCOMPARE(wrongDate.remove(db, QString()), 0);
        QCOMPARE(mine.remove(db, QString()), 1);
    }

    // Add never writes over a grant on file: a new grant to one employee of a code the employee
    // holds is refused by name and the grant stays as it was; a grant to all employees still
    // changes every grant of the code, as its question says.
    void allowanceAddNeverOverwritesAGrant()
    {
        Database& db = t_->db();
        clsAllowanceEntry first(grant(QStringLiteral("0045")));
        first.amountText = QStringLiteral("100");
        QCOMPARE(first.save(db, QString()), 1);
        clsAllowanceEntry again(grant(QStringLiteral("0045")));
        again.amountText = QStringLiteral("900");
        again.dateText = QStringLiteral("01/01/2020");
        try {
            again.save(db, QString());
            QFAIL("a new grant over one on file was saved");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), QStringLiteral("Nothing was saved: the allowance 0045 - RICE SUBSIDY is already granted to "
                                                 "this employee.\n\nSelect it in the allowance list to change it."));
        }
        Recordset rows = listOf("sp_GetEmployeeAllowance", "000123");
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(rows.text(0, 2), QStringLiteral("100"));
        QCOMPARE(rows.text(0, 3), QStringLiteral("03/15/2012"));

        again.thisEmployeeOnly = false;
        QCOMPARE(again.save(db, QStringLiteral("C1")), 2);
        rows = listOf("sp_GetEmployeeAllowance", "000123");
        QCOMPARE(rows.text(0, 2), QStringLiteral("900"));
    }

    void allowanceRefusals()
    {
        clsAllowanceEntry nobody(grant(QStringLiteral("0045"), QString()));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, nobody.save(t_->db(), QString()));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, run(QStringLiteral("sp_SaveEmployeeAllowance"),
                                                    {"1x1", "000123", "0045", "1", ""}));
    }

    // A grant to all employees names none: the employee the window showed, deleted meanwhile,
    // refuses nothing, and every employee on file is granted it.
    void grantToAllNamesNoEmployee()
    {
        QCOMPARE(run(QStringLiteral("sp_SaveEmployeeAllowance"), {"001", "000999", "0045", "100", "03/15/2012"}).affectedRows(), 3);
        for (const char* empnum : {"000123", "000124", "000900"})
            QCOMPARE(listOf("sp_GetEmployeeAllowance", empnum).rowCount(), 1);
        QCOMPARE(listOf("sp_GetEmployeeAllowance", "000999").rowCount(), 0);
    }

    // Whoever sends the save, an amount that reads as no amount or a negative one is refused,
    // for one employee and for all, and nothing is stored; a grouped amount is stored as sent.
    void allowanceSaveTakesOnlyAnAmount_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("stored");   // empty: refused
        QTest::newRow("grouped") << "1,234.50" << "1234.5";
        QTest::newRow("zero") << "0" << "0";
        QTest::newRow("commas out of place") << "1,2,3" << "";
        QTest::newRow("decimal comma") << "12,34" << "";
        QTest::newRow("exponent") << "9e14" << "";
        QTest::newRow("exponent beyond a double") << "1e309" << "";
        QTest::newRow("not a number") << "NaN" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("negative") << "-5" << "";
        QTest::newRow("beyond an amount") << "922,337,203,685,478" << "";
    }
    void allowanceSaveTakesOnlyAnAmount()
    {
        QFETCH(QString, amount);
        QFETCH(QString, stored);
        for (const QString flags : {"101", "001"}) {
            const QStringList values{flags, "000123", "0045", amount, "03/15/2012"};
            if (stored.isEmpty()) {
                QVERIFY_THROWS_EXCEPTION(DatabaseError, run(QStringLiteral("sp_SaveEmployeeAllowance"), values));
                QCOMPARE(listOf("sp_GetEmployeeAllowance", "000123").rowCount(), 0);
            } else {
                QVERIFY(run(QStringLiteral("sp_SaveEmployeeAllowance"), values).affectedRows() >= 1);
                QCOMPARE(listOf("sp_GetEmployeeAllowance", "000123").text(0, 2), stored);
            }
        }
        const Statement nan = Statement(QStringLiteral("sp_SaveEmployeeAllowance"))
                                  .text("101").text("000123").text("0045").number(std::nan("")).text("03/15/2012");
        QVERIFY_THROWS_EXCEPTION(DatabaseError, PayrollConnection().run(nan));
    }

    void overtimeHours_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("hours");   // empty: none
        QTest::newRow("quarter hours") << "08:30" << "10:15" << "1.75";
        QTest::newRow("59 minutes") << "08:00" << "08:59" << "0.98";
        QTest::newRow("across midnight") << "22:00" << "02:00" << "4";
        QTest::newRow("same time") << "09:00" << "09:00" << "0";
        QTest::newRow("no time") << "25:00" << "02:00" << "";
        QTest::newRow("empty") << "" << "02:00" << "";
    }
    void overtimeHours()
    {
        QFETCH(QString, start);
        QFETCH(QString, stop);
        QFETCH(QString, hours);
        QCOMPARE(Overtime::HoursBetween(start, stop).value_or(QString()), hours);
    }

    void overtimeMinutesAndProjection_data()
    {
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("hours");
        QTest::newRow("90") << "90" << "1.5";
        QTest::newRow("half up to even") << "4.5" << "0.08";     // 0.075
        QTest::newRow("half down to even") << "1.5" << "0.02";   // 0.025
        QTest::newRow("no number") << "abc" << "0";
        QTest::newRow("leading number") << "30min" << "0.5";
    }
    void overtimeMinutesAndProjection()
    {
        QFETCH(QString, minutes);
        QFETCH(QString, hours);
        QCOMPARE(Overtime::MinutesToHours(minutes), hours);
        QCOMPARE(Overtime::ProjectedAmount(QStringLiteral("1,200"), QStringLiteral("4")), QStringLiteral("4.00"));
        QCOMPARE(Overtime::ProjectedAmount(QStringLiteral("100"), QStringLiteral("4")), QStringLiteral("400.00"));
    }

    // A stored entry keeps its hours until a time changes; the type marks a change.
    void overtimeEditing()
    {
        clsOvertimeEntry e(ProgramLists());
        OvertimeOpening stored = storedOvertime();
        stored.hours = QStringLiteral("2.5");   // as stored, not the times' 3
        e.load(stored, QStringLiteral("800"), QStringLiteral("100"));
        QVERIFY(!e.unsaved());
        QCOMPARE(e.text(OvertimeBox::Hours), QStringLiteral("2.5"));
        QCOMPARE(e.text(OvertimeBox::Projected), QStringLiteral("250.00"));
        e.setText(OvertimeBox::Type, QStringLiteral("E"));
        QVERIFY(e.unsaved());
        e.setText(OvertimeBox::Stop, QStringLiteral("21:30"));
        QCOMPARE(e.text(OvertimeBox::Hours), QStringLiteral("4.5"));
        QCOMPARE(e.text(OvertimeBox::Projected), QStringLiteral("450.00"));
        e.setText(OvertimeBox::HourlyRate, QStringLiteral("1,200"));
        QCOMPARE(e.text(OvertimeBox::Projected), QStringLiteral("4.50"));
    }

    void overtimeChecks_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("payroll date required") << OvertimeBox::PayrollDate << "" << InvalidDateMessage;
        QTest::newRow("start no time") << OvertimeBox::Start << "24:10" << InvalidDateMessage;
        QTest::newRow("date rendered no day") << OvertimeBox::DateRendered << "02/30/2012" << InvalidDateMessage;
        QTest::newRow("code unknown") << OvertimeBox::Code << "OTX" << Overtime::InvalidCode;
        QTest::newRow("stop empty") << OvertimeBox::Stop << "" << Overtime::InvalidEntry;
        QTest::newRow("hours empty") << OvertimeBox::Hours << "" << Overtime::InvalidEntry;
        QTest::newRow("hours no number") << OvertimeBox::Hours << "3h" << Overtime::InvalidHours;
    }
    void overtimeChecks()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        clsOvertimeEntry e(ProgramLists());
        e.load(storedOvertime(), QString(), QString());
        QVERIFY(!e.check());
        e.setText(box, text);
        QCOMPARE(e.check().value_or(RecordRefusal{}).message, message);
        QCOMPARE(e.check().value_or(RecordRefusal{}).field, box);
        // A bad date is told before an unknown code.
        e.setText(OvertimeBox::Code, QStringLiteral("OTX"));
        e.setText(OvertimeBox::DateRendered, QStringLiteral("13/01/2012"));
        QCOMPARE(e.check().value_or(RecordRefusal{}).message, InvalidDateMessage);
    }

    // Hours are one day's, 0 to 24, to the hundredth: the window refuses others naming the
    // box, and the save refuses them too, whoever sends them.
    void overtimeHoursOfADay_data()
    {
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("message");   // empty: accepted
        QTest::newRow("none") << "0" << "";
        QTest::newRow("a whole day") << "24" << "";
        QTest::newRow("hundredths") << "0.33" << "";
        QTest::newRow("trailing zeros") << "1.5000" << "";
        QTest::newRow("negative") << "-5" << Overtime::HoursBeyondADay;
        QTest::newRow("past a day") << "24.01" << Overtime::HoursBeyondADay;
        QTest::newRow("grouped, huge") << "922,337,203,685,477" << Overtime::HoursBeyondADay;
        QTest::newRow("a third, finer than hundredths") << "0.333333" << Overtime::HoursTooFine;
        QTest::newRow("commas out of place") << "1,2,3" << Overtime::InvalidHours;
    }
    void overtimeHoursOfADay()
    {
        QFETCH(QString, hours);
        QFETCH(QString, message);
        clsOvertimeEntry e(ProgramLists());
        e.load(storedOvertime(), QString(), QString());
        e.setText(OvertimeBox::Hours, hours);
        const RecordRefusal refusal = e.check().value_or(RecordRefusal{});
        QCOMPARE(refusal.message, message);
        QCOMPARE(refusal.field, message.isEmpty() ? QString() : OvertimeBox::Hours);
        const QStringList values{"000123", "OT1", "09/14/2012", "17:00", "20:00", "S", "09/15/2012", hours, "1"};
        if (message.isEmpty()) {
            QCOMPARE(run(QStringLiteral("sp_SaveEmployeeOvertime"), values).affectedRows(), 1);
            QCOMPARE(Currency::parseOrZero(listOf("sp_GetEmployeeOvertime", "000123").text(0, 3)).toString(), Currency::parse(hours)->toString());
        } else {
            QVERIFY_THROWS_EXCEPTION(DatabaseError, run(QStringLiteral("sp_SaveEmployeeOvertime"), values));
            QCOMPARE(listOf("sp_GetEmployeeOvertime", "000123").rowCount(), 0);
        }
    }

    // Rows doubled under one name before the database held the key: the key's migration keeps
    // the first of each name and moves the others, whole, aside; nothing is lost.
    void overtimeDoublesAreSetAsideByTheKey()
    {
        Database* db = &t_->db();
        db->command(QStringLiteral("test"), QStringLiteral("DROP INDEX ux_tbpEmployeeOvertime_entry"));
        db->command(QStringLiteral("test"), QStringLiteral("DROP TABLE tbpEmployeeOvertimeSetAside"));
        db->query(QStringLiteral("test"), QStringLiteral("DELETE FROM schema_migrations WHERE version = 1001"));
        // Rows as the save wrote them before the key: a second clerk's could double the first.
        const auto add = [&](const char* date, const char* start) {
            db->query(QStringLiteral("test"),
                     QStringLiteral("INSERT INTO tbpEmployeeOvertime (Empnum, OvertimeCode, DateRendered, StartTime, EndTime, "
                                    "OvertimeType, PayDate, Hours, Status) VALUES ('000123', 'OT1', :Rendered, :Start, "
                                    "'20:00', 'S', :Rendered, 30000, '1')"),
                     {{QStringLiteral("Rendered"), db->bindable(SqlValue::date(QDate::fromString(QString::fromLatin1(date), "MM/dd/yyyy")))},
                      {QStringLiteral("Start"), QString::fromLatin1(start)}});
        };
        const auto copyFirst = [&] { add("09/14/2012", "18:00"); };
        add("09/14/2012", "17:00");
        copyFirst();
        copyFirst();
        add("09/15/2012", "17:00");
        objTabulon.reset();
        t_->reopen();
        db = &t_->db();
        objTabulon = std::make_unique<clsTabulon>(*db);
        const auto rows = [&](const char* table) {
            const Recordset rs = t_->db().query(
                QStringLiteral("test"),
                QStringLiteral("SELECT RecordId, DateRendered, StartTime, Hours FROM %1 ORDER BY RecordId").arg(QString::fromLatin1(table)));
            QStringList out;
            for (int r = 0; r < rs.rowCount(); ++r)
                out << cells(rs, r, 4).join(QLatin1Char('|'));
            return out;
        };
        const QStringList kept = rows("tbpEmployeeOvertime");
        const QStringList setAside = rows("tbpEmployeeOvertimeSetAside");
        QCOMPARE(kept.size(), 2);
        QVERIFY2(kept[0].contains(QLatin1String("|17:00|")), qPrintable(kept[0]));
        QCOMPARE(setAside.size(), 2);
        for (const QString& row : setAside)
            QVERIFY2(row.contains(QLatin1String("|18:00|")), qPrintable(row));
        QVERIFY(!kept.contains(setAside[0]) && !kept.contains(setAside[1]));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, copyFirst());
    }

    // Rows doubled under one name with no date rendered, which the key's migration left in
    // place: a database that had them upgrades keeping every row, the first of each name in the
    // table and the others aside, whole; the database then holds such a name to one row.
    void overtimeDoublesWithNoDateAreSetAside()
    {
        Database* db = &t_->db();
        db->command(QStringLiteral("test"), QStringLiteral("DROP INDEX IF EXISTS ux_tbpEmployeeOvertime_entry_no_date"));
        db->query(QStringLiteral("test"), QStringLiteral("DELETE FROM schema_migrations WHERE version = 2620"));
        const auto add = [&](const char* start, int hours) {
            db->query(QStringLiteral("test"),
                      QStringLiteral("INSERT INTO tbpEmployeeOvertime (Empnum, OvertimeCode, DateRendered, StartTime, EndTime, "
                                     "OvertimeType, PayDate, Hours, Status) VALUES ('000123', 'OT1', NULL, :Start, '20:00', "
                                     "'S', :Paid, :Hours, '1')"),
                      {{QStringLiteral("Start"), QString::fromLatin1(start)},
                       {QStringLiteral("Paid"), db->bindable(SqlValue::date(QDate(2012, 9, 15)))},
                       {QStringLiteral("Hours"), qlonglong(hours) * Currency::Scale}});
        };
        add("17:00", 3);
        add("18:00", 3);
        add("19:00", 3);
        add("17:00", 2);   // another name: no date, two hours
        run(QStringLiteral("sp_SaveEmployeeOvertime"), {"000123", "OT1", "09/14/2012", "17:00", "20:00", "S", "09/15/2012", "3", "1"});
        const QString columns = QStringLiteral("RecordId, Empnum, OvertimeCode, DateRendered, StartTime, EndTime, OvertimeType, "
                                               "PayDate, Hours, Status");
        const auto rows = [&](const char* table) {
            const Recordset rs = t_->db().query(
                QStringLiteral("test"), QStringLiteral("SELECT %1 FROM %2 ORDER BY RecordId").arg(columns, QString::fromLatin1(table)));
            QStringList out;
            for (int r = 0; r < rs.rowCount(); ++r)
                out << cells(rs, r, 10).join(QLatin1Char('|'));
            return out;
        };
        const QStringList before = rows("tbpEmployeeOvertime");
        objTabulon.reset();
        t_->reopen();
        db = &t_->db();
        objTabulon = std::make_unique<clsTabulon>(*db);

        const QStringList kept = rows("tbpEmployeeOvertime");
        const QStringList setAside = rows("tbpEmployeeOvertimeSetAside");
        QCOMPARE(kept, (QStringList{before[0], before[3], before[4]}));
        QCOMPARE(setAside, (QStringList{before[1], before[2]}));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, add("21:00", 3));
    }

    // Add never writes over an entry on file: a new entry with the employee, code, date rendered
    // and hours of one on file is refused by name and the entry stays as it was; an entry opened
    // on a listed row and given another's date is refused the same way, both rows kept.
    void overtimeAddNeverOverwritesAnEntry()
    {
        const QString onFile = QStringLiteral("Nothing was saved: the overtime REGULAR OVERTIME of 09/14/2012, 3 hours, is "
                                              "already on file for this employee.\n\nSelect it in the overtime list to "
                                              "change it.");
        clsOvertimeEntry first(ProgramLists());
        first.load(storedOvertime(), QString(), QString());
        first.save(t_->db());
        const auto stored = [] {
            const Recordset rows = listOf("sp_GetEmployeeOvertime", "000123");
            QStringList out;
            for (int r = 0; r < rows.rowCount(); ++r)
                out << cells(rows, r, 9).join('|');
            return out;
        };
        const QStringList one = stored();
        QCOMPARE(one.size(), 1);

        clsOvertimeEntry again(ProgramLists());
        again.load(storedOvertime(), QString(), QString());
        again.setText(OvertimeBox::Type, QStringLiteral("E"));
        again.setText(OvertimeBox::PayrollDate, QStringLiteral("09/30/2012"));
        try {
            again.save(t_->db());
            QFAIL("a new entry over one on file was saved");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), onFile);
        }
        QVERIFY(again.unsaved());
        QCOMPARE(stored(), one);

        // Another day's entry, listed, then moved onto the first one's day.
        OvertimeOpening next = storedOvertime();
        next.dateRendered = QStringLiteral("09/13/2012");
        clsOvertimeEntry second(ProgramLists());
        second.load(next, QString(), QString());
        second.save(t_->db());
        const Recordset rows = listOf("sp_GetEmployeeOvertime", "000123");
        QCOMPARE(rows.rowCount(), 2);
        const QStringList both = stored();
        const int listed = rows.text(0, 2) == QLatin1String("09/13/2012") ? 0 : 1;
        next.originalKey = cells(rows, listed, 4);
        clsOvertimeEntry moved(ProgramLists());
        moved.load(next, QString(), QString());
        moved.setText(OvertimeBox::DateRendered, QStringLiteral("09/14/2012"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, moved.save(t_->db()));
        QCOMPARE(stored(), both);
    }

    // An entry opened from the list is saved only while its row is on file as the list read
    // it: another user's change or removal meanwhile refuses the save and writes nothing; the
    // row as this entry wrote it saves again.
    void editOfAnOvertimeEntryChangedMeanwhile_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("nobody") << "";
        QTest::newRow("changed") << "changed";
        QTest::newRow("removed") << "removed";
    }
    void editOfAnOvertimeEntryChangedMeanwhile()
    {
        QFETCH(QString, meanwhile);
        clsOvertimeEntry first(ProgramLists());
        first.load(storedOvertime(), QString(), QString());
        first.save(t_->db());
        const Recordset rows = listOf("sp_GetEmployeeOvertime", "000123");
        OvertimeOpening listed = storedOvertime();
        listed.originalKey = cells(rows, 0, 4);
        listed.loaded = LoadedRow::of(QStringLiteral("sp_GetEmployeeOvertime"), QStringLiteral("000123"), rows, 0);
        listed.loaded.keyColumns = {QStringLiteral("Employee #"), QStringLiteral("Attendance Code"),
                                    QStringLiteral("Date Rendered"), QStringLiteral("Hours")};
        clsOvertimeEntry edit(ProgramLists());
        edit.load(listed, QString(), QString());
        edit.setText(OvertimeBox::Stop, QStringLiteral("21:00"));

        if (meanwhile == "changed") {
            clsOvertimeEntry other(ProgramLists());   // another clerk's edit of the same row
            other.load(listed, QString(), QString());
            other.setText(OvertimeBox::Type, QStringLiteral("E"));
            other.save(t_->db());
        } else if (meanwhile == "removed") {
            QCOMPARE(run(QStringLiteral("sp_DeleteEmployeeOvertime"), listed.originalKey).affectedRows(), 1);
        }
        const auto stored = [] {
            const Recordset now = listOf("sp_GetEmployeeOvertime", "000123");
            return now.isEmpty() ? QStringList() : cells(now, 0, 9);
        };
        const QStringList before = stored();
        if (meanwhile.isEmpty()) {
            edit.save(t_->db());
            QCOMPARE(stored().mid(3, 3), (QStringList{"4", "17:00", "21:00"}));
            edit.setText(OvertimeBox::Stop, QStringLiteral("20:30"));
            edit.save(t_->db());
            QCOMPARE(stored().mid(3, 3), (QStringList{"3.5", "17:00", "20:30"}));
            QCOMPARE(edit.rowToShow(), (QStringList{"000123", "OT1", "09/14/2012", "3.5"}));
            return;
        }
        try {
            edit.save(t_->db());
            QFAIL("the edit was saved over another user's change");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.message().startsWith("The entry was not saved: another user changed or removed this row of "
                                            "employee 000123"),
                     qPrintable(e.message()));
        }
        QVERIFY(edit.unsaved());
        QCOMPARE(stored(), before);
    }

    // Overtime, allowances and attendance are kept only for an employee with a 201 file, and
    // overtime and allowances only under a code of their list: whoever sends the save, a number
    // nobody has or a code the list lacks is refused in words and nothing is stored; the same
    // save for an employee and a code on file is stored.
    void savesRefuseWhatIsNotOnFile_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("changed");   // the employee and code on file instead: at index 0 and 1, or 1 and 2
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("message");
        const QStringList overtime{"000999", "OT1", "09/14/2012", "17:00", "20:00", "S", "09/15/2012", "3", "1"};
        QTest::newRow("overtime, no 201 file") << "sp_SaveEmployeeOvertime" << overtime << 0 << "sp_GetEmployeeOvertime"
                                               << "Employee #000999 has no 201 file; the overtime entry was not saved.";
        QStringList otherCode = overtime;
        otherCode[0] = QStringLiteral("000124");
        otherCode[1] = QStringLiteral("OT9");
        QTest::newRow("overtime, code not on file") << "sp_SaveEmployeeOvertime" << otherCode << 0 << "sp_GetEmployeeOvertime"
                                                    << "Overtime code OT9 is not on file; the overtime entry was not saved.";
        const QStringList allowance{"101", "000999", "0045", "100", "03/15/2012"};
        QTest::newRow("allowance, no 201 file") << "sp_SaveEmployeeAllowance" << allowance << 1 << "sp_GetEmployeeAllowance"
                                                << "Employee #000999 has no 201 file; the allowance was not saved.";
        const QStringList allowanceCode{"101", "000124", "0099", "100", "03/15/2012"};
        QTest::newRow("allowance, code not on file") << "sp_SaveEmployeeAllowance" << allowanceCode << 1
                                                     << "sp_GetEmployeeAllowance"
                                                     << "Allowance code 0099 is not on file; the allowance was not saved.";
        QStringList toAll = allowanceCode;
        toAll[0] = QStringLiteral("001");
        QTest::newRow("allowance to all, code not on file") << "sp_SaveEmployeeAllowance" << toAll << 1
                                                            << "sp_GetEmployeeAllowance"
                                                            << "Allowance code 0099 is not on file; the allowance was not saved.";
        QStringList attendance{"000999", "07/15/2024", "0", "6", "3"};
        for (int i = 0; i < 17; ++i)
            attendance << QStringLiteral("1");
        QTest::newRow("attendance, no 201 file") << "sp_SaveEmployeeAttendance" << attendance << 0 << "sp_GetEmployeeAttendance"
                                                 << "Employee #000999 has no 201 file; the attendance record was not saved.";
    }
    void savesRefuseWhatIsNotOnFile()
    {
        QFETCH(QString, procedure);
        QFETCH(QStringList, values);
        QFETCH(int, changed);
        QFETCH(QString, list);
        QFETCH(QString, message);
        try {
            run(procedure, values);
            QFAIL("saved");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), message);
        }
        for (const char* empnum : {"000999", "000123", "000124"})
            QCOMPARE(listOf(qPrintable(list), empnum).rowCount(), 0);
        QStringList onFile = values;
        onFile[changed] = QStringLiteral("000124");
        if (procedure != QLatin1String("sp_SaveEmployeeAttendance"))
            onFile[changed + 1] = procedure == QLatin1String("sp_SaveEmployeeOvertime") ? QStringLiteral("OT1") : QStringLiteral("0045");
        QVERIFY(run(procedure, onFile).affectedRows() >= 1);
        QCOMPARE(listOf(qPrintable(list), "000124").rowCount(), 1);
    }

    // The save's values, an edit that leaves one row, and a delete of exactly the picked row.
    void overtimeSaveAndDelete()
    {
        clsOvertimeEntry e(ProgramLists());
        e.load(storedOvertime(), QString(), QString());
        QCOMPARE(e.saveStatements().size(), 1);
        QCOMPARE(e.saveStatements().first().text(),
                 QStringLiteral("HistoryRowAdd 'sp_SaveEmployeeOvertime','000123','OT1','09/14/2012','17:00','20:00','S',"
                                "'09/15/2012','3','1'"));
        e.save(t_->db());
        e.save(t_->db());   // the same row again: still one
        Recordset rows = listOf("sp_GetEmployeeOvertime", "000123");
        QCOMPARE(rows.rowCount(), 1);

        // Opened on the listed row, its status kept, the stop changed: the row is replaced.
        OvertimeOpening listed = storedOvertime();
        listed.status = QStringLiteral("0");
        listed.originalKey = cells(rows, 0, 4);
        clsOvertimeEntry edit(ProgramLists());
        edit.load(listed, QString(), QString());
        edit.setText(OvertimeBox::Stop, QStringLiteral("21:00"));
        edit.save(t_->db());
        rows = listOf("sp_GetEmployeeOvertime", "000123");
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(cells(rows, 0, 9).mid(3),
                 (QStringList{"4", "17:00", "21:00", "S", "09/15/2012", "0"}));

        // Two rows alike and a third: the delete takes one of the two.
        clsOvertimeEntry twin(ProgramLists());
        twin.load(storedOvertime(), QString(), QString());
        twin.save(t_->db());
        run(QStringLiteral("sp_SaveEmployeeOvertime"), {"000123", "OT1", "09/14/2012", "17:00", "20:00", "S", "09/15/2012", "3", "1"});
        QCOMPARE(listOf("sp_GetEmployeeOvertime", "000123").rowCount(), 2);
        // The save of a row so named changes it instead of adding one; the delete then takes it.
        const QStringList key{"000123", "OT1", "09/14/2012", "3"};
        QCOMPARE(run(QStringLiteral("sp_DeleteEmployeeOvertime"), key).affectedRows(), 1);
        QCOMPARE(run(QStringLiteral("sp_DeleteEmployeeOvertime"), key).affectedRows(), 0);
        rows = listOf("sp_GetEmployeeOvertime", "000123");
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(rows.text(0, 3), QStringLiteral("4"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, run(QStringLiteral("sp_SaveEmployeeOvertime"),
                                                    {"000123", "OT1", "09/14/2012", "17:00", "20:00", "S", "", "3", "1"}));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, run(QStringLiteral("sp_SaveEmployeeOvertime"),
                                                    {"000123", "OT1", "09/14/2012", "17:00", "20:00", "S", "09/15/2012", "3;", "1"}));
    }
};

QTEST_GUILESS_MAIN(tst_allowanceovertime)
#include "tst_allowanceovertime.moc"
