#pragma once
// The profile of the current company: name and address, identification numbers, the
// payroll dates and statuses of the current period, calendar figures, report signatories
// and the dates of the tables in force. One shared instance (objCompanySetup() in
// modPersonnel.h) loads itself with "sp_GetCompanyProfile" and writes itself back with
// "sp_SaveCompanyProfile"; in between, windows read and set its texts in memory.
//
// Every field is a text exactly as the database gave it or a window set it: date texts
// ("MM/dd/yyyy"), step statuses ("1" done, "0" not), yes/no flags ("True"/"False") and
// calendar figures ("365.00"). MasteralRate is a number.

#include "database/Recordset.h"
#include "database/Statement.h"

#include <QString>
#include <array>

// The seventy-one texts with a Get and a Let, in the order of the record's interface
// (and of the save's values 1 to 66, then 77 to 81).
#define COMPANY_TEXT_FIELDS(X)                                                                                  \
    X(CompanyName) X(SalTableDate) X(TaxTableDate) X(OICPersonnel) X(PayrollDate) X(PreviousDate) X(AnnualYear) \
    X(AttendanceDate) X(Street) X(Barangay) X(ZIPCode) X(Country) X(PayrollMaster) X(Administrator) X(TIN)     \
    X(GSIS) X(Pagibig) X(BankAccount) X(TaxCycle) X(GSISCycle) X(PagibigCycle) X(BonusCycle) X(BonusFirstDate) \
    X(BonusSecondDate) X(BankCode) X(BankAddress) X(YearDays) X(DayHours) X(PayrollDate2) X(DataEntryStatus)   \
    X(DataProcessStatus) X(AccumulationStatus) X(YearEndStatus) X(ATMDiskPath) X(R3DiskPath) X(PagibigDiskPath) \
    X(SSSLoanDiskPath) X(AlphalistDiskPath) X(IsFirstHalf) X(DataEntryStatus2) X(DataProcessStatus2)           \
    X(AccumulationStatus2) X(PreviousDate2) X(IsSameHalf) X(IsProjectedTax) X(IsTaxDueActual)                 \
    X(ReportSignatory1) X(ReportSignatory2) X(ReportSignatory3) X(ReportSignatory4) X(ReportSignatory5)       \
    X(ReportSignatory6) X(ReportSignatory7) X(ReportSignatory8) X(ReportSignatory9) X(ReportSignatory10)      \
    X(ContactNumber1) X(ContactNumber2) X(PHIC) X(Others) X(IsPagComputed) X(AnnualStart) X(AnnualEnd)        \
    X(MonthDays) X(BonusMonths) X(ProcessBonus) X(YearDays2) X(MonthDays2) X(DayHours2) X(IsLatePayroll)      \
    X(LatePayrollAdjBasis)

enum class CompanyField {
#define COMPANY_FIELD_ENUM(name) name,
    COMPANY_TEXT_FIELDS(COMPANY_FIELD_ENUM)
#undef COMPANY_FIELD_ENUM
};
inline constexpr int CompanyFieldCount = int(CompanyField::LatePayrollAdjBasis) + 1;

// How a text field is kept and sent.
enum class CompanyFieldKind { Text, Date, Status, Flag, Figure };

class clsCompanySetup {
public:
    // Loads the profile of SelectedCompanyCode (several companies) or of the one company,
    // then writes the status-bar text. Always true. Raises DatabaseError.
    bool RefreshCompany();
    // Writes every field (with the company code when there are several companies), then
    // reloads. When the database refuses the save, the record goes back to what the last
    // load read and the error is raised: nothing unsaved is left for other windows to read.
    void SaveCompanyProfile();

    // The next employee number of the regular series ("000001" when the series is empty;
    // five digits for client type "7") and of the casual series ("C" and six digits;
    // "C0000001" when empty).
    QString GetLastEmpnum();
    QString GetCasualLastEmpnum();
    // The date of the salary or tax table in force, or "N-O-N-E".
    QString GetSalaryDate();
    QString GetTaxDate();
    // The payroll dates a company has used, newest first (column PayrollDate).
    Recordset GetDateList(const QString& code);
    // The current payroll date ("MM/dd/yyyy"): with the same-half rule, and without it.
    // Both read the shared profile, whatever instance they are called on.
    QString GetCurrentPayrollDate() const;
    QString GetCurrentPayrollDateByPass() const;
    // Street, barangay and the ZIP code's place name on one line.
    QString GetCompanyAddress() const;
    // Whether the current half's accumulation, processing or payroll date entry is done.
    bool Accumulated() const;
    bool Processed() const;
    bool DataEntered() const;

    // One row of a contribution or tax table.
    void SaveTaxEntry(const std::array<QString, 15>& values);
    void SaveSSSEntry(const std::array<QString, 8>& values);
    void SaveMedicareEntry(const std::array<QString, 7>& values);
    void SaveTaxAnnualEntry(const std::array<QString, 5>& values);

    // Every text field by its name, for windows that map controls to fields.
    QString field(CompanyField f) const { return state_.texts[std::size_t(f)]; }
    void setField(CompanyField f, const QString& value) { state_.texts[std::size_t(f)] = value; }
    static CompanyFieldKind kindOf(CompanyField f);
    // A yes/no flag as its readers take it: "True" (any case) or a number other than 0 is yes;
    // anything else, the empty text of a company without a profile included, is no.
    static bool IsYes(const QString& flag);
    static QString nameOf(CompanyField f);

#define COMPANY_FIELD_ACCESSORS(name)                                              \
    QString name() const { return field(CompanyField::name); }                    \
    void set##name(const QString& value) { setField(CompanyField::name, value); }
    COMPANY_TEXT_FIELDS(COMPANY_FIELD_ACCESSORS)
#undef COMPANY_FIELD_ACCESSORS

    void setCode(const QString& code) { state_.code = code; }
    double MasteralRate() const { return state_.masteralRate; }
    void setMasteralRate(double rate) { state_.masteralRate = rate; }

    // The text of the last statement the record ran.
    const QString& LastStatement() const { return lastStatement_; }

private:
    struct State {
        std::array<QString, CompanyFieldCount> texts;
        QString code;
        double masteralRate = 0;
        // Kept from the load for the save: nothing outside the record reads or changes them.
        double retroDaily = 0, retroMonthly = 0;
        QString retroCount, retroStart, retroEnd, retroApply, retroAsWhole, schedDate, cutOffDate;
    };

    void load(const Recordset& rs);
    Recordset run(const Statement& statement);
    QString tableDate(const QString& kind);

    State state_;
    State loaded_;   // what the last load read
    QString lastStatement_;
};
