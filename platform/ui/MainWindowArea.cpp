#include "MainWindowArea.h"

#include "WindowRegistry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QStyle>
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

std::function<void(QWidget* frame, const QMdiArea& area)> CentredDown(int part)
{
    return [part](QWidget* frame, const QMdiArea& area) {
        frame->move((area.width() - frame->width()) / 2, (area.height() - frame->height()) / part);
    };
}

QSize WithinArea(const QSize& size, QMdiArea* area)
{
    const QStyle* style = area ? area->style() : QApplication::style();
    QSize room;
    if (area)
        room = area->viewport()->size();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        room = screen->availableGeometry().size();
    if (room.isEmpty())
        return size;
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight);
    return size.boundedTo(QSize(room.width() - 2 * border, room.height() - 2 * border - title));
}

QWidget* Frame(QWidget* window, const Framing& framing, QMdiArea* in)
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return frame;
    if (!in)
        return window;
    const Qt::WindowFlags flags = framing.kind == FrameKind::Dialog
        ? Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        : Qt::SubWindow | Qt::FramelessWindowHint;
    QMdiSubWindow* frame = in->addSubWindow(window, flags);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    if (framing.activation)
        QObject::connect(frame, &QMdiSubWindow::windowStateChanged, window,
                         [activation = framing.activation](Qt::WindowStates before, Qt::WindowStates now) {
                             if ((before ^ now) & Qt::WindowActive)
                                 activation(now.testFlag(Qt::WindowActive));
                         });
    if (framing.place) {
        frame->adjustSize();
        framing.place(frame, *in);
    }
    return frame;
}

void ShowOver(QWidget* window)
{
    if (!window->parentWidget() && Window())
        window->setParent(Window(), window->windowFlags());
    window->show();
    Windows::bringForward(window);
}

} // namespace MainWindowArea
