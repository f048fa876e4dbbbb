#include "clsEmployeeFile.h"

#include "EmployeeListData.h"
#include "EmployeeTabEditors.h"
#include "database/Currency.h"
#include "database/Database.h"
#include "database/DateText.h"
#include "database/DisplayFormat.h"
#include "database/RateConversion.h"
#include "database/Statement.h"
#include "database/TypedAmount.h"
#include "platform/ui/ShowMessage.h"
#include "startup/clsAge.h"
#include "startup/clsCompanySetup.h"
#include "startup/clsPayrollSetup.h"
#include "startup/modPersonnel.h"
#include "startup/modPersonnelMiscs.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <utility>

namespace F = ProfileFieldId;

namespace {

// The record field each text box shows; -1 for the tab editors' boxes and the used-leave boxes.
constexpr std::array<int, clsEmployeeFile::TextBoxes> TextFields = [] {
    std::array<int, clsEmployeeFile::TextBoxes> f{};
    for (int& v : f)
        v = -1;
    f[0] = F::Empnum; f[1] = F::Lastname; f[2] = F::Firstname; f[3] = F::Middlename; f[4] = F::BirthPlace;
    f[5] = F::TIN; f[6] = F::NationalityCode; f[7] = F::ReligionCode; f[8] = F::CivilStatusCode;
    f[9] = F::GenderCode; f[10] = F::BloodTypeCode; f[11] = F::IQRatingCode; f[12] = F::MaidenName;
    f[13] = F::DMark; f[14] = F::SpouseName; f[15] = F::SpouseJob; f[16] = F::FatherName; f[17] = F::FatherJob;
    f[18] = F::FatherBirthPlace; f[19] = F::FatherAddress; f[20] = F::MotherName; f[21] = F::MotherJob;
    f[22] = F::MotherBirthPlace; f[23] = F::MotherAddress; f[24] = F::DepartmentCode; f[25] = F::PositionCode;
    f[26] = F::EmploymentTypeCode; f[27] = F::EmployeeStatusCode; f[28] = F::EmploymentMode;
    f[29] = F::ReportGroupCode; f[30] = F::ReasonResigned; f[31] = F::Commendation; f[32] = F::MinuteRate;
    f[33] = F::HourRate; f[34] = F::DayRate; f[35] = F::MonthRate; f[38] = F::SalarySchemeCode;
    f[39] = F::TaxStatus; f[40] = F::Street; f[41] = F::Barangay; f[42] = F::ZIPCode; f[43] = F::Height;
    f[44] = F::Weight; f[45] = F::GSNumber; f[46] = F::PHICNumber; f[47] = F::PagNumber; f[48] = F::PRCNumber;
    f[49] = F::BankAccount; f[50] = F::NatureCode; f[51] = F::SalGradeStep; f[52] = F::SalaryGrade;
    f[53] = F::HomeNum; f[54] = F::BusinessNum; f[55] = F::MobileNum; f[56] = F::FaxNum; f[57] = F::EmailAdd;
    f[58] = F::Website; f[59] = F::OtherNum; f[60] = F::PersonName; f[61] = F::PersonNum; f[63] = F::Page;
    f[68] = F::Item; f[71] = F::Children; f[72] = F::NextRate; f[73] = F::PrevRate; f[74] = F::SectionCode;
    f[75] = F::MonthRate2; f[76] = F::DayRate2; f[77] = F::HourRate2; f[78] = F::MinuteRate2;
    f[79] = F::MonthRate3; f[80] = F::DayRate3; f[81] = F::HourRate3; f[82] = F::MinuteRate3; f[83] = F::LinkNum;
    f[84] = F::MI; f[85] = F::VacationLeave; f[86] = F::SickLeave; f[91] = F::MachineNum; f[92] = F::PeraaNumber;
    f[93] = F::NameTitle; f[94] = F::PositionTitle;
    return f;
}();

struct DateField { int box; int field; };
constexpr std::array<DateField, 13> DateFields = {{{0, F::BirthDate}, {1, F::DateEmployed}, {2, F::DateResigned},
                                                   {3, F::SalStepDate}, {9, F::EffectivityDate},
                                                   {7, F::LongevityDate}, {8, F::MasteralDate},
                                                   {10, F::ContractStart}, {11, F::ContractEnd},
                                                   {14, F::PRCExpiryDate}, {15, F::CasualDate},
                                                   {16, F::ProbationaryDate}, {17, F::RegularizationDate}}};

struct CodeBox { int box; CodeList list; };
constexpr std::array<CodeBox, 22> CodeBoxes = {{
    {6, CodeList::objNationality}, {7, CodeList::objReligion}, {8, CodeList::objCivilStatus},
    {9, CodeList::objGender}, {10, CodeList::objBloodType}, {11, CodeList::objIQRating},
    {24, CodeList::objdepartment}, {25, CodeList::objPosition}, {26, CodeList::objEmployType},
    {27, CodeList::objEmployeeStatus}, {28, CodeList::objEmployMode}, {29, CodeList::objRepGroup},
    {50, CodeList::objSerRemarks}, {74, CodeList::objSectionCode}, {38, CodeList::objPayCycle},
    {39, CodeList::objTaxCode}, {42, CodeList::objZIPCode}, {37, CodeList::objRelationship},
    {62, CodeList::objCivilStatus}, {65, CodeList::objOffense}, {66, CodeList::objSkill},
    {87, CodeList::objLeaveCode},
}};

// The seventeen descriptions the display fills (the tab editors' code boxes are theirs).
constexpr std::array<int, 17> DisplayedDescriptions = {42, 9, 8, 6, 7, 25, 39, 24, 26, 28, 10, 11, 27, 29, 38, 50, 74};

// Rate groups: monthly, daily, hourly, per-minute box.
constexpr std::array<std::array<int, 4>, 3> RateGroups = {{{35, 34, 33, 32}, {75, 76, 77, 78}, {79, 80, 81, 82}}};

// Number boxes checked against the other employees: box, label in the warning, field name.
struct NumberBox { int box; const char* label; const char* field; };
constexpr std::array<NumberBox, 7> NumberBoxes = {{{5, "TIN", "TIN"},
                                                   {45, "SSS Number", "GSNumber"},
                                                   {46, "PHIC Number", "PHICNumber"},
                                                   {47, "Pag-IBIG Number", "PagNumber"},
                                                   {48, "PRC Number", "PRCNumber"},
                                                   {49, "Bank Account", "BankAccount"},
                                                   {92, "PERAA Number", "PeraaNumber"}}};

struct RecordButton { const char* window; const char* right; };
constexpr std::array<RecordButton, clsEmployeeFile::RecordButtons> RecordButtonTable = {{
    {"frmServiceRecord", "FileEmployeesServiceRecordIndividual"},
    {"frmMedicalRecord", "FileEmployeesMedicalRecordIndividual"},
    {"frmTraining", "FileEmployeesTrainingIndividual"},
    {"frmExamination", "FileEmployeesExaminationIndividual"},
    {"frmEducation", "FileEmployeesEducationIndividual"},
    {"frmAllowance", nullptr},
    {"frmMembership", "FileEmployeesMembershipIndividual"},
    {"frmAccomp", "FileEmployeesAccomplishmentIndividual"},
    {"frmAttendance", "FileEmployeesAttendanceIndividual"},
    {"frmOvertime", "FileEmployeesOvertimeIndividual"},
}};

constexpr std::array<const char*, clsEmployeeFile::Tabs> TabRights = {
    "EmployeeFileIdentification", "EmployeeFileOtherDetails", "EmployeeFileEmployment", "EmployeeFileWageAndTax",
    "EmployeeFileContacts",       "EmployeeFileDependents",   "EmployeeFileLeaves",     "EmployeeFileSpecialSkills",
    "EmployeeFileOffenses",       "EmployeeFilePhoto"};

const std::set<int> ServiceRecordBoxes = {3, 32, 33, 34, 35, 50, 51, 52, 63};
const std::set<int> TabEditorBoxes = {36, 37, 62, 64, 65, 66, 67};

std::function<QString(const QString&)>& rightsSource()
{
    static std::function<QString(const QString&)> source;
    return source;
}

// What a date box shows is a date: a full "MM/dd/yyyy" (two-digit month and day) naming a
// real day, the shape the record keeps its dates in.
bool isDate(const QString& shown)
{
    if (shown.size() != 10 || shown.at(2) != QLatin1Char('/') || shown.at(5) != QLatin1Char('/'))
        return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (shown.at(i).unicode() < '0' || shown.at(i).unicode() > '9')
            return false;
    return DateText::isDate(shown);
}

QString dateText(const QString& value)
{
    // The record keeps its dates in the shown shape already: no second parse and format.
    if (isDate(value))
        return value;
    const QDate d = DisplayFormat::looseDate(value);
    return DateText::fromDate(d);
}

bool isEmptyDate(const QString& shown)
{
    return shown.isEmpty() || shown == QLatin1String("--/--/----");
}

// A rate box's amount, read as the conversions read it: a numeric text (thousands
// separators allowed) as its value, any other text by the number at its start.
double leadingNumber(const QString& text)
{
    if (DisplayFormat::isNumeric(text))
        return Currency::parseOrZero(text).toDouble();
    static const QRegularExpression start(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch m = start.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

// The same amount, exact: the numeric text itself, or the number at the start of any other.
Currency leadingAmount(const QString& text)
{
    if (const std::optional<Currency> value = Currency::parse(text))
        return *value;
    static const QRegularExpression start(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch m = start.match(text);
    return m.hasMatch() ? Currency::parseOrZero(m.captured(0)) : Currency();
}

// Two decimals with an exact half going to the even hundredth.
double roundHalfEven2(double value)
{
    const double scaled = value * 100.0;
    const double floor = std::floor(scaled);
    const double rest = scaled - floor;
    double whole;
    if (std::fabs(rest - 0.5) < 1e-7)
        whole = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
    else
        whole = std::round(scaled);
    return whole / 100.0;
}

int calendarFigure(const QString& text)
{
    return int(std::lround(Currency::parseOrZero(text).toDouble()));
}

} // namespace

void clsEmployeeFile::SetRightsSource(std::function<QString(const QString& name)> source)
{
    rightsSource() = std::move(source);
}

clsEmployeeFile::clsEmployeeFile(clsEmployeeProfile& record, Services services)
    : record_(record), services_(std::move(services))
{
    if (!services_.switches)
        services_.switches = [] {
            const clsPayrollSetup& s = objPayrollSetup();
            return EmployeeFileSwitches{s.ViewMachineNumber(), s.LockEmpnum(),  s.ViewDepartmentalRates(),
                                        s.ViewLecRate(),       s.ViewLabRate(), s.ViewEmployeeRatesPersonnel(),
                                        s.ClientType()};
        };
    if (!services_.companyCalendar)
        services_.companyCalendar = [] {
            const clsCompanySetup& c = objCompanySetup();
            return std::pair<int, int>{calendarFigure(c.YearDays()), calendarFigure(c.DayHours())};
        };
    if (!services_.masteralRate)
        services_.masteralRate = [] { return objCompanySetup().MasteralRate(); };
    TabEnabled.fill(true);
    switches_ = services_.switches();
}

QString clsEmployeeFile::fileRight(const QString& name) const
{
    if (services_.right)
        return services_.right(name);
    return rightsSource() ? rightsSource()(name) : QString();
}

// ---------------------------------------------------------------- display and modes

void clsEmployeeFile::DisplayEmployee(const QString& empnum)
{
    // Filling the boxes is no change of the user's: nothing here marks the file as
    // changed or switches the mode.
    ServiceRecordChanged = false;
    const bool onFile = record_.GetEmployeeProfile(empnum);

    for (const DateField& d : DateFields)
        Date[d.box] = dateText(record_.fieldValue(d.field).toString());

    const auto fieldText = [this](int field) {
        const QVariant& v = record_.fieldValue(field);
        if (v.metaType() == QMetaType::fromType<Currency>())
            return v.value<Currency>().toString();
        return v.toString();
    };
    for (int box = 0; box < TextBoxes; ++box) {
        const int field = TextFields[box];
        if (field < 0)
            continue;
        QString value = fieldText(field);
        if (box == 72 || box == 73) {
            value = DisplayFormat::number(value, DisplayFormat::Fixed2);
            Tag[box] = value;
        } else if (IsRateBox(box)) {
            value = FormatAmountText(value, 2);
            if (box <= 35)
                Tag[box] = value;
        }
        Text[box] = value;
    }
    QVector<std::pair<CodeList, QString>> codes;
    codes.reserve(int(DisplayedDescriptions.size()));
    for (int box : DisplayedDescriptions)
        codes.push_back({*CodeListOfBox(box), Text[box]});
    const QStringList descriptions = ListDescriptions(codes);
    for (std::size_t i = 0; i < DisplayedDescriptions.size(); ++i)
        Description[DisplayedDescriptions[i]] = descriptions.at(qsizetype(i));

    Checked[1] = record_.Masteral();
    if (!record_.MasteralDate().isEmpty())
        MasteralCheckEnabled = true;
    // A stored count the record cannot hold shows as such; the save refuses it until it is mended.
    const auto days = [this](int field, qint16 value) {
        return record_.outOfRange(field) ? DisplayFormat::outOfRangeText() : QString::number(value);
    };
    Text[85] = days(F::VacationLeave, record_.VacationLeave());
    Text[86] = days(F::SickLeave, record_.SickLeave());
    EmployeeYearDays = record_.YearDays();
    EmployeeDayHours = record_.DayHours();

    loadPhoto(empnum);

    const QString shown = Text[0];
    Dependents = record_.GetDependents(shown);
    Leaves = record_.GetLeave(shown);
    // The leave used is counted from the ledger just read, not read from it a second time.
    const clsEmployeeProfile::LeaveUsage usage = clsEmployeeProfile::LeaveUsageOf(Leaves);
    Text[90] = usage.VLDays;
    Text[89] = usage.SLDays;
    Skills = record_.GetSkill(shown);
    Offenses = record_.GetOffense(shown);
    ++GridsVersion;

    showAge(0);

    if (switches_.ViewEmployeeRatesPersonnel == QLatin1String("0") && record_.ReportGroupCode() == QLatin1String("O"))
        RatesMasked = true;

    DisplayedEmpnum = Text[0];
    keepLoaded(onFile);
    TabEditors().employeeShown(DisplayedEmpnum);
    WindowReady = true;
}

void clsEmployeeFile::showAge(int dateBox)
{
    const QString& shown = Date[dateBox];
    const bool dependent = dateBox == 4;
    QString years = QStringLiteral("NA"), months = years, days = years;
    if (isDate(shown)) {
        clsAge& age = objAge();
        age.ComputeAge(shown, QString());
        years = QString::number(age.Years());
        months = QString::number(age.Months());
        days = QString::number(age.Days());
    }
    if (dependent) {
        Text[64] = years;
        Text[70] = months;
        Text[69] = days;
    } else {
        Age = {years, months, days};
    }
}

void clsEmployeeFile::SetEntryMode(int mode, bool redisplay)
{
    switch (mode) {
    case View:
        if (redisplay)
            DisplayEmployee(ShownEmpnum);
        EntryMode = View;
        AddCancelPicture = QStringLiteral("keyAddEmployee");
        CurrentTab = FirstTabAllowed();
        RatePage = 0;
        LecturePageVisible = switches_.ViewLecRate == QLatin1String("1");
        LabPageVisible = switches_.ViewLabRate == QLatin1String("1");
        AddCancelCaption = EmployeeFileText::AddCaption;
        SaveAllEnabled = false;
        EnableRecordButtons(true);
        break;
    case Add: {
        ShownEmpnum = Text[0];
        EntryMode = Add;
        CurrentTab = FirstTabAllowed();
        AddCancelPicture = QStringLiteral("keyCancelButton");
        AddCancelCaption = EmployeeFileText::CancelCaption;
        SaveAllEnabled = true;
        EnableRecordButtons(false);
        ClearControls();
        DisplayedEmpnum.clear();
        // A new employee converts with the company's calendar, not the last employee's.
        const auto [yearDays, dayHours] = services_.companyCalendar();
        EmployeeYearDays = yearDays;
        EmployeeDayHours = dayHours;
        break;
    }
    case Edit:
        // Only entering edit mode starts with nothing changed: the changes typed while in
        // edit mode stay counted, so leaving asks about them.
        if (EntryMode != Edit)
            DataChanged = false;
        EntryMode = Edit;
        AddCancelPicture = QStringLiteral("keyCancelButton");
        AddCancelCaption = EmployeeFileText::CancelCaption;
        SaveAllEnabled = true;
        EnableRecordButtons(false);
        break;
    default:
        break;
    }
}

void clsEmployeeFile::ClearControls()
{
    Text.fill(QString());
    Description.fill(QString());
    Date.fill(QString());
    Age.fill(QString());
    Checked.fill(false);
    setPhotoBytes({});
    PendingPhoto.clear();
    Dependents = Recordset();
    Leaves = Recordset();
    Skills = Recordset();
    Offenses = Recordset();
    ++GridsVersion;
    // No employee on file: the tab editors close until one is.
    if (tabEditors_)
        tabEditors_->employeeShown(QString());
}

void clsEmployeeFile::ApplyPayrollSetupSwitches()
{
    switches_ = services_.switches();
    if (switches_.ViewMachineNumber == QLatin1String("1"))
        MachineNumberVisible = true;
    EmpnumLocked = switches_.LockEmpnum == QLatin1String("1");
    if (switches_.ViewDepartmentalRates == QLatin1String("1"))
        DepartmentalRatesVisible = true;
}

void clsEmployeeFile::ApplyLoadMasks()
{
    BasicRatesHidden = switches_.ViewEmployeeRatesPersonnel == QLatin1String("0");
    ClientTypeEight = switches_.ClientType == QLatin1String("8");
}

void clsEmployeeFile::EnableRecordButtons(bool enabled)
{
    for (int i = 0; i < RecordButtons; ++i) {
        RecordButtonEnabled[i] = enabled;
        if (RecordButtonTable[i].right)
            RecordButtonEnabled[i] = enabled && fileRight(QString::fromLatin1(RecordButtonTable[i].right)) == QLatin1String("1");
    }
}

void clsEmployeeFile::Activated()
{
    if (FirstActivation) {
        FirstActivation = false;
        SetEntryMode(Edit);
    }
    WindowReady = true;
    ApplyTabRights();
}

void clsEmployeeFile::ApplyTabRights()
{
    int withheld = 0;
    for (int i = 0; i < Tabs; ++i) {
        if (fileRight(QString::fromLatin1(TabRights[i])) == QLatin1String("0"))
            TabEnabled[i] = false;
        if (!TabEnabled[i])
            ++withheld;
    }
    if (withheld == Tabs)
        TabStripEnabled = false;
    // A withheld tab is never the one in view.
    if (!TabEnabled[std::size_t(CurrentTab)])
        CurrentTab = FirstTabAllowed();
}

int clsEmployeeFile::FirstTabAllowed() const
{
    for (int i = 0; i < Tabs; ++i)
        if (TabEnabled[std::size_t(i)])
            return i;
    return 0;
}

std::optional<int> clsEmployeeFile::TabClicked(int tab)
{
    if (!WindowReady)
        return std::nullopt;
    CurrentTab = tab;
    SaveFrameVisible = tab < 5 || tab > 8;
    static constexpr std::array<int, 5> Targets = {4, 14, 24, 72, 40};
    if (tab >= 0 && tab < 5)
        return Targets[tab];
    if (tab == 5) {
        TabEditorLogic& dependents = TabEditors().editor(EmployeeTabEditor::Dependents);
        dependents.setSaveEnabled(false);
        dependents.setRemoveEnabled(false);
        return Dependents.rowCount() > 0 ? DependentsGrid : -1;
    }
    return -1;
}

// ---------------------------------------------------------------- rates

QString clsEmployeeFile::ComputeRate(int target, const QString& amount, int kind, int yearDays, int dayHours)
{
    const double x = leadingNumber(DisplayFormat::isNumeric(amount) ? DisplayFormat::number(amount, 1) : amount);
    if (x <= 0 || kind < Monthly || kind > Minutely)
        return QString();
    // A conversion that would divide by a calendar figure of 0 gives nothing.
    if ((target != Monthly && yearDays <= 0) || ((target == Hourly || target == Minutely) && dayHours <= 0))
        return QString();
    const Currency exact = leadingAmount(DisplayFormat::isNumeric(amount) ? DisplayFormat::number(amount, 1) : amount);
    const std::optional<Currency> converted = RateConversion::convert(exact, kind, target, yearDays, dayHours);
    return converted ? converted->toFixed2() : DisplayFormat::outOfRangeText();
}

QString clsEmployeeFile::ComputeMonthly(const QString& amount, int kind) const
{
    const auto [yearDays, dayHours] = calendar();
    return ComputeRate(Monthly, amount, kind, yearDays, dayHours);
}
QString clsEmployeeFile::ComputeDaily(const QString& amount, int kind) const
{
    const auto [yearDays, dayHours] = calendar();
    return ComputeRate(Daily, amount, kind, yearDays, dayHours);
}
QString clsEmployeeFile::ComputeHour(const QString& amount, int kind) const
{
    const auto [yearDays, dayHours] = calendar();
    return ComputeRate(Hourly, amount, kind, yearDays, dayHours);
}
QString clsEmployeeFile::ComputeMinute(const QString& amount, int kind) const
{
    const auto [yearDays, dayHours] = calendar();
    return ComputeRate(Minutely, amount, kind, yearDays, dayHours);
}

std::pair<int, int> clsEmployeeFile::calendar() const
{
    // An employee whose file holds no calendar of its own is paid by the company's.
    if (EmployeeYearDays > 0 && EmployeeDayHours > 0)
        return {EmployeeYearDays, EmployeeDayHours};
    const auto [yearDays, dayHours] = services_.companyCalendar();
    return {EmployeeYearDays > 0 ? EmployeeYearDays : yearDays, EmployeeDayHours > 0 ? EmployeeDayHours : dayHours};
}

bool clsEmployeeFile::calendarMissing() const
{
    const auto [yearDays, dayHours] = calendar();
    if (yearDays > 0 && dayHours > 0)
        return false;
    ShowMessage(EmployeeFileText::NoCalendar, MessageFlags::Exclamation, EmployeeFileText::Title);
    return true;
}

bool clsEmployeeFile::Convert(int box)
{
    for (const auto& group : RateGroups) {
        for (int kind = 0; kind < 4; ++kind) {
            if (group[kind] != box)
                continue;
            // No rate is worked out from a text that is no amount (by the number it starts with).
            if (const TypedAmount::Fault fault = TypedAmount::read(Text[box]).fault; fault != TypedAmount::Fault::None) {
                const QString label = QString::fromLatin1(AmountBoxLabel(box) ? AmountBoxLabel(box) : "The rate");
                ShowMessage((fault == TypedAmount::Fault::BeyondRange ? EmployeeFileText::OutOfRange
                                                                      : EmployeeFileText::NotANumber)
                                .arg(label),
                            MessageFlags::Exclamation, EmployeeFileText::Title);
                return false;
            }
            if (leadingNumber(Text[box]) > 0 && calendarMissing())
                return false;
            // Each result is read from the clicked box as it stands then: the first write
            // may already have rewritten it.
            setBox(group[0], ComputeMonthly(Text[box], kind + 1));
            setBox(group[1], ComputeDaily(Text[box], kind + 1));
            setBox(group[2], ComputeHour(Text[box], kind + 1));
            setBox(group[3], ComputeMinute(Text[box], kind + 1));
            FormatNumerics();
            return true;
        }
    }
    return false;
}

void clsEmployeeFile::FormatNumerics()
{
    for (int box : {35, 34, 32, 33, 73, 72}) {
        // A text that is no amount stays as typed, for Save All to refuse by the box's name:
        // shown as 0.00 it would be saved so.
        if (TypedAmount::read(Text[box]).fault != TypedAmount::Fault::None)
            continue;
        const QString formatted = FormatAmountText(std::as_const(Text[box]), 2);
        // Regrouping an amount ("10000.00" to "10,000.00"), or an empty box shown as "0.00", is
        // no change of the user's.
        const bool sameAmount = DisplayFormat::isNumeric(Text[box]) || Text[box].trimmed().isEmpty();
        if (sameAmount && Currency::parseOrZero(Text[box]) == Currency::parseOrZero(formatted))
            Text[box] = formatted;
        else
            setBox(box, formatted);
    }
}

void clsEmployeeFile::ComputeMasteral(int mode)
{
    if (mode != 0 && mode != 1)
        return;
    const double r = services_.masteralRate();
    const double m = Currency::parseOrZero(Text[35]).toDouble();
    double monthly;
    if (mode == 1) {
        monthly = m + roundHalfEven2(r * m);
    } else {
        const double s = roundHalfEven2(m / (100 * r + 100));
        monthly = m - roundHalfEven2(100 * r * s);
    }
    setBox(35, FormatAmountText(DisplayFormat::number(monthly, DisplayFormat::Fixed2), 2));
    setBox(72, Text[35]);
    if (calendarMissing())
        return;
    setBox(34, ComputeDaily(Text[35], Monthly));
    setBox(33, ComputeHour(Text[35], Monthly));
    setBox(32, ComputeMinute(Text[35], Monthly));
}

// ---------------------------------------------------------------- typing and checks

bool clsEmployeeFile::IsRateBox(int box)
{
    return (box >= 32 && box <= 35) || (box >= 75 && box <= 82);
}

bool clsEmployeeFile::IsMasked(int box) const
{
    const bool basic = box >= 32 && box <= 35;
    return (basic && (RatesMasked || BasicRatesHidden)) || (box == 49 && RatesMasked);
}

void clsEmployeeFile::setBox(int box, const QString& text)
{
    if (Text[box] == text)
        return;
    Text[box] = text;
    changed(box);
}

void clsEmployeeFile::TextEdited(int box, const QString& text)
{
    setBox(box, text);
    if (box == 87)
        LeaveCodeTyped = true;
}

void clsEmployeeFile::changed(int box)
{
    // A box of a tab editor (the leave boxes too) is that editor's own unsaved work, asked
    // about while the editor holds it (HoldsUnsavedEdits), and no longer once its row is saved:
    // it is none of the file's.
    const bool editorBox = TabEditorBoxes.count(box) > 0 || box == 87 || box == 88;
    if (!editorBox)
        DataChanged = true;
    if (EntryMode == Add)
        return;
    ServiceRecordChanged = ServiceRecordBoxes.count(box) > 0;
    TabEditors().boxChanged(QStringLiteral("txtFileValue(%1)").arg(box));
    if (TabEditorBoxes.count(box) == 0) {
        SetEntryMode(Edit);
        // The change that started editing is itself unsaved work.
        DataChanged = DataChanged || !editorBox;
    }
}

void clsEmployeeFile::DateEdited(int box, const QString& text)
{
    Date[box] = text;
    // A date the user changed is unsaved work like any typed text.
    if (box != 4 && box != 5 && box != 6 && box != 12 && box != 13)
        DataChanged = true;
    if (box == 0)
        showAge(0);
    if (box == 4)
        showAge(4);
    if (EntryMode != Add)
        TabEditors().boxChanged(QStringLiteral("dtpFileValue(%1)").arg(box));
}

void clsEmployeeFile::DateKeyReleased(int box)
{
    // A key in a date box starts editing the shown employee; it never turns a new
    // employee into an edit of the one shown before.
    if (box == 4 || box == 5 || box == 6 || EntryMode == Add)
        return;
    SetEntryMode(Edit);
}

bool clsEmployeeFile::DateLostFocus(int box)
{
    const QString& shown = Date[box];
    if (box == 8)
        MasteralCheckEnabled = isDate(shown);
    if (!isEmptyDate(shown) && !isDate(shown)) {
        ShowMessage(EmployeeFileText::InvalidDate, MessageFlags::Exclamation, QStringLiteral("Message"));
        return false;
    }
    return true;
}

bool clsEmployeeFile::TextLostFocus(int box)
{
    if (box == 0) {
        const QString number = Text[0];
        // The number is taken when another employee holds it: in add mode any number on
        // file, in edit mode a number other than the shown employee's own.
        const bool check = (EntryMode == Add || (EntryMode == Edit && number != DisplayedEmpnum)) && !number.isEmpty();
        if (check && EmployeeNumberExists(number)) {
            ShowMessage(numberInUseWarning(number), MessageFlags::Exclamation, QStringLiteral("Message"));
            setBox(0, QString());
            return false;
        }
    } else if (box == 3) {
        setBox(84, Text[3].left(1).toUpper());
    } else if (const std::optional<CodeList> list = CodeListOfBox(box);
               list && (box != 87 || std::exchange(LeaveCodeTyped, false))) {
        // The leave code too, when it was typed and left without Enter's look-up (Tab, a
        // click): it shows its description, and the leave flags follow it, as after Enter.
        Description[box] = ListDescription(*list, Text[box]);
    } else {
        for (const NumberBox& n : NumberBoxes)
            if (n.box == box)
                CheckDuplicateNumber(box, Text[box]);
    }
    FormatNumerics();
    return true;
}

void clsEmployeeFile::CheckDuplicateNumber(int box, const QString& text)
{
    if (text.trimmed().isEmpty())
        return;
    for (const NumberBox& n : NumberBoxes) {
        if (n.box != box)
            continue;
        const Recordset holders = PayrollConnection().run(Statement(QStringLiteral("EmployeeNumberHeldByOther"))
                                                              .text(Text[0])
                                                              .text(QString::fromLatin1(n.field))
                                                              .text(text));
        if (holders.isEmpty())
            return;
        ShowMessage(QString::fromLatin1(n.label) + EmployeeFileText::HeldBy + holders.text(0, QStringLiteral("Empnum"))
                        + QStringLiteral(") ") + holders.text(0, QStringLiteral("EmployeeName")) + QStringLiteral("."),
                    MessageFlags::Exclamation, QStringLiteral("Warning!"));
        return;
    }
}

std::optional<CodeList> clsEmployeeFile::CodeListOfBox(int box)
{
    for (const CodeBox& c : CodeBoxes)
        if (c.box == box)
            return c.list;
    return std::nullopt;
}

void clsEmployeeFile::CodePicked(int box, const QString& code)
{
    setBox(box, code);
    if (box == 87)
        LeaveCodeTyped = false;
    if (const std::optional<CodeList> list = CodeListOfBox(box))
        Description[box] = ListDescription(*list, code);
}

bool clsEmployeeFile::SalaryPickIntoMonthly(const SalaryTablePick& pick)
{
    if (pick.Value.isEmpty())
        return false;
    QString monthly = pick.Value;
    if (Text[28] == QLatin1String("P"))
        monthly = (Currency::parseOrZero(pick.Value) / 2).toString();
    setBox(35, FormatAmountText(std::as_const(monthly), 2));
    if (!calendarMissing()) {
        setBox(34, ComputeDaily(Text[35], Monthly));
        setBox(33, ComputeHour(Text[35], Monthly));
        setBox(32, ComputeMinute(Text[35], Monthly));
    }
    setBox(52, pick.Grade);
    setBox(51, pick.Step);
    Date[3] = dateText(pick.SalStepDate);
    const auto amount = [](const QString& t) { return Currency::parseOrZero(t); };
    if (amount(Text[35]) != amount(Text[72]))
        setBox(73, Text[72]);
    setBox(72, Text[35]);
    // Picking again the next rate the employee was loaded with brings back the loaded
    // previous rate.
    if (amount(Text[72]) == amount(Tag[72]))
        setBox(73, FormatAmountText(std::as_const(Tag[73]), 2));
    return true;
}

bool clsEmployeeFile::SalaryPickIntoNextRate(const SalaryTablePick& pick)
{
    if (pick.Value.isEmpty())
        return false;
    setBox(72, pick.Value);
    return true;
}

void clsEmployeeFile::AddOrCancel()
{
    if ((((EntryMode == Add || EntryMode == Edit) && DataChanged) || (tabEditors_ && tabEditors_->holdEdits()))
        && !AskBeforeLosingWork(EmployeeFileText::IgnoreQuestion, MessageFlags::YesNo, EmployeeFileText::Title))
        return;
    // Only Add makes a new employee, whose first Save All offers the service record row.
    // Cancel brings back the employee as stored (also after a save was refused): a change
    // of it is no new employee, and asks about the service record only for a salary change.
    const bool cancel = AddCancelCaption == EmployeeFileText::CancelCaption;
    IsNewEmployee = !cancel;
    if (cancel)
        SetEntryMode(View);
    else
        StartNewEmployee();
    DataChanged = false;
}

bool clsEmployeeFile::HoldsUnsavedEdits() const
{
    return HoldsUnsavedWork() || (tabEditors_ && tabEditors_->holdEdits());
}

bool clsEmployeeFile::MayLeaveCompany()
{
    return !HoldsUnsavedEdits()
        || AskBeforeLosingWork(EmployeeFileText::IgnoreQuestion, MessageFlags::YesNo, EmployeeFileText::Title);
}

bool clsEmployeeFile::ExitEmployeeFile()
{
    // Only what was typed or picked is asked about: a file that was only looked at (the
    // first activation's edit mode, tabs changed) closes at once, as Cancel leaves it at once.
    if (HoldsUnsavedEdits()
        && !AskBeforeLosingWork(EmployeeFileText::ExitQuestion, MessageFlags::YesNo, EmployeeFileText::Title))
        return false;
    return true;
}

const char* clsEmployeeFile::RecordWindow(int button)
{
    return button >= 0 && button < RecordButtons ? RecordButtonTable[button].window : nullptr;
}
