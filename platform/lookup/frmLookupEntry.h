#pragma once
// Adds or edits one code of a list: code and description. OK hands both to the save
// step; when that refuses them (empty, duplicate) the reason is shown and the dialog
// stays open with what was typed.

#include <QDialog>
#include <functional>

class QKeyEvent;
class QLineEdit;

class frmLookupEntry : public QDialog {
    Q_OBJECT
public:
    using SaveStep = std::function<void(const QString& code, const QString& description)>;
    frmLookupEntry(const QString& title, const QString& code, const QString& description, SaveStep save,
                   QWidget* parent = nullptr);

    QLineEdit* txtCode = nullptr;
    QLineEdit* txtDescription = nullptr;

    void accept() override;

private:
    SaveStep save_;

protected:
    // Enter belongs to the boxes (next box, or submit in the last); the dialog's default
    // button must not act on it a second time.
    void keyPressEvent(QKeyEvent* event) override;
};
