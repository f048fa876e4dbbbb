/*
 * Queues, per list, the codes a test's user picks or cancels, then answers each pick request from
 * the front of that list's queue, checking the pick against the codes the list actually offers.
 * Mismatches and queue entries never used are gathered for problems().
 */
#include "ScriptedLookup.h"

#include "platform/lookup/LookupList.h"

ScriptedLookup& ScriptedLookup::pick(const QString& listName, const QString& code)
{
    // Keyed upper-cased, so "objGender" and "OBJGENDER" share one queue.
    script_[listName.toUpper()].push_back(code);
    return *this;
}

ScriptedLookup& ScriptedLookup::cancel(const QString& listName)
{
    script_[listName.toUpper()].push_back(std::nullopt);
    return *this;
}

std::optional<QString> ScriptedLookup::pick(const LookupPickRequest& request)
{
    const QString name = request.list->listName();
    shown_ << name + QLatin1Char('|') + request.startText;
    lastOffered_.clear();
    // All the rows the list offers, read with an empty search text.
    for (const LookupItem& item : request.list->items(QString(), request.companyCode, request.userCode))
        lastOffered_ << item.code;
    // An unknown name gets an empty queue here, which problems() passes over.
    QList<std::optional<QString>>& queue = script_[name.toUpper()];
    if (queue.isEmpty()) {
        mismatches_ << QStringLiteral("unexpected pick list: %1").arg(name);
        return std::nullopt;
    }
    const std::optional<QString> answer = queue.takeFirst();
    if (answer && !lastOffered_.contains(*answer)) {
        mismatches_ << QStringLiteral("%1 does not offer %2").arg(name, *answer);
        return std::nullopt;
    }
    return answer;
}

QStringList ScriptedLookup::problems() const
{
    QStringList out = mismatches_;
    for (auto it = script_.constBegin(); it != script_.constEnd(); ++it)
        if (!it.value().isEmpty())
            out << QStringLiteral("%1 pick(s) of %2 never came").arg(it.value().size()).arg(it.key());
    return out;
}
