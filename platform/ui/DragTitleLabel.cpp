#include "DragTitleLabel.h"

#include <QMouseEvent>

DragTitleLabel::DragTitleLabel(const QString& text, QWidget* window, QWidget* parent)
    : QLabel(text, parent), window_(window)
{
}

void DragTitleLabel::mousePressEvent(QMouseEvent* mouse)
{
    if (mouse->button() == Qt::LeftButton)
        offset_ = mouse->globalPosition().toPoint() - window_->frameGeometry().topLeft();
    QLabel::mousePressEvent(mouse);
}

void DragTitleLabel::mouseMoveEvent(QMouseEvent* mouse)
{
    if (mouse->buttons() & Qt::LeftButton)
        window_->move(mouse->globalPosition().toPoint() - offset_);
    QLabel::mouseMoveEvent(mouse);
}
