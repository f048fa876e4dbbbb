#include "GridColumnsFit.h"

#include "FlexGrid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QStyle>

void WidenColumnsToText(FlexGrid& grid)
{
    for (int c = 0; c < grid.Cols(); ++c) {
        if (grid.isColumnHidden(c))
            continue;
        // What the heading and the rows need (the view measures both); never narrower than given.
        const int given = grid.columnWidth(c);
        grid.resizeColumnToContents(c);
        if (grid.columnWidth(c) < given)
            grid.setColumnWidth(c, given);
    }
}

void FitColumnsWithin(FlexGrid& grid, int giving)
{
    int used = 0;
    for (int c = 0; c < grid.Cols(); ++c)
        used += grid.isColumnHidden(c) ? 0 : grid.columnWidth(c);
    const int excess = used - grid.fillWidth();
    if (excess <= 0 || giving >= grid.Cols() || grid.isColumnHidden(giving))
        return;
    const int heading = grid.horizontalHeader()->sectionSizeHint(giving);
    grid.setColumnWidth(giving, qMax(heading, grid.columnWidth(giving) - excess));
}

namespace {

// What the shown columns need side by side: their widths, the last as its heading and texts
// need (a fill may have stretched it over the room left).
int shownColumnsWidth(const FlexGrid& grid)
{
    int last = -1;
    for (int c = 0; c < grid.Cols(); ++c)
        last = grid.isColumnHidden(c) ? last : c;
    int width = 0;
    for (int c = 0; c < grid.Cols(); ++c) {
        if (grid.isColumnHidden(c))
            continue;
        const auto& view = static_cast<const QAbstractItemView&>(grid);
        width += c == last ? qMax(grid.horizontalHeader()->sectionSizeHint(c), view.sizeHintForColumn(c))
                           : grid.columnWidth(c);
    }
    return width;
}

} // namespace

int GridOverhead(const FlexGrid& grid)
{
    int width = 2 * grid.frameWidth() + grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    if (!grid.verticalHeader()->isHidden())
        width += grid.verticalHeader()->sizeHint().width();
    return width;
}

int WidthShowingEveryColumn(const FlexGrid& grid)
{
    // The scroll bar is counted whether the rows need it or not: a history that grows by a
    // row never pushes the last column out of view.
    return shownColumnsWidth(grid) + GridOverhead(grid);
}

void BreakHeadingsToFit(FlexGrid& grid, int room)
{
    if (shownColumnsWidth(grid) <= room)
        return;
    QHeaderView* header = grid.horizontalHeader();
    QFont font = header->font();
    font.setBold(header->highlightSections());
    const QFontMetrics fm(font);
    QStringList shown;
    for (int c = 0; c < grid.Cols(); ++c) {
        const QStringList words = grid.TextMatrix(0, c).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QString best = grid.TextMatrix(0, c);
        int bestWidth = fm.horizontalAdvance(best);
        for (int at = 1; at < words.size(); ++at) {
            const QString first = words.mid(0, at).join(QLatin1Char(' '));
            const QString second = words.mid(at).join(QLatin1Char(' '));
            const int longer = qMax(fm.horizontalAdvance(first), fm.horizontalAdvance(second));
            if (longer < bestWidth) {
                bestWidth = longer;
                best = first + QLatin1Char('\n') + second;
            }
        }
        shown << best;
    }
    grid.gridModel()->setShownHeadings(shown);
    const auto& view = static_cast<const QAbstractItemView&>(grid);
    for (int c = 0; c < grid.Cols(); ++c)
        if (!grid.isColumnHidden(c))
            grid.setColumnWidth(c, qMax(header->sectionSizeHint(c), view.sizeHintForColumn(c)));
}

void SizeColumnsSharingRoom(QTableView& view)
{
    view.resizeColumnsToContents();
    QHeaderView* header = view.horizontalHeader();
    QList<int> shown;
    int used = 0;
    for (int c = 0; c < header->count(); ++c) {
        if (view.isColumnHidden(c))
            continue;
        shown << c;
        used += view.columnWidth(c);
    }
    // The scroll bar down that the rows are about to need takes its room already.
    int room = view.viewport()->width();
    if (!view.verticalScrollBar()->isVisible() && view.verticalHeader()->length() > view.viewport()->height())
        room -= view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    const int spare = room - used;
    if (shown.isEmpty() || spare <= 0)
        return;
    for (int i = 0; i < shown.size(); ++i)
        view.setColumnWidth(shown[i], view.columnWidth(shown[i]) + spare / int(shown.size())
                                          + (i == shown.size() - 1 ? spare % int(shown.size()) : 0));
}
