#pragma once
// Window layouts are given in twips: 15 twips to a logical pixel (1440 twips to the inch at 96
// logical pixels to the inch) for the font the layouts were drawn with, whose lines are 13 pixels
// high. A larger font in use scales every placement with it, so text keeps the room the layout
// gave it; a smaller one never shrinks a layout. Qt's own scaling handles high-density screens.

#include <QRect>
#include <QSize>

class QFont;
class QWidget;

namespace Twips {

constexpr int PerPixel = 15;

// The scale for a font in use: its line height over the design font's 13 pixels, from 1 to 2.
double scaleForFont(const QFont& font);
// The scale every placement takes (1 until the program's style sets it for the application's font).
void setFontScale(double scale);
double fontScale();

// Twips to logical pixels at the scale in use, to the nearest pixel (halves away from zero).
int toPixels(long long twips);
// Logical pixels to twips at the scale in use.
long long fromPixels(int pixels);

QRect rect(int left, int top, int width, int height);
QSize size(int width, int height);
// Moves and sizes the widget to a layout given in twips (relative to its parent).
void place(QWidget* widget, int left, int top, int width, int height);

} // namespace Twips
