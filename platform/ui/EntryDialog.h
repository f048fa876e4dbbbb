#pragma once
// What every entry window does the same way, whatever its boxes: Save checks (a refusal shows
// its message and puts the focus on the refused box), asks, writes, and on a database failure
// says so and stays unsaved; the Clear button clears and goes back to the first box; closing (Close, Esc, the dialog's own rejection, the main
// window's Exit) asks while unsaved; Up does nothing in the first box, and Enter on Save saves.
// The window gives its rules (the check, the write, the unsaved state) and its own steps
// around them; EntryWindow (the table-made entry windows) and the service record entry stand
// on it.

#include "FormRecord.h"
#include "SaveCycle.h"
#include "UnsavedEdits.h"

#include <QDialog>
#include <functional>

class QHBoxLayout;
class QPushButton;

class EntryDialog : public QDialog, public UnsavedEditsHolder {
    Q_OBJECT
public:
    // Where the window stands whenever it is activated.
    enum class Placement {
        AsShown,              // where the window system puts it
        CentredQuarterDown,   // centred across the screen, a quarter of the free height down
    };

    struct Rules {
        QString messageTitle;
        QString saveQuestion = QStringLiteral("Are you sure you want to save?");
        QString savedMessage;
        QString closeQuestion = QStringLiteral("File has not been saved. Do you wish to exit?");
        // The checks before a save: the first refusal (its message, the name of the field whose
        // box takes the focus), or none.
        std::function<std::optional<RecordRefusal>()> check;
        // The box of a refused field, by the field's name.
        std::function<QWidget*(const QString& field)> boxOf;
        // Writes the entry; a DatabaseError means nothing was written.
        std::function<void()> save;
        std::function<bool()> unsaved;
        // The unsaved state as the window shows it (its Save button, ...).
        std::function<void(bool unsaved)> showUnsaved;
        // Clear: empties the entry (the employee number stays) and shows it; a change.
        std::function<void()> clear;
        // After a save, before its message (the list's grid again, the boxes shown again).
        std::function<void()> saved{};
        // Closing is refused without a question while this holds (a batch under way).
        std::function<bool()> busy{};
        // After the window closed (its list shown again).
        std::function<void()> closed{};
        Placement placement = Placement::AsShown;
    };

    explicit EntryDialog(QWidget* parent = nullptr);

    void setRules(Rules rules) { rules_ = std::move(rules); }
    const Rules& rules() const { return rules_; }

    // The commands, as the buttons and keys run them.
    void SaveEntry();
    // Empties the entry, asking first while it holds unsaved input; false when the clerk kept it.
    bool ClearFields();
    void CloseFileWindow() { close(); }

    bool HoldsUnsavedEdits() const override { return rules_.unsaved && rules_.unsaved(); }

protected:
    // The rules' check as a save cycle's check step: the refusal's message, the focus on its box.
    std::optional<SaveRefusal> checkByRules() const;
    // A button of the window's button row, in the order they are made.
    QPushButton* addButton(QHBoxLayout* row, const WindowButton& button);
    // The keys every entry window has: Esc closes (EntryKeys), Up does nothing in `first`,
    // Return and Enter on `save` save.
    void installEntryKeys(QWidget* first, QPushButton* save);
    // The Clear button: clears, then puts the focus on `focusAfter`, or on the first input after
    // it when the clerk cannot type there (a read-only employee number); a key that clears leaves it.
    void connectClear(QPushButton* button, QWidget* focusAfter);

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Esc and the dialog's own rejection close it the same way, asking first.
    void reject() override;

private:
    Rules rules_;
    bool closing_ = false;
};
