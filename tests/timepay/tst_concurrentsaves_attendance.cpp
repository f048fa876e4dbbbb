// Two clerks saving at once, on two connections, for the attendance record, the allowance grant
// and the advance leave: the second writer is refused (or sees the first's work), never silently
// lost or doubled. Each round releases both saves together.
#include "database/DatabaseError.h"
#include "database/Statement.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/lookup/clsTabulon.h"
#include "startup/modPersonnel.h"
#include "support/TestDatabase.h"
#include "support/TwoClerks.h"
#include "timepay/clsAllowanceEntry.h"
#include "timepay/clsAttendanceEntry.h"
#include "timepay/clsLeavesAdvance.h"

#include <QtTest>

namespace B = AttendanceBox;

namespace {

constexpr int Rounds = 12;
const QString Empnum = QStringLiteral("000123");
const QString ChangedMeanwhile = QStringLiteral("The entry was not saved: another user changed or removed this row");

void addEmployee(Database& db)
{
    db.run(Statement(QStringLiteral("EmployeeNameSave")).text(Empnum).text(QStringLiteral("CRUZ"))
               .text(QStringLiteral("ANA")).text(QString()).text(QStringLiteral("ER")));
}

// Exactly one clerk saved and the other was told another user changed the row.
void oneSavedOneRefused(const QVector<TwoClerks::Round>& rounds, QVector<int>& winners)
{
    for (const TwoClerks::Round& r : rounds) {
        QVERIFY2(r.savedCount() == 1, qPrintable(TwoClerks::describe(rounds)));
        const TwoClerks::Outcome& refused = r.clerk[r.clerk[0].saved ? 1 : 0];
        QVERIFY2(refused.error.startsWith(ChangedMeanwhile), qPrintable(refused.error));
        winners << (r.clerk[0].saved ? 0 : 1);
    }
}

} // namespace

class tst_concurrentsaves_attendance : public QObject {
    Q_OBJECT

private slots:
    // Logs which database backend the tests run against, so a failure report shows the backend it
    // came from.
    void initTestCase() { qInfo("backend: %s", qPrintable(TestDatabase::backendName())); }

    // Both clerks opened the same absence; each changes the days without pay (other days each
    // round). The record keeps the days of the clerk who saved.
    void attendanceRecord()
    {
        // Each slot builds its own TestDatabase, so rows left by one test never reach another.
        TestDatabase t;
        addEmployee(t.db());
        clsAttendanceEntry first;
        first.setAttendanceDate(QStringLiteral("07/15/2024"));
        first.setText(B::MonthRate, QStringLiteral("30000"));
        first.setText(B::Month, QStringLiteral("7"));
        first.setText(B::Day, QStringLiteral("3"));
        first.setText(B::UnpaidDays, QStringLiteral("1"));
        first.setPayDate(QStringLiteral("07/15/2024"));
        // Files the one absence that both clerks later open, with 1 day without pay; a return of 1
        // is what this test takes as success.
        QCOMPARE(first.Save(t.db(), Empnum), 1);

        // One entry per clerk; the save callback saves only that clerk's entry, on the connection
        // TwoClerks hands it.
        std::array<clsAttendanceEntry, 2> opened;
        QVector<int> left;
        TwoClerks clerks(t.url());
        const auto rounds = clerks.run(
            Rounds,
            [&](Database& db, int clerk, int) { opened[std::size_t(clerk)].Save(db, Empnum); },
            [&](int round) {
                // Both clerks are reopened from the row as it stands now, which is the one left by
                // the previous round's winner, so their saves conflict afresh each round.
                const Recordset rows = clsEmployeeProfile().GetAttendance(Empnum);
                QStringList cells;
                for (int c = 0; c < rows.columnCount(); ++c)
                    cells << rows.text(0, c);
                for (int clerk = 0; clerk < 2; ++clerk) {
                    clsAttendanceEntry& e = opened[std::size_t(clerk)];
                    e.setAttendanceDate(QStringLiteral("07/15/2024"));
                    // Besides the cells, LoadedRow records which listed row the entry was opened
                    // from; the save is checked against that record.
                    e.ShowRow(cells, LoadedRow::of(clsAttendanceEntry::ListProcedure, Empnum, rows, 0));
                    // Days are 2*round+clerk+2: round 0 gives 2 and 3, and round 4 gives 10 and
                    // 11. No two values repeat and none is the starting 1, so the stored value
                    // shows both the round and the clerk that won.
                    e.setText(B::UnpaidDays, QString::number(2 * round + clerk + 2));
                }
            },
            [&](int, const TwoClerks::Round&) {
                const Recordset rows = clsEmployeeProfile().GetAttendance(Empnum);
                // Column 5 is read as the days without pay. If the employee has other than one
                // row, a negative row count is stored instead. Because every expected value is at
                // least 2, that entry can never match.
                left << (rows.rowCount() == 1 ? int(rows.text(0, 5).toDouble()) : -rows.rowCount());
            });
        QVector<int> winners;
        oneSavedOneRefused(rounds, winners);
        // For example, if clerk 1 wins round 2, the record must hold 2*2+1+2 = 7.
        for (int i = 0; i < winners.size(); ++i)
            QCOMPARE(left.at(i), 2 * i + winners.at(i) + 2);
    }

    // Both clerks opened the same grant; each sets another amount. The grant keeps the amount
    // of the clerk who saved.
    void allowanceGrant()
    {
        TestDatabase t;
        addEmployee(t.db());
        // Registers allowance code 0045 so the grant's code exists in the lookup before the first
        // save.
        t->run(Statement(QStringLiteral("LookupCodeAdd")).text("objAllowCode").text("0045").text("RICE SUBSIDY"));
        AllowanceGrant g;
        g.code = QStringLiteral("0045");
        g.description = QStringLiteral("RICE SUBSIDY");
        g.empnum = Empnum;
        g.dateGranted = QStringLiteral("03/15/2012");
        g.status = QStringLiteral("1 - ACTIVE");
        g.amount = QStringLiteral("100");
        QCOMPARE(clsAllowanceEntry(g).save(t.db(), QString()), 1);

        // Both copies start from the grant already on file; each round replaces them before any
        // save.
        std::vector<clsAllowanceEntry> opened(2, clsAllowanceEntry(g));
        QStringList left;
        TwoClerks clerks(t.url());
        const auto rounds = clerks.run(
            Rounds,
            [&](Database& db, int clerk, int) { opened[std::size_t(clerk)].save(db, QString()); },
            [&](int round) {
                const Recordset rows = clsEmployeeProfile().GetAllowance(Empnum);
                AllowanceGrant listed = g;
                // The listed copy is marked as opened from row 0 of the current list, so a clerk
                // whose row changed meanwhile is refused.
                listed.loaded = LoadedRow::of(QStringLiteral("sp_GetEmployeeAllowance"), Empnum, rows, 0);
                for (int clerk = 0; clerk < 2; ++clerk) {
                    opened[std::size_t(clerk)] = clsAllowanceEntry(listed);
                    // Amounts are 1000*(round+1)+clerk: round 0 gives 1000 and 1001, and round 11
                    // gives 12000 and 12001. Each one names its round and clerk.
                    opened[std::size_t(clerk)].amountText = QString::number(1000 * (round + 1) + clerk);
                }
            },
            [&](int, const TwoClerks::Round&) {
                const Recordset rows = clsEmployeeProfile().GetAllowance(Empnum);
                // Column 2 is read as the amount; a row count other than one is recorded as text
                // that no expected amount equals.
                left << (rows.rowCount() == 1 ? rows.text(0, 2) : QStringLiteral("%1 rows").arg(rows.rowCount()));
            });
        QVector<int> winners;
        oneSavedOneRefused(rounds, winners);
        for (int i = 0; i < winners.size(); ++i)
            QCOMPARE(left.at(i), QString::number(1000 * (i + 1) + winners.at(i)));
    }

    // Two overlapping advance leaves of one employee filed at the same moment: one is kept, the
    // other is refused for the days the first took.
    void advanceLeave()
    {
        TestDatabase t;
        addEmployee(t.db());
        // Value-initialized to false. An entry becomes true only when Save returned a refusal; the
        // arrays are sized by Rounds.
        std::array<std::array<bool, Rounds>, 2> refused{};
        QVector<int> kept;
        TwoClerks clerks(t.url());
        const auto rounds = clerks.run(
            Rounds,
            [&](Database& db, int clerk, int round) {
                clsLeavesAdvance::Leave l;
                l.code = clerk == 0 ? QStringLiteral("801") : QStringLiteral("802");
                l.description = QStringLiteral("VACATION");
                // Clerk 0 asks for March 1 to 5 and clerk 1 for March 3 to 7. They overlap on
                // March 3 to 5, so only one can be kept.
                l.start = QDate(2026, 3, 1 + clerk * 2);
                l.end = l.start.addDays(4);
                refused[std::size_t(clerk)][std::size_t(round)] = bool(clsLeavesAdvance::Save(db, Empnum, l));
            },
            [&](int) { t.db().query(QStringLiteral("test"), QStringLiteral("DELETE FROM tbpEmployeeLeaveAdvance")); },
            [&](int, const TwoClerks::Round&) {
                kept << t.db().run(Statement(QStringLiteral("sp_GetLeavesAdvance")).text(Empnum)).rowCount();
            });
        for (int round = 0; round < Rounds; ++round) {
            // A refusal here is returned by Save, not thrown, so both clerks count as saved. The
            // round passes only when exactly one leave is kept and exactly one clerk got a
            // refusal.
            QVERIFY2(rounds.at(round).savedCount() == 2, qPrintable(TwoClerks::describe(rounds)));
            QCOMPARE(kept.at(round), 1);
            QCOMPARE(int(refused[0][std::size_t(round)]) + int(refused[1][std::size_t(round)]), 1);
        }
    }
};

// Runs the slots as a test program without a GUI application.
QTEST_GUILESS_MAIN(tst_concurrentsaves_attendance)
#include "tst_concurrentsaves_attendance.moc"
