/*
 * Builds a window's entry boxes from a field table through FormBuilder and keeps them in step with
 * a FormRecord. The constructor works in two passes: first it gives the builder one control per
 * field (a pair of options as one control) and a code box for each listed code field, then it
 * fetches each built box by its array index, wires its signals to edited() and keeps it by field
 * number in boxes_. show() and read() walk those boxes by widget type, so a value travels by field
 * number alone. A code box gets its description from pick(), or when focus leaves it after typing.
 */
#include "EntryRecordBoxes.h"

#include "DateBox.h"
#include "EntryKeys.h"
#include "TypedTextGuard.h"
#include "platform/lookup/LookupList.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <deque>

namespace {

// A field's box name is its control array and index: "txtFileValue(7)". A pair of options
// is named by its array alone ("optCategory"), its buttons being (0) and (1).
struct ArrayPlace {
    QString array;
    int index = 0;
};

// Splits a box name into its array and index, so "txtFileValue(7)" gives "txtFileValue" and 7. A
// name without an opening bracket, or without a closing one at the end, is an array of its own at
// index 0; a non-number inside the brackets reads as 0.
ArrayPlace arrayPlace(const QString& name)
{
    const qsizetype open = name.indexOf(QLatin1Char('('));
    if (open < 0 || !name.endsWith(QLatin1Char(')')))
        return {name, 0};
    return {name.left(open), name.mid(open + 1, name.size() - open - 2).toInt()};
}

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
    case RecordFieldKind::Amount: return FormKind::Text;   // no entry table holds an amount yet
    }
    return FormKind::Text;
}

// The builder's array names, taken from the fields: one array per kind of box.
FormArrayNames arrayNames(const QVector<RecordField>& fields)
{
    FormArrayNames names;
    names.bracketed = true;
    // Each field overwrites the slot for its kind, so the slot ends up with the array of the last
    // field of that kind; fields that make the same kind of box are reached through that one array
    // and told apart by index.
    for (const RecordField& f : fields) {
        const QString array = arrayPlace(f.name).array;
        QString* slot = nullptr;
        switch (formKind(f)) {
        case FormKind::Text:
        case FormKind::MultiLine: slot = &names.text; break;
        case FormKind::Date:
        case FormKind::Year: slot = &names.date; break;
        case FormKind::Check: slot = &names.check; break;
        case FormKind::Options: slot = &names.option; break;
        default: slot = &names.text; break;   // no entry field is of the other kinds
        }
        *slot = array;
    }
    return names;
}

} // namespace

EntryRecordBoxes::EntryRecordBoxes(const QVector<RecordField>& fields, QWidget* window, QFormLayout* rows,
                                     ListOf lists)
    : QObject(window), fields_(fields), lists_(std::move(lists)), form_(window, arrayNames(fields))
{
    // The table's rows, with their captions kept alive while the builder reads them.
    std::deque<QByteArray> texts;
    // A deque keeps its earlier elements in place as it grows, so each pointer returned here stays
    // valid until build() below has read every caption.
    auto latin1 = [&texts](const QString& s) { return texts.emplace_back(s.toLatin1()).constData(); };
    std::vector<FormControl> controls;
    std::vector<FormCodeBox> codeBoxes;
    for (int i = 0; i < fields_.size(); ++i) {
        const RecordField& f = fields_[i];
        const FormKind kind = formKind(f);
        // A pair of options always sits at index 0 of its array, its two captions taken from the
        // field's first two options; every other box takes the index in its name.
        const int index = kind == FormKind::Options ? 0 : arrayPlace(f.name).index;
        indexes_.insert(i, index);
        if (kind == FormKind::Options)
            controls.push_back({kind, 0, FormControl::NoTab, "", latin1(f.options.value(0)), i, 1,
                                latin1(f.options.value(1))});
        else
            controls.push_back({kind, index, FormControl::NoTab, "", latin1(f.label), i});
        // Only a code field with a list and a single-line box gets a code box, which supplies the
        // list button and description label that the second pass and description() look up.
        if (f.kind == RecordFieldKind::Code && f.list && kind == FormKind::Text)
            codeBoxes.push_back({index, index, index});
    }
    form_.setRows(FormControl::NoTab, QString(), rows);
    form_.setTextGuards(TypedTextGuard::ApostropheToBackquote);
    form_.build(controls, codeBoxes);

    for (int i = 0; i < fields_.size(); ++i) {
        const RecordField& f = fields_[i];
        const int index = indexes_.value(i);
        switch (formKind(f)) {
        case FormKind::Text:
        case FormKind::Year:
        case FormKind::Date: {
            QLineEdit* box = form_.text(index);
            if (f.kind == RecordFieldKind::Date)
                box = form_.date(index);
            else if (f.kind == RecordFieldKind::Year)
                box = form_.year(index);
            box->setReadOnly(f.locked);
            // textEdited fires on the user's typing but not on setText, so filling the box in
            // show() is never reported as an edit.
            connect(box, &QLineEdit::textEdited, this, [this, i] { emit edited(i); });
            boxes_.insert(i, box);
            // The list button and F3 in the box open the same pick list.
            if (QPushButton* button = form_.listButton(index); button && f.kind == RecordFieldKind::Code) {
                connect(button, &QPushButton::clicked, this, [this, i] { pick(i); });
                EntryKeys::onKey(box, Qt::Key_F3, [this, i] { pick(i); });
                // A typed code shows its description once the box is left, as a picked one does.
                connect(box, &QLineEdit::textEdited, this, [this, i] { typedCodes_.insert(i); });
                EntryKeys::onFocusLeft(box, [this, i] { describeTypedCode(i); });
            }
            break;
        }
        case FormKind::MultiLine: {
            QPlainTextEdit* box = form_.multiLine(index);
            box->setReadOnly(f.locked);
            // textChanged also fires when show() sets the text, hence the filling_ check that the
            // single-line boxes do without.
            connect(box, &QPlainTextEdit::textChanged, this, [this, i] {
                if (!filling_)
                    emit edited(i);
            });
            boxes_.insert(i, box);
            break;
        }
        case FormKind::Check: {
            QCheckBox* check = form_.check(index);
            // clicked comes from the user only, not from setChecked in show().
            connect(check, &QCheckBox::clicked, this, [this, i] { emit edited(i); });
            boxes_.insert(i, check);
            break;
        }
        case FormKind::Options: {
            QRadioButton* first = form_.option(0);
            QRadioButton* second = form_.option(1);
            // The first option starts checked, which matches the "0" that read() gives while the
            // second is unchecked.
            first->setChecked(true);
            connect(first, &QRadioButton::clicked, this, [this, i] { emit edited(i); });
            connect(second, &QRadioButton::clicked, this, [this, i] { emit edited(i); });
            boxes_.insert(i, first);
            secondOption_.insert(i, second);
            break;
        }
        default:
            break;   // no entry field is of the other kinds
        }
    }
}

QWidget* EntryRecordBoxes::box(const QString& name) const
{
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_[i].name == name)
            return boxes_.value(i);
    return nullptr;
}

QLabel* EntryRecordBoxes::description(int field) const
{
    // Only code fields have a description label; any other field, or a number out of range, gives
    // null, which setDescription and descriptionText treat as nothing to do.
    if (field < 0 || field >= fields_.size() || fields_[field].kind != RecordFieldKind::Code)
        return nullptr;
    return form_.description(indexes_.value(field));
}

QList<QWidget*> EntryRecordBoxes::focusOrder() const
{
    QList<QWidget*> order;
    for (int i = 0; i < fields_.size(); ++i) {
        if (fields_[i].locked)
            continue;
        order << boxes_.value(i);
        if (QWidget* second = secondOption_.value(i))
            order << second;
    }
    return order;
}

void EntryRecordBoxes::describeTypedCode(int field)
{
    // remove() reports whether the field was marked, so a box left without typing, or left after a
    // pick, keeps its description; the mark is cleared either way.
    if (!typedCodes_.remove(field))
        return;
    const auto* box = qobject_cast<QLineEdit*>(boxes_.value(field));
    const RecordField& f = fields_.at(field);
    if (!box || !f.list)
        return;
    setDescription(field, box->text().isEmpty() ? QString() : lists_(*f.list).GetItem(box->text()));
}

void EntryRecordBoxes::show(const FormRecord& entry)
{
    // While the flag is up, multi-line boxes report no edits; typed marks are dropped because the
    // values come from the entry, not from typing.
    filling_ = true;
    typedCodes_.clear();
    for (int i = 0; i < fields_.size(); ++i) {
        const QString v = entry.value(i);
        QWidget* box = boxes_.value(i);
        // The date test must come before the line-edit test, since a date box is also reached as a
        // QLineEdit; it is filled through setDateText.
        if (auto* date = qobject_cast<DateBox*>(box))
            date->setDateText(v);
        else if (auto* line = qobject_cast<QLineEdit*>(box))
            line->setText(v);
        else if (auto* text = qobject_cast<QPlainTextEdit*>(box))
            text->setPlainText(v);
        else if (auto* check = qobject_cast<QCheckBox*>(box))
            check->setChecked(v == QLatin1String("1"));
        else if (auto* first = qobject_cast<QRadioButton*>(box)) {
            // A value of "1" checks the second option; any other value, empty included, checks the
            // first.
            first->setChecked(v != QLatin1String("1"));
            qobject_cast<QRadioButton*>(secondOption_.value(i))->setChecked(v == QLatin1String("1"));
        }
    }
    filling_ = false;
}

void EntryRecordBoxes::read(FormRecord& entry) const
{
    for (int i = 0; i < fields_.size(); ++i) {
        QWidget* box = boxes_.value(i);
        // An empty date box reads as an empty value; an option pair reads as "1" only when its
        // second button is checked, otherwise "0".
        if (auto* date = qobject_cast<DateBox*>(box))
            entry.setValue(i, date->isEmpty() ? QString() : date->Text());
        else if (auto* line = qobject_cast<QLineEdit*>(box))
            entry.setValue(i, line->text());
        else if (auto* text = qobject_cast<QPlainTextEdit*>(box))
            entry.setValue(i, text->toPlainText());
        else if (auto* check = qobject_cast<QCheckBox*>(box))
            entry.setValue(i, check->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        else if (qobject_cast<QRadioButton*>(box))
            entry.setValue(i, qobject_cast<QRadioButton*>(secondOption_.value(i))->isChecked() ? QStringLiteral("1")
                                                                                                : QStringLiteral("0"));
    }
}

void EntryRecordBoxes::setDescription(int field, const QString& text)
{
    if (QLabel* label = description(field))
        label->setText(text);
}

QString EntryRecordBoxes::descriptionText(int field) const
{
    QLabel* label = description(field);
    return label ? label->text() : QString();
}

bool EntryRecordBoxes::pick(int field)
{
    const RecordField& f = fields_.at(field);
    if (!f.list)
        return false;
    LookupList& list = lists_(*f.list);
    // The box's present description is the list's start text; a cancelled list leaves box and
    // label unchanged and returns false.
    if (!list.ShowList(descriptionText(field), true))
        return false;
    // setText does not fire textEdited, so the edit is reported explicitly below.
    if (auto* line = qobject_cast<QLineEdit*>(boxes_.value(field)))
        line->setText(list.Code());
    // Dropping the typed mark keeps leaving the box from looking the picked code up a second time.
    typedCodes_.remove(field);
    setDescription(field, list.GetItem(list.Code()));
    emit edited(field);
    return true;
}
