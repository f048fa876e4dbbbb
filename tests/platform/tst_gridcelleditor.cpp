// The editor over a grid cell: the Enter walk with the row added after the last, each
// column's key filter, guard, own step and format, the arrows going round, and what a
// click, a scroll or an arrow does with text that Enter did not end. Tab in a grid: a list
// is one stop of its window's tab order; an edited grid walks its cells and is left past the
// last; Ctrl+Tab leaves either at once, inside the main window's area too, and stays the page
// key of a window with tab pages.
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridCellEditor.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A grid of three rows: number, name, two counts; the name is not editable.
struct Fixture {
    QWidget window;
    FlexGrid* grid = new FlexGrid(&window);
    GridCellEditor* editor = nullptr;
    QStringList refusedAdds;

    explicit Fixture(GridCellEditorTable table, int rows = 3)
    {
        QVector<QStringList> data;
        for (int r = 1; r <= rows; ++r)
            data << QStringList{QString("E%1").arg(r), QString("NAME %1").arg(r), "1", "2"};
        grid->gridModel()->setTable({"NUMBER", "NAME", "DAYS", "HOURS"}, data);
        grid->setGeometry(0, 0, 400, 200);
        editor = new GridCellEditor(grid, std::move(table));
        window.resize(420, 220);
        window.show();
    }
    QLineEdit* box() const { return editor->box(); }
    void type(const QString& text) { QTest::keyClicks(box(), text); }
    void key(Qt::Key k) { QTest::keyClick(box(), k); }
    QString cell(int row, int column) const { return grid->TextMatrix(row, column); }
    QPair<int, int> at() const { return {editor->row(), editor->column()}; }
};

// A grid between a box and a button, in the window's tab order.
struct Between {
    QLineEdit* before;
    QPushButton* after;
    explicit Between(QWidget& window, QWidget* grid)
        : before(new QLineEdit(&window)), after(new QPushButton(QStringLiteral("Save"), &window))
    {
        before->setGeometry(0, 205, 100, 15);
        after->setGeometry(300, 205, 100, 15);
        QWidget::setTabOrder(before, grid);
        QWidget::setTabOrder(grid, after);
        before->show();   // the window may be on screen already
        after->show();
    }
};

void activate(QWidget& window)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

GridCellEditorTable walkTable()
{
    GridCellEditorTable t;
    t.columns = {{0, TypedTextGuard::Both},
                 {2, TypedTextGuard::None, GridCellEditor::digitsOnly},
                 {3, TypedTextGuard::None, GridCellEditor::digitsOnly, {},
                  [](const QString& text) { return text.isEmpty() ? QStringLiteral("0") : text + ".00"; }}};
    t.mayAddRow = [](int) { return true; };
    return t;
}

} // namespace

class tst_gridcelleditor : public QObject {
    Q_OBJECT
private slots:
    void enterWalksTheEditableColumnsAndAddsARowAfterTheLast()
    {
        Fixture f(walkTable());
        f.editor->open(2, 0);
        QCOMPARE(f.box()->text(), QString("E2"));
        QVERIFY(f.box()->hasSelectedText());
        f.key(Qt::Key_Return);
        QCOMPARE(f.at(), qMakePair(2, 2));   // the name column is stepped over
        f.type("7");
        f.key(Qt::Key_Return);
        QCOMPARE(f.cell(2, 2), QString("7"));
        QCOMPARE(f.at(), qMakePair(2, 3));
        f.type("12");
        f.key(Qt::Key_Return);
        QCOMPARE(f.cell(2, 3), QString("12.00"));   // the column's format, on commit only
        QCOMPARE(f.at(), qMakePair(3, 0));
        f.editor->open(3, 3);
        f.key(Qt::Key_Return);
        QCOMPARE(f.grid->Rows(), 5);                // a row after the last, the editor on it
        QCOMPARE(f.at(), qMakePair(4, 0));
        QCOMPARE(f.box()->text(), QString());
    }

    void aRefusedRowAndTheColumnsOwnStep()
    {
        GridCellEditorTable t = walkTable();
        int asked = 0;
        t.mayAddRow = [&](int last) { ++asked; return !QString(last == 3 ? "" : "x").isEmpty(); };
        // The number column looks the text up: "?" stays, "KEEP" writes the row itself.
        t.columns[0].onEnter = [](int, QString& text) {
            if (text == "?")
                return GridCellEnter::Stay;
            if (text == "KEEP")
                return GridCellEnter::Keep;
            text = "N-" + text;
            return GridCellEnter::Write;
        };
        Fixture f(t);
        f.editor->open(3, 3);
        f.key(Qt::Key_Return);
        QCOMPARE(asked, 1);
        QCOMPARE(f.grid->Rows(), 4);
        QVERIFY(!f.editor->isOpen());

        f.editor->open(1, 0);
        f.box()->setText("?");
        f.key(Qt::Key_Return);
        QCOMPARE(f.at(), qMakePair(1, 0));
        QCOMPARE(f.cell(1, 0), QString("E1"));
        f.box()->setText("KEEP");
        f.key(Qt::Key_Return);
        QCOMPARE(f.cell(1, 0), QString("E1"));
        QCOMPARE(f.at(), qMakePair(1, 2));
        f.editor->open(1, 0);
        f.box()->setText("A9");
        f.key(Qt::Key_Return);
        QCOMPARE(f.cell(1, 0), QString("N-A9"));
    }

    void typedKeysFollowTheColumnsFilterAndGuard()
    {
        Fixture f(walkTable());
        f.editor->open(1, 0);
        f.type("o'neil");
        QCOMPARE(f.box()->text(), QString("O`NEIL"));
        f.editor->open(1, 2);
        f.type("1a2.b3");
        QCOMPARE(f.box()->text(), QString("123"));
        f.key(Qt::Key_Backspace);
        QCOMPARE(f.box()->text(), QString("12"));
    }

    // On a grid the editor follows, a key typed on the grid opens the editor on the current
    // cell with that key in it, over the cell's text (its guard and filter applied): the first
    // letter of a code is not lost, and the grid does not search its rows with it.
    void aKeyTypedOnTheGridStartsTheCellOver()
    {
        GridCellEditorTable table = walkTable();
        table.followGrid = true;
        Fixture f(table);
        f.grid->setCurrentCell(2, 0);
        f.editor->hide();
        QTest::keyClick(f.grid, Qt::Key_E);
        QCOMPARE(f.at(), (QPair<int, int>{2, 0}));
        QCOMPARE(f.box()->text(), QString("E"));
        f.type("3");
        f.key(Qt::Key_Return);
        QCOMPARE(f.cell(2, 0), QString("E3"));
        f.grid->setCurrentCell(1, 2);
        f.editor->hide();
        QTest::keyClick(f.grid, Qt::Key_A);   // refused by the digits filter: the cell as it was
        QCOMPARE(f.at(), (QPair<int, int>{1, 2}));
        QCOMPARE(f.box()->text(), QString("1"));
    }

    void arrowsGoRoundAndNeverWrite_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<int>("toColumn");   // -1: the editor hid on a column it does not edit
        QTest::newRow("up from the first row") << 1 << 2 << int(Qt::Key_Up) << 3 << 2;
        QTest::newRow("down from the last row") << 3 << 3 << int(Qt::Key_Down) << 1 << 3;
        QTest::newRow("right from the last column") << 3 << 3 << int(Qt::Key_Right) << 1 << 0;
        QTest::newRow("left from the first column") << 1 << 0 << int(Qt::Key_Left) << 3 << 3;
        QTest::newRow("onto the name column") << 2 << 0 << int(Qt::Key_Right) << 0 << -1;
    }
    void arrowsGoRoundAndNeverWrite()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, key);
        QFETCH(int, toRow);
        QFETCH(int, toColumn);
        GridCellEditorTable t = walkTable();
        t.arrows = GridCellEditorTable::AllArrows;
        Fixture f(t);
        f.editor->open(row, column);
        const QString before = f.cell(row, column);
        f.type("9");
        f.key(Qt::Key(key));
        QCOMPARE(f.at(), qMakePair(toRow, toColumn));
        QCOMPARE(f.cell(row, column), before);
        if (toColumn < 0)
            QCOMPARE(f.grid->Col(), 1);
    }

    void aSingleColumnEditorWrapsToTheFirstRowAndKeepsItsArrowsToItself()
    {
        GridCellEditorTable t;
        t.columns = {{2, TypedTextGuard::None, {}, {}, [](const QString& s) { return s.toUpper(); }}};
        t.pastLastRow = GridCellEditorTable::PastLastRow::FirstRow;
        Fixture f(t);
        f.editor->open(3, 2);
        f.type("o'neil");
        f.key(Qt::Key_Return);
        QCOMPARE(f.cell(3, 2), QString("O'NEIL"));
        QCOMPARE(f.grid->Rows(), 4);
        QCOMPARE(f.at(), qMakePair(1, 2));
        f.key(Qt::Key_Up);   // no arrow moves in this table: the editor stays
        QCOMPARE(f.at(), qMakePair(1, 2));
    }

    void clicksOpenOrHideAndAScrollDropsTheTypedText()
    {
        Fixture f(walkTable(), 40);
        const auto click = [&](int row, int column) {
            const QRect r = f.grid->visualRect(f.grid->gridModel()->index(row - 1, column));
            QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {}, r.center());
        };
        click(2, 2);
        QCOMPARE(f.at(), qMakePair(2, 2));
        QCOMPARE(f.box()->geometry(), f.grid->visualRect(f.grid->gridModel()->index(1, 2)));
        click(2, 1);
        QVERIFY(!f.editor->isOpen());
        click(1, 3);
        f.type("55");
        f.grid->verticalScrollBar()->setValue(5);
        QVERIFY(!f.editor->isOpen());
        QCOMPARE(f.cell(1, 3), QString("2"));
    }

    // Tab takes what was typed as Enter does and walks on; past the last cell it leaves for the
    // next control, before the first for the one before; on the grid alone it moves the cell.
    void tabWalksTheEditableCellsAndLeavesPastTheLast()
    {
        Fixture f(walkTable());
        const Between around(f.window, f.grid);
        activate(f.window);
        f.editor->open(3, 2);
        f.type("9");
        f.key(Qt::Key_Tab);
        QCOMPARE(f.cell(3, 2), QString("9"));
        QCOMPARE(f.at(), qMakePair(3, 3));
        f.key(Qt::Key_Tab);   // nothing typed: the cell stays, the key leaves the grid
        QCOMPARE(f.cell(3, 3), QString("2"));
        QVERIFY(!f.editor->isOpen());
        QVERIFY(around.after->hasFocus());
        QTest::keyClick(around.after, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(f.grid->hasFocus());
        QTest::keyClick(f.grid, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(qMakePair(f.grid->Row(), f.grid->Col()), qMakePair(3, 2));
        QVERIFY(f.grid->hasFocus());
        f.editor->open(2, 0);
        f.key(Qt::Key_Backtab);
        QCOMPARE(f.at(), qMakePair(1, 3));
        f.editor->open(1, 0);
        QTest::keyClick(f.box(), Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(around.before->hasFocus());
    }

    // Ctrl+Tab leaves at once, what was typed taken; a cell whose step refuses the text keeps
    // the focus for Tab and Ctrl+Tab alike.
    void ctrlTabLeavesAtOnceAndARefusedCellKeepsTheFocus()
    {
        GridCellEditorTable t = walkTable();
        t.columns[0].onEnter = [](int, QString& text) { return text == "?" ? GridCellEnter::Stay : GridCellEnter::Write; };
        Fixture f(t);
        const Between around(f.window, f.grid);
        activate(f.window);
        f.editor->open(1, 2);
        f.type("5");
        QTest::keyClick(f.box(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(f.cell(1, 2), QString("5"));
        QVERIFY(around.after->hasFocus());
        f.editor->open(2, 0);
        f.box()->setText("?");
        f.key(Qt::Key_Tab);
        QCOMPARE(f.at(), qMakePair(2, 0));
        QTest::keyClick(f.box(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(f.at(), qMakePair(2, 0));
        QVERIFY(f.box()->hasFocus());
        QCOMPARE(f.cell(2, 0), QString("E2"));
    }

    // A list grid is one stop: Tab, Shift+Tab and Ctrl+Tab leave it at once.
    void aListGridIsOneStopOfTheTabOrder()
    {
        QWidget window;
        auto* grid = new FlexGrid(&window);
        grid->gridModel()->setTable({"A", "B", "C"}, {{"1", "2", "3"}, {"4", "5", "6"}});
        grid->setGeometry(0, 0, 300, 150);
        const Between around(window, grid);
        window.resize(420, 230);
        window.show();
        activate(window);
        for (const auto& [key, modifiers, forward] :
             {std::tuple{Qt::Key_Tab, Qt::KeyboardModifiers(), true}, std::tuple{Qt::Key_Backtab, Qt::KeyboardModifiers(Qt::ShiftModifier), false},
              std::tuple{Qt::Key_Tab, Qt::KeyboardModifiers(Qt::ControlModifier), true}}) {
            grid->setFocus();
            grid->setCurrentIndex(grid->gridModel()->index(0, 0));
            QTest::keyClick(grid, key, modifiers);
            QVERIFY((forward ? static_cast<QWidget*>(around.after) : around.before)->hasFocus());
            QCOMPARE(grid->currentIndex(), grid->gridModel()->index(0, 0));
        }
    }

    // Inside the main window's area Ctrl+Tab leaves the grid instead of going to the next window.
    void ctrlTabLeavesAGridInTheMainWindowsArea()
    {
        QMdiArea area;
        area.resize(700, 500);
        auto* form = new QWidget;
        auto* grid = new FlexGrid(form);
        grid->gridModel()->setTable({"A"}, {{"1"}});
        auto* save = new QPushButton(QStringLiteral("Save"), form);
        auto* layout = new QVBoxLayout(form);
        layout->addWidget(grid);
        layout->addWidget(save);
        QMdiSubWindow* first = area.addSubWindow(form);
        area.addSubWindow(new QLineEdit)->show();
        first->show();
        area.show();
        activate(area);
        area.setActiveSubWindow(first);
        grid->setFocus();
        QVERIFY(grid->hasFocus());
        QTest::keyClick(grid, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(area.activeSubWindow(), first);
        QVERIFY(save->hasFocus());
    }

    // In a window with tab pages Ctrl+Tab turns the page from a grid as from anywhere else.
    void ctrlTabStaysThePageKeyOfAWindowWithTabs()
    {
        QWidget window;
        auto* tabs = new QTabWidget(&window);
        auto* grid = new FlexGrid;
        grid->gridModel()->setTable({"A"}, {{"1"}});
        tabs->addTab(grid, "List");
        tabs->addTab(new QLineEdit, "Entry");
        (new QVBoxLayout(&window))->addWidget(tabs);
        EntryKeys::install(&window);
        window.show();
        activate(window);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 1);
    }
};

QTEST_MAIN(tst_gridcelleditor)
#include "tst_gridcelleditor.moc"
