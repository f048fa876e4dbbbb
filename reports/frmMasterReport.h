#pragma once
// The master report picker: five lists of report fields by category, one field ticked
// (a click in the mark column, or Space on a row), and the order of the list. Print/View
// hands the report code (145 alphabetical, 146 by department) and the ticked field's value
// to the report parameters window by name and shows it; Close hands on nothing.

#include "clsMasterReport.h"

#include <QDialog>

class FlexGrid;
class QRadioButton;
class QPushButton;
class QTabWidget;

class frmMasterReport final : public QDialog {
    Q_OBJECT
public:
    explicit frmMasterReport(QWidget* parent = nullptr);

    // Loads and shows the picker modally over the main window; after a Print/View, hands the
    // choice on and shows the report parameters window.
    static void Open();

    clsMasterReport& record() { return record_; }
    FlexGrid* list(int category) const { return lists_.value(category); }
    QTabWidget* tabs() const { return tabs_; }
    QRadioButton* alphabetical() const { return alphabetical_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* closeButton() const { return close_; }

    // Fills the lists from the record and draws the marks.
    void ShowFields();
    // The report code Print/View hands on.
    int ChosenReportCode() const;

private:
    void DrawCheckColumns();
    void printView();

    clsMasterReport record_;
    QTabWidget* tabs_;
    QList<FlexGrid*> lists_;
    QRadioButton* alphabetical_;
    QRadioButton* byDepartment_;
    QPushButton* print_;
    QPushButton* close_;
};
