#pragma once
// The report viewer: a top-level window on one report, which it owns, so several viewers
// live side by side. It previews the pages at the page's width, shows the report's groups
// as an outline to jump through, prints (with the print dialog, or at once when told to print
// directly), saves a PDF, and exports a spreadsheet: without asking to the file the report's
// export options name, else to a file the user names.

#include "ReportDocument.h"

#include <QPrinter>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPrintPreviewWidget;
class QTreeWidget;
class QTreeWidgetItem;

class frmReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit frmReportViewer(std::shared_ptr<ReportDocument> report, QWidget* parent = nullptr);
    ~frmReportViewer() override;

    // Whether the group tree is shown and usable; set before the window is shown.
    void setShowGroupTree(bool show) { showGroupTree_ = show; }
    // Print at once to the default printer instead of previewing; set before the window is shown.
    void setDirectPrint(bool print) { directPrint_ = print; }

    const std::shared_ptr<ReportDocument>& report() const { return report_; }
    // True once the report has been laid out and previewed (or sent to the printer).
    bool isLoaded() const { return loaded_; }
    QTreeWidget* groupTree() const { return groupTree_; }
    QPrintPreviewWidget* preview() const { return preview_; }
    QString statusText() const;

    // Asks for the name of a file to write: caption, suggested path, filter; empty when cancelled.
    // Tests replace it; nullptr restores the file dialog.
    using FileNameAsker = std::function<QString(QWidget* parent, const QString& caption, const QString& suggested,
                                                const QString& filter)>;
    static void setFileNameAsker(FileNameAsker asker);

public slots:
    // Each says what went wrong in a message box and returns false; the window stays as it was.
    bool exportReport();
    bool saveAsPdf();
    bool printReport();
    void goToPage(int page);   // 0-based

signals:
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    bool printDirectly();
    void preparePrinter(QPrinter& printer) const;
    bool sendToPrinter(QPrinter& printer);
    void paintPreview(QPrinter* printer);
    void fillGroupTree();
    QString askFileName(const QString& caption, const QString& suggestedName, const QString& filter);
    void setStatus(const QString& text);
    void showError(const QString& text);

    std::shared_ptr<ReportDocument> report_;
    QPrinter printer_;
    QPrintPreviewWidget* preview_ = nullptr;
    QTreeWidget* groupTree_ = nullptr;
    QLabel* pages_ = nullptr;
    QLabel* status_ = nullptr;
    bool showGroupTree_ = false;
    bool directPrint_ = false;
    bool loadStarted_ = false;
    bool loaded_ = false;
};
