#pragma once
// Whether a window fits the screen it is used on: its frame lies on the screen (a window of
// its own with room for the title bar the window manager adds), every button lies inside the
// frame unclipped by what holds it, every caption, heading, frame title, tab, button and box
// shows its text whole (a caption of two lines, its longer line), and so does every cell of a
// list, whose columns lie inside it; no toolbar hides buttons behind its arrow; no control
// lies over another. Each problem is one line naming the control and what is wrong.
//
// On data longer than a box or label can show (WindowData::FullLength), the window still fits
// and no control lies over another, while a label may end in "..." and a box show the start of
// its text, each with the whole text as its tooltip (TextFit), and a list's cells are cut as a
// list cuts them; the window's own texts (captions, headings, buttons, frames, tabs) still show whole.

#include <QRect>
#include <QStringList>

class QWidget;

enum class WindowData { AsSampled, FullLength };

QStringList WindowFitProblems(const QWidget* window, const QRect& screen, WindowData data = WindowData::AsSampled);
