#pragma once
// The one design behind the salary grade table and the tax table windows: a title strip
// that drags the window, the grid of one dated schedule, the schedule date list with
// Reload, Save and Close. The twins differ only in the data of PayTableKind.
//
// Mode 1 picks a cell (the grid is read-only; the pick goes to the window class's
// PayTableState, which outlives the window so the caller reads it after the modal show);
// mode 2 views and lets the user change cells, and closing asks before dropping changed
// cells. Tab leaves the grid for the date list and the buttons.

#include "platform/ui/UnsavedEdits.h"
#include "platform/ui/WindowRegistry.h"

#include <QDialog>
#include <QString>
#include <QVariant>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QToolButton;

struct PayTableKind {
    QString windowName;        // "frmSalaryTable"
    QString title;             // "SALARY GRADE TABLE"
    QString gridName;          // object name of the grid ("grdSalaryTable")
    QChar datesKind;           // the kind "sp_GetTableDates" and the table date in force take
    QString tableProcedure;    // "sp_GetSalaryTable"
    // The tax window has no way to close in mode 1 without handing back the current cell;
    // the salary window's Close gives up the pick.
    bool closeHandsBackCell = false;
    // The salary window picks amounts only: its grade column and empty cells are no pick.
    bool pickAmountCellsOnly = false;
};

// A window class's public properties; they stay while no window of the class is open.
struct PayTableState {
    quint8 mode = 0;           // 1 picking, 2 viewing and editing
    QString value;             // the picked cell's text
    QString grade;             // column 0 of the picked row, formatted "0"
    QString step;              // the picked cell's column number
    QString salStepDate;       // the date list's text at the pick
};

// The properties as static members of the window class (frmSalaryTable::Value()), kept by
// the window registry, so a caller sets Mode before it shows a window and reads the pick
// after the window is gone.
template <class Window>
class PayTableProperties {
public:
    using Properties = PayTableState;

    static QVariant Mode() { return QVariant(uint(state().mode)); }
    // Stores the value as a number 0..255; anything that is not such a number leaves Mode as it was.
    static void setMode(const QVariant& mode)
    {
        bool ok = false;
        const double n = mode.toDouble(&ok);
        if (ok && n >= -0.5 && n < 255.5)
            state().mode = quint8(qRound(n));
    }
    static QVariant Value() { return state().value; }
    static void setValue(const QVariant& v) { state().value = v.toString(); }
    static QVariant Grade() { return state().grade; }
    static void setGrade(const QVariant& v) { state().grade = v.toString(); }
    static QVariant Step() { return state().step; }
    static void setStep(const QVariant& v) { state().step = v.toString(); }
    static QVariant SalStepDate() { return state().salStepDate; }
    static void setSalStepDate(const QVariant& v) { state().salStepDate = v.toString(); }

    static PayTableState& state() { return Windows::PropertiesOf<Window>(); }
};

class PayTableWindow : public QDialog, public UnsavedEditsHolder {
    Q_OBJECT
public:
    ~PayTableWindow() override;

    // Loads the grid with the schedule of the date given as text (the date list's text).
    void LoadTable(const QString& dateText);
    // Fills the date list with the schedule dates and shows the date of the table in force.
    void FillDateList();

    // The controls, by their names, for the twins and for tests.
    QLabel* lblTitle0 = nullptr;
    QLabel* lblTitle1 = nullptr;   // the title's grey shadow
    QToolButton* sbtClose = nullptr;
    QTableView* grid = nullptr;
    QStandardItemModel* model = nullptr;
    QComboBox* cmbSchedDate = nullptr;
    QPushButton* cmdReload = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExit = nullptr;
    QFrame* fmeButton0 = nullptr;

    const PayTableKind& kind() const { return kind_; }

    // The user picked the current cell (double-click, or Enter in the grid).
    void CellPicked();
    // sbtClose and cmdExit; also Esc and the window system's close. In mode 2 changed cells
    // are dropped only when the user says so.
    void CloseWindow();
    // Mode 2: a cell changed since the table was loaded, or one being typed in.
    bool HoldsUnsavedEdits() const override;

    void reject() override { CloseWindow(); }

protected:
    PayTableWindow(PayTableKind kind, PayTableState& state, QWidget* parent);
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void placeOverParent();
    void onLoad();
    void onReload();
    void onSave();
    // Stores the current cell as the pick. False when the current cell holds nothing to pick.
    bool takePick();
    void unload();
    void report(const std::exception& e);

    PayTableKind kind_;
    PayTableState& state_;
    class TypingStartsCellOver;
    TypingStartsCellOver* typing_ = nullptr;
    bool loaded_ = false;
    bool filling_ = false;
};
