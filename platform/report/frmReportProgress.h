#pragma once
// The report progress window (ReportWait): what the work is, a bar (pages or rows when their
// count is known, else a busy bar, with how many are done so far when the work counts them),
// and Cancel. Application-modal while it is up. Cancel, Esc
// and the window's close button all cancel; the window itself goes only when the work has
// stopped. When it goes, the keyboard goes back to the window that had it when it came.
// It paints at most every PaintEveryMs: the wait turns the program's events far more often
// (so keys and Cancel are heard at once), and painting at every turn (the busy bar's animation
// asks for a paint some sixty times a second, the count changes with every row) was most of
// what a turn cost the work.

#include "ReportWait.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

class frmReportProgress final : public QDialog, public ReportWaitView {
    Q_OBJECT
public:
    static constexpr int PaintEveryMs = 100;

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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cancelWork();
    bool paintDue() const { return !painted_.isValid() || painted_.elapsed() >= PaintEveryMs; }
    // Asks for a paint once the events of this turn come, so that everything given in the turn
    // shows in it, whatever the order it was given in.
    void paintSoon();
    // Shows the progress as last given.
    void paint();

    // The progress as last given, shown at the next paint.
    int done_ = 0;
    int total_ = 0;
    QString countText_;
    QElapsedTimer painted_;   // since the last paint; invalid before the first
    bool paintAsked_ = false;

    std::function<void()> cancel_;
    QLabel* label_;
    QProgressBar* bar_;
    QLabel* count_;
    QPushButton* cancelButton_;
    QPointer<QWidget> asked_;   // the control that had the keyboard when the window came
    bool cursorSet_ = false;
};
