#include "clsTabulon.h"

clsTabulon::clsTabulon(Database& connection)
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
