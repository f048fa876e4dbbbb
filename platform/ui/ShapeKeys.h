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
// Watches the window and every control it holds now.
void install(QWidget* window, QList<ShapeKey> keys);
} // namespace ShapeKeys
