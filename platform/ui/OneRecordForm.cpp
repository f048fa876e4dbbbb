/*
 * OneRecordFormLogic loads one record into a FormRecord by the table's load statement and saves it
 * through RunSaveCycle. OneRecordForm puts that logic on a widget whose body the window fills with
 * boxes before bind() ties RecordBoxes to the same record. Save's enabled state follows the
 * record's unsaved flag after each edit, load and save, and every close goes through mayClose with
 * the holder's own count of unsaved edits.
 */
#include "OneRecordForm.h"

#include "EntryKeys.h"
#include "RecordBoxes.h"
#include "SaveCycle.h"
#include "ShowMessage.h"
#include "WindowRegistry.h"
#include "database/Database.h"
#include "database/DatabaseError.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

OneRecordFormLogic::OneRecordFormLogic(const OneRecordFormTable& table, Database& db, ListOf lists)
    : table_(table), db_(db), lists_(std::move(lists)), record_(table.fields)
{
    FormRecord::requireFields(table.fields, table.load, false);
    for (const EntryStatement& s : table.save)
        FormRecord::requireFields(table.fields, s, false);
}

void OneRecordFormLogic::load(const QHash<QString, QString>& key)
{
    // A separate record carries the key into the statement, so the form's record stays as it was
    // when the read throws.
    FormRecord keyOnly(table_.fields);
    keyOnly.load(key);
    const Recordset rows = db_.run(keyOnly.statement(table_.load));
    if (rows.isEmpty()) {
        record_.load(key);
        return;
    }
    QHash<QString, QString> values = FormRecord::rowValues(table_.fields, rows, 0);
    // The key's values overwrite the row's under the same names, so key fields keep the caller's
    // values.
    for (auto it = key.cbegin(); it != key.cend(); ++it)
        values.insert(it.key(), it.value());
    record_.load(values);
}

OneRecordFormLogic::Saved OneRecordFormLogic::save(const std::function<void(const QString& field)>& focus)
{
    SaveCycle cycle;
    cycle.title = table_.messageTitle;
    cycle.check = [&]() -> std::optional<SaveRefusal> {
        const std::optional<RecordRefusal> refusal = record_.check(lists_);
        if (!refusal)
            return std::nullopt;
        // focus is captured by reference, so this refusal's action may only run within this save
        // call.
        return SaveRefusal{refusal->message, MessageFlags::Exclamation, {}, nullptr, [&focus, field = refusal->field] {
                               if (focus)
                                   focus(field);
                           }};
    };
    cycle.question = SaveCycle::ask(table_.saveQuestion);
    // Statements are built only at write time, after the check and the question, from the values
    // then in the record.
    cycle.write = [&] {
        QVector<Statement> statements;
        for (const EntryStatement& s : table_.save)
            statements << record_.statement(s);
        RunInOneTransaction(db_, statements);
    };
    cycle.beforeSavedMessage = [this] { record_.setUnsaved(false); };
    cycle.saved = table_.savedMessage;
    switch (RunSaveCycle(cycle)) {
    case SaveOutcome::Saved: return Saved::Yes;
    case SaveOutcome::Refused: return Saved::Refused;
    case SaveOutcome::NotConfirmed: return Saved::NotConfirmed;
    // Failed leaves the switch, so any outcome not named above also ends as Failed.
    case SaveOutcome::Failed: break;
    }
    return Saved::Failed;
}

bool OneRecordFormLogic::mayClose(bool unsaved) const
{
    // unsaved comes from the caller, not the record, so a window keeping its own unsaved state
    // decides the question.
    return MayDropEdits(unsaved, table_.closeQuestion, table_.closeQuestionFlags, table_.messageTitle);
}

OneRecordForm::OneRecordForm(const OneRecordFormTable& table, Database& db, ListOf lists, QWidget* parent)
    : QWidget(parent), logic_(table, db, std::move(lists)), body_(new QWidget(this))
{
    setWindowTitle(table.caption);
    (new QVBoxLayout(body_))->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(this);
    // Stretch factor 1: the body takes the spare height, and the buttons keep theirs below it.
    layout->addWidget(body_, 1);
    buildButtons(table);
}

void OneRecordForm::buildButtons(const OneRecordFormTable& table)
{
    using Role = OneRecordFormButton::Role;
    const QVector<OneRecordFormButton> standard{{Role::Print, table.printCaption, QStringLiteral("cmdPrint")},
                                                {Role::Stretch},
                                                {Role::Save, table.saveCaption, QStringLiteral("cmdSave")},
                                                {Role::Close, table.closeCaption, QStringLiteral("cmdClose")}};
    auto* row = new QHBoxLayout;
    // A non-empty table list replaces the standard row whole; without a Save entry cmdSave_ stays
    // null, so neither F2 nor followSaved does anything.
    for (const OneRecordFormButton& b : table.buttons.isEmpty() ? standard : table.buttons) {
        if (b.role == Role::Stretch) {
            row->addStretch();
            continue;
        }
        auto* button = new QPushButton(b.caption, this);
        button->setObjectName(b.objectName);
        if (!b.toolTip.isEmpty())
            button->setToolTip(b.toolTip);
        row->addWidget(button);
        // Own buttons are kept too, so button() finds them for the window to connect.
        buttons_ << button;
        switch (b.role) {
        case Role::Save:
            cmdSave_ = button;
            connect(button, &QPushButton::clicked, this, &OneRecordForm::Save);
            break;
        case Role::Close:
            cmdClose_ = button;
            connect(button, &QPushButton::clicked, this, &OneRecordForm::closeForm);
            break;
        case Role::Print:
            cmdPrint_ = button;
            button->hide();
            // The click checks the hook again, since setPrint may later clear it.
            connect(button, &QPushButton::clicked, this, [this] {
                if (print_)
                    print_();
            });
            break;
        case Role::Own:
        case Role::Stretch: break;
        }
    }
    // The constructor installed a QVBoxLayout on the form, so the cast holds; the row goes under
    // the body.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    followSaved();
}

QPushButton* OneRecordForm::button(const QString& objectName) const
{
    for (QPushButton* b : buttons_)
        if (b->objectName() == objectName)
            return b;
    return nullptr;
}

void OneRecordForm::bind()
{
    boxes_ = new RecordBoxes(this, logic_.record());
    connect(boxes_, &RecordBoxes::edited, this, [this] { followSaved(); });
    EntryKeys::install(this, [this] { closeForm(); });
    if (logic_.table().saveKey)
        EntryKeys::onWindowKey(this, Qt::Key_F2, [this] {
            if (cmdSave_ && (cmdSave_->isEnabled() || logic_.table().saveKeyWhileOff))
                Save();
        });
    boxes_->show();
}

void OneRecordForm::closeForm()
{
    // Its frame in the main window, the form itself when it is a window, else the window it is part of.
    QWidget* frame = Windows::frameOf(this);
    // With no frame, frameOf gives the form itself; a form inside another widget then closes that
    // widget's window.
    if (frame == this && !isWindow())
        frame = window();
    frame->close();
}

void OneRecordForm::setPrint(std::function<void()> print)
{
    print_ = std::move(print);
    // Without a Print button in the row, the hook is kept but nothing runs it.
    if (cmdPrint_)
        cmdPrint_->setVisible(bool(print_));
}

void OneRecordForm::setSave(std::function<void()> save)
{
    save_ = std::move(save);
}

void OneRecordForm::followSaved()
{
    // E.g. with saveAlwaysEnabled off and nothing edited since load, Save is off until the first
    // edit signals through RecordBoxes.
    if (cmdSave_)
        cmdSave_->setEnabled(logic_.table().saveAlwaysEnabled || logic_.record().unsaved());
}

void OneRecordForm::Load(const QHash<QString, QString>& key)
{
    try {
        logic_.load(key);
    } catch (const DatabaseError& e) {
        ShowMessage(DatabaseFailureText(e), MessageFlags::Critical, logic_.table().messageTitle);
    }
    if (boxes_)
        boxes_->show();
    followSaved();
}

void OneRecordForm::Save()
{
    // With a hook set, the table's statements, this logic's cycle and the followSaved below are
    // all bypassed.
    if (save_) {   // the window's logic keeps Save's state
        save_();
        return;
    }
    logic_.save([this](const QString& field) {
        if (boxes_)
            boxes_->focus(field);
    });
    followSaved();
}

void OneRecordForm::closeEvent(QCloseEvent* event)
{
    // HoldsUnsavedEdits is virtual, so an overriding window decides; with closeAsks off it is
    // false and nothing asks.
    if (!logic_.mayClose(HoldsUnsavedEdits())) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
