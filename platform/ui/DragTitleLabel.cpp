/*
 * An event filter owned by the handle lets it drag a window. A left press notes where in the
 * window's frame the mouse took hold, and each move with the left button held places the window so
 * that point stays under the mouse.
 */
#include "DragTitleLabel.h"

#include <QMouseEvent>
#include <QPointer>

namespace {

class WindowDrag final : public QObject {
public:
    WindowDrag(QWidget* handle, QWidget* window) : QObject(handle), window_(window) { handle->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (window_ && event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
                offset_ = mouse->globalPosition().toPoint() - window_->frameGeometry().topLeft();
        } else if (window_ && event->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->buttons() & Qt::LeftButton)
                window_->move(mouse->globalPosition().toPoint() - offset_);
        }
        // Never consumes the event, so the handle keeps its own use of the mouse.
        return QObject::eventFilter(watched, event);
    }

private:
    // Null once the window is destroyed, which stops the filter acting.
    QPointer<QWidget> window_;
    QPoint offset_;   // where in the window the drag took hold
};

} // namespace

void DragMovesWindow(QWidget* handle, QWidget* window)
{
    new WindowDrag(handle, window);
}

DragTitleLabel::DragTitleLabel(const QString& text, QWidget* window, QWidget* parent) : QLabel(text, parent)
{
    DragMovesWindow(this, window);
}
