#pragma once
// The position build file, inside the main window: one position's record (code, title,
// status, current and previous item with their slots, grade and initial step now and before),
// the employees who hold the position or one of its items, and new positions, whose codes the
// save hands out. The logic is clsBuildPosition's. It opens on the code box; Close and Esc ask
// before dropping what was typed since the record was read, cleared or saved.

#include "clsBuildPosition.h"
#include "platform/ui/EntryBoxesState.h"

#include <QWidget>

#include <functional>

class FlexGrid;
class FormBuilder;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmBuildPosition : public QWidget {
    Q_OBJECT
public:
    struct Properties {};

    explicit frmBuildPosition(QWidget* parent = nullptr);
    ~frmBuildPosition() override;

    // Shows the default window in the main window's area, or brings the open one forward.
    static void Open();

    // 1 adding, 0 viewing.
    void ChangeOperation(int operation);
    void LoadPositionByCode();
    void LoadPositionByItem();
    void lookUp();
    void perItem();
    void saveAll();
    void addOrCancel();

    QLineEdit* txtFileValue(int index) const;
    QCheckBox* chkStatus() const;
    QPushButton* cmdLookUp() const;
    QPushButton* cmdPerItemList() const;
    QPushButton* cmdAdd() const { return cmdAdd_; }
    QPushButton* cmdSaveAll() const { return cmdSaveAll_; }
    QPushButton* cmdExit() const { return cmdExit_; }
    FlexGrid* grdMain() const { return grdMain_; }
    QLabel* lblTaken() const { return lblTaken_; }

    PositionRecord record() const;

    // Something typed since the record was read, cleared for viewing or adding, or saved.
    bool HoldsUnsavedEdits() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ClearFields();
    // Shows the position `read` finds and then its holders, or empty boxes when there is none.
    void loadPosition(const std::function<std::optional<PositionRecord>()>& read,
                      const std::function<Recordset(const PositionRecord&)>& holders);
    void showRecord(const PositionRecord& r);
    void showEmployees(const Recordset& rows);

    FormBuilder* form_;
    FlexGrid* grdMain_;
    QLabel* lblTaken_;
    QPushButton* cmdAdd_;
    QPushButton* cmdSaveAll_;
    QPushButton* cmdExit_;
    QString offeredCode_;   // the code shown for a new position while adding
    std::optional<PositionRecord> loaded_;   // the record as the last load read it
    EntryBoxesState shown_;                  // the boxes as read, cleared or saved
    bool activated_ = false;
};
