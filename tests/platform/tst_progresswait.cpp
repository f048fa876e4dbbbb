// The please-wait window around a long loop.
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/ProgressWait.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/frmProgressWait.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QtTest>

class tst_progresswait : public QObject {
    Q_OBJECT
private slots:
    void showSetAndHide()
    {
        QMainWindow main;
        main.resize(900, 600);
        main.show();
        QWidget caller(&main);
        caller.show();

        ShowProgress(&caller, QStringLiteral("Loading employees"), true);
        frmProgressWait* wait = Windows::IfLoaded<frmProgressWait>();
        QVERIFY(wait);
        QVERIFY(wait->isVisible());
        QVERIFY(!caller.isVisible());
        QCOMPARE(caller.cursor().shape(), Qt::WaitCursor);
        QCOMPARE(wait->lblDisplay()->text(), QStringLiteral("Loading employees..."));
        QVERIFY(wait->busyIndicator()->isSpinning());
        // Over the main window: the middle of its width, a third of its height.
        QCOMPARE(wait->size(), QSize(339, 50));
        QCOMPARE(wait->pos(), QPoint(450 - 169, 200 - 16));

        SetProgressText(QStringLiteral("000123"));
        QCOMPARE(wait->lblDisplay()->text(), QStringLiteral("000123"));
        // The text of a second show waits for the next load.
        ShowProgress(&caller, QStringLiteral("Saving"), false);
        QCOMPARE(Windows::IfLoaded<frmProgressWait>(), wait);
        QCOMPARE(wait->lblDisplay()->text(), QStringLiteral("000123"));

        QPointer<frmProgressWait> gone(wait);
        HideProgress(&caller, true);
        QVERIFY(!Windows::IsLoaded<frmProgressWait>());
        QTRY_VERIFY(gone.isNull());   // the busy indicator goes with it
        QVERIFY(caller.isVisible());
        QCOMPARE(caller.cursor().shape(), Qt::ArrowCursor);
        SetProgressText(QStringLiteral("nothing open"));   // no window: nothing happens

        ShowProgress(&caller, QStringLiteral("Printing"), false);
        QCOMPARE(Windows::IfLoaded<frmProgressWait>()->lblDisplay()->text(), QStringLiteral("Printing..."));
        HideProgress(&caller, false);
        QVERIFY(caller.isVisible());
    }

    // A dialog over the main window would cover a panel in the main window: while it stays
    // on screen the panel shows inside it; once hidden for the wait, the main window has it.
    void aDialogThatStaysShownHoldsThePanel()
    {
        QMainWindow main;
        main.resize(900, 600);
        main.show();
        QDialog dialog(&main);
        dialog.resize(400, 300);
        dialog.show();

        ShowProgress(&dialog, QStringLiteral("Refreshing"), false);
        QCOMPARE(Windows::IfLoaded<frmProgressWait>()->parentWidget(), &dialog);
        QCOMPARE(Windows::IfLoaded<frmProgressWait>()->pos(), QPoint(200 - 169, 100 - 16));
        HideProgress(&dialog, false);

        ShowProgress(&dialog, QStringLiteral("Refreshing"), true);
        QCOMPARE(Windows::IfLoaded<frmProgressWait>()->parentWidget(), &main);
        HideProgress(&dialog, true);
        QVERIFY(dialog.isVisible());
    }
};

QTEST_MAIN(tst_progresswait)
#include "tst_progresswait.moc"
