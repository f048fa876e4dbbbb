// Exact amounts: parsing, rounding and the two display formats.
#include "database/Currency.h"
#include "database/DateText.h"

#include <QtTest>
#include <limits>

// Tests exact amounts held as a 64-bit count of ten-thousandths: parsing text with sign, blanks
// and thousands commas, the three text forms, arithmetic and rounding half away from zero, and
// conversion of MM/dd/yyyy date text. Each _data function feeds rows to the test slot of the same
// name, which fetches them by column name. The format test also parses the shortest form back and
// expects the same raw value, so parse and toString must stay inverses.
class tst_currency : public QObject {
    Q_OBJECT
private slots:
    // Raw is the amount times 10000, so "1,234.5" gives 12345000 and "1500" gives 15000000.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("raw");
        QTest::newRow("whole") << "1500" << true << qint64(15000000);
        QTest::newRow("thousands") << "1,234.5" << true << qint64(12345000);
        QTest::newRow("negative") << "-12.34" << true << qint64(-123400);
        QTest::newRow("plus and blanks") << " +0.5 " << true << qint64(5000);
        QTest::newRow("point only fraction") << ".25" << true << qint64(2500);
        // 0.00005 is half of one raw unit, so it rounds to 1; "-0.00005" rounds away from zero to
        // -1.
        QTest::newRow("fifth decimal rounds up") << "0.00005" << true << qint64(1);
        QTest::newRow("fifth decimal rounds down") << "0.00004" << true << qint64(0);
        QTest::newRow("negative half away from zero") << "-0.00005" << true << qint64(-1);
        // The largest amount is exactly qint64 max; one more unit, ".5808", must fail instead of
        // wrapping.
        QTest::newRow("largest") << "922337203685477.5807" << true << qint64(9223372036854775807LL);
        QTest::newRow("too large") << "922337203685477.5808" << false << qint64(0);
        // Rows with ok false are expected to return no value; their raw column is ignored.
        QTest::newRow("empty") << "" << false << qint64(0);
        QTest::newRow("letters") << "12a" << false << qint64(0);
        QTest::newRow("two points") << "1.2.3" << false << qint64(0);
        QTest::newRow("sign only") << "-" << false << qint64(0);
        QTest::newRow("leading comma") << ",100" << false << qint64(0);
        // Thousands commas count only in groups of three.
        QTest::newRow("groups of three") << "1,234,567" << true << qint64(12345670000LL);
        // A trailing point with no fraction digits is accepted after a valid group.
        QTest::newRow("group then point") << "12,345." << true << qint64(123450000);
        QTest::newRow("one digit groups") << "1,2,3" << false << qint64(0);
        QTest::newRow("group of two") << "12,34" << false << qint64(0);
        QTest::newRow("group of four") << "1,2345" << false << qint64(0);
        QTest::newRow("first group of four") << "1234,567" << false << qint64(0);
        // The last group before the point must also have three digits.
        QTest::newRow("short group before point") << "1,23.5" << false << qint64(0);
        QTest::newRow("trailing comma") << "100," << false << qint64(0);
        QTest::newRow("two commas") << "1,,000" << false << qint64(0);
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qint64, raw);
        // parse returns an optional, so raw() is read only when a value is expected.
        const auto c = Currency::parse(text);
        QCOMPARE(c.has_value(), ok);
        if (ok)
            QCOMPARE(c->raw(), raw);
    }

    // fixed2 rounds to cents without commas, grouped2 adds thousands commas, and shortest keeps up
    // to four decimals without trailing zeros.
    void format_data()
    {
        QTest::addColumn<qint64>("raw");
        QTest::addColumn<QString>("fixed2");
        QTest::addColumn<QString>("grouped2");
        QTest::addColumn<QString>("shortest");
        QTest::newRow("zero") << qint64(0) << "0.00" << "0.00" << "0";
        QTest::newRow("thousands") << qint64(12345000) << "1234.50" << "1,234.50" << "1234.5";
        QTest::newRow("millions") << qint64(12345678900000LL) << "1234567890.00" << "1,234,567,890.00" << "1234567890";
        // 50 raw is 0.005, half a cent, so both two-decimal forms round up to 0.01.
        QTest::newRow("half cent up") << qint64(50) << "0.01" << "0.01" << "0.005";
        QTest::newRow("below half cent") << qint64(49) << "0.00" << "0.00" << "0.0049";
        QTest::newRow("negative half cent") << qint64(-50) << "-0.01" << "-0.01" << "-0.005";
        QTest::newRow("negative grouped") << qint64(-10000000000LL) << "-1000000.00" << "-1,000,000.00" << "-1000000";
        QTest::newRow("hundred") << qint64(1000000) << "100.00" << "100.00" << "100";
        // -0.0049 rounds to zero cents and is shown as "0.00" with no minus sign, while the
        // shortest form keeps the sign.
        QTest::newRow("negative below half cent") << qint64(-49) << "0.00" << "0.00" << "-0.0049";
        // At either end .5807 or .5808 rounds down to .58 in magnitude, so the cent forms stay
        // inside the range.
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "922337203685477.58"
                                 << "922,337,203,685,477.58" << "922337203685477.5807";
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << "-922337203685477.58"
                                  << "-922,337,203,685,477.58" << "-922337203685477.5808";
    }
    void format()
    {
        QFETCH(qint64, raw);
        QFETCH(QString, fixed2);
        QFETCH(QString, grouped2);
        QFETCH(QString, shortest);
        const Currency c = Currency::fromRaw(raw);
        QCOMPARE(c.toFixed2(), fixed2);
        QCOMPARE(c.toGrouped2(), grouped2);
        QCOMPARE(c.toString(), shortest);
        // Round trip: the shortest text must parse back to the exact raw value.
        QCOMPARE(Currency::parse(c.toString())->raw(), raw);
    }

    void arithmeticRoundsHalfAwayFromZero()
    {
        const Currency day = *Currency::parse("1000.00");
        // 1000 / 3 is 333.333..., kept to four decimals as 333.3333.
        QCOMPARE((day / 3).toString(), QStringLiteral("333.3333"));
        // 0.0001 * 0.5 is 0.00005, half a raw unit, so it rounds to 1 and its negative to -1.
        QCOMPARE((*Currency::parse("0.0001") * *Currency::parse("0.5")).raw(), qint64(1));     // 0.00005 -> 0.0001
        QCOMPARE((*Currency::parse("-0.0001") * *Currency::parse("0.5")).raw(), qint64(-1));
        // Division by a default-constructed Currency is expected to give raw 0 rather than throw.
        QCOMPARE((day / Currency()).raw(), qint64(0));
        QCOMPARE(Currency::parse("2.345")->rounded(2).toString(), QStringLiteral("2.35"));
        QCOMPARE(Currency::parse("-2.345")->rounded(2).toString(), QStringLiteral("-2.35"));
        QCOMPARE(Currency::parse("2.5")->rounded(0).toString(), QStringLiteral("3"));
        // One raw unit survives adding and subtracting a large amount exactly.
        QCOMPARE((day + *Currency::parse("0.0001") - day).raw(), qint64(1));
    }

    // Rounding to units or tenths at either end leaves the range: an error, never a figure
    // of the other sign. Cents always stay inside.
    void roundingAtTheEndsOfTheRange_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("rounded");   // empty: out of range
        // Rounding .5807 to units would give 922337203685478, past the maximum, so
        // AmountOutOfRange is expected.
        QTest::newRow("largest to units") << "922337203685477.5807" << 0 << "";
        QTest::newRow("half below the largest unit") << "922337203685477.5" << 0 << "";
        QTest::newRow("smallest to units") << "-922337203685477.5808" << 0 << "";
        // .4999 rounds down, so the result fits.
        QTest::newRow("just under half") << "922337203685477.4999" << 0 << "922337203685477";
        QTest::newRow("largest to cents") << "922337203685477.5807" << 2 << "922337203685477.58";
        // Tenths round -922337203685477.5808 away from zero to .6, below the minimum.
        QTest::newRow("smallest to tenths") << "-922337203685477.5808" << 1 << "";
        QTest::newRow("smallest to cents") << "-922337203685477.5808" << 2 << "-922337203685477.58";
    }

    void roundingAtTheEndsOfTheRange()
    {
        QFETCH(QString, amount);
        QFETCH(int, decimals);
        QFETCH(QString, rounded);
        const Currency value = *Currency::parse(amount);
        // An empty expected text means the rounding must throw.
        if (rounded.isEmpty())
            QVERIFY_THROWS_EXCEPTION(AmountOutOfRange, value.rounded(decimals));
        else
            QCOMPARE(value.rounded(decimals).toString(), rounded);
    }

    // Text is month/day/year: one-digit month and day parts and surrounding blanks pass, but the
    // year needs four digits and there must be exactly three parts; impossible dates give a null
    // QDate.
    void dateTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("plain") << "01/31/2024" << QDate(2024, 1, 31);
        QTest::newRow("one digit as typed") << "3/5/2024" << QDate(2024, 3, 5);
        QTest::newRow("leap day") << "02/29/2024" << QDate(2024, 2, 29);
        QTest::newRow("no leap day") << "02/29/2023" << QDate();
        QTest::newRow("february 30") << "02/30/2024" << QDate();
        QTest::newRow("month 13") << "13/01/2024" << QDate();
        QTest::newRow("empty mask") << "--/--/----" << QDate();
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("iso is not this format") << "2024-01-31" << QDate();
        QTest::newRow("blanks around") << " 12/01/1999 " << QDate(1999, 12, 1);
        // "+3" is read as 3, the way QString::toInt reads a leading plus.
        QTest::newRow("signed month as toInt reads it") << "+3/05/2024" << QDate(2024, 3, 5);
        QTest::newRow("three-digit day") << "01/031/2024" << QDate();
        QTest::newRow("short year") << "01/31/24" << QDate();
        QTest::newRow("year zero") << "01/31/0000" << QDate();
        QTest::newRow("early year") << "07/04/0045" << QDate(45, 7, 4);
        QTest::newRow("a fourth part") << "01/31/2024/1" << QDate();
        QTest::newRow("no day") << "01//2024" << QDate();
    }
    void dateTexts()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(DateText::toDate(text), date);
        // fromDate always pads month and day to two digits, so "3/5/2024" comes back as
        // "03/05/2024"; only valid dates are checked this way.
        if (date.isValid()) {
            QCOMPARE(DateText::fromDate(date), date.toString(QStringLiteral("MM/dd/yyyy")));
            QCOMPARE(DateText::toDate(DateText::fromDate(date)), date);
        }
    }
};

// No QApplication is created, since these tests use no widgets.
QTEST_APPLESS_MAIN(tst_currency)
#include "tst_currency.moc"
