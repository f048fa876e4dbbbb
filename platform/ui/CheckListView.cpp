#include "CheckListView.h"

#include <QHeaderView>

// The rows with a check box in column 0, ticked as the view's ticks say.
class CheckListView::Model : public PagedRowsModel {
public:
    Model(CheckListView* view) : PagedRowsModel(view), view_(view) {}

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::CheckStateRole && index.column() == 0) {
            try {
                return view_->isChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
            } catch (...) {
                return Qt::Unchecked;   // painting cannot report; the next action that reads will
            }
        }
        return PagedRowsModel::data(index, role);
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::CheckStateRole || index.column() != 0)
            return false;
        view_->setChecked(index.row(), value.toInt() == Qt::Checked);
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = PagedRowsModel::flags(index);
        if (index.column() == 0)
            f |= Qt::ItemIsUserCheckable;
        return f;
    }
    void ticksChanged()
    {
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
    }

private:
    CheckListView* view_;
};

namespace {

// A source over rows held in memory (the ticked rows shown alone).
PagedRowsModel::Source sourceOver(const QStringList& headers, QVector<QStringList> rows)
{
    auto held = std::make_shared<QVector<QStringList>>(std::move(rows));
    PagedRowsModel::Source source;
    source.count = [held] { return int(held->size()); };
    source.rows = [held, headers](int offset, int count) {
        Recordset rs(QStringLiteral("ticked rows"), headers, QVector<ColumnKind>(headers.size(), ColumnKind::Text));
        for (int r = offset; r < qMin(offset + count, int(held->size())); ++r) {
            QVector<QVariant> row;
            for (const QString& text : held->at(r))
                row << text;
            row.resize(headers.size());
            rs.appendRow(std::move(row));
        }
        return rs;
    };
    return source;
}

} // namespace

CheckListView::CheckListView(QWidget* parent) : QTreeView(parent), model_(new Model(this))
{
    setModel(model_);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(true);
    // Columns are sized to rows of the first block only: sizing to every row would read them all.
    header()->setResizeContentsPrecision(PagedRowsModel::BlockRows / 2);
}

void CheckListView::loadRows(PagedRowsModel::Source source, const QStringList& headers)
{
    previous_ = ticks_;
    ticks_ = Ticks();
    source_ = std::move(source);
    model_->setSource(source_, headers);
    // Columns sized to the first rows: the rest are read only when reached.
    for (int c = 0; c + 1 < model_->columnCount(); ++c)
        resizeColumnToContents(c);
}

void CheckListView::reloadRows()
{
    model_->setSource(source_, model_->headers());
}

int CheckListView::rowCount() const
{
    model_->countNow();
    return model_->rowCount();
}

QString CheckListView::cellText(int row, int column) const
{
    return model_->text(row, column);
}

bool CheckListView::isChecked(int row) const
{
    // The rows known so far: a view painting a row must not make the list count itself.
    return row >= 0 && row < model_->rowCount() && ticks_.holds(cellText(row, 0));
}

void CheckListView::setChecked(int row, bool checked)
{
    if (row < 0 || row >= model_->rowCount())
        return;
    const QString key = cellText(row, 0);
    if (ticks_.holds(key) == checked)
        return;
    if (ticks_.keys.contains(key))
        ticks_.keys.remove(key);
    else
        ticks_.keys.insert(key);
    const QModelIndex at = model_->index(row, 0);
    emit model_->dataChanged(at, at, {Qt::CheckStateRole});
}

int CheckListView::checkedCount() const
{
    if (!ticks_.all)
        return int(ticks_.keys.size());
    // Every row but the unticked ones (which are rows of the list: only rows can be unticked).
    return qMax(0, rowCount() - int(ticks_.keys.size()));
}

void CheckListView::ticksChanged()
{
    model_->ticksChanged();
}

void CheckListView::checkAll()
{
    ticks_ = Ticks{true, {}};
    ticksChanged();
}

void CheckListView::uncheckAll()
{
    ticks_ = Ticks();
    ticksChanged();
}

void CheckListView::swapChecks()
{
    ticks_.all = !ticks_.all;
    ticksChanged();
}

QVector<QStringList> CheckListView::checkedRows() const
{
    QVector<QStringList> out;
    if (!ticks_.all) {
        if (ticks_.keys.isEmpty())
            return out;
    }
    const int columns = model_->columnCount();
    const int rows = rowCount();
    for (int r = 0; r < rows; ++r) {
        if (!ticks_.holds(cellText(r, 0)))
            continue;
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row << cellText(r, c);
        out << row;
    }
    return out;
}

void CheckListView::showCheckedOnly()
{
    const QStringList headers = model_->headers();
    const Ticks before = previous_;
    const QVector<QStringList> rows = checkedRows();
    // The rows shown are the ticked ones, each ticked by its key.
    Ticks shown;
    for (const QStringList& row : rows)
        shown.keys.insert(row.value(0));
    loadRows(sourceOver(headers, rows), headers);
    ticks_ = shown;
    previous_ = before;
}

void CheckListView::dropKey(const QString& key)
{
    if (!ticks_.all)
        ticks_.keys.remove(key);
}

void CheckListView::restoreChecked()
{
    ticks_ = previous_;
    // Keys ticked one by one must still be rows of the list: a row gone since is dropped.
    ticksChanged();
}

void CheckListView::fitToWholeRows(int most)
{
    if (height() != most)
        resize(width(), most);
    const int rowHeight = model_->rowCount() > 0 ? sizeHintForRow(0) : 0;
    if (rowHeight <= 0 || !isVisible())
        return;
    const int spare = viewport()->height() % rowHeight;
    if (spare > 0)
        resize(width(), most - spare);
}

void CheckListView::selectRow(int row)
{
    if (row < 0 || !model_->reach(row))
        return;
    setCurrentIndex(model_->index(row, 0));
}

void CheckListView::selectFoundRow(int row, const QStringList& texts)
{
    model_->knowRow(row, texts);
    selectRow(row);
}

void CheckListView::ensureRowVisible(int row)
{
    if (row >= 0 && model_->reach(row))
        scrollTo(model_->index(row, 0));
}

int CheckListView::selectedRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}
