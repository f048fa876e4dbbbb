// Two clerks saving the same thing at once, on both backends: the batch salary update (also as
// each clerk was told of the raises made today), an overtime entry, one new overtime entry or
// grant added by both, one overtime entry or advance leave on file edited by both, a grant to
// all employees, the custom calendar status and the departmental rates. In every round the second writer is
// refused or applied to the first's result; nothing is lost or doubled.

#include "database/DatabaseError.h"
#include "database/ProcedureCatalogue.h"
#include "database/Statement.h"
#include "database/Transaction.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/EntryStatement.h"
#include "startup/modPersonnel.h"
#include "support/TestDatabase.h"
#include "support/TwoClerks.h"
#include "timepay/clsAllowanceEntry.h"
#include "timepay/clsBatchUpdateSalary.h"
#include "timepay/clsCustomCalendarStatus.h"
#include "timepay/clsDepartmentalRates.h"
#include "timepay/clsLeavesAdvance.h"
#include "timepay/clsOvertimeEntry.h"

#include <QtTest>

namespace {

constexpr int Rounds = 12;

void addEmployee(Database& db, const QString& empnum, const QString& department)
{
    db.query(QStringLiteral("test"),
             QStringLiteral("INSERT INTO tbpMaster (Empnum, Lastname, DepartmentCode, DayRate, MonthRate) "
                            "VALUES (:Empnum, 'CRUZ', :Department, 5000000, 100000000)"),
             {{QStringLiteral("Empnum"), empnum}, {QStringLiteral("Department"), department}});
}

// The employee whose overtime both clerks save, and the overtime code they save it under.
void addOvertimeEmployee(Database& db)
{
    addEmployee(db, QStringLiteral("000123"), QStringLiteral("ER"));
    clsTabulon(db).objOTCode().addItem(QStringLiteral("OT1"), QStringLiteral("REGULAR OVERTIME"));
}

// An overtime entry on a clerk's connection, its codes read from that clerk's own code lists
// (a refusal describes the code).
struct ClerkOvertimeEntry {
    clsTabulon lists;
    clsOvertimeEntry entry;
    explicit ClerkOvertimeEntry(Database& db)
        : lists(db), entry([this](CodeList l) -> LookupList& { return *lists.lists()[std::size_t(l)]; })
    {
    }
};

// The rows of a query, each as its cells joined by "|", in order.
QStringList rowsOf(Database& db, const QString& sql)
{
    const Recordset rs = db.query(QStringLiteral("test"), sql);
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < rs.columnCount(); ++c)
            cells << rs.text(r, c);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace

class tst_concurrentsaves_timepay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qInfo("backend: %s", qPrintable(TestDatabase::backendName())); }

    // Both batches raise the same department: each that reports success has added its amount
    // to what the other left, and every employee's one history row of today holds the rate written.
    void batchSalaryUpdate()
    {
        TestDatabase t;
        const QStringList staff{QStringLiteral("000001"), QStringLiteral("000002"), QStringLiteral("000003")};
        for (const QString& e : staff)
            addEmployee(t.db(), e, QStringLiteral("ER"));
        addEmployee(t.db(), QStringLiteral("000004"), QStringLiteral("OR"));
        clsBatchUpdateSalary::Entry entry;
        entry.chooseDepartment = true;
        entry.departmentCode = QStringLiteral("ER");
        entry.daily = QStringLiteral("1");
        entry.monthly = QStringLiteral("100");
        QVector<int> updated(2 * Rounds);
        TwoClerks clerks(t.url());
        const auto rounds = clerks.run(Rounds, [&](Database&, int clerk, int round) {
            updated[2 * round + clerk] = clsBatchUpdateSalary::Update(entry, QString());
        });
        int applied = 0;
        for (int r = 0; r < Rounds; ++r) {
            QVERIFY2(rounds[r].savedCount() >= 1, qPrintable(TwoClerks::describe(rounds)));
            for (int c = 0; c < 2; ++c) {
                if (rounds[r].clerk[c].saved) {
                    QCOMPARE(updated[2 * r + c], staff.size());
                    ++applied;
                }
            }
        }
        const QString monthly = QString::number(10000 + 100 * applied);
        // Paid by the month without a calendar: the daily rate is neither raised nor derived.
        const QString daily = QStringLiteral("500");
        for (const QString& e : staff) {
            QCOMPARE(rowsOf(t.db(), QStringLiteral("SELECT DayRate / 10000, MonthRate / 10000 FROM tbpMaster WHERE Empnum = '%1'").arg(e)),
                     QStringList{daily + QLatin1Char('|') + monthly});
            // One period of today, holding the rate written last.
            const QStringList history = rowsOf(t.db(), QStringLiteral("SELECT MonthRate / 10000 FROM tbpEmployeeRateHistory "
                                                                       "WHERE Empnum = '%1' ORDER BY RecordId").arg(e));
            QCOMPARE(history, QStringList{monthly});
        }
    }

    // Both clerks are asked with the number of these employees raised today (none, at the
    // start of each round) and say Yes: a raise runs only while no more were raised than its
    // clerk was told, so the second of two clerks told "none" is refused and raises nobody.
    void batchSalaryUpdateAsToldOfRaisesToday()
    {
        TestDatabase t;
        const QStringList staff{QStringLiteral("000001"), QStringLiteral("000002"), QStringLiteral("000003")};
        for (const QString& e : staff)
            addEmployee(t.db(), e, QStringLiteral("ER"));
        clsBatchUpdateSalary::Entry entry;
        entry.daily = QStringLiteral("1");
        entry.monthly = QStringLiteral("100");
        QVector<int> told(2 * Rounds, -1);
        TwoClerks clerks(t.url());
        int applied = 0;
        const auto rounds = clerks.run(
            Rounds,
            [&](Database&, int clerk, int round) {
                told[2 * round + clerk] = clsBatchUpdateSalary::Count(entry, QString()).raisedToday;
                clsBatchUpdateSalary::Update(entry, QString(), told[2 * round + clerk]);
            },
            [&](int) { t.db().query(QStringLiteral("test"), QStringLiteral("DELETE FROM tbpEmployeeRateHistory")); },
            [&](int round, const TwoClerks::Round& r) {
                int toldNone = 0;
                for (int c = 0; c < 2; ++c) {
                    if (r.clerk[c].saved) {
                        ++applied;
                        toldNone += told[2 * round + c] == 0;
                    } else {
                        QVERIFY2(r.clerk[c].error.startsWith(QStringLiteral("Nothing was updated: 3 of these employees have "
                                                                            "been raised today")),
                                 qPrintable(r.clerk[c].error));
                    }
                }
                QVERIFY2(r.savedCount() >= 1 && toldNone == 1, qPrintable(TwoClerks::describe({r})));
            });
        QCOMPARE(rounds.size(), Rounds);
        for (const QString& e : staff)
            QCOMPARE(rowsOf(t.db(), QStringLiteral("SELECT MonthRate / 10000 FROM tbpMaster WHERE Empnum = '%1'").arg(e)),
                     QStringList{QString::number(10000 + 100 * applied)});
    }

    // The same overtime entry saved by both: one row each round.
    void overtimeEntry()
    {
        TestDatabase t;
        addOvertimeEmployee(t.db());
        TwoClerks clerks(t.url());
        const auto rounds = clerks.run(Rounds, [&](Database& db, int clerk, int round) {
            db.run(TextStatement(QStringLiteral("sp_SaveEmployeeOvertime"),
                                 {QStringLiteral("000123"), QStringLiteral("OT1"),
                                  QDate(2012, 9, round + 1).toString(QStringLiteral("MM/dd/yyyy")), QStringLiteral("17:00"),
                                  QStringLiteral("20:00"), clerk == 0 ? QStringLiteral("S") : QStringLiteral("E"),
                                  QStringLiteral("09/30/2012"), QStringLiteral("3"), QStringLiteral("1")}));
        });
        for (const auto& r : rounds)
            QVERIFY2(r.savedCount() >= 1, qPrintable(TwoClerks::describe(rounds)));
        QCOMPARE(rowsOf(t.db(), QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT DateRendered) FROM tbpEmployeeOvertime")),
                 QStringList{QStringLiteral("%1|%1").arg(Rounds)});
    }

    // Clerk 0 grants an allowance to all employees, none of whom holds it yet, while clerk 1
    // grants the same allowance to all or adds it to one employee: a later grant to all applies
    // over the earlier save, and every employee holds one grant of one clerk's amount, the
    // grant to all whole; the one employee's new grant is refused when the grant to all came
    // first (never written over it).
    void grantToAllEmployees_data()
    {
        QTest::addColumn<bool>("secondToAll");
        QTest::newRow("two grants to all") << true;
        QTest::newRow("a grant to all and one employee's") << false;
    }
    void grantToAllEmployees()
    {
        QFETCH(bool, secondToAll);
        TestDatabase t;
        constexpr int Staff = 300;
        {
            Transaction tx(t.db());
            for (int e = 1; e <= Staff; ++e)
                addEmployee(t.db(), QStringLiteral("%1").arg(e, 6, 10, QLatin1Char('0')), QStringLiteral("ER"));
            t->run(Statement(QStringLiteral("LookupCodeAdd")).text("objAllowCode").text("0045").text("RICE SUBSIDY"));
            tx.commit();
        }
        AllowanceGrant grant;
        grant.code = QStringLiteral("0045");
        grant.empnum = QStringLiteral("000150");
        grant.dateGranted = QStringLiteral("03/15/2012");
        grant.status = QStringLiteral("1 - ACTIVE");
        // What the table may hold after a round: one clerk's grant to all.
        const QStringList wholeGrants[] = {{QStringLiteral("100|%1").arg(Staff)}, {QStringLiteral("200|%1").arg(Staff)}};
        QStringList mixed;
        TwoClerks clerks(t.url());
        const auto rounds = clerks.run(
            Rounds,
            [&](Database& db, int clerk, int) {
                clsAllowanceEntry entry(grant);
                entry.thisEmployeeOnly = clerk == 1 && !secondToAll;
                entry.amountText = clerk == 0 ? QStringLiteral("100") : QStringLiteral("200");
                entry.save(db, QString());
            },
            [&](int) { t->query(QStringLiteral("test"), QStringLiteral("DELETE FROM tbpEmployeeAllowance")); },
            [&](int round, const TwoClerks::Round&) {
                const QStringList held = rowsOf(t.db(), QStringLiteral("SELECT AllowanceAmount / 10000, COUNT(*) FROM tbpEmployeeAllowance "
                                                                       "GROUP BY AllowanceAmount ORDER BY AllowanceAmount"));
                if (held != wholeGrants[0] && !(secondToAll && held == wholeGrants[1]))
                    mixed << QStringLiteral("round %1: %2").arg(round).arg(held.join(QLatin1Char(' ')));
            });
        for (const auto& r : rounds) {
            QVERIFY2(r.clerk[0].saved, qPrintable(TwoClerks::describe(rounds)));
            QVERIFY2(r.clerk[1].saved
                         || (!secondToAll && r.clerk[1].error.startsWith(QStringLiteral("Nothing was saved: the allowance 0045"))),
                     qPrintable(TwoClerks::describe(rounds)));
        }
        QCOMPARE(mixed, QStringList());
    }

    // Both clerks add the same new entry (its key free when the round starts), each with values
    // of its own: one is saved, the other refused by name, and the row is the saved one's, whole.
    void addingOneEntryTwice_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("overtime entry") << "overtime";
        QTest::newRow("allowance grant") << "allowance";
    }
    void addingOneEntryTwice()
    {
        QFETCH(QString, kind);
        TestDatabase t;
        addOvertimeEmployee(t.db());
        clsTabulon(t.db()).objAllowCode().addItem(QStringLiteral("0045"), QStringLiteral("RICE SUBSIDY"));
        const bool overtime = kind == QLatin1String("overtime");
        const QString read = overtime ? QStringLiteral("SELECT OvertimeType FROM tbpEmployeeOvertime")
                                      : QStringLiteral("SELECT AllowanceAmount / 10000 FROM tbpEmployeeAllowance");
        const QStringList values[2] = {{QStringLiteral("S"), QStringLiteral("100")}, {QStringLiteral("E"), QStringLiteral("200")}};
        TwoClerks clerks(t.url());
        const auto rounds = clerks.run(
            Rounds,
            [&](Database& db, int clerk, int) {
                if (overtime) {
                    ClerkOvertimeEntry clerkEntry(db);
                    clsOvertimeEntry& entry = clerkEntry.entry;
                    entry.load({QStringLiteral("000123"), QStringLiteral("OT1"), QStringLiteral("09/14/2012"),
                                QStringLiteral("17:00"), QStringLiteral("20:00"), values[clerk][0],
                                QStringLiteral("09/15/2012"), QStringLiteral("1"), QStringLiteral("3"), {}},
                               QString(), QString());
                    entry.save(db);
                } else {
                    AllowanceGrant grant;
                    grant.code = QStringLiteral("0045");
                    grant.description = QStringLiteral("RICE SUBSIDY");
                    grant.empnum = QStringLiteral("000123");
                    grant.dateGranted = QStringLiteral("03/15/2012");
                    grant.status = QStringLiteral("1 - ACTIVE");
                    clsAllowanceEntry entry(grant);
                    entry.amountText = values[clerk][1];
                    entry.save(db, QString());
                }
            },
            [&](int) {
                t.db().query(QStringLiteral("test"), overtime ? QStringLiteral("DELETE FROM tbpEmployeeOvertime")
                                                              : QStringLiteral("DELETE FROM tbpEmployeeAllowance"));
            },
            [&](int round, const TwoClerks::Round& r) {
                QVERIFY2(r.savedCount() == 1, qPrintable(QStringLiteral("round %1: ").arg(round) + TwoClerks::describe({r})));
                const int saved = r.clerk[0].saved ? 0 : 1;
                QVERIFY2(r.clerk[1 - saved].error.startsWith(QStringLiteral("Nothing was saved: the ")),
                         qPrintable(r.clerk[1 - saved].error));
                QCOMPARE(rowsOf(t.db(), read), QStringList{values[saved][overtime ? 0 : 1]});
            });
        QCOMPARE(rounds.size(), Rounds);
    }

    // Both clerks edit the same entry on file, each opened from the list before either saves,
    // with values of its own: one is saved, the other refused (the row is no longer the one it
    // loaded), and the row is the saved one's.
    void editingOneEntryTwice_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("overtime entry") << "overtime";
        QTest::newRow("advance leave") << "advance leave";
    }
    void editingOneEntryTwice()
    {
        QFETCH(QString, kind);
        TestDatabase t;
        addOvertimeEmployee(t.db());
        const bool overtime = kind == QLatin1String("overtime");
        const QString read = overtime ? QStringLiteral("SELECT StartTime FROM tbpEmployeeOvertime")
                                      : QStringLiteral("SELECT Remarks FROM tbpEmployeeLeaveAdvance");
        // Each clerk's own change: the overtime moved to other hours of the same length (its
        // key kept), the leave's remarks.
        const QString values[2] = {overtime ? QStringLiteral("18:00") : QStringLiteral("first clerk's"),
                                   overtime ? QStringLiteral("16:00") : QStringLiteral("second clerk's")};
        const OvertimeOpening entry{QStringLiteral("000123"), QStringLiteral("OT1"), QStringLiteral("09/14/2012"),
                                    QStringLiteral("17:00"), QStringLiteral("20:00"), QStringLiteral("N"),
                                    QStringLiteral("09/15/2012"), QStringLiteral("1"), QStringLiteral("3"), {}, {}};
        clsLeavesAdvance::Leave leave;
        leave.code = QStringLiteral("801");
        leave.description = QStringLiteral("VACATION");
        leave.start = QDate(2026, 3, 1);
        leave.end = QDate(2026, 3, 3);
        OvertimeOpening listed;        // the overtime row as both clerks' lists read it
        clsLeavesAdvance::Leave shown;  // the advance leave likewise
        TwoClerks clerks(t.url());
        const auto rounds = clerks.run(
            Rounds,
            [&](Database& db, int clerk, int) {
                if (overtime) {
                    ClerkOvertimeEntry clerkEntry(db);
                    clsOvertimeEntry& e = clerkEntry.entry;
                    e.load(listed, QString(), QString());
                    e.setText(OvertimeBox::Start, values[clerk]);
                    e.setText(OvertimeBox::Stop, clerk == 0 ? QStringLiteral("21:00") : QStringLiteral("19:00"));
                    e.save(db);
                } else {
                    clsLeavesAdvance::Leave mine = shown;
                    mine.remarks = values[clerk];
                    if (const auto refusal = clsLeavesAdvance::Save(db, QStringLiteral("000123"), mine, shown))
                        throw DatabaseError::refusal(refusal->message);
                }
            },
            [&](int) {
                Database& db = t.db();
                db.query(QStringLiteral("test"), QStringLiteral("DELETE FROM tbpEmployeeOvertime"));
                db.query(QStringLiteral("test"), QStringLiteral("DELETE FROM tbpEmployeeLeaveAdvance"));
                if (overtime) {
                    ClerkOvertimeEntry first(db);
                    first.entry.load(entry, QString(), QString());
                    first.entry.save(db);
                    const Recordset rows = db.run(EveryRowStatement(QStringLiteral("sp_GetEmployeeOvertime"), QStringLiteral("000123")));
                    listed = entry;
                    for (int c = 0; c < 4; ++c)
                        listed.originalKey << rows.text(0, c);
                    listed.loaded = LoadedRow::of(QStringLiteral("sp_GetEmployeeOvertime"), QStringLiteral("000123"), rows, 0);
                } else {
                    QVERIFY(!clsLeavesAdvance::Save(db, QStringLiteral("000123"), leave));
                    shown = clsLeavesAdvance::FromRow(db.run(Statement(QStringLiteral("sp_GetLeavesAdvance")).text(QStringLiteral("000123"))), 0);
                }
            },
            [&](int round, const TwoClerks::Round& r) {
                QVERIFY2(r.savedCount() == 1, qPrintable(QStringLiteral("round %1: ").arg(round) + TwoClerks::describe({r})));
                const int saved = r.clerk[0].saved ? 0 : 1;
                QVERIFY2(r.clerk[1 - saved].error.contains(QStringLiteral("another user changed")),
                         qPrintable(r.clerk[1 - saved].error));
                QCOMPARE(rowsOf(t.db(), read), QStringList{values[saved]});
            });
        QCOMPARE(rounds.size(), Rounds);
    }

    // Each clerk replaces the whole table, loaded empty, with a set of its own: one is saved,
    // the other refused (the table is no longer the one its grid loaded), and the table holds
    // the saved set, whole.
    void customCalendarStatus()
    {
        TestDatabase t;
        t.fileEmployees({QStringLiteral("000001"), QStringLiteral("000002"), QStringLiteral("000003")});
        using Row = clsCustomCalendarStatus::Row;
        const auto row = [](const char* empnum, const char* value) {
            return Row{QString::fromLatin1(empnum), QString::fromLatin1(value), QString::fromLatin1(value), QString::fromLatin1(value)};
        };
        const QVector<Row> sets[2] = {{row("000001", "1"), row("000002", "2")}, {row("000002", "3"), row("000003", "4")}};
        const QStringList stored[2] = {{QStringLiteral("000001|1"), QStringLiteral("000002|2")},
                                       {QStringLiteral("000002|3"), QStringLiteral("000003|4")}};
        QStringList wrong;
        TwoClerks clerks(t.url());
        const auto rounds = clerks.run(
            Rounds, [&](Database&, int clerk, int) { clsCustomCalendarStatus::SaveAll(sets[clerk], {}); },
            [&](int) { t.db().query(QStringLiteral("test"), QStringLiteral("DELETE FROM tbpCustomCalendarStatus")); },
            [&](int round, const TwoClerks::Round& r) {
                const QStringList table =
                    rowsOf(t.db(), QStringLiteral("SELECT Empnum, CalendarValue1 FROM tbpCustomCalendarStatus ORDER BY Empnum"));
                const int saved = r.clerk[0].saved ? 0 : 1;
                if (r.savedCount() != 1 || table != stored[saved]
                    || !r.clerk[1 - saved].error.startsWith(QStringLiteral("Nothing was saved: another user changed")))
                    wrong << QStringLiteral("round %1: %2 %3").arg(round).arg(TwoClerks::describe({r}), table.join(QLatin1Char(' ')));
            });
        QCOMPARE(rounds.size(), Rounds);
        QCOMPARE(wrong, QStringList());
    }

    // Each clerk replaces one employee's rates, loaded with none, with a department of its own:
    // one is saved, the other refused, and the employee has the saved rates, whole.
    void departmentalRates()
    {
        TestDatabase t;
        addEmployee(t.db(), QStringLiteral("000001"), QStringLiteral("ER"));
        using Row = clsDepartmentalRates::Row;
        const QVector<Row> sets[2] = {{Row{QStringLiteral("ER"), {QStringLiteral("1000"), QString(), QString(), QString()}}},
                                      {Row{QStringLiteral("OR"), {QStringLiteral("2000"), QString(), QString(), QString()}}}};
        const QStringList stored[2] = {{QStringLiteral("ER|1000")}, {QStringLiteral("OR|2000")}};
        QStringList wrong;
        TwoClerks clerks(t.url());
        const auto rounds = clerks.run(
            Rounds, [&](Database&, int clerk, int) { clsDepartmentalRates::SaveAll(QStringLiteral("000001"), sets[clerk], {}); },
            [&](int) { t.db().query(QStringLiteral("test"), QStringLiteral("DELETE FROM tbpDepartmentalRates")); },
            [&](int round, const TwoClerks::Round& r) {
                const QStringList rates = rowsOf(t.db(), QStringLiteral("SELECT DepartmentCode, MonthlyRate / 10000 FROM tbpDepartmentalRates "
                                                                        "WHERE Empnum = '000001' ORDER BY DepartmentCode"));
                const int saved = r.clerk[0].saved ? 0 : 1;
                if (r.savedCount() != 1 || rates != stored[saved]
                    || !r.clerk[1 - saved].error.startsWith(QStringLiteral("Nothing was saved: another user changed")))
                    wrong << QStringLiteral("round %1: %2 %3").arg(round).arg(TwoClerks::describe({r}), rates.join(QLatin1Char(' ')));
            });
        QCOMPARE(rounds.size(), Rounds);
        QCOMPARE(wrong, QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_concurrentsaves_timepay)
#include "tst_concurrentsaves_timepay.moc"
