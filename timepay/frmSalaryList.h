#pragma once
// The salary history picker: one employee's rates per period covered, of which OK (or a
// double click, or Return on the row) hands one row's seven figures back to the caller, and
// Close (Esc) hands back none.
// The figures stay readable after the window has closed (registry-kept properties).

#include "platform/ui/WindowRegistry.h"

#include <QDialog>

class FlexGrid;
class QLineEdit;
class QPushButton;
class QToolButton;

class frmSalaryList : public QDialog {
    Q_OBJECT
public:
    struct Properties {
        QString Empnum{};
        // The picked row's cells as the grid holds them; an empty MonthRate means no pick.
        QString MonthRate{};
        QString Longevity{};
        QString HazardPay{};
        QString AddCom{};
        QString PERA{};
        QString Subsistence{};
        QString Laundry{};
    };

    frmSalaryList();

    // Shows the history of Properties::Empnum modally; the pick is in the properties after
    // (opened by the catalogue, which unloads it when it closes).
    static void Open();

    FlexGrid* mshList = nullptr;
    QLineEdit* txtDateCovered = nullptr;   // txtFileValue(0)
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdExit = nullptr;
    QToolButton* sbtClose = nullptr;
    QToolButton* sbtHelp = nullptr;

    // OK: the current row's figures, then the window closes; on an empty history nothing happens.
    void TakeCurrentRow();
    // Close: every property emptied, then the window closes.
    void CloseWithoutPick();

    // Esc and the title's close button too.
    void reject() override { CloseWithoutPick(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitToColumns();
};
