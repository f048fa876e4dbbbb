#include "MainWindowArea.h"

#include "WindowRegistry.h"

#include <QMdiArea>
#include <QMdiSubWindow>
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

std::function<void(QWidget* frame, const QMdiArea& area)> CentredDown(int part)
{
    return [part](QWidget* frame, const QMdiArea& area) {
        frame->move((area.width() - frame->width()) / 2, (area.height() - frame->height()) / part);
    };
}

namespace {

// A window drawn in twips for a smaller font may be larger than the area once the font in use
// scales it: it gives up what the frame would reach past the area (a fixed size included), so
// its buttons stay on a 1024x768 screen.
void keepWithin(QWidget* window, QWidget* frame, const QSize& room)
{
    const QSize excess = (frame->size() - room).expandedTo(QSize(0, 0));
    if (excess.isNull())
        return;
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(window->size() - excess);
    frame->resize(frame->size() - excess);
}

} // namespace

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
    frame->adjustSize();
    keepWithin(window, frame, in->viewport()->size());
    if (framing.place)
        framing.place(frame, *in);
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
