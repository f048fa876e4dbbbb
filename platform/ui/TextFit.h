#pragma once
// Text that fits its box, or shows whole: a one-line box shows its text from the start when
// the window fills it or the user leaves it (a line edit would show the tail past its end,
// "SE1" for "NURSE1"), and a box or label whose text does not fit shows the whole text as its
// tooltip. The program's style attaches it to every line edit and label as they are first
// shown (ProgramStyle::polish), so every window has it without a line of its own.

#include <QStringList>

class QLabel;
class QLineEdit;
class QWidget;

namespace TextFit {

// Attaches to a line edit or a label; anything else, or a second attach, does nothing.
void attach(QWidget* widget);

// Makes a label or box at least as wide as the widest of the texts needs in its font: a locked
// description box shows every description of its list whole.
void reserveFor(QWidget* widget, const QStringList& texts);

// Whether the widget's whole text fits its room, in its font.
bool fits(const QLineEdit* box);
bool fits(const QLabel* label);

} // namespace TextFit
