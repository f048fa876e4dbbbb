#pragma once
// Adds or edits one code of a list: code and description. OK hands both to the save
// step; when that refuses them (empty, duplicate) the reason is shown and the dialog
// stays open with what was typed. Cancel and Esc ask before they drop what was typed.

#include "platform/ui/SmallFormDialog.h"

#include <functional>

class frmLookupEntry : public SmallFormDialog {
    Q_OBJECT
public:
    using SaveStep = std::function<void(const QString& code, const QString& description)>;
    frmLookupEntry(const QString& title, const QString& code, const QString& description, SaveStep save,
                   QWidget* parent = nullptr);

    QLineEdit* txtCode = nullptr;
    QLineEdit* txtDescription = nullptr;

    void accept() override;
    void reject() override;

private:
    SaveStep save_;
    QString code_;
    QString description_;
};
