#pragma once
// The custom calendar status table in one grid, edited in place (the platform's cell
// editor): the employee number and the three numbers of each row; Delete Selected Row, and
// Save, which replaces the table. Modal, opened by the company profile. The logic is
// clsCustomCalendarStatus's.

#include <QDialog>

class FlexGrid;
class GridCellEditor;
class QPushButton;

class frmCustomCalendarStatus : public QDialog {
    Q_OBJECT
public:
    struct Properties {};

    frmCustomCalendarStatus();

    static void Open();

    FlexGrid* mshList() const { return mshList_; }
    GridCellEditor* editor() const { return editor_; }
    QPushButton* cmdDelete() const { return cmdDelete_; }
    QPushButton* cmdSave() const { return cmdSave_; }
    QPushButton* cmdExit() const { return cmdExit_; }

    void LoadCustomCalendarStatus();
    void deleteRow();
    void save();

private:
    FlexGrid* mshList_;
    GridCellEditor* editor_;
    QPushButton* cmdDelete_;
    QPushButton* cmdSave_;
    QPushButton* cmdExit_;
};
