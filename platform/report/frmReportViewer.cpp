#include "frmReportViewer.h"
#include "ReportViewerPreparation.h"

#include "ReportOutlineModel.h"
#include "ReportPageView.h"
#include "ReportFailure.h"
#include "ReportPainter.h"
#include "ReportWait.h"

#include "database/DatabaseError.h"
#include "database/ReadWait.h"

#include "platform/ui/OpenFileDialog.h"
#include "platform/ui/ShowMessage.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolButton>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// How long the rest of the layout waits for the first page to be painted, should the window
// not be (hidden, minimised).
constexpr int FirstPaintWaitMs = 200;

QPageLayout printerLayout(const RenderedReport& r)
{
    QPageLayout layout = r.pageLayout;
    layout.setMargins(QMarginsF(0, 0, 0, 0));
    return layout;
}

} // namespace

frmReportViewer::frmReportViewer(std::shared_ptr<ReportDocument> report, QWidget* parent)
    : QWidget(parent, Qt::Window), report_(std::move(report))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(report_->title());

    auto* toolbar = new QToolBar(this);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A toolbar's buttons take no focus: each shows its key under its caption.
    auto addAction = [&](const QString& text, const QKeySequence& key, auto slot) {
        QAction* a = toolbar->addAction(text);
        a->setShortcut(key);
        const QString keyText = key.toString(QKeySequence::NativeText);
        a->setIconText(text + QLatin1Char('\n') + keyText);
        a->setToolTip(QStringLiteral("%1 (%2)").arg(text, keyText));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    addAction(QStringLiteral("Print"), QKeySequence::Print, [this] { printReport(); });
    addAction(QStringLiteral("Export"), QKeySequence(Qt::CTRL | Qt::Key_E), [this] { exportReport(); });
    addAction(QStringLiteral("Save as PDF"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { saveAsPdf(); });
    toolbar->addSeparator();
    addAction(QStringLiteral("First Page"), QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { goToPage(0); });
    addAction(QStringLiteral("Previous Page"), QKeySequence(Qt::CTRL | Qt::Key_PageUp),
              [this] { goToPage(preview_->currentPage() - 1); });
    addAction(QStringLiteral("Next Page"), QKeySequence(Qt::CTRL | Qt::Key_PageDown),
              [this] { goToPage(preview_->currentPage() + 1); });
    addAction(QStringLiteral("Last Page"), QKeySequence(Qt::CTRL | Qt::Key_End), [this] {
        if (loaded_ && layOutAll())
            goToPage(preview_->pageCount() - 1);
    });
    toolbar->addSeparator();
    addAction(QStringLiteral("Page Width"), QKeySequence(Qt::CTRL | Qt::Key_0), [this] { preview_->fitToWidth(); });
    addAction(QStringLiteral("Whole Page"), QKeySequence(Qt::CTRL | Qt::Key_1), [this] { preview_->fitToPage(); });
    addAction(QStringLiteral("Zoom In"), QKeySequence::ZoomIn, [this] { preview_->zoomIn(); });
    addAction(QStringLiteral("Zoom Out"), QKeySequence::ZoomOut, [this] { preview_->zoomOut(); });
    toolbar->addSeparator();
    addAction(QStringLiteral("Close"), QKeySequence(Qt::Key_Escape), [this] { close(); });
    pages_ = new QLabel(this);
    status_ = new QLabel(this);
    progress_ = new QProgressBar(this);
    progress_->setRange(0, 0);
    progress_->setMaximumWidth(160);
    cancel_ = new QToolButton(this);
    cancel_->setText(QStringLiteral("Cancel"));
    connect(cancel_, &QToolButton::clicked, this, &frmReportViewer::cancelLayout);
    // The page count, the layout's progress and what the viewer says stand in a row of their own
    // under the pages, so the toolbar keeps its width whatever they read.
    auto* statusRow = new QStatusBar(this);
    statusRow->setSizeGripEnabled(false);
    statusRow->addWidget(pages_);
    statusRow->addWidget(progress_);
    statusRow->addWidget(cancel_);
    statusRow->addWidget(status_, 1);
    progress_->setVisible(false);
    cancel_->setVisible(false);

    slices_ = new QTimer(this);
    slices_->setInterval(0);
    connect(slices_, &QTimer::timeout, this, &frmReportViewer::layOutSlice);

    groupTree_ = new QTreeView(this);
    groupTree_->setHeaderHidden(true);
    groupTree_->setUniformRowHeights(true);
    groupTree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    outline_ = new ReportOutlineModel(this);
    groupTree_->setModel(outline_);
    connect(groupTree_, &QTreeView::activated, this, [this](const QModelIndex& i) { goToPage(i.data(Qt::UserRole).toInt()); });
    connect(groupTree_, &QTreeView::clicked, this, [this](const QModelIndex& i) { goToPage(i.data(Qt::UserRole).toInt()); });

    preview_ = new ReportPageView(this);
    connect(preview_, &ReportPageView::pageWanted, this, [this](int page) { layOutUntil(page); });
    connect(preview_, &ReportPageView::pagesPainted, this, &frmReportViewer::startSlices);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(groupTree_);
    splitter->addWidget(preview_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 1000});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(splitter, 1);
    layout->addWidget(statusRow);
}

void frmReportViewer::prepareShowing()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    frmReportViewer viewer(std::make_shared<ReportDocument>());
    viewer.resize(screen->availableGeometry().size());
    // As a report shows it: the tree beside the page and the page taller than the view.
    viewer.preview_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QImage image(viewer.size(), QImage::Format_ARGB32_Premultiplied);
    viewer.render(&image);
}

frmReportViewer::~frmReportViewer()
{
    // The report may live on (the runner keeps the last one): it lets go of its query now.
    stopSlices();
    report_->stopLayout();
}

QString frmReportViewer::statusText() const
{
    return status_->text();
}

QString frmReportViewer::pagesText() const
{
    return pages_->text();
}

bool frmReportViewer::isLayingOut() const
{
    return slices_->isActive() || slicesAfterPaint_;
}

void frmReportViewer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!loadStarted_) {
        loadStarted_ = true;
        // After the window has appeared, so the progress of a long report has a window to sit on.
        QTimer::singleShot(0, this, &frmReportViewer::load);
    }
}

void frmReportViewer::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted()) {
        stopSlices();
        report_->stopLayout();
        emit closed();
    }
}

void frmReportViewer::load()
{
    groupTree_->setVisible(showGroupTree_);
    groupTree_->setEnabled(showGroupTree_);
    report_->keepOutline(showGroupTree_);
    if (directPrint_) {
        if (!layOutAll()) {
            if (!cancelled_)
                return;
            close();
            return;
        }
        fillGroupTree();
        showPageCount();
        loaded_ = true;
        printDirectly();
        return;
    }
    bool shown = false;
    const QString failure = busyStep([&] {
        // Laid out already when the report came through the runner, which waits for it.
        shown = ReportWait::run(
            QStringLiteral("Preparing the report..."),
            [this](const ReportProgress& progress) { report_->layOutUntil(0, progress); }, QStringLiteral("rows read"));
    });
    if (!failure.isEmpty()) {
        showError(failure);
        return;
    }
    if (!shown) {
        // The clerk would rather not wait for it: there is nothing to show.
        close();
        return;
    }
    preview_->setPages(&report_->pagesSoFar());
    preview_->scrollToPage(0);
    loaded_ = true;
    if (report_->isLaidOut()) {
        layoutEnded();
        return;
    }
    showPageCount();
    progress_->setVisible(true);
    cancel_->setVisible(true);
    layOutRestAfterFirstPaint();
}

void frmReportViewer::stopSlices()
{
    slices_->stop();
    slicesAfterPaint_ = false;
}

void frmReportViewer::layOutRestAfterFirstPaint()
{
    // A slice reads up to 400 rows (on a server, a batch of them): run before the first paint,
    // it kept the first page off the screen the while.
    slicesAfterPaint_ = true;
    QTimer::singleShot(FirstPaintWaitMs, this, &frmReportViewer::startSlices);
}

void frmReportViewer::startSlices()
{
    if (!slicesAfterPaint_)
        return;
    slicesAfterPaint_ = false;
    slices_->start();
}

QString frmReportViewer::busyStep(const std::function<void()>& step)
{
    busy_ = true;
    QString failure;
    try {
        step();
    } catch (const std::exception& e) {
        // A fault the step did not foresee is said like the others: it must not end the program.
        failure = ReportFailureText(e, report_ ? report_->filePath() : QString());
    }
    busy_ = false;
    return failure;
}

QString frmReportViewer::layoutStep(const std::function<void()>& step)
{
    const QString failure = busyStep(step);
    preview_->pagesChanged();
    return failure;
}

void frmReportViewer::layOutSlice()
{
    if (busy_)
        return;
    bool more = false;
    const QString failure = layoutStep([&] { more = report_->layOutMore(400); });
    if (!failure.isEmpty()) {
        cancelLayout();
        showError(failure);
        return;
    }
    if (more)
        showPageCount();
    else
        layoutEnded();
}

void frmReportViewer::layOutUntil(int page)
{
    if (busy_ || report_->isLaidOut())
        return;
    const QString failure = layoutStep([&] { report_->layOutUntil(page); });
    if (!failure.isEmpty()) {
        showError(failure);
        return;
    }
    if (report_->isLaidOut())
        layoutEnded();
    else
        showPageCount();
}

bool frmReportViewer::layOutAll()
{
    if (report_->isLaidOut())
        return true;
    stopSlices();
    cancelled_ = false;
    bool finished = false;
    const QString failure = busyStep([&] {
        finished = ReportWait::run(
            QStringLiteral("Preparing the report..."),
            [this](const ReportProgress& progress) { report_->render(progress); }, QStringLiteral("pages laid out"));
    });
    if (!failure.isEmpty()) {
        showError(failure);
        return false;
    }
    if (!finished) {
        // Cancelled: the pages so far stay on show, as after the toolbar's Cancel.
        cancelled_ = true;
        cancelLayout();
        return false;
    }
    preview_->pagesChanged();
    layoutEnded();
    return true;
}

void frmReportViewer::layoutEnded()
{
    stopSlices();
    progress_->setVisible(false);
    cancel_->setVisible(false);
    showPageCount();
    if (report_->isLaidOut())
        fillGroupTree();
    preview_->pagesChanged();
}

void frmReportViewer::cancelLayout()
{
    stopSlices();
    report_->stopLayout();
    progress_->setVisible(false);
    cancel_->setVisible(false);
    showPageCount();
    preview_->pagesChanged();
}

void frmReportViewer::showPageCount()
{
    const int n = report_->pagesSoFar().pageCount();
    if (report_->isLaidOut())
        pages_->setText(n == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(n));
    else
        pages_->setText(QStringLiteral("%1 pages so far").arg(n));
}

void frmReportViewer::fillGroupTree()
{
    outline_->setOutline(report_->pagesSoFar().outline);
}

void frmReportViewer::goToPage(int page)
{
    if (!loaded_ || directPrint_)
        return;
    if (page >= report_->pagesSoFar().pageCount())
        layOutUntil(page);
    preview_->scrollToPage(page);
}

QString frmReportViewer::askFileName(const QString& caption, const QString& extension, const QString& filter)
{
    // Named after what the page prints and the day, in the user's documents folder: never
    // beside the program, and never in a folder nobody chose.
    QString stem = report_->pagesSoFar().title.isEmpty() ? windowTitle() : report_->pagesSoFar().title;
    static const QRegularExpression notInFileNames(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    stem = stem.replace(notInFileNames, QStringLiteral(" ")).simplified();
    if (stem.isEmpty())
        stem = QFileInfo(report_->filePath()).completeBaseName();
    const QString name = stem + QLatin1Char(' ') + QDate::currentDate().toString(Qt::ISODate) + QLatin1Char('.') + extension;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    QString suggested = QDir(folder).filePath(name);
    const QString programFolder = QDir::cleanPath(QCoreApplication::applicationDirPath());
    for (;;) {
        QString path = ChooseFileToSave(caption, suggested, filter);
        if (path.isEmpty())
            return {};
        if (QFileInfo(path).suffix().compare(extension, Qt::CaseInsensitive) != 0)
            path = extension == QLatin1String("xlsx") ? ReportDocument::spreadsheetFileName(path)
                                                      : path + QLatin1Char('.') + extension;
        const QString chosenFolder = QDir::cleanPath(QFileInfo(path).absolutePath());
        if (chosenFolder == programFolder || chosenFolder.startsWith(programFolder + QLatin1Char('/'))) {
            ShowMessage(QStringLiteral("Reports are not kept in the program's folder. Please choose another folder."),
                        MessageFlags::Exclamation, caption);
            suggested = QDir(folder).filePath(QFileInfo(path).fileName());
            continue;
        }
        if (QFileInfo::exists(path)
            && !AskBeforeLosingWork(QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(path)),
                                    MessageFlags::YesNo + MessageFlags::Exclamation, caption)) {
            suggested = path;
            continue;
        }
        return path;
    }
}

bool frmReportViewer::exportReport()
{
    // The report parameters window's preset names a file beside the program: the clerk is
    // asked instead, so no export lands there or replaces an earlier one unasked.
    // The workbook reads the query afresh, to its end, a row at a time; the layout of the pages
    // waits meanwhile (the wait turns the program's events, which would run its next slice).
    return saveToFile({.caption = QStringLiteral("Export"),
                       .extension = QStringLiteral("xlsx"),
                       .filter = QStringLiteral("Excel workbook (*.xlsx)"),
                       .waitLabel = QStringLiteral("Exporting the report..."),
                       .counted = QStringLiteral("rows written"),
                       .countedOfTotal = {},
                       .write = [this](const QString& path,
                                       const ReportProgress& progress) { report_->exportToXlsx(path, progress); },
                       .layoutAfter = LayoutAfterSave::GoesOn,
                       .status = QStringLiteral("Exported to %1"),
                       .message = QStringLiteral("The report was exported to %1")});
}

bool frmReportViewer::saveAsPdf()
{
    // One wait for the whole of it: the pages not laid out yet (counted as they come), then the
    // file painted from the pages (the bar counts them). Cancel in either leaves no file, and
    // the pages laid out so far on show.
    return saveToFile({.caption = QStringLiteral("Save as PDF"),
                       .extension = QStringLiteral("pdf"),
                       .filter = QStringLiteral("PDF file (*.pdf)"),
                       .waitLabel = QStringLiteral("Writing the PDF file..."),
                       .counted = QStringLiteral("pages laid out"),
                       .countedOfTotal = QStringLiteral("pages written"),
                       .write =
                           [this](const QString& path, const ReportProgress& progress) {
                               report_->render([&progress](int pages, int) { progress(pages, 0); });
                               report_->saveAsPdf(path, progress);
                           },
                       .layoutAfter = LayoutAfterSave::FollowsTheWork,
                       .status = QStringLiteral("Saved as %1"),
                       .message = QStringLiteral("The report was saved as %1")});
}

bool frmReportViewer::saveToFile(const FileSave& save)
{
    if (!report_->hasRun())
        return false;
    const QString path = askFileName(save.caption, save.extension, save.filter);
    if (path.isEmpty())
        return false;
    const bool layingOut = isLayingOut();
    const bool laidOut = report_->isLaidOut();
    stopSlices();
    bool written = false;
    const QString failure = busyStep([&] {
        written = ReportWait::run(
            save.waitLabel, [&](const ReportProgress& progress) { save.write(path, progress); }, save.counted,
            save.countedOfTotal);
    });
    if (save.layoutAfter == LayoutAfterSave::GoesOn) {
        if (layingOut)
            slices_->start();
    } else if (report_->isLaidOut()) {
        if (!laidOut)
            layoutEnded();
    } else {
        cancelLayout();
    }
    if (!failure.isEmpty()) {
        showError(failure);
        return false;
    }
    if (!written)
        return false;
    const QString file = QDir::toNativeSeparators(path);
    setStatus(save.status.arg(file));
    ShowMessage(save.message.arg(file), MessageFlags::Information, save.caption);
    return true;
}

bool frmReportViewer::printReport()
{
    if (!loaded_)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return sendToPrinter(printer);
}

bool frmReportViewer::printDirectly()
{
    if (QPrinterInfo::defaultPrinter().isNull()) {
        showError(QStringLiteral("There is no printer to print the report on."));
        return false;
    }
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    preparePrinter(printer);
    return sendToPrinter(printer);
}

void frmReportViewer::preparePrinter(QPrinter& printer)
{
    printer.setFullPage(true);
    printer.setDocName(report_->title());
    printer.setPageLayout(printerLayout(report_->pagesSoFar()));
}

bool frmReportViewer::sendToPrinter(QPrinter& printer)
{
    if (!layOutAll())
        return false;
    // Every page is laid out by now, so nothing is read here: painting them is the program's
    // own work. A cancel asks the print system to drop the job (QPrinter::abort); one that
    // cannot drop a job once it has begun gets it whole, never a part of it.
    bool painted = false;
    bool cancelled = false;
    bool dropped = false;
    ReportWait::run(QStringLiteral("Printing..."), [&](const ReportProgress& progress) {
        painted = PaintReport(printer, report_->render(), [&](int done, int total) {
            if (cancelled)
                return;
            try {
                progress(done, total);
            } catch (const ReadCancelled&) {
                cancelled = true;
                dropped = printer.abort();
            }
        });
    });
    if (dropped)
        return false;
    if (!painted) {
        showError(QStringLiteral("The report could not be sent to the printer."));
        return false;
    }
    setStatus(QStringLiteral("Sent to the printer"));
    return true;
}

void frmReportViewer::setStatus(const QString& text)
{
    status_->setText(text);
}

void frmReportViewer::showError(const QString& text)
{
    ShowMessage(text, MessageFlags::Exclamation, windowTitle());
}

void PrepareReportViewer()
{
    frmReportViewer::prepareShowing();
}
