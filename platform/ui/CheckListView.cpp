#include "CheckListView.h"

#include "database/Recordset.h"

#include <QHeaderView>

CheckListView::CheckListView(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    header()->setStretchLastSection(true);
}

void CheckListView::loadRows(const Recordset& rows)
{
    previousChecked_.clear();
    for (int r = 0; r < rowCount(); ++r)
        if (isChecked(r))
            previousChecked_.insert(cellText(r, 0));
    clear();
    setColumnCount(rows.columnCount());
    setHeaderLabels(rows.columnNames());
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r) {
        auto* item = new QTreeWidgetItem;
        for (int c = 0; c < rows.columnCount(); ++c)
            item->setText(c, rows.text(r, c));
        item->setFlags((item->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        item->setCheckState(0, Qt::Unchecked);
        items << item;
    }
    addTopLevelItems(items);
    for (int c = 0; c + 1 < columnCount(); ++c)
        resizeColumnToContents(c);
}

int CheckListView::checkedCount() const
{
    int n = 0;
    for (int r = 0; r < rowCount(); ++r)
        n += isChecked(r) ? 1 : 0;
    return n;
}

QString CheckListView::cellText(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

bool CheckListView::isChecked(int row) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item && item->checkState(0) == Qt::Checked;
}

void CheckListView::setChecked(int row, bool checked)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void CheckListView::removeRow(int row)
{
    delete takeTopLevelItem(row);
}

void CheckListView::setAllChecks(Qt::CheckState state)
{
    for (int r = 0; r < rowCount(); ++r)
        topLevelItem(r)->setCheckState(0, state);
}

void CheckListView::checkAll()
{
    setAllChecks(Qt::Checked);
}

void CheckListView::uncheckAll()
{
    setAllChecks(Qt::Unchecked);
}

void CheckListView::swapChecks()
{
    for (int r = 0; r < rowCount(); ++r)
        setChecked(r, !isChecked(r));
}

void CheckListView::showCheckedOnly()
{
    for (int r = rowCount() - 1; r >= 0; --r)
        if (!isChecked(r))
            removeRow(r);
}

void CheckListView::restoreChecked()
{
    for (int r = 0; r < rowCount(); ++r)
        if (previousChecked_.contains(cellText(r, 0)))
            setChecked(r, true);
}

void CheckListView::gatherChecked()
{
    QList<QTreeWidgetItem*> checked;
    QList<QTreeWidgetItem*> rest;
    while (rowCount() > 0) {
        QTreeWidgetItem* item = takeTopLevelItem(0);
        (item->checkState(0) == Qt::Checked ? checked : rest) << item;
    }
    addTopLevelItems(checked + rest);
}

void CheckListView::selectRow(int row)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        setCurrentItem(item);
}

void CheckListView::ensureRowVisible(int row)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        scrollToItem(item);
}

int CheckListView::selectedRow() const
{
    const QTreeWidgetItem* item = currentItem();
    return item ? indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) : -1;
}
