#pragma once
// Drives a modal window without a person: whenModal<W>(drive) runs `drive` on the window of
// type W once its modal show is up (call it just before the show), and closes the window
// if `drive` left it open, so the show always returns.

#include <QApplication>
#include <QTimer>
#include <QtTest>

template <class Window, class Drive>
void whenModal(Drive drive)
{
    QTimer::singleShot(0, [drive] {
        auto* w = qobject_cast<Window*>(QApplication::activeModalWidget());
        QVERIFY2(w, "the expected modal window is not up");
        drive(*w);
        if (w->isVisible())
            w->close();
    });
}
