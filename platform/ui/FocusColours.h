#pragma once
// The looks every entry box shares: a pale background with black text, and while it has
// the focus a light blue background with dark blue text and all of its text selected.

#include <QColor>

class QWidget;

namespace FocusColours {

inline const QColor Background(242, 240, 255);
inline const QColor Text(0, 0, 0);
inline const QColor FocusBackground(174, 220, 242);
inline const QColor FocusText(0, 0, 128);

// Gives one box the pale look now and the focus look whenever it has the focus.
void attach(QWidget* box);
// attach() for every entry box inside the window as it stands: line edits (date boxes
// included), spin boxes, combo boxes and multi-line text boxes.
void attachAll(QWidget* window);

} // namespace FocusColours
