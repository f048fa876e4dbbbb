// The one framing call: each kind's frame inside the main window's area, placed as the
// caller says, told of its activation, framed once; without an area, no frame at all.
#include "platform/ui/MainWindowArea.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QtTest>

class tst_mainwindowarea : public QObject {
    Q_OBJECT
private slots:
    void framesEachKindOncePlacedAndHeard_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("frameless");
        QTest::newRow("dialog") << int(MainWindowArea::FrameKind::Dialog) << false;
        QTest::newRow("borderless") << int(MainWindowArea::FrameKind::Borderless) << true;
    }
    void framesEachKindOncePlacedAndHeard()
    {
        QFETCH(int, kind);
        QFETCH(bool, frameless);
        QMdiArea area;
        area.resize(800, 600);
        area.show();
        QPointer<QWidget> window = new QWidget;
        window->resize(200, 100);
        QList<bool> heard;
        const MainWindowArea::Framing framing{MainWindowArea::FrameKind(kind),
                                              [](QWidget* frame, const QMdiArea& in) {
                                                  frame->move((in.width() - frame->width()) / 2, 30);
                                              },
                                              [&heard](bool active) { heard << active; }};
        QWidget* frame = MainWindowArea::Frame(window, framing, &area);
        auto* sub = qobject_cast<QMdiSubWindow*>(frame);
        QVERIFY(sub && window->parentWidget() == sub);
        QCOMPARE(bool(sub->windowFlags() & Qt::FramelessWindowHint), frameless);
        QCOMPARE(bool(sub->windowFlags() & Qt::WindowMinimizeButtonHint), false);
        QCOMPARE(sub->pos(), QPoint((800 - sub->width()) / 2, 30));

        QCOMPARE(MainWindowArea::Frame(window, framing, &area), frame);   // framed once
        QCOMPARE(area.subWindowList().size(), 1);

        sub->show();
        area.setActiveSubWindow(sub);
        QCOMPARE(heard, QList<bool>{true});
        sub->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);   // the frame goes with its window
    }

    void withoutAnAreaTheWindowIsItsOwnFrame()
    {
        QWidget window;
        QCOMPARE(MainWindowArea::Frame(&window, {}, nullptr), &window);
        QVERIFY(!window.parentWidget());
    }
};

QTEST_MAIN(tst_mainwindowarea)
#include "tst_mainwindowarea.moc"
