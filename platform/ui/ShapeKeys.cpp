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

QList<Qt::KeyboardModifiers> EveryModifierMix()
{
    QList<Qt::KeyboardModifiers> mixes;
    for (int mix = 0; mix < 8; ++mix)
        mixes << (Qt::KeyboardModifiers(mix & 1 ? Qt::ShiftModifier : Qt::NoModifier)
                  | (mix & 2 ? Qt::ControlModifier : Qt::NoModifier) | (mix & 4 ? Qt::AltModifier : Qt::NoModifier));
    return mixes;
}

} // namespace ShapeKeys
