#pragma once
// The signed-on user's rights: one text per right over a top menu, a menu entry or a tab
// of the employee file. The menu build enables an entry when its right is exactly "1";
// the employee file enables a record button only on "1" and disables a tab only on "0".
// The record decides nothing itself: it holds what the settings rows say, reloaded at
// every menu build (Refresh_UserSettings), always for the signed-on user.

#include "database/Recordset.h"

#include <QString>
#include <array>
#include <functional>

// Every right: its property name, the settings group it is loaded from and the code that
// names it in the settings rows (compared in upper case). The order is the interface's.
#define PERSONNEL_USER_RIGHTS(RIGHT) \
    RIGHT(File, "1", "KEYFILE") \
    RIGHT(FileEmployeesIndividual, "1", "KEYEMPLOYEESINDIVIDUAL") \
    RIGHT(FileEmployeesServiceRecordIndividual, "1", "KEYEMPLOYEESSERVICERECORDINDIVIDUAL") \
    RIGHT(FileEmployeesMedicalRecordIndividual, "1", "KEYEMPLOYEESMEDICALRECORDINDIVIDUAL") \
    RIGHT(FileEmployeesTrainingIndividual, "1", "KEYEMPLOYEESTRAININGINDIVIDUAL") \
    RIGHT(FileEmployeesEducationIndividual, "1", "KEYEMPLOYEESEDUCATIONINDIVIDUAL") \
    RIGHT(FileEmployeesAccomplishmentIndividual, "1", "KEYEMPLOYEESACCOMPLISHMENTINDIVIDUAL") \
    RIGHT(FileEmployeesMembershipIndividual, "1", "KEYEMPLOYEESMEMBERSHIPINDIVIDUAL") \
    RIGHT(FileEmployeesExaminationIndividual, "1", "KEYEMPLOYEESEXAMINATIONINDIVIDUAL") \
    RIGHT(FileBatchUpdateSalary, "1", "KEYFILEBATCHUPDATESALARY") \
    RIGHT(FileEmployeesAllowanceIndividual, "1", "KEYEMPLOYEESALLOWANCEINDIVIDUAL") \
    RIGHT(FileEmployeesAttendanceIndividual, "1", "KEYEMPLOYEESATTENDANCEINDIVIDUAL") \
    RIGHT(FileEmployeesOvertimeIndividual, "1", "KEYEMPLOYEESOVERTIMEINDIVIDUAL") \
    RIGHT(FileAppraisal, "1", "KEYAPPRAISAL") \
    RIGHT(Setup, "2", "KEYSETUP") \
    RIGHT(SetupCompanyProfile, "2", "KEYCOMPANYPROFILE") \
    RIGHT(SetupSwitchCompany, "2", "KEYSWITCHCOMPANY") \
    RIGHT(SetupMainBuildFile, "2", "KEYMAINBUILDFILE") \
    RIGHT(SetupEmployeeSelection, "2", "KEYEMPLOYEESELECTION") \
    RIGHT(SetupPersonnelBuildFile, "2", "KEYPERSONNELBUILDFILE") \
    RIGHT(SetupMiscBuildFile, "2", "KEYMISCBUILDFILE") \
    RIGHT(SetupTaxTable, "2", "KEYTAXTABLE") \
    RIGHT(SetupSalaryTable, "2", "KEYSALARYTABLE") \
    RIGHT(SetupPlantillaItemManager, "2", "KEYPLANTILLAITEMMANAGER") \
    RIGHT(Reports, "4", "KEYREPORT") \
    RIGHT(ReportsServiceRecordsReport, "4", "KEYSERVICERECORDSREPORT") \
    RIGHT(ReportsTrainingHead, "4", "KEYTRAININGHEAD") \
    RIGHT(ReportsAccomplishments, "4", "KEYACCOMPLISHMENTS") \
    RIGHT(ReportsOffenses, "4", "KEYOFFENSES") \
    RIGHT(ReportsDependents, "4", "KEYDEPENDENTS") \
    RIGHT(ReportsEducations, "4", "KEYEDUCATIONS") \
    RIGHT(ReportsExaminations, "4", "KEYEXAMINATIONS") \
    RIGHT(ReportsLeaves, "4", "KEYLEAVES") \
    RIGHT(ReportsPosition, "4", "KEYPOSITION") \
    RIGHT(ReportsSalariesAndWages, "4", "KEYSALARIESANDWAGES") \
    RIGHT(ReportsEmployeeListings, "4", "KEYEMPLOYEELISTINGS") \
    RIGHT(ReportsAlphaList, "4", "KEYALPHALIST") \
    RIGHT(ReportsListofNewEmployeesPrint, "4", "KEYLISTOFNEWEMPLOYEESPRINT") \
    RIGHT(ReportsListofHospitalPersonnelPrint, "4", "KEYLISTOFHOSPITALPERSONNELPRINT") \
    RIGHT(ReportsEmployeeListingsMedicalSpecsPrint, "4", "KEYEMPLOYEELISTINGSMEDICALSPECSPRINT") \
    RIGHT(ReportsEmployeeExpiredContract, "4", "KEYEMPLOYEEEXPIREDCONTRACT") \
    RIGHT(ReportsBirthDatesReport, "4", "KEYBIRTHDATESREPORT") \
    RIGHT(ReportsPlantillaPrint, "4", "KEYPLANTILLAPRINT") \
    RIGHT(ReportsPlantillaListPrint, "4", "KEYPLANTILLALISTPRINT") \
    RIGHT(ReportsNOSIPrintout, "4", "KEYNOSIPRINTOUT") \
    RIGHT(ReportsNOSAPrintout, "4", "KEYNOSAPRINTOUT") \
    RIGHT(ReportsAuthorization, "4", "KEYAUTHORIZATION") \
    RIGHT(ReportsW2Form, "4", "KEYW2FORM") \
    RIGHT(ReportsCertificates, "4", "KEYCERTIFICATES") \
    RIGHT(ReportsExpiringContracts, "4", "KEYEXPIRINGDATES") \
    RIGHT(Maintenance, "2", "KEYMAINTENANCE") \
    RIGHT(MaintenanceUserSettings, "5", "keyMaintenanceUserSettings") \
    RIGHT(MaintenanceUpdateTimekeepingSettings, "5", "keyUpdateTimekeepingSettings") \
    RIGHT(EmployeeFileIdentification, "5", "KEYFILEIDENTIFICATION") \
    RIGHT(EmployeeFileOtherDetails, "5", "KEYFILEOTHERDETAILS") \
    RIGHT(EmployeeFileEmployment, "5", "KEYFILEEMPLOYMENT") \
    RIGHT(EmployeeFileWageAndTax, "5", "KEYFILEWAGEANDTAX") \
    RIGHT(EmployeeFileContacts, "5", "KEYFILECONTACTS") \
    RIGHT(EmployeeFileDependents, "5", "KEYFILEDEPENDENTS") \
    RIGHT(EmployeeFileLeaves, "5", "KEYFILELEAVES") \
    RIGHT(EmployeeFileSpecialSkills, "5", "KEYFILESPECIALSKILLS") \
    RIGHT(EmployeeFileOffenses, "5", "KEYFILEOFFENSES") \
    RIGHT(EmployeeFilePhoto, "5", "KEYFILEPHOTO")

enum class UserRight {
#define PERSONNEL_RIGHT_ENUM(name, group, code) name,
    PERSONNEL_USER_RIGHTS(PERSONNEL_RIGHT_ENUM)
#undef PERSONNEL_RIGHT_ENUM
};
inline constexpr int UserRightCount = int(UserRight::EmployeeFilePhoto) + 1;

class clsUserSettings {
public:
    // The settings rows of one user and settings group (columns "Code" and "Status").
    using SettingsSource = std::function<Recordset(const QString& userCode, const QString& group)>;

    // Reads "sp_Personnel_GetUserSettings" for LoggedEmployeeCode on the program's connection.
    clsUserSettings();
    // Reads through the given source instead (tests).
    explicit clsUserSettings(SettingsSource source);

    // Reloads the File, Setup, Reports and employee-file rights, in this order. A failing
    // read stops the refresh with DatabaseError: rights loaded before it keep their new
    // values, the rest their former ones.
    void Refresh_UserSettings();

    // One property per right.
#define PERSONNEL_RIGHT_PROPERTY(name, group, code) \
    void set##name(const QString& value) { rights_[std::size_t(UserRight::name)] = value; } \
    QString name() const { return rights_[std::size_t(UserRight::name)]; }
    PERSONNEL_USER_RIGHTS(PERSONNEL_RIGHT_PROPERTY)
#undef PERSONNEL_RIGHT_PROPERTY

    // The same properties by their place in the list (the menu catalogue names rights so).
    QString right(UserRight r) const { return rights_[std::size_t(r)]; }
    void setRight(UserRight r, const QString& value) { rights_[std::size_t(r)] = value; }
    // The right's property name ("FileEmployeesIndividual").
    static QString rightName(UserRight r);

private:
    void LoadFileRights();
    void LoadSetupRights();
    void LoadReportRights();
    void LoadMaintenanceRights();
    void LoadEmployeeFileRights();

    // Loads one settings group into the rights between first and last (inclusive), plus
    // the extra right when given; codes are matched upper-cased, and trimmed when asked.
    void loadGroup(const QString& group, UserRight first, UserRight last, bool trimCodes,
                   const UserRight* extra = nullptr);

    SettingsSource source_;
    std::array<QString, UserRightCount> rights_;
};

// The signed-on user's rights (created on first use, kept until the program ends).
clsUserSettings& objUserSettings();
