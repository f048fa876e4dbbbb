// The editor over a grid cell: the Enter walk with the row added after the last, each
// column's key filter, guard, own step and format, the arrows going round, and what a
// click, a scroll or an arrow does with text that Enter did not end.
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridCellEditor.h"

#include <QLineEdit>
#include <QScrollBar>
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
};

QTEST_MAIN(tst_gridcelleditor)
#include "tst_gridcelleditor.moc"
