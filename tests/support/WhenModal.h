#pragma once
// Drives a modal window without a person: whenModal<W>(drive) runs `drive` on the window of
// type W once its modal show is up (call it just before the show), and closes the window
// if `drive` left it open, so the show always returns.
//
// The code before the show may let pending events run (a please-wait window does), so the
// first look can come before the window is up: then it looks again a little later, for at
// most five seconds.

#include <QApplication>
#include <QTimer>
#include <QtTest>

template <class Window, class Drive>
void whenModal(Drive drive, int waitedMs = 0)
{
    constexpr int kRetryMs = 10;
    QTimer::singleShot(waitedMs == 0 ? 0 : kRetryMs, [drive, waitedMs] {
        auto* w = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!w && waitedMs < 5000) {
            whenModal<Window>(drive, waitedMs + kRetryMs);
            return;
        }
        QVERIFY2(w, "the expected modal window is not up");
        drive(*w);
        if (w->isVisible())
            w->close();
    });
}
