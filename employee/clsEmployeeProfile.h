#pragma once
// The employee record: one employee's 201 file as the database gives it, and the members
// that read the employee's lists and write the groups of the employee file.
//
// The fields are read-only; only GetEmployeeProfile (109 fields) and GetAttendanceData
// (the six attendance figures) change them. Every member builds the traditional text of its
// statement (StatementText()), runs it through the procedure catalogue with bound values and
// hands back a detached Recordset, so a result stays valid whatever the caller does next.
// Nothing is caught here: a failing statement reaches the calling window as DatabaseError.

#include "EmployeeProfileFields.h"
#include "database/Currency.h"
#include "database/Recordset.h"
#include "database/Statement.h"

#include <QImage>
#include <QString>
#include <QVariant>
#include <array>
#include <bitset>
#include <optional>
#include <functional>

class Statement;

class clsEmployeeProfile {
public:
    clsEmployeeProfile();

    // ---- the 116 field reads, in the order of the record's interface ----
    QString MasteralDate() const { return text(ProfileFieldId::MasteralDate); }
    QString LongevityDate() const { return text(ProfileFieldId::LongevityDate); }
    QString EffectivityDate() const { return text(ProfileFieldId::EffectivityDate); }
    QString PrevRate() const { return text(ProfileFieldId::PrevRate); }
    QString NextRate() const { return text(ProfileFieldId::NextRate); }
    QString Empnum() const { return text(ProfileFieldId::Empnum); }
    QString Lastname() const { return text(ProfileFieldId::Lastname); }
    QString Middlename() const { return text(ProfileFieldId::Middlename); }
    QString Firstname() const { return text(ProfileFieldId::Firstname); }
    QString BirthPlace() const { return text(ProfileFieldId::BirthPlace); }
    QString BirthDate() const { return text(ProfileFieldId::BirthDate); }
    QString ZIPCode() const { return text(ProfileFieldId::ZIPCode); }
    QString Barangay() const { return text(ProfileFieldId::Barangay); }
    QString Street() const { return text(ProfileFieldId::Street); }
    QString GenderCode() const { return text(ProfileFieldId::GenderCode); }
    QString PositionCode() const { return text(ProfileFieldId::PositionCode); }
    QString CivilStatusCode() const { return text(ProfileFieldId::CivilStatusCode); }
    QString DepartmentCode() const { return text(ProfileFieldId::DepartmentCode); }
    QString Height() const { return text(ProfileFieldId::Height); }
    QString Weight() const { return text(ProfileFieldId::Weight); }
    QString NationalityCode() const { return text(ProfileFieldId::NationalityCode); }
    QString ReligionCode() const { return text(ProfileFieldId::ReligionCode); }
    QString TaxStatus() const { return text(ProfileFieldId::TaxStatus); }
    QString DateEmployed() const { return text(ProfileFieldId::DateEmployed); }
    QString EmploymentTypeCode() const { return text(ProfileFieldId::EmploymentTypeCode); }
    QString SpouseName() const { return text(ProfileFieldId::SpouseName); }
    QString SpouseJob() const { return text(ProfileFieldId::SpouseJob); }
    QString EmploymentMode() const { return text(ProfileFieldId::EmploymentMode); }
    QString BloodTypeCode() const { return text(ProfileFieldId::BloodTypeCode); }
    QString IQRatingCode() const { return text(ProfileFieldId::IQRatingCode); }
    QString FatherName() const { return text(ProfileFieldId::FatherName); }
    QString MotherName() const { return text(ProfileFieldId::MotherName); }
    QString FatherJob() const { return text(ProfileFieldId::FatherJob); }
    QString MotherJob() const { return text(ProfileFieldId::MotherJob); }
    QString FatherAddress() const { return text(ProfileFieldId::FatherAddress); }
    QString MotherAddress() const { return text(ProfileFieldId::MotherAddress); }
    QString DateResigned() const { return text(ProfileFieldId::DateResigned); }
    QString ReasonResigned() const { return text(ProfileFieldId::ReasonResigned); }
    QString Commendation() const { return text(ProfileFieldId::Commendation); }
    QString SalaryGrade() const { return text(ProfileFieldId::SalaryGrade); }
    QString SalGradeStep() const { return text(ProfileFieldId::SalGradeStep); }
    QString MaidenName() const { return text(ProfileFieldId::MaidenName); }
    QString FatherBirthPlace() const { return text(ProfileFieldId::FatherBirthPlace); }
    QString MotherBirthPlace() const { return text(ProfileFieldId::MotherBirthPlace); }
    QString EmployeeStatusCode() const { return text(ProfileFieldId::EmployeeStatusCode); }
    QString MinuteRate() const { return text(ProfileFieldId::MinuteRate); }
    QString HourRate() const { return text(ProfileFieldId::HourRate); }
    QString DayRate() const { return text(ProfileFieldId::DayRate); }
    QString MonthRate() const { return text(ProfileFieldId::MonthRate); }
    QString DMark() const { return text(ProfileFieldId::DMark); }
    QString Children() const { return text(ProfileFieldId::Children); }
    QString ReportGroupCode() const { return text(ProfileFieldId::ReportGroupCode); }
    QString SalarySchemeCode() const { return text(ProfileFieldId::SalarySchemeCode); }
    QImage Photo() const { return QImage(); }
    QString HomeNum() const { return text(ProfileFieldId::HomeNum); }
    QString BusinessNum() const { return text(ProfileFieldId::BusinessNum); }
    QString MobileNum() const { return text(ProfileFieldId::MobileNum); }
    QString FaxNum() const { return text(ProfileFieldId::FaxNum); }
    QString EmailAdd() const { return text(ProfileFieldId::EmailAdd); }
    QString Website() const { return text(ProfileFieldId::Website); }
    QString OtherNum() const { return text(ProfileFieldId::OtherNum); }
    QString PersonName() const { return text(ProfileFieldId::PersonName); }
    QString PersonNum() const { return text(ProfileFieldId::PersonNum); }
    QString GSNumber() const { return text(ProfileFieldId::GSNumber); }
    QString TIN() const { return text(ProfileFieldId::TIN); }
    QString PHICNumber() const { return text(ProfileFieldId::PHICNumber); }
    QString PRCNumber() const { return text(ProfileFieldId::PRCNumber); }
    QString PagNumber() const { return text(ProfileFieldId::PagNumber); }
    QString BankAccount() const { return text(ProfileFieldId::BankAccount); }
    QString Page() const { return text(ProfileFieldId::Page); }
    QString NatureCode() const { return text(ProfileFieldId::NatureCode); }
    QString SalStepDate() const { return text(ProfileFieldId::SalStepDate); }
    QString AdCom() const { return text(ProfileFieldId::AdCom); }
    QString PERA() const { return text(ProfileFieldId::PERA); }
    QString Subsistence() const { return text(ProfileFieldId::Subsistence); }
    QString Laundry() const { return text(ProfileFieldId::Laundry); }
    QString HazardPay() const { return text(ProfileFieldId::HazardPay); }
    QString Longevity() const { return text(ProfileFieldId::Longevity); }
    QString Item() const { return text(ProfileFieldId::Item); }
    QString SectionCode() const { return text(ProfileFieldId::SectionCode); }
    QString ComputeTax() const { return text(ProfileFieldId::ComputeTax); }
    QString ComputeSSS() const { return text(ProfileFieldId::ComputeSSS); }
    QString ComputePHIC() const { return text(ProfileFieldId::ComputePHIC); }
    QString ComputePAGIBIG() const { return text(ProfileFieldId::ComputePAGIBIG); }
    QString Compute13thMonth() const { return text(ProfileFieldId::Compute13thMonth); }
    QString ComputeUnion() const { return text(ProfileFieldId::ComputeUnion); }
    QString ComputePERA() const { return text(ProfileFieldId::ComputePERA); }
    QString ComputeSkip() const { return text(ProfileFieldId::ComputeSkip); }
    QString MinuteRate2() const { return text(ProfileFieldId::MinuteRate2); }
    QString HourRate2() const { return text(ProfileFieldId::HourRate2); }
    QString DayRate2() const { return text(ProfileFieldId::DayRate2); }
    QString MonthRate2() const { return text(ProfileFieldId::MonthRate2); }
    QString IsCash() const { return text(ProfileFieldId::IsCash); }
    QString MinuteRate3() const { return text(ProfileFieldId::MinuteRate3); }
    QString HourRate3() const { return text(ProfileFieldId::HourRate3); }
    QString DayRate3() const { return text(ProfileFieldId::DayRate3); }
    QString MonthRate3() const { return text(ProfileFieldId::MonthRate3); }
    QString LinkNum() const { return text(ProfileFieldId::LinkNum); }
    QString ComputeLongevity() const { return text(ProfileFieldId::ComputeLongevity); }
    QString MI() const { return text(ProfileFieldId::MI); }
    QString ContractStart() const { return text(ProfileFieldId::ContractStart); }
    QString ContractEnd() const { return text(ProfileFieldId::ContractEnd); }
    bool Masteral() const { return flag(ProfileFieldId::Masteral); }
    QString Remarks() const { return text(ProfileFieldId::Remarks); }
    qint16 YearDays() const { return integer16(ProfileFieldId::YearDays); }
    qint16 DayHours() const { return integer16(ProfileFieldId::DayHours); }
    qint16 VacationLeave() const { return integer16(ProfileFieldId::VacationLeave); }
    qint16 SickLeave() const { return integer16(ProfileFieldId::SickLeave); }
    QString MachineNum() const { return text(ProfileFieldId::MachineNum); }
    QString PeraaNumber() const { return text(ProfileFieldId::PeraaNumber); }
    QString NameTitle() const { return text(ProfileFieldId::NameTitle); }
    QString PositionTitle() const { return text(ProfileFieldId::PositionTitle); }
    QString PRCExpiryDate() const { return text(ProfileFieldId::PRCExpiryDate); }
    QString CasualDate() const { return text(ProfileFieldId::CasualDate); }
    QString ProbationaryDate() const { return text(ProfileFieldId::ProbationaryDate); }
    QString RegularizationDate() const { return text(ProfileFieldId::RegularizationDate); }

    // ---- the load ----
    // True when the database has the employee; false leaves the 109 loaded fields blank.
    // A row that cannot be read whole (a column missing or holding a value that does not fit
    // its field) raises DatabaseError and leaves every field as it was.
    bool GetEmployeeProfile(const QString& strEmpnum);

    // ---- the list queries ----
    Recordset GetTraining(const QString& strEmpnum);
    Recordset GetExamination(const QString& strEmpnum);
    Recordset GetServiceRecord(const QString& strEmpnum);
    Recordset GetDependents(const QString& strEmpnum);
    Recordset GetLeave(const QString& strEmpnum);
    Recordset GetSkill(const QString& strEmpnum);
    Recordset GetOffense(const QString& strEmpnum);
    Recordset GetIDCode(const QString& strEmpnum);
    Recordset GetContact(const QString& strEmpnum);
    Recordset GetLeaveUsage(const QString& strEmpnum);
    Recordset GetEducation(const QString& strEmpnum);
    Recordset GetMedicalRecord(const QString& strEmpnum);
    Recordset GetMembership(const QString& strEmpnum);
    Recordset GetAccomp(const QString& strEmpnum);
    // The pay date is "MM/dd/yyyy" or empty (every row); a text that is no date is refused.
    Recordset GetAllowance(const QString& strEmpnum, const QString& strPayDate = QString());
    Recordset GetAttendance(const QString& strEmpnum, const QString& strPayDate = QString());
    Recordset GetOvertime(const QString& strEmpnum, const QString& strPayDate = QString());
    Recordset GetProvAddress(const QString& strEmpnum);

    // ---- the group saves of the employee file (values as the boxes hold them) ----
    // Dates: "MM/dd/yyyy", or empty (an empty date box, also its "--/--/----").
    // Amounts: any number text, sent with two decimals ("0.00" for empty or no number).
    void SaveIdentification(const QString& Empnum, const QString& Lastname, const QString& Firstname,
                            const QString& Middlename, const QString& BirthPlace, const QString& BirthDate,
                            const QString& NationalityCode, const QString& ReligionCode, const QString& CivilStatusCode,
                            const QString& GenderCode, const QString& BloodTypeCode, const QString& IQRatingCode,
                            const QString& MaidenName, const QString& DMark, const QString& Height, const QString& Weight,
                            const QString& LinkNum, const QString& MI, const QString& MachineNum, const QString& Constant,
                            const QString& NameTitle = QString(), const QString& PositionTitle = QString(),
                            const QString& CompanyCode = QString());
    void SaveOtherDetails(const QString& Empnum, const QString& SpouseName, const QString& Children,
                          const QString& SpouseJob, const QString& FatherName, const QString& FatherJob,
                          const QString& FatherBirthPlace, const QString& FatherAddress, const QString& MotherName,
                          const QString& MotherJob, const QString& MotherBirthPlace, const QString& MotherAddress,
                          const QString& Constant);
    void SaveEmployment(const QString& Empnum, const QString& DepartmentCode, const QString& SectionCode,
                        const QString& PositionCode, const QString& EmploymentTypeCode, const QString& EmployeeStatusCode,
                        const QString& EmploymentMode, const QString& ReportGroupCode, const QString& DateEmployed,
                        const QString& DateResigned, const QString& ReasonResigned, const QString& Commendation,
                        const QString& NatureCode, const QString& LongevityDate, const QString& MasteralDate,
                        const QString& SalStepDate, const QString& ContractStart, const QString& ContractEnd,
                        const QString& Constant, const QString& PRCExpiryDate, const QString& CasualDate,
                        const QString& ProbationaryDate, const QString& RegularizationDate);
    void SaveGerationOptions(const QString& Empnum);
    void SaveWageTax(const QString& Empnum, const QString& MinuteRate, const QString& HourRate, const QString& DayRate,
                     const QString& MonthRate, const QString& SalaryGrade, const QString& SalGradeStep,
                     const QString& SalarySchemeCode, const QString& TaxStatus, const QString& GSNumber,
                     const QString& TIN, const QString& PHICNumber, const QString& PRCNumber, const QString& PagNumber,
                     const QString& BankAccount, const QString& Page, const QString& EffectivityDate, const QString& Item,
                     const QString& NextRate, const QString& PrevRate, const QString& MinuteRate2,
                     const QString& HourRate2, const QString& DayRate2, const QString& MonthRate2,
                     const QString& MinuteRate3, const QString& HourRate3, const QString& DayRate3,
                     const QString& MonthRate3, int Masteral, const QString& PeraaNumber, const QString& Constant);
    void SaveIDCodes(const QString& Empnum);
    void SaveContacts(const QString& Empnum, const QString& Street, const QString& Barangay, const QString& ZIPCode,
                      const QString& HomeNum, const QString& BusinessNum, const QString& MobileNum, const QString& FaxNum,
                      const QString& EmailAdd, const QString& Website, const QString& OtherNum, const QString& PersonName,
                      const QString& PersonNum, const QString& Constant);
    void SaveContactsNumbers(const QString& Empnum);
    void SaveDependents(const QString& Empnum);
    void SaveLeaves(const QString& Empnum);
    void SaveLeavesLedger(const QString& Empnum);
    void SaveSpecialSkills(const QString& Empnum);
    void SaveOffenses(const QString& Empnum);

    // ---- the photograph ----
    // Stores the file's bytes, unchanged, for the employee (nothing for a number not on file).
    void SavePhoto(const QString& p_EmpNum, const QString& strFileName);
    // The same with bytes already read (the employee file keeps a picked picture's bytes).
    void SavePhoto(const QString& p_EmpNum, const QByteArray& bytes);
    // Puts the stored photograph into imgPhoto; without one the image stays as it was. Bytes
    // that are no picture empty the image and raise DatabaseError saying so.
    void GetPhoto(const QString& strEmpnum, const QString& strMode, QImage& imgPhoto);
    // The stored photograph's bytes as they are, empty when there is none; nothing decoded.
    QByteArray GetPhotoBytes(const QString& strEmpnum, const QString& strMode);

    // ---- attendance figures and the members no window calls ----
    void GetAttendanceData(const QString& strEmpnum);
    Recordset GetRateHistory(const QString& strEmpnum);
    Recordset GetDelays(const QString& strEmpnum, const QString& strCode);
    Recordset GetStore(const QString& strEmpnum, const QString& strClassType);
    void SaveComputeStatus(const QString& p_EmpNum, const QString& p_ComputeTax, const QString& p_ComputeSSS,
                           const QString& p_ComputePHIC, const QString& p_ComputePAGIBIG,
                           const QString& p_Compute13thMonth, const QString& p_ComputeUnion,
                           const QString& p_ComputePERA, const QString& p_ComputeSkip);
    QString GetFirstLinkNum(const QString& strEmpnum, const QString& strLastname, const QString& strFirstname,
                            const QString& strMiddlename);
    // The three amounts are written "0.00"; an empty one is first set to "0" in the caller's variable.
    void SaveEmployeeStore(const QString& p_EmpNum, const QString& p_Code, const QString& p_DateStart,
                           const QString& p_DateEnd, const QString& p_DateGranted, QString& p_AmountGranted,
                           QString& p_Payments, QString& p_Amortization, const QString& p_Remarks, quint8 p_Status);
    // An empty group code becomes "R", also in the caller's variable.
    Recordset GetNegativeEmployees(QString& strGroupCode);

    // ---- leave ----
    struct LeaveUsage {
        QString VLDays;   // vacation days used, "0" when the ledger has none
        QString SLDays;   // sick days used
    };
    LeaveUsage LoadLeaveUsage(const QString& strEmpnum);
    // The same counted from the employee's ledger as GetLeave gave it, without reading it again.
    static LeaveUsage LeaveUsageOf(const Recordset& ledger);
    // Written "sp_SaveEmployeeAllotedLeave '000123',15,7.5,1".
    void SaveLeave(const QString& p_EmpNum, double p_VL, double p_SL, const QString& p_Mode);

    // The text of the last statement this instance built, rendered only when asked for.
    QString StatementText() const { return lastStatement_ ? lastStatement_->text() : QString(); }

    // A bulk writer takes the saves' statements instead of their running (the sample data sends
    // a new employee's six saves as one "EmployeeFileAdd"); unset, every save runs at once.
    using SaveSink = std::function<void(const Statement&)>;
    void setSaveSink(SaveSink sink) { saveSink_ = std::move(sink); }

    // Where the current payroll date comes from (the company profile's, "MM/dd/yyyy"); the
    // start-up points it at the company profile. Unset, the date is empty.
    static void SetCurrentPayrollDateSource(std::function<QString()> source);

    // The raw value of a field (QString, Currency, bool or qint16), for tests and grids.
    const QVariant& fieldValue(int id) const { return values_[id]; }
    // A whole-day figure (days per year, hours per day, allotted leave) as stored, before the
    // rounding its field applies (7.5 days of leave read as 8): a save that nobody changed
    // writes it back unrounded.
    Currency exactValue(int id) const { return exact_[id]; }
    // A whole-day figure the last load found beyond what its field holds: the field reads
    // blank, and the window shows the box as out of range instead of refusing the employee.
    bool outOfRange(int id) const { return outOfRange_[std::size_t(id)]; }
    // The version of the employee's row the last load read (0 when none was found); a save
    // of the whole file names it, so it is refused when another user saved meanwhile.
    qint64 RowVersion() const { return rowVersion_; }

private:
    QString text(int id) const;
    bool flag(int id) const { return values_[id].toBool(); }
    qint16 integer16(int id) const { return qint16(values_[id].toInt()); }

    Recordset run(const Statement& statement);
    Recordset list(const char* procedure, const QString& strEmpnum);
    Recordset listByPayDate(const char* procedure, const QString& strEmpnum, const QString& strPayDate);
    void execute(const Statement& statement);

    std::array<QVariant, ProfileFieldCount> values_;
    std::array<Currency, ProfileFieldCount> exact_{};
    std::bitset<ProfileFieldCount> outOfRange_;
    qint64 rowVersion_ = 0;
    std::optional<Statement> lastStatement_;
    SaveSink saveSink_;
};

// The one shared employee record, created on first use.
clsEmployeeProfile& objEmployeeProfile();
// Drops the shared record (the main window's unload); the next use creates a fresh one.
void ReleaseEmployeeProfile();
