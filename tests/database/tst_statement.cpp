// The traditional statement text that logs and tests read: name, a blank, the values
// joined as each caller joins them, texts quoted unescaped, numbers bare, NULL bare.
#include "database/Statement.h"

#include <QtTest>

// Two checks: rendered statement text, row by row, and the typed values a statement keeps
// alongside that text.
class tst_statement : public QObject {
    Q_OBJECT
private slots:
    // Each row renders its Statement here, so the data table holds finished strings and text()
    // only compares them.
    void text_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        // With no values, nothing follows the name unless withTrailingBlank() asks for the blank.
        QTest::newRow("no values, no trailing blank")
            << Statement("sp_GetEmployeeExpiringPRCList").text() << "sp_GetEmployeeExpiringPRCList";
        QTest::newRow("one company code")
            << Statement("sp_GetEmployeeExpiringContractList").text("C01").text() << "sp_GetEmployeeExpiringContractList 'C01'";
        QTest::newRow("trailing blank kept")
            << Statement("sp_GetCompanyProfile").withTrailingBlank().text() << "sp_GetCompanyProfile ";
        QTest::newRow("comma and blank between values")
            << Statement("sp_Personnel_GetUserSettings").text("000123").text("1").separatedBy(", ").text()
            << "sp_Personnel_GetUserSettings '000123', '1'";
        // The default gap between values is a bare comma, unlike the ", " that separatedBy() sets
        // in the row above.
        QTest::newRow("history row")
            << Statement("sp_SaveEmployeeHistory").text("000001").text("ADMIN").text("").text("1").text()
            << "sp_SaveEmployeeHistory '000001','ADMIN','','1'";
        // Dates render quoted as month/day/year, amounts with two decimals, numbers bare, and
        // flags as 1 or 0.
        QTest::newRow("typed values")
            << Statement("sp_SaveEmployeeLeave").text("000001").date(QDate(2024, 1, 31)).null()
                   .amount(*Currency::parse("1500")).number(3).flag(true).flag(false).text()
            << "sp_SaveEmployeeLeave '000001','01/31/2024',NULL,1500.00,3,1,0";
        // February 30 makes an invalid QDate, which date() renders as NULL.
        QTest::newRow("invalid date is NULL")
            << Statement("sp_X").date(QDate(2024, 2, 30)).text() << "sp_X NULL";
        QTest::newRow("apostrophe is not escaped in the text")
            << Statement("sp_GetEmployeeByDepartment").text("O'Brien").text() << "sp_GetEmployeeByDepartment 'O'Brien'";
        // dateOrEmpty() turns both a null and an invalid date into two quotes rather than NULL.
        QTest::newRow("empty date box is two quotes")
            << Statement("sp_X").text("a").dateOrEmpty(QDate()).dateOrEmpty(QDate(2024, 2, 30)).text() << "sp_X 'a','',''";
        // separatorBeforeNext() changes only the next gap, so "'1'" to "'b'" falls back to a bare
        // comma; framedBy() wraps the whole text.
        QTest::newRow("one separator of its own, framed")
            << Statement("sp_X").text("a").separatorBeforeNext(", ").text("1").text("b").framedBy(" ", " ").text()
            << " sp_X 'a', '1','b' ";
        QTest::newRow("bytes show their count")
            << Statement("sp_X").bytes(QByteArray(3, 'x')).text() << "sp_X <3 bytes>";
        QTest::newRow("empty text")
            << Statement("sp_GetEmployeeByDepartment").text("").text() << "sp_GetEmployeeByDepartment ''";
    }
    void text()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void valuesKeepTheirTypes()
    {
        const Statement s = Statement("sp_X").text("a").amount(*Currency::parse("12.5")).date(QDate(2020, 5, 1)).null();
        QCOMPARE(s.values().size(), 4);
        QCOMPARE(s.values()[0].kind(), SqlValue::Kind::Text);
        // Amounts are held scaled by 10000: 12.5 × 10000 = 125000.
        QCOMPARE(s.values()[1].asAmount().raw(), qint64(125000));
        QCOMPARE(s.values()[2].asDate(), QDate(2020, 5, 1));
        QCOMPARE(s.values()[3].kind(), SqlValue::Kind::Null);
    }
};

// No application object is created, since the checks only build strings, dates and amounts.
QTEST_APPLESS_MAIN(tst_statement)
#include "tst_statement.moc"
