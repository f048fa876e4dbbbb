// A summary read a turn of employees at a time gives the rows of the same grouping read in one
// statement, in the same order: groups that only some turns hold (an item paid to the first
// employees only, one to the last ones only) in their place, sums and counts added up, the
// greatest text kept, nothing for no line. Runs on SQLite, and on PostgreSQL when
// PERSONNEL_TEST_PG is set.
#include "database/Currency.h"
#include "database/Database.h"
#include "database/ResultCursor.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportTurns.h"
#include "support/TestDatabase.h"

#include <QtTest>

namespace {

const QString Grouped = QStringLiteral(
    "SELECT Kind, Item, MAX(Label) AS \"Label\", COUNT(DISTINCT Emp) AS \"Employees\", COUNT(*) AS \"Lines\", "
    "SUM(Amount) AS \"Amount\", SUM(Hours) AS \"TstHours\" FROM tstLine WHERE %1 GROUP BY Kind, Item ORDER BY Kind, Item");

// The lines of 45 employees: item A to everyone, B to the last ten only, E and Z to the first four
// only, M to the last two only, C to every other one (twice each), a label that differs from one
// employee to the next, amounts (one missing) and hours.
void writeLines(Database& db)
{
    db.command(QStringLiteral("test"), QStringLiteral("CREATE TABLE tstLine (Emp INTEGER NOT NULL, Kind TEXT NOT NULL, Item TEXT NOT NULL, "
                                                      "Label TEXT, Amount INTEGER, Hours REAL)"));
    QStringList rows;
    const auto line = [&rows](int emp, const char* kind, const char* item, const QString& amount) {
        rows << QStringLiteral("(%1, '%2', '%3', 'label %4', %5, %6)").arg(emp).arg(QLatin1String(kind), QLatin1String(item)).arg(emp % 7).arg(amount).arg(emp * 0.25);
    };
    for (int emp = 1; emp <= 45; ++emp) {
        line(emp, "1", "A", QString::number(emp * 10000 + 1));
        if (emp > 35)
            line(emp, "1", "B", QString::number(emp * 5000));
        if (emp <= 4) {
            line(emp, "2", "E", emp == 2 ? QStringLiteral("NULL") : QString::number(70000));
            line(emp, "2", "Z", QString::number(30000));
        }
        if (emp >= 44)
            line(emp, "2", "M", QString::number(10000));
        if (emp % 2 == 0) {
            line(emp, "1", "C", QString::number(2500));
            line(emp, "1", "C", QString::number(2500));
        }
    }
    db.command(QStringLiteral("test"), QStringLiteral("INSERT INTO tstLine VALUES ") + rows.join(QStringLiteral(", ")));
}

// The rows of a result, the amount column read as an amount.
QList<QVector<QVariant>> readAll(ResultCursor& cursor)
{
    QList<QVector<QVariant>> rows;
    while (cursor.next())
        rows << cursor.row();
    return rows;
}

std::unique_ptr<ResultCursor> openRead(Database& db, const QString& sql, const QHash<QString, SqlValue>& values)
{
    std::unique_ptr<ResultCursor> cursor = db.openSelect(QStringLiteral("test"), sql, values);
    cursor->declareKind(cursor->columnIndex(QStringLiteral("Amount")), ColumnKind::Amount);
    return cursor;
}

} // namespace

class tst_reportturns : public QObject {
    Q_OBJECT

private slots:
    void turnsGiveTheGroupingOfOneRead_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("firstTurn");
        QTest::addColumn<int>("employees");   // keys, some past the last employee with lines
        QTest::newRow("a key a turn at first") << 1 << 1 << 50;
        QTest::newRow("blocks of three") << 3 << 6 << 47;
        QTest::newRow("one turn") << 50 << 200 << 45;
    }

    void turnsGiveTheGroupingOfOneRead()
    {
        QFETCH(int, block);
        QFETCH(int, firstTurn);
        QFETCH(int, employees);
        TestDatabase t;
        writeLines(t.db());
        std::unique_ptr<ResultCursor> whole = openRead(t.db(), Grouped.arg(QStringLiteral("1 = 1")), {});
        const QStringList columns = whole->columnNames();
        const QList<QVector<QVariant>> expected = readAll(*whole);
        whole.reset();
        QCOMPARE(expected.size(), 6);

        ReportTurnKeys keys(block);
        for (int emp = 1; emp <= employees; ++emp)
            keys.add(emp);
        int opened = 0;
        ReportTurns turns(
            QStringLiteral("test"), keys, {QStringLiteral("Kind"), QStringLiteral("Item")},
            [&](const SqlValue& first, const SqlValue& last) {
                ++opened;
                return openRead(t.db(), Grouped.arg(QStringLiteral("Emp BETWEEN :TurnFirst AND :TurnLast")),
                                {{QStringLiteral("TurnFirst"), first}, {QStringLiteral("TurnLast"), last}});
            },
            firstTurn);
        QCOMPARE(turns.columnNames(), columns);
        QList<QVector<QVariant>> got;
        while (turns.next())
            got << turns.row();
        QCOMPARE(got.size(), expected.size());
        for (int r = 0; r < got.size(); ++r) {
            for (int c = 0; c < columns.size(); ++c) {
                const QVariant& a = got[r][c];
                const QVariant& b = expected[r][c];
                const bool same = a.metaType() == QMetaType::fromType<Currency>()
                    ? b.metaType() == a.metaType() && a.value<Currency>() == b.value<Currency>()
                    : (c == columns.indexOf(QStringLiteral("TstHours"), 0) ? qFuzzyCompare(a.toDouble(), b.toDouble())
                                                                      : a.toString() == b.toString());
                QVERIFY2(same, qPrintable(QStringLiteral("row %1, %2: %3 against %4")
                                              .arg(r)
                                              .arg(columns[c], a.toString(), b.toString())));
            }
        }
        if (block == 1)
            QVERIFY2(opened >= 4, qPrintable(QString::number(opened)));
    }

    // No employee at all: one reading gives the columns, and no row.
    void noKeyGivesTheColumnsAndNoRow()
    {
        TestDatabase t;
        writeLines(t.db());
        ReportTurns turns(QStringLiteral("test"), ReportTurnKeys(), {QStringLiteral("Kind"), QStringLiteral("Item")},
                          [&](const SqlValue& first, const SqlValue& last) {
                              return openRead(t.db(), Grouped.arg(QStringLiteral("Emp BETWEEN :TurnFirst AND :TurnLast")),
                                              {{QStringLiteral("TurnFirst"), first}, {QStringLiteral("TurnLast"), last}});
                          });
        QVERIFY(turns.columnNames().contains(QStringLiteral("Amount"), Qt::CaseInsensitive));
        QVERIFY(!turns.next());
    }

    void groupedByAColumnTheStatementLacksIsRefused()
    {
        TestDatabase t;
        writeLines(t.db());
        ReportTurnKeys keys;
        keys.add(1);
        try {
            ReportTurns turns(QStringLiteral("REPORTS/X.RPT"), keys, {QStringLiteral("Department")},
                              [&](const SqlValue& first, const SqlValue& last) {
                                  return openRead(t.db(), Grouped.arg(QStringLiteral("Emp BETWEEN :TurnFirst AND :TurnLast")),
                                                  {{QStringLiteral("TurnFirst"), first}, {QStringLiteral("TurnLast"), last}});
                              });
            QFAIL("a grouped column the statement does not give was taken");
        } catch (const ReportError& e) {
            QVERIFY2(e.message().contains(QStringLiteral("REPORTS/X.RPT")) && e.message().contains(QStringLiteral("Department")),
                     qPrintable(e.message()));
        }
    }
};

QTEST_GUILESS_MAIN(tst_reportturns)
#include "tst_reportturns.moc"
