#pragma once
// One employee's departmental rates, edited in place in a grid (the platform's cell editor):
// the department through its pick list, the four rates typed. Save replaces the employee's
// rows (Alt+S); Close and Esc ask before dropping edits. Modal; the employee file sets
// Empnum first. The logic is clsDepartmentalRates's.

#include <QDialog>
#include <QStringList>
#include <QVector>

class FlexGrid;
class GridCellEditor;
class QPushButton;

class frmDepartmentalRates : public QDialog {
    Q_OBJECT
public:
    struct Properties {
        QString Empnum{};
    };

    frmDepartmentalRates();

    // Shows the rates of Properties::Empnum modally (opened by the catalogue, which unloads it
    // when it closes).
    static void Open();

    FlexGrid* mshList() const { return mshList_; }
    GridCellEditor* editor() const { return editor_; }
    QPushButton* cmdSave() const { return cmdSave_; }
    QPushButton* cmdExit() const { return cmdExit_; }

    void LoadRates();
    void save();

    // The grid differs from what was read (a typed cell not yet ended with Enter counts too).
    bool HoldsUnsavedEdits() const;
    // Esc, Close and the close box: unsaved edits are dropped only when the user says so.
    void reject() override;

private:
    QVector<QStringList> loaded_;
    QStringList onFile_;   // the rates as loaded, which a save requires still on file
    FlexGrid* mshList_;
    GridCellEditor* editor_;
    QPushButton* cmdSave_;
    QPushButton* cmdExit_;
};
