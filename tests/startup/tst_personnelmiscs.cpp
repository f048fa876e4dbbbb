// The shared formatting routines: amounts, names, statement dates, flags, month lengths,
// and the icon lookup.
#include "platform/ui/IconStore.h"
#include "startup/modPersonnelMiscs.h"

#include <QPixmap>
#include <QtTest>

class tst_personnelmiscs : public QObject {
    Q_OBJECT
private slots:
    void formatAmountText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("expected");
        // FormatAmountText takes its text by reference. writtenBack is the text after the call:
        // only empty input is rewritten, to "0", and every other input is left as passed.
        QTest::addColumn<QString>("writtenBack");
        // An empty text reads as zero, so style 2 gives "0.00". Style 3 formats no number and
        // returns "".
        QTest::newRow("empty, grouped") << "" << 2 << "0.00" << "0";
        QTest::newRow("empty, other style") << "" << 3 << "" << "0";
        // Text that is not wholly a number, such as "12x", gives "0.00" in style 1 and style 3
        // alike, even though style 3 returns "" for a real number.
        QTest::newRow("no number, style 1") << "abc" << 1 << "0.00" << "abc";
        QTest::newRow("no number, style 3") << "12x" << 3 << "0.00" << "12x";
        QTest::newRow("grouped") << "1234.5" << 2 << "1,234.50" << "1234.5";
        QTest::newRow("plain") << "1234.5" << 1 << "1234.50" << "1234.5";
        QTest::newRow("other style") << "1234.5" << 3 << "" << "1234.5";
        // Thousands separators in the input are accepted. 1234567.891 rounds to 1234567.89.
        QTest::newRow("thousands typed") << "1,234,567.891" << 1 << "1234567.89" << "1,234,567.891";
        // Halves round away from zero: -2.345 becomes -2.35.
        QTest::newRow("half cent away from zero") << "-2.345" << 2 << "-2.35" << "-2.345";
        QTest::newRow("blanks and sign") << " +7 " << 2 << "7.00" << " +7 ";
        // The text goes through a double, so digits beyond its precision come back changed: ...890
        // is shown as ...168.00.
        QTest::newRow("beyond an amount's range") << "12345678901234567890" << 2 << "12,345,678,901,234,567,168.00"
                                                  << "12345678901234567890";
    }
    void formatAmountText()
    {
        QFETCH(QString, text);
        QFETCH(int, style);
        QFETCH(QString, expected);
        QFETCH(QString, writtenBack);
        QCOMPARE(FormatAmountText(text, style), expected);
        QCOMPARE(text, writtenBack);
    }

    void formatNumberText_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("expected");
        QTest::newRow("grouped") << 1234567.5 << 2 << "1,234,567.50";
        QTest::newRow("plain") << 1234567.5 << 1 << "1234567.50";
        // The double nearest 2.345 still rounds up to 2.35 here.
        QTest::newRow("binary 2.345 still rounds up") << 2.345 << 1 << "2.35";
        QTest::newRow("negative") << -1500.0 << 2 << "-1,500.00";
        // Style 0 formats nothing and gives "". Only styles 1 and 2 produce text.
        QTest::newRow("zero, other style") << 0.0 << 0 << "";
        // NaN is formatted as zero instead of "nan".
        QTest::newRow("not a number counts as zero") << qQNaN() << 2 << "0.00";
    }
    void formatNumberText()
    {
        QFETCH(double, number);
        QFETCH(int, style);
        QFETCH(QString, expected);
        QCOMPARE(FormatNumberText(number, style), expected);
    }

    void formatEmployeeName_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("expected");
        QTest::newRow("last first") << 1 << "Santos" << "Cruz, Juan S.";
        QTest::newRow("first last") << 2 << "Santos" << "Juan S. Cruz";
        // An empty middle name still leaves the initial's period, so "Juan ." keeps its blank and
        // dot.
        QTest::newRow("last first, no middle") << 1 << "" << "Cruz, Juan .";
        QTest::newRow("first last, no middle") << 2 << "" << "Juan . Cruz";
        // Any style other than 1 or 2 gives an empty name.
        QTest::newRow("other style") << 3 << "Santos" << "";
    }
    void formatEmployeeName()
    {
        QFETCH(int, style);
        QFETCH(QString, middle);
        QFETCH(QString, expected);
        QCOMPARE(FormatEmployeeName(style, "Juan", middle, "Cruz"), expected);
    }

    void sqlDateOrNull_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("expected");
        // The result is the date quoted as MM/dd/yyyy, ready to splice into a statement. When
        // comma is true a trailing comma is added, after NULL too.
        QTest::newRow("date with comma") << "03/15/2024" << true << "'03/15/2024',";
        QTest::newRow("one-digit parts") << "3/5/2024" << false << "'03/05/2024'";
        // yyyy-MM-dd input is rewritten into the quoted MM/dd/yyyy form, and one-digit parts are
        // padded.
        QTest::newRow("database form") << "2024-03-15" << false << "'03/15/2024'";
        QTest::newRow("empty") << "" << false << "NULL";
        QTest::newRow("empty with comma") << "" << true << "NULL,";
        // An impossible date, an empty date box mask, or text that is not a date gives the
        // unquoted NULL. The text itself, such as "O'Brien", is never quoted back.
        QTest::newRow("February 30") << "02/30/2024" << false << "NULL";
        QTest::newRow("empty date box") << "--/--/----" << false << "NULL";
        QTest::newRow("not a date") << "O'Brien" << false << "NULL";
    }
    void sqlDateOrNull()
    {
        QFETCH(QString, value);
        QFETCH(bool, comma);
        QFETCH(QString, expected);
        QCOMPARE(SqlDateOrNull(value, comma), expected);
    }

    void boolToFlag()
    {
        QCOMPARE(BoolToFlag(true), QStringLiteral("1"));
        QCOMPARE(BoolToFlag(false), QStringLiteral("0"));
    }

    void daysInMonth_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("days");
        // The year comes from the date text: 2024 gives February 29 days. 1900 is not a leap year
        // and 2000 is.
        QTest::newRow("February 2024") << 2 << "01/15/2024" << 29;
        QTest::newRow("February 2023") << 2 << "01/15/2023" << 28;
        QTest::newRow("February 1900") << 2 << "06/01/1900" << 28;
        QTest::newRow("February 2000") << 2 << "06/01/2000" << 29;
        QTest::newRow("January") << 1 << "06/01/2023" << 31;
        QTest::newRow("April") << 4 << "06/01/2023" << 30;
        QTest::newRow("December") << 12 << "06/01/2023" << 31;
        // Months outside 1 to 12 give 0.
        QTest::newRow("month 0") << 0 << "06/01/2024" << 0;
        QTest::newRow("month 13") << 13 << "06/01/2024" << 0;
        // With no date there is no leap year, so February has 28 days.
        QTest::newRow("February of no date") << 2 << "" << 28;
    }
    void daysInMonth()
    {
        QFETCH(int, month);
        QFETCH(QString, date);
        QFETCH(int, days);
        QCOMPARE(DaysInMonth(month, date), days);
    }

    void getImageFromList()
    {
        QPixmap picture(1, 1);
        picture.fill(Qt::red);
        IconStore::add(QStringLiteral("keyEmployees"), picture);
        QCOMPARE(GetImageFromList(QStringLiteral("keyEmployees")).toImage().pixelColor(0, 0), QColor(Qt::red));
        // Lookups match the key's case exactly, so "keyemployees" finds nothing. An unknown key
        // gives a null pixmap.
        QVERIFY(GetImageFromList(QStringLiteral("keyemployees")).isNull());
        QVERIFY(GetImageFromList(QStringLiteral("keyMissing")).isNull());
        // Clearing the store removes the added icon, so this test leaves nothing behind for later
        // ones.
        IconStore::clear();
        QVERIFY(GetImageFromList(QStringLiteral("keyEmployees")).isNull());
    }
};

QTEST_MAIN(tst_personnelmiscs)
#include "tst_personnelmiscs.moc"
