#pragma once
// Text that fits its box, or shows whole: a one-line box shows its text from the start when
// the window fills it or the user leaves it (a line edit would show the tail past its end,
// "SE1" for "NURSE1"), a label whose text does not fit ends what it shows with "..." (on its
// last line that shows, when it wraps) instead of cutting letters or lines, and a box or
// label whose text does not fit shows the whole text as its tooltip. The program's style
// attaches it to every line edit and label as they are first shown (ProgramStyle::polish), so
// every window has it without a line of its own.

#include <QStringList>

class QLabel;
class QLineEdit;
class QWidget;

namespace TextFit {

// Attaches to a line edit or a label; anything else, or a second attach, does nothing.
void attach(QWidget* widget);

// Makes a label or box at least as wide as the widest of the texts needs in its font, up to
// MostReserved: a locked description box shows the descriptions of its list whole, and a
// site's long description (a department of sixty letters) does not widen the window past the
// screen; it ends in "..." with the whole text at hand.
void reserveFor(QWidget* widget, const QStringList& texts);
// The most reserveFor makes a widget need across: some thirty capitals in its font.
int mostReserved(const QWidget* widget);

// Makes a label that wraps its text as high as `lines` lines of it need, no more and no less:
// a description that goes on into a second line shows whole instead of cut at top and bottom,
// and a longer one ends in "..." instead of pushing the controls below it over each other.
void reserveLines(QLabel* label, int lines);

// Whether the widget's whole text fits its room, in its font (a label that wraps: across its
// lines, as high as it is).
bool fits(const QLineEdit* box);
bool fits(const QLabel* label);
// A one-line label too small for its text cuts it in its middle instead of its end, so both
// ends stay in view (the status line's company and its user).
void cutInMiddle(QLabel* label);
// What a label shows of its plain text: the whole when it fits, else the text cut with "...".
QString shownText(const QLabel* label);
// Whether the label shows its text cut with "..." and its whole text as its tooltip: attached,
// its text longer than its room.
bool endsInDots(const QLabel* label);

} // namespace TextFit
