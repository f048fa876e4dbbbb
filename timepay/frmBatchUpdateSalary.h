#pragma once
// The batch salary update window, inside the main window: the scope (every department or
// one, every report group or one) and the two amounts; Update checks them, asks, and has
// the database raise the salaries. Close and Esc ask before dropping what was typed or chosen
// since the window opened or the last update ran. The logic is clsBatchUpdateSalary's.

#include "clsBatchUpdateSalary.h"
#include "platform/ui/EntryBoxesState.h"
#include "platform/ui/SinglePress.h"

#include <QWidget>

class FormBuilder;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmBatchUpdateSalary : public QWidget {
    Q_OBJECT
public:
    struct Properties {};

    explicit frmBatchUpdateSalary(QWidget* parent = nullptr);
    ~frmBatchUpdateSalary() override;

    // Shows the default window in the main window's area, or brings the open one forward.
    static void Open();

    QRadioButton* OptDepartment(int index) const;   // 1 all, 2 choose
    QRadioButton* optGroup(int index) const;        // 1 all, 2 choose
    QLineEdit* txtFileValue(int index) const;       // 2 department, 3 report group
    QLabel* lblDescription(int index) const;
    QPushButton* cmdShowList(int index) const;
    QLineEdit* txtAmount(int index) const;          // 0 daily, 1 monthly
    QPushButton* cmdUpdate() const { return cmdUpdate_; }
    QPushButton* cmdExit() const { return cmdExit_; }

    clsBatchUpdateSalary::Entry entry() const;
    // A list button (2 department, 3 report group): the frame's second option, the pick.
    void pick(int button);
    // Update: the checks, the question, the update, the message; once for one press (a
    // press while it runs, or queued while it ran, does nothing).
    void update();

    // Something typed or chosen since the window opened or the last update ran.
    bool HoldsUnsavedEdits() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QRadioButton* chooser(int box) const;
    // False when the list could not be read (told).
    bool describe(int box);
    void runUpdate();

    FormBuilder* form_;
    QPushButton* cmdUpdate_;
    QPushButton* cmdExit_;
    SinglePress updating_;
    EntryBoxesState shown_;   // the boxes as opened or as the last update ran
};
