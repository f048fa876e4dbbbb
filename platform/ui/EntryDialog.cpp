/*
 * Runs the commands every entry window shares on top of the Rules a window sets. Save builds a
 * SaveCycle from the rules' check, question, write and messages. Clear and closing ask first
 * whenever rules_.unsaved reports input. The closing_ flag makes reject() and closeEvent() work
 * together, so the close question is asked only once.
 */
#include "EntryDialog.h"

#include "EntryKeys.h"
#include "FocusHandBack.h"
#include "SaveCycle.h"
#include "ShowMessage.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>

EntryDialog::EntryDialog(QWidget* parent) : QDialog(parent) {}

QPushButton* EntryDialog::addButton(QHBoxLayout* row, const WindowButton& button)
{
    auto* b = new QPushButton(button.caption, this);
    b->setObjectName(button.name);
    // Without auto-default, the dialog does not press this button when Return is pressed in
    // another control; Return is left to the entry keys.
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}

void EntryDialog::installEntryKeys(QWidget* first, QPushButton* save)
{
    EntryKeys::install(this, [this] { CloseFileWindow(); });
    if (first)
        EntryKeys::onKey(first, Qt::Key_Up, {});
    EntryKeys::onKey(save, Qt::Key_Return, [this] { SaveEntry(); });
    EntryKeys::onKey(save, Qt::Key_Enter, [this] { SaveEntry(); });
}

bool EntryDialog::ClearFields()
{
    // Stops before rules_.clear when the clerk keeps the input, and reports that to the caller.
    if (!MayIgnoreEdits(HoldsUnsavedEdits(), rules_.messageTitle))
        return false;
    rules_.clear();
    return true;
}

void EntryDialog::connectClear(QPushButton* button, QWidget* focusAfter)
{
    connect(button, &QPushButton::clicked, this, [this, focusAfter] {
        if (!ClearFields())
            return;
        if (QWidget* place = FocusHandBack::typingPlaceFrom(focusAfter))
            place->setFocus();
    });
}

std::optional<SaveRefusal> EntryDialog::checkByRules() const
{
    const std::optional<RecordRefusal> refusal = rules_.check();
    if (!refusal)
        return std::nullopt;
    // boxOf is optional; without it the refusal names no box to focus.
    return SaveRefusal{refusal->message, MessageFlags::Information, {}, rules_.boxOf ? rules_.boxOf(refusal->field) : nullptr, {}};
}

void EntryDialog::SaveEntry()
{
    SaveCycle cycle;
    cycle.title = rules_.messageTitle;
    cycle.check = [this] { return checkByRules(); };
    cycle.question = SaveCycle::ask(rules_.saveQuestion);
    cycle.questionFlags = MessageFlags::YesNo;
    cycle.write = rules_.save;
    // Nothing was written: the entry stays, and so does the question on closing.
    cycle.beforeFailureMessage = [this] { rules_.showUnsaved(true); };
    cycle.beforeSavedMessage = [this] {
        rules_.showUnsaved(false);
        if (rules_.saved)
            rules_.saved();
    };
    cycle.saved = rules_.savedMessage;
    RunSaveCycle(cycle);
}

void EntryDialog::closeEvent(QCloseEvent* event)
{
    // While busy, closing is refused without a question; otherwise the question comes only while
    // input is unsaved. A close that is already under way skips both checks.
    if (!closing_
        && ((rules_.busy && rules_.busy())
            || !MayDropEdits(HoldsUnsavedEdits(), rules_.closeQuestion, MessageFlags::YesNo, rules_.messageTitle))) {
        event->ignore();
        return;
    }
    // Set during the base handler, which may call reject(); reject then goes straight to
    // QDialog::reject instead of calling close() again.
    closing_ = true;
    QDialog::closeEvent(event);
    closing_ = false;
    if (rules_.closed)
        rules_.closed();
}

// The dialog's close handling rejects once the question allowed it.
void EntryDialog::reject()
{
    // Routed through close(), so Esc and the dialog's own rejection meet the same question as the
    // Close button.
    if (closing_)
        QDialog::reject();
    else
        close();
}

void EntryDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Runs each time the window becomes active, so it is placed again after every switch back to
    // it.
    if (rules_.placement != Placement::CentredQuarterDown || event->type() != QEvent::ActivationChange
        || !isActiveWindow() || !screen())
        return;
    const QRect area = screen()->geometry();
    const QSize own = frameGeometry().size();
    // A 1920x1080 screen at 0,0 with an 800x600 frame gives x = (1920-800)/2 = 560 and y =
    // (1080-600)/4 = 120; the whole screen geometry is used, taskbar included.
    move(area.left() + (area.width() - own.width()) / 2, area.top() + (area.height() - own.height()) / 4);
}
