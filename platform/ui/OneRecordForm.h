#pragma once
// The form that edits one record (the letter of appointment, an employee's departmental
// rates, the calendar status, ...): loaded by its key, edited in its boxes, and saved by
// the one cycle every such form follows: the checks (a refusal is told and the focus goes to
// the field, everything typed stays), the question, every statement in one transaction, the
// message; a save that fails is told and leaves the form unsaved, Save still enabled. Close
// (Esc, the close box) asks while there are unsaved edits. A Print hook, when the form has
// one, runs from its own button.
//
// OneRecordFormLogic is the cycle without a widget; OneRecordForm puts it on a window whose
// boxes the window builds (FormBuilder) in body(), then binds with bind(). A window whose record
// is kept by a logic class of its own hands the form its save (setSave) and keeps the rest: the
// button row its table lists, the keys, and the close.

#include "FormRecord.h"
#include "ShowMessage.h"
#include "UnsavedEdits.h"

#include <QWidget>

class Database;
class QPushButton;
class RecordBoxes;

// One place in the form's button row, left to right.
struct OneRecordFormButton {
    enum class Role { Save, Close, Print, Own, Stretch };
    Role role = Role::Own;
    QString caption{};
    QString objectName{};
    QString toolTip{};
};

struct OneRecordFormTable {
    QString caption{};
    QVector<RecordField> fields{};
    RecordStatement load{};              // reads the record's row by its key fields
    QVector<RecordStatement> save{};     // written in one transaction, in order
    QString messageTitle{};
    QString saveQuestion = QStringLiteral("Are you sure you want to save?");
    QString savedMessage = QStringLiteral("Data has been successfully saved.");
    QString closeQuestion = QStringLiteral("File has not been saved. Do you wish to exit?");
    int closeQuestionFlags = MessageFlags::YesNo | MessageFlags::Question;
    QString saveCaption = QStringLiteral("[F2]  Save");
    QString closeCaption = QStringLiteral("[Esc]  Close");
    QString printCaption = QStringLiteral("Print");
    // The button row; empty: Print (shown once it has a hook), a stretch, Save, Close, with the
    // captions above. A button of the window's own does what the window connects to it (button()).
    QVector<OneRecordFormButton> buttons{};
    bool saveAlwaysEnabled = false;   // Save usable with nothing unsaved, too
    bool closeAsks = true;            // off: Close (Esc, the close box, Exit) never asks
    bool saveKey = true;              // F2 saves from anywhere in the form
    bool saveKeyWhileOff = false;     // F2 saves while Save is off, too (the save's own checks decide)
};

class OneRecordFormLogic {
public:
    OneRecordFormLogic(const OneRecordFormTable& table, Database& db, ListOf lists = {});

    const OneRecordFormTable& table() const { return table_; }
    FormRecord& record() { return record_; }
    const FormRecord& record() const { return record_; }

    // Reads the record named by `key` (values by field name): the row the load gives, or the
    // key alone when there is none. No unsaved edits after. A DatabaseError goes to the caller.
    void load(const QHash<QString, QString>& key);

    enum class Saved { Yes, Refused, NotConfirmed, Failed };
    // The save cycle; `focus` is told the field a check refused.
    Saved save(const std::function<void(const QString& field)>& focus);
    // Whether the form may close: no unsaved edits (as the form holding it counts them), or the
    // user agreed to drop them.
    bool mayClose(bool unsaved) const;

private:
    const OneRecordFormTable& table_;
    Database& db_;
    ListOf lists_;
    FormRecord record_;
};

class OneRecordForm : public QWidget, public UnsavedEditsHolder {
    Q_OBJECT
public:
    OneRecordForm(const OneRecordFormTable& table, Database& db, ListOf lists = {}, QWidget* parent = nullptr);

    OneRecordFormLogic& logic() { return logic_; }
    const OneRecordFormLogic& logic() const { return logic_; }
    FormRecord& record() { return logic_.record(); }
    // Where the window builds its boxes (a vertical layout), above the buttons.
    QWidget* body() const { return body_; }
    // After the boxes are built: binds them to the record, and the keys (Enter moves, F2 saves,
    // Esc closes).
    void bind();
    // The Print button and what it runs; no hook, no button.
    void setPrint(std::function<void()> print);
    // The window's own save cycle in place of the table's statements (its record is its own
    // logic's, not the form's).
    void setSave(std::function<void()> save);

    // Loads and shows the record (a read that fails is told; the form stays empty).
    void Load(const QHash<QString, QString>& key);
    void Save();
    // Closes the form's window (the window holding it, when the form is a part of one).
    void closeForm();

    QPushButton* saveButton() const { return cmdSave_; }
    QPushButton* closeButton() const { return cmdClose_; }
    QPushButton* printButton() const { return cmdPrint_; }
    // A button of the row by its object name (null: none).
    QPushButton* button(const QString& objectName) const;
    RecordBoxes* boxes() const { return boxes_; }
    // What Close asks about. A window whose unsaved state its own logic keeps overrides it.
    bool HoldsUnsavedEdits() const override { return logic_.table().closeAsks && logic_.record().unsaved(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildButtons(const OneRecordFormTable& table);
    void followSaved();

    OneRecordFormLogic logic_;
    QWidget* body_;
    RecordBoxes* boxes_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QList<QPushButton*> buttons_;
    std::function<void()> print_;
    std::function<void()> save_;
};
