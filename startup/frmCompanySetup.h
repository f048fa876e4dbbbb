#pragma once
// The company profile window: edits the shared company profile on six tabs, saves it with
// a question, restores the current year's tax data, and opens the custom calendar status.
// The Save button's enabled state is the window's unsaved-changes flag.

#include "clsCompanySetup.h"
#include "platform/ui/UnsavedEdits.h"

#include <QMap>
#include <QWidget>

class DateBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;
class QRadioButton;
class QTabWidget;

class frmCompanySetup : public QWidget, public UnsavedEditsHolder {
    Q_OBJECT
public:
    explicit frmCompanySetup(QWidget* parent = nullptr);

    // Opens the one window inside the main window's area, or brings it forward when it is
    // already open (without reloading). A profile that cannot be read is told and nothing opens.
    static frmCompanySetup* Open(QMdiArea* area);

    // Reloads the profile and fills every control; ends with Save disabled and the tab
    // "General" selected. Raises DatabaseError (the constructor runs it: it is the load step).
    void Form_Load();

    // The controls, by the indexes of the window's control arrays.
    QLineEdit* txtFileValue(int index) const { return text_.value(index); }
    DateBox* dtpFileValue(int index) const { return date_.value(index); }
    QCheckBox* chkFileValue(int index) const { return check_.value(index); }
    QRadioButton* optFileValue(int index) const { return option_.value(index); }
    QPushButton* cmdShowList(int index) const { return showList_.value(index); }
    QLabel* lblDescription(int index) const { return description_.value(index); }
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void fill();
    void copyToRecord(clsCompanySetup& record) const;
    bool ValidateCompanyProfile();
    void MarkChanged();
    void showCodeList(int index);
    void describeCode(int index);
    void RestoreCurrentTaxData();
    void ShowCustomCalendarStatus();
    void moveFocus(QWidget* from, int step);
    void reveal(QWidget* w);
    int placeOf(QWidget* w) const { return int(focusChain_.indexOf(w)); }

    QMap<int, QLineEdit*> text_;
    QMap<int, DateBox*> date_;
    QMap<int, QCheckBox*> check_;
    QMap<int, QRadioButton*> option_;
    QMap<int, QPushButton*> showList_;
    QMap<int, QLabel*> description_;
    QMap<QWidget*, QString> fieldNames_;   // a box's caption, for messages
    QTabWidget* sstFileValue_ = nullptr;
    QTabWidget* sstab2_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    QPushButton* cmdRestoreTaxLocation_ = nullptr;
    QPushButton* cmdCustomCalendarStatus_ = nullptr;
    QList<QWidget*> focusChain_;
    int firstPlace_ = 0;
    int lastPlace_ = 0;
    bool closing_ = false;
    bool filling_ = false;
};
