#include "SignOnPrompt.h"

#include "frmFirstAdministrator.h"
#include "frmSignOn.h"

#include "platform/ReplaceableService.h"

#include <QApplication>
#include <QLineEdit>

namespace {

class DialogSignOnPrompt final : public SignOnPrompt {
public:
    SignOnAnswer ask(const QString& notice) override
    {
        frmSignOn dialog(notice, QApplication::activeWindow());
        SignOnAnswer answer;
        answer.cancelled = dialog.exec() != QDialog::Accepted;
        if (!answer.cancelled) {
            answer.userCode = dialog.userCode();
            answer.password = dialog.password();
        }
        dialog.clearPassword();
        return answer;
    }

    FirstAdministratorAnswer askFirstAdministrator(const QString& notice) override
    {
        frmFirstAdministrator dialog(notice, QApplication::activeWindow());
        FirstAdministratorAnswer answer;
        answer.cancelled = dialog.exec() != QDialog::Accepted;
        if (!answer.cancelled) {
            answer.userCode = dialog.txtUserCode->text().trimmed();
            answer.userName = dialog.txtUserName->text().trimmed();
            answer.password = dialog.txtPassword->text();
            answer.confirmation = dialog.txtConfirmation->text();
        }
        dialog.clearPasswords();
        return answer;
    }
};

DialogSignOnPrompt dialogPrompt;
ReplaceableService<SignOnPrompt> prompt(dialogPrompt);

} // namespace

SignOnPrompt* SetSignOnPrompt(SignOnPrompt* replacement)
{
    return prompt.replace(replacement);
}

SignOnPrompt& CurrentSignOnPrompt()
{
    return prompt.current();
}
