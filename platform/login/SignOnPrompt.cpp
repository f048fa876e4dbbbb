/*
 * Asks the sign-on and first-administrator questions with modal dialogs parented to the active
 * window, and keeps the asker behind one replaceable slot so a test can install a scripted prompt.
 * The dialog prompt keeps the code (and name) typed in its last dialog, so a retry that comes with
 * a notice starts refilled. The answers are copied out of a dialog before its passwords are
 * cleared. SetSignOnPrompt and CurrentSignOnPrompt swap and read that one slot.
 */
#include "SignOnPrompt.h"

#include "frmFirstAdministrator.h"
#include "frmSignOn.h"

#include "platform/ReplaceableService.h"

#include <QApplication>
#include <QLineEdit>

namespace {

// The focus goes to the first box still to fill.
void focusFirstEmpty(const QList<QLineEdit*>& boxes)
{
    // Stops at the first empty box; when every box is filled, the focus stays where the dialog put
    // it.
    for (QLineEdit* box : boxes)
        if (box->text().isEmpty()) {
            box->setFocus();
            return;
        }
}

// A try that was refused is asked again with what was typed, less the passwords: the
// next dialog starts from the code (and name) of the refused one. A first try (no
// notice) starts empty.
class DialogSignOnPrompt final : public SignOnPrompt {
public:
    SignOnAnswer ask(const QString& notice) override
    {
        frmSignOn dialog(notice, QApplication::activeWindow());
        if (!notice.isEmpty()) {
            dialog.txtUserCode->setText(typedCode_);
            focusFirstEmpty({dialog.txtUserCode, dialog.txtPassword});
        }
        SignOnAnswer answer;
        answer.cancelled = dialog.exec() != QDialog::Accepted;
        // Read whether or not the dialog was accepted, so even a cancelled try's code is offered
        // again on the next retry.
        typedCode_ = dialog.txtUserCode->text();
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
        if (!notice.isEmpty()) {
            dialog.txtUserCode->setText(typedCode_);
            dialog.txtUserName->setText(typedName_);
            focusFirstEmpty({dialog.txtUserCode, dialog.txtUserName, dialog.txtPassword, dialog.txtConfirmation});
        }
        FirstAdministratorAnswer answer;
        answer.cancelled = dialog.exec() != QDialog::Accepted;
        typedCode_ = dialog.txtUserCode->text();
        typedName_ = dialog.txtUserName->text();
        if (!answer.cancelled) {
            // Code and name are trimmed, the password and confirmation are not, so spaces in a
            // password count.
            answer.userCode = dialog.txtUserCode->text().trimmed();
            answer.userName = dialog.txtUserName->text().trimmed();
            answer.password = dialog.txtPassword->text();
            answer.confirmation = dialog.txtConfirmation->text();
        }
        dialog.clearPasswords();
        return answer;
    }

private:
    QString typedCode_;
    QString typedName_;
};

DialogSignOnPrompt dialogPrompt;
ReplaceableService<SignOnPrompt> prompt(dialogPrompt);

} // namespace

SignOnPrompt* SetSignOnPrompt(SignOnPrompt* replacement)
{
    // Returns nullptr while the real dialogs were in use.
    return prompt.replace(replacement);
}

SignOnPrompt& CurrentSignOnPrompt()
{
    return prompt.current();
}
