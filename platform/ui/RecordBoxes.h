#pragma once
// A form's boxes bound to its record, whoever made them: either the window made them and the
// record's fields name them (`RecordField::box`), or FormBuilder makes them here from the
// fields (a code box with its list button and description, date and year boxes, multi-line
// boxes, check boxes, a pair of options; each named by its field, "txtFileValue(7)"). Every
// edit of the user's reaches the record at once (so computed fields follow each key stroke,
// and Save, Clear and a check read the record, never the boxes); `show` puts the record
// into the boxes, which is no edit. A code box opens its list from its button and F3, and a
// typed code shows its description once the box is left, as a pick does. Computed boxes are
// locked, an amount box shows "#,##0.00" once left, and `focus` puts the focus on a field's
// box (its tab brought forward) when a check refuses it. The entry window, the inline list,
// the one-record form and the pay-date list all bind this way.

#include "FormBuilder.h"
#include "FormRecord.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <memory>

class QFormLayout;
class QLabel;
class QLineEdit;
class QWidget;

class RecordBoxes : public QObject {
    Q_OBJECT
public:
    // The boxes the window made, found in `window` by the fields' box names as they stand.
    RecordBoxes(QWidget* window, FormRecord& record, ListOf lists = {});
    // Makes the boxes from the record's fields as rows of `rows`, on `window`.
    RecordBoxes(FormRecord& record, QWidget* window, QFormLayout* rows, ListOf lists);
    ~RecordBoxes() override;

    QWidget* box(int field) const { return boxes_.value(field); }
    QWidget* box(const QString& field) const { return box(record_.indexOf(field)); }
    // A code box's description beside it (made boxes only).
    QLabel* description(int field) const { return descriptions_.value(field); }
    // The boxes in focus order (option buttons both), the locked ones left out.
    QList<QWidget*> focusOrder() const;

    // The record's values into the boxes; no edit of the user's.
    void show();
    void setDescription(int field, const QString& text);
    QString descriptionText(int field) const;
    // The focus on the field's box, its tab brought forward, its text selected.
    void focus(const QString& field);

    // Opens the code box's pick list with its description as the start text; on a pick the
    // box and the record get the code and the label its description. True when the user picked.
    bool pick(int field);

signals:
    // The user changed a field (a pick included); the record has taken it, and recomputed.
    void edited(const QString& field);

private:
    // Connects a box to its field, whichever way it was made.
    void bind(int field, QWidget* box);
    void bindOptions(int field, const QList<QWidget*>& buttons);
    // A code box's pick (its button when it has one, F3) and its typed code's description.
    void bindCode(int field, QLineEdit* box, QWidget* listButton);
    void take(int field, const QString& value);
    void showField(int field);
    void showComputed();
    // A code the user typed: its description, read from its list, goes beside it.
    void describeTypedCode(int field);
    // The label beside a code box, as wide as the descriptions of its list need.
    void reserveForDescriptions(int field);

    FormRecord& record_;
    ListOf lists_;
    std::unique_ptr<FormBuilder> form_;   // when the boxes are made here
    QHash<int, QWidget*> boxes_;
    QHash<int, QList<QWidget*>> options_;
    QHash<int, QLabel*> descriptions_;
    QSet<int> typedCodes_;   // code boxes typed into since their description was set
    // The boxes whose focus-left steps are this object's, dropped when it goes.
    QList<QPointer<QWidget>> leaveSteps_;
    bool showing_ = false;
};
