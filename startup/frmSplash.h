#pragma once
// The splash window: a borderless picture in the middle of the screen that closes itself
// after a second. The main window shows it modally while it loads.

#include <QDialog>

class QTimer;

class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // Shows the splash modally and returns when it has closed itself.
    static void ShowModal();
    // How long the splash stays (one second; tests shorten it).
    static void setDisplayMilliseconds(int ms);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* Timer1;
};
