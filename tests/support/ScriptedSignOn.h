#pragma once
// The scripted sign-on prompt: a test queues the answers the "user" gives, in order;
// while it lives it stands in for the sign-on dialogs. An ask with nothing queued
// answers "cancelled". asked() keeps the notice of every ask, for tests to check.

#include "platform/login/SignOnPrompt.h"

#include <QList>
#include <QStringList>
#include <variant>

class ScriptedSignOn final : public SignOnPrompt {
public:
    ScriptedSignOn() { previous_ = SetSignOnPrompt(this); }
    ~ScriptedSignOn() override { SetSignOnPrompt(previous_); }

    ScriptedSignOn& answer(const QString& code, const QString& password);
    ScriptedSignOn& cancel();
    // Answers to the first-administrator step (asked only on a database without users).
    ScriptedSignOn& firstAdministrator(const QString& code, const QString& name, const QString& password,
                                       const QString& confirmation);
    ScriptedSignOn& cancelFirstAdministrator();

    SignOnAnswer ask(const QString& notice) override;
    FirstAdministratorAnswer askFirstAdministrator(const QString& notice) override;

    // Every ask so far, in order: "sign-on|notice" or "first-administrator|notice".
    const QStringList& asked() const { return asked_; }
    // Answers still queued (the test expected more asks than came), or asks of the wrong kind.
    QStringList problems() const;

private:
    using Answer = std::variant<SignOnAnswer, FirstAdministratorAnswer>;
    template <typename T> T next(const QString& kind, const QString& notice);
    QList<Answer> script_;
    QStringList asked_;
    QStringList mismatches_;
    SignOnPrompt* previous_ = nullptr;
};
