#pragma once
// The custom calendar status table in one grid, edited in place (the platform's cell
// editor): the employee number and the three numbers of each row; Delete Selected Row, and
// Save, which replaces the table. Modal, opened by the company profile; Close and Esc ask
// before dropping rows not saved. The logic is clsCustomCalendarStatus's.

#include <QDialog>
#include <QStringList>
#include <QVector>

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

    // The grid differs from what was read (a typed cell not yet ended with Enter counts too).
    bool HoldsUnsavedEdits() const;
    // Esc, Close and the close box: unsaved rows are dropped only when the user says so.
    void reject() override;

private:
    QVector<QStringList> loaded_;
    QStringList onFile_;   // the table as loaded, which a save requires still on file
    FlexGrid* mshList_;
    GridCellEditor* editor_;
    QPushButton* cmdDelete_;
    QPushButton* cmdSave_;
    QPushButton* cmdExit_;
};
