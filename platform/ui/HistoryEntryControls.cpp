/*
 * Builds one grid row of input controls per history field and keeps them by field position, so
 * that show() and read() copy an entry's values in and out by index. boxes_ holds each field's
 * main widget (the first button of an option pair), secondOption_ the pair's second button, and
 * descriptions_ the label beside a listed code box. Changes are reported through signals that Qt
 * fires only on user action (textEdited, clicked); the multi-line box reports on textChanged,
 * which also fires on setPlainText, so filling_ is raised while show() writes. pick() opens the
 * field's list from lists_ and writes the code and description back.
 */
#include "HistoryEntryControls.h"

#include "DateBox.h"
#include "EntryKeys.h"
#include "FocusColours.h"
#include "TypedTextGuard.h"
#include "platform/lookup/LookupList.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The descriptions' look: beige, dark red text.
const char* const DescriptionStyle = "QLabel { background: rgb(226,208,160); color: rgb(128,0,0); border: 1px solid gray; }";

} // namespace

HistoryEntryControls::HistoryEntryControls(const QVector<HistoryField>& fields, QWidget* parent, QGridLayout* layout,
                                           ListOf lists, int firstRow)
    : QObject(parent), fields_(fields), lists_(std::move(lists))
{
    // row advances with i, so each field takes exactly one grid row starting at firstRow.
    int row = firstRow;
    for (int i = 0; i < fields_.size(); ++i, ++row) {
        const HistoryField& f = fields_[i];
        QWidget* box = nullptr;
        switch (f.kind) {
        case HistoryFieldKind::Text:
        case HistoryFieldKind::Code:
            if (f.multiLine) {
                auto* edit = new QPlainTextEdit(parent);
                // Without this a Tab would be typed into the text instead of moving to the next
                // box.
                edit->setTabChangesFocus(true);
                // Room for three lines plus 10 pixels: with a line spacing of 16 the box is 58
                // pixels high.
                edit->setFixedHeight(edit->fontMetrics().lineSpacing() * 3 + 10);
                // textChanged also fires when show() fills the box, so the filling_ check keeps a
                // fill from counting as a user edit.
                connect(edit, &QPlainTextEdit::textChanged, this, [this, i] {
                    if (!filling_)
                        emit edited(i);
                });
                box = edit;
            } else {
                auto* edit = new QLineEdit(parent);
                // Only single-line boxes are made read-only; focusOrder() leaves out every locked
                // field whatever its kind.
                edit->setReadOnly(f.locked);
                connect(edit, &QLineEdit::textEdited, this, [this, i] { emit edited(i); });
                box = edit;
            }
            TypedTextGuard::set(box, TypedTextGuard::ApostropheToBackquote);
            break;
        case HistoryFieldKind::Year: {
            // "####": up to four digits; an empty box reads empty.
            auto* year = new QLineEdit(parent);
            year->setInputMask(QStringLiteral("0000"));
            connect(year, &QLineEdit::textEdited, this, [this, i] { emit edited(i); });
            box = year;
            break;
        }
        case HistoryFieldKind::Date: {
            auto* date = new DateBox(parent);
            connect(date, &QLineEdit::textEdited, this, [this, i] { emit edited(i); });
            box = date;
            break;
        }
        case HistoryFieldKind::Flag: {
            auto* check = new QCheckBox(f.label, parent);
            connect(check, &QCheckBox::clicked, this, [this, i] { emit edited(i); });
            box = check;
            break;
        }
        case HistoryFieldKind::Category: {
            // value() gives an empty caption when the field lists fewer than two options.
            auto* first = new QRadioButton(f.options.value(0), parent);
            auto* second = new QRadioButton(f.options.value(1), parent);
            first->setObjectName(f.name + QStringLiteral("(0)"));
            second->setObjectName(f.name + QStringLiteral("(1)"));
            auto* pair = new QWidget(parent);
            auto* h = new QHBoxLayout(pair);
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(first);
            h->addWidget(second);
            h->addStretch();
            connect(first, &QRadioButton::clicked, this, [this, i] { emit edited(i); });
            connect(second, &QRadioButton::clicked, this, [this, i] { emit edited(i); });
            // The pair spans both columns and has no caption label; the continue skips the naming,
            // label and focus-colour steps below, since boxes_ and secondOption_ are filled here.
            layout->addWidget(pair, row, 1, 1, 2);
            boxes_.insert(i, first);
            secondOption_.insert(i, second);
            // The first button starts checked, so a pair not yet filled reads back as "0".
            first->setChecked(true);
            continue;
        }
        }
        if (f.kind != HistoryFieldKind::Category)
            box->setObjectName(f.name);
        boxes_.insert(i, box);
        // A check box carries its own text, so it gets no separate caption label.
        if (f.kind == HistoryFieldKind::Flag) {
            layout->addWidget(box, row, 1, 1, 2);
            continue;
        }
        auto* label = new QLabel(f.label, parent);
        // As buddy, the label's mnemonic moves the focus to the box.
        label->setBuddy(box);
        layout->addWidget(label, row, 0, Qt::AlignTop);
        if (f.kind == HistoryFieldKind::Code && f.list) {
            auto* line = new QWidget(parent);
            auto* h = new QHBoxLayout(line);
            h->setContentsMargins(0, 0, 0, 0);
            // The box moves into the row widget so it sits beside its list button and description.
            box->setParent(line);
            h->addWidget(box);
            auto* button = new QPushButton(QStringLiteral("..."), line);
            // The suffix from the first '(' on ties the button and label to the field: a name
            // "Code(2)" gives "cmdShowList(2)" and "lblDescription(2)".
            const QString index = f.name.mid(f.name.indexOf(QLatin1Char('(')));
            button->setObjectName(QStringLiteral("cmdShowList") + index);
            // The button stays out of the Tab walk; F3 in the box opens the same list.
            button->setFocusPolicy(Qt::NoFocus);
            button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 12);
            h->addWidget(button);
            auto* description = new QLabel(line);
            description->setObjectName(QStringLiteral("lblDescription") + index);
            description->setStyleSheet(QString::fromLatin1(DescriptionStyle));
            description->setWordWrap(true);
            description->setMinimumWidth(160);
            // Stretch 1 gives the description all spare width in the row.
            h->addWidget(description, 1);
            descriptions_.insert(i, description);
            layout->addWidget(line, row, 1, 1, 2);
            connect(button, &QPushButton::clicked, this, [this, i] { pick(i); });
            EntryKeys::onKey(box, Qt::Key_F3, [this, i] { pick(i); });
        } else {
            layout->addWidget(box, row, 1, 1, 2);
        }
        if (f.kind != HistoryFieldKind::Flag)
            FocusColours::attach(box);
    }
}

// Linear search by field name; for an option pair this is the first button, and null when no field
// has the name.
QWidget* HistoryEntryControls::box(const QString& name) const
{
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_[i].name == name)
            return boxes_.value(i);
    return nullptr;
}

// Locked fields are skipped; an option pair contributes both buttons, first then second.
QList<QWidget*> HistoryEntryControls::focusOrder() const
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

void HistoryEntryControls::show(const HistoryEntry& entry)
{
    filling_ = true;
    for (int i = 0; i < fields_.size(); ++i) {
        const QString v = entry.value(i);
        QWidget* box = boxes_.value(i);
        // DateBox is tested before QLineEdit because a DateBox also casts to QLineEdit and would
        // otherwise get a plain setText.
        if (auto* date = qobject_cast<DateBox*>(box))
            date->setDateText(v);
        else if (auto* line = qobject_cast<QLineEdit*>(box))
            line->setText(v);
        else if (auto* text = qobject_cast<QPlainTextEdit*>(box))
            text->setPlainText(v);
        else if (auto* check = qobject_cast<QCheckBox*>(box))
            check->setChecked(v == QLatin1String("1"));
        else if (auto* first = qobject_cast<QRadioButton*>(box)) {
            // Only "1" selects the second button; "", "0" or any other value selects the first.
            first->setChecked(v != QLatin1String("1"));
            qobject_cast<QRadioButton*>(secondOption_.value(i))->setChecked(v == QLatin1String("1"));
        }
    }
    filling_ = false;
}

// Values are written back as text: an empty date as a null string, a check box or option pair as
// "1" or "0" (an option pair gives "1" only when its second button is checked).
void HistoryEntryControls::read(HistoryEntry& entry) const
{
    for (int i = 0; i < fields_.size(); ++i) {
        QWidget* box = boxes_.value(i);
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

// Fields without a list have no description label and are ignored.
void HistoryEntryControls::setDescription(int field, const QString& text)
{
    if (QLabel* label = descriptions_.value(field))
        label->setText(text);
}

QString HistoryEntryControls::descriptionText(int field) const
{
    QLabel* label = descriptions_.value(field);
    return label ? label->text() : QString();
}

// The current description is the list's start text. setText does not fire textEdited, so the pick
// is reported by emitting edited itself; false when the field has no list or ShowList returns
// false.
bool HistoryEntryControls::pick(int field)
{
    const HistoryField& f = fields_.at(field);
    if (!f.list)
        return false;
    LookupList& list = lists_(*f.list);
    if (!list.ShowList(descriptionText(field), true))
        return false;
    if (auto* line = qobject_cast<QLineEdit*>(boxes_.value(field)))
        line->setText(list.Code());
    setDescription(field, list.GetItem(list.Code()));
    emit edited(field);
    return true;
}
