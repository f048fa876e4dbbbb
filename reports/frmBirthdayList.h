#pragma once
// The birthday celebrants window: a caption strip, " Celebrants of the Day", and nothing
// else yet; no menu entry opens it.

#include <QWidget>

class frmBirthdayList final : public QWidget {
    Q_OBJECT
public:
    explicit frmBirthdayList(QWidget* parent = nullptr);
    // Lists nothing yet.
    void LoadPositionList() {}
};
