/*
 * Checks a ledger leave before it is saved. Clash runs Overlap against every ledger row and
 * refuses at the first shared day. Balance gives back a replaced row's days and compares what is
 * left with the new leave's days. Each refusal is an exclamation warning titled "Message".
 */
#include "LeaveChecks.h"

#include "database/Currency.h"
#include "database/LeaveDays.h"

#include <algorithm>

namespace LeaveChecks {

namespace {

const QString MessageTitle = QStringLiteral("Message");

TabEditorRefusal warning(const QString& text)
{
    return {text, MessageTitle, MessageFlags::Exclamation};
}

} // namespace

bool Overlap(const QDate& start1, const QDate& end1, const QDate& start2, const QDate& end2)
{
    // Both ends count, so 03/01–03/05 and 03/05–03/10 overlap on 03/05.
    return std::min(start1, end1) <= std::max(start2, end2) && std::min(start2, end2) <= std::max(start1, end1);
}

std::optional<TabEditorRefusal> Clash(const Recordset& ledger, const Leave& leave)
{
    for (int r = 0; r < ledger.rowCount(); ++r)
        if (Overlap(leave.start, leave.end, ledger.date(r, 2), ledger.date(r, 3)))
            return warning(ClashMessage);
    return std::nullopt;
}

std::optional<TabEditorRefusal> Balance(const Leave& leave, const QString& allotted, const QString& used,
                                        const Leave* replaced)
{
    const bool vacation = leave.code == QLatin1String(LeaveCodes::Vacation);
    // Leave without pay, and any code other than vacation or sick, is never limited.
    if (leave.withoutPay || (!vacation && leave.code != QLatin1String(LeaveCodes::Sick)))
        return std::nullopt;
    if (leave.end < leave.start)
        return warning(InvalidRangeMessage);
    Currency taken = Currency::parseOrZero(used);
    // Say allotted is 10 and used is 6, and the replaced vacation row counts 2 days. Then taken is
    // 4 and left is 6, so a new leave of up to 6 days passes.
    if (replaced && replaced->code == leave.code && !replaced->withoutPay)
        taken -= LeaveDays(replaced->start, replaced->end, replaced->halfDay);
    const Currency left = Currency::parseOrZero(allotted) - taken;
    if (left < LeaveDays(leave.start, leave.end, leave.halfDay))
        return warning(QStringLiteral("Employee has ") + left.toString()
                       + (vacation ? QStringLiteral(" vacation leave available.") : QStringLiteral(" sick leave available.")));
    return std::nullopt;
}

} // namespace LeaveChecks
