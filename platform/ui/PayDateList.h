#pragma once
// A list keyed by an employee and a payroll date (attendance, overtime, allowances): the
// payroll date picker and Refresh above a grid of the employee's rows for that date, and an
// entry panel (on a tab of its own, or beside the grid) that holds one row as a record.
// Picking a row puts it into the panel; dropping a panel that holds unsaved edits asks
// first, whether for another row, another date or (through the list form's mayLeave hook)
// another employee.
//
// PayDateListLogic is the list without a widget; PayDateList puts it on a window, which
// builds the panel's boxes (FormBuilder) into panel() and then calls bind().

#include "FormRecord.h"

#include <QDate>
#include <QWidget>

class Database;
class FlexGrid;
class QDateEdit;
class QPushButton;
class QTabWidget;
class RecordBoxes;

struct PayDateListTable {
    QVector<RecordField> fields{};   // a row as the panel's record, each field from its column
    // The employee's rows for the payroll date.
    std::function<Recordset(Database& db, const QString& empnum, const QDate& payDate)> read{};
    QString visibleColumns{};        // the grid's visible and formatted columns (FillGrid)
    QString formatColumns{};
    QString messageTitle{};
    QString leaveQuestion = QStringLiteral("File has not been saved. Do you wish to exit?");
    // The panel on a tab of its own (the list's tab first), or beside the grid.
    enum class Panel { OnTab, Beside };
    Panel panel = Panel::OnTab;
    QString listCaption = QStringLiteral("List");
    QString panelCaption = QStringLiteral("Details");
};

class PayDateListLogic {
public:
    PayDateListLogic(const PayDateListTable& table, Database& db);

    const PayDateListTable& table() const { return table_; }
    // Reads the employee's rows for the date; the panel is emptied. A DatabaseError goes to
    // the caller and leaves the list as it was.
    const Recordset& refresh(const QString& empnum, const QDate& payDate);
    const Recordset& rows() const { return rows_; }
    const QString& empnum() const { return empnum_; }
    const QDate& payDate() const { return payDate_; }

    FormRecord& panel() { return panel_; }
    const FormRecord& panel() const { return panel_; }
    int pickedRow() const { return picked_; }
    // The row (0-based) into the panel; false when there is no such row or the user kept the
    // panel's unsaved edits.
    bool pickRow(int row);
    // Whether the panel may be dropped: no unsaved edits, or the user agreed to lose them.
    bool mayLeave() const;

private:
    const PayDateListTable& table_;
    Database& db_;
    Recordset rows_;
    QString empnum_;
    QDate payDate_;
    FormRecord panel_;
    int picked_ = -1;
};

class PayDateList : public QWidget {
    Q_OBJECT
public:
    PayDateList(const PayDateListTable& table, Database& db, QWidget* parent = nullptr);

    PayDateListLogic& logic() { return logic_; }
    FlexGrid* grid() const { return mshList_; }
    QDateEdit* payDateBox() const { return dtpPayrollDate_; }
    QPushButton* refreshButton() const { return cmdLoadNewDate_; }
    QTabWidget* tabs() const { return tabs_; }
    // Where the window builds the panel's boxes (a vertical layout).
    QWidget* panel() const { return panel_; }
    RecordBoxes* boxes() const { return boxes_; }
    // After the panel's boxes are built.
    void bind();

    // The employee shown and the payroll date; the list is read again (Refresh).
    void ShowEmployee(const QString& empnum);
    // Refresh: the rows of the picker's date, after asking when the panel holds unsaved edits.
    void Refresh();

signals:
    // The panel was filled from a row or emptied.
    void panelShown();

private:
    void fill();
    void pickCurrentRow();

    PayDateListLogic logic_;
    QDateEdit* dtpPayrollDate_;
    QPushButton* cmdLoadNewDate_;
    FlexGrid* mshList_;
    QTabWidget* tabs_ = nullptr;
    QWidget* panel_;
    RecordBoxes* boxes_ = nullptr;
    QString empnum_;
};
