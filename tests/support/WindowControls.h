#pragma once
// What the tests that drive every window of the catalogue ask of its controls: whether one is
// shown, the name a problem gives it, whether it is a box one types into or an input the focus may
// rest on, what a box holds, and whether a window is still on the screen.

#include "platform/ui/FocusHandBack.h"
#include "platform/ui/WindowRegistry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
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

// A tab of a tab strip whose tabs stand in rows: a tab, turned by Ctrl+Tab, no button.
inline bool isTab(const QWidget* b)
{
    for (const QWidget* w = b->parentWidget(); w; w = w->parentWidget())
        if (w->inherits("TabStrip"))
            return true;
    return false;
}

// The buttons a clerk sees and may press: push and tool buttons, check boxes and option buttons
// (a tab bar's, a spin box's, a list's corner and the frame's own buttons aside).
inline QList<QAbstractButton*> buttonsOf(QWidget* window)
{
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        const QWidget* parent = b->parentWidget();
        if (!shown(b) || !b->isEnabled() || qobject_cast<const QTabBar*>(parent) || parent->inherits("QAbstractSpinBox")
            || qobject_cast<const QAbstractItemView*>(parent) || parent->inherits("QMdiSubWindow")
            || b->inherits("QMdiSubWindow") || isTab(b))
            continue;
        buttons << b;
    }
    return buttons;
}

// The window's buttons that save its record: "Save", "&Save", "F2 - Save", "Save All", "Update"
// (not the report viewer's "Save as PDF", which writes a file).
inline QList<QAbstractButton*> saveButtonsOf(QWidget* window)
{
    static const QRegularExpression save(QStringLiteral("\\b(Save|Update)\\b(?! as)"), QRegularExpression::CaseInsensitiveOption);
    QList<QAbstractButton*> saves;
    for (QAbstractButton* b : buttonsOf(window))
        if (qobject_cast<QPushButton*>(b) && save.match(b->text().remove(QLatin1Char('&'))).hasMatch())
            saves << b;
    return saves;
}

// The tab pages that hold `w` brought forward, as a click on their tabs brings them.
inline void bringForward(QWidget* w)
{
    for (QWidget *child = w, *parent = w ? w->parentWidget() : nullptr; parent; child = parent, parent = parent->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(parent->parentWidget()); tabs && qobject_cast<QStackedWidget*>(parent))
            tabs->setCurrentWidget(child);
    QTest::qWait(5);
}

} // namespace WindowControls
