#pragma once
// The 116 fields of the employee record, in the order of the record's public interface:
// each field's name, the column of the profile load it comes from, its kind and its place
// in the order the load reads the columns. The record and its tests work from this table.

#include <array>

enum class ProfileFieldKind {
    Text,        // a text, loaded in its ordinary text form
    Amount,      // an exact amount, read back as its shortest decimal text ("1500", "12.5")
    Flag,        // true/false: zero is false
    Integer16,   // a whole number in 16 bits; a fraction rounds to the nearest, a half to even
    Picture,     // the photograph object, never loaded
    Attendance,  // one of the six attendance figures, filled by GetAttendanceData only
};

struct ProfileField {
    const char* name;
    const char* column;   // nullptr for the fields the load leaves alone
    ProfileFieldKind kind;
    int loadOrder;        // 1..109; 0 for the fields the load leaves alone
};

namespace ProfileFieldId {
enum Id : int {
    MasteralDate,
    LongevityDate,
    EffectivityDate,
    PrevRate,
    NextRate,
    Empnum,
    Lastname,
    Middlename,
    Firstname,
    BirthPlace,
    BirthDate,
    ZIPCode,
    Barangay,
    Street,
    GenderCode,
    PositionCode,
    CivilStatusCode,
    DepartmentCode,
    Height,
    Weight,
    NationalityCode,
    ReligionCode,
    TaxStatus,
    DateEmployed,
    EmploymentTypeCode,
    SpouseName,
    SpouseJob,
    EmploymentMode,
    BloodTypeCode,
    IQRatingCode,
    FatherName,
    MotherName,
    FatherJob,
    MotherJob,
    FatherAddress,
    MotherAddress,
    DateResigned,
    ReasonResigned,
    Commendation,
    SalaryGrade,
    SalGradeStep,
    MaidenName,
    FatherBirthPlace,
    MotherBirthPlace,
    EmployeeStatusCode,
    MinuteRate,
    HourRate,
    DayRate,
    MonthRate,
    DMark,
    Children,
    ReportGroupCode,
    SalarySchemeCode,
    Photo,
    HomeNum,
    BusinessNum,
    MobileNum,
    FaxNum,
    EmailAdd,
    Website,
    OtherNum,
    PersonName,
    PersonNum,
    GSNumber,
    TIN,
    PHICNumber,
    PRCNumber,
    PagNumber,
    BankAccount,
    Page,
    NatureCode,
    SalStepDate,
    AdCom,
    PERA,
    Subsistence,
    Laundry,
    HazardPay,
    Longevity,
    Item,
    SectionCode,
    ComputeTax,
    ComputeSSS,
    ComputePHIC,
    ComputePAGIBIG,
    Compute13thMonth,
    ComputeUnion,
    ComputePERA,
    ComputeSkip,
    MinuteRate2,
    HourRate2,
    DayRate2,
    MonthRate2,
    IsCash,
    MinuteRate3,
    HourRate3,
    DayRate3,
    MonthRate3,
    LinkNum,
    ComputeLongevity,
    MI,
    ContractStart,
    ContractEnd,
    Masteral,
    Remarks,
    YearDays,
    DayHours,
    VacationLeave,
    SickLeave,
    MachineNum,
    PeraaNumber,
    NameTitle,
    PositionTitle,
    PRCExpiryDate,
    CasualDate,
    ProbationaryDate,
    RegularizationDate,
    Count
};
} // namespace ProfileFieldId

inline constexpr int ProfileFieldCount = ProfileFieldId::Count;

const std::array<ProfileField, ProfileFieldCount>& ProfileFields();
