#pragma once
// The entry window of a list of an employee's rows: one entry of one employee, filled from the
// properties its list set, with Save (its enabled state is the unsaved flag), Clear,
// Close (asking while unsaved) and, where the table has a batch, Multiple Save for
// employees picked one by one. One class for every entry window; EntryWindowTable makes
// it the training, examination ... entry. The save and close cycle is EntryDialog's.

#include "EntryDialog.h"
#include "RecordBoxes.h"
#include "EntryWindowLogic.h"

class QPushButton;

class EntryWindow : public EntryDialog {
    Q_OBJECT
public:
    struct Hooks {
        // After a save: the list's grid again.
        std::function<void()> saved;
        // After the window closed: the list's grid again, on the row of that key
        // (EntryWindowLogic::rowToShow).
        std::function<void(const QStringList& rowToShow)> closed;
        // Multiple Save: the employees the user picks (empty when none), and an employee's
        // "Last, First" (the employee is read into the shared record).
        std::function<QStringList(QWidget* source)> pickEmployees;
        std::function<BatchEmployee(const QString& empnum)> employee;
    };

    EntryWindow(const EntryWindowTable& table, Database& db, ListOf lists, Hooks hooks, QWidget* parent = nullptr);

    EntryWindowLogic& logic() { return logic_; }
    RecordBoxes& controls() { return *controls_; }
    QPushButton* saveButton() const { return cmdSave; }
    QPushButton* multipleSaveButton() const { return cmdMultipleSave; }

    // Multiple Save, as its button and key run it (Save, Clear and Close are EntryDialog's).
    void MultipleSave();

protected:
    // Fills the boxes from the properties the list set (the load's part); not unsaved after.
    void Load(const QHash<QString, QString>& properties, const QStringList& originalKey,
              const LoadedRow& loaded = {}, const QHash<QString, QString>& descriptions = {});

private:
    void setUnsaved(bool unsaved);

    const EntryWindowTable& table_;
    Database& db_;
    EntryWindowLogic logic_;
    Hooks hooks_;
    RecordBoxes* controls_ = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdMultipleSave = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdClose = nullptr;
    bool batchRunning_ = false;
};
