// The one framing call: each kind's frame inside the main window's area, placed as the
// caller says (or centred, part of the way down), told of its activation, framed once;
// without an area, no frame at all.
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

    // Centred across, a quarter or a third of the room below the frame down.
    void centredDownPlacesByTheRoomLeft_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("a quarter down") << 4 << QPoint(300, 125);
        QTest::newRow("a third down") << 3 << QPoint(300, 166);
    }
    void centredDownPlacesByTheRoomLeft()
    {
        QFETCH(int, part);
        QFETCH(QPoint, expected);
        QMdiArea area;
        area.resize(800, 600);
        QWidget frame;
        frame.resize(200, 100);
        MainWindowArea::CentredDown(part)(&frame, area);
        QCOMPARE(frame.pos(), expected);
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
