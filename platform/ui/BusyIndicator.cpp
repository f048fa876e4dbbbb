/*
 * Draws a ring of eight dots whose darkest dot moves on one place every 100 ms. The timer runs
 * only while the widget is shown, and each tick advances the step and asks for a repaint.
 */
#include "BusyIndicator.h"

#include <QPainter>

namespace {
constexpr int Dots = 8;
}

BusyIndicator::BusyIndicator(QWidget* parent) : QWidget(parent)
{
    setFixedSize(24, 24);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, [this] {
        step_ = (step_ + 1) % Dots;
        update();
    });
}

void BusyIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    const double radius = qMin(width(), height()) / 2.0 - 3;
    for (int i = 0; i < Dots; ++i) {
        // The dot at the current step is darkest; the ones behind it fade.
        const int age = (step_ - i + Dots) % Dots;
        QColor colour(0, 0, 128);
        colour.setAlpha(255 - age * 28);
        painter.setBrush(colour);
        painter.setPen(Qt::NoPen);
        painter.save();
        painter.rotate(360.0 * i / Dots);
        painter.drawEllipse(QPointF(0, -radius), 2.5, 2.5);
        painter.restore();
    }
}

void BusyIndicator::showEvent(QShowEvent*)
{
    timer_.start();
}

void BusyIndicator::hideEvent(QHideEvent*)
{
    timer_.stop();
}
