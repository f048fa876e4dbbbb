#pragma once
// The mark of a box a clerk types a figure into (an amount, a rate, a number of days): the form
// builder's amount boxes carry it, and a window marks its own figure boxes so. Such a box keeps
// what was typed that is no figure, for the window's save to refuse it by the box's name; the
// checks over every window find the figure boxes by this mark.

class QWidget;

namespace FigureBox {

void mark(QWidget* box);
bool is(const QWidget* box);

} // namespace FigureBox
