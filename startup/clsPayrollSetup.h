#pragma once
// The site's payroll setup switches, read from table tbcPayrollSetup (a property key and a
// text value per row). The program only reads them; every load is a full reload. Each
// switch is the text as stored; the tests below say how its readers take it, because
// they differ: most are on at exactly "1", a few act on "0", one is a number, one a code.

#include <QString>

class clsPayrollSetup {
public:
    // Reloads the switches; always true. A key matches whatever its case and surrounding
    // blanks; the value is trimmed (LockEmpnum's is kept as stored). A switch without a row
    // keeps what it had; a table without rows clears them all. Raises DatabaseError.
    bool PayrollSetup();
    // How many reads of the switches this process has made, for a caller that wants to
    // know whether somebody read them since it last looked.
    static quint64 ReadCount();

    QString AutoNumber() const { return autoNumber_; }
    void setAutoNumber(const QString& v) { autoNumber_ = v; }
    QString ProcessOnce() const { return processOnce_; }
    void setProcessOnce(const QString& v) { processOnce_ = v; }
    QString ViewMachineNumber() const { return viewMachineNumber_; }
    void setViewMachineNumber(const QString& v) { viewMachineNumber_ = v; }
    QString PostOnce() const { return postOnce_; }
    void setPostOnce(const QString& v) { postOnce_ = v; }
    QString LockEmpnum() const { return lockEmpnum_; }
    void setLockEmpnum(const QString& v) { lockEmpnum_ = v; }
    QString ViewLecRate() const { return viewLecRate_; }
    void setViewLecRate(const QString& v) { viewLecRate_ = v; }
    QString ViewLabRate() const { return viewLabRate_; }
    void setViewLabRate(const QString& v) { viewLabRate_ = v; }
    QString WithCustomCalendarStatus() const { return withCustomCalendarStatus_; }
    void setWithCustomCalendarStatus(const QString& v) { withCustomCalendarStatus_ = v; }
    QString IsMultipleCompany() const { return isMultipleCompany_; }
    QString ViewEmployeeRatesPersonnel() const { return viewEmployeeRatesPersonnel_; }
    void setIsMultipleCompany(const QString& v) { isMultipleCompany_ = v; }
    QString ViewDepartmentalRates() const { return viewDepartmentalRates_; }
    void setViewDepartmentalRates(const QString& v) { viewDepartmentalRates_ = v; }
    QString ViewPositionItemManager() const { return viewPositionItemManager_; }
    void setViewPositionItemManager(const QString& v) { viewPositionItemManager_ = v; }
    QString ViewBatchUpdateSalary() const { return viewBatchUpdateSalary_; }
    void setViewBatchUpdateSalary(const QString& v) { viewBatchUpdateSalary_ = v; }
    QString EnableCommunicationFeature() const { return enableCommunicationFeature_; }
    void setEnableCommunicationFeature(const QString& v) { enableCommunicationFeature_ = v; }
    QString VWTaxTableOnPersonnel() const { return vwTaxTableOnPersonnel_; }
    void setVWTaxTableOnPersonnel(const QString& v) { vwTaxTableOnPersonnel_ = v; }
    QString ClientType() const { return clientType_; }

    // How the readers take the switches.
    // Exactly "1": ViewMachineNumber, LockEmpnum (untrimmed), ViewLecRate, ViewLabRate,
    // WithCustomCalendarStatus, IsMultipleCompany, ViewDepartmentalRates,
    // ViewPositionItemManager, ViewBatchUpdateSalary.
    static bool IsOn(const QString& switchText) { return switchText == QLatin1String("1"); }
    // AutoNumber is a number and on when it equals 1; a text that is no number counts as off.
    bool AutoNumberOn() const;
    // The Tax Table and Salary Table menu entries stay unless the switch is exactly "0".
    bool TaxTablesOnMenu() const { return vwTaxTableOnPersonnel_ != QLatin1String("0"); }
    // Exactly "0" masks the employee file's rate boxes.
    bool EmployeeRatesHidden() const { return viewEmployeeRatesPersonnel_ == QLatin1String("0"); }
    // Exactly "0" makes Save All write the second history row.
    bool WritesCommunicationHistory() const { return enableCommunicationFeature_ == QLatin1String("0"); }
    // The client type is a code: "7" and "8" change the employee file.
    bool IsClientType(const QString& code) const { return clientType_ == code; }
    bool MultipleCompanies() const { return IsOn(isMultipleCompany_); }

private:
    QString autoNumber_;
    QString processOnce_;
    QString viewMachineNumber_;
    QString postOnce_;
    QString lockEmpnum_;
    QString viewLecRate_;
    QString viewLabRate_;
    QString withCustomCalendarStatus_;
    QString isMultipleCompany_;
    QString viewDepartmentalRates_;
    QString viewPositionItemManager_;
    QString viewBatchUpdateSalary_;
    QString enableCommunicationFeature_;
    QString vwTaxTableOnPersonnel_;
    QString viewEmployeeRatesPersonnel_;
    QString clientType_;
};
