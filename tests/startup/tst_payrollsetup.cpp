// The payroll setup switches: how stored rows become switches, and how readers take them.
#include "database/Database.h"
#include "startup/clsPayrollSetup.h"
#include "support/TestDatabase.h"

#include <QtTest>

using Rows = QList<QPair<QVariant, QVariant>>;   // property, value; an invalid QVariant is NULL
using Switches = QMap<QString, QString>;

namespace {

// Binds the property first and the value second to the PayrollSetupSwitchAdd statement. An invalid
// QVariant binds NULL in that slot, which is how the rows below store a NULL key or a NULL value.
void addRow(Database& db, const QVariant& property, const QVariant& value)
{
    Statement s(QStringLiteral("PayrollSetupSwitchAdd"));
    property.isValid() ? s.text(property.toString()) : s.null();
    value.isValid() ? s.text(value.toString()) : s.null();
    db.run(s);
}

// Reads all sixteen switches into one name-to-text map, so a whole object can be checked in a
// single QCOMPARE. Comparing against a default-constructed clsPayrollSetup gives the unset state.
QMap<QString, QString> switchesOf(const clsPayrollSetup& p)
{
    return {{"AutoNumber", p.AutoNumber()}, {"ProcessOnce", p.ProcessOnce()},
            {"ViewMachineNumber", p.ViewMachineNumber()}, {"PostOnce", p.PostOnce()},
            {"LockEmpnum", p.LockEmpnum()}, {"ViewLecRate", p.ViewLecRate()}, {"ViewLabRate", p.ViewLabRate()},
            {"WithCustomCalendarStatus", p.WithCustomCalendarStatus()}, {"IsMultipleCompany", p.IsMultipleCompany()},
            {"ViewDepartmentalRates", p.ViewDepartmentalRates()}, {"ViewPositionItemManager", p.ViewPositionItemManager()},
            {"ViewBatchUpdateSalary", p.ViewBatchUpdateSalary()},
            {"EnableCommunicationFeature", p.EnableCommunicationFeature()},
            {"VWTaxTableOnPersonnel", p.VWTaxTableOnPersonnel()},
            {"ViewEmployeeRatesPersonnel", p.ViewEmployeeRatesPersonnel()}, {"ClientType", p.ClientType()}};
}

// The readers' tests, as "name=yes|no".
QStringList testsOf(const clsPayrollSetup& p)
{
    // Turns each boolean reading into "yes" or "no", so a failing QCOMPARE prints which reader
    // differed.
    auto yn = [](bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); };
    // EmpnumLocked runs the static IsOn on the raw LockEmpnum text. ClientType7 asks IsClientType
    // with "7", so it is yes only when the loaded client type matches that text.
    return {"AutoNumberOn=" + yn(p.AutoNumberOn()), "EmpnumLocked=" + yn(clsPayrollSetup::IsOn(p.LockEmpnum())),
            "TaxTablesOnMenu=" + yn(p.TaxTablesOnMenu()), "EmployeeRatesHidden=" + yn(p.EmployeeRatesHidden()),
            "WritesCommunicationHistory=" + yn(p.WritesCommunicationHistory()),
            "MultipleCompanies=" + yn(p.MultipleCompanies()), "ClientType7=" + yn(p.IsClientType("7"))};
}

} // namespace

// Each test builds its own TestDatabase, so rows added in one case never reach another.
class tst_payrollsetup : public QObject {
    Q_OBJECT

private slots:
    void storedValues_data()
    {
        QTest::addColumn<Rows>("rows");
        // Lists only the switches this row expects to be non-empty. storedValues fills in every
        // other switch from a default object.
        QTest::addColumn<Switches>("switches");   // the switches that must not be empty
        QTest::addColumn<QStringList>("tests");

        // These are the readings when no switch is set. TaxTablesOnMenu starts as yes, and only a
        // VWTaxTableOnPersonnel of "0" turns it off (see the row "switches that act on 0").
        const QStringList allOff = {"AutoNumberOn=no", "EmpnumLocked=no", "TaxTablesOnMenu=yes",
                                    "EmployeeRatesHidden=no", "WritesCommunicationHistory=no",
                                    "MultipleCompanies=no", "ClientType7=no"};
        QTest::newRow("empty table") << Rows{} << QMap<QString, QString>{} << allOff;
        // The key " autonumber " matches AutoNumber despite its case and blanks, and the value " 1
        // " is stored trimmed as "1", which turns AutoNumberOn to yes.
        QTest::newRow("key in any case, blanks trimmed")
            << Rows{{" autonumber ", " 1 "}, {"IsMultipleCompany", "1"}}
            << QMap<QString, QString>{{"AutoNumber", "1"}, {"IsMultipleCompany", "1"}}
            << QStringList{"AutoNumberOn=yes", "EmpnumLocked=no", "TaxTablesOnMenu=yes", "EmployeeRatesHidden=no",
                           "WritesCommunicationHistory=no", "MultipleCompanies=yes", "ClientType7=no"};
        // Unlike the trimmed values above, LockEmpnum keeps "1 " with its blank. The allOff
        // expectation shows IsOn reads that text as off.
        QTest::newRow("lock value kept with its blank")
            << Rows{{"LOCKEMPNUM", "1 "}} << QMap<QString, QString>{{"LockEmpnum", "1 "}} << allOff;
        // Both rows carry "1", and the expected map holds ViewMachineNumber as "1" with nothing
        // else set.
        QTest::newRow("machine number only under its short key")
            << Rows{{"ViewMachineNumber", "1"}, {"viewmacnum", "1"}}
            << QMap<QString, QString>{{"ViewMachineNumber", "1"}} << allOff;
        // The row with a NULL property loads nothing. PROCESSONCE with a NULL value leaves
        // ProcessOnce empty. The "Y" for PostOnce is kept as stored text and does not change any
        // of the seven readings.
        QTest::newRow("NULL key skipped, NULL value empty")
            << Rows{{QVariant(), "1"}, {"PROCESSONCE", QVariant()}, {"POSTONCE", "Y"}}
            << QMap<QString, QString>{{"PostOnce", "Y"}} << allOff;
        // A key that appears twice takes its last row: VIEWLECRATE is "1" and then "0", so it ends
        // as "0". ViewLabRate keeps its single "1".
        QTest::newRow("later row wins")
            << Rows{{"VIEWLECRATE", "1"}, {"VIEWLABRATE", "1"}, {"VIEWLECRATE", "0"}}
            << QMap<QString, QString>{{"ViewLecRate", "0"}, {"ViewLabRate", "1"}} << allOff;
        // Three switches act when they are "0": the tax table leaves the menu, employee rates are
        // hidden, and communication history is written. "7  " is trimmed to "7", so
        // IsClientType("7") holds. UNKNOWNSWITCH matches no field and changes nothing.
        QTest::newRow("switches that act on 0, client type trimmed")
            << Rows{{"VWTAXTABLEONPERSONNEL", "0"}, {"VIEWEMPLOYEERATESPERSONNEL", "0"},
                    {"ENABLECOMMUNICATIONFEATURE", "0"}, {"CLIENTTYPE", "7  "}, {"UNKNOWNSWITCH", "1"}}
            << QMap<QString, QString>{{"VWTaxTableOnPersonnel", "0"}, {"ViewEmployeeRatesPersonnel", "0"},
                                      {"EnableCommunicationFeature", "0"}, {"ClientType", "7"}}
            << QStringList{"AutoNumberOn=no", "EmpnumLocked=no", "TaxTablesOnMenu=no", "EmployeeRatesHidden=yes",
                           "WritesCommunicationHistory=yes", "MultipleCompanies=no", "ClientType7=yes"};
        // AUTONUMBER "yes" is stored as text, but AutoNumberOn reads it as off because it is not
        // numeric. The four view switches are stored yet change none of the seven readings.
        QTest::newRow("auto number that is no number is off")
            << Rows{{"AUTONUMBER", "yes"}, {"WITHCUSTOMCALENDARSTATUS", "1"}, {"VIEWDEPARTMENTALRATES", "1"},
                    {"VIEWPOSITIONITEMMANAGER", "1"}, {"VIEWBATCHUPDATESALARY", "1"}}
            << QMap<QString, QString>{{"AutoNumber", "yes"}, {"WithCustomCalendarStatus", "1"},
                                      {"ViewDepartmentalRates", "1"}, {"ViewPositionItemManager", "1"},
                                      {"ViewBatchUpdateSalary", "1"}}
            << allOff;
        // "1.0" turns AutoNumberOn on, so the reader compares the value as a number, not as the
        // text "1".
        QTest::newRow("auto number 1.0 is on")
            << Rows{{"AUTONUMBER", "1.0"}} << QMap<QString, QString>{{"AutoNumber", "1.0"}}
            << QStringList{"AutoNumberOn=yes", "EmpnumLocked=no", "TaxTablesOnMenu=yes", "EmployeeRatesHidden=no",
                           "WritesCommunicationHistory=no", "MultipleCompanies=no", "ClientType7=no"};
    }

    void storedValues()
    {
        QFETCH(Rows, rows);
        QFETCH(QStringList, tests);
        // QFETCH looks columns up by name, so fetching in a different order from addColumn is
        // fine.
        QFETCH(Switches, switches);
        TestDatabase t;
        for (const auto& [property, value] : rows)
            addRow(t.db(), property, value);

        clsPayrollSetup setup;
        // PayrollSetup loads the stored rows and must report success, even for the empty table.
        QVERIFY(setup.PayrollSetup());
        // Starts from the default snapshot and overlays only the switches this row lists, so each
        // data row names just what changed.
        QMap<QString, QString> expected = switchesOf(clsPayrollSetup());
        for (auto it = switches.cbegin(); it != switches.cend(); ++it)
            expected[it.key()] = it.value();
        QCOMPARE(switchesOf(setup), expected);
        QCOMPARE(testsOf(setup), tests);
    }

    // Reloading after a row is deleted keeps the value that row had loaded. Only a table with no
    // rows at all brings every switch back to its default.
    void reloadKeepsSwitchesWithoutRows()
    {
        TestDatabase t;
        addRow(t.db(), "ISMULTIPLECOMPANY", "1");
        addRow(t.db(), "CLIENTTYPE", "8");
        clsPayrollSetup setup;
        // The first load reads both rows: IsMultipleCompany "1" and ClientType "8".
        setup.PayrollSetup();

        t.db().run(Statement("PayrollSetupSwitchDelete").text("ISMULTIPLECOMPANY"));
        // One row is still left, so this reload keeps IsMultipleCompany at "1" even though its row
        // is gone.
        setup.PayrollSetup();
        QCOMPARE(setup.IsMultipleCompany(), QStringLiteral("1"));   // its row is gone, its value stays
        QCOMPARE(setup.ClientType(), QStringLiteral("8"));

        t.db().run(Statement("PayrollSetupSwitchDelete").text("CLIENTTYPE"));
        // The table is now empty, and this reload clears every switch, including ClientType, which
        // had kept "8".
        setup.PayrollSetup();
        QCOMPARE(switchesOf(setup), switchesOf(clsPayrollSetup()));   // no rows at all: everything cleared
    }
};

// Uses a GUI-less main because this test creates no widgets.
QTEST_GUILESS_MAIN(tst_payrollsetup)
#include "tst_payrollsetup.moc"
