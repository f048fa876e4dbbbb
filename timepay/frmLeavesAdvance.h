#pragma once
// One employee's advance leaves beside the employee's leave ledger: the detail boxes file a
// new advance leave, Remove deletes one, and the two arrow buttons move a leave from either
// list into the other. Modal; the employee file sets GetEmpnum first and shows its own leave
// list again when this window closes. It opens on the advance list; Close and Esc ask before
// dropping a leave typed and not saved. The logic is clsLeavesAdvance's.

#include "clsLeavesAdvance.h"
#include "platform/ui/EntryBoxesState.h"

#include <QDialog>

#include <optional>

class DateBox;
class FlexGrid;
class FormBuilder;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class frmLeavesAdvance : public QDialog {
    Q_OBJECT
public:
    struct Properties {
        QString GetEmpnum{};
    };

    frmLeavesAdvance();
    ~frmLeavesAdvance() override;

    static void Open();

    QLineEdit* txtCode() const;            // txtFileValue(87)
    QLabel* lblDescription() const;        // lblDescription(87)
    QPushButton* cmdShowList() const;      // cmdShowList(87)
    DateBox* dtpStart() const;             // dtpFileValue(12)
    DateBox* dtpEnd() const;               // dtpFileValue(13)
    QPlainTextEdit* txtRemarks() const;    // txtFileValue(88)
    QCheckBox* chkHalfDay() const;         // chkFileValue(2)
    QCheckBox* chkWithoutPay() const;      // chkFileValue(3)
    FlexGrid* mshLeavesAdvance() const { return mshLeavesAdvance_; }
    FlexGrid* mshLeaves() const { return mshLeaves_; }
    QPushButton* cmdAdd() const { return cmdAdd_; }
    QPushButton* cmdRemove() const { return cmdRemove_; }
    QPushButton* cmdSave() const { return cmdSave_; }
    QToolButton* cmdDown() const { return cmdDown_; }
    QToolButton* cmdUp() const { return cmdUp_; }
    QPushButton* cmdExit() const { return cmdExit_; }

    void Refresh();
    void EnableLeaveDetails(bool enabled);
    void ClearLeaveDetails();
    void ShowAdvanceRow();
    void Add();
    void Save();
    void Remove();
    void MoveDown();
    void MoveUp();

    // A leave typed in the details and not saved.
    bool HoldsUnsavedEdits() const;
    // Esc, Close and the close box: a leave typed is dropped only when the user says so.
    void reject() override;

private:
    QString empnum() const;
    clsLeavesAdvance::Leave boxes() const;
    void followDescription();
    void codeEntered();
    void pickCode();
    void moveLeave(bool intoLedger);

    FormBuilder* form_;
    FlexGrid* mshLeavesAdvance_;
    FlexGrid* mshLeaves_;
    QPushButton* cmdAdd_;
    QPushButton* cmdRemove_;
    QPushButton* cmdSave_;
    QToolButton* cmdDown_;
    QToolButton* cmdUp_;
    QPushButton* cmdExit_;
    Recordset advance_;
    Recordset ledger_;
    // The advance row the details were last filled from (a click), which a save of its code
    // and dates writes again; none after Add.
    std::optional<clsLeavesAdvance::Leave> shownRow_;
    EntryBoxesState shown_;   // the details as cleared by Add, shown from a row, or saved
};
