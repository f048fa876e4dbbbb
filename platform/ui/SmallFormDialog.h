#pragma once
// The shape of the platform's small form dialogs (sign-on, first administrator, a code's
// entry): a red notice line that shows only when there is something to say, a form of
// boxes, OK and Cancel. Enter belongs to the boxes (next box, or submit in the last):
// the buttons take no default, so Enter never acts twice.

#include <QDialog>

class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;

class SmallFormDialog : public QDialog {
    Q_OBJECT
public:
    explicit SmallFormDialog(const QString& title, QWidget* parent = nullptr);

    QLabel* lblNotice = nullptr;

protected:
    // Adds a row to the form; a password box hides what is typed.
    QLineEdit* addBox(const QString& label, const QString& text = QString(), bool password = false);
    // Enter in each box moves to the next; in the last it submits (accept(), which a
    // dialog overrides to check its boxes first). The first box takes the focus.
    void chainEnter(const QList<QLineEdit*>& boxes);
    void setNotice(const QString& notice);

    QFormLayout* form = nullptr;
    QDialogButtonBox* buttons = nullptr;
};
