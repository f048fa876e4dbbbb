#include "FocusColours.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>

namespace FocusColours {

namespace {

void paint(QWidget* box, const QColor& background, const QColor& text)
{
    QPalette p = box->palette();
    // A drop-down list without typing draws its face as a button: it takes the looks there.
    auto* combo = qobject_cast<QComboBox*>(box);
    const bool buttonFace = combo && !combo->isEditable();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, background);
        p.setColor(group, QPalette::Text, text);
        if (buttonFace) {
            p.setColor(group, QPalette::Button, background);
            p.setColor(group, QPalette::ButtonText, text);
        }
    }
    box->setPalette(p);
}

void selectAllText(QWidget* box)
{
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(box))
        spin->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->selectAll();
    else if (auto* rich = qobject_cast<QTextEdit*>(box))
        rich->selectAll();
}

class Looks final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FocusIn) {
            paint(box, FocusBackground, FocusText);
            selectAllText(box);
            // A mouse click places the cursor after the focus arrives; select again once it has.
            QTimer::singleShot(0, box, [guarded = QPointer<QWidget>(box)] {
                if (guarded && guarded->hasFocus())
                    selectAllText(guarded);
            });
        } else if (event->type() == QEvent::FocusOut) {
            paint(box, Background, Text);
        }
        return false;
    }
};

Looks& looks()
{
    static Looks filter;
    return filter;
}

bool isOption(const QWidget* w)
{
    return qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w);
}

// The colours a control's focus look changes, each with whether it is a background: a button's
// face and caption, an option's filled background (its background role is the button's) and
// caption.
QList<std::pair<QPalette::ColorRole, bool>> focusRoles(const QWidget* w)
{
    if (isOption(w))
        return {{QPalette::Button, true}, {QPalette::Window, true}, {QPalette::ButtonText, false}, {QPalette::WindowText, false}};
    return {{QPalette::Button, true}, {QPalette::ButtonText, false}};
}

// The control in its focus look or its own; its own colours of those roles are kept the first
// time and put back, so a palette the window sets on it otherwise stays.
void paintControl(QWidget* w, bool focused)
{
    const QList<std::pair<QPalette::ColorRole, bool>> roles = focusRoles(w);
    QVariantList kept = w->property("focusColoursKept").toList();
    if (kept.isEmpty()) {
        for (const auto& [role, background] : roles)
            kept << w->palette().color(role);
        w->setProperty("focusColoursKept", kept);
    }
    const bool marked = focused;
    QPalette p = w->palette();
    for (int i = 0; i < roles.size(); ++i) {
        const auto [role, background] = roles[i];
        QColor colour = kept.value(i).value<QColor>();
        if (marked)
            colour = background ? FocusBackground : FocusText;
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            p.setColor(group, role, colour);
    }
    if (isOption(w))
        w->setAutoFillBackground(marked || w->property("focusColoursKeptFill").toBool());
    w->setPalette(p);
}

class ControlLooks final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            paintControl(static_cast<QWidget*>(watched), event->type() == QEvent::FocusIn);
        return false;
    }
};

ControlLooks& controlLooks()
{
    static ControlLooks filter;
    return filter;
}

} // namespace

void attach(QWidget* box)
{
    paint(box, Background, Text);
    box->installEventFilter(&looks());
}

bool isEntryBox(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w) && qobject_cast<const QComboBox*>(w->parentWidget()))
        return false;   // the combo box's own edit: the combo box carries the looks
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

void attachAll(QWidget* window)
{
    for (QWidget* child : window->findChildren<QWidget*>())
        if (isEntryBox(child))
            attach(child);
}

void attachControl(QWidget* control)
{
    const bool button = qobject_cast<QAbstractButton*>(control) && !qobject_cast<QTabBar*>(control->parentWidget());
    if (!button || control->property("focusColoursControl").toBool())
        return;
    // A control that never takes the focus never shows it.
    if (control->focusPolicy() == Qt::NoFocus)
        return;
    control->setProperty("focusColoursControl", true);
    control->setProperty("focusColoursKeptFill", control->autoFillBackground());
    control->installEventFilter(&controlLooks());
}

} // namespace FocusColours
