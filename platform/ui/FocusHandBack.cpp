#include "FocusHandBack.h"

#include "EntryKeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace FocusHandBack {

namespace {

const char* const WatchedProperty = "focusHandBackWatched";

// The control the clerk was last in (a button aside), per window, for as long as the window lives.
QHash<const QObject*, QPointer<QWidget>>& lastControls()
{
    static QHash<const QObject*, QPointer<QWidget>> all;
    return all;
}

void remember(QWidget* control)
{
    QWidget* window = windowOf(control);
    if (!window->property(WatchedProperty).toBool()) {
        window->setProperty(WatchedProperty, true);
        QObject::connect(window, &QObject::destroyed, [](QObject* gone) { lastControls().remove(gone); });
    }
    lastControls()[window] = control;
}

bool isTabPage(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    return parent && qobject_cast<const QStackedWidget*>(parent) && qobject_cast<const QTabWidget*>(parent->parentWidget());
}

// Shown in its window but for the tab pages around it: a page not in front still holds its
// controls, and bringing it forward shows them.
bool shownIn(const QWidget* w, const QWidget* window)
{
    for (const QWidget* c = w; c && c != window; c = c->parentWidget())
        if (c->isHidden() && !isTabPage(c))
            return false;
    return true;
}

bool takesFocusIn(const QWidget* w, const QWidget* window)
{
    return w && window->isAncestorOf(w) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && shownIn(w, window);
}

// A push or tool button: what turns itself off after its action, and what the focus is never
// handed back to (a check box or an option is a choice, where the clerk works).
bool isActionButton(const QObject* o)
{
    return qobject_cast<const QAbstractButton*>(o) && !qobject_cast<const QCheckBox*>(o)
        && !qobject_cast<const QRadioButton*>(o);
}

// The first input after `from` in the tab order that the clerk can type into in `window`, else null.
QWidget* nextInputAfter(QWidget* from, QWidget* window)
{
    int guard = 0;
    for (QWidget* w = from->nextInFocusChain(); w && w != from && guard < 10000; w = w->nextInFocusChain(), ++guard)
        if (isInput(w) && takesFocusIn(w, window) && w->isVisibleTo(window))
            return w;
    return nullptr;
}

// Where the focus goes back to in `window`: the control the clerk was last in, else the control
// holding it (a cell's editor gone, its grid), else the window's first input in its tab order.
QWidget* placeToGoBack(QWidget* window)
{
    for (QWidget* w = lastControls().value(window); w && w != window; w = w->parentWidget())
        if (!isActionButton(w) && takesFocusIn(w, window))
            return w;
    return nextInputAfter(window, window);
}

void watchWindow(QWindow* window)
{
    if (!window || window->property(WatchedProperty).toBool())
        return;
    window->setProperty(WatchedProperty, true);
    // What the window's focus rests on, followed while it is active and while it is not (a
    // message over it), since a control turned off hands the focus on either way.
    auto resting = std::make_shared<QPointer<QObject>>(window->focusObject());
    QObject::connect(window, &QWindow::focusObjectChanged, window, [resting](QObject* now) {
        const QPointer<QObject> was = *resting;
        *resting = now;
        if (auto* control = qobject_cast<QWidget*>(now); control && !isActionButton(control) && !control->isWindow()
                                                                 && !qobject_cast<QMdiSubWindow*>(control))
            remember(control);
        if (!was || !isActionButton(was))
            return;
        auto* button = static_cast<QWidget*>(was.data());
        QWidget* owner = windowOf(button);
        if (!owner->isVisible() || (button->isEnabled() && shownIn(button, owner)))
            return;
        // The button turned itself off or hid while it held the focus: Qt handed the focus on.
        // Once the action has run, unless the window has put the focus somewhere itself.
        QTimer::singleShot(0, owner, [resting, owner = QPointer<QWidget>(owner), handedTo = QPointer<QObject>(now)] {
            if (!owner || !owner->isVisible() || *resting != handedTo)
                return;
            if (QWidget* back = placeToGoBack(owner)) {
                EntryKeys::showTabOf(back);
                back->setFocus(Qt::OtherFocusReason);
            }
        });
    });
}

// A window of its own that the clerk works in (a dialog, the viewer, the main window): no menu,
// tooltip or other pop-up.
bool isWorkWindow(const QWidget* w)
{
    if (!w || !w->isWindow())
        return false;
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen && type != Qt::Desktop;
}

// The windows the clerk has worked in, the one now active last.
QList<QPointer<QWidget>>& activeWindows()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// Where the clerk goes on once `gone` has closed: the modal window up, else the window it was
// opened over (its parent's), else the window the clerk was in before it, the latest that still shows.
// (`gone` is compared only: it may be deleted by now.)
QWidget* windowToGoBackTo(const QWidget* gone, QWidget* openedOver)
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != gone && modal->isVisible())
        return modal;
    if (openedOver && openedOver != gone && openedOver->isVisible())
        return openedOver;
    const QList<QPointer<QWidget>>& windows = activeWindows();
    for (qsizetype i = windows.size() - 1; i >= 0; --i)
        if (QWidget* w = windows[i]; w && w != gone && w->isVisible() && isWorkWindow(w))
            return w;
    return nullptr;
}

// A window of its own that closes while the clerk works in it (a viewer, a dialog, a pick list)
// gives the keyboard back to the window the clerk was in before it, should nothing else take it. A
// desktop's window manager does that only for a window with a parent to return to, and without a
// window manager no one does: the report viewer (made without one) or the salary table over the
// notice left no window active and the focus nowhere, where the next key went to no window.
// Once the window system has had its say: a window it activated meanwhile, or one shown and not
// yet active (a window the closing one opened), keeps the keyboard.
void handBackAfter(QWidget* gone)
{
    const QPointer<QWidget> openedOver(gone->parentWidget() ? gone->parentWidget()->window() : nullptr);
    QTimer::singleShot(0, qApp, [gone = static_cast<const QWidget*>(gone), openedOver] {
        QWidget* active = QApplication::activeWindow();
        if (active && active != gone && active->isVisible())
            return;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != gone && isWorkWindow(top) && top->isVisible() && !activeWindows().contains(top))
                return;
        QWidget* back = windowToGoBackTo(gone, openedOver);
        if (!back)
            return;
        back->activateWindow();
        if (!back->focusWidget() || !back->isAncestorOf(back->focusWidget()))
            if (QWidget* place = placeToGoBack(back)) {
                EntryKeys::showTabOf(place);
                place->setFocus(Qt::ActiveWindowFocusReason);
            }
    });
}

class ClosingWindows final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Hide || !watched->isWidgetType())
            return false;
        auto* gone = static_cast<QWidget*>(watched);
        if (isWorkWindow(gone) && !activeWindows().isEmpty() && activeWindows().constLast() == gone)
            handBackAfter(gone);
        return false;
    }
};

void noteActive()
{
    QWidget* active = QApplication::activeWindow();
    if (!isWorkWindow(active))
        return;
    // The window system's activation of a window that has closed meanwhile (a viewer closed at
    // once) came after its closing: the activation goes back as from a window that closes.
    if (!active->isVisible()) {
        handBackAfter(active);
        return;
    }
    QList<QPointer<QWidget>>& windows = activeWindows();
    windows.removeIf([active](const QPointer<QWidget>& w) { return !w || w == active; });
    windows << active;
}

} // namespace

void watchProgram()
{
    static QPointer<QCoreApplication> watching;
    static ClosingWindows closing;
    if (!qApp || watching == qApp)
        return;
    watching = qApp;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, &watchWindow);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, &noteActive);
    qApp->installEventFilter(&closing);
    watchWindow(QGuiApplication::focusWindow());
    noteActive();
}

bool isReadOnlyBox(const QWidget* w)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(w))
        return box->isReadOnly();
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(w))
        return lines->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(w))
        return text->isReadOnly();
    return false;
}

QWidget* typingPlaceFrom(QWidget* control)
{
    if (!control || !isReadOnlyBox(control))
        return control;
    QWidget* next = nextInputAfter(control, windowOf(control));
    return next ? next : control;
}

void settleOpeningFocus(QWidget* window)
{
    static const char* const Settled = "focusHandBackOpened";
    if (window->property(Settled).toBool())
        return;
    // Once the window's own steps after its showing have run (a focus it sets itself), and once
    // its first activation gave the focus to a control: the first focus the window holds.
    QTimer::singleShot(0, window, [window] {
        QWidget* focus = window->focusWidget();
        if (window->property(Settled).toBool() || !focus || !window->isAncestorOf(focus) || !window->isVisible())
            return;
        window->setProperty(Settled, true);
        if (QWidget* place = typingPlaceFrom(focus); place != focus) {
            EntryKeys::showTabOf(place);
            place->setFocus(Qt::TabFocusReason);
        }
    });
}

QWidget* windowOf(QWidget* control)
{
    QWidget* w = control;
    while (w->parentWidget() && !w->isWindow() && !qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

bool isInput(const QWidget* w)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(w))
        return !box->isReadOnly();
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(w))
        return !lines->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(w))
        return !text->isReadOnly();
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QCheckBox*>(w)
        || qobject_cast<const QRadioButton*>(w);
}

} // namespace FocusHandBack
