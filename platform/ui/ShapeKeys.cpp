#include "ShapeKeys.h"

#include "EntryKeys.h"

// The shapes' keys are the one key helper's: window keys and control keys as EntryKeys has them.
namespace ShapeKeys {

void onKey(QWidget* control, int key, std::function<void()> action)
{
    EntryKeys::onKey(control, Qt::Key(key), std::move(action));
}

void install(QWidget* window, QList<ShapeKey> keys)
{
    for (ShapeKey& k : keys)
        EntryKeys::onWindowKey(window, QKeyCombination(k.modifiers, Qt::Key(k.key)), std::move(k.action));
}

} // namespace ShapeKeys
