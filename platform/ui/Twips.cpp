/*
 * Converts twip layouts to logical pixels through one file-wide scale, kept between 1 and 2.
 * setFontScale sets the scale, and toPixels and fromPixels read it. rect, size and place convert
 * each coordinate on its own through toPixels.
 */
#include "Twips.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

#include <cmath>

namespace Twips {

namespace {

constexpr int DesignLineHeight = 13;
double scale = 1.0;

} // namespace

double scaleForFont(const QFont& font)
{
    const int height = QFontMetrics(font).height();
    return qBound(1.0, double(height) / DesignLineHeight, 2.0);
}

void setFontScale(double s)
{
    scale = qBound(1.0, s, 2.0);
}

double fontScale()
{
    return scale;
}

int toPixels(long long twips)
{
    // At scale 1, integer rounding sends halves away from zero: 22 twips gives (22+7)/15 = 1, 23
    // gives 2, and -23 gives -2.
    if (scale == 1.0)
        return int(twips >= 0 ? (twips + PerPixel / 2) / PerPixel : -((-twips + PerPixel / 2) / PerPixel));
    return int(std::lround(double(twips) * scale / PerPixel));
}

long long fromPixels(int pixels)
{
    if (scale == 1.0)
        return (long long)(pixels) * PerPixel;
    return std::llround(double(pixels) * PerPixel / scale);
}

QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

QSize size(int width, int height)
{
    return QSize(toPixels(width), toPixels(height));
}

void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(rect(left, top, width, height));
}

} // namespace Twips
