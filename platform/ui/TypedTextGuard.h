#pragma once
// The guards on what users type into a box, switched per box: a typed apostrophe becomes a
// backquote, and typed letters become capitals. Only keys typed are changed; text a window
// puts into the box itself stays as it is.

#include <QString>

class QWidget;

namespace TypedTextGuard {

enum Guard { None = 0, ApostropheToBackquote = 1, UpperCase = 2, Both = ApostropheToBackquote | UpperCase };

// Sets the box's guards (None switches them off).
void set(QWidget* box, int guards);
int of(const QWidget* box);
// What the guards make of typed text.
QString apply(const QString& typed, int guards);

} // namespace TypedTextGuard
