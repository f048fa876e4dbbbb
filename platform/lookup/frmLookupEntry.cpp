/*
 * Edits a code and its description and hands both to the caller's save step. The dialog closes as
 * accepted only when that step returns without throwing; otherwise it stays open with the typed
 * text. Cancel compares the boxes with their opening values before it asks.
 */
#include "frmLookupEntry.h"

#include "LookupError.h"

#include "database/DatabaseError.h"
#include "platform/ui/SaveCycle.h"
#include "platform/ui/ShowMessage.h"

#include <QLineEdit>

frmLookupEntry::frmLookupEntry(const QString& title, const QString& code, const QString& description, SaveStep save,
                               QWidget* parent)
    : SmallFormDialog(title, parent), save_(std::move(save)), code_(code), description_(description)
{
    txtCode = addBox(QStringLiteral("Code"), code);
    txtDescription = addBox(QStringLiteral("Description"), description);
    chainEnter({txtCode, txtDescription});
}

void frmLookupEntry::accept()
{
    try {
        save_(txtCode->text(), txtDescription->text());
    } catch (const LookupError& e) {
        ShowMessage(e.message(), MessageFlags::Exclamation, windowTitle());
        // Returning here skips the base accept, so the dialog stays open for a correction.
        return;
    } catch (const DatabaseError& e) {
        ShowMessage(DatabaseFailureText(e), MessageFlags::Critical, windowTitle());
        return;
    }
    SmallFormDialog::accept();
}

void frmLookupEntry::reject()
{
    const bool typed = txtCode->text() != code_ || txtDescription->text() != description_;
    if (MayDropEdits(typed, DropEditsQuestion, MessageFlags::YesNo, windowTitle()))
        SmallFormDialog::reject();
}
