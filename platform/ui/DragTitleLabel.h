#pragma once
// The title of a window without a title bar of its own: dragging it with the left button
// moves the window, as a title bar would.

#include <QLabel>

// Dragging `handle` with the left button moves `window` by as much as the mouse went (the
// handle keeps its own use of the mouse). A window dragged by its body passes itself twice.
void DragMovesWindow(QWidget* handle, QWidget* window);

class DragTitleLabel final : public QLabel {
public:
    // `window` is what a drag moves (the label's own window, or the frame around it).
    DragTitleLabel(const QString& text, QWidget* window, QWidget* parent);
};
