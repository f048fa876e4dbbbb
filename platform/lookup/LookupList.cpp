/*
 * Gives each code list its database reads and writes. Every query is a stored procedure named from
 * the source's prefix and a suffix, for example LookupCode plus ByCode, and the list name is bound
 * first. For employees the company code, a flag of 1 when no company is given, and the user code
 * follow. find and findDescription take the first row of their result, and the upkeep methods
 * check input through them before writing. picked_ holds the last pick: each ShowList clears it
 * and sets it only on success.
 */
#include "LookupList.h"

#include "LookupError.h"
#include "LookupPicker.h"

#include "database/Database.h"
#include "database/DatabaseError.h"
#include "database/procedures/ProcedureSql.h"

namespace {

const QString unknown = QStringLiteral("UNKNOWN");

QString procedurePrefix(LookupList::Source source)
{
    switch (source) {
    case LookupList::Source::Codes: return QStringLiteral("LookupCode");
    case LookupList::Source::Employees: return QStringLiteral("LookupEmployee");
    case LookupList::Source::Companies: return QStringLiteral("LookupCompany");
    case LookupList::Source::ZipCodes: return QStringLiteral("LookupZip");
    case LookupList::Source::Positions: return QStringLiteral("LookupPosition");
    }
    return {};
}

// The name parts are filled only when the result has a Lastname column; otherwise they stay empty.
LookupItem itemOf(const Recordset& rs, int row)
{
    LookupItem item;
    item.code = rs.text(row, QStringLiteral("Code"));
    item.description = rs.text(row, QStringLiteral("Description"));
    if (rs.hasColumn(QStringLiteral("Lastname"))) {
        item.lastname = rs.text(row, QStringLiteral("Lastname"));
        item.firstname = rs.text(row, QStringLiteral("Firstname"));
        item.middlename = rs.text(row, QStringLiteral("Middlename"));
    }
    return item;
}

// No rows gives nothing; with several rows the first one returned wins.
std::optional<LookupItem> firstItem(const Recordset& rs)
{
    if (rs.isEmpty())
        return std::nullopt;
    return itemOf(rs, 0);
}

} // namespace

LookupList::LookupList(Database& connection, QString listName, QString caption, Source source)
    : connection_(connection), listName_(std::move(listName)), caption_(std::move(caption)), source_(source)
{
}

std::optional<LookupItem> LookupList::find(const QString& code) const
{
    // A blank code counts as not found, and no query is run.
    if (code.trimmed().isEmpty())
        return std::nullopt;
    return firstItem(connection_.run(
        Statement(procedurePrefix(source_) + QStringLiteral("ByCode")).text(listName_).text(code.trimmed())));
}

QString LookupList::GetItem(const QString& code) const
{
    const std::optional<LookupItem> item = find(code);
    return item ? item->description : unknown;
}

std::optional<LookupItem> LookupList::findDescription(const QString& description) const
{
    if (description.trimmed().isEmpty())
        return std::nullopt;
    return firstItem(connection_.run(
        Statement(procedurePrefix(source_) + QStringLiteral("ByDescription")).text(listName_).text(description.trimmed())));
}

QString LookupList::GetItem(const QString& text, int column) const
{
    // For example, GetItem("Male", 2) looks up that description and gives its code, while
    // GetItem("M", 1) reads as GetItem("M").
    if (column != 2)
        return GetItem(text);
    const std::optional<LookupItem> item = findDescription(text);
    return item ? item->code : unknown;
}

// Calls items() with no filter and with empty company and user codes, so for employees the company
// flag is 1.
QStringList LookupList::descriptions() const
{
    QStringList out;
    for (const LookupItem& item : items())
        out << item.description;
    return out;
}

QVector<LookupItem> LookupList::items(const QString& filter, const QString& companyCode, const QString& userCode) const
{
    Statement list(procedurePrefix(source_) + QStringLiteral("List"));
    list.text(listName_);
    // These three values come in the same order in page(), pageAfter() and exactRow().
    if (source_ == Source::Employees)
        list.text(companyCode).number(companyCode.isEmpty() ? 1 : 0).text(userCode);
    const Recordset rs = connection_.run(list);
    // The filter is applied here, after the whole list is read. For example, filter " ma " trims
    // to "ma" and keeps a row described Female, since the test ignores letter case.
    const QString wanted = filter.trimmed();
    QVector<LookupItem> out;
    out.reserve(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r) {
        LookupItem item = itemOf(rs, r);
        if (wanted.isEmpty() || item.code.contains(wanted, Qt::CaseInsensitive)
            || item.description.contains(wanted, Qt::CaseInsensitive))
            out.push_back(std::move(item));
    }
    return out;
}

Recordset LookupList::page(const QString& search, const QString& companyCode, const QString& userCode, int offset,
                           int count, const QString& except) const
{
    Statement page(procedurePrefix(source_) + QStringLiteral("Page"));
    page.text(listName_);
    if (source_ == Source::Employees)
        page.text(companyCode).number(companyCode.isEmpty() ? 1 : 0).text(userCode);
    // Bound in the procedure's parameter order: the search pattern, the excepted code, then the
    // offset and the count.
    page.text(ProcedureSql::searchPattern(search, true)).text(except).number(offset).number(count);
    return connection_.run(page);
}

Recordset LookupList::pageAfter(const QString& search, const QString& companyCode, const QString& userCode,
                                const QStringList& row, int count, const QString& except) const
{
    // Pages by position, not by offset: the row shown last is passed back as its rank and sort
    // keys, so the block starts just after it.
    Statement page(procedurePrefix(source_) + QStringLiteral("PageAfter"));
    page.text(listName_);
    if (source_ == Source::Employees)
        page.text(companyCode).number(companyCode.isEmpty() ? 1 : 0).text(userCode);
    // The row's keys are read with QStringList::value, so a row shorter than expected binds empty
    // text and rank 0 instead of failing. The count is bound last.
    page.text(ProcedureSql::searchPattern(search, true)).text(except);
    // The row's place: its rank (the tier of the search it is in) and the list's order, for
    // employees last, first and middle name and number (columns 2, 3, 4 and the code), for
    // the other lists description and code.
    if (source_ == Source::Employees)
        page.number(row.value(6).toInt()).text(row.value(2)).text(row.value(3)).text(row.value(4)).text(row.value(0));
    else
        page.number(row.value(2).toInt()).text(row.value(1)).text(row.value(0));
    return connection_.run(page.number(count));
}

Recordset LookupList::exactRow(const QString& search, const QString& companyCode, const QString& userCode) const
{
    const QString code = search.trimmed();
    // A blank search gives an empty Recordset, and no query is run.
    if (code.isEmpty())
        return {};
    // Employee numbers are kept in capitals.
    const Recordset found = source_ != Source::Employees
        ? connection_.run(Statement(procedurePrefix(source_) + QStringLiteral("ByCode")).text(listName_).text(code))
        : connection_.run(Statement(QStringLiteral("LookupEmployeeInScope"))
                              .text(listName_)
                              .text(companyCode)
                              .number(companyCode.isEmpty() ? 1 : 0)
                              .text(userCode)
                              .text(code.toUpper()));
    // Ranked ahead of every row of the pages (rank 0), as the dialog shows it.
    QVector<ColumnKind> kinds;
    // The copy keeps the found columns' names and kinds and adds a Number column Rank holding 0 in
    // every row.
    for (int c = 0; c < found.columnCount(); ++c)
        kinds << found.columnKind(c);
    Recordset row(found.source(), found.columnNames() + QStringList{QStringLiteral("Rank")}, kinds << ColumnKind::Number);
    for (int r = 0; r < found.rowCount(); ++r) {
        QVector<QVariant> values;
        for (int c = 0; c < found.columnCount(); ++c)
            values << found.value(r, c);
        row.appendRow(values << 0);
    }
    return row;
}

bool LookupList::pick(const QString& startText, bool allowUpkeep, const QString& companyCode, const QString& userCode)
{
    LookupPickRequest request;
    request.list = this;
    request.startText = startText;
    // Upkeep is offered only when the caller allows it and the list is editable.
    request.allowUpkeep = allowUpkeep && editable();
    request.companyCode = companyCode;
    request.userCode = userCode;
    const std::optional<QString> code = CurrentLookupPicker().pick(request);
    if (!code)
        return false;
    // The picked code is read again through find, so picked_ gets the whole row with its name
    // parts. A code that is no longer found gives false.
    const std::optional<LookupItem> item = find(*code);
    if (!item)
        return false;
    picked_ = *item;
    return true;
}

bool LookupList::ShowList()
{
    picked_ = {};
    return pick(QString(), true);
}

bool LookupList::ShowList(const QString& startText, bool show)
{
    picked_ = {};
    if (show)
        return pick(startText, false);
    // A text that is one row's code and another row's description picks the row whose code it is,
    // because the code is tried first.
    std::optional<LookupItem> item = find(startText);
    if (!item)
        item = findDescription(startText);
    if (!item)
        return false;
    picked_ = *item;
    return true;
}

bool LookupList::ShowList(const QString& startText, bool show, const QString& reserved, const QVariant& listMode,
                          const QString& userCode, bool scopeByCompany, const QString& companyCode)
{
    Q_UNUSED(reserved);
    Q_UNUSED(listMode);
    picked_ = {};
    // Without scopeByCompany the company code is dropped, so the company flag becomes 1.
    const QString scope = scopeByCompany ? companyCode : QString();
    if (show)
        return pick(startText, false, scope, userCode);
    // No dialog: the text must name an employee (by number, else by name) within the scope.
    const QString wanted = startText.trimmed();
    if (wanted.isEmpty())
        return false;
    // Reads the whole scoped list and takes the first row whose code or description equals the
    // text, letter case aside. A name must be typed as the description holds it, "LASTNAME,
    // FIRSTNAME MIDDLENAME".
    for (const LookupItem& item : items(QString(), scope, userCode)) {
        if (item.code.compare(wanted, Qt::CaseInsensitive) == 0 || item.description.compare(wanted, Qt::CaseInsensitive) == 0) {
            picked_ = item;
            return true;
        }
    }
    return false;
}

void LookupList::requireEditable() const
{
    if (!editable())
        throw LookupError(QStringLiteral("The %1 list is kept in its own window.").arg(caption_));
}

// Returns the stored row; its code, not the typed text, is what update and delete send.
LookupItem LookupList::requireExisting(const QString& code) const
{
    const std::optional<LookupItem> current = find(code);
    if (!current)
        throw LookupError(QStringLiteral("The code %1 is not in the list.").arg(DatabaseError::quoted(code.trimmed())));
    return *current;
}

LookupItem LookupList::checkedEntry(const QString& code, const QString& description, const QString& ownCode) const
{
    LookupItem entry;
    // The code is trimmed and upper-cased, the description only trimmed, so " m " is checked and
    // stored as M.
    entry.code = code.trimmed().toUpper();
    entry.description = description.trimmed();
    if (entry.code.isEmpty())
        throw LookupError(QStringLiteral("Please enter the code."));
    if (entry.description.isEmpty())
        throw LookupError(QStringLiteral("Please enter the description."));
    // A row may keep (or re-case) its own code and description; another row's are taken.
    const std::optional<LookupItem> sameCode = find(entry.code);
    // For example, when row M is saved with code "m", the entry becomes M, find gives row M and
    // ownCode is M, so it passes. addItem passes an empty ownCode, so a found row is refused
    // unless its code is empty.
    if (sameCode && sameCode->code != ownCode)
        throw LookupError(QStringLiteral("The code %1 is already in the list.").arg(DatabaseError::quoted(entry.code)));
    const std::optional<LookupItem> sameDescription = findDescription(entry.description);
    if (sameDescription && sameDescription->code != ownCode)
        throw LookupError(QStringLiteral("The description %1 is already in the list.").arg(DatabaseError::quoted(entry.description)));
    return entry;
}

void LookupList::addItem(const QString& code, const QString& description)
{
    // The editable check comes first, so an employee or company list is refused before any query
    // runs.
    requireEditable();
    const LookupItem entry = checkedEntry(code, description, QString());
    connection_.run(Statement(procedurePrefix(source_) + QStringLiteral("Add")).text(listName_).text(entry.code).text(entry.description));
}

void LookupList::updateItem(const QString& oldCode, const QString& code, const QString& description)
{
    requireEditable();
    // The old code must exist. Its stored form is sent as the key, followed by the new code and
    // description.
    const LookupItem current = requireExisting(oldCode);
    const LookupItem entry = checkedEntry(code, description, current.code);
    connection_.run(Statement(procedurePrefix(source_) + QStringLiteral("Update"))
                        .text(listName_).text(current.code).text(entry.code).text(entry.description));
}

void LookupList::deleteItem(const QString& code)
{
    requireEditable();
    const LookupItem current = requireExisting(code);
    connection_.run(Statement(procedurePrefix(source_) + QStringLiteral("Delete")).text(listName_).text(current.code));
}
