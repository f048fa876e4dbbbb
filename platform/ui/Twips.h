#pragma once
// Window layouts are given in twips; the port places them at a fixed 15 twips per logical
// pixel (1440 twips to the inch at 96 logical pixels to the inch), whatever the screen,
// so a layout looks the same everywhere and Qt's own scaling handles high-density screens.

#include <QRect>
#include <QSize>

class QWidget;

namespace Twips {

constexpr int PerPixel = 15;

// Twips to logical pixels, to the nearest pixel (halves away from zero).
constexpr int toPixels(long long twips)
{
    return int(twips >= 0 ? (twips + PerPixel / 2) / PerPixel : -((-twips + PerPixel / 2) / PerPixel));
}
constexpr long long fromPixels(int pixels) { return (long long)(pixels) * PerPixel; }

QRect rect(int left, int top, int width, int height);
QSize size(int width, int height);
// Moves and sizes the widget to a layout given in twips (relative to its parent).
void place(QWidget* widget, int left, int top, int width, int height);

} // namespace Twips
