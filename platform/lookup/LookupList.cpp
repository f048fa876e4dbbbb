#include "LookupList.h"

#include "LookupError.h"
#include "LookupPicker.h"

#include "database/Database.h"

namespace {

const QString unknown = QStringLiteral("UNKNOWN");

QString procedurePrefix(LookupList::Source source)
{
    switch (source) {
    case LookupList::Source::Codes: return QStringLiteral("LookupCode");
    case LookupList::Source::Employees: return QStringLiteral("LookupEmployee");
    case LookupList::Source::Companies: return QStringLiteral("LookupCompany");
    case LookupList::Source::ZipCodes: return QStringLiteral("LookupZip");
    }
    return {};
}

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
    if (column != 2)
        return GetItem(text);
    const std::optional<LookupItem> item = findDescription(text);
    return item ? item->code : unknown;
}

QVector<LookupItem> LookupList::items(const QString& filter, const QString& companyCode) const
{
    Statement list(procedurePrefix(source_) + QStringLiteral("List"));
    list.text(listName_);
    if (source_ == Source::Employees)
        list.text(companyCode).number(companyCode.isEmpty() ? 1 : 0);
    const Recordset rs = connection_.run(list);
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

bool LookupList::pick(const QString& startText, bool allowUpkeep, const QString& companyCode)
{
    LookupPickRequest request;
    request.list = this;
    request.startText = startText;
    request.allowUpkeep = allowUpkeep && editable();
    request.companyCode = companyCode;
    const std::optional<QString> code = CurrentLookupPicker().pick(request);
    if (!code)
        return false;
    const std::optional<LookupItem> item = find(*code);
    if (!item)
        return false;
    picked_ = *item;
    return true;
}

bool LookupList::ShowList()
{
    picked_ = {};
    return pick(QString(), true, QString());
}

bool LookupList::ShowList(const QString& startText, bool show)
{
    picked_ = {};
    if (show)
        return pick(startText, false, QString());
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
    Q_UNUSED(userCode);
    picked_ = {};
    const QString scope = scopeByCompany ? companyCode : QString();
    if (show)
        return pick(startText, false, scope);
    // No dialog: the text must name an employee (by number, else by name) within the scope.
    const QString wanted = startText.trimmed();
    if (wanted.isEmpty())
        return false;
    for (const LookupItem& item : items(QString(), scope)) {
        if (item.code.compare(wanted, Qt::CaseInsensitive) == 0 || item.description.compare(wanted, Qt::CaseInsensitive) == 0) {
            picked_ = item;
            return true;
        }
    }
    return false;
}

void LookupList::addItem(const QString& code, const QString& description)
{
    if (!editable())
        throw LookupError(QStringLiteral("The %1 list is kept in its own window.").arg(caption_));
    const QString newCode = code.trimmed().toUpper();
    const QString newDescription = description.trimmed();
    if (newCode.isEmpty())
        throw LookupError(QStringLiteral("Please enter the code."));
    if (newDescription.isEmpty())
        throw LookupError(QStringLiteral("Please enter the description."));
    if (find(newCode))
        throw LookupError(QStringLiteral("The code \"%1\" is already in the list.").arg(newCode));
    if (findDescription(newDescription))
        throw LookupError(QStringLiteral("The description \"%1\" is already in the list.").arg(newDescription));
    connection_.run(Statement(procedurePrefix(source_) + QStringLiteral("Add")).text(listName_).text(newCode).text(newDescription));
}

void LookupList::updateItem(const QString& oldCode, const QString& code, const QString& description)
{
    if (!editable())
        throw LookupError(QStringLiteral("The %1 list is kept in its own window.").arg(caption_));
    const std::optional<LookupItem> current = find(oldCode);
    if (!current)
        throw LookupError(QStringLiteral("The code \"%1\" is not in the list.").arg(oldCode.trimmed()));
    const QString newCode = code.trimmed().toUpper();
    const QString newDescription = description.trimmed();
    if (newCode.isEmpty())
        throw LookupError(QStringLiteral("Please enter the code."));
    if (newDescription.isEmpty())
        throw LookupError(QStringLiteral("Please enter the description."));
    const std::optional<LookupItem> sameCode = find(newCode);
    if (sameCode && sameCode->code != current->code)
        throw LookupError(QStringLiteral("The code \"%1\" is already in the list.").arg(newCode));
    const std::optional<LookupItem> sameDescription = findDescription(newDescription);
    if (sameDescription && sameDescription->code != current->code)
        throw LookupError(QStringLiteral("The description \"%1\" is already in the list.").arg(newDescription));
    connection_.run(Statement(procedurePrefix(source_) + QStringLiteral("Update"))
                        .text(listName_).text(current->code).text(newCode).text(newDescription));
}

void LookupList::deleteItem(const QString& code)
{
    if (!editable())
        throw LookupError(QStringLiteral("The %1 list is kept in its own window.").arg(caption_));
    const std::optional<LookupItem> current = find(code);
    if (!current)
        throw LookupError(QStringLiteral("The code \"%1\" is not in the list.").arg(code.trimmed()));
    connection_.run(Statement(procedurePrefix(source_) + QStringLiteral("Delete")).text(listName_).text(current->code));
}
