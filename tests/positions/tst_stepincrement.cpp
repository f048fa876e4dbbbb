// The notice of step increment without its window: the length of service worked out from the
// salary picks, the stored values and report values as the notice lays them out, the stored
// notice replaced by a second save, and the list's search and removal.
#include "support/TestDatabase.h"

#include "database/Statement.h"
#include "positions/clsStepIncrement.h"
#include "positions/clsStepIncrementList.h"

#include <QtTest>

namespace {

// Each employee is saved in two steps, a name and then an employment record. The later save tests
// rely on the employment record: after DateEmployed is cleared, the loaded notice still shows this
// employed date.
void addEmployee(Database& db, const QString& empnum, const QString& last, const QString& first, const QString& middle,
                 const QDate& employed)
{
    db.run(Statement(QStringLiteral("EmployeeNameSave")).text(empnum).text(last).text(first).text(middle).text(QStringLiteral("ER")));
    Statement employment(QStringLiteral("sp_SaveEmployeeEmployment"));
    // The binds are positional and must follow the stored procedure's parameter order. Apart from
    // a few fixed codes, only the employed date is given; every other text is empty and every
    // other date is null.
    employment.text(empnum).text(QStringLiteral("ER")).text(QString()).text(QStringLiteral("7")).text(QString())
        .text(QStringLiteral("1")).text(QString()).text(QString()).date(employed).date(QDate()).text(QString()).text(QString())
        .text(QString()).date(QDate()).date(QDate()).date(QDate()).date(QDate()).date(QDate()).text(QStringLiteral("1"))
        .date(QDate()).date(QDate()).date(QDate()).date(QDate());
    db.run(employment);
}

// Gives a complete notice that CheckBeforeSave accepts. Its signatory has a comma that the save
// statement drops, and its merit amount of 250.5 is stored as 250.50.
StepIncrementNotice sampleNotice()
{
    StepIncrementNotice n;
    n.Empnum = QStringLiteral("000123");
    n.NoticeDate = QDate(2024, 7, 1);
    n.EmployeeName = QStringLiteral("JUAN S. DELA CRUZ");
    n.Department = QStringLiteral("EMERGENCY ROOM");
    n.Designation = QStringLiteral("NURSE I");
    n.Effectivity = QDate(2024, 8, 1);
    n.AsOf = QDate(2024, 7, 31);
    n.CurrentSalary = QStringLiteral("12,000.00");
    n.MeritSteps = QStringLiteral("1");
    n.MeritAmount = QStringLiteral("250.5");
    n.ServiceSteps = QStringLiteral("1");
    n.ServiceAmount = QStringLiteral("500.00");
    n.Signatory = QStringLiteral("ANA B. REYES, M.D.");
    n.LastPromotion = QDate(2019, 3, 4);
    n.DateEmployed = QStringLiteral("03/04/2019");
    n.GradeCurrent = QStringLiteral("11");
    n.StepCurrent = QStringLiteral("3");
    n.GradeNew = QStringLiteral("11");
    n.StepNew = QStringLiteral("4");
    n.NewSalary = QStringLiteral("12,500.00");
    n.ReasonCode = QStringLiteral("SI");
    return n;
}

// ReportValues is copied into a QVariantMap, which is ordered by key. A single map literal can
// then be compared with QCOMPARE, whatever order the values were built in.
QVariantMap mapOf(const ReportValues& values)
{
    QVariantMap out;
    for (auto v = values.cbegin(); v != values.cend(); ++v)
        out.insert(v.key(), v.value());
    return out;
}

} // namespace

class tst_stepincrement : public QObject {
    Q_OBJECT

private slots:
    // The length of service is the picked value less the current salary, with at least two integer
    // digits. The steps are the picked step less the current step. For example, 12005 - 12,000.00
    // gives "05.00", and step 2 - 1 gives 1. An empty current salary counts as 0, so the whole
    // 15000.5 is shown as "15,000.50", with steps 2 - 0. A lower pick gives negatives: 12000 -
    // 12,500.00 gives "-500.00", and 3 - 5 gives -2.
    void lengthOfServiceFromTheNewPick_data()
    {
        QTest::addColumn<QString>("currentSalary");
        QTest::addColumn<QString>("currentStep");
        QTest::addColumn<QString>("pickedValue");
        QTest::addColumn<QString>("pickedStep");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("steps");
        QTest::newRow("same salary") << "12,000.00" << "3" << "12000" << "5" << "00.00" << "2";
        QTest::newRow("empty current salary") << "" << "" << "15000.5" << "2" << "15,000.50" << "2";
        QTest::newRow("below ten") << "12,000.00" << "1" << "12005" << "2" << "05.00" << "1";
        QTest::newRow("lower") << "12,500.00" << "5" << "12000" << "3" << "-500.00" << "-2";
        QTest::newRow("lower by less than ten") << "12,005.00" << "2" << "12000" << "2" << "-05.00" << "0";
    }
    void lengthOfServiceFromTheNewPick()
    {
        QFETCH(QString, currentSalary);
        QFETCH(QString, currentStep);
        QFETCH(QString, pickedValue);
        QFETCH(QString, pickedStep);
        StepIncrementNotice n;
        n.CurrentSalary = currentSalary;
        n.StepCurrent = currentStep;
        // The pick is grade, step and value. With true it fills the new grade and step, and the
        // length of service is worked out from them.
        clsStepIncrement::ApplySalaryPick(n, true, {QStringLiteral("11"), pickedStep, pickedValue});
        QCOMPARE(n.GradeNew, QStringLiteral("11"));
        QCOMPARE(n.StepNew, pickedStep);
        QTEST(n.ServiceAmount, "amount");
        QTEST(n.ServiceSteps, "steps");
    }

    void cancelledPickChangesNothing()
    {
        StepIncrementNotice n = sampleNotice();
        n.ServiceAmount = QStringLiteral("500.00");
        // A copy is kept so that every field can be checked after the picks.
        const StepIncrementNotice before = n;
        // An empty pick, made for either the new or the current row, leaves every field as it was.
        clsStepIncrement::ApplySalaryPick(n, true, {});
        clsStepIncrement::ApplySalaryPick(n, false, {});
        QCOMPARE(n.GradeNew, before.GradeNew);
        QCOMPARE(n.NewSalary, before.NewSalary);
        QCOMPARE(n.GradeCurrent, before.GradeCurrent);
        QCOMPARE(n.CurrentSalary, before.CurrentSalary);
        QCOMPARE(n.ServiceAmount, before.ServiceAmount);
        QCOMPARE(n.ServiceSteps, before.ServiceSteps);
        // A pick of the current row leaves the length of service as it was.
        clsStepIncrement::ApplySalaryPick(n, false, {QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("5")});
        // The picked value 5 is written in the same two-integer-digit form as the length of
        // service, "05.00".
        QCOMPARE(n.CurrentSalary, QStringLiteral("05.00"));
        QCOMPARE(n.ServiceAmount, before.ServiceAmount);
    }

    void storedValuesAndReportValuesFollowTheLayout()
    {
        const StepIncrementNotice n = sampleNotice();
        // The whole statement text is compared. Two NULLs lead. Dates are quoted as MM/dd/yyyy.
        // Steps and amounts are bare numbers with two decimals and no thousands separator, so "1"
        // becomes 1.00 and "12,000.00" becomes 12000.00. The signatory loses its comma, and the
        // user comes just before the trailing NULL.
        QCOMPARE(clsStepIncrement::SaveStatement(n, QStringLiteral("ADMIN")).text(),
                 QStringLiteral("PERSONNEL_ServiceRecords_StepIncrements_Save NULL,NULL,'000123','07/01/2024','08/01/2024',"
                                "'EMERGENCY ROOM','NURSE I',1.00,1.00,250.50,500.00,'ANA B. REYES M.D.','11','3','11','4',"
                                "12000.00,12500.00,'03/04/2019','SI','ADMIN',NULL"));

        // The braced list gives the company name, address, payroll master and officer in charge.
        // Notice and as-of dates are spelled out, as "July 01, 2024". The effectivity stays a
        // QDate. The typed DateEmployed "03/04/2019" becomes "March 04, 2019". Amounts and the
        // signatory pass as typed.
        const ReportValues p = clsStepIncrement::ReportParameters(n, {"ST. LUKE", "QUEZON CITY", "PM NAME", "OIC NAME"});
        const QVariantMap expected{
            {"CompanyName", "ST. LUKE"}, {"CompanyAddress", "QUEZON CITY"}, {"ReportTitle", "NOTICE FOR CHANGE OF SALARY"},
            {"EffectivityDate", QDate(2024, 8, 1)}, {"EmployeeNumber", "000123"}, {"PayrollMaster", "PM NAME"},
            {"OfficerInCharge", "OIC NAME"}, {"NoticeDate", "July 01, 2024"}, {"EmployeeName", "JUAN S. DELA CRUZ"},
            {"DepartmentName", "EMERGENCY ROOM"}, {"Designation", "NURSE I"}, {"AsOfDate", "July 31, 2024"},
            {"CurrentSalary", "12,000.00"}, {"MeritSteps", "1"}, {"MeritAmount", "250.5"}, {"ServiceSteps", "1"},
            {"ServiceAmount", "500.00"}, {"Signatory", "ANA B. REYES, M.D."}, {"LastPromotion", "March 04, 2019"},
            {"DateEmployed", "March 04, 2019"}};
        QCOMPARE(mapOf(p), expected);

        // The parameters for several notices carry no employee fields, only the company values,
        // the title, the effectivity and the company code given.
        const ReportValues m = clsStepIncrement::MultipleReportParameters(QDate(2024, 8, 1), {"ST. LUKE", "QC", "PM", "OIC"}, QStringLiteral("02"));
        QCOMPARE(mapOf(m),
                 (QVariantMap{{"CompanyName", "ST. LUKE"}, {"CompanyAddress", "QC"}, {"ReportTitle", "NOTICE FOR CHANGE OF SALARY"},
                              {"PayrollMaster", "PM"}, {"OfficerInCharge", "OIC"}, {"EffectivityDate", QDate(2024, 8, 1)},
                              {"CompanyCode", "02"}}));
    }

    // CheckBeforeSave returns an empty string when the notice may be saved, otherwise one message.
    // When both the employee and the effectivity are missing, the employee is reported. An
    // employee number of spaces counts as none.
    void noticeNeedsEmployeeAndEffectivity()
    {
        StepIncrementNotice n = sampleNotice();
        QVERIFY(clsStepIncrement::CheckBeforeSave(n).isEmpty());
        n.Effectivity = QDate();
        QCOMPARE(clsStepIncrement::CheckBeforeSave(n), QStringLiteral("Please enter the effectivity date."));
        n.Empnum = QStringLiteral("  ");
        QCOMPARE(clsStepIncrement::CheckBeforeSave(n), QStringLiteral("Please select an employee."));
    }

    // A figure typed as something other than a number is refused by name, not stored as 0
    // beside a notice that prints it as typed; an empty one is 0.
    void noticeFiguresMustBeNumbers_data()
    {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("merit amount, commas out of place") << "MeritAmount" << "1,2,3" << "The merit amount must be numeric.";
        QTest::newRow("new salary, a word") << "NewSalary" << "twelve" << "The new salary must be numeric.";
        QTest::newRow("service steps, exponent") << "ServiceSteps" << "1e3" << "The length of service steps must be numeric.";
        QTest::newRow("merit steps, empty") << "MeritSteps" << "" << "";
    }
    // The box points at the field under test; any other name falls to MeritSteps. The sample's
    // "12,500.00" passes, so commas are accepted in thousands places, while "1,2,3" is refused.
    void noticeFiguresMustBeNumbers()
    {
        QFETCH(QString, figure);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        StepIncrementNotice n = sampleNotice();
        QString* box = figure == "MeritAmount" ? &n.MeritAmount
                     : figure == "NewSalary"   ? &n.NewSalary
                     : figure == "ServiceSteps" ? &n.ServiceSteps
                                               : &n.MeritSteps;
        *box = text;
        QCOMPARE(clsStepIncrement::CheckBeforeSave(n), refusal);
    }

    // Stored twice under one employee and effectivity date, the notice is one, as last saved;
    // loaded back it carries the employee record's date employed; the list names its employee
    // in the name column's last ten characters, and a removal by the row's own date says
    // whether a notice went.
    void secondSaveReplacesAndTheListRemovesByTheRowsDate()
    {
        // The test starts on its own database. The employee is added before the notice so that the
        // loaded notice can take its date employed from the employee record.
        TestDatabase t;
        addEmployee(t.db(), QStringLiteral("000123"), QStringLiteral("DELA CRUZ"), QStringLiteral("JUAN"), QStringLiteral("SANTOS"),
                    QDate(2019, 3, 4));
        StepIncrementNotice n = sampleNotice();
        // DateEmployed is cleared, so the "03/04/2019" checked after loading can only come from
        // the employee record.
        n.DateEmployed.clear();
        // The returned value is kept in OnFile. That marks the notice as on file, so the next save
        // replaces it. A notice without it is refused, as the second test shows.
        n.OnFile = clsStepIncrement::Save(n, QStringLiteral("ADMIN"));
        QVERIFY(n.OnFile);
        n.MeritAmount = QStringLiteral("1,300.25");
        // The apostrophe checks that quoting keeps the text whole through the save and the list.
        n.Department = QStringLiteral("O'HARA WING");
        QVERIFY(clsStepIncrement::Save(n, QStringLiteral("ADMIN")));

        // The list's columns are the effectivity as MM/dd/yyyy, the name column and the
        // department. A null date lists every notice, and a date without notices lists none.
        const Recordset list = t->run(Statement(QStringLiteral("PERSONNEL_ServiceRecords_StepIncrements_List")).date(n.Effectivity));
        QCOMPARE(list.rowCount(), 1);
        QCOMPARE(list.text(0, 0), QStringLiteral("08/01/2024"));
        QCOMPARE(clsStepIncrementList::EmpnumOfRow(list.text(0, 1)), QStringLiteral("000123"));
        QCOMPARE(list.text(0, 2), QStringLiteral("O'HARA WING"));
        QCOMPARE(t->run(Statement(QStringLiteral("PERSONNEL_ServiceRecords_StepIncrements_List")).null()).rowCount(), 1);
        QCOMPARE(t->run(Statement(QStringLiteral("PERSONNEL_ServiceRecords_StepIncrements_List")).date(QDate(2024, 9, 1))).rowCount(), 0);

        // Load returns nullopt when no notice exists for that date and employee. The amounts come
        // back with their thousands separators, as "1,300.25".
        const std::optional<StepIncrementNotice> loaded = clsStepIncrement::Load(n.Effectivity, QStringLiteral("000123"));
        QVERIFY(loaded);
        QCOMPARE(loaded->EmployeeName, QStringLiteral("JUAN S. DELA CRUZ"));
        QCOMPARE(loaded->MeritAmount, QStringLiteral("1,300.25"));
        QCOMPARE(loaded->CurrentSalary, QStringLiteral("12,000.00"));
        QCOMPARE(loaded->AsOf, QDate(2024, 7, 31));
        QCOMPARE(loaded->DateEmployed, QStringLiteral("03/04/2019"));
        QCOMPARE(loaded->Signatory, QStringLiteral("ANA B. REYES M.D."));
        // Even with no company values, the report spells out the date employed taken from the
        // record.
        QCOMPARE(clsStepIncrement::ReportParameters(*loaded, {}).value(QStringLiteral("DateEmployed")).toString(), QStringLiteral("March 04, 2019"));
        QVERIFY(!clsStepIncrement::Load(QDate(2024, 9, 1), QStringLiteral("000123")));

        // Remove returns how many notices went: none under a date without a notice, one for the
        // row's own date, then none once it is gone.
        QCOMPARE(clsStepIncrementList::Remove(QDate(2024, 9, 1), QStringLiteral("000123")), 0);
        QCOMPARE(clsStepIncrementList::Remove(list.date(0, 0), QStringLiteral("000123")), 1);
        QCOMPARE(clsStepIncrementList::Remove(list.date(0, 0), QStringLiteral("000123")), 0);
    }

    // A notice loaded by two clerks: the later save finds it changed and writes nothing; a
    // notice removed since it was loaded is not written back; a new notice of an employee and
    // date already on file does not replace it.
    void aNoticeChangedSinceItWasLoadedIsNotOverwritten()
    {
        TestDatabase t;
        addEmployee(t.db(), QStringLiteral("000123"), QStringLiteral("DELA CRUZ"), QStringLiteral("JUAN"), QStringLiteral("SANTOS"),
                    QDate(2019, 3, 4));
        QVERIFY(clsStepIncrement::Save(sampleNotice(), QStringLiteral("ADMIN")));
        // Both copies carry the same OnFile value, as two windows loading one notice would.
        StepIncrementNotice first = *clsStepIncrement::Load(QDate(2024, 8, 1), QStringLiteral("000123"));
        StepIncrementNotice second = first;
        first.MeritAmount = QStringLiteral("300.00");
        second.MeritAmount = QStringLiteral("400.00");
        // The first save gives a new OnFile value. The second copy still holds the old one, so its
        // save returns nullopt and writes nothing.
        first.OnFile = clsStepIncrement::Save(first, QStringLiteral("ADMIN"));
        QVERIFY(first.OnFile);
        QCOMPARE(clsStepIncrement::Save(second, QStringLiteral("ADMIN")), std::nullopt);
        QVERIFY(clsStepIncrement::ChangedByOther(second).startsWith(
            QStringLiteral("The notice was not saved: another user saved changes to the notice of employee 000123 effective 08/01/2024")));
        // The stored merit amount is the first clerk's, so the refused save left it alone.
        QCOMPARE(clsStepIncrement::Load(QDate(2024, 8, 1), QStringLiteral("000123"))->MeritAmount, QStringLiteral("300.00"));
        // The same window saving again writes over its own save.
        first.MeritAmount = QStringLiteral("350.00");
        first.OnFile = clsStepIncrement::Save(first, QStringLiteral("ADMIN"));
        QVERIFY(first.OnFile);

        // A fresh notice has no OnFile value. With one already on file for that employee and date,
        // it is refused and the stored 350.00 remains.
        QCOMPARE(clsStepIncrement::Save(sampleNotice(), QStringLiteral("ADMIN")), std::nullopt);
        QCOMPARE(clsStepIncrement::Load(QDate(2024, 8, 1), QStringLiteral("000123"))->MeritAmount, QStringLiteral("350.00"));
        // Under another date it is a new notice.
        StepIncrementNotice moved = first;
        moved.Effectivity = QDate(2024, 9, 1);
        QVERIFY(clsStepIncrement::Save(moved, QStringLiteral("ADMIN")));

        // After the removal, the first window's save finds no notice under its OnFile value. It
        // returns nullopt and does not create the notice again.
        QCOMPARE(clsStepIncrementList::Remove(QDate(2024, 8, 1), QStringLiteral("000123")), 1);
        QCOMPARE(clsStepIncrement::Save(first, QStringLiteral("ADMIN")), std::nullopt);
        QVERIFY(!clsStepIncrement::Load(QDate(2024, 8, 1), QStringLiteral("000123")));
    }

    // Only the dropping of the comma is checked, which matches the form the save statement stores.
    void signatoryFromItemOneElseTheAdministrator()
    {
        TestDatabase t;
        QCOMPARE(clsStepIncrement::Signatory(QStringLiteral("PEDRO, M.D.")), QStringLiteral("PEDRO M.D."));
    }

    // The search is found anywhere in a row and is case-sensitive. "?" matches one character, "#"
    // matches a digit and "[...]" matches a set, while an unclosed bracket matches nothing. An
    // empty search gives row 0, and a list with a single row always gives -1.
    void searchAsYouType_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("row");
        const QStringList two{QStringLiteral("JUAN S. DELA CRUZ     000123"), QStringLiteral("ANA B. REYES     000200")};
        QTest::newRow("found") << two << "REYES" << 1;
        QTest::newRow("case counts") << two << "reyes" << -1;
        QTest::newRow("empty matches the first") << two << "" << 0;
        QTest::newRow("one character wild") << two << "RE?ES" << 1;
        QTest::newRow("digit") << two << "0002#0" << 1;
        QTest::newRow("set") << two << "[A]NA" << 1;
        QTest::newRow("unclosed bracket is no match") << two << "[REYES" << -1;
        QTest::newRow("one notice selects nothing") << QStringList{two.first()} << "JUAN" << -1;
    }
    void searchAsYouType()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, search);
        // The returned row index is compared with the "row" column.
        QTEST(clsStepIncrementList::FindRow(names, search), "row");
    }
};

// The tests run without a GUI, so only a core application is created.
QTEST_GUILESS_MAIN(tst_stepincrement)
#include "tst_stepincrement.moc"
