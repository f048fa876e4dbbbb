#include "clsReportOption.h"

#include "ReportCatalogue.h"

#include "startup/clsCompanySetup.h"
#include "startup/modPersonnel.h"
#include "startup/modReports.h"

#include <QLocale>

namespace {

constexpr const char* DateFormat = "MM/dd/yyyy";

bool among(int code, std::initializer_list<std::pair<int, int>> ranges)
{
    for (const auto& [first, last] : ranges)
        if (code >= first && code <= last)
            return true;
    return false;
}

QString dateText(const QDate& date)
{
    return date.isValid() ? date.toString(QLatin1String(DateFormat)) : QString();
}

// The payroll reports, whose period text is their own rather than the date range's.
bool hasOwnPeriod(int code)
{
    return among(code, {{17, 39}, {47, 53}, {55, 55}, {58, 59}, {63, 64}});
}

} // namespace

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
    v.IsFirstHalf = profile.IsFirstHalf() == QLatin1String("True");
    v.ContactNumber1 = profile.ContactNumber1();
    v.GSIS = profile.GSIS();
    v.Pagibig = profile.Pagibig();
    v.TIN = profile.TIN();
    v.PHIC = profile.PHIC();
    v.AnnualYear = profile.AnnualYear();
    v.ProcessBonus = profile.ProcessBonus();
    v.BonusSecondDate = profile.BonusSecondDate();
    return v;
}

void clsReportOption::ApplyEntry(int code)
{
    for (int k = 0; k < 30; ++k)
        parameters_[std::size_t(k)].clear();
    if (const std::optional<ReportEntry> entry = ReportCatalogue::entry(code)) {
        title_ = entry->title;
        file_ = entry->file;
        keyword_ = entry->keyword;
    }
}

QString clsReportOption::Refusal(int code) const
{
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
    if (print.code == 101 && f.remarks.trimmed().isEmpty() && !continueWithoutRemarks())
        return false;

    showGroupTree_ = true;
    auto& p = parameters_;
    p[0] = c.CompanyName;
    p[1] = c.CompanyAddress;
    p[2] = title_;
    p[8] = keyword_;
    p[9] = QString::number(print.code);
    for (int k = 0; k < 4; ++k)
        p[std::size_t(10 + k)] = f.box[std::size_t(k)];
    p[14] = dateText(f.rangeFrom);
    p[15] = dateText(f.rangeTo);
    for (int k = 0; k < 4; ++k)
        p[std::size_t(16 + k)] = f.box[std::size_t(5 + k)];
    p[20] = f.ageFrom;
    p[21] = f.ageTo;
    for (int k = 0; k < 5; ++k)
        p[std::size_t(22 + k)] = f.box[std::size_t(19 + k)];
    p[27] = c.Administrator;
    p[28] = c.OICPersonnel;
    p[29] = c.PayrollMaster;
    p[49] = print.companyCode;

    applyCodeRule(print);
    p[3] = periodText(print);
    if (among(print.code, {{19, 19}, {34, 34}, {41, 46}, {52, 53}, {55, 57}, {60, 62}, {101, 101}, {121, 121}}))
        showGroupTree_ = false;
    return true;
}

void clsReportOption::applyCodeRule(const Print& print)
{
    const ReportFilterValues& f = print.filters;
    const ReportCompanyValues& c = print.company;
    auto& p = parameters_;
    const int code = print.code;
    const auto companyNumbers = [&] {
        p[5] = c.ContactNumber1;
        p[6] = c.GSIS;
        p[7] = c.Pagibig;
        p[8] = c.TIN;
        p[9] = c.PHIC;
    };

    if (code == 1 || code == 16) {
        p[40] = f.box[11];
        p[41] = f.box[12];
        p[42] = f.box[13];
        p[43] = f.soNumberFrom;
        p[44] = f.soNumberTo;
        p[45] = f.internalCategory ? QStringLiteral("0") : QStringLiteral("1");
    } else if (code == 14) {
        p[4] = f.box[9];
        p[5] = f.box[10];
        p[6] = f.box[4];
        // A fixed form, whatever the machine's own way of writing dates.
        p[7] = f.anySchoolYear ? QString() : dateText(f.schoolYearFrom);
        p[8] = f.anySchoolYear ? QString() : dateText(f.schoolYearTo);
    } else if (among(code, {{17, 20}, {25, 25}, {30, 31}, {34, 37}, {55, 55}, {63, 64}})) {
        p[4] = c.CurrentPayrollDate;
    } else if (among(code, {{21, 24}, {26, 29}})) {
        p[4] = c.CurrentPayrollDate;
        companyNumbers();
    } else if (among(code, {{32, 33}, {47, 47}, {58, 59}})) {
        p[4] = c.CurrentPayrollDate;
        p[28] = c.ProcessBonus;
        p[29] = c.BonusSecondDate;
    } else if (among(code, {{39, 39}, {48, 50}})) {
        p[2] = f.box[4].isEmpty() ? QStringLiteral("ALL PAYROLL FILE REPORT") : f.courseDescription + QStringLiteral(" REPORT");
    } else if (among(code, {{51, 53}})) {
        p[4] = c.AnnualYear;
        companyNumbers();
        p[14] = c.Administrator;
    } else if (code == 101) {
        const std::array<QString, 5> lines = SplitAuthorizationRemarks(f.remarks);
        for (int k = 0; k < 5; ++k)
            p[std::size_t(30 + k)] = lines[std::size_t(k)];
    } else if (code == 106 || code == 107) {
        const QString status = f.statusDescription.trimmed();
        const QString a = status.isEmpty() || status == QLatin1String("UNKNOWN") ? QString() : QLatin1Char(' ') + status;
        p[2] = QStringLiteral("LIST OF ALL") + a + QStringLiteral(" EMPLOYEES");
        p[8] = QStringLiteral("LISTOFALLEMPLOYEE");
        static const std::pair<const char*, const char*> groups[] = {
            {"R", "REGULAR"}, {"O", "CONFIDENTIAL"}, {"P", "PROBATIONARY"}, {"C", "CASUAL"}};
        for (const auto& [group, word] : groups) {
            if (f.box[3] == QLatin1String(group)) {
                p[8] = QStringLiteral("LISTOF") + QLatin1String(word) + QStringLiteral("EMPLOYEE");
                p[2] = QStringLiteral("LIST OF") + a + QLatin1Char(' ') + QLatin1String(word) + QStringLiteral(" EMPLOYEES");
            }
        }
        if (f.box[6] == QLatin1String("M") || f.box[6] == QLatin1String("F")) {
            p[8] = QStringLiteral("GENDER");
            p[2] = f.box[6] == QLatin1String("M") ? QStringLiteral("LIST OF MALE EMPLOYEES")
                                                   : QStringLiteral("LIST OF FEMALE EMPLOYEES");
        }
        if (code == 106)
            p[2] += QStringLiteral(" (BY DEPARTMENT)");
    } else if (code == 108) {
        p[8] = QString::number(print.leaveCode);
        if (const QString title = LeaveLedgerTitle(print.leaveCode); !title.isEmpty())
            p[2] = title;
    } else if (code == 120) {
        // Until the next activation applies the entry again.
        if (f.box[3] == QLatin1String("O"))
            file_ = QStringLiteral("EMPLOYEELISTJOBLEVEL.RPT");
    } else if (code == 145 || code == 146) {
        p[29] = f.remarks.trimmed();
    }
}

QString clsReportOption::periodText(const Print& print) const
{
    const int code = print.code;
    if (!hasOwnPeriod(code)) {
        const QString& from = parameters_[14];
        return from.isEmpty() ? QStringLiteral("Print Date: ") + dateText(print.today)
                              : QStringLiteral("FROM ") + from + QStringLiteral(" TO ") + parameters_[15];
    }
    const ReportCompanyValues& c = print.company;
    const QDate payroll = QDate::fromString(c.CurrentPayrollDate, QLatin1String(DateFormat));
    const QString monthYear = payroll.isValid()
        ? QLocale::c().monthName(payroll.month()) + QStringLiteral(", ") + QString::number(payroll.year())
        : QString();
    const QString month = QStringLiteral("For the Month of ") + monthYear;
    const QString half = (c.IsFirstHalf ? QStringLiteral("First") : QStringLiteral("Second")) + QStringLiteral(" Half of ")
        + monthYear;
    if (among(code, {{17, 18}, {35, 35}}))
        return print.filters.box[3] == QLatin1String("R") ? month : half;
    if (among(code, {{19, 19}, {32, 34}, {47, 47}, {55, 55}, {58, 59}}))
        return half;
    if (among(code, {{20, 20}, {25, 25}, {30, 31}, {36, 37}, {63, 64}}))
        return month;
    if (among(code, {{21, 24}}))
        return QString::number(code - 20);
    if (among(code, {{26, 29}}))
        return QString::number(code - 25);
    if (among(code, {{38, 39}, {48, 50}})) {
        const ReportFilterValues& f = print.filters;
        return f.rangeFrom.isValid() ? QStringLiteral("From ") + dateText(f.rangeFrom) + QStringLiteral(" to ")
                                           + dateText(f.rangeTo)
                                     : QStringLiteral("For The Whole Year");
    }
    // 51 to 53: the annual report's year.
    QDate annual = QDate::fromString(c.AnnualYear, QLatin1String(DateFormat));
    if (!annual.isValid())
        annual = QDate::fromString(c.AnnualYear.trimmed(), QStringLiteral("yyyy"));
    return QStringLiteral("as of December, ") + (annual.isValid() ? QString::number(annual.year()) : QString());
}

QVariantList clsReportOption::ParameterList() const
{
    QVariantList list;
    list.reserve(ReportParameterCount);
    for (const QString& value : parameters_)
        list << value;
    return list;
}

QString clsReportOption::ReportPath() const
{
    return AppPath() + QStringLiteral("/REPORTS/") + file_;
}

std::array<QString, 5> clsReportOption::SplitAuthorizationRemarks(const QString& remarks)
{
    std::array<QString, 5> lines;
    QString rest = remarks.trimmed();
    for (QString& line : lines) {
        if (rest.isEmpty())
            break;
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
    return leaveCode >= 1 && leaveCode <= 8 ? QString::fromLatin1(titles[leaveCode - 1]) : QString();
}

clsReportOption& objReportOption()
{
    static clsReportOption record;
    return record;
}
