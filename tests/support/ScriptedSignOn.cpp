/*
 * Holds one queue of answers of two kinds, sign-on and first-administrator, taken in order by
 * whichever ask comes; each ask is logged in asked() with its notice, and an ask that meets the
 * other kind records a mismatch. problems() reports those mismatches plus any answers left queued.
 */
#include "ScriptedSignOn.h"

ScriptedSignOn& ScriptedSignOn::answer(const QString& code, const QString& password)
{
    script_.push_back(SignOnAnswer{false, code, password});
    return *this;
}

ScriptedSignOn& ScriptedSignOn::cancel()
{
    // A value-initialised answer, the same one an ask gets when nothing is queued.
    script_.push_back(SignOnAnswer{});
    return *this;
}

ScriptedSignOn& ScriptedSignOn::firstAdministrator(const QString& code, const QString& name, const QString& password,
                                                   const QString& confirmation)
{
    script_.push_back(FirstAdministratorAnswer{false, code, name, password, confirmation});
    return *this;
}

ScriptedSignOn& ScriptedSignOn::cancelFirstAdministrator()
{
    script_.push_back(FirstAdministratorAnswer{});
    return *this;
}

template <typename T>
T ScriptedSignOn::next(const QString& kind, const QString& notice)
{
    asked_ << kind + QLatin1Char('|') + notice;
    if (script_.isEmpty())
        return {};
    const Answer queued = script_.takeFirst();
    // A queued answer of the other kind is still used up, so later answers shift one step.
    if (const auto* a = std::get_if<T>(&queued))
        return *a;
    mismatches_ << QStringLiteral("%1 was asked where another step was expected").arg(kind);
    return {};
}

SignOnAnswer ScriptedSignOn::ask(const QString& notice)
{
    return next<SignOnAnswer>(QStringLiteral("sign-on"), notice);
}

FirstAdministratorAnswer ScriptedSignOn::askFirstAdministrator(const QString& notice)
{
    return next<FirstAdministratorAnswer>(QStringLiteral("first-administrator"), notice);
}

QStringList ScriptedSignOn::problems() const
{
    QStringList out = mismatches_;
    if (!script_.isEmpty())
        out << QStringLiteral("%1 answer(s) never asked for").arg(script_.size());
    return out;
}
