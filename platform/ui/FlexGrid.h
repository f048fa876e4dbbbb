#pragma once
// The list grid of the record and list windows: a read-only table of texts with one
// header row, addressed the way the windows have always addressed their grids: row 0 is
// the header, rows 1..Rows()-1 the data rows; columns from 0. A column of width 0 is
// hidden. FillGrid (modGridFunctions.h) fills it from a Recordset. Tab and Shift+Tab leave
// it for the window's next (previous) control (GridTabKeys).

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QPair>
#include <QStringList>
#include <QTableView>
#include <QVector>

#include <functional>

// The texts behind a FlexGrid: a header and rows of cells. The cells are either held as
// texts or made when asked from a source (a query result), so that a long list is not
// copied cell by cell before the grid first shows; the first change to a cell, the rows or
// the columns copies a source's cells once and holds them from then on.
class FlexGridModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    // A cell's text from the source: row and column from 0, within the rows and header given.
    using CellText = std::function<QString(int row, int column)>;

    // Replaces everything; every row is padded or cut to the header's width.
    void setTable(QStringList header, QVector<QStringList> rows);
    // Replaces everything with `rows` rows whose cells `text` makes when they are asked for.
    void setSource(QStringList header, int rows, CellText text);
    const QStringList& header() const { return header_; }
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    // Adds an empty row after the last.
    void appendRow();
    void setHeaderText(int column, const QString& text);
    // The colour of one cell's text; replacing the table drops every such colour.
    void setCellForeground(int row, int column, const QColor& colour);
    // Keeps the first `count` columns, or adds blank ones up to it; the rows stay.
    void setColumnCount(int count);
    // How a column's header and cells sit in their cells; it stays with the column's number
    // when the table is replaced.
    void setColumnAlignment(int column, Qt::Alignment alignment);
    // The headings as the header shows them (a heading broken onto two lines), the header's
    // own texts unchanged; an empty list shows them as they are. Dropped with the table.
    void setShownHeadings(QStringList shown);
    // Columns whose cells hold a flag ("1" or "0") and show it as "Yes" or "No"; the cells
    // keep the flag. Kept by column number when the table is replaced.
    void setFlagColumns(QList<int> columns);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(header_.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int rows() const { return source_ ? sourceRows_ : int(rows_.size()); }
    // Copies a source's cells into rows_ and forgets the source; nothing when there is none.
    void holdCells();

    QStringList header_;
    QVector<QStringList> rows_;
    CellText source_;   // set: the cells come from it, rows_ is empty
    int sourceRows_ = 0;
    QVector<Qt::Alignment> alignments_;   // by column; none set: the view's own
    QStringList shownHeadings_;
    QList<int> flagColumns_;
    QHash<QPair<int, int>, QColor> foregrounds_;   // by (row, column)
};

class FlexGrid : public QTableView {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    FlexGridModel* gridModel() const { return model_; }

    // Rows including the header row; columns.
    int Rows() const { return model_->rowCount() + 1; }
    int Cols() const { return model_->columnCount(); }
    // Row 0 is the header.
    QString TextMatrix(int row, int column) const;
    void setTextMatrix(int row, int column, const QString& text);
    // The current data row (1..Rows()-1), 0 when there is none.
    int Row() const;
    // Makes a data row current and selects it whole.
    void setRow(int row);
    // Puts the grid back on `row` from a move the window refused (asked in the move's own
    // currentRowChanged): the row current and chosen now, and chosen again once the key or
    // click that moved it is done, since the view goes on to choose the row it moved to after
    // telling the move. While it returns, returning() is true, so the window's handler of the
    // move asks nothing more.
    void returnToRow(int row);
    bool returning() const { return returning_ > 0; }
    // The current column, -1 when there is no current cell.
    int Col() const;
    // Makes one cell current (a data row and a column), as a click on it does.
    void setCurrentCell(int row, int column);
    // Adds an empty data row after the last.
    void addRow() { model_->appendRow(); }
    // The data rows' texts, to tell later whether the grid was changed.
    QVector<QStringList> rowTexts() const;

    // Column widths in twips, as layouts give them; 0 hides the column.
    long long ColWidth(int column) const;
    void setColWidth(int column, long long twips);
    // The number of columns: fewer drops the last ones, more adds blank ones.
    void setCols(int count) { model_->setColumnCount(count); }
    // The alignment of a column's header and cells alike.
    void setColAlignment(int column, Qt::Alignment alignment) { model_->setColumnAlignment(column, alignment); }
    // The colour of a data row's cell text (rows from 1, as TextMatrix counts them).
    void setCellForeColor(int row, int column, const QColor& colour) { model_->setCellForeground(row - 1, column, colour); }

    // The width the columns can fill, in pixels: inside the frame, less a vertical scroll
    // bar when the rows need one.
    int fillWidth() const;
    // The first column that shows (0 when none does): a current row stands in it, so the
    // grid never scrolls away from its first columns to reach a hidden one.
    int firstVisibleColumn() const;

    // Columns whose flags ("1", "0") show as "Yes" and "No" (the allowance's percentage, a
    // dependent's tax exemption); TextMatrix still gives the flag.
    void setFlagColumns(QList<int> columns) { model_->setFlagColumns(std::move(columns)); }
    // The text a cell shows (a flag as "Yes" or "No"); row 0 is the header.
    QString shownText(int row, int column) const;

    // Keeps the columns in view in the grid's width: each shows its heading whole, and column
    // `giving` (a long text: a name, a description) narrows as needed, never below its heading
    // nor wider than its texts, so the columns after it (amounts, dates) need no scrolling.
    // Kept after every fill (FillGrid) and resize; -1 (the default) leaves the widths alone.
    void setGivingColumn(int column);
    void fitColumns();

protected:
    // Taking the focus keeps the first columns of a grid of whole rows in view. The selection
    // shows in the highlight colour only while the grid holds the focus (grey without it).
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showSelectionFocused(bool focused);

    FlexGridModel* model_;
    int givingColumn_ = -1;
    int returning_ = 0;
};
