#pragma once
// A list with a check box on every row: the rows of a recordset, its columns in order.
// Rows are counted from 0. Besides ticking by hand, it offers the operations a picker
// needs: tick all, untick all, swap, show only the ticked rows, bring back the ticks of
// the previous load, and move the ticked rows to the top.

#include <QSet>
#include <QTreeWidget>

class Recordset;

class CheckListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit CheckListView(QWidget* parent = nullptr);

    // Replaces the rows; the keys (column 0) of the rows ticked until now are kept for restoreChecked().
    void loadRows(const Recordset& rows);

    int rowCount() const { return topLevelItemCount(); }
    int checkedCount() const;
    QString cellText(int row, int column) const;
    bool isChecked(int row) const;
    void setChecked(int row, bool checked);
    void removeRow(int row);

    void checkAll();
    void uncheckAll();
    void swapChecks();
    // Drops every row that is not ticked.
    void showCheckedOnly();
    // Ticks again the rows whose key was ticked before the last load.
    void restoreChecked();
    // Moves the ticked rows, in their order, to the top.
    void gatherChecked();

    void selectRow(int row);
    void ensureRowVisible(int row);
    // -1 when no row is selected.
    int selectedRow() const;

private:
    void setAllChecks(Qt::CheckState state);
    QSet<QString> previousChecked_;
};
