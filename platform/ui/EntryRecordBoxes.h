#pragma once
// The boxes of an entry record on a window: FormBuilder makes them from the entry's field
// table (a code box with its list button and description, date and year boxes, multi-line
// boxes, check boxes, a pair of options); this copies them into an FormRecord and back,
// opens a code box's pick list (its button, F3 in the box) and reports a change the user
// made; a typed code shows its description when the box is left. The inline list and the
// entry window both use it.

#include "FormBuilder.h"
#include "FormRecord.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QVector>

class QFormLayout;
class QLabel;
class QWidget;

class EntryRecordBoxes : public QObject {
    Q_OBJECT
public:
    // Makes the boxes as rows of `rows`, on `window`.
    EntryRecordBoxes(const QVector<RecordField>& fields, QWidget* window, QFormLayout* rows, ListOf lists);

    QWidget* box(int field) const { return boxes_.value(field); }
    QWidget* box(const QString& name) const;
    QLabel* description(int field) const;
    // The boxes in focus order (option buttons both), the locked ones left out.
    QList<QWidget*> focusOrder() const;

    // Box contents <-> entry values. Filling the boxes is no change by the user.
    void show(const FormRecord& entry);
    void read(FormRecord& entry) const;
    void setDescription(int field, const QString& text);
    QString descriptionText(int field) const;

    // Opens the code box's pick list with its description as the start text; on a pick the
    // box gets the code and the label its description. True when the user picked.
    bool pick(int field);

private:
    // A code the user typed: its description, read from its list, goes beside it.
    void describeTypedCode(int field);

signals:
    // The user changed a field (a pick included).
    void edited(int field);

private:
    const QVector<RecordField>& fields_;
    ListOf lists_;
    FormBuilder form_;
    QHash<int, QWidget*> boxes_;
    QHash<int, QWidget*> secondOption_;
    QHash<int, int> indexes_;   // field -> index in its control array
    bool filling_ = false;
    QSet<int> typedCodes_;   // code boxes typed into since their description was set
};
