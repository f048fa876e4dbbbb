/*
 * Turns the batch salary entry into its checks, a count of who it covers, the confirming question
 * and the stored-procedure call that runs it. ValidateBatchUpdate refuses the first bad box.
 * UpdateStatement and Question read the amounts again through StrictAmount, so an entry that
 * passed gives the same amounts to both. Count fills the Scope that Question words, and Update
 * returns the affected rows for UpdatedMessage or NobodyUpdated.
 */
#include "clsBatchUpdateSalary.h"

#include "database/Database.h"
#include "startup/modPersonnel.h"

namespace clsBatchUpdateSalary {

namespace {

// A blank description, or the literal "UNKNOWN", marks a code that was not found, so choosing that
// department or group is refused.
bool unknown(const QString& description)
{
    return description.trimmed().isEmpty() || description == QLatin1String("UNKNOWN");
}

} // namespace

std::optional<Currency> StrictAmount(const QString& text)
{
    const QString t = text.trimmed();
    // Only digits, '.' and ',' pass this filter, so a sign, an inner space or a letter is refused
    // before Currency::parse sees the text; where points and commas stand is left to the parse.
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
    // Daily is checked before Monthly. Each box stops at the first failure: commas that make the
    // only difference, text that is no amount, or an amount of 0 or less.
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

Statement UpdateStatement(const Entry& e, const QString& companyCode, std::optional<int> raisedTodayTold)
{
    // Values bind in this order: department, group, daily, monthly, company, then the count when
    // one is given (five values or six). An unchosen department or group binds an empty string,
    // meaning all.
    Statement s(QStringLiteral("sp_Save_BatchUpdateSalary"));
    s.separatedBy(QStringLiteral(", "))
        .text(e.chooseDepartment ? e.departmentCode.trimmed() : QString())
        .text(e.chooseGroup ? e.groupCode.trimmed() : QString())
        .amount(StrictAmount(e.daily).value_or(Currency()))
        .amount(StrictAmount(e.monthly).value_or(Currency()))
        .text(companyCode);
    if (raisedTodayTold)
        s.number(*raisedTodayTold);
    return s;
}

int Update(const Entry& e, const QString& companyCode, std::optional<int> raisedTodayTold)
{
    return PayrollConnection().run(UpdateStatement(e, companyCode, raisedTodayTold)).affectedRows();
}

Scope Count(const Entry& e, const QString& companyCode)
{
    const Statement count = Statement(QStringLiteral("BatchUpdateSalaryCount"))
                                .text(e.chooseDepartment ? e.departmentCode.trimmed() : QString())
                                .text(e.chooseGroup ? e.groupCode.trimmed() : QString())
                                .text(companyCode);
    const Recordset rs = PayrollConnection().run(count);
    // Row 0's first three columns become employees, paidByTheDay and raisedToday, in that order.
    return {int(rs.number(0, 0)), int(rs.number(0, 1)), int(rs.number(0, 2))};
}

namespace {

QString employees(int n)
{
    return n == 1 ? QStringLiteral("1 employee") : QStringLiteral("%1 employees").arg(n);
}

} // namespace

QString Question(const Entry& e, const Scope& scope)
{
    const QString daily = StrictAmount(e.daily).value_or(Currency()).toGrouped2();
    const QString monthly = StrictAmount(e.monthly).value_or(Currency()).toGrouped2();
    // Everyone in scope not paid by the day counts as paid by the month. For example, 10 employees
    // with 3 by the day gives 7, and the text reads "The monthly rate of 7 employees paid by the
    // month is raised by …, and the daily rate of 3 employees …".
    const int byTheMonth = scope.employees - scope.paidByTheDay;
    QStringList raises;
    if (byTheMonth > 0)
        raises << QStringLiteral("the monthly rate of %1 paid by the month is raised by %2").arg(employees(byTheMonth), monthly);
    if (scope.paidByTheDay > 0)
        raises << QStringLiteral("the daily rate of %1 paid by the day is raised by %2").arg(employees(scope.paidByTheDay), daily);
    QString text = QStringLiteral("Are you sure you want to update salaries?\n\n");
    // With nobody in scope both clauses are skipped and only the opening question remains.
    if (!raises.isEmpty()) {
        QString said = raises.join(QStringLiteral(", and "));
        said[0] = said[0].toUpper();
        text += said + QStringLiteral("; the other rates of each are worked out again from the raised one.");
    }
    if (scope.raisedToday > 0)
        text += QStringLiteral("\n\n%1 of these %2 already raised today by a batch salary update, and would be raised again.")
                    .arg(scope.raisedToday)
                    .arg(scope.raisedToday == 1 ? QStringLiteral("was") : QStringLiteral("were"));
    return text;
}

QString UpdatedMessage(int employees)
{
    return QStringLiteral("Salaries has been successfully updated.\n\n%1")
        .arg(employees == 1 ? QStringLiteral("1 employee was updated.") : QStringLiteral("%1 employees were updated.").arg(employees));
}

} // namespace clsBatchUpdateSalary
