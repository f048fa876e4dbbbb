#pragma once
// Asked once, on a database that has no users yet: the first administrator's code, name
// and password (typed twice). There is no built-in account to fall back on.

#include <QDialog>

class QLabel;
class QKeyEvent;
class QLineEdit;

class frmFirstAdministrator : public QDialog {
    Q_OBJECT
public:
    explicit frmFirstAdministrator(const QString& notice, QWidget* parent = nullptr);
    void clearPasswords();

    QLineEdit* txtUserCode = nullptr;
    QLineEdit* txtUserName = nullptr;
    QLineEdit* txtPassword = nullptr;
    QLineEdit* txtConfirmation = nullptr;
    QLabel* lblNotice = nullptr;

protected:
    // Enter belongs to the boxes (next box, or submit in the last); the dialog's default
    // button must not act on it a second time.
    void keyPressEvent(QKeyEvent* event) override;
};
