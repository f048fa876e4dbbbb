#pragma once
// What the tests that drive every window of the catalogue ask of its controls: whether one is
// shown, the name a problem gives it, whether it is a box one types into or an input the focus may
// rest on, what a box holds, and whether a window is still on the screen.

#include "platform/ui/FocusHandBack.h"
#include "platform/ui/WindowRegistry.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace WindowControls {

inline bool shown(const QWidget* w)
{
    return w->isVisible() && w->width() > 0 && w->height() > 0;
}

// The control's name in a problem: its own, else its class, with a button's caption.
inline QString nameOf(const QWidget* w)
{
    QString name = w->property("controlName").toString();
    if (name.isEmpty())
        name = w->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(b->text().simplified());
    return name;
}

// A box that takes typing.
inline bool isEntryBox(const QWidget* w)
{
    if (!shown(w) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
        return false;
    if (const auto* box = qobject_cast<const QLineEdit*>(w))
        return !box->isReadOnly() && box->echoMode() == QLineEdit::Normal
            && !qobject_cast<const QAbstractSpinBox*>(w->parentWidget()) && !qobject_cast<const QComboBox*>(w->parentWidget());
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(w))
        return !lines->isReadOnly();
    return false;
}

// A box to type in, a list, or a choice: where the focus may rest for the clerk to go on working,
// as the program counts them when it hands the focus back.
inline bool isInput(const QWidget* w)
{
    return FocusHandBack::isInput(w);
}

inline QString textOf(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(box))
        return lines->toPlainText();
    return {};
}

// The window and its frame on the screen.
inline bool stillUp(const QPointer<QWidget>& window)
{
    return window && window->isVisible() && Windows::frameOf(window)->isVisible();
}

} // namespace WindowControls
