/*
 * Moves one step increment notice between the window's boxes, the database and the notice report.
 * Load reads a stored notice and records it in OnFile with its RowVersion; LoadEmployeeDetails
 * fills a new one from the employee record. ApplySalaryPick and ComputeLengthOfService keep the
 * length-of-service figures in step with the salaries and steps. CheckBeforeSave must pass before
 * Save runs SaveStatement. When Save comes back empty, ChangedByOther words the message, and the
 * two report functions give what the single and multiple notice reports print.
 */
#include "clsStepIncrement.h"

#include "database/Database.h"
#include "database/DateText.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/lookup/clsTabulon.h"
#include "startup/modPersonnel.h"

#include <QLocale>

namespace clsStepIncrement {

namespace {

// A whole number or decimal as typed, read the lenient way the boxes always were: blanks
// around it allowed, anything else 0.
double numberOf(const QString& text)
{
    // For example, "3" gives 3, " 2.5 " gives 2.5 and "abc" gives 0.
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}

QString longDate(const QDate& d)
{
    // The C locale keeps English month names whatever the system's locale. The day always has two
    // digits, and an invalid date gives an empty text.
    return d.isValid() ? QLocale::c().toString(d, QStringLiteral("MMMM dd, yyyy")) : QString();
}

QString withoutCommas(QString text)
{
    // For example, "A, B" becomes "A B".
    return text.remove(QLatin1Char(','));
}

} // namespace

QString TwoDigitAmount(Currency amount)
{
    QString text = amount.toGrouped2();
    // A leading minus is skipped when counting the digits before the point.
    const int sign = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    // Worked through: "5.00" has its point at index 1, 1 < 2, so it becomes "05.00". "-5.00" has 2
    // - 1 = 1 < 2 and becomes "-05.00". "1,234.00" has its point at 5 and stays as it is.
    if (text.indexOf(QLatin1Char('.')) - sign < 2)
        text.insert(sign, QLatin1Char('0'));
    return text;
}

Currency BoxAmount(const QString& text)
{
    return Currency::parseOrZero(text);
}

void ApplySalaryPick(StepIncrementNotice& notice, bool newRow, const SalaryPick& pick)
{
    if (pick.Grade.isEmpty())
        return;
    // The picked salary is reformatted the way the boxes show amounts.
    const QString salary = TwoDigitAmount(BoxAmount(pick.Value));
    if (newRow) {
        notice.GradeNew = pick.Grade;
        notice.StepNew = pick.Step;
        notice.NewSalary = salary;
        // Only a new-row pick recomputes; a current-row pick leaves the length-of-service figures
        // as they were.
        ComputeLengthOfService(notice);
    } else {
        notice.GradeCurrent = pick.Grade;
        notice.StepCurrent = pick.Step;
        notice.CurrentSalary = salary;
    }
}

void ComputeLengthOfService(StepIncrementNotice& notice)
{
    // For example, "12,500.00" less "12,000.00" gives "500.00", and steps "3" less "2" give "1". A
    // blank step counts as 0, so "3" less a blank gives "3".
    notice.ServiceAmount = TwoDigitAmount(BoxAmount(notice.NewSalary) - BoxAmount(notice.CurrentSalary));
    notice.ServiceSteps = QString::number(numberOf(notice.StepNew) - numberOf(notice.StepCurrent));
}

QString CheckBeforeSave(const StepIncrementNotice& notice)
{
    // The checks run in order and the first failing one is shown.
    if (notice.Empnum.trimmed().isEmpty())
        return QStringLiteral("Please select an employee.");
    if (!notice.Effectivity.isValid())
        return QStringLiteral("Please enter the effectivity date.");
    // A figure that is no number would be stored as 0 while the notice printed it as typed.
    const std::pair<const QString*, const char*> figures[] = {
        {&notice.NewSalary, "The new salary"}, {&notice.MeritSteps, "The merit steps"},
        {&notice.MeritAmount, "The merit amount"}, {&notice.ServiceSteps, "The length of service steps"},
        {&notice.ServiceAmount, "The length of service amount"}};
    // A blank figure passes and is stored as 0; the current salary is not checked here.
    for (const auto& [text, name] : figures)
        if (!text->trimmed().isEmpty() && !Currency::parse(*text))
            return QString::fromLatin1(name) + QStringLiteral(" must be numeric.");
    return {};
}

Statement SaveStatement(const StepIncrementNotice& n, const QString& preparedBy)
{
    Statement s(QStringLiteral("PERSONNEL_ServiceRecords_StepIncrements_Save"));
    // The values are positional, so their order must match the procedure's. The step counts are
    // sent as amounts through BoxAmount.
    s.null().null()
        .text(n.Empnum)
        .date(n.NoticeDate)
        .date(n.Effectivity)
        .text(n.Department)
        .text(n.Designation)
        .amount(BoxAmount(n.MeritSteps))
        .amount(BoxAmount(n.ServiceSteps))
        .amount(BoxAmount(n.MeritAmount))
        .amount(BoxAmount(n.ServiceAmount))
        .text(withoutCommas(n.Signatory))
        .text(n.GradeCurrent)
        .text(n.StepCurrent)
        .text(n.GradeNew)
        .text(n.StepNew)
        .amount(BoxAmount(n.CurrentSalary))
        .amount(BoxAmount(n.NewSalary))
        .date(n.LastPromotion)
        .text(n.ReasonCode)
        .text(preparedBy);
    // The loaded version is sent only when the employee and effectivity are still the ones loaded;
    // otherwise the notice goes in as new. ChangedByOther tests the same condition to choose its
    // message.
    const bool sameNotice = n.OnFile && n.OnFile->Empnum == n.Empnum && n.OnFile->Effectivity == n.Effectivity;
    s.value(sameNotice ? SqlValue::number(n.OnFile->RowVersion) : SqlValue::null());
    return s;
}

ReportValues ReportParameters(const StepIncrementNotice& n, const NoticeCompany& company)
{
    return {{QStringLiteral("CompanyName"), company.CompanyName},
            {QStringLiteral("CompanyAddress"), company.Address},
            {QStringLiteral("ReportTitle"), ReportTitle},
            {QStringLiteral("PayrollMaster"), company.PayrollMaster},
            {QStringLiteral("OfficerInCharge"), company.OICPersonnel},
            {QStringLiteral("EmployeeNumber"), n.Empnum},
            {QStringLiteral("EffectivityDate"), n.Effectivity},
            {QStringLiteral("NoticeDate"), longDate(n.NoticeDate)},
            {QStringLiteral("EmployeeName"), n.EmployeeName},
            {QStringLiteral("DepartmentName"), n.Department},
            {QStringLiteral("Designation"), n.Designation},
            {QStringLiteral("AsOfDate"), longDate(n.AsOf)},
            {QStringLiteral("CurrentSalary"), n.CurrentSalary},
            {QStringLiteral("MeritSteps"), n.MeritSteps},
            {QStringLiteral("MeritAmount"), n.MeritAmount},
            {QStringLiteral("ServiceSteps"), n.ServiceSteps},
            {QStringLiteral("ServiceAmount"), n.ServiceAmount},
            {QStringLiteral("Signatory"), n.Signatory},
            {QStringLiteral("LastPromotion"), longDate(n.LastPromotion)},
            {QStringLiteral("DateEmployed"), longDate(DateText::toDate(n.DateEmployed))}};
}

ReportValues MultipleReportParameters(const QDate& effectivity, const NoticeCompany& company, const QString& companyCode)
{
    return {{QStringLiteral("CompanyName"), company.CompanyName},
            {QStringLiteral("CompanyAddress"), company.Address},
            {QStringLiteral("ReportTitle"), ReportTitle},
            {QStringLiteral("PayrollMaster"), company.PayrollMaster},
            {QStringLiteral("OfficerInCharge"), company.OICPersonnel},
            {QStringLiteral("EffectivityDate"), effectivity},
            {QStringLiteral("CompanyCode"), companyCode}};
}

QString Signatory(const QString& administrator)
{
    // Only the first row is used. "MI" is followed by a point, and ", M.D." is always appended.
    const Recordset rs = PayrollConnection().run(Statement(QStringLiteral("PersonnelNoticeSignatory")));
    if (rs.isEmpty())
        return withoutCommas(administrator);
    return rs.text(0, QStringLiteral("Firstname")) + QLatin1Char(' ') + rs.text(0, QStringLiteral("MI")) + QStringLiteral(". ")
           + rs.text(0, QStringLiteral("Lastname")) + QStringLiteral(", M.D.");
}

std::optional<StepIncrementNotice> Load(const QDate& effectivity, const QString& empnum)
{
    const Recordset rs = PayrollConnection().run(
        Statement(QStringLiteral("PERSONNEL_ServiceRecords_StepIncrements_Employee_Get")).date(effectivity).text(empnum));
    if (rs.isEmpty())
        return std::nullopt;
    const auto text = [&](const char* column) { return rs.text(0, QString::fromLatin1(column)); };
    const auto grouped = [&](const char* column) { return rs.amount(0, QString::fromLatin1(column)).toGrouped2(); };
    StepIncrementNotice n;
    n.Empnum = text("Empnum");
    n.NoticeDate = rs.date(0, QStringLiteral("CurrentDate"));
    const QString name = text("Employee Name");
    // The last ten characters of the name column are dropped before trimming; qMax keeps a name of
    // ten or fewer characters from giving a negative length, so it comes out empty.
    n.EmployeeName = name.left(qMax(0, int(name.size()) - 10)).trimmed();
    n.Department = text("Department");
    n.Designation = text("Designation");
    n.Effectivity = rs.date(0, QStringLiteral("Effectivity"));
    // As of is not stored, so it is worked out again as the day before the effectivity.
    n.AsOf = n.Effectivity.addDays(-1);
    n.CurrentSalary = grouped("CurrentRate");
    n.MeritSteps = text("MeritSteps");
    n.MeritAmount = grouped("MeritAmount");
    n.ServiceSteps = text("ServiceSteps");
    n.ServiceAmount = grouped("ServiceAmount");
    n.Signatory = text("Director");
    n.LastPromotion = rs.date(0, QStringLiteral("Employment"));
    n.DateEmployed = text("DateEmployed");
    n.GradeCurrent = text("SalaryGrade");
    n.StepCurrent = text("SalaryStep");
    n.GradeNew = text("SalaryGrade_New");
    n.StepNew = text("SalaryStep_New");
    n.NewSalary = grouped("NewRate");
    n.ReasonCode = text("NatureCode");
    // The version read here is what the next save sends, so a change made by another user in
    // between stops that save.
    n.OnFile = NoticeOnFile{n.Empnum, n.Effectivity, rs.number(0, QStringLiteral("RowVersion"))};
    return n;
}

std::optional<NoticeOnFile> Save(const StepIncrementNotice& notice, const QString& preparedBy)
{
    const Recordset rs = PayrollConnection().run(SaveStatement(notice, preparedBy));
    // An empty result means the procedure stored nothing; the first column of the first row is the
    // notice's new version.
    if (rs.isEmpty())
        return std::nullopt;
    return NoticeOnFile{notice.Empnum, notice.Effectivity, rs.number(0, 0)};
}

QString ChangedByOther(const StepIncrementNotice& n)
{
    const QString which = QStringLiteral("the notice of employee %1 effective %2").arg(n.Empnum, DateText::fromDate(n.Effectivity));
    // This is the same test as in SaveStatement. It tells a stale loaded notice apart from a new
    // notice whose employee and date are already on file.
    if (n.OnFile && n.OnFile->Empnum == n.Empnum && n.OnFile->Effectivity == n.Effectivity)
        return QStringLiteral("The notice was not saved: another user saved changes to %1 after it was loaded here, or "
                              "removed it, and saving would overwrite them.\n\nClose the notice and open it again from the "
                              "list to see it as it is now, then make your changes again.")
            .arg(which);
    return QStringLiteral("The notice was not saved: %1 is already on file, and saving would overwrite it.\n\nOpen it "
                          "from the list to change it.")
        .arg(which);
}

void LoadEmployeeDetails(StepIncrementNotice& notice, const QDate& today)
{
    clsEmployeeProfile profile;   // an instance of its own: the shared record stays as it is
    profile.GetEmployeeProfile(notice.Empnum);
    // The department and position codes of the profile are turned into their descriptions through
    // the lookup tables.
    notice.Department = objTabulon->objdepartment().GetItem(profile.DepartmentCode());
    notice.Designation = objTabulon->objPosition().GetItem(profile.PositionCode());
    // Grouped without the two-digit padding of TwoDigitAmount; a month rate that is no number
    // shows as 0.
    notice.CurrentSalary = BoxAmount(profile.MonthRate()).toGrouped2();
    notice.GradeCurrent = profile.SalaryGrade();
    notice.StepCurrent = profile.SalGradeStep();
    const QDate employed = DateText::toDate(profile.DateEmployed());
    // The date employed fills both the last promotion and As of, and stays as text for the report.
    notice.LastPromotion = employed;
    notice.DateEmployed = profile.DateEmployed();
    notice.AsOf = employed;
    notice.Effectivity = today;
}

} // namespace clsStepIncrement
