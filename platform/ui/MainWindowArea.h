#pragma once
// The main window and its window area, for windows that open inside it or over it. The
// main window lives in a folder above every window it holds, so it announces itself here
// when it is made (and withdraws when it goes); until then both are null and a window
// opens on its own.

#include <functional>

class QMdiArea;
class QWidget;

namespace MainWindowArea {

void Set(QWidget* mainWindow, QMdiArea* area);
// The main window, or nullptr.
QWidget* Window();
// Its multiple-document area, or nullptr.
QMdiArea* Area();

// How a window sits inside the main window's area.
enum class FrameKind {
    Dialog,       // a fixed border with a title and a close box, no minimise or maximise box
    Borderless,   // no frame of its own to see: the window draws its title itself
};
struct Framing {
    FrameKind kind = FrameKind::Dialog;
    // Places the new frame, sized to the window, in the area (none: where the area puts it).
    std::function<void(QWidget* frame, const QMdiArea& area)> place{};
    // Hears the frame become the active window of the area (true) and stop being it (false).
    std::function<void(bool active)> activation{};
};
// The placement of a frame centred across the area and `1/part` of the room left below it down
// (4: a quarter down, 3: a third down).
std::function<void(QWidget* frame, const QMdiArea& area)> CentredDown(int part);
// Frames `window` inside `area` (the main window's by default) the first time, and gives the
// frame, no larger than the area (a window drawn larger gives up the difference); a window
// already framed keeps its frame, untouched. The frame goes with its window.
// Without an area the window stands on its own and is its own frame.
QWidget* Frame(QWidget* window, const Framing& framing, QMdiArea* area = Area());
// Shows `window` as a window of its own over the main window (its child, keeping its own
// frame; on its own without a main window) and brings it forward. A window that already has
// its place keeps it.
void ShowOver(QWidget* window);

} // namespace MainWindowArea
