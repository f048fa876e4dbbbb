#pragma once
// The looks every entry box shares: a pale background with black text, and while it has
// the focus a light blue background with dark blue text and all of its text selected. The
// other controls the keyboard reaches show the focus too: a button's face and a check box's or
// option button's caption take the same light blue and dark blue, so the clerk always sees
// where Return goes (a list grid shows its selection grey without the focus: FlexGrid).

#include "WindowColours.h"

class QWidget;

namespace FocusColours {

inline const QColor& Background = WindowColours::EntryBackground;
inline const QColor& Text = WindowColours::EntryText;
inline const QColor& FocusBackground = WindowColours::FocusBackground;
inline const QColor& FocusText = WindowColours::FocusText;

// Gives one box the pale look now and the focus look whenever it has the focus.
void attach(QWidget* box);
// Whether a control is an entry box that takes the looks: a line edit (not a combo box's own),
// a spin box, a combo box (a drop-down list without typing too) or a multi-line text box.
bool isEntryBox(const QWidget* w);
// attach() for every entry box inside the window as it stands: line edits (date boxes
// included), spin boxes, combo boxes and multi-line text boxes.
void attachAll(QWidget* window);
// The focus look of a push or tool button, check box or option button; other widgets are left
// alone. The program's style gives it to every such
// control as it polishes it, so no window asks for it.
void attachControl(QWidget* control);

} // namespace FocusColours
