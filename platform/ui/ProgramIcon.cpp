/*
 * Paints the program's icon in code through a QIcon engine: a rounded card in the main area's
 * background colour, grey when disabled, with a white cross, centred in the largest square the
 * asked rectangle holds. Pixmaps of any size go through that same paint, and ProgramIcon hands out
 * one shared icon made on its first call.
 */
#include "ProgramIcon.h"

#include "WindowColours.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// A personnel file card in the main area's blue with a white cross: the hospital's personnel.
class ProgramIconEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // A 48 by 32 rectangle gives a side of 32, the square starting 8 to the right of the
        // rectangle's left edge.
        const qreal side = qMin(rect.width(), rect.height());
        const QRectF square(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0, side, side);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        QColor card = WindowColours::MainAreaBackground;
        if (mode == QIcon::Disabled)
            card = QColor(128, 128, 128);
        painter->setBrush(card);
        // The card is inset by 4% of the side on each edge, with corners rounded by 18%: at 32
        // pixels that is 1.28 in and a radius of 5.76.
        painter->drawRoundedRect(square.adjusted(side * 0.04, side * 0.04, -side * 0.04, -side * 0.04), side * 0.18,
                                 side * 0.18);
        // The cross: two bars a fifth of the side thick, over the middle three fifths.
        painter->setBrush(Qt::white);
        const qreal bar = side * 0.2;
        const qreal length = side * 0.6;
        const QPointF centre = square.center();
        painter->drawRect(QRectF(centre.x() - bar / 2, centre.y() - length / 2, bar, length));
        painter->drawRect(QRectF(centre.x() - length / 2, centre.y() - bar / 2, length, bar));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The pixmap holds size times scale device pixels but is painted in the asked logical
        // size, so a scale of 2 at 16 by 16 draws the same shapes on 32 by 32 pixels.
        QPixmap picture(size * scale);
        picture.setDevicePixelRatio(scale);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return picture;
    }

    // The shapes are drawn to fit any size, so the size asked is the size given.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }
    QString key() const override { return QStringLiteral("ProgramIcon"); }
    QIconEngine* clone() const override { return new ProgramIconEngine; }
};

} // namespace

QIcon ProgramIcon()
{
    static const QIcon icon(new ProgramIconEngine);
    return icon;
}
