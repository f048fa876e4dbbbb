// Default window instances: one per class, loaded on first touch, gone however they are
// closed, and their public properties kept across unloads.
#include "platform/ui/WindowRegistry.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

class frmSample : public QWidget {
public:
    struct Properties { QString ModeKey; int ViewMode = 0; };
    static inline int loads = 0;
    static inline bool refuseClose = false;

    // The load step reads the properties the caller set before the window loaded.
    frmSample() : shownKey(Windows::PropertiesOf<frmSample>().ModeKey) { ++loads; }
    QString shownKey;

protected:
    void closeEvent(QCloseEvent* e) override { e->setAccepted(!refuseClose); }
};

class tst_windowregistry : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        Windows::Unload<frmSample>();
        frmSample::refuseClose = false;
        frmSample::loads = 0;
        Windows::PropertiesOf<frmSample>() = {};
    }

    void oneInstanceLoadedOnFirstTouch()
    {
        QVERIFY(!Windows::IsLoaded<frmSample>());
        frmSample& first = Windows::Default<frmSample>();
        QCOMPARE(&Windows::Default<frmSample>(), &first);
        QCOMPARE(Windows::IfLoaded<frmSample>(), &first);
        QCOMPARE(frmSample::loads, 1);
        QVERIFY(!first.isVisible());
    }

    void propertiesOutliveTheUnload()
    {
        Windows::Default<frmSample>().show();
        QVERIFY(Windows::Unload<frmSample>());
        QVERIFY(!Windows::IsLoaded<frmSample>());
        // Set while unloaded; the next load reads them.
        Windows::PropertiesOf<frmSample>().ModeKey = QStringLiteral("ER");
        Windows::PropertiesOf<frmSample>().ViewMode = 1;
        QCOMPARE(Windows::Default<frmSample>().shownKey, QStringLiteral("ER"));
        QCOMPARE(frmSample::loads, 2);
        QVERIFY(Windows::Unload<frmSample>());
        QCOMPARE(Windows::PropertiesOf<frmSample>().ViewMode, 1);
    }

    void aRefusedCloseKeepsTheWindow()
    {
        frmSample& w = Windows::Default<frmSample>();
        frmSample::refuseClose = true;
        QVERIFY(!Windows::Unload<frmSample>());
        QCOMPARE(Windows::IfLoaded<frmSample>(), &w);
        frmSample::refuseClose = false;
        QVERIFY(Windows::Unload<frmSample>());
    }

    void closingItsFrameUnloadsIt()
    {
        QMdiArea area;
        area.show();
        QMdiSubWindow* frame = area.addSubWindow(&Windows::Default<frmSample>());
        frame->show();
        frame->close();   // the user's close box: the frame deletes itself and the window
        QTRY_VERIFY(!Windows::IsLoaded<frmSample>());
        QVERIFY(area.subWindowList().isEmpty());

        // Unload closes the frame too.
        QPointer<QMdiSubWindow> second = area.addSubWindow(&Windows::Default<frmSample>());
        second->show();
        QVERIFY(Windows::Unload<frmSample>());
        QTRY_VERIFY(second.isNull());
    }
};

QTEST_MAIN(tst_windowregistry)
#include "tst_windowregistry.moc"
