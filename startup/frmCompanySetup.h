#pragma once
// The company profile window: edits the shared company profile on six tabs, saves it with
// a question, restores the current year's tax data, and opens the custom calendar status.
// The Save button's enabled state is the window's unsaved-changes flag.

#include "clsCompanySetup.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/CompanySwitch.h"
#include "platform/ui/SaveCycle.h"
#include "platform/ui/UnsavedEdits.h"

#include <QWidget>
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

class frmCompanySetup : public QWidget, public UnsavedEditsHolder, public CompanyFollower {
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
    QPushButton* cmdSave() const { return cmdSave_; }
    QPushButton* cmdExit() const { return cmdExit_; }
    QPushButton* cmdRestoreTaxLocation() const { return cmdRestoreTaxLocation_; }
    QPushButton* cmdCustomCalendarStatus() const { return cmdCustomCalendarStatus_; }

    // Save with its checks and question (Save, Enter on Save, F2 anywhere).
    void Save();
    // Leaves the window, asking first when there are unsaved changes; true when it closed.
    bool ConfirmExit();
    // Save is on exactly while the boxes hold changes not yet saved.
    bool HoldsUnsavedEdits() const override;
    bool CloseAsking() override { return ConfirmExit(); }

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
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    QPushButton* cmdRestoreTaxLocation_ = nullptr;
    QPushButton* cmdCustomCalendarStatus_ = nullptr;
    bool closing_ = false;
    bool filling_ = false;
    bool backFromDialog_ = false;
};
