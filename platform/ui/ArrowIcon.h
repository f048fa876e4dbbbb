#pragma once
// A small arrow picture pointing up or down, drawn rather than read from a file: the icon
// store's "ico_Up" and "ico_Down" (the buttons that show and hide a window's details).

#include <QPixmap>
#include <Qt>

QPixmap ArrowIcon(Qt::ArrowType direction, int size = 16);
