// The absence entry without its window: the amounts computed after each change (the worked
// figures, the 25/26-day rule, one rounding of the total), the calendar days, the checks
// before a save, the 22 values of the save, and the save and delete of one record by its
// id on the database.
#include "database/DatabaseError.h"
#include "employee/clsEmployeeProfile.h"
#include "support/TestDatabase.h"
#include "timepay/clsAttendanceEntry.h"

#include <QtTest>

namespace B = AttendanceBox;

namespace {

// Rates of the worked figures: monthly 30,000, longevity 500, hazard 1,000, PERA 2,000,
// additional compensation 1,500, subsistence 1,500, laundry 150; attendance date in July.
clsAttendanceEntry withRates(const QString& attendanceDate = QStringLiteral("07/15/2024"))
{
    clsAttendanceEntry e;
    e.setAttendanceDate(attendanceDate);
    const std::pair<int, const char*> rates[] = {{B::MonthRate, "30,000.00"}, {B::Longevity, "500"},
                                                 {B::HazardPay, "1000"},      {B::PERA, "2000"},
                                                 {B::AdCom, "1500"},          {B::Subsistence, "1500"},
                                                 {B::Laundry, "150"}};
    for (const auto& [box, text] : rates)
        e.setText(box, QString::fromLatin1(text));
    return e;
}

void absence(clsAttendanceEntry& e, const QString& month, const QString& day, const QString& paidDays,
             const QString& unpaidDays, const QString& unpaidHours = QString(), const QString& unpaidMinutes = QString())
{
    e.setText(B::Month, month);
    e.setText(B::Day, day);
    e.setText(B::PaidDays, paidDays);
    e.setText(B::UnpaidDays, unpaidDays);
    e.setText(B::UnpaidHours, unpaidHours);
    e.setText(B::UnpaidMinutes, unpaidMinutes);
}

// A listed row's cells as the grid holds them (every column as the list reads it).
QStringList cellsOf(const Recordset& rs, int row)
{
    QStringList cells;
    for (int c = 0; c < rs.columnCount(); ++c)
        cells << rs.text(row, c);
    return cells;
}

} // namespace

class tst_attendanceentry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qInfo("backend: %s", qPrintable(TestDatabase::backendName())); }

    void computation_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QStringList>("counts");   // with pay days; without pay days, hours, minutes
        QTest::addColumn<QStringList>("amounts");  // basic, allowance, total
        QTest::newRow("part of a day") << "6" << QStringList{"1", "2", "4", "30"}
                                       << QStringList{"2,605.21", "383.33", "2,988.54"};
        QTest::newRow("whole month: hazard, subsistence, laundry") << "6" << QStringList{"10", "20"}
                                                                  << QStringList{"21,333.33", "3,983.33", "25,316.67"};
        QTest::newRow("above 25 days") << "6" << QStringList{"20", "7"} << QStringList{"7,116.67", "2,166.67", "9,283.33"};
        QTest::newRow("above the calendar days") << "7" << QStringList{"28", "4"}
                                                 << QStringList{"3,935.48", "2,001.61", "5,937.10"};
        // 25 days take 25 thirtieths of the subsistence; 26 take it whole less the days short.
        QTest::newRow("25 days") << "6" << QStringList{"25", "0"} << QStringList{"0.00", "1,250.00", "1,250.00"};
        QTest::newRow("26 days") << "6" << QStringList{"26", "0"} << QStringList{"0.00", "1,300.00", "1,300.00"};
        QTest::newRow("one day short of the month") << "6" << QStringList{"29", "0"}
                                                    << QStringList{"0.00", "1,450.00", "1,450.00"};
        QTest::newRow("hours without days count for nothing") << "6" << QStringList{"0", "0", "4", "30"}
                                                              << QStringList{"0.00", "0.00", "0.00"};
        QTest::newRow("no month") << "13" << QStringList{"1", "2"} << QStringList{"0.00", "0.00", "0.00"};
    }
    void computation()
    {
        QFETCH(QString, month);
        QFETCH(QStringList, counts);
        QFETCH(QStringList, amounts);
        clsAttendanceEntry e = withRates();
        counts.resize(4);
        absence(e, month, "3", counts[0], counts[1], counts[2], counts[3]);
        QCOMPARE((QStringList{e.text(B::BasicAmount), e.text(B::AllowanceAmount), e.text(B::TotalAmount)}), amounts);
        // The daily and hourly rates divide by the attendance date's month (July), not the entry's.
        QCOMPARE(e.text(B::DailyRate), QStringLiteral("967.74"));
        QCOMPARE(e.text(B::HourlyRate), QStringLiteral("120.97"));
    }

    // Two amounts of 0.125 show as 0.13 each; their total is rounded once, to 0.25.
    void totalRoundedOnce()
    {
        clsAttendanceEntry e;
        e.setAttendanceDate("06/15/2024");
        e.setText(B::MonthRate, "1,800.00");
        e.setText(B::Subsistence, "3.75");
        absence(e, "6", "1", "1", "0", "0", "1");
        QCOMPARE(e.text(B::BasicAmount), QStringLiteral("0.13"));
        QCOMPARE(e.text(B::AllowanceAmount), QStringLiteral("0.13"));
        QCOMPARE(e.text(B::TotalAmount), QStringLiteral("0.25"));
    }

    void calendarDays_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("attendanceDate");
        QTest::addColumn<int>("days");
        QTest::newRow("February, leap year") << "2" << "03/15/2024" << 29;
        QTest::newRow("February, other year") << "2" << "03/15/2023" << 28;
        QTest::newRow("April") << "04" << "03/15/2023" << 30;
        QTest::newRow("13") << "13" << "03/15/2024" << 0;
        QTest::newRow("0") << "0" << "03/15/2024" << 0;
        QTest::newRow("text") << "June" << "03/15/2024" << 0;
    }
    void calendarDays()
    {
        QFETCH(QString, month);
        QFETCH(QString, attendanceDate);
        QFETCH(int, days);
        QCOMPARE(clsAttendanceEntry::CalendarDaysOf(month, attendanceDate), days);
        // The box follows the month box; February's length is the attendance date's year,
        // whatever the pay date says.
        clsAttendanceEntry e;
        e.setAttendanceDate(attendanceDate);
        e.setPayDate("02/15/2023");
        e.setText(B::Month, month);
        QCOMPARE(e.text(B::CalendarDays), QString::number(days));
    }

    void numberReading()
    {
        QCOMPARE(clsAttendanceEntry::ReadCount("1,250.00"), 1250.0);
        QCOMPARE(clsAttendanceEntry::ReadCount(" 2.5 days"), 2.5);
        QCOMPARE(clsAttendanceEntry::ReadCount("days"), 0.0);
        QCOMPARE(clsAttendanceEntry::ReadCount(""), 0.0);
        QCOMPARE(clsAttendanceEntry::ReadAmount("1,250.555"), 1250.56);
        QCOMPARE(clsAttendanceEntry::ReadAmount("abc"), 0.0);
        // Without an attendance date there are no days to divide the monthly rate by.
        clsAttendanceEntry e;
        e.setText(B::MonthRate, "30000");
        QCOMPARE(e.text(B::DailyRate), QStringLiteral("0.00"));
    }

    void validation_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QStringList>("days");   // with pay, without pay
        QTest::addColumn<QString>("payDate");
        QTest::addColumn<QString>("box");        // by field name; empty: may be saved
        QTest::addColumn<QString>("message");
        const QString july = QStringLiteral("07/15/2024");
        QTest::newRow("may be saved") << "6" << "30" << QStringList{"1", "2"} << july << "" << "";
        QTest::newRow("empty entry") << "" << "" << QStringList{"", ""} << july << "Month"
                                     << "Can't save an empty entry. Please fill up the necessary fields.";
        QTest::newRow("month 13") << "13" << "3" << QStringList{"1", "2"} << july << "Month"
                                  << "The month must be a number from 1 to 12.";
        QTest::newRow("day 0") << "6" << "0" << QStringList{"1", "2"} << july << "Day"
                               << "The day must be a number from 1 to 30.";
        QTest::newRow("day 31 of June") << "6" << "31" << QStringList{"1", "2"} << july << "Day"
                                        << "The day must be a number from 1 to 30.";
        QTest::newRow("day 32") << "7" << "32" << QStringList{"1", "2"} << july << "Day"
                                << "The day must be a number from 1 to 31.";
        QTest::newRow("day as text") << "7" << "3rd" << QStringList{"1", "2"} << july << "Day"
                                     << "The day must be a number from 1 to 31.";
        QTest::newRow("days above the month's") << "7" << "3" << QStringList{"28", "4"} << july << "PaidDays"
                                                << "The days with pay and without pay together cannot be more than "
                                                   "the 31 calendar days of the month.";
        QTest::newRow("no pay date") << "6" << "3" << QStringList{"1", "2"} << "" << "PayDate"
                                     << "Please enter the pay date (MM/dd/yyyy).";
        QTest::newRow("half a pay date") << "6" << "3" << QStringList{"1", "2"} << "07/1-/----" << "PayDate"
                                         << "Please enter the pay date (MM/dd/yyyy).";
    }
    void validation()
    {
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QStringList, days);
        QFETCH(QString, payDate);
        QFETCH(QString, box);
        QFETCH(QString, message);
        clsAttendanceEntry e = withRates();
        absence(e, month, day, days[0], days[1]);
        e.setPayDate(payDate);
        const std::optional<RecordRefusal> refusal = e.ValidateAttendance();
        QCOMPARE(refusal ? refusal->field : QString(), box);
        QCOMPARE(refusal ? refusal->message : QString(), message);
    }

    // The rates saved with a record come from the monthly rate: without one (emptied, 0, no
    // number) the save is refused naming the box, however much the allowances make.
    void monthlyRateRequired_data()
    {
        QTest::addColumn<QString>("monthRate");
        QTest::addColumn<bool>("refused");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("zero") << "0.00" << true;
        QTest::newRow("less than a cent") << "0.004" << true;
        QTest::newRow("no number") << "abc" << true;
        QTest::newRow("a cent") << "0.01" << false;
    }
    void monthlyRateRequired()
    {
        QFETCH(QString, monthRate);
        QFETCH(bool, refused);
        clsAttendanceEntry e = withRates();
        e.setText(B::MonthRate, monthRate);
        absence(e, "6", "3", "1", "2");
        e.setPayDate("07/15/2024");
        QVERIFY(e.text(B::TotalAmount) != QStringLiteral("0.00"));
        const std::optional<RecordRefusal> refusal = e.ValidateAttendance();
        QCOMPARE(refusal ? refusal->field : QString(), refused ? QStringLiteral("MonthRate") : QString());
        if (refused)
            QVERIFY(refusal->message.contains(QStringLiteral("Monthly Rate")));
    }

    // A record shown from the list is saved only while its row is on file as it was read: a
    // row another user changed or removed meanwhile refuses the save with the message the
    // employee file's rows give, writes nothing and leaves the entry as typed. A save of the
    // row as this entry wrote it goes through.
    void editOfARowChangedMeanwhile_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("nobody") << "";
        QTest::newRow("changed") << "changed";
        QTest::newRow("removed") << "removed";
    }
    void editOfARowChangedMeanwhile()
    {
        QFETCH(QString, meanwhile);
        TestDatabase t;
        clsAttendanceEntry first = withRates();
        absence(first, "6", "3", "1", "2");
        first.setPayDate("07/15/2024");
        QCOMPARE(first.Save(t.db(), "000123"), 1);
        const Recordset rows = clsEmployeeProfile().GetAttendance("000123");
        clsAttendanceEntry shown;
        shown.setAttendanceDate("07/15/2024");
        shown.ShowRow(cellsOf(rows, 0), LoadedRow::of(clsAttendanceEntry::ListProcedure, "000123", rows, 0));
        shown.setText(B::UnpaidDays, "5");
        shown.setEdited(true);

        const qlonglong id = rows.number(0, 19);
        if (meanwhile == "changed")
            t.db().query("test", "UPDATE tbpEmployeeAttendance SET UnpaidDays = UnpaidDays * 2 WHERE RecordId = :Id", {{"Id", id}});
        else if (meanwhile == "removed")
            t.db().query("test", "DELETE FROM tbpEmployeeAttendance WHERE RecordId = :Id", {{"Id", id}});
        const Recordset before = clsEmployeeProfile().GetAttendance("000123");
        if (meanwhile.isEmpty()) {
            QCOMPARE(shown.Save(t.db(), "000123"), 1);
            shown.setText(B::UnpaidDays, "4");
            QCOMPARE(shown.Save(t.db(), "000123"), 1);   // its own row again
            QCOMPARE(clsEmployeeProfile().GetAttendance("000123").text(0, 5), QStringLiteral("4"));
            return;
        }
        try {
            shown.Save(t.db(), "000123");
            QFAIL("the save went through");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.message().startsWith("The entry was not saved: another user changed or removed this row of "
                                            "employee 000123"),
                     qPrintable(e.message()));
        }
        const Recordset after = clsEmployeeProfile().GetAttendance("000123");
        QCOMPARE(after.rowCount(), before.rowCount());
        for (int r = 0; r < after.rowCount(); ++r)
            QCOMPARE(cellsOf(after, r), cellsOf(before, r));
        QCOMPARE(shown.text(B::UnpaidDays), QStringLiteral("5"));
        QVERIFY(shown.Edited());
    }

    // The first worked figure as a new entry: the 22 values in their order and forms.
    void saveStatement()
    {
        clsAttendanceEntry e = withRates();
        absence(e, "6", "3", "1", "2", "4", "30");
        e.setPayDate("07/15/2024");
        QCOMPARE(e.SaveStatement("000123").text(),
                 QStringLiteral("sp_SaveEmployeeAttendance '000123','07/15/2024','0','6','3',1.00,0.00,0.00,2.00,4.00,"
                                "30.00,30000.00,2605.21,383.33,967.74,120.97,500.00,1500.00,2000.00,1500.00,150.00,1000.00"));
        QVERIFY(!e.DeleteStatement("000123"));
    }

    // Clearing keeps the allowance rates (PERA, subsistence, hazard pay, laundry), empties the
    // rest and forgets the record; the emptied monthly rate turns the daily and hourly rates to 0.00.
    void clearing()
    {
        clsAttendanceEntry e = withRates();
        absence(e, "6", "3", "1", "2");
        e.setPayDate("07/15/2024");
        e.ClearDataEntry();
        for (int box : {B::MonthRate, B::Longevity, B::AdCom, B::Month, B::Day, B::CalendarDays, B::PaidDays, B::UnpaidDays})
            QVERIFY2(e.text(box).isEmpty(), qPrintable(B::Label(box)));
        for (int box : {B::PERA, B::Subsistence, B::HazardPay, B::Laundry})
            QVERIFY2(!e.text(box).isEmpty(), qPrintable(B::Label(box)));
        QCOMPARE(e.text(B::DailyRate), QStringLiteral("0.00"));
        QCOMPARE(e.text(B::TotalAmount), QStringLiteral("0.00"));
        QCOMPARE(e.PayDate(), QString());
        QCOMPARE(e.RecordId(), 0);
        QVERIFY(!e.Edited());
    }

    // Rates from the salary history: as "0.00" into the seven boxes, then every number box
    // "#,##0.00"; a pick without a monthly rate changes no rate.
    void previousRates()
    {
        clsAttendanceEntry e = withRates();
        e.setText(B::UnpaidDays, "2");
        e.TakePreviousRates({"", "1", "2", "3", "4", "5", "6"});
        QCOMPARE(e.text(B::MonthRate), QStringLiteral("30,000.00"));
        QCOMPARE(e.text(B::UnpaidDays), QStringLiteral("2.00"));
        QVERIFY(!e.Edited());
        e.TakePreviousRates({"24000", "100", "200", "300", "400", "500", "600"});
        const std::pair<int, const char*> taken[] = {{B::MonthRate, "24,000.00"}, {B::Longevity, "100.00"},
                                                     {B::HazardPay, "200.00"},    {B::PERA, "300.00"},
                                                     {B::AdCom, "400.00"},        {B::Subsistence, "500.00"},
                                                     {B::Laundry, "600.00"}};
        for (const auto& [box, text] : taken)
            QCOMPARE(e.text(box), QString::fromLatin1(text));
        QCOMPARE(e.text(B::DailyRate), QStringLiteral("774.19"));
        QVERIFY(e.Edited());
    }

    // A new record gets its id from the table; saved again from the list it stays one row with
    // that id; a delete removes the record shown and no other, and says when nothing went.
    void saveEditAndDeleteByRecordId()
    {
        TestDatabase t;
        clsEmployeeProfile profile;
        const auto listed = [&profile](const char* empnum) { return profile.GetAttendance(empnum, "07/15/2024"); };

        clsAttendanceEntry first = withRates();
        absence(first, "6", "3", "1", "2", "4", "30");
        first.setPayDate("07/15/2024");
        QCOMPARE(first.Save(t.db(), "000123"), 1);
        QVERIFY(!first.Unsaved());
        clsAttendanceEntry second = withRates();
        absence(second, "6", "4", "0", "1");
        second.setPayDate("07/15/2024");
        QCOMPARE(second.Save(t.db(), "000123"), 1);
        clsAttendanceEntry other = withRates();
        absence(other, "6", "3", "1", "2");
        other.setPayDate("07/15/2024");
        QCOMPARE(other.Save(t.db(), "000999"), 1);

        Recordset rows = listed("000123");
        QCOMPARE(rows.rowCount(), 2);
        QCOMPARE(rows.text(0, 9), QStringLiteral("2605.21"));
        const int firstId = int(rows.number(0, 19));
        QVERIFY(firstId > 0);

        // The listed row shown and edited: one row still, with its id and the new figures.
        clsAttendanceEntry shown;
        shown.setAttendanceDate("07/15/2024");
        shown.ShowRow(cellsOf(rows, 0));
        QCOMPARE(shown.RecordId(), firstId);
        QCOMPARE(shown.text(B::BasicAmount), QStringLiteral("2,605.21"));
        QCOMPARE(shown.PayDate(), QStringLiteral("07/15/2024"));
        shown.setText(B::UnpaidDays, "3");
        QVERIFY(shown.SaveStatement("000123").text().startsWith("sp_SaveEmployeeAttendance '000123','07/15/2024','"
                                                                 + QString::number(firstId) + "','6','3',"));
        QCOMPARE(shown.Save(t.db(), "000123"), 1);
        rows = listed("000123");
        QCOMPARE(rows.rowCount(), 2);
        QCOMPARE(int(rows.number(0, 19)), firstId);
        QCOMPARE(rows.text(0, 5), QStringLiteral("3"));

        // The id of one employee's record does not reach another employee's.
        QCOMPARE(shown.Delete(t.db(), "000999"), 0);
        QCOMPARE(listed("000999").rowCount(), 1);
        QCOMPARE(shown.Delete(t.db(), "000123"), 1);
        rows = listed("000123");
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(rows.text(0, 1), QStringLiteral("4"));
        QCOMPARE(shown.Delete(t.db(), "000123"), 0);
        // Saving a record another user deleted meanwhile writes nothing.
        QCOMPARE(shown.Save(t.db(), "000123"), 0);
        QCOMPARE(listed("000123").rowCount(), 1);
    }

    // The procedures refuse what no record can be: no pay date, a record id that is no number.
    void proceduresRefuse()
    {
        TestDatabase t;
        clsAttendanceEntry e = withRates();
        absence(e, "6", "3", "1", "2");
        QVERIFY_THROWS_EXCEPTION(DatabaseError, t->run(e.SaveStatement("000123")));
        e.setPayDate("07/15/2024");
        Statement s = e.SaveStatement("000123");
        s.replaceValue(2, SqlValue::text("5x"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, t->run(s));
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 t->run(Statement("sp_DeleteEmployeeAttendance").text("000123").text("-1")));
        QCOMPARE(clsEmployeeProfile().GetAttendance("000123").rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_attendanceentry)
#include "tst_attendanceentry.moc"
