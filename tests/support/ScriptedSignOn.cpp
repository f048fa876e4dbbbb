#include "ScriptedSignOn.h"

ScriptedSignOn& ScriptedSignOn::answer(const QString& code, const QString& password)
{
    script_.push_back(SignOnAnswer{false, code, password});
    return *this;
}

ScriptedSignOn& ScriptedSignOn::cancel()
{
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

SignOnAnswer ScriptedSignOn::ask(const QString& notice)
{
    asked_ << QStringLiteral("sign-on|") + notice;
    if (script_.isEmpty())
        return {};
    const Answer next = script_.takeFirst();
    if (const auto* a = std::get_if<SignOnAnswer>(&next))
        return *a;
    mismatches_ << QStringLiteral("the sign-on was asked where the first-administrator step was expected");
    return {};
}

FirstAdministratorAnswer ScriptedSignOn::askFirstAdministrator(const QString& notice)
{
    asked_ << QStringLiteral("first-administrator|") + notice;
    if (script_.isEmpty())
        return {};
    const Answer next = script_.takeFirst();
    if (const auto* a = std::get_if<FirstAdministratorAnswer>(&next))
        return *a;
    mismatches_ << QStringLiteral("the first-administrator step was asked where a sign-on was expected");
    return {};
}

QStringList ScriptedSignOn::problems() const
{
    QStringList out = mismatches_;
    if (!script_.isEmpty())
        out << QStringLiteral("%1 answer(s) never asked for").arg(script_.size());
    return out;
}
