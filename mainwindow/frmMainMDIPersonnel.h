#pragma once
// The frame of the whole program: a multiple-document window that holds every other
// window, with the menu bar and the status bar (text, time, date).

#include <QMainWindow>

class QLabel;
class QMdiArea;
class QTimer;

class frmMainMDIPersonnel : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMainMDIPersonnel(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return mdi_; }
    // The first panel of the status bar.
    void setStatusText(const QString& text);
    QString statusText() const;

private:
    void refreshClock();

    QMdiArea* mdi_;
    QLabel* panelText_;
    QLabel* panelTime_;
    QLabel* panelDate_;
    QTimer* clock_;
};
