// The record a form edits, by its fields' names: a list row's code kept as a code, computed
// fields following each edit, strict amounts and times, exact amounts in the statement; and
// the one-record form's cycle on it: a refused check keeps the input and points at the box,
// a failed save keeps Save enabled, Close asks while unsaved, a save writes and clears it;
// the window's own button row, and the switches a window may turn; a table whose statement
// names no field of its form is refused.
#include "platform/ui/EntryWindowLogic.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/InlineListLogic.h"
#include "platform/ui/OneRecordForm.h"
#include "platform/ui/RecordBoxes.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Builds the four fields several tests share: a department code read from the list's DeptCode
// column, a required monthly amount, a yearly amount computed from the monthly, and a start time
// that has no box name.
QVector<RecordField> rateFields()
{
    // The fifth argument names the list column the value is read from, so the code is taken from
    // DeptCode and not from the description column beside it.
    RecordField dept{"DepartmentCode", RecordFieldKind::Code, "txtFileValue_0", "Department", "DeptCode"};
    RecordField monthly{"MonthlyRate", RecordFieldKind::Amount, "txtFileValue_1", "Monthly Rate"};
    // An empty monthly rate is refused by the record's check, which names this field, as the
    // "amount left empty" row shows.
    monthly.requiredMessage = "Please enter the monthly rate.";
    RecordField yearly{"YearlyRate", RecordFieldKind::Amount, "txtFileValue_2", "Yearly Rate"};
    // Recomputed after each edit and on load. For example, a monthly of 1,000.50 gives 1,000.50 ×
    // 12 = 12,006.00, and a monthly that does not read as an amount gives an empty yearly value.
    yearly.compute = [](const FormRecord& r) {
        const std::optional<Currency> m = r.amount("MonthlyRate");
        return m ? (*m * 12).toGrouped2() : QString();
    };
    // With an empty box name, the start time is only set through the record's edit calls in these
    // tests.
    RecordField start{"StartTime", RecordFieldKind::Time, "", "Start"};
    return {dept, monthly, yearly, start};
}

} // namespace

// Qt Test runs each private slot as one test, and a slot ending in _data feeds its rows to the
// slot of the same name without the suffix.
class tst_formrecord : public QObject {
    Q_OBJECT
private slots:
    // A stored amount of 15000 units shows as 15,000.00, and the yearly rate becomes 15,000 × 12 =
    // 180,000.00 as the row loads. Loading a row does not count as an unsaved edit.
    void aListRowTravelsByNameWithItsCode()
    {
        // The monthly field gives no column of its own, yet it is filled from the MonthlyRate
        // column here.
        Recordset rows("list", {"DEPARTMENT", "DeptCode", "MonthlyRate"},
                       {ColumnKind::Text, ColumnKind::Text, ColumnKind::Amount});
        rows.appendRow({QString("EMERGENCY ROOM"), QString("ER"), QVariant::fromValue(Currency::fromUnits(15000))});
        FormRecord record(rateFields());
        record.loadRow(rows, 0);
        QCOMPARE(record.value("DepartmentCode"), QString("ER"));
        QCOMPARE(record.value("MonthlyRate"), QString("15,000.00"));
        QCOMPARE(record.value("YearlyRate"), QString("180,000.00"));   // computed on load
        QVERIFY(!record.unsaved());

        // The entry record is filled from the list record's values keyed by name and ends with the
        // same values, including the computed yearly rate.
        FormRecord entry(rateFields());   // the entry takes the list's record as it stands
        entry.load(record.valuesByName());
        QCOMPARE(entry.values(), record.values());
    }

    // A code whose list shows its description beside it comes from its own column, found
    // whatever the case the server spells the name in; never the description.
    void aCodeComesFromItsOwnColumnBesideItsDescription()
    {
        // The column is spelt "deptcode" while the field asks for "DeptCode", so the lookup has to
        // ignore case.
        Recordset rows("list", {"Department", "deptcode"}, {ColumnKind::Text, ColumnKind::Text});
        rows.appendRow({QString("EMERGENCY ROOM"), QString("ER")});
        // The fifth argument points at the Department description column. The codeColumn set below
        // overrides it, so the record takes "ER" and not "EMERGENCY ROOM".
        RecordField dept{"DepartmentCode", RecordFieldKind::Code, "", "Department", "Department"};
        dept.codeColumn = "DeptCode";
        FormRecord record({dept});
        record.loadRow(rows, 0);
        QCOMPARE(record.value("DepartmentCode"), QString("ER"));
    }

    // One row loader for every shape: each conversion is its field kind's rule, and a field
    // whose column the row lacks starts again rather than keeping the row before's value.
    void aListRowBecomesValuesByKind_data()
    {
        // Field and column kinds travel as ints through the data table and are cast back to their
        // enums in the test slot.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("columnKind");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("value");
        const auto K = [](RecordFieldKind k) { return int(k); };
        const auto C = [](ColumnKind k) { return int(k); };
        const QVariant null;
        // A flag read from option text keeps its leading digit: "1 - YES" gives "1" and "0 - NO"
        // gives "0". A flag with nothing stored becomes "0".
        QTest::newRow("flag, option text") << K(RecordFieldKind::Flag) << C(ColumnKind::Text) << QVariant("1 - YES") << "1";
        QTest::newRow("flag, other option text") << K(RecordFieldKind::Flag) << C(ColumnKind::Text) << QVariant("0 - NO") << "0";
        QTest::newRow("flag column") << K(RecordFieldKind::Flag) << C(ColumnKind::Flag) << QVariant(true) << "1";
        QTest::newRow("flag, nothing stored") << K(RecordFieldKind::Flag) << C(ColumnKind::Text) << null << "0";
        QTest::newRow("option, second") << K(RecordFieldKind::Option) << C(ColumnKind::Text) << QVariant("1") << "1";
        // Years are padded to four digits ("99" becomes "0099"). A numeric text such as "2003.0"
        // becomes "2003", and text that is no year stays as it is.
        QTest::newRow("year, two digits") << K(RecordFieldKind::Year) << C(ColumnKind::Text) << QVariant("99") << "0099";
        QTest::newRow("year, as a number") << K(RecordFieldKind::Year) << C(ColumnKind::Text) << QVariant("2003.0") << "2003";
        QTest::newRow("year, no year") << K(RecordFieldKind::Year) << C(ColumnKind::Text) << QVariant("n/a") << "n/a";
        // A raw value of 123456789 shows as 12,345.68. The raw value therefore carries four
        // decimals, and 12,345.6789 is rounded to two for display.
        QTest::newRow("amount column") << K(RecordFieldKind::Amount) << C(ColumnKind::Amount)
                                       << QVariant::fromValue(Currency::fromRaw(123456789)) << "12,345.68";
        QTest::newRow("amount as text") << K(RecordFieldKind::Amount) << C(ColumnKind::Text) << QVariant("1234.5") << "1,234.50";
        // An amount with nothing stored becomes an empty value, not 0.00.
        QTest::newRow("amount, nothing stored") << K(RecordFieldKind::Amount) << C(ColumnKind::Amount) << null << "";
        // Dates show as month/day/year with two-digit parts. Short text and ISO text both
        // normalise to 03/01/2024, while 02/30/2024, which names no real day, is kept as listed.
        QTest::newRow("date column") << K(RecordFieldKind::Date) << C(ColumnKind::Date) << QVariant(QDate(2024, 3, 1)) << "03/01/2024";
        QTest::newRow("date as listed") << K(RecordFieldKind::Date) << C(ColumnKind::Text) << QVariant("03/01/2024") << "03/01/2024";
        QTest::newRow("date, short text") << K(RecordFieldKind::Date) << C(ColumnKind::Text) << QVariant("3/1/2024") << "03/01/2024";
        QTest::newRow("date, ISO text") << K(RecordFieldKind::Date) << C(ColumnKind::Text) << QVariant("2024-03-01") << "03/01/2024";
        QTest::newRow("date, no day") << K(RecordFieldKind::Date) << C(ColumnKind::Text) << QVariant("02/30/2024") << "02/30/2024";
        // Text fields keep what was stored, surrounding spaces included, with no option-text
        // trimming.
        QTest::newRow("text as stored") << K(RecordFieldKind::Text) << C(ColumnKind::Text) << QVariant(" 1 - A ") << " 1 - A ";
    }

    void aListRowBecomesValuesByKind()
    {
        QFETCH(int, kind);
        QFETCH(int, columnKind);
        QFETCH(QVariant, stored);
        QFETCH(QString, value);
        // The field under test reads column "Stored", and a second flag field reads column "Other"
        // so that its reset can be seen after the reload.
        const RecordField field{"Field", RecordFieldKind(kind), "", "", "Stored"};
        const RecordField other{"Other", RecordFieldKind::Flag, "", "", "Other"};
        FormRecord record({field, other});
        Recordset before("list", {"Stored", "Other"}, {ColumnKind(columnKind), ColumnKind::Text});
        before.appendRow({stored, QString("1")});
        record.loadRow(before, 0);
        QCOMPARE(record.value("Field"), value);
        QCOMPARE(record.value("Other"), QString("1"));

        // The edit is made before the second load, so the reload has to drop the edit and leave
        // the record saved. The "Other" column is missing from the second row, so that flag falls
        // back to "0" instead of keeping "1".
        record.edit("Field", "typed");
        Recordset without("list", {"Stored"}, {ColumnKind(columnKind)});
        without.appendRow({stored});
        record.loadRow(without, 0);
        QCOMPARE(record.value("Other"), QString("0"));
        QVERIFY(!record.unsaved());
    }

    // Editing the computed yearly field directly has no effect; it still shows 12,006.00
    // afterwards. A monthly of "abc" empties it.
    void computedFieldsFollowEachEditAndTakeNone()
    {
        FormRecord record(rateFields());
        record.edit("MonthlyRate", "1,000.50");
        QCOMPARE(record.value("YearlyRate"), QString("12,006.00"));
        QVERIFY(record.unsaved());
        record.edit("YearlyRate", "1");
        QCOMPARE(record.value("YearlyRate"), QString("12,006.00"));
        record.edit("MonthlyRate", "abc");
        QCOMPARE(record.value("YearlyRate"), QString());
    }

    void checksRefuseWhatIsNoValueOfItsKind_data()
    {
        QTest::addColumn<QString>("monthly");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("refusedField");   // empty: none
        QTest::newRow("amount as text") << "abc" << "" << "MonthlyRate";
        // Exponent notation is refused as an amount even though it is numeric.
        QTest::newRow("amount in exponent form") << "1e3" << "" << "MonthlyRate";
        QTest::newRow("amount left empty") << "" << "" << "MonthlyRate";
        // An hour of 24 is refused, and so is a time written without its colon. A grouped amount
        // with a comma and a time such as 08:30 both pass.
        QTest::newRow("time past the day") << "10" << "24:10" << "StartTime";
        QTest::newRow("time without its colon") << "10" << "0810" << "StartTime";
        QTest::newRow("grouped amount and a time") << "1,250.75" << "08:30" << "";
    }
    void checksRefuseWhatIsNoValueOfItsKind()
    {
        QFETCH(QString, monthly);
        QFETCH(QString, start);
        QFETCH(QString, refusedField);
        FormRecord record(rateFields());
        record.edit("MonthlyRate", monthly);
        record.edit("StartTime", start);
        // The check returns either nothing or a refusal that names the refused field.
        const std::optional<RecordRefusal> refusal = record.check({});
        QCOMPARE(refusal ? refusal->field : QString(), refusedField);
        // When the check passes, the statement's second value carries the monthly rate as an exact
        // currency: 1,250.75 is raw 12507500 with four decimals, compared raw to raw.
        if (refusedField.isEmpty())
            QCOMPARE(record.statement({"sp_SaveRate", {"DepartmentCode", "MonthlyRate"}}).values().at(1).value()
                         .value<Currency>().raw(),
                     Currency::fromRaw(12507500).raw());
    }

    // Runs one form through loading, a refused check, a refused save, a declined close and a
    // successful save, checking the Save button and the stored row at each step.
    void oneRecordFormCycle()
    {
        TestDatabase t;
        t.fileEmployees({"000101"});
        // Each expected message names its text, its style number, its title and the answer the
        // scripted box gives. done() reports whether every expected message was met.
        ScriptedMessages messages;
        RecordField street{"Street", RecordFieldKind::Text, "txtFileValue_1", "Street"};
        street.requiredMessage = "Please enter the street.";
        // The table gives the title, the four fields, the load statement keyed by Empnum, the save
        // statement with its parameters by field name, and the message title.
        const OneRecordFormTable table{
            " Provincial Address",
            {{"Empnum", RecordFieldKind::Text, "txtFileValue_0"}, street,
             {"Barangay", RecordFieldKind::Text, "txtFileValue_2"}, {"ZIPCode", RecordFieldKind::Text, "txtFileValue_3"}},
            {"sp_GetEmployeeProvAddress", {"Empnum"}},
            {{"sp_SaveEmployeeProvAddress", {"Empnum", "Street", "Barangay", "ZIPCode"}}},
            "Provincial Address"};
        OneRecordForm form(table, t.db());
        FormBuilder builder(form.body());
        auto* rows = new QFormLayout;
        static_cast<QVBoxLayout*>(form.body()->layout())->addLayout(rows);
        builder.setRows(FormControl::NoTab, "", rows);
        // Control indexes 0 to 3 become the boxes that builder.text(0) to builder.text(3) return.
        // Index 1, the Street box, is where the refused check sends the focus.
        const FormControl controls[] = {{FormKind::Text, 0, FormControl::NoTab, "", "Employee ", 0},
                                        {FormKind::Text, 1, FormControl::NoTab, "", "Street ", 1},
                                        {FormKind::Text, 2, FormControl::NoTab, "", "Barangay ", 2},
                                        {FormKind::Text, 3, FormControl::NoTab, "", "ZIP ", 3}};
        builder.build(controls);
        // bind runs after the builder has made the boxes, as it does in every test here.
        form.bind();
        form.show();
        // Loading fills the Employee box from the record and leaves Save disabled, because nothing
        // has been typed yet.
        form.Load({{"Empnum", "000101"}});
        QCOMPARE(builder.text(0)->text(), QString("000101"));
        QVERIFY(!form.saveButton()->isEnabled());

        // A refused check: told, the focus on the box, what was typed stays.
        QTest::keyClicks(builder.text(2), "SAN ROQUE");
        QVERIFY(form.saveButton()->isEnabled());
        messages.expect("Please enter the street.", 48, "Provincial Address");
        form.Save();
        QCOMPARE(form.focusWidget(), builder.text(1));
        QCOMPARE(builder.text(2)->text(), QString("SAN ROQUE"));
        QVERIFY(form.saveButton()->isEnabled());

        // A save the database refuses: told in the user's words (no procedure name), Save still enabled.
        form.record().edit("Street", QString("A") + QChar(1));
        // The save question is asked first and answered Yes, so the database is actually reached.
        messages.expect("Are you sure you want to save?", 36, "Provincial Address", MessageResult::Yes)
            .expectStartingWith("Street holds a control character", 16, "Provincial Address");
        form.Save();
        QVERIFY(form.saveButton()->isEnabled());
        QVERIFY(t.db().run(Statement("sp_GetEmployeeProvAddress").text("000101")).isEmpty());

        // Close asks while unsaved; No keeps the form.
        messages.expect("File has not been saved. Do you wish to exit?", 36 | MessageFlags::DefaultButton2, "Provincial Address", MessageResult::No);
        QVERIFY(!form.close());

        form.record().edit("Street", "RIZAL ST");
        messages.expect("Are you sure you want to save?", 36, "Provincial Address", MessageResult::Yes)
            .expect("Data has been successfully saved.", 64, "Provincial Address");
        // F2 pressed in a box saves just as the Save button does. After the success message Save
        // is disabled again.
        QTest::keyClick(builder.text(2), Qt::Key_F2);
        QVERIFY(!form.saveButton()->isEnabled());
        QCOMPARE(t.db().run(Statement("sp_GetEmployeeProvAddress").text("000101")).text(0, "Street"), QString("RIZAL ST"));
        QVERIFY(form.close());   // nothing unsaved: no question
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
    }

    // A statement naming what is no field of its form would send an empty text for ever: the
    // logic of such a table is never made. The employee number counts only where the window
    // gives it (the lists and entries, not a one-record form), a fixed value always.
    void statementNamingNoFieldIsRefusedWhenItsTableIsMade_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("save");
        QTest::addColumn<QString>("refused");   // the name refused, or empty
        // "=1" is a fixed value, so it needs no field and is accepted.
        QTest::newRow("one record, its fields") << "one record" << QStringList{"Street", "=1"} << QString();
        QTest::newRow("one record, a misspelt field") << "one record" << QStringList{"Street", "Stret"} << "Stret";
        QTest::newRow("one record, the employee it lacks") << "one record" << QStringList{"Empnum", "Street"} << "Empnum";
        QTest::newRow("inline list, the employee given") << "inline list" << QStringList{"Empnum", "Street"} << QString();
        QTest::newRow("inline list, a box's name") << "inline list" << QStringList{"Empnum", "txtFileValue_1"} << "txtFileValue_1";
        // A field name differing only in case is refused here, unlike list column names, which are
        // matched without regard to case.
        QTest::newRow("entry window, a misspelt field") << "entry window" << QStringList{"Empnum", "street"} << "street";
    }
    void statementNamingNoFieldIsRefusedWhenItsTableIsMade()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, save);
        QFETCH(QString, refused);
        TestDatabase t;
        const QVector<RecordField> fields = {{"Street", RecordFieldKind::Text, "txtFileValue_1", "Street"}};
        // Each branch only constructs its logic, which is destroyed at the end of its block. The
        // test only cares whether construction throws.
        const std::function<void()> make = [&] {
            if (form == "one record") {
                OneRecordFormTable table;
                table.fields = fields;
                table.save = {{"sp_SaveEmployeeProvAddress", save}};
                OneRecordFormLogic logic(table, t.db());
            } else if (form == "inline list") {
                InlineListTable table;
                table.fields = fields;
                table.save = {"sp_SaveEmployeeProvAddress", save};
                InlineListLogic logic(table, t.db(), {});
            } else {
                EntryWindowTable table;
                table.fields = fields;
                // For the entry window the names are checked in its remove statement.
                table.remove = {"sp_DeleteEmployeeProvAddress", save};
                EntryWindowLogic logic(table, t.db(), {});
            }
        };
        try {
            make();
            QVERIFY2(refused.isEmpty(), "made");
        } catch (const std::invalid_argument& e) {
            // The refusal's message quotes the offending name in double quotes. The test looks for
            // it that way, so a name that only appears inside a longer one does not match.
            QVERIFY2(!refused.isEmpty() && QString::fromStdString(e.what()).contains('"' + refused + '"'), e.what());
        }
    }

    // The row as the table lists it (order, captions, names, a tip), Print shown once hooked,
    // and Close of a form that is part of a window closing that window.
    void buttonRowFollowsItsTable()
    {
        TestDatabase t;
        using Role = OneRecordFormButton::Role;
        OneRecordFormTable table;
        table.buttons = {{Role::Stretch},
                         {Role::Save, "Save", "cmdSave"},
                         {Role::Own, "Clear", "cmdClear", "Clear the boxes"},
                         {Role::Print, "Print/View", "cmdOK"},
                         {Role::Close, "Close", "cmdExit"}};
        QWidget holder;
        auto* form = new OneRecordForm(table, t.db(), {}, &holder);
        (new QVBoxLayout(&holder))->addWidget(form);
        holder.show();
        // Print stays hidden until setPrint hooks a handler; clicking it then calls that handler
        // exactly once.
        QVERIFY(form->printButton()->isHidden());
        int printed = 0;
        form->setPrint([&printed] { ++printed; });
        form->printButton()->click();
        QCOMPARE(printed, 1);
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        // Waits until the layout has placed the buttons, so that their x positions reflect the
        // button row.
        QTRY_VERIFY(form->closeButton()->x() > form->saveButton()->x());
        QStringList row;
        for (QPushButton* b : form->findChildren<QPushButton*>())
            row << QString::number(b->x()).rightJustified(5, '0') + b->objectName() + ":" + b->text();
        row.sort();
        for (QString& b : row)
            b.remove(0, 5);
        // Four push buttons in table order: the stretch entry adds no button.
        QCOMPARE(row, QStringList({"cmdSave:Save", "cmdClear:Clear", "cmdOK:Print/View", "cmdExit:Close"}));
        QCOMPARE(form->button("cmdClear")->toolTip(), QString("Clear the boxes"));
        // The Save role's button is the one found under its own name, cmdSave.
        QCOMPARE(form->saveButton(), form->button("cmdSave"));
        // The form sits inside the holder window, so its Close closes the holder.
        form->closeButton()->click();
        QVERIFY(!holder.isVisible());
    }

    // Save always usable, a silent close, F2, and F2 while Save is off each turn on their own.
    void switches_data()
    {
        QTest::addColumn<bool>("saveAlwaysEnabled");
        QTest::addColumn<bool>("closeAsks");
        QTest::addColumn<bool>("saveKey");
        QTest::addColumn<bool>("saveKeyWhileOff");
        QTest::newRow("standard") << false << true << true << false;
        QTest::newRow("save always usable") << true << true << true << false;
        QTest::newRow("silent close") << false << false << true << false;
        QTest::newRow("no F2") << false << true << false << false;
        QTest::newRow("F2 while Save is off") << false << true << true << true;
    }
    void switches()
    {
        QFETCH(bool, saveAlwaysEnabled);
        QFETCH(bool, closeAsks);
        QFETCH(bool, saveKey);
        QFETCH(bool, saveKeyWhileOff);
        TestDatabase t;
        ScriptedMessages messages;
        OneRecordFormTable table;
        table.messageTitle = "Message";
        table.fields = {{"Street", RecordFieldKind::Text, "txtFileValue_0"}};
        table.saveAlwaysEnabled = saveAlwaysEnabled;
        table.closeAsks = closeAsks;
        table.saveKey = saveKey;
        table.saveKeyWhileOff = saveKeyWhileOff;
        OneRecordForm form(table, t.db());
        // The box's object name matches the field's box name, which is how bind finds it.
        auto* box = new QLineEdit(form.body());
        box->setObjectName("txtFileValue_0");
        form.body()->layout()->addWidget(box);
        int saves = 0;
        // The save is replaced by a counter, so F2 is measured by calls made, with no database and
        // no messages.
        form.setSave([&saves] { ++saves; });
        form.bind();
        form.show();
        // Before anything is typed, Save is enabled only when the table keeps it always usable.
        QCOMPARE(form.saveButton()->isEnabled(), saveAlwaysEnabled);
        QTest::keyClick(box, Qt::Key_F2);   // nothing typed yet
        // F2 before typing saves only if the key is on and either Save is usable or F2 is allowed
        // while Save is off. The standard row gives 0; "F2 while Save is off" and "save always
        // usable" give 1.
        const int early = saveKey && (saveAlwaysEnabled || saveKeyWhileOff) ? 1 : 0;
        QCOMPARE(saves, early);

        QTest::keyClicks(box, "RIZAL ST");
        QVERIFY(form.saveButton()->isEnabled());
        QTest::keyClick(box, Qt::Key_F2);
        // After typing, F2 saves once more whenever the key is on, so the "no F2" row stays at 0.
        QCOMPARE(saves, early + (saveKey ? 1 : 0));
        // The counted save leaves the edits unsaved. The form reports them only when close asks,
        // so a silent close reports none.
        QCOMPARE(form.HoldsUnsavedEdits(), closeAsks);
        if (closeAsks)
            messages.expect("File has not been saved. Do you wish to exit?", 36 | MessageFlags::DefaultButton2, "Message", MessageResult::No);
        // With the question answered No, close() fails only when the form asks.
        QCOMPARE(form.close(), !closeAsks);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
    }
};

// QTEST_MAIN supplies main. The moc file is included because the Q_OBJECT test class is defined in
// this source file.
QTEST_MAIN(tst_formrecord)
#include "tst_formrecord.moc"
