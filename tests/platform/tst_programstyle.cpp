// The program's style draws what the platform's style draws; the menu bar's overflow button
// still shows its icon, read only when the button is drawn. Every window, in the main window's
// area too, carries the program's icon, never the toolkit's logo.

#include "platform/ui/ProgramIcon.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowColours.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolButton>
#include <QtTest>

class tst_programstyle : public QObject {
    Q_OBJECT

    // A window too narrow for its menus, as it is painted; its overflow button must show.
    static QImage overflowingMenuWindow(bool* overflowShown)
    {
        QMainWindow window;
        for (int i = 0; i < 12; ++i)
            window.menuBar()->addMenu(QStringLiteral("&Menu %1").arg(i))->addAction(QStringLiteral("Entry"));
        window.resize(180, 120);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return {};
        auto* overflow = window.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        *overflowShown = overflow && overflow->isVisible();
        return window.grab().toImage();
    }

private slots:
    // Placements grow with a font larger than the design's (13-pixel lines), never shrink with
    // a smaller one, and stop at twice; the style sets the application's scale.
    void twipsScaleWithTheFontInUse()
    {
        QFont small = QApplication::font();
        small.setPixelSize(6);
        QCOMPARE(Twips::scaleForFont(small), 1.0);
        QFont huge = small;
        huge.setPixelSize(80);
        QCOMPARE(Twips::scaleForFont(huge), 2.0);
        QFont larger = small;
        larger.setPixelSize(16);
        const double scale = Twips::scaleForFont(larger);
        QCOMPARE(scale, QFontMetrics(larger).height() / 13.0);

        Twips::setFontScale(scale);
        QCOMPARE(Twips::toPixels(1500), int(std::lround(100 * scale)));
        QCOMPARE(Twips::toPixels(Twips::fromPixels(200)), 200);
        Twips::setFontScale(1.0);
        QCOMPARE(Twips::toPixels(1500), 100);
        QCOMPARE(Twips::toPixels(-22), -1);

        ProgramStyle::install();
        QCOMPARE(Twips::fontScale(), Twips::scaleForFont(QApplication::font()));
        Twips::setFontScale(1.0);
    }

    void overflowButtonLooksAsThePlatformStyleDrawsIt()
    {
        bool shown = false;
        const QImage platform = overflowingMenuWindow(&shown);
        QVERIFY(shown);
        ProgramStyle::install();
        QVERIFY(qobject_cast<ProgramStyle*>(QApplication::style()));
        const QImage program = overflowingMenuWindow(&shown);
        QVERIFY(shown);
        QCOMPARE(program, platform);
    }

    // Every button the keyboard reaches shows the focus as the entry boxes do, in the program's
    // style: a button's face (one in the tan looks of a style sheet too) and an option's caption
    // take the light blue while they hold the focus, and only then.
    void everyControlShowsTheFocus()
    {
        ProgramStyle::install();
        QWidget window;
        auto* plain = new QPushButton(QStringLiteral("Close"), &window);
        auto* tan = new QPushButton(QStringLiteral("Save"), &window);
        tan->setObjectName(QStringLiteral("bought"));
        window.setStyleSheet(WindowColours::hoverButtonStyle(QStringLiteral("bought")));
        auto* option = new QCheckBox(QStringLiteral("Completed"), &window);
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{plain, tan, option})
            layout->addWidget(w);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.setFocus();   // none of them holds the focus
        const QColor focus = WindowColours::FocusBackground;
        const auto looks = [&](QWidget* w) {
            if (w == tan)
                return tan->grab().toImage().pixelColor(3, tan->height() / 2);
            return w->palette().color(QPalette::Button);
        };
        for (QWidget* w : std::initializer_list<QWidget*>{plain, tan, option}) {
            const QColor before = looks(w);
            QVERIFY2(before != focus, w->metaObject()->className());
            w->setFocus();
            QTRY_VERIFY(w->hasFocus());
            QCOMPARE(looks(w), focus);
            window.setFocus();
            QCOMPARE(looks(w), before);
        }
    }

    void windowsShowTheProgramsIcon()
    {
        ProgramStyle::install();
        const QImage own = ProgramIcon().pixmap(16, 16).toImage();
        QVERIFY(!own.isNull());
        QCOMPARE(QApplication::windowIcon().pixmap(16, 16).toImage(), own);
        QMdiArea area;
        QMdiSubWindow* inner = area.addSubWindow(new QWidget);
        area.resize(300, 200);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QCOMPARE(inner->windowIcon().pixmap(16, 16).toImage(), own);
        QCOMPARE(QApplication::style()->standardIcon(QStyle::SP_TitleBarMenuButton).pixmap(16, 16).toImage(), own);
    }
};

QTEST_MAIN(tst_programstyle)
#include "tst_programstyle.moc"
