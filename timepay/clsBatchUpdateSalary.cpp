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
    const QString t = text.trimmed();
    for (const QChar c : t) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digit && c != QLatin1Char('.') && c != QLatin1Char(','))
            return std::nullopt;
    }
    return Currency::parse(t);
}

std::optional<Refusal> ValidateBatchUpdate(const Entry& e)
{
    using F = Refusal::Focus;
    if (e.chooseDepartment && unknown(e.departmentDescription))
        return Refusal{QStringLiteral("Invalid Department Code. Please check."), F::Department};
    if (e.chooseGroup && unknown(e.groupDescription))
        return Refusal{QStringLiteral("Invalid Report Group Code. Please check."), F::Group};
    struct Box {
        const QString* text;
        F focus;
        const char* caption;
    };
    const Box amounts[] = {{&e.daily, F::Daily, "Amount for Daily Basis"}, {&e.monthly, F::Monthly, "Amount for Monthly Basis"}};
    for (const auto& [text, focus, caption] : amounts) {
        const std::optional<Currency> amount = StrictAmount(*text);
        // "1,2,3" is no 123: commas anywhere but after every three digits are refused by name.
        if (!amount && text->contains(QLatin1Char(',')) && StrictAmount(QString(*text).remove(QLatin1Char(','))))
            return Refusal{MisplacedCommas.arg(QString::fromLatin1(caption), text->trimmed()), focus};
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

int Count(const Entry& e, const QString& companyCode)
{
    const Statement count = Statement(QStringLiteral("BatchUpdateSalaryCount"))
                                .text(e.chooseDepartment ? e.departmentCode.trimmed() : QString())
                                .text(e.chooseGroup ? e.groupCode.trimmed() : QString())
                                .text(companyCode);
    return int(PayrollConnection().run(count).number(0, 0));
}

QString Question(const Entry& e, int employees)
{
    return QStringLiteral("Are you sure you want to update salaries?\n\n"
                          "Each daily rate is raised by %1 and each monthly rate by %2, for %3.")
        .arg(StrictAmount(e.daily).value_or(Currency()).toGrouped2(), StrictAmount(e.monthly).value_or(Currency()).toGrouped2(),
             employees == 1 ? QStringLiteral("1 employee") : QStringLiteral("%1 employees").arg(employees));
}

QString UpdatedMessage(int employees)
{
    return QStringLiteral("Salaries has been successfully updated.\n\n%1")
        .arg(employees == 1 ? QStringLiteral("1 employee was updated.") : QStringLiteral("%1 employees were updated.").arg(employees));
}

} // namespace clsBatchUpdateSalary
