/*
 * Sets and reads a dynamic Qt property that marks a widget as a figure box.
 */
#include "FigureBox.h"

#include <QVariant>
#include <QWidget>

namespace FigureBox {

namespace {
constexpr const char* Property = "figureBox";
}

void mark(QWidget* box)
{
    box->setProperty(Property, true);
}

bool is(const QWidget* box)
{
    return box->property(Property).toBool();
}

} // namespace FigureBox
