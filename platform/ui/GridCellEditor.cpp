#include "GridCellEditor.h"

#include "DatabaseGuard.h"
#include "EntryKeys.h"
#include "FlexGrid.h"
#include "GridTabKeys.h"
#include "Twips.h"
#include "WindowColours.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScrollBar>

GridCellEditor::GridCellEditor(FlexGrid* grid, GridCellEditorTable table)
    : QObject(grid), grid_(grid), table_(std::move(table)), box_(new QLineEdit(grid->viewport()))
{
    box_->setObjectName(table_.name);
    box_->setFrame(false);
    box_->setStyleSheet(WindowColours::cellEditorStyle(
        table_.background.isValid() ? table_.background : WindowColours::CellEditorBackground));
    box_->hide();
    box_->installEventFilter(this);
    // The current cell is shown as a cell, not a row.
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);

    EntryKeys::onKey(box_, Qt::Key_Return, [this] { enter(); });
    for (const auto& [arrow, key] : {std::pair{int(GridCellEditorTable::Up), Qt::Key_Up},
                                     std::pair{int(GridCellEditorTable::Down), Qt::Key_Down},
                                     std::pair{int(GridCellEditorTable::Left), Qt::Key_Left},
                                     std::pair{int(GridCellEditorTable::Right), Qt::Key_Right}}) {
        if (table_.arrows & arrow)
            EntryKeys::onKey(box_, key, [this, arrow] { moveBy(arrow); });
        else if (key == Qt::Key_Up || key == Qt::Key_Down)
            EntryKeys::onKey(box_, key, {});   // not the window's field moves: the box stays
    }
    for (const GridCellColumn& c : table_.columns)
        if (!c.choices.isEmpty() && !list_) {
            list_ = new QComboBox(grid->viewport());
            list_->setObjectName(table_.listName);
            list_->setEditable(false);
            list_->setStyleSheet(box_->styleSheet());
            list_->hide();
            EntryKeys::onKey(list_, Qt::Key_Return, [this] { enter(); });
        }
    // Esc ends the edit of the cell alone (what was typed is dropped, the cell keeps its text):
    // the window's own Esc, which asks before it drops the window's work, is the next one.
    for (QWidget* editor : {static_cast<QWidget*>(box_), static_cast<QWidget*>(list_)})
        if (editor)
            EntryKeys::onKey(editor, Qt::Key_Escape, [this] { hide(); });
    EntryKeys::filterTyping(box_, [this](const QString& typed) {
        const GridCellColumn* c = columnOf(column_);
        return !c || !c->accepts || c->accepts(typed);
    });

    if (table_.openOnClick)
        connect(grid_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
            open(index.row() + 1, index.column());
        });
    for (QScrollBar* bar : {grid_->verticalScrollBar(), grid_->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (!moving_)
                hide();
        });
    GridTabHooks tabKeys;
    tabKeys.step = [this](bool forward) { return tabStep(forward); };
    tabKeys.mayLeave = [this] {
        if (!takeTyped())
            return false;
        hide();
        return true;
    };
    GridTabKeys::install(grid_, std::move(tabKeys));
    if (table_.followGrid) {
        connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
            if (!moving_)
                openCurrent();
        });
        // A key typed on the grid opens the editor on the current cell, the key typed into it as
        // into the cell's text all selected: the first letter of a code is never lost.
        EntryKeys::takeTyping(grid_, [this](const QString& typed) { typedOnGrid(typed); });
    }
}

const GridCellColumn* GridCellEditor::columnOf(int column) const
{
    for (const GridCellColumn& c : table_.columns)
        if (c.column == column)
            return &c;
    return nullptr;
}

bool GridCellEditor::isOpen() const
{
    return shown() != nullptr;
}

QWidget* GridCellEditor::shown() const
{
    if (!box_->isHidden())
        return box_;
    if (list_ && !list_->isHidden())
        return list_;
    return nullptr;
}

bool GridCellEditor::eventFilter(QObject* watched, QEvent* event)
{
    // The editor given the keyboard back (a refused save's message closed, the window active
    // again) with the cell's text as it opened holds that text chosen whole, as it opened: what
    // the clerk types next replaces it instead of going in before it.
    if (watched == box_ && event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason && box_->text() == opened_)
        box_->selectAll();
    return false;
}

void GridCellEditor::openCurrent()
{
    open(grid_->Row(), grid_->Col());
}

void GridCellEditor::typedOnGrid(const QString& typed)
{
    openCurrent();
    const GridCellColumn* c = columnOf(column_);
    if (box_->isHidden() || !c || typed.isEmpty() || !typed.at(0).isPrint())
        return;
    if (c->accepts && !c->accepts(typed))
        return;   // a key the column refuses types nothing
    box_->setText(TypedTextGuard::apply(typed, c->guards));
}

void GridCellEditor::open(int row, int column)
{
    if (row < 1 || row >= grid_->Rows() || column < 0 || column >= grid_->Cols()) {
        hide();
        return;
    }
    moving_ = true;
    grid_->setCurrentCell(row, column);
    grid_->scrollTo(grid_->gridModel()->index(row - 1, column));
    moving_ = false;
    const GridCellColumn* c = columnOf(column);
    if (!c) {
        hide();
        return;
    }
    row_ = row;
    column_ = column;
    if (!c->choices.isEmpty() && list_) {
        box_->hide();
        QStringList items;
        for (int i = 0; i < list_->count(); ++i)
            items << list_->itemText(i);
        if (items != c->choices) {
            list_->clear();
            list_->addItems(c->choices);
            list_->setCurrentIndex(-1);
        }
        // The list shows the cell's own item; a cell with no item equal to its text opens the
        // list empty, never on another row's item, which Save would not store.
        list_->setCurrentIndex(int(c->choices.indexOf(grid_->TextMatrix(row, column))));
        place();
        list_->show();
        list_->raise();
        list_->setFocus();
        opened_ = list_->currentText();
        return;
    }
    if (list_)
        list_->hide();
    TypedTextGuard::set(box_, c->guards);
    box_->setAlignment(c->alignment);
    box_->setText(grid_->TextMatrix(row, column));
    place();
    box_->show();
    box_->raise();
    box_->selectAll();
    box_->setFocus();
    opened_ = box_->text();
}

void GridCellEditor::place()
{
    QRect cell = grid_->visualRect(grid_->gridModel()->index(row_ - 1, column_));
    cell.translate(Twips::toPixels(table_.insetLeft), Twips::toPixels(table_.insetTop));
    cell.setWidth(cell.width() - Twips::toPixels(table_.narrower));
    cell.setHeight(cell.height() - Twips::toPixels(table_.lower));
    box_->setGeometry(cell);
    if (list_)
        list_->setGeometry(cell.adjusted(0, 0, -Twips::toPixels(table_.listNarrower), 0));
}

void GridCellEditor::hide()
{
    QWidget* editor = shown();
    if (!editor)
        return;
    const bool hadFocus = editor->hasFocus();
    box_->hide();
    if (list_)
        list_->hide();
    if (hadFocus)
        grid_->setFocus();   // the keyboard stays on the grid
}

void GridCellEditor::enter()
{
    const GridCellColumn* c = columnOf(column_);
    if (!isOpen() || !c || table_.columns.isEmpty())
        return;
    const int row = row_;
    const int column = column_;
    QString text = shownText();
    const GridCellEnter step = stepOf(*c, row, text);
    if (step == GridCellEnter::Stay)
        return;
    if (step == GridCellEnter::Write)
        grid_->setTextMatrix(row, column, c->format ? c->format(text) : text);

    const qsizetype place = c - table_.columns.constData();
    if (place + 1 < table_.columns.size()) {
        open(row, table_.columns[place + 1].column);
        return;
    }
    const int first = table_.columns.first().column;
    if (row + 1 < grid_->Rows()) {
        open(row + 1, first);
        return;
    }
    if (table_.pastLastRow == GridCellEditorTable::PastLastRow::FirstRow) {
        open(1, first);
        return;
    }
    if (table_.mayAddRow && !table_.mayAddRow(row)) {
        hide();
        return;
    }
    grid_->addRow();
    open(row + 1, first);
}

GridCellEnter GridCellEditor::stepOf(const GridCellColumn& column, int row, QString& text) const
{
    if (!column.onEnter)
        return GridCellEnter::Write;
    // A step that reads the database (a code's lookup) and fails is told; the editor stays on
    // the cell with what was typed.
    GridCellEnter step = GridCellEnter::Stay;
    DatabaseGuard::run([&] { step = column.onEnter(row, text); });
    return step;
}

QString GridCellEditor::shownText() const
{
    return shown() == list_ && list_ ? list_->currentText() : box_->text();
}

bool GridCellEditor::takeTyped()
{
    const GridCellColumn* c = columnOf(column_);
    if (!isOpen() || !c)
        return true;
    QString text = shownText();
    if (text == opened_)
        return true;   // nothing typed: the cell stays as it is, and no step runs
    const int row = row_;
    const int column = column_;
    const GridCellEnter step = stepOf(*c, row, text);
    if (step == GridCellEnter::Stay)
        return false;
    if (step == GridCellEnter::Write)
        grid_->setTextMatrix(row, column, c->format ? c->format(text) : text);
    opened_ = shownText();
    return true;
}

QPair<int, int> GridCellEditor::cellBeside(int row, int column, bool forward) const
{
    QVector<int> editable;
    for (const GridCellColumn& c : table_.columns)
        editable << c.column;
    const int last = grid_->Rows() - 1;
    if (editable.isEmpty() || last < 1)
        return {0, -1};
    if (row < 1 || row > last)
        return forward ? QPair<int, int>{1, editable.first()} : QPair<int, int>{last, editable.last()};
    qsizetype at = editable.indexOf(column);
    if (forward) {
        if (at < 0)   // a cell between editable columns: the next one of its row
            for (at = 0; at < editable.size() && editable[at] <= column; ++at) {}
        else
            ++at;
        if (at < editable.size())
            return {row, editable[at]};
        return row < last ? QPair<int, int>{row + 1, editable.first()} : QPair<int, int>{0, -1};
    }
    if (at < 0)
        for (at = editable.size() - 1; at >= 0 && editable[at] >= column; --at) {}
    else
        --at;
    if (at >= 0)
        return {row, editable[at]};
    return row > 1 ? QPair<int, int>{row - 1, editable.last()} : QPair<int, int>{0, -1};
}

bool GridCellEditor::tabStep(bool forward)
{
    const bool wasOpen = isOpen();
    if (!takeTyped())
        return true;   // the cell refused what was typed: the editor stays on it
    const int row = wasOpen ? row_ : grid_->Row();
    const int column = wasOpen ? column_ : grid_->Col();
    const auto [toRow, toColumn] = cellBeside(row, column, forward);
    if (toRow < 1)
        return false;
    if (wasOpen || table_.followGrid) {
        open(toRow, toColumn);
    } else {
        grid_->setCurrentCell(toRow, toColumn);
        grid_->scrollTo(grid_->gridModel()->index(toRow - 1, toColumn));
    }
    return true;
}

void GridCellEditor::moveBy(int arrow)
{
    const int last = grid_->Rows() - 1;
    int row = row_;
    int column = column_;
    switch (arrow) {
    case GridCellEditorTable::Up:
        row = row > 1 ? row - 1 : last;
        break;
    case GridCellEditorTable::Down:
        row = row < last ? row + 1 : 1;
        break;
    case GridCellEditorTable::Right:
        if (++column >= grid_->Cols()) {
            column = 0;
            row = row < last ? row + 1 : 1;
        }
        break;
    case GridCellEditorTable::Left:
        if (--column < 0) {
            column = grid_->Cols() - 1;
            row = row > 1 ? row - 1 : last;
        }
        break;
    default:
        return;
    }
    open(row, column);
}

bool GridCellEditor::digitsOnly(const QString& typed)
{
    if (typed == QStringLiteral("\b"))
        return true;
    for (const QChar ch : typed)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    return !typed.isEmpty();
}
