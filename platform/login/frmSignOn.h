#pragma once
// The sign-on dialog: user code and password. Enter in the code box moves to the
// password, Enter in the password signs on, Esc gives up.

#include <QDialog>

class QLabel;
class QKeyEvent;
class QLineEdit;

class frmSignOn : public QDialog {
    Q_OBJECT
public:
    explicit frmSignOn(const QString& notice, QWidget* parent = nullptr);
    QString userCode() const;
    QString password() const;
    // Empties the password box, so the text does not linger in the widget.
    void clearPassword();

    QLineEdit* txtUserCode = nullptr;
    QLineEdit* txtPassword = nullptr;
    QLabel* lblNotice = nullptr;

private:
    void submit();

protected:
    // Enter belongs to the boxes (next box, or submit in the last); the dialog's default
    // button must not act on it a second time.
    void keyPressEvent(QKeyEvent* event) override;
};
