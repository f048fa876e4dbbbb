#include "ShapeKeys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

class KeyTable final : public QObject {
public:
    KeyTable(QObject* parent, QList<ShapeKey> keys) : QObject(parent), keys_(std::move(keys)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        for (const ShapeKey& k : keys_) {
            if (k.key != key->key() || k.modifiers != mods)
                continue;
            if (type == QEvent::ShortcutOverride) {
                // Claim the key, so neither a shortcut nor the box's own binding takes it.
                event->accept();
                return true;
            }
            // A key held down repeats; each press is one action, run once the event is handled.
            const std::function<void()> action = k.action;
            action();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<ShapeKey> keys_;
};

} // namespace

namespace ShapeKeys {

void install(QWidget* window, QList<ShapeKey> keys)
{
    auto* table = new KeyTable(window, std::move(keys));
    window->installEventFilter(table);
    for (QWidget* child : window->findChildren<QWidget*>())
        child->installEventFilter(table);
}

} // namespace ShapeKeys
