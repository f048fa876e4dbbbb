#include "GridTabKeys.h"

#include <QAbstractItemView>
#include <QChildEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QPointer>
#include <QShortcut>

namespace {

// The window the grid's tab order stays in: its top-level window, or its frame in the main
// window's area.
const QWidget* windowAround(const QWidget* grid)
{
    for (const QWidget* w = grid; w; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<const QMdiSubWindow*>(w))
            return w;
    return grid;
}

// Ctrl+Tab and Ctrl+Shift+Tab as the keyboard sends them (Shift+Tab comes as Backtab).
struct LeaveKey {
    QKeyCombination key;
    bool forward;
};
constexpr LeaveKey LeaveKeys[] = {
    {QKeyCombination(Qt::ControlModifier, Qt::Key_Tab), true},
    {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Tab), false},
    {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Backtab), false},
    {QKeyCombination(Qt::ControlModifier, Qt::Key_Backtab), false},
};

// The keys of one grid. Tab and Shift+Tab are caught as they are pressed in the grid or its
// editors; Ctrl+Tab is a shortcut of the grid, so it comes before the main window's area,
// which takes that key to go from window to window.
class GridTabFilter final : public QObject {
public:
    explicit GridTabFilter(QAbstractItemView* grid) : QObject(grid), grid_(grid)
    {
        setObjectName(QStringLiteral("gridTabKeys"));
        grid->setTabKeyNavigation(false);
        grid->installEventFilter(this);
        grid->viewport()->installEventFilter(this);
        for (const LeaveKey& k : LeaveKeys) {
            auto* shortcut = new QShortcut(QKeySequence(k.key), grid);
            shortcut->setContext(Qt::WidgetWithChildrenShortcut);
            const bool forward = k.forward;
            connect(shortcut, &QShortcut::activated, this, [this, forward] { GridTabKeys::leave(grid_, forward); });
            shortcuts_ << shortcut;
        }
        // Editors made before the keys were given (none for a new grid).
        for (QWidget* child : grid->viewport()->findChildren<QWidget*>())
            child->installEventFilter(this);
    }

    GridTabHooks hooks;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ChildAdded:
        case QEvent::ChildPolished:
            // An editor laid over a cell. Polished as it first shows, after whoever made it
            // watched it (a delegate): installed again then, this filter sees Tab first.
            if (watched == grid_->viewport())
                if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
                    child->installEventFilter(this);
                    for (QWidget* inner : child->findChildren<QWidget*>())
                        inner->installEventFilter(this);
                }
            return false;
        case QEvent::FocusIn:
            followWindowKeys();
            return false;
        case QEvent::KeyPress:
            return keyPressed(static_cast<QKeyEvent*>(event));
        default:
            return false;
        }
    }

private:
    bool keyPressed(const QKeyEvent* key)
    {
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            return false;
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;   // Ctrl+Tab is the shortcut's; Alt and Meta are not this grid's
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        QPointer<QAbstractItemView> grid(grid_);
        if (hooks.step && hooks.step(forward))
            return true;
        if (grid)
            GridTabKeys::leave(grid, forward);
        return true;
    }

    // A window whose Ctrl+Tab turns its tab pages keeps that use of the key: two shortcuts of
    // one key would both stay quiet.
    void followWindowKeys()
    {
        for (QShortcut* own : std::as_const(shortcuts_)) {
            bool taken = false;
            for (const QWidget* w = grid_->parentWidget(); w && !taken; w = w->parentWidget())
                for (const QShortcut* other : w->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
                    if (other->isEnabled() && other->key() == own->key() && other->context() != Qt::WidgetShortcut) {
                        taken = true;
                        break;
                    }
            own->setEnabled(!taken);
        }
    }

    QAbstractItemView* grid_;
    QList<QShortcut*> shortcuts_;
};

GridTabFilter* filterOf(QAbstractItemView* grid)
{
    return grid->findChild<GridTabFilter*>(QStringLiteral("gridTabKeys"), Qt::FindDirectChildrenOnly);
}

bool takesTab(const QWidget* w, const QWidget* window)
{
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isEnabled()
        && w->isVisibleTo(window) && window->isAncestorOf(w);
}

} // namespace

namespace GridTabKeys {

void install(QAbstractItemView* grid, GridTabHooks hooks)
{
    GridTabFilter* filter = filterOf(grid);
    if (!filter)
        filter = new GridTabFilter(grid);
    filter->hooks = std::move(hooks);
}

QWidget* controlBeside(const QWidget* grid, bool forward)
{
    const QWidget* window = windowAround(grid);
    for (QWidget* w = forward ? grid->nextInFocusChain() : grid->previousInFocusChain(); w && w != grid;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain())
        if (!grid->isAncestorOf(w) && takesTab(w, window))
            return w;
    return nullptr;
}

bool leave(QAbstractItemView* grid, bool forward)
{
    QPointer<QAbstractItemView> guarded(grid);
    const GridTabFilter* filter = filterOf(grid);
    if (filter && filter->hooks.mayLeave && !filter->hooks.mayLeave())
        return false;
    if (!guarded)
        return false;
    QWidget* to = controlBeside(grid, forward);
    if (!to)
        return false;
    to->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace GridTabKeys
