/*
 * Shows a searchable, paged pick list of one code list and keeps the picked code for the caller.
 * reload builds the model's row source from the typed text, with the exact-code row first and the
 * other rows paged after it. TypingPause calls reload as the text changes, and runPending runs any
 * waiting reload before a key or button acts on the rows. Add and Edit open frmLookupEntry with a
 * save step that writes through the list; afterwards the list is reloaded and the saved code
 * selected.
 */
#include "frmLookupList.h"

#include "LookupError.h"
#include "LookupList.h"
#include "frmLookupEntry.h"

#include "database/DatabaseError.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/PagedRowsModel.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/TypingPause.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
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

    model_ = new PagedRowsModel(this);

    mshList = new QTableView(this);
    mshList->setModel(model_);
    mshList->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshList->setSelectionMode(QAbstractItemView::SingleSelection);
    mshList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshList->verticalHeader()->hide();
    mshList->horizontalHeader()->setStretchLastSection(true);
    // Sized to rows of the first block only: sizing to every row would read them all.
    mshList->horizontalHeader()->setResizeContentsPrecision(PagedRowsModel::BlockRows / 2);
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
    // With no button default or auto-default, Return in the search box or the table is left to the
    // EntryKeys handlers instead of clicking a button.
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete, cmdSelect, cmdCancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    row->addWidget(cmdSelect);
    row->addWidget(cmdCancel);
    layout->addLayout(row);

    // The typed text narrows the list in the database (the code or the description holds it)
    // as each key is typed (TypingPause); the keys that use the list act on the text as typed.
    typing_ = new TypingPause(txtSearch, [this] { reload(); });
    connect(mshList, &QTableView::doubleClicked, this, &frmLookupList::pickCurrent);
    connect(cmdSelect, &QPushButton::clicked, this, &frmLookupList::pickCurrent);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdAdd, &QPushButton::clicked, this, &frmLookupList::addCode);
    connect(cmdEdit, &QPushButton::clicked, this, &frmLookupList::editCode);
    connect(cmdDelete, &QPushButton::clicked, this, &frmLookupList::deleteCode);
    EntryKeys::onKey(txtSearch, Qt::Key_Return, [this] {
        // A reload still waiting on the pause runs first; without it, Return would pick the first
        // row of the previous search.
        typing_->runPending();
        pickCurrent();
    });
    EntryKeys::onKey(mshList, Qt::Key_Return, [this] { pickCurrent(); });
    // Down goes on into the list a row past the highlighted one (the first row is highlighted
    // from the start, and is the row Return picks from the search box), as Down does in the list.
    EntryKeys::onKey(txtSearch, Qt::Key_Down, [this] {
        typing_->runPending();
        // With no rows there is nothing to move into, so focus stays in the search box.
        if (model_->rowCount() == 0)
            return;
        mshList->setFocus();
        const QModelIndex current = mshList->currentIndex();
        // With no current row the first is taken, otherwise the one below it; reach(next) reads on
        // until that row exists or the rows run out.
        const int next = current.isValid() ? current.row() + 1 : 0;
        if (model_->reach(next))
            mshList->selectRow(next);
        else if (!current.isValid())
            mshList->selectRow(0);
    });

    // The first load is run here directly, so rows are present when the dialog opens.
    txtSearch->setText(request.startText.trimmed());
    reload();
    txtSearch->setFocus();
}

void frmLookupList::reload(const QString& selectCode)
{
    // These are copied into locals so the lambdas below keep this reload's values, whatever is
    // typed later.
    const LookupList* list = request_.list;
    const QString search = txtSearch->text();
    const QString company = request_.companyCode;
    const QString user = request_.userCode;
    try {
        // The row whose code is the text typed comes first, the rows that merely hold the text
        // after it in the list's order: Enter on a typed number picks that employee.
        const Recordset exact = list->exactRow(search, company, user);
        // except is the exact row's code (column 0), passed to every page read of the rest, which
        // the offset arithmetic below places after that row.
        const QString except = exact.isEmpty() ? QString() : exact.text(0, 0);
        PagedRowsModel::Source source;
        source.rows = [list, search, company, user, exact, except](int offset, int count) {
            if (exact.isEmpty())
                return list->page(search, company, user, offset, count);
            // Model offset n, past the exact row, is offset n-1 of the rest: a block starting at
            // model row 50 reads the rest from 49.
            if (offset > 0)
                return list->page(search, company, user, offset - 1, count, except);
            // The first block is the exact row plus count-1 rows of the rest, for example 1 + 49
            // when count is 50. Each rest row is copied into the exact row's recordset, one column
            // at a time, as many columns as that recordset has.
            const Recordset rest = list->page(search, company, user, 0, count - 1, except);
            Recordset first = exact;
            for (int r = 0; r < rest.rowCount(); ++r) {
                QVector<QVariant> values;
                for (int c = 0; c < first.columnCount(); ++c)
                    values << rest.value(r, c);
                first.appendRow(std::move(values));
            }
            return first;
        };
        // Reads the rows following the given row's values, with the exact row kept out in the same
        // way.
        source.rowsAfter = [list, search, company, user, except](const QStringList& row, int count) {
            return list->pageAfter(search, company, user, row, count, except);
        };
        model_->setSource(std::move(source), {QStringLiteral("Code"), QStringLiteral("Description")});
    } catch (const DatabaseError& e) {
        // On a database failure the list is emptied and the error shown, with no row selected.
        model_->clear();
        ShowMessage(DatabaseFailureText(e), MessageFlags::Critical, request_.list->caption());
        return;
    }
    // Only the code column is sized; the description column stretches as the last section.
    mshList->resizeColumnToContents(0);
    if (!selectCode.isEmpty()) {
        // The row is looked for among the rows read so far, reading on as far as it takes.
        for (int r = 0; model_->reach(r); ++r) {
            if (model_->text(r, 0) == selectCode) {
                mshList->selectRow(r);
                mshList->scrollTo(model_->index(r, 0));
                return;
            }
        }
    }
    // Reached when no code was asked for or it was not among the rows.
    selectFirst();
}

void frmLookupList::selectFirst()
{
    if (model_->rowCount() > 0)
        mshList->selectRow(0);
}

QString frmLookupList::currentCode() const
{
    const QModelIndex current = mshList->currentIndex();
    return current.isValid() ? model_->text(current.row(), 0) : QString();
}

QString frmLookupList::currentDescription() const
{
    const QModelIndex current = mshList->currentIndex();
    return current.isValid() ? model_->text(current.row(), 1) : QString();
}

void frmLookupList::pickCurrent()
{
    // Any waiting reload runs first, so the current row belongs to the current search.
    typing_->runPending();
    const QString code = currentCode();
    // With no current row nothing is picked and the dialog stays open.
    if (code.isEmpty())
        return;
    picked_ = code;
    accept();
}

void frmLookupList::addCode()
{
    // Set by the save step to the code trimmed and upper-cased, the form reload compares with
    // column 0 to find the new row.
    QString added;
    frmLookupEntry entry(
        request_.list->caption(), QString(), QString(),
        [&](const QString& code, const QString& description) {
            // If addItem throws, added is not set and frmLookupEntry shows the error and stays
            // open.
            request_.list->addItem(code, description);
            added = code.trimmed().toUpper();
        },
        this);
    if (entry.exec() == QDialog::Accepted) {
        // The search is cleared so the new row is not filtered out of the reloaded list.
        txtSearch->clear();
        reload(added);
    }
    focusList();
}

void frmLookupList::focusList()
{
    // Back from an upkeep step the highlighted row is the one Return picks.
    if (model_->rowCount() > 0)
        mshList->setFocus();
}

void frmLookupList::editCode()
{
    // The code as it stood before the edit is what updateItem is given to find the row, even when
    // the code itself is changed.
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
    // Unlike add, the search is kept; if the saved code no longer matches it, reload falls back to
    // the first row.
    if (entry.exec() == QDialog::Accepted)
        reload(saved);
    focusList();
}

void frmLookupList::deleteCode()
{
    const QString code = currentCode();
    if (code.isEmpty())
        return;
    const QString prompt = QStringLiteral("Are you sure you want to delete %1 - %2?").arg(code, currentDescription());
    if (!AskBeforeLosingWork(prompt, MessageFlags::YesNo + MessageFlags::Question, request_.list->caption()))
        return;
    try {
        request_.list->deleteItem(code);
    } catch (const LookupError& e) {
        ShowMessage(e.message(), MessageFlags::Exclamation, request_.list->caption());
    } catch (const DatabaseError& e) {
        ShowMessage(DatabaseFailureText(e), MessageFlags::Critical, request_.list->caption());
    }
    reload();
    focusList();
}
