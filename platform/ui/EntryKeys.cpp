#include "EntryKeys.h"

#include "DatabaseGuard.h"
#include "FocusHandBack.h"
#include "OptionGroups.h"
#include "TypedTextGuard.h"
#include "WindowRegistry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace EntryKeys {

namespace {

// What one control does with its keys beyond the shared moves.
struct ControlHooks {
    bool moves = false;                                   // attach(): Enter, Down, Up move on
    QHash<int, std::function<void()>> keys;               // onKey(), by key and modifiers
    QSet<int> claimed;                                     // window keys the control lets through (onWindowKey)
    std::function<void(const QString&)> typing;           // onTyping(), takeTyping()
    bool typingTaken = false;                              // takeTyping(): a printable key goes no further
    std::function<bool(const QString&)> accepts;          // filterTyping()
    std::function<void()> focusLeft;                      // onFocusLeft()
    std::function<void()> keyReleased;                    // onKeyReleased()
    std::function<void()> activated;                      // onActivated()
};

struct WindowOrder {
    QList<QPointer<QWidget>> controls;
    QPointer<QWidget> first;
    QPointer<QWidget> last;
};

// A box whose input mask takes digits alone (a date, a year) takes no other printable key: the
// box would first drop the text chosen in it for the key, then refuse the key, and be left
// empty ("06/20/2021" gone for a letter typed over it).
bool refusedByDigitMask(const QObject* watched, const QString& typed)
{
    const auto* box = qobject_cast<const QLineEdit*>(watched);
    if (!box || box->inputMask().isEmpty() || typed.isEmpty() || !typed.at(0).isPrint())
        return false;
    const QString mask = box->inputMask().section(QLatin1Char(';'), 0, 0);
    for (const QChar c : mask)
        if (QStringLiteral("AaNnXxHhBb").contains(c))
            return false;   // the mask takes more than digits
    return !typed.at(0).isDigit();
}

QHash<const QObject*, ControlHooks>& hooks()
{
    static QHash<const QObject*, ControlHooks> all;
    return all;
}

QHash<const QObject*, WindowOrder>& orders()
{
    static QHash<const QObject*, WindowOrder> all;
    return all;
}

// The shortcuts of the window keys, one per key and window.
QHash<const QObject*, QHash<int, QShortcut*>>& windowShortcuts()
{
    static QHash<const QObject*, QHash<int, QShortcut*>> all;
    return all;
}

// The entries above live as long as their widget.
void forgetOnDestroy(QObject* object, QHash<const QObject*, ControlHooks>* controls, QHash<const QObject*, WindowOrder>* windows)
{
    if (object->property("entryKeysWatched").toBool())
        return;
    object->setProperty("entryKeysWatched", true);
    QObject::connect(object, &QObject::destroyed, [controls, windows](QObject* gone) {
        if (controls)
            controls->remove(gone);
        if (windows)
            windows->remove(gone);
        windowShortcuts().remove(gone);
    });
}

ControlHooks& hooksOf(QWidget* control)
{
    forgetOnDestroy(control, &hooks(), &orders());
    return hooks()[control];
}

// Keypad Enter is Enter.
int plainKey(int key)
{
    return key == Qt::Key_Enter ? Qt::Key_Return : key;
}

// A key with its Shift, Ctrl, Alt and Meta (the keypad's mark aside), as one number.
int combined(int key, Qt::KeyboardModifiers modifiers)
{
    return plainKey(key)
        | int(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}


// A control the user types text into.
bool takesText(const QObject* control)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return !box->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->isEditable();
    return qobject_cast<const QAbstractSpinBox*>(control) || control->inherits("QPlainTextEdit")
        || control->inherits("QTextEdit");
}

bool unmodified(const QKeyEvent* key)
{
    return !(key->modifiers() & ~Qt::KeypadModifier);
}

bool keepsUpDown(const QObject* box)
{
    return qobject_cast<const QAbstractSpinBox*>(box) || qobject_cast<const QComboBox*>(box);
}

// The nearest window around the control that set its own order, with the control's place in it.
const WindowOrder* orderAround(const QWidget* control, int* place)
{
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        const auto found = orders().constFind(w);
        if (found == orders().constEnd())
            continue;
        *place = int(found->controls.indexOf(const_cast<QWidget*>(control)));
        return &*found;
    }
    *place = -1;
    return nullptr;
}

int placeIn(const WindowOrder& order, const QWidget* control)
{
    return control ? int(order.controls.indexOf(const_cast<QWidget*>(control))) : -1;
}

void move(QWidget* from, bool forward)
{
    QPointer<QWidget> guarded(from);
    QCoreApplication::processEvents();
    if (!guarded)
        return;
    int place = -1;
    const WindowOrder* order = orderAround(from, &place);
    if (!order || place < 0) {
        QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                      forward ? Qt::NoModifier : Qt::ShiftModifier);
        QCoreApplication::sendEvent(guarded, &tab);
        return;
    }
    const int count = int(order->controls.size());
    const QList<QAbstractButton*> leftGroup = OptionGroups::groupOf(from);
    for (int tries = 1; tries < count; ++tries) {
        QWidget* next = order->controls[((place + (forward ? tries : -tries)) % count + count) % count];
        if (!next || !next->isEnabled() || next->isHidden())
            continue;
        // An option group is one stop, at its chosen option, as it is for Tab.
        if (const QList<QAbstractButton*> group = OptionGroups::groupOf(next);
            !group.isEmpty() && (group == leftGroup || OptionGroups::stopOf(group) != next))
            continue;
        showTabOf(next);
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
}

// Up and Down stop at the window's first and last places in the boxes where one types.
bool stopsHere(QWidget* box, bool forward)
{
    if (!qobject_cast<QLineEdit*>(box))
        return false;
    int place = -1;
    const WindowOrder* order = orderAround(box, &place);
    if (!order || place < 0)
        return false;
    const int bound = placeIn(*order, forward ? order->last.data() : order->first.data());
    return bound >= 0 && (forward ? place >= bound : place <= bound);
}

class ControlKeys final : public QObject {
    // Focus left, key released, window activated: told to the hook, the event goes on.
    static void notify(const ControlHooks& hooks, QObject* watched, QEvent* event)
    {
        std::function<void()> action;
        switch (event->type()) {
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                action = hooks.focusLeft;
            break;
        }
        case QEvent::KeyRelease:
            action = hooks.keyReleased;
            break;
        case QEvent::WindowActivate:
            if (static_cast<QWidget*>(watched)->isWindow())
                action = hooks.activated;
            break;
        default:
            break;
        }
        // A copy: the action may replace the hooks (or end the control).
        if (action)
            DatabaseGuard::run(action);
    }

public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        const bool press = type == QEvent::KeyPress;
        if (!press && type != QEvent::ShortcutOverride && type != QEvent::FocusOut && type != QEvent::KeyRelease
            && type != QEvent::WindowActivate)
            return false;
        const auto found = hooks().constFind(watched);
        if (found == hooks().constEnd())
            return false;
        // An open pop-up menu takes its own keys: Esc there closes the menu, not the window.
        if ((press || type == QEvent::ShortcutOverride) && qobject_cast<QMenu*>(watched))
            return false;
        if (!press && type != QEvent::ShortcutOverride) {
            // A key the window or the control took for an action (F2, F4, F3 in a code box)
            // is no key of the box's when it is released.
            if (type == QEvent::KeyRelease) {
                const auto* released = static_cast<QKeyEvent*>(event);
                const int code = combined(released->key(), released->modifiers());
                if (found->claimed.contains(code) || found->keys.contains(code))
                    return false;
            }
            notify(*found, watched, event);
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        const int code = plainKey(key->key());
        const int withModifiers = combined(key->key(), key->modifiers());

        // A key of the control's own wins over the window's shortcuts (Esc, F2).
        if (found->keys.contains(withModifiers)) {
            event->accept();
            if (press)
                if (const std::function<void()> action = found->keys.value(withModifiers))
                    DatabaseGuard::run(action);
            return true;
        }
        // A window key wins over the control's own use of it (Ctrl+A in a text box): the
        // control does not get to claim it, so the window's shortcut runs.
        if (!press)
            return found->claimed.contains(withModifiers);
        // A window key that no shortcut took (the focus outside the window): run it here.
        if (found->claimed.contains(withModifiers)) {
            for (const QObject* w = watched; w; w = w->parent())
                if (QShortcut* shortcut = windowShortcuts().value(w).value(withModifiers)) {
                    emit shortcut->activated();
                    return true;
                }
        }
        const bool moves = found->moves;
        // A key the box's guards change comes again as the guarded key (TypedTextGuard): the
        // box's typing is told once, with what the box takes.
        const QString typed = key->text();
        // Alt with a letter is a command key, never typing: a box does not take one that no
        // button or menu of the window answered (Alt+P types no "P" into a code box).
        const Qt::KeyboardModifiers held = key->modifiers();
        if ((held & Qt::AltModifier) && !(held & Qt::ControlModifier) && !typed.isEmpty() && typed.at(0).isPrint()
            && takesText(watched))
            return true;
        const bool types = !typed.isEmpty()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            && TypedTextGuard::apply(typed, TypedTextGuard::of(static_cast<QWidget*>(watched))) == typed;
        // Tab, Enter and Esc type a control character, but they move or leave: a box that takes
        // digits only still lets them through (only Backspace is the box's own to refuse).
        const bool movesOn = typed.size() == 1 && typed.at(0).unicode() < 0x20 && typed.at(0) != QLatin1Char('\b');
        if (types && !movesOn && ((found->accepts && !found->accepts(typed)) || refusedByDigitMask(watched, typed)))
            return true;
        if (types && found->typing) {
            const std::function<void(const QString&)> typing = found->typing;
            const bool taken = found->typingTaken && typed.at(0).isPrint();
            DatabaseGuard::run([&] { typing(typed); });
            if (taken)
                return true;
        }
        if (!moves || !unmodified(key))
            return false;
        auto* box = static_cast<QWidget*>(watched);
        if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->view() && combo->view()->isVisible())
            return false;   // an open list takes its own keys
        // The arrows go from option to option within an option group.
        if ((code == Qt::Key_Up || code == Qt::Key_Down || code == Qt::Key_Left || code == Qt::Key_Right)
            && OptionGroups::step(box, code == Qt::Key_Down || code == Qt::Key_Right))
            return true;
        switch (code) {
        case Qt::Key_Return:
            move(box, true);
            return true;
        case Qt::Key_Down:
        case Qt::Key_Up: {
            if (keepsUpDown(box))
                return false;
            const bool forward = code == Qt::Key_Down;
            if (!stopsHere(box, forward))
                move(box, forward);
            return true;
        }
        default:
            return false;
        }
    }
};

ControlKeys& controlKeys()
{
    static ControlKeys filter;
    return filter;
}

void watchProgram();

void watch(QWidget* control)
{
    // Installing again moves the one filter to the front; it is never installed twice.
    control->installEventFilter(&controlKeys());
    // The keys' windows keep the focus where the clerk works when a button turns itself off,
    // and every window has the program's keys.
    FocusHandBack::watchProgram();
    watchProgram();
}

bool isEntryBox(QWidget* w)
{
    if (qobject_cast<QLineEdit*>(w))
        return !qobject_cast<QComboBox*>(w->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget());
    if (qobject_cast<QAbstractButton*>(w))
        return w->inherits("QCheckBox") || w->inherits("QRadioButton");
    return qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w);
}

// The window's own mnemonics (Alt+S for "&Save") are keys of every control in it, so they win
// over the main window's menu of the same letter while the focus is in the window. A button
// hidden or disabled at the time does nothing; the key still goes no further.
void ownMnemonics(QWidget* window)
{
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    controls << window;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        if (mnemonic.isEmpty())
            continue;
        const int key = combined(mnemonic[0].key(), mnemonic[0].keyboardModifiers());
        QPointer<QAbstractButton> guarded(button);
        const std::function<void()> click = [guarded] {
            if (guarded && guarded->isVisible() && guarded->isEnabled()) {
                guarded->setFocus(Qt::ShortcutFocusReason);
                guarded->click();
            }
        };
        for (QWidget* control : controls) {
            ControlHooks& h = hooksOf(control);
            if (!h.keys.contains(key)) {
                h.keys.insert(key, click);
                watch(control);
            }
        }
    }
}

// Ctrl+Tab and Ctrl+Shift+Tab turn the pages of the tab control that holds the focus (the
// window's first one when the focus is in none); past the last (first) page of a tab control
// that stands on a page of another, the other one turns, so the keys never stay caught in
// the inner pages (the employee file's "Dates 1" and "Dates 2"); the outermost goes round.
// The focus goes to the first control of the page shown. They are the window's keys, so they
// win over the main window's area, which would take them to go from window to window.
void turnPage(QWidget* window, int step)
{
    QList<QTabWidget*> holding;   // innermost first
    for (QWidget* w = QApplication::focusWidget(); w && w != window; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            holding << tabs;
    if (holding.isEmpty())
        if (auto* tabs = window->findChild<QTabWidget*>())
            holding << tabs;
    for (int level = 0; level < holding.size(); ++level) {
        QTabWidget* tabs = holding[level];
        const bool outermost = level == holding.size() - 1;
        const int count = tabs->count();
        int page = -1;
        for (int tries = 1; tries < count + (outermost ? 0 : 1); ++tries) {
            const int candidate = tabs->currentIndex() + step * tries;
            if (!outermost && (candidate < 0 || candidate >= count))
                break;   // past this control's edge: the one around it turns
            const int wrapped = (candidate % count + count) % count;
            if (tabs->isTabEnabled(wrapped) && tabs->isTabVisible(wrapped)) {
                page = wrapped;
                break;
            }
        }
        if (page < 0)
            continue;
        tabs->setCurrentIndex(page);
        QWidget* shown = tabs->currentWidget();
        // The page's first control in the window's own order, when it set one.
        int place = -1;
        if (const WindowOrder* order = orderAround(window, &place))
            for (const QPointer<QWidget>& w : order->controls)
                if (w && shown->isAncestorOf(w) && w->isEnabled() && w->isVisible()) {
                    w->setFocus(Qt::TabFocusReason);
                    return;
                }
        // Else its first control in the focus chain, a tab control on it (and its tab bar) aside.
        for (QWidget* w = shown->nextInFocusChain(); w && w != shown; w = w->nextInFocusChain())
            if (shown->isAncestorOf(w) && w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus)
                && !qobject_cast<QTabBar*>(w) && !qobject_cast<QTabWidget*>(w)) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        return;
    }
}

// A tab control of the window's own (not one of a window inside it, in the main window's area).
bool holdsTabs(QWidget* window)
{
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
        if (FocusHandBack::windowOf(tabs) == window)
            return true;
    return false;
}

void turnPagesByKeys(QWidget* window)
{
    const int ctrlTab = combined(Qt::Key_Tab, Qt::ControlModifier);
    if (windowShortcuts().value(window).contains(ctrlTab) || !holdsTabs(window))
        return;
    QPointer<QWidget> guarded(window);
    onWindowKey(window, QKeyCombination(Qt::ControlModifier, Qt::Key_Tab), [guarded] {
        if (guarded)
            turnPage(guarded, 1);
    });
    for (const Qt::Key key : {Qt::Key_Backtab, Qt::Key_Tab})
        onWindowKey(window, QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, key), [guarded] {
            if (guarded)
                turnPage(guarded, -1);
        });
}

// Whether `w` has a right-click menu the program made (a list's pop-up): a control asks for its
// right clicks only to show one.
bool hasOwnMenu(const QWidget* w)
{
    switch (w->contextMenuPolicy()) {
    case Qt::CustomContextMenu:
        return true;
    case Qt::ActionsContextMenu:
        return !w->actions().isEmpty();
    default:
        return false;
    }
}

// Shift+F10 and the Menu key open the right-click menu of the control with the focus, at its
// current row in a list, as the desktop does: the event a right click sends, from the keyboard.
void openMenuByKey(QWidget* w)
{
    // A list's menu is placed as a click on its rows places it: in the rows' own coordinates.
    QPoint at = w->rect().center();
    const QWidget* place = w;
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
        const QRect cell = view->visualRect(view->currentIndex());
        at = cell.isValid() ? cell.center() : QPoint(view->viewport()->width() / 2, 0);
        place = view->viewport();
    }
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, place->mapToGlobal(at));
    QCoreApplication::sendEvent(w, &event);
}

// The Menu key, and Shift+F10 where the window has no Shift+F10 of its own (the history lists
// pick a department by F10 with whatever is held, and keep doing so).
bool isMenuKey(const QKeyEvent* key, const QObject* in)
{
    if (key->key() == Qt::Key_Menu && !(key->modifiers() & ~Qt::KeypadModifier))
        return true;
    const int shiftF10 = combined(Qt::Key_F10, Qt::ShiftModifier);
    if (combined(key->key(), key->modifiers()) != shiftF10)
        return false;
    for (const QObject* w = in; w; w = w->parent())
        if (windowShortcuts().value(w).contains(shiftF10))
            return false;
    return true;
}

// Tab and Shift+Tab enter an option group at its stop: the stops are put on the options the
// window shows chosen first, however it chose them (a stored choice shown quietly included).
void placeStopsBeforeTab(QWidget* focus, const QKeyEvent* key)
{
    if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) || (key->modifiers() & Qt::ControlModifier))
        return;
    if (QWidget* window = FocusHandBack::windowOf(focus))
        OptionGroups::placeStops(window);
}

// Keys every window has, however it was built, installed once for the whole program:
// - Shift+F10 and the Menu key open a list's right-click menu (other controls keep the keys,
//   and so does a window with a Shift+F10 of its own: the Menu key opens its lists' menus).
// - Return (and the keypad's Enter) on a focused push or tool button clicks it, as Space does,
//   in a dialog or not, whenever the button was made (a report's filter buttons are made again
//   for each report); a button with a Return of its own (onKey) keeps it.
// - A window that first shows with the focus on a box the clerk cannot type into has it on its
//   first input instead (FocusHandBack::settleOpeningFocus).
// - A window with a tab control gets the page keys above as it first shows, so Ctrl+Tab turns
//   its pages from every control on them (a list included, whose own Ctrl+Tab would leave it),
//   whether or not the window installed its keys.
class ProgramKeys final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::WindowActivate && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (FocusHandBack::windowOf(w) == w)
                FocusHandBack::settleOpeningFocus(w);
            return false;
        }
        if (type == QEvent::Show) {
            if (watched->isWidgetType()) {
                auto* w = static_cast<QWidget*>(watched);
                if (FocusHandBack::windowOf(w) == w) {
                    turnPagesByKeys(w);
                    FocusHandBack::settleOpeningFocus(w);
                }
            }
            return false;
        }
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
            return false;
        if (type == QEvent::KeyPress && watched == QApplication::focusWidget())
            placeStopsBeforeTab(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
        if (watched->isWidgetType() && hasOwnMenu(static_cast<QWidget*>(watched)) && isMenuKey(static_cast<QKeyEvent*>(event), watched)) {
            event->accept();
            if (type == QEvent::KeyPress)
                DatabaseGuard::run([w = static_cast<QWidget*>(watched)] { openMenuByKey(w); });
            return true;
        }
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || button->inherits("QCheckBox") || button->inherits("QRadioButton"))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (combined(key->key(), key->modifiers()) != Qt::Key_Return)
            return false;
        if (const auto found = hooks().constFind(watched); found != hooks().constEnd() && found->keys.contains(Qt::Key_Return))
            return false;   // the button's own Return
        event->accept();
        if (type == QEvent::KeyPress && button->isVisible() && button->isEnabled())
            DatabaseGuard::run([button] { button->click(); });
        return true;
    }
};

void watchProgram()
{
    static QPointer<QCoreApplication> watching;
    static ProgramKeys keys;
    if (!qApp || watching == qApp)
        return;
    watching = qApp;
    qApp->installEventFilter(&keys);
}

} // namespace

void attach(QWidget* box)
{
    hooksOf(box).moves = true;
    watch(box);
}

void install(QWidget* window, std::function<void()> onEscape)
{
    for (QWidget* child : window->findChildren<QWidget*>())
        if (isEntryBox(child))
            attach(child);
    OptionGroups::keepOneStop(window);
    ownMnemonics(window);
    turnPagesByKeys(window);
    onWindowKey(window, Qt::Key_Escape, [window, onEscape = std::move(onEscape)] {
        if (onEscape)
            onEscape();
        else
            Windows::closeWindow(window);
    });
}

void setOrder(QWidget* window, const QList<QWidget*>& order, QWidget* first, QWidget* last)
{
    forgetOnDestroy(window, &hooks(), &orders());
    WindowOrder& o = orders()[window];
    o.controls.clear();
    for (QWidget* w : order)
        o.controls << w;
    o.first = first;
    o.last = last;
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void next(QWidget* from)
{
    move(from, true);
}

void previous(QWidget* from)
{
    move(from, false);
}

void onKey(QWidget* control, QKeyCombination key, std::function<void()> action)
{
    hooksOf(control).keys.insert(combined(key.key(), key.keyboardModifiers()), std::move(action));
    watch(control);
}

void onWindowKey(QWidget* window, QKeyCombination key, std::function<void()> action)
{
    const int code = combined(key.key(), key.keyboardModifiers());
    hooksOf(window).claimed.insert(code);
    watch(window);
    for (QWidget* child : window->findChildren<QWidget*>()) {
        hooksOf(child).claimed.insert(code);
        watch(child);
    }
    // Set again, a window key takes the new action (two shortcuts of one key would both stay quiet).
    forgetOnDestroy(window, &hooks(), &orders());
    if (QShortcut* earlier = windowShortcuts()[window].take(code))
        delete earlier;
    auto* shortcut = new QShortcut(QKeySequence(QKeyCombination::fromCombined(code)), window);
    windowShortcuts()[window].insert(code, shortcut);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    // While a dialog of its own is up (a message box, a pick list), the window's keys are the dialog's.
    QObject::connect(shortcut, &QShortcut::activated, window, [window, action = std::move(action)] {
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != window->window() && !modal->isAncestorOf(window))
            return;
        DatabaseGuard::run(action);
    });
}

void onKey(QWidget* control, int key, std::function<void()> action)
{
    onKey(control, QKeyCombination::fromCombined(key), std::move(action));
}

void onWindowKey(QWidget* window, int key, std::function<void()> action)
{
    onWindowKey(window, QKeyCombination::fromCombined(key), std::move(action));
}

void filterTyping(QWidget* box, std::function<bool(const QString& typed)> accepts)
{
    hooksOf(box).accepts = std::move(accepts);
    watch(box);
}

void onTyping(QWidget* box, std::function<void(const QString& typed)> action)
{
    hooksOf(box).typing = std::move(action);
    watch(box);
}

void takeTyping(QWidget* box, std::function<void(const QString& typed)> action)
{
    ControlHooks& hooks = hooksOf(box);
    hooks.typing = std::move(action);
    hooks.typingTaken = true;
    watch(box);
}

void onFocusLeft(QWidget* box, std::function<void()> action)
{
    hooksOf(box).focusLeft = std::move(action);
    watch(box);
}

void onKeyReleased(QWidget* box, std::function<void()> action)
{
    hooksOf(box).keyReleased = std::move(action);
    watch(box);
}

void onActivated(QWidget* window, std::function<void()> action)
{
    hooksOf(window).activated = std::move(action);
    watch(window);
}

void showTabOf(QWidget* control)
{
    QList<QPair<QTabWidget*, QWidget*>> pages;
    for (QWidget* w = control; w && w->parentWidget(); w = w->parentWidget())
        if (qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()))
                pages.prepend({tabs, w});
    for (const auto& [tabs, page] : pages)
        tabs->setCurrentWidget(page);
}

} // namespace EntryKeys
