#pragma once
// A date box whose typing names no real day ("02/31/2024", "13/45/2024", a date typed in part)
// reads as no date at all (DateBox::date). A save that reads its date boxes so refuses such a
// box first, naming it, so a date the clerk typed is never saved as no date.

#include "SaveCycle.h"

#include <optional>

class QWidget;

// The first enabled date box in `window` that holds something typed naming no real day:
// "<its caption> is not a valid date (MM/DD/YYYY).", the focus going back to it; none when
// every date box is empty or names a day.
std::optional<SaveRefusal> RefuseDateNamingNoDay(QWidget* window);
