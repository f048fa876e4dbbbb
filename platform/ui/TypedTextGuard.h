#pragma once
// The guards on what users type into a box, switched per box: a typed apostrophe becomes a
// backquote, and typed letters become capitals. Only keys typed are changed; text a window
// puts into the box itself stays as it is.

#include <QString>

class QPlainTextEdit;
class QWidget;

namespace TypedTextGuard {

enum Guard { None = 0, ApostropheToBackquote = 1, UpperCase = 2, Both = ApostropheToBackquote | UpperCase };

// Sets the box's guards (None switches them off).
void set(QWidget* box, int guards);
int of(const QWidget* box);
// What the guards make of typed text.
QString apply(const QString& typed, int guards);
// A multi-line box has no maximum length of its own: what the user types or pastes past
// `maximum` characters is dropped (the excess just before the cursor, where it went in).
// Text the window puts into the box itself is left whole, as for the guards above.
void limitLength(QPlainTextEdit* box, int maximum);

} // namespace TypedTextGuard
