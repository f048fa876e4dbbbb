/*
 * Runs a form's SaveCycle table in a fixed order: an early question (with askFirst), the check,
 * beforeQuestion, the question, the write, then the steps that follow a save. It returns the
 * outcome that stopped it. The helpers in the unnamed namespace show refusals, failures and
 * questions under their step's own title, or under the cycle's title when that is empty. The
 * MayDropEdits family asks before unsaved edits are lost.
 */
#include "SaveCycle.h"

#include "EntryKeys.h"
#include "ShowMessage.h"
#include "database/DatabaseError.h"

#include <QCloseEvent>
#include <QWidget>

namespace {

const QString& orTitle(const QString& own, const QString& title)
{
    return own.isEmpty() ? title : own;
}

void tell(const SaveRefusal& refusal, const SaveCycle& cycle)
{
    ShowMessage(refusal.message, refusal.flags, orTitle(refusal.title, cycle.title));
    // A disabled box is left alone; for an enabled one, its tab is brought forward before the
    // focus goes to it.
    if (refusal.focus && refusal.focus->isEnabled()) {
        EntryKeys::showTabOf(refusal.focus);
        refusal.focus->setFocus();
    }
    // then runs after the message whether or not a box was focused.
    if (refusal.then)
        refusal.then();
}

void tellFailure(const std::function<QString(const DatabaseError&)>& text, const DatabaseError& e, const SaveCycle& cycle)
{
    if (cycle.beforeFailureMessage)
        cycle.beforeFailureMessage();
    ShowMessage(text ? text(e) : DatabaseFailureText(e), MessageFlags::Critical, orTitle(cycle.failureTitle, cycle.title));
}

// The question, or true when there is none to ask.
bool confirmed(const SaveCycle& cycle)
{
    const QString question = cycle.question ? cycle.question() : QString();
    // An empty question is taken as a yes without showing anything.
    return question.isEmpty()
        || ShowMessage(question, cycle.questionFlags, orTitle(cycle.questionTitle, cycle.title)) == MessageResult::Yes;
}

} // namespace

std::function<QString()> SaveCycle::ask(const QString& text)
{
    return [text] { return text; };
}

std::function<QString(const DatabaseError&)> SaveCycle::failureSaying(const QString& sentence)
{
    return [sentence](const DatabaseError& e) { return sentence + QStringLiteral("\n\n") + DatabaseFailureText(e); };
}

SaveOutcome RunSaveCycle(const SaveCycle& cycle)
{
    // With askFirst, a No stops the cycle before any check runs.
    if (cycle.askFirst && !confirmed(cycle))
        return SaveOutcome::NotConfirmed;
    if (cycle.check) {
        std::optional<SaveRefusal> refusal;
        try {
            refusal = cycle.check();
        } catch (const DatabaseError& e) {
            // checkFailure takes precedence over failure for a database error raised by the check.
            tellFailure(cycle.checkFailure ? cycle.checkFailure : cycle.failure, e, cycle);
            return SaveOutcome::Failed;
        }
        if (refusal) {
            tell(*refusal, cycle);
            return SaveOutcome::Refused;
        }
    }
    try {
        // beforeQuestion, the question and the write share one try, so a SaveRefusal or a
        // DatabaseError from any of them is told the same way.
        if (cycle.beforeQuestion && !cycle.beforeQuestion())
            return SaveOutcome::NotConfirmed;
        if (!cycle.askFirst && !confirmed(cycle))
            return SaveOutcome::NotConfirmed;
        if (cycle.write)
            cycle.write();
    } catch (const SaveRefusal& refusal) {
        tell(refusal, cycle);
        return SaveOutcome::Refused;
    } catch (const DatabaseError& e) {
        tellFailure(cycle.failure, e, cycle);
        return SaveOutcome::Failed;
    }
    // The save stands whatever fails after it, and the clerk is told so, once: what follows
    // still runs (it marks the window saved), its failure kept to the log when one was told.
    const auto followSave = [&cycle](const std::function<void()>& step, bool tell) {
        if (!step)
            return true;
        try {
            step();
            return true;
        } catch (const DatabaseError& e) {
            const QString why = DatabaseFailureText(e);
            if (tell)
                ShowMessage(cycle.savedThough + QStringLiteral("\n\n") + why, MessageFlags::Exclamation,
                            orTitle(cycle.failureTitle, cycle.title));
            return false;
        }
    };
    // Suppose beforeSavedMessage throws: savedThough and the reason are shown, the saved message
    // is skipped, and afterSave still runs but its own failure is not shown a second time. The
    // outcome is Saved either way.
    const bool followed = followSave(cycle.beforeSavedMessage, true);
    if (followed && !cycle.saved.isEmpty())
        ShowMessage(cycle.saved, cycle.savedFlags, orTitle(cycle.savedTitle, cycle.title));
    followSave(cycle.afterSave, followed);
    return SaveOutcome::Saved;
}

bool MayDropEdits(bool unsaved, const QString& question, int flags, const QString& title)
{
    // When nothing is unsaved, the answer is true and no question is asked.
    return !unsaved || AskBeforeLosingWork(question, flags, title);
}

bool MayIgnoreEdits(bool unsaved, const QString& title)
{
    return MayDropEdits(unsaved, IgnoreEditsQuestion, MessageFlags::YesNo, title);
}

bool MayCloseDroppingEdits(QCloseEvent* event, bool unsaved, const QString& title)
{
    if (MayDropEdits(unsaved, DropEditsQuestion, MessageFlags::YesNo, title))
        return true;
    // The event is ignored only on a refusal; otherwise it is left as it came.
    event->ignore();
    return false;
}
