#pragma once
// The report progress window (ReportWait): what the work is, a bar (pages or rows when their
// count is known, else a busy bar, with how many are done so far when the work counts them),
// and Cancel. Application-modal while it is up. Cancel, Esc
// and the window's close button all cancel; the window itself goes only when the work has
// stopped. When it goes, the keyboard goes back to the window that had it when it came.

#include "ReportWait.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

class frmReportProgress final : public QDialog, public ReportWaitView {
    Q_OBJECT
public:
    frmReportProgress(const QString& label, std::function<void()> cancel);
    ~frmReportProgress() override;

    void setProgress(int done, int total) override;
    void setCount(const QString& text) override;

    QLabel* lblWork() const { return label_; }
    QProgressBar* progressBar() const { return bar_; }
    QLabel* lblCount() const { return count_; }
    QPushButton* cmdCancel() const { return cancelButton_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void cancelWork();

    std::function<void()> cancel_;
    QLabel* label_;
    QProgressBar* bar_;
    QLabel* count_;
    QPushButton* cancelButton_;
    QPointer<QWidget> asked_;   // the control that had the keyboard when the window came
    bool cursorSet_ = false;
};
