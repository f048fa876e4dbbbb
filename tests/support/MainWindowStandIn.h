#pragma once
// A main window of 1024x768 with its window area, announced to the windows (MainWindowArea) while
// it lives and shown, for the window tests whose windows open inside it (their frames, their
// activation, where the focus goes after a pick or a message). Withdrawn when it goes.

#include "platform/ui/MainWindowArea.h"

#include <QMdiArea>
#include <QWidget>

class MainWindowStandIn {
public:
    MainWindowStandIn() : area_(new QMdiArea(&main_))
    {
        main_.resize(1024, 768);
        area_->resize(main_.size());
        MainWindowArea::Set(&main_, area_);
        main_.show();
    }
    ~MainWindowStandIn() { MainWindowArea::Set(nullptr, nullptr); }
    MainWindowStandIn(const MainWindowStandIn&) = delete;
    MainWindowStandIn& operator=(const MainWindowStandIn&) = delete;

    QWidget* window() { return &main_; }
    QMdiArea* area() { return area_; }

private:
    QWidget main_;
    QMdiArea* area_;
};
