// Ages in years, months and days.
#include "startup/clsAge.h"
#include "startup/modPersonnel.h"

#include <QDate>
#include <QtTest>

// Checks clsAge against a table of birth and current dates, both in MM/dd/yyyy, and checks how the
// shared instance fills in a current date left empty.
class tst_clsage : public QObject {
    Q_OBJECT
private slots:
    void computeAge_data()
    {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("years");
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("days");
        // Expected values, worked for the first row: from 03/15/1980 to 01/10/2024 the day 10 is
        // short of 15, so a month is borrowed, giving 16 days left in December plus 10 = 26.
        // January then falls short of March, so a year is borrowed: 12 + 1 − 1 − 3 = 9 months and
        // 2023 − 1980 = 43 years.
        QTest::newRow("borrows a month and a year") << "03/15/1980" << "01/10/2024" << 43 << 9 << 26;
        QTest::newRow("birthday") << "03/15/1980" << "03/15/2024" << 44 << 0 << 0;
        QTest::newRow("day before birthday") << "03/15/1980" << "03/14/2024" << 43 << 11 << 28;
        QTest::newRow("31st after a short February") << "01/31/2000" << "03/01/2024" << 24 << 1 << 1;
        QTest::newRow("31st, next day counts on") << "01/31/2000" << "03/02/2024" << 24 << 1 << 2;
        QTest::newRow("31st after a 30-day month") << "01/31/2000" << "05/01/2024" << 24 << 3 << 1;
        QTest::newRow("31st on leap day") << "01/31/2000" << "02/29/2024" << 24 << 0 << 29;
        QTest::newRow("born on leap day") << "02/29/2000" << "02/28/2001" << 0 << 11 << 30;
        QTest::newRow("same day") << "06/01/2024" << "06/01/2024" << 0 << 0 << 0;
        // A birth date after the current one gives all zeros, not negative counts, and so does a
        // date box left blank.
        QTest::newRow("not yet born") << "06/02/2024" << "06/01/2024" << 0 << 0 << 0;
        QTest::newRow("no birth date") << "--/--/----" << "06/01/2024" << 0 << 0 << 0;
    }
    void computeAge()
    {
        QFETCH(QString, birth);
        QFETCH(QString, current);
        QFETCH(int, years);
        QFETCH(int, months);
        QFETCH(int, days);
        clsAge age;
        age.ComputeAge(birth, current);
        QCOMPARE(age.Years(), years);
        QCOMPARE(age.Months(), months);
        QCOMPARE(age.Days(), days);
        // No row, including the 31st and leap-day rows, may end with negative days.
        QVERIFY(age.Days() >= 0);
    }

    void emptyCurrentDateBecomesToday()
    {
        clsAge& age = objAge();
        // The shared instance reads 0 years here because computeAge works only on local instances
        // and never touches it.
        QCOMPARE(age.Years(), 0);   // nothing computed yet
        const QDate today = QDate::currentDate();
        QString current;
        // The current date is passed empty and by reference; ComputeAge writes today's date into
        // it, in the same MM/dd/yyyy form.
        age.ComputeAge(today.addYears(-30).toString("MM/dd/yyyy"), current);
        QCOMPARE(current, today.toString("MM/dd/yyyy"));
        QCOMPARE(age.Years(), 30);
        // objAge hands back the same instance on every call.
        QCOMPARE(&objAge(), &age);
    }
};

QTEST_APPLESS_MAIN(tst_clsage)
#include "tst_clsage.moc"
