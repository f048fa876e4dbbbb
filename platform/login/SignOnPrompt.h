#pragma once
// The sign-on questions the login component asks: who is signing on, and, on a database
// that has no users yet, who the first administrator is. The real dialogs answer them;
// tests swap in a scripted prompt (tests/support/ScriptedSignOn.h), like ShowMessage.

#include <QString>

struct SignOnAnswer {
    bool cancelled = true;
    QString userCode;
    QString password;
};

struct FirstAdministratorAnswer {
    bool cancelled = true;
    QString userCode;
    QString userName;
    QString password;
    QString confirmation;   // the password typed a second time
};

class SignOnPrompt {
public:
    virtual ~SignOnPrompt() = default;
    // notice: "" on the first try, else why the last try failed.
    virtual SignOnAnswer ask(const QString& notice) = 0;
    // Asked only while the database holds no user at all. The default gives up.
    virtual FirstAdministratorAnswer askFirstAdministrator(const QString& notice)
    {
        Q_UNUSED(notice);
        return {};
    }
};

// Replaces the prompt (nullptr restores the real dialogs). Returns the one it replaced.
SignOnPrompt* SetSignOnPrompt(SignOnPrompt* prompt);
// The prompt in use.
SignOnPrompt& CurrentSignOnPrompt();
