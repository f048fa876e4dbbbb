#pragma once
// One service record row of one employee, for entry or change: the entry window of the service
// record list (frmServiceRecord), over clsServiceRecordEntry, on the entry window's save and
// close cycle (EntryDialog). The list sets its properties, then loads and shows it; closing
// it drops it, and the list reloads and shows again.

#include "clsServiceRecordEntry.h"
#include "platform/ui/EntryDialog.h"
#include "platform/ui/EntryOpening.h"

#include <QHash>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;

class frmServiceRecordFile : public EntryDialog {
    Q_OBJECT
public:
    // The 23 public properties by name, and the listed row's own key when opened on a row.
    using Properties = EntryProperties;
    frmServiceRecordFile();
    ~frmServiceRecordFile() override;

    clsServiceRecordEntry& record() { return record_; }
    QLineEdit* box(clsServiceRecordEntry::Box b) const { return boxes_.value(b); }

    // The details frame, as its button and F6 show and hide it (Save, Clear and Close are
    // EntryDialog's).
    void ToggleDetails();

private:
    void showRecord();
    void pick(clsServiceRecordEntry::Box b);
    // Runs a step that reads the box's code list; a failure is told, naming the list.
    void lookUp(clsServiceRecordEntry::Box b, const std::function<void()>& step);
    void ShowDetailsFrame(bool shown);

    clsServiceRecordEntry record_;
    QHash<int, QLineEdit*> boxes_;
    QHash<int, QLabel*> descriptions_;
    QGroupBox* details_ = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdShowDetails = nullptr;
    bool filling_ = false;
};
