#include "clsBatchUpdateSalary.h"

#include "database/Database.h"
#include "startup/modPersonnel.h"

namespace clsBatchUpdateSalary {

namespace {

bool unknown(const QString& description)
{
    return description.trimmed().isEmpty() || description == QLatin1String("UNKNOWN");
}

} // namespace

std::optional<Currency> StrictAmount(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    int digits = 0;
    int points = 0;
    for (const QChar c : t) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
        else if (c == QLatin1Char('.'))
            ++points;
        else
            return std::nullopt;
    }
    if (digits == 0 || points > 1)
        return std::nullopt;
    return Currency::parse(t);
}

std::optional<Refusal> ValidateBatchUpdate(const Entry& e)
{
    using F = Refusal::Focus;
    if (e.chooseDepartment && unknown(e.departmentDescription))
        return Refusal{QStringLiteral("Invalid Department Code. Please check."), F::Department};
    if (e.chooseGroup && unknown(e.groupDescription))
        return Refusal{QStringLiteral("Invalid Report Group Code. Please check."), F::Group};
    const std::pair<const QString*, F> amounts[] = {{&e.daily, F::Daily}, {&e.monthly, F::Monthly}};
    for (const auto& [text, focus] : amounts) {
        const std::optional<Currency> amount = StrictAmount(*text);
        if (!amount)
            return Refusal{QStringLiteral("Amount must be numeric value."), focus};
        if (amount->raw() <= 0)
            return Refusal{QStringLiteral("Please check the amount."), focus};
    }
    return std::nullopt;
}

Statement UpdateStatement(const Entry& e, const QString& companyCode)
{
    return Statement(QStringLiteral("sp_Save_BatchUpdateSalary"))
        .separatedBy(QStringLiteral(", "))
        .text(e.chooseDepartment ? e.departmentCode.trimmed() : QString())
        .text(e.chooseGroup ? e.groupCode.trimmed() : QString())
        .amount(StrictAmount(e.daily).value_or(Currency()))
        .amount(StrictAmount(e.monthly).value_or(Currency()))
        .text(companyCode);
}

int Update(const Entry& e, const QString& companyCode)
{
    return PayrollConnection().run(UpdateStatement(e, companyCode)).affectedRows();
}

} // namespace clsBatchUpdateSalary
