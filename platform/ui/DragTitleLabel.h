#pragma once
// The title of a window without a title bar of its own: dragging it with the left button
// moves the window, as a title bar would.

#include <QLabel>
#include <QPoint>

class DragTitleLabel final : public QLabel {
public:
    // `window` is what a drag moves (the label's own window, or the frame around it).
    DragTitleLabel(const QString& text, QWidget* window, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* mouse) override;
    void mouseMoveEvent(QMouseEvent* mouse) override;

private:
    QWidget* window_;
    QPoint offset_;   // where in the window the drag took hold
};

