#pragma once
// The history list window with a popup menu: the employee record list form (header,
// pointer, walk), the employee's rows in a grid, and the commands Add New, View/Edit,
// Delete and Help on the grid's right-button menu, on keys and on buttons. Adding and
// editing hand the row to the window's entry window (openEntry); deleting happens here.
// One class for every window of the kind; PopupListTable and the list form's table make
// it the training, examination, service record ... list.

#include "EmployeeListForm.h"
#include "PopupListLogic.h"

#include <QWidget>
#include <optional>

class DateBox;
class FlexGrid;
class QGroupBox;
class QMenu;
class QPushButton;

class PopupListWindow : public QWidget {
    Q_OBJECT
public:
    // Opens the entry window on the opening; `actionMade` is set on it when given (0 add,
    // 1 edit), else its earlier value stays.
    using OpenEntry = std::function<void(const EntryOpening& opening, std::optional<long> actionMade)>;

    PopupListWindow(const EmployeeListFormTable& form, EmployeeListProperties& properties, const PopupListTable& table,
                    Database& db, OpenEntry openEntry, QWidget* parent = nullptr);

    // What a list may do instead of the plain Add and Delete.
    struct Hooks {
        // Add first asks for this (a code picked from a list): nothing, and Add stops with
        // nothing opened; else its properties join the new entry's.
        std::function<std::optional<QHash<QString, QString>>()> beforeAdd{};
        // Delete hands the current row to this (a window of its own that deletes) instead of
        // deleting it here, without the question; the list is read again afterwards.
        std::function<void(const EntryOpening& row)> deleteRow{};
    };
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    EmployeeListForm& listForm() { return *form_; }
    PopupListLogic& logic() { return logic_; }
    FlexGrid* grid() const { return mshList; }
    QMenu* popupMenu() const { return popup_; }
    QString shownEmpnum() const { return shownEmpnum_; }

    void LoadEmployee(const QString& empnum) { form_->LoadEmployee(empnum); }
    void ShowPointer(bool visible) { form_->ShowPointer(visible); }

    // The popup's items by key ("keyAdd", "keyEdit", "keyDelete", "keyHelp"); any other key does nothing.
    void RunPopupItem(const QString& key);
    // Edit without touching the entry window's ActionMade (double-click, Enter in the grid).
    void EditCurrentRow();
    // The grid again for the employee shown, as after a delete or a save in the entry window,
    // on the row whose key (the table's keyColumns, in order) is `selectKey`: the row the entry
    // window wrote or named as on file. With no key, or one no longer listed, on the row that
    // was current, else the first.
    void Refill(const QStringList& selectKey = {});
    // Makes the listed row of that key the current one; false when none is listed.
    bool SelectRow(const QStringList& key);
    // The key of the current row; empty when the list has none.
    QStringList currentKey() const { return logic_.rowKey(currentRow()); }
    // The payroll date box and its button (a table with payDateButton), else nullptr.
    DateBox* payDateBox() const { return dtpPayrollDate; }
    // The button's listing: the employee's rows of the date in the box.
    void ListPayDate();

protected:
    void Load() { form_->Load(); }
    // A double-click on the list's frame off the grid adds (frameDoubleClickAdds).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run(ListAction action);
    int currentRow() const;
    void openEntry(int mode, std::optional<long> actionMade);

    const PopupListTable& table_;
    PopupListLogic logic_;
    OpenEntry openEntry_;
    Hooks hooks_;
    EmployeeListForm* form_ = nullptr;
    QGroupBox* fmeList = nullptr;
    FlexGrid* mshList = nullptr;
    QMenu* popup_ = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdExit = nullptr;
    DateBox* dtpPayrollDate = nullptr;
    QPushButton* cmdLoadNewDate = nullptr;
    QString shownEmpnum_;
};
