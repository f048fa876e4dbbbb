#include "clsTabulon.h"

#include "database/Database.h"
#include "database/Statement.h"

clsTabulon::clsTabulon(Database& connection) : connection_(connection)
{
    for (const CodeListInfo& l : CodeLists::all())
        lists_.push_back(std::make_unique<LookupList>(connection, QString::fromLatin1(l.name),
                                                      QString::fromLatin1(l.caption), l.source));
}

clsTabulon::~clsTabulon() = default;

void clsTabulon::InitConnection(QString& connectionText)
{
    connectionText_ = connectionText;
}

void clsTabulon::SetOptions(qint16 first, qint16 second, qint16 third)
{
    options_ = {first, second, third};
}

LookupList* clsTabulon::list(const QString& listName) const
{
    const std::optional<CodeList> l = CodeLists::byName(listName);
    return l ? lists_[std::size_t(*l)].get() : nullptr;
}

QStringList clsTabulon::codeListNames()
{
    QStringList out;
    for (const CodeListInfo& l : CodeLists::all())
        if (l.source == CodeListSource::Codes)
            out << QString::fromLatin1(l.name);
    return out;
}

QStringList clsTabulon::descriptions(const QVector<std::pair<CodeList, QString>>& codes) const
{
    const QString unknown = QStringLiteral("UNKNOWN");
    QStringList out(codes.size(), unknown);
    Statement together(QStringLiteral("LookupCodeDescriptions"));
    QVector<int> asked;   // the code of each pair sent, by its place in codes
    for (int i = 0; i < codes.size(); ++i) {
        const LookupList& list = *lists_[std::size_t(codes[i].first)];
        const QString code = codes[i].second.trimmed();
        if (code.isEmpty())
            continue;
        // The employee list is no code table: its names are read as GetItem reads them.
        if (list.source() == CodeListSource::Employees) {
            out[i] = list.GetItem(code);
            continue;
        }
        together.text(list.listName()).text(code);
        asked << i;
    }
    if (asked.isEmpty())
        return out;
    const Recordset rows = connection_.run(together);
    // A code that matches twice (companies have no case-blind unique code) takes its first row, as GetItem does.
    QVector<bool> found(asked.size(), false);
    for (int r = 0; r < rows.rowCount(); ++r) {
        const qint64 pair = rows.number(r, 0);
        if (pair < 0 || pair >= asked.size() || found[pair])
            continue;
        found[pair] = true;
        out[asked[pair]] = rows.text(r, 1);
    }
    return out;
}
