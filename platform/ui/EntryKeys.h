#pragma once
// The keys of the entry windows, in one place so every window behaves alike:
// - Enter and Down go to the next field, Up to the previous one, in the window's focus
//   order (its own list when it set one with setOrder, else the tab order). Spin boxes and
//   combo boxes keep Up and Down for themselves; multi-line boxes keep all three. An option
//   group is one stop, at its chosen option, and the four arrows go from option to option
//   within it, choosing each (OptionGroups.h).
// - Esc closes the window, or runs the window's own leave routine.
// - A window hooks its own keys onto a control (Enter on a grid picks, F3 in a code box opens
//   its list, Enter on Save saves) or onto the whole window (F2 saves from anywhere), can
//   watch the characters typed into a box before the box takes them, and hears when a box
//   is left, a key is released in it, or the window becomes active.
// Everything is set up once, after the window has built its controls; nothing here needs
// a subclass or an event filter of the window's own.

#include <QKeyCombination>
#include <QList>
#include <functional>

class QString;
class QWidget;

namespace EntryKeys {

// Enter, Down and Up for one box.
void attach(QWidget* box);
// Enter, Down and Up for every entry box of the window as it stands (line edits, date
// boxes, spin boxes, combo boxes, check boxes, option buttons; each option group one stop of
// Tab at its chosen option, OptionGroups::keepOneStop), and Esc anywhere in it:
// onEscape runs when given, else the window closes (its frame, when it is a child window
// of the main window, Windows::closeWindow). The mnemonics of the window's buttons as they
// stand ("&Save": Alt+S) click them from anywhere in it, ahead of the main window's menu.
// Keys every window of the program has, installed or not, from the first use of these keys:
// Return on a focused push or tool button clicks it (unless the button has a Return of its own);
// in a window with a tab control Ctrl+Tab and Ctrl+Shift+Tab turn its pages from any control
// (a list's own Ctrl+Tab included), given to the window as it first shows; Shift+F10 and the
// Menu key open the right-click menu of a list (any control with a menu of the program's own),
// at its current row (elsewhere, and Shift+F10 in a window that has a Shift+F10 of its own, keep
// whatever the window does with them).
void install(QWidget* window, std::function<void()> onEscape = {});

// The window's own focus order, which Enter, Down and Up follow (and Tab too: the tab
// order is set to it). A move skips hidden and disabled controls, goes round from the end
// to the start, and brings forward the tab page (of any tab control, nested ones too) that
// holds the control it lands on. In a text or date box, Up does nothing at or before the
// place of `first` and Down nothing at or after the place of `last` (either may be null:
// no bound); check boxes move past both (option buttons keep the arrows in their group).
void setOrder(QWidget* window, const QList<QWidget*>& order, QWidget* first = nullptr, QWidget* last = nullptr);

// Moves the focus from `from` to the next (previous) control as Enter (Up) does there,
// after letting pending window events run (a box's own checks on leaving it).
void next(QWidget* from);
void previous(QWidget* from);

// Runs `action` when `key` is pressed in `control`: a key alone (Qt::Key_F3) or with its
// modifiers (Qt::CTRL | Qt::Key_A); the keypad's Enter counts as Enter (Qt::Key_Return).
// The key goes no further: it wins over the moves above and over the window's keys (Esc
// and onWindowKey). An empty action makes the key do nothing there.
void onKey(QWidget* control, QKeyCombination key, std::function<void()> action);
// Runs `action` when `key` (alone or with modifiers) is pressed anywhere in the window,
// whatever has the focus, even in a box that would take the key itself (Ctrl+A in a text
// box; the boxes the window holds when this is called). Setting a key again replaces its action.
void onWindowKey(QWidget* window, QKeyCombination key, std::function<void()> action);
// The same with the key and modifiers as one number (Qt::Key_F2 | Qt::ControlModifier).
void onKey(QWidget* control, int key, std::function<void()> action);
void onWindowKey(QWidget* window, int key, std::function<void()> action);
// Runs `action` with the text of every key that types into `box` (Backspace and Enter
// included), before the box takes the key: the text as the box's typed-text guards make it
// (TypedTextGuard). The key still goes into the box.
void onTyping(QWidget* box, std::function<void(const QString& typed)> action);
// The same, but a key that types a printable text goes no further: the action takes it (a
// grid whose typing opens its cell editor with the key in it). Enter, Tab, Esc and Backspace
// still go on to the control after the action.
void takeTyping(QWidget* box, std::function<void(const QString& typed)> action);
// Drops every key that would type into `box` a text that `accepts` refuses (the text as the
// box's guards make it; Backspace types "\b"): a box that takes digits only. Keys that type
// nothing (arrows, Delete), the keys that move or leave (Tab, Enter, Esc) and keys with Ctrl
// or Alt are never dropped. An empty test drops none.
void filterTyping(QWidget* box, std::function<bool(const QString& typed)> accepts);

// Runs `action` when `box` has lost the focus to another control: the user left it (a
// click, Tab, Enter, a move of the program's). Not when only its window stopped being the
// active one, nor when a popup (a menu, a list) took the focus for a moment.
void onFocusLeft(QWidget* box, std::function<void()> action);
// Runs `action` after a key was released in `box` (the box has taken the key by then); a
// window key or a key of the box's own (onKey) is an action of its own, not typing, and runs none.
void onKeyReleased(QWidget* box, std::function<void()> action);
// Runs `action` every time `window` becomes the active window of the program. A window
// kept in a frame of the main window is activated through its frame instead.
void onActivated(QWidget* window, std::function<void()> action);

// Brings forward every tab page that holds `control`, outermost first.
void showTabOf(QWidget* control);

} // namespace EntryKeys
