#pragma once
// A list with a check box on every row, its rows read a block at a time as the list scrolls
// (PagedRowsModel), so a long list opens at once. Rows are counted from 0; column 0 holds
// each row's key. Ticks are kept by key, and "every row" is a state of its own, so ticking
// all, unticking all and swapping take no time whatever the length of the list. Besides
// ticking by hand it offers what a picker needs: show only the ticked rows, bring back the
// ticks of the previous load, and read the ticked rows in list order.

#include "PagedRowsModel.h"

#include <QSet>
#include <QTreeView>

class CheckListView : public QTreeView {
    Q_OBJECT
public:
    explicit CheckListView(QWidget* parent = nullptr);

    // Replaces the rows with those of the source, which must give a count; the ticks until now
    // are kept for restoreChecked() and the new rows start unticked.
    void loadRows(PagedRowsModel::Source source, const QStringList& headers);
    // Reads the same source again, ticks kept (rows gone from it drop out).
    void reloadRows();
    // Forgets the tick of a row that has left the list for good (a deleted employee).
    void dropKey(const QString& key);

    // Every row of the list: counted when the count is still to come (PagedRowsModel), which
    // raises what the source raises. So do checkedCount() with every row ticked, checkedRows()
    // and selecting or showing a row beyond those read so far.
    int rowCount() const;
    int checkedCount() const;
    QString cellText(int row, int column) const;
    bool isChecked(int row) const;
    void setChecked(int row, bool checked);

    void checkAll();
    void uncheckAll();
    void swapChecks();
    // Keeps only the ticked rows in the list.
    void showCheckedOnly();
    // Ticks again the rows whose key was ticked before the last load.
    void restoreChecked();
    // The ticked rows, every column, in list order.
    QVector<QStringList> checkedRows() const;

    // Makes the list as tall as `most` allows while its rows show whole down to the bottom,
    // so the last row's check box is never cut in half. Takes effect on a list on screen.
    void fitToWholeRows(int most);

    void selectRow(int row);
    // Selects a row a search found by its place, its texts given, so the rows around it are
    // read by seeking from it (PagedRowsModel::knowRow).
    void selectFoundRow(int row, const QStringList& texts);
    void ensureRowVisible(int row);
    // -1 when no row is selected.
    int selectedRow() const;

private:
    // Which rows are ticked: every key in `keys`, or with `all` every key but those.
    struct Ticks {
        bool all = false;
        QSet<QString> keys;
        bool holds(const QString& key) const { return all != keys.contains(key); }
    };
    class Model;
    void ticksChanged();

    Model* model_;
    PagedRowsModel::Source source_;
    Ticks ticks_;
    Ticks previous_;
};
