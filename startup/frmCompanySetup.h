#pragma once
// The company profile window: edits the shared company profile on six tabs, saves it with
// a question, restores the current year's tax data, and opens the custom calendar status.
// A one-record form whose record is the shared profile: the form gives the button row, F2,
// Esc and the close question; the Save button's enabled state is the unsaved-changes flag.

#include "clsCompanySetup.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/CompanySwitch.h"
#include "platform/ui/OneRecordForm.h"
#include "platform/ui/SaveCycle.h"

#include <memory>

class DateBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;

class frmCompanySetup : public OneRecordForm, public CompanyFollower {
    Q_OBJECT
public:
    explicit frmCompanySetup(QWidget* parent = nullptr);

    // Opens the one window inside the main window's area, or brings it forward when it is
    // already open (without reloading). A profile that cannot be read is told and nothing opens.
    static frmCompanySetup* Open(QMdiArea* area = MainWindowArea::Area());

    // Reloads the profile and fills every control; ends with Save disabled and the tab
    // "General" selected. Raises DatabaseError (the constructor runs it: it is the load step).
    void Form_Load();

    // The controls, by the indexes of the window's control arrays.
    QLineEdit* txtFileValue(int index) const { return form_->text(index); }
    DateBox* dtpFileValue(int index) const { return form_->date(index); }
    QCheckBox* chkFileValue(int index) const { return form_->check(index); }
    QRadioButton* optFileValue(int index) const { return form_->option(index); }
    QPushButton* cmdShowList(int index) const { return form_->listButton(index); }
    QLabel* lblDescription(int index) const { return form_->description(index); }
    QTabWidget* sstFileValue() const { return sstFileValue_; }
    QTabWidget* SSTab2() const { return sstab2_; }
    QPushButton* cmdSave() const { return saveButton(); }
    QPushButton* cmdExit() const { return closeButton(); }
    QPushButton* cmdRestoreTaxLocation() const { return cmdRestoreTaxLocation_; }
    QPushButton* cmdCustomCalendarStatus() const { return cmdCustomCalendarStatus_; }

    // Save (its button, Enter on it, F2 anywhere, even while it is off) runs the profile's
    // checks and question; Close, Esc and the title bar's close ask while Save is on.
    // Save is on exactly while the boxes hold changes not yet saved.
    bool HoldsUnsavedEdits() const override;

    // A company switch: before it, the window asks about unsaved changes as Close does and
    // closes on Yes; false (No) keeps the company as it is. After it, the window shows the
    // new company's profile, or closes when that cannot be read. So nothing typed for one
    // company is ever saved under another.
    bool LeaveCompany() override;
    void FollowCompany() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build();
    void setKeys();
    void fill();
    void copyToRecord(clsCompanySetup& record) const;
    void saveProfile();
    std::optional<SaveRefusal> ValidateCompanyProfile() const;
    void MarkChanged();
    void showCodeList(int index);
    void describeCode(int index);
    void RestoreCurrentTaxData();
    void ShowCustomCalendarStatus();

    std::unique_ptr<FormBuilder> form_;
    void activationChanged(bool active);
    // The size that shows every row without scrolling.
    QSize wholeSize() const;

    QScrollArea* scroll_ = nullptr;
    QTabWidget* sstFileValue_ = nullptr;
    QTabWidget* sstab2_ = nullptr;
    QPushButton* cmdRestoreTaxLocation_ = nullptr;
    QPushButton* cmdCustomCalendarStatus_ = nullptr;
    bool closing_ = false;
    bool filling_ = false;
    bool backFromDialog_ = false;
};
