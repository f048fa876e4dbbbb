#pragma once
// Option buttons that choose one of several (the rater, a scale value, "All"/"Choose one"), as
// the desktop has them, for the key helper (EntryKeys):
// - the group is one stop of Tab and Enter, at its chosen option (the first that shows when
//   none is chosen yet), however the option came to be chosen (a click, a key, the window's
//   own load);
// - the arrow keys, all four, go from option to option within the group, round from the last
//   to the first, choosing each as they land on it (as a click would: the window hears it).
// A group is the options of one QButtonGroup that keeps one chosen, or else the auto-exclusive
// options of one parent widget, as Qt groups them.

#include <QList>

class QAbstractButton;
class QWidget;

namespace OptionGroups {

// The options of the group `option` belongs to, in their order; empty when it is no option
// of a group (a check box, a lone option).
QList<QAbstractButton*> groupOf(const QWidget* option);

// The option where Tab and Enter enter the group: the chosen one when it shows and is
// enabled, else the first option that does; null when none does.
QAbstractButton* stopOf(const QList<QAbstractButton*>& group);

// Keeps each option group of the window one stop of Tab at its chosen option, now and as the
// choice changes.
void keepOneStop(QWidget* window);

// Puts the stop of each option group of `window` on its chosen option again. A window
// that shows a stored choice with the options' signals blocked (so that showing it runs none of
// the choice's own work) changes no stop by itself: the key helper calls this before Tab and
// Shift+Tab move the focus, so the keyboard enters a group at the option shown.
void placeStops(QWidget* window);

// An arrow key in option `from`: the focus and the choice go to the next option of its group
// (the previous one going back), round at the ends. False when `from` is in no group.
bool step(QWidget* from, bool forward);

} // namespace OptionGroups
