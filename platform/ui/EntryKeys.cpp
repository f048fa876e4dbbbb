#include "EntryKeys.h"

#include "WindowRegistry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>

namespace EntryKeys {

namespace {

// Moves the focus as the Tab key would, after letting pending window events run (a box's
// own checks on leaving it, for instance).
void moveFocus(QWidget* box, bool forward)
{
    QPointer<QWidget> guarded(box);
    QCoreApplication::processEvents();
    if (!guarded)
        return;
    QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                  forward ? Qt::NoModifier : Qt::ShiftModifier);
    QCoreApplication::sendEvent(guarded, &tab);
}

bool keepsUpDown(const QObject* box)
{
    return qobject_cast<const QAbstractSpinBox*>(box) || qobject_cast<const QComboBox*>(box);
}

class FieldKeys final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~(Qt::KeypadModifier))
            return false;
        auto* box = static_cast<QWidget*>(watched);
        if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->view() && combo->view()->isVisible())
            return false;   // an open list takes its own keys
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            moveFocus(box, true);
            return true;
        case Qt::Key_Down:
            if (keepsUpDown(box))
                return false;
            moveFocus(box, true);
            return true;
        case Qt::Key_Up:
            if (keepsUpDown(box))
                return false;
            moveFocus(box, false);
            return true;
        default:
            return false;
        }
    }
};

FieldKeys& fieldKeys()
{
    static FieldKeys filter;
    return filter;
}

bool isEntryBox(QWidget* w)
{
    if (qobject_cast<QLineEdit*>(w))
        return !qobject_cast<QComboBox*>(w->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget());
    if (qobject_cast<QAbstractButton*>(w))
        return w->inherits("QCheckBox") || w->inherits("QRadioButton");
    return qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w);
}

} // namespace

void attach(QWidget* box)
{
    box->installEventFilter(&fieldKeys());
}

void install(QWidget* window, std::function<void()> onEscape)
{
    for (QWidget* child : window->findChildren<QWidget*>())
        if (isEntryBox(child))
            attach(child);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, window, [window, onEscape = std::move(onEscape)] {
        if (onEscape)
            onEscape();
        else
            Windows::closeWindow(window);
    });
}

} // namespace EntryKeys
