#pragma once
// A form's boxes bound to its record by the fields' box names: the record shown in the boxes,
// every edit of the user's taken into the record at once (so computed fields follow each key
// stroke), computed boxes locked, an amount box shown "#,##0.00" once left, and the focus
// put on a field's box (its tab brought forward) when a check refuses it.

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class FormRecord;
class QWidget;

class RecordBoxes : public QObject {
    Q_OBJECT
public:
    // The boxes are found in `window` by the fields' box names, as they stand.
    RecordBoxes(QWidget* window, FormRecord& record);

    // The record's values into the boxes; no edit of the user's.
    void show();
    QWidget* box(const QString& field) const { return boxes_.value(field); }
    // The focus on the field's box, its tab brought forward.
    void focus(const QString& field);

signals:
    // The user changed a field (the record has taken it, and recomputed).
    void edited(const QString& field);

private:
    void take(const QString& field, const QString& value);
    void showComputed();
    void showField(const QString& field);

    FormRecord& record_;
    QHash<QString, QWidget*> boxes_;
    QHash<QString, QList<QWidget*>> options_;
    bool showing_ = false;
};
