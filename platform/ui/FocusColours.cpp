#include "FocusColours.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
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

} // namespace FocusColours
