#pragma once
// The letter of appointment window, inside the main window: one employee's appointment
// (department, position, effectivity date, basic salary), saved as the employee's one row and
// printed as the letter of appointment. The logic is clsAppointment's.

#include "clsAppointment.h"

#include <QWidget>

class DateBox;
class FormBuilder;
class QLabel;
class QLineEdit;
class QPushButton;

class frmAppointment : public QWidget {
    Q_OBJECT
public:
    struct Properties {};

    explicit frmAppointment(QWidget* parent = nullptr);
    ~frmAppointment() override;

    // Shows the default window in the main window's area, or brings the open one forward.
    static void Open();

    QLineEdit* txtReport(int index) const;
    QLabel* lblDescription(int index) const;
    DateBox* dtpRange0() const;
    QPushButton* cmdShowList(int index) const;
    QPushButton* cmdSave() const { return cmdSave_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdExit() const { return cmdExit_; }

    Appointment appointment() const;
    void pick(int button);
    void LoadAppointment();
    void save();
    void print();

private:
    FormBuilder* form_;
    QPushButton* cmdSave_;
    QPushButton* cmdOK_;
    QPushButton* cmdExit_;
};
