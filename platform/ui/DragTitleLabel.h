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

class QToolButton;

// The title strip of a window without a title bar: the title over its grey shadow
// ("lblTitle(0)" over "lblTitle(1)"; dragging it moves `window`), and at the right a help
// button without an action of its own ("sbtHelp") and a close button ("sbtClose").
struct DragTitleStrip {
    QWidget* strip = nullptr;
    DragTitleLabel* title = nullptr;
    QToolButton* help = nullptr;
    QToolButton* close = nullptr;
};
DragTitleStrip MakeDragTitleStrip(const QString& text, QWidget* window, QWidget* parent);
