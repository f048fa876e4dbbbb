#include "RecordBoxes.h"

#include "DateBox.h"
#include "EntryKeys.h"
#include "FormRecord.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

RecordBoxes::RecordBoxes(QWidget* window, FormRecord& record) : QObject(window), record_(record)
{
    for (const RecordField& f : record.fields()) {
        if (f.box.isEmpty())
            continue;
        const QString name = f.name;
        if (f.kind == RecordFieldKind::Option) {
            const QStringList names = f.box.split(QLatin1Char('|'));
            for (int i = 0; i < names.size(); ++i)
                if (auto* option = window->findChild<QAbstractButton*>(names[i])) {
                    options_[name] << option;
                    connect(option, &QAbstractButton::clicked, this, [this, name, i] { take(name, QString::number(i)); });
                }
            if (!options_.value(name).isEmpty())
                boxes_.insert(name, options_.value(name).first());
            continue;
        }
        QWidget* box = window->findChild<QWidget*>(f.box);
        if (!box)
            continue;
        boxes_.insert(name, box);
        if (auto* check = qobject_cast<QCheckBox*>(box)) {
            connect(check, &QCheckBox::clicked, this,
                    [this, name](bool on) { take(name, on ? QStringLiteral("1") : QStringLiteral("0")); });
        } else if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) {
            connect(lines, &QPlainTextEdit::textChanged, this, [this, name, lines] {
                if (!showing_)
                    take(name, lines->toPlainText());
            });
        } else if (auto* line = qobject_cast<QLineEdit*>(box)) {
            if (f.compute) {
                line->setReadOnly(true);
                line->setFocusPolicy(Qt::NoFocus);
            }
            connect(line, &QLineEdit::textEdited, this, [this, name, line] {
                auto* date = qobject_cast<DateBox*>(line);
                take(name, date ? date->dateText().isEmpty() && !date->isEmpty() ? line->text() : date->dateText()
                                : line->text());
            });
            if (f.kind == RecordFieldKind::Amount)
                EntryKeys::onFocusLeft(line, [this, name, line] {
                    const QString shown = FormRecord::amountText(line->text());
                    if (shown != line->text()) {
                        line->setText(shown);
                        record_.edit(name, shown);
                    }
                });
        }
    }
}

void RecordBoxes::take(const QString& field, const QString& value)
{
    if (showing_)
        return;
    record_.edit(field, value);
    showComputed();
    emit edited(field);
}

void RecordBoxes::showField(const QString& field)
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
        const RecordField* f = record_.field(field);
        line->setText(f && f->kind == RecordFieldKind::Amount ? FormRecord::amountText(value) : value);
    }
}

void RecordBoxes::show()
{
    showing_ = true;
    for (auto it = boxes_.cbegin(); it != boxes_.cend(); ++it)
        showField(it.key());
    showing_ = false;
}

void RecordBoxes::showComputed()
{
    showing_ = true;
    for (const RecordField& f : record_.fields())
        if (f.compute && boxes_.contains(f.name))
            showField(f.name);
    showing_ = false;
}

void RecordBoxes::focus(const QString& field)
{
    if (QWidget* box = boxes_.value(field)) {
        EntryKeys::showTabOf(box);
        box->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->selectAll();
    }
}
