#include "frmLookupList.h"

#include "LookupError.h"
#include "LookupList.h"
#include "frmLookupEntry.h"

#include "database/DatabaseError.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/ShowMessage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

frmLookupList::frmLookupList(const LookupPickRequest& request, QWidget* parent) : QDialog(parent), request_(request)
{
    setWindowTitle(request.list->caption());
    resize(480, 420);
    auto* layout = new QVBoxLayout(this);
    txtSearch = new QLineEdit(this);
    txtSearch->setPlaceholderText(QStringLiteral("Search"));
    txtSearch->setClearButtonEnabled(true);
    layout->addWidget(txtSearch);

    model_ = new QStandardItemModel(0, 2, this);
    model_->setHorizontalHeaderLabels({QStringLiteral("Code"), QStringLiteral("Description")});
    filter_ = new QSortFilterProxyModel(this);
    filter_->setSourceModel(model_);
    filter_->setFilterKeyColumn(-1);   // the code or the description
    filter_->setFilterCaseSensitivity(Qt::CaseInsensitive);

    mshList = new QTableView(this);
    mshList->setModel(filter_);
    mshList->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshList->setSelectionMode(QAbstractItemView::SingleSelection);
    mshList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshList->verticalHeader()->hide();
    mshList->horizontalHeader()->setStretchLastSection(true);
    mshList->setTabKeyNavigation(false);
    layout->addWidget(mshList);

    auto* row = new QHBoxLayout;
    cmdAdd = new QPushButton(QStringLiteral("Add"), this);
    cmdEdit = new QPushButton(QStringLiteral("Edit"), this);
    cmdDelete = new QPushButton(QStringLiteral("Delete"), this);
    cmdSelect = new QPushButton(QStringLiteral("Select"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete}) {
        b->setVisible(request.allowUpkeep);
        row->addWidget(b);
    }
    row->addStretch();
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete, cmdSelect, cmdCancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    row->addWidget(cmdSelect);
    row->addWidget(cmdCancel);
    layout->addLayout(row);

    connect(txtSearch, &QLineEdit::textChanged, this, [this](const QString& text) {
        filter_->setFilterFixedString(text.trimmed());
        if (filter_->rowCount() > 0)
            mshList->selectRow(0);
    });
    connect(mshList, &QTableView::doubleClicked, this, &frmLookupList::pickCurrent);
    connect(cmdSelect, &QPushButton::clicked, this, &frmLookupList::pickCurrent);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdAdd, &QPushButton::clicked, this, &frmLookupList::addCode);
    connect(cmdEdit, &QPushButton::clicked, this, &frmLookupList::editCode);
    connect(cmdDelete, &QPushButton::clicked, this, &frmLookupList::deleteCode);
    EntryKeys::onKey(txtSearch, Qt::Key_Return, [this] { pickCurrent(); });
    EntryKeys::onKey(mshList, Qt::Key_Return, [this] { pickCurrent(); });
    EntryKeys::onKey(txtSearch, Qt::Key_Down, [this] {
        if (filter_->rowCount() == 0)
            return;
        mshList->setFocus();
        if (!mshList->currentIndex().isValid())
            mshList->selectRow(0);
    });

    reload();
    txtSearch->setText(request.startText.trimmed());
    if (filter_->rowCount() > 0)
        mshList->selectRow(0);
    txtSearch->setFocus();
}

void frmLookupList::reload(const QString& selectCode)
{
    model_->removeRows(0, model_->rowCount());
    for (const LookupItem& item : request_.list->items(QString(), request_.companyCode, request_.userCode)) {
        auto* code = new QStandardItem(item.code);
        auto* description = new QStandardItem(item.description);
        model_->appendRow({code, description});
    }
    mshList->resizeColumnToContents(0);
    for (int r = 0; r < filter_->rowCount(); ++r) {
        if (!selectCode.isEmpty() && filter_->index(r, 0).data().toString() == selectCode) {
            mshList->selectRow(r);
            return;
        }
    }
    if (filter_->rowCount() > 0)
        mshList->selectRow(0);
}

QString frmLookupList::currentCode() const
{
    const QModelIndex current = mshList->currentIndex();
    return current.isValid() ? filter_->index(current.row(), 0).data().toString() : QString();
}

QString frmLookupList::currentDescription() const
{
    const QModelIndex current = mshList->currentIndex();
    return current.isValid() ? filter_->index(current.row(), 1).data().toString() : QString();
}

void frmLookupList::pickCurrent()
{
    const QString code = currentCode();
    if (code.isEmpty())
        return;
    picked_ = code;
    accept();
}

void frmLookupList::addCode()
{
    QString added;
    frmLookupEntry entry(
        request_.list->caption(), QString(), QString(),
        [&](const QString& code, const QString& description) {
            request_.list->addItem(code, description);
            added = code.trimmed().toUpper();
        },
        this);
    if (entry.exec() == QDialog::Accepted) {
        txtSearch->clear();
        reload(added);
    }
}

void frmLookupList::editCode()
{
    const QString old = currentCode();
    if (old.isEmpty())
        return;
    QString saved;
    frmLookupEntry entry(
        request_.list->caption(), old, currentDescription(),
        [&](const QString& code, const QString& description) {
            request_.list->updateItem(old, code, description);
            saved = code.trimmed().toUpper();
        },
        this);
    if (entry.exec() == QDialog::Accepted)
        reload(saved);
}

void frmLookupList::deleteCode()
{
    const QString code = currentCode();
    if (code.isEmpty())
        return;
    const QString prompt = QStringLiteral("Are you sure you want to delete %1 - %2?").arg(code, currentDescription());
    if (ShowMessage(prompt, MessageFlags::YesNo + MessageFlags::Question, request_.list->caption()) != MessageResult::Yes)
        return;
    try {
        request_.list->deleteItem(code);
    } catch (const LookupError& e) {
        ShowMessage(e.message(), MessageFlags::Exclamation, request_.list->caption());
    } catch (const DatabaseError& e) {
        ShowMessage(e.message(), MessageFlags::Critical, request_.list->caption());
    }
    reload();
}
