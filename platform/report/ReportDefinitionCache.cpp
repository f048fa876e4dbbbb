#include "ReportDefinitionCache.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

namespace {

// What tells a file changed without reading it: its size and times. A file is kept only once
// its last change is two seconds old (recent()), so a change within one tick of the clock is
// told as well.
struct FileStamp {
    QString path;
    bool exists = false;
    qint64 size = 0;
    qint64 modified = 0;
    qint64 changed = 0;

    static FileStamp of(const QString& path)
    {
        const QFileInfo info(path);
        return {path, info.exists(), info.size(), info.lastModified().toMSecsSinceEpoch(),
                info.metadataChangeTime().toMSecsSinceEpoch()};
    }
    bool operator==(const FileStamp&) const = default;
};

struct Kept {
    ReportDefinition definition;
    // The files read and the folder the definition is in (a shared file put beside it later
    // changes the folder).
    QVector<FileStamp> stamps;
};

QMutex keptLock;
QHash<QString, Kept>& kept()
{
    static QHash<QString, Kept> byPath;
    return byPath;
}

QVector<FileStamp> stampsOf(const QString& path, const QStringList& files)
{
    QVector<FileStamp> stamps{FileStamp::of(QFileInfo(path).absolutePath())};
    for (const QString& f : files)
        stamps << FileStamp::of(f);
    return stamps;
}

bool unchanged(const QVector<FileStamp>& stamps)
{
    for (const FileStamp& s : stamps) {
        if (!(FileStamp::of(s.path) == s))
            return false;
    }
    return true;
}

// Whether a file read (the folder, first, aside) changed in the last moments.
bool recent(const QVector<FileStamp>& stamps)
{
    const qint64 settled = QDateTime::currentMSecsSinceEpoch() - 2000;
    for (qsizetype i = 1; i < stamps.size(); ++i) {
        if (stamps.at(i).modified > settled)
            return true;
    }
    return false;
}

} // namespace

ReportDefinition ReportDefinitionCache::load(const QString& path)
{
    const QString key = QFileInfo(path).absoluteFilePath();
    {
        QMutexLocker lock(&keptLock);
        const auto found = kept().constFind(key);
        if (found != kept().cend() && unchanged(found->stamps))
            return found->definition;
    }
    QStringList files;
    ReportDefinition definition = ReportDefinition::load(path, &files);
    QVector<FileStamp> stamps = stampsOf(path, files);
    // A file changed in the last moments may still be being written, or changed between its
    // reading and its stamp: not kept, so the next opening reads it again.
    if (!recent(stamps)) {
        QMutexLocker lock(&keptLock);
        kept().insert(key, Kept{definition, std::move(stamps)});
    }
    return definition;
}
