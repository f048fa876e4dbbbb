#include "OptionGroups.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>

namespace OptionGroups {

namespace {

// An option the clerk can reach: enabled and not hidden (on a tab page not shown it still is).
bool takesTheFocus(const QAbstractButton* option)
{
    return option->isEnabled() && !option->isHidden();
}

// Only the stop takes Tab; every option still takes a click.
void placeStop(const QList<QAbstractButton*>& group)
{
    const QAbstractButton* stop = stopOf(group);
    for (QAbstractButton* option : group) {
        const Qt::FocusPolicy policy = option->focusPolicy();
        const Qt::FocusPolicy wanted = option == stop || !stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                               : Qt::FocusPolicy(policy & ~Qt::TabFocus);
        if (wanted != policy)
            option->setFocusPolicy(wanted);
    }
}

// An option enabled, disabled, shown or hidden may move its group's stop.
class StopKeeper final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::EnabledChange || type == QEvent::ShowToParent || type == QEvent::HideToParent)
            placeStop(groupOf(static_cast<QWidget*>(watched)));
        return false;
    }
};

StopKeeper& stopKeeper()
{
    static StopKeeper keeper;
    return keeper;
}

} // namespace

QList<QAbstractButton*> groupOf(const QWidget* widget)
{
    const auto* option = qobject_cast<const QRadioButton*>(widget);
    if (!option || !option->parentWidget())
        return {};
    QList<QAbstractButton*> group;
    if (const QButtonGroup* buttons = option->group()) {
        if (buttons->exclusive())
            group = buttons->buttons();
    } else if (option->autoExclusive()) {
        // Qt's own grouping: the auto-exclusive options of one parent that no button group holds.
        for (QObject* sibling : option->parentWidget()->children())
            if (auto* other = qobject_cast<QRadioButton*>(sibling); other && other->autoExclusive() && !other->group())
                group << other;
    }
    return group.size() > 1 ? group : QList<QAbstractButton*>{};
}

QAbstractButton* stopOf(const QList<QAbstractButton*>& group)
{
    for (QAbstractButton* option : group)
        if (option->isChecked() && takesTheFocus(option))
            return option;
    for (QAbstractButton* option : group)
        if (takesTheFocus(option))
            return option;
    return nullptr;
}

void keepOneStop(QWidget* window)
{
    for (QRadioButton* option : window->findChildren<QRadioButton*>()) {
        const QList<QAbstractButton*> group = groupOf(option);
        if (group.isEmpty())
            continue;
        placeStop(group);
        if (option->property("optionGroupStop").toBool())
            continue;
        option->setProperty("optionGroupStop", true);
        // Chosen or given up, by a click, a key or the window: the stop follows the choice.
        QObject::connect(option, &QAbstractButton::toggled, option, [option] { placeStop(groupOf(option)); });
        option->installEventFilter(&stopKeeper());
    }
}

void placeStops(QWidget* window)
{
    QList<QAbstractButton*> placed;
    for (QRadioButton* option : window->findChildren<QRadioButton*>()) {
        if (placed.contains(option))
            continue;
        const QList<QAbstractButton*> group = groupOf(option);
        placeStop(group);
        placed << group;
    }
}

bool step(QWidget* from, bool forward)
{
    const QList<QAbstractButton*> group = groupOf(from);
    const qsizetype at = group.indexOf(static_cast<QAbstractButton*>(from));
    if (at < 0)
        return false;
    const qsizetype count = group.size();
    for (qsizetype tries = 1; tries < count; ++tries) {
        QAbstractButton* next = group.at(((at + (forward ? tries : -tries)) % count + count) % count);
        if (!takesTheFocus(next))
            continue;
        // The focus first, then the choice: what the window does on the choice (a box of the
        // option's own taking the focus) comes after.
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        if (!next->isChecked())
            next->click();
        return true;
    }
    return true;   // the only option that shows: the key stays in the group
}

} // namespace OptionGroups
