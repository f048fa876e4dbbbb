/*
 * Takes a snapshot of what a window's entry controls show, as a hash from each control to its
 * text, so two snapshots compare equal only when no such control changed. `of` visits every
 * descendant once, skips the pieces that belong to another control (partOfAnother), and reads each
 * remaining control's text in the way its type calls for.
 */
#include "EntryBoxesState.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// A box inside another control (a list's or spin box's own text, a cell's editor) is that
// control's part.
bool partOfAnother(const QWidget* box, const QWidget* window)
{
    // Climbs from the box's parent up to the window and no further, so only controls between the
    // two count: the line edit inside a combo box or spin box, or a cell editor inside a view,
    // belongs to that outer control.
    for (const QWidget* p = box->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)
            || qobject_cast<const QAbstractItemView*>(p))
            return true;
    return false;
}

} // namespace

EntryBoxesState EntryBoxesState::of(const QWidget* window)
{
    EntryBoxesState state;
    // findChildren is recursive, so boxes on tab pages and in nested panels are taken too; their
    // order does not matter, since the hash is compared by key.
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (partOfAnother(w, window))
            continue;
        // Only the types below are recorded; plain buttons, labels and views add nothing, so using
        // them never makes two snapshots differ.
        if (const auto* line = qobject_cast<const QLineEdit*>(w))
            state.boxes_.insert(w, line->displayText());
        else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
            state.boxes_.insert(w, plain->toPlainText());
        else if (const auto* rich = qobject_cast<const QTextEdit*>(w))
            state.boxes_.insert(w, rich->toPlainText());
        else if (const auto* list = qobject_cast<const QComboBox*>(w))
            state.boxes_.insert(w, list->currentText());
        else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
            state.boxes_.insert(w, spin->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && button->isCheckable())
            state.boxes_.insert(w, button->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return state;
}
