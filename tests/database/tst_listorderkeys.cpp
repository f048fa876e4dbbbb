// The lists by position title, by job level and by training title read their order from a copy
// the database keeps beside each employee (the position's title and level) and each training
// (the title's description): whatever is written, by whoever writes it, each copy is what the
// lists would join, and a copy is never left behind by a change made at the same moment. The
// months the lists by department and a date's month sort by follow their dates.
#include "database/Transaction.h"
#include "support/TestDatabase.h"
#include "support/TwoClerks.h"

#include <QThread>
#include <QtTest>

namespace {

using S = QString;

// The employees whose copies differ from the position their code names (codes matched letter
// case aside, as the lists join them), and the trainings whose copy differs from their title's.
const QString StalePositions = S(
    "SELECT COUNT(*) AS n FROM tbpMaster m LEFT JOIN tbcPosition p ON UPPER(p.Code) = UPPER(m.PositionCode) "
    "WHERE m.PositionSortName <> COALESCE(p.Description, m.PositionCode) "
    "   OR m.PositionSortLevel <> COALESCE(NULLIF(p.PositionLevel, ''), '0')");
const QString StaleTrainings = S(
    "SELECT COUNT(*) AS n FROM tbpEmployeeTraining t "
    "LEFT JOIN tbcLookupCodes l ON l.ListName = 'objTrainingTitle' AND UPPER(l.Code) = UPPER(t.TrainingTitleCode) "
    "WHERE t.TrainingSortTitle <> COALESCE(l.Description, t.TrainingTitleCode)");

void run(Database& db, const QString& sql)
{
    db.query(S("test"), sql);
}

qint64 count(Database& db, const QString& sql)
{
    return db.query(S("test"), sql).number(0, 0);
}

// Two positions, a training title and a venue (another list, with a code alike); four employees:
// two of the nurse's position (one typed in small letters), one of a position not on file, one
// clerk; trainings of the title, of its code in small letters, and of a title not on file.
void writeFixture(Database& db)
{
    run(db, S("INSERT INTO tbcPosition (Code, Description, PositionLevel) VALUES ('NURSE', 'STAFF NURSE', '3'), "
              "('CLERK', 'CLERK I', '')"));
    run(db, S("INSERT INTO tbcLookupCodes (ListName, Code, Description) VALUES ('objTrainingTitle', 'BLS', "
              "'BASIC LIFE SUPPORT'), ('objTrainingVenue', 'ACLS', 'AUDITORIUM')"));
    run(db, S("INSERT INTO tbpMaster (Empnum, Lastname, Firstname, PositionCode) VALUES ('E1', 'A', 'A', 'NURSE'), "
              "('E2', 'B', 'B', 'nurse'), ('E3', 'C', 'C', 'ORPHAN'), ('E4', 'D', 'D', 'CLERK')"));
    run(db, S("INSERT INTO tbpEmployeeTraining (Empnum, DateStart, TrainingTitleCode) VALUES ('E1', '2024-01-10', 'BLS'), "
              "('E2', '2024-01-10', 'bls'), ('E3', '2024-02-10', 'ACLS')"));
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
    }
    void copiesFollowEveryChange()
    {
        QFETCH(QString, change);
        TestDatabase t;
        writeFixture(t.db());
        if (!change.isEmpty())
            run(t.db(), change);
        QCOMPARE(count(t.db(), StalePositions), 0);
        QCOMPARE(count(t.db(), StaleTrainings), 0);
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
    // clerk gives an employee that position (or adds a training of that title): once both are
    // saved, the employee or the training has the new title, never the one from before.
    void aChangeAtTheSameMomentIsNotLeftBehind_data()
    {
        QTest::addColumn<QString>("retitle");
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("reset");
        QTest::addColumn<QString>("stale");
        QTest::newRow("position") << S("UPDATE tbcPosition SET Description = 'TITLE %1' WHERE Code = 'NURSE'")
                                  << S("UPDATE tbpMaster SET PositionCode = 'NURSE' WHERE Empnum = 'E4'")
                                  << S("UPDATE tbpMaster SET PositionCode = 'CLERK' WHERE Empnum = 'E4'") << StalePositions;
        QTest::newRow("training title")
            << S("UPDATE tbcLookupCodes SET Description = 'TITLE %1' WHERE ListName = 'objTrainingTitle' AND Code = 'BLS'")
            << S("INSERT INTO tbpEmployeeTraining (Empnum, DateStart, TrainingTitleCode) VALUES ('E4', '2024-05-01', 'BLS')")
            << S("DELETE FROM tbpEmployeeTraining WHERE Empnum = 'E4'") << StaleTrainings;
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
};

QTEST_GUILESS_MAIN(tst_listorderkeys)
#include "tst_listorderkeys.moc"
