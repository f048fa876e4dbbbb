// The real message box: each flag value the windows use shows the right buttons and icon,
// and the button pressed comes back as the window system's number.
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/TextFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

using Buttons = QMessageBox::StandardButtons;
Q_DECLARE_METATYPE(QMessageBox::Icon)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

class tst_showmessage : public QObject {
    Q_OBJECT

    // Waits for the modal box, records what it shows and presses one of its buttons.
    struct Seen { QString title, text; Buttons buttons; QMessageBox::Icon icon = QMessageBox::NoIcon; };
    static void answerWhenShown(Seen& seen, QMessageBox::StandardButton press, Qt::Key key = Qt::Key_unknown)
    {
        QTimer::singleShot(0, [&seen, press, key] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {   // not up yet: look again
                answerWhenShown(seen, press, key);
                return;
            }
            seen = {box->windowTitle(), box->text(), box->standardButtons(), box->icon()};
            if (key != Qt::Key_unknown)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, key);
            else if (QAbstractButton* b = box->button(press))
                b->click();
            else
                box->done(-1);   // the button is missing: let the test fail on the buttons
        });
    }

private slots:
    void flags_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<Buttons>("buttons");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QMessageBox::StandardButton>("press");
        QTest::addColumn<int>("result");
        const Buttons ok(QMessageBox::Ok), yesNo(QMessageBox::Yes | QMessageBox::No);
        QTest::newRow("0 OK") << 0 << ok << QMessageBox::NoIcon << QMessageBox::Ok << 1;
        QTest::newRow("4 Yes/No, Yes") << 4 << yesNo << QMessageBox::NoIcon << QMessageBox::Yes << 6;
        QTest::newRow("4 Yes/No, No") << 4 << yesNo << QMessageBox::NoIcon << QMessageBox::No << 7;
        QTest::newRow("16 critical") << 16 << ok << QMessageBox::Critical << QMessageBox::Ok << 1;
        QTest::newRow("19 Yes/No/Cancel critical, Cancel")
            << 19 << Buttons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) << QMessageBox::Critical
            << QMessageBox::Cancel << 2;
        QTest::newRow("36 Yes/No question") << 36 << yesNo << QMessageBox::Question << QMessageBox::Yes << 6;
        QTest::newRow("48 exclamation") << 48 << ok << QMessageBox::Warning << QMessageBox::Ok << 1;
        QTest::newRow("64 information") << 64 << ok << QMessageBox::Information << QMessageBox::Ok << 1;
        QTest::newRow("68 Yes/No information, No") << 68 << yesNo << QMessageBox::Information << QMessageBox::No << 7;
    }
    void flags()
    {
        QFETCH(int, flags);
        QFETCH(Buttons, buttons);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(QMessageBox::StandardButton, press);
        QFETCH(int, result);
        Seen seen;
        answerWhenShown(seen, press);
        QCOMPARE(ShowMessage(QStringLiteral("Delete this record?"), flags, QStringLiteral("Employee Training")), result);
        QCOMPARE(seen.title, QStringLiteral("Employee Training"));
        QCOMPARE(seen.text, QStringLiteral("Delete this record?"));
        QCOMPARE(seen.buttons, buttons);
        QCOMPARE(seen.icon, icon);
    }

    // Esc never reads as Yes: it is No on a Yes/No box, Cancel where there is one.
    void escape_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("result");
        QTest::newRow("OK box") << 0 << 1;
        QTest::newRow("Yes/No box") << 4 << 7;
        QTest::newRow("Yes/No/Cancel box") << 19 << 2;
    }
    void escape()
    {
        QFETCH(int, flags);
        QFETCH(int, result);
        Seen seen;
        answerWhenShown(seen, QMessageBox::NoButton, Qt::Key_Escape);
        QCOMPARE(ShowMessage(QStringLiteral("Exit?"), flags, QStringLiteral("Company Setup")), result);
    }

    // Enter answers the default button: the first, or the one the flags name; a question whose
    // Yes drops work has No.
    void enter_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("result");
        QTest::newRow("Yes/No") << 4 << 6;
        QTest::newRow("Yes/No, the second") << 4 + 256 << 7;
        QTest::newRow("Yes/No/Cancel critical, the second") << 19 + 256 << 7;
        QTest::newRow("Yes/No/Cancel, the third") << 3 + 512 << 2;
        QTest::newRow("OK, the second of one") << 256 << 1;
    }
    void enter()
    {
        QFETCH(int, flags);
        QFETCH(int, result);
        Seen seen;
        answerWhenShown(seen, QMessageBox::NoButton, Qt::Key_Return);
        QCOMPARE(ShowMessage(QStringLiteral("Delete this record?"), flags, QStringLiteral("Employee Training")), result);
    }
    void enterKeepsWorkAQuestionWouldDrop()
    {
        Seen seen;
        answerWhenShown(seen, QMessageBox::NoButton, Qt::Key_Return);
        QVERIFY(!AskBeforeLosingWork(QStringLiteral("File has not been saved. Do you wish to exit?"), MessageFlags::YesNo,
                                     QStringLiteral("Staff Appraisal")));
        answerWhenShown(seen, QMessageBox::Yes);
        QVERIFY(AskBeforeLosingWork(QStringLiteral("File has not been saved. Do you wish to exit?"), MessageFlags::YesNo,
                                    QStringLiteral("Staff Appraisal")));
    }

    // A question opens centred over the window that asks it: the active window, a frameless
    // dialog of its own, or, when no window is active, the window holding the focus.
    void opensOverItsWindow_data()
    {
        QTest::addColumn<bool>("frameless");
        QTest::addColumn<bool>("inactive");
        QTest::newRow("window") << false << false;
        QTest::newRow("frameless dialog") << true << false;
        QTest::newRow("no active window") << false << true;
    }
    void opensOverItsWindow()
    {
        QFETCH(bool, frameless);
        QFETCH(bool, inactive);
        QWidget window(nullptr, frameless ? Qt::Dialog | Qt::FramelessWindowHint : Qt::Window);
        window.setGeometry(60, 40, 400, 300);   // on the screen, away from its centre
        auto* box = new QWidget(&window);
        box->setFocusPolicy(Qt::StrongFocus);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        QPoint centre;
        QTimer::singleShot(100, [&centre] {
            if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                centre = question->frameGeometry().center();
                question->done(QMessageBox::Ok);
            }
        });
        if (inactive) {
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            other.close();
            QTRY_VERIFY(!QApplication::activeWindow() || QApplication::activeWindow() == &window);
        }
        ShowMessage(QStringLiteral("File has not been saved. Do you wish to exit?"), 4, QStringLiteral("Overtimes"));
        QVERIFY2((centre - window.frameGeometry().center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("(%1, %2)").arg(centre.x()).arg(centre.y())));
    }

    // The window that asked is given the keyboard back when its box closes, and a second box
    // right after the first (a save's question, then its message) opens over the same window,
    // though the window system has not yet given the activation back.
    void keyboardGoesBackToTheWindowThatAsked()
    {
        QWidget main;
        main.setGeometry(0, 0, 800, 600);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QWidget entry;
        entry.setGeometry(100, 100, 300, 200);
        auto* box = new QLineEdit(&entry);
        entry.show();
        QVERIFY(QTest::qWaitForWindowExposed(&entry));
        entry.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&entry));
        box->setFocus();
        QList<QWidget*> parents;
        const std::function<void()> answer = [&] {
            auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!question) {
                QTimer::singleShot(10, answer);
                return;
            }
            parents << question->parentWidget();
            question->done(QMessageBox::Yes);
        };
        QTimer::singleShot(0, answer);
        QCOMPARE(ShowMessage(QStringLiteral("Are you sure you want to save?"), 4, QStringLiteral("Entry")), 6);
        QTimer::singleShot(0, answer);
        ShowMessage(QStringLiteral("Data has been successfully saved."), 64, QStringLiteral("Entry"));
        QCOMPARE(parents, (QList<QWidget*>{&entry, &entry}));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&entry));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
    }

    // A box right after a dialog of the window's own has closed (Save as PDF's file dialog, then
    // "The report was saved as ..."), while no window is active yet, opens over that window, not
    // over the main window, which the window system would raise over it.
    void boxAfterADialogClosedBelongsToItsWindow()
    {
        // The main window and other windows of the program, any of which a wrong guess could take.
        QWidget others[6];
        for (QWidget& other : others) {
            other.setGeometry(0, 0, 800, 600);
            other.show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(&others[5]));
        QWidget viewer;
        viewer.setGeometry(100, 100, 300, 200);
        auto* page = new QLineEdit(&viewer);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        viewer.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&viewer));
        page->setFocus();
        {
            QDialog files(&viewer);
            auto* name = new QLineEdit(&files);
            files.show();
            files.activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&files));
            name->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(name));
            // The dialog closes; the window system gives the activation back only later.
            QApplication::setActiveWindow(nullptr);
        }
        QVERIFY(!QApplication::activeWindow());
        QWidget* parent = nullptr;
        QTimer::singleShot(0, [&parent] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                parent = box->parentWidget();
                box->done(QMessageBox::Ok);
            }
        });
        ShowMessage(QStringLiteral("The report was saved as /tmp/report.pdf"), 64, QStringLiteral("Save as PDF"));
        QCOMPARE(parent, static_cast<QWidget*>(&viewer));
    }

    // A short question under a long title is as wide as the title needs in a title bar.
    void wideEnoughForItsTitle()
    {
        const QString title = QStringLiteral("Employee Overtime File");
        int width = 0;
        QTimer::singleShot(100, [&width] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                width = box->width();
                box->done(QMessageBox::Yes);
            }
        });
        ShowMessage(QStringLiteral("Are you sure you want to save?"), 4, title);
        QFont bold = QApplication::font();
        bold.setBold(true);
        QVERIFY2(width >= QFontMetrics(bold).horizontalAdvance(title) + 120, qPrintable(QString::number(width)));
    }

    // In the program's style, which ends a label too small for its text with "...", a message of
    // several lines shows each line whole: measured line by line, not as one line of them all
    // (which cut the start-up reminder's second line to "E..."), whether its lines end as the
    // program writes them or with a carriage return before each.
    void everyLineOfAMessageShowsWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("reminder") << QStringLiteral("Employees for renewal of PRC # : 42\r\nEmployees for renewal of contract : 17\r\n"
                                                    "Employees for evaluation for regular : 3\r\n");
        QTest::newRow("question") << QStringLiteral("C:/Users/hr/Documents/SERVICE RECORDS 2026-12-16.xlsx already exists.\n"
                                                    "Do you want to replace it?");
        QTest::newRow("one line") << QStringLiteral("Are you sure you want to save?");
    }

    void everyLineOfAMessageShowsWhole()
    {
        QFETCH(QString, text);
        ProgramStyle::install();
        bool fits = false;
        QString shown;
        QTimer::singleShot(100, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                    fits = TextFit::fits(label);
                    shown = TextFit::shownText(label);
                }
                box->done(QMessageBox::Ok);
            }
        });
        ShowMessage(text, MessageFlags::Information, QStringLiteral("Message"));
        QVERIFY2(fits, qPrintable(shown));
        QCOMPARE(shown, text);
    }
};

QTEST_MAIN(tst_showmessage)
#include "tst_showmessage.moc"
