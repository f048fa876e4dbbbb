#include "frmEvaluationList.h"

#include "modEvaluationList.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/modGridFunctions.h"

#include <QHeaderView>
#include <QMdiArea>
#include <QStyle>

frmEvaluationList::frmEvaluationList(QWidget* parent) : QWidget(parent), mshList_(new FlexGrid(this))
{
    setObjectName(QStringLiteral("frmEvaluationList"));
    mshList_->setObjectName(QStringLiteral("mshList"));
    setFixedSize(Twips::size(11610, 5925));
    Twips::place(mshList_, 60, 60, 11475, 5805);

    const QString category = Windows::PropertiesOf<frmEvaluationList>().strCategory;
    SetupListGrid(category);
    if (const EvaluationList::DueList* list = EvaluationList::ListFor(category))
        FillGrid(*mshList_, list->read(), list->visibleColumns, QString());
    // Again: the fixed widths and alignments over the sizes the fill chose. An empty list's
    // first heading ("There are no items in this view.") keeps room for all of its words.
    SetupListGrid(category);
    if (!mshList_->isEnabled()) {
        QHeaderView* header = mshList_->horizontalHeader();
        const int needed = header->fontMetrics().horizontalAdvance(mshList_->TextMatrix(0, 0))
            + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 8;
        if (header->sectionSize(0) < needed) {
            header->setSectionResizeMode(0, QHeaderView::Interactive);
            header->resizeSection(0, needed);
        }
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
}
