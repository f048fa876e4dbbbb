#pragma once
// The keyboard stays where the clerk works after a button's own action. A button that turns
// itself off or hides while it holds the focus (Save once the record is stored, Remove once the
// row is gone, OK once its work is done), before or after the message that says so, would hand
// the focus on to the next control of the tab chain, often Close or Exit, where the next Return
// or Space ends the window, or to nothing. Instead the focus goes back to the control the clerk
// was last in within that window (a box, read-only ones included, a list, a check box or an
// option; never a button), or the control holding it when it has gone (the grid under a cell's
// editor), else to the window's first input in its tab order. A window that puts the focus
// somewhere itself during or right after the action keeps its choice; so does a refusal that
// names its box (SaveCycle). A message box gives the keyboard back to the window that asked
// (ShowMessage), to the control that held it there; any window of its own that closes while the
// clerk is in it (a dialog, a pick list, the report viewer) gives the activation back to the
// window it was opened over, should nothing else take it.

class QWidget;

namespace FocusHandBack {

// Watches every window of the program from now on (once; EntryKeys sets it going with the
// first window's keys): a window is watched from the first time it becomes the active one,
// and keeps being watched while another window (a message over it) is active. A window that
// closes while active hands the activation back (see above: to the modal window up, else its
// parent's window, else the latest window the clerk was in that still shows), unless the window
// system activated another meanwhile or a window shown since is still to be activated.
void watchProgram();

// The window a control belongs to: the window in a frame of the main window's area, else its
// top-level window.
QWidget* windowOf(QWidget* control);

// As a window first shows or is first activated: when the first focus it holds lands on a box
// the clerk cannot type into (a read-only number at its top), it goes on to the window's first
// input after it in its tab order instead.
void settleOpeningFocus(QWidget* window);
// Where the clerk types on from `control`: itself, unless it is a box the clerk cannot type
// into, then the next input after it in its window's tab order.
QWidget* typingPlaceFrom(QWidget* control);

// Whether `w` is an input the clerk works in: a box one types into, a list, a drop-down list, a
// check box or an option (where the focus goes when the window has no control of the clerk's
// to go back to).
bool isInput(const QWidget* w);

} // namespace FocusHandBack
