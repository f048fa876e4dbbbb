#pragma once
// Whether a window fits the screen it is used on: its frame lies on the screen (a window of
// its own with room for the title bar the window manager adds), every button lies inside the
// frame unclipped by what holds it, every caption, heading, frame title, tab, button and box
// shows its text whole (a caption of two lines, its longer line), and so does every cell of a
// list, whose columns lie inside it; no toolbar hides buttons behind its arrow. Each problem is
// one line naming the control and what is wrong.

#include <QRect>
#include <QStringList>

class QWidget;

QStringList WindowFitProblems(const QWidget* window, const QRect& screen);
