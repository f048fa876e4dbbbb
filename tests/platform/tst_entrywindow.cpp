// An entry window built from the shared pieces, driven offscreen by keys: focus looks,
// typed-text guards, the date box, the Enter/Down/Up/Esc conventions, a window's own focus
// order across tabs, and the keys a window hooks on.
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FocusColours.h"
#include "platform/ui/TypedTextGuard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

class tst_entrywindow : public QObject {
    Q_OBJECT

    struct Window {
        QWidget w;
        QLineEdit* name = new QLineEdit(&w);
        QLineEdit* code = new QLineEdit(&w);
        DateBox* hired = new DateBox(&w);
        QSpinBox* count = new QSpinBox(&w);
        QCheckBox* active = new QCheckBox(&w);
        QPlainTextEdit* remarks = new QPlainTextEdit(&w);
        int escapes = 0;

        explicit Window(bool ownEscape = false)
        {
            auto* layout = new QVBoxLayout(&w);
            for (QWidget* box : std::initializer_list<QWidget*>{name, code, hired, count, active, remarks})
                layout->addWidget(box);
            FocusColours::attachAll(&w);
            TypedTextGuard::set(name, TypedTextGuard::Both);
            TypedTextGuard::set(code, TypedTextGuard::UpperCase);
            if (ownEscape)
                EntryKeys::install(&w, [this] { ++escapes; });
            else
                EntryKeys::install(&w);
            w.show();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            name->setFocus();
        }
    };

    static QColor base(QWidget* w) { return w->palette().color(QPalette::Base); }
    static QColor text(QWidget* w) { return w->palette().color(QPalette::Text); }

private slots:
    void focusLooksFollowTheFocus()
    {
        Window f;
        f.code->setText(QStringLiteral("ER"));
        QTRY_VERIFY(f.name->hasFocus());
        QCOMPARE(base(f.name), QColor(174, 220, 242));
        QCOMPARE(text(f.name), QColor(0, 0, 128));
        QCOMPARE(base(f.code), QColor(242, 240, 255));
        QCOMPARE(text(f.code), QColor(Qt::black));

        QTest::keyClick(f.name, Qt::Key_Tab);
        QTRY_VERIFY(f.code->hasFocus());
        QCOMPARE(base(f.name), QColor(242, 240, 255));
        QCOMPARE(base(f.code), QColor(174, 220, 242));
        QTRY_COMPARE(f.code->selectedText(), QStringLiteral("ER"));   // entering a box selects its text

        // A click selects the whole text too, although the click itself places the cursor.
        f.name->setFocus();
        QTRY_VERIFY(f.name->hasFocus());
        QVERIFY(!f.code->hasSelectedText());
        QTest::mouseClick(f.code, Qt::LeftButton, {}, QPoint(f.code->width() - 4, f.code->height() / 2));
        QTRY_COMPARE(f.code->selectedText(), QStringLiteral("ER"));
    }

    void typedTextGuards()
    {
        Window f;
        QTest::keyClicks(f.name, QStringLiteral("o'brien"));
        QCOMPARE(f.name->text(), QStringLiteral("O`BRIEN"));
        QTest::keyClicks(f.code, QStringLiteral("er'x"));
        QCOMPARE(f.code->text(), QStringLiteral("ER'X"));   // capitals only on this box
        // Text the window puts in itself is left alone, and a guard can be switched off.
        f.name->setText(QStringLiteral("d'Souza"));
        QCOMPARE(f.name->text(), QStringLiteral("d'Souza"));
        TypedTextGuard::set(f.name, TypedTextGuard::None);
        f.name->clear();
        QTest::keyClicks(f.name, QStringLiteral("a'b"));
        QCOMPARE(f.name->text(), QStringLiteral("a'b"));
    }

    void dateBox()
    {
        Window f;
        QCOMPARE(f.hired->Text(), QStringLiteral("--/--/----"));
        QVERIFY(f.hired->isEmpty());
        QVERIFY(!f.hired->date().isValid());
        QCOMPARE(base(f.hired), QColor(242, 240, 255));

        f.hired->setFocus();
        f.hired->home(false);
        QTest::keyClicks(f.hired, QStringLiteral("0315"));
        QCOMPARE(f.hired->Text(), QStringLiteral("03/15/----"));
        QVERIFY(!f.hired->isEmpty());
        QCOMPARE(f.hired->dateText(), QString());
        QTest::keyClicks(f.hired, QStringLiteral("2024"));
        QCOMPARE(f.hired->Text(), QStringLiteral("03/15/2024"));
        QCOMPARE(f.hired->date(), QDate(2024, 3, 15));

        f.hired->setDateText(QStringLiteral("02/30/2024"));   // no such day: empty
        QCOMPARE(f.hired->Text(), QStringLiteral("--/--/----"));
        f.hired->setDateText(QStringLiteral("2024-01-05"));
        QCOMPARE(f.hired->Text(), QStringLiteral("01/05/2024"));
        f.hired->setDate(QDate());
        QVERIFY(f.hired->isEmpty());
    }

    void enterDownAndUpMoveTheFocus()
    {
        Window f;
        QTRY_VERIFY(f.name->hasFocus());
        QTest::keyClick(f.name, Qt::Key_Return);
        QTRY_VERIFY(f.code->hasFocus());
        QTest::keyClick(f.code, Qt::Key_Down);
        QTRY_VERIFY(f.hired->hasFocus());
        QTest::keyClick(f.hired, Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_VERIFY(f.count->hasFocus());
        // A spin box keeps Up and Down for its value; Enter still moves on.
        QTest::keyClick(f.count, Qt::Key_Up);
        QCOMPARE(f.count->value(), 1);
        QVERIFY(f.count->hasFocus());
        QTest::keyClick(f.count, Qt::Key_Return);
        QTRY_VERIFY(f.active->hasFocus());
        QTest::keyClick(f.active, Qt::Key_Up);
        QTRY_VERIFY(f.count->hasFocus());
        // A multi-line box keeps Enter for its own lines.
        f.remarks->setFocus();
        QTest::keyClicks(f.remarks, QStringLiteral("a"));
        QTest::keyClick(f.remarks, Qt::Key_Return);
        QTest::keyClicks(f.remarks, QStringLiteral("b"));
        QCOMPARE(f.remarks->toPlainText(), QStringLiteral("a\nb"));
        QVERIFY(f.remarks->hasFocus());
    }

    void escapeCloses()
    {
        Window closing;
        QTest::keyClick(closing.name, Qt::Key_Escape);
        QTRY_VERIFY(!closing.w.isVisible());

        Window asking(true);
        QTest::keyClick(asking.hired, Qt::Key_Escape);
        QCOMPARE(asking.escapes, 1);
        QVERIFY(asking.w.isVisible());
    }

    // Esc in a window's open pop-up menu (a list's Add/Edit/Delete menu, made with the window)
    // closes the menu only; the window and the focus stay.
    void escapeInAnOpenMenuClosesTheMenuOnly()
    {
        QWidget w;
        auto* box = new QLineEdit(&w);
        auto* menu = new QMenu(QStringLiteral("&PopUp"), &w);
        menu->addAction(QStringLiteral("Add New"));
        (new QVBoxLayout(&w))->addWidget(box);
        int escapes = 0;
        EntryKeys::install(&w, [&escapes] { ++escapes; });
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        box->setFocus();
        menu->popup(w.mapToGlobal(QPoint(4, 4)));
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(escapes, 0);
        QVERIFY(w.isVisible());
        QTest::keyClick(box, Qt::Key_Escape);   // then Esc is the window's again
        QCOMPARE(escapes, 1);
    }

    // A window's own order across two tab controls, one inside the other: moves skip what
    // cannot take the focus, show the page they land on, and stop at the first and last
    // places in boxes but not in check boxes.
    void ownOrderAcrossTabs()
    {
        QWidget w;
        auto* outer = new QTabWidget(&w);
        auto* first = new QWidget;
        auto* second = new QWidget;
        outer->addTab(first, "one");
        outer->addTab(second, "two");
        auto* inner = new QTabWidget(second);
        auto* innerA = new QWidget;
        auto* innerB = new QWidget;
        inner->addTab(innerA, "a");
        inner->addTab(innerB, "b");
        (new QVBoxLayout(&w))->addWidget(outer);
        (new QVBoxLayout(second))->addWidget(inner);
        auto* name = new QLineEdit(first);
        auto* off = new QLineEdit(first);
        auto* deep = new DateBox(innerB);
        auto* save = new QPushButton("Save", first);
        auto* tick = new QCheckBox(innerA);
        auto* after = new QLineEdit(first);
        off->setEnabled(false);
        EntryKeys::install(&w);
        EntryKeys::setOrder(&w, {name, off, deep, save, tick, after}, name, save);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        name->setFocus();

        QTest::keyClick(name, Qt::Key_Up);   // at the first place: stays
        QCOMPARE(QApplication::focusWidget(), name);
        QTest::keyClick(name, Qt::Key_Down);   // past the disabled box, onto a page of a page
        QCOMPARE(QApplication::focusWidget(), deep);
        QCOMPARE(outer->currentWidget(), second);
        QCOMPARE(inner->currentWidget(), innerB);
        QTest::keyClick(deep, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), name);
        QCOMPARE(outer->currentWidget(), first);

        // After the last place a box stays on Down, moves on Enter; a check box moves on both.
        after->setFocus();
        QTest::keyClick(after, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), after);
        QTest::keyClick(after, Qt::Key_Return);   // round to the start
        QCOMPARE(QApplication::focusWidget(), name);
        EntryKeys::showTabOf(tick);
        tick->setFocus();
        QTest::keyClick(tick, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), after);
        QTest::keyClick(after, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), tick);
        QCOMPARE(outer->currentWidget(), second);
        QCOMPARE(inner->currentWidget(), innerA);
    }

    // A control's own keys win over the moves and over the window's keys; window keys work
    // from anywhere; typing is seen before the box takes it, as the box's guards make it.
    void hooks()
    {
        Window f(true);
        QStringList ran;
        EntryKeys::onKey(f.code, Qt::Key_Return, [&] { ran << "enter"; });
        EntryKeys::onKey(f.code, Qt::Key_Escape, {});
        EntryKeys::onKey(f.code, Qt::Key_F3, [&] { ran << "f3"; });
        EntryKeys::onWindowKey(&f.w, Qt::Key_F2, [&] { ran << "f2 before"; });
        EntryKeys::onWindowKey(&f.w, Qt::Key_F2, [&] { ran << "f2"; });   // replaces, never both
        EntryKeys::onWindowKey(&f.w, Qt::CTRL | Qt::Key_A, [&] { ran << "ctrl+a"; });
        QString textBefore;
        EntryKeys::onTyping(f.name, [&](const QString& typed) { ran << typed; textBefore = f.name->text(); });

        f.code->setFocus();
        QTest::keyClick(f.code, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), f.code);   // no move
        QTest::keyClick(f.code, Qt::Key_Escape);
        QCOMPARE(f.escapes, 0);                          // the window's Esc does not run here
        QTest::keyClick(f.code, Qt::Key_F3);
        QTest::keyClick(f.hired, Qt::Key_F3);            // not the date box's key
        QTest::keyClick(f.hired, Qt::Key_F2);
        f.name->setText("x");
        QTest::keyClick(f.name, Qt::Key_A, Qt::ControlModifier);   // the window's, not the box's select-all
        QVERIFY(!f.name->hasSelectedText());
        f.name->clear();
        QTest::keyClick(f.hired, Qt::Key_Escape);
        QCOMPARE(f.escapes, 1);
        f.name->setFocus();
        QTest::keyClicks(f.name, "o'");
        QCOMPARE(ran.join('|'), QStringLiteral("enter|f3|f2|ctrl+a|O|`"));
        QCOMPARE(textBefore, QStringLiteral("O"));   // seen before the box took the key
        QCOMPARE(f.name->text(), QStringLiteral("O`"));
    }

    // A box that takes digits only refuses every other typed key, but Tab, Shift+Tab, Enter
    // and the keypad's Enter still move on in the window's order ("28", Tab, "2" never gives
    // "282"), and Return on a focused button clicks it.
    void boxesOfDigitsMoveOnAndButtonsTakeReturn()
    {
        Window f;
        auto* amount = new QLineEdit(&f.w);
        auto* save = new QPushButton(QStringLiteral("Save"), &f.w);
        f.w.layout()->addWidget(amount);
        f.w.layout()->addWidget(save);
        EntryKeys::install(&f.w);
        EntryKeys::setOrder(&f.w, {f.name, amount, f.code, save});
        const auto digits = [](const QString& typed) { return typed == QLatin1String("\b") || (typed.size() == 1 && typed[0].isDigit()); };
        EntryKeys::filterTyping(amount, digits);
        EntryKeys::filterTyping(f.code, digits);
        int saves = 0;
        connect(save, &QPushButton::clicked, [&] { ++saves; });

        struct Step { Qt::Key key; Qt::KeyboardModifiers modifiers; QWidget* from; QWidget* to; };
        const Step steps[] = {{Qt::Key_Tab, Qt::NoModifier, amount, f.code},
                              {Qt::Key_Backtab, Qt::ShiftModifier, f.code, amount},
                              {Qt::Key_Return, Qt::NoModifier, amount, f.code},
                              {Qt::Key_Enter, Qt::KeypadModifier, f.code, save}};
        for (const Step& step : steps) {
            step.from->setFocus();
            QTRY_VERIFY(step.from->hasFocus());
            if (auto* box = qobject_cast<QLineEdit*>(step.from)) {
                box->clear();
                QTest::keyClicks(box, QStringLiteral("2x8"));
                QCOMPARE(box->text(), QStringLiteral("28"));
            }
            QTest::keyClick(step.from, step.key, step.modifiers);
            QTRY_COMPARE(QApplication::focusWidget(), step.to);
            QCOMPARE(qobject_cast<QLineEdit*>(step.from)->text(), QStringLiteral("28"));
        }
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(save, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(saves, 2);
    }

    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages of the tab control holding the focus, going
    // round, also in a window of the main window's area, which would go to its other window.
    void controlTabTurnsPages()
    {
        QMainWindow main;
        auto* area = new QMdiArea(&main);
        main.setCentralWidget(area);
        auto* window = new QWidget;
        auto* tabs = new QTabWidget(window);
        (new QVBoxLayout(window))->addWidget(tabs);
        QList<QLineEdit*> boxes;
        for (int page = 0; page < 3; ++page) {
            auto* holder = new QWidget;
            boxes << new QLineEdit(holder);
            (new QVBoxLayout(holder))->addWidget(boxes.last());
            tabs->addTab(holder, QStringLiteral("Page %1").arg(page));
        }
        EntryKeys::install(window);
        QMdiSubWindow* sub = area->addSubWindow(window);
        area->addSubWindow(new QLineEdit)->show();
        sub->show();
        main.resize(600, 400);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        area->setActiveSubWindow(sub);
        boxes[0]->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(boxes[0]));
        const struct { Qt::Key key; Qt::KeyboardModifiers modifiers; int page; } steps[] = {
            {Qt::Key_Tab, Qt::ControlModifier, 1}, {Qt::Key_Tab, Qt::ControlModifier, 2},
            {Qt::Key_Tab, Qt::ControlModifier, 0}, {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2}};
        for (const auto& step : steps) {
            QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
            QCOMPARE(tabs->currentIndex(), step.page);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(boxes[step.page]));
            QCOMPARE(area->activeSubWindow(), sub);
        }
    }

    // In a tab control on a page of another (the employee file's dates on its Employment tab),
    // Ctrl+Tab past the inner control's last page turns the outer one, and Ctrl+Shift+Tab past
    // its first page the outer one back: the keys never stay caught in the inner pages.
    void controlTabLeavesInnerPages()
    {
        QWidget window;
        auto* outer = new QTabWidget(&window);
        (new QVBoxLayout(&window))->addWidget(outer);
        auto* datesPage = new QWidget;
        auto* inner = new QTabWidget(datesPage);
        (new QVBoxLayout(datesPage))->addWidget(inner);
        QList<QLineEdit*> dates;
        for (int page = 0; page < 2; ++page) {
            auto* holder = new QWidget;
            dates << new QLineEdit(holder);
            (new QVBoxLayout(holder))->addWidget(dates.last());
            inner->addTab(holder, QStringLiteral("Dates %1").arg(page + 1));
        }
        outer->addTab(datesPage, QStringLiteral("Employment"));
        auto* wagePage = new QWidget;
        auto* wage = new QLineEdit(wagePage);
        (new QVBoxLayout(wagePage))->addWidget(wage);
        outer->addTab(wagePage, QStringLiteral("Wage"));
        EntryKeys::install(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        dates[0]->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dates[0]));
        const struct { Qt::Key key; Qt::KeyboardModifiers modifiers; QWidget* focus; } steps[] = {
            {Qt::Key_Tab, Qt::ControlModifier, dates[1]},
            {Qt::Key_Tab, Qt::ControlModifier, wage},
            {Qt::Key_Tab, Qt::ControlModifier, dates[1]},   // the outer one goes round; the inner stays on its page
            {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, dates[0]},
            {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, wage}};
        for (const auto& step : steps) {
            QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
            QCOMPARE(QApplication::focusWidget(), step.focus);
        }
    }

    // Leaving a box is told when the focus goes to another control, not when the window
    // only loses the activation; a released key after the box took it; the window's
    // activation every time it becomes the active window.
    void leavingReleasingAndActivation()
    {
        Window f;
        QStringList told;
        EntryKeys::onFocusLeft(f.name, [&] { told << "left " + f.name->text(); });
        EntryKeys::onKeyReleased(f.hired, [&] { told << "released " + f.hired->Text(); });
        EntryKeys::onActivated(&f.w, [&] { told << "activated"; });
        QTRY_VERIFY(f.name->hasFocus());
        QTest::keyClicks(f.name, "ab");
        QTest::keyClick(f.name, Qt::Key_Tab);
        QTRY_VERIFY(!f.name->hasFocus());
        f.hired->setFocus();
        f.hired->home(false);
        QTest::keyClick(f.hired, Qt::Key_1);
        f.name->setFocus();
        QTRY_VERIFY(f.name->hasFocus());
        QWidget other;   // another window takes the activation: the box is not left
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        f.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.w));
        QCOMPARE(told, (QStringList{"left AB", "released 1-/--/----", "activated"}));
    }
};

QTEST_MAIN(tst_entrywindow)
#include "tst_entrywindow.moc"
