#pragma once
// The notice of step increment window: one employee's notice, empty ("ADD") or stored
// ("EDIT", named by Empnum and EffectivityDate), saved and printed by "Save and Print". Only
// the step increment list opens it, modally. The logic is clsStepIncrement's; the window
// copies its boxes into a notice and back. It opens on its first usable box; Close and Esc
// ask before dropping what was typed since the notice was loaded, picked or saved.

#include "clsStepIncrement.h"
#include "platform/ui/EntryBoxesState.h"

#include <QDialog>

class DateBox;
class FormBuilder;
class QLineEdit;
class QPushButton;

class frmNOSI : public QDialog {
    Q_OBJECT
public:
    struct Properties {
        QString Mode;              // "EDIT" opens the stored notice; anything else an empty one
        QString Empnum;            // the stored notice's employee (EDIT)
        QString EffectivityDate;   // its effectivity date, "MM/dd/yyyy" (EDIT)
    };

    // Loads the window as its properties say.
    explicit frmNOSI(QWidget* parent = nullptr);
    ~frmNOSI() override;

    // Loads a fresh window and returns when it is closed.
    static void ShowModal(QWidget* parent);

    QLineEdit* txtField(int index) const;
    DateBox* dtpField(int index) const;
    QPushButton* cmdShowList(int index) const;
    QLineEdit* txtEmpnum() const { return txtEmpnum_; }
    QLineEdit* txtGradeCurrent() const;
    QLineEdit* txtStepCurrent() const;
    QLineEdit* txtGradeNew() const;
    QLineEdit* txtStepNew() const;
    QLineEdit* txtFileValue50() const;
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdExit() const { return cmdExit_; }

    // The notice as the boxes hold it, and back.
    StepIncrementNotice notice() const;
    void showNotice(const StepIncrementNotice& notice);

    void ClearAllFields();
    // Every box, date and button usable or not; the employee's name, its pick and Close always.
    void EnableFields(bool enabled);

    // Something typed or picked since the notice was loaded, its employee picked, or saved.
    bool HoldsUnsavedEdits() const;
    // Esc, Close and the close box: what was typed is dropped only when the user says so.
    void reject() override;

private:
    void pick(int button);
    void pickSalary(bool newRow);
    void LoadStepIncrement();
    void saveAndPrint();

    FormBuilder* form_;
    QLineEdit* txtEmpnum_;
    QPushButton* cmdOK_;
    QPushButton* cmdExit_;
    QString dateEmployedTag_;   // the picked employee's date employed ("MM/dd/yyyy")
    std::optional<NoticeOnFile> onFile_;   // the notice as loaded or last saved here
    EntryBoxesState shown_;                // the boxes as loaded, picked or saved
};
