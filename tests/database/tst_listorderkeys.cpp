// The lists by position title, by job level and by training title, the plantilla's lists by
// position and the report of offenses, read their order from a copy the database keeps beside
// each employee (the position's title and level), each plantilla item (its position's title),
// each training (the title's description) and each offense (the employee's name), and on
// PostgreSQL the list by salary from the rate and name kept apart from each employee:
// whatever is written, by whoever writes it, each copy is what the lists would join, and a copy is
// never left behind by a change made at the same moment. The months the lists by department and a
// date's month sort by follow their dates.
#include "database/Transaction.h"
#include "platform/report/ReportDocument.h"
#include "startup/modReports.h"
#include "support/TestDatabase.h"
#include "support/TwoClerks.h"

#include <QThread>
#include <QtTest>

#include <atomic>

namespace {

using S = QString;

// The employees whose copies differ from the position their code names (codes matched letter
// case aside, as the lists join them), and the trainings whose copy differs from their title's.
const QString StalePositions = S(
    "SELECT COUNT(*) AS n FROM tbpMaster m LEFT JOIN tbcPosition p ON UPPER(p.Code) = UPPER(m.PositionCode) "
    "WHERE m.PositionSortName <> COALESCE(p.Description, m.PositionCode) "
    "   OR m.PositionSortLevel <> COALESCE(NULLIF(p.PositionLevel, ''), '0')");
const QString StaleItems = S(
    "SELECT COUNT(*) AS n FROM tbpPlantillaItem i LEFT JOIN tbcPosition p ON UPPER(p.Code) = UPPER(i.PositionCode) "
    "WHERE i.PositionSortName <> COALESCE(p.Description, i.PositionCode)");
const QString StaleTrainings = S(
    "SELECT COUNT(*) AS n FROM tbpEmployeeTraining t "
    "LEFT JOIN tbcLookupCodes l ON l.ListName = 'objTrainingTitle' AND UPPER(l.Code) = UPPER(t.TrainingTitleCode) "
    "WHERE t.TrainingSortTitle <> COALESCE(l.Description, t.TrainingTitleCode)");
// The offenses whose copy differs from their number's 201 name (empty without a 201 file).
const QString StaleOffenses = S(
    "SELECT COUNT(*) AS n FROM tbpEmployeeOffense o LEFT JOIN tbpMaster m ON m.Empnum = o.Empnum "
    "WHERE o.EmployeeLastname <> COALESCE(m.Lastname, '') OR o.EmployeeFirstname <> COALESCE(m.Firstname, '') "
    "   OR o.EmployeeMiddlename <> COALESCE(m.Middlename, '')");

// PostgreSQL: the 201 files whose rate order copy is missing, left over or unlike their rate and name.
const QString StaleRateOrders = S(
    "SELECT COUNT(*) AS n FROM tbpMaster m FULL JOIN tbpMasterRateOrder o ON o.Empnum = m.Empnum "
    "WHERE m.Empnum IS NULL OR o.Empnum IS NULL OR (o.MonthRate, o.Lastname, o.Firstname, o.Middlename) "
    "   IS DISTINCT FROM (m.MonthRate, m.Lastname, m.Firstname, m.Middlename)");

void run(Database& db, const QString& sql)
{
    db.query(S("test"), sql);
}

qint64 count(Database& db, const QString& sql)
{
    return db.query(S("test"), sql).number(0, 0);
}

// The report of offenses as printed with no filter: per offense its employee's number, then the
// offense's code, start and end ("E1 01 2024-03-01 2024-03-05").
QStringList printedOffenses(Database& db)
{
    const auto report = ReportDocument::open(ResolveReportFile(S("REPORTS/OFFENSES.RPT")));
        report->run(db);
    QStringList out;
    QString empnum;
    for (const ReportRow& row : report->rows().rows) {
        if (row.kind == ReportRow::Kind::GroupHeader)
            empnum = row.label.section(QLatin1Char(' '), 0, 0);
        else if (row.kind == ReportRow::Kind::Detail)
            out << QStringList{empnum, row.cells.value(0).toString(), row.cells.value(2).toDate().toString(Qt::ISODate),
                               row.cells.value(3).toDate().toString(Qt::ISODate)}
                       .join(QLatin1Char(' '));
    }
    return out;
}

// Two positions, a training title and a venue (another list, with a code alike); four employees
// and four plantilla items: two of the nurse's position (one typed in small letters), one of a
// position not on file, one clerk; trainings of the title, of its code in small letters, and of a title not on file;
// offenses of two employees (one of them two) and of a number with no 201 file.
void writeFixture(Database& db)
{
    run(db, S("INSERT INTO tbcPosition (Code, Description, PositionLevel) VALUES ('NURSE', 'STAFF NURSE', '3'), "
              "('CLERK', 'CLERK I', '')"));
    run(db, S("INSERT INTO tbcLookupCodes (ListName, Code, Description) VALUES ('objTrainingTitle', 'BLS', "
              "'BASIC LIFE SUPPORT'), ('objTrainingVenue', 'ACLS', 'AUDITORIUM')"));
    run(db, S("INSERT INTO tbpMaster (Empnum, Lastname, Firstname, PositionCode) VALUES ('E1', 'A', 'A', 'NURSE'), "
              "('E2', 'B', 'B', 'nurse'), ('E3', 'C', 'C', 'ORPHAN'), ('E4', 'D', 'D', 'CLERK')"));
    run(db, S("INSERT INTO tbpPlantillaItem (Item, Page, ItemType, DupCount, PositionCode) VALUES ('1', '1', 'V', '1', "
              "'NURSE'), ('2', '1', 'V', '1', 'nurse'), ('3', '1', 'V', '1', 'ORPHAN'), ('4', '1', 'V', '1', 'CLERK')"));
    run(db, S("INSERT INTO tbpEmployeeTraining (Empnum, DateStart, TrainingTitleCode) VALUES ('E1', '2024-01-10', 'BLS'), "
              "('E2', '2024-01-10', 'bls'), ('E3', '2024-02-10', 'ACLS')"));
    run(db, S("UPDATE tbpMaster SET Middlename = 'M' WHERE Empnum = 'E1'"));
    run(db, S("INSERT INTO tbpEmployeeOffense (Empnum, OffenseCode, DateStart, DateEnd) VALUES ('E1', '01', '2024-01-10', "
              "'2024-01-10'), ('E1', '02', '2024-03-10', '2024-03-12'), ('E3', '01', '2024-02-10', '2024-02-10'), "
              "('E9', '03', '2024-04-01', '2024-04-05')"));
}

} // namespace

class tst_listorderkeys : public QObject {
    Q_OBJECT

private slots:
    // One change per row, made as any writer would make it (the windows' saves are such writes):
    // afterwards no copy differs from what the lists join.
    void copiesFollowEveryChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("as written") << S();
        QTest::newRow("position's title changed") << S("UPDATE tbcPosition SET Description = 'HEAD NURSE' WHERE Code = 'NURSE'");
        QTest::newRow("position's level changed") << S("UPDATE tbcPosition SET PositionLevel = '10' WHERE Code = 'NURSE'");
        QTest::newRow("position's level emptied") << S("UPDATE tbcPosition SET PositionLevel = '' WHERE Code = 'NURSE'");
        QTest::newRow("position recoded") << S("UPDATE tbcPosition SET Code = 'RN' WHERE Code = 'NURSE'");
        QTest::newRow("position recoded to a code held") << S("UPDATE tbcPosition SET Code = 'ORPHAN' WHERE Code = 'CLERK'");
        QTest::newRow("position recoded in other letters") << S("UPDATE tbcPosition SET Code = 'Nurse' WHERE Code = 'NURSE'");
        QTest::newRow("position removed") << S("DELETE FROM tbcPosition WHERE Code = 'NURSE'");
        QTest::newRow("position added for a code held")
            << S("INSERT INTO tbcPosition (Code, Description, PositionLevel) VALUES ('orphan', 'ORDERLY', '1')");
        QTest::newRow("employee given another position") << S("UPDATE tbpMaster SET PositionCode = 'CLERK' WHERE Empnum = 'E1'");
        QTest::newRow("employee given a position not on file")
            << S("UPDATE tbpMaster SET PositionCode = 'NONE' WHERE Empnum = 'E4'");
        QTest::newRow("employee added")
            << S("INSERT INTO tbpMaster (Empnum, Lastname, Firstname, PositionCode) VALUES ('E5', 'E', 'E', 'Clerk')");
        QTest::newRow("item given another position") << S("UPDATE tbpPlantillaItem SET PositionCode = 'CLERK' WHERE Item = '1'");
        QTest::newRow("item given a position not on file")
            << S("UPDATE tbpPlantillaItem SET PositionCode = 'NONE' WHERE Item = '4'");
        QTest::newRow("item renumbered") << S("UPDATE tbpPlantillaItem SET Item = '9' WHERE Item = '2'");
        QTest::newRow("item added")
            << S("INSERT INTO tbpPlantillaItem (Item, Page, ItemType, DupCount, PositionCode) VALUES ('5', '1', 'V', '1', 'Clerk')");
        QTest::newRow("title's description changed")
            << S("UPDATE tbcLookupCodes SET Description = 'BLS REFRESHER' WHERE ListName = 'objTrainingTitle' AND Code = 'BLS'");
        QTest::newRow("title recoded")
            << S("UPDATE tbcLookupCodes SET Code = 'BLS2' WHERE ListName = 'objTrainingTitle' AND Code = 'BLS'");
        QTest::newRow("title removed") << S("DELETE FROM tbcLookupCodes WHERE ListName = 'objTrainingTitle' AND Code = 'BLS'");
        QTest::newRow("title added for a code held")
            << S("INSERT INTO tbcLookupCodes (ListName, Code, Description) VALUES ('objTrainingTitle', 'ACLS', 'ADVANCED')");
        QTest::newRow("another list's code alike described anew")
            << S("UPDATE tbcLookupCodes SET Description = 'HALL' WHERE ListName = 'objTrainingVenue' AND Code = 'ACLS'");
        QTest::newRow("another list's entry moved to the titles")
            << S("UPDATE tbcLookupCodes SET ListName = 'objTrainingTitle' WHERE ListName = 'objTrainingVenue'");
        QTest::newRow("training given another title")
            << S("UPDATE tbpEmployeeTraining SET TrainingTitleCode = 'ACLS' WHERE Empnum = 'E1'");
        QTest::newRow("training added")
            << S("INSERT INTO tbpEmployeeTraining (Empnum, DateStart, TrainingTitleCode) VALUES ('E4', '2024-03-01', 'Bls')");
        QTest::newRow("employee renamed") << S("UPDATE tbpMaster SET Lastname = 'Z' WHERE Empnum = 'E1'");
        QTest::newRow("employee's first name changed") << S("UPDATE tbpMaster SET Firstname = 'Z' WHERE Empnum = 'E3'");
        QTest::newRow("employee's middle name emptied") << S("UPDATE tbpMaster SET Middlename = '' WHERE Empnum = 'E1'");
        QTest::newRow("employee renumbered") << S("UPDATE tbpMaster SET Empnum = 'E8' WHERE Empnum = 'E1'");
        QTest::newRow("employee renumbered to a number with offenses")
            << S("UPDATE tbpMaster SET Empnum = 'E9' WHERE Empnum = 'E3'");
        QTest::newRow("employee removed") << S("DELETE FROM tbpMaster WHERE Empnum = 'E1'");
        QTest::newRow("employee's rate changed") << S("UPDATE tbpMaster SET MonthRate = 250000000 WHERE Empnum = 'E2'");
        QTest::newRow("every employee raised") << S("UPDATE tbpMaster SET MonthRate = MonthRate + 10000000");
        QTest::newRow("201 file saved again over itself")
            << S("INSERT INTO tbpMaster (Empnum, Lastname, MonthRate) VALUES ('E4', 'Q', 5), ('E6', 'F', 7) "
                 "ON CONFLICT (Empnum) DO UPDATE SET Lastname = excluded.Lastname, MonthRate = excluded.MonthRate");
        QTest::newRow("employee added for a number with offenses")
            << S("INSERT INTO tbpMaster (Empnum, Lastname, Firstname, Middlename) VALUES ('E9', 'N', 'N', 'N')");
        QTest::newRow("offense added")
            << S("INSERT INTO tbpEmployeeOffense (Empnum, OffenseCode, DateStart, DateEnd) VALUES ('E4', '01', '2024-05-01', "
                 "'2024-05-01')");
        QTest::newRow("offense added for a number with no 201 file")
            << S("INSERT INTO tbpEmployeeOffense (Empnum, OffenseCode, DateStart, DateEnd) VALUES ('E7', '01', '2024-05-01', "
                 "'2024-05-01')");
        QTest::newRow("offense saved again")
            << S("INSERT INTO tbpEmployeeOffense (Empnum, OffenseCode, DateStart, DateEnd, Penalty) VALUES ('E1', '01', "
                 "'2024-01-10', '2024-01-10', 'WARNING') ON CONFLICT (Empnum, OffenseCode, DateStart, DateEnd) "
                 "DO UPDATE SET Penalty = excluded.Penalty");
        QTest::newRow("offense given to another employee")
            << S("UPDATE tbpEmployeeOffense SET Empnum = 'E2' WHERE Empnum = 'E1' AND OffenseCode = '02'");
        QTest::newRow("offense given to a number with no 201 file")
            << S("UPDATE tbpEmployeeOffense SET Empnum = 'E7' WHERE Empnum = 'E3'");
        QTest::newRow("offense of no 201 file given to an employee")
            << S("UPDATE tbpEmployeeOffense SET Empnum = 'E4' WHERE Empnum = 'E9'");
    }
    void copiesFollowEveryChange()
    {
        QFETCH(QString, change);
        TestDatabase t;
        writeFixture(t.db());
        if (!change.isEmpty())
            run(t.db(), change);
        QCOMPARE(count(t.db(), StalePositions), 0);
        QCOMPARE(count(t.db(), StaleItems), 0);
        QCOMPARE(count(t.db(), StaleTrainings), 0);
        QCOMPARE(count(t.db(), StaleOffenses), 0);
        if (TestDatabase::onPostgres())
            QCOMPARE(count(t.db(), StaleRateOrders), 0);
    }

    // The lists by the month of the casual, probationary or regularization date sort by a month
    // the database works out from the date: it is the date's month as the lists once cut it from
    // the date's text ("MM"), for a date written, changed or emptied, and none without a date.
    void monthsFollowTheirDates_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("month");
        for (const char* column : {"CasualDate", "ProbationaryDate", "RegularizationDate"}) {
            const QString date = QString::fromLatin1(column);
            QTest::addRow("%s", column) << date << date.chopped(4) + S("Month");
        }
    }
    void monthsFollowTheirDates()
    {
        QFETCH(QString, date);
        QFETCH(QString, month);
        TestDatabase t;
        run(t.db(), S("INSERT INTO tbpMaster (Empnum, Lastname, Firstname, %1) VALUES ('E1', 'A', 'A', '2024-01-31'), "
                      "('E2', 'B', 'B', '2023-12-01'), ('E3', 'C', 'C', NULL), ('E4', 'D', 'D', '2024-09-09')").arg(date));
        run(t.db(), S("UPDATE tbpMaster SET %1 = '2022-10-05' WHERE Empnum = 'E4'").arg(date));
        run(t.db(), S("UPDATE tbpMaster SET %1 = NULL WHERE Empnum = 'E2'").arg(date));
        run(t.db(), S("UPDATE tbpMaster SET %1 = '2021-07-15' WHERE Empnum = 'E3'").arg(date));
        const QString differs = S("SELECT COUNT(*) AS n FROM tbpMaster WHERE %2 IS DISTINCT FROM SUBSTR(CAST(%1 AS TEXT), 6, 2)");
        QCOMPARE(count(t.db(), differs.arg(date, month)), 0);
        QCOMPARE(count(t.db(), S("SELECT COUNT(*) AS n FROM tbpMaster WHERE %1 IN ('01', '07', '10')").arg(month)), 3);
    }

    // A clerk changes a position's title (or a training title's description) while another
    // clerk gives an employee or a plantilla item that position (or adds a training of that
    // title): once both are saved, the employee, the item or the training has the new title,
    // never the one from before.
    void aChangeAtTheSameMomentIsNotLeftBehind_data()
    {
        QTest::addColumn<QString>("retitle");
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("reset");
        QTest::addColumn<QString>("stale");
        QTest::newRow("position") << S("UPDATE tbcPosition SET Description = 'TITLE %1' WHERE Code = 'NURSE'")
                                  << S("UPDATE tbpMaster SET PositionCode = 'NURSE' WHERE Empnum = 'E4'")
                                  << S("UPDATE tbpMaster SET PositionCode = 'CLERK' WHERE Empnum = 'E4'") << StalePositions;
        QTest::newRow("plantilla item's position")
            << S("UPDATE tbcPosition SET Description = 'TITLE %1' WHERE Code = 'NURSE'")
            << S("UPDATE tbpPlantillaItem SET PositionCode = 'NURSE' WHERE Item = '4'")
            << S("UPDATE tbpPlantillaItem SET PositionCode = 'CLERK' WHERE Item = '4'") << StaleItems;
        QTest::newRow("training title")
            << S("UPDATE tbcLookupCodes SET Description = 'TITLE %1' WHERE ListName = 'objTrainingTitle' AND Code = 'BLS'")
            << S("INSERT INTO tbpEmployeeTraining (Empnum, DateStart, TrainingTitleCode) VALUES ('E4', '2024-05-01', 'BLS')")
            << S("DELETE FROM tbpEmployeeTraining WHERE Empnum = 'E4'") << StaleTrainings;
        QTest::newRow("employee's name")
            << S("UPDATE tbpMaster SET Lastname = 'NAME %1' WHERE Empnum = 'E4'")
            << S("INSERT INTO tbpEmployeeOffense (Empnum, OffenseCode, DateStart, DateEnd) VALUES ('E4', '01', '2024-05-01', "
                 "'2024-05-01')")
            << S("DELETE FROM tbpEmployeeOffense WHERE Empnum = 'E4'") << StaleOffenses;
    }
    void aChangeAtTheSameMomentIsNotLeftBehind()
    {
        QFETCH(QString, retitle);
        QFETCH(QString, write);
        QFETCH(QString, reset);
        QFETCH(QString, stale);
        TestDatabase t;
        writeFixture(t.db());
        TwoClerks clerks(t.url());
        QStringList behind;
        const auto rounds = clerks.run(
            12,
            [&](Database& db, int clerk, int round) {
                if (clerk == 0) {
                    Transaction tx(db);
                    run(db, retitle.arg(round));
                    QThread::msleep(30);   // the change stays open while the other clerk writes
                    tx.commit();
                } else {
                    run(db, write);
                }
            },
            [&](int) { run(t.db(), reset); },
            [&](int round, const TwoClerks::Round&) {
                if (count(t.db(), stale) != 0)
                    behind << S("round %1").arg(round);
            });
        for (const TwoClerks::Round& r : rounds)
            QVERIFY2(r.savedCount() == 2, qPrintable(TwoClerks::describe(rounds)));
        QVERIFY2(behind.isEmpty(), qPrintable(S("a copy kept the title from before: ") + behind.join(S(", "))));
    }

    // An offense is written in a transaction that stays open while a clerk renames its employee:
    // the rename goes through at once (the offense holds no 201 row), and the offense, committed
    // after it, takes the new name. (SQLite takes one writer at a time: there the rename waits.)
    void renameIsNotHeldByAnOpenOffenseWrite()
    {
        if (!TestDatabase::onPostgres())
            QSKIP("SQLite takes one writer at a time");
        TestDatabase t;
        writeFixture(t.db());
        std::atomic<int> written{-1}, renamed{-1};
        QStringList behind;
        TwoClerks clerks(t.url());
        const auto rounds = clerks.run(
            8,
            [&](Database& db, int clerk, int round) {
                if (clerk == 0) {
                    TwoClerks::awaitRound(written, round);
                    run(db, S("UPDATE tbpMaster SET Lastname = 'NAME %1' WHERE Empnum = 'E4'").arg(round));
                    renamed = round;
                } else {
                    Transaction tx(db);
                    run(db, S("INSERT INTO tbpEmployeeOffense (Empnum, OffenseCode, DateStart, DateEnd) "
                              "VALUES ('E4', '01', '2024-05-01', '2024-05-01')"));
                    written = round;
                    TwoClerks::awaitRound(renamed, round);
                    tx.commit();
                }
            },
            [&](int) { run(t.db(), S("DELETE FROM tbpEmployeeOffense WHERE Empnum = 'E4'")); },
            [&](int round, const TwoClerks::Round&) {
                const Recordset names =
                    t->query(S("names"), S("SELECT EmployeeLastname FROM tbpEmployeeOffense WHERE Empnum = 'E4'"));
                if (names.rowCount() != 1 || names.text(0, 0) != S("NAME %1").arg(round))
                    behind << S("round %1").arg(round);
            });
        for (const TwoClerks::Round& r : rounds)
            QVERIFY2(r.savedCount() == 2, qPrintable(TwoClerks::describe(rounds)));
        QVERIFY2(behind.isEmpty(), qPrintable(S("an offense kept the name from before: ") + behind.join(S(", "))));
    }

    // The report of offenses prints them by the employee's name, two employees of one name by
    // number, each one's offenses by start, then code, then end; an employee renamed moves with
    // the name, and an offense of a number with no 201 file is not printed.
    void offensesPrintInNameOrder()
    {
        TestDatabase t;
        run(t.db(), S("INSERT INTO tbpMaster (Empnum, Lastname, Firstname) VALUES ('E1', 'SAME', 'ANN'), "
                      "('E2', 'BAKER', 'ZOE'), ('E0', 'SAME', 'ANN')"));
        run(t.db(), S("INSERT INTO tbpEmployeeOffense (Empnum, OffenseCode, DateStart, DateEnd) VALUES "
                      "('E1', '02', '2024-03-01', '2024-03-01'), ('E1', '01', '2024-03-01', '2024-03-05'), "
                      "('E1', '01', '2024-03-01', '2024-03-02'), ('E1', '03', '2024-01-01', '2024-01-01'), "
                      "('E2', '01', '2024-02-01', '2024-02-01'), ('E0', '01', '2024-06-01', '2024-06-01'), "
                      "('E9', '01', '2024-01-01', '2024-01-01')"));
        const QStringList same = {S("E0 01 2024-06-01 2024-06-01"), S("E1 03 2024-01-01 2024-01-01"),
                                  S("E1 01 2024-03-01 2024-03-02"), S("E1 01 2024-03-01 2024-03-05"),
                                  S("E1 02 2024-03-01 2024-03-01")};
        const QString baker = S("E2 01 2024-02-01 2024-02-01");
        QCOMPARE(printedOffenses(t.db()), QStringList{baker} + same);
        run(t.db(), S("UPDATE tbpMaster SET Lastname = 'TAN' WHERE Empnum = 'E2'"));
        QCOMPARE(printedOffenses(t.db()), same + QStringList{baker});
    }
};

QTEST_GUILESS_MAIN(tst_listorderkeys)
#include "tst_listorderkeys.moc"
