/*
 * Carries out a clicked menu key. RunMenuKey first asks the catalogue's MenuKeyPermitted, then
 * looks the key up in one table after another (record windows, code lists, reports, expiring-date
 * lists, plain windows, due lists) and hands any key that none of them holds to runSpecialKey,
 * which handles keys by name. Each table is a function-local static, built on its first call and
 * never changed afterwards. Every window, picker and report runner comes from MenuActions, and
 * when one is absent the user gets the not-yet-available message instead. DispatchedMenuKeys
 * gathers the keys of all the tables and of both key lists, sorted.
 */
#include "modMenuDispatch.h"

#include "MenuActions.h"
#include "clsUserSettings.h"
#include "modMenuCatalogue.h"
#include "platform/login/UserStore.h"
#include "platform/ui/ShowMessage.h"

#include <QHash>
#include <functional>

namespace {

struct RecordKey {
    // The name passed to MenuActions::Window. Both keys of a pair name the same window and differ
    // only in viewMode.
    const char* window;
    int viewMode;   // 0 one employee, 1 a department's employees
};

// Record keys come in pairs. The Individual key opens its window on one picked employee, and the
// Department key opens the same window on a picked department.
const QHash<QString, RecordKey>& recordKeys()
{
    static const QHash<QString, RecordKey> keys = {
        {QStringLiteral("keyEmployeesIndividual"), {"frmEmployeeFile", 0}},
        {QStringLiteral("keyEmployeesDepartment"), {"frmEmployeeFile", 1}},
        {QStringLiteral("keyEmployeesTrainingIndividual"), {"frmTraining", 0}},
        {QStringLiteral("keyEmployeesTrainingDepartment"), {"frmTraining", 1}},
        {QStringLiteral("keyEmployeesExaminationIndividual"), {"frmExamination", 0}},
        {QStringLiteral("keyEmployeesExaminationDepartment"), {"frmExamination", 1}},
        {QStringLiteral("keyEmployeesServiceRecordIndividual"), {"frmServiceRecord", 0}},
        {QStringLiteral("keyEmployeesServiceRecordDepartment"), {"frmServiceRecord", 1}},
        {QStringLiteral("keyEmployeesEducationIndividual"), {"frmEducation", 0}},
        {QStringLiteral("keyEmployeesEducationDepartment"), {"frmEducation", 1}},
        {QStringLiteral("keyEmployeesAllowanceIndividual"), {"frmAllowance", 0}},
        {QStringLiteral("keyEmployeesAllowanceDepartment"), {"frmAllowance", 1}},
        {QStringLiteral("keyEmployeesMedicalRecordIndividual"), {"frmMedicalRecord", 0}},
        {QStringLiteral("keyEmployeesMedicalRecordDepartment"), {"frmMedicalRecord", 1}},
        {QStringLiteral("keyEmployeesMembershipIndividual"), {"frmMembership", 0}},
        {QStringLiteral("keyEmployeesMembershipDepartment"), {"frmMembership", 1}},
        {QStringLiteral("keyEmployeesAccomplishmentIndividual"), {"frmAccomp", 0}},
        {QStringLiteral("keyEmployeesAccomplishmentDepartment"), {"frmAccomp", 1}},
        {QStringLiteral("keyEmployeesAttendanceIndividual"), {"frmAttendance", 0}},
        {QStringLiteral("keyEmployeesAttendanceDepartment"), {"frmAttendance", 1}},
        {QStringLiteral("keyEmployeesOvertimeIndividual"), {"frmOvertime", 0}},
        {QStringLiteral("keyEmployeesOvertimeDepartment"), {"frmOvertime", 1}},
    };
    return keys;
}

// Each key opens the code list it maps to through MenuActions::ShowCodeList. Several keys may name
// one list, as keyEmployeeClassFile and keyTabulonGroupFile both do with objRepGroup.
const QHash<QString, QString>& codeListKeys()
{
    static const QHash<QString, QString> keys = {
        {QStringLiteral("keyDepartmentFile"), QStringLiteral("objdepartment")},
        {QStringLiteral("keySectionList"), QStringLiteral("objSectionCode")},
        {QStringLiteral("keyAccomplishmentFile"), QStringLiteral("objAccomp")},
        {QStringLiteral("keySkillsFile"), QStringLiteral("objSkill")},
        {QStringLiteral("keyOffenseFile"), QStringLiteral("objOffense")},
        {QStringLiteral("keyTrainingFile"), QStringLiteral("objTrainingTitle")},
        {QStringLiteral("keyEducationFile"), QStringLiteral("objEducCode")},
        {QStringLiteral("keyClubsFile"), QStringLiteral("objClubs")},
        {QStringLiteral("keyExaminationFile"), QStringLiteral("objExamTitle")},
        {QStringLiteral("keyTrainingConductorFile"), QStringLiteral("objTrainingCon")},
        {QStringLiteral("keyTrainingVenueFile"), QStringLiteral("objTrainingVenue")},
        {QStringLiteral("keyExaminationVenueFile"), QStringLiteral("objExamVenue")},
        {QStringLiteral("keyMedicalRecordTypeFile"), QStringLiteral("objMedType")},
        {QStringLiteral("keyLeaveTypeFile"), QStringLiteral("objLeaveCode")},
        {QStringLiteral("keyEmployeeClassFile"), QStringLiteral("objRepGroup")},
        {QStringLiteral("keyEmploymentStatusFile"), QStringLiteral("objEmployeeStatus")},
        {QStringLiteral("keyCivilStatusFile"), QStringLiteral("objCivilStatus")},
        {QStringLiteral("keyHolidayFile"), QStringLiteral("objHoliday")},
        {QStringLiteral("keyContactTypeFile"), QStringLiteral("objContactType")},
        {QStringLiteral("keySchoolFile"), QStringLiteral("objSchool")},
        {QStringLiteral("keyTabulonGroupFile"), QStringLiteral("objRepGroup")},
        {QStringLiteral("keyBloodTypeFile"), QStringLiteral("objBloodType")},
        {QStringLiteral("keyAddressFile"), QStringLiteral("objZIPCode")},
        {QStringLiteral("keyReligionFile"), QStringLiteral("objReligion")},
        {QStringLiteral("keyGenderFile"), QStringLiteral("objGender")},
        {QStringLiteral("keyIQRateFile"), QStringLiteral("objIQRating")},
        {QStringLiteral("keyNationalityFile"), QStringLiteral("objNationality")},
        {QStringLiteral("keyRelationshipFile"), QStringLiteral("objRelationship")},
        {QStringLiteral("keyPositionFileList"), QStringLiteral("objPosition")},
        // The lists the service record, education, employee file (its leave tab too), company
        // profile, allowance and overtime windows check their codes against.
        {QStringLiteral("keyCourseFile"), QStringLiteral("objCourse")},
        {QStringLiteral("keyEmploymentTypeFile"), QStringLiteral("objEmployType")},
        {QStringLiteral("keyEmploymentModeFile"), QStringLiteral("objEmployMode")},
        {QStringLiteral("keyServiceRemarksFile"), QStringLiteral("objSerRemarks")},
        {QStringLiteral("keyPayCycleFile"), QStringLiteral("objPayCycle")},
        {QStringLiteral("keyTaxCodeFile"), QStringLiteral("objTaxCode")},
        {QStringLiteral("keyBankFile"), QStringLiteral("objbank")},
        {QStringLiteral("keyAllowanceCodeFile"), QStringLiteral("objAllowCode")},
        {QStringLiteral("keyOvertimeCodeFile"), QStringLiteral("objOTCode")},
        // The leave tab's codes: "keyLeaveTypeFile" is guarded by no right and reaches nothing.
        {QStringLiteral("keyLeaveCodeFile"), QStringLiteral("objLeaveCode")},
    };
    return keys;
}

// Every report key opens frmReportOption. reportCode picks the report, and a nonzero leaveCode
// also picks the leave; only the leave ledger keys carry one.
struct ReportKey {
    int reportCode;
    int leaveCode;   // 0: not the leave ledger
};

const QHash<QString, ReportKey>& reportKeys()
{
    // Built by a lambda so that loops can fill the plain reports and the leave ledger. The static
    // is initialised once, on the first call.
    static const QHash<QString, ReportKey> keys = [] {
        QHash<QString, ReportKey> h;
        const std::pair<const char*, int> plain[] = {
            {"keyTrainings", 1}, {"keyAccomplishments", 2}, {"keyDependents", 3}, {"keyExaminations", 4},
            {"keyServiceRecords", 5}, {"keyAlphaListMasterDateHired", 6}, {"keyBirthDates", 7},
            {"keyAlphaListMasterTINNumber", 8}, {"keyAlphaListMasterPhilHealthNumber", 9},
            {"keyAlphaListMasterSSSGSISNumber", 10}, {"keyAlphaListMasterPRCNumber", 11},
            {"keyAlphaListMasterPag-ibigNumber", 12}, {"keyOffenses", 13}, {"keyEducations", 14}, {"keyDirectory", 15},
            {"keyTrainingsIndividual", 16}, {"keyW2Form", 53}, {"keyAlphaListMasterBankAccountNumber", 65},
            {"keyBirthDatesMaster", 66}, {"keyServiceRecordsWithoutSignatory", 67},
            {"keyEmployeeListingsMasterListA2Z", 68}, {"keyEmployeeListingsMasterListDepartment", 69},
            {"keyNOSAPrintout", 70}, {"keyEmployeeListingsMasterListSGA2Z", 71},
            {"keyEmployeeListingsMasterListSGDepartment", 72}, {"keyEmployeeListingsMasterListNumberNameA2Z", 73},
            {"keyEmployeeListingsMasterListNumberNameDepartment", 74},
            {"keyEmployeeListingsMasterListNumberNameBrokenA2Z", 75},
            {"keyEmployeeListingsMasterListNumberNameBrokenDepartment", 76},
            {"keyEmployeeListingsMasterWithNumbers", 77}, {"keyEmployeeListingsMasterWithNumbersA2Z", 78},
            {"keyEmployeeListingsETDByDate", 79}, {"keyEmployeeListingsETDByDateA2Z", 80},
            {"keyEmployeeListingsEmployeeStatus", 81}, {"keyEmployeeListingsEmployeeStatusA2Z", 82},
            {"keyEmployeeListingsDirectoryActiveA2Z", 83}, {"keyEmployeeListingsDirectoryActiveDepartment", 84},
            {"keyListofHospitalPersonnel", 85}, {"keyListofHospitalPersonnelA2Z", 86}, {"keyListofNewEmployees", 87},
            {"keyListofNewEmployeesA2Z", 88}, {"keyEmployeeListingsCurrent201A2Z", 89},
            {"keyEmployeeListingsCurrent201", 90}, {"keyEmployeeListingsMedicalSpecsA2Z", 91},
            {"keyEmployeeListingsMedicalSpecs", 92}, {"keyPlantillaA2Z", 93}, {"keyPlantilla", 94},
            {"keyEmployeeExpiredContractPrint", 95}, {"keyEmployeeExpiredContractPrintA2Z", 96},
            {"keyPlantillaListA2Z", 97}, {"keyPlantillaList", 98}, {"keyPlantillaListVacants", 100},
            {"keyAuthorization", 101}, {"keyAlphaListMasterPERAANumber", 102},
            {"keyEmployeeListingsMasterListItemPageA2Z", 103}, {"keyEmployeeListingsMasterListItemPageDepartment", 104},
            {"keyBirthDatesYear", 105}, {"keyEmployeeListingsEmployeeListDepartment", 106},
            {"keyEmployeeListingsEmployeeListA2Z", 107}, {"keyEmployeeListingsDateHiredByMonthA2Z", 109},
            {"keyEmployeeListingsDateHiredByMonthDepartment", 110},
            {"keyEmployeeListingsDateHiredByYearsOfServiceA2Z", 111},
            {"keyEmployeeListingsDateHiredByYearsOfServiceDepartment", 112}, {"keyPosition", 113},
            {"keySalariesAndWagesA2Z", 114}, {"keySalariesAndWagesDepartment", 115},
            {"keySalariesAndWagesBySalary", 116}, {"keyEmployeeListingsNumberOfEmployee", 117},
            {"keyEmployeeListingsRankAndFileEmployeeListA2Z", 118},
            {"keyEmployeeListingsRankAndFileEmployeeListDepartment", 119},
            {"keyEmployeeListingsEmployeeListJobLevel", 120}, {"keyAlphaListMasterSummary", 121},
            {"keyEmployeeListingsEmployeeListCasualDateA2Z", 122},
            {"keyEmployeeListingsEmployeeListCasualDateDepartment", 123},
            {"keyEmployeeListingsEmployeeListProbationaryDateA2Z", 124},
            {"keyEmployeeListingsEmployeeListProbationaryDateDepartment", 125},
            {"keyEmployeeListingsEmployeeListRegularizationDateA2Z", 126},
            {"keyEmployeeListingsEmployeeListRegularizationDateDepartment", 127},
            {"keyEmployeeListingsEmployeeListCasualDateA2ZByMonth", 128},
            {"keyEmployeeListingsEmployeeListCasualDateA2ZByYear", 129},
            {"keyEmployeeListingsEmployeeListCasualDateDepartmentByMonth", 130},
            {"keyEmployeeListingsEmployeeListCasualDateDepartmentByYear", 131},
            {"keyEmployeeListingsEmployeeListProbationaryDateA2ZByMonth", 132},
            {"keyEmployeeListingsEmployeeListProbationaryDateA2ZByYear", 133},
            {"keyEmployeeListingsEmployeeListProbationaryDateDepartmentByMonth", 134},
            {"keyEmployeeListingsEmployeeListProbationaryDateDepartmentByYear", 135},
            {"keyEmployeeListingsEmployeeListRegularizationDateA2ZByMonth", 136},
            {"keyEmployeeListingsEmployeeListRegularizationDateA2ZByYear", 137},
            {"keyEmployeeListingsEmployeeListRegularizationDateDepartmentByMonth", 138},
            {"keyEmployeeListingsEmployeeListRegularizationDateDepartmentByYear", 139}, {"keyLeavesAll", 140},
            {"keyEmployeeChecklist", 141}, {"keyEmployeeListingsRetirementPlanMasterList", 142},
            {"keyCertificatesEmployment", 143}, {"keyBirthDatesMasterDepartmental", 144}, {"keyPIS", 147},
            {"keyServiceRecordswithDTR", 148},
        };
        // Plain reports get leave code 0, which RunMenuKey reads as no leave to set on the option
        // window.
        for (const auto& [key, code] : plain)
            h.insert(QString::fromLatin1(key), {code, 0});
        // The leave ledger: one report, the leave chosen by its number (not the menu's order).
        const char* leaves[] = {"keyLeavesPL", "keyLeavesML", "keyLeavesSL", "keyLeavesVL",
                                "keyLeavesEL", "keyLeavesStudL", "keyLeavesSusL", "keyLeavesOB"};
        // The position in the array gives the leave number: keyLeavesPL becomes {108, 1},
        // keyLeavesVL {108, 4} and keyLeavesOB {108, 8}. The bound of 8 has to match the length of
        // the array.
        for (int i = 0; i < 8; ++i)
            h.insert(QString::fromLatin1(leaves[i]), {108, i + 1});
        return h;
    }();
    return keys;
}

// kind goes to the report as ListKind and title as ReportTitle; caption becomes the caption of the
// report's window.
struct ExpiringList {
    const char* kind;
    const char* title;
    const char* caption;
};

const QHash<QString, ExpiringList>& expiringListKeys()
{
    static const QHash<QString, ExpiringList> keys = {
        {QStringLiteral("keyEmployeeExpiringPRC"), {"1", "LIST OF EMPLOYEES WITH EXPIRING PRC", "EXPIRING PRC"}},
        {QStringLiteral("keyEmployeeExpiringContract"),
         {"3", "LIST OF EMPLOYEES WITH EXPIRING CONTRACT", "EXPIRING CONTRACTS"}},
        {QStringLiteral("keyEmployeeForEvaluation"), {"2", "LIST OF EMPLOYEES FOR EVALUATION", "FOR EVALUATION"}},
        {QStringLiteral("keyEmployeeExpiring_All"), {"4", "LIST OF EMPLOYEES WITH EXPIRING DATES", "EXPIRING DATES"}},
    };
    return keys;
}

// The due lists: the category and caption each opens the list window with.
struct DueListKey {
    const char* category;
    const char* caption;
};

// All three keys open the same window, frmEvaluationList, through ShowDueList; only the category
// and the caption differ.
const QHash<QString, DueListKey>& dueListKeys()
{
    static const QHash<QString, DueListKey> keys = {
        {QStringLiteral("keyDueRegularization"), {"EVALUATION", "LIST OF EMPLOYEES FOR REGULARIZATION"}},
        {QStringLiteral("keyDueContractRenewal"), {"CONTRACT", "LIST OF EMPLOYEES FOR RENEWAL OF CONTRACT"}},
        {QStringLiteral("keyDuePRCRenewal"), {"PRC", "LIST OF EMPLOYEES FOR RENEWAL OF PRC"}},
    };
    return keys;
}

// Windows opened as they are, nothing set first: key, window, modal.
struct PlainWindowKey {
    const char* window;
    bool modal;
};

// Only keyMainReport opens modal; every other window in this table is shown non-modal.
const QHash<QString, PlainWindowKey>& plainWindowKeys()
{
    static const QHash<QString, PlainWindowKey> keys = {
        {QStringLiteral("keyPositionFileItem"), {"frmPositionItemMngr", false}},
        {QStringLiteral("keyPlantillaItemManager"), {"frmPositionItemManager", false}},
        {QStringLiteral("keyPositionFile"), {"frmBuildPosition", false}},
        {QStringLiteral("keyPositionFileLevel"), {"frmPositionLevel", false}},
        {QStringLiteral("keyNOSIPrintout"), {"frmNOSI_Selection", false}},
        {QStringLiteral("keySwitchCompany"), {"frmSelectCompany", false}},
        {QStringLiteral("keyCertificatesAppointment"), {"frmAppointment", false}},
        {QStringLiteral("keyFileBatchUpdateSalary"), {"frmBatchUpdateSalary", false}},
        {QStringLiteral("keyMainReport"), {"frmMasterReport", true}},
    };
    return keys;
}

// Keys that are recognised and do nothing.
const QStringList& silentKeys()
{
    // These keys reach runSpecialKey, which names none of them, so they pass the right check and
    // then do nothing. They are listed so that DispatchedMenuKeys reports them as handled.
    static const QStringList keys = {
        QStringLiteral("keyAlphaList"), QStringLiteral("keyAlphaListMaster"), QStringLiteral("keyAlphaListMasterNumber"),
        QStringLiteral("keyAlphaListMarriedFemale"), QStringLiteral("keyAlphaListMarriedMale"),
        QStringLiteral("keyAlphaListMedicalSpecialist"), QStringLiteral("keyAlphaListNewEmployees"),
        QStringLiteral("keyAlphaListNewPersonnel"),
    };
    return keys;
}

const QStringList& specialKeys()
{
    // Handled by name in runSpecialKey. This list only feeds DispatchedMenuKeys.
    static const QStringList keys = {
        QStringLiteral("keyExit"), QStringLiteral("keyCompanyProfile"), QStringLiteral("keyUserSettings"),
        QStringLiteral("keyTaxTable"), QStringLiteral("keySalaryTable"), QStringLiteral("keyTabulonFile"),
        QStringLiteral("keyEmployeeSelection"), QStringLiteral("keyWorkstaff"), QStringLiteral("keyManager"),
    };
    return keys;
}

// The one message for every case where a window, the lookup, the report runner or a feature is not
// there.
void sayNotYetAvailable()
{
    ShowMessage(MenuMessages::NotYetAvailable, MessageFlags::OKOnly, MenuMessages::NotYetAvailableTitle);
}

// The company profile and the user settings open only for rights texts that begin with
// "AS" or "AA", in any letter case.
bool holdsAdministratorRights(const MenuActions& actions)
{
    return IsAdministratorRights(actions.UserRights());
}

// Only the company profile and user settings keys get a message, each with its own flags and
// title. Any other refused key is dropped without a word, both here and in RunMenuKey.
void refuse(const QString& key)
{
    if (key == QLatin1String("keyCompanyProfile"))
        ShowMessage(MenuMessages::NotEnoughRights, MessageFlags::OKOnly, QStringLiteral("Velmor Program"));
    else if (key == QLatin1String("keyUserSettings"))
        ShowMessage(MenuMessages::NotEnoughRights, MessageFlags::Information, QStringLiteral(" Message"));
}

// Shows a window after letting the caller set its properties; says so when the window
// is not there yet.
void showWindow(MenuActions& actions, const QString& name, bool modal,
                const std::function<void(MenuWindow&)>& prepare = {})
{
    // A name that MenuActions does not know gives null, and prepare then never runs.
    MenuWindow* w = actions.Window(name);
    if (!w) {
        sayNotYetAvailable();
        return;
    }
    // Properties are set before Show, so the window already holds them when it appears.
    if (prepare)
        prepare(*w);
    w->Show(modal);
}

// Picks an employee (or a department) and opens the record window on it. The window is
// unloaded before its ModeKey and ViewMode change, so its next load reads the new ones.
void runRecordKey(const QString& key, const RecordKey& record, MenuActions& actions)
{
    // Without the window or the lookup, nothing is hidden or picked; the user only gets the
    // message.
    MenuWindow* w = actions.Window(QString::fromLatin1(record.window));
    if (!w || !actions.LookupAvailable()) {
        sayNotYetAvailable();
        return;
    }
    const bool employeeFileIndividual = key == QLatin1String("keyEmployeesIndividual");
    // The employee file stays as it is behind the employee list; its own buttons hide it.
    if (!employeeFileIndividual)
        w->Hide();
    QString code;
    // viewMode 0 asks for an employee and 1 for a department. The picker's result chooses between
    // the two branches below.
    const bool picked = record.viewMode == 0 ? actions.PickEmployee(code) : actions.PickDepartment(code);
    if (picked) {
        // If the code is the same as before, the window keeps its loaded record and is only shown
        // again. If a new code is picked, for example department D2 after D1, the window is
        // unloaded first so that its next load reads D2.
        if (code != w->Property(QStringLiteral("ModeKey")).toString()) {
            w->Unload();
            // ViewMode is set again each time because the Individual and Department keys share one
            // window; the same window may have last shown the other mode.
            w->SetProperty(QStringLiteral("ViewMode"), record.viewMode);
            w->SetProperty(QStringLiteral("ModeKey"), code);
        }
        w->Show(false);
        return;
    }
    // When nothing is picked, a window that already holds a record is shown again, because it was
    // hidden above. The individual employee file with no record is unloaded. Any other window with
    // no record stays hidden.
    if (!w->Property(QStringLiteral("ModeKey")).toString().isEmpty())
        w->Show(false);
    else if (employeeFileIndividual)
        w->Unload();
}

void runExpiringList(const ExpiringList& list, MenuActions& actions)
{
    // The runner is checked before any company values are gathered; without it the user only gets
    // the message.
    if (!actions.ReportRunnerAvailable()) {
        sayNotYetAvailable();
        return;
    }
    // The company keeps the list to the employees the due reminder counts.
    const ReportValues values = {{QStringLiteral("ListKind"), QString::fromLatin1(list.kind)},
                                 {QStringLiteral("CompanyName"), actions.CompanyName()},
                                 {QStringLiteral("CompanyAddress"), actions.CompanyAddress()},
                                 {QStringLiteral("ReportTitle"), QString::fromLatin1(list.title)},
                                 {QStringLiteral("CompanyCode"), actions.DueCompanyCode()}};
    // The report runs modal under the list's caption. Its file is named by a path relative to the
    // program's REPORTS folder.
    actions.RunReportModal(QStringLiteral("REPORTS\\ListOfEmpWithExpiringDate.rpt"), values, QString::fromLatin1(list.caption));
}

} // namespace

// Opens the due-list window for one category. Unlike showWindow, it also sets the window's
// caption.
void ShowDueList(MenuActions& actions, const QString& category, const QString& caption)
{
    MenuWindow* w = actions.Window(QStringLiteral("frmEvaluationList"));
    if (!w) {
        sayNotYetAvailable();
        return;
    }
    // The list loads by its category when the window loads: the category comes first.
    w->SetProperty(QStringLiteral("strCategory"), category);
    w->SetCaption(caption);
    w->Show(false);
}

namespace {

// Reached for every permitted key that no table holds, so it has to ignore keys it does not name,
// as it does for the silent keys.
void runSpecialKey(const QString& key, MenuActions& actions)
{
    if (key == QLatin1String("keyExit")) {
        actions.ExitProgram();
    } else if (key == QLatin1String("keyCompanyProfile") || key == QLatin1String("keyUserSettings")) {
        // This administrator check comes on top of MenuKeyPermitted. Failing it gives the same
        // refusal as a denied right.
        if (!holdsAdministratorRights(actions)) {
            refuse(key);
            return;
        }
        const bool settings = key == QLatin1String("keyUserSettings");
        // User settings opens modal in frmMenuSettings; the company profile opens non-modal in
        // frmCompanySetup.
        showWindow(actions, settings ? QStringLiteral("frmMenuSettings") : QStringLiteral("frmCompanySetup"), settings);
    } else if (key == QLatin1String("keyTaxTable") || key == QLatin1String("keySalaryTable")) {
        // Mode 2: view and edit.
        showWindow(actions, key == QLatin1String("keyTaxTable") ? QStringLiteral("frmTaxTable") : QStringLiteral("frmSalaryTable"),
                   false, [](MenuWindow& w) { w.SetProperty(QStringLiteral("Mode"), 2); });
    } else if (key == QLatin1String("keyTabulonFile")) {
        // This key is recognised but always answers with the not-yet-available message.
        sayNotYetAvailable();
    } else if (key == QLatin1String("keyEmployeeSelection")) {
        // OpenEmployeeSelection reports through its result whether it could open.
        if (!actions.OpenEmployeeSelection())
            sayNotYetAvailable();
    } else if (key == QLatin1String("keyWorkstaff") || key == QLatin1String("keyManager")) {
        const bool manager = key == QLatin1String("keyManager");
        const QString type = manager ? QStringLiteral("Manager") : QStringLiteral("Staff");
        // Each appraisal type has its window: the staff window always rates the staff skills.
        showWindow(actions, manager ? QStringLiteral("frmAppraisalManager") : QStringLiteral("frmAppraisalStaff"), false,
                   [&](MenuWindow& w) {
            // type is captured by reference. That holds because showWindow runs prepare before it
            // returns.
            w.SetProperty(QStringLiteral("AppraisalType"), type);
            w.SetProperty(QStringLiteral("AppraisalSave"), QStringLiteral("Now"));
        });
    }
}

} // namespace

// QHash keys come in no fixed order, so the sort gives the same list on every call. Nothing
// removes duplicates, so a key held by two tables would appear twice.
QStringList DispatchedMenuKeys()
{
    QStringList keys = recordKeys().keys() + codeListKeys().keys() + reportKeys().keys() + expiringListKeys().keys()
        + plainWindowKeys().keys() + dueListKeys().keys() + specialKeys() + silentKeys();
    keys.sort();
    return keys;
}

void RunMenuKey(const QString& key, MenuActions& actions, const clsUserSettings& rights)
{
    // The right check comes first for every key, so a refused key touches no table or window.
    if (!MenuKeyPermitted(key, rights)) {
        refuse(key);
        return;
    }
    // The tables are tried in a fixed order, and the first one that holds the key decides what
    // happens.
    if (const auto it = recordKeys().constFind(key); it != recordKeys().constEnd()) {
        runRecordKey(key, it.value(), actions);
    } else if (const auto list = codeListKeys().constFind(key); list != codeListKeys().constEnd()) {
        // A missing lookup and a list that ShowCodeList could not open both end in the same
        // message.
        if (!actions.LookupAvailable() || !actions.ShowCodeList(list.value()))
            sayNotYetAvailable();
    } else if (const auto report = reportKeys().constFind(key); report != reportKeys().constEnd()) {
        const ReportKey r = report.value();
        // r is copied into the lambda. LeaveCode is set only for leave ledger keys, so for other
        // reports the window's LeaveCode is left untouched.
        showWindow(actions, QStringLiteral("frmReportOption"), false, [r](MenuWindow& w) {
            w.SetProperty(QStringLiteral("ReportCode"), r.reportCode);
            if (r.leaveCode)
                w.SetProperty(QStringLiteral("LeaveCode"), r.leaveCode);
        });
    } else if (const auto expiring = expiringListKeys().constFind(key); expiring != expiringListKeys().constEnd()) {
        runExpiringList(expiring.value(), actions);
    } else if (const auto plain = plainWindowKeys().constFind(key); plain != plainWindowKeys().constEnd()) {
        // Modality comes from the table: only keyMainReport is shown modal.
        showWindow(actions, QString::fromLatin1(plain->window), plain->modal);
    } else if (const auto due = dueListKeys().constFind(key); due != dueListKeys().constEnd()) {
        ShowDueList(actions, QString::fromLatin1(due->category), QString::fromLatin1(due->caption));
    } else {
        // Special keys and silent keys both land here, as does any permitted key that no table
        // lists.
        runSpecialKey(key, actions);
    }
}
