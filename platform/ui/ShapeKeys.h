#pragma once
// The window-level keys of the history list windows: a key with its modifiers runs an
// action wherever the focus is in the window (Ctrl+A adds even from inside a text box,
// where the box would otherwise take it). "Ctrl" means the Ctrl key alone.

#include <QList>
#include <Qt>
#include <functional>

class QWidget;

struct ShapeKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    std::function<void()> action;
};

namespace ShapeKeys {
// Every mix of Shift, Ctrl and Alt, none included: for a key that acts whatever is held.
QList<Qt::KeyboardModifiers> EveryModifierMix();
// The keys anywhere in the window, even in a box that would take the key itself (EntryKeys::onWindowKey).
void install(QWidget* window, QList<ShapeKey> keys);
// Runs `action` for `key` (no modifier) pressed in this one control; the key goes no further.
void onKey(QWidget* control, int key, std::function<void()> action);
} // namespace ShapeKeys
