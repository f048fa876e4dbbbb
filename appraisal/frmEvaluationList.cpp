#include "frmEvaluationList.h"

#include "modEvaluationList.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridColumnsFit.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/modGridFunctions.h"

#include <QHeaderView>
#include <QMdiArea>
#include <QStyle>

namespace {

// The column the others take their room from when their headings or texts need more: the
// last name, the widest.
constexpr int givingColumn = 1;

} // namespace

frmEvaluationList::frmEvaluationList(QWidget* parent) : QWidget(parent), mshList_(new FlexGrid(this))
{
    setObjectName(QStringLiteral("frmEvaluationList"));
    mshList_->setObjectName(QStringLiteral("mshList"));
    setFixedSize(Twips::size(11610, 5925));
    Twips::place(mshList_, 60, 60, 11475, 5805);
    setFocusProxy(mshList_);
    // The list has no button: Esc, as in every window, and Ctrl+F4, as in any window inside
    // another, close it. Ctrl+F4 is the list's own key (the list holds the keyboard), so the
    // frame's close shortcut of the same key does not leave both quiet.
    EntryKeys::install(this);
    EntryKeys::onKey(mshList_, Qt::CTRL | Qt::Key_F4, [this] { Windows::closeWindow(this); });
    LoadList();
}

void frmEvaluationList::LoadList()
{
    const QString category = Windows::PropertiesOf<frmEvaluationList>().strCategory;
    SetupListGrid(category);
    const EvaluationList::DueList* list = EvaluationList::ListFor(category);
    if (list)
        FillGrid(*mshList_, list->read(), list->visibleColumns, QString());
    // Again: the fixed widths and alignments over the sizes the fill chose.
    SetupListGrid(category);
    if (list && mshList_->Rows() > 1 && mshList_->isEnabled()) {
        // Each heading and text whole, the headings on two lines where they would push the
        // columns past the grid, and the last name giving up what is still beyond it.
        QList<int> design;
        for (int c = 0; c < mshList_->Cols(); ++c)
            design << mshList_->columnWidth(c);
        WidenColumnsToText(*mshList_);
        BreakHeadingsToFit(*mshList_, mshList_->fillWidth());
        for (int c = 0; c < mshList_->Cols(); ++c)
            mshList_->setColumnWidth(c, qMax(mshList_->columnWidth(c), design[c]));
        FitColumnsWithin(*mshList_, givingColumn);
    } else if (!mshList_->isEnabled()) {
        // An empty list's first heading ("There are no items in this view.") keeps room for
        // all of its words; the grid keeps the keyboard, so Esc closes the window from it.
        QHeaderView* header = mshList_->horizontalHeader();
        const int needed = header->fontMetrics().horizontalAdvance(mshList_->TextMatrix(0, 0))
            + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 8;
        if (header->sectionSize(0) < needed) {
            header->setSectionResizeMode(0, QHeaderView::Interactive);
            header->resizeSection(0, needed);
            // The blank columns beside it give up what that takes beyond the grid.
            FitColumnsWithin(*mshList_, givingColumn);
        }
        mshList_->setEnabled(true);
    }
}

void frmEvaluationList::SetupListGrid(const QString& category)
{
    mshList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    const QVector<EvaluationList::GridColumn> columns = EvaluationList::GridColumns(category);
    mshList_->setCols(int(columns.size()));
    for (int c = 0; c < columns.size(); ++c) {
        mshList_->setColWidth(c, columns[c].twips);
        mshList_->setColAlignment(c, columns[c].centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void frmEvaluationList::SetCaption(const QString& caption)
{
    // A window already open reads the list of the category its opener has just set, so its
    // rows are always those of the list its caption names.
    const bool open = Windows::IsLoaded<frmEvaluationList>();
    frmEvaluationList& window = Windows::Default<frmEvaluationList>();
    if (open)
        window.LoadList();
    window.setWindowTitle(caption);
}

void frmEvaluationList::Open(QMdiArea* area)
{
    frmEvaluationList& window = Windows::Default<frmEvaluationList>();
    QWidget* frame = Windows::frameOf(&window);
    if (frame == &window) {
        // Its first showing since it loaded: framed in the main window when there is one, with a
        // fixed dialog border (a close box, no minimise or maximise button), and placed across
        // the main window's middle, a quarter of the way down, by its own designed size.
        const auto place = [&window](QWidget* frame) {
            if (const QWidget* main = MainWindowArea::Window())
                frame->move(main->width() / 2 - window.width() / 2, main->height() / 4 - window.height() / 4);
        };
        frame = MainWindowArea::Frame(
            &window, {MainWindowArea::FrameKind::Dialog, [&place](QWidget* sub, const QMdiArea&) { place(sub); }}, area);
        if (frame == &window) {
            window.setAttribute(Qt::WA_DeleteOnClose);
            place(frame);
        }
    }
    frame->show();
    Windows::bringForward(&window);
    // The keyboard on the list, not on the frame around it.
    window.mshList_->setFocus();
}
