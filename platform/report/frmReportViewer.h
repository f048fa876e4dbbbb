#pragma once
// The report viewer: a top-level window on one report, which it owns, so several viewers
// live side by side. It previews the pages at the page's width, shows the report's groups
// as an outline to jump through, prints (with the print dialog, or at once when told to print
// directly), saves a PDF, and exports a spreadsheet, each to a file the user names (the file
// dialog starts in the documents folder with the printed title and the day), asking before it
// replaces a file and saying where the file went.
//
// The first page shows as soon as its rows are read; the rest is laid out a slice at a time
// while the window stays responsive, with a progress bar and Cancel, and a page the user goes
// to is laid out at once. Closing the window stops the layout and lets go of the query.

#include "ReportDocument.h"

#include <QPrinter>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QTimer;
class QToolButton;
class ReportOutlineModel;
class ReportPageView;
class QTreeView;

class frmReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit frmReportViewer(std::shared_ptr<ReportDocument> report, QWidget* parent = nullptr);
    ~frmReportViewer() override;

    // Does unseen, at the screen's size, what a viewer's first showing in a session would
    // otherwise do while the clerk waits for the first page: its widgets polished in the style,
    // the toolbar's icons loaded (with the image plugins they need), and a window-tall scroll bar
    // painted, whose fill starts the painting threads the raster engine splits tall fills over
    // (they end after half a minute unused; each call starts them again). A window that is about to
    // show a report calls it while the clerk is still choosing.
    static void prepareShowing();

    // Whether the group tree is shown and usable; set before the window is shown.
    void setShowGroupTree(bool show) { showGroupTree_ = show; }
    // Print at once to the default printer instead of previewing; set before the window is shown.
    void setDirectPrint(bool print) { directPrint_ = print; }

    const std::shared_ptr<ReportDocument>& report() const { return report_; }
    // True once the first page shows (or the report went to the printer).
    bool isLoaded() const { return loaded_; }
    // True while the rest of the pages are being laid out.
    bool isLayingOut() const;
    QTreeView* groupTree() const { return groupTree_; }
    ReportPageView* preview() const { return preview_; }
    QString statusText() const;
    QString pagesText() const;

public slots:
    // Each says what went wrong in a message box and returns false; the window stays as it was.
    bool exportReport();
    bool saveAsPdf();
    bool printReport();
    void goToPage(int page);   // 0-based
    // Stops laying out the rest of the pages; those shown stay.
    void cancelLayout();

signals:
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    bool printDirectly();
    void preparePrinter(QPrinter& printer);
    bool sendToPrinter(QPrinter& printer);
    // Lays out every page that is not yet, under the report progress window (ReportWait);
    // false when it failed (said) or the clerk cancelled it (not said).
    bool layOutAll();
    // Runs `step` with the viewer busy (no slice nor wanted page is laid out meanwhile); gives
    // what a database, report or other fault in it said, or an empty text.
    QString busyStep(const std::function<void()>& step);
    // Runs one step of the layout (no other runs meanwhile) and shows the pages it added;
    // gives what went wrong, or an empty text.
    QString layoutStep(const std::function<void()>& step);
    void layOutSlice();
    // Lays out the rest a slice at a time, once the first page has been painted (or soon after,
    // should the window not be painted): the clerk sees it before any row after it is read.
    void layOutRestAfterFirstPaint();
    void startSlices();
    void stopSlices();
    void layOutUntil(int page);
    void layoutEnded();
    void showPageCount();
    void fillGroupTree();
    // The file to write, with its extension ("xlsx", "pdf"): asked through the program's file
    // dialog, again when the clerk will not replace a file or chose the program's folder;
    // empty when cancelled.
    QString askFileName(const QString& caption, const QString& extension, const QString& filter);
    // What the layout does once a save's wait is over, whatever its end.
    enum class LayoutAfterSave {
        GoesOn,           // the save read on its own: the slices go on if they ran
        FollowsTheWork,   // the save laid out the pages: ended when all are, else stopped there
    };
    // One of the viewer's saves to a file the clerk names: its caption titles the file dialog
    // and the messages; `write` writes the file under the report progress window (ReportWait);
    // `status` and `message` say where it went ("%1" the file).
    struct FileSave {
        QString caption;
        QString extension;   // "xlsx", "pdf"
        QString filter;
        QString waitLabel;
        QString counted;
        QString countedOfTotal;
        std::function<void(const QString& path, const ReportProgress& progress)> write;
        LayoutAfterSave layoutAfter;
        QString status;
        QString message;
    };
    // Asks the file, writes it, puts the layout back and says how it went (a fault in a message
    // box; a cancel says nothing); true once the file is written.
    bool saveToFile(const FileSave& save);
    void setStatus(const QString& text);
    void showError(const QString& text);

    std::shared_ptr<ReportDocument> report_;
    ReportPageView* preview_ = nullptr;
    QTreeView* groupTree_ = nullptr;
    ReportOutlineModel* outline_ = nullptr;
    QLabel* pages_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QToolButton* cancel_ = nullptr;
    QTimer* slices_ = nullptr;
    bool busy_ = false;   // a layout step is running: the timer and the view wait
    bool showGroupTree_ = false;
    bool directPrint_ = false;
    bool loadStarted_ = false;
    bool loaded_ = false;
    bool cancelled_ = false;   // the last layOutAll was cancelled by the clerk
    bool slicesAfterPaint_ = false;   // the rest waits for the first page to be painted
};
