/*
 * Paints a filled triangle on a transparent square pixmap in the arrow colour of the window
 * colours, antialiased and with no outline, so the picture needs no image file.
 */
#include "ArrowIcon.h"

#include "WindowColours.h"

#include <QPainter>
#include <QPolygonF>

QPixmap ArrowIcon(Qt::ArrowType direction, int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(WindowColours::IconArrow);
    // A triangle over the middle half of the square, its point up or down.
    const qreal low = size * 0.25;
    const qreal high = size * 0.75;
    const qreal middle = size * 0.5;
    const QPolygonF up({QPointF(low, high), QPointF(high, high), QPointF(middle, low)});
    const QPolygonF down({QPointF(low, low), QPointF(high, low), QPointF(middle, high)});
    // Any direction but Qt::UpArrow, left and right included, gets the downward triangle.
    painter.drawPolygon(direction == Qt::UpArrow ? up : down);
    return picture;
}
