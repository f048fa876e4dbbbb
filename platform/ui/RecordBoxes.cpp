/*
 * Ties a form record's fields to a window's boxes, either found there by name or made row by row
 * by a form builder, and keeps the two in step. A user's edit goes through take into the record,
 * refreshes the computed boxes and emits edited; show writes the record back into every box with
 * showing_ set, so the boxes' own change signals write nothing back meanwhile. Code fields open
 * their list on F3 or a list button, and a typed code has its description looked up once the box
 * is left.
 */
#include "RecordBoxes.h"

#include "DatabaseGuard.h"
#include "DateBox.h"
#include "EntryKeys.h"
#include "TextFit.h"
#include "TypedTextGuard.h"
#include "database/DatabaseError.h"
#include "RecordCodeList.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <deque>

namespace {

// A made box's name is its control array and index: "txtFileValue(7)". A pair of options
// is named by its array alone ("optCategory"), its buttons being (0) and (1).
struct ArrayPlace {
    QString array;
    int index = 0;
};

// "txtFileValue(7)" gives the array "txtFileValue" and index 7 (size 15, bracket at 12, so the one
// character from 13); a name with no closing bracket at its end stays whole with index 0, and a
// non-numeric index also reads as 0.
ArrayPlace arrayPlace(const QString& name)
{
    const qsizetype open = name.indexOf(QLatin1Char('('));
    if (open < 0 || !name.endsWith(QLatin1Char(')')))
        return {name, 0};
    return {name.left(open), name.mid(open + 1, name.size() - open - 2).toInt()};
}

// Code fields become text boxes too, and multiLine alone picks the multi-line kind for them. The
// return after the switch covers a value outside the enum.
FormKind formKind(const RecordField& f)
{
    switch (f.kind) {
    case RecordFieldKind::Text:
    case RecordFieldKind::Code: return f.multiLine ? FormKind::MultiLine : FormKind::Text;
    case RecordFieldKind::Date: return FormKind::Date;
    case RecordFieldKind::Year: return FormKind::Year;
    case RecordFieldKind::Time: return FormKind::Time;
    case RecordFieldKind::Flag: return FormKind::Check;
    case RecordFieldKind::Option: return FormKind::Options;
    case RecordFieldKind::Amount: return FormKind::Text;   // no made entry holds an amount yet
    }
    return FormKind::Text;
}

// The builder's array names, taken from the fields: one array per kind of box.
FormArrayNames arrayNames(const QVector<RecordField>& fields)
{
    FormArrayNames names;
    names.bracketed = true;
    for (const RecordField& f : fields) {
        const QString array = arrayPlace(f.name).array;
        switch (formKind(f)) {
        case FormKind::Date:
        case FormKind::Year: names.date = array; break;
        case FormKind::Check: names.check = array; break;
        case FormKind::Options: names.option = array; break;
        default: names.text = array; break;   // text and multi-line boxes
        }
    }
    return names;
}

} // namespace

// Fields with an empty box name are skipped. An option field's box lists its buttons split by '|';
// a button not found is left out, and a field with none found stays unbound. Single-line boxes go
// to bindCode, which binds only code fields with a list; no list button is given here, so only F3
// opens the list.
RecordBoxes::RecordBoxes(QWidget* window, FormRecord& record, ListOf lists)
    : QObject(window), record_(record), lists_(std::move(lists))
{
    const QVector<RecordField>& fields = record_.fields();
    for (int i = 0; i < fields.size(); ++i) {
        const RecordField& f = fields[i];
        if (f.box.isEmpty())
            continue;
        if (f.kind == RecordFieldKind::Option) {
            QList<QWidget*> buttons;
            for (const QString& name : f.box.split(QLatin1Char('|')))
                if (auto* option = window->findChild<QAbstractButton*>(name))
                    buttons << option;
            bindOptions(i, buttons);
        } else if (QWidget* box = window->findChild<QWidget*>(f.box)) {
            bind(i, box);
            if (auto* line = qobject_cast<QLineEdit*>(box); line && !f.multiLine)
                bindCode(i, line, nullptr);
        }
    }
}

// The builder is made in the initialiser list from the fields' array names, before any row is
// described; every option field takes indexes 0 and 1 of the option array, captioned by its first
// two options or by empty text.
RecordBoxes::RecordBoxes(FormRecord& record, QWidget* window, QFormLayout* rows, ListOf lists)
    : QObject(window), record_(record), lists_(std::move(lists)),
      form_(std::make_unique<FormBuilder>(window, arrayNames(record.fields())))
{
    const QVector<RecordField>& fields = record_.fields();
    // The rows, with their captions kept alive while the builder reads them.
    std::deque<QByteArray> texts;
    // A deque keeps each element in place as it grows, so the pointers from constData stay valid
    // until build has read them, where a vector could move them.
    auto latin1 = [&texts](const QString& s) { return texts.emplace_back(s.toLatin1()).constData(); };
    std::vector<FormControl> controls;
    std::vector<FormCodeBox> codeBoxes;
    QVector<int> indexes;   // field -> index in its control array
    for (int i = 0; i < fields.size(); ++i) {
        const RecordField& f = fields[i];
        const FormKind kind = formKind(f);
        const int index = kind == FormKind::Options ? 0 : arrayPlace(f.name).index;
        indexes << index;
        if (kind == FormKind::Options)
            controls.push_back({kind, 0, FormControl::NoTab, "", latin1(f.options.value(0)), i, 1,
                                latin1(f.options.value(1))});
        else
            controls.push_back({kind, index, FormControl::NoTab, "", latin1(f.label), i});
        if (f.kind == RecordFieldKind::Code && f.list && kind == FormKind::Text)
            codeBoxes.push_back({index, index, index});
    }
    form_->setRows(FormControl::NoTab, QString(), rows);
    form_->setTextGuards(TypedTextGuard::ApostropheToBackquote);
    form_->build(controls, codeBoxes);

    for (int i = 0; i < fields.size(); ++i) {
        const RecordField& f = fields[i];
        const int index = indexes[i];
        switch (formKind(f)) {
        case FormKind::Text:
            if (f.kind == RecordFieldKind::Code) {
                // The label is sized from its list before the box is bound, and only when the
                // builder made one.
                descriptions_.insert(i, form_->description(index));
                reserveForDescriptions(i);
            }
            bind(i, form_->text(index));
            if (f.kind == RecordFieldKind::Code)
                if (QPushButton* button = form_->listButton(index))
                    bindCode(i, form_->text(index), button);
            break;
        case FormKind::Year: bind(i, form_->year(index)); break;
        case FormKind::Date: bind(i, form_->date(index)); break;
        case FormKind::MultiLine: bind(i, form_->multiLine(index)); break;
        case FormKind::Check: bind(i, form_->check(index)); break;
        case FormKind::Options:
            form_->option(0)->setChecked(true);
            bindOptions(i, {form_->option(0), form_->option(1)});
            break;
        default: break;   // no made entry field is of the other kinds
        }
    }
}

RecordBoxes::~RecordBoxes()
{
    // The boxes may outlive this (children of the same window, destroyed after it) and lose
    // the focus as they go: their focus-left steps are this object's, so they go first.
    for (const QPointer<QWidget>& box : std::as_const(leaveSteps_))
        if (box)
            EntryKeys::onFocusLeft(box, {});
}

// Each description counts by its first 22 characters only, so a 30-character one is measured as
// 22; the two-line height is reserved after the width and word wrap are set.
void RecordBoxes::reserveForDescriptions(int field)
{
    // The label beside a code box is as wide as its list's descriptions need, up to some twenty
    // capitals, so the window keeps its room for its list; a longer description goes on in a
    // second line of the label, whole (it was cut: "OUTSTANDING EMP"), for which the label keeps
    // its height from the start, so nothing below it moves when one is shown; one longer still
    // ends in "..." with its whole text as the tooltip. A list that cannot be read leaves the
    // label as it is.
    constexpr int WideCharacters = 22;
    const RecordField& f = record_.fields().at(field);
    QLabel* label = description(field);
    if (!label || !f.list || !lists_)
        return;
    QStringList texts;
    try {
        for (const QString& description : lists_(*f.list).descriptions())
            texts << description.left(WideCharacters);
    } catch (const DatabaseError&) {
        return;
    }
    TextFit::reserveFor(label, texts);
    label->setWordWrap(true);
    TextFit::reserveLines(label, 2);
}

// A check box sends "1" or "0" on a click, a multi-line box its text on every change, and a line
// edit its text on textEdited, which typing emits but setText does not. Computed boxes are
// read-only and take no focus.
void RecordBoxes::bind(int field, QWidget* box)
{
    const RecordField& f = record_.fields().at(field);
    boxes_.insert(field, box);
    if (auto* check = qobject_cast<QCheckBox*>(box)) {
        connect(check, &QCheckBox::clicked, this,
                [this, field](bool on) { take(field, on ? QStringLiteral("1") : QStringLiteral("0")); });
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) {
        if (f.locked)
            lines->setReadOnly(true);
        connect(lines, &QPlainTextEdit::textChanged, this, [this, field, lines] { take(field, lines->toPlainText()); });
    } else if (auto* line = qobject_cast<QLineEdit*>(box)) {
        if (f.locked)
            line->setReadOnly(true);
        if (f.compute) {
            line->setReadOnly(true);
            line->setFocusPolicy(Qt::NoFocus);
        }
        connect(line, &QLineEdit::textEdited, this, [this, field, line] {
            // A date box gives its day, or what it shows while that names no day (refused by
            // the check); an empty one gives nothing.
            if (auto* date = qobject_cast<DateBox*>(line))
                take(field, date->isEmpty() ? QString() : date->dateText().isEmpty() ? date->Text() : date->dateText());
            else
                take(field, line->text());
        });
        // On leaving an amount box, its text is rewritten as amountText shows it and written
        // straight into the record, bypassing take, so no edited signal follows.
        if (f.kind == RecordFieldKind::Amount) {
            leaveSteps_ << line;
            EntryKeys::onFocusLeft(line, [this, field, line] {
                const QString shown = FormRecord::amountText(line->text());
                if (shown != line->text()) {
                    line->setText(shown);
                    record_.edit(record_.fields().at(field).name, shown);
                }
            });
        }
    }
}

// An option's value is its button's index as text, "0" or "1" for a pair; the first button stands
// for the field in boxes_, so show and focusOrder reach the field through it.
void RecordBoxes::bindOptions(int field, const QList<QWidget*>& buttons)
{
    if (buttons.isEmpty())
        return;
    options_.insert(field, buttons);
    boxes_.insert(field, buttons.first());
    for (int i = 0; i < buttons.size(); ++i)
        connect(static_cast<QAbstractButton*>(buttons[i]), &QAbstractButton::clicked, this,
                [this, field, i] { take(field, QString::number(i)); });
}

// A typed code is only marked here; its description is read when focus leaves, not at each
// keystroke. The box joins leaveSteps_ so the destructor can drop that step.
void RecordBoxes::bindCode(int field, QLineEdit* box, QWidget* listButton)
{
    const RecordField& f = record_.fields().at(field);
    if (f.kind != RecordFieldKind::Code || !f.list || !lists_)
        return;
    if (auto* button = qobject_cast<QPushButton*>(listButton))
        connect(button, &QPushButton::clicked, this, [this, field] { pick(field); });
    EntryKeys::onKey(box, Qt::Key_F3, [this, field] { pick(field); });
    // A typed code shows its description once the box is left, as a picked one does.
    connect(box, &QLineEdit::textEdited, this, [this, field] { typedCodes_.insert(field); });
    leaveSteps_ << box;
    EntryKeys::onFocusLeft(box, [this, field] { describeTypedCode(field); });
}

// Goes in field order, skipping locked and unbound fields; an option field adds all its buttons.
QList<QWidget*> RecordBoxes::focusOrder() const
{
    QList<QWidget*> order;
    const QVector<RecordField>& fields = record_.fields();
    for (int i = 0; i < fields.size(); ++i) {
        if (fields[i].locked || !boxes_.contains(i))
            continue;
        if (options_.contains(i))
            order << options_.value(i);
        else
            order << boxes_.value(i);
    }
    return order;
}

// While show or showComputed writes to the boxes, signals such as textChanged from setPlainText
// land here, and showing_ drops them. Computed fields are refreshed after each edit, before edited
// is emitted.
void RecordBoxes::take(int field, const QString& value)
{
    if (showing_)
        return;
    const QString name = record_.fields().at(field).name;
    record_.edit(name, value);
    showComputed();
    emit edited(name);
}

// DateBox is a QLineEdit, so it is tested first; otherwise it would get setText instead of
// setDateText. An option value that is empty or not a number reads as 0 and checks the first
// button; a check box is on only for "1". A multi-line box is rewritten only when its text
// differs.
void RecordBoxes::showField(int field)
{
    QWidget* box = boxes_.value(field);
    const QString value = record_.value(field);
    if (options_.contains(field)) {
        const QList<QWidget*>& buttons = options_.value(field);
        const int chosen = value.toInt();
        for (int i = 0; i < buttons.size(); ++i)
            static_cast<QAbstractButton*>(buttons[i])->setChecked(i == chosen);
    } else if (auto* check = qobject_cast<QCheckBox*>(box)) {
        check->setChecked(value == QLatin1String("1"));
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) {
        if (lines->toPlainText() != value)
            lines->setPlainText(value);
    } else if (auto* date = qobject_cast<DateBox*>(box)) {
        date->setDateText(value);
    } else if (auto* line = qobject_cast<QLineEdit*>(box)) {
        const bool amount = record_.fields().at(field).kind == RecordFieldKind::Amount;
        line->setText(amount ? FormRecord::amountText(value) : value);
    }
}

void RecordBoxes::show()
{
    showing_ = true;
    // Forgets codes typed before this record was shown, so leaving a box does not look up a code
    // the record has replaced.
    typedCodes_.clear();
    for (auto it = boxes_.cbegin(); it != boxes_.cend(); ++it)
        showField(it.key());
    showing_ = false;
}

void RecordBoxes::showComputed()
{
    showing_ = true;
    const QVector<RecordField>& fields = record_.fields();
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].compute && boxes_.contains(i))
            showField(i);
    showing_ = false;
}

// The box's tab comes forward before the focus; a line edit has its text selected so typing
// replaces it. A name with no box does nothing.
void RecordBoxes::focus(const QString& field)
{
    if (QWidget* b = box(field)) {
        EntryKeys::showTabOf(b);
        b->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(b))
            line->selectAll();
    }
}

void RecordBoxes::describeTypedCode(int field)
{
    // Runs only for a field marked by typing since the last show or pick, and removes the mark, so
    // a second loss of focus does no lookup. An emptied box clears its description without reading
    // the list.
    if (!typedCodes_.remove(field))
        return;
    const auto* box = qobject_cast<QLineEdit*>(boxes_.value(field));
    if (!box)
        return;
    if (box->text().isEmpty()) {
        setDescription(field, QString());
        return;
    }
    const RecordCodeList& list = lists_(*record_.fields().at(field).list);
    DatabaseGuard::run([&] { setDescription(field, list.GetItem(box->text())); }, DatabaseGuard::listUnread(list.caption()));
}

void RecordBoxes::setDescription(int field, const QString& text)
{
    if (QLabel* label = description(field))
        label->setText(text);
}

QString RecordBoxes::descriptionText(int field) const
{
    QLabel* label = description(field);
    return label ? label->text() : QString();
}

bool RecordBoxes::pick(int field)
{
    const RecordField& f = record_.fields().at(field);
    if (!f.list || !lists_)
        return false;
    RecordCodeList& list = lists_(*f.list);
    bool picked = false;
    // The list opens with the field's current description; when nothing is picked, the box and the
    // record stay as they were. Otherwise setText does not mark the code as typed, the old mark is
    // cleared, and take writes the code into the record.
    DatabaseGuard::run([&] { picked = list.ShowList(descriptionText(field), true); }, DatabaseGuard::listUnread(list.caption()));
    if (!picked)
        return false;
    const QString code = list.Code();
    if (auto* line = qobject_cast<QLineEdit*>(boxes_.value(field)))
        line->setText(code);
    typedCodes_.remove(field);
    DatabaseGuard::run([&] { setDescription(field, list.GetItem(code)); }, DatabaseGuard::listUnread(list.caption()));
    take(field, code);
    return true;
}
