#pragma once
// The overtime entry window: one overtime entry of one employee (payroll date, code, date
// rendered, start and stop, hours, type) beside the employee's rates and the projected
// amount. Its title strip drags it; OK checks, asks and saves, replacing the row it was
// opened on; Close asks while OK is enabled (the unsaved flag).

#include "clsOvertimeEntry.h"

#include <QDialog>
#include <memory>
#include <QHash>

class DateBox;
class FormBuilder;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class frmOvertimeFile : public QDialog {
    Q_OBJECT
public:
    frmOvertimeFile(const OvertimeOpening& opening, QWidget* parent = nullptr);

    // Runs the window; the key of the row the list then shows (clsOvertimeEntry::rowToShow).
    static QStringList Run(const OvertimeOpening& opening, QWidget* parent);

    void SaveEntry();
    void CloseEntry();
    const clsOvertimeEntry& entry() const { return entry_; }
    // The box of a field of the entry (OvertimeBox names), nullptr for the type list.
    QLineEdit* box(const QString& field) const { return boxes_.value(field); }

    QComboBox* cmbFileValue = nullptr;
    QLabel* lblDescription = nullptr;
    QPushButton* cmdShowList = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdExit = nullptr;
    QToolButton* sbtClose = nullptr;

protected:
    void reject() override { CloseEntry(); }

private:
    // What a box holds for the entry: a date or time box's text, empty when nothing was typed.
    QString valueOf(const QString& field) const;
    void edited(const QString& field);
    void showEntry();
    void pickCode();
    void describeCode();

    clsOvertimeEntry entry_;
    std::unique_ptr<FormBuilder> form_;
    QHash<QString, QLineEdit*> boxes_;
    bool opened_ = false;   // activated once: the opening's focus is set
};
