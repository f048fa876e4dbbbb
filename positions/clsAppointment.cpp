#include "clsAppointment.h"

#include "database/Database.h"
#include "database/Statement.h"
#include "startup/modPersonnel.h"
#include "startup/modPersonnelMiscs.h"

#include <QRegularExpression>

namespace clsAppointment {

std::optional<Currency> SalaryAmount(const QString& text)
{
    // Takes either plain digits or one to three digits followed by comma groups of exactly three.
    // "1234.5" and "25,000.50" pass, while "2,50", "1234,567" and "-5" are refused. Commas are
    // removed before parsing, so "25,000.50" is parsed as "25000.50".
    static const QRegularExpression plain(QStringLiteral("^(?:[0-9]+|[0-9]{1,3}(?:,[0-9]{3})+)(?:\\.[0-9]+)?$"));
    const QString t = text.trimmed();
    if (!plain.match(t).hasMatch())
        return std::nullopt;
    return Currency::parse(QString(t).remove(QLatin1Char(',')));
}

Check CheckBeforeSave(const Appointment& a)
{
    // The first failing check wins. The employee lookup comes last, so the database is asked only
    // once every box is filled.
    if (a.Empnum.isEmpty())
        return {QStringLiteral("Please select an employee."), Field::Employee};
    if (a.DepartmentCode.isEmpty())
        return {QStringLiteral("Please select department."), Field::Department};
    if (a.PositionCode.isEmpty())
        return {QStringLiteral("Please select position."), Field::Position};
    if (a.Salary.isEmpty())
        return {QStringLiteral("Please select basic salary."), Field::Salary};
    if (!SalaryAmount(a.Salary))
        return {QStringLiteral("Basic salary must be numeric."), Field::Salary};
    if (!EmployeeNumberExists(a.Empnum))
        return {QStringLiteral("Employee not found."), Field::Employee};
    return {};
}

std::optional<Appointment> Load(const QString& empnum)
{
    // Only the first row of the result is used.
    const Recordset rs = PayrollConnection().run(Statement(QStringLiteral("sp_RepAppointment")).text(empnum));
    if (rs.isEmpty())
        return std::nullopt;
    Appointment a;
    a.Empnum = empnum;
    a.DepartmentCode = rs.text(0, QStringLiteral("DepartmentCode"));
    a.DepartmentDesc = rs.text(0, QStringLiteral("DepartmentDesc"));
    a.PositionCode = rs.text(0, QStringLiteral("PositionCode"));
    a.PositionDesc = rs.text(0, QStringLiteral("PositionDesc"));
    // The stored salary becomes two-decimal text, which SalaryAmount accepts when this appointment
    // is later saved or passed as `loaded`.
    a.Salary = rs.amount(0, QStringLiteral("Salary")).toFixed2();
    a.EffectivityDate = rs.date(0, QStringLiteral("EffectivityDate"));
    return a;
}

bool Save(const Appointment& a, const std::optional<Appointment>& loaded)
{
    const std::optional<Currency> salary = SalaryAmount(a.Salary);
    Statement s(QStringLiteral("AppointmentSave"));
    // An unparsable salary is sent as a zero Currency, which is why CheckBeforeSave must pass
    // first. Five values are always sent, followed by the four values read only when an
    // appointment was loaded. With none loaded, the statement has just five parameters.
    s.text(a.Empnum).text(a.DepartmentCode).text(a.PositionCode).date(a.EffectivityDate).amount(salary.value_or(Currency()));
    if (loaded)
        s.text(loaded->DepartmentCode)
            .text(loaded->PositionCode)
            .date(loaded->EffectivityDate)
            .amount(SalaryAmount(loaded->Salary).value_or(Currency()));
    // The save counts as done only when the procedure reports at least one affected row.
    return PayrollConnection().run(s).affectedRows() > 0;
}

ReportValues ReportParameters(const QString& empnum)
{
    return {{QStringLiteral("EmployeeNumber"), empnum.trimmed()}};
}

} // namespace clsAppointment
