#pragma once
// The letter of appointment window, inside the main window: one employee's appointment
// (department, position, effectivity date, basic salary), saved as the employee's one row and
// printed as the letter of appointment. The logic is clsAppointment's; the buttons, keys and
// close are the one-record form's (Save always usable; Close and Esc ask before dropping what
// was typed or picked since the employee's appointment was read or saved).

#include "clsAppointment.h"
#include "platform/ui/EntryBoxesState.h"
#include "platform/ui/OneRecordForm.h"

class DateBox;
class FormBuilder;
class QLabel;
class QLineEdit;

class frmAppointment : public OneRecordForm {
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
    QPushButton* cmdSave() const { return saveButton(); }
    QPushButton* cmdOK() const { return printButton(); }
    QPushButton* cmdExit() const { return closeButton(); }

    Appointment appointment() const;
    void pick(int button);
    void describeTypedCode(int box);
    void LoadAppointment();
    void save();
    void print();

    bool HoldsUnsavedEdits() const override;

private:
    FormBuilder* form_;
    EntryBoxesState shown_;   // the boxes as read or saved
    // The appointment on file as read or saved, and the employee it is for: a save replaces
    // only that one (none: the employee had none).
    std::optional<Appointment> stored_;
    QString storedFor_;
};
