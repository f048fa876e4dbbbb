// The title of a window without a title bar: a drag with the left button moves the window
// by as much as the mouse went; a move without the button moves nothing.
#include "platform/ui/DragTitleLabel.h"

#include <QtTest>

class tst_dragtitlelabel : public QObject {
    Q_OBJECT
private slots:
    void aDragMovesTheWindowByTheMousesWay()
    {
        QWidget window(nullptr, Qt::FramelessWindowHint);
        auto* title = new DragTitleLabel("Salary Table", &window, &window);
        title->setGeometry(0, 0, 200, 30);
        window.setGeometry(100, 100, 300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint start = window.pos();

        QTest::mouseMove(title, {20, 10});
        QCOMPARE(window.pos(), start);
        QTest::mousePress(title, Qt::LeftButton, {}, {20, 10});
        QTest::mouseMove(title, {60, 40});
        QCOMPARE(window.pos(), start + QPoint(40, 30));
        QTest::mouseRelease(title, Qt::LeftButton, {}, {60, 40});
    }
};

QTEST_MAIN(tst_dragtitlelabel)
#include "tst_dragtitlelabel.moc"
