#pragma once
// A code box whose typed code is looked up once the clerk leaves the box (Tab, Enter, a click
// elsewhere, a button's key), as a picked code is at once: its description never stays blank
// or stale beside a code the clerk typed. For the boxes a window keeps itself; the record
// binder's code boxes do the same (RecordBoxes).

#include <functional>

class QLineEdit;

namespace TypedCode {

// Runs `lookUp` when `box` is left after the clerk typed in it since the last look-up.
void lookUpOnLeaving(QLineEdit* box, std::function<void()> lookUp);

} // namespace TypedCode
