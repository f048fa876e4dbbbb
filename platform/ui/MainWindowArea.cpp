#include "MainWindowArea.h"

#include <QMdiArea>
#include <QPointer>
#include <QWidget>

namespace {
QPointer<QWidget> mainWindow;
QPointer<QMdiArea> area;
} // namespace

namespace MainWindowArea {

void Set(QWidget* window, QMdiArea* windowArea)
{
    mainWindow = window;
    area = windowArea;
}

QWidget* Window()
{
    return mainWindow.data();
}

QMdiArea* Area()
{
    return area.data();
}

} // namespace MainWindowArea
