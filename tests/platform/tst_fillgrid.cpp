// Filling a list grid from a result: formats, hidden and sized columns, the empty view, and a
// grid whose long text column gives way so the others show whole.
#include "database/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/modGridFunctions.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QtTest>

class tst_fillgrid : public QObject {
    Q_OBJECT

    // Employee number, name, amount, date, remarks: two rows.
    static Recordset sample()
    {
        Recordset rs(QStringLiteral("sp_GetEmployeeTraining"),
                     {QStringLiteral("Empnum"), QStringLiteral("Name"), QStringLiteral("Amount"),
                      QStringLiteral("DateFrom"), QStringLiteral("Remarks")},
                     {ColumnKind::Text, ColumnKind::Text, ColumnKind::Amount, ColumnKind::Date, ColumnKind::Text});
        rs.appendRow({QStringLiteral("000001"), QStringLiteral("CRUZ, JUAN S."), QVariant::fromValue(*Currency::parse("1500")),
                      QDate(2024, 3, 15), QStringLiteral("first")});
        rs.appendRow({QStringLiteral("000002"), QStringLiteral("ABAD, ANA B."), QVariant::fromValue(*Currency::parse("12.5")),
                      QVariant(), QStringLiteral("second")});
        return rs;
    }

    static int visibleWidth(const FlexGrid& g)
    {
        int sum = 0;
        for (int c = 0; c < g.Cols(); ++c)
            if (!g.isColumnHidden(c))
                sum += g.columnWidth(c);
        return sum;
    }

private slots:
    void columnLists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("listed");
        QTest::newRow("run together") << "(0)(1)(2)(3)(4)" << 3 << true;
        QTest::newRow("commas between") << "(1),(2),(3)" << 2 << true;
        QTest::newRow("21 is not 2") << "(21)" << 2 << false;
        QTest::newRow("21 is not 1") << "(21)" << 1 << false;
        QTest::newRow("21") << "(21)" << 21 << true;
        QTest::newRow("no parentheses") << "0,1,2,3" << 1 << false;
        QTest::newRow("empty") << "" << 0 << false;
    }
    void columnLists()
    {
        QFETCH(QString, list);
        QFETCH(int, column);
        QFETCH(bool, listed);
        QCOMPARE(ListsColumn(list, column), listed);
    }

    void formatsTheListedColumns_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("formatted");
        QTest::newRow("amount") << "1500" << "1,500.00";
        QTest::newRow("negative with thousands") << "-1234567.891" << "-1,234,567.89";
        QTest::newRow("a bare year counts as a number") << "2024" << "2,024.00";
        QTest::newRow("date") << "3/5/2024" << "03/05/2024";
        QTest::newRow("database date") << "2024-03-05" << "03/05/2024";
        QTest::newRow("empty stays empty") << "" << "";
        QTest::newRow("text stays") << "ON LEAVE" << "ON LEAVE";
        QTest::newRow("no such day stays") << "02/30/2024" << "02/30/2024";
    }
    void formatsTheListedColumns()
    {
        QFETCH(QString, cell);
        QFETCH(QString, formatted);
        Recordset rs(QStringLiteral("q"), {QStringLiteral("Listed"), QStringLiteral("Unlisted")}, {ColumnKind::Text, ColumnKind::Text});
        rs.appendRow({cell, cell});
        FlexGrid grid;
        FillGrid(grid, rs, QStringLiteral("(0)(1)"), QStringLiteral("(0)"));
        QCOMPARE(grid.TextMatrix(1, 0), formatted);
        QCOMPARE(grid.TextMatrix(1, 1), cell);
    }

    void fillsHeaderRowsAndSelection()
    {
        FlexGrid grid;
        grid.resize(900, 300);
        FillGrid(grid, Recordset(QStringLiteral("q"), {QStringLiteral("Empnum")}, {ColumnKind::Text}), "(0)", "");
        QVERIFY(!grid.isEnabled());

        QCOMPARE(FillGrid(grid, sample(), QStringLiteral("(0)(1)(2)(3)(4)"), QStringLiteral("(2)(3)")), 0);
        QVERIFY(grid.isEnabled());
        QCOMPARE(grid.Rows(), 3);
        QCOMPARE(grid.Cols(), 5);
        QCOMPARE(grid.TextMatrix(0, 3), QStringLiteral("DateFrom"));
        QCOMPARE(grid.TextMatrix(1, 2), QStringLiteral("1,500.00"));
        QCOMPARE(grid.TextMatrix(2, 2), QStringLiteral("12.50"));
        QCOMPARE(grid.TextMatrix(1, 3), QStringLiteral("03/15/2024"));
        QCOMPARE(grid.TextMatrix(2, 3), QString());
        QCOMPARE(grid.Row(), 1);
        QCOMPARE(grid.selectionModel()->selectedRows().size(), 1);
        QCOMPARE(grid.selectionModel()->selectedRows().first().row(), 0);
    }

    void emptyResultShowsNoItems()
    {
        FlexGrid grid;
        FillGrid(grid, sample(), QStringLiteral("(0)(1)"), QString());
        Recordset none(QStringLiteral("q"), {QStringLiteral("Empnum"), QStringLiteral("Name")}, {ColumnKind::Text, ColumnKind::Text});
        QCOMPARE(FillGrid(grid, none, QStringLiteral("(0)(1)"), QString()), 0);
        QVERIFY(!grid.isEnabled());
        QCOMPARE(grid.Cols(), 1);
        QCOMPARE(grid.Rows(), 2);
        QCOMPARE(grid.TextMatrix(0, 0), QStringLiteral("There are no items in this view."));
        QCOMPARE(grid.TextMatrix(1, 0), QString());
        QVERIFY(!grid.isColumnHidden(0));
    }

    void sizesToTextAndStretchesTheLastVisibleColumn()
    {
        FlexGrid grid;
        QFont font = grid.font();
        font.setPointSize(8);
        grid.setFont(font);
        grid.resize(900, 300);
        FillGrid(grid, sample(), QStringLiteral("(0)(1)(3)"), QString());
        QVERIFY(!grid.isColumnHidden(0));
        QVERIFY(grid.isColumnHidden(2));
        QVERIFY(grid.isColumnHidden(4));
        // 8 points x 13 characters ("CRUZ, JUAN S.") x 15 twips a pixel = 1560 twips, 104 pixels;
        // never narrower than the heading and the texts need in the fonts in use ("Empnum",
        // "000001": 6 characters, 48 pixels, fewer than their figures take).
        QVERIFY(grid.columnWidth(1) >= 104);
        QVERIFY(grid.columnWidth(0) >= 8 * 6);
        QFont bold = grid.horizontalHeader()->font();
        bold.setBold(grid.horizontalHeader()->highlightSections());
        const int headerMargins = 2 * grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid.horizontalHeader());
        for (const int c : {0, 1}) {
            QVERIFY(grid.columnWidth(c) >= QFontMetrics(bold).horizontalAdvance(grid.TextMatrix(0, c)) + headerMargins);
            for (int r = 1; r < grid.Rows(); ++r)
                QVERIFY2(grid.columnWidth(c) > grid.fontMetrics().horizontalAdvance(grid.TextMatrix(r, c)), qPrintable(grid.TextMatrix(r, c)));
        }
        QCOMPARE(visibleWidth(grid), grid.fillWidth());
        QCOMPARE(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    // A grid filled before its window is laid out (narrower than its columns) stretches its last
    // column at the width it is shown at; a column the window set itself afterwards stays.
    void stretchesAtTheWidthShown()
    {
        FlexGrid grid;
        grid.resize(60, 200);
        FillGrid(grid, sample(), QStringLiteral("(0)(1)(3)"), QString());
        QCOMPARE(grid.columnWidth(3), grid.fillWidth());   // wider together than the grid
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.resize(900, 200);
        QCOMPARE(visibleWidth(grid), grid.fillWidth());
        QCOMPARE(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        grid.setColumnWidth(3, 77);
        grid.resize(800, 200);
        QCOMPARE(grid.columnWidth(3), 77);
    }

    // Columns that their character count makes wider together than the grid give back what
    // they have beyond what their headings and texts need, so they show side by side, every
    // text whole and the last filling the grid; shown wider again, they take their widths back.
    void columnsGiveBackWhatTheyDoNotNeed()
    {
        Recordset rs(QStringLiteral("sp_GetEmployeeOvertime"),
                     {QStringLiteral("Attendance Code"), QStringLiteral("Date Rendered"), QStringLiteral("Hours"),
                      QStringLiteral("Payroll Date"), QStringLiteral("Status")},
                     {ColumnKind::Text, ColumnKind::Text, ColumnKind::Text, ColumnKind::Text, ColumnKind::Text});
        rs.appendRow({QStringLiteral("NSD"), QStringLiteral("06/12/2024"), QStringLiteral("4"), QStringLiteral("06/15/2024"),
                      QStringLiteral("0")});
        FlexGrid grid;
        grid.resize(900, 200);
        FillGrid(grid, rs, QStringLiteral("(0)(1)(2)(3)(4)"), QString());
        QList<int> wide;
        for (int c = 0; c < grid.Cols(); ++c)
            wide << grid.columnWidth(c);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.resize(380, 200);
        QCOMPARE(visibleWidth(grid), grid.fillWidth());
        QCOMPARE(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QFont bold = grid.horizontalHeader()->font();
        bold.setBold(grid.horizontalHeader()->highlightSections());
        const int headerMargins = 2 * grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid.horizontalHeader());
        for (int c = 0; c < grid.Cols(); ++c) {
            QVERIFY2(grid.columnWidth(c) < wide[c] || c == grid.Cols() - 1, qPrintable(grid.TextMatrix(0, c)));
            QVERIFY2(grid.columnWidth(c) >= QFontMetrics(bold).horizontalAdvance(grid.TextMatrix(0, c)) + headerMargins,
                     qPrintable(grid.TextMatrix(0, c)));
            QVERIFY(grid.columnWidth(c) > grid.fontMetrics().horizontalAdvance(grid.TextMatrix(1, c)));
        }
        grid.resize(900, 200);
        for (int c = 0; c + 1 < grid.Cols(); ++c)
            QCOMPARE(grid.columnWidth(c), wide[c]);
    }

    // A flag column reads "Yes" and "No" where its cells hold "1" and "0" (anything else as it
    // is); the cells keep the flag, and the column stays a flag column through a refill.
    void flagColumnsShowYesOrNo()
    {
        Recordset rs(QStringLiteral("sp_GetEmployeeAllowance"), {QStringLiteral("Code"), QStringLiteral("Percentage")},
                     {ColumnKind::Text, ColumnKind::Text});
        for (const char* flag : {"1", "0", "", "2"})
            rs.appendRow({QStringLiteral("RAT"), QString::fromLatin1(flag)});
        FlexGrid grid;
        grid.setFlagColumns({1});
        for (int fill = 0; fill < 2; ++fill) {
            FillGrid(grid, rs, QStringLiteral("(0)(1)"), QString());
            QCOMPARE((QStringList{grid.shownText(1, 1), grid.shownText(2, 1), grid.shownText(3, 1), grid.shownText(4, 1)}),
                     (QStringList{"Yes", "No", "", "2"}));
            QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("1"));
            QCOMPARE(grid.shownText(1, 0), QStringLiteral("RAT"));
        }
    }

    // A hidden column never comes back through the stretch.
    void stretchNeverShowsAHiddenColumn_data()
    {
        QTest::addColumn<QString>("visible");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("only column 0") << "(0)" << QList<int>{0};
        QTest::newRow("no parentheses: none") << "0,1,2,3,4" << QList<int>{};
        QTest::newRow("first and last") << "(0)(4)" << QList<int>{0, 4};
    }
    void stretchNeverShowsAHiddenColumn()
    {
        QFETCH(QString, visible);
        QFETCH(QList<int>, shown);
        FlexGrid grid;
        grid.resize(700, 300);
        FillGrid(grid, sample(), visible, QString());
        QList<int> actual;
        for (int c = 0; c < grid.Cols(); ++c)
            if (!grid.isColumnHidden(c))
                actual << c;
        QCOMPARE(actual, shown);
        QCOMPARE(LastVisibleColumn(grid), shown.isEmpty() ? -1 : shown.last());
        if (!shown.isEmpty())
            QCOMPARE(visibleWidth(grid), grid.fillWidth());
    }

    void widerThanTheGrid()
    {
        Recordset rs(QStringLiteral("q"), {QStringLiteral("Remarks"), QStringLiteral("More")}, {ColumnKind::Text, ColumnKind::Text});
        rs.appendRow({QString(5000, QLatin1Char('x')), QString(60, QLatin1Char('y'))});
        FlexGrid grid;
        grid.resize(300, 200);
        FillGrid(grid, rs, QStringLiteral("(0)(1)"), QString());
        // The long column is held to the widest a column is sized to, never overflowing.
        QCOMPARE(grid.ColWidth(0), MaxColumnTwips - MaxColumnTwips % 15);
        QCOMPARE(grid.columnWidth(1), grid.fillWidth());
        QCOMPARE(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(MaxTextLength(grid, 0), 5000);
    }

    // A long description narrows so the columns after it show whole in the grid's width, every
    // heading whole; never below its own heading; the room a wider grid gives goes back to it
    // up to its texts, then to the last column.
    void aGivingColumnKeepsTheOthersInView()
    {
        Recordset rs(QStringLiteral("sp_GetEmployeeAllowance"),
                     {QStringLiteral("Code"), QStringLiteral("Allowance"), QStringLiteral("Amount"), QStringLiteral("Date Granted")},
                     {ColumnKind::Text, ColumnKind::Text, ColumnKind::Amount, ColumnKind::Date});
        rs.appendRow({QStringLiteral("RAT"), QString(40, QLatin1Char('W')), QVariant::fromValue(*Currency::parse("175.5")),
                      QDate(2024, 3, 1)});
        QWidget window;
        auto* grid = new FlexGrid(&window);
        grid->setGivingColumn(1);
        grid->resize(360, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FillGrid(*grid, rs, QStringLiteral("(0)(1)(2)(3)"), QStringLiteral("(2)"));
        const QHeaderView* header = grid->horizontalHeader();
        QCOMPARE(visibleWidth(*grid), grid->fillWidth());
        for (int c = 0; c < 4; ++c)
            QVERIFY2(grid->columnWidth(c) >= header->sectionSizeHint(c), qPrintable(grid->TextMatrix(0, c)));
        QVERIFY(grid->columnWidth(1) < static_cast<const QAbstractItemView*>(grid)->sizeHintForColumn(1));
        QCOMPARE(grid->TextMatrix(1, 2), QStringLiteral("175.50"));

        grid->resize(60, 200);   // narrower than the headings: the description keeps its heading
        QCOMPARE(grid->columnWidth(1), header->sectionSizeHint(1));
        grid->resize(2000, 200);
        QCOMPARE(grid->columnWidth(1), static_cast<const QAbstractItemView*>(grid)->sizeHintForColumn(1));
        QCOMPARE(visibleWidth(*grid), grid->fillWidth());
    }

    // A filled grid answers its cells from the result; a change to a cell, the rows or the
    // columns keeps every other cell as it showed (formatted ones included).
    void changesKeepTheFilledCells_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a cell") << "cell";
        QTest::newRow("a row added") << "row";
        QTest::newRow("a column added") << "column";
        QTest::newRow("a colour") << "colour";
    }
    void changesKeepTheFilledCells()
    {
        QFETCH(QString, change);
        FlexGrid grid;
        FillGrid(grid, sample(), QStringLiteral("(0)(1)(2)(3)(4)"), QStringLiteral("(2)(3)"));
        const auto texts = [&grid] {
            QStringList all;
            for (int r = 0; r < grid.Rows(); ++r)
                for (int c = 0; c < 5; ++c)
                    all << grid.TextMatrix(r, c);
            return all;
        };
        QStringList expected = texts();
        if (change == QLatin1String("cell")) {
            grid.setTextMatrix(2, 1, QStringLiteral("CHANGED"));
            expected[2 * 5 + 1] = QStringLiteral("CHANGED");
        } else if (change == QLatin1String("row")) {
            grid.addRow();
            expected << QStringList(5, QString());
            QCOMPARE(grid.Rows(), 4);
        } else if (change == QLatin1String("column")) {
            grid.setCols(6);
            QCOMPARE(grid.TextMatrix(1, 5), QString());
        } else {
            grid.setCellForeColor(1, 2, Qt::red);
            QCOMPARE(grid.gridModel()->index(0, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        }
        QCOMPARE(texts(), expected);
        QCOMPARE(grid.gridModel()->index(0, 2).data().toString(), QStringLiteral("1,500.00"));
    }

    // A grid wider than its view whose first columns are hidden: the current row stands in the
    // first column that shows, and taking the focus (or moving a row) keeps that column in view.
    void focusKeepsTheFirstColumnInView()
    {
        QWidget window;
        auto* grid = new FlexGrid(&window);
        grid->resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FillGrid(*grid, sample(), QStringLiteral("(1)(4)"), QString());
        grid->setColWidth(1, 9000);
        grid->setColWidth(4, 9000);
        QCOMPARE(grid->currentIndex().column(), 1);
        grid->setFocus();
        QCOMPARE(grid->horizontalScrollBar()->value(), 0);
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(grid->Row(), 2);
        QCOMPARE(grid->horizontalScrollBar()->value(), 0);
    }
};

QTEST_MAIN(tst_fillgrid)
#include "tst_fillgrid.moc"
