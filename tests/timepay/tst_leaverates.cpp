// The advance leaves, the custom calendar status, the departmental rates and the batch salary
// update without their windows, on both backends: the overlap rule against both leave lists,
// moves that land whole or not at all, tables replaced whole or left as they were, the rate
// format, the update's checks, what it changes (each employee by the amount of the employee's
// pay basis, the four rates agreeing) and the salary history's periods it keeps.

#include "database/DatabaseError.h"
#include "database/Statement.h"
#include "employee/clsEmployeeFile.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/lookup/clsTabulon.h"
#include "startup/modPersonnel.h"
#include "support/TestDatabase.h"
#include "timepay/clsBatchUpdateSalary.h"
#include "timepay/clsCustomCalendarStatus.h"
#include "timepay/clsDepartmentalRates.h"
#include "timepay/clsLeavesAdvance.h"

#include <QtTest>

namespace {

using clsLeavesAdvance::Leave;

QDate march(int day) { return QDate(2026, 3, day); }

Leave leave(const QString& code, const QDate& start, const QDate& end)
{
    Leave l;
    l.code = code;
    l.description = QStringLiteral("VACATION");
    l.start = start;
    l.end = end;
    return l;
}

void storeEmployee(const QString& empnum, const QString& department, const QString& group, const QString& resigned = {})
{
    clsEmployeeProfile p;
    p.SaveIdentification(empnum, "CRUZ", "ANA " + empnum, "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                         "", "1");
    p.SaveEmployment(empnum, department, "", "", "", "", "", group, "01/15/2020", resigned, "", "", "", "", "", "", "",
                     "", "1", "", "", "", "");
    p.SaveWageTax(empnum, "0", "0", "500", "10000", "", "", "", "", "", "", "", "", "", "", "", "", "", "0", "0", "0",
                  "0", "0", "0", "0", "0", "0", "0", 0, "", "1");
}

QStringList rows(const Recordset& rs, std::initializer_list<int> columns)
{
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r) {
        QStringList cells;
        for (int c : columns)
            cells << rs.text(r, c);
        out << cells.join('|');
    }
    return out;
}

QString master(const QString& empnum, const char* column)
{
    return PayrollConnection()
        .run(Statement(QStringLiteral("sp_GetEmployeeAllFields")).text(empnum).text("0").text(""))
        .text(0, QString::fromLatin1(column));
}

} // namespace

class tst_leaverates : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qInfo("backend: %s", qPrintable(TestDatabase::backendName())); }

    void init()
    {
        db_ = std::make_unique<TestDatabase>();
        lists_ = std::make_unique<clsTabulon>(db_->db());
        lists_->objLeaveCode().addItem("801", "VACATION");
        lists_->objdepartment().addItem("ER", "EMERGENCY ROOM");
        lists_->objdepartment().addItem("OR", "OPERATING ROOM");
    }
    void cleanup()
    {
        lists_.reset();
        ReleaseEmployeeProfile();
        db_.reset();
    }

    // Two leaves conflict when they share a day, whichever list holds the other one; the
    // advance row shown, saved again with its own code and dates, meets nothing, while a new
    // leave of the same code and dates is refused by name (never written over the row). The
    // save checks the days as it writes: a refused leave writes nothing.
    void overlapRule_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<bool>("shown");   // saved as the advance row shown
        QTest::addColumn<QString>("refusal");
        const QString overlap = QStringLiteral("There is existing leave in the specified date range. Leave has NOT been saved.");
        const QString onFile = QStringLiteral("Nothing was saved: leave 801 from 03/01/2026 to 03/10/2026 is already on file "
                                              "as an advance leave of this employee.\n\nSelect it in the advance list to "
                                              "change it.");
        // The advance list holds 801 from 1 to 10 March; the ledger 801 from 20 to 25 March.
        QTest::newRow("inside an advance row") << "801" << march(3) << march(5) << false << overlap;
        QTest::newRow("around an advance row") << "801" << march(1).addDays(-3) << march(12) << false << overlap;
        QTest::newRow("touching its end") << "801" << march(10) << march(12) << false << overlap;
        QTest::newRow("the day after") << "801" << march(11) << march(12) << false << QString();
        QTest::newRow("the row shown, again") << "801" << march(1) << march(10) << true << QString();
        QTest::newRow("the row's code and dates, new") << "801" << march(1) << march(10) << false << onFile;
        QTest::newRow("same days, other code") << "800" << march(1) << march(10) << false << overlap;
        QTest::newRow("inside a ledger row") << "801" << march(21) << march(22) << false << overlap;
        QTest::newRow("touching a ledger start") << "801" << march(15) << march(20) << false << overlap;
        QTest::newRow("between the two") << "801" << march(12) << march(19) << false << QString();
    }
    void overlapRule()
    {
        QFETCH(QString, code);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(bool, shown);
        QFETCH(QString, refusal);
        storeEmployee("000123", "ER", "");
        const Leave onFile = leave("801", march(1), march(10));
        clsLeavesAdvance::Save("000123", onFile);
        PayrollConnection().run(Statement("sp_SaveEmployeeLeave").text("000123").text("801").text("03/20/2026")
                                    .text("03/25/2026").text("1").text("").text("0").text("0"));
        Leave saved = leave(code, start, end);
        saved.remarks = QStringLiteral("typed again");
        QVERIFY(!clsLeavesAdvance::ValidateLeaveAdvance("000123", saved));
        const auto refused = clsLeavesAdvance::Save("000123", saved, shown ? std::optional<Leave>(onFile) : std::nullopt);
        QCOMPARE(refused ? refused->message : QString(), refusal);
        const bool itself = code == "801" && start == march(1) && end == march(10);
        const Recordset advance = clsLeavesAdvance::GetLeavesAdvance("000123");
        QCOMPARE(advance.rowCount(), !refusal.isEmpty() || itself ? 1 : 2);
        // The row on file keeps its remarks unless it was the row shown, saved again.
        QCOMPARE(advance.text(0, 5), shown ? QStringLiteral("typed again") : QString());
    }

    void checksComeInOrder()
    {
        Leave l = leave("801", march(5), march(4));
        l.description = "UNKNOWN";
        auto r = clsLeavesAdvance::ValidateLeaveAdvance("000123", l);
        QCOMPARE(r->message, QStringLiteral("Leave cannot be found. Leave has NOT been saved."));
        l.description = "VACATION";
        r = clsLeavesAdvance::ValidateLeaveAdvance("000123", l);
        QCOMPARE(r->message, QStringLiteral("End Date should be greater then the date start. Leave has NOT been saved."));
        QCOMPARE(r->focus, clsLeavesAdvance::Refusal::Focus::EndDate);
        l.end = l.start;
        QVERIFY(!clsLeavesAdvance::ValidateLeaveAdvance("000123", l));
    }

    // A move lands on the other side and leaves its own; into a ledger day already taken it is
    // refused; a row another user moved meanwhile is refused and nothing is written.
    void movesLandWholeOrNotAtAll()
    {
        storeEmployee("000123", "ER", "");
        Leave remark = leave("801", march(1), march(3));
        remark.remarks = "it's family";
        remark.halfDay = true;
        clsLeavesAdvance::Save("000123", remark);
        clsLeavesAdvance::Save("000123", leave("801", march(20), march(21)));
        const Recordset advance = clsLeavesAdvance::GetLeavesAdvance("000123");
        QCOMPARE(advance.rowCount(), 2);

        clsLeavesAdvance::MoveToLedger("000123", clsLeavesAdvance::FromRow(advance, 0));
        // Both lists show under "Days" the days the leave takes (half of three days).
        QCOMPARE(rows(clsLeavesAdvance::GetLedger("000123"), {0, 2, 3, 4, 5, 6}),
                 QStringList{"801|03/01/2026|03/03/2026|1.5|it's family|1"});
        QCOMPARE(clsLeavesAdvance::GetLeavesAdvance("000123").rowCount(), 1);

        // The same row again: it is no longer in the advance list; the ledger keeps one row.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, clsLeavesAdvance::MoveToAdvance("000123", leave("801", march(2), march(2))));
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 clsLeavesAdvance::MoveToLedger("000123", clsLeavesAdvance::FromRow(advance, 0)));
        QCOMPARE(clsLeavesAdvance::GetLedger("000123").rowCount(), 1);

        // A ledger leave taking 21 March refuses the move of the advance 20-21 March.
        PayrollConnection().run(Statement("sp_SaveEmployeeLeave").text("000123").text("801").text("03/21/2026")
                                    .text("03/22/2026").text("1").text("").text("0").text("0"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 clsLeavesAdvance::MoveToLedger("000123", clsLeavesAdvance::FromRow(advance, 1)));
        QCOMPARE(clsLeavesAdvance::GetLeavesAdvance("000123").rowCount(), 1);
        QCOMPARE(clsLeavesAdvance::GetLedger("000123").rowCount(), 2);

        // Up: the ledger row goes back to the advance list.
        clsLeavesAdvance::MoveToAdvance("000123", clsLeavesAdvance::FromRow(clsLeavesAdvance::GetLedger("000123"), 0));
        QCOMPARE(rows(clsLeavesAdvance::GetLeavesAdvance("000123"), {2, 4, 5}),
                 (QStringList{"03/01/2026|1.5|it's family", "03/20/2026|2|"}));
        QCOMPARE(clsLeavesAdvance::GetLedger("000123").rowCount(), 1);

        // A ledger leave of the code and dates of an advance row on file is not moved over it:
        // refused by name, both rows kept as they were.
        PayrollConnection().run(Statement("sp_SaveEmployeeLeave").text("000123").text("801").text("03/01/2026")
                                    .text("03/03/2026").text("1").text("from the ledger").text("0").text("0"));
        const Recordset ledger = clsLeavesAdvance::GetLedger("000123");
        const int fromTheLedger = ledger.text(0, 5) == QLatin1String("from the ledger") ? 0 : 1;
        try {
            clsLeavesAdvance::MoveToAdvance("000123", clsLeavesAdvance::FromRow(ledger, fromTheLedger));
            QFAIL("a ledger leave was moved over an advance row on file");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.message().startsWith("The leave was not moved: leave 801 from 03/01/2026 to 03/03/2026 is already "
                                            "on file in the advance list."),
                     qPrintable(e.message()));
        }
        QCOMPARE(rows(clsLeavesAdvance::GetLeavesAdvance("000123"), {2, 5}),
                 (QStringList{"03/01/2026|it's family", "03/20/2026|"}));
        QCOMPARE(clsLeavesAdvance::GetLedger("000123").rowCount(), 2);
    }

    // A leave shown from its list, saved again or moved, goes only while it is on file as it
    // was shown: another user's change or removal since refuses it and nothing is written. The
    // row as this clerk's save wrote it saves again.
    void aShownLeaveChangedMeanwhileIsRefused_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("move");
        QTest::newRow("nobody, saved twice") << "" << false;
        QTest::newRow("changed, saved again") << "changed" << false;
        QTest::newRow("removed, saved again") << "removed" << false;
        QTest::newRow("changed, moved") << "changed" << true;
        QTest::newRow("removed, moved") << "removed" << true;
    }
    void aShownLeaveChangedMeanwhileIsRefused()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, move);
        storeEmployee("000123", "ER", "");
        QVERIFY(!clsLeavesAdvance::Save("000123", leave("801", march(1), march(3))));
        const Leave shown = clsLeavesAdvance::FromRow(clsLeavesAdvance::GetLeavesAdvance("000123"), 0);
        if (meanwhile.isEmpty()) {
            Leave mine = shown;
            mine.remarks = QStringLiteral("mine");
            Leave written;
            QVERIFY(!clsLeavesAdvance::Save("000123", mine, shown, &written));
            mine.remarks = QStringLiteral("mine again");
            QVERIFY(!clsLeavesAdvance::Save("000123", mine, written));
            QCOMPARE(rows(clsLeavesAdvance::GetLeavesAdvance("000123"), {5}), QStringList{"mine again"});
            return;
        }
        if (meanwhile == "changed") {
            Leave theirs = shown;
            theirs.remarks = QStringLiteral("another clerk's");
            QVERIFY(!clsLeavesAdvance::Save("000123", theirs, shown));
        } else {
            QVERIFY(clsLeavesAdvance::Remove("000123", shown));
        }
        const QStringList advance = rows(clsLeavesAdvance::GetLeavesAdvance("000123"), {0, 2, 3, 5});
        if (move) {
            try {
                clsLeavesAdvance::MoveToLedger("000123", shown);
                QFAIL("a leave changed meanwhile was moved");
            } catch (const DatabaseError& e) {
                QVERIFY2(e.message().contains("another user changed, moved or removed it"), qPrintable(e.message()));
            }
        } else {
            Leave mine = shown;
            mine.remarks = QStringLiteral("mine");
            const auto refused = clsLeavesAdvance::Save("000123", mine, shown);
            QCOMPARE(refused ? refused->message : QString(), clsLeavesAdvance::ChangedMessage);
        }
        QCOMPARE(rows(clsLeavesAdvance::GetLeavesAdvance("000123"), {0, 2, 3, 5}), advance);
        QCOMPARE(clsLeavesAdvance::GetLedger("000123").rowCount(), 0);
    }

    void calendarStatusReplacedWhole()
    {
        using clsCustomCalendarStatus::Row;
        storeEmployee("000123", "ER", "");
        storeEmployee("000124", "OR", "");
        const Recordset empty = clsCustomCalendarStatus::Load();
        QCOMPARE(empty.rowCount(), 0);
        QCOMPARE(empty.columnCount(), 6);
        QCOMPARE(clsCustomCalendarStatus::Headings().mid(1), empty.columnNames());

        const auto onFile = [] { return clsCustomCalendarStatus::RowsOnFile(clsCustomCalendarStatus::Load()); };
        clsCustomCalendarStatus::SaveAll({{"000123", "5", "2", "0"}, {"", "", "", ""}, {"000124", "1", "1", "1"}}, onFile());
        QCOMPARE(rows(clsCustomCalendarStatus::Load(), {0, 1, 2, 3, 4, 5}),
                 (QStringList{"EMERGENCY ROOM|000123|CRUZ, ANA 000123|5|2|0", "OPERATING ROOM|000124|CRUZ, ANA 000124|1|1|1"}));

        // Incomplete rows and an employee twice are refused, naming them; nothing changes.
        QVERIFY(clsCustomCalendarStatus::CheckRows({{"000123", "5", "", "0"}, {"000124", "", "", ""}})
                    .contains("row 1, 2 lacks"));
        QVERIFY(clsCustomCalendarStatus::CheckRows({{"000123", "5", "2", "0"}, {"000123", "1", "1", "1"}})
                    .contains("employee 000123 is listed twice"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, clsCustomCalendarStatus::SaveAll({{"000124", "1", "1", ""}}, onFile()));
        // A row that fails in the middle of the save leaves the old table.
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 clsCustomCalendarStatus::SaveAll({{"000124", "9", "9", "9"}, {QStringLiteral("00\x01"), "1", "1", "1"}},
                                                                  onFile()));
        QCOMPARE(clsCustomCalendarStatus::Load().rowCount(), 2);
        QCOMPARE(clsCustomCalendarStatus::Load().text(1, 3), QStringLiteral("1"));
        // A grid loaded before another user's save is refused: that save's rows are not dropped.
        try {
            clsCustomCalendarStatus::SaveAll({{"000124", "2", "2", "2"}}, {});
            QFAIL("a save over a table changed since it was loaded went through");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.message().startsWith("Nothing was saved: another user changed the custom calendar status"),
                     qPrintable(e.message()));
        }
        QCOMPARE(clsCustomCalendarStatus::Load().rowCount(), 2);

        clsCustomCalendarStatus::SaveAll({{"", "", "", ""}}, onFile());
        QCOMPARE(clsCustomCalendarStatus::Load().rowCount(), 0);
    }

    void rateFormat_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("grouped") << "1234.5" << "1,234.50";
        QTest::newRow("millions") << "1234567.125" << "1,234,567.13";
        QTest::newRow("zero") << "0" << ".00";
        QTest::newRow("below one") << "0.5" << ".50";
        QTest::newRow("no amount, kept as typed") << "abc" << "abc";
        QTest::newRow("misplaced commas, kept") << "1,2,3" << "1,2,3";
        QTest::newRow("twenty digits, kept") << "12345678901234567890" << "12345678901234567890";
        QTest::newRow("negative") << "-5" << "-5.00";
        QTest::newRow("empty") << "" << ".00";
        QTest::newRow("already shown") << "1,234.50" << "1,234.50";
    }
    void rateFormat()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(clsDepartmentalRates::FormatRate(typed), shown);
    }

    // Every row shown is saved or the save is refused naming a row that lacks its department or
    // a rate above 0, or the row and cell of a rate that is no amount or below 0 (an empty line
    // is left out); the rows replace the employee's whole, or
    // nothing lands; a grid loaded before another user's save is refused.
    void departmentalRatesReplacedWhole()
    {
        using clsDepartmentalRates::Row;
        storeEmployee("000123", "ER", "");
        QCOMPARE(clsDepartmentalRates::Load("000123").columnNames(), clsDepartmentalRates::Headings());
        const auto onFile = [] { return clsDepartmentalRates::RowsOnFile(clsDepartmentalRates::Load("000123")); };
        const QVector<Row> rates{Row{"OR", {"1,234.50", ".00", "", ""}}, Row{"", {"", ".00", "", ""}},
                                 Row{"ER", {"", "26100", "12.5", "0.21"}}};
        for (const auto& [lacking, message] :
             {std::pair{Row{"ER", {"0", "", "", ".00"}}, QStringLiteral("row 2 lacks a rate above 0")},
              std::pair{Row{"", {"5", "", "", ""}}, QStringLiteral("row 2 lacks its department code")},
              // A rate that is no amount is never 0, not even on a row with no department.
              std::pair{Row{"ER", {"1000", "9e14", "", ""}}, QStringLiteral("row 2, DAILY RATE, holds \"9e14\"")},
              std::pair{Row{"", {"", "", "", "NaN"}}, QStringLiteral("row 2, MINUTELY RATE, holds \"NaN\"")},
              std::pair{Row{"ER", {"1000", "", "-0.5", ""}}, QStringLiteral("row 2, HOURLY RATE, is below 0")}}) {
            const QVector<Row> grid{rates[0], lacking, rates[2]};
            QCOMPARE(clsDepartmentalRates::CheckRows(grid)->row, 1);
            try {
                clsDepartmentalRates::SaveAll("000123", grid, onFile());
                QFAIL("a row lacking what it needs was saved");
            } catch (const DatabaseError& e) {
                QVERIFY2(e.message().startsWith("Nothing was saved: " + message), qPrintable(e.message()));
            }
            QCOMPARE(clsDepartmentalRates::Load("000123").rowCount(), 0);
        }
        QVERIFY(!clsDepartmentalRates::CheckRows(rates));
        clsDepartmentalRates::SaveAll("000123", rates, onFile());
        const QStringList saved{"ER|EMERGENCY ROOM|0|26100|12.5|0.21", "OR|OPERATING ROOM|1234.5|0|0|0"};
        QStringList shown;
        const Recordset rs = clsDepartmentalRates::Load("000123");
        for (int r = 0; r < rs.rowCount(); ++r)
            shown << QStringList{rs.text(r, 0), rs.text(r, 1), rs.amount(r, 2).toString(), rs.amount(r, 3).toString(),
                                 rs.amount(r, 4).toString(), rs.amount(r, 5).toString()}
                         .join('|');
        QCOMPARE(shown, saved);

        // A department twice, or a bad code in the middle: nothing of the save lands.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, clsDepartmentalRates::SaveAll(
                                                    "000123", {Row{"OR", {"1", "", "", ""}}, Row{"OR", {"2", "", "", ""}}}, onFile()));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, clsDepartmentalRates::SaveAll(
                                                    "000123", {Row{"OR", {"1", "", "", ""}}, Row{QStringLiteral("E\x02"), {"2", "", "", ""}}},
                                                    onFile()));
        QCOMPARE(clsDepartmentalRates::Load("000123").rowCount(), 2);
        // Loaded before the rates were saved: refused, the rates on file kept.
        try {
            clsDepartmentalRates::SaveAll("000123", {Row{"OR", {"7", "", "", ""}}}, {});
            QFAIL("a save over rates changed since they were loaded went through");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.message().startsWith("Nothing was saved: another user changed the departmental rates of employee 000123"),
                     qPrintable(e.message()));
        }
        QCOMPARE(clsDepartmentalRates::Load("000123").rowCount(), 2);

        // A grid of empty lines removes every rate of the employee.
        clsDepartmentalRates::SaveAll("000123", {Row{"", {"0", "", "", ""}}}, onFile());
        QCOMPARE(clsDepartmentalRates::Load("000123").rowCount(), 0);
        QVERIFY(clsDepartmentalRates::DepartmentInGrid({"ER", "OR"}, "OR"));
        QVERIFY(!clsDepartmentalRates::DepartmentInGrid({"ER", "OR"}, "or"));
    }

    void strictAmount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("amount");   // empty: no amount
        QTest::newRow("plain") << "1500" << "1500";
        QTest::newRow("point") << "12.5" << "12.5";
        QTest::newRow("thousands") << "1,000.25" << "1000.25";
        QTest::newRow("commas out of place") << "1,2,3" << "";
        QTest::newRow("group of two") << "12,34" << "";
        QTest::newRow("exponent") << "1e3" << "";
        QTest::newRow("two points") << "1.2.3" << "";
        QTest::newRow("sign") << "-5" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("point only") << "." << "";
    }
    void strictAmount()
    {
        QFETCH(QString, typed);
        QFETCH(QString, amount);
        const auto parsed = clsBatchUpdateSalary::StrictAmount(typed);
        QCOMPARE(parsed ? parsed->toString() : QString(), amount);
    }

    void batchChecksComeInOrder_data()
    {
        using F = clsBatchUpdateSalary::Refusal::Focus;
        QTest::addColumn<bool>("chooseDepartment");
        QTest::addColumn<QString>("departmentDescription");
        QTest::addColumn<bool>("chooseGroup");
        QTest::addColumn<QString>("groupDescription");
        QTest::addColumn<QString>("daily");
        QTest::addColumn<QString>("monthly");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("department empty") << true << "" << true << "" << "" << "" << "Invalid Department Code. Please check."
                                          << int(F::Department);
        QTest::newRow("department unknown") << true << "UNKNOWN" << false << "" << "1" << "1"
                                            << "Invalid Department Code. Please check." << int(F::Department);
        QTest::newRow("group unknown") << true << "ER" << true << "UNKNOWN" << "" << ""
                                       << "Invalid Report Group Code. Please check." << int(F::Group);
        QTest::newRow("daily empty") << false << "" << false << "" << "" << "" << "Amount must be numeric value."
                                     << int(F::Daily);
        QTest::newRow("daily zero") << false << "" << false << "" << "0" << "" << "Please check the amount." << int(F::Daily);
        QTest::newRow("monthly empty") << false << "" << false << "" << "1" << "" << "Amount must be numeric value."
                                       << int(F::Monthly);
        QTest::newRow("monthly exponent") << false << "" << false << "" << "1" << "1e3" << "Amount must be numeric value."
                                          << int(F::Monthly);
        QTest::newRow("monthly zero") << false << "" << false << "" << "1" << "0.00" << "Please check the amount."
                                      << int(F::Monthly);
        QTest::newRow("daily commas out of place")
            << false << "" << false << "" << "1,2,3" << "1"
            << "Amount for Daily Basis: the thousands separators of \"1,2,3\" are out of place (one after every three "
               "digits: 1,234.50). Please check."
            << int(F::Daily);
        QTest::newRow("monthly commas out of place")
            << false << "" << false << "" << "1" << "10,00"
            << "Amount for Monthly Basis: the thousands separators of \"10,00\" are out of place (one after every three "
               "digits: 1,234.50). Please check."
            << int(F::Monthly);
        QTest::newRow("passes") << true << "ER" << true << "NURSES" << "1,000" << "20" << "" << -1;
    }
    void batchChecksComeInOrder()
    {
        QFETCH(bool, chooseDepartment);
        QFETCH(QString, departmentDescription);
        QFETCH(bool, chooseGroup);
        QFETCH(QString, groupDescription);
        QFETCH(QString, daily);
        QFETCH(QString, monthly);
        QFETCH(QString, message);
        QFETCH(int, focus);
        clsBatchUpdateSalary::Entry e;
        e.chooseDepartment = chooseDepartment;
        e.departmentDescription = departmentDescription;
        e.chooseGroup = chooseGroup;
        e.groupDescription = groupDescription;
        e.daily = daily;
        e.monthly = monthly;
        const auto refusal = clsBatchUpdateSalary::ValidateBatchUpdate(e);
        QCOMPARE(refusal ? refusal->message : QString(), message);
        QCOMPARE(refusal ? int(refusal->focus) : -1, focus);
    }

    // One department's employees who have not resigned get the monthly amount (they are paid by
    // the month; without a calendar their other rates stay), a salary history row each and a
    // new row version; nobody else changes. A second raise the same day keeps one row of today.
    void batchUpdateChangesExactlyItsScope()
    {
        storeEmployee("000001", "ER", "N");
        storeEmployee("000002", "ER", "D");
        storeEmployee("000003", "OR", "N");
        storeEmployee("000004", "ER", "N", "01/01/2025");
        // An earlier period's allowance figures, carried into the new history row.
        db_->db().query("test",
                        "INSERT INTO tbpEmployeeRateHistory (Empnum, DateCovered, MonthRate, Longevity, PERA) "
                        "VALUES ('000001', '2025', 90000000, 1500000, 20000000)");
        QVERIFY(objEmployeeProfile().GetEmployeeProfile("000001"));
        const qint64 loadedVersion = objEmployeeProfile().RowVersion();

        clsBatchUpdateSalary::Entry e;
        e.chooseDepartment = true;
        e.departmentCode = "ER";
        e.departmentDescription = "EMERGENCY ROOM";
        e.daily = "25.50";
        e.monthly = "1,000";
        QCOMPARE(clsBatchUpdateSalary::UpdateStatement(e, "").text(),
                 QStringLiteral("sp_Save_BatchUpdateSalary 'ER', '', 25.50, 1000.00, ''"));
        QCOMPARE(clsBatchUpdateSalary::Update(e, ""), 2);
        const QStringList expected{"000001=500/11000", "000002=500/11000", "000003=500/10000", "000004=500/10000"};
        QStringList got;
        for (const char* n : {"000001", "000002", "000003", "000004"})
            got << QString::fromLatin1(n) + "=" + Currency::parseOrZero(master(n, "DayRate")).toString() + "/"
                    + Currency::parseOrZero(master(n, "MonthRate")).toString();
        QCOMPARE(got, expected);
        const auto history = [](const char* n) {
            return PayrollConnection().run(Statement("sp_GetEmployeeRateHistory").text(QString::fromLatin1(n)));
        };
        QCOMPARE(history("000001").rowCount(), 2);
        const Recordset latest = history("000001");
        QCOMPARE(latest.amount(1, 1).toString(), QStringLiteral("11000"));
        QCOMPARE(latest.amount(1, 2).toString(), QStringLiteral("150"));   // longevity
        QCOMPARE(latest.amount(1, 4).toString(), QStringLiteral("2000"));  // PERA
        QVERIFY(latest.text(1, 0).startsWith("Batch update "));
        QCOMPARE(history("000003").rowCount(), 0);
        QCOMPARE(history("000004").rowCount(), 0);

        // The employee file loaded before cannot write its old rates back.
        QCOMPARE(PayrollConnection()
                     .run(Statement("EmployeeRowVersionBump").text("000001").number(loadedVersion))
                     .affectedRows(),
                 0);

        // A report group within every department.
        e.chooseDepartment = false;
        e.chooseGroup = true;
        e.groupCode = "D";
        e.groupDescription = "DOCTORS";
        QCOMPARE(clsBatchUpdateSalary::Update(e, ""), 1);
        QCOMPARE(Currency::parseOrZero(master("000002", "MonthRate")).toString(), QStringLiteral("12000"));
        QCOMPARE(history("000002").rowCount(), 1);
        QCOMPARE(history("000002").amount(0, 1).toString(), QStringLiteral("12000"));
    }

    // The daily, hourly and minute rates follow the new monthly rate as the employee file
    // converts it: by the employee's own calendar, else the company's; without either they stay.
    void batchUpdateDerivesHourlyAndMinuteRates()
    {
        storeEmployee("000001", "ER", "N");
        storeEmployee("000002", "ER", "N");
        db_->db().query("test", "INSERT INTO TBCCOMPANYSETUP (Code, CompanyName, CalendarYearDays, CalendarDayHours) "
                                "VALUES ('01', 'GENERAL HOSPITAL', 2610000, 80000)");
        db_->db().query("test", "UPDATE tbpMaster SET YearDays = 3130000, DayHours = 80000 WHERE Empnum = '000002'");
        clsBatchUpdateSalary::Entry e;
        e.chooseDepartment = true;
        e.departmentCode = "ER";
        e.daily = "40";
        e.monthly = "1,000";
        QCOMPARE(clsBatchUpdateSalary::Count(e, "").employees, 2);
        QCOMPARE(clsBatchUpdateSalary::Update(e, ""), 2);
        const auto rates = [](const char* empnum) {
            return Currency::parseOrZero(master(QString::fromLatin1(empnum), "DayRate")).toFixed2() + "/"
                 + Currency::parseOrZero(master(QString::fromLatin1(empnum), "HourRate")).toFixed2() + "/"
                 + Currency::parseOrZero(master(QString::fromLatin1(empnum), "MinuteRate")).toFixed2();
        };
        QCOMPARE(rates("000001"), QStringLiteral("505.75/63.22/1.05"));   // 11,000 a month, 261 days of 8 hours
        QCOMPARE(rates("000002"), QStringLiteral("421.73/52.72/0.88"));   // its own 313 days of 8 hours
        QCOMPARE(rates("000001"), clsEmployeeFile::ComputeRate(clsEmployeeFile::Daily, "11000", clsEmployeeFile::Monthly, 261, 8)
                                      + "/" + clsEmployeeFile::ComputeRate(clsEmployeeFile::Hourly, "11000", clsEmployeeFile::Monthly, 261, 8)
                                      + "/"
                                      + clsEmployeeFile::ComputeRate(clsEmployeeFile::Minutely, "11000", clsEmployeeFile::Monthly, 261, 8));

        db_->db().query("test", "DELETE FROM TBCCOMPANYSETUP");
        QCOMPARE(clsBatchUpdateSalary::Update(e, ""), 2);
        QCOMPARE(rates("000001"), QStringLiteral("505.75/63.22/1.05"));
        QCOMPARE(rates("000002"), QStringLiteral("460.06/57.51/0.96"));   // 12,000 a month
    }

    // Each employee is raised by the amount of the employee's pay basis, on the rate of that
    // basis, and the other three rates are worked out from it as the employee file converts
    // them: one paid by the month (15,100 raised by 500) and one paid by the day (salary scheme
    // "D": 694.25 raised by 20), both on the company's 261 days of 8 hours.
    void batchUpdateRaisesEachByItsBasis()
    {
        storeEmployee("000003", "ER", "N");
        storeEmployee("000005", "ER", "N");
        db_->db().query("test", "INSERT INTO TBCCOMPANYSETUP (Code, CompanyName, CalendarYearDays, CalendarDayHours) "
                                "VALUES ('01', 'GENERAL HOSPITAL', 2610000, 80000)");
        db_->db().query("test", "UPDATE tbpMaster SET MonthRate = 151000000, DayRate = 6942500 WHERE Empnum = '000003'");
        db_->db().query("test", "UPDATE tbpMaster SET MonthRate = 151000000, DayRate = 6942500, SalarySchemeCode = 'D' "
                                "WHERE Empnum = '000005'");
        clsBatchUpdateSalary::Entry e;
        e.daily = "20";
        e.monthly = "500";
        const clsBatchUpdateSalary::Scope scope = clsBatchUpdateSalary::Count(e, "");
        QCOMPARE(scope.employees, 2);
        QCOMPARE(scope.paidByTheDay, 1);
        QCOMPARE(scope.raisedToday, 0);
        QCOMPARE(clsBatchUpdateSalary::Question(e, scope),
                 QStringLiteral("Are you sure you want to update salaries?\n\nThe monthly rate of 1 employee paid by the month "
                                "is raised by 500.00, and the daily rate of 1 employee paid by the day is raised by 20.00; the "
                                "other rates of each are worked out again from the raised one."));
        QCOMPARE(clsBatchUpdateSalary::Update(e, "", scope.raisedToday), 2);
        const auto rates = [](const char* empnum) {
            QStringList out;
            for (const char* column : {"MonthRate", "DayRate", "HourRate", "MinuteRate"})
                out << Currency::parseOrZero(master(QString::fromLatin1(empnum), column)).toFixed2();
            return out;
        };
        QCOMPARE(rates("000003"), (QStringList{"15600.00", "717.24", "89.66", "1.49"}));
        QCOMPARE(rates("000005"), (QStringList{"15534.94", "714.25", "89.28", "1.49"}));
        using F = clsEmployeeFile;
        for (int kind : {F::Daily, F::Hourly, F::Minutely})
            QCOMPARE(rates("000003").at(kind - 1), F::ComputeRate(kind, "15600", F::Monthly, 261, 8));
        for (int kind : {F::Monthly, F::Hourly, F::Minutely})
            QCOMPARE(rates("000005").at(kind - 1), F::ComputeRate(kind, "714.25", F::Daily, 261, 8));
    }

    // A raise closes the employee's open period the day before it starts and opens its own:
    // a period "... - PRESENT", an earlier batch's open row, and a batch row the previous
    // release left open ("Batch update MM/dd/yyyy"); a closed latest period stays as it is.
    // Those raised today are counted; a raise told fewer than there are is refused whole, and
    // one told right raises again, its period of today taking the new rate (one row of today).
    void batchUpdateKeepsThePeriods()
    {
        for (const char* empnum : {"000001", "000002", "000003", "000004"})
            storeEmployee(empnum, "ER", "N");
        const QDate today = QDate::currentDate();
        const auto d = [](const QDate& date) { return date.toString("MM/dd/yyyy"); };
        const auto addPeriod = [&](const char* empnum, const QString& covered, const QDate& from) {
            PayrollConnection().run(Statement("RateHistoryRowSave").text(empnum).text(covered).date(from)
                                        .amount(Currency::fromUnits(10000)).amount(Currency()).amount(Currency())
                                        .amount(Currency::fromUnits(2000)).amount(Currency()).amount(Currency())
                                        .amount(Currency()));
        };
        addPeriod("000001", "11/22/2012 - PRESENT", QDate(2012, 11, 22));
        addPeriod("000002", "01/01/2020 - " + d(today.addDays(-6)), QDate(2020, 1, 1));
        addPeriod("000002", "Batch update " + d(today.addDays(-5)) + " - PRESENT", today.addDays(-5));
        addPeriod("000003", "Batch update " + d(today.addDays(-3)), today.addDays(-3));
        addPeriod("000004", "01/01/2020 - 12/31/2020", QDate(2020, 1, 1));
        const auto periods = [](const char* empnum) {
            const Recordset rs = PayrollConnection().run(Statement("sp_GetEmployeeRateHistory").text(QString::fromLatin1(empnum)));
            QStringList out;
            for (int r = 0; r < rs.rowCount(); ++r)
                out << rs.text(r, 0) + "=" + rs.amount(r, 1).toString() + "/" + rs.amount(r, 4).toString();
            return out;
        };
        clsBatchUpdateSalary::Entry e;
        e.daily = "20";
        e.monthly = "500";
        QCOMPARE(clsBatchUpdateSalary::Update(e, "", 0), 4);
        const QString yesterday = d(today.addDays(-1));
        const QString raise = "Batch update " + d(today) + " - PRESENT=10500/";
        QCOMPARE(periods("000001"), (QStringList{"11/22/2012 - " + yesterday + "=10000/2000", raise + "2000"}));
        QCOMPARE(periods("000002"), (QStringList{"01/01/2020 - " + d(today.addDays(-6)) + "=10000/2000",
                                                 "Batch update " + d(today.addDays(-5)) + " - " + yesterday + "=10000/2000",
                                                 raise + "2000"}));
        QCOMPARE(periods("000003"), (QStringList{"Batch update " + d(today.addDays(-3)) + " - " + yesterday + "=10000/2000",
                                                 raise + "2000"}));
        QCOMPARE(periods("000004"), (QStringList{"01/01/2020 - 12/31/2020=10000/2000", raise + "2000"}));

        // Raised today, all four: asked again, the clerk must have been told so.
        QCOMPARE(clsBatchUpdateSalary::Count(e, "").raisedToday, 4);
        e.chooseDepartment = true;
        e.departmentCode = "ER";
        QVERIFY(clsBatchUpdateSalary::Question(e, clsBatchUpdateSalary::Count(e, ""))
                    .endsWith("\n\n4 of these were already raised today by a batch salary update, and would be raised again."));
        try {
            clsBatchUpdateSalary::Update(e, "", 3);
            QFAIL("a raise told of 3 employees raised today raised 4 again");
        } catch (const DatabaseError& refused) {
            QVERIFY2(refused.message().startsWith("Nothing was updated: 4 of these employees have been raised today by a "
                                                  "batch salary update, not 3 as the question said"),
                     qPrintable(refused.message()));
        }
        QCOMPARE(Currency::parseOrZero(master("000001", "MonthRate")).toString(), QStringLiteral("10500"));
        QCOMPARE(clsBatchUpdateSalary::Update(e, "", 4), 4);
        QCOMPARE(periods("000001"), (QStringList{"11/22/2012 - " + yesterday + "=10000/2000",
                                                 "Batch update " + d(today) + " - PRESENT=11000/2000"}));
        QCOMPARE(periods("000004").size(), 2);
    }

private:
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<clsTabulon> lists_;
};

QTEST_GUILESS_MAIN(tst_leaverates)
#include "tst_leaverates.moc"
