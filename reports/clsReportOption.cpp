/*
 * Turns one print request into the named values the report runner receives. ApplyEntry starts an
 * activation: it empties the values, except for the kept names, and takes the title, file and
 * keyword from the catalogue. Refusal then checks the code and the report file. BuildParameters
 * writes the common values, lets applyCodeRule add or overwrite values for each code, and sets the
 * period text last. Code ranges are tested with among, whose pairs are inclusive at both ends, so
 * {55, 55} stands for the single code 55.
 */
#include "clsReportOption.h"

#include "ReportCatalogue.h"

#include "startup/clsCompanySetup.h"
#include "startup/modPersonnel.h"
#include "startup/modReports.h"

#include <QLocale>

namespace {

constexpr const char* DateFormat = "MM/dd/yyyy";

// True when code lies inside any of the pairs, both ends included; for example, 48 matches {47,
// 53} and 54 matches none of the pairs given in hasOwnPeriod.
bool among(int code, std::initializer_list<std::pair<int, int>> ranges)
{
    for (const auto& [first, last] : ranges)
        if (code >= first && code <= last)
            return true;
    return false;
}

QString dateText(const QDate& date)
{
    // A null or invalid date gives an empty text rather than a malformed one, so an unfilled date
    // box reaches the report as an empty value.
    return date.isValid() ? date.toString(QLatin1String(DateFormat)) : QString();
}

// The payroll reports, whose period text is their own rather than the date range's.
bool hasOwnPeriod(int code)
{
    return among(code, {{17, 39}, {47, 53}, {55, 55}, {58, 59}, {63, 64}});
}

// The filter boxes each print hands on, by the name of the value each one is.
const std::pair<const char*, int> BoxValues[] = {
    {"Employee", 0},      {"Status", 1},      {"Department", 2},  {"ReportGroup", 3}, {"CivilStatus", 5},
    {"Gender", 6},        {"Nationality", 7}, {"Religion", 8},    {"Position", 19},   {"EmploymentType", 20},
    {"SalaryScheme", 21}, {"Nature", 22},     {"Section", 23}};

// What the trainings' and the employment authorization's rules write: kept from one print to
// the next, where an activation empties every other value.
const char* const KeptValues[] = {"TrainingTitle", "TrainingVenue", "TrainingConductor", "SONumberFrom", "SONumberTo",
                                  "TrainingCategory", "Remarks1", "Remarks2", "Remarks3", "Remarks4", "Remarks5"};

} // namespace

// RefreshCompany runs before any read, so each call returns the profile as it stands at that
// moment, not a copy cached at startup.
ReportCompanyValues ReportCompanyValues::ReadCurrent()
{
    clsCompanySetup& profile = objCompanySetup();
    profile.RefreshCompany();
    ReportCompanyValues v;
    v.CompanyName = profile.CompanyName();
    v.CompanyAddress = profile.GetCompanyAddress();
    v.Administrator = profile.Administrator();
    v.OICPersonnel = profile.OICPersonnel();
    v.PayrollMaster = profile.PayrollMaster();
    v.CurrentPayrollDate = profile.GetCurrentPayrollDateByPass();
    // Only the exact text "True" counts as the first half; any other text, an empty one included,
    // makes the period the second half.
    v.IsFirstHalf = profile.IsFirstHalf() == QLatin1String("True");
    v.ContactNumber1 = profile.ContactNumber1();
    v.GSIS = profile.GSIS();
    v.TIN = profile.TIN();
    v.PHIC = profile.PHIC();
    v.AnnualYear = profile.AnnualYear();
    return v;
}

void clsReportOption::ApplyEntry(int code)
{
    // Only the kept names that are already present are carried over, so a name never written stays
    // absent rather than becoming an empty value.
    ReportValues kept;
    for (const char* name : KeptValues) {
        if (const auto v = values_.constFind(QLatin1String(name)); v != values_.constEnd())
            kept.insert(v.key(), v.value());
    }
    values_ = kept;
    // When the catalogue has no entry for the code, title_, file_ and keyword_ keep whatever the
    // previous activation applied.
    if (const std::optional<ReportEntry> entry = ReportCatalogue::entry(code)) {
        title_ = entry->title;
        file_ = entry->file;
        keyword_ = entry->keyword;
    }
}

QString clsReportOption::Refusal(int code) const
{
    // The file check below reads file_ and title_, which come from the entry applied last, so this
    // check assumes ApplyEntry already ran for the same code.
    if (!ReportCatalogue::entry(code))
        return QStringLiteral("There is no report under this menu entry.");
    if (ResolveReportFile(ReportPath()).isEmpty())
        return QStringLiteral("The report \"%1\" is not available yet: its file %2 is not in the REPORTS folder.")
            .arg(title_.trimmed(), file_);
    return QString();
}

bool clsReportOption::BuildParameters(const Print& print, const std::function<bool()>& continueWithoutRemarks)
{
    const ReportFilterValues& f = print.filters;
    const ReportCompanyValues& c = print.company;
    // The remarks check comes before any write, so a refusal leaves values_ and showGroupTree_
    // exactly as the previous print left them.
    if (print.code == 101 && f.remarks.trimmed().isEmpty() && !continueWithoutRemarks())
        return false;

    // Reset on each build, then cleared below for the listed codes, so one print's choice never
    // carries into the next.
    showGroupTree_ = true;
    set("CompanyName", c.CompanyName);
    set("CompanyAddress", c.CompanyAddress);
    set("ReportTitle", title_);
    set("Keyword", keyword_);
    set("ReportCode", QString::number(print.code));
    // Each named filter reaches the report from its box index; for example, "ReportGroup" takes
    // box 3 and "Gender" takes box 6.
    for (const auto& [name, box] : BoxValues)
        set(name, f.box[std::size_t(box)]);
    set("DateFrom", dateText(f.rangeFrom));
    set("DateTo", dateText(f.rangeTo));
    set("AgeFrom", f.ageFrom);
    set("AgeTo", f.ageTo);
    set("Administrator", c.Administrator);
    set("OfficerInCharge", c.OICPersonnel);
    set("PayrollMaster", c.PayrollMaster);
    set("CompanyCode", print.companyCode);

    // Runs after the common values, so a code rule may overwrite ReportTitle or Keyword; Period
    // comes after it because periodText needs nothing the rule writes.
    applyCodeRule(print);
    set("Period", periodText(print));
    if (among(print.code, {{19, 19}, {34, 34}, {41, 46}, {52, 53}, {55, 57}, {60, 62}, {101, 101}, {121, 121}}))
        showGroupTree_ = false;
    return true;
}

void clsReportOption::set(const char* name, const QString& value)
{
    values_.insert(QLatin1String(name), value);
}

void clsReportOption::applyCodeRule(const Print& print)
{
    const ReportFilterValues& f = print.filters;
    const ReportCompanyValues& c = print.company;
    const int code = print.code;
    const auto companyNumbers = [&] {
        set("EmployerContact", c.ContactNumber1);
        set("EmployerGSIS", c.GSIS);
        set("EmployerTIN", c.TIN);
        set("EmployerPHIC", c.PHIC);
    };

    // TrainingCategory is "0" for an internal category and "1" otherwise; these training values,
    // like Remarks1 to Remarks5 below, survive the next activation.
    if (code == 1 || code == 16) {
        set("TrainingTitle", f.box[11]);
        set("TrainingVenue", f.box[12]);
        set("TrainingConductor", f.box[13]);
        set("SONumberFrom", f.soNumberFrom);
        set("SONumberTo", f.soNumberTo);
        set("TrainingCategory", f.internalCategory ? QStringLiteral("0") : QStringLiteral("1"));
    } else if (code == 14) {
        set("EducationLevel", f.box[9]);
        set("School", f.box[10]);
        set("Course", f.box[4]);
        // A fixed form, whatever the machine's own way of writing dates.
        set("SchoolYearFrom", f.anySchoolYear ? QString() : dateText(f.schoolYearFrom));
        set("SchoolYearTo", f.anySchoolYear ? QString() : dateText(f.schoolYearTo));
    } else if (among(code, {{17, 20}, {25, 25}, {30, 37}, {47, 47}, {55, 55}, {58, 59}, {63, 64}})) {
        set("PayrollDate", c.CurrentPayrollDate);
    } else if (among(code, {{21, 24}, {26, 29}})) {
        set("PayrollDate", c.CurrentPayrollDate);
        set("Quarter", QString::number(code <= 24 ? code - 20 : code - 25));
        companyNumbers();
    } else if (among(code, {{39, 39}, {48, 50}})) {
        set("ReportTitle", f.box[4].isEmpty() ? QStringLiteral("ALL PAYROLL FILE REPORT") : f.courseDescription + QStringLiteral(" REPORT"));
    } else if (among(code, {{51, 53}})) {
        set("AnnualYear", c.AnnualYear);
        companyNumbers();
    } else if (code == 101) {
        // The remarks are cut into five pieces of 50 characters at most, one piece per Remarks
        // name; pieces past the end of the text are written as empty values.
        const std::array<QString, 5> lines = SplitAuthorizationRemarks(f.remarks);
        static const char* const remarks[] = {"Remarks1", "Remarks2", "Remarks3", "Remarks4", "Remarks5"};
        for (std::size_t k = 0; k < lines.size(); ++k)
            set(remarks[k], lines[k]);
    } else if (code == 106 || code == 107) {
        const QString status = f.statusDescription.trimmed();
        // An empty status or "UNKNOWN" adds nothing to the title; any other status goes in with a
        // leading space.
        const QString a = status.isEmpty() || status == QLatin1String("UNKNOWN") ? QString() : QLatin1Char(' ') + status;
        QString title = QStringLiteral("LIST OF ALL") + a + QStringLiteral(" EMPLOYEES");
        QString keyword = QStringLiteral("LISTOFALLEMPLOYEE");
        static const std::pair<const char*, const char*> groups[] = {
            {"R", "REGULAR"}, {"O", "CONFIDENTIAL"}, {"P", "PROBATIONARY"}, {"C", "CASUAL"}};
        // Box 3 can equal at most one group letter. For example, "P" with an empty status gives
        // the keyword LISTOFPROBATIONARYEMPLOYEE and the title "LIST OF PROBATIONARY EMPLOYEES".
        for (const auto& [group, word] : groups) {
            if (f.box[3] == QLatin1String(group)) {
                keyword = QStringLiteral("LISTOF") + QLatin1String(word) + QStringLiteral("EMPLOYEE");
                title = QStringLiteral("LIST OF") + a + QLatin1Char(' ') + QLatin1String(word) + QStringLiteral(" EMPLOYEES");
            }
        }
        // A gender of M or F replaces both the keyword and the title chosen above, whatever the
        // group or status.
        if (f.box[6] == QLatin1String("M") || f.box[6] == QLatin1String("F")) {
            keyword = QStringLiteral("GENDER");
            title = f.box[6] == QLatin1String("M") ? QStringLiteral("LIST OF MALE EMPLOYEES")
                                                   : QStringLiteral("LIST OF FEMALE EMPLOYEES");
        }
        // The department suffix is added last, after the gender override, so code 106 always
        // carries it.
        if (code == 106)
            title += QStringLiteral(" (BY DEPARTMENT)");
        set("ReportTitle", title);
        set("Keyword", keyword);
    } else if (code == 108) {
        set("LeaveCode", QString::number(print.leaveCode));
        // LeaveCode is always written; ReportTitle is overwritten only for leave codes 1 to 8, and
        // other codes keep the catalogue title.
        if (const QString title = LeaveLedgerTitle(print.leaveCode); !title.isEmpty())
            set("ReportTitle", title);
    } else if (code == 120) {
        // Until the next activation applies the entry again.
        if (f.box[3] == QLatin1String("O"))
            file_ = QStringLiteral("EMPLOYEELISTJOBLEVEL.RPT");
    } else if (code == 145 || code == 146) {
        set("PickedField", f.remarks.trimmed());
    }
}

QString clsReportOption::periodText(const Print& print) const
{
    const int code = print.code;
    // Reports without a period of their own show the print date when no start date is set, and
    // otherwise show FROM and TO with both dates.
    if (!hasOwnPeriod(code)) {
        const ReportFilterValues& f = print.filters;
        return !f.rangeFrom.isValid() ? QStringLiteral("Print Date: ") + dateText(print.today)
                                      : QStringLiteral("FROM ") + dateText(f.rangeFrom) + QStringLiteral(" TO ") + dateText(f.rangeTo);
    }
    const ReportCompanyValues& c = print.company;
    const QDate payroll = QDate::fromString(c.CurrentPayrollDate, QLatin1String(DateFormat));
    // The C locale gives English month names whatever the machine's language. If the payroll date
    // does not parse, the text stops right after "For the Month of ".
    const QString monthYear = payroll.isValid()
        ? QLocale::c().monthName(payroll.month()) + QStringLiteral(", ") + QString::number(payroll.year())
        : QString();
    const QString month = QStringLiteral("For the Month of ") + monthYear;
    const QString half = (c.IsFirstHalf ? QStringLiteral("First") : QStringLiteral("Second")) + QStringLiteral(" Half of ")
        + monthYear;
    // For codes 17, 18 and 35 the period depends on box 3: "R" gives the month, and anything else
    // gives the half.
    if (among(code, {{17, 18}, {35, 35}}))
        return print.filters.box[3] == QLatin1String("R") ? month : half;
    if (among(code, {{19, 19}, {32, 34}, {47, 47}, {55, 55}, {58, 59}}))
        return half;
    if (among(code, {{20, 20}, {25, 25}, {30, 31}, {36, 37}, {63, 64}}))
        return month;
    // The quarterly reports name their quarter (Quarter) instead.
    if (among(code, {{21, 24}, {26, 29}}))
        return QString();
    if (among(code, {{38, 39}, {48, 50}})) {
        const ReportFilterValues& f = print.filters;
        return f.rangeFrom.isValid() ? QStringLiteral("From ") + dateText(f.rangeFrom) + QStringLiteral(" to ")
                                           + dateText(f.rangeTo)
                                     : QStringLiteral("For The Whole Year");
    }
    // 51 to 53: the annual report's year.
    QDate annual = QDate::fromString(c.AnnualYear, QLatin1String(DateFormat));
    // AnnualYear may hold a full date or a bare year, so the full form is tried first; when
    // neither parses, the text ends at "as of December, ".
    if (!annual.isValid())
        annual = QDate::fromString(c.AnnualYear.trimmed(), QStringLiteral("yyyy"));
    return QStringLiteral("as of December, ") + (annual.isValid() ? QString::number(annual.year()) : QString());
}

QString clsReportOption::ReportPath() const
{
    // With no entry applied, file_ is empty, and the path is then the REPORTS folder itself.
    return AppPath() + QStringLiteral("/REPORTS/") + file_;
}

std::array<QString, 5> clsReportOption::SplitAuthorizationRemarks(const QString& remarks)
{
    std::array<QString, 5> lines;
    QString rest = remarks.trimmed();
    for (QString& line : lines) {
        if (rest.isEmpty())
            break;
        // The cut falls at exactly 50 characters, before trimming. For example, 120 characters
        // give two pieces of 50, a third of 20, and two empty lines.
        line = rest.left(50).trimmed();
        rest = rest.mid(50);
    }
    return lines;
}

QString clsReportOption::LeaveLedgerTitle(int leaveCode)
{
    static const char* const titles[] = {"PATERNITY LEAVE LEDGER", "MATERNITY LEAVE LEDGER", "SICK LEAVE LEDGER",
                                         "VACATION LEAVE LEDGER",  "EMERGENCY LEAVE LEDGER", "STUDY LEAVE LEDGER",
                                         "SUSPENSION LEDGER",      "OFFICIAL BUSINESS LEDGER"};
    // The leave codes count from 1, so code 3 reads titles[2], "SICK LEAVE LEDGER"; 0, negative
    // codes and codes above 8 give an empty text.
    return leaveCode >= 1 && leaveCode <= 8 ? QString::fromLatin1(titles[leaveCode - 1]) : QString();
}

clsReportOption& objReportOption()
{
    // A function-local static is built on the first call and lasts until the program exits, so
    // every caller shares one record.
    static clsReportOption record;
    return record;
}
