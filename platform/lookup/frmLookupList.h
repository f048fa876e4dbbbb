#pragma once
// The pick list of a code list: a search box that filters as you type (code or
// description), the rows, and Select / Cancel; with upkeep, Add, Edit and Delete too.
// Enter or a double-click picks the current row, Down goes from the search box to the
// rows, Esc cancels.

#include "LookupPicker.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class PagedRowsModel;
class QTableView;
class QTimer;
class TypingPause;

class frmLookupList : public QDialog {
    Q_OBJECT
public:
    explicit frmLookupList(const LookupPickRequest& request, QWidget* parent = nullptr);

    // The picked code after exec() returned Accepted.
    QString pickedCode() const { return picked_; }

    QLineEdit* txtSearch = nullptr;
    QTableView* mshList = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void reload(const QString& selectCode = QString());
    // Selects the first row, or nothing when the list is empty.
    void selectFirst();
    void pickCurrent();
    QString currentCode() const;
    QString currentDescription() const;
    void addCode();
    void editCode();
    void deleteCode();
    void focusList();

    LookupPickRequest request_;
    // The rows the search lets through, read from the database as the list scrolls.
    PagedRowsModel* model_ = nullptr;
    TypingPause* typing_ = nullptr;
    QString picked_;
};
