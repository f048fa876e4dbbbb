#pragma once
// The keys of the entry windows: Enter and Down go to the next field, Up to the previous
// one, in the focus order the window sets; Esc closes the window. Spin boxes and combo
// boxes keep Up and Down for themselves; multi-line boxes keep all three.

#include <functional>

class QWidget;

namespace EntryKeys {

// Enter, Down and Up for one box.
void attach(QWidget* box);
// Enter, Down and Up for every entry box of the window as it stands (line edits, date
// boxes, spin boxes, combo boxes, check boxes, option buttons), and Esc anywhere in it:
// onEscape runs when given, else the window closes (its frame, when it is a child window
// of the main window, Windows::closeWindow).
void install(QWidget* window, std::function<void()> onEscape = {});

} // namespace EntryKeys
