#pragma once
// The boxes of a history entry, made from its field table: a caption label and a box per
// field (a code box with its list button and description label, a date box, a check box,
// a pair of option buttons), with the entry windows' looks and keys. It copies the boxes
// into an HistoryEntry and back, opens a code box's pick list (its button, F3 in the box),
// and reports a change the user made. The inline list and the entry window both use it.

#include "HistoryEntry.h"

#include <QHash>
#include <QObject>
#include <QVector>

class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

class HistoryEntryControls : public QObject {
    Q_OBJECT
public:
    // Makes the controls in `layout` (rows from `firstRow`), as children of `parent`.
    HistoryEntryControls(const QVector<HistoryField>& fields, QWidget* parent, QGridLayout* layout, ListOf lists,
                         int firstRow = 0);

    QWidget* box(int field) const { return boxes_.value(field); }
    QWidget* box(const QString& name) const;
    QLabel* description(int field) const { return descriptions_.value(field); }
    // The boxes in focus order (option buttons both).
    QList<QWidget*> focusOrder() const;

    // Box contents <-> entry values. Filling the boxes is no change by the user.
    void show(const HistoryEntry& entry);
    void read(HistoryEntry& entry) const;
    void setDescription(int field, const QString& text);
    QString descriptionText(int field) const;

    // Opens the code box's pick list with its description as the start text; on a pick the
    // box gets the code and the label its description. True when the user picked.
    bool pick(int field);

signals:
    // The user changed a field (a pick included).
    void edited(int field);

private:
    const QVector<HistoryField>& fields_;
    ListOf lists_;
    QHash<int, QWidget*> boxes_;
    QHash<int, QWidget*> secondOption_;
    QHash<int, QLabel*> descriptions_;
    bool filling_ = false;
};
