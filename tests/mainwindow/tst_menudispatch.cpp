// The menu dispatch: what each kind of key does, traced through a recording stand-in for
// the windows and components it drives.
#include "mainwindow/clsUserSettings.h"
#include "mainwindow/modMenuDispatch.h"
#include "support/RecordingMenuActions.h"
#include "database/CodeLists.h"
#include "platform/report/ReportDefinition.h"
#include "startup/modReports.h"

#include <QSet>

#include <QtTest>

namespace {

// Builds settings holding every right: its loader ignores both arguments and returns an empty
// Recordset, so nothing comes from a database, and each right is then set to "1" one by one.
clsUserSettings allRights()
{
    clsUserSettings s([](const QString&, const QString&) { return Recordset(); });
    // Casts each index to UserRight, so this relies on the rights running from 0 up to
    // UserRightCount - 1 with no gaps.
    for (int r = 0; r < UserRightCount; ++r)
        s.setRight(UserRight(r), QStringLiteral("1"));
    return s;
}

// The single trace entry expected when a key's subsystem is switched off in the recorder; the
// notYetAvailable rows compare against it.
const QString notYet = QStringLiteral("box Kestrin|0|Not yet available.");
// Shared body of both refusal boxes; the two refusal traces later differ only in the title and
// number placed before it.
const QString refusal =
    QStringLiteral("Sorry, you don't have enough rights to access this option. Please contact EDP for assistance.");

} // namespace

// Each test runs a key through RunMenuKey against a fresh RecordingMenuActions and compares the
// ordered trace it leaves, so a step missing, added or moved fails the comparison.
class tst_menudispatch : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a key with the whole trace expected when the user holds every right; an empty
    // list means the key must reach nothing.
    void actions_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("trace");
        // Properties are recorded before Show, and the trace keeps that order: a report window
        // gets its ReportCode before it is shown.
        QTest::newRow("report") << "keyDirectory" << QStringList{"frmReportOption.ReportCode=15", "frmReportOption.Show"};
        // The two leave-ledger rows share ReportCode 108 and differ only in LeaveCode (5 against
        // 8), so the key alone picks the leave.
        QTest::newRow("leave ledger, emergency") << "keyLeavesEL"
            << QStringList{"frmReportOption.ReportCode=108", "frmReportOption.LeaveCode=5", "frmReportOption.Show"};
        QTest::newRow("leave ledger, official business") << "keyLeavesOB"
            << QStringList{"frmReportOption.ReportCode=108", "frmReportOption.LeaveCode=8", "frmReportOption.Show"};
        QTest::newRow("casual date by month") << "keyEmployeeListingsEmployeeListCasualDateDepartmentByMonth"
            << QStringList{"frmReportOption.ReportCode=130", "frmReportOption.Show"};
        // Two different keys open the same objRepGroup list, so the mapping from key to list is
        // many-to-one.
        QTest::newRow("code list") << "keyEmployeeClassFile" << QStringList{"objRepGroup.ShowList"};
        QTest::newRow("same code list") << "keyTabulonGroupFile" << QStringList{"objRepGroup.ShowList"};
        QTest::newRow("ZIP codes") << "keyAddressFile" << QStringList{"objZIPCode.ShowList"};
        // Every list a history window checks its codes against can be kept from the menu.
        QTest::newRow("medical record types") << "keyMedicalRecordTypeFile" << QStringList{"objMedType.ShowList"};
        QTest::newRow("training venues") << "keyTrainingVenueFile" << QStringList{"objTrainingVenue.ShowList"};
        QTest::newRow("examination venues") << "keyExaminationVenueFile" << QStringList{"objExamVenue.ShowList"};
        QTest::newRow("overtime codes") << "keyOvertimeCodeFile" << QStringList{"objOTCode.ShowList"};
        QTest::newRow("allowance codes") << "keyAllowanceCodeFile" << QStringList{"objAllowCode.ShowList"};
        // Both tables are opened with Mode=2 set before Show.
        QTest::newRow("tax table") << "keyTaxTable" << QStringList{"frmTaxTable.Mode=2", "frmTaxTable.Show"};
        QTest::newRow("salary table") << "keySalaryTable" << QStringList{"frmSalaryTable.Mode=2", "frmSalaryTable.Show"};
        // A modal show is recorded as "Show modal", so these rows tell a modal open from a plain
        // one.
        QTest::newRow("master report is modal") << "keyMainReport" << QStringList{"frmMasterReport.Show modal"};
        QTest::newRow("user settings is modal") << "keyUserSettings" << QStringList{"frmMenuSettings.Show modal"};
        QTest::newRow("company profile") << "keyCompanyProfile" << QStringList{"frmCompanySetup.Show"};
        QTest::newRow("switch company") << "keySwitchCompany" << QStringList{"frmSelectCompany.Show"};
        QTest::newRow("position level") << "keyPositionFileLevel" << QStringList{"frmPositionLevel.Show"};
        QTest::newRow("plantilla item manager") << "keyPlantillaItemManager" << QStringList{"frmPositionItemManager.Show"};
        QTest::newRow("employee selection") << "keyEmployeeSelection" << QStringList{"employee selection"};
        // The report step carries the file path, the values handed over in brackets in name order,
        // and a title; the all-dates list passes ListKind=4 where the PRC list passes 1.
        QTest::newRow("expiring, all") << "keyEmployeeExpiring_All"
            << QStringList{"report REPORTS\\ListOfEmpWithExpiringDate.rpt "
                           "[CompanyAddress=QUEZON CITY|CompanyCode=SL|CompanyName=ST. LUKE|ListKind=4|"
                           "ReportTitle=LIST OF EMPLOYEES WITH EXPIRING DATES] EXPIRING DATES"};
        QTest::newRow("expiring PRC") << "keyEmployeeExpiringPRC"
            << QStringList{"report REPORTS\\ListOfEmpWithExpiringDate.rpt "
                           "[CompanyAddress=QUEZON CITY|CompanyCode=SL|CompanyName=ST. LUKE|ListKind=1|"
                           "ReportTitle=LIST OF EMPLOYEES WITH EXPIRING PRC] EXPIRING PRC"};
        // The appraisal type and the save value are set before Show, just as for the report
        // windows.
        QTest::newRow("staff appraisal") << "keyWorkstaff"
            << QStringList{"frmAppraisalStaff.AppraisalType=Staff", "frmAppraisalStaff.AppraisalSave=Now", "frmAppraisalStaff.Show"};
        QTest::newRow("manager appraisal") << "keyManager"
            << QStringList{"frmAppraisalManager.AppraisalType=Manager", "frmAppraisalManager.AppraisalSave=Now",
                           "frmAppraisalManager.Show"};
        // The evaluation list takes its category and caption before it is shown; only these two
        // values differ between the two rows.
        QTest::newRow("due for regularization") << "keyDueRegularization"
            << QStringList{"frmEvaluationList.strCategory=EVALUATION",
                           "frmEvaluationList.Caption=LIST OF EMPLOYEES FOR REGULARIZATION", "frmEvaluationList.Show"};
        QTest::newRow("due for renewal of PRC") << "keyDuePRCRenewal"
            << QStringList{"frmEvaluationList.strCategory=PRC", "frmEvaluationList.Caption=LIST OF EMPLOYEES FOR RENEWAL OF PRC",
                           "frmEvaluationList.Show"};
        // No right guards these keys, so they reach nothing, whatever the user holds.
        QTest::newRow("tabulon file") << "keyTabulonFile" << QStringList{};
        QTest::newRow("leave type list") << "keyLeaveTypeFile" << QStringList{};
        // Only the exact key "keyExit" exits: the lower-case and trailing-blank rows below give
        // empty traces, so the key is neither folded to one case nor trimmed.
        QTest::newRow("exit") << "keyExit" << QStringList{"exit"};
        QTest::newRow("exit in lower case") << "keyexit" << QStringList{};
        QTest::newRow("exit with a blank") << "keyExit " << QStringList{};
        QTest::newRow("empty key") << "" << QStringList{};
        // A key that only names a menu dispatches nothing.
        QTest::newRow("a menu's own key") << "keyFile" << QStringList{};
        QTest::newRow("recognised, no action") << "keyAlphaListMaster" << QStringList{};
        QTest::newRow("employee file A to Z") << "keyEmployeesA2Z" << QStringList{};
        QTest::newRow("attendance A to Z") << "keyEmployeesAttendanceA2Z" << QStringList{};
    }
    // A fresh recorder per row keeps each trace to the steps of this one key.
    void actions()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, trace);
        RecordingMenuActions r;
        RunMenuKey(key, r, allRights());
        QCOMPARE(r.trace, trace);
    }

    // The expiring-dates lists hand their report only names it reads, so none of the values
    // is lost on the way.
    void expiringListsHandWhatTheirReportReads()
    {
        // Runs the contract list, which hands its values to the same report file as the other
        // expiring lists.
        RecordingMenuActions r;
        RunMenuKey(QStringLiteral("keyEmployeeExpiringContract"), r, allRights());
        // Without this check an empty value map would pass the loop below with nothing tested.
        QVERIFY(!r.reportValues.isEmpty());
        // Loads the real report definition, so a value name the report does not declare shows as
        // parameterIndex below zero.
        const ReportDefinition def = ReportDefinition::load(ResolveReportFile(QStringLiteral("REPORTS/ListOfEmpWithExpiringDate.rpt")));
        for (auto v = r.reportValues.cbegin(); v != r.reportValues.cend(); ++v)
            QVERIFY2(def.parameterIndex(v.key()) >= 0, qPrintable(v.key()));
    }

    // Every list of the shared code table that a window checks a typed code against can be
    // filled from the menu by whoever holds its Setup right: an empty list nobody can fill
    // stops the window's work (no overtime could be filed without an overtime code).
    void everyCheckedCodeListHasItsUpkeep()
    {
        // Lists no window checks a code against: nothing waits on them.
        const QList<CodeList> unchecked = {CodeList::objAttendCode, CodeList::objBuildPayroll};
        // Collects the object name of every list the menu keeps, e.g. "objOTCode.ShowList" is
        // chopped to "objOTCode".
        QSet<QString> kept;
        // Every dispatched key is run with all rights and a fresh recorder.
        for (const QString& key : DispatchedMenuKeys()) {
            RecordingMenuActions r;
            RunMenuKey(key, r, allRights());
            // Only a trace of exactly one ShowList step counts: the record windows also call
            // objEmployee.ShowList, but after a Hide and as a picker, so they are not upkeep.
            for (const QString& step : r.trace)
                if (step.endsWith(QLatin1String(".ShowList")) && r.trace.size() == 1)
                    kept << step.chopped(int(qstrlen(".ShowList")));
        }
        // Every code list drawn from the shared code table, except the two unchecked ones, must be
        // among those kept, and a missing one is reported by its name.
        for (const CodeListInfo& list : CodeLists::all()) {
            if (list.source != CodeListSource::Codes || unchecked.contains(list.list))
                continue;
            QVERIFY2(kept.contains(QLatin1String(list.name)), list.name);
        }
    }

    // The record family: hide, pick, and open the window on what was picked.
    void recordWindows_data()
    {
        // Each row seeds the window's ModeKey, scripts the picker's answer and checks the ordered
        // trace.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("heldBefore");   // the window's ModeKey before the click
        QTest::addColumn<QString>("pick");         // "" cancels
        QTest::addColumn<QStringList>("trace");
        // A pick that differs from the held key unloads the window and reopens it on the pick,
        // with ViewMode 0 for an employee key.
        QTest::newRow("new employee") << "keyEmployeesTrainingIndividual" << "frmTraining" << "000001" << "000123"
            << QStringList{"frmTraining.Hide", "objEmployee.ShowList", "frmTraining.Unload", "frmTraining.ViewMode=0",
                           "frmTraining.ModeKey=000123", "frmTraining.Show"};
        // Picking the key the window already holds skips the unload and the reload: the window is
        // only shown again.
        QTest::newRow("same employee") << "keyEmployeesTrainingIndividual" << "frmTraining" << "000123" << "000123"
            << QStringList{"frmTraining.Hide", "objEmployee.ShowList", "frmTraining.Show"};
        // A department key reopens with ViewMode 1 and the department code as ModeKey.
        QTest::newRow("department") << "keyEmployeesMedicalRecordDepartment" << "frmMedicalRecord" << "" << "ER"
            << QStringList{"frmMedicalRecord.Hide", "objdepartment.ShowList", "frmMedicalRecord.Unload",
                           "frmMedicalRecord.ViewMode=1", "frmMedicalRecord.ModeKey=ER", "frmMedicalRecord.Show"};
        // Cancelling shows the window again only when it still holds a key; with an empty ModeKey
        // it stays hidden.
        QTest::newRow("cancel, window holds someone") << "keyEmployeesAllowanceIndividual" << "frmAllowance" << "000001" << ""
            << QStringList{"frmAllowance.Hide", "objEmployee.ShowList", "frmAllowance.Show"};
        QTest::newRow("cancel, window holds nobody") << "keyEmployeesAllowanceIndividual" << "frmAllowance" << "" << ""
            << QStringList{"frmAllowance.Hide", "objEmployee.ShowList"};
        // The employee file is not hidden before its picker opens, unlike the other record
        // windows.
        QTest::newRow("employee file stays in view") << "keyEmployeesIndividual" << "frmEmployeeFile" << "000001" << "000002"
            << QStringList{"objEmployee.ShowList", "frmEmployeeFile.Unload", "frmEmployeeFile.ViewMode=0",
                           "frmEmployeeFile.ModeKey=000002", "frmEmployeeFile.Show"};
        // Cancelling with nobody held unloads the employee file rather than leaving it empty.
        QTest::newRow("employee file, cancel with nobody") << "keyEmployeesIndividual" << "frmEmployeeFile" << "" << ""
            << QStringList{"objEmployee.ShowList", "frmEmployeeFile.Unload"};
        QTest::newRow("employee file by department hides it") << "keyEmployeesDepartment" << "frmEmployeeFile" << "" << ""
            << QStringList{"frmEmployeeFile.Hide", "objdepartment.ShowList"};
        QTest::newRow("overtime, clicked by its own window") << "keyEmployeesOvertimeDepartment" << "frmOvertime" << "" << "OR"
            << QStringList{"frmOvertime.Hide", "objdepartment.ShowList", "frmOvertime.Unload", "frmOvertime.ViewMode=1",
                           "frmOvertime.ModeKey=OR", "frmOvertime.Show"};
    }
    // Runs one record-window row against the scripted pick.
    void recordWindows()
    {
        QFETCH(QString, key);
        QFETCH(QString, window);
        QFETCH(QString, heldBefore);
        QFETCH(QString, pick);
        QFETCH(QStringList, trace);
        RecordingMenuActions r;
        // Seeds the key the window holds before the click, which decides between reshowing and
        // reloading.
        r.window(window).properties_.insert(QStringLiteral("ModeKey"), heldBefore);
        // An empty pick becomes nullopt, which the recorder treats as the user cancelling the
        // picker.
        r.pick = pick.isEmpty() ? std::nullopt : std::optional<QString>(pick);
        RunMenuKey(key, r, allRights());
        QCOMPARE(r.trace, trace);
    }

    // Judging by these rows, the admin check reads the first two letters of the rights text with
    // case ignored: "AS", "as-1" and "aa" pass, while "AB", "A", "" and " AA" are refused.
    void administratorRightsTest_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("rightsText");
        QTest::addColumn<QStringList>("trace");
        // The two protected keys give different refusal boxes, differing in title and number ahead
        // of the shared text.
        const QString profileRefusal = QStringLiteral("box Velmor Program|0|") + refusal;
        const QString settingsRefusal = QStringLiteral("box  Message|64|") + refusal;
        QTest::newRow("AS") << "keyCompanyProfile" << "AS" << QStringList{"frmCompanySetup.Show"};
        QTest::newRow("lower case as") << "keyCompanyProfile" << "as-1" << QStringList{"frmCompanySetup.Show"};
        QTest::newRow("AB refused") << "keyCompanyProfile" << "AB" << QStringList{profileRefusal};
        QTest::newRow("one letter refused") << "keyCompanyProfile" << "A" << QStringList{profileRefusal};
        QTest::newRow("empty refused") << "keyUserSettings" << "" << QStringList{settingsRefusal};
        QTest::newRow("aa settings") << "keyUserSettings" << "aa" << QStringList{"frmMenuSettings.Show modal"};
        // A leading blank is not trimmed away, so " AA" is refused.
        QTest::newRow("blank first") << "keyUserSettings" << " AA" << QStringList{settingsRefusal};
    }
    void administratorRightsTest()
    {
        QFETCH(QString, key);
        QFETCH(QString, rightsText);
        QFETCH(QStringList, trace);
        RecordingMenuActions r;
        // The admin rights text goes to the recorder, apart from the clsUserSettings, which still
        // holds every right.
        r.rights = rightsText;
        RunMenuKey(key, r, allRights());
        QCOMPARE(r.trace, trace);
    }

    // Nothing of the window's subsystem in the program yet: the dispatch says so.
    void notYetAvailable_data()
    {
        // With each subsystem switched off, every kind of key gives the single notYet box,
        // whatever kind it is.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("trace");
        QTest::newRow("record window") << "keyEmployeesTrainingIndividual" << QStringList{notYet};
        QTest::newRow("code list") << "keyGenderFile" << QStringList{notYet};
        QTest::newRow("report") << "keyTrainings" << QStringList{notYet};
        QTest::newRow("expiring dates") << "keyEmployeeExpiringContract" << QStringList{notYet};
        QTest::newRow("employee selection") << "keyEmployeeSelection" << QStringList{notYet};
        QTest::newRow("window") << "keyNOSIPrintout" << QStringList{notYet};
        // Exit depends on no subsystem, so it still exits here.
        QTest::newRow("exit is always there") << "keyExit" << QStringList{"exit"};
    }
    void notYetAvailable()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, trace);
        RecordingMenuActions r;
        // These four switches turn off the windows, the code lists, the report runner and the
        // employee selection.
        r.allWindows = false;
        r.lookup = false;
        r.runner = false;
        r.employeeSelection = false;
        RunMenuKey(key, r, allRights());
        QCOMPARE(r.trace, trace);
    }

    // A click by key outside the user's rights reaches nothing, as the menu would not.
    void clickByKeyWithoutTheRight()
    {
        // Clears the few rights guarding the keys below while the rest of the settings stay
        // granted.
        clsUserSettings rights = allRights();
        rights.setFileEmployeesMedicalRecordIndividual(QStringLiteral("0"));
        // Maintenance is cleared to an empty string, not "0"; that is still enough to refuse the
        // venue list.
        rights.setMaintenance(QString());
        rights.setSetupCompanyProfile(QStringLiteral("0"));
        rights.setSetupPersonnelBuildFile(QStringLiteral("0"));
        RecordingMenuActions r;
        RunMenuKey(QStringLiteral("keyExaminationVenueFile"), r, rights);
        RunMenuKey(QStringLiteral("keyEmployeesMedicalRecordDepartment"), r, rights);
        RunMenuKey(QStringLiteral("keyEmployeesMedicalRecordIndividual"), r, rights);
        // These keys have no refusal box, so lacking the right leaves no trace at all.
        QCOMPARE(r.trace, QStringList());
        // Where the system has a refusal for the key, it is given.
        RunMenuKey(QStringLiteral("keyUserSettings"), r, rights);
        RunMenuKey(QStringLiteral("keyCompanyProfile"), r, rights);
        QCOMPARE(r.trace, QStringList({QStringLiteral("box  Message|64|") + refusal,
                                       QStringLiteral("box Velmor Program|0|") + refusal}));
        // With the File menu shut, even the employee file's own buttons open nothing.
        rights.setFile(QStringLiteral("0"));
        // Clears the trace so only the steps after the File menu is shut are compared.
        r.trace.clear();
        RunMenuKey(QStringLiteral("keyEmployeesDepartment"), r, rights);
        // With File shut even exit does nothing, although with all rights it always exits.
        RunMenuKey(QStringLiteral("keyExit"), r, rights);
        QCOMPARE(r.trace, QStringList());
    }
};

// Runs the tests without a GUI application, since the recorder stands in for every window.
QTEST_GUILESS_MAIN(tst_menudispatch)
#include "tst_menudispatch.moc"
